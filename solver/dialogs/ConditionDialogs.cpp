/*
 * Runs two dialogs: one takes a gas state typed field by field or an existing condition picked by
 * name, the other picks a cell type. The condition kind decides which fields are shown, and the
 * same split decides later which of them are read. Each change of a text or unit re-judges the
 * fields and redraws the marks beside them. The compute buttons fill one of temperature, pressure
 * and density from the other two, which sets off that judgement again. On confirmation a picked
 * name wins over the typed fields; otherwise they are checked, converted to K and Pa and handed to
 * the host through the one setter that fits the kind.
 */
#include "solver/dialogs/ConditionDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {

// The status pictures: 0 accepted (a green tick), 1 wrong or empty (a red
// cross), 2 a number not yet accepted (an amber dot).
QPixmap StatusGlyph(int image) {
    QPixmap pm(16, 16);
    // A new QPixmap holds undefined pixels, so it must be filled before painting or stray colours
    // would show around the glyph.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
        case 0:
            p.setPen(QPen(QColor(0, 150, 0), 2.5));
            p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
            break;
        case 1:
            p.setPen(QPen(QColor(200, 0, 0), 2.5));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        default:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 160, 0));
            p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
            break;
    }
    return pm;
}

// Reads a field silently: empty text, text that is no number and a non-finite value all come back
// as nullopt. It serves the marks and the compute buttons, which run while the user is still
// typing and must not raise messages; ApplyCondition reads through platform::FieldQuantity
// instead.
std::optional<Extended> RealOf(const QLineEdit* edit) {
    const std::string text = platform::FromQ(edit->text().trimmed());
    if (text.empty()) return std::nullopt;
    try {
        const Extended v = platform::StrToFloat(text);
        if (std::isfinite(v)) return v;
    } catch (const platform::ConvertError&) {}
    return std::nullopt;
}

// The object name is more than decoration: ShowValue finds these labels again by name, so a
// renamed label would make its findChild return null.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 20);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, 72, 22);
    return e;
}

// The kinds that take only part of the gas state. CallSetter sends 4 to the inlet, 6 to the outlet
// and 7 to the inlet/outlet setter; kinds 0 and 100 need all six values.
bool BoundaryKind(std::uint8_t kind) { return kind == 4 || kind == 6 || kind == 7; }

}  // namespace

TInletCondForm::TInletCondForm(IConditionHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("InletCondForm"));
    setWindowTitle(QStringLiteral("InletCondForm"));
    // Wider than the old 338 pixels: today's fonts need the room.
    setFixedSize(450, 206);
    const char* letters[6] = {"Vx", "Vy", "Vz", "T", "P", "R"};
    // Label1 to Label6 follow the order of Value, one row per 26 pixels. ShowValue relies on this
    // numbering, as it does on Label7 to Label9 for the velocity units.
    for (int i = 0; i < 6; ++i)
        MakeLabel(this, ("Label" + std::to_string(i + 1)).c_str(), letters[i], 8, 10 + 26 * i, 22);
    Edit1 = MakeEdit(this, "Edit1", 32, 8);
    Edit2 = MakeEdit(this, "Edit2", 32, 34);
    Edit3 = MakeEdit(this, "Edit3", 32, 60);
    Edit4 = MakeEdit(this, "Edit4", 32, 86);
    Edit5 = MakeEdit(this, "Edit5", 32, 112);
    // Set before the signals are connected, so this default does not run Validate on a half-built
    // dialog.
    Edit5->setText(QStringLiteral("101320"));
    Edit6 = MakeEdit(this, "Edit6", 32, 138);
    QLabel* marks[3];
    for (int i = 0; i < 3; ++i) {
        marks[i] = new QLabel(this);
        marks[i]->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
        marks[i]->setGeometry(108, 11 + 26 * i, 16, 16);
    }
    PaintBox1 = marks[0], PaintBox2 = marks[1], PaintBox3 = marks[2];
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(this);
        buttons[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        buttons[i]->setGeometry(106, 86 + 26 * i, 22, 22);
        buttons[i]->setIconSize(QSize(16, 16));
    }
    BitBtn1 = buttons[0], BitBtn2 = buttons[1], BitBtn3 = buttons[2];
    BitBtn1->setToolTip(QStringLiteral("Вычислить температуру по давлению и плотности"));
    BitBtn2->setToolTip(QStringLiteral("Вычислить давление по температуре и плотности"));
    BitBtn3->setToolTip(QStringLiteral("Вычислить плотность по давлению и температуре"));
    for (int i = 0; i < 3; ++i) MakeLabel(this, ("Label" + std::to_string(7 + i)).c_str(), "m/s", 134, 10 + 26 * i, 40);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The position in this list is passed as it stands to the temperature conversions, and that of
    // ComboBox3 to the pressure ones, so reordering the items changes what a typed number means.
    ComboBox2->addItems({"K", "C", "F"});
    ComboBox2->setGeometry(134, 86, 70, 22);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({"Па", "атм", "бар", "кгс/см2"});
    ComboBox3->setGeometry(134, 112, 70, 22);
    MakeLabel(this, "Label10", "kg/m3", 134, 140, 50);
    // Item 1, by pressure, is the one ArrangeGroups and ApplyCondition test for; the order of the
    // two items is therefore fixed.
    RadioGroup1 =
        new platform::TRadioGroup(QStringLiteral("Тип граничных условий"), {"По скорости", "По давлению"}, this, 2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(212, 4, 232, 52);
    RadioGroup1->OnClick = [this] { ArrangeGroups(); };
    GroupBox1 = new QGroupBox(QStringLiteral("Задаваемое имя"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(212, 60, 232, 52);
    Edit7 = new QLineEdit(GroupBox1);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit7->setGeometry(8, 22, 216, 22);
    GroupBox2 = new QGroupBox(QStringLiteral("Выбрать по имени"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(212, 116, 232, 52);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setGeometry(8, 22, 216, 22);
    Button1 = new QPushButton(QStringLiteral("Установить условие"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(264, 174, 160, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // The marks follow every change at once (instead of a 100 ms poll).
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        connect(e, &QLineEdit::textChanged, this, [this] { Validate(); });
    // A new unit changes the converted value though the text stays the same, so the agreement of
    // T, P and R has to be judged again.
    for (QComboBox* c : {ComboBox2, ComboBox3})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Validate(); });
    // Must come after all widgets exist: it shows and hides them through ShowValue, which uses
    // them without null checks.
    SetTypeFullConditionPublic(0);
    Validate();
}

// The array order must match Value: U, V, W, T, P, R as 0 to 5.
QLineEdit* TInletCondForm::EditOf(Value v) const {
    QLineEdit* edits[6] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    return edits[v];
}

// Sets the kind and brings the dialog in line with it. Kinds 6 and 7 leave the choice between
// velocity and pressure open, starting at velocity; kind 4 shows velocity but locks the choice;
// the rest have nothing selected (-1), which counts as not by pressure.
void TInletCondForm::SetTypeFullConditionPublic(std::uint8_t kind) {
    TypeFullCondition = kind;
    if (BoundaryKind(kind)) {
        RadioGroup1->setEnabled(true);
        RadioGroup1->SetItemIndex(0);
        if (kind == 4) RadioGroup1->setEnabled(false);
    } else {
        RadioGroup1->setEnabled(false);
        RadioGroup1->SetItemIndex(-1);
    }
    ArrangeGroups();
    Validate();
}

// Shows or hides all that belongs to one value. For P, which is 4, that is Edit5, Label5, button 4
// - 3 = 1 (BitBtn2) and the unit list ComboBox3; for U it is Edit1, Label1, PaintBox1 and Label7.
void TInletCondForm::ShowValue(Value v, bool on) {
    EditOf(v)->setVisible(on);
    const int n = static_cast<int>(v);
    // The letter goes with its box: a letter without one reads as a value
    // the condition takes.
    findChild<QLabel*>(QStringLiteral("Label%1").arg(1 + n))->setVisible(on);
    if (v <= W) {
        QLabel* marks[3] = {PaintBox1, PaintBox2, PaintBox3};
        marks[n]->setVisible(on);
        findChild<QLabel*>(QStringLiteral("Label%1").arg(7 + n))->setVisible(on);
    } else {
        QPushButton* buttons[3] = {BitBtn1, BitBtn2, BitBtn3};
        buttons[n - 3]->setVisible(on);
        if (v == T) ComboBox2->setVisible(on);
        if (v == P) ComboBox3->setVisible(on);
        if (v == R) findChild<QLabel*>(QStringLiteral("Label10"))->setVisible(on);
    }
}

// Kind 4 shows velocity and temperature, kinds 6 and 7 either velocity or pressure, other kinds
// everything. ApplyCondition repeats this split when it reads the fields, so the two must change
// together, or a hidden field would be read or a visible one ignored.
void TInletCondForm::ArrangeGroups() {
    bool velocity = true, temperature = true, pressure = true, density = true;
    if (TypeFullCondition == 4) {
        pressure = density = false;
    } else if (TypeFullCondition == 6 || TypeFullCondition == 7) {
        const bool byPressure = RadioGroup1->ItemIndex() == 1;
        velocity = !byPressure;
        pressure = byPressure;
        temperature = density = false;
    }
    for (Value v : {U, V, W}) ShowValue(v, velocity);
    ShowValue(T, temperature);
    ShowValue(P, pressure);
    ShowValue(R, density);
}

// Makes room for n conditions counted from 1: n = 3 gives four slots with slot 0 unused. A
// negative count becomes 0, and whatever the lists held before is wiped, so they have to be filled
// after this call and before SetConditionNames.
void TInletCondForm::SetNumberNames(int n) {
    NumCondNames = n > 0 ? n : 0;
    Names.assign(static_cast<std::size_t>(NumCondNames) + 1, std::string());
    NumberConditions.assign(static_cast<std::size_t>(NumCondNames) + 1, 0);
}

void TInletCondForm::SetConditionNames() {
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    Edit7->clear();
    for (int i = 1; i <= NumCondNames && i < static_cast<int>(Names.size()); ++i)
        ComboBox1->addItem(platform::ToQ(Names[static_cast<std::size_t>(i)]));
    // Adding the first item to an empty combo box selects it and puts its name into the edit line.
    // Both are undone here, because ApplyCondition takes any text there as a picked condition and
    // would ignore the typed fields.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

// Also wipes the default pressure and the 0 that SetFlat puts into the disabled Edit3, so SetFlat
// belongs after this call.
void TInletCondForm::ClearEdits() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
}

// In the flat case the third velocity component is pinned to 0 and locked. Switching back empties
// the field, so a value typed earlier does not return.
void TInletCondForm::SetFlat(bool flat) {
    Edit3->setText(flat ? QStringLiteral("0") : QString());
    Edit3->setEnabled(!flat);
}

// Redraws only on a change, which spares needless painting on each keystroke. A status equal to
// the one already stored draws nothing, and so showEvent draws all marks itself.
void TInletCondForm::SetSost(Value v, std::uint8_t status) {
    OldSts[v] = Sts[v];
    Sts[v] = status;
    if (Sts[v] != OldSts[v]) DrawMark(v);
}

// The same status number means different things: for a velocity 1 is accepted, while for T, P and
// R 2 is accepted and 1 is a number that does not yet agree with the others. So 1 gives a tick
// beside Vx but an amber dot on the T button.
void TInletCondForm::DrawMark(Value v) {
    const std::uint8_t s = Sts[v];
    if (v <= W) {
        QLabel* marks[3] = {PaintBox1, PaintBox2, PaintBox3};
        marks[v]->setPixmap(StatusGlyph(s == 1 ? 0 : 1));
    } else {
        QPushButton* buttons[3] = {BitBtn1, BitBtn2, BitBtn3};
        buttons[v - 3]->setIcon(QIcon(StatusGlyph(s == 2 ? 0 : s == 1 ? 2 : 1)));
    }
}

void TInletCondForm::Validate() {
    for (Value v : {U, V, W}) SetSost(v, RealOf(EditOf(v)) ? 1 : 0);
    const std::optional<Extended> t = RealOf(Edit4), p = RealOf(Edit5), r = RealOf(Edit6);
    // Boundary kinds never take all three of T, P and R, so there is nothing to agree with and a
    // readable number is accepted by itself.
    if (BoundaryKind(TypeFullCondition)) {
        SetSost(T, t ? 2 : 0);
        SetSost(P, p ? 2 : 0);
        SetSost(R, r ? 2 : 0);
        return;
    }
    // Accepted only while the three agree now: a mark of an earlier
    // agreement does not outlive a change.
    const bool agree = t && p && r &&
                       IdealGasConsistent(TemperatureToKelvin(*t, ComboBox2->currentIndex()),
                                          PressureToPascal(*p, ComboBox3->currentIndex()), *r, Gas_R);
    // With T and P filled and R empty there is no agreement: T and P get 1, R gets 0. Status 1 is
    // enough for the compute buttons, so R can then be worked out from the other two.
    SetSost(T, t ? (agree ? 2 : 1) : 0);
    SetSost(P, p ? (agree ? 2 : 1) : 0);
    SetSost(R, r ? (agree ? 2 : 1) : 0);
}

void TInletCondForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Validate();
    for (Value v : {U, V, W, T, P, R}) DrawMark(v);
}

// Passes the values on unchanged; e carries the temperature in K. A new condition comes with
// NewCondition true and number 0, an existing one with false, its own number and zeros for the
// values. A kind not listed reaches no setter.
void TInletCondForm::CallSetter(Extended u, Extended v, Extended w, Extended e, Extended p, Extended r,
                                bool NewCondition, int NumberCondition, const std::string& NameCond) {
    switch (TypeFullCondition) {
        case 0:
            host_.SetSimpleCondition(u, v, w, e, p, r, NewCondition, NumberCondition, NameCond);
            break;
        case 4:
            host_.SetInletCondition(u, v, w, e, p, r, NewCondition, NumberCondition, NameCond);
            break;
        case 6:
            host_.SetOutletCondition(u, v, w, e, p, r, NewCondition, NumberCondition, NameCond);
            break;
        case 7:
            host_.SetInletOutletCondition(u, v, w, e, p, r, NewCondition, NumberCondition, NameCond);
            break;
        case 100:
            host_.SetInitialCondition(u, v, w, e, p, r, NewCondition, NumberCondition, NameCond);
            break;
        default:
            break;
    }
}

std::optional<Extended> TInletCondForm::ValueOf(const QLineEdit* edit) { return RealOf(edit); }

// The name is looked up in Names and the number at the same index identifies the condition to the
// host, so both lists must be filled in step. An unknown name is refused at the combo box and
// nothing is sent.
bool TInletCondForm::ApplyNamedCondition(const std::string& name) {
    const int found = solver::LastConditionNamed(Names, NumCondNames, name);
    if (found < 0) return platform::ShowRefusal(ComboBox1, kUnknownConditionName);
    CallSetter(0, 0, 0, 0, 0, 0, false, NumberConditions[static_cast<std::size_t>(found)], "");
    return true;
}

// The bound is tested after conversion, not on the typed number: -10 in C is 263.15 K and passes,
// while -300 in C lies below 0 K and is refused.
Extended TInletCondForm::KelvinTemperature() const {
    return platform::CheckQuantity(Edit4,
                                   TemperatureToKelvin(platform::FieldQuantity(Edit4), ComboBox2->currentIndex()),
                                   platform::AboveZero("K"), "температура в K");
}

bool TInletCondForm::ApplyCondition() {
    const std::string name = platform::FromQ(ComboBox1->currentText());
    // Any text in the combo box, typed or chosen, decides the matter here: the six value fields
    // are then neither read nor checked.
    if (!name.empty()) return ApplyNamedCondition(name);
    return platform::ApplyFields([this] {
        Extended u = 0, v = 0, w = 0, e = 0, p = 0, r = 0;
        const bool byPressure = RadioGroup1->ItemIndex() == 1;
        // For kinds 6 and 7 the radio choice decides: index 0 reads the velocity, index 1 skips it
        // and leaves u, v and w at 0. All other kinds read it always.
        const bool velocity = TypeFullCondition == 4 || !BoundaryKind(TypeFullCondition) || !byPressure;
        // Fields are read top to bottom: the first wrong one is named.
        if (velocity) {
            u = platform::FieldQuantity(Edit1);
            v = platform::FieldQuantity(Edit2);
            w = platform::FieldQuantity(Edit3);
            // The squares can overflow though each component is fine, so their sum is checked too,
            // and a refusal points at the largest component. With 3, -40 and 5 the sum is 1634 and
            // the field is Edit2; on a tie the upper field is taken.
            const Extended fastest = std::max({std::abs(u), std::abs(v), std::abs(w)});
            QLineEdit* fastestEdit = fastest == std::abs(u) ? Edit1 : fastest == std::abs(v) ? Edit2 : Edit3;
            platform::CheckQuantity(fastestEdit, u * u + v * v + w * w, {}, "квадрат скорости");
        }
        if (TypeFullCondition == 4 || !BoundaryKind(TypeFullCondition)) e = KelvinTemperature();
        if (!BoundaryKind(TypeFullCondition) || (TypeFullCondition != 4 && byPressure))
            p = platform::CheckQuantity(Edit5, PressureToPascal(platform::FieldQuantity(Edit5), ComboBox3->currentIndex()),
                                        platform::AboveZero("Па"), "давление в Па");
        if (!BoundaryKind(TypeFullCondition)) {
            // Density has no unit list, so the typed number is taken as kg/m3 directly.
            r = platform::FieldQuantity(Edit6, platform::AboveZero("кг/м3"));
            // What the solver forms of them: the kinetic energy and the gas constant.
            platform::CheckQuantity(Edit6, r * (u * u + v * v + w * w) / 2, {}, "кинетическая энергия");
            // Comes last because it divides: r and e have both passed their above-zero checks by
            // now.
            platform::CheckQuantity(Edit5, p / (r * e), {}, "P/(R T)");
        }
        // The only hand-over of typed values, placed after all checks so that the host does not
        // get a partly checked state. Values the kind does not take go over as 0.
        CallSetter(u, v, w, e, p, r, true, 0, platform::FromQ(Edit7->text()));
    });
}

void TInletCondForm::Button1Click() {
    // Closed only when applied: after a message the dialog stays with its values.
    if (ApplyCondition()) accept();
}

// Fills T from P and R. It needs both to be readable numbers, not yet agreeing ones, since making
// them agree is the purpose; with either missing the click does nothing.
void TInletCondForm::BitBtn1Click() {
    if (Sts[P] == 0 || Sts[R] == 0) return;
    const std::optional<Extended> p = RealOf(Edit5), r = RealOf(Edit6);
    if (!p || !r) return;
    const std::optional<Extended> t = ComputeTemperature(PressureToPascal(*p, ComboBox3->currentIndex()), *r, Gas_R);
    // The result is in K and goes back into the unit chosen, so 300 K is written as 26.85 under C.
    // Setting the text triggers Validate, which refreshes the marks.
    if (t && ComboBox2->currentIndex() >= 0)
        Edit4->setText(platform::ToQ(platform::FloatToStr(KelvinToTemperature(*t, ComboBox2->currentIndex()))));
}

// Fills P from T and R in the same way; the result in Pa is converted to the unit of ComboBox3
// before it is written.
void TInletCondForm::BitBtn2Click() {
    if (Sts[T] == 0 || Sts[R] == 0) return;
    const std::optional<Extended> t = RealOf(Edit4), r = RealOf(Edit6);
    if (!t || !r) return;
    const std::optional<Extended> p = ComputePressure(TemperatureToKelvin(*t, ComboBox2->currentIndex()), *r, Gas_R);
    if (p && ComboBox3->currentIndex() >= 0)
        Edit5->setText(platform::ToQ(platform::FloatToStr(PascalToPressure(*p, ComboBox3->currentIndex()))));
}

void TInletCondForm::BitBtn3Click() {
    if (Sts[P] == 0 || Sts[T] == 0) return;
    const std::optional<Extended> p = RealOf(Edit5), t = RealOf(Edit4);
    if (!p || !t) return;
    const std::optional<Extended> r = ComputeDensity(PressureToPascal(*p, ComboBox3->currentIndex()),
                                                     TemperatureToKelvin(*t, ComboBox2->currentIndex()), Gas_R);
    // Written without conversion, as density is held in kg/m3 throughout.
    if (r) Edit6->setText(platform::ToQ(platform::FloatToStr(*r)));
}

TTpCellForm::TTpCellForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TpCellForm"));
    setWindowTitle(QStringLiteral("Тип ячеек"));
    setFixedSize(220, 90);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({"Gas", "Wall", "Inlet", "Thermal wall", "Outlet", "Inlet/Outlet", "Opening", "Porosity"});
    ComboBox1->setGeometry(10, 10, 200, 24);
    Button1 = new QPushButton(QStringLiteral("Установить тип ячеек"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(20, 52, 180, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TTpCellForm::Button1Click() {
    // Set before accept(), so that code which runs when the dialog closes already sees the choice
    // as confirmed.
    ConditionActive = true;
    accept();
}

void TTpCellForm::showEvent(QShowEvent* event) {
    // Cleared on every showing; otherwise a confirmation from an earlier use would still stand
    // after the dialog is cancelled.
    ConditionActive = false;
    QDialog::showEvent(event);
}

}  // namespace solver
