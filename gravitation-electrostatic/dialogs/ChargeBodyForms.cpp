/*
 * Builds the charge dialog and the list of moving charges by rearranging the widgets of the shared
 * gravitation dialogs and adding charge, density and sign controls. In the charge dialog a Prepare
 * method first sets TypeOperation and the mode, the bars and sign buttons then write into the
 * edits, and SetParameters reads the edits back, checks them and adds or edits a charge in the
 * model. KulonPositive and KulonDetermed tie the sign buttons to the charge bar, which writes
 * nothing until a sign is set. The list keeps the charges it loaded beside scaled copies, and
 * Apply writes the copies to the model.
 */
#include "gravitation-electrostatic/dialogs/ChargeBodyForms.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

#include "gravitation-electrostatic/dialogs/BallRadius.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace electrostatic {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::Text;

namespace {

// The range is set before the position, because QSlider clamps a value to the range in force at
// that moment.
QSlider* Bar(QWidget* parent, const char* name, int min, int max, int position, int x, int y, int w) {
    auto* t = Named(new QSlider(Qt::Horizontal, parent), name);
    t->setGeometry(x, y, w, 26);
    t->setRange(min, max);
    t->setValue(position);
    return t;
}

// Quiet conversion: text that is no number gives nullopt and no message, so ShowRadius can use it
// on half-typed fields.
std::optional<Extended> Number(const QLineEdit* e) {
    return platform::TryParseReal(Text(e), platform::DecimalSeparator());
}

inline constexpr const char* kNotNumbers = "Значения должны быть конечными числами";

}  // namespace

// ---------------------------------------------------------------- charge dialog

TPlanetForm::TPlanetForm(TChargeSystem& system, QWidget* parent)
    : gravitation::TPlanetFormOf<TElectrostatic>(system, parent) {
    setFixedSize(470, 450);
    PageControl1->setGeometry(4, 4, 462, 400);
    // No colour page: charges are coloured by their sign.
    PageControl1->removeTab(1);
    QWidget* p = TabSheet1;
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->resize(170, e->height());
    Label3->move(228, Label3->y());
    Edit3->move(258, Edit3->y());
    Label4->move(228, Label4->y());
    Edit4->move(258, Edit4->y());

    Label5->move(8, 80);
    Edit5->setGeometry(80, 76, 150, Edit5->height());
    Edit5->setText(Num(0.1));
    MakeLabel(p, "Label14", QStringLiteral("кг"), 236, 80);
    // The middle position agrees with the text of Edit5: 25.6 · 0.5^8 = 0.1 kg.
    TrackBar1 = Bar(p, "TrackBar1", 0, 100, 50, 290, 74, 156);

    Label13 = MakeLabel(p, "Label13", {}, 8, 112);
    Label10->setText(QStringLiteral("Заряд"));
    Label10->setGeometry(8, 140, 70, Label10->height());
    Label10->show();
    Edit9->setGeometry(80, 136, 150, Edit9->height());
    Edit9->clear();
    Edit9->show();
    MakeLabel(p, "Label15", QStringLiteral("Кл"), 236, 140);
    // This bar also starts in the middle, but Edit9 stays empty until a sign is chosen, since the
    // bar alone cannot tell +1e-5 from -1e-5.
    TrackBar2 = Bar(p, "TrackBar2", 0, 100, 50, 290, 134, 156);
    BitBtn1 = MakeButton(p, "BitBtn1", QStringLiteral("Положительный"), 80, 166);
    BitBtn2 = MakeButton(p, "BitBtn2", QStringLiteral("Отрицательный"), 230, 166);
    // Button4 lies on the same spot as BitBtn1. SetSign and ClearSign show either the pair or
    // Button4, so the two do not cover each other.
    Button4 = MakeButton(p, "Button4", QStringLiteral("Поменять знак"), 80, 166);
    for (QPushButton* b : {BitBtn1, BitBtn2, Button4}) b->resize(140, 25);
    // Needs Label13 and the three sign buttons, so it runs only after they are made.
    ClearSign();

    // The drawn-radius edit of the shared dialog holds the density here.
    UpDown1->SetAssociate(nullptr);
    UpDown1->hide();
    // Qt hides a widget when its parent changes, so the label and the edit moved to this page each
    // need their own show().
    Label7->setParent(p);
    Label7->setText(QStringLiteral("Плотность"));
    Label7->move(8, 208);
    Label7->adjustSize();
    Label7->show();
    Edit7->setParent(p);
    Edit7->setGeometry(80, 204, 150, Edit7->height());
    Edit7->setText(QStringLiteral("1000"));
    Edit7->show();
    MakeLabel(p, "Label16", QStringLiteral("кг/м3"), 236, 208);
    // Position 5 selects DensityArray[5] = 1000, the same density as the text of Edit7.
    TrackBar3 = Bar(p, "TrackBar3", 1, 10, 5, 290, 202, 156);
    Label6->move(8, 240);
    Edit6->setGeometry(80, 236, 150, Edit6->height());
    Edit6->setReadOnly(true);
    Edit6->clear();
    MakeLabel(p, "Label17", QStringLiteral("м"), 236, 240);

    GroupBox2->setGeometry(8, 272, 440, 56);
    Label8->move(10, 26);
    Edit8->setGeometry(72, 22, 250, Edit8->height());
    Button3 = MakeButton(p, "Button3", QStringLiteral("Рассчитать скорость на круговой орбите"), 8, 334);
    Button3->resize(300, 25);
    Button3->hide();

    Button1->move(130, 414);
    Button2->move(250, 414);
    // Connected after the starting positions are set, so building the dialog does not run the
    // handlers and overwrite the starting texts.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The radius of the default mass and density shows from the start.
    ShowRadius();
}

// The cut-off at 1e-15 keeps zero and negative masses away from the logarithm in BallRadius. The
// density is not tested here: a caller must pass one above 0, as ShowRadius and SetParameters do.
Extended TPlanetForm::RadiusOf(Extended m, Extended rho) { return m <= 1e-15 ? 0 : BallRadius(m, rho); }

void TPlanetForm::ShowRadius() {
    const auto m = Number(Edit5), rho = Number(Edit7);
    // A field being typed that is no number yet leaves the radius shown.
    if (!m || !rho || !(*rho > 0)) return;
    Edit6->setText(Num(RadiusOf(*m, *rho)));
}

// Fills the fields from the values of one body. For a stationary charge the velocity edits keep
// their old texts, which SetParameters does not read in that mode.
void TPlanetForm::GetParameters(Extended x, Extended y, Extended Vx, Extended Vy, Extended m, Extended kln, Extended r,
                                const std::string& Name, int NumberPlanet) {
    Edit1->setText(Num(x));
    Edit2->setText(Num(y));
    if (!Stat) {
        Edit3->setText(Num(Vx));
        Edit4->setText(Num(Vy));
    }
    Edit5->setText(Num(m));
    Edit9->setText(Num(kln));
    Edit6->setText(Num(r));
    Edit8->setText(platform::ToQ(Name));
    // Kept for the confirmation: SetParameters uses this number, counted from 1, to find the
    // charge to replace.
    NumberOperationPlanet = NumberPlanet;
}

// All fields are read and checked before the first call to the model, so a refused value leaves
// the model as it was. The radius is computed anew from mass and density instead of being read
// from Edit6.
bool TPlanetForm::SetParameters() {
    // The charge has no value before a sign is chosen: say what to do.
    if (!KulonDetermed && Text(Edit9).empty()) {
        platform::ShowMessage("Поле «Заряд» пусто: выберите знак заряда (\"Положительный\" или \"Отрицательный\")");
        return false;
    }
    const auto velocity = [](const QLineEdit* e) {
        // An empty velocity field counts as 0.
        return Text(e).empty() ? 0 : platform::FieldFloat(e);
    };
    const Extended x = platform::FieldFloat(Edit1);
    const Extended y = platform::FieldFloat(Edit2);
    Extended vx = 0, vy = 0;
    // Velocities are read only where they are used; leftover text in Edit3 or Edit4 cannot block a
    // stationary charge or the several-charges mode.
    if (!Stat && TypeOperation != 3) {
        vx = velocity(Edit3);
        vy = velocity(Edit4);
    }
    const Extended m = platform::FieldFloat(Edit5);
    const Extended q = platform::FieldFloat(Edit9);
    const Extended rho = platform::FieldFloat(Edit7);
    // Comes before the comparisons below, which would let an infinite mass or density through.
    if (!gravitation::FiniteOrSay({x, y, vx, vy, m, q, rho})) return false;
    // A ball needs a mass and a density to have a radius.
    if (!(m > 0)) {
        platform::ShowMessage("Масса заряда должна быть больше нуля");
        return false;
    }
    if (!(rho > 0)) {
        platform::ShowMessage("Плотность должна быть больше нуля");
        return false;
    }
    const Extended r = RadiusOf(m, rho);
    const std::string name = Text(Edit8);
    if (TypeOperation == 1)
        return Stat ? system_.AddStatPlanet(StatCharge(x, y, m, q, r, name))
                    : system_.AddMovePlanet(MoveCharge(x, y, vx, vy, m, q, r, name));
    if (TypeOperation == 2) {
        const int count = Stat ? system_.NumberStatPoints : system_.NumberMovePoints;
        // Bodies are numbered from 1 to count. A number outside that range, for instance after the
        // model has lost bodies, must not reach the edit call.
        if (NumberOperationPlanet < 1 || NumberOperationPlanet > count) return false;
        return Stat ? system_.EditStatPlanet(NumberOperationPlanet, StatCharge(x, y, m, q, r, name))
                    : system_.EditMovePlanet(NumberOperationPlanet, MoveCharge(x, y, vx, vy, m, q, r, name));
    }
    // No body is added in this mode. The radius goes into Edit6 because
    // ParametersForManyPlanetsOnOrbita takes it from there, and the flag records that the values
    // passed the checks.
    if (TypeOperation == 3) {
        Edit6->setText(Num(r));
        ManyPlanetsSucs = true;
    }
    return true;
}

// Reads the texts of the edits again instead of stored numbers, so nothing may rewrite those
// fields between the confirmation and this call.
void TPlanetForm::ParametersForManyPlanetsOnOrbita(Extended& m, Extended& kln, Extended& r, std::string& Name) const {
    // Called after a confirmed SetParameters, which checked these fields.
    m = platform::FieldFloat(Edit5);
    kln = platform::FieldFloat(Edit9);
    r = platform::FieldFloat(Edit6);
    Name = Text(Edit8);
}

void TPlanetForm::ShowSignLabel(bool positive) {
    Label13->setText(positive ? QStringLiteral("Заряд положительный") : QStringLiteral("Заряд отрицательный"));
    platform::StyleLabel(Label13, positive ? QColor(255, 0, 0) : QColor(0, 0, 255), true, false);
    Label13->adjustSize();
}

// Changes the state and the look but leaves Edit9 alone. That lets ShowMoveBody and ShowStatBody
// set the sign of a stored charge and then show its exact value, while the sign buttons follow
// with SetKulonByTrackBar.
void TPlanetForm::SetSign(bool positive) {
    KulonPositive = positive;
    KulonDetermed = true;
    ShowSignLabel(positive);
    BitBtn1->hide();
    BitBtn2->hide();
    Button4->show();
}

void TPlanetForm::ClearSign() {
    KulonDetermed = false;
    Label13->setText(QStringLiteral("Заряд (знак неопределен)"));
    platform::StyleLabel(Label13, QColor(0, 0, 0), true, false);
    Label13->adjustSize();
    BitBtn1->show();
    BitBtn2->show();
    Button4->hide();
}

void TPlanetForm::SetKulonByTrackBar() {
    if (!KulonDetermed) return;
    const Extended t = TrackBar2->value() / 100.0;
    // The fourth power gives fine steps near zero: position 50 gives 1.6e-4 · 0.0625 = 1e-5,
    // position 10 gives 1.6e-8 and position 100 the full 1.6e-4.
    const Extended q = MaxTBKulon * t * t * t * t;
    Edit9->setText(Num(KulonPositive ? q : -q));
}

void TPlanetForm::TrackBar1Change() {
    const Extended t = TrackBar1->value() / 100.0;
    const Extended t2 = t * t, t4 = t2 * t2;
    // The eighth power spreads the bar over many orders of magnitude: position 100 gives 25.6 kg
    // and position 50 gives 0.1 kg.
    Extended m = MaxTBMass * t4 * t4;
    // Catches position 0, where the product is 0. The replacement lies above the 1e-15 limit of
    // RadiusOf, so the radius stays above 0; position 1 already gives 2.56e-15 and is kept.
    if (m < 1e-15) m = 2e-15;
    Edit5->setText(Num(m));
    ShowRadius();
}

void TPlanetForm::TrackBar3Change() {
    // The position is used directly as the index, so the bar's range 1 to 10 must match the array.
    // Entry 0 is a filler that the bar cannot reach.
    Edit7->setText(Num(DensityArray[static_cast<std::size_t>(TrackBar3->value())]));
    ShowRadius();
}

void TPlanetForm::BitBtn1Click() {
    // The sign must come first: SetKulonByTrackBar returns at once while KulonDetermed is false.
    SetSign(true);
    SetKulonByTrackBar();
    ShowRadius();
}

void TPlanetForm::BitBtn2Click() {
    SetSign(false);
    SetKulonByTrackBar();
    ShowRadius();
}

void TPlanetForm::Button4Click() {
    SetSign(!KulonPositive);
    // The size is taken from the bar and not from the text in Edit9: with the bar at 50, a change
    // from plus to minus writes -1e-5.
    SetKulonByTrackBar();
}

// Completes what PrepareOrbit began: the orbit radius, direction, centre and centre velocity come
// from its members, the charge, mass and position from the edits. On failure "Ok" remains disabled
// and the button stays visible for another try.
bool TPlanetForm::Button3Click() {
    const auto q = Number(Edit9), m = Number(Edit5), x = Number(Edit1), y = Number(Edit2);
    if (!q || !m || !x || !y) {
        platform::ShowMessage(kNotNumbers);
        return false;
    }
    // The speed divides by the mass and the orbit radius.
    if (!(*m > 0) || !(RaiusOrbita > 0)) {
        platform::ShowMessage("Скорость на круговой орбите определена только для положительных массы и радиуса орбиты");
        return false;
    }
    // Setting m·v²/R equal to Grv·|Q·q|/R² gives this speed. The absolute value makes it
    // independent of the signs, and a zero charge on either side gives speed 0, leaving just the
    // centre's velocity.
    const Extended v = std::sqrt(std::fabs(Q * *q) * Grv / (*m * RaiusOrbita));
    Extended w = v / RaiusOrbita;
    if (ChasStrelka) w = -w;
    const Extended dx = *x - center_x, dy = *y - center_y;
    // The velocity is the offset from the centre turned by 90 degrees and multiplied by w, plus
    // the motion of the centre. With offset (2, 0), R = 2 and v = 4, w is 2 and the result is (0,
    // 4); ChasStrelka turns it into (0, -4).
    Edit3->setText(Num(-w * dy + pVx));
    Edit4->setText(Num(w * dx + pVy));
    Button1->setEnabled(true);
    Button3->hide();
    return true;
}

// QDialog sends both accept and reject through done, so the reset happens whichever way the dialog
// is closed.
void TPlanetForm::done(int r) {
    Button3->hide();
    Button1->setEnabled(true);
    gravitation::TPlanetFormOf<TElectrostatic>::done(r);
}

// Sets only the position and the mode. Mass, charge, sign, density and name stay as the last use
// left them.
void TPlanetForm::PrepareAdd(Extended x, Extended y) {
    TypeOperation = 1;
    SetStationary(false);
    Edit1->setText(Num(x));
    Edit2->setText(Num(y));
    // An orbit tool may have left the velocity button and a disabled "Ok".
    Button3->hide();
    Button1->setEnabled(true);
    setWindowTitle(QStringLiteral("Добавление подвижной частицы"));
}

void TPlanetForm::ShowMoveBody(int i) {
    const auto& c = system_;
    setWindowTitle(QStringLiteral("Редактирование подвижной частицы"));
    const Extended q = c.MovePointsKulon[i];
    // A neutral charge leaves the sign state as it was.
    if (q != 0) SetSign(q > 0);
    // SetSign is skipped for a neutral charge, so the buttons are switched here as well.
    BitBtn1->hide();
    BitBtn2->hide();
    Button4->show();
    GetParameters(c.MovePoints[i].x, c.MovePoints[i].y, c.MovePointsVel[i].x, c.MovePointsVel[i].y, c.MovePointsMass[i],
                  q, c.MovePointsR[i], c.MovePointsNames[i], i);
}

void TPlanetForm::ShowStatBody(int j) {
    const auto& c = system_;
    setWindowTitle(QStringLiteral("Редактирование стационарной частицы"));
    const Extended q = c.StatPointsKulon[j];
    if (q != 0) SetSign(q > 0);
    BitBtn1->hide();
    BitBtn2->hide();
    Button4->show();
    GetParameters(c.StatPoints[j].x, c.StatPoints[j].y, 0, 0, c.StatPointsMass[j], q, c.StatPointsR[j],
                  c.StatPointsNames[j], j);
}

void TPlanetForm::PrepareEdit(bool stationary, int number) {
    TypeOperation = 2;
    // Must precede the filling of the fields, because GetParameters tests Stat to decide whether
    // to write the velocities.
    SetStationary(stationary);
    // An orbit tool may have left the velocity button and a disabled "Ok".
    Button3->hide();
    Button1->setEnabled(true);
    if (stationary)
        ShowStatBody(number);
    else
        ShowMoveBody(number);
}

void TPlanetForm::PrepareOrbit(const TChargeOrbitCentre& centre, Extended CoulombFactor, bool clockwise, Extended x,
                               Extended y, bool several) {
    SetStationary(false);
    Edit1->setText(Num(x));
    Edit2->setText(Num(y));
    RaiusOrbita = centre.r;
    ChasStrelka = clockwise;
    Grv = CoulombFactor;
    Q = centre.Q;
    center_x = centre.cx;
    center_y = centre.cy;
    pVx = centre.cvx;
    pVy = centre.cvy;
    // Opposite to the centre's sign; about a neutral centre any sign orbits
    // (no force), and it is positive.
    const bool positive = !(centre.Q > 1e-20);
    KulonPositive = positive;
    ShowSignLabel(positive);
    if (several) {
        Button3->hide();
        Button1->setEnabled(true);
        // Cleared before each showing, so a cancelled dialog cannot leave the true of an earlier
        // confirmation behind.
        ManyPlanetsSucs = false;
        TypeOperation = 3;
        setWindowTitle(QStringLiteral("Добавление нескольких частиц"));
    } else {
        // Set before the next call, which would otherwise leave the charge field unwritten.
        KulonDetermed = true;
        SetKulonByTrackBar();
        Button3->show();
        Button1->setEnabled(false);
        TypeOperation = 1;
        setWindowTitle(QStringLiteral("Добавление подвижной частицы"));
    }
}

// ---------------------------------------------------------------- list

TListPlanetForm::TListPlanetForm(TChargeSystem& system, QWidget* parent)
    : gravitation::TListPlanetFormOf<TElectrostatic>(system, parent) {
    // The charge bar takes the drawn radius's place, second from the top.
    Label4->setText(QStringLiteral("Изменение заряда"));
    Label4->adjustSize();
    // Measured before anything moves; the bars must be evenly spaced. With bars at 10, 60, 110 and
    // 160 the step is 50: the charge goes from 160 to 60, and the other two pairs each move down
    // by 50.
    const int step = TrackBar2->y() - TrackBar1->y();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, TrackBar3, Label2, TrackBar2, Label4, TrackBar4}) {
        const bool charge = w == Label4 || w == TrackBar4;
        w->move(w->x(), charge ? w->y() - 2 * step : w->y() + step);
    }
}

void TListPlanetForm::SetParameters() {
    // The shared version runs first: it loads Rad, and the texts it puts in columns 4 and 5 are
    // replaced below.
    gravitation::TListPlanetFormOf<TElectrostatic>::SetParameters();
    // The charge takes the radius's column and the radius the drawn radius's.
    const int n = system_.NumberMovePoints;
    // One element more than there are charges, because index 0 stays unused and index i belongs to
    // body i.
    Kulons.assign(static_cast<std::size_t>(n) + 1, 0);
    Ch_Kulons.assign(static_cast<std::size_t>(n) + 1, 0);
    Cell(0, 4, QStringLiteral("Заряд"));
    Cell(0, 5, QStringLiteral("Радиус"));
    for (int i = 1; i <= n; ++i) {
        Kulons[i] = Ch_Kulons[i] = system_.MovePointsKulon[i];
        Cell(i, 4, Num(Kulons[i]));
        Cell(i, 5, Num(Rad[i]));
    }
}

// Multiplies the loaded values, not the last result, so moves of a bar do not build up: a charge
// of 1e-8 becomes 6e-8 at position 150 and is 1e-8 again at 100. The vector `to` must be at least
// as long as `from`.
void TListPlanetForm::Scale(const QSlider* bar, const std::vector<Extended>& from, std::vector<Extended>& to,
                            int column) {
    const Extended k = Factor(bar->value());
    for (std::size_t i = 1; i < from.size(); ++i) {
        to[i] = k * from[i];
        Cell(static_cast<int>(i), column, Num(to[i]));
    }
}

void TListPlanetForm::TrackBar4Change() { Scale(TrackBar4, Kulons, Ch_Kulons, 4); }
void TListPlanetForm::TrackBar2Change() { Scale(TrackBar2, Vels, Ch_Vels, 2); }
// Column 5, because SetParameters gave column 4 to the charge.
void TListPlanetForm::TrackBar3Change() { Scale(TrackBar3, Rad, Ch_Rad, 5); }

void TListPlanetForm::Apply() {
    gravitation::TListPlanetFormOf<TElectrostatic>::Apply();
    // The model may hold a different number of bodies than when the list was loaded, so the
    // smaller count limits the loop. If nothing was loaded, the size less 1 is -1 and the loop
    // does not run.
    const int n = std::min(system_.NumberMovePoints, static_cast<int>(Kulons.size()) - 1);
    for (int i = 1; i <= n; ++i) system_.MovePointsKulon[i] = Ch_Kulons[i];
}

}  // namespace electrostatic
