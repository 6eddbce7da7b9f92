#pragma once
// Choice controls of the old platform's dialogs: a titled group of radio
// buttons chosen by index, and a colour box of the standard colours.
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Color.h"

class QButtonGroup;
class QRadioButton;

namespace platform {

// The selection is one index, -1 for none. Choosing an item, by a click or
// from code, runs OnClick.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns = 1);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    std::function<void()> OnClick;

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> items_;
};

// The sixteen standard colours, each shown with its swatch. A colour that
// is none of them is shown as an item of its own and handed back unchanged.
class TColorBox : public QComboBox {
public:
    explicit TColorBox(QWidget* parent = nullptr);
    TColor Selected() const;
    void SetSelected(TColor color);
    static const std::vector<TColor>& StandardColors();

private:
    void AddItem(TColor color, const QString& name);
    int standardCount_ = 0;
};

}  // namespace platform
