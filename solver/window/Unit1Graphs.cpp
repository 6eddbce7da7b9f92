/*
 * Answers the graph windows' questions about the main window from its current section and flags,
 * and passes their drawing requests back to it. Each call asks the form for its section afresh, so
 * nothing goes stale when the section changes: without one the section queries give 0 and the
 * drawing requests do nothing.
 */
#include "solver/window/Unit1Graphs.h"

#include "solver/window/Unit1.h"

namespace solver {

std::unique_ptr<TGraphQuantitySource> TForm1::MakeGraphSource() const {
    return std::make_unique<TGraphQuantitySource>();
}

int TForm1GraphHost::CurrentSection() const {
    const TGraphSection* g = form_.GraphSection();
    return g ? g->Section : 0;
}

int TForm1GraphHost::CurrentSectionNum() const {
    const TGraphSection* g = form_.GraphSection();
    return g ? g->SectionNum : 0;
}

int TForm1GraphHost::SectionNumX() const {
    const TGraphSection* g = form_.GraphSection();
    return g ? g->NumX : 0;
}

int TForm1GraphHost::SectionNumY() const {
    const TGraphSection* g = form_.GraphSection();
    return g ? g->NumY : 0;
}

int TForm1GraphHost::TypeDrawVaiable() const { return form_.TypeDrawVaiable; }

bool TForm1GraphHost::ViewedField() const { return form_.RegimeOnlyView || form_.SectionRegime; }

void TForm1GraphHost::RedrawPicture() {
    if (form_.GraphSection()) form_.DrawPicture(false);
}

void TForm1GraphHost::DrawLine(int x1, int x2, int y1, int y2) {
    if (TGraphSection* g = form_.GraphSection()) {
        g->DrawLine(x1, x2, y1, y2);
        // The update only queues a repaint, so several shapes drawn within one event reach the
        // screen together.
        form_.PaintBox1->update();
    }
}

void TForm1GraphHost::DrawChoiseRectangle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* g = form_.GraphSection()) {
        g->DrawChoiseRectangle(x1, x2, y1, y2);
        form_.PaintBox1->update();
    }
}

QWidget* TForm1GraphHost::MainWidget() const { return &form_; }

}  // namespace solver
