#pragma once
// "Трехмерный график истории": the history surface as a wireframe turned
// with the mouse and sized with the wheel.
#include <QImage>
#include <QWidget>

#include "fields1d/model/HistorySurface.h"
#include "platform/qt/WindowKit.h"

class QLabel;

namespace fields1d {

class TGrafic3dForm : public QWidget {
public:
    TGrafic3dForm(bool symmetric, QWidget* parent = nullptr);
    THistorySurface Surface;
    platform::TPaintBox* PaintBox1;
    QLabel* HintLine;
    bool NewPicture = false;
    Extended AngleX = 0.9L, AngleZ = 0.6L, Zoom = 0.8L;
    int DrawX = 0, DrawY = 0;
    void SetPole(const TFieldModel& m) { Surface.SetPole(m); }
    // Renders the figure anew when NewPicture is set, then shows it.
    void DrawPicture();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint last_;
};

}  // namespace fields1d
