#include "editor/dialogs/EditorDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace editor {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }

// A row "caption edit unit" of a group.
QLineEdit* Row(QWidget* parent, const char* label, const char* name, const char* caption, const char* unit, int y) {
    QLabel* l = MakeLabel(parent, label, Q(caption), 10, y + 3);
    QLineEdit* e = MakeEdit(parent, name, QString(), 50, y, 100);
    l->setBuddy(e);
    MakeLabel(parent, (std::string(label) + "Unit").c_str(), Q(unit), 156, y + 3);
    return e;
}
}  // namespace

TApproximationConstForm::TApproximationConstForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ApproximationConstForm"));
    setWindowTitle(Q("Константы"));
    GroupBox1 = new QGroupBox(Q("Шаги интегрирования"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 180, 80);
    Edit1 = Row(GroupBox1, "Label1", "Edit1", "dx", "м", 20);
    Edit4 = Row(GroupBox1, "Label4", "Edit4", "dt", "с", 48);
    GroupBox2 = new QGroupBox(Q("Шаги интегрирования для твердотельной теплопроводной задачи"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(196, 8, 380, 136);
    Edit5 = Row(GroupBox2, "Label5", "Edit5", "Sdx", "м", 20);
    Edit6 = Row(GroupBox2, "Label6", "Edit6", "Sdy", "м", 48);
    Edit7 = Row(GroupBox2, "Label7", "Edit7", "Sdz", "м", 76);
    Edit8 = Row(GroupBox2, "Label8", "Edit8", "Sdt", "с", 104);
    Button1 = MakeButton(this, "Button1", Q("Установить"), 50, 96);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Determed = true;
        accept();
    });
    SetTypeTask(1);
}

void TApproximationConstForm::SetTypeTask(int TypeTask) {
    const bool solid = TypeTask == 2 || TypeTask == 3;
    GroupBox2->setVisible(solid);
    const QGroupBox* last = solid ? GroupBox2 : GroupBox1;
    const int height = std::max(last->geometry().bottom(), Button1->geometry().bottom()) + 10;
    setFixedSize(last->x() + last->width() + 5, std::max(height, 130));
    CentreButton();
}

void TApproximationConstForm::CentreButton() {
    Button1->move(static_cast<int>(platform::Round(width() / 2.0 - Button1->width() / 2.0)),
                  GroupBox2->isVisible() ? GroupBox2->geometry().bottom() + 8 : GroupBox1->geometry().bottom() + 8);
    setFixedHeight(Button1->geometry().bottom() + 10);
}

void TApproximationConstForm::showEvent(QShowEvent* event) {
    Determed = false;
    CentreButton();
    QDialog::showEvent(event);
}

TCreateTimeStepForm::TCreateTimeStepForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CreateTimeStepForm"));
    setWindowTitle(Q("Определение шага по времени"));
    RadioGroup1 = new platform::TRadioGroup(
        Q("Параметры течения"), {Q("Дозвуковое (не более 100 м/с)"), Q("Трансзвуковое или сверхзвуковое")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 8, 300, 64);
    RadioGroup1->SetItemIndex(0);
    QLabel* l1 = MakeLabel(this, "Label1", Q("Шаг по пространству dx:"), 10, 84);
    Edit1 = MakeEdit(this, "Edit1", QString(), 170, 81, 136);
    l1->setBuddy(Edit1);
    QLabel* l2 = MakeLabel(this, "Label2", Q("Шаг по времени dt:"), 10, 112);
    Edit2 = MakeEdit(this, "Edit2", QString(), 170, 109, 136);
    l2->setBuddy(Edit2);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    Button1 = MakeButton(this, "Button1", Q("Ok"), 70, 142);
    Button2 = MakeButton(this, "Button2", Q("Отмена"), 170, 142);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    RadioGroup1->OnClick = [this] { Recompute(); };
    platform::FitToContent(this);
}

void TCreateTimeStepForm::SetParameter(Extended x) {
    dx_ = x;
    Edit1->setText(platform::ToQ(platform::FloatToStr(x)));
    Recompute();
}

void TCreateTimeStepForm::Recompute() {
    dt_ = RadioGroup1->ItemIndex() == 1 ? dx_ / 10000 : dx_ / 100000;
    Edit2->setText(platform::ToQ(platform::FloatToStr(dt_)));
}

std::string TCreateTimeStepForm::TimeStepText() const { return platform::Text(Edit2); }

TVremenParOtrisovForm::TVremenParOtrisovForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VremenParOtrisovForm"));
    setWindowTitle(Q("Параметры отрисовки текста"));
    MakeLabel(this, "Label1", Q("Текстовые параметры (длина линии, координаты курсора, размеры фигуры)"), 10, 10);
    MakeLabel(this, "Label2", Q("отображаются в следующих случаях:"), 10, 28);
    CheckBox1 = new QCheckBox(Q("При отображении линий координат курсора (отображаются координаты)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(10, 52);
    CheckBox1->adjustSize();
    CheckBox2 = new QCheckBox(Q("При рисовании фигур (отображаютмя размеры фигуры)"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->move(10, 76);
    CheckBox2->adjustSize();
    Button1 = MakeButton(this, "Button1", Q("Ok"), 120, 108);
    Button2 = MakeButton(this, "Button2", Q("Отмена"), 220, 108);
    connect(Button1, &QPushButton::clicked, this, [this] {
        DrawCoord = CheckBox1->isChecked();
        DrawS = CheckBox2->isChecked();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    platform::FitToContent(this);
}

void TVremenParOtrisovForm::SetParameters(bool DrawCoordinates, bool DrawSizes) {
    DrawCoord = DrawCoordinates;
    DrawS = DrawSizes;
    CheckBox1->setChecked(DrawCoordinates);
    CheckBox2->setChecked(DrawSizes);
}

TDiscriptionModelForm::TDiscriptionModelForm(const std::vector<std::string>& pages, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DiscriptionModelForm"));
    setWindowTitle(QStringLiteral("DiscriptionModelForm"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    layout->addWidget(ScrollBox1);
    auto* pagesWidget = new QWidget;
    pagesWidget->setObjectName(QStringLiteral("Pages"));
    auto* column = new QVBoxLayout(pagesWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    int n = 1;
    for (const std::string& page : pages) {
        auto* image = new QLabel(pagesWidget);
        image->setObjectName(QStringLiteral("Image%1").arg(n++));
        image->setPixmap(QPixmap(platform::ToQ(page)));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(image);
        Images.push_back(image);
    }
    ScrollBox1->setWidget(pagesWidget);
    resize(560, 600);
}

}  // namespace editor
