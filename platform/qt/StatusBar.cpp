#include "platform/qt/StatusBar.h"

#include <QLabel>

#include "platform/qt/QtPlatform.h"

namespace platform {

StatusBar::StatusBar(std::initializer_list<int> widths, QWidget* parent)
    : QFrame(parent), given_(widths), widths_(widths) {
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        panels_.push_back(panel);
    }
}

void StatusBar::resizeEvent(QResizeEvent*) {
    int x = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Two pixels between panels, as the panels of a status bar stand.
        panels_[i]->setGeometry(x, 1, std::max(0, widths_[i] - 2), std::max(0, height() - 2));
        x += widths_[i];
    }
}

QLabel* StatusBar::Panel(int panel) const {
    return panel >= 0 && panel < PanelCount() ? panels_[static_cast<std::size_t>(panel)] : nullptr;
}

void StatusBar::SetPanelText(int panel, const std::string& text) {
    QLabel* p = Panel(panel);
    if (!p) return;
    p->setText(ToQ(text));
    const std::size_t i = static_cast<std::size_t>(panel);
    // The text, its margins, the frame and the gap to the next panel.
    const QMargins m = p->contentsMargins();
    const int needed = p->fontMetrics().horizontalAdvance(p->text()) + m.left() + m.right() + 2 * p->frameWidth() + 2;
    const int width = std::max(given_[i], needed);
    if (width == widths_[i]) return;
    widths_[i] = width;
    resizeEvent(nullptr);
}

std::string StatusBar::PanelText(int panel) const {
    const QLabel* p = Panel(panel);
    return p ? FromQ(p->text()) : std::string();
}

}  // namespace platform
