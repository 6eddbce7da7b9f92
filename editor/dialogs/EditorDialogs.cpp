#include "editor/dialogs/EditorDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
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
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    SetTypeTask(1);
}

bool TApproximationConstForm::Button1Click() {
    const bool taken = platform::ApplyFields([this] {
        TRegionField field = TRegionField::None;
        const std::string why = ConstantsRefusal(platform::Text(Edit1), platform::Text(Edit4), Rules, field);
        if (!why.empty())
            platform::RefuseField(field == TRegionField::Dt ? Edit4 : Edit1, why, {},
                                  "Неправильно введены крнстанты для расчета");
        if (!GroupBox2->isHidden())
            for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8}) platform::FieldQuantity(e, platform::AboveZero());
        dx = platform::StrToFloat(platform::Text(Edit1));
        dt = platform::StrToFloat(platform::Text(Edit4));
    });
    if (!taken) return false;
    Determed = true;
    accept();
    return true;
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
    // Small enough to open over the picture of the main window.
    resize(550, 480);
}

}  // namespace editor

namespace editor {

TTpCellForm2::TTpCellForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TpCellForm2"));
    setWindowTitle(QString::fromUtf8("Замена типа"));
    QLabel* l1 = MakeLabel(this, "Label1", QString::fromUtf8("Тип ячеек, который нужно сменить"), 10, 10);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(10, 30, 240, 22);
    l1->setBuddy(ComboBox1);
    QLabel* l2 = MakeLabel(this, "Label2", QString::fromUtf8("Тип, на который нужно сменить"), 10, 62);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(10, 82, 240, 22);
    l2->setBuddy(ComboBox2);
    Button1 = MakeButton(this, "Button1", QString::fromUtf8("Заменить тип ячеек"), 60, 116);
    Button1->adjustSize();
    connect(Button1, &QPushButton::clicked, this, [this] {
        ConditionActive = true;
        accept();
    });
    SetTypeNames({"Gas", "Wall", "Thermal wall", "Inlet", "Outlet", "Inlet/Outlet", "Opening", "Porosity"});
    platform::FitToContent(this);
}

void TTpCellForm2::SetTypeNames(const std::vector<std::string>& names) { SetTypeNames(names, names); }

void TTpCellForm2::SetTypeNames(const std::vector<std::string>& from, const std::vector<std::string>& to) {
    for (auto [c, names] : {std::pair{ComboBox1, &from}, std::pair{ComboBox2, &to}}) {
        c->clear();
        for (const std::string& n : *names) c->addItem(platform::ToQ(n));
    }
}

void TTpCellForm2::showEvent(QShowEvent* event) {
    ConditionActive = false;
    QDialog::showEvent(event);
}

TTypeNullBoundConditionForm::TTypeNullBoundConditionForm(INullConditionHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("TypeNullBoundConditionForm"));
    setWindowTitle(QString::fromUtf8("Тип ячеек"));
    setModal(false);
    RadioGroup1 = new platform::TRadioGroup(QString::fromUtf8("Показывать НУ или ГУ"),
                                            {QString::fromUtf8("Все типы ячеек"), QString::fromUtf8("Выбранные типы")},
                                            this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 8, 180, 64);
    RadioGroup2 = new platform::TRadioGroup(QString::fromUtf8("Типы ячеек"),
                                            {QStringLiteral("Gas"), QStringLiteral("ThermalWall"), QStringLiteral("Inlet"),
                                             QStringLiteral("Outlet"), QStringLiteral("Opening")},
                                            this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(8, 78, 180, 120);
    setFixedWidth(196);
    RadioGroup1->OnClick = [this] { ShowChoice(); };
    RadioGroup2->OnClick = [this] { TypeChosen(); };
    SetParameters(1, 10);
}

void TTypeNullBoundConditionForm::FitHeight() {
    const QWidget* last = RadioGroup2->isHidden() ? static_cast<QWidget*>(RadioGroup1) : RadioGroup2;
    setFixedHeight(last->y() + last->height() + 2);
}

void TTypeNullBoundConditionForm::SetParameters(int, int) {
    auto click = RadioGroup1->OnClick;
    RadioGroup1->OnClick = nullptr;
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->OnClick = click;
    RadioGroup2->hide();
    FitHeight();
}

void TTypeNullBoundConditionForm::ShowChoice() {
    if (RadioGroup1->ItemIndex() == 0) {
        RadioGroup2->hide();
        FitHeight();
        host_.SetTypeNBCondition(10);
    } else {
        RadioGroup2->show();
        FitHeight();
        auto click = RadioGroup2->OnClick;
        RadioGroup2->OnClick = nullptr;
        RadioGroup2->SetItemIndex(0);
        RadioGroup2->OnClick = click;
        host_.SetTypeNBCondition(0);
    }
    host_.DrawPicture(true);
}

void TTypeNullBoundConditionForm::TypeChosen() {
    static const std::uint8_t codes[5] = {0, 5, 4, 6, 8};
    const int i = RadioGroup2->ItemIndex();
    if (i < 0 || i > 4) return;
    host_.SetTypeNBCondition(codes[i]);
    host_.DrawPicture(true);
}

void TTypeNullBoundConditionForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        host_.KeyDownAnalisys(112 + (key - Qt::Key_F1));
        return;
    }
    QDialog::keyPressEvent(event);
}

TAdditionalEditForm::TAdditionalEditForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AdditionalEditForm"));
    setWindowTitle(QStringLiteral("AdditionalEditForm"));
    setModal(false);
    // The buttons and the tool codes they stand for (0: none).
    const std::pair<int, int> tools[] = {{25, 14}, {3, 14},   {4, 0},    {5, 15},   {6, 116},  {7, 117}, {8, 119},
                                         {9, 120}, {10, 0},   {11, 121}, {12, 122}, {13, 123}, {23, 124}};
    int x = 4;
    for (const auto& [number, code] : tools) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("ToolButton%1").arg(number));
        b->setCheckable(true);
        b->setText(QString::number(number));
        b->setAccessibleName(QString::fromUtf8("Инструмент %1").arg(number));
        b->setGeometry(x, 4, 26, 26);
        x += 28;
        connect(b, &QToolButton::clicked, this, [this, b, code = code] {
            for (const auto& entry : buttons_) entry.second->setChecked(entry.second == b);
            typeMouse_ = code;
        });
        buttons_.push_back({number, b});
    }
    setFixedSize(x + 4, 34);
}

QToolButton* TAdditionalEditForm::Button(int number) const {
    for (const auto& [n, b] : buttons_)
        if (n == number) return b;
    return nullptr;
}

}  // namespace editor
