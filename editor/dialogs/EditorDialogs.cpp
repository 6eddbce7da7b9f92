/*
 * Builds the editor's small dialogs: integration constants, time-step helper, text drawing
 * choices, model description pages, cell type replacement, cell type display and an extra tool
 * palette. The constants, time-step, drawing and replacement dialogs leave their answer in members
 * or fields for the caller to read after they close. Determed and ConditionActive tell a confirmed
 * close from any other; showing the dialog clears them, so they must be read before it is shown
 * again. The display dialog instead drives its host at once, setting a type code and then asking
 * for a redraw, while the palette only records the chosen tool code.
 */
#include "editor/dialogs/EditorDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Names.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolGlyphs.h"
#include "platform/qt/WindowPlacement.h"

namespace editor {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }

// A row "caption edit unit" of a group, the edit at `editX`.
QLineEdit* Row(QWidget* parent, const char* label, const char* name, const char* caption, const char* unit, int y,
               int editX = 50, int editWidth = 100) {
    // The unit label stands 6 pixels right of the edit, at 50 + 100 + 6 = 156 by default, and
    // takes the caption's object name plus "Unit", as in "Label1Unit".
    QLabel* l = MakeLabel(parent, label, Q(caption), 10, y + 3);
    QLineEdit* e = MakeEdit(parent, name, QString(), editX, y, editWidth);
    l->setBuddy(e);
    MakeLabel(parent, (std::string(label) + "Unit").c_str(), Q(unit), editX + editWidth + 6, y + 3);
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
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(196, 152, 380, 144);
    Label9 = MakeLabel(Panel1, "Label9", Q("Количество маленьких твердотельных ячеек в большой теплопроводной ячейке"),
                       10, 6);
    Label9->setWordWrap(true);
    Label9->setFixedSize(217, 49);
    Edit9 = Row(Panel1, "Label10", "Edit9", "Количество по оси X", "шт", 58, 150, 60);
    Edit10 = Row(Panel1, "Label11", "Edit10", "Количество по оси Y", "шт", 84, 150, 60);
    Edit11 = Row(Panel1, "Label12", "Edit11", "Количество по оси Z", "шт", 110, 150, 60);
    Button1 = MakeButton(this, "Button1", Q("Установить"), 50, 96);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Called last because it measures both groups and the button. Task 1 starts the dialog in its
    // narrow form, without the solid-body steps.
    SetTypeTask(1);
}

// Runs the checks inside ApplyFields, so a field refused there makes it return false with the
// dialog still open. Determed is set only once all the checks have passed, just before the dialog
// closes.
bool TApproximationConstForm::Button1Click() {
    const bool taken = platform::ApplyFields([this] {
        TRegionField field = TRegionField::None;
        const std::string why = ConstantsRefusal(platform::Text(Edit1), platform::Text(Edit4), Rules, field, Spatial);
        if (!why.empty())
            platform::RefuseField(field == TRegionField::Dt ? Edit4 : Edit1, why, {},
                                  "Неправильно введены крнстанты для расчета");
        // The four solid-body steps count only while SetTypeTask has left their group shown;
        // hidden, they may hold anything. isHidden asks about the group's own state, so the answer
        // does not depend on the dialog being on screen.
        if (!GroupBox2->isHidden())
            for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8}) platform::FieldQuantity(e, platform::AboveZero());
        // Stored after the checks, so a refusal thrown by them leaves the previous dx and dt in
        // place.
        dx = platform::StrToFloat(platform::Text(Edit1));
        dt = platform::StrToFloat(platform::Text(Edit4));
    });
    if (!taken) return false;
    Determed = true;
    accept();
    return true;
}

// Tasks 2 and 3 show the solid-body steps and the cell counts; any other value gives the narrow
// dialog. May be called again to switch an existing dialog between the two.
void TApproximationConstForm::SetTypeTask(int TypeTask) {
    const bool solid = TypeTask == 2 || TypeTask == 3;
    GroupBox2->setVisible(solid);
    // Beyond the narrow window's edge: hidden, so that no reader finds it.
    Panel1->setVisible(solid);
    const QGroupBox* last = solid ? GroupBox2 : GroupBox1;
    const int height = std::max(last->geometry().bottom(), Button1->geometry().bottom()) + 10;
    // The width comes to 8 + 180 + 5 = 193 for the narrow form and 196 + 380 + 5 = 581 for the
    // wide one. The height is provisional: CentreButton settles it from the button's final place.
    setFixedSize(last->x() + last->width() + 5, std::max(height, 130));
    CentreButton();
}

// Puts the button under the lowest shown block and ends the window 10 pixels below it. With the
// constructor's geometry the button's top is at 95 under GroupBox1, or at 303 under Panel1.
void TApproximationConstForm::CentreButton() {
    Panel1->resize(GroupBox2->width(), Panel1->height());
    // isVisibleTo tells whether the panel would show along with the dialog. isVisible would be
    // false for any child before the dialog is shown, and the button would then land over the wide
    // form's blocks.
    const QWidget* above = Panel1->isVisibleTo(this) ? static_cast<QWidget*>(Panel1) : GroupBox1;
    Button1->move(static_cast<int>(platform::Round(width() / 2.0 - Button1->width() / 2.0)),
                  above->geometry().bottom() + 8);
    setFixedHeight(Button1->geometry().bottom() + 10);
}

void TApproximationConstForm::showEvent(QShowEvent* event) {
    Determed = false;
    CentreButton();
    QDialog::showEvent(event);
}

// CentreButton itself fixes the height and so can bring about another resize. This settles,
// because the button's place depends on the width and the block above, not on the height: the
// second pass asks for the same height again.
void TApproximationConstForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    CentreButton();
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
    // Set after both edits exist, since Recompute writes to Edit2; the SetItemIndex call above ran
    // without a handler.
    RadioGroup1->OnClick = [this] { Recompute(); };
    platform::FitToContent(this);
}

// To be called before the dialog is shown: it supplies the dx that Recompute works from, both now
// and on later changes of the flow choice.
void TCreateTimeStepForm::SetParameter(Extended x) {
    dx_ = x;
    Edit1->setText(platform::ToQ(platform::FloatToStr(x)));
    Recompute();
}

void TCreateTimeStepForm::Recompute() {
    dt_ = RadioGroup1->ItemIndex() == 1 ? dx_ / 10000 : dx_ / 100000;
    Edit2->setText(platform::ToQ(platform::FloatToStr(dt_)));
}

// Edit2 is read-only, so the text is what Recompute last wrote. Returning text lets the create
// dialog put it into its own field unchanged.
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
    // The flags follow the boxes only on "Ok". After "Отмена" they keep their old values while the
    // boxes keep the user's clicks, so SetParameters has to be called before the next use to bring
    // the two together.
    connect(Button1, &QPushButton::clicked, this, [this] {
        DrawCoord = CheckBox1->isChecked();
        DrawS = CheckBox2->isChecked();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    platform::FitToContent(this);
}

// Sets flags and boxes together, so a cancelled dialog still reports the values it was opened
// with.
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
        // Each entry of pages is an image file's path. One that does not load gives a null pixmap:
        // its label stays empty but keeps its place and number, so Images matches pages index by
        // index.
        image->setPixmap(QPixmap(platform::ToQ(page)));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(image);
        Images.push_back(image);
    }
    // Handed over only when the column is full: the scroll area does not resize its widget by
    // default, and takes the size hint at this moment. It also becomes the widget's owner, which
    // is why pagesWidget was created without a parent.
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
    // Only this button sets ConditionActive; closing the dialog by Esc or its frame leaves it
    // false, and the caller must then replace nothing.
    connect(Button1, &QPushButton::clicked, this, [this] {
        ConditionActive = true;
        accept();
    });
    SetTypeNames({"Gas", "Wall", "Thermal wall", "Inlet", "Outlet", "Inlet/Outlet", "Opening", "Porosity"});
    platform::FitToContent(this);
}

void TTpCellForm2::SetTypeNames(const std::vector<std::string>& names) { SetTypeNames(names, names); }

// Refills both lists, dropping the current choices; the first name of each list becomes the
// selected one. The two may differ, for kinds that can be replaced but not chosen as the new type,
// or the reverse.
void TTpCellForm2::SetTypeNames(const std::vector<std::string>& from, const std::vector<std::string>& to) {
    // The pairs hold pointers, so the name vectors are not copied.
    for (auto [c, names] : {std::pair{ComboBox1, &from}, std::pair{ComboBox2, &to}}) {
        c->clear();
        for (const std::string& n : *names) c->addItem(platform::ToQ(n));
    }
}

// Clears the answer of the previous use, as the same dialog object may be shown many times.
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
    // Resets the choice without calling the host, so constructing the dialog neither changes the
    // displayed type nor redraws.
    SetParameters(1, 10);
}

// Must follow each show or hide of RadioGroup2. With the constructor's geometry the height is 8 +
// 64 + 2 = 74 for the first group alone and 78 + 120 + 2 = 200 with the types.
void TTypeNullBoundConditionForm::FitHeight() {
    // isHidden holds the group's own state; isVisible would also be false while the dialog itself
    // is not shown, giving the short height for an open list.
    const QWidget* last = RadioGroup2->isHidden() ? static_cast<QWidget*>(RadioGroup1) : RadioGroup2;
    setFixedHeight(last->y() + last->height() + 2);
    // Grown by the types' list, it still lies whole on the screen.
    if (isVisible()) platform::KeepOnScreen(*this);
}

// Returns to "all types". The handler is taken off while the item is set, so that ShowChoice does
// not run and call the host, and is put back afterwards.
void TTypeNullBoundConditionForm::SetParameters(int, int) {
    auto click = RadioGroup1->OnClick;
    RadioGroup1->OnClick = nullptr;
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->OnClick = click;
    RadioGroup2->hide();
    FitHeight();
}

// "All types" is sent as code 10. Switching to chosen types starts again from Gas, code 0,
// whatever type was picked before. Either way the code is set before the redraw, which is meant to
// show it.
void TTypeNullBoundConditionForm::ShowChoice() {
    if (RadioGroup1->ItemIndex() == 0) {
        RadioGroup2->hide();
        FitHeight();
        host_.SetTypeNBCondition(10);
    } else {
        RadioGroup2->show();
        FitHeight();
        // Without its handler the reset cannot reach TypeChosen, which would set the code and draw
        // the picture a second time.
        auto click = RadioGroup2->OnClick;
        RadioGroup2->OnClick = nullptr;
        RadioGroup2->SetItemIndex(0);
        RadioGroup2->OnClick = click;
        host_.SetTypeNBCondition(0);
    }
    host_.DrawPicture(true);
}

void TTypeNullBoundConditionForm::TypeChosen() {
    // Indexed by the row in RadioGroup2, so both must keep the same order: Gas 0, ThermalWall 5,
    // Inlet 4, Outlet 6, Opening 8. Row 2, Inlet, thus sends 4.
    static const std::uint8_t codes[5] = {0, 5, 4, 6, 8};
    const int i = RadioGroup2->ItemIndex();
    // Keeps an index with no row, such as one for no selection, from reading outside the table.
    if (i < 0 || i > 4) return;
    host_.SetTypeNBCondition(codes[i]);
    host_.DrawPicture(true);
}

// The dialog is not modal and may hold the focus while the user works in the main window, so
// function keys are passed on to the host. Other keys go to QDialog, which closes on Esc.
void TTypeNullBoundConditionForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // The host expects Windows virtual key codes, where F1 is 112 and the rest follow in
        // order: F5 becomes 112 + 4 = 116.
        host_.KeyDownAnalisys(112 + (key - Qt::Key_F1));
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

// A palette button: one of the group's, pressed until another is, or one
// without a command (never bound, so shown disabled).
platform::TToolItem PaletteButton(int number, const char* hint, const char* mark, bool group) {
    return platform::MarkToolItem(platform::NumberedName("ToolButton", number).c_str(), hint, mark,
                                  platform::glyph::kInk, group);
}

platform::TToolItem UnusedPaletteButton(int number) { return PaletteButton(number, "Не используется", "▫", false); }

// The group's buttons and the main window's tool codes they stand for
// (0: none).
struct TPaletteTool {
    int Number;
    int Code;
    const char* Hint;
    const char* Mark;
};
// The order here is the order on the toolbar, hence 25 first and 23 last. Codes repeat, 14 for
// buttons 25 and 3 and 0 for 4 and 10, so a button is identified by Number, never by Code.
constexpr TPaletteTool kPaletteTools[] = {
    {25, 14, "Просмотр ячеек/ измерение расстояний", "?"},
    {3, 14, "Просмотр ячеек/ измерение расстояний", "?"},
    {4, 0, "Без инструмента", "·"},
    {5, 15, "Перетаскивание области", "↔"},
    {6, 116, "Увеличение / уменьшение ", "±"},
    {7, 117, "Пролистывание сечений", "≡"},
    {8, 119, "Дополнительный инструмент 1", "1"},
    {9, 120, "Дополнительный инструмент 2", "2"},
    {10, 0, "Без инструмента", "·"},
    {11, 121, "Дополнительный инструмент 3", "3"},
    {12, 122, "Установить сечение и глубину рисования", "Г"},
    {13, 123, "Установить интервал и сечение рисования", "И"},
    {23, 124, "Выбор координат статистик", "St"},
};

}  // namespace

TAdditionalEditForm::TAdditionalEditForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AdditionalEditForm"));
    setWindowTitle(QStringLiteral("AdditionalEditForm"));
    setModal(false);
    platform::TToolLayout first{UnusedPaletteButton(1), platform::ToolSeparator("Separator1")};
    for (const TPaletteTool& t : kPaletteTools) {
        if (t.Number == 8) first.push_back(platform::ToolSeparator("Separator2"));
        platform::TToolItem item = PaletteButton(t.Number, t.Hint, t.Mark, true);
        // Presses the chosen button and releases the rest, then records its tool code. Comparing
        // numbers keeps 25 and 3 from lighting up together although both stand for 14. Setting the
        // chosen one explicitly also keeps it pressed when it is clicked twice.
        item.Action.Handler = [this, number = t.Number, code = t.Code] {
            for (const TPaletteTool& other : kPaletteTools)
                if (QToolButton* b = Button(other.Number)) b->setChecked(other.Number == number);
            typeMouse_ = code;
        };
        first.push_back(std::move(item));
    }
    platform::TToolLayout second;
    for (int n = 14; n <= 22; ++n) {
        if (n == 19) second.push_back(platform::ToolSeparator("Separator3"));
        second.push_back(UnusedPaletteButton(n));
    }
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Both panels share commands_ and built_, so Button can look up a tool by name on either of
    // them. Object names must therefore be unique across the two layouts.
    platform::BuildToolPanel(*ToolBar1, first, commands_, built_);
    ToolBar2 = new platform::TToolPanel(true, this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    platform::BuildToolPanel(*ToolBar2, second, commands_, built_);
    // Once, after both panels have added their commands.
    commands_.Refresh();

    const auto panel = [this](const char* name, int x, int width) {
        auto* p = new QFrame(this);
        p->setObjectName(QString::fromUtf8(name));
        p->setFrameShape(QFrame::StyledPanel);
        p->setGeometry(x, 34, width, 28);
        return p;
    };
    Panel2 = panel("Panel2", 4, 118);
    MakeLabel(Panel2, "Label1", Q("Глубина"), 6, 6);
    Edit1 = MakeEdit(Panel2, "Edit1", QString(), 62, 3, 50);
    Panel3 = panel("Panel3", 126, 150);
    MakeLabel(Panel3, "Label2", Q("с"), 6, 6);
    Edit2 = MakeEdit(Panel3, "Edit2", QString(), 20, 3, 50);
    MakeLabel(Panel3, "Label3", Q("по"), 78, 6);
    Edit3 = MakeEdit(Panel3, "Edit3", QString(), 96, 3, 50);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    PaintBox1 = new platform::TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAccessibleName(Q("Сечение палитры"));
    PaintBox1->Background = QColor(100, 100, 100);
    StatusBar1 = new platform::StatusBar({110, 40, 40, 60, 50}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    StatusBar1->SetPanelText(0, "Размер сечения");
    StatusBar1->SetPanelText(3, "Масштаб");

    const int width = 430, top = 66, pictureHeight = 260;
    ToolBar1->setGeometry(0, 2, width, platform::TToolPanel::kButtonHeight + 2);
    ToolBar1->Arrange();
    ToolBar2->setGeometry(2, top, platform::TToolPanel::kButtonWidth + 2, pictureHeight);
    ToolBar2->Arrange();
    Panel1->setGeometry(platform::TToolPanel::kButtonWidth + 6, top, width - platform::TToolPanel::kButtonWidth - 10,
                        pictureHeight);
    // Taken after Panel1 has its size, since contentsRect is what the sunken frame leaves free
    // inside it.
    PaintBox1->setGeometry(Panel1->contentsRect());
    StatusBar1->setGeometry(0, top + pictureHeight + 4, width, StatusBar1->height());
    // QRect's bottom is the last row inside, hence the + 1: the status bar starts at 66 + 260 + 4
    // = 330, is 20 high and ends at row 349, so the window is 350 high.
    setFixedSize(width, StatusBar1->geometry().bottom() + 1);
}

// Null for a number that was not built and for a widget that is not a QToolButton; callers have to
// check, as the palette handler does.
QToolButton* TAdditionalEditForm::Button(int number) const {
    const auto it = built_.find(platform::NumberedName("ToolButton", number));
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

}  // namespace editor
