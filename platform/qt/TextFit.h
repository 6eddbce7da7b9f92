#pragma once
// Every text of a window is shown whole: the rule by which a label, check
// box, radio button, push button or group title is measured against its
// control, and the build-time step that widens a control (and what holds
// it) where its text would be cut.
#include <QRect>
#include <QString>
#include <vector>

class QComboBox;
class QWidget;

namespace platform {

// The width the control needs for its whole text in its font: the text's
// advance plus what the control draws beside it (indicator, frame,
// margins, title indent; a list box's longest item, frame and arrow). 0
// for a control without text and for an editable list box.
int TextWidthNeeded(const QWidget& control);

// The width a list box needs to show its longest item whole in its edit
// field, with its frame and arrow; 0 for one without items.
int ComboWidthNeeded(const QComboBox& box);

// The width a dialog needs for its whole title in a window manager's title
// bar (the title in bold beside the frame's icon and buttons); 0 without one
// and for other windows.
int TitleWidthNeeded(const QWidget& window);

// Shown with the window: nothing between the control and the window is
// hidden (a tab page counts as shown: each is shown in its turn).
bool ShownWith(const QWidget& control, const QWidget& window);

struct TClippedText {
    QString Name;  // object name, or class name when it has none
    QString Text;
    int Needed = 0;
    int Shown = 0;  // the width of the control left visible by its parents
};

// The controls of the window (shown or to be shown with it) whose text is
// cut: too narrow, or standing partly outside what holds them; and the
// dialog itself when it is too narrow for its title.
std::vector<TClippedText> ClippedTexts(const QWidget& window);

struct TOverlap {
    QString First;  // object names, or class names where there is none
    QString Second;
    QRect Common;   // in the coordinates of their parent
};

// The controls of the window (shown or to be shown with it) that cover part
// of a sibling: a label, field, button, list or box laid over another
// control, or another control laid over one of them.
std::vector<TOverlap> OverlappingControls(const QWidget& window);

// Widens each control whose text would be cut to what it needs, and each
// parent (the window too, fixed size or not) as far as the widened control
// reaches; and a dialog to hold its title. Controls in layouts are left
// to their layout.
void FitTexts(QWidget& window);

}  // namespace platform
