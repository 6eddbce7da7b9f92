/*
 * Gives the main window a paint area, a clickable label and a wrapping tool panel. The first two
 * pass Qt events to callbacks that their user sets. The panel places its items by hand and does so
 * again when it is resized or an item is shown or hidden.
 */
#include "solver/window/SolverWidgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

namespace solver {

// Qt does not clear the background for an opaque widget, so OnPaint must cover the whole area or
// old pixels remain.
TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
    else
        painter.fillRect(rect(), Qt::black);
}

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TClickLabel::MakeLink() {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label cancels the click.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

TToolPanel::TToolPanel(bool vertical, QWidget* parent) : QWidget(parent), vertical_(vertical) {}

void TToolPanel::AddItem(QWidget* item) {
    item->setParent(this);
    item->installEventFilter(this);
    items_.push_back(item);
}

int TToolPanel::Arrange() {
    int x = 0, y = 0;
    for (QWidget* item : items_) {
        if (item->isHidden()) continue;
        // Whatever is not a button counts as a separator.
        const bool separator = !qobject_cast<QAbstractButton*>(item);
        int w = vertical_ ? kButtonWidth : (separator ? kSeparatorWidth : kButtonWidth);
        int h = vertical_ && separator ? kSeparatorWidth : kButtonHeight;
        if (vertical_) {
            item->setGeometry(0, y, std::max(w, width()), h);
            y += h;
            continue;
        }
        // With width 100, three buttons end at 81; a fourth would reach 108, so it starts the row
        // at y = 26. The x > 0 test keeps an item wider than the panel from leaving an empty row.
        if (x > 0 && x + w > width()) {
            x = 0;
            y += kButtonHeight;
        }
        item->setGeometry(x, y, w, h);
        x += w;
    }
    // With no visible items the height is 0.
    return vertical_ ? y : (x > 0 ? y + kButtonHeight : y);
}

void TToolPanel::resizeEvent(QResizeEvent*) { Arrange(); }

bool TToolPanel::eventFilter(QObject* watched, QEvent* event) {
    // These events come from an item's own show or hide, even while the panel itself is not on
    // screen.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) Arrange();
    return QWidget::eventFilter(watched, event);
}

QWidget* MakeToolSeparator(const char* name, bool vertical, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // A vertical panel stacks its items, so its separator is a horizontal line.
    line->setFrameShape(vertical ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace solver
