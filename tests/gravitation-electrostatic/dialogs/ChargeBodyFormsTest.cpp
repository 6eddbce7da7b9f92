// The charge dialog and the list of charges offscreen: the sign buttons and
// the three bars, the radius of a ball of the mass and density, refusals
// that add nothing, the orbit velocity that holds a charge on its circle,
// and the list's factors and write-back.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <tuple>

#include "gravitation-electrostatic/dialogs/ChargeBodyForms.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/UpDown.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace electrostatic;

// The literals are UTF-8, and the Cyrillic captions have to be decoded as such before they are
// compared with widget texts.
QString Q(const char* s) { return QString::fromUtf8(s); }
// Reads a field through the program's own number conversion instead of Qt's, so the tests see the
// value the way the program's conversion reads it.
Extended Value(const QLineEdit* e) { return platform::StrToFloat(platform::Text(e)); }
// The inverse of the radius calculation: from a radius and a density it gives back the mass. With
// 0.0288 and 1000 it gives about 0.1, the dialog's defaults.
Extended BallMass(Extended r, Extended rho) { return rho * 4.0 / 3.0 * M_PI * r * r * r; }

class ChargeFormTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so the form already exists when the system receives
    // its initial values.
    void SetUp() override { SetInitialValues(s); }
    TChargeSystem s;
    // The form is built on the system above and writes to it, so the system must be declared
    // first, which also makes it outlive the form.
    TPlanetForm f{s};
    testsupport::MessageCapture messages;
};

TEST_F(ChargeFormTest, FreshDialogAndAPositiveCharge) {
    EXPECT_EQ(f.Label13->text(), Q("Заряд (знак неопределен)"));
    EXPECT_TRUE(f.Label13->font().bold());
    EXPECT_TRUE(f.Edit9->text().isEmpty());
    EXPECT_TRUE(f.Edit6->isReadOnly());
    EXPECT_TRUE(f.Button4->isHidden());
    EXPECT_TRUE(f.Button3->isHidden());
    EXPECT_EQ(f.PageControl1->tabText(0), Q("Основные параметры"));
    EXPECT_EQ(f.Edit7->text(), Q("1000"));
    // The radius of the default mass and density shows from the start.
    EXPECT_NEAR(Value(f.Edit6), 0.0288, 5e-5);
    // "Ok" before a sign is chosen says which field lacks what.
    f.TypeOperation = 1;
    f.Button1->click();
    EXPECT_EQ(s.NumberMovePoints, 0);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("«Заряд»"), std::string::npos) << messages.Last();
    EXPECT_NE(messages.Last().find("знак"), std::string::npos) << messages.Last();
    // The charge bar does nothing before a sign is chosen.
    f.TrackBar2->setValue(80);
    EXPECT_TRUE(f.Edit9->text().isEmpty());
    // The bar goes back to the middle before a sign is chosen, because the charge expected below
    // is the one of position 50.
    f.TrackBar2->setValue(50);
    f.BitBtn1->click();
    EXPECT_EQ(f.Label13->text(), Q("Заряд положительный"));
    EXPECT_EQ(f.Label13->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(f.BitBtn1->isHidden());
    EXPECT_TRUE(f.BitBtn2->isHidden());
    EXPECT_FALSE(f.Button4->isHidden());
    // Choosing the sign writes the charge from the bar: 1.6e-4 * (50 / 100)^4 = 1e-5.
    EXPECT_NEAR(Value(f.Edit9), 1e-5, 1e-20);
    EXPECT_NEAR(Value(f.Edit5), 0.1, 1e-16);
    EXPECT_NEAR(Value(f.Edit6), 0.0288, 5e-5);
    // The small tolerance shows that the field's text carries the radius nearly to full precision,
    // not rounded for display.
    EXPECT_NEAR(BallMass(Value(f.Edit6), 1000), 0.1, 1e-13);
    // "Поменять знак" turns the charge over, twice back.
    f.Button4->click();
    EXPECT_EQ(f.Label13->text(), Q("Заряд отрицательный"));
    EXPECT_EQ(f.Label13->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NEAR(Value(f.Edit9), -1e-5, 1e-20);
    f.Button4->click();
    EXPECT_NEAR(Value(f.Edit9), 1e-5, 1e-20);
}

TEST_F(ChargeFormTest, ControlsByTheirNames) {
    // Looks a control up by its object name and returns its text. A missing or unexpected kind of
    // control yields "<missing>", so the comparison fails with the name in the message instead of
    // reading through a null pointer.
    const auto text = [&](const char* name) -> QString {
        const QObject* o = f.findChild<QObject*>(QString::fromLatin1(name));
        if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
        if (auto* b = qobject_cast<const QPushButton*>(o)) return b->text();
        if (auto* e = qobject_cast<const QLineEdit*>(o)) return e->text();
        return QStringLiteral("<missing>");
    };
    const std::pair<const char*, const char*> controls[] = {
        {"Label1", "X:"},
        {"Label2", "Y:"},
        {"Label3", "Vx:"},
        {"Label4", "Vy:"},
        {"Label5", "масса"},
        {"Label14", "кг"},
        {"Label10", "Заряд"},
        {"Label15", "Кл"},
        {"Label7", "Плотность"},
        {"Label16", "кг/м3"},
        {"Edit7", "1000"},
        {"Label6", "Радиус"},
        {"Label17", "м"},
        {"Label8", "Имя"},
        {"Edit5", "0.1"},
        {"Edit9", ""},
        {"BitBtn1", "Положительный"},
        {"BitBtn2", "Отрицательный"},
        {"Button4", "Поменять знак"},
        {"Button3", "Рассчитать скорость на круговой орбите"},
        {"Button1", "Ok"},
        {"Button2", "Отмена"},
    };
    for (const auto& [name, caption] : controls) EXPECT_EQ(text(name), Q(caption)) << name;
    const std::tuple<QSlider*, int, int, int> bars[] = {
        {f.TrackBar1, 0, 100, 50}, {f.TrackBar2, 0, 100, 50}, {f.TrackBar3, 1, 10, 5}};
    for (const auto& [bar, lo, hi, at] : bars) {
        EXPECT_EQ(bar->minimum(), lo);
        EXPECT_EQ(bar->maximum(), hi);
        EXPECT_EQ(bar->value(), at);
    }
    EXPECT_EQ(f.PageControl1->count(), 1);
    EXPECT_EQ(f.GroupBox2->title(), Q("Дополнительные данные"));
    // No z and no drawn radius in the plane of charges.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Edit10, f.Label11, f.UpDown1}) EXPECT_FALSE(w->isVisibleTo(&f));
    // A stationary charge has no velocity, so both fields and their labels disappear, and they
    // must return when the flag is cleared.
    f.SetStationary(true);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Edit3, f.Edit4, f.Label3, f.Label4})
        EXPECT_FALSE(w->isVisibleTo(&f));
    f.SetStationary(false);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Edit3, f.Edit4, f.Label3, f.Label4})
        EXPECT_TRUE(w->isVisibleTo(&f));
}

TEST_F(ChargeFormTest, BarsGiveMassChargeAndDensity) {
    // The sign has to come first, since the charge bar does nothing without one. Negative is
    // chosen so that the expected charges show that the sign is kept.
    f.BitBtn2->click();
    struct Case {
        int position;
        // The mass is 25.6 * (p / 100)^8 and the charge 1.6e-4 * (p / 100)^4. Position 50 gives
        // 25.6 / 256 = 0.1 and 1.6e-4 / 16 = 1e-5. At position 0 the mass is 2e-15 instead of 0,
        // because a mass of zero is refused, while a charge of zero is a proper value.
        Extended mass, charge;
    } cases[] = {{0, 2e-15, -0.0},
                 {25, 25.6 * std::pow(0.25, 8), -1.6e-4 * std::pow(0.25, 4)},
                 {50, 0.1, -1e-5},
                 {100, 25.6, -1.6e-4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        f.TrackBar1->setValue(c.position);
        f.TrackBar2->setValue(c.position);
        // The handlers are called directly as well, because a slider emits its signal only when
        // the value really changes.
        f.TrackBar1Change();
        f.TrackBar2Change();
        // The masses run from 2e-15 to 25.6, so the ratio is compared; an absolute tolerance would
        // accept nearly anything at the low end. The charge can be 0 and is compared by
        // difference.
        EXPECT_NEAR(Value(f.Edit5) / c.mass, 1, 1e-12);
        EXPECT_NEAR(Value(f.Edit9), c.charge, 1e-20);
        // The radius follows the mass.
        EXPECT_NEAR(BallMass(Value(f.Edit6), 1000) / c.mass, 1, 1e-12);
    }
    // Bar positions count from 1 and the array from 0, hence the k - 1 below.
    const Extended densities[] = {300, 500, 750, 800, 1000, 6300, 7874, 10500, 11340, 19320};
    // The previous loop left the mass at 25.6; position 50 brings back the 0.1 that the radius
    // checks rely on.
    f.TrackBar1->setValue(50);
    for (int k = 1; k <= 10; ++k) {
        f.TrackBar3->setValue(k);
        f.TrackBar3Change();
        EXPECT_EQ(Value(f.Edit7), densities[k - 1]);
        EXPECT_NEAR(BallMass(Value(f.Edit6), densities[k - 1]) / 0.1, 1, 1e-12);
    }
    // Denser balls of one mass are smaller.
    f.TrackBar3->setValue(1);
    const Extended cork = Value(f.Edit6);
    f.TrackBar3->setValue(10);
    EXPECT_LT(Value(f.Edit6), cork);
}

TEST_F(ChargeFormTest, AddEditAndSeveralCharges) {
    f.BitBtn2->click();
    f.TypeOperation = 1;
    f.SetStationary(false);
    // The arguments start with position, velocity, mass and charge. The 99 goes to the radius
    // field and must not reach the system: a mass of 0.2 at density 1000 gives a radius of about
    // 0.036.
    f.GetParameters(0.5, -0.25, 1, 2, 0.2, -3e-6, 99, "электрон", 0);
    f.Button1->click();
    // Stored charges are numbered from 1, so the first one added is read at index 1. The assertion
    // keeps the reads below from touching an entry that was never filled.
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.MovePoints[1].x, 0.5);
    EXPECT_EQ(s.MovePointsVel[1].y, 2);
    EXPECT_EQ(s.MovePointsKulon[1], -3e-6);
    EXPECT_EQ(s.MovePointsNames[1], "электрон");
    // The radius comes from mass and density, not from the radius field.
    EXPECT_NEAR(BallMass(s.MovePointsR[1], 1000), 0.2, 1e-13);
    // A stationary charge takes no velocity whatever the fields hold.
    f.SetStationary(true);
    f.Edit3->setText(Q("7"));
    // The same field values are used again; the stationary flag alone decides which list receives
    // the charge.
    f.Button1->click();
    ASSERT_EQ(s.NumberStatPoints, 1);
    EXPECT_EQ(s.StatPointsKulon[1], -3e-6);
    // An edit of the moving charge: its sign shows, the fields fill, Ok writes.
    f.PrepareEdit(false, 1);
    EXPECT_EQ(f.windowTitle(), Q("Редактирование подвижной частицы"));
    EXPECT_EQ(f.Label13->text(), Q("Заряд отрицательный"));
    EXPECT_FALSE(f.KulonPositive);
    EXPECT_EQ(Value(f.Edit3), 1);
    // A positive number is typed over a charge shown as negative. The number in the field decides,
    // and the system receives 4e-6.
    f.Edit9->setText(Q("4e-6"));
    f.Edit3->setText({});  // an empty velocity counts as 0
    f.Button1->click();
    EXPECT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.MovePointsKulon[1], 4e-6);
    EXPECT_EQ(s.MovePointsVel[1].x, 0);
    f.PrepareEdit(true, 1);
    EXPECT_EQ(f.windowTitle(), Q("Редактирование стационарной частицы"));
    EXPECT_TRUE(f.Edit3->isHidden());
    // Several charges: nothing is added, only the values are confirmed.
    f.TypeOperation = 3;
    // The flag is lowered first, so that finding it raised below proves this click confirmed the
    // values.
    f.ManyPlanetsSucs = false;
    f.Edit5->setText(Q("0.05"));
    f.Edit9->setText(Q("2e-6"));
    f.Button1->click();
    EXPECT_TRUE(f.ManyPlanetsSucs);
    EXPECT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.NumberStatPoints, 1);
    Extended m = 0, q = 0, r = 0;
    std::string name;
    // The four variables are filled by the call. The radius is again worked out from mass and
    // density: 0.05 at density 1000.
    f.ParametersForManyPlanetsOnOrbita(m, q, r, name);
    EXPECT_EQ(m, 0.05);
    EXPECT_EQ(q, 2e-6);
    EXPECT_NEAR(BallMass(r, 1000), 0.05, 1e-13);
}

TEST_F(ChargeFormTest, RefusedFieldsAddNothing) {
    struct Case {
        QLineEdit* edit;
        const char* text;
        // The text is compared as a beginning, so a case may give just the part that matters.
        // 1e999 is well formed but too large for a double, and it is refused under the name of its
        // field like any text that is not a number.
        std::string message;  // starting with "Поле «…»": a field that is no number, named
    } cases[] = {
        {f.Edit5, "0", "Масса заряда должна быть больше нуля"},
        {f.Edit5, "-0.1", "Масса заряда должна быть больше нуля"},
        {f.Edit7, "0", "Плотность должна быть больше нуля"},
        {f.Edit9, "", "Поле «Заряд»"},
        {f.Edit9, "q", "Поле «Заряд»: \"q\""},
        {f.Edit1, "1e999", "Поле «X»: "},
        {f.Edit2, "y", "Поле «Y»: \"y\""},
        {f.Edit5, "", "Поле «масса»: \"\""},
    };
    // Operations 1 and 3 must apply the same checks, although the first would add a charge and the
    // second would merely confirm the values.
    for (int op : {1, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.edit->objectName().toStdString() + " '" + c.text + "' operation " + std::to_string(op));
            // All fields get acceptable values again before one is spoiled, so a refusal can come
            // from that field alone and not from the previous case.
            f.GetParameters(0.1, 0.2, 0, 0, 0.1, 1e-6, 0, "", 0);
            f.TypeOperation = op;
            f.ManyPlanetsSucs = false;
            c.edit->setText(Q(c.text));
            // Messages are cleared just before the click, so the count below covers this "Ok" only
            // and also rules out a second message for one mistake.
            messages.Clear();
            f.Button1->click();
            ASSERT_EQ(messages.Count(), 1u);
            // rfind with start position 0 can match at the beginning only, which makes this a
            // "starts with" check.
            EXPECT_EQ(messages.Last().rfind(c.message, 0), 0u) << messages.Last();
            EXPECT_EQ(s.NumberMovePoints, 0);
            EXPECT_FALSE(f.ManyPlanetsSucs);
        }
    }
}

TEST_F(ChargeFormTest, CancelChangesNothing) {
    s.AddMovePlanet(MoveCharge(0.1, 0.2, 1, 0, 0.1, 1e-6, 0.02, "а"));
    for (int op : {1, 2, 3}) {
        SCOPED_TRACE(op);
        // An edit needs a body to work on, so it is prepared through PrepareEdit; the other two
        // operations just need a sign.
        if (op == 2) {
            f.PrepareEdit(false, 1);
        } else {
            f.TypeOperation = op;
            f.BitBtn1->click();
        }
        f.ManyPlanetsSucs = false;
        // The typed values are valid and differ from the stored ones, so if "Отмена" behaved like
        // "Ok", the mass or the charge below would change or the flag would be raised.
        f.Edit5->setText(Q("0.3"));
        f.Edit9->setText(Q("-7e-6"));
        f.Button2->click();
        EXPECT_EQ(s.NumberMovePoints, 1);
        EXPECT_EQ(s.MovePointsKulon[1], 1e-6);
        EXPECT_EQ(s.MovePointsMass[1], 0.1);
        EXPECT_FALSE(f.ManyPlanetsSucs);
    }
}

// The orbit velocity the dialog computes holds the charge on its circle: one
// revolution later it is back where it started, at the same distance all the
// way round.
TEST_F(ChargeFormTest, OrbitVelocityHoldsTheChargeOnItsCircle) {
    struct Case {
        Extended Q;
        bool clockwise;
        // The sign is opposite to the centre's, so that the charges attract; a charge of the
        // centre's sign would be pushed away and have no circular orbit.
        bool positive;  // the sign the orbiting charge is given
    } cases[] = {{1e-5, false, false}, {-1e-5, true, true}, {1e-5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Q << " " << c.clockwise);
        TChargeSystem sys;
        SetInitialValues(sys);
        sys.Threads = 1;
        sys.AddStatPlanet(StatCharge(0.1, -0.2, 0.1, c.Q, 0.01, "центр"));
        TPlanetForm form(sys);
        TChargeOrbitCentre centre;
        centre.r = 0.5;
        centre.Q = c.Q;
        centre.cx = 0.1;
        centre.cy = -0.2;
        // The starting point is offset from the centre by (0.3, 0.4), which makes the distance
        // exactly the 0.5 set above. Both must agree, or the velocity would be computed for a
        // circle the charge is not on.
        form.PrepareOrbit(centre, sys.Grv, c.clockwise, 0.1 + 0.3, -0.2 + 0.4, false);
        EXPECT_EQ(form.KulonPositive, c.positive);
        EXPECT_TRUE(form.KulonDetermed);
        EXPECT_EQ(form.TypeOperation, 1);
        // "Ok" stays off until the orbit velocity has been computed, so a charge cannot be added
        // with a velocity that does not fit. Button3Click computes it, then hides its own button
        // and enables "Ok".
        EXPECT_FALSE(form.Button1->isEnabled());
        EXPECT_FALSE(form.Button3->isHidden());
        ASSERT_TRUE(form.Button3Click());
        EXPECT_TRUE(form.Button1->isEnabled());
        EXPECT_TRUE(form.Button3->isHidden());
        form.Button1->click();
        ASSERT_EQ(sys.NumberMovePoints, 1);
        // The product of charges of opposite sign is negative, whichever of the two is the
        // positive one.
        EXPECT_LT(sys.MovePointsKulon[1] * c.Q, 0);  // attracted
        const auto& v = sys.MovePointsVel[1];
        // This is x * vy - y * vx with the offset (0.3, 0.4). It is positive for a
        // counter-clockwise turn and negative for a clockwise one.
        const Extended L = 0.3 * v.y - 0.4 * v.x;  // angular momentum per mass about the centre
        EXPECT_EQ(L < 0, c.clockwise);
        // Coulomb's force is the centripetal force.
        const Extended m = sys.MovePointsMass[1];
        // m * v^2 / r on the left with r = 0.5, and the force Grv * |Q * q| / r^2 on the right,
        // where 0.25 is the radius squared.
        EXPECT_NEAR(m * (v.x * v.x + v.y * v.y) / 0.5, sys.Grv * std::fabs(c.Q * sys.MovePointsKulon[1]) / 0.25, 1e-9);
        const Extended period = 2 * M_PI * 0.5 / std::hypot(v.x, v.y);
        // The period is rarely a whole number of steps, so the run ends up to half a step away
        // from the full turn. The tolerance of 0.01 on the final position leaves room for that.
        const int steps = static_cast<int>(std::lround(period / sys.dt));
        // The start values lie on the wrong sides of 0.5, so the first distance measured near the
        // circle replaces both.
        Extended lo = 1, hi = 0;
        for (int k = 0; k < steps; ++k) {
            sys.CalculationStep(false);
            // The centre is at (0.1, -0.2), hence the plus sign for y.
            const Extended d = std::hypot(sys.MovePoints[1].x - 0.1, sys.MovePoints[1].y + 0.2);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // The smallest and the largest distance of the whole turn must stay within half a percent
        // of the radius, that is between 0.4975 and 0.5025. Checking the end point alone would
        // miss an ellipse that closes.
        EXPECT_GT(lo, 0.5 * 0.995);
        EXPECT_LT(hi, 0.5 * 1.005);
        EXPECT_NEAR(sys.MovePoints[1].x, 0.4, 0.01);
        EXPECT_NEAR(sys.MovePoints[1].y, 0.2, 0.01);
    }
}

TEST_F(ChargeFormTest, OrbitSignAboutANeutralCentreIsPositive) {
    struct Case {
        Extended Q;
        // Charges of 1e-21 and -1e-21 count as neutral: the negative centre would get a positive
        // partner anyway, but the positive one gets it too, where 2e-6 gives a negative one.
        bool positive;
    } cases[] = {{2e-6, false}, {-2e-6, true}, {0, true}, {1e-21, true}, {-1e-21, true}};
    for (bool several : {false, true})
        for (const auto& c : cases) {
            // A new form for each case keeps a sign or charge text left by the previous case from
            // passing as a result.
            TPlanetForm form(s);
            TChargeOrbitCentre centre;
            centre.r = 1;
            centre.Q = c.Q;
            form.PrepareOrbit(centre, s.Grv, false, 1, 0, several);
            EXPECT_EQ(form.KulonPositive, c.positive) << c.Q << " " << several;
            EXPECT_EQ(form.Label13->text(), c.positive ? Q("Заряд положительный") : Q("Заряд отрицательный"));
            // Several charges: the sign is not fixed and the charge field is not written.
            EXPECT_EQ(form.KulonDetermed, !several);
            EXPECT_EQ(form.Edit9->text().isEmpty(), several);
            EXPECT_EQ(form.TypeOperation, several ? 3 : 1);
            // For several charges "Ok" is available at once, because no single velocity has to be
            // computed first; for one charge it waits for Button3.
            EXPECT_EQ(form.Button1->isEnabled(), several);
        }
    // The velocity of an orbit without radius or mass is refused.
    f.PrepareOrbit(TChargeOrbitCentre{}, s.Grv, false, 0, 0, false);
    // The default centre gives nothing to compute a velocity from. The call reports failure with
    // one message and "Ok" stays off.
    EXPECT_FALSE(f.Button3Click());
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_EQ(messages.Count(), 1u);
    // The next plain addition has "Ok" back.
    f.PrepareAdd(0.3, 0.4);
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Button3->isHidden());
    // So has any next showing after an orbit was cancelled.
    f.PrepareOrbit(TChargeOrbitCentre{}, s.Grv, false, 0, 0, false);
    // Cancelling has to undo the disabled "Ok" itself, without a further preparing call, or the
    // next showing would start with it off.
    f.Button2->click();
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Button3->isHidden());
}

// The window drives both dialogs through the shared dialogs' interface.
TEST_F(ChargeFormTest, SharedDialogCallsReachTheChargeDialog) {
    s.AddMovePlanet(MoveCharge(0.1, 0.2, 1, 0, 0.1, -1e-6, 0.02, "а"));
    // The calls below go through the shared base type, so they have to reach the charge dialog's
    // own behaviour. A call that stopped at the shared part would leave the charge field unfilled.
    gravitation::TPlanetFormOf<TElectrostatic>& d = f;
    d.TypeOperation = 2;
    d.SetStationary(false);
    d.ShowMoveBody(1);
    EXPECT_EQ(Value(f.Edit9), -1e-6);
    EXPECT_EQ(f.Edit7->text(), Q("1000"));  // the density stays
    EXPECT_EQ(f.Label13->text(), Q("Заряд отрицательный"));
    f.Edit9->setText(Q("2e-6"));
    f.Edit7->setText(Q("8000"));
    ASSERT_TRUE(d.SetParameters());
    EXPECT_EQ(s.MovePointsKulon[1], 2e-6);
    // The same mass at eight times the density gives half the radius: about 0.0144 instead of
    // 0.0288.
    EXPECT_NEAR(BallMass(s.MovePointsR[1], 8000), 0.1, 1e-13);

    TListPlanetForm list(s);
    gravitation::TListPlanetFormOf<TElectrostatic>& l = list;
    l.SetParameters();
    // Row 0 of the table holds the headers, so the bodies start at row 1.
    EXPECT_EQ(l.StringGrid1->item(0, 4)->text(), Q("Заряд"));
    l.TrackBar4->setValue(0);
    l.Apply();
    // The charge bar at 0 means a factor of 0.01, which takes 2e-6 to 2e-8.
    EXPECT_NEAR(s.MovePointsKulon[1], 2e-8, 1e-22);
}

TEST(ChargeListForm, FactorsScaleFromTheFilledValues) {
    // Up to 100 the factor is p / 100, but never below 0.01, so positions 0 and 1 give the same.
    // Above 100 it is 1 + (p - 100) / 10: 150 gives 6 and 200 gives 11. No position gives 0, so
    // scaling cannot wipe out a value.
    const std::pair<int, Extended> factors[] = {{0, 0.01}, {1, 0.01},  {50, 0.5}, {99, 0.99},
                                                {100, 1},  {101, 1.1}, {150, 6},  {200, 11}};
    for (const auto& [p, k] : factors) EXPECT_NEAR(TListPlanetForm::Factor(p), k, 1e-15) << p;

    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(0, 0, 3, 4, 0.1, 1e-6, 0.02, "а"));
    s.AddMovePlanet(MoveCharge(1, 0, 0, 0, 0.2, -2e-6, 0.03, "б"));
    s.AddStatPlanet(StatCharge(2, 0, 1, 5e-6, 0.1, "центр"));
    TListPlanetForm f(s);
    f.SetParameters();
    // One header row and the two moving charges; the stationary charge is not listed, which is why
    // it keeps its values further down.
    ASSERT_EQ(f.StringGrid1->rowCount(), 3);
    ASSERT_EQ(f.StringGrid1->columnCount(), 6);
    const char* headers[] = {"Номер планеты", "Имя", "Скорость", "Масса", "Заряд", "Радиус"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(f.StringGrid1->item(0, c)->text(), Q(headers[c]));
    // The speed is the length of the velocity: hypot(3, 4) = 5.
    EXPECT_EQ(f.StringGrid1->item(1, 2)->text(), Q("5"));
    EXPECT_EQ(f.StringGrid1->item(2, 4)->text(), platform::Num(-2e-6));
    // Bars top to bottom: mass, charge, speed, radius.
    EXPECT_LT(f.TrackBar1->y(), f.TrackBar4->y());
    EXPECT_LT(f.TrackBar4->y(), f.TrackBar2->y());
    EXPECT_LT(f.TrackBar2->y(), f.TrackBar3->y());
    EXPECT_EQ(f.Label4->text(), Q("Изменение заряда"));
    f.TrackBar4->setValue(150);
    // Position 120 means a factor of 3, so -2e-6 becomes -6e-6. Had it been applied on top of the
    // factor 6 from position 150, the charge would be -3.6e-5.
    f.TrackBar4->setValue(120);  // from the filled values, not the last factor
    EXPECT_NEAR(f.Ch_Kulons[2], -6e-6, 1e-20);
    EXPECT_EQ(f.StringGrid1->item(2, 4)->text(), platform::Num(f.Ch_Kulons[2]));
    f.TrackBar2->setValue(0);
    // The mass bar at 200 multiplies by 11, so 0.2 becomes 2.2; the radius bar at 50 halves 0.02
    // to 0.01.
    f.TrackBar1->setValue(200);
    f.TrackBar3->setValue(50);
    f.Apply();
    // The charge bar still stands at 120, so the first charge is tripled from 1e-6 to 3e-6.
    EXPECT_NEAR(s.MovePointsKulon[1], 3e-6, 1e-20);
    EXPECT_NEAR(s.MovePointsMass[2], 2.2, 1e-14);
    EXPECT_NEAR(s.MovePointsR[1], 0.01, 1e-16);
    // The speed bar at 0 scales by 0.01 and keeps the direction; a charge at rest stays at rest.
    EXPECT_NEAR(s.MovePointsVel[1].x, 0.03, 1e-15);
    EXPECT_NEAR(s.MovePointsVel[1].y, 0.04, 1e-15);
    // A charge at rest has speed 0 and no direction to keep, so it must come out as exactly 0 and
    // not as the result of a division by zero.
    EXPECT_EQ(s.MovePointsVel[2].x, 0);
    EXPECT_EQ(s.MovePointsVel[2].y, 0);
    EXPECT_EQ(s.StatPointsKulon[1], 5e-6);
    // Bars back at 100 and "Отмена": nothing changes.
    f.SetParameters();
    // The system's value is remembered after refilling, so the moved bar is compared with the
    // state that "Отмена" has to leave in place.
    const Extended kept = s.MovePointsKulon[1];
    f.TrackBar4->setValue(30);
    f.Button2->click();
    EXPECT_EQ(s.MovePointsKulon[1], kept);
}

}  // namespace
