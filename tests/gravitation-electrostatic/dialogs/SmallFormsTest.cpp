// The start panel, the generation dialog and the count dialog of the
// electrostatic program offscreen: their texts, the mean radius, values
// refused before anything is handed on, and a generation through the
// dialog that puts the charges where the fields say.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "gravitation-electrostatic/dialogs/ChargeGenerationForms.h"
#include "gravitation-electrostatic/dialogs/ChargeStartPanel.h"
#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation/model/Random.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"
#include "platform/qt/WindowKit.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace electrostatic;
using gravitation::TGenerationParameters;
using gravitation::TGenerationRefusal;

// Expected texts are Cyrillic literals, so they are decoded explicitly as UTF-8 before being
// compared with widget texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(ChargeStartPanel, TextsPresetsAndLinks) {
    TOperatioForm f;
    EXPECT_EQ(f.windowTitle(), Q("Для начала работы"));
    // Finds a label by its object name, which has to belong to an existing label because the
    // result is dereferenced directly.
    const auto text = [&](const char* name) { return f.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(text("Label1"), Q("Нарисовать новую систему зарядов..."));
    EXPECT_EQ(text("Label2"), Q("Возможны следующие действия:"));
    EXPECT_EQ(text("Label3"), Q("Открыть файл с системой зарядов..."));
    EXPECT_EQ(text("Label4"), Q("Готовые системы зарядов:"));
    EXPECT_EQ(text("Label17"), Q("Примеры в интернете:"));
    // Each row holds the object name, the visible text and the result of PresetName. The row's
    // position is the preset number, so reordering rows changes what is expected of PresetLabels,
    // PresetName and OnPreset together.
    const char* presets[][3] = {
        {"Label5", "Круговая орбита", "SetOrbit_Krug"},
        {"Label6", "Эллиптическая орбита + поле потенциала", "SetOrbit_Ellipse"},
        {"Label7", "Эллиптическая орбита + поле напряженности", "SetOrbit_LongEllipse"},
        {"Label8", "Эллиптичекая орбита + вектора напряженности", "SetOrbit_TwoEllipse"},
        {"Label9", "Эллиптическая орбита + все поля", "SetOrbit_TwoPerpendEllipse"},
        {"Label10", "Два вращающихся тела", "SetOrbit_TwoBodies"},
        {"Label11", "Два вращающихся тела + график потенциала", "SetOrbit_ThreeBodies"},
        {"Label12", "Два заряда вокруг центрального", "SetTwo_Orbit_Krug"},
    };
    // This stops the test on a mismatch, since the loop below indexes PresetLabels by the table's
    // size.
    ASSERT_EQ(f.PresetLabels.size(), std::size(presets));
    std::vector<int> clicked;
    f.OnPreset = [&](int k) { clicked.push_back(k); };
    for (std::size_t k = 0; k < std::size(presets); ++k) {
        EXPECT_EQ(f.PresetLabels[k]->objectName(), Q(presets[k][0]));
        EXPECT_EQ(f.PresetLabels[k]->text(), Q(presets[k][1]));
        EXPECT_STREQ(TOperatioForm::PresetName(static_cast<int>(k)), presets[k][2]);
        // Only the two charges about a centre switch to drawing trajectories.
        EXPECT_EQ(TOperatioForm::PresetDrawsTrajectories(static_cast<int>(k)), k == 7);
        f.PresetLabels[k]->OnClick();
    }
    // Each label must report its own zero-based number; a handler that captured the wrong index
    // would show up here as a repeated or misplaced value.
    EXPECT_EQ(clicked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> lines;
    f.OnHelpLine = [&](int k) { lines.push_back(k); };
    f.Label18->OnClick();
    f.Label19->OnClick();
    // The two link labels pass on line numbers 13 and 14 through OnHelpLine, separately from the
    // preset callback.
    EXPECT_EQ(lines, (std::vector<int>{13, 14}));
    EXPECT_EQ(TOperatioForm::HelpListFile("/start"), std::filesystem::path("/start/Parameters/Electrostat/f2"));
    for (QLabel* l : f.HintLines) EXPECT_TRUE(l->isHidden());
    f.ShowStartHint();
    ASSERT_EQ(f.HintLines.size(), 3u);
    EXPECT_EQ(f.HintLines[0]->text(), Q("Теперь можно запустить "));
    EXPECT_EQ(f.HintLines[1]->text(), Q("моделирование движения зарядов,"));
    EXPECT_EQ(f.HintLines[2]->text(), Q("нажав на кнопку пуска: "));
    for (QLabel* l : f.HintLines) EXPECT_FALSE(l->isHidden());
}

// A window that generates into a system of its own.
struct GenerationHost : gravitation::TGenerationHost {
    // Records the request, then runs the real generation on this host's own system. The fixed seed
    // makes the random charges the same on each run, and the generator's refusal goes back to the
    // caller unchanged.
    TGenerationRefusal GenerateBodies(const TGenerationParameters& p, int) override {
        ++calls;
        last = p;
        gravitation::TSeededRandom random(11);
        return GeneratePlanetMassive(charges, p, random).Refused;
    }
    TChargeSystem charges;
    TGenerationParameters last;
    // Tells a refusal made by the dialog from one made by the generator: at 0 the request never
    // got this far.
    int calls = 0;
};

class ChargeGenerationTest : public ::testing::Test {
protected:
    // Must stay declared before g, which is constructed with a reference to it; members are built
    // in declaration order and destroyed in reverse.
    GenerationHost host;
    TGeneratePlanetsForm g{host};
    testsupport::MessageCapture messages;
};

TEST_F(ChargeGenerationTest, StartTextsAndNoThirdAxis) {
    EXPECT_EQ(g.windowTitle(), Q("Генерирование планет"));
    EXPECT_EQ(g.Label1->text(), Q("Количество генерируемых зарядов"));
    // The later tests rely on these start values. For instance, the outer radius 2 in Edit7 and
    // the mean mass 0.01 in Edit14 decide which single edits are refused.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {g.Edit1, "20"},    {g.Edit2, "-500"},   {g.Edit3, "500"},   {g.Edit4, "-500"},  {g.Edit5, "500"},
        {g.Edit6, "0"},     {g.Edit7, "2"},      {g.Edit8, "0.05"},  {g.Edit9, "1"},     {g.Edit10, "0.5"},
        {g.Edit11, "0.5"},  {g.Edit12, "0"},     {g.Edit13, "0.01"}, {g.Edit14, "0.01"}, {g.Edit15, "0.001"},
        {g.Edit21, "1E-8"}, {g.Edit22, "1E-10"}, {g.Edit16, "0.01"}, {g.Edit17, "0.02"}, {g.Edit18, "500"},
        {g.Edit20, "1000"},
    };
    for (const auto& [edit, text] : texts) EXPECT_EQ(edit->text(), Q(text)) << edit->objectName().toStdString();
    EXPECT_EQ(g.GroupBox9->title(), Q("Параметры задания заряда"));
    EXPECT_EQ(g.Edit21->parentWidget(), g.GroupBox9);
    EXPECT_EQ(g.Label31->text(), Q("Средний заряд"));
    EXPECT_TRUE(g.Edit19->isReadOnly());
    EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("Label22"))->text(), Q("Средний радиус"));
    EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("Label23"))->text(), Q("Плотность"));
    EXPECT_EQ(g.Button3->text(), Q("Вычислить средний радиус"));
    EXPECT_EQ(g.Label12->text(), Q("Скорость по оси Х"));
    // These controls still exist as members of the form, so they are checked for being hidden
    // rather than for being absent.
    for (QWidget* w : std::initializer_list<QWidget*>{g.Label26, g.ComboBox5, g.GroupBox8, g.ColorBox1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // The vector mode shows x and y only.
    g.ComboBox2->setCurrentIndex(2);
    EXPECT_FALSE(g.Edit10->isHidden());
    EXPECT_FALSE(g.Edit11->isHidden());
    EXPECT_TRUE(g.Edit23->isHidden());
    EXPECT_TRUE(g.Label30->isHidden());
}

TEST_F(ChargeGenerationTest, MeanRadiusIsTheBallOfTheMeanMass) {
    // Checks the radius by going back to the mass, m = ρ·4/3·π·r³, so the test doesn't repeat the
    // cube root it is checking.
    const auto ballMass = [](Extended r, Extended rho) { return rho * 4.0 / 3.0 * M_PI * r * r * r; };
    // At creation: 0.01 kg of density 1000, about 1.34 cm.
    const Extended r0 = platform::StrToFloat(platform::Text(g.Edit19));
    // The cube root of 3·0.01 / (4π·1000) is about 0.01337, which lies within 5e-5 of 0.0134.
    EXPECT_NEAR(r0, 0.0134, 5e-5);
    EXPECT_NEAR(ballMass(r0, 1000), 0.01, 1e-14);
    struct Case {
        const char *mass, *density;
    } cases[] = {{"0.08", "1000"}, {"0.01", "8000"}, {"2.5", "19320"}};
    for (const auto& c : cases) {
        const QString before = g.Edit19->text();
        g.Edit14->setText(Q(c.mass));
        g.Edit20->setText(Q(c.density));
        // Typing alone leaves the shown radius; the button computes it.
        EXPECT_EQ(g.Edit19->text(), before);
        // The handler is called directly because its bool result is needed; a click on the button
        // gives none back.
        ASSERT_TRUE(g.Button3Click());
        const Extended r = platform::StrToFloat(platform::Text(g.Edit19));
        // The ratio to the typed mass is compared with 1, so one relative tolerance suits masses
        // from 0.01 to 2.5.
        EXPECT_NEAR(ballMass(r, platform::StrToFloat(c.density)) / platform::StrToFloat(c.mass), 1, 1e-12);
    }
    // Eight times the mass doubles the radius.
    g.Edit14->setText(Q("0.01"));
    g.Edit20->setText(Q("1000"));
    g.Button3->click();
    const Extended small = platform::StrToFloat(platform::Text(g.Edit19));
    g.Edit14->setText(Q("0.08"));
    g.Button3->click();
    EXPECT_NEAR(platform::StrToFloat(platform::Text(g.Edit19)), 2 * small, 1e-14);
    // A mass or density that gives no ball is refused and the radius stays.
    const QString shown = g.Edit19->text();
    // Zero and -1 convert but aren't positive, while "x" doesn't convert; the three share one
    // message. The mass stays at a valid 0.08, so the density alone causes the refusal.
    for (const char* bad : {"0", "-1", "x"}) {
        g.Edit20->setText(Q(bad));
        EXPECT_FALSE(g.Button3Click());
        EXPECT_EQ(messages.Last(), "Средняя масса и плотность должны быть положительными числами");
        EXPECT_EQ(g.Edit19->text(), shown);
    }
}

TEST_F(ChargeGenerationTest, RefusedValuesChangeNothing) {
    // An empty message means that exactly one message must appear but its wording isn't compared.
    // Each row spoils one field against the start values: inner radius 3 exceeds outer 2, outer -1
    // is below zero, and a mass deviation of 0.01 equals the mean, so the lightest body could
    // weigh 0.01 - 0.01 = 0.
    struct Case {
        QLineEdit* edit;
        const char* text;
        std::string message;
    } cases[] = {
        {g.Edit1, "0", "Количество тел должно быть не меньше 1"},
        {g.Edit1, "-4", "Количество тел должно быть не меньше 1"},
        // More charges than a step in the window's thread can carry.
        {g.Edit1, "100001", "Количество генерируемых зарядов должно быть не больше 100000"},
        {g.Edit6, "3", "Внутренний радиус области должен быть не больше внешнего, внешний - не меньше нуля"},
        {g.Edit7, "-1", "Внутренний радиус области должен быть не больше внешнего, внешний - не меньше нуля"},
        {g.Edit15, "0.01",
         "Масса тел может получиться не больше нуля: отклонение массы должно быть меньше средней массы"},
        {g.Edit14, "-0.5",
         "Масса тел может получиться не больше нуля: отклонение массы должно быть меньше средней массы"},
        {g.Edit21, "1e400", ""},
        {g.Edit22, "заряд", ""},  // the conversion error's own text
        {g.Edit10, "", ""},       // a hidden field still has to convert
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " " + c.text);
        const QString old = c.edit->text();
        c.edit->setText(Q(c.text));
        // Cleared for each row so that the count of one below belongs to this refusal alone.
        messages.Clear();
        EXPECT_FALSE(g.Button1Click());
        ASSERT_EQ(messages.Count(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(messages.Last(), c.message);
        }
        // A refusal must come before the host is called and before Params is written, so a bad
        // last field can't leave half of the values stored.
        EXPECT_EQ(host.calls, 0);
        EXPECT_EQ(host.charges.NumberMovePoints, 0);
        EXPECT_EQ(g.Params.NumGenPlanets, 0);
        // The old text is put back so that the next row has only its own field wrong.
        c.edit->setText(old);
    }
    // The ring refusal holds only for the ring.
    g.Edit6->setText(Q("3"));
    // Inner radius 3 against outer 2 is still in the fields, but another region shape is selected
    // and the same numbers pass. This is also the first call that reaches the host.
    g.ComboBox1->setCurrentIndex(1);
    EXPECT_TRUE(g.Button1Click());
    EXPECT_EQ(host.calls, 1);
}

TEST_F(ChargeGenerationTest, OkGeneratesChargesAsTheFieldsSay) {
    g.Edit1->setText(Q("30"));
    g.Edit6->setText(Q("0.5"));
    g.Edit7->setText(Q("1.5"));
    // The mean and deviation give charges from -2.5e-8 to -1.5e-8, so the sign stays negative
    // throughout; this also shows that a negative mean is accepted.
    g.Edit21->setText(Q("-2e-8"));
    g.Edit22->setText(Q("5e-9"));
    g.Edit14->setText(Q("0.02"));
    g.Edit15->setText(Q("0.005"));
    // Typing a new mean mass doesn't refresh Edit19, so the radius has to be computed before OK
    // for it to match the mass of 0.02.
    g.Button3->click();
    g.ComboBox2->setCurrentIndex(0);  // rigid rotation with ω = Edit8
    g.Edit8->setText(Q("0.2"));
    g.Edit12->setText(Q("0"));
    g.Edit13->setText(Q("0"));
    ASSERT_TRUE(g.Button1Click());
    EXPECT_EQ(messages.Count(), 0u);
    const TChargeSystem& s = host.charges;
    ASSERT_EQ(s.NumberMovePoints, 30);
    const Extended r = platform::StrToFloat(platform::Text(g.Edit19));
    // Exact equality is right here: the radius handed on is the number shown in Edit19, not one
    // worked out again from mass and density.
    EXPECT_EQ(host.last.GenPointsR, r);
    EXPECT_EQ(g.Params.NumGenPlanets, 30);
    // Bodies are numbered from 1, so the last one is at index 30.
    for (int i = 1; i <= 30; ++i) {
        const auto& p = s.MovePoints[i];
        const auto& v = s.MovePointsVel[i];
        const Extended d = std::hypot(p.x, p.y);
        // The distance must lie in the ring set by Edit6 and Edit7, its inner radius 0.5 and its
        // outer radius 1.5.
        EXPECT_GE(d, 0.5);
        EXPECT_LE(d, 1.5);
        EXPECT_EQ(p.z, 0);
        EXPECT_GE(s.MovePointsKulon[i], -2.5e-8);
        EXPECT_LE(s.MovePointsKulon[i], -1.5e-8);
        // The mass runs from 0.02 - 0.005 to 0.02 + 0.005; the 1e-15 leaves room for rounding at
        // the two ends.
        EXPECT_GT(s.MovePointsMass[i], 0.015 - 1e-15);
        EXPECT_LT(s.MovePointsMass[i], 0.025 + 1e-15);
        EXPECT_EQ(s.MovePointsR[i], r);
        // A rigid rotation: v = ω × r, perpendicular to the radius, |v| = ω·d.
        EXPECT_NEAR(v.x * p.x + v.y * p.y, 0, 1e-12);
        // With ω = 0.2 a charge at distance 1 moves at 0.2 and one at 1.5 moves at 0.3.
        EXPECT_NEAR(std::hypot(v.x, v.y), 0.2 * d, 1e-12);
        // The speed alone would also fit a clockwise turn. This cross product equals ω·d², at
        // least 0.2·0.25 = 0.05 in this ring, and its sign fixes the direction.
        EXPECT_GT(p.x * v.y - p.y * v.x, 0);  // counter-clockwise
    }
}

TEST_F(ChargeGenerationTest, CancelGeneratesNothing) {
    g.Edit1->setText(Q("5"));
    // The typed 5 differs from the untouched count of 0 in Params, so reading the fields on cancel
    // would be noticed.
    g.Button2->click();
    EXPECT_EQ(host.calls, 0);
    EXPECT_EQ(g.Params.NumGenPlanets, 0);
}

TEST(ChargeManyPlanetsForm, OnlyTheCountAndItsLimits) {
    testsupport::MessageCapture messages;
    TManyPlanetsForm f;
    EXPECT_EQ(f.windowTitle(), Q("Добавление нескольких частиц на одной орбите"));
    EXPECT_EQ(f.Label1->text(), Q("Количество частиц:"));
    EXPECT_EQ(f.Edit1->text(), Q("2"));
    // The form isn't shown, so isVisibleTo asks whether the fields would appear if it were.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Edit5, f.Edit6, f.Edit7, f.Edit8})
        EXPECT_FALSE(w->isVisibleTo(&f));
    // The arrows stay within 2 … 10.
    f.UpDown2->StepBy(-5);
    EXPECT_EQ(f.Edit1->text(), Q("2"));
    // From 2, twenty steps would give 22; the count stops at 10 instead. These limits bind the
    // arrows only, as typed counts are accepted from 1 to 100000.
    f.UpDown2->StepBy(20);
    EXPECT_EQ(f.Edit1->text(), Q("10"));
    // Covers numbers below the minimum, a word, an empty field and a fraction; 2.5 is refused
    // rather than rounded.
    for (const char* bad : {"0", "-2", "два", "", "2.5"}) {
        f.Edit1->setText(Q(bad));
        f.sucs = false;
        // A marker value that none of the bad texts could produce, so a refused count that was
        // stored anyway would be seen.
        f.NumPlanets = 7;
        messages.Clear();
        EXPECT_FALSE(f.Button1Click()) << bad;
        EXPECT_EQ(messages.Last(), "Количество частиц должно быть целым числом от 1 до 100000");
        EXPECT_FALSE(f.sucs);
        EXPECT_EQ(f.NumPlanets, 7);
    }
    f.Edit1->setText(Q("4"));
    f.Button1->click();
    EXPECT_TRUE(f.sucs);
    EXPECT_EQ(f.NumPlanets, 4);
    f.Edit1->setText(Q("6"));
    f.Button2->click();
    // Cancel clears the success flag set by the earlier OK, while NumPlanets keeps 4 and ignores
    // the typed 6. The count alone therefore can't tell a caller whether the dialog was accepted;
    // sucs does.
    EXPECT_FALSE(f.sucs);
    EXPECT_EQ(f.NumPlanets, 4);
}

}  // namespace
