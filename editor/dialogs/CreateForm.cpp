/*
 * Lays out the new-region form, keeps its rows in step with the chosen geometry and sizing, and
 * turns its texts into a build request for the host window. The "dx..." and "dt..." buttons only
 * fill Edit4 and Edit7, through callbacks the owner supplies, so what they propose is checked like
 * typed text. SetRegionParameters hands the raw texts to CheckCreateRegion and stops at a refusal
 * before touching the host; otherwise the host builds, its cell-type list is set and the dialog
 * closes.
 */
#include "editor/dialogs/CreateForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace editor {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TCreateForm::TCreateForm(ICreateRegionHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("CreateForm"));
    setWindowTitle(Q("Создание расчетной области"));
    RadioGroup2 = new platform::TRadioGroup(Q("Тип геометрии"), {Q("Двумерная 2D"), Q("Трехмерная 3D")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(8, 8, 140, 64);
    RadioGroup2->SetItemIndex(1);
    RadioGroup3 = new platform::TRadioGroup(
        Q("Способ задания размеров"), {Q("По длине сторон"), Q("По количеству ячеек на стороны")}, this);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setGeometry(154, 8, 250, 64);
    RadioGroup3->SetItemIndex(1);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 80, 396, 100);
    QLabel* names[3];
    QLineEdit* edits[3];
    QLabel* units[3];
    QPushButton* steps[3];
    const char* captions[3] = {"Размер по X", "Размер по Y", "Размер по Z"};
    // Rows lie at y = 14, 42 and 70. Names follow the index: i = 2 gives Label3, Edit3, Label12
    // and BitBtn3. The same index is the axis StepButtonClick expects, 0 for X to 2 for Z.
    for (int i = 0; i < 3; ++i) {
        const int y = 14 + 28 * i;
        names[i] = MakeLabel(GroupBox1, platform::NumberedName("Label", i + 1).c_str(), Q(captions[i]), 10, y + 3);
        edits[i] = MakeEdit(GroupBox1, platform::NumberedName("Edit", i + 1).c_str(), QString(), 110, y, 90);
        names[i]->setBuddy(edits[i]);
        units[i] = MakeLabel(GroupBox1, platform::NumberedName("Label", 10 + i).c_str(), Q("шт"), 206, y + 3);
        steps[i] = MakeButton(GroupBox1, platform::NumberedName("BitBtn", i + 1).c_str(), Q("dx..."), 236, y - 1);
        steps[i]->setAccessibleName(Q("Шаг по числу ячеек: ") + Q(captions[i]));
        const int axis = i;
        connect(steps[i], &QPushButton::clicked, this, [this, axis] { StepButtonClick(axis); });
    }
    // Arrange, StepButtonClick and RegionField work on these members, not on the local arrays, so
    // they must be set before any of those runs.
    Label1 = names[0], Label2 = names[1], Label3 = names[2];
    Edit1 = edits[0], Edit2 = edits[1], Edit3 = edits[2];
    Label10 = units[0], Label11 = units[1], Label12 = units[2];
    BitBtn1 = steps[0], BitBtn2 = steps[1], BitBtn3 = steps[2];

    Label4 = MakeLabel(this, "Label4", Q("Шаг dx"), 18, 192);
    Edit4 = MakeEdit(this, "Edit4", QString(), 118, 189, 90);
    Label4->setBuddy(Edit4);
    Label13 = MakeLabel(this, "Label13", Q("м"), 214, 192);
    Label7 = MakeLabel(this, "Label7", Q("Шаг dt"), 18, 220);
    Edit7 = MakeEdit(this, "Edit7", Q("1E-5"), 118, 217, 90);
    Label7->setBuddy(Edit7);
    Label16 = MakeLabel(this, "Label16", Q("с"), 214, 220);
    BitBtn4 = MakeButton(this, "BitBtn4", Q("dt..."), 244, 216);
    BitBtn4->setAccessibleName(Q("Определение шага по времени"));
    connect(BitBtn4, &QPushButton::clicked, this, [this] { TimeStepButtonClick(); });

    RadioGroup1 = new QGroupBox(Q("Тип области"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 248, 200, 64);
    RadioButton1 = new QRadioButton(Q("Пустая область"), RadioGroup1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(10, 18, 180, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Q("Расчетная с границами"), RadioGroup1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(10, 38, 180, 20);
    Label8 = MakeLabel(this, "Label8", Q("Тип границы"), 220, 252);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(220, 272, 172, 22);
    ComboBox1->addItems({Q("Wall"), Q("Thermal wall"), Q("Inlet"), Q("Outlet"), Q("Opening"), Q("Porosity")});
    Label8->setBuddy(ComboBox1);
    Label8->setEnabled(false);
    ComboBox1->setEnabled(false);
    // Each switch to the bordered region puts the list back to DefaultBoundary, dropping an
    // earlier choice. The virtual call is made on the toggle, after construction, so a subclass's
    // override is used; its text must equal an item, as a non-editable list ignores any other.
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        Label8->setEnabled(on);
        ComboBox1->setEnabled(on);
        if (on) ComboBox1->setCurrentText(DefaultBoundary());
    });

    Button1 = MakeButton(this, "Button1", Q("Ok"), 110, 324);
    Button2 = MakeButton(this, "Button2", Q("Отмена"), 210, 324);
    connect(Button1, &QPushButton::clicked, this, [this] { SetRegionParameters(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Hung only now that every widget Arrange touches exists; the SetItemIndex calls above ran
    // with no handler. The direct Arrange call below brings the rows in line with the starting
    // choices, 3D and sizes in cells.
    RadioGroup2->OnClick = [this] { Arrange(); };
    RadioGroup3->OnClick = [this] { Arrange(); };
    platform::FitToContent(this);
    Arrange();
}

QString TCreateForm::DefaultBoundary() const { return Q("Wall"); }

// Links a refusal from CheckCreateRegion to the widget at fault. Null is a valid answer:
// SetRegionParameters then raises the refusal without a field.
QWidget* TCreateForm::RegionField(TRegionField field) const {
    switch (field) {
        case TRegionField::X:
            return Edit1;
        case TRegionField::Y:
            return Edit2;
        case TRegionField::Z:
            return Edit3;
        case TRegionField::Dx:
            return Edit4;
        case TRegionField::Dt:
            return Edit7;
        case TRegionField::Boundary:
            return ComboBox1;
        default:
            return nullptr;
    }
}

void TCreateForm::showEvent(QShowEvent* event) {
    Arrange();
    QDialog::showEvent(event);
}

// Only visibility and unit captions change; typed numbers are neither cleared nor converted, so
// 100 cells reads as 100 m after a switch to lengths. In 2D by lengths, X and Y show metres with
// their step buttons, and the Z row is gone though its text is still read on "Ok".
void TCreateForm::Arrange() {
    const bool spatial = RadioGroup2->ItemIndex() == 1;
    const bool lengths = RadioGroup3->ItemIndex() == 0;
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Label12)})
        w->setVisible(spatial);
    BitBtn1->setVisible(lengths);
    BitBtn2->setVisible(lengths);
    BitBtn3->setVisible(lengths && spatial);
    for (QLabel* unit : {Label10, Label11, Label12}) unit->setText(lengths ? Q("м") : Q("шт"));
}

// Derives dx from a side and a cell count: 0.5 m over 100 cells gives 0.005. There is one dx for
// all axes, so using the button of another axis overwrites it.
void TCreateForm::StepButtonClick(int axis) {
    const char* letter[3] = {"X", "Y", "Z"};
    QLineEdit* length = axis == 0 ? Edit1 : axis == 1 ? Edit2 : Edit3;
    const std::string text = platform::Text(length);
    if (text.empty()) {
        platform::ShowMessage(std::string("Не введена длина по оси ") + letter[axis]);
        return;
    }
    Extended l = 0;
    try {
        l = platform::StrToFloat(text);
    } catch (...) {
        platform::ShowMessage(std::string("Направильно введена длина по оси ") + letter[axis]);
        return;
    }
    if (!AskCellCount) return;
    const auto n = AskCellCount(Q("Количество ячеек по оси ") + Q(letter[axis]));
    // A cancelled prompt leaves dx as it was, and so does a count of zero or less, which also
    // keeps the division from meeting a zero.
    if (n && *n > 0) Edit4->setText(platform::ToQ(platform::FloatToStr(l / *n)));
}

// The time step is derived from the space step, so Edit4 must hold a number before the time-step
// dialog can be asked.
void TCreateForm::TimeStepButtonClick() {
    const std::string text = platform::Text(Edit4);
    if (text.empty()) {
        platform::ShowMessage("Не задан шаг сетки по пространству");
        return;
    }
    Extended dx = 0;
    try {
        dx = platform::StrToFloat(text);
    } catch (...) {
        platform::ShowMessage("Неправильно задан шаг сетки по пространству");
        return;
    }
    if (!AskTimeStep) return;
    if (const auto dt = AskTimeStep(dx)) Edit7->setText(platform::ToQ(*dt));
}

void TCreateForm::SetRegionParameters() {
    TCreateRegionInput in;
    in.Geometry = RadioGroup2->ItemIndex();
    in.Sizing = RadioGroup3->ItemIndex();
    in.X = platform::Text(Edit1);
    in.Y = platform::Text(Edit2);
    in.Z = platform::Text(Edit3);
    in.Dx = platform::Text(Edit4);
    in.Dt = platform::Text(Edit7);
    in.EmptyRegion = RadioButton1->isChecked();
    in.Boundary = ComboBox1->currentText().toStdString();
    // The virtual rules come first, then the picture bound is laid over them; picture values set
    // by an override are replaced by this dialog's members.
    TCreateRegionRules rules = RegionRules();
    rules.PictureWidth = PictureWidth;
    rules.PictureHeight = PictureHeight;
    rules.Scales = PictureScales;
    const TCreateRegionRequest r = CheckCreateRegion(in, rules);
    if (!r.Refusal.empty()) {
        // The system's refusal, then the field and what it needs.
        QWidget* field = RegionField(r.BadField);
        // The check reports its refusal as data; it is raised here as an exception inside
        // ApplyFields, the route other field refusals take. The return below keeps the host
        // untouched.
        platform::ApplyFields([&] {
            if (!field) throw platform::FieldRefused(nullptr, r.Refusal);
            platform::RefuseField(field, r.Reason, {}, r.Refusal);
        });
        return;
    }
    // A warning, not a refusal: the build goes on after the message.
    if (r.ManyCells) platform::ShowMessage(kManyCellsWarning);
    // Only a region built marks the window loaded.
    if (TypeTask == 1 && !host_.CreateRegion(r.X, r.Y, r.Z, r.TypeRegion, r.TypeCell, r.TypeDimTask, r.dx, r.dx, r.dx,
                                             r.dt))
        return;
    // Reached after a successful build, or with TypeTask other than 1, when no build was asked
    // for. A refusal by the host returned earlier, leaving the dialog open with its values.
    host_.SelectCellTypeItem(RadioButton2->isChecked() ? 1 : 0);
    accept();
}

}  // namespace editor
