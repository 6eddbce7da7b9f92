/*
 * Builds two Qt selection widgets that callers set and read by value: a radio group by index and a
 * combo box by colour. The group gives each button the same number in items_ and as its id in
 * group_, so an index means the same in both. The colour box keeps each colour as item data, and
 * Selected and SetSelected work from that data, not from the displayed name.
 */
#include "platform/qt/ChoiceControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPixmap>
#include <QRadioButton>

#include "platform/qt/QtPlatform.h"

namespace platform {

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 4, 4);
    layout->setSpacing(2);
    // Rounded up so that a short last column still fits. Items run down one column before the next
    // starts: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, and item 3 lands in row 3 % 3 =
    // 0, column 3 / 3 = 1.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        layout->addWidget(b, i % rows, i / rows);
        group_->addButton(b, i);
        items_.push_back(b);
    }
    // idClicked follows a click but not setChecked, which is why SetItemIndex calls OnClick
    // itself. OnClick is tested at each click, so it may be assigned after construction.
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick) OnClick();
    });
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared. ItemIndex then returns -1.
        group_->setExclusive(false);
        for (QRadioButton* b : items_) b->setChecked(false);
        group_->setExclusive(true);
    }
    // Also runs when the index is unchanged or the selection was cleared, so a handler that calls
    // SetItemIndex unconditionally would recurse.
    if (OnClick) OnClick();
}

QRadioButton* TRadioGroup::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

const std::vector<TColor>& TColorBox::StandardColors() {
    static const std::vector<TColor> colors = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                               clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                               clBlue,  clFuchsia, clAqua,   clWhite};
    return colors;
}

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
    static const char* const names[] = {
        "Черный",      "Темно-красный", "Зеленый", "Оливковый", "Темно-синий", "Пурпурный", "Сине-зеленый", "Серый",
        "Серебристый", "Красный",       "Лайм",    "Желтый",    "Синий",       "Фуксия",    "Голубой",      "Белый"};
    // Names and colours are paired by position: both lists must keep the same order and length.
    for (std::size_t i = 0; i < StandardColors().size(); ++i) AddItem(StandardColors()[i], QString::fromUtf8(names[i]));
    // Items from this index on are those SetSelected added, and it may remove them again.
    standardCount_ = count();
    setCurrentIndex(0);
}

void TColorBox::AddItem(TColor color, const QString& name) {
    QPixmap swatch(14, 14);
    swatch.fill(ToQColor(color));
    addItem(QIcon(swatch), name, QVariant::fromValue(static_cast<qulonglong>(color)));
}

TColor TColorBox::Selected() const {
    // The data is invalid when the box has no current item; black stands in then.
    const QVariant v = currentData();
    return v.isValid() ? static_cast<TColor>(v.toULongLong()) : clBlack;
}

void TColorBox::SetSelected(TColor color) {
    // The colour is wrapped in the same integer type as in AddItem, so that the stored and the
    // sought values compare equal.
    const int found = findData(QVariant::fromValue(static_cast<qulonglong>(color)));
    if (found >= 0) {
        setCurrentIndex(found);
        return;
    }
    // Only one colour of its own at a time: the last one given.
    while (count() > standardCount_) removeItem(count() - 1);
    // Eight hexadecimal digits padded with zeros: 255 is shown as $000000FF.
    AddItem(color, QStringLiteral("$%1").arg(static_cast<qulonglong>(color), 8, 16, QLatin1Char('0')).toUpper());
    setCurrentIndex(count() - 1);
}

}  // namespace platform
