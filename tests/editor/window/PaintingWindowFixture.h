#pragma once
// The editor's window with a region and mouse events sent to its picture:
// cells are aimed at through the pixel rule of the picture.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <set>
#include <tuple>

#include "tests/editor/window/EditorWindowFixture.h"

namespace editor::testing {

using TCellSet = std::set<std::tuple<int, int, int>>;

class PaintingWindowTest : public EditorWindowTest {
protected:
    // A region at `zoom` pixels per cell, scrolled to its first cells,
    // "Молекулы газа" chosen; the fill probability draws from a fixed seed.
    void Start(int dimension, int nx, int ny, int nz = 1, int zoom = 10) {
        // A window opened before goes first, after the windows made for it.
        windows.reset();
        form.reset();
        Open();
        NewRegion(dimension, nx, ny, nz);
        form->SetRandomSource(std::make_unique<TEngineRandom>(7));
        Zoom(zoom);
        form->ComboBox1->setCurrentText(QStringLiteral("Молекулы газа"));
    }
    // A spatial region shown on Z section `layer` with the depth `depth`.
    void StartOnZ(int nx, int ny, int nz, int layer, int depth) {
        Start(2, nx, ny, nz);
        form->Edit(3)->setText(QString::number(layer));
        form->ShowZSection();
        Zoom(10);
        form->Edit(4)->setText(QString::number(depth));
    }
    void Zoom(int zoom) {
        form->GraphSection->SetZoomStep(zoom);
        form->GraphSection->DrawX = form->GraphSection->DrawY = 0;
        form->FullRedraw();
    }
    // The centre pixel of section cell (i, j).
    QPoint At(int i, int j) const {
        const TGraphSection& g = *form->GraphSection;
        const auto C = static_cast<int>(g.Coeffitiont);
        return {(i - g.DrawX - 1) * C + C / 2, (g.NumY - g.DrawY - j) * C + C / 2};
    }
    void Send(QEvent::Type type, Qt::MouseButton button, QPoint p) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(p), form->PaintBox1->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(form->PaintBox1, &e);
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, b, p); }
    void Move(QPoint p, Qt::MouseButton b = Qt::NoButton) { Send(QEvent::MouseMove, b, p); }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, b, p); }
    // Press, moves in `steps` even steps, release.
    void Drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton, int steps = 4) {
        Press(from, b);
        for (int k = 1; k <= steps; ++k) Move(from + (to - from) * k / steps, b);
        Release(to, b);
    }
    void Tool(int button) { form->ToolButton(button)->click(); }
    // The cells of a type.
    TCellSet CellsOf(int type) const {
        TCellSet s;
        const TRegionCell& r = *form->Region;
        for (int x = 1; x <= r.Nx; ++x)
            for (int y = 1; y <= r.Ny; ++y)
                for (int z = 1; z <= r.Nz; ++z)
                    if (r.Pole.TypeCell(x, y, z) == type) s.insert({x, y, z});
        return s;
    }
    QRgb Pixel(QPoint p) const { return form->GraphSection->PaintBox.pixel(p); }
    static bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
    // Red pixels of the picture shown.
    int RedPixels() const {
        const QImage& im = form->GraphSection->PaintBox;
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += IsRed(im.pixel(x, y));
        return n;
    }
};

}  // namespace editor::testing
