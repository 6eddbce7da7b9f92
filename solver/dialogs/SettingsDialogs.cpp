/*
 * Builds three settings dialogs and carries their values between the widgets and the host given to
 * each constructor. The averaging and auto-load dialogs pass what was entered straight to the
 * host. The auto-save dialog works on the settings held in editor_: loading fills editor_ and then
 * the widgets, while Ok gathers the widgets back into it, lets Commit check the result, writes the
 * file and has the host reload it. Its section grid shows one axis at a time, so edited cells are
 * copied to editor_ before the axis changes. While filling_ is set, the grid and drop-down
 * handlers ignore changes made by the code itself.
 */
#include "solver/dialogs/SettingsDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {
// The captions are Cyrillic UTF-8 literals, hence fromUtf8; the parent owns the button and deletes
// it.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int w = 75) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 25);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w = 180) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 21);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 21);
    return e;
}

// The number becomes part of the object name, so 3 gives "CheckBox3"; in the auto-save form it is
// also the index in CheckBox[].
QCheckBox* MakeCheck(QWidget* parent, int number, const char* text, int x, int y, int w = 270) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(number));
    c->setGeometry(x, y, w, 21);
    return c;
}

// Widgets created with the panel as parent are placed relative to its top left corner, not the
// dialog's.
QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h) {
    auto* p = new QFrame(parent);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setGeometry(x, y, w, h);
    return p;
}

// Turns the conversion error into an empty result, so a caller can tell text that is no number
// from an entered 0.
std::optional<int> WholeNumber(const QLineEdit* edit) {
    try {
        return static_cast<int>(platform::FieldInt(edit));
    } catch (const platform::ConvertError&) {
        return std::nullopt;
    }
}

// The order is fixed: entry a stands for section axis 8 + a. The drop-down is filled from these
// texts and ComboBox1Change compares against them.
const char* const kAxisTexts[3] = {"по оси X", "по оси Y", "по оси Z"};
}  // namespace

// ---------------------------------------------------------------- averaging

TOveragingForm::TOveragingForm(ISettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("OveragingForm"));
    setWindowTitle(QStringLiteral("Осреднение полей"));
    setFixedSize(257, 262);
    GroupBox1 = new QGroupBox(QStringLiteral("Осредняемые поля"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 241, 145);
    const char* names[5] = {"Скорость", "Температура", "Давление", "Плотность", "Твердотельная температура"};
    QCheckBox* boxes[5];
    // Box i is named CheckBox(i + 1) and sits 24 pixels below the one before; the fifth starts at
    // 22 + 96 = 118 and ends at 139, inside the 145 pixel group.
    for (int i = 0; i < 5; ++i) boxes[i] = MakeCheck(GroupBox1, i + 1, names[i], 16, 22 + 24 * i, 215);
    CheckBox1 = boxes[0], CheckBox2 = boxes[1], CheckBox3 = boxes[2], CheckBox4 = boxes[3], CheckBox5 = boxes[4];
    Label1 = MakeLabel(this, "Label1", "Период осреднения:", 16, 166, 130);
    Edit1 = MakeEdit(this, "Edit1", 150, 166, 91);
    Button1 = MakeButton(this, "Button1", "Ok", 40, 222);
    Button2 = MakeButton(this, "Button2", "Отмена", 142, 222);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOveragingForm::Button1Click() {
    const std::optional<int> period = WholeNumber(Edit1);
    // The empty result has to be tested first, since *period may not be read without a value.
    // Entries such as 0 or -5 convert but fail the second test.
    if (!period || *period < 1) {
        platform::ShowMessage(kOveragingPeriodWrong);
        return;
    }
    host_.StartOveraging(*period);
    accept();
}

// ---------------------------------------------------------------- auto-save

TAutoSaveForm::TAutoSaveForm(ISettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("AutoSaveForm"));
    setWindowTitle(QStringLiteral("Автосохранение"));
    setFixedSize(616, 352);
    // Taken once, when the form is built; a later change of the working directory does not show
    // here.
    StartPath = std::filesystem::current_path().string();

    QFrame* copy = MakePanel(this, 8, 8, 316, 64);
    // The indices follow the check box numbers, not the layout: the fields panel uses 8 to 12 and
    // the sections panel 3 to 7. FieldsToControls and ControlsToFields rely on the same numbering,
    // and slot 0 stays null.
    CheckBox[1] = MakeCheck(copy, 1, "Включить автосохранение (файл autosave)", 8, 6, 300);
    Label[1] = MakeLabel(copy, "Label1", "Период автосохранения", 24, 34);
    Edit1 = MakeEdit(copy, "Edit1", 222, 34, 80);

    QFrame* files = MakePanel(this, 8, 78, 316, 92);
    CheckBox[2] = MakeCheck(files, 2, "Периодическое сохранение в файлы...", 8, 6, 300);
    Label[2] = MakeLabel(files, "Label2", "Период сохранения в файлы", 24, 34, 195);
    Edit2 = MakeEdit(files, "Edit2", 222, 34, 80);
    Label[3] = MakeLabel(files, "Label3", "Имя файлов", 24, 62);
    Edit3 = MakeEdit(files, "Edit3", 122, 62, 180);

    QFrame* fields = MakePanel(this, 8, 176, 316, 134);
    CheckBox[8] = MakeCheck(fields, 8, "Периодическое сохранение полей", 8, 6);
    CheckBox[9] = MakeCheck(fields, 9, "Скорость", 24, 30, 120);
    CheckBox[10] = MakeCheck(fields, 10, "Температура", 150, 30, 130);
    CheckBox[11] = MakeCheck(fields, 11, "Давление", 24, 52, 120);
    CheckBox[12] = MakeCheck(fields, 12, "Плотность", 150, 52, 130);
    Label[6] = MakeLabel(fields, "Label6", "Период сохранения", 24, 80);
    Edit9 = MakeEdit(fields, "Edit9", 222, 80, 80);
    Label[7] = MakeLabel(fields, "Label7", "Имя файлов", 24, 106);
    Edit5 = MakeEdit(fields, "Edit5", 122, 106, 180);

    QFrame* sections = MakePanel(this, 330, 8, 278, 302);
    CheckBox[3] = MakeCheck(sections, 3, "Периодическое сохранение сечений", 8, 6);
    CheckBox[4] = MakeCheck(sections, 4, "Скорость", 24, 30, 115);
    CheckBox[5] = MakeCheck(sections, 5, "Температура", 140, 30, 130);
    CheckBox[6] = MakeCheck(sections, 6, "Давление", 24, 52, 115);
    CheckBox[7] = MakeCheck(sections, 7, "Плотность", 140, 52, 130);
    Label[4] = MakeLabel(sections, "Label4", "Период сохранения", 24, 80);
    Edit4 = MakeEdit(sections, "Edit4", 186, 80, 80);
    Label[8] = MakeLabel(sections, "Label8", "Имя файлов", 24, 106);
    Edit6 = MakeEdit(sections, "Edit6", 106, 106, 160);
    // Holds the axis choice, the grid and its buttons, so hiding this one frame removes the whole
    // choice of sections for a 2D task.
    Panel6 = new QFrame(sections);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(8, 134, 262, 160);
    Label[5] = MakeLabel(Panel6, "Label5", "Сечение:", 8, 4, 60);
    ComboBox1 = new QComboBox(Panel6);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(72, 4, 100, 22);
    for (const char* t : kAxisTexts) ComboBox1->addItem(QString::fromUtf8(t));
    StringGrid1 = new QTableWidget(0, 1, Panel6);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 32, 96, 122);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 70);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    Button3 = MakeButton(Panel6, "Button3", "Добавить", 120, 40, 90);
    Button4 = MakeButton(Panel6, "Button4", "Удалить", 120, 72, 90);
    Button5 = MakeButton(Panel6, "Button5", "Очистить", 120, 104, 90);

    Button1 = MakeButton(this, "Button1", "Ok", 226, 320);
    Button2 = MakeButton(this, "Button2", "Отмена", 316, 320);
    Button1->setDefault(true);

    // These four boxes switch a group each; the others are plain options with no effect on
    // enabling.
    for (int n : {1, 2, 3, 8}) connect(CheckBox[n], &QCheckBox::toggled, this, [this] { ApplyEnabling(); });
    // Connected after the items were added: the first addItem moves the current index from -1 to
    // 0, which would otherwise already run the handler.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ComboBox1Change();
    });
    // Passes a user's edit on at once. Without the filling_ test, every setItem in ShowRows would
    // come back here and write to editor_ while its rows are still being shown. A cell without an
    // item counts as empty text.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int) {
        if (filling_) return;
        const QTableWidgetItem* item = StringGrid1->item(row, 0);
        editor_.SetRow(row, item ? platform::FromQ(item->text()) : std::string());
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Default settings give the widgets a defined state before anything is read from the file.
    // Load has to come first because FieldsToControls takes its values from editor_.
    editor_.Load(TAutoSaveSettings{});
    FieldsToControls();
}

// Only the enabled state changes: a disabled box keeps its tick and a disabled edit its text, and
// both are still collected on Ok.
void TAutoSaveForm::ApplyEnabling() {
    const bool copy = CheckBox[1]->isChecked(), files = CheckBox[2]->isChecked(), sections = CheckBox[3]->isChecked(),
               fields = CheckBox[8]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label[1]), static_cast<QWidget*>(Edit1)}) w->setEnabled(copy);
    for (QWidget* w : {static_cast<QWidget*>(Label[2]), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label[3]),
                       static_cast<QWidget*>(Edit3)})
        w->setEnabled(files);
    for (QWidget* w : {static_cast<QWidget*>(Label[4]), static_cast<QWidget*>(Edit4)}) w->setEnabled(sections);
    for (int n = 4; n <= 7; ++n) CheckBox[n]->setEnabled(sections);
    for (int n = 9; n <= 12; ++n) CheckBox[n]->setEnabled(fields);
    for (QWidget* w : {static_cast<QWidget*>(Label[6]), static_cast<QWidget*>(Edit9)}) w->setEnabled(fields);
}

void TAutoSaveForm::FieldsToControls() {
    const TAutoSaveSettings& s = editor_.Settings();
    // The position equals the check box number, so flags[8] belongs to CheckBox[8]. Entry 0 is a
    // filler, and the order must match the table in ControlsToFields.
    const bool flags[13] = {false,
                            s.AutoSaving,
                            s.AutoSavingFiles,
                            s.AutoSavingSections,
                            s.ASF_VelocitySections,
                            s.ASF_TemperatureSections,
                            s.ASF_PressureSections,
                            s.ASF_PlotnostSections,
                            s.AutoSavingFields,
                            s.ASF_VelocityFields,
                            s.ASF_TemperatureFields,
                            s.ASF_PressureFields,
                            s.ASF_PlotnostField};
    for (int n = 1; n <= 12; ++n) CheckBox[n]->setChecked(flags[n]);
    Edit3->setText(platform::ToQ(s.ASF_FileName));
    Edit5->setText(platform::ToQ(s.ASF_FieldFileName));
    Edit6->setText(platform::ToQ(s.ASF_SectionFileName));
    Edit1->setText(QString::number(s.AutoSavingPeriod));
    Edit2->setText(QString::number(s.AutoSavingFilesPeriod));
    Edit4->setText(QString::number(s.AutoSavingSectionsPeriod));
    Edit9->setText(QString::number(s.AutoSavingFieldsPeriod));
    // Needed although the switches are connected to it: toggled is emitted only for a box whose
    // state really changed, so equal values would trigger nothing.
    ApplyEnabling();
}

// Writes through a reference into the editor's own settings, so the values stay there even if
// Commit then refuses them. The four periods are left out because Button1Click hands them to
// Commit as text.
void TAutoSaveForm::ControlsToFields() {
    TAutoSaveSettings& s = editor_.Settings();
    bool* flags[13] = {nullptr,
                       &s.AutoSaving,
                       &s.AutoSavingFiles,
                       &s.AutoSavingSections,
                       &s.ASF_VelocitySections,
                       &s.ASF_TemperatureSections,
                       &s.ASF_PressureSections,
                       &s.ASF_PlotnostSections,
                       &s.AutoSavingFields,
                       &s.ASF_VelocityFields,
                       &s.ASF_TemperatureFields,
                       &s.ASF_PressureFields,
                       &s.ASF_PlotnostField};
    // Starts at 1 because flags[0] is a null pointer.
    for (int n = 1; n <= 12; ++n) *flags[n] = CheckBox[n]->isChecked();
    s.ASF_FileName = platform::FromQ(Edit3->text());
    s.ASF_FieldFileName = platform::FromQ(Edit5->text());
    s.ASF_SectionFileName = platform::FromQ(Edit6->text());
}

void TAutoSaveForm::LoadAutoSaveParameters() {
    // Read whole first: a damaged file leaves the dialog as it was.
    TAutoSaveSettings s = editor_.Settings();
    // The copy begins with the settings in force, so its section counts and coordinates are
    // emptied; no section of the previous state is left in it when reading begins.
    s.ASF_NumberSectionX = s.ASF_NumberSectionY = s.ASF_NumberSectionZ = 0;
    s.ASF_SectionX = s.ASF_SectionY = s.AsF_SectionZ = {0};
    platform::TextReader f(host_.AutoSaveParametersFile());
    ReadAutoSaveSettings(f, s);
    editor_.Load(s);
    FieldsToControls();
    // Axis 8 and drop-down index 0 both mean X and have to be set together, since
    // SetTypeDrawSection does not touch the drop-down.
    SetTypeDrawSection(8);
    // The axis is already switched and shown, so the drop-down follows with its handler held back.
    filling_ = true;
    ComboBox1->setCurrentIndex(0);
    filling_ = false;
}

void TAutoSaveForm::SetTask2D(bool value) {
    // The flag is stored as well as applied, because showEvent applies it again and Button1Click
    // passes its opposite to Commit.
    Task2D_ = value;
    Panel6->setVisible(!Task2D_);
}

void TAutoSaveForm::showEvent(QShowEvent* event) {
    Panel6->setVisible(!Task2D_);
    QDialog::showEvent(event);
}

// Rebuilds the grid from the editor's rows for the axis in force. Text not yet copied to editor_
// is lost, so callers that want to keep it run GridToRows first.
void TAutoSaveForm::ShowRows() {
    const std::vector<std::string>& rows = editor_.Rows();
    filling_ = true;
    // Shrinking drops the surplus cells: going from three rows to two deletes the third. For the
    // rows that remain, setItem takes ownership of the new item and deletes the old one.
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        StringGrid1->setItem(static_cast<int>(r), 0, new QTableWidgetItem(platform::ToQ(rows[r])));
    filling_ = false;
    StringGrid1->setVisible(!rows.empty());
}

// Does for the whole grid what the cellChanged handler does for one cell. It relies on the grid
// having the rows of the editor's current axis, which holds because changes to axis or rows are
// followed by ShowRows.
void TAutoSaveForm::GridToRows() {
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const QTableWidgetItem* item = StringGrid1->item(r, 0);
        editor_.SetRow(r, item ? platform::FromQ(item->text()) : std::string());
    }
}

// Does not collect the grid first. After a load that matters: the grid still shows the old rows,
// and copying them back would overwrite those just read.
void TAutoSaveForm::SetTypeDrawSection(int value) {
    editor_.SetTypeDrawSection(value);
    ShowRows();
}

void TAutoSaveForm::ComboBox1Change() {
    // Must run before the axis changes, because the grid's texts belong to the axis being left.
    GridToRows();
    const std::string text = platform::FromQ(ComboBox1->currentText());
    // The third text, index 2, selects axis 10. A text that matches none leaves the axis as it
    // was.
    for (int a = 0; a < 3; ++a)
        if (text == kAxisTexts[a]) editor_.SetTypeDrawSection(8 + a);
    ShowRows();
}

void TAutoSaveForm::Button3Click() {
    // Keeps what was typed, since ShowRows below replaces every cell with the editor's version.
    GridToRows();
    editor_.Add();
    ShowRows();
}

void TAutoSaveForm::Button4Click() {
    GridToRows();
    editor_.Remove();
    ShowRows();
}

void TAutoSaveForm::Button5Click() {
    // No GridToRows here: the shown rows are being discarded anyway.
    editor_.Clear();
    ShowRows();
}

void TAutoSaveForm::Button1Click() {
    // Both copies have to be complete before Commit, which works on the editor's settings and
    // rows.
    GridToRows();
    ControlsToFields();
    std::string message;
    // Passed as typed, in the order run copy, files, sections, fields. Edit9 therefore comes last,
    // and swapping two entries would give one group the period of another.
    const std::array<std::string, 4> periods = {platform::FromQ(Edit1->text()), platform::FromQ(Edit2->text()),
                                                platform::FromQ(Edit4->text()), platform::FromQ(Edit9->text())};
    const std::array<int, 3> limits = {host_.SectionLimit('X'), host_.SectionLimit('Y'), host_.SectionLimit('Z')};
    const std::optional<TAutoSaveSettings> s = editor_.Commit(periods, !Task2D_, limits, message);
    if (!s) {
        platform::ShowMessage(message);
        return;
    }
    // The text is composed in f first, and the file is touched only by SaveTo, after Commit has
    // agreed.
    platform::TextWriter f;
    WriteAutoSaveSettings(f, *s);
    f.SaveTo(host_.AutoSaveParametersFile());
    // Remembered across Load and set again, so that the editor stays on the axis that the grid and
    // drop-down show.
    const int axis = editor_.TypeDrawSection();
    editor_.Load(*s);
    editor_.SetTypeDrawSection(axis);
    // Has to follow SaveTo, as the host reads back what was just written. An exception on the way
    // skips accept and leaves the dialog open.
    host_.ReloadAutoSaveParameters();
    accept();
}

// ---------------------------------------------------------------- auto-load

TAutoLoadForm::TAutoLoadForm(ISettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("AutoLoadForm"));
    setWindowTitle(QStringLiteral("Автозагрузка"));
    setFixedSize(350, 159);
    Panel1 = MakePanel(this, 8, 8, 334, 105);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    CheckBox1 = MakeCheck(Panel1, 1, "Включить автозагрузку", 12, 8, 250);
    Label1 = MakeLabel(Panel1, "Label1", "Имя файла", 12, 38, 150);
    Edit1 = MakeEdit(Panel1, "Edit1", 12, 62, 226);
    Button1 = MakeButton(Panel1, "Button1", "Обзор...", 246, 60, 76);
    Button2 = MakeButton(this, "Button2", "Ok", 92, 124);
    Button3 = MakeButton(this, "Button3", "Отмена", 182, 124);
    Button2->setDefault(true);
    auto* OpenDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog1", Filter, this);
    // The default chooser. The dialog it captures is a child of this form, so the pointer is valid
    // as long as the form is. A cancelled dialog gives an empty result, which Button1Click takes
    // as no change.
    ChooseFile = [this, OpenDialog1](const std::string& filter) -> std::optional<std::string> {
        OpenDialog1->SetFilter(filter);
        if (!OpenDialog1->Execute(this)) return std::nullopt;
        return OpenDialog1->FileName().string();
    };
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    // The box starts unchecked and has emitted no signal yet, so the name field and its button are
    // disabled here by hand.
    CheckBox1Click();
}

void TAutoLoadForm::SetAutoLoad(bool AutoLoading, const std::string& ALF_FileName) {
    CheckBox1->setChecked(AutoLoading);
    // Called directly because setChecked emits nothing when the state stays the same.
    CheckBox1Click();
    Edit1->setText(platform::ToQ(ALF_FileName));
}

void TAutoLoadForm::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    Edit1->setEnabled(on);
    Label1->setEnabled(on);
    Button1->setEnabled(on);
}

void TAutoLoadForm::Button1Click() {
    // The task type picks the extension, for example 2 gives *.lps. Any other type keeps the
    // filter used last, which is *.lpd at first.
    switch (host_.TypeTask()) {
        case 1:
            Filter = "Файлы *.lpd|*.lpd";
            break;
        case 2:
            Filter = "Файлы *.lps|*.lps";
            break;
        case 3:
            Filter = "Файлы *.lpr|*.lpr";
            break;
        default:
            break;
    }
    // Calling an empty std::function would throw, so without a chooser the button does nothing.
    if (!ChooseFile) return;
    if (const std::optional<std::string> name = ChooseFile(Filter)) Edit1->setText(platform::ToQ(*name));
}

void TAutoLoadForm::Button2Click() {
    // The name is passed on even with the switch off, since the disabled field keeps its text.
    host_.SetAutoLoad(CheckBox1->isChecked(), platform::FromQ(Edit1->text()));
    accept();
}

}  // namespace solver
