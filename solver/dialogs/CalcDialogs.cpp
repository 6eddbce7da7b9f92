/*
 * Builds four settings dialogs of the solver from widgets at fixed coordinates and connects them
 * to an ICalculationHost. The values come in through the Set... methods, which also bring the
 * dependent controls into line. In the three dialogs with entry fields, Ok reads and checks the
 * fields and only then calls the host, so a refused field leaves the host's settings alone and the
 * dialog open. The steps dialog has nothing to check: its first button asks the host to determine
 * the constants and closes. The cancel or close button of each dialog rejects it without calling
 * the host.
 */
#include "solver/dialogs/CalcDialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <climits>
#include <cmath>
#include <optional>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {

// The Make... helpers hand the widget to its parent, which deletes it; the returned pointer must
// not be deleted by the caller. Coordinates are relative to that parent, so a control in a group
// box is placed from the box's corner.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 75, 25);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w = 200) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 20);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 22);
    return e;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 20);
    return b;
}

// The trim makes a field of blanks count as empty, which TParametersForm::Apply takes as "no
// value" and not as an error.
std::string Text(const QLineEdit* edit) { return platform::FromQ(edit->text().trimmed()); }

// A typed real number, or nothing when the text is none (or not finite).
std::optional<Extended> RealOf(const std::string& text) {
    try {
        const Extended v = platform::StrToFloat(text);
        // An infinity or NaN drops through to the empty result, just as a text that raises
        // ConvertError does; callers need to test only for a missing value.
        if (std::isfinite(v)) return v;
    } catch (const platform::ConvertError&) {}
    return std::nullopt;
}

std::optional<int> IntegerOf(const std::string& text) {
    const std::optional<std::int64_t> v = platform::TryParseInteger(text);
    // Parsed in 64 bits and then narrowed, so 2147483648 is refused and does not turn negative.
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

// ------------------------------------------------------------ TParametersForm

TParametersForm::TParametersForm(ICalculationHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Параметры..."));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(4, 4, 292, 226);
    auto* calc = new QGroupBox(QStringLiteral("Параметры вычислений"), panel);
    calc->setObjectName(QStringLiteral("GroupBox1"));
    calc->setGeometry(4, 4, 284, 130);
    CheckBox1 = MakeCheck(calc, "CheckBox1", "Установить предел вычислений", 10, 22, 260);
    Label1 = MakeLabel(calc, "Label1", "Абсолютный предел по времени", 10, 48);
    Edit1 = MakeEdit(calc, "Edit1", 10, 68, 120);
    Label2 = MakeLabel(calc, "Label2", "Относительный предел по шагам", 10, 94);
    Edit2 = MakeEdit(calc, "Edit2", 10, 112, 120);
    // Replaces the place given two lines above: the edit goes to the right of its label, and the
    // label below is narrowed to 140 and made 40 high so that its text can wrap. Edit1 and Label1
    // are rearranged in the same way further down.
    Edit2->move(150, 94);
    Label2->setGeometry(10, 94, 140, 40);
    Label2->setWordWrap(true);
    auto* draw = new QGroupBox(QStringLiteral("Параметры отрисовки"), panel);
    draw->setObjectName(QStringLiteral("GroupBox2"));
    draw->setGeometry(4, 140, 284, 82);
    CheckBox2 = MakeCheck(draw, "CheckBox2", "Установить период отрисовки", 10, 22, 260);
    Label3 = MakeLabel(draw, "Label3", "Период отрисовки", 10, 50, 130);
    Edit3 = MakeEdit(draw, "Edit3", 150, 48, 120);
    Edit1->move(150, 48);
    Label1->setGeometry(10, 46, 140, 40);
    Label1->setWordWrap(true);
    // The buttons 7 pixels below the panel, the window 2 pixels below them.
    const int buttons = panel->y() + panel->height() + 7;
    Button1 = MakeButton(this, "Button1", "Ok", 60, buttons);
    Button2 = MakeButton(this, "Button2", "Отмена", 165, buttons);
    // The panel ends at 4 + 226 = 230, so the buttons stand at 237 and the window is 237 + 25 + 2
    // = 264 high. A taller panel moves both without further edits.
    setFixedSize(300, buttons + 25 + 2);
    // `clicked` comes from the user's action and not from setChecked, so code that sets the box
    // must call LimitControls itself, as SetCalculationParameters does.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { LimitControls(on); });
    // The period edit follows its box at once, as the limit edits do.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { PeriodControls(on); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TParametersForm::LimitControls(bool on) {
    // The casts give the braced list a single element type; labels and edits mixed would not
    // deduce one.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Edit2)})
        w->setEnabled(on);
}

void TParametersForm::PeriodControls(bool on) {
    Label3->setEnabled(on);
    Edit3->setEnabled(on);
}

// A limit that is switched off or not positive is shown as an empty field, not as a number. Apply
// reads an empty field back as -1 for the time and 0 for the steps, so the absence of a limit
// survives an Ok without edits.
void TParametersForm::SetCalculationParameters(bool CalculationLimit, int StepLimit, Extended TimeLimit) {
    CheckBox1->setChecked(CalculationLimit);
    LimitControls(CalculationLimit);
    Edit1->setText(CalculationLimit && TimeLimit > 0 ? platform::ToQ(platform::FloatToStr(TimeLimit)) : QString());
    Edit2->setText(CalculationLimit && StepLimit >= 1 ? QString::number(StepLimit) : QString());
}

void TParametersForm::SetDrawParameters(bool DrawStepCalculation, int Period) {
    CheckBox2->setChecked(DrawStepCalculation);
    PeriodControls(DrawStepCalculation);
    // A period below 1 is shown as an empty field, because Apply would refuse it if it were typed;
    // empty comes back as 0.
    Edit3->setText(DrawStepCalculation && Period >= 1 ? QString::number(Period) : QString());
}

// Checks all fields in one pass and reports each bad one with its own message, so the user may see
// up to three in a row. `valid` gathers the outcome, and the host is called after every check has
// passed. Text in a field whose box is not ticked is neither read nor checked.
bool TParametersForm::Apply() {
    bool valid = true;
    bool limit = false;
    // These starting values are what the host receives for an unticked box or an empty field. With
    // the box ticked and both fields empty it gets limit = true, 0 steps and time -1.
    Extended timeLimit = -1;
    int stepLimit = 0;
    if (CheckBox1->isChecked()) {
        limit = true;
        const std::string t = Text(Edit1);
        if (!t.empty()) {
            // A limit of no time at all, or before the start, stops nothing sensible.
            const std::optional<Extended> v = RealOf(t);
            // The presence test has to come first, since a missing optional must not be
            // dereferenced.
            if (v && *v > 0) {
                timeLimit = *v;
            } else {
                platform::ShowMessage("Неправильно введен предел времени");
                // `valid` is still true only at the first bad field, so the focus goes there and
                // later errors do not pull it away. It must therefore be cleared after this test.
                if (valid) platform::FocusField(Edit1);
                valid = false;
            }
        }
        const std::string s = Text(Edit2);
        if (!s.empty()) {
            const std::optional<int> v = IntegerOf(s);
            if (v && *v > 0) {
                stepLimit = *v;
            } else {
                platform::ShowMessage("Неправильно введен предел количества шагов");
                if (valid) platform::FocusField(Edit2);
                valid = false;
            }
        }
    }
    bool drawPeriod = false;
    int period = 0;
    if (CheckBox2->isChecked()) {
        drawPeriod = true;
        const std::string p = Text(Edit3);
        if (!p.empty()) {
            const std::optional<int> v = IntegerOf(p);
            if (v && *v >= 1) {
                period = *v;
            } else {
                platform::ShowMessage("Неправильно введен период отрисовки");
                if (valid) platform::FocusField(Edit3);
                valid = false;
            }
        }
    }
    // The one exit for refused input. It stands before both host calls so that the limits are
    // never passed on when only the draw period is wrong.
    if (!valid) return false;
    host_.SetCalculationParameters(limit, stepLimit, timeLimit);
    host_.SetDrawPeriodParameters(drawPeriod, period);
    return true;
}

void TParametersForm::Button1Click() {
    // After a refused field the dialog stays with its values.
    if (Apply()) accept();
}

// -------------------------------------------------------- TCalcParametersForm

TCalcParametersForm::TCalcParametersForm(ICalculationHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("CalcParametersForm"));
    setWindowTitle(QStringLiteral("Параметры вычислений"));
    setFixedSize(380, 300);
    GroupBox1 = new QGroupBox(QStringLiteral("Настройка вычислений"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 6, 368, 250);
    CheckBox1 = MakeCheck(GroupBox1, "CheckBox1", "Постепенный выход на режим входного потока", 10, 22, 350);
    Label1 = MakeLabel(GroupBox1, "Label1", "Время выхода на режим", 28, 48, 180);
    Edit1 = MakeEdit(GroupBox1, "Edit1", 210, 46, 110);
    Label2 = MakeLabel(GroupBox1, "Label2", "с", 326, 48, 30);
    CheckBox2 = MakeCheck(GroupBox1, "CheckBox2", "Учет гравитации", 10, 74, 300);
    // Hidden but still in use: SetCalculationParameters stores the gravity flag in it and Apply
    // sends its state back, so the flag passes through the dialog unchanged. Removing the box
    // would need another place to hold the flag.
    CheckBox2->hide();
    CheckBox4 = MakeCheck(GroupBox1, "CheckBox4", "Постоянная плотность на входе", 10, 76, 350);
    Label5 = MakeLabel(GroupBox1, "Label5", "Плотность на входе", 28, 102, 180);
    Edit3 = MakeEdit(GroupBox1, "Edit3", 210, 100, 110);
    Label6 = MakeLabel(GroupBox1, "Label6", "кг/м3", 326, 102, 40);
    GroupBox2 = new QGroupBox(QStringLiteral("Действия при выходе на полный режим"), GroupBox1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 132, 352, 108);
    CheckBox3 = MakeCheck(GroupBox2, "CheckBox3", "Убрать волны давления", 10, 24, 300);
    Label3 = MakeLabel(GroupBox2, "Label3", "Величина давления", 28, 56, 160);
    Edit2 = MakeEdit(GroupBox2, "Edit2", 190, 54, 110);
    Edit2->setText(QStringLiteral("101320"));
    Label4 = MakeLabel(GroupBox2, "Label4", "Па", 306, 56, 30);
    Button1 = MakeButton(this, "Button1", "Ok", 110, 266);
    Button2 = MakeButton(this, "Button2", "Отмена", 200, 266);
    // Matches the new, unticked CheckBox4; the density controls appear once it is ticked by the
    // user or by SetCalculationParameters.
    DensityControls(false);
    // The time field is greyed out when the box is cleared, while the density field is hidden
    // altogether. In both cases the text is kept and returns when the box is ticked again.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        Label1->setEnabled(on);
        Edit1->setEnabled(on);
        Label2->setEnabled(on);
    });
    connect(CheckBox4, &QCheckBox::clicked, this, [this](bool on) { DensityControls(on); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TCalcParametersForm::DensityControls(bool on) {
    Label5->setVisible(on);
    Edit3->setVisible(on);
    Label6->setVisible(on);
}

void TCalcParametersForm::SetCalculationParameters(std::uint8_t, bool Relaxible, bool Gravity,
                                                   bool ConstantInletDensity, Extended RelaxLimit,
                                                   Extended InletDensity) {
    CheckBox1->setChecked(Relaxible);
    // Done by hand because setChecked does not emit the `clicked` signal that the enabling lambda
    // listens to.
    Label1->setEnabled(Relaxible);
    Edit1->setEnabled(Relaxible);
    Label2->setEnabled(Relaxible);
    CheckBox2->setChecked(Gravity);
    // Ticked from the region: a tick left from another file would write
    // its stale density into this one.
    CheckBox4->setChecked(ConstantInletDensity);
    DensityControls(ConstantInletDensity);
    // Both numbers are filled in even when their boxes are clear, so ticking a box shows the value
    // passed in and not an empty field.
    Edit1->setText(platform::ToQ(platform::FloatToStr(RelaxLimit)));
    Edit3->setText(platform::ToQ(platform::FloatToStr(InletDensity)));
}

// Unlike TParametersForm::Apply, this one stops at the first refused field. An unticked relaxation
// box sends the host an empty time, whatever Edit1 holds.
bool TCalcParametersForm::Apply() {
    std::optional<Extended> relaxLimit;
    if (CheckBox1->isChecked()) {
        relaxLimit = RealOf(Text(Edit1));
        if (!relaxLimit) return platform::ShowRefusal(Edit1, "Неправильно задано время выхода на режим");
    }
    // Read whether or not the box is ticked, so the host also gets the number behind a clear box.
    // With the box clear an unreadable text is no error and arrives as an empty optional.
    std::optional<Extended> density = RealOf(Text(Edit3));
    // With the box ticked, a missing number, zero and a negative density are refused alike; the
    // inner && keeps a missing value from being dereferenced.
    if (CheckBox4->isChecked() && !(density && *density > 0))
        return platform::ShowRefusal(Edit3, "Неправильно задана плотность на входе");
    host_.SetInletFlowOptions(CheckBox1->isChecked(), relaxLimit, CheckBox2->isChecked(), CheckBox4->isChecked(),
                              density);
    return true;
}

void TCalcParametersForm::Button1Click() {
    if (Apply()) accept();
}

// ------------------------------------------------------ TTemperatureConstForm

TTemperatureConstForm::TTemperatureConstForm(ICalculationHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("TemperatureConstForm"));
    setWindowTitle(QStringLiteral("Тепловые коэффициенты"));
    setFixedSize(340, 100);
    GroupBox1 = new QGroupBox(QStringLiteral("Задание коэффициента теплопередачи"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 6, 288, 70);
    RadioButton1 = new QRadioButton(QStringLiteral("Единственное значение"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(10, 20, 270, 20);
    RadioButton2 = new QRadioButton(QStringLiteral("Разные значения на всех границах"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(10, 42, 270, 20);
    Label1 = MakeLabel(this, "Label1", "Коэффициент теплопередачи", 10, 84, 170);
    Edit1 = MakeEdit(this, "Edit1", 184, 82, 100);
    Label1->setBuddy(Edit1);
    // These controls are hidden yet still carry state: the radio buttons follow `tpcoef`, and
    // Button1Click reads the coefficient from Edit1's text when a single value is in force. The
    // visible controls below are laid out over their place.
    GroupBox1->hide();
    Label1->hide();
    Edit1->hide();
    Label2 = MakeLabel(this, "Label2", "Коэф. турбулент. теплопереноса", 10, 12, 230);
    Edit2 = MakeEdit(this, "Edit2", 244, 10, 90);
    Label2->setBuddy(Edit2);
    Button1 = MakeButton(this, "Button1", "Ok", 80, 64);
    Button2 = MakeButton(this, "Button2", "Отмена", 185, 64);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButtonClick(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButtonClick(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Serves both the user's click and SetConstants, and sets the two buttons explicitly so that they
// agree with `tpcoef` in either case.
void TTemperatureConstForm::RadioButtonClick(bool different) {
    tpcoef = different;
    RadioButton1->setChecked(!different);
    RadioButton2->setChecked(different);
    Label1->setEnabled(!different);
    Edit1->setEnabled(!different);
    // The text is rebuilt from `alf`, so switching to different values and back restores the last
    // stored coefficient and drops whatever had been typed. In the other mode the field holds
    // words, not a number, and must not be parsed.
    Edit1->setText(different ? QStringLiteral("не определен") : platform::ToQ(platform::FloatToStr(alf)));
}

void TTemperatureConstForm::SetConstants(Extended Alfa, Extended D, bool DifferAlfa) {
    // Has to be set before RadioButtonClick at the end, which writes `alf` into Edit1.
    alf = Alfa;
    sd = D;
    Edit2->setText(platform::ToQ(platform::FloatToStr(D)));
    // Undoes DisableInterface, so a later call with new constants makes the dialog editable again.
    // Edit1 is left out because RadioButtonClick enables it according to the mode.
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(true);
    Edit2->setEnabled(true);
    RadioButtonClick(DifferAlfa);
}

// Locks the entry controls but neither button, so the dialog can still be closed. Clicking a radio
// button could have enabled Edit1 again, which is why they are locked as well.
void TTemperatureConstForm::DisableInterface() {
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
}

void TTemperatureConstForm::Button1Click() {
    const bool taken = platform::ApplyFields([this] {
        // With different values on the boundaries Edit1 holds no number, so the stored `alf` is
        // passed on unchanged.
        const Extended a = tpcoef ? alf : platform::FieldQuantity(Edit1, platform::NotNegative("Вт/(K м^2)"));
        const Extended d = platform::FieldQuantity(Edit2, platform::NotNegative());
        // The members are assigned after both fields were read into locals; an exception from the
        // second read thus leaves `alf` and `sd` as a pair from the same earlier state.
        alf = a;
        sd = d;
        host_.SetTermalCoeffitionts(alf, sd, tpcoef);
    });
    // The dialog closes only when ApplyFields reports success; otherwise it stays open with the
    // typed texts.
    if (taken) accept();
}

// ------------------------------------------------------------- TShowConstForm

TShowConstForm::TShowConstForm(ICalculationHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ShowConstForm"));
    setWindowTitle(QStringLiteral("Шаги интегрирования"));
    GroupBox1 = new QGroupBox(QStringLiteral("Задача газовой динамики"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 6, 200, 80);
    Label1 = MakeLabel(GroupBox1, "Label1", "dx=", 10, 24, 30);
    Label5 = MakeLabel(GroupBox1, "Label5", "", 44, 24, 150);
    Label4 = MakeLabel(GroupBox1, "Label4", "dt=", 10, 50, 30);
    Label8 = MakeLabel(GroupBox1, "Label8", "", 44, 50, 150);
    for (const char* name : {"Label2", "Label3"}) MakeLabel(GroupBox1, name, "", 10, 0, 10)->hide();
    GroupBox2 = new QGroupBox(QStringLiteral("Задача твердотельной теплопроводности"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(212, 6, 260, 120);
    const char* solid[4] = {"Sdx=", "Sdy=", "Sdz=", "Sdt="};
    // Creates Label9 to Label12 at heights 22, 46, 70 and 94; the last one ends at 114, inside the
    // box of height 120. The temporary name string lives until the call returns, and the helper
    // has made its own QString from it by then.
    for (int i = 0; i < 4; ++i)
        MakeLabel(GroupBox2, ("Label" + std::to_string(9 + i)).c_str(), solid[i], 10, 22 + 24 * i, 200);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(212, 130, 260, 100);
    auto* text = MakeLabel(Panel1, "StaticText1",
                           "Количество маленьких твердотельных ячеек в большой теплопроводной ячейке", 4, 4, 217);
    text->setWordWrap(true);
    text->resize(217, 49);
    MakeLabel(Panel1, "Label13", "Количество по оси X:     шт", 4, 54, 250);
    MakeLabel(Panel1, "Label14", "Y:     шт", 4, 74, 120);
    MakeLabel(Panel1, "Label15", "Z:     шт", 130, 74, 120);
    // The position given here is provisional: SetTypeTask moves both buttons whenever it sizes the
    // window.
    Button1 = MakeButton(this, "Button1", "Изменить", 0, 100);
    // "Изменить" is disabled where the steps cannot change: the dialog
    // still has a button that closes it.
    Button2 = MakeButton(this, "Button2", "Закрыть", 0, 100);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Must stay last among the layout steps, since it uses both group boxes, the panel and both
    // buttons. It gives the dialog its small form until another task type is set.
    SetTypeTask(1);
}

// Shows or hides the solid part and fits the window to what remains visible. Types 2 and 3 give
// 212 + 260 + 5 = 477 by 130 + 100 + 40 = 270; any other type gives 6 + 200 + 5 = 211 by 6 + 80 +
// 40 = 126. It can be called again at any time, as every size is derived from the fixed geometry
// of the boxes and not from the present window.
void TShowConstForm::SetTypeTask(std::uint8_t typeTask) {
    const bool solid = typeTask == 2 || typeTask == 3;
    GroupBox2->setVisible(solid);
    Panel1->setVisible(solid);
    const int width = (solid ? GroupBox2->x() + GroupBox2->width() : GroupBox1->x() + GroupBox1->width()) + 5;
    const int height = (solid ? Panel1->y() + Panel1->height() : GroupBox1->y() + GroupBox1->height()) + 40;
    // Centres the pair of buttons with a gap of 10: in the small form 105.5 - 80 = 25.5, rounded
    // to 26. The division by 2.0 keeps the half that integer division would lose.
    const int left = static_cast<int>(std::lround(width / 2.0 - (Button1->width() + 10 + Button2->width()) / 2.0));
    Button1->move(left, height - 33);
    Button2->move(left + Button1->width() + 10, height - 33);
    setFixedSize(width, height);
}

// Affects only the first button; the closing button stays usable, so the steps can be viewed where
// they cannot be changed.
void TShowConstForm::SetChangeEnabled(bool enabled) { Button1->setEnabled(enabled); }

void TShowConstForm::SetGeneralSteps(Extended dx, Extended, Extended, Extended dt) {
    Label5->setText(platform::ToQ(platform::FloatToStr(dx) + " м"));
    Label8->setText(platform::ToQ(platform::FloatToStr(dt) + " c"));
}

void TShowConstForm::Button1Click() {
    // The host does its work before the dialog is accepted, so a caller that sees the accepted
    // result can count on this call having returned.
    host_.DetermGeneralConstants();
    accept();
}

}  // namespace solver
