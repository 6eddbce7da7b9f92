/*
 * Turns the start page's records into label widgets, and opens lines of the help list through
 * OpenLink, which does the checking and the messages.
 */
#include "platform/qt/StartPage.h"

#include "platform/HelpList.h"
#include "platform/qt/QtPlatform.h"

namespace platform {

TClickLabel* BuildStartLabel(const TStartLabel& entry, const TStartLabelStyle& heading, const TStartLabelStyle& link,
                             const QColor& disabled, QWidget* parent, TCommandTable& commands) {
    auto* label = new TClickLabel(ToQ(entry.Text), parent);
    label->setObjectName(QStringLiteral("Label%1").arg(entry.Number));
    // The entry's own style wins; without one, Link chooses between the two shared looks.
    const TStartLabelStyle style = entry.Style.value_or(entry.Link ? link : heading);
    QFont f = label->font();
    if (style.PixelSize > 0)
        f.setPixelSize(style.PixelSize);
    else
        f.setPointSize(style.PointSize);
    f.setBold(style.Bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, style.Colour);
    // The call above sets the colour for every state, so the disabled one must follow it.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    label->setPalette(p);
    label->move(entry.X, entry.Y);
    // Measures the text in the font set above, so it comes after setFont.
    label->adjustSize();
    if (entry.Link) {
        label->MakeLink();
        commands.Add(label);
    }
    return label;
}

void OpenHelpLine(const std::filesystem::path& listFile, int n) {
    const std::string link = HelpLink(listFile, n);
    const auto first = link.find_first_not_of(" \t");
    const auto last = link.find_last_not_of(" \t");
    // A blank line becomes an empty link, which OpenLink refuses with a message.
    OpenLink(first == std::string::npos ? std::string() : link.substr(first, last - first + 1));
}

}  // namespace platform
