#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <numbers>

#include "mechanics/missile/MissileForm.h"
#include "mechanics/missile/MissileScene.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace missile;

// A generator that always gives `value` (clamped to the range asked for).
std::function<int(int)> Fixed(int value) {
    return [value](int k) { return std::min(value, k - 1); };
}

// Flies a shot to its end; returns how it ended.
TTickEnd FlyOut(TProjectile& p, Extended angle, Extended drag = 0) {
    p.Fire(angle, drag);
    for (int tick = 0; tick < 100000; ++tick) {
        const TTickEnd end = p.Calculation();
        if (end != TTickEnd::Flying) return end;
    }
    return TTickEnd::Flying;
}

// Where a shot with linear drag c and wind w lands, from the closed form
// of the motion, by bisection on the height.
Extended DragRange(Extended angleDeg, Extended c, Extended w) {
    const Extended a = angleDeg * std::numbers::pi / 180, g = 9.8;
    const Extended vx = 100 * std::cos(a), vy = 100 * std::sin(a);
    auto yAt = [&](Extended t) { return (vy + g / c) * (1 - std::exp(-c * t)) / c - g * t / c; };
    Extended lo = 1, hi = 100;
    for (int i = 0; i < 200; ++i) {
        const Extended mid = (lo + hi) / 2;
        (yAt(mid) > 0 ? lo : hi) = mid;
    }
    return w * lo + (vx - w) * (1 - std::exp(-c * lo)) / c;
}

TEST(Projectile, LandsWhereTheClosedFormPutsIt) {
    TProjectile p(Fixed(0));
    p.Task = TTask::NoDrag;
    struct Case {
        Extended angle;
    };
    for (Extended angle : {30.0, 45.0, 70.0}) {
        ASSERT_EQ(FlyOut(p, angle), TTickEnd::Landed);
        const Extended a = angle * std::numbers::pi / 180;
        EXPECT_NEAR(p.L, 100.0 * 100.0 * std::sin(2 * a) / 9.8, 0.2) << angle;
        EXPECT_NEAR(p.Time, 2 * 100 * std::sin(a) / 9.8, 0.002) << angle;
    }
    // Drag, and drag with a wind, against the solution of the linear law.
    p.Task = TTask::Drag;
    ASSERT_EQ(FlyOut(p, 30, 0.015), TTickEnd::Landed);
    EXPECT_NEAR(p.L, DragRange(30, 0.015, 0), 0.2);
    EXPECT_NEAR(p.L, 800.92, 0.2);
    p.Task = TTask::DragAndWind;
    p.Vvetra = 25;
    p.Fire(40, 0.02);
    while (p.Calculation() == TTickEnd::Flying) {}
    EXPECT_NEAR(p.L, DragRange(40, 0.02, 25), 0.2);
}

TEST(Projectile, ResultTexts) {
    TProjectile p(Fixed(0));
    EXPECT_EQ(p.GoalL, 1020);
    struct Case {
        Extended landing;
        const char* text;  // the whole text, or its start when it ends in "…"
    };
    const Case cases[] = {
        {1025, "Результат: попадание в цель"},   {1015, "Результат: попадание в цель"},
        {1025.5, "Результат: перелет на 5.5 м"}, {1014.5, "Результат: недолет на 5.5 м"},
        {1025.01, "Результат: перелет на 5.0…"}, {1234.5678, "Результат: перелет на 214.567 м"},
    };
    for (const Case& c : cases) {
        p.L = c.landing;
        p.x = c.landing;
        p.y = -1;
        EXPECT_EQ(p.Calculation(), TTickEnd::Landed);
        std::string expected = c.text;
        const std::string ellipsis = "…";
        if (expected.ends_with(ellipsis)) {
            expected.resize(expected.size() - ellipsis.size());
            EXPECT_EQ(p.Result.rfind(expected, 0), 0u) << p.Result;
            // The number is cut after 7 characters.
            EXPECT_EQ(p.Result.size(), expected.size() - 3 + 7 + std::string(" м").size());
        } else {
            EXPECT_EQ(p.Result, expected) << c.landing;
        }
    }
    // An angle of 0: down at once, short by nearly the whole distance.
    p.Task = TTask::NoDrag;
    EXPECT_EQ(FlyOut(p, 0), TTickEnd::Landed);
    EXPECT_LT(p.L, 0.2);
    EXPECT_EQ(p.Result.rfind("Результат: недолет на 1019.", 0), 0u);
}

TEST(Projectile, BarrierStopsLowShotsOnly) {
    TProjectile p(Fixed(0));
    p.Task = TTask::NoDrag;
    p.Wall = true;
    ASSERT_EQ(FlyOut(p, 30), TTickEnd::HitWall);
    EXPECT_EQ(p.Result, "Результат: снаряд попал в преграду");
    EXPECT_NEAR(p.x, 500, 0.1);
    // y(500) = 500 tan 30° − g·500² / (2·100²·cos² 30°) ≈ 125.3 m.
    EXPECT_NEAR(p.y, 125.34, 0.2);
    // Above 250 m at the barrier (60°: 376 m) it flies on.
    EXPECT_EQ(FlyOut(p, 60), TTickEnd::Landed);
}

TEST(Projectile, LabelsWindAndChecks) {
    TProjectile p(Fixed(17));
    EXPECT_EQ(p.GoalL, 1003);
    EXPECT_EQ(p.GoalText(), "1003 м");
    p.Vx = 88.4666666;
    p.Vy = 0;
    EXPECT_EQ(p.SpeedText(), "88.46м/с");
    p.Task = TTask::DragAndWind;
    p.NewGoal();
    EXPECT_EQ(p.Vvetra, 17 - 40);
    EXPECT_EQ(p.WindText(), "-23 м/с");
    EXPECT_TRUE(TProjectile::CheckDrag(-0.1));
    EXPECT_TRUE(TProjectile::CheckDrag(1000));
    EXPECT_FALSE(TProjectile::CheckDrag(0));
    EXPECT_FALSE(TProjectile::CheckDrag(999));
    // Without a chosen task the coefficients stay.
    TProjectile q(Fixed(0));
    q.c = 0.5;
    q.SetConditions(30, 0.01);
    EXPECT_EQ(q.c, 0.5);
}

TEST(ProjectileScene, GroundTargetCannonAndTrajectory) {
    TProjectile p(Fixed(0));  // target at 1020 m
    QImage b(555, 300, QImage::Format_RGB32);
    platform::TCanvas cv;
    const TSceneBounds s = DrawScene(cv, b, p);
    EXPECT_DOUBLE_EQ(s.MaxValue, 300.0 / 555 * 1100);
    EXPECT_EQ(cv.Pixel(100, 290), platform::RGBToColor(200, 200, 200));
    EXPECT_EQ(cv.Pixel(100, 200), platform::clWhite);
    const int gx = SceneX(1020, 555);
    EXPECT_EQ(gx, 520);
    EXPECT_EQ(cv.Pixel(gx, 280), platform::clBlue);
    EXPECT_EQ(cv.Pixel(SceneX(0, 555), 280), platform::clBlack);
    EXPECT_FALSE(ShowsTrajectory(p));
    p.Trajectory = {{0, 0}, {550, 300}};
    p.Wall = true;
    DrawScene(cv, b, p);
    // The barrier at 500 m, 250 m high; the red path through (275, 150).
    const int wx = SceneX(500, 555);
    EXPECT_EQ(cv.Pixel(wx, SceneY(100, 300, s.MaxValue)), platform::RGBToColor(128, 128, 128));
    EXPECT_EQ(cv.Pixel(SceneX(275, 555), SceneY(150, 300, s.MaxValue)), platform::clRed);
}

class MissileWindow : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
};

TEST_F(MissileWindow, ShotTaskChoiceAndBadAngle) {
    TForm1 f(Fixed(0));
    f.show();
    f.repaint();
    QApplication::processEvents();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("1020 м"));
    EXPECT_TRUE(f.Edit2->isHidden());
    f.ComboBox1->setCurrentIndex(2);
    EXPECT_FALSE(f.Edit2->isHidden());
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("0.015"));
    EXPECT_FALSE(f.Label12->isHidden());
    EXPECT_EQ(f.Label12->text(), QStringLiteral("-40 м/с"));
    f.Edit1->setText(QStringLiteral("тридцать"));
    f.Button1Click();
    EXPECT_FALSE(f.Timer1.isActive());
    EXPECT_EQ(messages.Count(), 1u);
    f.Edit1->setText(QStringLiteral("30"));
    f.Edit2->setText(QStringLiteral("-1"));
    f.Button1Click();
    EXPECT_FALSE(f.Timer1.isActive());
    f.ComboBox1->setCurrentIndex(0);
    f.Button1Click();
    ASSERT_TRUE(f.Timer1.isActive());
    for (int i = 0; i < 300 && f.Timer1.isActive(); ++i) f.Timer1Timer();
    EXPECT_FALSE(f.Timer1.isActive());
    EXPECT_TRUE(f.Label3->text().startsWith(QStringLiteral("Результат: недолет на 136.")));
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Quorvane  Полет снаряда - расчетное время 10.2")));
    // The landing speed stays shown.
    EXPECT_TRUE(f.Label9->text().endsWith(QStringLiteral("м/с")));
}

// Angles outside 0..90 degrees and angles that are no number: refused with
// the field's name, nothing fired; a shot in flight flies on.
TEST_F(MissileWindow, AnglesOutsideTheRangeAreRefusedNamingTheField) {
    const std::string range = "Значение поля \"Угол выстрела, гр\" должно быть больше 0 и не больше 90";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {{"0", range},
                 {"-10", range},
                 {"95", range},
                 {"1e300", range},
                 {"abc", "Поле «Угол выстрела, гр»: \"abc\" не является числом"}};
    TForm1 f(Fixed(0));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.ComboBox1->palette().color(QPalette::PlaceholderText),
              f.ComboBox1->palette().color(QPalette::ButtonText))
        << "the task shown before a choice is not drawn grey";
    f.Button1Click();
    f.Timer1Timer();
    ASSERT_TRUE(f.Timer1.isActive());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.Clear();
        const Extended x = f.Model.x;
        const std::size_t points = f.Model.Trajectory.size();
        f.Edit1->setText(QString::fromUtf8(c.text));
        f.Button1Click();
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_EQ(f.Model.x, x);
        EXPECT_EQ(f.Model.Trajectory.size(), points) << "the shot in flight was not restarted";
        EXPECT_TRUE(f.Timer1.isActive());
        EXPECT_EQ(f.Edit1->text(), QString::fromUtf8(c.text));
    }
    f.Edit1->setText(QStringLiteral("90"));
    messages.Clear();
    f.Button1Click();
    EXPECT_EQ(messages.Count(), 0u) << "straight up is a shot";
}

// A drag that drives the speed out of the finite numbers (set past the
// field's check): the flight stops with the quantity and the sub-step, and
// the projectile, its speed and its trajectory stay at the last finite tick.
TEST_F(MissileWindow, AShotThatIsNotFiniteStopsAtItsLastFiniteState) {
    TForm1 f(Fixed(0));
    f.show();
    QApplication::processEvents();
    f.Button1Click();
    f.Timer1Timer();
    f.Model.c = -1e5;
    Extended x = 0, vx = 0;
    int steps = 0;
    for (int i = 0; i < 20 && f.Timer1.isActive(); ++i) {
        x = f.Model.x;
        vx = f.Model.Vx;
        steps = f.Model.Steps;
        f.Timer1Timer();
    }
    EXPECT_FALSE(f.Timer1.isActive());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "Расчет остановлен на шаге " + std::to_string(steps + 40) +
                                   ": величина «положение снаряда» перестала быть конечным числом");
    EXPECT_EQ(f.Model.x, x);
    EXPECT_EQ(f.Model.Vx, vx);
    EXPECT_EQ(f.Model.Steps, steps);
    ASSERT_FALSE(f.Model.Trajectory.empty());
    EXPECT_EQ(f.Model.Trajectory.back().first, x) << "the last point drawn is the state kept";
    EXPECT_FALSE(f.Label9->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << f.Label9->text().toStdString();
    EXPECT_FALSE(f.Label9->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << f.Label9->text().toStdString();
    // A sane shot flies again.
    f.Model.c = 0;
    f.Button1Click();
    f.Timer1Timer();
    EXPECT_EQ(f.Model.Trajectory.size(), 1u);
    EXPECT_TRUE(std::isfinite(f.Model.x));
    EXPECT_EQ(messages.Count(), 1u);
}

}  // namespace
