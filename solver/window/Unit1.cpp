/*
 * Assembles the solver's main window from a data record and then keeps its controls, layout and
 * picture in step with the state of the open region. Initialise() has to run before nearly
 * everything else, because it creates the controls that the other methods dereference; showing the
 * window triggers it if nothing has before. Controls go into tables by name or number, commands
 * are bound to them by name, and SetLoaded() goes through the same tables to show, hide and enable
 * them. Resizing the client area leads to ArrangeControls(), which places everything by hand, and
 * to a deferred FormPaint(). The paint handlers calculate nothing: they copy images already held
 * by the graph section.
 */
#include "solver/window/Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <charconv>
#include <cstdio>

#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "platform/qt/WindowPlacement.h"

namespace solver {

namespace {

// Size of the area inside the window without the menu bar; Initialise() adds the menu bar's height
// on top.
constexpr int kClientWidth = 858;
constexpr int kClientHeight = 584;
constexpr int kColumnWidth = 131;  // the right-hand column
constexpr int kToolBar1Height = 31;
constexpr int kToolBar3Width = 32;

}  // namespace

// Sets just the name and font. The controls are left to Initialise(), because a virtual call made
// from this constructor would not reach an override in a derived class.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
}

// Builds the window once; later calls return at once. The flag is set before any building, so a
// call arriving while the controls are being made cannot build them twice.
void TForm1::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    // The record is kept as a member because it is read long after building: SetLoaded() goes
    // through its start labels, UpDateCaption() uses its caption and PaintPicture() its background
    // colour.
    data_ = WindowData();
    setWindowTitle(platform::ToQ(data_.Caption));

    // Made first, since the tool bars, picture panel, side groups and status bar are all given it
    // as their parent or owner.
    client_ = platform::MakeClientArea(*this, this);

    BuildMenu();
    BuildToolBars();

    Panel1 = platform::MakePicturePanel(*this, client_);
    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->OnPaint = [this](QPainter& p) { PaintPicture(p); };
    // Passes a callback, not a rectangle, so the region's place is worked out from the current
    // picture and layout whenever it is asked for.
    platform::SetBusyPart(*this, [this] { return RegionOnScreen(); });
    PaintBox2 = new TPaintBox(client_);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->OnPaint = [this](QPainter& p) { PaintSketch(p); };
    PaintBox2->resize(kColumnWidth, 148);

    BuildSideGroups(client_);
    BuildStartScreen();

    // The list gives panel widths, counted from 0. Panel 5 (70 wide) holds a fixed caption and
    // panel 6 (50 wide) the zoom that ShowZoom() writes, so inserting a panel shifts the indexes
    // used here and there.
    StatusBar1 = new platform::StatusBar({240, 50, 50, 50, 50, 70, 50, 40, 100, 50, 100, 2}, client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    StatusBar1->SetPanelText(kStatusWordPanel, kStatusCaption);
    StatusBar1->SetPanelText(5, "Масштаб");
    StatusBar1->SetPanelText(7, "Шаг");
    StatusBar1->SetPanelText(9, "Время");

    // The timer is configured here but not started. Each tick, 10 ms apart at the earliest, runs
    // Timer1Timer() on the window's own thread.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    OpenDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog1", "Фйлы *.lpd|*.lpd", this);
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1", "", this);

    // Commands built here; the rest wait for their windows and commands.
    Bind("ToolButton1", [this] { OpenRegionDialog(); });
    // Several controls may share one command: the tool button, the menu item and the start screen
    // label all open the same dialog.
    Bind("N2", [this] { OpenRegionDialog(); });
    Bind("Label18", [this] { OpenRegionDialog(); });
    Bind("N3", [this] { close(); });
    Bind("ToolButton15", [this] { StartCalculation(); });
    Bind("ToolButton16", [this] { StopCalculation(); });
    Bind("ToolButton17", [this] { ToolButton17Click(); });
    Bind("ToolButton27", [this] { ReturnToInitialState(); });
    Bind("N28", [this] { ReturnToInitialState(); });
    Bind("ToolButton42", [this] { FitWholeRegion(); });
    Bind("N7", [this] { ShowCalculationCycleDialog(); });
    Bind("N31", [this] { ShowCalcParametersDialog(); });
    Bind("N8", [this] { N8Click(); });
    Bind("N13", [this] { ShowIntegrationSteps(); });
    Bind("N26", [this] { ChangeTimeStep(); });
    Bind("N35", [this] { ShowNumberCells(); });
    Bind("N53", [this] { N53Click(); });
    Bind("N54", [this] { SetOveragedFields(); });
    Bind("N56", [this] { DisableVelocityCalculation(); });
    Bind("N57", [this] { EnableVelocityCalculation(); });
    Bind("N67", [this] { SetPressureField(); });
    BuildFileAndViewCommands();
    BuildSettingsCommands();
    BuildMouseTools();
    BuildStatisticCommands();
    BuildProbeCommands();
    // Comes after the commands are bound and states which of them depend on a window that may not
    // exist yet.
    DeclareWindowNeeds();

    // The menu bar takes its height from the window, so its size hint is added to leave 584 for
    // the client area. By now every control exists, which matters because ArrangeControls() uses
    // them without null checks.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    AdjustForm();
    FormCreate();
    // Until a file has been chosen, the open dialog shows the bundled examples.
    OpenDialog1->SetInitialDir(ExamplesPath());
}

// Timer1 is created in Initialise(), so a window that was never initialised has no timer to stop.
TForm1::~TForm1() {
    // The renderer refers to this window; it goes first.
    if (initialised_) Timer1->stop();
}

// Creates the section that draws for this window; the caller owns the returned object.
std::unique_ptr<TGraphSection> TForm1::NewGraphSection(IGraphView& view) const {
    return std::make_unique<TGraphSection>(view);
}

// Takes a copy of the table of windows, so a window created later has to be passed in through
// another call. The casts yield null for an entry that is missing or is not a QWidget, and such
// entries are passed over.
void TForm1::SetForms(const TSolverForms& forms) {
    Forms = forms;
    // The windows that stay open beside this one open where the placement
    // rule puts them, whatever shows them.
    for (QWidget* w : {dynamic_cast<QWidget*>(Forms.ProectionForm), dynamic_cast<QWidget*>(Forms.ScanerForm)})
        if (w) platform::OpenBeside(*w, *this);
    // The tests set up in DeclareWindowNeeds() read Forms when they run, so they have to be run
    // again once it changes.
    RefreshAvailability();
}

// ---------------------------------------------------------------- building

void TForm1::BuildToolBars() {
    // Collects the controls of all five bars by name, so the numbering below does not depend on
    // which bar holds a button.
    std::map<std::string, QWidget*> built;
    // Addresses of the members, so that pass i of the loop can fill in ToolBar(i+1).
    TToolPanel** bars[5] = {&ToolBar1, &ToolBar2, &ToolBar3, &ToolBar4, &ToolBar5};
    for (int i = 0; i < 5; ++i) {
        // ToolBar3 stands upright at the left of the picture.
        auto* bar = new TToolPanel(i == 2, client_);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(i + 1));
        platform::BuildToolPanel(*bar, data_.ToolBars[static_cast<std::size_t>(i)], commands_, built);
        *bars[i] = bar;
    }
    // Buttons are found by their number; a name of another form is not one.
    const std::string prefix = "ToolButton";
    // Accepts a name only if digits make up all of the rest: "ToolButton15" fills slot 15, while
    // "ToolButton15a" stops before the end of the name and "ToolButton" alone gives a parse error.
    // Numbers below 1 or beyond the table are dropped too.
    for (const auto& [name, control] : built) {
        int number = 0;
        if (name.rfind(prefix, 0) != 0) continue;
        const char* digits = name.data() + prefix.size();
        const auto [end, error] = std::from_chars(digits, name.data() + name.size(), number);
        if (error == std::errc() && end == name.data() + name.size() && number >= 1 &&
            number < static_cast<int>(toolItems_.size()))
            toolItems_[static_cast<std::size_t>(number)] = control;
    }
}

// Also fills menuItems_, the name table through which MenuItem() and MenuItemN() later find the
// actions.
void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    platform::BuildMenus(*bar, data_.Menu, commands_, menuItems_);
}

// Builds the section choosers and the list of draw types. The positions given to the two groups
// are provisional, as ArrangeControls() moves them, but it keeps the sizes set here and works from
// them.
void TForm1::BuildSideGroups(QWidget* client) {
    GroupBox1 = new QGroupBox(QStringLiteral("Сечения"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, kToolBar1Height + 1, kColumnWidth, 99);
    QPushButton* buttons[3];
    QLineEdit* edits[3];
    platform::UpDown* updowns[3];
    const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 26 apart, so the three axes start at y = 18, 44 and 70.
        const int y = 18 + 26 * i;
        buttons[i] = new QPushButton(QString::fromLatin1(axes[i]), GroupBox1);
        buttons[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        buttons[i]->setGeometry(8, y, 30, 23);
        commands_.Add(buttons[i]);
        edits[i] = new QLineEdit(QStringLiteral("1"), GroupBox1);
        edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits[i]->setGeometry(46, y + 1, 55, 21);
        updowns[i] = new platform::UpDown(GroupBox1);
        updowns[i]->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
        updowns[i]->setGeometry(101, y + 1, 16, 21);
        updowns[i]->SetRange(1, 100);
        // Ties the arrows to the edit of the same row, so index i means the same axis in all three
        // arrays.
        updowns[i]->SetAssociate(edits[i]);
        commands_.Add(updowns[i]);
    }
    Button1 = buttons[0], Button2 = buttons[1], Button3 = buttons[2];
    Edit1 = edits[0], Edit2 = edits[1], Edit3 = edits[2];
    UpDown1 = updowns[0], UpDown2 = updowns[1], UpDown3 = updowns[2];

    GroupBox2 = new QGroupBox(QStringLiteral("Тип отрисовки"), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 133, kColumnWidth, 130);
    // The order is binding: entry i becomes Label(i+1), and the quantity table in SetLoaded() uses
    // the same numbers.
    const char* kinds[7] = {"Скорость",  "Температура",     "Давление",         "Плотность",
                            "Тип ячеек", "Модуль скорости", "Проекции скорости"};
    for (int i = 0; i < 7; ++i) {
        auto* label = new TClickLabel(QString::fromUtf8(kinds[i]), GroupBox2);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(10, 18 + 15 * i, kColumnWidth - 14, 15);
        label->setCursor(Qt::PointingHandCursor);
        commands_.Add(label);
        labels_[static_cast<std::size_t>(i + 1)] = label;
    }
}

void TForm1::BuildStartScreen() {
    // Start labels share labels_ with the seven draw types, so their numbers must stay clear of
    // 1..7 or they would replace those entries. A number outside the table still gives a label,
    // but Label() cannot find it, so SetLoaded() would not put it away.
    for (const TStartLabel& entry : data_.StartScreen) {
        TClickLabel* label = platform::BuildStartLabel(entry, data_.StartHeading, data_.StartLink,
                                                       data_.StartDisabled, Panel1, commands_);
        if (entry.Number >= 0 && entry.Number < static_cast<int>(labels_.size()))
            labels_[static_cast<std::size_t>(entry.Number)] = label;
    }
}

// ---------------------------------------------------------------- commands and their state

void TForm1::Bind(const std::string& name, std::function<void()> command) { commands_.Bind(name, std::move(command)); }

void TForm1::Bind(QObject* control, std::function<void()> command) { commands_.Bind(control, std::move(command)); }

void TForm1::MarkBound(QObject* control) { commands_.MarkBound(control); }

// Makes commands depend on windows. Each test holds its own copy of the small selector function
// and looks in Forms when it is evaluated, not now, so this can run before SetForms() has supplied
// anything.
void TForm1::DeclareWindowNeeds() {
    // Commands that show a window wait until the program has made it.
    const auto needs = [this](std::initializer_list<const char*> names, const auto& form) {
        for (const char* name : names) commands_.SetAvailable(name, [this, form] { return form(Forms) != nullptr; });
    };
    needs({"N7"}, [](const TSolverForms& f) { return f.ParametersForm; });
    needs({"N31"}, [](const TSolverForms& f) { return f.CalcParametersForm; });
    needs({"N8"}, [](const TSolverForms& f) { return f.TemperatureConstForm; });
    needs({"N13"}, [](const TSolverForms& f) { return f.ShowConstForm; });
    // One window can serve several commands: while EditValueForm is null, all three of these are
    // unavailable.
    needs({"N26", "N67", "ToolButton43"}, [](const TSolverForms& f) { return f.EditValueForm; });
    needs({"N35"}, [](const TSolverForms& f) { return f.InformationForm; });
    needs({"N53"}, [](const TSolverForms& f) { return f.OveragingForm; });
    needs({"N21", "N30"}, [](const TSolverForms& f) { return f.SaveFieldForm; });
    needs({"N29"}, [](const TSolverForms& f) { return f.AlgorithmInformationForm; });
    needs({"N44"}, [](const TSolverForms& f) { return f.AboutProgramForm; });
    needs({"N68", "Label10"}, [](const TSolverForms& f) { return f.ListFileViewForm; });
    needs({"N17"}, [](const TSolverForms& f) { return f.ParOtrisovForm; });
    // The section's settings dialog: while a region or section is open.
    commands_.SetAvailable("N9", [this] { return Loaded() && (Forms.ScalarForm || Forms.VectorForm); });
}

void TForm1::Enable(QObject* control, bool on) { commands_.Enable(control, on); }

void TForm1::RefreshAvailability() { commands_.Refresh(); }

// Slots without a control are passed over, but the number is not range-checked, so callers must
// keep it inside toolItems_.
void TForm1::ShowButton(int number, bool on) {
    if (QWidget* w = toolItems_[static_cast<std::size_t>(number)]) w->setVisible(on);
}

// Gives null for a number outside 1..70, for an empty slot, and for a control in the slot that is
// not a QToolButton.
QToolButton* TForm1::ToolButton(int number) const {
    if (number < 1 || number > 70) return nullptr;
    return qobject_cast<QToolButton*>(toolItems_[static_cast<std::size_t>(number)]);
}

// Turns a number into the item's name, so 28 looks up "N28". The buffer has room for any int: the
// letter, at most 11 characters and the terminator.
QAction* TForm1::MenuItemN(int number) const {
    char name[16];
    std::snprintf(name, sizeof name, "N%d", number);
    return MenuItem(name);
}

// Uses find() because indexing the map would insert an empty entry for an unknown name; the caller
// gets null instead.
QAction* TForm1::MenuItem(const std::string& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

TClickLabel* TForm1::Label(int number) const {
    return number >= 0 && number < static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(number)]
                                                                    : nullptr;
}

// Needs the status bar, so it must not be called before Initialise().
std::string TForm1::StatusText(int panel) const { return StatusBar1->PanelText(panel); }

// ---------------------------------------------------------------- properties of the form

void TForm1::SetTypeTask(std::uint8_t value) {
    // The base class stores the type first; what follows just adapts the two file dialogs to it.
    TSolverMainWindow::SetTypeTask(value);
    const char* filter = nullptr;
    switch (value) {
        case 1:
            filter = "Файлы *.lpd|*.lpd";
            break;
        case 2:
            filter = "Файлы *.lps|*.lps";
            break;
        case 3:
            filter = "Файлы *.lpr|*.lpr";
            break;
    }
    // Values other than 1, 2 and 3 leave both dialogs with the filter they had. The dialogs come
    // from Initialise(), so a known type must not be set before it has run.
    if (!filter) return;
    OpenDialog1->SetFilter(filter);
    SaveDialog1->SetFilter(filter);
}

// Switches the whole window between its states with and without a region. The two branches are not
// mirror images: unloading does not bring the start screen back, and some controls keep the state
// they had.
void TForm1::SetLoaded(bool value) {
    // Stored ahead of the refresh because availability tests, such as the one for N9, ask whether
    // a region is loaded.
    LoadedRegion = value;
    RefreshAvailability();
    if (value) {
        if (TGraphSection* g = GraphSection()) g->LoadRegion = true;
        // The start screen is put away for good.
        for (const TStartLabel& entry : data_.StartScreen) {
            if (TClickLabel* label = Label(entry.Number)) {
                label->hide();
                label->setEnabled(false);
            }
        }
        const bool onlyView = RegimeOnlyView;
        // A viewed field or section offers the quantities its file holds.
        const bool viewed = RegimeOnlyView || SectionRegime;
        // Indexed by label number, with slot 0 as padding. The cell type at 5 is always offered.
        // If a viewed file holds just the temperature, labels 2 and 5 are enabled; for a
        // calculation region the table is bypassed and all seven are.
        const bool quantity[8] = {false, DrawParLoad.Vel, DrawParLoad.Temp,  DrawParLoad.Press, DrawParLoad.Dens,
                                  true,  DrawParLoad.Abs, DrawParLoad.Proect};
        for (int n = 1; n <= 7; ++n) Enable(Label(n), !viewed || quantity[n]);
        for (QObject* o : std::initializer_list<QObject*>{Button1, Button2, Button3, UpDown1, UpDown2, UpDown3})
            Enable(o, true);
        for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setEnabled(true);
        // A plane region has no section choice (its group stays hidden).
        const bool threeD = TypeDimmensionTask() == 2;
        GroupBox1->setVisible(threeD);
        GroupBox2->show();
        ToolBar2->show();
        for (int n : {35, 36, 57, 58}) ShowButton(n, true);
        // Enables the whole range in one sweep. Exceptions have to follow it, as N28 does further
        // down, or this loop would undo them.
        for (int n = 2; n <= 65; ++n) Enable(MenuItemN(n), true);
        Enable(MenuItem("lpd1"), true);
        Enable(MenuItem("lpd2"), true);
        for (int n :
             {2,  3,  4,  5,  6,  8,  9,  10, 12, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
              33, 34, 39, 40, 41, 42, 43, 45, 46, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69})
            ShowButton(n, true);
        // These start, stop and otherwise drive a calculation, which a region opened for viewing
        // does not offer.
        for (int n : {15, 16, 17}) ShowButton(n, !onlyView);
        for (int n : {7, 11, 37, 38, 44, 47}) ShowButton(n, threeD);
        PaintBox2->setVisible(threeD);
        // A viewed field or section is not a calculation file to reload.
        const bool reloadable = !RegimeOnlyView && !SectionRegime;
        Enable(ToolButton(27), reloadable);
        Enable(MenuItem("N28"), reloadable);
        // With a region open the task type is settled, so the dialog that chooses it is locked if
        // it exists.
        if (Forms.TpTskForm) Forms.TpTskForm->DisableTaskChoice();
        return;
    }
    for (int n = 1; n <= 7; ++n) Enable(Label(n), false);
    for (QObject* o : std::initializer_list<QObject*>{Button1, Button2, Button3, UpDown1, UpDown2, UpDown3})
        Enable(o, false);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setEnabled(false);
    GroupBox1->hide();
    GroupBox2->hide();
    ToolBar2->hide();
    // Items left out of this list keep their state. Among them are N2, which opens a region, and
    // N3, which closes the window, so both still work with nothing loaded.
    for (int n :
         {5,  6,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35,
          36, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65})
        Enable(MenuItemN(n), false);
    Enable(MenuItem("lpd2"), false);
    // Starts at 2 because button 1 opens a region and has to stay within reach.
    for (int n = 2; n <= 56; ++n) ShowButton(n, false);
    for (int n = 60; n <= 70; ++n) ShowButton(n, false);
}

// Without PathRegionName the folder is cut off at the last separator of either kind, so
// "work\a.lpd" is shown as "a.lpd". A name with no separator is shown whole.
void TForm1::UpDateCaption() {
    std::string shown = RegionName;
    if (!PathRegionName) {
        const auto pos = shown.find_last_of("\\/");
        if (pos != std::string::npos) shown = shown.substr(pos + 1);
    }
    setWindowTitle(platform::ToQ(data_.Caption + " - " + shown));
}

// Sections 8, 9 and 10 correspond to the X, Y and Z edits. The text is returned as typed, without
// a check that it is a number; other sections give an empty string.
std::string TForm1::SectionNumberText(int section) const {
    switch (section) {
        case 8:
            return platform::FromQ(Edit1->text());
        case 9:
            return platform::FromQ(Edit2->text());
        case 10:
            return platform::FromQ(Edit3->text());
        default:
            return {};
    }
}

int TForm1::PaintBoxWidth() const { return PaintBox1->width(); }
int TForm1::PaintBoxHeight() const { return PaintBox1->height(); }

void TForm1::ShowZoom(int zoom) { StatusBar1->SetPanelText(6, std::to_string(zoom)); }

void TForm1::UpdateToolCursor() {
    switch (ToolCursor(TypeMouse)) {
        case TToolCursor::SizeAll:
            PaintBox1->setCursor(Qt::SizeAllCursor);
            break;
        case TToolCursor::Cross:
            PaintBox1->setCursor(Qt::CrossCursor);
            break;
        case TToolCursor::Default:
            PaintBox1->setCursor(Qt::ArrowCursor);
            break;
    }
}

// ---------------------------------------------------------------- layout and painting

void TForm1::ArrangeControls() {
    // Everything is placed from the current client size. With a client of 858 by 584, a top bar 31
    // high and a status bar of 20, the picture panel is 858 - 32 - 131 - 3 = 692 wide and 584 - 31
    // - 20 - 3 = 530 high. The max() calls stop a very small window from producing negative sizes.
    const int W = client_->width();
    const int H = client_->height();
    const int statusHeight = StatusBar1->height();
    // A narrow window wraps the top bar: all below it starts below its last row.
    const int bar = ToolBar1->LayAcross(0, 0, W, kToolBar1Height);
    ToolBar3->setGeometry(0, bar + 1, kToolBar3Width, std::max(0, H - bar - statusHeight - 2));
    StatusBar1->setGeometry(0, H - statusHeight, W, statusHeight);

    const int pictureHeight = std::max(0, H - bar - statusHeight - 3);
    Panel1->setGeometry(kToolBar3Width, bar + 1, std::max(0, W - kToolBar3Width - GroupBox1->width() - 3),
                        pictureHeight);
    // The picture fills the inside of its panel, so that no part of it (the
    // legend at its right edge) lies under the right-hand column.
    const int frame = Panel1->frameWidth();
    PaintBox1->setGeometry(frame, frame, std::max(0, Panel1->width() - 2 * frame),
                           std::max(0, Panel1->height() - 2 * frame));
    // Keeps the paint box beneath its siblings on the panel; above them it would cover the start
    // screen's labels.
    PaintBox1->lower();

    GroupBox1->move(W - GroupBox1->width() - 1, bar + 1);
    // The draw types under the sections, in their place where a plane region has none.
    GroupBox2->move(W - GroupBox2->width() - 1,
                    GroupBox1->isHidden() ? bar + 1 : GroupBox1->y() + GroupBox1->height() + 2);
    // The bars are stacked from here down, each starting 2 below the real bottom of the one
    // before. Visibility is not considered, so a hidden ToolBar2 still keeps its space.
    int top = GroupBox2->y() + GroupBox2->height() + 2;
    for (TToolPanel* bar : {ToolBar2, ToolBar4, ToolBar5}) {
        // Two rows is a provisional height. The width must be set before Arrange(), whose result
        // then gives the final height, never less than one button.
        bar->setGeometry(W - kColumnWidth - 1, top, kColumnWidth, TToolPanel::kButtonHeight * 2);
        bar->setFixedHeight(std::max(TToolPanel::kButtonHeight, bar->Arrange()));
        top = bar->y() + bar->height() + 2;
    }
    // Anchored to the bottom, unlike the rest of the column: with a client height of 584 its top
    // is at 584 - 20 - 148 - 3 = 413.
    PaintBox2->move(W - GroupBox1->width() - 1, H - statusHeight - PaintBox2->height() - 3);
    // Done after the bar received its new height above, so its buttons are arranged for the
    // current size.
    ToolBar3->Arrange();
}

void TForm1::PaintPicture(QPainter& painter) {
    // The renderer keeps what the paint box shows: the visible part of the
    // picture with the axis triad and the measuring overlays.
    painter.fillRect(PaintBox1->rect(), Loaded() ? QColor(Qt::black) : data_.StartBackground);
    // The image is drawn unscaled from the top left corner. Until the section has one, or where it
    // is smaller than the box, the fill remains visible.
    const TGraphSection* g = GraphSection();
    if (Loaded() && g && !g->PaintBox.isNull()) painter.drawImage(0, 0, g->PaintBox);
}

// Clips the cells to the visible box and shifts them by the box's position, which gives
// coordinates of Panel1: with the box at (1, 1), a cell area starting at (10, 20) is reported from
// (11, 21). Without a region the result is an empty rectangle.
QRect TForm1::RegionOnScreen() const {
    const TGraphSection* g = GraphSection();
    if (!Loaded() || !g) return {};
    return (g->CellsOnPaintBox() & PaintBox1->rect()).translated(PaintBox1->pos());
}

void TForm1::PaintSketch(QPainter& painter) {
    // Filling with the window colour wipes the previous sketch and makes the box blend in when
    // there is none.
    painter.fillRect(PaintBox2->rect(), palette().window());
    const TGraphSection* g = GraphSection();
    if (g && !g->SmallPaintBox.isNull()) painter.drawImage(0, 0, g->SmallPaintBox);
}

// Watches the client area, not the window, since its size is what the layout depends on. The event
// is passed on, not consumed.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        ArrangeControls();
        RequestFormPaint();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    // A window shown before it was initialised initialises first.
    Initialise();
    QMainWindow::showEvent(event);
    // A closed window can be shown again, so the mark left by closeEvent() is taken back.
    closing_ = false;
    RequestFormPaint();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes both on gaining and on losing activation; a repaint is requested just for
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RequestFormPaint();
}

// Merges bursts of requests, such as those during a resize, into one FormPaint() once control
// returns to the event loop. The flag is cleared before painting so that a request made during it
// schedules another pass. Having this as context cancels the call if the window is destroyed
// first.
void TForm1::RequestFormPaint() {
    if (paintPending_) return;
    paintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        paintPending_ = false;
        FormPaint();
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A running calculation ends after its current step.
    closing_ = true;
    // Clears the action flag before the timer is stopped, and does so even for a window that was
    // never initialised and has no timer.
    SetAction(false);
    if (initialised_) Timer1->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace solver
