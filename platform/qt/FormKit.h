#pragma once
// Small builders the small programs' windows and dialogs make their
// controls with, so that a control's name, place and size are given in one line.
#include <QColor>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/Color.h"
#include "platform/Numbers.h"

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 121);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y);
// Where a column of fields stands after its labels: at `given` when every
// label ends before it, else `gap` pixels past the longest, whatever the font.
int FieldColumn(std::initializer_list<const QWidget*> labels, int given, int gap = 8);
std::string Text(const QLineEdit* e);
QString Num(Extended v);
// A dialog field's number. A text that does not convert raises the
// conversion error naming the field by its caption, so the user knows
// which of the dialog's fields to mend.
Extended FieldFloat(const QLineEdit* e);
std::int64_t FieldInt(const QLineEdit* e);
// The caption a user sees for a field: its accessible name, its label (a
// form layout's, the label whose buddy it is, or the label on its left, else
// above it), or its object name.
QString FieldCaption(const QWidget* field);
// A caption that repeats in other groups of a window, named with its group
// ("Температура (условие на левом конце)"); without a group, the caption.
QString CaptionInGroup(const QString& caption, const QGroupBox* group);

// A start panel's label: colour, weight, underline, and a pixel size when
// `pixelSize` is not zero.
void StyleLabel(QLabel* l, const QColor& c, bool bold, bool underline, int pixelSize = 0);
// Fixes a hand-laid window's size to hold all its children, the hidden ones
// too (they show later), with `margin` pixels right of and below them.
void FitToContent(QWidget* w, int margin = 10);
// A start panel's own background colour ($BBGGRR).
void FillBackground(QWidget* w, TColor colour);
// "Ok" / "Отмена" of a value dialog: they set `enterValue` and close it.
void ConnectValueButtons(QDialog* d, QPushButton* ok, QPushButton* cancel, bool& enterValue);

}  // namespace platform
