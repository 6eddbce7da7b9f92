/*
 * Ties the shared many-body frame to the electrostatic program: it supplies the frame's factories
 * and layouts, then adds the field-map bars, colour dialogs and mouse tools. Initialise has to run
 * after construction, since most members stay null until then and several overrides test for that.
 * Mouse events on the paint box go to ChargeTools, which calls back into this window as its host
 * to open dialogs, run region operations and drag charges. Commands that change charges end in a
 * redraw and a RefreshChargePotential call, which keeps the 3-D potential window in step. Map
 * settings live in the main picture, while each further view keeps its own.
 */
#include "gravitation-electrostatic/window/ChargeForm.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "gravitation-electrostatic/dialogs/ChargeGenerationForms.h"
#include "gravitation-electrostatic/dialogs/ChargeStartPanel.h"
#include "gravitation-electrostatic/window/ChargeEnergyWindow.h"
#include "gravitation-electrostatic/window/ChargeLayouts.h"
#include "gravitation-electrostatic/window/ChargeViewForm.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/RegionOperations.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace electrostatic {

using gravitation::TPlanePoint;
using gravitation::TPotentialTrigger;

TForm1::TForm1(QWidget* parent) : TManyBodyFormOf<TElectrostatic>(parent) {}
TForm1::~TForm1() = default;

QString TForm1::CaptionBase() const { return QStringLiteral("Quorvane  Электростатический симулятор"); }

std::vector<std::string> TForm1::HelpLines() { return electrostatic::HelpLines(); }

std::unique_ptr<TForm1::PictureType> TForm1::MakePicture() {
    return std::make_unique<TChargePicture>(View, System, true);
}

// Overwrites the caller's geometry with the start geometry, so a new view opens at the start scale
// and not at the main window's present one. The picture also takes a pointer to the main picture's
// lists, so the main picture must exist first and outlive the view.
std::unique_ptr<TForm1::PictureType> TForm1::MakeViewPicture(gravitation::TViewGeometry& view) {
    view = StartGeometry();
    return std::make_unique<TChargePicture>(view, System, false, &Charge().Lists());
}

std::vector<gravitation::TPreset<TElectrostatic>> TForm1::MakePresets() { return ChargePresets(); }

std::unique_ptr<gravitation::TPlanetFormOf<TElectrostatic>> TForm1::MakePlanetForm() {
    return std::make_unique<TPlanetForm>(System, this);
}

std::unique_ptr<gravitation::TListPlanetFormOf<TElectrostatic>> TForm1::MakeListPlanetForm() {
    return std::make_unique<TListPlanetForm>(System, this);
}

// KeepGrafic takes over the window and gives back a plain pointer, so the caller must not delete
// it.
gravitation::IEnergyGraficWindow* TForm1::MakeEnergyGrafic() {
    return KeepGrafic(std::make_unique<TChargeEnergyWindow>());
}

std::unique_ptr<gravitation::TAdditionalForm> TForm1::MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                         gravitation::TViewGeometry& view, int number) {
    // The cast relies on MakeViewPicture building nothing but TChargePicture. Ownership passes
    // from one unique_ptr to the other within this statement.
    std::unique_ptr<TChargePicture> charge(static_cast<TChargePicture*>(picture.release()));
    auto form = std::make_unique<TChargeViewForm>(std::move(charge), view, number);
    // Both handlers capture the view form as a raw pointer. They are stored in that same form, so
    // they cannot outlive it. The colour dialogs belong to the main window and are shared by all
    // views, which is why each handler centres the dialog on its own view before running it.
    form->ArrowColours = [this, v = form.get()](TFieldMapSettings& m) {
        ChooseVectorColors(*ChoiseVectorColorForm, m, [this, v](QDialog* d) {
            platform::CenterOn(d, v);
            ExecDialog(d);
        });
    };
    form->Background = [this, v = form.get()](int& type, TColor& colour) {
        ChooseBackColor(*ChoiseBackColorForm, type, colour, [this, v](QDialog* d) {
            platform::CenterOn(d, v);
            ExecDialog(d);
        });
    };
    return form;
}

void TForm1::LoadSystemFile(SystemType& system, const std::filesystem::path& file) { gravitation::Load(system, file); }

void TForm1::SaveSystemFile(const SystemType& system, const std::filesystem::path& file) {
    gravitation::Save(system, file);
}

// Called from ToolLayout(5) and again from Initialise, because the map bars are needed whichever
// comes first. The early return keeps the first set: a second one would cut off the buttons
// already built and the selection that ChargeTools refers to.
void TForm1::EnsureMapBars() {
    if (MapBars) return;
    MapCommands = std::make_unique<TFieldMapCommands>(Maps(), S().DrawType);
    TFieldMapHooks h;
    h.Redraw = [this](TRedraw r) { Redraw(r); };
    h.SetDown = [this](const std::string& n, bool d) { SetToolDown(n, d); };
    h.Enable = [this](const std::string& n, bool e) { EnableTool(n, e); };
    h.ShowGrain = [this](const QString& t) {
        // Edit1 is made late in Initialise, after the bars, so a grain text that arrives earlier
        // is dropped.
        if (Edit1) Edit1->setText(t);
    };
    h.ArrowColours = [this](TFieldMapSettings& m) {
        ChooseVectorColors(*ChoiseVectorColorForm, m, [this](QDialog* d) { Exec(d); });
    };
    h.Background = [this] { ChooseBackground(); };
    MapBars = std::make_unique<TFieldMapBars>(MainFieldMapNames(), *MapCommands, h);
}

// Bar 5 gets the map switches in front of its ordinary buttons; the other bars come straight from
// MainToolLayout. Bar 6 is not extended here, as Initialise joins its selectors and buttons
// itself.
platform::TToolLayout TForm1::ToolLayout(int bar) {
    if (bar != 5) return MainToolLayout(bar);
    EnsureMapBars();
    platform::TToolLayout layout = MapBars->MapSwitches();
    for (auto& item : MainToolLayout(5)) layout.push_back(std::move(item));
    return layout;
}

platform::TMenuLayout TForm1::MenuLayout() { return MainMenuLayout(); }

void TForm1::Initialise() {
    // Coulomb's factor and the step of the charges in SI units.
    SetInitialValues(System);
    // The system's constants and the view are set before the frame starts up, so that the picture
    // made through MakePicture already sees them.
    View = StartGeometry();
    TManyBodyFormOf<TElectrostatic>::Initialise();
    EnsureMapBars();

    // Builds one bottom bar and records its buttons in BuiltTools, the table SetInitialControls
    // later walks. The panel has this window as its Qt parent, which deletes it.
    const auto panel = [this](const char* name, const platform::TToolLayout& layout) {
        auto* p = new platform::TToolPanel(false, this);
        p->setObjectName(QString::fromLatin1(name));
        platform::BuildToolPanel(*p, layout, Commands, BuiltTools);
        p->show();
        return p;
    };
    platform::TToolLayout six = MapBars->Selectors();
    for (auto& item : MainToolLayout(6)) six.push_back(std::move(item));
    ToolBar6 = panel("ToolBar6", six);
    ToolBar7 = panel("ToolBar7", MapBars->Palettes());
    ToolBar8 = panel("ToolBar8", MapBars->GrainUp());
    ToolBar9 = panel("ToolBar9", MapBars->GrainDown());
    Edit1 = MapBars->MakeGrainField(this);
    // Shown without a hint: screen readers call it as the 3-D program's hint does.
    if (QWidget* names = Tool("ToolButton83")) names->setAccessibleName(QStringLiteral("Показать имена тел"));
    Edit1->show();

    // The dialogs of charges and colours, the count dialog and the start panel.
    ChoiseVectorColorForm = std::make_unique<TChoiseVectorColorForm>(this);
    ChoiseBackColorForm = std::make_unique<TChoiseBackColorForm>(this);
    GeneratePlanetsForm = std::make_unique<electrostatic::TGeneratePlanetsForm>(*this, this);
    ManyPlanetsForm = std::make_unique<electrostatic::TManyPlanetsForm>(this);
    auto start = std::make_unique<electrostatic::TOperatioForm>();
    start->StartPath = StartPath;
    start->OnOpen = [this] { OpenFromStartPanel(); };
    start->OnPreset = [this](int k) { ApplyChargePreset(k); };
    start->OnHelpLine = [this](int k) { OpenHelpLine(k); };
    OperatioForm = std::move(start);

    OpenDialog1->SetFilter("Файлы *.pld|*.pld");
    SaveDialog1->SetFilter("Файлы *.pld|*.pld");
    OpenDialog2->SetFilter("Файлы записи зарядов *.dpc|*.dpc");
    SaveDialog2->SetFilter("Файлы записи зарядов *.dpc|*.dpc");

    // The window is passed twice, once as tool host and once as field probe. The tools keep
    // references to the map settings and to MapCommands->Buttons, so neither the main picture nor
    // MapCommands may be replaced while ChargeTools lives. ChargeTools is declared after
    // MapCommands and is therefore destroyed before it.
    ChargeTools = std::make_unique<TChargeMouseTools>(View, *this, *this, Maps(), MapCommands->Buttons);
    // Sets the whole callback for a drawing step: the picture first, then the graphs, then the
    // potential.
    Control.OnDrawingStep = [this] {
        DrawingStep();
        GraphsDrawingStep();
        RefreshChargePotential(TPotentialTrigger::DrawingStep);
    };
    // The order matters: the panels above must exist before commands can be bound to their
    // buttons, the initial states then override what was set during building, and the layout comes
    // last because it depends on which buttons are visible.
    BindCommands();
    SetInitialControls();
    Commands.Refresh();
    ArrangeControls();
}

void TForm1::BindCommands() {
    const auto bind = [this](const std::string& name, std::function<void()> f) {
        // A name without a control is skipped silently, so a misspelt name shows up as a button
        // that does nothing and not as an error.
        if (QObject* c = Commands.Control(name)) Commands.Bind(c, std::move(f));
    };
    bind("ToolButton1", [this] { NewSystem(); });
    bind("N2", [this] { NewSystem(); });
    bind("ToolButton2", [this] { OpenSystem(); });
    bind("N3", [this] { OpenSystem(); });
    bind("ToolButton3", [this] { SaveSystem(); });
    bind("N4", [this] { SaveSystem(); });
    bind("ToolButton4", [this] { SaveSystemAs(); });
    bind("N5", [this] { SaveSystemAs(); });
    bind("N27", [this] { ShowStartPanel(); });
    bind("N61", [this] { close(); });
    for (const auto& t : MouseToolButtons()) {
        // The names are copied into strings and captured by value, since the handlers run long
        // after this loop has ended. Tools without a menu item have an empty menu name.
        const std::string button = t.Button, menu = t.Menu;
        bind(button, [this, button] { SelectToolButton(button); });
        if (!menu.empty()) bind(menu, [this, menu] { SelectToolMenu(menu); });
    }
    bind("ToolButton9", [this] { ShowAllCharges(); });
    bind("ToolButton15", [this] { StartCalculation(); });
    bind("ToolButton16", [this] { PauseCalculation(); });
    bind("ToolButton17", [this] { StopAndRestore(); });
    bind("ToolButton11", [this] { AddChargeCommand(true, QStringLiteral("Добавление стационарного тела")); });
    bind("ToolButton12", [this] { AddChargeCommand(false, QStringLiteral("Добавление подвижной частицы")); });
    bind("N18", [this] { AddChargeCommand(true, QStringLiteral("Добавление звезды")); });
    bind("N19", [this] { AddChargeCommand(false, QStringLiteral("Добавление планеты")); });
    bind("ToolButton39", [this] { ShowGenerationDialog(); });
    bind("N21", [this] { ShowGenerationDialog(); });
    // For several commands the button and the menu item share one function and differ in the flag,
    // true for the button. ShowTrajectories uses it to refuse a button click while a map is on.
    bind("ToolButton19", [this] { SetDrawType(1, true); });
    bind("N26", [this] { SetDrawType(1, false); });
    bind("ToolButton21", [this] { ShowTrajectories(true); });
    bind("N28", [this] { ShowTrajectories(false); });
    bind("ToolButton30", [this] { ShowAbout(); });
    bind("ToolButton36", [this] { CycleAxesButton(); });
    bind("N23", [this] { ToggleAxes(); });
    bind("N24", [this] { ToggleGridLines(); });
    bind("ToolButton47", [this] { AddChargeView(); });
    bind("N39", [this] { AddChargeView(); });
    bind("ToolButton37", [this] { DeleteTrajectories(true); });
    bind("N30", [this] { DeleteTrajectories(false); });
    bind("ToolButton43", [this] { ToggleLineTol(); });
    bind("N34", [this] { SetLineTol(1); });
    bind("N35", [this] { SetLineTol(2); });
    bind("N37", [this] { ChooseBackground(); });
    bind("ToolButton38", [this] { ShowDrawPeriodDialog(); });
    bind("ToolButton45", [this] { ShowCollisionLog(); });
    bind("N48", [this] { ShowCollisionLog(); });
    bind("ToolButton46", [this] { ShowChargeList(); });
    bind("N49", [this] { ShowChargeList(); });
    bind("ToolButton60", [this] { SetGridType(1); });
    bind("ToolButton61", [this] { SetGridType(2); });
    bind("ToolButton63", [this] { ChangeGridStep(0.5); });
    bind("ToolButton64", [this] { ChangeGridStep(2); });
    bind("ToolButton66", [this] { ChangePolarRadius(0.5); });
    bind("ToolButton67", [this] { ChangePolarRadius(2); });
    bind("ToolButton78", [this] { ChangePolarRays(1); });
    bind("ToolButton79", [this] { ChangePolarRays(-1); });
    bind("ToolButton77", [this] { GoToCentre(); });
    bind("N66", [this] { GoToCentre(); });
    bind("ToolButton83", [this] { ShowNames(); });
    bind("ToolButton86", [this] { TogglePaletteScale(); });
    bind("ToolButton93", [this] { ChangeDrawPeriodButton(true); });
    bind("ToolButton94", [this] { ChangeDrawPeriodButton(false); });
    const std::pair<const char*, int> help[] = {{"N73", 1},  {"N74", 2},  {"N75", 3},  {"N76", 4}, {"N77", 5},
                                                {"N78", 6},  {"N79", 7},  {"N80", 8},  {"N81", 9}, {"N3D1", 10},
                                                {"N82", 11}, {"N83", 12}, {"N71", 13}, {"N72", 14}};
    // The capture line = line makes a plain copy, because before C++20 a lambda could not capture
    // a structured binding by its name.
    for (const auto& [name, line] : help) bind(name, [this, line = line] { OpenHelpLine(line); });
    // The recording commands are the frame's; afterwards the display-mode
    // buttons stay shown here.
    for (const char* name :
         {"ToolButton35", "ToolButton48", "ToolButton51", "ToolButton52", "ToolButton54", "N51", "N57", "N58", "N59"})
        bind(name, [this, frame = Commands.Handler(name)] {
            // The frame's handler was copied into the capture while the arguments were evaluated,
            // before Bind put this wrapper in its place. The wrapper therefore calls the earlier
            // handler and not itself. An empty handler is skipped, but the buttons are still
            // shown.
            if (frame) frame();
            for (const char* shown : {"ToolButton87", "ToolButton88", "ToolButton89"})
                if (QWidget* w = Tool(shown)) w->setVisible(true);
            ArrangeControls();
        });
}

void TForm1::SetInitialControls() {
    // The states are this window's own; the 3-D window's names mean other controls here.
    for (const auto& name : HiddenControls()) {
        if (QWidget* w = Tool(name)) w->setVisible(false);
        if (QAction* a = Menu(name)) a->setVisible(false);
    }
    // Runs after the hiding loop, so these three end up visible even if HiddenControls names them.
    for (const char* name : {"ToolButton87", "ToolButton88", "ToolButton89"})
        if (QWidget* w = Tool(name)) w->setVisible(true);
    for (const auto& [name, w] : BuiltTools)
        if (Commands.Carries(w)) EnableTool(name, true);
    // The tool buttons take their states from ToolSelection, so the bar agrees with the tool that
    // is selected and not with a fixed default.
    for (const auto& [name, down] : ToolSelection.Down) SetToolDown(name, down);
    for (const char* name : {"ToolButton19", "ToolButton21", "ToolButton60", "ToolButton61", "ToolButton86",
                             "ToolButton15", "ToolButton49", "ToolButton51", "ToolButton87", "ToolButton88"})
        SetToolDown(name, false);
    // Only the view mode, the thickness and the axes items carry check marks.
    const std::vector<std::string> marks = {"N26", "N28", "N34", "N35", "N23", "N24"};
    for (const auto& [name, a] : BuiltMenus)
        if (a && !a->menu()) {
            // Items that open a submenu were passed over by the test above. Of the rest, those
            // named in marks become checkable and all others lose the ability.
            a->setCheckable(std::find(marks.begin(), marks.end(), name) != marks.end());
            if (!a->isCheckable()) a->setChecked(false);
        }
    for (const auto& name : marks) SetMenuChecked(name, false);
    // InitialControls is applied after everything was raised, unchecked and enabled, so its
    // entries win: a button raised above but listed in Down ends up down. Moving this block up
    // would let the clearing loops erase it.
    const auto& c = InitialControls();
    for (const auto& name : c.Down) SetToolDown(name, true);
    for (const auto& name : c.Checked) SetMenuChecked(name, true);
    for (const auto& name : c.Disabled) EnableTool(name, false);
    if (MapBars) MapBars->Mirror();
}

// ToolButton19 stands for DrawType 1 and ToolButton21 for DrawType 3, so at most one of them is
// down. A value of r other than Full or Light updates the buttons and draws nothing.
void TForm1::Redraw(TRedraw r) {
    SetToolDown("ToolButton19", S().DrawType == 1);
    SetToolDown("ToolButton21", S().DrawType == 3);
    if (r == TRedraw::Full) DrawPicture(true);
    if (r == TRedraw::Light) DrawPicture(false);
}

// The frame lays out its own controls first, because the code below reads the geometry of Panel1
// and ToolBar5 and trims it. Calls that come before the bottom bars are built stop after the
// frame's part.
void TForm1::ArrangeControls() {
    TManyBodyFormOf<TElectrostatic>::ArrangeControls();
    if (!ToolBar6 || !ready_) return;
    // The field-map bars along the bottom, Edit1 between the grain buttons.
    const int H = height(), barH = 29, top = H - barH;
    // From left to right the bars cover 0 to 177, 180 to 422, 422 to 453 and 483 to 514 pixels,
    // which leaves 28 pixels from 455 for Edit1. With a window 600 high, top is 571.
    ToolBar6->setGeometry(0, top, 177, barH);
    ToolBar7->setGeometry(180, top, 242, barH);
    ToolBar8->setGeometry(420 + 2, top, 31, barH);
    Edit1->move(453 + 2, top + 3);
    ToolBar9->setGeometry(481 + 2, top, 31, barH);
    for (auto* b : {ToolBar6, ToolBar7, ToolBar8, ToolBar9}) b->Arrange();
    const QRect p = Panel1->geometry();
    // Leaves a gap of two pixels above the bottom bars: with top 571 and the panel at y 40 the
    // height becomes 571 - 40 - 2 = 529. The lower limit of 1 keeps the size positive in a very
    // low window.
    Panel1->setGeometry(p.x(), p.y(), p.width(), std::max(1, top - p.y() - 2));
    if (ToolBar5->geometry().bottom() > top) {
        const QRect t = ToolBar5->geometry();
        ToolBar5->setGeometry(t.x(), t.y(), t.width(), std::max(30, top - t.y()));
    }
    const int frame = Panel1->frameWidth();
    PaintBox1->setGeometry(frame, frame, std::max(1, Panel1->width() - 2 * frame),
                           std::max(1, Panel1->height() - 2 * frame));
    // The view's mapping and the picture must both get the new box size before the redraw,
    // otherwise charges would be drawn at one scale and picked by the mouse at another.
    View.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    Picture->Resize(PaintBox1->width(), PaintBox1->height());
    FullRedraw();
    // Follows the height of the box, so it is set again on each layout; a box 500 pixels high
    // gives 50.
    if (ChargeTools) ChargeTools->MouseKalibr = PaintBox1->height() / 10.0;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // When the tools take the event the frame's filter is bypassed, so the shared tools do not act
    // on it a second time. Returning false still lets Qt deliver the event to PaintBox1.
    if (watched == PaintBox1 && ChargeTools && ForwardMouseToTools(*ChargeTools, event)) return false;
    return TManyBodyFormOf<TElectrostatic>::eventFilter(watched, event);
}

// Copies the selection to the buttons and then to the mouse tools. Code that changes ToolSelection
// has to call this, or the bar and the active tool drift apart.
void TForm1::MirrorToolSelection() {
    for (const auto& [name, down] : ToolSelection.Down) SetToolDown(name, down);
    if (ChargeTools) ChargeTools->Select(ToolSelection.CursorType);
}

void TForm1::SelectToolButton(const std::string& button) {
    bool raiseArrows = false;
    if (!ToolSelection.ByButton(button, raiseArrows)) return;
    if (raiseArrows) {
        // The down state of ToolButton95 is held twice, in the map buttons that ChargeTools reads
        // and on the widget, so both are cleared together.
        MapCommands->Buttons.ToolButton95 = false;
        SetToolDown("ToolButton95", false);
    }
    MirrorToolSelection();
}

void TForm1::SelectToolMenu(const std::string& menu) {
    if (ToolSelection.ByMenu(menu)) MirrorToolSelection();
}

void TForm1::ShowTrajectories(bool fromButton) {
    const auto& m = Maps();
    if (fromButton &&
        (Recording.DataRecordAction || m.AddIntensityPole || m.AddPotentialPole || m.AddVectorIntensityPole)) {
        // The request is refused, so the button is set back to what DrawType says.
        // ApplyChargePreset also passes true, which means a preset that has switched a map on
        // keeps its drawing mode.
        SetToolDown("ToolButton21", S().DrawType == 3);
        return;
    }
    SetDrawType(3, false);
}

void TForm1::ToggleLineTol() {
    // Swaps thickness 1 and 2; a value other than 1 becomes 1. The check marks are read back from
    // the settings after the change.
    SetLineTol(S().LineTol == 1 ? 2 : 1);
    SetMenuChecked("N34", S().LineTol == 1);
    SetMenuChecked("N35", S().LineTol == 2);
}

void TForm1::ChooseBackground() {
    ChooseBackColor(*ChoiseBackColorForm, Charge().Charge.TypeBackColor, Charge().Charge.BackColor,
                    [this](QDialog* d) { Exec(d); });
    // The dialog works on the main picture's own colours. The frame keeps a separate copy in its
    // settings, which is brought into line here.
    S().BackColor = Charge().Charge.BackColor;
}

void TForm1::ShowAllCharges() {
    if (AlllnScreen(View, System)) {
        DrawPicture(true);
        Picture->SDP_StartRefresh = true;
    }
}

void TForm1::AddChargeCommand(bool stationary, const QString& caption) {
    TPlanetForm& d = ChargeForm();
    d.SetStationary(stationary);
    d.TypeOperation = 1;
    d.setWindowTitle(caption);
    const bool added = Exec(&d) == QDialog::Accepted;
    DrawPicture(false);
    // The redraw above happens after a cancel too, but the potential is refreshed only when a
    // charge was really added. The trigger tells the grid which kind of charge it was.
    if (added) RefreshChargePotential(stationary ? TPotentialTrigger::StatBodyAdded : TPotentialTrigger::MoveBodyAdded);
}

void TForm1::AddBodyAt(std::optional<TPlanePoint> hv) {
    TPlanetForm& d = ChargeForm();
    // Without a point the dialog is not prepared and opens with the values it already holds.
    if (hv) d.PrepareAdd(hv->h, hv->v);
    // Shown where it last stood.
    const bool added = ExecDialog(&d) == QDialog::Accepted;
    DrawPicture(false);
    if (added) RefreshChargePotential(TPotentialTrigger::MoveBodyAdded);
}

void TForm1::EditMoveBody(int i) {
    // One dialog object serves adding, editing and orbits, so it must be loaded with charge i
    // before it is shown, or it would present the values of its previous use.
    ChargeForm().PrepareEdit(false, i);
    const bool edited = ExecDialog(&ChargeForm()) == QDialog::Accepted;
    DrawPicture(false);
    if (edited) RefreshChargePotential(TPotentialTrigger::MoveBodyEdited);
}

void TForm1::EditStatBody(int j) {
    ChargeForm().PrepareEdit(true, j);
    const bool edited = ExecDialog(&ChargeForm()) == QDialog::Accepted;
    DrawPicture(false);
    if (edited) RefreshChargePotential(TPotentialTrigger::StatBodyEdited);
}

void TForm1::OrbitPlanets(int tool, TPlanePoint hv) {
    gravitation::TChoiseOrbitaVectorForm& c = *ChoiseOrbitaVectorForm;
    // These three controls of the shared direction dialog are hidden, which leaves the choice of
    // direction.
    for (QWidget* w : std::initializer_list<QWidget*>{c.Label1, c.Edit1, c.UpDown1}) w->hide();
    Exec(&c);
    const bool clockwise = c.Clockwise();
    gravitation::TFoundBody found{ChargeTools->PlanetFounded, ChargeTools->NumberFound, ChargeTools->StatPlanetFounded,
                                  ChargeTools->NumberStatFound};
    // The stationary charge is the centre when both were found.
    if (found.StatPlanetFounded) found.PlanetFounded = false;
    bool sign = true;
    const auto centre = DetermOrbitVelocity(System, found, hv.h, hv.v, sign);
    // Stops when no centre was found or its r is not positive. Written as a negation, the test
    // also rejects a NaN, which r <= 0 would let through.
    if (!centre || !(centre->r > 0)) {
        DrawPicture(false);
        return;
    }
    TPlanetForm& d = ChargeForm();
    if (tool == 5) {
        d.PrepareOrbit(*centre, System.Grv, clockwise, hv.h, hv.v, false);
        Exec(&d);
    } else {
        gravitation::TManyPlanetsForm& m = *ManyPlanetsForm;
        // The dialog object is reused, so sucs is cleared first; otherwise a confirmation from an
        // earlier run would count for this one.
        m.sucs = false;
        Exec(&m);
        if (m.sucs) {
            const int n = m.NumPlanets;
            d.PrepareOrbit(*centre, System.Grv, clockwise, hv.h, hv.v, true);
            Exec(&d);
            if (d.ManyPlanetsSucs) {
                Extended mass = 0, q = 0, r = 0, speed = 0;
                std::string name;
                // The dialog returns mass, q, r while AddPlanetsOnOrbit takes r, q, mass. All are
                // of type Extended, so swapped arguments would compile without a warning.
                d.ParametersForManyPlanetsOnOrbita(mass, q, r, name);
                AddPlanetsOnOrbit(System, found, n, clockwise, name, r, q, mass, hv.h, hv.v, speed);
            }
        }
    }
    DrawPicture(false);
    RefreshChargePotential(TPotentialTrigger::MoveBodyAdded);
}

void TForm1::PotentialRegion(TPlanePoint a, TPlanePoint b, bool) {
    // The plane view always shows XY; a rectangle without area shows nothing.
    if (Grafic3dForm) ChargeGrid.ShowPotential(System, a.h, a.v, b.h, b.v, *Grafic3dForm);
}

// The common path for edits, drags, deletions, region operations and drawing steps. The grid gets
// the trigger together with the visibility of the 3-D window; before that window exists the call
// does nothing.
void TForm1::RefreshChargePotential(TPotentialTrigger why) {
    if (Grafic3dForm) ChargeGrid.Refresh(System, why, Grafic3dForm->isVisible(), *Grafic3dForm);
}

gravitation::TGenerationRefusal TForm1::GenerateBodies(const gravitation::TGenerationParameters& p, int) {
    const auto result = GeneratePlanetMassive(System, p, *Random);
    // A refused generation does not mark the system as edited, and the reason goes back to the
    // caller.
    if (result.Refused == gravitation::TGenerationRefusal::None) SystemEdited.Set();
    DrawPicture(true);
    RefreshChargePotential(TPotentialTrigger::MoveBodyAdded);
    return result.Refused;
}

// Converts the pixel rectangle to model coordinates, then by tool code sets the velocity of the
// charges in it (12), adds to their velocity (14) or deletes them (15). Other codes return without
// a redraw, and so does a cancelled component dialog. Note the argument order: both x values come
// before the y values.
void TForm1::RegionOperation(int tool, int x1, int x2, int y1, int y2) {
    const gravitation::TPlaneRect rect = RegionRectangle(View, x1, x2, y1, y2);
    if (tool == 12 || tool == 14) {
        const auto v = AskRegionComponents(tool == 12);
        if (!v) return;
        SystemEdited.Set();
        if (tool == 12)
            gravitation::SetMoveRegionWithPlanet(System, rect, 1, v->x, v->y, v->z);
        else
            gravitation::SetAdditionalVelocityToPlanet(System, rect, 1, v->x, v->y, v->z);
    } else if (tool == 15) {
        gravitation::RectRegionDeletePlanets(System, rect, 1);
    } else {
        return;
    }
    FullRedraw();
    RefreshChargePotential(TPotentialTrigger::RegionOperation);
}

void TForm1::DragBody(int i, TPlanePoint hv) {
    // The frame moves the charge first, so the potential is computed from its new position.
    TManyBodyFormOf<TElectrostatic>::DragBody(i, hv);
    RefreshChargePotential(TPotentialTrigger::BodyDragged);
}

void TForm1::ForgetFoundBodies() {
    TManyBodyFormOf<TElectrostatic>::ForgetFoundBodies();
    // OrbitPlanets takes the numbers of the found charges from ChargeTools; kept after a deletion,
    // they could point to another charge or past the end of the list.
    if (ChargeTools) ChargeTools->BodiesChanged();
}

void TForm1::BodiesDeleted() {
    TManyBodyFormOf<TElectrostatic>::BodiesDeleted();
    RefreshChargePotential(TPotentialTrigger::BodiesDeleted);
}

void TForm1::GenerateInRectangleRegion(int x1, int x2, int y1, int y2) {
    OpenGenerationAt(ChargeGenerationRectangle(View, x1, x2, y1, y2));
}

void TForm1::GenerateInBeltRegion(int X, int Y) {
    // The tools hold the radius from the first step of marking the belt, and the present pointer
    // position supplies the other edge. Afterwards ToolButton7 is selected as if it had been
    // clicked.
    OpenGenerationAt(gravitation::GenerationBeltRegion(View, X, Y, ChargeTools->FirstRandomBodiesRadius));
    SelectToolButton("ToolButton7");
}

void TForm1::ShowChargeList() {
    if (ShowBodyList()) RefreshChargePotential(TPotentialTrigger::BodyListConfirmed);
}

void TForm1::DrawPicture(bool Refresh) {
    // While the main window shows a recording the further views keep their picture.
    for (std::size_t k = 0; k < AdditionalFormArray.size(); ++k)
        if (auto* p = ViewPicture(static_cast<int>(k) + 1))
            p->Replay = GeneralCalculationDataForDrawing ? nullptr : &Recording;
    TManyBodyFormOf<TElectrostatic>::DrawPicture(Refresh);
}

// Slots count from 1, so slot 1 is element 0 of the array. A slot out of range, one without a
// form, or a picture of another type gives a null pointer, which callers must test.
TChargePicture* TForm1::ViewPicture(int slot) {
    if (slot < 1 || slot > static_cast<int>(AdditionalFormArray.size())) return nullptr;
    auto& s = AdditionalFormArray[static_cast<std::size_t>(slot) - 1];
    return s.Form ? dynamic_cast<TChargePicture*>(s.Form->Picture.get()) : nullptr;
}

gravitation::TAdditionalForm* TForm1::AddChargeView() { return AddAdditionalForm(false, 5); }

namespace {
// What a ready-made system asks of the window.
class TPresetHost : public TChargePresetHost {
public:
    explicit TPresetHost(TForm1& f) : f_(f) {}
    void DisposeTraektories() override { f_.Picture->DisposeTraektories(); }
    void PresetDrawn() override { f_.DrawPicture(false); }
    // A preset shows its map: one already on stays on.
    void ToggleMap(TPresetMap m) override {
        // Maps are switched on through Click, as by the user, so buttons and settings change
        // together. Click toggles, hence the test that the map is still off.
        const auto& maps = f_.Maps();
        const auto& n = MainFieldMapNames();
        if (m == TPresetMap::Vectors && !maps.AddVectorIntensityPole) f_.MapBars->Click(n.Vectors);
        if (m == TPresetMap::Intensity && !maps.AddIntensityPole) f_.MapBars->Click(n.Intensity);
        if (m == TPresetMap::Potential && !maps.AddPotentialPole) f_.MapBars->Click(n.Potential);
    }
    void OpenFieldViews() override {
        // One view each with the arrows, the field strength and the potential.
        const auto& n = ViewFieldMapNames();
        // The cast also yields null when no view was opened, and that map is then left out. Each
        // click goes to the new view's own bars, so the main window's maps stay as they are.
        for (const std::string* map : {&n.Vectors, &n.Intensity, &n.Potential})
            if (auto* v = dynamic_cast<TChargeViewForm*>(f_.AddChargeView())) v->MapBars->Click(*map);
    }
    void ShowPotential(Extended x1, Extended y1, Extended x2, Extended y2) override {
        f_.PotentialRegion({x1, y1}, {x2, y2}, true);
    }

private:
    TForm1& f_;
};
}  // namespace

// Leaves the system untouched when k has no preset name or MayReplaceSystem refuses. Otherwise the
// live system is brought back and the calculation control is told before the charges are replaced.
void TForm1::ApplyChargePreset(int k) {
    const char* name = TOperatioForm::PresetName(k);
    if (!*name) return;
    if (!MayReplaceSystem()) return;
    ShowLiveSystem();
    Control.SystemReplaced();
    TPresetHost host(*this);
    // Starts from the current drawing period, so a preset that does not set one keeps it.
    int period = Control.DrawPeriod();
    SetChargePreset(System, name, period, host);
    ForgetFileName();
    Control.SetDrawPeriod(period);
    if (TOperatioForm::PresetDrawsTrajectories(k)) ShowTrajectories(true);
    DrawPicture(true);
    OperatioForm->ShowStartHint();
}

}  // namespace electrostatic
