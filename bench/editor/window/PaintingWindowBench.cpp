// The mouse tools through the editor's window, offscreen, on one core: one
// move of a pressed pencil and of a rectangle's rubber band over a 300 × 300
// Z section at 3 pixels per cell (the painting, the records, the picture put
// back, the preview and the widget's paint), whole gestures of 60 moves,
// "Залить все" on a 1000 × 1000 layer and the undo of a 3-D fill of an empty
// 200 × 200 × 50 region through its button, the 2-D and 3-D contour fills
// through their tools, each with its redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "editor/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "bench/support/BenchWidgetsApplication.h"
#include "bench/support/PictureMouse.h"

namespace fs = std::filesystem;

namespace {

using Quiet = benchsupport::TQuietMessages;

struct TWindow {
    std::unique_ptr<editor::TForm1> form;
    TWindow(int nx, int ny, int nz, int zoom, int kind = editor::kShellRegion) {
        benchsupport::EnsureWidgetsApplication();
        fs::create_directories("GasAutomaton");
        platform::SetStartFolder(fs::current_path() / "GasAutomaton");
        form = std::make_unique<editor::TForm1>();
        form->Initialise();
        form->resize(1000, 700);
        form->show();
        QApplication::processEvents();
        form->CreateRegion(nx, ny, nz, kind, editor::kAutomatonWall, nz > 1 ? 2 : 1, 0.1, 0.1, 0.1, 1e-5);
        form->SetRandomSource(std::make_unique<editor::TEngineRandom>(3));
        if (nz > 1) form->ShowZSection();
        form->GraphSection->SetZoomStep(zoom);
        form->GraphSection->DrawX = form->GraphSection->DrawY = 0;
        form->FullRedraw();
        form->ComboBox1->setCurrentText(QStringLiteral("Молекулы газа"));
        QApplication::processEvents();
    }
    QPoint At(int i, int j) const { return benchsupport::CellCentre(*form, i, j); }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        benchsupport::SendMouse(form->PaintBox1, type, p, b);
    }
    void MoveAndPaint(QPoint p) { benchsupport::MoveAndPaint(form->PaintBox1, p); }
};

// The pointer walks a square path of cells inside the section, one
// neighbouring cell per move.
QPoint PathPoint(const TWindow& w, long long n) {
    const int k = static_cast<int>(n % 1000);
    const int side = k / 250, t = k % 250;
    const int i = side == 0 ? 25 + t : side == 1 ? 275 : side == 2 ? 275 - t : 25;
    const int j = side == 0 ? 25 : side == 1 ? 25 + t : side == 2 ? 275 : 275 - t;
    return w.At(i, j);
}

void BM_PencilMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1, 3);
    w.form->ToolButton(4)->click();
    w.Send(QEvent::MouseButtonPress, PathPoint(w, 0));
    long long n = 0;
    for (auto _ : state) w.MoveAndPaint(PathPoint(w, ++n));
    w.Send(QEvent::MouseButtonRelease, PathPoint(w, n));
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RectangleBandMove(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1, 3);
    w.form->ToolButton(16)->click();
    w.Send(QEvent::MouseButtonPress, w.At(10, 10));
    long long n = 0;
    for (auto _ : state) w.MoveAndPaint(PathPoint(w, ++n));
    w.Send(QEvent::MouseButtonRelease, w.At(10, 10));
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A whole gesture: the press, 60 moves, the release with its commit and
// the picture drawn anew.
template <int button>
void BM_Gesture60Moves(benchmark::State& state) {
    Quiet quiet;
    TWindow w(300, 300, 1, 3);
    w.form->ToolButton(button)->click();
    for (auto _ : state) {
        const QPoint from = w.At(40, 40);
        w.Send(QEvent::MouseButtonPress, from);
        for (int k = 1; k <= 60; ++k) w.MoveAndPaint(w.At(40 + 3 * k, 40 + 2 * k));
        w.Send(QEvent::MouseButtonRelease, w.At(220, 160));
        w.form->PaintBox1->repaint();
    }
}

void BM_FillAllThroughTheWindow(benchmark::State& state) {
    Quiet quiet;
    TWindow w(1000, 1000, 1, 1);
    bool wall = false;
    for (auto _ : state) {
        wall = !wall;
        w.form->ComboBox1->setCurrentText(wall ? QStringLiteral("Стенка") : QStringLiteral("Молекулы газа"));
        w.form->MenuItem("N11")->trigger();
    }
    state.counters["records"] = w.form->Operations->NumberOperations();
}

// A press of the contour fill tool over the area the last one painted; the
// fills add to the journal, so it is emptied between passes, untimed.
template <bool threeD>
void BM_ContourFillThroughTheWindow(benchmark::State& state) {
    Quiet quiet;
    TWindow w(threeD ? 200 : 1000, threeD ? 200 : 1000, threeD ? 50 : 1, threeD ? 3 : 1, editor::kEmptyRegion);
    w.form->ToolButton(threeD ? 44 : 18)->click();
    bool wall = false;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->Operations->DisposeOperations();
        wall = !wall;
        w.form->ComboBox1->setCurrentText(wall ? QStringLiteral("Стенка") : QStringLiteral("Молекулы газа"));
        state.ResumeTiming();
        w.Send(QEvent::MouseButtonPress, w.At(100, 100));
        w.Send(QEvent::MouseButtonRelease, w.At(100, 100));
        w.form->PaintBox1->repaint();
    }
    state.counters["records"] = w.form->Operations->NumberOperations();
}

void BM_UndoFill3DThroughTheButton(benchmark::State& state) {
    Quiet quiet;
    TWindow w(200, 200, 50, 3, editor::kEmptyRegion);
    w.form->ToolButton(44)->click();
    w.Send(QEvent::MouseButtonPress, w.At(100, 100));
    w.Send(QEvent::MouseButtonRelease, w.At(100, 100));
    for (auto _ : state) {
        // Undo, then redo on the next pass, each with the picture anew.
        w.form->ToolButton(43)->click();
        w.form->PaintBox1->repaint();
    }
    state.counters["records"] = w.form->Operations->NumberOperations();
}

}  // namespace

BENCHMARK(BM_PencilMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleBandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gesture60Moves<4>)->Name("BM_PencilGesture60Moves")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gesture60Moves<16>)->Name("BM_RectangleGesture60Moves")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAllThroughTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourFillThroughTheWindow<false>)->Name("BM_ContourFill2DThroughTheWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourFillThroughTheWindow<true>)->Name("BM_ContourFill3DThroughTheWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoFill3DThroughTheButton)->Unit(benchmark::kMillisecond);
