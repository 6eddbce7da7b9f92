/*
 * Builds and drives three settings dialogs: isoline style, scalar drawing and vector drawing.
 * Loading goes from a settings file to the dialog's fields and on to its controls; "Ok" goes the
 * other way, converting and checking the controls before the file is written and the host gets the
 * values. The scalar dialog opens the isoline dialog to edit a style it passes in and takes back,
 * and opens the vector dialog as kind 2, whose values go to an overlay receiver instead of the
 * host. A refused or failed "Ok" throws before anything is pushed, so the host keeps what it had.
 * Many choices are stored as codes that follow the item order of a radio group or combo box, so
 * reordering items changes what saved codes mean.
 */
#include "solver/dialogs/DisplayDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"
#include "solver/control/ScaleText.h"
#include "solver/dialogs/ScalarSettingsFiles.h"
#include "solver/render/GraphSettings.h"

namespace solver {

namespace {

// Captions are UTF-8 literals and need this explicit decoding; object names are plain ASCII, so
// Latin-1 is enough for them.
QString U(const char* text) { return QString::fromUtf8(text); }

// Returns the widget with its own type, so creating, naming and placing it fit in one expression.
// The dialogs use no layouts: x and y are relative to the parent, and the parent given to the
// constructor owns the widget.
template <class W>
W* Named(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int width = 150) {
    return Named(new QLabel(U(text), parent), name, x, y, width, 20);
}
QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int width, const char* text = "") {
    return Named(new QLineEdit(U(text), parent), name, x, y, width, 21);
}
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int width = 75) {
    return Named(new QPushButton(U(text), parent), name, x, y, width, 25);
}
platform::TRadioGroup* MakeGroup(QWidget* parent, const char* name, const char* title,
                                 std::initializer_list<const char*> items, int x, int y, int width, int height,
                                 int columns = 1) {
    QStringList list;
    for (const char* item : items) list << U(item);
    return Named(new platform::TRadioGroup(U(title), list, parent, columns), name, x, y, width, height);
}
// The item order carries meaning: SelectPalette and ChosenPalette map indexes 0 to 3 to the codes
// 66 to 69. The box starts with nothing selected, a state ChosenPalette answers with the previous
// code.
QComboBox* MakeShades(QWidget* parent, const char* name, int x, int y) {
    auto* c = Named(new QComboBox(parent), name, x, y, 150, 22);
    for (const char* s : {"синий", "голубой", "зеленый", "красный"}) c->addItem(U(s));
    c->setCurrentIndex(-1);
    return c;
}
// The first three items stand for the codes 63, 64 and 65; the fourth stands for no code of its
// own and needs a shade from the box made by MakeShades.
platform::TRadioGroup* MakePalette(QWidget* parent, const char* name, int x, int y, int width) {
    return MakeGroup(parent, name, "Тип цветовой палитры",
                     {"цветовая схема \"синий-зеленый-красный\"", "цветовая схема \"синий-красный\"", "оттенки серого",
                      "другие оттенки"},
                     x, y, width, 116);
}
// The dialogs keep the old client sizes: their text is set small enough to fit.
void UseDialogFont(QWidget* dialog) {
    // pointSizeF() is -1 for a font sized in pixels, and 8 stands in for it then. Otherwise the
    // smaller size wins: 11 becomes 8, while 7 stays 7.
    QFont f = dialog->font();
    f.setPointSizeF(std::min<qreal>(f.pointSizeF() > 0 ? f.pointSizeF() : 8, 8));
    dialog->setFont(f);
}

// Tabs appear in the order of these calls. The returned page is the parent for the controls on it,
// so their coordinates start at the page and not at the dialog.
QWidget* MakePage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, U(caption));
    return page;
}

std::string RangeText(Extended v) { return platform::FloatToStr(v); }

// Throws the same type as the range check in TShownNumbers::Integer, so a value that breaks a rule
// leaves "Ok" by the same route as one out of the int range.
void Refuse(const char* text) { throw platform::ConvertError(text); }

}  // namespace

// ---------------------------------------------------------------- shared rules

void TShownNumbers::Show(QLineEdit* edit, const std::string& text) {
    // The exact text put into the edit is remembered per edit. Real compares against it later to
    // tell an untouched field from one the user changed.
    const QString q = QString::fromStdString(text);
    edit->setText(q);
    shown_[edit] = q;
}

// Returns the stored value at full precision while the text is still the one shown, and parses the
// text otherwise. A stored 1/3 has no exact decimal text, so reading it back on each "Ok" would
// shift it a little. The caller must pass the value whose text was last shown in this edit; any
// other value would be returned in place of what the user sees.
Extended TShownNumbers::Real(const QLineEdit* edit, Extended stored) const {
    // An edit that Show never filled has no entry and is parsed.
    const auto it = shown_.find(edit);
    if (it != shown_.end() && it->second == edit->text()) return stored;
    return platform::FieldFloat(edit);
}

// Parses on each call, with no shortcut for unchanged text, since an integer loses nothing when
// written out and read back.
int TShownNumbers::Integer(const QLineEdit* edit) {
    const std::int64_t v = platform::FieldInt(edit);
    // The field is read as 64 bits and checked before narrowing. With a 32-bit int, 3000000000 is
    // refused here instead of turning into a negative number in the cast.
    if (v < INT_MIN || v > INT_MAX)
        throw platform::ConvertError("\"" + platform::FromQ(edit->text()) + "\" не является целым числом");
    return static_cast<int>(v);
}

// Code 64 selects item 1; code 68 selects item 3 and shade 2. For 63 to 65 the shade box keeps its
// old selection, and a code outside 63 to 69 leaves both controls as they were.
void SelectPalette(platform::TRadioGroup* group, QComboBox* shades, int code) {
    if (code >= 63 && code <= 65) {
        group->SetItemIndex(code - 63);
    } else if (code >= 66 && code <= 69) {
        group->SetItemIndex(3);
        shades->setCurrentIndex(code - 66);
    }
}

// The inverse of SelectPalette: item 1 gives 64, item 3 with shade 2 gives 68. With no item
// chosen, or with item 3 but no shade, the previous code is returned, so an incomplete choice
// cannot produce a code outside 63 to 69 by itself.
int ChosenPalette(const platform::TRadioGroup* group, const QComboBox* shades, int previous) {
    const int item = group->ItemIndex();
    if (item >= 0 && item <= 2) return 63 + item;
    if (item == 3 && shades->currentIndex() >= 0 && shades->currentIndex() <= 3) return 66 + shades->currentIndex();
    return previous;
}

// ---------------------------------------------------------------- isolines

TIsolineParForm::TIsolineParForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IsolineParForm"));
    setWindowTitle(U("Параметры изолиний"));
    setFixedSize(308, 450);
    UseDialogFont(this);
    RadioGroup1 = MakeGroup(this, "RadioGroup1", "Толщина", {"Одинарная", "Двойная", "Тройная"}, 8, 8, 292, 88);
    RadioGroup2 =
        MakeGroup(this, "RadioGroup2", "Способ определения цвета", {"Постоянный", "По переменной"}, 8, 102, 292, 48, 2);
    GroupBox1 = Named(new QGroupBox(U("Постоянный цвет"), this), "GroupBox1", 8, 156, 292, 60);
    MakeLabel(GroupBox1, "Label1", "Цвет:", 12, 26, 40);
    ColorBox1 = Named(new platform::TColorBox(GroupBox1), "ColorBox1", 60, 24, 200, 22);
    // Takes the same place as GroupBox1, both at 8, 156. ApplyVisibility shows one of them at a
    // time, so a change to either position must keep that exclusion in mind.
    RadioGroup4 = MakePalette(this, "RadioGroup4", 8, 156, 292);
    ComboBox1 = MakeShades(this, "ComboBox1", 8, 278);
    GroupBox2 = Named(new QGroupBox(U("Интервал цветовой шкалы палитры"), this), "GroupBox2", 8, 308, 292, 90);
    MakeLabel(GroupBox2, "Label2", "Минимальное значение", 12, 26);
    Edit1 = MakeEdit(GroupBox2, "Edit1", 170, 24, 110);
    MakeLabel(GroupBox2, "Label3", "Максимальное значение", 12, 56);
    Edit2 = MakeEdit(GroupBox2, "Edit2", 170, 54, 110);
    Button1 = MakeButton(this, "Button1", "Ok", 64, 412);
    Button2 = MakeButton(this, "Button2", "Отмена", 168, 412);
    // The starting items are set before the handlers are attached, so no handler can run on them;
    // the ApplyVisibility call at the end brings the groups into line.
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    RadioGroup4->SetItemIndex(0);
    RadioGroup4->hide();
    ComboBox1->hide();
    RadioGroup2->OnClick = [this] { ApplyVisibility(); };
    RadioGroup4->OnClick = [this] { ComboBox1->setVisible(RadioGroup4->ItemIndex() == 3); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ApplyVisibility();
}

// Takes a style for editing. The editing flag decides whether the range box may appear, and it has
// to be set before ParametersToStr, which ends by applying the visibility.
void TIsolineParForm::SetStyle(const TIsolineStyle& style, bool editing) {
    IsolineTol = style.IsolineTol;
    TypeSetIsolineColor = style.TypeSetIsolineColor;
    IsolineColor = style.IsolineColor;
    TypeIsolinePalitra = style.TypeIsolinePalitra;
    IsolinePalitra_MinValue = style.IsolinePalitra_MinValue;
    IsolinePalitra_MaxValue = style.IsolinePalitra_MaxValue;
    MinMaxValueEditing = editing;
    ParametersToStr();
}

// Reads the fields, not the controls. Since only "Ok" moves the controls into the fields, after a
// cancel this returns the style that SetStyle was given.
TIsolineStyle TIsolineParForm::Style() const {
    return {.IsolineTol = IsolineTol,
            .TypeSetIsolineColor = TypeSetIsolineColor,
            .IsolineColor = IsolineColor,
            .TypeIsolinePalitra = TypeIsolinePalitra,
            .IsolinePalitra_MinValue = IsolinePalitra_MinValue,
            .IsolinePalitra_MaxValue = IsolinePalitra_MaxValue};
}

void TIsolineParForm::ParametersToStr() {
    // Stored widths and colour modes count from 1, items from 0. IsolineTol promotes to int before
    // the subtraction, so a width of 0 gives -1 and not 255.
    RadioGroup1->SetItemIndex(IsolineTol - 1);
    RadioGroup2->SetItemIndex(TypeSetIsolineColor - 1);
    ColorBox1->SetSelected(IsolineColor);
    SelectPalette(RadioGroup4, ComboBox1, TypeIsolinePalitra);
    // Shown through shown_ so that StrToParameters can hand back the exact stored limits when the
    // texts are untouched, including when the range box is hidden.
    shown_.Show(Edit1, RangeText(IsolinePalitra_MinValue));
    shown_.Show(Edit2, RangeText(IsolinePalitra_MaxValue));
    ApplyVisibility();
}

void TIsolineParForm::StrToParameters() {
    // Both range texts convert before any field changes.
    const Extended mn = shown_.Real(Edit1, IsolinePalitra_MinValue);
    // If either conversion throws, none of the assignments below has run and the dialog keeps its
    // former style.
    const Extended mx = shown_.Real(Edit2, IsolinePalitra_MaxValue);
    IsolineTol = static_cast<std::uint8_t>(RadioGroup1->ItemIndex() + 1);
    TypeSetIsolineColor = RadioGroup2->ItemIndex() + 1;
    IsolineColor = ColorBox1->Selected();
    // The present code goes in as the fallback, so choosing the fourth palette without a shade
    // keeps the earlier palette.
    TypeIsolinePalitra = ChosenPalette(RadioGroup4, ComboBox1, TypeIsolinePalitra);
    IsolinePalitra_MinValue = mn;
    IsolinePalitra_MaxValue = mx;
}

// A range text that does not convert throws out of StrToParameters, and accept() is not reached.
void TIsolineParForm::Button1Click() {
    StrToParameters();
    accept();
}

void TIsolineParForm::Button2Click() { reject(); }

// A constant colour needs only the colour box; colour by variable needs the palette instead. The
// shade list appears only under the fourth palette item, and the range box also needs
// MinMaxValueEditing, which the caller of SetStyle chose.
void TIsolineParForm::ApplyVisibility() {
    const bool constant = RadioGroup2->ItemIndex() == 0;
    GroupBox1->setVisible(constant);
    RadioGroup4->setVisible(!constant);
    GroupBox2->setVisible(!constant && MinMaxValueEditing);
    ComboBox1->setVisible(!constant && RadioGroup4->ItemIndex() == 3);
}

// ---------------------------------------------------------------- scalar

TScalarForm::TScalarForm(IDisplaySettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    // The working directory is captured once, at construction. The settings folder is worked out
    // from this copy later, so a directory change while the program runs does not move it.
    StartPath = std::filesystem::current_path().string();
    setObjectName(QStringLiteral("ScalarForm"));
    setWindowTitle(U("Скалярная отрисовка"));
    setFixedSize(318, 455);
    UseDialogFont(this);
    PageControl1 = Named(new QTabWidget(this), "PageControl1", 8, 8, 302, 404);
    Button1 = MakeButton(this, "Button1", "Ok", 72, 422);
    Button2 = MakeButton(this, "Button2", "Отмена", 170, 422);

    // ---- "Основные"
    QWidget* main = MakePage(PageControl1, "TabSheet1", "Основные");
    auto* frame = Named(new QGroupBox(U("Способ прорисовки"), main), "GroupBox2", 8, 8, 280, 50);
    RadioButton1 = Named(new QRadioButton(U("Изообласти"), frame), "RadioButton1", 16, 22, 120, 20);
    RadioButton2 = Named(new QRadioButton(U("Изолинии"), frame), "RadioButton2", 150, 22, 120, 20);
    GroupBox1 = Named(new QGroupBox(U("Интервал значений"), main), "GroupBox1", 8, 66, 280, 140);
    Label1 = MakeLabel(GroupBox1, "Label1", "Количество шагов шкалы:", 40, 24, 140);
    Edit1 = MakeEdit(GroupBox1, "Edit1", 184, 22, 84);
    MakeLabel(GroupBox1, "Label2", "Минимальное значение:", 16, 54, 160);
    Edit2 = MakeEdit(GroupBox1, "Edit2", 184, 52, 84);
    MakeLabel(GroupBox1, "Label3", "Максимальное значение:", 16, 84, 160);
    Edit3 = MakeEdit(GroupBox1, "Edit3", 184, 82, 84);
    MakeButton(GroupBox1, "Button5", "По всему диап.", 16, 108, 120)->hide();
    MakeButton(GroupBox1, "Button6", "По видимому диап.", 144, 108, 124)->hide();
    // Hidden, but its item still decides how ControlsToFields reads Edit1: 0 a real step, 1 a
    // whole count, 2 nothing. Removing or reordering items would change the stored TypeSetSteps,
    // which is the item plus 1.
    RadioGroup2 =
        MakeGroup(main, "RadioGroup2", "Задание шага шкалы", {"по шагу", "по количеству", "без шага"}, 8, 214, 280, 88);
    RadioGroup2->hide();
    BitBtn4 = MakeButton(main, "BitBtn4", "Параметры изолиний", 8, 214, 160);
    BitBtn4->hide();

    // ---- "Дополнительно"
    QWidget* extra = MakePage(PageControl1, "TabSheet2", "Дополнительно");
    CheckBox5 = Named(new QCheckBox(U("Накладывать дополнительную информацию"), extra), "CheckBox5", 8, 6, 284, 20);
    auto* scalars = Named(new QGroupBox(U("Дополнительные скалярные параметры"), extra), "GroupBox3", 8, 28, 280, 292);
    LabelParameter = MakeLabel(scalars, "Label4", "Параметр", 16, 16, 100);
    LabelStep = MakeLabel(scalars, "Label5", "Шаг", 150, 16, 60);
    struct RowText {
        int number;
        const char *check, *caption, *edit, *text, *style;
    };
    // The row order matters in two places: the first four rows go in the upper block, and those
    // same four are switched by CheckBox5Click. The number of each row selects its switch, step
    // and isoline style in Fields, so it has to match the caption. The step texts last only until
    // FieldsToControls shows the stored steps.
    static const RowText rows[kOverlayCount] = {
        {AddTemperature, "CheckBox1", "Температура", "Edit4", "25", "BitBtn3"},
        {AddAbsolute, "CheckBox2", "Модуль скорости", "Edit5", "1", "BitBtn5"},
        {AddPressure, "CheckBox3", "Давление", "Edit6", "25000", "BitBtn6"},
        {AddPlotnost, "CheckBox4", "Плотность", "Edit7", "0,2", "BitBtn7"},
        {AddPlaneXY, "CheckBox7", "плоскость XY", "Edit11", "1", "BitBtn8"},
        {AddPlaneXZ, "CheckBox8", "плоскость XZ", "Edit12", "1", "BitBtn9"},
        {AddPlaneYZ, "CheckBox9", "плоскость YZ", "Edit13", "1", "BitBtn10"},
        {AddAxisX, "CheckBox10", "ось X", "Edit14", "1", "BitBtn11"},
        {AddAxisY, "CheckBox11", "ось Y", "Edit15", "1", "BitBtn12"},
        {AddAxisZ, "CheckBox12", "ось Z", "Edit16", "1", "BitBtn13"},
    };
    for (int i = 0; i < kOverlayCount; ++i) {
        const RowText& r = rows[i];
        // Rows 0 to 3 sit at 36, 57, 78 and 99; rows 4 to 9 run from 140 to 245. The gap between
        // the blocks holds the heading at 122, and CheckBox13 follows at 266.
        const int y = i < 4 ? 36 + 21 * i : 140 + 21 * (i - 4);
        TOverlayRow& row = Rows[static_cast<std::size_t>(i)];
        row.number = r.number;
        row.check = Named(new QCheckBox(U(r.caption), scalars), r.check, 16, y, 130, 20);
        row.edit = MakeEdit(scalars, r.edit, 150, y, 76, r.text);
        row.style = Named(new QPushButton(QStringLiteral("…"), scalars), r.style, 232, y, 36, 20);
        row.style->setToolTip(U("Параметры изолиний"));
        row.style->hide();
        // The handlers capture the index and look the row up when they run. The style button is
        // shown only while its overlay is switched on.
        connect(row.check, &QCheckBox::toggled, this,
                [this, i](bool on) { Rows[static_cast<std::size_t>(i)].style->setVisible(on); });
        connect(row.style, &QPushButton::clicked, this, [this, i] { OverlayStyleClick(i); });
    }
    MakeLabel(scalars, "Label6", "Проекции векторов скорости", 16, 122, 250);
    CheckBox13 = Named(new QCheckBox(U("Модуль компоненты скорости"), scalars), "CheckBox13", 16, 266, 250, 20);
    auto* vectors = Named(new QGroupBox(U("Векторы скорости"), extra), "GroupBox4", 8, 324, 280, 48);
    CheckBox6 = Named(new QCheckBox(U("Скорость"), vectors), "CheckBox6", 16, 20, 120, 20);
    Button4 = MakeButton(vectors, "Button4", "Параметры", 150, 16, 100);
    Button4->hide();
    // Hidden as well, yet ControlsToFields stores its item plus 1 as AdditionalVectorColor. Item 1
    // therefore means colour 2 until FieldsToControls selects another.
    RadioGroup3 =
        MakeGroup(extra, "RadioGroup3", "Цвет изолиний и векторов", {"черный", "белый", "серый"}, 8, 200, 280, 88);
    RadioGroup3->hide();
    RadioGroup3->SetItemIndex(1);

    // ---- "Палитра"
    QWidget* palette = MakePage(PageControl1, "TabSheet3", "Палитра");
    Button3 = MakeButton(palette, "Button3", "Задать индивидуальную палитру", 8, 8, 280);
    StaticText1 = Named(new QLabel(U("В данный момент задана единая палитра для всех переменных, которую  можно "
                                     "настроить в <Параметры> -> <Параметры отрисовки>. Для того, чтобы для "
                                     "выбранной переменной настроить индивидуальную палитру нажмите на кнопку "
                                     "\"Задать индивидуальную палитру\"."),
                                   palette),
                        "StaticText1", 8, 42, 280, 90);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shares its place with the explanatory text above; ApplyPalettePage shows the text for the
    // common palette and this group for an individual one.
    RadioGroup4 = MakePalette(palette, "RadioGroup4", 8, 42, 280);
    ComboBox1 = MakeShades(palette, "ComboBox1", 8, 164);
    RadioGroup4->hide();
    ComboBox1->hide();

    // These controls start disabled to agree with CheckBox5, which starts unchecked and sends no
    // signal for that state.
    for (QCheckBox* c : {Rows[0].check, Rows[1].check, Rows[2].check, Rows[3].check, CheckBox6}) c->setEnabled(false);
    for (int i = 0; i < 4; ++i) Rows[static_cast<std::size_t>(i)].edit->setEnabled(false);
    LabelParameter->setEnabled(false);
    LabelStep->setEnabled(false);

    // The signal also comes when the button is switched off, which is the other button's business,
    // so that case is skipped.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        GroupBox1->setEnabled(true);
        BitBtn4->hide();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) BitBtn4->show();
    });
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    // The shade list needs both conditions: an individual palette in use and its fourth item
    // chosen. ApplyPalettePage applies the same rule.
    RadioGroup4->OnClick = [this] { ComboBox1->setVisible(Fields.IndividualPalitra && RadioGroup4->ItemIndex() == 3); };
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) { Button4->setVisible(on); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    RadioGroup2->SetItemIndex(0);
    ApplyPalettePage();
}

// Either pointer may be null. EditStyle, Button4Click and GetParameters test for that and then
// skip the work that needs the missing form.
void TScalarForm::SetSubForms(IIsolineParForm* isolines, IVectorForm* vectors) {
    isolines_ = isolines;
    vectors_ = vectors;
}

// A data type with a settings file loads it into Fields; one without keeps the present Fields. The
// controls are refreshed either way, so they match Fields when the dialog opens.
void TScalarForm::SetParameters(int DType) {
    DataType = DType;
    if (const auto file = ScalarSettingsFile(DType))
        ReadParametersFile(DisplaySettingsFolder(StartPath, PathToProgramFiles), *file, TypeDrawTemperature,
                           TypeDrawPressure, Fields);
    FieldsToControls();
}

// Hands Fields to the host in groups of positional arguments. The isoline styles of the overlays
// are not among them; Button1Click sends those one by one.
void TScalarForm::PushSettings() {
    const TDrawSettings& f = Fields;
    host_.SetDrawParameters(f.TypeOtrisovki, f.TypeSetSteps, f.NumberScale_Steps, f.Scale_Step, f.MinValue, f.MaxValue);
    host_.SetDrawParameters2(f.IndividualPalitra, f.TypeScaleIndividualPalitra, f.TypeSetIsolineColor,
                             f.TypeIsolinePalitra, f.IsolineTol, f.IsolineColor);
    // The order is not that of the rows: here temperature is followed by Plotnost, pressure and
    // absolute. The arguments are plain switches, so two swapped ones would compile and turn on
    // the wrong overlay. The steps below follow the same order.
    host_.SetAdditionalBoolParameters(f.AdditionalPole, f.AdditionalVector, f.AdditionalTemperature,
                                      f.AdditionalPlotnost, f.AdditionalPressure, f.AdditionalAbsolute,
                                      f.AdditionalPlaneXY, f.AdditionalPlaneXZ, f.AdditionalPlaneYZ, f.AdditionalAxisX,
                                      f.AdditionalAxisY, f.AdditionalAxisZ);
    host_.SetAdditionalRealParameters(f.AddVector.Frequency, f.AddVector.MinValue, f.AddVector.Scale,
                                      f.AddTemperatureStep, f.AddPlotnostStep, f.AddPressureStep, f.AddAbsoluteStep,
                                      f.AddPlaneXYStep, f.AddPlaneXZStep, f.AddPlaneYZStep, f.AddAxisXStep,
                                      f.AddAxisYStep, f.AddAxisZStep);
}

// Loads and pushes the settings without opening the dialog, then has the vector form do the same
// for the overlay vectors. SetTypeVectors(2) must come before its GetParameters, because the kind
// selects both the file read and the receiver of the values.
void TScalarForm::GetParameters(int DType) {
    SetParameters(DType);
    PushSettings();
    if (vectors_) {
        if (QDialog* d = vectors_->Dialog()) platform::CenterOn(d, this);
        vectors_->SetTypeVectors(2);
        vectors_->GetParameters();
    }
}

// Receives the overlay vector settings, with the signature TVectorForm::Push uses for kind 2. The
// copy kept in Fields.AddVector matters, since PushSettings later sends Frequency, MinValue and
// Scale from it; without the copy the next push would bring back old values.
void TScalarForm::SetDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency,
                                          int Vect_Type_DrwVelValue, int Vect_T_SColor, int Vect_TCol, int Vect_VarCol,
                                          int Vect_TPal, Extended Scl, Extended MnValue, std::uint8_t Vect_Tol,
                                          std::uint8_t Vect_DlStrel, platform::TColor Vect_Col) {
    TArrowSettings& a = Fields.AddVector;
    a.Frequency = Frq, a.Frequency_X = Frq_X, a.Frequency_Y = Frq_Y, a.TypeSetFrequency = Vect_TSFrequency;
    a.Type_DrawVelosityValue = Vect_Type_DrwVelValue, a.Type_SetColor = Vect_T_SColor, a.TypeColor = Vect_TCol;
    a.VariableColor = Vect_VarCol, a.TypePalitra = Vect_TPal, a.Scale = Scl, a.MinValue = MnValue;
    a.Tol = Vect_Tol, a.DlinaStrelki = Vect_DlStrel, a.Color = Vect_Col;
    host_.SetAddDrawVectorParameters(Frq, Frq_X, Frq_Y, Vect_TSFrequency, Vect_Type_DrwVelValue, Vect_T_SColor,
                                     Vect_TCol, Vect_VarCol, Vect_TPal, Scl, MnValue, Vect_Tol, Vect_DlStrel, Vect_Col);
}

// Keeps the ranges in Fields and passes them on, in the same two steps as SetDrawVectorParameters.
void TScalarForm::SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) {
    Fields.AddVector.SetVariablePairs(pairs);
    host_.SetAddDrawVectorMinMaxParameters(pairs);
}

// Edit1 serves two quantities, the scale step and the number of steps, so its label, text and
// meaning change together. Item 2 uses no number and hides both.
void TScalarForm::ShowStepMode(bool fillEdit) {
    const int item = RadioGroup2->ItemIndex();
    Label1->setVisible(item == 0 || item == 1);
    Edit1->setVisible(item == 0 || item == 1);
    if (item == 0) {
        Label1->setText(U("Шаг:"));
        // Both label positions end just before Edit1 at x 184: the short caption runs from 138 to
        // 182, the long one from 40 to 184.
        Label1->setGeometry(138, 24, 44, 20);
        // The text comes from Fields, so a number typed but not yet accepted is replaced when the
        // mode changes.
        if (fillEdit) shown_.Show(Edit1, ScaleDisplayText(Fields.Scale_Step));
    } else if (item == 1) {
        Label1->setText(U("Количество шагов шкалы:"));
        Label1->setGeometry(40, 24, 144, 20);
        if (fillEdit) shown_.Show(Edit1, platform::IntToStr(Fields.NumberScale_Steps));
    }
}

void TScalarForm::RadioGroup2Click() { ShowStepMode(true); }

void TScalarForm::CheckBox5Click() {
    const bool on = CheckBox5->isChecked();
    // Only the first four rows depend on the switch for their checks and edits. The plane and axis
    // rows keep theirs enabled, while the style buttons of all rows follow the switch.
    for (int i = 0; i < 4; ++i) {
        Rows[static_cast<std::size_t>(i)].check->setEnabled(on);
        Rows[static_cast<std::size_t>(i)].edit->setEnabled(on);
    }
    for (TOverlayRow& r : Rows) r.style->setEnabled(on);
    CheckBox6->setEnabled(on);
    LabelParameter->setEnabled(on);
    LabelStep->setEnabled(on);
}

// Has to run after each change of IndividualPalitra, and after SelectPalette, because the shade
// list's visibility depends on the item chosen in RadioGroup4.
void TScalarForm::ApplyPalettePage() {
    const bool own = Fields.IndividualPalitra;
    RadioGroup4->setVisible(own);
    ComboBox1->setVisible(own && RadioGroup4->ItemIndex() == 3);
    Button3->setText(own ? U("Вернуться к стандартной палитре") : U("Задать индивидуальную палитру"));
    StaticText1->setVisible(!own);
}

void TScalarForm::Button3Click() {
    // No control holds this flag; it lives in Fields alone. ControlsToFields starts from a copy of
    // Fields, which is how the toggle reaches the settings saved by "Ok".
    Fields.IndividualPalitra = !Fields.IndividualPalitra;
    ApplyPalettePage();
}

void TScalarForm::FieldsToControls() {
    const TDrawSettings& f = Fields;
    // 12 stands for filled areas and 13 for isolines. Another value leaves the radio buttons as
    // they were.
    if (f.TypeOtrisovki == 12) {
        RadioButton1->setChecked(true);
        GroupBox1->setEnabled(true);
        BitBtn4->hide();
    } else if (f.TypeOtrisovki == 13) {
        RadioButton2->setChecked(true);
        GroupBox1->setEnabled(false);
        BitBtn4->show();
    }
    if (f.TypeSetSteps >= 1 && f.TypeSetSteps <= 3) RadioGroup2->SetItemIndex(f.TypeSetSteps - 1);
    // Edit1 gets the number that belongs to the stored mode. In mode 3 it is left alone, as
    // ControlsToFields does not read it there.
    if (f.TypeSetSteps == 1) shown_.Show(Edit1, ScaleDisplayText(f.Scale_Step));
    if (f.TypeSetSteps == 2) shown_.Show(Edit1, platform::IntToStr(f.NumberScale_Steps));
    shown_.Show(Edit2, ScaleDisplayText(f.MinValue));
    shown_.Show(Edit3, ScaleDisplayText(f.MaxValue));
    CheckBox5->setChecked(f.AdditionalPole);
    // Called directly because setChecked sends toggled only when the state changes. Loading an
    // unchecked value into an unchecked box would otherwise leave the dependent controls
    // unsynchronised.
    CheckBox5Click();
    for (TOverlayRow& r : Rows) {
        const bool on = *Fields.Switch(r.number);
        r.check->setChecked(on);
        // Set explicitly for the same reason: the handler on the check runs only when loading
        // changes its state.
        r.style->setVisible(on);
        shown_.Show(r.edit, platform::FloatToStr(*Fields.Step(r.number)));
    }
    CheckBox6->setChecked(f.AdditionalVector);
    Button4->setVisible(f.AdditionalVector);
    CheckBox13->setChecked(f.AbsoluteAxis);
    if (f.AdditionalVectorColor >= 1 && f.AdditionalVectorColor <= 3)
        RadioGroup3->SetItemIndex(f.AdditionalVectorColor - 1);
    // The palette item must be chosen first, since ApplyPalettePage reads it to decide on the
    // shade list.
    SelectPalette(RadioGroup4, ComboBox1, f.TypeScaleIndividualPalitra);
    ApplyPalettePage();
}

void TScalarForm::ControlsToFields() {
    // All work is done on a copy, assigned back only after the last check. An exception from any
    // conversion or rule below leaves Fields as they were, so no half-read set of values can
    // remain.
    TDrawSettings f = Fields;
    if (RadioButton1->isChecked()) f.TypeOtrisovki = 12;
    if (RadioButton2->isChecked()) f.TypeOtrisovki = 13;
    switch (RadioGroup2->ItemIndex()) {
        case 0:
            f.TypeSetSteps = 1;
            // Only the number of the chosen mode is read; the other keeps its stored value and
            // comes back when the user switches modes.
            f.Scale_Step = shown_.Real(Edit1, f.Scale_Step);
            break;
        case 1:
            f.TypeSetSteps = 2;
            f.NumberScale_Steps = TShownNumbers::Integer(Edit1);
            break;
        case 2:
            f.TypeSetSteps = 3;
            break;
    }
    f.AdditionalVectorColor = RadioGroup3->ItemIndex() + 1;
    f.MinValue = shown_.Real(Edit2, f.MinValue);
    f.MaxValue = shown_.Real(Edit3, f.MaxValue);
    f.AdditionalPole = CheckBox5->isChecked();
    for (TOverlayRow& r : Rows) *f.Switch(r.number) = r.check->isChecked();
    f.AdditionalVector = CheckBox6->isChecked();
    f.AbsoluteAxis = CheckBox13->isChecked();
    // Switch and Step return pointers into the copy, so one loop serves all rows. Each step is
    // read even when its overlay is off, so an unreadable text there also stops "Ok".
    for (TOverlayRow& r : Rows) *f.Step(r.number) = shown_.Real(r.edit, *f.Step(r.number));
    f.TypeScaleIndividualPalitra = ChosenPalette(RadioGroup4, ComboBox1, f.TypeScaleIndividualPalitra);
    // The renderer needs a positive step and an ordered range.
    if (f.TypeSetSteps == 1 && !(f.Scale_Step > 0)) Refuse("Шаг шкалы должен быть больше нуля");
    if (f.TypeSetSteps == 2 && f.NumberScale_Steps < 1) Refuse("Количество шагов шкалы должно быть не меньше 1");
    // Equal limits are accepted; only a minimum above the maximum is refused.
    if (f.MinValue > f.MaxValue) Refuse("Минимальное значение не должно превышать максимальное");
    Fields = f;
}

void TScalarForm::Button1Click() {
    // ControlsToFields leaves Fields intact when it throws, so this copy is needed for the later
    // step: if writing the file fails, the new values are already in Fields and must be taken
    // back.
    const TDrawSettings before = Fields;
    try {
        ControlsToFields();
        if (const auto file = ScalarSettingsFile(DataType))
            WriteParametersFile(DisplaySettingsFolder(StartPath, PathToProgramFiles), *file, TypeDrawTemperature,
                                TypeDrawPressure, Fields);
    } catch (...) {
        // A refused "Ok" keeps the settings as they were.
        Fields = before;
        // Rethrowing skips the pushes, the redraw and accept(), so the host keeps the settings in
        // force and the caller still learns of the error.
        throw;
    }
    PushSettings();
    // Relies on the overlay numbers from AddTemperature to AddAxisZ being consecutive. Styles are
    // sent for overlays that are switched off as well.
    for (int n = AddTemperature; n <= AddAxisZ; ++n) {
        const TIsolineStyle& s = Fields.AddIsoline[static_cast<std::size_t>(n)];
        host_.SetAdditionalIsolineParameters(n, s.IsolineTol, s.TypeSetIsolineColor, s.TypeIsolinePalitra,
                                             s.IsolineColor, s.IsolinePalitra_MinValue, s.IsolinePalitra_MaxValue);
    }
    host_.SetParametersPaint(true);
    // The redraw comes last, after the host has received every group of settings; an earlier call
    // would draw with a mixture of old and new ones.
    host_.DrawPicture(true);
    accept();
}

void TScalarForm::Button2Click() { reject(); }

// Edits a style in place through the isoline dialog, or leaves it alone when there is none. The
// modal result is not needed: TIsolineParForm::Style returns the style it was given unless "Ok"
// changed it.
void TScalarForm::EditStyle(TIsolineStyle& style, bool MinMaxValueEditing) {
    if (!isolines_ || !isolines_->Dialog()) return;
    QDialog* d = isolines_->Dialog();
    platform::CenterOn(d, this);
    isolines_->SetStyle(style, MinMaxValueEditing);
    ShowModal(*d);
    style = isolines_->Style();
}

void TScalarForm::BitBtn4Click() {
    // The main isoline settings are separate members of Fields, not a TIsolineStyle, so they are
    // packed for the dialog and unpacked after it. The range is passed along though its box stays
    // hidden; its untouched texts make the exact limits come back.
    TIsolineStyle s{.IsolineTol = Fields.IsolineTol,
                    .TypeSetIsolineColor = Fields.TypeSetIsolineColor,
                    .IsolineColor = Fields.IsolineColor,
                    .TypeIsolinePalitra = Fields.TypeIsolinePalitra,
                    .IsolinePalitra_MinValue = Fields.IsolineColorMinValue,
                    .IsolinePalitra_MaxValue = Fields.IsolineColorMaxValue};
    EditStyle(s, false);
    Fields.IsolineTol = s.IsolineTol;
    Fields.TypeSetIsolineColor = s.TypeSetIsolineColor;
    Fields.IsolineColor = s.IsolineColor;
    Fields.TypeIsolinePalitra = s.TypeIsolinePalitra;
    Fields.IsolineColorMinValue = s.IsolinePalitra_MinValue;
    Fields.IsolineColorMaxValue = s.IsolinePalitra_MaxValue;
}

void TScalarForm::OverlayStyleClick(int row) {
    if (row < 0 || row >= kOverlayCount) return;
    const int number = Rows[static_cast<std::size_t>(row)].number;
    TIsolineStyle& s = Fields.AddIsoline[static_cast<std::size_t>(number)];
    // A width of 0 marks a style that was never set, since the dialog's three items store 1 to 3.
    // As s refers into Fields, these starting values stay there even if the dialog is cancelled,
    // and the range is not fetched again next time.
    if (s.IsolineTol == 0) {
        // A style never set starts thin, black, over the range on the section.
        s.IsolineTol = 1;
        s.TypeSetIsolineColor = 1;
        s.IsolineColor = platform::clBlack;
        host_.GetMinMaxAdditionalValue(OverlayCode(number), s.IsolinePalitra_MinValue, s.IsolinePalitra_MaxValue);
    }
    // Unlike the main isolines, an overlay may have its colour range edited here.
    EditStyle(s, true);
}

void TScalarForm::Button4Click() {
    if (!vectors_ || !vectors_->Dialog()) return;
    QDialog* d = vectors_->Dialog();
    platform::CenterOn(d, this);
    // The kind must be set before SetParameters, which uses it to choose the file. Nothing is
    // pushed at this point; in TVectorForm the values go out when its "Ok" is clicked.
    vectors_->SetTypeVectors(2);
    vectors_->SetParameters();
    ShowModal(*d);
}

// ---------------------------------------------------------------- vectors

TVectorForm::TVectorForm(IDisplaySettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    StartPath = std::filesystem::current_path().string();
    setObjectName(QStringLiteral("VectorForm"));
    setWindowTitle(U("Векторная отрисовка"));
    setFixedSize(335, 394);
    UseDialogFont(this);
    PageControl1 = Named(new QTabWidget(this), "PageControl1", 8, 8, 319, 346);
    Button1 = MakeButton(this, "Button1", "Ok", 80, 362);
    Button2 = MakeButton(this, "Button2", "Отмена", 180, 362);

    QWidget* main = MakePage(PageControl1, "TabSheet1", "Основные");
    auto* basic = Named(new QGroupBox(U("Основные параметры"), main), "GroupBox1", 8, 8, 298, 108);
    MakeLabel(basic, "Label1", "Частота:", 12, 22, 90);
    LabelX = MakeLabel(basic, "Label5", "X", 140, 22, 12);
    Edit1 = MakeEdit(basic, "Edit1", 154, 20, 50);
    LabelY = MakeLabel(basic, "Label6", "Y", 212, 22, 12);
    Edit4 = MakeEdit(basic, "Edit4", 226, 20, 50);
    MakeLabel(basic, "Label2", "Коэффициент длины", 12, 52, 140);
    Edit2 = MakeEdit(basic, "Edit2", 154, 50, 122);
    MakeLabel(basic, "Label3", "Минимальная скорость", 12, 80, 140);
    Edit3 = MakeEdit(basic, "Edit3", 154, 78, 122);
    LabelX->hide();
    LabelY->hide();
    Edit4->hide();
    RadioGroup5 =
        MakeGroup(main, "RadioGroup5", "Способ задания частоты", {"По всем осям", "По каждой оси"}, 8, 122, 298, 48, 2);
    RadioGroup1 =
        MakeGroup(main, "RadioGroup1", "Толщина векторов", {"Одинарная", "Двойная", "Тройная"}, 8, 176, 145, 88);
    auto* head = Named(new QGroupBox(U("Длина стрелки векторов"), main), "GroupBox2", 160, 176, 146, 88);
    MakeLabel(head, "Label4", "Длина", 12, 36, 44);
    Edit7 = MakeEdit(head, "Edit7", 60, 34, 44, "2");
    UpDown1 = Named(new platform::UpDown(head), "UpDown1", 104, 34, 16, 21);
    UpDown1->SetAssociate(Edit7);
    // The range matches DlinaStrelki, which is stored in a std::uint8_t. Text typed into Edit7 is
    // checked separately in ControlsToFields.
    UpDown1->SetRange(0, 255);
    UpDown1->SetPosition(2);

    QWidget* extra = MakePage(PageControl1, "TabSheet2", "Дополнительные");
    RadioGroup2 = MakeGroup(extra, "RadioGroup2", "Способ отображения величины скорости",
                            {"По длине векторов", "По цвету векторов (векторы одинаковой длины)"}, 4, 8, 306, 66);
    {
        // Its long second item fits the page only in a slightly smaller type.
        QFont f = RadioGroup2->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        RadioGroup2->Item(1)->setFont(f);
    }
    RadioGroup3 = MakeGroup(extra, "RadioGroup3", "Способ задания цвет векторов",
                            {"Постоянный цвет векторов", "Цвет определяется по переменной"}, 8, 80, 298, 66);
    RadioGroup4 = MakeGroup(extra, "RadioGroup4", "Цвет", {"Темный", "Светлый", "Другой"}, 8, 152, 140, 88);
    ColorBox1 = Named(new platform::TColorBox(extra), "ColorBox1", 156, 212, 150, 22);
    ColorBox1->hide();
    // Lies over RadioGroup4, which starts at the same point. ApplyVisibility shows the constant
    // colour choice or this group, not both.
    GroupBox3 =
        Named(new QGroupBox(U("Переменная, по которой определяется цвет"), extra), "GroupBox3", 8, 152, 298, 118);
    MakeLabel(GroupBox3, "Label7", "Переменная", 12, 26, 90);
    ComboBox1 = Named(new QComboBox(GroupBox3), "ComboBox1", 110, 24, 176, 22);
    // The position plus 1 is stored as VariableColor, so "Температура" is 2. Inserting an entry in
    // the middle would shift the meaning of codes already saved.
    for (const char* v :
         {"Модуль скорости", "Температура", "Давление", "Плотность", "Плоскость XY", "Плоскость XZ", "Плоскость YZ",
          "Ось X", "Ось Y", "Ось Z", "Модуль по оси X", "Модуль по оси Y", "Модуль по оси Z"})
        ComboBox1->addItem(U(v));
    MakeLabel(GroupBox3, "Label8", "Минимальное значение", 12, 56, 150);
    Edit5 = MakeEdit(GroupBox3, "Edit5", 166, 54, 120);
    MakeLabel(GroupBox3, "Label9", "Максимальное значение", 12, 86, 150);
    Edit6 = MakeEdit(GroupBox3, "Edit6", 166, 84, 120);
    GroupBox3->hide();

    QWidget* palette = MakePage(PageControl1, "TabSheet3", "Палитра");
    RadioGroup6 = MakePalette(palette, "RadioGroup6", 8, 8, 298);
    ComboBox2 = MakeShades(palette, "ComboBox2", 8, 130);
    ComboBox2->hide();

    // All groups get an item before the handlers below are attached, so building the form triggers
    // none of them.
    for (platform::TRadioGroup* g : {RadioGroup5, RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup6})
        g->SetItemIndex(0);
    RadioGroup5->OnClick = [this] { RadioGroup5Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    RadioGroup3->OnClick = [this] { ApplyVisibility(); };
    RadioGroup4->OnClick = [this] { ApplyVisibility(); };
    RadioGroup6->OnClick = [this] { ApplyVisibility(); };
    // activated comes only from a choice by the user. The setCurrentIndex calls in ApplyVisibility
    // and FieldsToControls therefore do not reload the range edits behind the caller's back.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Select(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ApplyVisibility();
}

namespace {
// Kind 1 is the main vector drawing and kind 2 the overlay on a scalar picture. Any other kind has
// no file, and then nothing is read or written.
std::optional<TSettingsFile> VectorFile(int TypeVectors) {
    if (TypeVectors == 1) return TSettingsFile::VectorParameters;
    if (TypeVectors == 2) return TSettingsFile::AddVectorParameters;
    return std::nullopt;
}
// Selects the member that belongs to the file, so reading and writing cannot disagree about where
// the vectors sit. The reference points into s and is valid only as long as s is.
TVectorSettings& VectorsOf(TDrawSettings& s, TSettingsFile file) {
    return file == TSettingsFile::VectorParameters ? s.Vector : s.AddVector;
}
}  // namespace

void TVectorForm::SetParameters() {
    if (const auto file = VectorFile(TypeVectors)) {
        TDrawSettings s;
        // The reader works on a whole TDrawSettings, so the vectors are placed in a temporary one.
        // Seeding it with the present Fields means that whatever the reader does not set keeps its
        // current value.
        VectorsOf(s, *file) = Fields;
        ReadSettingsFile(DisplaySettingsFolder(StartPath, PathToProgramFiles), *file, s);
        Fields = VectorsOf(s, *file);
    }
    FieldsToControls();
}

// Kind 1 goes straight to the host. Kind 2 goes to overlay_, and is dropped when none is set;
// other kinds send nothing.
void TVectorForm::Push() {
    const TVectorSettings& f = Fields;
    if (TypeVectors == 1) {
        host_.SetDrawVectorParameters(f.Frequency, f.Frequency_X, f.Frequency_Y, f.TypeSetFrequency,
                                      f.Type_DrawVelosityValue, f.Type_SetColor, f.TypeColor, f.VariableColor,
                                      f.TypePalitra, f.Scale, f.MinValue, f.Tol, f.DlinaStrelki, f.Color);
        host_.SetDrawVectorMinMaxParameters(f.VariablePairs());
    } else if (TypeVectors == 2 && overlay_) {
        overlay_->SetDrawVectorParameters(f.Frequency, f.Frequency_X, f.Frequency_Y, f.TypeSetFrequency,
                                          f.Type_DrawVelosityValue, f.Type_SetColor, f.TypeColor, f.VariableColor,
                                          f.TypePalitra, f.Scale, f.MinValue, f.Tol, f.DlinaStrelki, f.Color);
        overlay_->SetDrawVectorMinMaxParameters(f.VariablePairs());
    }
}

void TVectorForm::GetParameters() {
    SetParameters();
    Push();
}

void TVectorForm::ShowVariableRange(int code) {
    const int slot = VariableSlot(code);
    // An unknown code leaves the edits unchanged. The check comes first because the slot is used
    // directly as an array index, and slots count from 1.
    if (slot < 1 || slot > kVectorVariableCount) return;
    const TMinMax& r = Fields.Variable[static_cast<std::size_t>(slot)];
    // The limits come from Fields, so changing the variable replaces limits that were typed but
    // not accepted.
    shown_.Show(Edit5, RangeText(r.Min));
    shown_.Show(Edit6, RangeText(r.Max));
}

void TVectorForm::FieldsToControls() {
    const TVectorSettings& f = Fields;
    // As with the other choices below, a code outside the known ones leaves the current item
    // selected instead of clearing the group.
    if (f.TypeSetFrequency == 1 || f.TypeSetFrequency == 2) RadioGroup5->SetItemIndex(f.TypeSetFrequency - 1);
    RadioGroup1->SetItemIndex(f.Tol - 1);
    UpDown1->SetPosition(f.DlinaStrelki);
    Edit7->setText(platform::IntToStr(f.DlinaStrelki).c_str());
    shown_.Show(Edit2, RangeText(f.Scale));
    shown_.Show(Edit3, RangeText(f.MinValue));
    if (f.Type_DrawVelosityValue == 1 || f.Type_DrawVelosityValue == 2)
        RadioGroup2->SetItemIndex(f.Type_DrawVelosityValue - 1);
    if (f.Type_SetColor == 1 || f.Type_SetColor == 2) RadioGroup3->SetItemIndex(f.Type_SetColor - 1);
    if (f.TypeColor >= 1 && f.TypeColor <= 3) RadioGroup4->SetItemIndex(f.TypeColor - 1);
    ColorBox1->SetSelected(f.Color);
    ComboBox1->setCurrentIndex(f.VariableColor - 1);
    ShowVariableRange(f.VariableColor);
    SelectPalette(RadioGroup6, ComboBox2, f.TypePalitra);
    // With colour by speed the edits hold the speed range, the range "Ok"
    // stores there.
    if (RadioGroup2->ItemIndex() == 1) ShowVariableRange(Velosity);
    ApplyVisibility();
}

void TVectorForm::ControlsToFields() {
    // Works on Fields directly, so a refusal halfway leaves some values already changed.
    // Button1Click has to hold the earlier copy and put it back; another caller would need to do
    // the same.
    TVectorSettings& f = Fields;
    if (RadioGroup5->ItemIndex() == 0) {
        f.TypeSetFrequency = 1;
        f.Frequency = TShownNumbers::Integer(Edit1);
        if (f.Frequency < 1) Refuse("Частота векторов должна быть не меньше 1");
    } else if (RadioGroup5->ItemIndex() == 1) {
        f.TypeSetFrequency = 2;
        // Only the frequency of the chosen mode is read. Switching to separate axes keeps the
        // stored common frequency, and the reverse.
        f.Frequency_X = TShownNumbers::Integer(Edit1);
        f.Frequency_Y = TShownNumbers::Integer(Edit4);
        if (f.Frequency_X < 1 || f.Frequency_Y < 1) Refuse("Частота векторов должна быть не меньше 1");
    }
    f.Tol = static_cast<std::uint8_t>(RadioGroup1->ItemIndex() + 1);
    // The typed text counts here, not the position of the spin control. The check must precede the
    // cast to std::uint8_t, where 300 would silently become 44.
    const int head = TShownNumbers::Integer(Edit7);
    if (head < 0 || head > 255) Refuse("Длина стрелки векторов должна быть от 0 до 255");
    f.DlinaStrelki = static_cast<std::uint8_t>(head);
    f.Scale = shown_.Real(Edit2, f.Scale);
    f.MinValue = shown_.Real(Edit3, f.MinValue);
    if (RadioGroup2->ItemIndex() == 1) {
        f.Type_DrawVelosityValue = 2;
        // In this mode Edit5 and Edit6 hold the speed range, put there by RadioGroup2Click or
        // FieldsToControls, so it is stored in the speed slot. VariableColor and Type_SetColor
        // keep their earlier values although the list shows its first entry.
        TMinMax& r = f.Variable[Velosity];
        r.Min = shown_.Real(Edit5, r.Min);
        r.Max = shown_.Real(Edit6, r.Max);
        f.TypePalitra = ChosenPalette(RadioGroup6, ComboBox2, f.TypePalitra);
    } else {
        f.Type_DrawVelosityValue = 1;
        if (RadioGroup3->ItemIndex() == 1) {
            f.Type_SetColor = 2;
            f.VariableColor = ComboBox1->currentIndex() + 1;
            // The slot is checked before indexing; with no valid variable the limits in the edits
            // are not stored.
            if (const int slot = VariableSlot(f.VariableColor); slot >= 1 && slot <= kVectorVariableCount) {
                TMinMax& r = f.Variable[static_cast<std::size_t>(slot)];
                r.Min = shown_.Real(Edit5, r.Min);
                r.Max = shown_.Real(Edit6, r.Max);
            }
            f.TypePalitra = ChosenPalette(RadioGroup6, ComboBox2, f.TypePalitra);
        } else {
            f.Type_SetColor = 1;
            f.TypeColor = RadioGroup4->ItemIndex() + 1;
            // The exact colour is taken only with "Другой"; the dark and light items leave the
            // stored one for a later return.
            if (RadioGroup4->ItemIndex() == 2) f.Color = ColorBox1->Selected();
        }
    }
}

void TVectorForm::Button1Click() {
    // Needed for a refusal as well as a failed write, since ControlsToFields changes Fields while
    // it is still checking.
    const TVectorSettings before = Fields;
    try {
        ControlsToFields();
        if (const auto file = VectorFile(TypeVectors)) {
            // The writer also takes a whole TDrawSettings. Apart from the vectors placed in it,
            // this one holds only default values.
            TDrawSettings s;
            VectorsOf(s, *file) = Fields;
            WriteSettingsFile(DisplaySettingsFolder(StartPath, PathToProgramFiles), *file, s);
        }
    } catch (...) {
        // A refused "Ok" keeps the settings as they were.
        Fields = before;
        throw;
    }
    // Pushed only after the file was written, so after a failed write the receiver still has the
    // former settings.
    Push();
    // Only the main vectors redraw from here. Overlay settings of kind 2 are handed over without a
    // redraw; the "Ok" of TScalarForm draws the picture.
    if (TypeVectors == 1) {
        host_.SetParametersPaint(true);
        host_.DrawPicture(true);
    }
    accept();
}

void TVectorForm::Button2Click() { reject(); }

// Edit1 holds the common frequency in one mode and the X frequency in the other, so each switch
// reloads it from Fields. The texts are set without shown_, because TShownNumbers::Integer always
// parses.
void TVectorForm::RadioGroup5Click() {
    const bool perAxis = RadioGroup5->ItemIndex() == 1;
    LabelX->setVisible(perAxis);
    LabelY->setVisible(perAxis);
    Edit4->setVisible(perAxis);
    if (perAxis) {
        Edit1->setText(platform::IntToStr(Fields.Frequency_X).c_str());
        Edit4->setText(platform::IntToStr(Fields.Frequency_Y).c_str());
    } else {
        Edit1->setText(platform::IntToStr(Fields.Frequency).c_str());
    }
}

void TVectorForm::RadioGroup2Click() {
    // The edits may still hold another variable's limits. Without this reload ControlsToFields
    // would store those as the speed range.
    if (RadioGroup2->ItemIndex() == 1) ShowVariableRange(Velosity);
    ApplyVisibility();
}

// Items count from 0 and codes from 1, so the first entry asks for the range of code 1.
void TVectorForm::ComboBox1Select() { ShowVariableRange(ComboBox1->currentIndex() + 1); }

void TVectorForm::ApplyVisibility() {
    // Colour by speed fixes the variable: the list is held at its first entry and disabled, and
    // the constant colour controls go away. Otherwise the variable's group and the constant colour
    // group replace each other, and the free colour box appears only with the third colour item.
    if (RadioGroup2->ItemIndex() == 1) {
        RadioGroup3->hide();
        RadioGroup4->hide();
        ColorBox1->hide();
        GroupBox3->show();
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setEnabled(false);
    } else {
        RadioGroup3->show();
        ComboBox1->setEnabled(true);
        const bool variable = RadioGroup3->ItemIndex() == 1;
        GroupBox3->setVisible(variable);
        RadioGroup4->setVisible(!variable);
        ColorBox1->setVisible(!variable && RadioGroup4->ItemIndex() == 2);
    }
    ComboBox2->setVisible(RadioGroup6->ItemIndex() == 3);
}

}  // namespace solver
