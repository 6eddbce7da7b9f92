/*
 * Adapts the shared generation and body-count dialogs to charges in a plane: fields without a use
 * here are hidden, and charge and density fields are placed on the generation dialog's second
 * page. Button3Click derives the mean radius from mean mass and density and stores it as text in
 * Edit19, from which ReadParameters later takes it. ReadParameters turns the fields into one
 * parameter set, or shows a message and returns nothing. The count dialog only checks a number and
 * keeps it for its caller.
 */
#include "gravitation-electrostatic/dialogs/ChargeGenerationForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "gravitation-electrostatic/dialogs/BallRadius.h"
#include "gravitation/window/BodyForms.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace electrostatic {

using gravitation::GenerationRefusalText;
using gravitation::TGenerationParameters;
using gravitation::TGenerationRefusal;
using platform::MakeButton;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::Text;

namespace {

// A label outside a layout keeps its old size when its text changes, so a longer text would be cut
// off without adjustSize.
void Relabel(QLabel* l, const QString& text) {
    l->setText(text);
    l->adjustSize();
}

}  // namespace

// ---------------------------------------------------------------- generation

TGeneratePlanetsForm::TGeneratePlanetsForm(gravitation::TGenerationHost& host, QWidget* parent)
    : gravitation::TGeneratePlanetsForm(host, parent) {
    // Charges lie in the plane: no plane choice, no third axis, no colour
    // and no drawn radius.
    for (QWidget* w : std::initializer_list<QWidget*>{Label26, ComboBox5, GroupBox8, ColorBox1}) w->hide();
    // Found by object name and used without a null test, so the shared dialog must have created a
    // label of this name. The same holds for Label22 and Label23 below.
    findChild<QLabel*>(QStringLiteral("Label21"))->hide();
    Relabel(Label1, QStringLiteral("Количество генерируемых зарядов"));
    Edit1->setText(QStringLiteral("20"));
    Edit7->setText(QStringLiteral("2"));
    Relabel(Label12, QStringLiteral("Скорость по оси Х"));
    Relabel(Label13, QStringLiteral("Скорость по оси Y"));
    Label30->hide();
    Edit23->hide();
    Edit14->setText(Num(0.01));
    Edit15->setText(Num(0.001));
    // Its second page holds the charge and the radius fields below the mass.
    PageControl1->setGeometry(8, 40, 437, 454);
    setFixedSize(453, 540);
    Button1->move(130, 504);
    Button2->move(250, 504);

    // Edit21 and Edit22 hold the charge here.
    QWidget* q = TabSheet2;
    GroupBox9 = Named(new QGroupBox(QStringLiteral("Параметры задания заряда"), q), "GroupBox9");
    GroupBox9->setGeometry(4, 224, 420, 100);
    Label31 = MakeLabel(GroupBox9, "Label31", QStringLiteral("Средний заряд"), 10, 18);
    Label32 = MakeLabel(GroupBox9, "Label32", QStringLiteral("Максимальное случайное отклонение"), 10, 56);
    // Changing the parent hides the edit, hence the show() after it is placed; Edit22 is treated
    // the same way.
    Edit21->setParent(GroupBox9);
    Edit21->setGeometry(10, 34, 120, Edit21->height());
    Edit21->setText(Num(1e-8));
    Edit21->show();
    Edit22->setParent(GroupBox9);
    Edit22->setGeometry(10, 72, 120, Edit22->height());
    Edit22->setText(Num(1e-10));
    Edit22->show();

    QLabel* radius = findChild<QLabel*>(QStringLiteral("Label22"));
    QLabel* density = findChild<QLabel*>(QStringLiteral("Label23"));
    radius->move(10, 334);
    Edit19->setGeometry(10, 350, 190, Edit19->height());
    Relabel(radius, QStringLiteral("Средний радиус"));
    // Read-only, so that the radius comes from Button3Click and is not typed.
    Edit19->setReadOnly(true);
    density->move(220, 334);
    Edit20->move(220, 350);
    Relabel(density, QStringLiteral("Плотность"));
    Edit20->setText(QStringLiteral("1000"));
    Button3 = MakeButton(q, "Button3", QStringLiteral("Вычислить средний радиус"), 10, 384);
    Button3->resize(200, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Fills Edit19 from the starting values, so Edit14 and Edit20 must already be set: 0.01 kg at
    // density 1000 gives about 0.0134 m.
    Button3Click();
    // While the shared part was being constructed, this class's version could not be reached, so
    // it is run once here to apply its hiding.
    ComboBox2Change();
}

// Both optionals are tested before they are dereferenced, so the order of the conditions matters.
// An infinite mass or density is refused too, because it gives no usable radius.
std::optional<Extended> TGeneratePlanetsForm::MeanRadius(const std::string& m, const std::string& rho) {
    const auto mass = platform::TryParseReal(m, platform::DecimalSeparator());
    const auto density = platform::TryParseReal(rho, platform::DecimalSeparator());
    // The logarithm of a mass or density of 0 or less has no value.
    if (!mass || !density || !(*mass > 0) || !(*density > 0) || !std::isfinite(*mass) || !std::isfinite(*density)) {
        platform::ShowMessage("Средняя масса и плотность должны быть положительными числами");
        return std::nullopt;
    }
    return BallRadius(*mass, *density);
}

// On failure the old radius stays in Edit19. ReadParameters takes that field as it stands, so a
// new mass or density affects the radius only after this has run again.
bool TGeneratePlanetsForm::Button3Click() {
    const auto r = MeanRadius(Text(Edit14), Text(Edit20));
    if (r) Edit19->setText(Num(*r));
    return r.has_value();
}

// The shared version may show this pair again for the chosen mode, so it is hidden after that
// call. ReadParameters does not read Edit23 and sets the third velocity component to 0.
void TGeneratePlanetsForm::ComboBox2Change() {
    gravitation::TGeneratePlanetsForm::ComboBox2Change();
    Label30->hide();
    Edit23->hide();
}

std::optional<TGenerationParameters> TGeneratePlanetsForm::ReadParameters() {
    // Works on a copy, so values without a field here carry over from Params, and a refusal
    // halfway leaves Params unchanged.
    TGenerationParameters p = Params;
    const auto real = [](const QLineEdit* e) { return platform::FieldFloat(e); };
    // Held in 64 bits until the upper limit is checked, so a huge number is refused instead of
    // being cut down to an int.
    std::int64_t count = 0;
    try {
        count = platform::FieldInt(Edit1);
        p.RectangleRandomRegion = ComboBox1->currentIndex() == 1;
        p.MinpX = real(Edit2), p.MaxpX = real(Edit3), p.MinpY = real(Edit4), p.MaxpY = real(Edit5);
        p.MinpRadius = real(Edit6), p.MaxpRadius = real(Edit7);
        // The list counts from 0 and the modes from 1: the fourth entry, index 3, is the mode 4
        // tested below.
        p.TypeMidVelocity = ComboBox2->currentIndex() + 1;
        p.MidRotateUgolVelocity = real(Edit8), p.MidRotateVelocity = real(Edit9);
        p.MidVelocityX = real(Edit10), p.MidVelocityY = real(Edit11);
        p.ChasStrelka = CheckBox1->isChecked();
        p.MinRandomVelocity = real(Edit12), p.MaxRandomVelocity = real(Edit13);
        p.GenMidMass = real(Edit14), p.MaxGenRandMass = real(Edit15);
        p.GenMidKulon = real(Edit21), p.MaxGenRandKulon = real(Edit22);
        p.MinRevRotVel = real(Edit16), p.MaxRevRotVel = real(Edit17), p.MaxRevRadius = real(Edit18);
        p.GenPointsR = real(Edit19);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return std::nullopt;
    }
    // Runs before the range tests, several of which an infinite value would pass.
    if (!gravitation::FiniteOrSay({p.MinpX,
                                   p.MaxpX,
                                   p.MinpY,
                                   p.MaxpY,
                                   p.MinpRadius,
                                   p.MaxpRadius,
                                   p.MidRotateUgolVelocity,
                                   p.MidRotateVelocity,
                                   p.MidVelocityX,
                                   p.MidVelocityY,
                                   p.MinRandomVelocity,
                                   p.MaxRandomVelocity,
                                   p.GenMidMass,
                                   p.MaxGenRandMass,
                                   p.GenMidKulon,
                                   p.MaxGenRandKulon,
                                   p.MinRevRotVel,
                                   p.MaxRevRotVel,
                                   p.MaxRevRadius,
                                   p.GenPointsR}))
        return std::nullopt;
    // What the model would refuse is refused here, before anything is handed on.
    TGenerationRefusal why = TGenerationRefusal::None;
    // The first condition that holds decides the message. Ring bounds count only without the
    // rectangle: 3 to 2 and -3 to -1 are refused, -1 to 2 is accepted. The mass must stay positive
    // at the largest downward deviation, given with either sign: 0.01 with 0.001 leaves 0.009,
    // while 0.01 with 0.02 is refused.
    if (count < 1)
        why = TGenerationRefusal::NoBodies;
    else if (!p.RectangleRandomRegion && !(p.MinpRadius <= p.MaxpRadius && p.MaxpRadius >= 0))
        why = TGenerationRefusal::RingBounds;
    else if (p.TypeMidVelocity == 4 && p.MaxRevRadius == 0)
        why = TGenerationRefusal::ModeRadius;
    else if (!(p.GenMidMass - std::fabs(p.MaxGenRandMass) > 0))
        why = TGenerationRefusal::Mass;
    else if (!(p.GenPointsR >= 0))
        why = TGenerationRefusal::Radius;
    if (why != TGenerationRefusal::None) {
        platform::ShowMessage(GenerationRefusalText(why));
        return std::nullopt;
    }
    if (count > gravitation::kMaxGeneratedBodies) {
        platform::ShowMessage("Количество генерируемых зарядов должно быть не больше 100000");
        return std::nullopt;
    }
    // The count now lies between 1 and the limit, so it fits an int.
    p.NumGenPlanets = static_cast<int>(count);
    p.MidVelocityZ = 0;
    // Together with the zero velocity above this keeps the generated charges in the plane; the
    // hidden controls for the third axis are not consulted.
    p.GenOnlyInPlane = true;
    return p;
}

// ---------------------------------------------------------------- count

TManyPlanetsForm::TManyPlanetsForm(QWidget* parent) : gravitation::TManyPlanetsForm(parent) {
    setWindowTitle(QStringLiteral("Добавление нескольких частиц на одной орбите"));
    Relabel(Label1, QStringLiteral("Количество частиц:"));
    // No mass, radius, drawn radius or name: the charges take them from
    // the charge dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Edit5, Label6, Edit6, GroupBox2}) w->hide();
    setFixedSize(300, 90);
    Button1->move(60, 52);
    Button2->move(170, 52);
}

// Bad input leaves the dialog open, with NumPlanets and sucs as they were.
bool TManyPlanetsForm::Button1Click() {
    const auto n = platform::TryParseInteger(Text(Edit1));
    if (!n || *n < 1 || *n > 100000) {
        platform::ShowMessage("Количество частиц должно быть целым числом от 1 до 100000");
        return false;
    }
    // Number and flag are stored before accept(), so both are in place when the dialog reports its
    // result.
    NumPlanets = static_cast<int>(*n);
    sucs = true;
    accept();
    return true;
}

}  // namespace electrostatic
