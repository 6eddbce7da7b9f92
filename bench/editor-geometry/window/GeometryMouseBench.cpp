// The geometry editor's mouse tools through its window, offscreen, on one
// core: one move each of a pencil that jumps cells (its segments close the
// walls), of a filled rectangle's rubber band, of the zoom drag and of the
// paging drag (these two build the picture anew at every move), over a
// 300 × 300 section at 3 pixels per cell, the widget painted after each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "bench/support/BenchWidgetsApplication.h"
#include "bench/support/PictureMouse.h"
#include "editor-geometry/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

using Quiet = benchsupport::TQuietMessages;

struct TWindow {
    std::unique_ptr<editor_geometry::TForm1> form;
    TWindow(int nx, int ny, int nz) {
        benchsupport::EnsureWidgetsApplication();
        fs::create_directories("GasGeometry");
        platform::SetStartFolder(fs::current_path() / "GasGeometry");
        form = std::make_unique<editor_geometry::TForm1>();
        form->Initialise();
        form->resize(1000, 700);
        form->show();
        QApplication::processEvents();
        form->CreateRegion(nx, ny, nz, editor::kShellRegion, editor::kWallCell, nz > 1 ? 2 : 1, 0.01, 0.01, 0.01,
                           1e-5);
        if (nz > 1) {
            form->Edit(3)->setText(QString::number(nz / 2));
            form->ShowZSection();
        }
        form->GraphSection->SetZoomStep(3);
        form->GraphSection->DrawX = form->GraphSection->DrawY = 0;
        form->FullRedraw();
        form->ComboBox1->setCurrentText(QStringLiteral("Wall"));
        QApplication::processEvents();
    }
    QPoint At(int i, int j) const { return benchsupport::CellCentre(*form, i, j); }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        benchsupport::SendMouse(form->PaintBox1, type, p, b);
    }
    void MoveAndPaint(QPoint p) { benchsupport::MoveAndPaint(form->PaintBox1, p); }
};

// A square path of cells inside the section, `step` cells a move.
QPoint PathPoint(const TWindow& w, long long n, int step) {
    const int perSide = 240 / step;
    const int k = static_cast<int>(n % (4 * perSide));
    const int side = k / perSide, t = (k % perSide) * step;
    const int i = side == 0 ? 30 + t : side == 1 ? 270 : side == 2 ? 270 - t : 30;
    const int j = side == 0 ? 30 : side == 1 ? 30 + t : side == 2 ? 270 : 270 - t;
    return w.At(i, j);
}

void Rate(benchmark::State& state) {
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PencilSegmentMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1);
    w.form->ToolButton(4)->click();
    w.Send(QEvent::MouseButtonPress, PathPoint(w, 0, 3));
    long long n = 0;
    for (auto _ : state) w.MoveAndPaint(PathPoint(w, ++n, 3));
    w.Send(QEvent::MouseButtonRelease, PathPoint(w, n, 3));
    Rate(state);
}

void BM_RectangleBandMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1);
    w.form->ToolButton(16)->click();
    w.Send(QEvent::MouseButtonPress, w.At(10, 10));
    long long n = 0;
    for (auto _ : state) w.MoveAndPaint(PathPoint(w, ++n, 1));
    // Let go outside the picture: no commit.
    w.Send(QEvent::MouseButtonRelease, QPoint(-5, -5));
    Rate(state);
}

// Up and down by 5 pixels a move: the zoom runs 3 .. 9 pixels a cell and back.
void BM_ZoomMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1);
    w.form->ToolButton(22)->click();
    const QPoint press = w.At(150, 150);
    w.Send(QEvent::MouseButtonPress, press);
    long long n = 0;
    for (auto _ : state) {
        const int k = static_cast<int>(++n % 12), up = k <= 6 ? k : 12 - k;
        w.MoveAndPaint(press - QPoint(0, 5 * up));
    }
    w.Send(QEvent::MouseButtonRelease, press);
    Rate(state);
}

// Through the 60 sections of a 300 × 300 × 60 region and back.
void BM_PagingMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 60);
    w.form->ToolButton(10)->click();
    const int H = w.form->PaintBox1->height();
    w.Send(QEvent::MouseButtonPress, QPoint(100, H / 2));
    long long n = 0;
    const int span = static_cast<int>(0.8 * H);
    for (auto _ : state) {
        const int k = static_cast<int>(++n % 120), s = k <= 60 ? k : 120 - k;
        w.MoveAndPaint(QPoint(100, H - 1 - s * span / 60));
    }
    w.Send(QEvent::MouseButtonRelease, QPoint(100, H / 2));
    Rate(state);
}

}  // namespace

BENCHMARK(BM_PencilSegmentMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleBandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagingMove)->Unit(benchmark::kMillisecond);
