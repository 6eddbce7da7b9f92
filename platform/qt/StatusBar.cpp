#include "platform/qt/StatusBar.h"

#include <QLabel>

#include <algorithm>
#include <numeric>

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

int StatusBar::Needed(std::size_t i) const {
    // The label's own size for its text (margins, frame and indent) and the gap to the next panel.
    return panels_[i]->sizeHint().width() + 2;
}

void StatusBar::resizeEvent(QResizeEvent*) {
    std::vector<int> w = widths_, least(panels_.size());
    long long total = 0, spare = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        least[i] = std::min(widths_[i], Needed(i));
        total += widths_[i];
        spare += widths_[i] - least[i];
    }
    const long long shortfall = std::min(spare, std::max(0LL, total - width()));
    long long given = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Each panel gives up its share of the shortfall, rounded so the shares add up.
        const long long before = spare > 0 ? shortfall * given / spare : 0;
        given += widths_[i] - least[i];
        const long long after = spare > 0 ? shortfall * given / spare : 0;
        w[i] -= static_cast<int>(after - before);
    }
    // Narrower still, the widest panel (a caption, not a value) is cut.
    const long long over = total - shortfall - width();
    if (const auto widest = std::max_element(w.begin(), w.end()); over > 0 && widest != w.end())
        *widest -= static_cast<int>(std::min<long long>(over, std::max(0, *widest - 20)));
    int x = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Two pixels between panels, as the panels of a status bar stand.
        panels_[i]->setGeometry(x, 1, std::max(0, w[i] - 2), std::max(0, height() - 2));
        x += w[i];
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
    const int width = std::max(given_[i], Needed(i));
    const bool narrow = std::accumulate(widths_.begin(), widths_.end(), 0) > this->width();
    // In a narrow bar every text changes what the panels give up.
    if (width == widths_[i] && !narrow) return;
    widths_[i] = width;
    resizeEvent(nullptr);
}

std::string StatusBar::PanelText(int panel) const {
    const QLabel* p = Panel(panel);
    return p ? FromQ(p->text()) : std::string();
}

}  // namespace platform
