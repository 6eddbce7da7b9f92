#include "platform/qt/StatusBar.h"

#include <QLabel>

#include "platform/qt/QtPlatform.h"

namespace platform {

StatusBar::StatusBar(std::initializer_list<int> widths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    for (int width : widths) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        panel->setContentsMargins(2, 0, 2, 0);
        addWidget(panel);
        panels_.push_back(panel);
    }
}

QLabel* StatusBar::Panel(int panel) const {
    return panel >= 0 && panel < PanelCount() ? panels_[static_cast<std::size_t>(panel)] : nullptr;
}

void StatusBar::SetPanelText(int panel, const std::string& text) {
    if (QLabel* p = Panel(panel)) p->setText(ToQ(text));
}

std::string StatusBar::PanelText(int panel) const {
    const QLabel* p = Panel(panel);
    return p ? FromQ(p->text()) : std::string();
}

}  // namespace platform
