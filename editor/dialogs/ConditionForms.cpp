/*
 * Builds six Qt dialogs of the editor and turns what is typed or picked in them into calls on a
 * host, a region, a statistics buffer or a fill callback. The dialogs that set conditions or fill
 * read all their fields first and hand the values on only when every one could be read, so a
 * refused field changes nothing. Lists of named conditions are numbered from 1 with a filler in
 * slot 0, which shifts them by one against the combo box items. The statistics grids and the fill
 * preview are redrawn from stored data after a change. Controls are children of their form or of a
 * group in it, so Qt deletes them with the form.
 */
#include "editor/dialogs/ConditionForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"
#include "solver/control/ConditionRules.h"
#include "solver/control/StatisticLists.h"

namespace editor {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;

namespace {

// Captions hold Cyrillic in UTF-8 and have to be decoded as such; fromLatin1 below is used for the
// plain ASCII object names.
QString Q(const char* s) { return QString::fromUtf8(s); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// With `editable` set the box owns a line edit, which some forms connect to; without it lineEdit()
// is null and only a listed item can be chosen.
QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int w, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, 22);
    c->setEditable(editable);
    return c;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(Q(title), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, w, h);
    return g;
}

QTableWidget* MakeGrid(QWidget* parent, const char* name, int columns, int x, int y, int w, int h) {
    auto* g = new QTableWidget(1, columns, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, w, h);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // The minimum sizes are lowered before the sizes are set, because Qt does not let a section go
    // below its header's minimum. The narrow first column and the low rows rely on this.
    g->horizontalHeader()->setMinimumSectionSize(20);
    g->verticalHeader()->setMinimumSectionSize(18);
    g->verticalHeader()->setDefaultSectionSize(20);
    // Column 0 holds the entry number. Seven columns take 28 + 6 * 38 = 256 pixels, which fits the
    // 284 pixels the volume grid is given.
    for (int c = 0; c < columns; ++c) g->setColumnWidth(c, c == 0 ? 28 : 38);
    return g;
}

std::string CellText(const QTableWidget* g, int r, int c) {
    // A cell that was never filled has no item at all, so null reads as an empty text.
    const QTableWidgetItem* item = g->item(r, c);
    return item ? platform::FromQ(item->text()) : std::string();
}

// The table takes ownership of the new item and deletes the one it replaces, so a pointer got from
// item() must not be kept across this call.
void SetCell(QTableWidget* g, int r, int c, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    g->setItem(r, c, item);
}

}  // namespace

// ---------------------------------------------------------------- TShortCondForm

TShortCondForm::TShortCondForm(IShortConditionHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ShortCondForm"));
    setWindowTitle(Q("Граничные условия"));
    Label1 = MakeLabel(this, "Label1", Q("T"), 10, 13);
    Edit1 = MakeEdit(this, "Edit1", QString(), 40, 10, 90);
    Label1->setBuddy(Edit1);
    ComboBox2 = MakeCombo(this, "ComboBox2", 136, 10, 70, true);
    Label3 = MakeLabel(this, "Label3", Q("T"), 10, 41);
    Edit4 = MakeEdit(this, "Edit4", QString(), 40, 38, 90);
    Label3->setBuddy(Edit4);
    ComboBox3 = MakeCombo(this, "ComboBox3", 136, 38, 70, true);
    ComboBox3->addItems({"K", "C", "F"});
    GroupBox3 = MakeGroup(this, "GroupBox3", "Коэф теплоотдачи", 8, 68, 200, 80);
    CheckBox1 = new QCheckBox(Q("Фиксированный"), GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 22, 180, 20);
    Label2 = MakeLabel(GroupBox3, "Label2", Q("Alfa"), 8, 51);
    Edit3 = MakeEdit(GroupBox3, "Edit3", QString(), 48, 48, 100);
    Label2->setBuddy(Edit3);
    Label2->hide();
    Edit3->hide();
    GroupBox3->hide();
    // The coefficient's label and field follow the check box; both were hidden above because the
    // box starts unchecked and toggled is not sent for that state.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        Label2->setVisible(on);
        Edit3->setVisible(on);
    });
    GroupBox1 = MakeGroup(this, "GroupBox1", "Задаваемое имя", 216, 4, 220, 52);
    Edit2 = MakeEdit(GroupBox1, "Edit2", QString(), 8, 22, 204);
    GroupBox2 = MakeGroup(this, "GroupBox2", "Выбрать по имени", 216, 60, 220, 52);
    ComboBox1 = MakeCombo(GroupBox2, "ComboBox1", 8, 22, 204, true);
    Button1 = MakeButton(this, "Button1", Q("Установить условие"), 256, 122);
    Button1->resize(160, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setFixedSize(444, 156);
    // Has to come after all controls are made: it fills the unit list and, through Arrange, shows
    // or hides controls on both sides of the form.
    SetTypeFullCondition(5);
}

void TShortCondForm::SetTypeFullCondition(std::uint8_t kind) {
    // A value shown again keeps the unit it was typed in; a value of another
    // quantity is no value of this one.
    const auto quantity = [](std::uint8_t k) { return k == kOpeningCell ? 1 : k == kPorosityCell ? 2 : 0; };
    // Both the comparison and the unit must be taken before TpFlCond is overwritten and ComboBox2
    // is cleared, otherwise the old state is lost.
    const bool sameQuantity = quantity(kind) == quantity(TpFlCond);
    const QString unit = ComboBox2->currentText();
    if (!sameQuantity) Edit1->clear();
    TpFlCond = kind;
    ComboBox2->clear();
    switch (kind) {
        case kOpeningCell:
            Label1->setText(Q("P"));
            ComboBox2->addItems({"Pa", "atm", "bar"});
            break;
        case kPorosityCell:
            Label1->setText(Q("Cf"));
            break;
        default:
            Label1->setText(Q("T"));
            ComboBox2->addItems({"K", "C", "F"});
            break;
    }
    // A kept unit is looked up in the refilled list: "C" stays chosen between two temperature
    // kinds, at index 1. After a change of quantity, or for a typed unit that is not listed, the
    // first unit is taken, and -1 is set when the list is empty, as for porosity.
    const int kept = sameQuantity ? ComboBox2->findText(unit) : -1;
    ComboBox2->setCurrentIndex(kept >= 0 ? kept : ComboBox2->count() > 0 ? 0 : -1);
    Arrange();
}

// The flag acts in two places: Arrange uses it to show the coefficient group, and ApplyCondition
// to choose the alfa it sends for a thermal wall.
void TShortCondForm::SetDifferAlfa(bool value) {
    DifAlf = value;
    Arrange();
}

// Derives all visibility from TpFlCond and DifAlf alone, so both setters can call it in any order
// and reach the same layout.
void TShortCondForm::Arrange() {
    const bool opening = TpFlCond == kOpeningCell;
    Label3->setVisible(opening);
    Edit4->setVisible(opening);
    ComboBox3->setVisible(opening);
    // A porosity value has no unit.
    ComboBox2->setVisible(TpFlCond != kPorosityCell);
    // Both conditions are needed: switching to another kind hides the group even while DifAlf
    // stays true.
    GroupBox3->setVisible(DifAlf && TpFlCond == kThermalWallCell);
}

// Sizes both arrays one longer than the count, as conditions are numbered from 1: n = 3 gives
// slots 0..3 with slot 0 unused. A negative n counts as 0. The old contents are dropped, so the
// names and numbers have to be filled in after this call and before SetConditionNames.
void TShortCondForm::SetNumberNames(int n) {
    NumCondNames = n > 0 ? n : 0;
    Names.assign(static_cast<std::size_t>(NumCondNames) + 1, std::string());
    NumberConditions.assign(static_cast<std::size_t>(NumCondNames) + 1, 0);
}

void TShortCondForm::SetConditionNames() {
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    Edit2->clear();
    // The second bound guards against Names being shorter than NumCondNames claims.
    for (int i = 1; i <= NumCondNames && i < static_cast<int>(Names.size()); ++i)
        ComboBox1->addItem(Q(Names[static_cast<std::size_t>(i)]));
    // Adding the first item to an empty combo box makes it current, so the choice is taken back
    // here. A name left in the box would make ApplyCondition use that named condition instead of
    // the typed values.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

void TShortCondForm::Button1Click() {
    // Closed only when applied: after a message the dialog stays with its values.
    if (ApplyCondition()) accept();
}

// Applies an existing condition by its number. The values passed are zeros and the flag is false,
// in contrast to the typed path, which passes true with number 0; the host has to tell the two
// apart by that flag.
bool TShortCondForm::ApplyNamedCondition(const std::string& name) {
    // The index found counts from 1 like Names, so it goes straight into NumberConditions; a
    // negative one means there is no such name.
    const int found = solver::LastConditionNamed(Names, NumCondNames, name);
    if (found < 0) return platform::ShowRefusal(ComboBox1, solver::kUnknownConditionName);
    const int n = NumberConditions[static_cast<std::size_t>(found)];
    if (TpFlCond == kOpeningCell) host_.SetOpeningCondition(0, 0, false, n, "");
    if (TpFlCond == kPorosityCell) host_.SetPorosityCondition(0, false, n, "");
    if (TpFlCond == kThermalWallCell) host_.SetThermalWallCondition(0, 0, false, n, "");
    return true;
}

// Returns true only when a condition was handed to the host, which is what lets Button1Click close
// the dialog. A name in ComboBox1 wins over the typed fields, and those are then not read at all.
bool TShortCondForm::ApplyCondition() {
    const std::string name = platform::FromQ(ComboBox1->currentText());
    if (!name.empty()) return ApplyNamedCondition(name);
    return platform::ApplyFields([this] {
        // Edit1 is read with no range rule here, because its meaning depends on the kind and a
        // temperature or pressure can only be judged after conversion to K or Pa.
        const Extended first = platform::FieldQuantity(Edit1, {}, Label1->text());
        const std::string name2 = platform::FromQ(Edit2->text());
        const std::string unit1 = platform::FromQ(ComboBox2->currentText());
        if (TpFlCond == kOpeningCell) {
            const Extended t = platform::FieldQuantity(Edit4, {}, Label3->text());
            // An unknown unit gives no value, and RefuseField must leave the function at that
            // point, since *P is read further down.
            const std::optional<Extended> P = ShortPressureToPascal(first, unit1);
            if (!P) platform::RefuseField(ComboBox2, {}, Q("единица P"));
            const Extended T = ShortKelvin(ComboBox3, t);
            // The limit applies to the converted pressure, though the refusal is tied to the field
            // the user typed in. The host call comes last, after the pressure and the temperature
            // have both passed.
            platform::CheckQuantity(Edit1, *P, platform::AboveZero("Па"), "давление в Па", Label1->text());
            host_.SetOpeningCondition(T, *P, true, 0, name2);
            return;
        }
        if (TpFlCond == kPorosityCell) {
            host_.SetPorosityCondition(first, true, 0, name2);
            return;
        }
        // Three outcomes reach the host: 0 when DifAlf is off, -1 when it is on but no fixed
        // coefficient is ticked, and the typed value, zero or more, when it is ticked. As typed
        // values cannot be negative, -1 stays distinct from them.
        Extended alfa = 0;
        if (DifAlf) {
            alfa = -1;
            if (CheckBox1->isChecked())
                alfa = platform::FieldQuantity(Edit3, platform::NotNegative("Вт/(K м^2)"), Label2->text());
        }
        host_.SetThermalWallCondition(ShortKelvin(ComboBox2, first), alfa, true, 0, name2);
    });
}

// The unit box passed in also selects the field and caption used for a refusal: ComboBox3 belongs
// to Edit4, any other box to Edit1. The check for a positive value runs on the kelvin result, so
// -10 can be accepted with unit C but is refused with K.
Extended TShortCondForm::ShortKelvin(const QComboBox* unit, Extended value) const {
    QLineEdit* field = unit == ComboBox3 ? Edit4 : Edit1;
    const QString caption = unit == ComboBox3 ? Label3->text() : Label1->text();
    const std::optional<Extended> T = ShortTemperatureToKelvin(value, platform::FromQ(unit->currentText()));
    if (!T) platform::RefuseField(unit, {}, Q("единица T"));
    return platform::CheckQuantity(field, *T, platform::AboveZero("K"), "температура в K", caption);
}

// ---------------------------------------------------------------- TSaveNameBoundCondForm

TSaveNameBoundCondForm::TSaveNameBoundCondForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SaveNameBoundCondForm"));
    setWindowTitle(Q("Сохраняемые ГУ"));
    GroupBox1 = MakeGroup(this, "GroupBox1", "Типы сохраняемых ГУ", 8, 8, 264, 132);
    const char* captions[8] = {"Simple", "Termal", "Hard", "Container", "CSolid", "CRadiation", "CSRadiation",
                               "External"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QCheckBox(Q(captions[i]), GroupBox1);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Two columns of four: i = 5 falls in column 1, row 1, at x = 136 and y = 48. The object
        // names count from 1, so that box is CheckBox6.
        b->setGeometry(10 + (i / 4) * 126, 22 + (i % 4) * 26, 120, 20);
        CheckBoxes[static_cast<std::size_t>(i)] = b;
    }
    Button1 = MakeButton(this, "Button1", Q("Ok"), 56, 150);
    Button2 = MakeButton(this, "Button2", Q("Отмена"), 148, 150);
    // Confirmed is set before accept so that it already holds when the dialog's finishing signals
    // reach the caller.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Confirmed = true;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    platform::FitToContent(this);
}

// Only boxes 0, 2 and 3 are governed by the arguments. Each is ticked when offered and otherwise
// both unticked and disabled, so a tick from an earlier use cannot remain on a name kind that is
// not available. The other five keep their state.
void TSaveNameBoundCondForm::Prepare(bool simpleNames, bool inletNames, bool thermalWallNames) {
    const std::pair<int, bool> offered[] = {{0, simpleNames}, {2, inletNames}, {3, thermalWallNames}};
    for (const auto& [i, on] : offered) {
        CheckBoxes[static_cast<std::size_t>(i)]->setEnabled(on);
        CheckBoxes[static_cast<std::size_t>(i)]->setChecked(on);
    }
}

// The flags come in the order of the captions, index 0 being CheckBox1.
std::array<bool, 8> TSaveNameBoundCondForm::Flags() const {
    std::array<bool, 8> f{};
    for (std::size_t i = 0; i < 8; ++i) f[i] = CheckBoxes[i]->isChecked();
    return f;
}

// Cleared whenever the dialog is shown, so leaving it by cancel or by the window's close button
// does not repeat the confirmation of an earlier use.
void TSaveNameBoundCondForm::showEvent(QShowEvent* event) {
    Confirmed = false;
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------- TChangeBoundCondForm

TChangeBoundCondForm::TChangeBoundCondForm(std::function<TRegionBase&()> region, std::function<void()> redraw,
                                           QWidget* parent)
    : QDialog(parent), region_(std::move(region)), redraw_(std::move(redraw)) {
    setObjectName(QStringLiteral("ChangeBoundCondForm"));
    setWindowTitle(Q("Изменение ГУ"));
    QLabel* l1 = MakeLabel(this, "Label1", Q("Тип ячеек"), 10, 13);
    ComboBox1 = MakeCombo(this, "ComboBox1", 110, 10, 160, true);
    ComboBox1->addItems({"Gas", "Inlet", "Thermal wall", "Outlet", "Opening"});
    l1->setBuddy(ComboBox1);
    QLabel* l2 = MakeLabel(this, "Label2", Q("Имя ГУ"), 10, 41);
    ComboBox2 = MakeCombo(this, "ComboBox2", 110, 38, 160, true);
    l2->setBuddy(ComboBox2);
    MakeLabel(this, "Label3", Q("Параметры ГУ"), 10, 68);
    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(10, 88, 260, 164);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 80);
    StringGrid1->verticalHeader()->setMinimumSectionSize(18);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    Button1 = MakeButton(this, "Button1", Q("Установить"), 150, 262);
    Button1->resize(120, 25);
    connect(ComboBox1, &QComboBox::textActivated, this, [this] { KindChosen(); });
    // The line edit exists because MakeCombo was told to make the box editable. Picking an item
    // and finishing a typed text both lead to the same handler, which may therefore run twice for
    // one choice and has to give the same result each time.
    connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, [this] { KindChosen(); });
    connect(ComboBox2, &QComboBox::textActivated, this, [this] { NameChosen(); });
    connect(ComboBox2->lineEdit(), &QLineEdit::editingFinished, this, [this] { NameChosen(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ApplyConditionValues(); });
    setFixedSize(280, 296);
    InitialParameters();
}

void TChangeBoundCondForm::InitialParameters() {
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox2->clear();
    ComboBox2->setEditText(QString());
    StringGrid1->setRowCount(0);
    // Kind and name start empty: no kind shows no rows, and as the gas
    // kind's number 0 is the initial condition, none chosen is -1.
    TypeCellBoundary = kNoKind;
    CurrentNumberCondition = -1;
    // One filler entry, so that item i of ComboBox2 matches entry i + 1 here.
    NumberConditionMassive.assign(1, 0);
}

void TChangeBoundCondForm::KindChosen() {
    ComboBox2->clear();
    ComboBox2->setEditText(QString());
    // The condition number belongs to the old kind and is dropped with it; until a name is chosen,
    // ConditionValuesOf is asked with -1.
    CurrentNumberCondition = -1;
    if (const std::optional<int> kind = ChangeKindOfText(platform::FromQ(ComboBox1->currentText())))
        TypeCellBoundary = static_cast<std::uint8_t>(*kind);
    NumberConditionMassive.assign(1, 0);
    // The region is fetched through the callback at each use instead of being stored, so the names
    // come from the region that is current now. Item and number are added together to keep the two
    // lists in step.
    for (const TConditionName& n : NamedConditions(region_(), TypeCellBoundary)) {
        ComboBox2->addItem(Q(n.Name));
        NumberConditionMassive.push_back(n.NumberCondition);
    }
    // Undoes the automatic choice of the first added item, so a condition is not shown as chosen
    // while its number is still -1.
    ComboBox2->setCurrentIndex(-1);
    ShowConditionRows();
}

void TChangeBoundCondForm::ShowConditionRows() {
    const std::vector<std::string> rows = ConditionRowNames(TypeCellBoundary);
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        SetCell(StringGrid1, r, 0, Q(rows[static_cast<std::size_t>(r)]));
        // Enabled without the editable flag: the parameter names can be read but not changed,
        // while the value cells in column 1 keep the default flags and can be edited.
        StringGrid1->item(r, 0)->setFlags(Qt::ItemIsEnabled);
        SetCell(StringGrid1, r, 1, QString());
    }
}

void TChangeBoundCondForm::NameChosen() {
    // A typed text that is none of the items chooses nothing.
    const int index = ComboBox2->findText(ComboBox2->currentText(), Qt::MatchExactly);
    // The first item, index 0, takes entry 1, past the filler. The size check keeps the lookup
    // inside the array should the two lists differ in length.
    if (index >= 0 && index + 1 < static_cast<int>(NumberConditionMassive.size()))
        CurrentNumberCondition = NumberConditionMassive[static_cast<std::size_t>(index) + 1];
    else
        CurrentNumberCondition = -1;
    ShowConditionValues();
}

// Rewrites only the value column and expects the rows to be those of the current kind already.
// Without a condition, or for a row beyond its values, the cell is emptied so that no number of an
// earlier choice stays visible.
void TChangeBoundCondForm::ShowConditionValues() {
    const std::optional<TConditionValues> v = ConditionValuesOf(region_(), TypeCellBoundary, CurrentNumberCondition);
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        SetCell(StringGrid1, r, 1,
                v && r < static_cast<int>(v->size()) ? Q(platform::FloatToStr((*v)[static_cast<std::size_t>(r)]))
                                                     : QString());
}

void TChangeBoundCondForm::ApplyConditionValues() {
    TRegionBase& region = region_();
    // Used here only as a test that kind and number name an existing condition; the values
    // returned are not needed.
    if (!ConditionValuesOf(region, TypeCellBoundary, CurrentNumberCondition)) {
        platform::ShowMessage("Не выбрано изменяемое граничное условие: выберите его имя из списка «Имя ГУ»");
        return;
    }
    // All rows are parsed into this list before the region is touched, so an error in the third
    // row does not leave the first two already changed.
    TConditionValues values;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const std::string text = CellText(StringGrid1, r, 1);
        std::optional<Extended> v;
        try {
            const Extended x = platform::StrToFloat(text);
            // Infinity and NaN are treated like a text that is no number: v stays empty and the
            // row is reported.
            if (std::isfinite(x)) v = x;
        } catch (const platform::ConvertError&) {}
        if (!v) {
            platform::ShowMessage("Неправильно заданы данные (строка «" + CellText(StringGrid1, r, 0) + "»)");
            return;
        }
        values.push_back(*v);
    }
    // The values go in row order, the order in which ShowConditionValues displayed them. The
    // redraw is skipped when the region did not take them.
    if (!SetConditionValues(region, TypeCellBoundary, CurrentNumberCondition, values)) return;
    if (redraw_) redraw_();
}

// ---------------------------------------------------------------- TBufferStatisticForm

TBufferStatisticForm::TBufferStatisticForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BufferStatisticForm"));
    setWindowTitle(Q("Буфер статистики"));
    QGroupBox* mode = MakeGroup(this, "GroupBox3", "Режим буфера", 8, 4, 300, 50);
    RadioButton1 = new QRadioButton(Q("Добавление"), mode);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(8, 22, 100, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Q("Замена"), mode);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(112, 22, 80, 20);
    Label1 = MakeLabel(mode, "Label1", Q("Позиция"), 196, 24);
    Edit1 = MakeEdit(mode, "Edit1", Q("1"), 252, 21, 40);
    Label1->setBuddy(Edit1);
    Label1->hide();
    Edit1->hide();
    // Buffer mode and position field change together, so Position reads Edit1 only while the user
    // can see it. The two radio buttons share a parent, so checking one unchecks the other.
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        buffer_.Replace = on;
        Label1->setVisible(on);
        Edit1->setVisible(on);
    });
    GroupBox1 = MakeGroup(this, "GroupBox1", "Объемно локализованные", 8, 58, 300, 170);
    StringGrid1 = MakeGrid(GroupBox1, "StringGrid1", 7, 8, 20, 284, 110);
    Button1 = MakeButton(GroupBox1, "Button1", Q("Удалить"), 8, 136);
    Button2 = MakeButton(GroupBox1, "Button2", Q("Очистить все"), 150, 136);
    Button2->resize(110, Button2->height());
    GroupBox2 = MakeGroup(this, "GroupBox2", "Точечные", 8, 232, 300, 170);
    StringGrid2 = MakeGrid(GroupBox2, "StringGrid2", 4, 8, 20, 284, 110);
    Button3 = MakeButton(GroupBox2, "Button3", Q("Удалить"), 8, 136);
    Button4 = MakeButton(GroupBox2, "Button4", Q("Очист. все"), 150, 136);
    Button4->resize(110, Button4->height());
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    for (QTableWidget* g : {StringGrid1, StringGrid2}) g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFixedSize(316, 410);
    // Shows the empty buffer at once; the grids were created with a single blank row.
    Show();
}

// Gives the position the buffer calls expect. In append mode it is 0, which the buffer ignores
// there, and the field is not read. An empty result means that the message has already been shown
// and the caller should only stop.
std::optional<int> TBufferStatisticForm::Position() {
    if (!buffer_.Replace) return 0;
    try {
        return static_cast<int>(platform::FieldInt(Edit1));
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return std::nullopt;
    }
}

void TBufferStatisticForm::Show() {
    const solver::TStatisticLists& l = buffer_.Lists();
    // Fills one grid from n entries: row 0 holds the headers, row r shows list index r - 1 and
    // carries r in column 0, the same number the position field takes. With no entries, one blank
    // row remains, without headers or grid lines.
    const auto fill = [](QTableWidget* g, int n, const std::vector<const char*>& headers, auto&& row) {
        g->setRowCount(n + 1);
        g->setShowGrid(n > 0);
        for (int c = 0; c < static_cast<int>(headers.size()); ++c)
            SetCell(g, 0, c + 1, n > 0 ? Q(headers[static_cast<std::size_t>(c)]) : QString());
        SetCell(g, 0, 0, QString());
        for (int r = 1; r <= n; ++r) {
            SetCell(g, r, 0, QString::number(r));
            const std::vector<int> v = row(r - 1);
            for (std::size_t c = 0; c < v.size(); ++c) SetCell(g, r, static_cast<int>(c) + 1, QString::number(v[c]));
        }
    };
    fill(StringGrid1, buffer_.NumberVolume(), {"x1", "y1", "z1", "x2", "y2", "z2"}, [&](int i) {
        // The corners are shown as two triples, first i1, j1, k1 and then i2, j2, k2, matching the
        // headers and the argument order of AddVolumeStatistic.
        const common::StatisticVolume& v = l.Volumes[static_cast<std::size_t>(i)];
        return std::vector<int>{v.i1, v.j1, v.k1, v.i2, v.j2, v.k2};
    });
    fill(StringGrid2, buffer_.NumberPoint(), {"x", "y", "z"}, [&](int i) {
        const common::StatisticPoint& p = l.Points[static_cast<std::size_t>(i)];
        return std::vector<int>{p.i, p.j, p.k};
    });
}

void TBufferStatisticForm::AddPointStatistic(int x, int y, int z) {
    const std::optional<int> p = Position();
    if (!p) return;
    // A message here means that the position was out of range and nothing was added; the grids are
    // refreshed either way.
    if (const auto message = buffer_.AddPoint({x, y, z}, *p)) platform::ShowMessage(*message);
    Show();
}

void TBufferStatisticForm::AddVolumeStatistic(int x1, int y1, int z1, int x2, int y2, int z2) {
    const std::optional<int> p = Position();
    if (!p) return;
    common::StatisticVolume v;
    v.i1 = x1, v.j1 = y1, v.k1 = z1, v.i2 = x2, v.j2 = y2, v.k2 = z2;
    if (const auto message = buffer_.AddVolume(v, *p)) platform::ShowMessage(*message);
    Show();
}

void TBufferStatisticForm::Button1Click() {
    // Without a readable position nothing is removed. In append mode the 0 from Position removes
    // the last entry, and on an empty list the call does nothing.
    if (const std::optional<int> p = Position()) buffer_.DeleteVolume(*p);
    Show();
}
void TBufferStatisticForm::Button2Click() {
    buffer_.ClearVolumes();
    Show();
}
void TBufferStatisticForm::Button3Click() {
    if (const std::optional<int> p = Position()) buffer_.DeletePoint(*p);
    Show();
}
void TBufferStatisticForm::Button4Click() {
    buffer_.ClearPoints();
    Show();
}

// Writes both lists to the working directory of the process. current_path can throw as well, so it
// stands inside the try; any failure is shown and reported as false, which lets the caller hold
// back whatever needs the file.
bool TBufferStatisticForm::WriteStatisticFromBuffer() {
    try {
        solver::SaveLSPFile(std::filesystem::current_path() / solver::kLSPFile, buffer_.Lists());
        return true;
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
}

// ---------------------------------------------------------------- TParametersChoiseRectangleForm

TParametersChoiseRectangleForm::TParametersChoiseRectangleForm(ISelectionOperationsHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ParametersChoiseRectangleForm"));
    setWindowTitle(Q("Операции"));
    const char* captions[6] = {"Заменить тип ячеек",
                               "Установить ГУ",
                               "Задать тип в маркированных ячейках",
                               "Установить ГУ в маркированных ячейках",
                               "Зафиксировать ячейки типа...",
                               "Маркировать граничные ячейки"};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b =
            MakeButton(this, platform::NumberedName("Button", i + 1).c_str(), Q(captions[i]), 10, 10 + 32 * i);
        b->resize(280, 26);
        // The loop index is captured by value, since each button needs its own number; a reference
        // would outlive the loop variable. Numbers passed on are 1..6, matching the button names.
        connect(b, &QPushButton::clicked, this, [this, i] { ButtonClick(i + 1); });
        Buttons[static_cast<std::size_t>(i)] = b;
    }
    setFixedSize(300, 10 + 32 * 6 + 4);
}

void TParametersChoiseRectangleForm::ButtonClick(int n) {
    // Closed first: the dialogs the operations open then stand alone.
    accept();
    // Operations 1 and 3, and likewise 2 and 4, share one host call and differ in the last
    // argument, true for marked cells. Only 5 and 6 ask for a redraw here.
    switch (n) {
        case 1:
            host_.EditChoiseRectangleBoundaryOperation(x1, x2, y1, y2, false);
            break;
        case 2:
            host_.EditChoiseRectangleConditions(x, y, x1, x2, y1, y2, false);
            break;
        case 3:
            host_.EditChoiseRectangleBoundaryOperation(x1, x2, y1, y2, true);
            break;
        case 4:
            host_.EditChoiseRectangleConditions(x, y, x1, x2, y1, y2, true);
            break;
        case 5:
            host_.EditChoiseRectangleFixCellsType(x1, x2, y1, y2);
            host_.DrawPicture(true);
            break;
        case 6:
            host_.SetChoiseRectangleMarkBoundaries(x1, x2, y1, y2);
            host_.DrawPicture(true);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- TZalivkaForm

namespace {
// The preview keeps its picture and paints it whenever asked.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    // A reference and not a copy, so what the form later draws into its image appears at the next
    // update. The image must exist for as long as this widget can paint.
    const QImage& image_;
};
}  // namespace

TZalivkaForm::TZalivkaForm(TFill fill, QWidget* parent) : QDialog(parent), fill_(std::move(fill)) {
    setObjectName(QStringLiteral("ZalivkaForm"));
    setWindowTitle(Q("Способ заливки"));
    Label1 = MakeLabel(this, "Label1", Q("Тип заоливки:"), 10, 12);
    ComboBox1 = MakeCombo(this, "ComboBox1", 10, 32, 250, false);
    // The items are in the order of FillPatternNames, and their index is later cast to
    // TFillPattern, so the names have to follow the order of that enumeration.
    for (const std::string& n : FillPatternNames()) ComboBox1->addItem(Q(n));
    ComboBox1->setCurrentIndex(-1);
    Label1->setBuddy(ComboBox1);
    const int start[4] = {8, 2, 8, 2};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = MakeLabel(this, platform::NumberedName("Label", i + 2).c_str(), QString(), 10, 75 + 32 * i);
        QLineEdit* e = MakeEdit(this, platform::NumberedName("Edit", i + 1).c_str(), QString::number(start[i]), 190,
                                72 + 32 * i, 50);
        l->setBuddy(e);
        auto* u = new platform::UpDown(this);
        u->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
        u->SetAssociate(e);
        u->SetRange(2, 1000000);
        u->SetPosition(start[i]);
        u->setGeometry(242, 72 + 32 * i, 18, 22);
        // An arrow click redraws the preview from a blank picture. Typing in a field does not, so
        // a typed number shows up at the next arrow click or pattern choice.
        for (QToolButton* arrow : {u->UpButton(), u->DownButton()})
            connect(arrow, &QToolButton::clicked, this, [this] {
                DrawInitialPicture();
                DrawZalivka();
            });
        Labels[static_cast<std::size_t>(i)] = l;
        Edits[static_cast<std::size_t>(i)] = e;
        UpDowns[static_cast<std::size_t>(i)] = u;
        // No pattern is chosen yet; PatternChosen shows the rows that the chosen pattern uses.
        l->hide(), e->hide(), u->hide();
    }
    // The image is allocated before the preview widget is given it, and stays without defined
    // contents until DrawInitialPicture fills it at the end of the constructor.
    preview_ = QImage(202, 202, QImage::Format_RGB32);
    PaintBox1 = new TPreviewBox(preview_, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(274, 10, 202, 202);
    Button1 = MakeButton(this, "Button1", Q("Ok"), 300, 226);
    Button2 = MakeButton(this, "Button2", Q("Отмена"), 390, 226);
    connect(ComboBox1, &QComboBox::activated, this, [this] { PatternChosen(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    setFixedSize(486, 261);
    DrawInitialPicture();
}

void TZalivkaForm::PatternChosen() {
    const int index = ComboBox1->currentIndex();
    if (index < 0) return;
    const auto pattern = static_cast<TFillPattern>(index);
    for (int i = 0; i < 4; ++i) {
        // An empty caption marks a parameter the pattern does not use, and its label, field and
        // arrows are hidden together.
        const std::string caption = PatternParameterLabel(pattern, i + 1);
        const bool used = !caption.empty();
        QLabel* l = Labels[static_cast<std::size_t>(i)];
        QLineEdit* e = Edits[static_cast<std::size_t>(i)];
        l->setText(Q(caption));
        l->adjustSize();
        // Aligns the label to end 5 pixels left of its field, which needs the size adjusted to the
        // new text first: a width of 60 beside a field at x = 190 puts it at 125.
        l->move(e->x() - l->width() - 5, l->y());
        l->setVisible(used);
        e->setVisible(used);
        UpDowns[static_cast<std::size_t>(i)]->setVisible(used);
    }
    // The blank picture has to come first, because DrawZalivka only adds cells and would leave
    // those of the previous pattern in place.
    DrawInitialPicture();
    DrawZalivka();
}

void TZalivkaForm::DrawInitialPicture() {
    QPainter p(&preview_);
    p.fillRect(0, 0, 202, 202, Qt::white);
    p.setPen(Qt::black);
    // With a one-pixel pen the outline covers one pixel more than the size given, so 201 reaches
    // the last pixel of the 202-pixel image.
    p.drawRect(0, 0, 201, 201);
    p.end();
    PaintBox1->update();
}

// Reads all four fields, whichever of them the pattern shows. With `tell` false a failure is
// silent, which the preview needs because it runs on passing states of the input; Ok passes true
// so that the user learns why nothing happens.
std::optional<TPatternParameters> TZalivkaForm::Parameters(bool tell) const {
    try {
        TPatternParameters p;
        int* fields[4] = {&p.E1, &p.E2, &p.E3, &p.E4};
        for (int i = 0; i < 4; ++i) {
            const std::int64_t v = platform::FieldInt(Edits[static_cast<std::size_t>(i)]);
            // FieldInt gives a 64-bit number, so the range is checked before narrowing: 3000000000
            // is refused instead of turning into another number. The exception is caught below and
            // takes the same path as a text that is no number.
            if (v < INT32_MIN || v > INT32_MAX) throw platform::ConvertError("Поле «" + platform::FromQ(platform::FieldCaption(Edits[static_cast<std::size_t>(i)])) + "»: число слишком велико");
            *fields[i] = static_cast<int>(v);
        }
        return p;
    } catch (const std::exception& e) {
        if (tell) platform::ShowException(e);
        return std::nullopt;
    }
}

// Unreadable parameters leave the picture as it was drawn before this call, which is the blank
// frame when DrawInitialPicture has just run.
void TZalivkaForm::DrawZalivka() {
    const int index = ComboBox1->currentIndex();
    if (index < 0) return;
    const std::optional<TPatternParameters> p = Parameters(false);
    if (!p) return;
    QPainter painter(&preview_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    // The sample area is 100 × 100 cells at two pixels each: cell (3, 5) starts at pixel (4, 8).
    // With no pen, a rectangle covers exactly its 2 × 2 pixels; an outline would spill into the
    // neighbouring cells.
    for (const auto& [x, y] : PatternCells(static_cast<TFillPattern>(index), 1, 1, 100, 100, *p))
        painter.drawRect(2 * x - 2, 2 * y - 2, 2, 2);
    painter.end();
    PaintBox1->update();
}

void TZalivkaForm::Button1Click() {
    const int index = ComboBox1->currentIndex();
    // Ok without a chosen pattern closes the dialog and fills nothing.
    if (index < 0) {
        accept();
        return;
    }
    const std::optional<TPatternParameters> p = Parameters(true);
    if (!p) return;
    const auto pattern = static_cast<TFillPattern>(index);
    // Readable numbers may still not suit the pattern, so this is a second check; either failure
    // leaves the dialog open with its fields as typed.
    if (const std::optional<std::string> error = PatternParametersError(pattern, *p)) {
        platform::ShowMessage(*error);
        return;
    }
    // The dialog is closed before the fill runs, so anything the callback shows does not appear
    // over it. An empty callback is allowed and means that only the closing takes place.
    accept();
    if (fill_) fill_(pattern, DrawCellX1, DrawCellY1, DrawCellX2, DrawCellY2, *p);
}

}  // namespace editor
