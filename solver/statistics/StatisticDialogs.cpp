// The set-up dialog and the probe lists window.
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/statistics/StatisticForms.h"

namespace fs = std::filesystem;

namespace solver {

using platform::ToQ;

namespace {
// Turns a list whose entries start at index 1 into a plain vector starting at 0. The count decides
// the length, not the list: with count 3 and a list of size 3 (slots 0, 1, 2) the result is
// list[1], list[2] and a default entry. A count of zero or less gives an empty vector.
template <class Entry>
std::vector<Entry> Entries(const std::vector<Entry>& list, int count) {
    std::vector<Entry> out;
    for (int n = 1; n <= count; ++n)
        out.push_back(static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : Entry{});
    return out;
}
// The reverse of Entries: one default entry goes in front so that entry n sits at index n. Two
// entries become a vector of size 3 with slot 0 as filler, and an empty input still yields size 1.
template <class Entry>
std::vector<Entry> Indexed(const std::vector<Entry>& entries) {
    std::vector<Entry> out(1);
    out.insert(out.end(), entries.begin(), entries.end());
    return out;
}

// Captions are decoded as UTF-8 because they hold Cyrillic, while object names are plain Latin.
// The widget belongs to its Qt parent, so the forms keep the returned pointer without deleting it;
// the same holds for the three makers below.
QPushButton* MakeButton(const char* name, const char* text, QWidget* parent, int x, int y, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}
QCheckBox* MakeCheckBox(const char* name, const char* text, QWidget* parent, int x, int y, int w) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, 17);
    return c;
}
QLabel* MakeLabel(const char* name, const char* text, QWidget* parent, int x, int y, bool bold = false) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    if (bold) {
        // The headings fill the dialog's width: a point smaller than the rest.
        QFont f = l->font();
        f.setBold(true);
        // pointSizeF is negative for a font whose size was set in pixels; such a font keeps its
        // size and only turns bold.
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() - 1);
        l->setFont(f);
    }
    // The size is fitted after the font is final, since it is measured from the text in that font.
    l->adjustSize();
    return l;
}
QLineEdit* MakeEdit(const char* name, const char* text, QWidget* parent, int x, int y, int w) {
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 21);
    return e;
}

// Centres `dialog` on `owner` (its client area), rounded to the nearest pixel.
void CentreOn(QWidget* dialog, const QWidget* owner) {
    // Without an owner the dialog stays where it is.
    if (!owner) return;
    // Dividing by 2.0 keeps the half for lround. The offset may be negative when the dialog is
    // larger than its owner: 336 wide over 254 gives -41, so the dialog starts 41 pixels left of
    // the owner's edge.
    const int left = owner->x() + static_cast<int>(std::lround((owner->width() - dialog->width()) / 2.0));
    const int top = owner->y() + static_cast<int>(std::lround((owner->height() - dialog->height()) / 2.0));
    dialog->move(left, top);
}
}  // namespace

// Quantities 1 to 4 select Gas[0] to Gas[3] and 5 selects the solid temperature; another number
// gives two empty lists. The stored counts are followed, so a list shorter than its count is
// padded with default entries.
TStatisticLists ProbeListsOf(const StatisticParameters& s, int quantity) {
    TStatisticLists l;
    if (quantity >= 1 && quantity <= 4) {
        const GasProbeSettings& g = s.Gas[static_cast<std::size_t>(quantity - 1)];
        l.Points = Entries(g.STCGasPoints, g.STCNumGasPoint);
        l.Volumes = Entries(g.STCGasVolumes, g.STCNumGasVolume);
    } else if (quantity == 5) {
        l.Points = Entries(s.STCSolidPointsT, s.STCNumSolidPointT);
        l.Volumes = Entries(s.STCSolidVolumesT, s.STCNumSolidVolumeT);
    }
    return l;
}

// Replaces both lists of one quantity and leaves the others alone; a number outside 1 to 5 changes
// nothing. Each count is written together with its list, so that slots 1 to count exist for
// readers that index from 1.
void SetProbeLists(StatisticParameters& s, int quantity, const TStatisticLists& lists) {
    const int np = static_cast<int>(lists.Points.size());
    const int nv = static_cast<int>(lists.Volumes.size());
    if (quantity >= 1 && quantity <= 4) {
        GasProbeSettings& g = s.Gas[static_cast<std::size_t>(quantity - 1)];
        g.STCNumGasPoint = np;
        g.STCGasPoints = Indexed(lists.Points);
        g.STCNumGasVolume = nv;
        g.STCGasVolumes = Indexed(lists.Volumes);
    } else if (quantity == 5) {
        s.STCNumSolidPointT = np;
        s.STCSolidPointsT = Indexed(lists.Points);
        s.STCNumSolidVolumeT = nv;
        s.STCSolidVolumesT = Indexed(lists.Volumes);
    }
}

// ---------------------------------------------------------------- probe lists window

TLocStatisticForm::TLocStatisticForm(IStatisticsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("LocStatisticForm"));
    setWindowTitle(QStringLiteral("LocStatisticForm"));
    setFixedSize(336, 341);
    GroupBox1 = new QGroupBox(QStringLiteral("Локализованные объемные статистики"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 320, 150);
    StringGrid1 = new QTableWidget(0, 6, GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 18, 304, 96);
    Button1 = MakeButton("Button1", "Добавить", GroupBox1, 8, 120, 95, 23);
    Button2 = MakeButton("Button2", "Удалить", GroupBox1, 112, 120, 95, 23);
    Button3 = MakeButton("Button3", "Очистить все", GroupBox1, 216, 120, 95, 23);
    GroupBox2 = new QGroupBox(QStringLiteral("Точечные статистики"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 162, 320, 140);
    StringGrid2 = new QTableWidget(0, 3, GroupBox2);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setGeometry(8, 18, 304, 86);
    Button4 = MakeButton("Button4", "Добавить", GroupBox2, 8, 110, 95, 23);
    Button5 = MakeButton("Button5", "Удалить", GroupBox2, 112, 110, 95, 23);
    Button6 = MakeButton("Button6", "Очистить все", GroupBox2, 216, 110, 95, 23);
    Button9 = MakeButton("Button9", "Вставить из буфера", this, 8, 310, 150, 25);
    Button7 = MakeButton("Button7", "Ok", this, 170, 310, 75, 25);
    Button8 = MakeButton("Button8", "Отмена", this, 253, 310, 75, 25);
    // The columns share the table's width evenly, so the six box coordinates fit without sideways
    // scrolling.
    for (QTableWidget* g : {StringGrid1, StringGrid2}) {
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        g->verticalHeader()->setDefaultSectionSize(20);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    // Brings both tables into the empty state through SetCount, which also hides the headers and
    // the grid lines.
    SetNumberPoint(0);
    SetNumberVolume(0);
}

// Sets the row count of one table together with the member that mirrors it: `count` is a reference
// to NumPoint or NumVolume, and the two must stay equal because the other methods index rows by
// the member. A negative n counts as 0. Shrinking drops rows from the end with their texts;
// growing keeps the rows already there.
void TLocStatisticForm::SetCount(QTableWidget* grid, int& count, int n, const std::vector<const char*>& headers) {
    count = std::max(0, n);
    grid->setRowCount(count);
    QStringList labels;
    for (const char* h : headers) labels << (count > 0 ? QString::fromLatin1(h) : QString());
    grid->setHorizontalHeaderLabels(labels);
    grid->horizontalHeader()->setVisible(count > 0);
    grid->verticalHeader()->setVisible(count > 0);
    grid->setShowGrid(count > 0);
    // Qt creates rows without items, and item(r, c) is null for them. Every cell gets an item here
    // because LoadArrays and the add buttons call setText on it unchecked. Only missing items are
    // made, so text already typed survives a change of the count.
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->item(r, c)) grid->setItem(r, c, new QTableWidgetItem());
}

void TLocStatisticForm::SetNumberPoint(int n) { SetCount(StringGrid2, NumPoint, n, {"x", "y", "z"}); }

void TLocStatisticForm::SetNumberVolume(int n) {
    SetCount(StringGrid1, NumVolume, n, {"x1", "y1", "z1", "x2", "y2", "z2"});
}

// The file is read into a local record first and the tables are touched only once that has
// succeeded. Points go to StringGrid2 and boxes to StringGrid1.
void TLocStatisticForm::LoadArrays() {
    TStatisticLists lists;
    try {
        LoadLSPFile(fs::current_path() / kLSPFile, lists);
    } catch (const platform::RuntimeError& e) {
        platform::ShowMessage(e.what());
        return;
    }
    // The count is set before the loop because that call creates the items the loop writes to, and
    // it updates NumPoint, the loop's bound.
    SetNumberPoint(static_cast<int>(lists.Points.size()));
    for (int r = 0; r < NumPoint; ++r) {
        const common::StatisticPoint& p = lists.Points[static_cast<std::size_t>(r)];
        const int v[3] = {p.i, p.j, p.k};
        for (int c = 0; c < 3; ++c) StringGrid2->item(r, c)->setText(QString::number(v[c]));
    }
    SetNumberVolume(static_cast<int>(lists.Volumes.size()));
    for (int r = 0; r < NumVolume; ++r) {
        const common::StatisticVolume& b = lists.Volumes[static_cast<std::size_t>(r)];
        // The order must match the headers x1, y1, z1, x2, y2, z2: first one corner, then the
        // other.
        const int v[6] = {b.i1, b.j1, b.k1, b.i2, b.j2, b.k2};
        for (int c = 0; c < 6; ++c) StringGrid1->item(r, c)->setText(QString::number(v[c]));
    }
}

namespace {
// Copies the cell texts unparsed, one inner vector per row. A cell without an item becomes an
// empty string, so each row has as many entries as the table has columns and positions stay
// aligned.
std::vector<std::vector<std::string>> Rows(const QTableWidget* grid, int count) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < count; ++r) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            row.push_back(item ? platform::FromQ(item->text()) : std::string());
        }
    }
    return rows;
}
}  // namespace

// Passes the texts of both tables to the parser together with the host's grid. A result comes back
// only if both tables parse, so the file is not written from half-checked input.
bool TLocStatisticForm::SaveArrays() {
    TProbeTableError at;
    const std::optional<TStatisticLists> lists =
        ParseProbeTables(Rows(StringGrid2, NumPoint), Rows(StringGrid1, NumVolume), host_.StatisticProbeGrid(), &at);
    if (!lists) {
        // The bad cell is shown to the user to mend.
        QTableWidget* grid = at.Table == 0 ? StringGrid2 : StringGrid1;
        // The error's row and column count from 1, the table's from 0: row 3, column 2 selects
        // cell (2, 1).
        grid->setCurrentCell(at.Row - 1, at.Column - 1);
        platform::ShowMessage(kBadProbeCellsMessage);
        return false;
    }
    SaveLSPFile(fs::current_path() / kLSPFile, *lists);
    return true;
}

// The count goes up first, so the new row has index NumVolume - 1: going from 2 boxes to 3 fills
// row 2.
void TLocStatisticForm::Button1Click() {
    SetNumberVolume(NumVolume + 1);
    for (int c = 0; c < 6; ++c) StringGrid1->item(NumVolume - 1, c)->setText(QString());
}
// Removes the last row whichever cell is selected; on an empty table it does nothing.
void TLocStatisticForm::Button2Click() {
    if (NumVolume > 0) SetNumberVolume(NumVolume - 1);
}
void TLocStatisticForm::Button3Click() { SetNumberVolume(0); }
// Same as for boxes: the count is raised first and the new last row is then cleared.
void TLocStatisticForm::Button4Click() {
    SetNumberPoint(NumPoint + 1);
    for (int c = 0; c < 3; ++c) StringGrid2->item(NumPoint - 1, c)->setText(QString());
}
void TLocStatisticForm::Button5Click() {
    if (NumPoint > 0) SetNumberPoint(NumPoint - 1);
}
void TLocStatisticForm::Button6Click() { SetNumberPoint(0); }

// The tables are reloaded from LSP.txt after the host's call, so the order matters. A successful
// reload replaces edits that were not yet saved with Ok.
void TLocStatisticForm::Button9Click() {
    host_.WriteStatisticsFromBuffer();
    LoadArrays();
}

// The file is the hand-over to the set-up dialog: the tables are written first, then that dialog
// reads them back into its settings. Swapping the two steps would load the old lists. Without a
// linked dialog the lists just stay in the file.
void TLocStatisticForm::Button7Click() {
    if (!SaveArrays()) return;
    if (RPeriodForm) RPeriodForm->LoadLSP();
    accept();
}

// ---------------------------------------------------------------- set-up dialog

TRPeriodForm::TRPeriodForm(IStatisticsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("RPeriodForm"));
    setWindowTitle(QStringLiteral("Статистика"));
    setFixedSize(254, 229);
    GroupBox1 = new QGroupBox(QStringLiteral("Сохраняемая статистика"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 238, 180);
    Label3 = MakeLabel("Label3", "Газодинамические характеристики", GroupBox1, 6, 20, true);
    CheckBox3 = MakeCheckBox("CheckBox3", "Температура", GroupBox1, 16, 42, 150);
    CheckBox4 = MakeCheckBox("CheckBox4", "Модуль скорости", GroupBox1, 16, 66, 150);
    CheckBox5 = MakeCheckBox("CheckBox5", "Давление", GroupBox1, 16, 90, 150);
    CheckBox6 = MakeCheckBox("CheckBox6", "Плотность", GroupBox1, 16, 114, 150);
    Button3 = MakeButton("Button3", "...", GroupBox1, 190, 40, 30, 21);
    Button4 = MakeButton("Button4", "...", GroupBox1, 190, 64, 30, 21);
    Button5 = MakeButton("Button5", "...", GroupBox1, 190, 88, 30, 21);
    Button6 = MakeButton("Button6", "...", GroupBox1, 190, 112, 30, 21);
    Label4 = MakeLabel("Label4", "Период вычисления", GroupBox1, 16, 146);
    Edit3 = MakeEdit("Edit3", "100", GroupBox1, 150, 143, 70);
    // The solid part: hidden in this program, its values still pass from
    // the file to the file.
    Label5 = MakeLabel("Label5", "Твердотельные характеристики", GroupBox1, 12, 180, true);
    CheckBox7 = MakeCheckBox("CheckBox7", "Температура", GroupBox1, 16, 200, 150);
    Button7 = MakeButton("Button7", "...", GroupBox1, 190, 198, 30, 21);
    Label6 = MakeLabel("Label6", "Период температуры", GroupBox1, 16, 224);
    Edit4 = MakeEdit("Edit4", "", GroupBox1, 150, 221, 70);
    CheckBox8 = MakeCheckBox("CheckBox8", "Тепловые потоки", GroupBox1, 16, 248, 150);
    Label7 = MakeLabel("Label7", "Период тепловых потоков", GroupBox1, 16, 272);
    Edit5 = MakeEdit("Edit5", "", GroupBox1, 150, 269, 70);
    // Button7 is not in this list; the loop over QuantityButton further down hides it with the gas
    // buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, CheckBox7, Label6, Edit4, CheckBox8, Label7, Edit5})
        w->hide();
    Button1 = MakeButton("Button1", "Ok", this, 40, 196, 80, 25);
    Button2 = MakeButton("Button2", "Отмена", this, 134, 196, 80, 25);
    // The "..." buttons start hidden; LoadStatisticParameters and CheckBoxClick show them
    // according to the ticks.
    for (int q = 1; q <= 5; ++q) QuantityButton(q)->hide();
    // The clicked signal fires for the user's clicks but not for setChecked, so loading settings
    // does not run CheckBoxClick. LoadStatisticParameters therefore sets the enabled and visible
    // states itself, and a new dependent control has to be handled in both places.
    for (QCheckBox* c : {CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        connect(c, &QCheckBox::clicked, this, [this, c] { CheckBoxClick(c); });
    for (int q = 1; q <= 5; ++q)
        connect(QuantityButton(q), &QPushButton::clicked, this, [this, q] { QuantityButtonClick(q); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Links both ways: this dialog opens the lists window, and that window calls back LoadLSP on Ok.
// Neither side owns the other through these pointers.
void TRPeriodForm::SetLocStatisticForm(TLocStatisticForm* form) {
    locForm_ = form;
    if (form) form->SetRPeriodForm(this);
}

// Maps quantity 1..4 to its box; q is not checked, so callers must keep to that range.
QCheckBox* TRPeriodForm::GasBox(int q) const {
    QCheckBox* const boxes[4] = {CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    return boxes[q - 1];
}

// Maps quantity 1..5 to its "..." button, with 5 for the solid temperature; q is not checked here
// either.
QPushButton* TRPeriodForm::QuantityButton(int q) const {
    QPushButton* const buttons[5] = {Button3, Button4, Button5, Button6, Button7};
    return buttons[q - 1];
}

void TRPeriodForm::SetSolidChoicesEnabled(bool enabled) {
    CheckBox7->setEnabled(enabled);
    CheckBox8->setEnabled(enabled);
}

// Only the value 1 touches the controls, and it only disables them. Other values are stored and
// enable nothing; the two solid boxes are switched back on through SetSolidChoicesEnabled.
void TRPeriodForm::SetTypeTask(std::uint8_t value) {
    TpTsk = value;
    if (value == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox7, CheckBox8, Label6, Label7, Edit4, Edit5})
            w->setEnabled(false);
}

void TRPeriodForm::LoadStatisticParameters() {
    // Reading goes into a copy, so a file that fails halfway cannot leave Settings partly
    // overwritten.
    StatisticParameters s = Settings;
    try {
        LoadStatisticParametersFile(fs::current_path() / kStatisticParametersFile, s, StatisticForm::Full);
    } catch (const platform::RuntimeError& e) {
        // A damaged file changes nothing in the dialog.
        platform::ShowMessage(e.what());
        return;
    }
    // The overall switch wins over the single flags: with GasStatistic off, a quantity still
    // flagged in the file shows as unticked. The probe lists and their counts are kept.
    if (!s.GasStatistic)
        for (GasProbeSettings& g : s.Gas) g.STCWriteGas = g.STCWriteGasVolume = false;
    Settings = std::move(s);
    bool any = false;
    for (int q = 1; q <= 4; ++q) {
        const bool on = Settings.Gas[static_cast<std::size_t>(q - 1)].STCWriteGas;
        GasBox(q)->setChecked(on);
        // A quantity that is not offered keeps its button hidden even when it is switched on, yet
        // it still counts in `any` below.
        QuantityButton(q)->setVisible(on && Offered[static_cast<std::size_t>(q - 1)]);
        any = any || on;
    }
    // One period serves all four gas quantities, so its edit and label are enabled as soon as one
    // of them is on.
    Edit3->setText(QString::number(Settings.GasStatisticPeriod));
    Label4->setEnabled(any);
    Edit3->setEnabled(any);
    CheckBox7->setChecked(Settings.SolidStatistic);
    // This can make Button7 visible, but it sits at y = 198 in a group box 180 pixels high, and Qt
    // clips children to their parent, so it does not appear on screen.
    Button7->setVisible(Settings.SolidStatistic);
    Edit4->setEnabled(Settings.SolidStatistic);
    Label6->setEnabled(Settings.SolidStatistic);
    Edit4->setText(QString::number(Settings.SolidStatisticPeriod));
    CheckBox8->setChecked(Settings.WriteHeatFlows);
    Edit5->setEnabled(Settings.WriteHeatFlows);
    Label7->setEnabled(Settings.WriteHeatFlows);
    Edit5->setText(QString::number(Settings.HeatFlowsPeriod));
}

// Writes Settings as they stand. The controls are not read here; GetGasParameters and
// GetSolidParameters must have run before.
void TRPeriodForm::SaveStatisticParameters() {
    SaveStatisticParametersFile(fs::current_path() / kStatisticParametersFile, Settings, StatisticForm::Full);
}

// Writes the lists of the quantity in TypeReturnStatistic, which has to be set before the call.
void TRPeriodForm::SaveLSP() {
    SaveLSPFile(fs::current_path() / kLSPFile, ProbeListsOf(Settings, TypeReturnStatistic));
}

bool TRPeriodForm::LoadLSP() {
    TStatisticLists lists;
    try {
        LoadLSPFile(fs::current_path() / kLSPFile, lists);
    } catch (const platform::RuntimeError& e) {
        platform::ShowMessage(e.what());
        return false;
    }
    // The lists go to the quantity still held in TypeReturnStatistic, the one whose button opened
    // the window. Changing that field while the window is open would file them under another
    // quantity.
    SetProbeLists(Settings, TypeReturnStatistic, lists);
    return true;
}

namespace {
// The whole number of a period edit; the conversion error's box otherwise.
std::optional<int> Period(const QLineEdit* edit) {
    try {
        return static_cast<int>(platform::FieldInt(edit));
    } catch (const platform::ConvertError& e) {
        platform::ShowError(e.what());
        return std::nullopt;
    }
}
}  // namespace

// The period is converted before the first assignment, so a failure leaves Settings unchanged.
bool TRPeriodForm::GetGasParameters() {
    const std::optional<int> period = Period(Edit3);
    if (!period) return false;
    Settings.GasStatisticPeriod = *period;
    // Reset first, then gathered in the loop: the overall switch ends up true if at least one
    // quantity is ticked.
    Settings.GasStatistic = false;
    for (int q = 1; q <= 4; ++q) {
        GasProbeSettings& g = Settings.Gas[static_cast<std::size_t>(q - 1)];
        g.STCWriteGas = GasBox(q)->isChecked();
        // The local flag follows from the lists alone, not from the box: an unticked quantity with
        // two points keeps STCWriteGasVolume true while STCWriteGas is false.
        g.STCWriteGasVolume = g.STCNumGasPoint > 0 || g.STCNumGasVolume > 0;
        Settings.GasStatistic = Settings.GasStatistic || g.STCWriteGas;
    }
    return true;
}

// Both periods are converted before either is stored, so a bad second one does not leave the first
// one changed.
bool TRPeriodForm::GetSolidParameters() {
    const std::optional<int> solid = Period(Edit4);
    if (!solid) return false;
    const std::optional<int> heat = Period(Edit5);
    if (!heat) return false;
    Settings.SolidStatistic = CheckBox7->isChecked();
    Settings.WriteHeatFlows = CheckBox8->isChecked();
    Settings.SolidStatisticPeriod = *solid;
    Settings.HeatFlowsPeriod = *heat;
    Settings.STCWriteSolidVolumeT = Settings.STCNumSolidPointT > 0 || Settings.STCNumSolidVolumeT > 0;
    return true;
}

// Updates the controls that depend on a clicked box; Settings stay as they are until Ok. The gas
// boxes are searched first, and whatever is left is one of the two solid boxes.
void TRPeriodForm::CheckBoxClick(QCheckBox* box) {
    for (int q = 1; q <= 4; ++q) {
        if (GasBox(q) != box) continue;
        QuantityButton(q)->setVisible(box->isChecked() && Offered[static_cast<std::size_t>(q - 1)]);
        bool any = false;
        // All four boxes are asked again because they share one period: unticking CheckBox3 while
        // CheckBox5 is ticked leaves Edit3 enabled.
        for (int o = 1; o <= 4; ++o) any = any || GasBox(o)->isChecked();
        Edit3->setEnabled(any);
        Label4->setEnabled(any);
        return;
    }
    if (box == CheckBox7) {
        Edit4->setEnabled(box->isChecked());
        Label6->setEnabled(box->isChecked());
        Button7->setVisible(box->isChecked());
    } else if (box == CheckBox8) {
        Edit5->setEnabled(box->isChecked());
        Label7->setEnabled(box->isChecked());
    }
}

void TRPeriodForm::QuantityButtonClick(int quantity) {
    static const char* const kCaptions[5] = {"Статистики температуры", "Статистики скорости", "Статистики давления",
                                             "Статистики плотности", "Статистики тверд. температуры"};
    // Without a linked lists window, or for a number outside 1 to 5, nothing happens. The check
    // also guards the caption index quantity - 1.
    if (quantity < 1 || quantity > 5 || !locForm_) return;
    // Set before SaveLSP, which picks the lists by it, and kept for LoadLSP, which stores the
    // edited lists under the same quantity.
    TypeReturnStatistic = quantity;
    // The lists travel through LSP.txt: they are written here, LoadArrays reads them into the
    // tables, and the window's Ok writes them back. Skipping this step would show whatever lists
    // the file held before.
    SaveLSP();
    locForm_->setWindowTitle(QString::fromUtf8(kCaptions[quantity - 1]));
    locForm_->LoadArrays();
    CentreOn(locForm_, this);
    // Blocks until the window closes. On Ok it has already called LoadLSP; on cancel the lists in
    // Settings stay as they were.
    locForm_->exec();
}

// The hidden solid periods are converted too. Edit4 and Edit5 are created empty and get their
// numbers from LoadStatisticParameters, so the settings should be loaded before the user can press
// Ok.
void TRPeriodForm::Button1Click() {
    // Every period is converted before any setting changes: a bad one
    // leaves the dialog open and writes nothing.
    for (const QLineEdit* e : {Edit3, Edit4, Edit5}) {
        try {
            platform::FieldInt(e);
        } catch (const platform::ConvertError& error) {
            platform::ShowError(error.what());
            return;
        }
    }
    // The gas part is stored before the solid part is converted, so on its own this line could
    // leave Settings half updated; the loop above rules that out by trying all three edits first.
    if (!GetGasParameters() || !GetSolidParameters()) return;
    // The file is written before the host is called, so that a host reading it finds the new
    // settings. The dialog closes only after both host calls have returned.
    SaveStatisticParameters();
    host_.LoadStatisticParameters();
    host_.SetStatisticCalculationParameters();
    accept();
}

}  // namespace solver
