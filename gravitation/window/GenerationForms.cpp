/*
 * Builds the dialogs that ask for the numbers behind new or moved bodies, and turns their edit
 * text into checked values. The generation dialog is the largest: its combo and check box slots
 * show the fields that suit the chosen mode, ReadParameters gathers one parameter set from the
 * widgets, and Button1Click hands that set to the host and closes the dialog once the host has no
 * refusal. The smaller dialogs ask for an orbit direction, for several planets on one orbit and
 * for a three-component vector. Where Ok has to parse text, a bad entry is reported and the dialog
 * stays open for correction.
 */
#include "gravitation/window/GenerationForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "gravitation/window/BodyForms.h"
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

namespace {

// The coordinates are relative to the parent, and the parent owns the box through Qt's object
// tree, so callers keep plain pointers and delete nothing.
QGroupBox* Group(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* g = Named(new QGroupBox(caption, parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

// A label above its edit.
QLineEdit* Field(QWidget* parent, const char* label, const char* edit, const QString& caption, const QString& text,
                 int x, int y, QLabel** l = nullptr) {
    // With y = 18 the label stands at 18 and the edit at 34. The label pointer goes out through l
    // only for callers that must show or hide the label later together with its edit.
    QLabel* made = MakeLabel(parent, label, caption, x, y);
    if (l) *l = made;
    return MakeEdit(parent, edit, text, x, y + 16, 120);
}

}  // namespace

// ---------------------------------------------------------------- generation

TGeneratePlanetsForm::TGeneratePlanetsForm(TGenerationHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    // Widgets are built first, then signals are connected, then the plane and interval state is
    // set by hand. Since values set before the connections run no slot, each group that does not
    // suit the first entry of its combo box is hidden explicitly here.
    setObjectName(QStringLiteral("GeneratePlanetsForm"));
    setWindowTitle(QStringLiteral("Генерирование планет"));
    // Its pages no taller than their fields: the dialog opens inside the
    // picture of every many-body window on a 1024 x 768 screen.
    setFixedSize(453, 580);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество генерируемых планет"), 10, 10);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("100"), 240, 6, 100);
    Label26 = MakeLabel(this, "Label26", QStringLiteral("Плоскость генерирования:"), 10, 38);
    ComboBox5 = Named(new QComboBox(this), "ComboBox5");
    ComboBox5->setGeometry(240, 34, 160, 22);
    ComboBox5->addItems(
        {QStringLiteral("Плоскость XY"), QStringLiteral("Плоскость XZ"), QStringLiteral("Плоскость YZ")});
    // The title stays empty until SetPlaneOrientation names the axis at right angles to the chosen
    // plane; Label27 below is filled in the same way.
    GroupBox8 = Group(this, "GroupBox8", {}, 8, 62, 437, 78);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Генерирование только в плоскости"), GroupBox8), "CheckBox2");
    CheckBox2->move(10, 20);
    CheckBox2->setChecked(true);
    Label27 = MakeLabel(GroupBox8, "Label27", {}, 10, 48);
    Label28 = MakeLabel(GroupBox8, "Label28", QStringLiteral("Min"), 150, 48);
    Edit21 = MakeEdit(GroupBox8, "Edit21", {}, 180, 44, 90);
    Label29 = MakeLabel(GroupBox8, "Label29", QStringLiteral("Max"), 280, 48);
    Edit22 = MakeEdit(GroupBox8, "Edit22", {}, 310, 44, 90);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(8, 146, 437, 394);
    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Параметры области и движения"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Остальные параметры"));
    QWidget* p = TabSheet1;
    Label2 = MakeLabel(p, "Label2", QStringLiteral("Тип области генерирования"), 8, 8);
    ComboBox1 = Named(new QComboBox(p), "ComboBox1");
    ComboBox1->setGeometry(200, 4, 200, 22);
    ComboBox1->addItems({QStringLiteral("Сферическая область"), QStringLiteral("Прямоугольная область")});
    // GroupBox1 and GroupBox2 take the same rectangle (4, 32, 420 x 100), so just one may be
    // visible at a time. ComboBox1Change keeps that rule, and the hide() below sets it up for the
    // first entry, the spherical region.
    GroupBox1 = Group(p, "GroupBox1", {}, 4, 32, 420, 100);
    Edit2 = Field(GroupBox1, "Label3", "Edit2", QStringLiteral("Минимум по оси Х"), QStringLiteral("-500"), 10, 18);
    Edit3 = Field(GroupBox1, "Label4", "Edit3", QStringLiteral("Максимум по оси Х"), QStringLiteral("500"), 210, 18);
    Edit4 = Field(GroupBox1, "Label5", "Edit4", QStringLiteral("Минимум по оси Y"), QStringLiteral("-500"), 10, 56);
    Edit5 = Field(GroupBox1, "Label6", "Edit5", QStringLiteral("Максимум по оси Y"), QStringLiteral("500"), 210, 56);
    GroupBox2 = Group(p, "GroupBox2", QStringLiteral("Параметры сферической области генерирования"), 4, 32, 420, 100);
    Edit6 = Field(GroupBox2, "Label7", "Edit6", QStringLiteral("Минимальный радиус относительно центра координат"),
                  QStringLiteral("0"), 10, 18);
    Edit7 = Field(GroupBox2, "Label8", "Edit7", QStringLiteral("Максимальный радиус относительно центра координат"),
                  QStringLiteral("500"), 10, 56);
    GroupBox1->hide();
    Label9 = MakeLabel(p, "Label9", QStringLiteral("Тип задания скоростей"), 8, 142);
    // The order of the entries is a contract: index + 1 is the mode that ComboBox2Change tests and
    // that ReadParameters stores in TypeMidVelocity. A new entry in the middle would shift the
    // later modes.
    ComboBox2 = Named(new QComboBox(p), "ComboBox2");
    ComboBox2->setGeometry(8, 160, 416, 22);
    ComboBox2->addItems(
        {QStringLiteral("Задается угловая скорость вращения тел"),
         QStringLiteral("Задается модуль скорости вращения всем телам"),
         QStringLiteral("Задается вектор скорости движения тел"),
         QStringLiteral("Задается модуль скорости вращения (макс. - в центре, мин. - на заданном радиусе)"),
         QStringLiteral("Круговая орбита вокруг тела")});
    // Starts hidden because mode 1 is selected at first and does not use it; ComboBox2Change shows
    // it for modes 2, 4 and 5.
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Вращение тел по часовой стрелке"), p), "CheckBox1");
    CheckBox1->move(8, 188);
    CheckBox1->hide();
    // GroupBox3, GroupBox6 and GroupBox7 share the corner (4, 212), and ComboBox2Change shows one
    // of them per mode. GroupBox3 serves modes 1 to 3.
    GroupBox3 = Group(p, "GroupBox3", QStringLiteral("Параметры задания скоростей"), 4, 212, 420, 110);
    GroupBox3->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    // Edit8 and Edit9 occupy the same place inside the box, so their labels are kept as well and
    // each pair is switched as a unit.
    Edit8 = Field(GroupBox3, "Label10", "Edit8", QStringLiteral("Угловая скорость"), Num(0.05), 10, 18, &Label10);
    Edit9 = Field(GroupBox3, "Label11", "Edit9", QStringLiteral("Модуль скорости поворота"), QStringLiteral("1"), 10,
                  18, &Label11);
    Edit10 = Field(GroupBox3, "Label12", "Edit10", QStringLiteral("Vx"), Num(0.5), 10, 60, &Label12);
    Edit11 = Field(GroupBox3, "Label13", "Edit11", QStringLiteral("Vy"), Num(0.5), 140, 60, &Label13);
    Edit23 = Field(GroupBox3, "Label30", "Edit23", QStringLiteral("Vz"), Num(0.5), 270, 60, &Label30);
    // Leaves just the angular speed pair visible, which matches mode 1.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label11, Edit9, Label12, Edit10, Label13, Edit11, Label30, Edit23})
        w->hide();
    GroupBox6 =
        Group(p, "GroupBox6", QStringLiteral("Модуль скорости вращения (макс. в центре и мин. на заданном радиусе)"), 4,
              212, 420, 150);
    GroupBox6->setStyleSheet(QStringLiteral("QGroupBox { background: #fff0f5; }"));
    Edit16 = Field(GroupBox6, "Label18", "Edit16", QStringLiteral("Минимальный модуль скорости вращения (на радиусе)"),
                   Num(0.01), 10, 18);
    Edit17 = Field(GroupBox6, "Label19", "Edit17", QStringLiteral("Максимальный модуль скорости вращения (в центре)"),
                   Num(0.02), 10, 58);
    Edit18 =
        Field(GroupBox6, "Label20", "Edit18", QStringLiteral("Радиус, соответствующий минимальной скорости вращения"),
              QStringLiteral("500"), 10, 98);
    GroupBox6->hide();
    // Both lists are empty until SetPlanetsMassive fills them: ComboBox3 with stationary bodies,
    // ComboBox4 with moving ones.
    GroupBox7 = Group(p, "GroupBox7", QStringLiteral("Задание круговой орбиты вокруг тела"), 4, 212, 420, 110);
    Label24 = MakeLabel(GroupBox7, "Label24", QStringLiteral("Стационарные тела"), 10, 20);
    ComboBox3 = Named(new QComboBox(GroupBox7), "ComboBox3");
    ComboBox3->setGeometry(10, 38, 190, 22);
    Label25 = MakeLabel(GroupBox7, "Label25", QStringLiteral("Движущиеся тела"), 215, 20);
    ComboBox4 = Named(new QComboBox(GroupBox7), "ComboBox4");
    ComboBox4->setGeometry(215, 38, 190, 22);
    GroupBox7->hide();

    // Nothing on this second page depends on a mode, so no slot changes its visibility.
    QWidget* q = TabSheet2;
    GroupBox4 = Group(q, "GroupBox4", QStringLiteral("Случайные отклонения скоростей"), 4, 8, 420, 100);
    Edit12 = Field(GroupBox4, "Label14", "Edit12", QStringLiteral("Минимальный модуль случайного вектора отклонения"),
                   QStringLiteral("0"), 10, 18);
    Edit13 = Field(GroupBox4, "Label15", "Edit13", QStringLiteral("Максимальный модуль случайного вектора отклонения"),
                   Num(0.01), 10, 56);
    GroupBox5 = Group(q, "GroupBox5", QStringLiteral("Параметры задания массы тел"), 4, 116, 420, 100);
    Edit14 = Field(GroupBox5, "Label16", "Edit14", QStringLiteral("Средняя масса"), QStringLiteral("1"), 10, 18);
    Edit15 =
        Field(GroupBox5, "Label17", "Edit15", QStringLiteral("Максимальное случайное отклонение"), Num(0.5), 10, 56);
    Edit19 = Field(q, "Label22", "Edit19", QStringLiteral("Радиус"), Num(0.3), 10, 226);
    Edit20 = Field(q, "Label23", "Edit20", QStringLiteral("Видимый радиус"), QStringLiteral("2"), 10, 266);
    MakeLabel(q, "Label21", QStringLiteral("Цвет тел:"), 10, 310);
    ColorBox1 = Named(new platform::TColorBox(q), "ColorBox1");
    ColorBox1->setGeometry(90, 306, 180, 22);
    ColorBox1->SetSelected(platform::clWhite);

    // The tab control ends at 146 + 394 = 540, so the buttons at 546 clear it. Making the pages
    // taller means moving the buttons and the fixed dialog height too.
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 130, 546);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 250, 546);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // activated is sent for a user's choice only, so the setCurrentIndex call inside
    // SetPlaneOrientation does not come back here. The index 0 to 2 becomes plane 1 to 3.
    connect(ComboBox5, &QComboBox::activated, this, [this](int i) { SetPlaneOrientation(i + 1); });
    // currentIndexChanged is also sent when code changes the index, so these two combo boxes keep
    // their groups in step after a programmatic change as well.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    // The two body lists share one choice: the list used last wins. Picking the third stationary
    // body gives StatOrbitaBodies = true and number 3; picking the first moving one afterwards
    // gives false and 1. activated is sent even when the same entry is picked again, so the user
    // can return to a list without changing its entry.
    connect(ComboBox3, &QComboBox::activated, this, [this](int i) {
        StatOrbitaBodies = true;
        NumberOrbitaPlenet = i + 1;
    });
    connect(ComboBox4, &QComboBox::activated, this, [this](int i) {
        StatOrbitaBodies = false;
        NumberOrbitaPlenet = i + 1;
    });
    // These two calls complete the start state: plane XY with its captions, and the interval
    // fields hidden, since CheckBox2 was ticked before its signal was connected.
    SetPlaneOrientation(1);
    CheckBox2Click();
}

// Makes p the current plane and brings the combo box and captions into line with it. For p = 2 the
// combo index is 1, the plane is XZ and the perpendicular axis is Y.
void TGeneratePlanetsForm::SetPlaneOrientation(int p) {
    PlaneOrient = p;
    // Guards the table lookups below, which are valid for 1 to 3 only; with another value the
    // combo box and captions stay as they were.
    if (p < 1 || p > 3) return;
    ComboBox5->setCurrentIndex(p - 1);
    // The two tables run in parallel: each normal is the axis missing from the plane at the same
    // index.
    static const char* planes[] = {"XY", "XZ", "YZ"};
    static const char* normals[] = {"Z", "Y", "X"};
    GroupBox1->setTitle(QStringLiteral("X,Y - координаты прямоугольной области в плоскости ") +
                        QString::fromLatin1(planes[p - 1]));
    GroupBox8->setTitle(QStringLiteral("Направление, перпендикулярное плоскости генерирования (ось ") +
                        QString::fromLatin1(normals[p - 1]) + QStringLiteral(")"));
    Label27->setText(QStringLiteral("Интервал вдоль оси ") + QString::fromLatin1(normals[p - 1]) + QStringLiteral(":"));
    // A label placed by hand does not grow with its text, and this one was created empty, so
    // without this call the caption could be cut off.
    Label27->adjustSize();
}

void TGeneratePlanetsForm::ComboBox1Change() {
    const bool rectangle = ComboBox1->currentIndex() == 1;
    GroupBox1->setVisible(rectangle);
    GroupBox2->setVisible(!rectangle);
}

// Shows the group that belongs to the velocity mode, numbered from 1 as in TypeMidVelocity. Hidden
// edits keep their text, so returning to a mode brings back what was typed.
void TGeneratePlanetsForm::ComboBox2Change() {
    const int mode = ComboBox2->currentIndex() + 1;
    GroupBox3->setVisible(mode <= 3);
    GroupBox6->setVisible(mode == 4);
    GroupBox7->setVisible(mode == 5);
    CheckBox1->setVisible(mode != 1 && mode != 3);
    // For modes 4 and 5 the whole of GroupBox3 is hidden, so its inner fields can wait; they are
    // set again on the next change to modes 1 to 3.
    if (mode > 3) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Edit8}) w->setVisible(mode == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit9}) w->setVisible(mode == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, Label30, Edit10, Edit11, Edit23})
        w->setVisible(mode == 3);
}

// The interval along the perpendicular axis matters only when bodies may leave the plane, so its
// fields appear when the box is not ticked.
void TGeneratePlanetsForm::CheckBox2Click() {
    const bool interval = !CheckBox2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label27, Label28, Label29, Edit21, Edit22})
        w->setVisible(interval);
}

// Refills both orbit lists. Only the position in a list is passed on, as index + 1, so the order
// of names must be the order in which the receiver counts its bodies.
void TGeneratePlanetsForm::SetPlanetsMassive(const std::vector<std::string>& moving,
                                             const std::vector<std::string>& stationary) {
    const auto fill = [](QComboBox* c, const std::vector<std::string>& names) {
        c->clear();
        // A nameless body is listed by its number counted from 1: an empty name followed by "A"
        // gives the entries "1" and "A".
        for (std::size_t k = 0; k < names.size(); ++k)
            c->addItem(names[k].empty() ? QString::number(k + 1) : platform::ToQ(names[k]));
        // Qt selects the first entry when items are added to an empty combo box; -1 undoes that,
        // so no body looks chosen before the user picks one.
        c->setCurrentIndex(-1);
    };
    fill(ComboBox4, moving);
    fill(ComboBox3, stationary);
}

// Puts a region into the form. Only the edits of the given shape are overwritten; those of the
// other shape keep their text and are still read by ReadParameters.
void TGeneratePlanetsForm::SetRegion(const TGenerationRegion& r) {
    SetPlaneOrientation(r.Plane);
    ComboBox1->setCurrentIndex(r.Rectangle ? 1 : 0);
    // The index signal is not sent when the shape is unchanged, so the direct call makes the
    // visible group right in either case.
    ComboBox1Change();
    if (r.Rectangle) {
        Edit2->setText(Num(r.MinpX));
        Edit3->setText(Num(r.MaxpX));
        Edit4->setText(Num(r.MinpY));
        Edit5->setText(Num(r.MaxpY));
    } else {
        Edit6->setText(Num(r.MinpRadius));
        Edit7->setText(Num(r.MaxpRadius));
    }
}

// Returns the full parameter set, or nullopt after an error in any step. It starts from a copy of
// Params, the last set the host accepted, so values not read this time keep their earlier
// contents. Apart from the interval pair, edits are parsed whether visible or not, so text in a
// hidden group has to be a number too.
std::optional<TGenerationParameters> TGeneratePlanetsForm::ReadParameters() {
    TGenerationParameters p = Params;
    const auto real = [](const QLineEdit* e) { return platform::FieldFloat(e); };
    // Held in 64 bits until the limits below are tested. Narrowed to a 32-bit int at once,
    // 4294967297 would turn into 1 and pass as a valid count.
    std::int64_t count = 0, visR = 0;
    try {
        count = platform::FieldInt(Edit1);
        p.RectangleRandomRegion = ComboBox1->currentIndex() == 1;
        p.MinpX = real(Edit2), p.MaxpX = real(Edit3), p.MinpY = real(Edit4), p.MaxpY = real(Edit5);
        p.MinpRadius = real(Edit6), p.MaxpRadius = real(Edit7);
        p.TypeMidVelocity = ComboBox2->currentIndex() + 1;
        p.MidRotateUgolVelocity = real(Edit8), p.MidRotateVelocity = real(Edit9);
        p.MidVelocityX = real(Edit10), p.MidVelocityY = real(Edit11), p.MidVelocityZ = real(Edit23);
        p.ChasStrelka = CheckBox1->isChecked();
        p.MinRandomVelocity = real(Edit12), p.MaxRandomVelocity = real(Edit13);
        p.GenMidMass = real(Edit14), p.MaxGenRandMass = real(Edit15);
        p.MinRevRotVel = real(Edit16), p.MaxRevRotVel = real(Edit17), p.MaxRevRadius = real(Edit18);
        p.GenPointsR = real(Edit19);
        visR = platform::FieldInt(Edit20);
        p.GenColor = ColorBox1->Selected();
        p.GenOnlyInPlane = CheckBox2->isChecked();
        // The two interval edits start out empty and are hidden while the box is ticked, so they
        // are parsed only when in use.
        if (!p.GenOnlyInPlane) {
            p.GenPerpendecularAxisIntervalMin = real(Edit21);
            p.GenPerpendecularAxisIntervalMax = real(Edit22);
        }
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return std::nullopt;
    }
    // Every real value read above goes through this check, as do interval bounds carried over from
    // Params. A new real field has to be added to this list as well.
    if (!FiniteOrSay({p.MinpX,
                      p.MaxpX,
                      p.MinpY,
                      p.MaxpY,
                      p.MinpRadius,
                      p.MaxpRadius,
                      p.MidRotateUgolVelocity,
                      p.MidRotateVelocity,
                      p.MidVelocityX,
                      p.MidVelocityY,
                      p.MidVelocityZ,
                      p.MinRandomVelocity,
                      p.MaxRandomVelocity,
                      p.GenMidMass,
                      p.MaxGenRandMass,
                      p.MinRevRotVel,
                      p.MaxRevRotVel,
                      p.MaxRevRadius,
                      p.GenPointsR,
                      p.GenPerpendecularAxisIntervalMin,
                      p.GenPerpendecularAxisIntervalMax}))
        return std::nullopt;
    // The count and the visible radius must fit their fields.
    if (count > kMaxGeneratedBodies) {
        platform::ShowMessage("Количество генерируемых планет должно быть не больше 100000");
        return std::nullopt;
    }
    // The target is an 8-bit unsigned field: without the test 256 would be stored as 0 and -1 as
    // 255.
    if (visR < 0 || visR > 255) {
        platform::ShowMessage("Видимый радиус должен быть целым числом от 0 до 255");
        return std::nullopt;
    }
    p.NumGenPlanets = static_cast<int>(count);
    p.GenPointsVisibleR = static_cast<std::uint8_t>(visR);
    // Taken from the members set by the combo box slots, not from the combo boxes, because both
    // lists may show an entry while only the last one used counts.
    p.StatOrbitaBodies = StatOrbitaBodies;
    p.NumberOrbitaPlenet = NumberOrbitaPlenet;
    return p;
}

// Returns true only when the host has taken the parameters and the dialog is closed. After false
// the dialog is still open with the user's text in place.
bool TGeneratePlanetsForm::Button1Click() {
    const auto p = ReadParameters();
    if (!p) return false;
    // The host is asked before the dialog closes, so that a refusal can be shown while the fields
    // can still be corrected. The plane travels beside the parameters, as it is kept in
    // PlaneOrient and not in the set.
    const TGenerationRefusal why = host_.GenerateBodies(*p, PlaneOrient);
    if (why != TGenerationRefusal::None) {
        platform::ShowMessage(GenerationRefusalText(why));
        return false;
    }
    // Stored only after success, so a refused attempt does not change the base from which the next
    // ReadParameters starts.
    Params = *p;
    accept();
    return true;
}

// ---------------------------------------------------------------- orbit direction

TChoiseOrbitaVectorForm::TChoiseOrbitaVectorForm(QWidget* parent) : QDialog(parent) {
    // Keeps no result members for the direction: Clockwise() reads the radio buttons directly, so
    // the dialog object must still exist when it is called.
    setObjectName(QStringLiteral("ChoiseOrbitaVectorForm"));
    setWindowTitle(QStringLiteral("Выбор направления движения"));
    setFixedSize(262, 210);
    RadioGroup1 = Group(this, "RadioGroup1", QStringLiteral("Направление движения"), 8, 8, 246, 80);
    // Radio buttons with the same parent exclude each other in Qt, so placing both in RadioGroup1
    // is what makes them a single choice.
    Item0 = new QRadioButton(QStringLiteral("Против часовой стрелки"), RadioGroup1);
    Item0->move(10, 22);
    Item1 = new QRadioButton(QStringLiteral("По часовой тстрелке"), RadioGroup1);
    Item1->move(10, 48);
    Item0->setChecked(true);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество планет"), 10, 108);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("1"), 140, 104, 60);
    UpDown1 = Named(new platform::UpDown(this), "UpDown1");
    // The edit starts at 140 and is 60 wide, so the stepper at 200 touches its right edge; move
    // both together.
    UpDown1->setGeometry(200, 104, 17, 21);
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetRange(1, 10);
    UpDown1->SetPosition(1);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 90, 170);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// One button is enough to test, because Item0 and Item1 are exclusive and Item0 is checked at the
// start.
bool TChoiseOrbitaVectorForm::Clockwise() const { return Item1->isChecked(); }

// ---------------------------------------------------------------- several planets

TManyPlanetsForm::TManyPlanetsForm(QWidget* parent) : QDialog(parent) {
    // Hands its result over in members: sucs tells whether Ok succeeded, and the other values are
    // written just before it is set.
    setObjectName(QStringLiteral("ManyPlanetsForm"));
    setWindowTitle(QStringLiteral("Добавление нескольких планет на одной орбите"));
    setFixedSize(413, 233);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество планет:"), 10, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("2"), 150, 10, 60);
    UpDown2 = Named(new platform::UpDown(this), "UpDown2");
    UpDown2->setGeometry(210, 10, 17, 21);
    UpDown2->SetAssociate(Edit1);
    // These are the stepper's bounds; Button1Click applies its own range of 1 to 100000 to the
    // number in the edit.
    UpDown2->SetRange(2, 10);
    UpDown2->SetPosition(2);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("масса"), 10, 46);
    Edit5 = MakeEdit(this, "Edit5", QStringLiteral("1"), 150, 42, 120);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("Радиус"), 10, 76);
    Edit6 = MakeEdit(this, "Edit6", QStringLiteral("1"), 150, 72, 120);
    GroupBox2 = Group(this, "GroupBox2", QStringLiteral("Дополнительные данные"), 8, 102, 397, 88);
    Label7 = MakeLabel(GroupBox2, "Label7", QStringLiteral("Видимый радиус"), 10, 26);
    Edit7 = MakeEdit(GroupBox2, "Edit7", QStringLiteral("3"), 140, 22, 60);
    UpDown1 = Named(new platform::UpDown(GroupBox2), "UpDown1");
    UpDown1->setGeometry(200, 22, 17, 21);
    UpDown1->SetAssociate(Edit7);
    // Here too the stepper's range is narrower than the check in Button1Click, which takes 0 to
    // 255.
    UpDown1->SetRange(1, 20);
    UpDown1->SetPosition(3);
    Label8 = MakeLabel(GroupBox2, "Label8", QStringLiteral("Имя"), 10, 58);
    Edit8 = MakeEdit(GroupBox2, "Edit8", {}, 140, 54, 200);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 110, 200);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 230, 200);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // sucs is cleared before closing, so a true left by an earlier Ok does not outlive a cancel
    // when the dialog object is used again.
    connect(Button2, &QPushButton::clicked, this, [this] {
        sucs = false;
        reject();
    });
}

// Parses into locals, tests them, and only then writes the members, so a failed Ok leaves the
// earlier result whole.
bool TManyPlanetsForm::Button1Click() {
    std::int64_t n = 0, v = 0;
    Extended mass = 0, radius = 0;
    try {
        n = platform::FieldInt(Edit1);
        mass = platform::FieldFloat(Edit5);
        radius = platform::FieldFloat(Edit6);
        v = platform::FieldInt(Edit7);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    // The chain stops at the first failed test, so the user sees one message at a time. The form
    // !(mass > 0) also catches NaN, for which any ordered comparison is false, and isfinite adds
    // infinity. A mass of 0 is refused while a radius of 0 is accepted.
    const char* why = nullptr;
    if (n < 1 || n > 100000)
        why = "Количество планет должно быть целым числом от 1 до 100000";
    else if (!(mass > 0) || !std::isfinite(mass))
        why = "Масса тела должна быть положительной";
    else if (!(radius >= 0) || !std::isfinite(radius))
        why = "Радиус тела не может быть отрицательным";
    else if (v < 0 || v > 255)
        why = "Видимый радиус должен быть целым числом от 0 до 255";
    if (why) {
        platform::ShowMessage(why);
        return false;
    }
    // The range test above makes both narrowing casts in this block lossless.
    NumPlanets = static_cast<int>(n);
    m = mass;
    r = radius;
    VisR = static_cast<int>(v);
    Name = Text(Edit8);
    sucs = true;
    accept();
    return true;
}

// ---------------------------------------------------------------- region vector

TMoveOrVelComponentForm::TMoveOrVelComponentForm(QWidget* parent) : QDialog(parent) {
    // The vector itself is not stored: Components() reads the edits afresh on each call, while
    // Sucs records how the dialog was closed.
    setObjectName(QStringLiteral("MoveOrVelComponentForm"));
    setWindowTitle(QStringLiteral("MoveOrVelComponentForm"));
    setFixedSize(247, 163);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Переместить тела выделенной области:"), 10, 8);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("По оси X"), 10, 36);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("0"), 90, 32, 120);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("По оси Y"), 10, 64);
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("0"), 90, 60, 120);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("По оси Z"), 10, 92);
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("0"), 90, 88, 120);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 30, 128);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 130, 128);
    // "Ok" stays open while a component is no number.
    connect(Button1, &QPushButton::clicked, this, [this] {
        // Used purely as a test here, with the value dropped. Components() reports a parsing error
        // itself, so nothing more is shown.
        if (!Components()) return;
        Sucs = true;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Sucs = false;
        reject();
    });
}

std::optional<TBodyVector3> TMoveOrVelComponentForm::Components() const {
    try {
        // Braced initializers are evaluated from left to right, so with several bad edits the
        // error shown is that of the first one in X, Y, Z order.
        const TBodyVector3 v{platform::FieldFloat(Edit1), platform::FieldFloat(Edit2), platform::FieldFloat(Edit3)};
        if (!FiniteOrSay({v.x, v.y, v.z})) return std::nullopt;
        return v;
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return std::nullopt;
    }
}

}  // namespace gravitation
