/*
 * Keeps an integer position, two arrow buttons and a line edit in step. Clicks on the arrows, and
 * key presses caught by an event filter on the edit, both go through StepBy, which reads the edit,
 * and then SetPosition, which clamps the number and writes it back. The range in force decides the
 * clamping, so it is set before the position.
 */
#include "platform/qt/UpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Numbers.h"

namespace platform {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        b->setFixedWidth(16);
        column->addWidget(b);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // The arrows show no text: screen readers need their names.
    up_->setAccessibleName(QStringLiteral("Больше"));
    down_->setAccessibleName(QStringLiteral("Меньше"));
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void UpDown::SetAssociate(QLineEdit* edit) {
    if (edit_) edit_->removeEventFilter(this);
    edit_ = edit;
    if (edit_) edit_->installEventFilter(this);
}

// The bounds may come in either order. The position is brought into the new range, but the edit
// keeps its text until the next SetPosition or step.
void UpDown::SetRange(int min, int max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    if (edit_) edit_->setText(QString::number(position_));
}

void UpDown::StepBy(int steps) {
    int from = position_;
    if (edit_) {
        if (const auto typed = TryParseInteger(edit_->text().toStdString()))
            from = static_cast<int>(std::clamp<std::int64_t>(*typed, min_, max_));
    }
    // Added in 64 bits, so a step near the limits of int cannot overflow. With the range 0 to 100
    // and 250 typed, the step starts from 100 and -1 gives 99.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} + steps, min_, max_)));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
