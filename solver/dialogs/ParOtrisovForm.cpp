/*
 * Shows the drawing settings on two pages and hands them to two hosts when "Ok" is pressed. The
 * SetParameters methods turn the caller's codes into item positions, and the Apply steps turn the
 * positions back, using the same tables in both directions. The order of the items in the
 * constructor must therefore match the tables. Nothing reaches a host before "Ok"; "Отмена" only
 * closes the dialog.
 */
#include "solver/dialogs/ParOtrisovForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace solver {

namespace {

// The position is the item in RadioGroup1 and the value is the character the view host works with:
// item 0, Kelvin, is '2', item 1, Celsius, is '1', and item 2, Fahrenheit, is '3'. Reordering the
// captions means reordering this table.
constexpr std::uint8_t kTemperatureCodes[3] = {'2', '1', '3'};
// The same for RadioGroup2: pascals '4', kgf/cm2 '5', atmospheres '6'.
constexpr std::uint8_t kPressureCodes[3] = {'4', '5', '6'};
// Shade list items 0..5 and their palette codes.
constexpr int kShadeCodes[6] = {66, 67, 68, 69, 71, 70};

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 20);
    return b;
}

platform::TRadioGroup* MakeGroup(QWidget* parent, const char* name, const char* title, const QStringList& items, int x,
                                 int y, int w, int h) {
    auto* g = new platform::TRadioGroup(QString::fromUtf8(title), items, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, w, h);
    return g;
}

// Gives the position of a code in its table, for example 1 for '5' in kPressureCodes, or -1 when
// it is not there. The array length is deduced, so a table can grow without a change here.
template <std::size_t N>
int IndexOf(const std::uint8_t (&codes)[N], std::uint8_t code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i);
    return -1;
}

}  // namespace

TParOtrisovForm::TParOtrisovForm(IViewHost& view, IDisplaySettingsHost& display, QWidget* parent)
    : QDialog(parent), view_(view), display_(display) {
    setObjectName(QStringLiteral("ParOtrisovForm"));
    setWindowTitle(QStringLiteral("Параметры отрисовки"));
    // Wider than the old 380 pixels: today's fonts would cut the long captions.
    setFixedSize(440, 486);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 432, 440);
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(page1, QStringLiteral("Основные"));
    PageControl1->addTab(page2, QStringLiteral("Дополнительные"));

    // ---- "Основные"
    RadioGroup1 = MakeGroup(page1, "RadioGroup1", "Шкала температуры",
                            {"в градусах Кельвина", "в градусах Цельсия", "в градусах Фаренгейта"}, 6, 6, 204, 96);
    RadioGroup2 =
        MakeGroup(page1, "RadioGroup2", "Шкала давления", {"в Паскалях", "в кгс/см2", "в атмосферах"}, 216, 6, 198, 96);
    GroupBox1 = new QGroupBox(QStringLiteral("Отрисовка сечения"), page1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 106, 408, 118);
    CheckBox4 = MakeCheck(GroupBox1, "CheckBox4", "Показывать шкалу", 10, 22, 300);
    RadioGroup3 =
        MakeGroup(GroupBox1, "RadioGroup3", "Настройка шкалы при первом отображении поля",
                  {"Первоначальная настройка отключена", "Автоматическая первоначальная настройка"}, 8, 46, 392, 66);
    RadioGroup4 = MakeGroup(page1, "RadioGroup4", "Тип цветовой палитры",
                            {"цветовая схема \"синий-зеленый-красный\"", "цветовая схема \"синий-красный\"",
                             "оттенки серого", "другие оттенки"},
                            6, 230, 408, 112);
    // The list sits inside the palette group, beside the fourth item. Its rows must keep the order
    // of kShadeCodes, which PaletteCode indexes by row.
    ComboBox1 = new QComboBox(RadioGroup4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({"синий", "голубой", "зеленый", "красный", "зелено-голубой", "сине-голубой"});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setGeometry(150, 84, 150, 22);
    ComboBox1->hide();
    // Shades matter only for item 3, so the list appears with that item and goes away with the
    // others.
    RadioGroup4->OnClick = [this] { ComboBox1->setVisible(RadioGroup4->ItemIndex() == 3); };
    CheckBox3 = MakeCheck(page1, "CheckBox3", "Отображать путь к текущему файлу  в заголовке", 8, 352, 350);

    // ---- "Дополнительные"
    GroupBox2 = new QGroupBox(QStringLiteral("Вывод текстовых параметров"), page2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(6, 6, 408, 118);
    CheckBox1 = MakeCheck(GroupBox2, "CheckBox1", "Размеры при рисовании геометрических фигур", 10, 20, 334);
    CheckBox2 = MakeCheck(GroupBox2, "CheckBox2", "Координаты курсора при отображении линий", 10, 44, 334);
    CheckBox5 = MakeCheck(GroupBox2, "CheckBox5", "Координаты при отображении линии сечения", 10, 68, 334);
    CheckBox6 = MakeCheck(GroupBox2, "CheckBox6", "Координаты при рисовании линиями", 10, 92, 334);
    GroupBox2->hide();
    RadioGroup5 = MakeGroup(page2, "RadioGroup5", "Отображение температурных стенок",
                            {"Как обычных твердых стенок", "С отображением температуры"}, 6, 6, 408, 72);
    RadioGroup5->SetItemIndex(0);
    RadioGroup6 =
        MakeGroup(page2, "RadioGroup6", "Цвет твердых стенок", {"Темный", "Светлый", "Другой"}, 6, 84, 200, 96);
    RadioGroup6->SetItemIndex(0);
    GroupBox4 = new QGroupBox(QStringLiteral("Цвет"), page2);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(214, 84, 200, 60);
    ColorBox1 = new platform::TColorBox(GroupBox4);
    ColorBox1->setObjectName(QStringLiteral("ColorBox1"));
    ColorBox1->setGeometry(10, 24, 180, 24);
    GroupBox4->hide();
    // The colour box is on view only while item 2, "Другой", is chosen.
    RadioGroup6->OnClick = [this] { GroupBox4->setVisible(RadioGroup6->ItemIndex() == 2); };
    RadioGroup7 = MakeGroup(page2, "RadioGroup7", "Цвет пустых ячеек при отображении скалярной переменной",
                            {"Белый", "Черный", "Серый"}, 6, 186, 408, 96);
    RadioGroup7->SetItemIndex(0);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(266, 452, 75, 25);
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(352, 452, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TParOtrisovForm::SetParameters(std::uint8_t TypeDrawTemperature, std::uint8_t TypeDrawPressure) {
    // A code outside the table leaves the group's present choice alone instead of clearing it.
    const int t = IndexOf(kTemperatureCodes, TypeDrawTemperature);
    if (t >= 0) RadioGroup1->SetItemIndex(t);
    const int p = IndexOf(kPressureCodes, TypeDrawPressure);
    if (p >= 0) RadioGroup2->SetItemIndex(p);
}

// The first two flags are ignored; only the path flag is shown by this method.
void TParOtrisovForm::SetParameters2(bool, bool, bool PathRegNm) { CheckBox3->setChecked(PathRegNm); }

void TParOtrisovForm::SetParameters3(bool DrawScale, int AutoScale, int TypeScalePalitra) {
    CheckBox4->setChecked(DrawScale);
    // A value other than 0 or 1 becomes -1, no choice; ApplyDrawingOptions later sends 0 for that.
    RadioGroup3->SetItemIndex(AutoScale == 0 || AutoScale == 1 ? AutoScale : -1);
    // Codes 63 to 65 are items 0 to 2 directly, so 64 selects item 1.
    if (TypeScalePalitra >= 63 && TypeScalePalitra <= 65) {
        RadioGroup4->SetItemIndex(TypeScalePalitra - 63);
        ComboBox1->hide();
    } else if (TypeScalePalitra >= 66 && TypeScalePalitra <= 71) {
        // Codes 66 to 71 all belong to item 3, and the shade list tells them apart. They are
        // searched for, not subtracted, because the last two are swapped: 71 is row 4 and 70 is
        // row 5.
        RadioGroup4->SetItemIndex(3);
        for (int i = 0; i < 6; ++i)
            if (kShadeCodes[i] == TypeScalePalitra) ComboBox1->setCurrentIndex(i);
        ComboBox1->show();
    } else {
        // An unknown code leaves the palette controls and filledPalette_ as they were; the scale
        // check box and RadioGroup3 have already been set by then.
        return;
    }
    // Only a recognised code gets this far, so the fallback of PaletteCode stays within 63 to 71.
    filledPalette_ = TypeScalePalitra;
}

// The reverse of SetParameters3: item 2 gives 65, and item 3 with row 4 gives 71.
int TParOtrisovForm::PaletteCode() const {
    const int item = RadioGroup4->ItemIndex();
    if (item >= 0 && item <= 2) return 63 + item;
    const int shade = ComboBox1->currentIndex();
    if (item == 3 && shade >= 0 && shade < 6) return kShadeCodes[shade];
    // Reached when no item, or no shade under item 3, is selected.
    return filledPalette_;
}

// The steps are virtual, so a derived dialog can replace one and keep the order. The dialog closes
// only after all three have returned.
void TParOtrisovForm::Button1Click() {
    ApplyScaleUnits();
    ApplyCaptionPath();
    ApplyDrawingOptions();
    accept();
}

void TParOtrisovForm::ApplyScaleUnits() {
    // Without a choice the index lies outside 0 to 2 and the host is not called, so it keeps its
    // unit.
    const int t = RadioGroup1->ItemIndex();
    if (t >= 0 && t < 3) view_.SetTypeDrawTemperature(kTemperatureCodes[t]);
    const int p = RadioGroup2->ItemIndex();
    if (p >= 0 && p < 3) view_.SetTypeDrawPressure(kPressureCodes[p]);
}

void TParOtrisovForm::ApplyCaptionPath() {
    // The flag is passed on first; in the reverse order the caption would be refreshed while the
    // host still held the old flag.
    view_.SetPathRegionName(CheckBox3->isChecked());
    view_.UpDateCaption();
}

void TParOtrisovForm::ApplyDrawingOptions() {
    // Anything but item 1 is sent as 0, so the host gets 0 or 1 even when RadioGroup3 has no
    // choice.
    display_.SetScalePalitraParameters(CheckBox4->isChecked(), RadioGroup3->ItemIndex() == 1 ? 1 : 0, PaletteCode());
    // The host counts from 1 here: item 1 is sent as 2, while item 0 and no choice are both sent
    // as 1.
    const int wall = RadioGroup5->ItemIndex() == 1 ? 2 : 1;
    // Also counted from 1: "Другой", item 2, becomes 3, and a missing choice becomes 1, the first
    // item. The empty cell colour below follows the same rule.
    const int solid = RadioGroup6->ItemIndex() >= 0 ? RadioGroup6->ItemIndex() + 1 : 1;
    const int none = RadioGroup7->ItemIndex() >= 0 ? RadioGroup7->ItemIndex() + 1 : 1;
    // The colour of ColorBox1 is sent with every choice, also while its box is hidden.
    display_.SetColorWallParameters(wall, solid, none, ColorBox1->Selected());
    display_.SetDrawTextParameters(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox5->isChecked(),
                                   CheckBox6->isChecked());
}

}  // namespace solver
