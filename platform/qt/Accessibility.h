#pragma once
// How the controls look to the desktop's accessibility interface (screen
// readers, automated tests). Qt's own button interface toggles a checkable
// button without clicking it, so a command bound to the click never runs,
// and a button showing only a picture has no name. Here every button and
// click label acts through the interface as a click does, a button's name
// falls back to its hint, and a field is named by the label in front of it.
class QLabel;
class QWidget;

namespace platform {

// Installs the interfaces and the naming of fields; the application object
// does it once.
void InstallAccessibleControls();

// A click label and a paint box call this once built: Qt makes an interface while a widget
// is being built (on its first change of text), for the plain label then;
// that one is dropped so the label's own is made.
void RenewAccessible(QWidget* control);

// The label in front of a field: the nearest shown one to its left on its
// row, else the nearest just above it, with no other control between. It
// names the field to screen readers and in the field's error messages.
QLabel* LabelInFrontOf(const QWidget* field);

}  // namespace platform
