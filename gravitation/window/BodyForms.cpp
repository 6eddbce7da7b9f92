/*
 * Builds and runs two dialogs over a body system held by reference, which must outlive them: one
 * adds or edits a single body, the other rescales the moving bodies with sliders. For the first,
 * the caller sets the body kind and the operation, fills the fields from the model when editing,
 * and Ok converts and checks the texts before the model is touched. The second takes a snapshot of
 * the model in SetParameters, lets each slider compute scaled copies from that snapshot, and
 * writes the copies back in Apply. Body numbers and the arrays indexed by them start at 1.
 */
#include "gravitation/window/BodyForms.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace gravitation {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::Text;

// Stops at the first infinite or NaN value, so one message appears however many fields are bad. An
// empty list passes.
bool FiniteOrSay(std::initializer_list<Extended> values) {
    for (Extended v : values)
        if (!std::isfinite(v)) {
            platform::ShowMessage("Значения должны быть конечными числами");
            return false;
        }
    return true;
}

// ---------------------------------------------------------------- body dialog

template <class V>
TPlanetFormOf<V>::TPlanetFormOf(SystemType& system, QWidget* parent) : QDialog(parent), system_(system) {
    setObjectName(QStringLiteral("PlanetForm"));
    setFixedSize(422, 387);
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(4, 4, 414, 336);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Основные параметры"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Дополнительные"));
    QWidget* p = TabSheet1;
    // The last two parameters are references to member pointers, so one call creates both widgets
    // and stores them. The label sits 4 pixels below the top of the edit, which starts 30 to the
    // right: for X at 8, 10 the label goes to 8, 14 and the edit to 38, 10.
    const auto row = [p](const char* label, const char* edit, const QString& caption, int x, int y, QLabel*& l,
                         QLineEdit*& e) {
        l = MakeLabel(p, label, caption, x, y + 4);
        e = MakeEdit(p, edit, QStringLiteral("0"), x + 30, y, 150);
    };
    row("Label1", "Edit1", QStringLiteral("X:"), 8, 10, Label1, Edit1);
    row("Label2", "Edit2", QStringLiteral("Y:"), 8, 40, Label2, Edit2);
    row("Label10", "Edit9", QStringLiteral("Z:"), 8, 70, Label10, Edit9);
    row("Label3", "Edit3", QStringLiteral("Vx:"), 205, 10, Label3, Edit3);
    row("Label4", "Edit4", QStringLiteral("Vy:"), 205, 40, Label4, Edit4);
    row("Label11", "Edit10", QStringLiteral("Vz:"), 205, 70, Label11, Edit10);
    Label5 = MakeLabel(p, "Label5", QStringLiteral("масса"), 8, 114);
    Edit5 = MakeEdit(p, "Edit5", QStringLiteral("1"), 70, 110, 150);
    Label6 = MakeLabel(p, "Label6", QStringLiteral("Радиус"), 8, 144);
    Edit6 = MakeEdit(p, "Edit6", QStringLiteral("1"), 70, 140, 150);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Способ  задания габаритов планеты"), p), "GroupBox1");
    GroupBox1->setGeometry(230, 104, 170, 64);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("По радиусу"), GroupBox1), "RadioButton1");
    RadioButton1->move(8, 18);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("По плотности"), GroupBox1), "RadioButton2");
    RadioButton2->move(8, 38);
    RadioButton1->setChecked(true);
    GroupBox1->hide();
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Дополнительные данные"), p), "GroupBox2");
    GroupBox2->setGeometry(8, 180, 390, 110);
    Label7 = MakeLabel(GroupBox2, "Label7", QStringLiteral("Видимый радиус"), 10, 28);
    Edit7 = MakeEdit(GroupBox2, "Edit7", QStringLiteral("3"), 130, 24, 60);
    UpDown1 = Named(new platform::UpDown(GroupBox2), "UpDown1");
    UpDown1->setGeometry(190, 24, 17, 21);
    UpDown1->SetAssociate(Edit7);
    // This range bounds UpDown1 only. The value used is the text of Edit7, which ReadVisibleRadius
    // accepts up to 255. Position 3 agrees with the text Edit7 starts with.
    UpDown1->SetRange(0, 20);
    UpDown1->SetPosition(3);
    Label8 = MakeLabel(GroupBox2, "Label8", QStringLiteral("Имя"), 10, 64);
    Edit8 = MakeEdit(GroupBox2, "Edit8", {}, 130, 60, 200);

    RadioGroup1 = Named(new QGroupBox(QStringLiteral("Способ задания цвета"), TabSheet2), "RadioGroup1");
    RadioGroup1->setGeometry(8, 8, 200, 70);
    RadioGroup1Item0 = new QRadioButton(QStringLiteral("Автоматический"), RadioGroup1);
    RadioGroup1Item0->setGeometry(10, 20, 180, 20);
    RadioGroup1Item1 = new QRadioButton(QStringLiteral("Ручной"), RadioGroup1);
    RadioGroup1Item1->setGeometry(10, 44, 180, 20);
    RadioGroup1Item0->setChecked(true);
    // Qt emits clicked for a click but not for setChecked, so the setChecked calls here and in
    // SetAutoColors do not come back through RadioGroup1Click.
    connect(RadioGroup1Item0, &QRadioButton::clicked, this, [this] { RadioGroup1Click(0); });
    connect(RadioGroup1Item1, &QRadioButton::clicked, this, [this] { RadioGroup1Click(1); });
    GroupBox3 = Named(new QGroupBox(QStringLiteral("Выбор цвета"), TabSheet2), "GroupBox3");
    GroupBox3->setGeometry(8, 90, 260, 70);
    Label9 = MakeLabel(GroupBox3, "Label9", QStringLiteral("Цвет"), 10, 30);
    ColorBox1 = Named(new platform::TColorBox(GroupBox3), "ColorBox1");
    ColorBox1->setGeometry(60, 26, 180, 22);
    // Agrees with AutoCol starting as true: the colour choice is shown in manual mode only.
    GroupBox3->hide();
    // A plane variant has no z.
    if constexpr (V::Dim != 3)
        for (QWidget* w : std::initializer_list<QWidget*>{Label10, Edit9, Label11, Edit10}) w->hide();

    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 110, 350);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 230, 350);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Call this before GetParameters and SetParameters, since both look at Stat to decide whether the
// velocity fields count. The z velocity needs its own condition, or switching a plane variant back
// to a moving body would bring up the fields its constructor hid.
template <class V>
void TPlanetFormOf<V>::SetStationary(bool stationary) {
    Stat = stationary;
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit3, Label4, Edit4}) w->setVisible(!stationary);
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit10}) w->setVisible(V::Dim == 3 && !stationary);
}

// Keeps the flag, the radio buttons and the colour box in step. Checking one button unchecks the
// other, because radio buttons with the same parent are exclusive by default.
template <class V>
void TPlanetFormOf<V>::SetAutoColors(bool autoColors) {
    AutoCol = autoColors;
    (autoColors ? RadioGroup1Item0 : RadioGroup1Item1)->setChecked(true);
    GroupBox3->setVisible(!autoColors);
}

template <class V>
void TPlanetFormOf<V>::RadioGroup1Click(int item) {
    SetAutoColors(item == 0);
}

// Fills the texts only; the model is not changed. NumberPlanet is remembered as the body that a
// later edit will replace.
template <class V>
void TPlanetFormOf<V>::GetParameters(Extended x, Extended y, Extended z, Extended Vx, Extended Vy, Extended Vz,
                                     Extended m, Extended r, int VisR, const std::string& Name, int NumberPlanet) {
    Edit1->setText(Num(x));
    Edit2->setText(Num(y));
    Edit9->setText(Num(z));
    // For a stationary body the hidden velocity texts keep whatever they held before.
    if (!Stat) {
        Edit3->setText(Num(Vx));
        Edit4->setText(Num(Vy));
        Edit10->setText(Num(Vz));
    }
    Edit5->setText(Num(m));
    RadioButton1->setChecked(true);
    Edit6->setText(Num(r));
    UpDown1->SetPosition(VisR);
    // Written after the position so that Edit7 ends with exactly VisR, even when it lies above the
    // 20 that UpDown1 reaches.
    Edit7->setText(QString::number(VisR));
    Edit8->setText(platform::ToQ(Name));
    NumberOperationPlanet = NumberPlanet;
}

// All conversions come first and may throw, so a bad text leaves before the system is called. The
// range checks follow, and only then does the add or edit run, whose own result is passed on to
// the caller.
template <class V>
bool TPlanetFormOf<V>::SetParameters() {
    constexpr bool space = V::Dim == 3;
    const Extended x = platform::FieldFloat(Edit1);
    const Extended y = platform::FieldFloat(Edit2);
    // A plane variant takes 0 without reading Edit9, so a leftover text in that hidden field
    // cannot cause a conversion error.
    const Extended z = space ? platform::FieldFloat(Edit9) : 0;
    Extended vx = 0, vy = 0, vz = 0;
    if (!Stat) {
        vx = platform::FieldFloat(Edit3);
        vy = platform::FieldFloat(Edit4);
        if constexpr (space) vz = platform::FieldFloat(Edit10);
    }
    const Extended m = platform::FieldFloat(Edit5);
    const Extended r = platform::FieldFloat(Edit6);
    std::optional<MoveExtra> moveExtra;
    std::optional<StatExtra> statExtra;
    // Just one of the two optionals is filled, the one for the current body kind. Later lines may
    // dereference it only under the same Stat test.
    if (Stat)
        statExtra = ReadStatExtra();
    else
        moveExtra = ReadMoveExtra();
    if (!FiniteOrSay({x, y, z, vx, vy, vz, m, r})) return false;
    // No message here: an empty optional means the reading hook has already told the user why.
    if (Stat ? !statExtra : !moveExtra) return false;
    const std::string name = Text(Edit8);
    const TBodyVector3 pos{x, y, z};
    if (TypeOperation == 1)
        return Stat ? system_.AddStatPlanet(TStatBody<V>{pos, m, r, name, *statExtra})
                    : system_.AddMovePlanet(TMoveBody<V>{pos, {vx, vy, vz}, m, r, name, *moveExtra});
    if (TypeOperation == 2) {
        const int count = Stat ? system_.NumberStatPoints : system_.NumberMovePoints;
        // The number is checked again at Ok because the count may differ from when the fields were
        // filled. The starting value 0 is refused too, as numbering begins at 1.
        if (NumberOperationPlanet < 1 || NumberOperationPlanet > count) return false;
        return Stat ? system_.EditStatPlanet(NumberOperationPlanet, TStatBody<V>{pos, m, r, name, *statExtra})
                    : system_.EditMovePlanet(NumberOperationPlanet,
                                             TMoveBody<V>{pos, {vx, vy, vz}, m, r, name, *moveExtra});
    }
    // With any other TypeOperation, such as the initial 0, the fields are only checked and the
    // system stays as it was.
    return true;
}

template <class V>
std::optional<std::uint8_t> TPlanetFormOf<V>::ReadVisibleRadius() {
    // Read into 64 bits and compared before narrowing. A direct cast to a byte would wrap, turning
    // 256 into 0 and -1 into 255.
    const std::int64_t visR = platform::FieldInt(Edit7);
    // The visible radius is kept in a byte.
    if (visR < 0 || visR > 255) {
        platform::ShowMessage("Видимый радиус должен быть целым числом от 0 до 255");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(visR);
}

// Starts from a value-initialized struct, so a variant without VisR returns that unchanged, and
// one with other fields has to override this hook. The colour is taken from ColorBox1 only in
// manual mode and is 0 otherwise.
template <class V>
std::optional<typename TPlanetFormOf<V>::MoveExtra> TPlanetFormOf<V>::ReadMoveExtra() {
    MoveExtra e{};
    if constexpr (kVisibleR) {
        const auto visR = ReadVisibleRadius();
        if (!visR) return std::nullopt;
        e.VisR = *visR;
        e.ACol = AutoCol;
        e.Cl = RadioGroup1Item1->isChecked() ? ColorBox1->Selected() : 0;
    }
    return e;
}

// kVisibleR is worked out from MoveExtra alone, yet it also guards this access. A variant whose
// moving bodies have VisR must therefore give it to its stationary ones as well, or this will not
// compile.
template <class V>
std::optional<typename TPlanetFormOf<V>::StatExtra> TPlanetFormOf<V>::ReadStatExtra() {
    StatExtra e{};
    if constexpr (kVisibleR) {
        const auto visR = ReadVisibleRadius();
        if (!visR) return std::nullopt;
        e.VisR = *visR;
    }
    return e;
}

// Passes 0 as the visible radius first; ShowMoveExtra then overwrites it for variants that have
// one. The hook must run second, or GetParameters would wipe out what it set.
template <class V>
void TPlanetFormOf<V>::ShowMoveBody(int i) {
    const auto b = system_.MoveBodyAt(i);
    GetParameters(b.pos.x, b.pos.y, V::Dim == 3 ? b.pos.z : 0, b.vel.x, b.vel.y, V::Dim == 3 ? b.vel.z : 0, b.m, b.r, 0,
                  b.Name, i);
    ShowMoveExtra(b.extra);
}

// Works like ShowMoveBody, with zero velocities that GetParameters ignores once
// SetStationary(true) has been called.
template <class V>
void TPlanetFormOf<V>::ShowStatBody(int j) {
    const auto b = system_.StatBodyAt(j);
    GetParameters(b.pos.x, b.pos.y, V::Dim == 3 ? b.pos.z : 0, 0, 0, 0, b.m, b.r, 0, b.Name, j);
    ShowStatExtra(b.extra);
}

template <class V>
void TPlanetFormOf<V>::ShowMoveExtra([[maybe_unused]] const MoveExtra& e) {
    if constexpr (kVisibleR) {
        UpDown1->SetPosition(e.VisR);
        Edit7->setText(QString::number(e.VisR));
    }
}

template <class V>
void TPlanetFormOf<V>::ShowStatExtra([[maybe_unused]] const StatExtra& e) {
    if constexpr (kVisibleR) {
        UpDown1->SetPosition(e.VisR);
        Edit7->setText(QString::number(e.VisR));
    }
}

// The dialog closes only after SetParameters returns true. Conversion errors arrive as exceptions
// and are shown here, so they do not escape into Qt's event loop, and the texts stay for
// correction.
template <class V>
void TPlanetFormOf<V>::Button1Click() {
    try {
        if (!SetParameters()) return;
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    accept();
}

// ---------------------------------------------------------------- body list

template <class V>
TListPlanetFormOf<V>::TListPlanetFormOf(SystemType& system, QWidget* parent) : QDialog(parent), system_(system) {
    setObjectName(QStringLiteral("ListPlanetForm"));
    setWindowTitle(QStringLiteral("Список планет"));
    // Short enough to open inside the picture of every many-body window on
    // a 1024 x 768 screen, clear of its tool bars; the list scrolls.
    setFixedSize(520, 557);
    StringGrid1 = Named(new QTableWidget(this), "StringGrid1");
    StringGrid1->setGeometry(8, 8, 505, 229);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->setWordWrap(false);
    // Makes a caption with its slider 22 pixels below. The middle position 100 stands for a factor
    // of 1 in all the factor functions. Range and value are set before the valueChanged
    // connections below, so building the dialog triggers no rescaling.
    const auto bar = [this](const char* name, const char* label, const QString& caption, int y, QLabel*& l) {
        l = MakeLabel(this, label, caption, 16, y);
        platform::StyleLabel(l, QColor(0, 0, 255), true, false, 16);
        l->setStyleSheet(l->styleSheet() + QStringLiteral("font-family: Tahoma;"));
        l->adjustSize();
        auto* t = Named(new QSlider(Qt::Horizontal, this), name);
        t->setGeometry(16, y + 22, 488, 30);
        t->setRange(0, 200);
        t->setValue(100);
        return t;
    };
    TrackBar1 = bar("TrackBar1", "Label1", QStringLiteral("Изменение массы"), 246, Label1);
    TrackBar2 = bar("TrackBar2", "Label2", QStringLiteral("Изменение скорости"), 306, Label2);
    TrackBar3 = bar("TrackBar3", "Label3", QStringLiteral("Изменение радиуса"), 366, Label3);
    TrackBar4 = bar("TrackBar4", "Label4", QStringLiteral("Изменение видимого радиуса"), 426, Label4);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });
    connect(TrackBar4, &QSlider::valueChanged, this, [this] { TrackBar4Change(); });
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 150, 520);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 290, 520);
    // Cancel leaves the model alone because the sliders only change the Ch_ arrays and the grid;
    // this is where they reach the system.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// The right half is ten times steeper than a percentage: 50 gives 0.5, 100 gives 1, 150 gives 6
// and 200 gives 11.
template <class V>
Extended TListPlanetFormOf<V>::MassFactor(int P) {
    const Extended k = P >= 100 ? 1 + (P - 100) / 10.0 : P / 100.0;
    // Position 0 would make every mass or radius zero, so it gives 0.01 instead, the same as
    // position 1.
    return k == 0 ? 0.01 : k;
}

// Finer to the left than to the right: 0 gives 0.9, 50 gives 0.95, 150 gives 1.5 and 200 gives 2.
// Speeds can therefore not be brought to zero here.
template <class V>
Extended TListPlanetFormOf<V>::VelocityFactor(int P) {
    return P >= 100 ? 1 + (P - 100) / 100.0 : 1 + (P - 100) / 1000.0;
}

// Runs from 0.2 at position 0 through 1 at 100 to 9 at 200; for example 50 gives 0.6 and 150 gives
// 5.
template <class V>
Extended TListPlanetFormOf<V>::VisibleRadiusFactor(int P) {
    return P >= 100 ? 1 + 8 * (P - 100) / 100.0 : 1 + 0.8 * (P - 100) / 100.0;
}

template <class V>
void TListPlanetFormOf<V>::Cell(int row, int column, const QString& text) {
    // Cells are created on first use and reused later, so moving a slider only replaces texts. The
    // grid owns its items.
    auto* item = StringGrid1->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(row, column, item);
    }
    item->setText(text);
    // The column widens to its widest cell: a number or name is never cut.
    const QAbstractItemView& view = *StringGrid1;
    // Asked through the base class because QTableView makes this method protected. Columns only
    // grow here; SetParameters puts the starting widths back.
    const int needed = view.sizeHintForColumn(column);
    if (StringGrid1->columnWidth(column) < needed) StringGrid1->setColumnWidth(column, needed);
}

// Call this before showing the dialog, after any change in the bodies. It retakes the snapshot and
// rebuilds the grid.
template <class V>
void TListPlanetFormOf<V>::SetParameters() {
    const int n = system_.NumberMovePoints;
    const auto size = static_cast<std::size_t>(n) + 1;
    // One element more than there are bodies, so index i matches body i and grid row i. Element 0
    // is a filler, and row 0 holds the headers.
    for (auto* a : {&Mass, &Rad, &Vels, &Ch_Mass, &Ch_Rad, &Ch_Vels}) a->assign(size, 0);
    VRad.assign(size, 0);
    Ch_VRad.assign(size, 0);
    StringGrid1->clear();
    StringGrid1->setColumnCount(6);
    StringGrid1->setRowCount(n + 1);
    const char* headers[] = {"Номер планеты", "Имя", "Скорость", "Масса", "Радиус", "Видимый радиус"};
    const int widths[] = {90, 90, 60, 60, 60, 90};
    for (int c = 0; c < 6; ++c) {
        StringGrid1->setColumnWidth(c, widths[c]);
        Cell(0, c, QString::fromUtf8(headers[c]));
    }
    for (int i = 1; i <= n; ++i) {
        const auto& v = system_.MovePointsVel[i];
        Mass[i] = Ch_Mass[i] = system_.MovePointsMass[i];
        Rad[i] = Ch_Rad[i] = system_.MovePointsR[i];
        // The speed is the length of the velocity vector: components 3, 4 and 0 give 5. Only this
        // length is scaled by the slider; the direction stays in the model.
        Vels[i] = Ch_Vels[i] = std::sqrt(v.x * v.x + v.y * v.y + (V::Dim == 3 ? v.z * v.z : 0));
        if constexpr (kVisibleR) VRad[i] = Ch_VRad[i] = system_.MovePointsVisibleR[i];
        Cell(i, 0, QString::number(i));
        Cell(i, 1, platform::ToQ(system_.MovePointsNames[i]));
        Cell(i, 2, Num(Vels[i]));
        Cell(i, 3, Num(Mass[i]));
        Cell(i, 4, Num(Rad[i]));
        Cell(i, 5, QString::number(VRad[i]));
    }
}

// Scales from Mass, not from Ch_Mass, so dragging back and forth does not compound and position
// 100 restores the original values. The other three sliders follow the same scheme.
template <class V>
void TListPlanetFormOf<V>::TrackBar1Change() {
    const Extended k = MassFactor(TrackBar1->value());
    for (std::size_t i = 1; i < Mass.size(); ++i) {
        Ch_Mass[i] = k * Mass[i];
        Cell(static_cast<int>(i), 3, Num(Ch_Mass[i]));
    }
}

template <class V>
void TListPlanetFormOf<V>::TrackBar2Change() {
    const Extended k = VelocityFactor(TrackBar2->value());
    for (std::size_t i = 1; i < Vels.size(); ++i) {
        Ch_Vels[i] = k * Vels[i];
        Cell(static_cast<int>(i), 2, Num(Ch_Vels[i]));
    }
}

template <class V>
void TListPlanetFormOf<V>::TrackBar3Change() {
    const Extended k = RadiusFactor(TrackBar3->value());
    for (std::size_t i = 1; i < Rad.size(); ++i) {
        Ch_Rad[i] = k * Rad[i];
        Cell(static_cast<int>(i), 4, Num(Ch_Rad[i]));
    }
}

template <class V>
void TListPlanetFormOf<V>::TrackBar4Change() {
    const Extended k = VisibleRadiusFactor(TrackBar4->value());
    // Scaling can pass the byte limit: 100 at factor 9 would be 900 and is held at 255. Variants
    // without a visible radius have zeros here, which stay zero.
    for (std::size_t i = 1; i < VRad.size(); ++i) {
        // The visible radius is kept in a byte.
        Ch_VRad[i] = static_cast<int>(std::min<std::int64_t>(255, platform::Round(k * VRad[i])));
        Cell(static_cast<int>(i), 5, QString::number(Ch_VRad[i]));
    }
}

template <class V>
void TListPlanetFormOf<V>::Apply() {
    // Only rows that still name a body of the model.
    const int n = std::min(system_.NumberMovePoints, static_cast<int>(Mass.size()) - 1);
    // Before the first SetParameters the arrays are empty, n is at most -1 and nothing is written.
    for (int i = 1; i <= n; ++i) {
        system_.MovePointsMass[i] = Ch_Mass[i];
        system_.MovePointsR[i] = Ch_Rad[i];
        // The ratio of new to old speed scales each component, which keeps the direction. A body
        // practically at rest is skipped, since the division would be by zero or nearly so.
        if (Vels[i] > 1e-17) {
            const Extended f = Ch_Vels[i] / Vels[i];
            auto& v = system_.MovePointsVel[i];
            v.x = f * v.x;
            v.y = f * v.y;
            if constexpr (V::Dim == 3) v.z = f * v.z;
        }
        // The cast loses nothing, as TrackBar4Change caps the value at 255 and the snapshot came
        // from this same array.
        if constexpr (kVisibleR) system_.MovePointsVisibleR[i] = static_cast<std::uint8_t>(Ch_VRad[i]);
    }
}

// The member bodies are in this source file, so each variant in use needs its instantiation here
// and a matching extern line in the header. Without the one here, linking would fail.
template class TPlanetFormOf<TGravity3D>;
template class TPlanetFormOf<TGravityPlane>;
template class TPlanetFormOf<TElectrostatic>;
template class TListPlanetFormOf<TGravity3D>;
template class TListPlanetFormOf<TGravityPlane>;
template class TListPlanetFormOf<TElectrostatic>;

}  // namespace gravitation
