/*
 * Runs the main window of the many-body simulators: menus, tool bars, picture, run control, files,
 * recording, graphs and additional views, for the variants instantiated at the end. Initialise
 * must run before the window is used; it builds the controls and ties the commands, the hooks of
 * Control and the observer calls of System to this class. A command typically changes System, View
 * or the drawing settings and then redraws through DrawPicture or FullRedraw. During a run Control
 * calls back at each drawing step, and the picture, the recording, the graphs and the potential
 * surface are brought up to date from there. Commands that would discard the system ask
 * MayReplaceSystem first.
 */
#include "gravitation/window/ManyBodyForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <random>
#include <stdexcept>
#include <type_traits>

#include "gravitation/model/Generation.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/RegionOperations.h"
#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"
#include "solver/dialogs/SmallDialogs.h"

namespace gravitation {

namespace {
// Menu items that carry a mark.
const char* const kMarkedItems[] = {"N26", "N27", "N28", "N33", "N34", "N35", "N73",  "N74",
                                    "N75", "N76", "N78", "N79", "N23", "N24", "N101", "XY1",
                                    "XZ1", "YZ1", "YZ2", "XY2", "X1",  "N31", "N37",  "N38"};
// The mouse tools' buttons by code (code 13 is never used).
// The gravity programs' bodies carry a drawn radius and a colour; the
// generation and the potential grid of the frame are made for those.
template <class V>
constexpr bool kDrawnBodies = requires(typename V::MoveFields::Extra e) {
    // Well formed only when the extra data of the variant's moving bodies has a VisR member. The
    // test follows the data type, so a new variant needs no entry in a list here.
    e.VisR;
};
// A variant that gives no file codec of its own refuses the command.
[[noreturn]] void NoCodec() { throw std::runtime_error("Файлы этого вида здесь не открываются"); }
// The keys are the codes SelectMouseTool receives. The same map makes the buttons checkable at the
// start and later marks the chosen one, so a tool missing here would never be shown as pressed by
// either.
const std::map<int, const char*> kToolButtons = {
    {1, "ToolButton6"},   {2, "ToolButton7"},   {3, "ToolButton8"},   {4, "ToolButton42"},
    {5, "ToolButton27"},  {6, "ToolButton28"},  {7, "ToolButton29"},  {8, "ToolButton31"},
    {9, "ToolButton32"},  {10, "ToolButton33"}, {11, "ToolButton55"}, {12, "ToolButton90"},
    {14, "ToolButton91"}, {15, "ToolButton92"}, {16, "ToolButton98"}, {17, "ToolButton53"}};
// Buttons the isometric view enables, and those it disables.
const char* const kIsometricOn[] = {"ToolButton100", "ToolButton101", "ToolButton102", "ToolButton106",
                                    "ToolButton107", "ToolButton108", "ToolButton109", "ToolButton53"};
// ToolButton7 and ToolButton42, tools 2 and 4, stand in neither list and so stay as they are in
// every orientation. SetOrientation relies on this when it falls back to tool 2.
const char* const kIsometricOff[] = {"ToolButton6",  "ToolButton8",  "ToolButton27", "ToolButton28", "ToolButton29",
                                     "ToolButton31", "ToolButton32", "ToolButton33", "ToolButton90", "ToolButton91",
                                     "ToolButton92", "ToolButton98", "ToolButton55", "ToolButton80", "ToolButton81"};
}  // namespace

// The controls do not exist yet after construction. Until Initialise sets ready_, the layout and
// drawing methods return at once.
template <class V>
TManyBodyFormOf<V>::TManyBodyFormOf(QWidget* parent) : TManyBodyFrame(parent) {}

// Modal dialogs run through these two replaceable functions, so a caller can answer them without a
// window appearing. By default a file dialog gives its path, or nothing when it was not confirmed;
// callers take nothing as "cancelled" and go no further with the file.
TManyBodyFrame::TManyBodyFrame(QWidget* parent) : QWidget(parent) {
    ExecDialog = [](QDialog* d) { return d->exec(); };
    ExecFileDialog = [this](platform::FileDialog* d) -> std::optional<std::filesystem::path> {
        if (!d->Execute(this)) return std::nullopt;
        return d->FileName();
    };
}

TManyBodyFrame::~TManyBodyFrame() = default;

template <class V>
TManyBodyFormOf<V>::~TManyBodyFormOf() {
    // Detached first, so that no later notification from System can reach a window that is being
    // destroyed.
    System.Observer = nullptr;
}

// The order matters. Picture exists before the paint box can ask for it, the menus and bars are
// built before commands are bound by name, and Presets is filled before the start panel takes its
// captions. System already reports to this window while the rest is being made, which is why some
// observer methods test for null.
template <class V>
void TManyBodyFormOf<V>::Initialise() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(CaptionBase());
    // Read once at the start, so a later change of the current directory does not move the place
    // where the help list is looked for.
    StartPath = std::filesystem::current_path();
    Picture = MakePicture();
    System.Observer = this;
    Presets = MakePresets();

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    platform::BuildMenus(*MainMenu1, MenuLayout(), Commands, BuiltMenus);
    // A name that the variant's menu lacks gives null and is passed over, so one list serves all
    // variants.
    for (const char* name : kMarkedItems)
        if (QAction* a = Menu(name)) a->setCheckable(true);

    const auto panel = [this](const char* name, bool vertical) {
        auto* p = new platform::TToolPanel(vertical, this);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };
    ToolBar1 = panel("ToolBar1", false);
    ToolBar3 = panel("ToolBar3", false);
    ToolBar5 = panel("ToolBar5", true);
    ToolBar2 = panel("ToolBar2", true);
    ToolBar4 = panel("ToolBar4", true);
    // ToolLayout is asked by the number in the bar's name, so the array runs from ToolBar1 to
    // ToolBar5. The bars were created in the order 1, 3, 5, 2, 4, and that order must not be used
    // here.
    platform::TToolPanel* bars[] = {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5};
    for (int k = 1; k <= 5; ++k) platform::BuildToolPanel(*bars[k - 1], ToolLayout(k), Commands, BuiltTools);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    // Other windows may cover the picture, never the menus and tool bars.
    platform::SetOpenArea(*this, Panel1);
    PaintBox1 = new platform::TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Painting only copies the finished image. All drawing goes into Screen beforehand, so a
    // repaint caused by another window passing over costs no new drawing; with no image yet,
    // nothing is painted.
    PaintBox1->OnPaint = [this](QPainter& p) {
        if (Picture && !Picture->Screen.isNull()) p.drawImage(0, 0, Picture->Screen);
    };
    // Without tracking, Qt reports mouse moves only while a button is held, and PaintBoxMouseMove
    // would hear nothing between clicks.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);

    const auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    // Timer1 serves GoToCentre, Timer2 serves PickReferenceBody and Timer3 the replay, whose
    // interval StartReplay replaces with the recording's own. None of them runs until its command
    // starts it.
    Timer1 = timer("Timer1", 50);
    Timer2 = timer("Timer2", 50);
    Timer3 = timer("Timer3", 4);
    // View ends the movement by clearing its flag, and the Qt timer follows. The flag is read
    // after the tick, so the tick that finishes the movement also stops the timer.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (View.Timer1Tick()) FullRedraw();
        if (!View.Timer1Enabled) Timer1->stop();
    });
    connect(Timer3, &QTimer::timeout, this, [this] { ReplayTick(); });
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (View.Timer2Tick()) FullRedraw();
        if (!View.Timer2Enabled) Timer2->stop();
    });

    using Kind = platform::FileDialog::Kind;
    OpenDialog1 = new platform::FileDialog(Kind::Open, "OpenDialog1", SystemFilter(), this);
    SaveDialog1 = new platform::FileDialog(Kind::Save, "SaveDialog1", SystemFilter(), this);
    OpenDialog3 = new platform::FileDialog(Kind::Open, "OpenDialog3", PlaneFilter(), this);
    OpenDialog2 = new platform::FileDialog(Kind::Open, "OpenDialog2", RecordingFilter(), this);
    SaveDialog2 = new platform::FileDialog(Kind::Save, "SaveDialog2", RecordingFilter(), this);

    // The windows in their creation order; those of the tools, bodies,
    // graphs, generation and additional views come with their commands.
    ParametersForm = std::make_unique<TParametersForm>(this);
    // The panel sees only the captions, in the order of Presets. ApplyPresetNumber uses the number
    // the panel reports as an index into Presets, so the two orders must stay the same.
    std::vector<std::string> captions;
    for (const auto& p : Presets) captions.push_back(p.Caption);
    const std::vector<std::string> about = AboutLines();
    // A variant may give fewer than two lines about itself; a missing one is shown as empty text.
    AboutProgramForm =
        std::make_unique<solver::TAboutProgramForm>(this, platform::ToQ(about.size() > 0 ? about[0] : std::string()),
                                                    platform::ToQ(about.size() > 1 ? about[1] : std::string()));
    // The start panel and the statistics window below are made without a parent. They are windows
    // of their own, and closeEvent has to close them explicitly.
    OperatioForm = std::make_unique<TOperatioForm>(captions);
    StatisticForm = std::make_unique<TStatisticForm>();
    ChoiseNonInertialCoordForm = std::make_unique<TChoiseNonInertialCoordForm>(this);
    SetPalitraForm = std::make_unique<TSetPalitraForm>(this);
    PlanetForm = MakePlanetForm();
    ListPlanetForm = MakeListPlanetForm();
    GeneratePlanetsForm = std::make_unique<TGeneratePlanetsForm>(*this, this);
    ChoiseOrbitaVectorForm = std::make_unique<TChoiseOrbitaVectorForm>(this);
    ManyPlanetsForm = std::make_unique<TManyPlanetsForm>(this);
    MoveOrVelComponentForm = std::make_unique<TMoveOrVelComponentForm>(this);
    // Seeded from the system's random device, so two starts of the program normally generate
    // different bodies from the same parameters.
    Random = std::make_unique<TSeededRandom>(std::random_device{}());
    ParPlayerForm = std::make_unique<TParPlayerForm>(this);
    // The hooks given to Control below use Graphs without testing it, so it has to be made before
    // a run can start.
    MakeGraphs();
    OperatioForm->StartPath = StartPath;
    OperatioForm->OnOpen = [this] { OpenFromStartPanel(); };
    OperatioForm->OnPreset = [this](int k) { ApplyPresetNumber(k); };
    OperatioForm->OnHelpLine = [this](int k) { OpenHelpLine(k); };

    // A run works inside Control.Start and does not return to Qt's event loop. Pumping messages
    // from within it is how a pause, a stop or the closing of the window gets through to the
    // running calculation.
    Control.Pump = [] { platform::ProcessMessages(); };
    // One drawing step serves the picture and the recording first, then the energy graphs, then
    // the potential surface. The force, distance and velocity graphs are not fed here: their
    // values arrive through the sample methods of the observer.
    Control.OnDrawingStep = [this] {
        DrawingStep();
        GraphsDrawingStep();
        RefreshPotential(TPotentialTrigger::DrawingStep);
    };
    Control.OnFreshStart = [this] { Picture->Traek.ResetTraektoryCounts(); };
    Control.OnClearGraphs = [this] {
        Picture->DisposeTraektories();
        Graphs->DisposeDataAllGrafics();
    };
    Control.OnRestored = [this] { FullRedraw(); };
    // The period a new window starts with. A preset with a positive DrawPeriod replaces it, and so
    // do the period buttons and dialog.
    Control.SetDrawPeriod(500);

    // The recording commands are the frame's own: bound here by name.
    const std::pair<std::vector<const char*>, std::function<void()>> recording[] = {
        {{"ToolButton35", "N51"}, [this] { OpenRecording(); }},  {{"ToolButton41", "N52"}, [this] { SaveRecording(); }},
        {{"ToolButton49", "N54"}, [this] { StartRecording(); }}, {{"ToolButton50", "N55"}, [this] { StopRecording(); }},
        {{"ToolButton51", "N57"}, [this] { StartReplay(); }},    {{"ToolButton52", "N58"}, [this] { PauseReplay(); }},
        {{"ToolButton54", "N59"}, [this] { EndReplay(); }},      {{"ToolButton48"}, [this] { DeleteRecording(); }},
        {{"ToolButton87"}, [this] { ShowCalculation(true); }},   {{"ToolButton88"}, [this] { ShowCalculation(false); }},
    };
    // Each row lists the controls that share one handler. A control the variant does not have
    // comes back null and is left out.
    for (const auto& [names, handler] : recording)
        for (const char* name : names)
            if (QObject* c = Commands.Control(name)) Commands.Bind(c, handler);
    // The graph and deletion commands, by name in every variant's bars and menus.
    const std::pair<std::vector<const char*>, int> choices[] = {
        {{"ToolButton23", "N43"}, ChoiceForce},  {{"ToolButton24", "N44"}, ChoiceVelocity},
        {{"ToolButton25", "N45"}, ChoiceRadius}, {{"ToolButton26", "N46"}, ChoiceEnergy},
        {{"ToolButton13", "N20"}, ChoiceDelete},
    };
    // The init capture copies the number out of the loop's binding, because the handler is called
    // long after the loop has ended.
    for (const auto& [names, type] : choices)
        for (const char* name : names)
            if (QObject* c = Commands.Control(name)) Commands.Bind(c, [this, type = type] { ShowPlanetChoice(type); });
    Picture->SetColors(System);
    SetInitialControls();
    Commands.Refresh();
    // Help lists are data beside the program: a missing one is written anew.
    Guarded([this] { EnsureHelpList(HelpListFile(), DefaultHelpLines()); });
    resize(1000, 720);
    // Set only after resize. Qt holds back the resize event of a hidden window until it is shown,
    // so the first layout happens then, with ready_ already true and every control in place.
    ready_ = true;
}

template <class V>
auto TManyBodyFormOf<V>::MakePicture() -> std::unique_ptr<PictureType> {
    return std::make_unique<PictureType>(View, System);
}

// The new picture has the geometry of its own view but reads the same System as the main one, so
// all windows show the same bodies from different sides.
template <class V>
auto TManyBodyFormOf<V>::MakeViewPicture(TViewGeometry& view) -> std::unique_ptr<PictureType> {
    return std::make_unique<PictureType>(view, System);
}

template <class V>
std::unique_ptr<TAdditionalForm> TManyBodyFormOf<V>::MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                        TViewGeometry& view, int number) {
    return std::make_unique<TAdditionalForm>(std::move(picture), view, number);
}

template <class V>
std::unique_ptr<TPlanetFormOf<V>> TManyBodyFormOf<V>::MakePlanetForm() {
    return std::make_unique<TPlanetFormOf<V>>(System, this);
}

template <class V>
std::unique_ptr<TListPlanetFormOf<V>> TManyBodyFormOf<V>::MakeListPlanetForm() {
    return std::make_unique<TListPlanetFormOf<V>>(System, this);
}

template <class V>
IEnergyGraficWindow* TManyBodyFormOf<V>::MakeEnergyGrafic() {
    return KeepGrafic(std::make_unique<TEnergyGraficWindow>());
}

// Each variant whose law is TGravityLaw gets the gravity presets. The others get an empty list,
// and ApplyPresetNumber then turns every number away.
template <class V>
std::vector<TPreset<V>> TManyBodyFormOf<V>::MakePresets() {
    if constexpr (std::is_same_v<typename V::Law, TGravityLaw>)
        return GravityPresets<V>();
    else
        return {};
}

// Only TGravity3D has its file format here. For another variant the discarded branch is not
// compiled, so no Load for it has to exist; unless it brings its own version of the three file
// methods, the command ends in the message NoCodec throws, which Guarded shows.
template <class V>
void TManyBodyFormOf<V>::LoadSystemFile([[maybe_unused]] SystemType& system,
                                        [[maybe_unused]] const std::filesystem::path& file) {
    if constexpr (std::is_same_v<V, TGravity3D>)
        Load(system, file);
    else
        NoCodec();
}

template <class V>
void TManyBodyFormOf<V>::LoadPlaneFile([[maybe_unused]] SystemType& system,
                                       [[maybe_unused]] const std::filesystem::path& file) {
    if constexpr (std::is_same_v<V, TGravity3D>)
        Load2D(system, file);
    else
        NoCodec();
}

template <class V>
void TManyBodyFormOf<V>::SaveSystemFile([[maybe_unused]] const SystemType& system,
                                        [[maybe_unused]] const std::filesystem::path& file) {
    if constexpr (std::is_same_v<V, TGravity3D>)
        Save(system, file);
    else
        NoCodec();
}

// Reopens the first slot whose window was closed and creates a new one only when all are in use.
// Slots are never removed, so a form's number, its position plus one, stays valid for
// CloseAdditionalForm. With slots 1 and 2 made and 1 closed, the next call reopens number 1; with
// both open it makes number 3. An Orient of 5 leaves the view's orientation as it is.
template <class V>
TAdditionalForm* TManyBodyFormOf<V>::AddAdditionalForm(bool Stoped, int Orient) {
    TAdditionalFormSlot* slot = nullptr;
    for (auto& s : AdditionalFormArray)
        if (!s.Active) {
            slot = &s;
            break;
        }
    if (!slot) {
        const int n = static_cast<int>(AdditionalFormArray.size()) + 1;
        TAdditionalFormSlot s;
        // Picture and form are given references to this geometry. On the heap it keeps its address
        // when the slot is moved into the array.
        s.View = std::make_unique<TViewGeometry>();
        auto picture = MakeViewPicture(*s.View);
        // The view draws the trajectories of the main picture through this pointer, so the lists
        // exist once and the main picture must stay alive as long as its views.
        picture->SharedTraek = &Picture->Traek;
        s.Form = MakeAdditionalForm(std::move(picture), *s.View, n);
        s.Form->Initialise();
        s.Form->OnClose = [this](int k) { CloseAdditionalForm(k); };
        TAdditionalHost& h = s.Form->Host;
        h.Running = [this] { return Control.Action; };
        h.MainPicture = [this] { return Picture.get(); };
        h.ChooseReference = [this](QWidget* over) { return ChooseReferenceNumber(over); };
        h.PotentialRegion = [this](TPlanePoint a, TPlanePoint b, bool planeXY) {
            // Later recomputations start from the rectangle the view gave;
            // one drawn in XZ or YZ is not a rectangle of the XY surface.
            if (planeXY) Tools.PgfX1 = a.h, Tools.PgfY1 = a.v, Tools.PgfX2 = b.h, Tools.PgfY2 = b.v;
            PotentialRegion(a, b, planeXY);
        };
        s.Form->SetBackground(S().ReColorses);
        platform::OpenBeside(*s.Form, *this);
        AdditionalFormArray.push_back(std::move(s));
        slot = &AdditionalFormArray.back();
    }
    slot->Active = true;
    slot->Stoped = Stoped;
    if (Orient != 5) slot->Form->SetOrientation(Orient);
    // The views share the picture's room as tiles; the start panel over it
    // would leave them too little and lie under or over one of them.
    ClearStartPanelOffThePicture();
    slot->Form->show();
    // A reopened window missed the redraws made while it was hidden, because DrawAdditionalForms
    // and RedrawAdditionalForms skip invisible forms.
    slot->Form->FullRedraw();
    return slot->Form.get();
}

// Frees the slot for reuse and leaves the window itself alive. Numbers count from 1, so form 3 is
// element 2; a number outside the array is ignored.
template <class V>
void TManyBodyFormOf<V>::CloseAdditionalForm(int NumberForm) {
    if (NumberForm < 1 || NumberForm > static_cast<int>(AdditionalFormArray.size())) return;
    AdditionalFormArray[static_cast<std::size_t>(NumberForm) - 1].Active = false;
    AdditionalFormArray[static_cast<std::size_t>(NumberForm) - 1].Stoped = false;
}

// The main window's DrawPicture ends here with Refresh false, so a full redraw of the main picture
// does not force one in the views. Commands that need that call RedrawAdditionalForms as well.
template <class V>
void TManyBodyFormOf<V>::DrawAdditionalForms(bool Refresh) {
    for (auto& s : AdditionalFormArray)
        if (s.Form && s.Form->isVisible()) s.Form->DrawPicture(Refresh, Control.Action);
}

// Tools keeps the numbers of the bodies it found under the mouse. Once the tables change, such a
// number may mean another body or none at all, so a change that adds, removes or renumbers bodies
// has to be reported here, for the views as well as for the main window.
template <class V>
void TManyBodyFormOf<V>::ForgetFoundBodies() {
    Tools.BodiesChanged();
    for (auto& s : AdditionalFormArray)
        if (s.Form) s.Form->BodiesChanged();
}

template <class V>
void TManyBodyFormOf<V>::RedrawAdditionalForms() {
    for (auto& s : AdditionalFormArray)
        if (s.Form && s.Form->isVisible()) s.Form->FullRedraw();
}

// Gives null for a name the variant's bars lack. The helpers below take that as nothing to do,
// which lets shared code name buttons that only some variants have.
QWidget* TManyBodyFrame::Tool(const std::string& name) const {
    const auto it = BuiltTools.find(name);
    return it == BuiltTools.end() ? nullptr : it->second;
}

QAction* TManyBodyFrame::Menu(const std::string& name) const {
    const auto it = BuiltMenus.find(name);
    return it == BuiltMenus.end() ? nullptr : it->second;
}

bool TManyBodyFrame::ToolDown(const std::string& name) const {
    const auto* b = qobject_cast<const QToolButton*>(Tool(name));
    return b && b->isChecked();
}

bool TManyBodyFrame::MenuChecked(const std::string& name) const {
    const QAction* a = Menu(name);
    return a && a->isChecked();
}

// Making the button checkable is part of the job, because Qt ignores setChecked on a button that
// is not. A control that is no QToolButton is skipped without a message.
void TManyBodyFrame::SetToolDown(const std::string& name, bool down) {
    if (auto* b = qobject_cast<QToolButton*>(Tool(name))) {
        b->setCheckable(true);
        b->setChecked(down);
    }
}

void TManyBodyFrame::SetMenuChecked(const std::string& name, bool checked) {
    if (QAction* a = Menu(name)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void TManyBodyFrame::EnableTool(const std::string& name, bool enabled) {
    if (QWidget* w = Tool(name)) Commands.Enable(w, enabled);
}

// Sets only how the controls look and runs no command. The marks therefore have to agree with the
// initial values of the drawing settings; a difference would stay visible until the user's first
// choice.
template <class V>
void TManyBodyFormOf<V>::SetInitialControls() {
    // Every button that keeps a down state shows it from the start.
    for (const auto& [code, name] : kToolButtons) SetToolDown(name, code == 1);
    // All of these are raised first, which also makes them checkable, and the few that start
    // pressed are set afterwards.
    for (const char* name :
         {"ToolButton19", "ToolButton20", "ToolButton21", "ToolButton60",  "ToolButton61",  "ToolButton69",
          "ToolButton70", "ToolButton71", "ToolButton72", "ToolButton74",  "ToolButton75",  "ToolButton95",
          "ToolButton96", "ToolButton97", "ToolButton99", "ToolButton100", "ToolButton101", "ToolButton102",
          "ToolButton40", "ToolButton44", "ToolButton57", "ToolButton58",  "ToolButton86",  "ToolButton15",
          "ToolButton87", "ToolButton88"})
        SetToolDown(name, false);
    // The first choice of five groups: bodies only (19), grid type 1 (60), colour mode 1 (69),
    // radius mode 1 (74) and the XY orientation (96).
    for (const char* name : {"ToolButton19", "ToolButton60", "ToolButton69", "ToolButton74", "ToolButton96"})
        SetToolDown(name, true);
    // The matching menu marks: bodies only, XY, thinnest lines, dark background, colour mode 1 and
    // radius mode 1.
    for (const char* name : {"N26", "XY1", "N33", "N37", "N73", "N78"}) SetMenuChecked(name, true);
    // These wait for their occasion: 53, 100 to 102 and 106 to 109 for the isometric view, 57 and
    // 58 for a reference body, 66, 67, 78 and 79 for grid type 2, and 51, 52 and 54 for a
    // recording.
    for (const char* name :
         {"ToolButton53", "ToolButton57", "ToolButton58", "ToolButton66", "ToolButton67", "ToolButton78",
          "ToolButton79", "ToolButton100", "ToolButton101", "ToolButton102", "ToolButton106", "ToolButton107",
          "ToolButton108", "ToolButton109", "ToolButton51", "ToolButton52", "ToolButton54"})
        EnableTool(name, false);
    // Hidden until ShowRecordingControls is told that a recording is held.
    for (const char* name : {"ToolButton87", "ToolButton88", "ToolButton89"})
        if (QWidget* w = Tool(name)) w->setVisible(false);
    if (QAction* a = Menu("N40")) a->setVisible(false);
}

// Centres the dialog on this window each time. AddBodyAt and the two edit methods call ExecDialog
// directly instead, so their dialog opens where the user last left it.
int TManyBodyFrame::Exec(QDialog* d) {
    platform::CenterOn(d, this);
    return ExecDialog(d);
}

// Turns an exception from f into a message and a false result. It undoes nothing: whatever f
// changed before the throw stays changed, so f must do everything that can fail before its first
// lasting change, as LoadWith does.
bool TManyBodyFrame::Guarded(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
}

// ---------------------------------------------------------------- layout and drawing

template <class V>
void TManyBodyFormOf<V>::ArrangeControls() {
    // The layout goes from the outside in: menu, the two horizontal bars, the side columns, and
    // the picture gets what is left. It also ends in a full redraw, so whoever calls it after
    // showing or hiding buttons needs no redraw of their own.
    if (!ready_) return;
    const int W = width(), H = height();
    const int menuH = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, W, menuH);
    // The width is set before Arrange is called, because the buttons are placed within it and the
    // height they need comes back. ToolBar3 can only be positioned once this height is known.
    ToolBar1->setGeometry(0, menuH, W, 30);
    ToolBar1->resize(W, std::max(30, ToolBar1->Arrange() + 2));
    ToolBar3->setGeometry(0, menuH + ToolBar1->height(), W, 30);
    ToolBar3->resize(W, std::max(30, ToolBar3->Arrange() + 2));
    const int top = menuH + ToolBar1->height() + ToolBar3->height();
    const int column = platform::TToolPanel::kButtonWidth + 2;
    ToolBar5->setGeometry(0, top, column, std::max(30, H - top));
    ToolBar5->Arrange();
    const int h2 = std::max(30, ToolBar2->Arrange() + 2);
    ToolBar2->setGeometry(W - 30, top, column, h2);
    ToolBar4->setGeometry(W - 30, top + h2, column, std::max(30, ToolBar4->Arrange() + 2));
    // A variant without the left column (the plane) gives its room to the panel.
    const int left = ToolBar5->isHidden() ? 0 : ToolBar5->width();
    // The lower limit of 1 keeps a very small window from giving the panel a zero or negative
    // size. With H 100 and top 130, H - top - 2 is -32 and the height becomes 1.
    Panel1->setGeometry(left + 1, top + 1, std::max(1, W - ToolBar2->width() - left - 2), std::max(1, H - top - 2));
    const int frame = Panel1->frameWidth();
    PaintBox1->setGeometry(frame, frame, std::max(1, Panel1->width() - 2 * frame),
                           std::max(1, Panel1->height() - 2 * frame));
    // The geometry and the image both need the new size before FullRedraw, which places the bodies
    // through the one and draws into the other.
    View.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    Picture->Resize(PaintBox1->width(), PaintBox1->height());
    FullRedraw();
    // A tenth of the picture's height. The divisor 10.0 keeps the fraction: a height of 605 pixels
    // gives 60.5.
    Tools.MouseKalibr = PaintBox1->height() / 10.0;
}

template <class V>
void TManyBodyFormOf<V>::DrawPicture(bool Refresh) {
    // Draws a recorded frame while GeneralCalculationDataForDrawing is false, and the live bodies
    // otherwise. A frame held in ShownFrame goes before the recording's current one. A true result
    // from the live drawing means the picture went back to bodies only, so the buttons and marks
    // have to be corrected to match.
    if (!ready_) return;
    if (!GeneralCalculationDataForDrawing) {
        const Frame* frame = Picture->ShownFrame ? Picture->ShownFrame : Recording.Current();
        Picture->DrawPlayPicture(Recording, frame, Refresh);
    } else if (Picture->DrawPicture(Refresh)) {
        ShowFellBack();
    }
    ShowPicture();
    DrawAdditionalForms(false);
}

// Only asks Qt for a repaint. Several calls before Qt gets round to it end in one copy of Screen.
void TManyBodyFrame::ShowPicture() { PaintBox1->update(); }

template <class V>
void TManyBodyFormOf<V>::FullRedraw() {
    // The two flags go to different drawings: SDP_DrawAllPlanets is set before the call and is
    // seen by this one, SDP_StartRefresh is set after it and waits for the next. Exchanging the
    // lines would change both.
    if (!ready_) return;
    Picture->SDP_DrawAllPlanets = true;
    DrawPicture(true);
    Picture->SDP_StartRefresh = true;
}

// Sets the same marks as SetDrawType does for type 1 but does not call it, because that would draw
// again from inside DrawPicture.
void TManyBodyFrame::ShowFellBack() {
    SetToolDown("ToolButton19", true);
    SetToolDown("ToolButton20", false);
    SetToolDown("ToolButton21", false);
    SetMenuChecked("N26", true);
    SetMenuChecked("N27", false);
    SetMenuChecked("N28", false);
}

template <class V>
void TManyBodyFormOf<V>::DrawingStep() {
    ++Picture->NumberSavedPointsInTraektory;
    DrawPicture(false);
    // The recorder is asked only while record mode is on, and the left operand guards that. A true
    // result brings up the replay controls, which also lays out and redraws the window.
    if (RegimeRecordCalculation && Recording.RecordCoordinatesStep(System)) ShowRecordingControls(true);
}

template <class V>
void TManyBodyFormOf<V>::paintEvent(QPaintEvent* event) {
    if (FirstPaint && ready_) FirstPaint = false;
    if (OperatioForm) OperatioForm->StartPath = StartPath;
    QWidget::paintEvent(event);
}

template <class V>
void TManyBodyFormOf<V>::resizeEvent(QResizeEvent* event) {
    ArrangeControls();
    QWidget::resizeEvent(event);
}

template <class V>
void TManyBodyFormOf<V>::closeEvent(QCloseEvent* event) {
    // Cancelled, the window stays as it was, a run going on.
    if (!MayReplaceSystem()) {
        event->ignore();
        return;
    }
    for (auto& slot : AdditionalFormArray)
        if (slot.Form) slot.Form->hide();
    // The run loop returns at its next pass; the free windows go too.
    closing_ = true;
    // closing_ is already true at this point. When the run loop comes back, StartCalculation
    // leaves the tool bar alone, and a start that arrives in the meantime is refused.
    Control.Shutdown();
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    // Neither window has a parent, so closing the main window alone would leave them on the
    // screen.
    for (QWidget* w : std::initializer_list<QWidget*>{OperatioForm.get(), StatisticForm.get()})
        if (w) w->close();
    QWidget::closeEvent(event);
}

template <class V>
bool TManyBodyFormOf<V>::eventFilter(QObject* watched, QEvent* event) {
    // Handles only the paint box. The wheel is consumed by returning true; press, move and release
    // return false, so the paint box still receives them after the tools have. Positions are cut
    // to whole pixels.
    if (watched != PaintBox1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(event);
            View.FormMouseWheel(e->angleDelta().y());
            FullRedraw();
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            PaintBoxMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()),
                              e->button() == Qt::LeftButton);
            return false;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            PaintBoxMouseMove(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            PaintBoxMouseUp(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
            return false;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// ---------------------------------------------------------------- run control

template <class V>
void TManyBodyFormOf<V>::StartCalculation() {
    // Control.Start comes back only when the run is over, so the lines after it belong to the end
    // of the run. Because messages are pumped during a run, the command can arrive a second time
    // while the first call is still active; the test of Action turns that away.
    if (closing_ || Control.Action) return;
    // SetDrawType leaves this flag behind when it goes over to trajectories. The next run uses it
    // once, to begin with a refresh, and clears it.
    if (SDP_FromBodyToTraektory) {
        Picture->SDP_StartRefresh = true;
        SDP_FromBodyToTraektory = false;
    }
    // A run always shows the bodies it moves, not a recording.
    ShowLiveSystem();
    ClearStartPanelOffThePicture();
    SetToolDown("ToolButton15", true);
    Guarded([this] { Control.Start(); });
    if (!closing_) SetToolDown("ToolButton15", false);
}

template <class V>
void TManyBodyFormOf<V>::PauseCalculation() {
    Control.Pause();
    SetToolDown("ToolButton15", false);
}

template <class V>
void TManyBodyFormOf<V>::StopAndRestore() {
    Control.StopAndRestore();
    SetToolDown("ToolButton15", false);
}

// ---------------------------------------------------------------- the body observer

template <class V>
void TManyBodyFormOf<V>::SystemReplaced() {
    // Called when other bodies have taken the place of the old ones. Bodies count from 1 and 0
    // stands for no reference body; a reference survives if its number still exists. With 5 moving
    // bodies, 5 is kept and 6 becomes 0.
    ForgetFoundBodies();
    // Frame references to bodies that are gone are dropped.
    if (NumberNonInertialSystemPlanet > System.NumberMovePoints) NumberNonInertialSystemPlanet = 0;
    for (auto& v : AdditionalFormArray)
        if (v.Form && v.Form->NumberNonInertialSystemPlanet > System.NumberMovePoints)
            v.Form->NumberNonInertialSystemPlanet = 0;
}

template <class V>
void TManyBodyFormOf<V>::SystemCleared() {
    ForgetFoundBodies();
    NumberNonInertialSystemPlanet = 0;
    // System reports here from early in Initialise, before MakeGraphs has run, so Graphs may still
    // be null.
    if (Graphs) Graphs->SystemCleared();
}

template <class V>
void TManyBodyFormOf<V>::StepDone() {
    // In a non-inertial frame the view is moved after each step to where the reference body now
    // stands, so that body keeps its place on the picture while the others move relative to it. If
    // its number names no body, the view stays where it is.
    if (InertialCoordinates) return;
    if (const auto b = ReferenceBody(System, NumberNonInertialSystemPlanet)) View.FollowBody(b->x, b->y, b->z);
}

template <class V>
void TManyBodyFormOf<V>::CollisionLogLine(const std::string& line) {
    if (StatisticForm) StatisticForm->AddLine(line);
}

// ---------------------------------------------------------------- files

template <class V>
void TManyBodyFormOf<V>::NewSystem() {
    // The question comes before anything is discarded; a refusal leaves the run, the recording and
    // the bodies alone. ForgetFileName comes after the clearing and removes the edited mark, so
    // the empty system can be replaced without another question.
    if (!MayReplaceSystem()) return;
    ShowLiveSystem();
    Control.SystemReplaced();
    Picture->DisposeTraektories();
    System.ClearSystem();
    ForgetFileName();
    DrawPicture(true);
}

void TManyBodyFrame::ForgetFileName() {
    // A system that did not come from the current file must never be saved
    // over it: "Сохранить" asks for a name again.
    RegionName.clear();
    RegionNameActive = false;
    SystemEdited.Clear();
    setWindowTitle(CaptionBase());
}

template <class V>
void TManyBodyFormOf<V>::ShowLiveSystem() {
    // The replay is ended first, because it keeps the run buttons disabled. The picture is then
    // turned back to the calculated bodies, which also drops a held replay frame. With no
    // recording in play it does nothing, so the commands that change or run the system can call it
    // without asking.
    if (Recording.DataRecordAction) EndReplay();
    if (!GeneralCalculationDataForDrawing || Recording.DataRecordLoadedOrWritten) ShowCalculation(true);
}

template <class V>
void TManyBodyFormOf<V>::LoadWith(const std::function<void(SystemType&, const std::filesystem::path&)>& load,
                                  platform::FileDialog* d, bool plane) {
    if (!MayReplaceSystem()) return;
    // The trajectories go also when the dialog is cancelled.
    Picture->DisposeTraektories();
    if (const auto chosen = ExecFileDialog(d)) {
        const std::filesystem::path name = *chosen;
        Guarded([&] {
            // A damaged file throws before anything changes: the run, the
            // caption and the current file stay.
            SystemType fresh;
            load(fresh, name);
            Control.SystemReplaced();
            // Only the body tables are taken over. System itself stays the same object, so its
            // observer and everything that refers to it, such as the pictures and dialogs, remain
            // connected.
            System.ReplaceTables(static_cast<const TBodyTables<V>&>(fresh));
            // A plane file is no file of this layout: "Сохранить" asks for a name.
            ShowLiveSystem();
            RegionNameActive = !plane;
            RegionName = plane ? std::filesystem::path() : name;
            SystemEdited.Clear();
            setWindowTitle(CaptionBase() + QStringLiteral(" - ") + platform::ToQ(name));
        });
    }
    // Needed after a cancelled dialog or a failed load too, since the trajectories are gone in
    // both cases and must disappear from the picture.
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::OpenSystem() {
    LoadWith([this](SystemType& s, const std::filesystem::path& f) { LoadSystemFile(s, f); }, OpenDialog1, false);
}

template <class V>
void TManyBodyFormOf<V>::OpenSystem2D() {
    LoadWith([this](SystemType& s, const std::filesystem::path& f) { LoadPlaneFile(s, f); }, OpenDialog3, true);
}

template <class V>
bool TManyBodyFormOf<V>::SaveSystem() {
    // True means the file was written. MayReplaceSystem hands this method to the question about
    // unsaved changes, so a cancelled name or a failed write must come back as false, or the edits
    // would be lost.
    if (!RegionNameActive) return SaveSystemAs();
    return Guarded([&] {
        SaveSystemFile(System, RegionName);
        SystemEdited.Clear();
    });
}

template <class V>
bool TManyBodyFormOf<V>::SaveSystemAs() {
    const auto chosen = ExecFileDialog(SaveDialog1);
    if (!chosen) return false;
    // The extension is appended and never replaces another: a name ending in .txt keeps that part
    // and gets the right one after it. The comparison is exact, so an extension in other letter
    // case counts as missing.
    std::filesystem::path name = *chosen;
    // The extension is added only when the name lacks it.
    if (name.extension() != SystemExtension()) name += SystemExtension();
    return Guarded([&] {
        SaveSystemFile(System, name);
        // The new name becomes the current file only after the write has succeeded. If it throws,
        // the earlier file name, the caption and the edited mark stay.
        RegionName = name;
        RegionNameActive = true;
        SystemEdited.Clear();
        setWindowTitle(CaptionBase() + QStringLiteral(" - ") + platform::ToQ(name));
    });
}

template <class V>
bool TManyBodyFormOf<V>::MayReplaceSystem() {
    // The question can name the current file only while the system belongs to one; otherwise an
    // empty path is passed. Callers go on only when the result is true.
    const std::filesystem::path name = RegionNameActive ? RegionName : std::filesystem::path();
    return platform::MayDiscard(SystemEdited.IsSet(),
                                platform::SaveChangesQuestion("системе", "новой системе", name),
                                [this] { return SaveSystem(); });
}

// ---------------------------------------------------------------- recording and replay

template <class V>
void TManyBodyFormOf<V>::ShowRecordingControls(bool held) {
    // Called with true when a recording has come into being or been loaded, and with false when it
    // is deleted. The visible buttons change, so the bars have to be arranged again.
    for (const char* name : {"ToolButton51", "ToolButton52", "ToolButton54"}) EnableTool(name, held);
    for (const char* name : {"ToolButton87", "ToolButton88", "ToolButton89"})
        if (QWidget* w = Tool(name)) w->setVisible(held);
    ArrangeControls();
}

void TManyBodyFrame::EnableRunButtons(bool enabled) {
    for (const char* name : {"ToolButton15", "ToolButton16", "ToolButton17"}) EnableTool(name, enabled);
}

template <class V>
void TManyBodyFormOf<V>::ShowCalculation(bool calculation) {
    // One flag decides the source of the picture, and the two buttons always show opposite states
    // of it. Returning to the calculation drops the held frame, so the recording is next shown
    // from its own current position.
    GeneralCalculationDataForDrawing = calculation;
    SetToolDown("ToolButton87", calculation);
    SetToolDown("ToolButton88", !calculation);
    if (calculation) Picture->ShownFrame = nullptr;
    DrawPicture(true);
}

template <class V>
void TManyBodyFormOf<V>::StartRecording() {
    // Only turns the mode on. The frames are taken by DrawingStep, so nothing is recorded until a
    // calculation runs, and then one drawing step at a time.
    RegimeRecordCalculation = true;
    SetToolDown("ToolButton49", true);
    platform::ShowMessage("Режим записи движения планет включен");
}

template <class V>
void TManyBodyFormOf<V>::StopRecording() {
    RegimeRecordCalculation = false;
    SetToolDown("ToolButton49", false);
    platform::ShowMessage("Запись движения планет завершена");
}

template <class V>
void TManyBodyFormOf<V>::SaveRecording() {
    const auto chosen = ExecFileDialog(SaveDialog2);
    if (!chosen) return;
    std::filesystem::path name = *chosen;
    if (name.extension() != RecordingExtension()) name += RecordingExtension();
    Guarded([&] { Recording.SaveRecordData(name); });
}

template <class V>
void TManyBodyFormOf<V>::OpenRecording() {
    const auto chosen = ExecFileDialog(OpenDialog2);
    if (!chosen) return;
    bool loaded = false;
    Guarded([&] {
        // A damaged file leaves the recording held as it was.
        Recording.LoadRecordData(*chosen);
        loaded = true;
    });
    if (!loaded) return;
    // From here on the recording holds new frames. The timer is stopped and the held frame dropped
    // before anything draws, since both belonged to the earlier replay.
    Timer3->stop();
    Picture->ShownFrame = nullptr;
    Recording.ShowFirstFrame();
    ShowRecordingControls(true);
    ShowCalculation(false);
}

template <class V>
void TManyBodyFormOf<V>::DeleteRecording() {
    Timer3->stop();
    Recording.DisposeRecordData();
    // ShownFrame points into the data that has just been disposed of. It must be null before the
    // next line, because ShowRecordingControls lays out the window and that draws at once.
    Picture->ShownFrame = nullptr;
    ShowRecordingControls(false);
    // A replay that was still going had disabled them, and with the recording gone nothing else
    // would bring them back.
    EnableRunButtons(true);
    SetToolDown("ToolButton51", false);
    // Nothing recorded is left to show.
    if (!GeneralCalculationDataForDrawing || Recording.DataRecordLoadedOrWritten) ShowCalculation(true);
}

template <class V>
void TManyBodyFormOf<V>::StartReplay() {
    // Without a frame there is nothing to replay.
    if (Recording.NumberRecordSteps() == 0) return;
    Recording.StartReplay();
    SetToolDown("ToolButton51", true);
    EnableRunButtons(false);
    // A replay starts with bodies only. The false marks this as not coming from a button; the test
    // at the top of SetDrawType then keeps the buttons from choosing trajectories while the replay
    // goes on.
    SetDrawType(1, false);
    Timer3->setInterval(Recording.TimerInterval());
    Timer3->start();
}

template <class V>
void TManyBodyFormOf<V>::PauseReplay() {
    if (Recording.NumberRecordSteps() == 0) return;
    Recording.PauseReplay();
    Timer3->stop();
    SetToolDown("ToolButton51", false);
    EnableRunButtons(true);
}

template <class V>
void TManyBodyFormOf<V>::EndReplay() {
    if (Recording.NumberRecordSteps() == 0) return;
    Recording.EndReplay();
    Timer3->stop();
    SetToolDown("ToolButton51", false);
    EnableRunButtons(true);
}

template <class V>
void TManyBodyFormOf<V>::ReplayTick() {
    // A tick queued after the replay ended or was paused draws nothing.
    if (!Recording.DataRecordAction) {
        Timer3->stop();
        return;
    }
    // A tick may bring no frame, and the picture then stays as it is. The state is tested again
    // afterwards, because taking this frame may have ended the replay. Only the main picture
    // follows the replay here; the additional views are not drawn.
    if (const Frame* frame = Recording.RecordDataRun()) {
        Picture->DrawPlayPicture(Recording, frame, false);
        ShowPicture();
    }
    if (!Recording.DataRecordAction) Timer3->stop();
}

// ---------------------------------------------------------------- start panel and help

template <class V>
void TManyBodyFormOf<V>::ApplyPresetNumber(int k) {
    // A number outside the list is dropped before any question is asked, so nothing happens to the
    // present system.
    if (k < 0 || k >= static_cast<int>(Presets.size())) return;
    if (!MayReplaceSystem()) return;
    ShowLiveSystem();
    Control.SystemReplaced();
    Picture->DisposeTraektories();
    const auto& p = Presets[static_cast<std::size_t>(k)];
    ApplyPreset(System, p);
    ForgetFileName();
    // A preset without a positive period of its own keeps the one in use.
    if (p.DrawPeriod > 0) Control.SetDrawPeriod(p.DrawPeriod);
    DrawPicture(false);
    FullRedraw();
    OperatioForm->ShowStartHint();
}

template <class V>
void TManyBodyFormOf<V>::OpenFromStartPanel() {
    OpenSystem();
    OperatioForm->ShowStartHint();
}

std::filesystem::path TManyBodyFrame::HelpListFile() const { return StartPath / "Parameters" / HelpFolder() / "f2"; }

// When the list has nothing for the number, no link is opened. Errors while reading the list are
// shown as a message and do not leave the menu handler.
void TManyBodyFrame::OpenHelpLine(int k) {
    Guarded([&] {
        if (const auto line = HelpListLine(HelpListFile(), k)) platform::OpenLink(*line);
    });
}

// Wraps a plain function as a menu action; the other members of TCommandAction keep their
// defaults.
platform::TCommandAction TManyBodyFrame::Act(std::function<void()> f) {
    platform::TCommandAction a;
    a.Handler = std::move(f);
    return a;
}

// The four graph items get no action here, because Initialise binds N43 to N46 by name together
// with their buttons. The collision log and the body list have no such binding, so the caller
// hands in their actions.
void TManyBodyFrame::AddAnalysisMenu(platform::TMenuLayout& m, platform::TCommandAction collisions,
                                     platform::TCommandAction list) {
    m.Submenu("", "N42", QStringLiteral("Анализ и операции"));
    m.Item("N42", "N43", QStringLiteral("График силы между телами"));
    m.Item("N42", "N44", QStringLiteral("График скорости тела"));
    m.Item("N42", "N45", QStringLiteral("График расстояния между телами"));
    m.Item("N42", "N46", QStringLiteral("График энергии тела"));
    m.Separator("N42", "N47");
    m.Item("N42", "N48", QStringLiteral("Статистика столкновений"), std::move(collisions));
    m.Item("N42", "N49", QStringLiteral("Список планет"), std::move(list));
}

// The items carry names and captions only. Their handlers come from the recording table in
// Initialise, which looks them up by these names; an item renamed here alone would do nothing when
// chosen.
void TManyBodyFrame::AddRecordingMenu(platform::TMenuLayout& m) {
    m.Submenu("", "N50", QStringLiteral("Запись движения"));
    m.Item("N50", "N51", QStringLiteral("Открыть записанные данные движения"));
    m.Item("N50", "N52", QStringLiteral("Сохранить записанные данные движения"));
    m.Separator("N50", "N53");
    m.Item("N50", "N54", QStringLiteral("Начать запись данных движения"));
    m.Item("N50", "N55", QStringLiteral("Остановить запись данных движения"));
    m.Separator("N50", "N56");
    m.Item("N50", "N57", QStringLiteral("Воспроизвести запись движения"));
    m.Item("N50", "N58", QStringLiteral("Приостановить воспроизведение движения"));
    m.Item("N50", "N59", QStringLiteral("Закончить воспроизведение движения"));
}

// The menu takes 17 consecutive names beginning with first, so each variant can put it where its
// own numbers are free. With first 83 the root is N83 and the last item N99. The argument of help
// is something else: the line of the help list, 1 to 14, which does not shift with first.
void TManyBodyFrame::AddGravityHelpMenu(platform::TMenuLayout& m, int first) {
    const auto n = [first](int k) { return platform::NumberedName("N", first + k); };
    const auto help = [this](int k) { return Act([this, k] { OpenHelpLine(k); }); };
    const std::string root = n(0), express = n(1), full = n(2);
    m.Submenu("", root, QStringLiteral("Помощь"));
    m.Submenu(root, express, QStringLiteral("Экспресс видеокурс"));
    m.Item(express, n(5), QStringLiteral("Создание планетных систеи и их анализ"), help(1));
    m.Item(express, n(6), QStringLiteral("Работа в нескольких окнах"), help(2));
    m.Item(express, n(7), QStringLiteral("Работа с массивами тел и запись моделирования"), help(3));
    m.Submenu(root, full, QStringLiteral("Полный видеокурс"));
    m.Item(full, n(8), QStringLiteral("Полный обзор кнопок и функционала"), help(4));
    m.Item(full, n(9), QStringLiteral("Задание планет и редактирование их свойств"), help(5));
    m.Item(full, n(10), QStringLiteral("Работа с графиками"), help(6));
    m.Item(full, n(11), QStringLiteral("Настройка сетки координат"), help(7));
    m.Item(full, n(12), QStringLiteral("Использование неинерциальных систем отсчета"), help(8));
    m.Item(full, n(13), QStringLiteral("Работа в нескольких окнах"), help(9));
    m.Item(full, n(14), QStringLiteral("Исследование гравитационного потенциала"), help(10));
    m.Item(full, n(15), QStringLiteral("Генерирование массивов тел"), help(11));
    m.Item(full, n(16), QStringLiteral("Работа с записью результатов моделирования"), help(12));
    m.Item(root, n(3), QStringLiteral("Интересные примеры моделирования"), help(13));
    m.Item(root, n(4), QStringLiteral("Задания для самостоятельного выполнения"), help(14));
}

template <class V>
void TManyBodyFormOf<V>::AddFileMenuHead(platform::TMenuLayout& m) {
    m.Submenu("", "N1", QStringLiteral("Файл"));
    m.Item("N1", "N2", QStringLiteral("Новая система"), Act([this] { NewSystem(); }));
    m.Item("N1", "N71", QStringLiteral("Окно начала работы"), Act([this] { ShowStartPanel(); }));
    m.Separator("N1", "N60");
    m.Item("N1", "N3", QStringLiteral("Открыть..."), Act([this] { OpenSystem(); }));
    m.Item("N1", "N4", QStringLiteral("Сохранить"), Act([this] { SaveSystem(); }));
    m.Item("N1", "N5", QStringLiteral("Сохранить как..."), Act([this] { SaveSystemAs(); }));
}

template <class V>
void TManyBodyFormOf<V>::AddBodyMenus(platform::TMenuLayout& m) {
    // The codes given to tool are the keys of kToolButtons, so a menu item and its button select
    // the same thing and the button is shown pressed either way.
    const auto tool = [this](int code) { return Act([this, code] { SelectMouseTool(code); }); };
    m.Submenu("", "N13", QStringLiteral("Создание тел"));
    m.Item("N13", "N18", QStringLiteral("Добавление стационарного тела (звезды)"),
           Act([this] { AddBodyCommand(true); }));
    m.Item("N13", "N19", QStringLiteral("Добавление подвижного тела (планеты)"),
           Act([this] { AddBodyCommand(false); }));
    // Has no action of its own: Initialise binds N20 and ToolButton13 to the choice dialog in its
    // deleting mode.
    m.Item("N13", "N20", QStringLiteral("Удаление тела"));
    m.Item("N13", "N21", QStringLiteral("Генерирование массива тел"), Act([this] { ShowGenerationDialog(); }));

    m.Submenu("", "N6", QStringLiteral("Инструменты мыши"));
    m.Item("N6", "N7", QStringLiteral("Создание/редактирование тела"), tool(1));
    m.Item("N6", "N8", QStringLiteral("Перетаскивание области"), tool(2));
    m.Item("N6", "N9", QStringLiteral("Увеличение выделенной области"), tool(3));
    m.Item("N6", "N10", QStringLiteral("Изменение длины векторов скорости"), tool(4));
    m.Item("N6", "N11", QStringLiteral("Создать планету на круговой орбите"), tool(5));
    m.Item("N6", "N12", QStringLiteral("Создать несколько планет на круговой орбите"), tool(6));
    m.Item("N6", "N14", QStringLiteral("Прямоугольная область генерирования планет"), tool(7));
    m.Item("N6", "N15", QStringLiteral("Круговая область генерирования планет"), tool(8));
    m.Item("N6", "N16", QStringLiteral("Пояс генерирования планет"), tool(9));
    m.Item("N6", "N17", QStringLiteral("Область построения гравитационного потенциала"), tool(10));
    m.Item("N6", "N62", QStringLiteral("Тело для центра неинерциальной системы отсчета"), tool(11));
    m.Item("N6", "N67", QStringLiteral("Область перемещения тел"), tool(12));
    m.Item("N6", "N68", QStringLiteral("Область задания дополнительной скорости"), tool(14));
    m.Item("N6", "N69", QStringLiteral("Область удаления тел"), tool(15));
    m.Item("N6", "N70", QStringLiteral("Область с нулевым импульсом"), tool(16));
}

template <class V>
void TManyBodyFormOf<V>::AddViewMenuHead(platform::TMenuLayout& m, int orient) {
    m.Submenu("", "N22", QStringLiteral("Вид"));
    // The orientation is fixed when the menu is built, not read when the item is chosen. A caller
    // that passes 5 gets new windows with whatever orientation the view has by itself.
    m.Item("N22", "N39", QStringLiteral("Добавить дополнительное окно"),
           Act([this, orient] { AddAdditionalForm(false, orient); }));
    m.Plain("N22", "N40", QStringLiteral("Добавить окно с остановленным расчетом"), false);
    m.Separator("N22", "N41");
    m.Item("N22", "N23", QStringLiteral("Линии осей координат"), Act([this] { ToggleAxes(); }));
    m.Item("N22", "N24", QStringLiteral("Сетка линий координат"), Act([this] { ToggleGridLines(); }));
}

// The numbers in the names carry meaning. SetDrawType marks N(25 + type) and SetLineTol marks N(33
// + tol), so N26 to N28 and N33 to N35 must keep this order.
template <class V>
void TManyBodyFormOf<V>::AddDrawMenuItems(platform::TMenuLayout& m) {
    m.Separator("N22", "N25");
    m.Item("N22", "N26", QStringLiteral("Только тела (без траекторий)"), Act([this] { SetDrawType(1, false); }));
    m.Item("N22", "N27", QStringLiteral("Только траектории (без тел)"), Act([this] { SetDrawType(2, false); }));
    m.Item("N22", "N28", QStringLiteral("Тела с траекториями"), Act([this] { SetDrawType(3, false); }));
    m.Separator("N22", "N29");
    m.Item("N22", "N30", QStringLiteral("Удалить траектории"), Act([this] { DeleteTrajectories(false); }));
    m.Item("N22", "N31", QStringLiteral("Показывать вектора скоростей планет"),
           Act([this] { ToggleVelocityVectors(); }));
    m.Separator("N22", "N32");
    m.Item("N22", "N33", QStringLiteral("Минимальная толщина траекторий"), Act([this] { SetLineTol(0); }));
    m.Item("N22", "N34", QStringLiteral("Единичная толщина траекторий "), Act([this] { SetLineTol(1); }));
    m.Item("N22", "N35", QStringLiteral("Двойная толщина траекторий"), Act([this] { SetLineTol(2); }));
    m.Separator("N22", "N36");
    // "Темный фон" is the way back from the light scheme: the bodies keep
    // their own colours, as with the tool bar's toggle.
    m.Item("N22", "N37", QStringLiteral("Темный фон"), Act([this] { SetBackground(false); }));
    m.Item("N22", "N38", QStringLiteral("Светлый фон"), Act([this] { SetBackground(true); }));
    m.Separator("N22", "N63");
    m.Item("N22", "N64", QStringLiteral("Перейти к неинерциальной системе отсчета..."),
           Act([this] { ChooseReferenceBody(); }));
    m.Item("N22", "N65", QStringLiteral("Вернуться к инерциальной системе отсчета"), Act([this] { BackToInertial(); }));
    m.Item("N22", "N66", QStringLiteral("Поставить центр координат в середину окна"), Act([this] { GoToCentre(); }));
}

// SetColourMode marks N(72 + mode): mode 3 belongs to N76 - 1, that is N75. The four colour items
// must therefore keep consecutive numbers in the order of the modes.
template <class V>
void TManyBodyFormOf<V>::AddColourMenu(platform::TMenuLayout& m) {
    m.Submenu("", "N72", QStringLiteral("Цвета и радиусы планет"));
    m.Item("N72", "N73", QStringLiteral("Заданные постоянные цвета планет"), Act([this] { SetColourMode(1); }));
    m.Item("N72", "N74", QStringLiteral("Цвета планет определяются по их массе"), Act([this] { SetColourMode(2); }));
    m.Item("N72", "N75", QStringLiteral("Радиус планет прямо пропорционален их массе"),
           Act([this] { SetColourMode(3); }));
    m.Item("N72", "N76", QStringLiteral("Цвета планет определяются по их скорости"), Act([this] { SetColourMode(4); }));
    m.Separator("N72", "N77");
    m.Item("N72", "N78", QStringLiteral("Радиус планет определяется по атрибуту \"Видимый радиус\""),
           Act([this] { SetRadiusMode(1); }));
    m.Item("N72", "N79", QStringLiteral("Планеты отображаются истинным радиусом"), Act([this] { SetRadiusMode(2); }));
    m.Separator("N72", "N80");
    m.Item("N72", "N81", QStringLiteral("Определить цветовую палитру масс планет..."),
           Act([this] { EditPalette(true); }));
    m.Item("N72", "N82", QStringLiteral("Определить цветовую палитру скоростей планет..."),
           Act([this] { EditPalette(false); }));
}

// ---------------------------------------------------------------- view commands

template <class V>
void TManyBodyFormOf<V>::SelectMouseTool(int code) {
    // Going through the whole map raises every other button, so at most one is down. A code
    // without an entry, such as 13, leaves them all up but is still passed to Tools.
    for (const auto& [c, name] : kToolButtons) SetToolDown(name, c == code);
    Tools.Select(code);
}

template <class V>
void TManyBodyFormOf<V>::SetDrawType(int type, bool fromButton) {
    // Type 1 draws bodies only, 2 trajectories only and 3 both. While a replay goes on, a button
    // may choose only type 1; calls from the program and from the menu are not held back. Type 2
    // presses ToolButton20 and marks N27.
    if (fromButton && type != 1 && Recording.DataRecordAction) return;
    if (fromButton && type == 2) SetColourMode(1);
    // Read before S().DrawType is overwritten below, because the steps from 1 or 3 to 2 and from 1
    // to 3 need extra work and can be recognised only by the old value.
    const int old = S().DrawType;
    for (int k = 1; k <= 3; ++k) {
        SetToolDown(platform::NumberedName("ToolButton", 18 + k), k == type);
        SetMenuChecked(platform::NumberedName("N", 25 + k), k == type);
    }
    if (type == 2 && (old == 1 || old == 3)) {
        if (!Control.Action) Picture->SDP_DrawAllPlanets = true;
        SDP_FromBodyToTraektory = true;
    }
    if (type == 3) {
        if (old == 1) {
            if (!Control.Action) Picture->SDP_DrawAllPlanets = true;
            if (Control.Action) Picture->SDP_AllPlanetesDeleteFromTraek = true;
            SDP_FromBodyToTraektory = true;
        }
        Picture->SDP_StartRefresh = true;
    }
    S().DrawType = type;
    if (type != 1) Picture->SetInitialDrawCoordinates();
    DrawPicture(true);
}

template <class V>
void TManyBodyFormOf<V>::SetOrientation(int orientation) {
    // 1 is XY, 2 is XZ, 3 is YZ and 4 the isometric view. The arrays are in this order, so entry k
    // belongs to orientation k + 1: choosing 3 presses ToolButton99 and marks YZ1.
    View.DrawOrientation = orientation;
    const bool iso = orientation == 4;
    const char* buttons[] = {"ToolButton96", "ToolButton97", "ToolButton99", "ToolButton95"};
    const char* marks[] = {"XY1", "XZ1", "YZ1", "N101"};
    for (int k = 0; k < 4; ++k) {
        SetToolDown(buttons[k], k + 1 == orientation);
        SetMenuChecked(marks[k], k + 1 == orientation);
    }
    for (const char* name : kIsometricOn) EnableTool(name, iso);
    for (const char* name : kIsometricOff) EnableTool(name, !iso);
    if (iso) {
        if (S().DrawPlanePlaneYZ) SetToolDown("ToolButton100", true);
        if (S().DrawPlanePlaneXY) SetToolDown("ToolButton101", true);
        if (S().DrawPlanePlaneXZ) SetToolDown("ToolButton102", true);
        // The tool in use may have been disabled a moment ago, so one that works in the new view
        // is selected: 17 in the isometric view, 2 in the plane ones.
        SelectMouseTool(17);
    } else {
        SelectMouseTool(2);
    }
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ToggleAxes() {
    // Grid lines are not shown without axes: switching the axes off takes the grid along, and
    // ToggleGridLines switches the axes on together with the grid. Both marks have to follow,
    // since either command can change both settings.
    if (S().DrawAxises) {
        S().DrawAxises = S().DrawGridLines = false;
        SetMenuChecked("N23", false);
        SetMenuChecked("N24", false);
    } else {
        S().DrawAxises = true;
        SetMenuChecked("N23", true);
    }
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ToggleGridLines() {
    if (S().DrawGridLines) {
        S().DrawGridLines = false;
        SetMenuChecked("N24", false);
    } else {
        S().DrawGridLines = S().DrawAxises = true;
        SetMenuChecked("N23", true);
        SetMenuChecked("N24", true);
    }
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::CycleAxesButton() {
    // One button goes through three states: nothing, axes, axes with grid, and back to nothing.
    // The first branch also clears the grid setting, so the middle state is not skipped.
    if (!S().DrawAxises) {
        S().DrawAxises = true;
        S().DrawGridLines = false;
    } else if (!S().DrawGridLines) {
        S().DrawGridLines = true;
    } else {
        S().DrawAxises = S().DrawGridLines = false;
    }
    SetMenuChecked("N23", S().DrawAxises);
    SetMenuChecked("N24", S().DrawGridLines);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::SetLineTol(int tol) {
    S().LineTol = tol;
    for (int k = 0; k <= 2; ++k) SetMenuChecked(platform::NumberedName("N", 33 + k), k == tol);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::SetBackground(bool light) {
    S().ReColorses = light;
    SetMenuChecked("N37", !light);
    SetMenuChecked("N38", light);
    SetToolDown("ToolButton44", light);
    // The bodies' own colours stay: the menu and the button do the same.
    if (light)
        Picture->ReColors(System);
    else
        Picture->CancelReColors(System);
    FullRedraw();
    // Hidden views are told as well. A closed window can be reopened by AddAdditionalForm, which
    // sets the background only for newly made forms, and would otherwise come back in the old
    // scheme.
    for (auto& v : AdditionalFormArray)
        if (v.Form) v.Form->SetBackground(light);
}

template <class V>
void TManyBodyFormOf<V>::InvertColours() {
    SetBackground(!S().ReColorses);
}

template <class V>
void TManyBodyFormOf<V>::SetColourMode(int mode) {
    // Colouring by speed is refused while a recording is shown. The return comes before the first
    // change, so the mode and its marks stay as they were.
    if (mode == 4 && !GeneralCalculationDataForDrawing) return;
    S().TypePlanetsDrawing = mode;
    for (int k = 1; k <= 4; ++k) {
        SetToolDown(platform::NumberedName("ToolButton", 68 + k), k == mode);
        SetMenuChecked(platform::NumberedName("N", 72 + k), k == mode);
    }
    // Modes 2 and 3 go by mass and mode 4 by speed. The range is fitted to the present bodies
    // before the redraw uses it, so choosing a mode again replaces bounds that were entered by
    // hand in EditPalette.
    if (mode == 2 || mode == 3) Picture->AutoDetermMassPalitra();
    if (mode == 4) Picture->AutoDetermVelocityPalitra();
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::SetRadiusMode(int mode) {
    S().TypePlanetRadiusDrawing = mode;
    SetToolDown("ToolButton74", mode == 1);
    SetToolDown("ToolButton75", mode == 2);
    SetMenuChecked("N78", mode == 1);
    SetMenuChecked("N79", mode == 2);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::StretchPalette() {
    // Fits the palette of the current mode to the bodies as they are now; in a mode without an
    // entry here only the redraw is left. The views are redrawn explicitly, because FullRedraw
    // does not ask them for a full one.
    if (S().TypePlanetsDrawing == 2) Picture->AutoDetermMassPalitra();
    if (S().TypePlanetsDrawing == 4) Picture->AutoDetermVelocityPalitra();
    FullRedraw();
    RedrawAdditionalForms();
}

template <class V>
void TManyBodyFormOf<V>::TogglePaletteScale() {
    S().DrawPalitraOnPicture = !S().DrawPalitraOnPicture;
    SetToolDown("ToolButton86", S().DrawPalitraOnPicture);
    DrawPicture(true);
}

template <class V>
void TManyBodyFormOf<V>::EditPalette(bool masses) {
    TSetPalitraForm& d = *SetPalitraForm;
    d.setWindowTitle(masses ? QStringLiteral("Палитра масс планет") : QStringLiteral("Палитра скоростей планет"));
    // References to one pair of bounds, so the code below reads and writes masses or velocities
    // without a second copy of itself.
    Extended& lo = masses ? S().MassPalitraLeft : S().VelocityPalitraLeft;
    Extended& hi = masses ? S().MassPalitraRight : S().VelocityPalitraRight;
    d.Edit1->setText(platform::ToQ(platform::FloatToStr(lo)));
    d.Edit2->setText(platform::ToQ(platform::FloatToStr(hi)));
    // The dialog is kept between uses and still holds its last answer. Without this, closing it
    // would count as confirming again.
    d.sucs = false;
    Exec(&d);
    if (d.sucs) {
        // Both bounds were checked together before either is set.
        if (const auto b = d.Bounds()) {
            lo = b->first;
            hi = b->second;
        }
    }
    FullRedraw();
    RedrawAdditionalForms();
}

template <class V>
void TManyBodyFormOf<V>::ToggleVelocityVectors() {
    S().DrawVelocityVectors = !S().DrawVelocityVectors;
    SetToolDown("ToolButton40", S().DrawVelocityVectors);
    SetMenuChecked("N31", S().DrawVelocityVectors);
    DrawPicture(false);
}

template <class V>
void TManyBodyFormOf<V>::TogglePlane(int plane) {
    // Plane 1 is XY, 2 is XZ and any other number is YZ. The button and the mark below are chosen
    // by the same rule and must be kept in step with it.
    bool& flag = plane == 1 ? S().DrawPlanePlaneXY : plane == 2 ? S().DrawPlanePlaneXZ : S().DrawPlanePlaneYZ;
    flag = !flag;
    SetToolDown(plane == 1 ? "ToolButton101" : plane == 2 ? "ToolButton102" : "ToolButton100", flag);
    SetMenuChecked(plane == 1 ? "XY2" : plane == 2 ? "X1" : "YZ2", flag);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::SetGridType(int type) {
    S().TypeAxises = type;
    SetToolDown("ToolButton60", type == 1);
    SetToolDown("ToolButton61", type == 2);
    FullRedraw();
    // Each group of buttons is of use with one grid type only, so changing the type disables one
    // group and enables the other.
    for (const char* name : {"ToolButton63", "ToolButton64"}) EnableTool(name, type == 1);
    for (const char* name : {"ToolButton66", "ToolButton67", "ToolButton78", "ToolButton79"})
        EnableTool(name, type == 2);
}

template <class V>
void TManyBodyFormOf<V>::ChangeGridStep(Extended factor) {
    // The step is multiplied, not added to: a factor of 2 turns 10 into 20 and 0.5 brings it back.
    // A factor of 0 would leave a step that no later factor can restore, so callers must not pass
    // it.
    S().GridStepX *= factor;
    S().GridStepY *= factor;
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ChangePolarRadius(Extended factor) {
    S().CilinderStepRadius *= factor;
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ChangePolarRays(int delta) {
    // Never falls below 1: from 3, a delta of -5 gives max(1, -2) = 1.
    S().CilinderStepUgol = std::max<Extended>(1, S().CilinderStepUgol + delta);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ChangeIsometricPlanes(int amplitude, int steps) {
    // Both values have a lower limit, 100 for the amplitude and 1 for the steps; from 150, a
    // change of -100 gives 100 and not 50. An argument of 0 leaves its value alone, so one button
    // can change just one of them.
    S().AmplitudeIsometricPlane = std::max<Extended>(100, S().AmplitudeIsometricPlane + amplitude);
    S().NumberStepIsometricPlane = std::max(1, S().NumberStepIsometricPlane + steps);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::SetGridAttachment(bool space) {
    S().InertianGridAxies = space;
    SetToolDown("ToolButton57", space);
    SetToolDown("ToolButton58", !space);
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::ChooseReferenceBody() {
    if (const auto k = ChooseReferenceNumber(this)) PickReferenceBody(*k);
}

template <class V>
std::optional<int> TManyBodyFormOf<V>::ChooseReferenceNumber(QWidget* over) {
    TChoiseNonInertialCoordForm& d = *ChoiseNonInertialCoordForm;
    // Bodies are numbered from 1 and element 0 belongs to none of them. With 3 moving bodies,
    // entries 1 to 3 are copied, and the first name in the dialog is body 1.
    std::vector<std::string> names(System.MovePointsNames.begin() + 1,
                                   System.MovePointsNames.begin() + 1 + System.NumberMovePoints);
    d.SetParameters(names);
    if (over != this) {
        d.adjustSize();
        d.move(over->x() + (over->width() - d.width()) / 2, over->y() + (over->height() - d.height()) / 2);
    }
    Exec(&d);
    // Only a valid choice switches the frame.
    if (!d.Chosen || d.ResultingNumberPlanet < 1 || d.ResultingNumberPlanet > System.NumberMovePoints)
        return std::nullopt;
    return d.ResultingNumberPlanet;
}

template <class V>
void TManyBodyFormOf<V>::PickReferenceBody(int i) {
    // The view travels to the body in steps of Timer2, which is started only if a movement has
    // begun. During a run StepDone then keeps the view on the body. The two grid attachment
    // buttons become usable, because only now can the grid belong to the body or to space.
    NumberNonInertialSystemPlanet = i;
    InertialCoordinates = false;
    if (View.StartGoingToNonInertialCenter(ReferenceBody(System, NumberNonInertialSystemPlanet))) Timer2->start();
    EnableTool("ToolButton57", true);
    EnableTool("ToolButton58", true);
    SetToolDown("ToolButton57", S().InertianGridAxies);
    SetToolDown("ToolButton58", !S().InertianGridAxies);
}

template <class V>
void TManyBodyFormOf<V>::BackToInertial() {
    // This flag alone ends the following in StepDone; the number of the reference body is kept.
    // The grid goes back to space and its buttons are disabled, since outside a moving frame there
    // is nothing to choose.
    InertialCoordinates = true;
    S().InertianGridAxies = true;
    FullRedraw();
    EnableTool("ToolButton57", false);
    EnableTool("ToolButton58", false);
}

template <class V>
void TManyBodyFormOf<V>::GoToCentre() {
    View.StartGoingToCenter();
    if (View.Timer1Enabled) Timer1->start();
}

template <class V>
void TManyBodyFormOf<V>::ShowAll() {
    const auto points = BodyPoints(System);
    View.AlllnScreen(points);
    DrawPicture(true);
    Picture->SDP_StartRefresh = true;
}

template <class V>
void TManyBodyFormOf<V>::ShowNames() {
    Picture->DrawNames();
    ShowPicture();
}

template <class V>
void TManyBodyFormOf<V>::ChangeDrawPeriodButton(bool faster) {
    // The period belongs to the calculation, so the button does nothing while a recording is
    // shown. The next value is worked out from the current one by the same form that serves the
    // period dialog.
    if (!GeneralCalculationDataForDrawing) return;
    const int n = Control.DrawPeriod();
    Control.SetDrawPeriod(faster ? TParametersForm::FasterPeriod(n) : TParametersForm::SlowerPeriod(n));
}

template <class V>
void TManyBodyFormOf<V>::ShowDrawPeriodDialog() {
    // One command with two meanings: while a recording is shown it edits the pace of the replay,
    // otherwise the drawing period of the calculation. ActPar is cleared beforehand because the
    // dialog is reused.
    if (!GeneralCalculationDataForDrawing) {
        TParPlayerForm& d = *ParPlayerForm;
        d.ActPar = false;
        d.SetParameters(Recording.NumberSecondKadrs, Recording.RazrPeriodKadrs, Recording.RazrKadrs);
        Exec(&d);
        if (d.ActPar) {
            Recording.SetReplayParameters(d.NumbSecondKadrs, d.RazrPerKdr, d.RazrKdr);
            // A replay already going takes on the new pace at once, without being started again.
            Timer3->setInterval(Recording.TimerInterval());
        }
        return;
    }
    ParametersForm->Edit1->setText(QString::number(Control.DrawPeriod()));
    ParametersForm->OnOk = [this](int n) { Control.SetDrawPeriod(n); };
    Exec(ParametersForm.get());
}

template <class V>
void TManyBodyFormOf<V>::DeleteTrajectories(bool fromButton) {
    Picture->DisposeTraektories();
    if (fromButton)
        FullRedraw();
    else
        DrawPicture(true);
    // The views draw these same lists.
    for (auto& v : AdditionalFormArray)
        if (v.Form && v.Form->isVisible()) v.Form->AfterTrajectoriesDeleted();
}

void TManyBodyFrame::ShowAbout() { Exec(AboutProgramForm.get()); }

// Nothing is returned both when the dialog was cancelled and when a component could not be
// converted, so the caller treats the two alike and leaves the bodies as they are. One dialog
// serves moving and added velocity; only its heading differs.
std::optional<TBodyVector3> TManyBodyFrame::AskRegionComponents(bool move) {
    TMoveOrVelComponentForm& d = *MoveOrVelComponentForm;
    d.Label4->setText(move ? QStringLiteral("Переместить тела выделенной области:")
                           : QStringLiteral("Добавить скорость телам выделенной области:"));
    d.Label4->adjustSize();
    d.Sucs = false;
    Exec(&d);
    if (!d.Sucs) return std::nullopt;
    return d.Components();
}

void TManyBodyFrame::ShowStartPanel() {
    if (OperatioForm) platform::ShowBeside(*OperatioForm, *this);
}

// The panel is closed only if its frame overlaps that of the main window. One that the user has
// placed clear of it stays open.
void TManyBodyFrame::ClearStartPanelOffThePicture() {
    if (OperatioForm && OperatioForm->isVisible() && OperatioForm->frameGeometry().intersects(frameGeometry()))
        OperatioForm->close();
}

void TManyBodyFrame::ShowCollisionLog() {
    platform::ShowBeside(*StatisticForm, *this);
}

}  // namespace gravitation

namespace gravitation {

// ---------------------------------------------------------------- bodies

template <class V>
void TManyBodyFormOf<V>::AddBodyCommand(bool stationary) {
    // This one form serves adding, editing and the orbit tool. Each caller has to set the kind of
    // body and the operation, 1 for adding and 2 for editing, before showing it, or the values of
    // the last use would remain in force.
    TPlanetFormOf<V>& d = *PlanetForm;
    d.SetStationary(stationary);
    d.TypeOperation = 1;
    d.SetAutoColors(true);
    d.setWindowTitle(stationary ? QStringLiteral("Добавление звезды") : QStringLiteral("Добавление планеты"));
    const bool added = Exec(&d) == QDialog::Accepted;
    DrawPicture(false);
    if (added) RefreshPotential(stationary ? TPotentialTrigger::StatBodyAdded : TPotentialTrigger::MoveBodyAdded);
}

template <class V>
bool TManyBodyFormOf<V>::ShowBodyList() {
    TListPlanetFormOf<V>& d = *ListPlanetForm;
    // The form is reused, so its sliders are put back to 100. Their signals are blocked meanwhile,
    // so that this reset is not taken for the user moving them.
    for (QSlider* t : {d.TrackBar1, d.TrackBar2, d.TrackBar3, d.TrackBar4}) {
        const QSignalBlocker block(t);
        t->setValue(100);
    }
    d.SetParameters();
    if (Exec(&d) != QDialog::Accepted) return false;
    SystemEdited.Set();
    RefreshPicture();
    RefreshPotential(TPotentialTrigger::BodyListConfirmed);
    return true;
}

template <class V>
TSpacePoint TManyBodyFormOf<V>::MovePosition(int i) const {
    return SpaceOf<V::Dim>(System.MovePoints[i]);
}

template <class V>
TSpacePoint TManyBodyFormOf<V>::StatPosition(int i) const {
    return SpaceOf<V::Dim>(System.StatPoints[i]);
}

template <class V>
void TManyBodyFormOf<V>::AddBodyAt(std::optional<TPlanePoint> hv) {
    TPlanetFormOf<V>& d = *PlanetForm;
    d.SetStationary(false);
    if (hv) {
        // The point lies in the plane in view and the missing coordinate becomes 0. Edit1, Edit2
        // and Edit9 hold x, y and z: the point (3, 5) gives 3, 5, 0 in XY, 3, 0, 5 in XZ and 0, 3,
        // 5 in YZ. Without a point the fields keep their last texts.
        const QString h = platform::Num(hv->h), v = platform::Num(hv->v), zero = QStringLiteral("0");
        const int o = View.DrawOrientation;
        d.Edit1->setText(o == 3 ? zero : h);
        d.Edit2->setText(o == 1 ? v : o == 2 ? zero : h);
        d.Edit9->setText(o == 1 ? zero : v);
    }
    d.TypeOperation = 1;
    d.SetAutoColors(true);
    d.setWindowTitle(QStringLiteral("Добавление планеты"));
    // Shown where it last stood.
    const bool added = ExecDialog(&d) == QDialog::Accepted;
    DrawPicture(false);
    if (added) RefreshPotential(TPotentialTrigger::MoveBodyAdded);
}

template <class V>
void TManyBodyFormOf<V>::EditMoveBody(int i) {
    TPlanetFormOf<V>& d = *PlanetForm;
    d.TypeOperation = 2;
    d.SetStationary(false);
    d.SetAutoColors(true);
    d.ShowMoveBody(i);
    const bool edited = ExecDialog(&d) == QDialog::Accepted;
    DrawPicture(false);
    if (edited) RefreshPotential(TPotentialTrigger::MoveBodyEdited);
}

template <class V>
void TManyBodyFormOf<V>::EditStatBody(int i) {
    TPlanetFormOf<V>& d = *PlanetForm;
    d.TypeOperation = 2;
    d.SetStationary(true);
    d.SetAutoColors(true);
    d.ShowStatBody(i);
    const bool edited = ExecDialog(&d) == QDialog::Accepted;
    DrawPicture(false);
    if (edited) RefreshPotential(TPotentialTrigger::StatBodyEdited);
}

template <class V>
void TManyBodyFormOf<V>::DragBody(int i, TPlanePoint hv) {
    // Changes only the two coordinates of the plane in view: a body dragged in XY keeps its z, and
    // its velocity is not touched. In the isometric view a screen point does not fix a place in
    // space, so nothing is moved; orientations 2 and 3 move bodies only in a variant with three
    // dimensions.
    auto& p = System.MovePoints[i];
    switch (View.DrawOrientation) {
        case 1:
            p.x = hv.h, p.y = hv.v;
            break;
        case 2:
            if constexpr (V::Dim != 3) return;
            p.x = hv.h, p.z = hv.v;
            break;
        case 3:
            if constexpr (V::Dim != 3) return;
            p.y = hv.h, p.z = hv.v;
            break;
        default:
            return;
    }
    SystemEdited.Set();
    DrawPicture(false);
    RefreshPotential(TPotentialTrigger::BodyDragged);
}

template <class V>
void TManyBodyFormOf<V>::RegionOperation(int tool, int x1, int x2, int y1, int y2) {
    // Tool 12 moves the bodies in the rectangle, 14 adds a velocity, 15 deletes them, and the
    // remaining case, 16 in the menu, takes away their common velocity. If the selection gives no
    // rectangle, the method ends before a dialog appears.
    const int plane = View.DrawOrientation;
    const auto rect = View.SelectionRectangle(x1, x2, y1, y2, tool != 12);
    if (!rect) return;
    if (tool == 12 || tool == 14) {
        const auto v = AskRegionComponents(tool == 12);
        if (!v) return;
        // Marked only after the dialog was confirmed, so a cancelled one does not make the system
        // count as edited.
        SystemEdited.Set();
        if (tool == 12) {
            SetMoveRegionWithPlanet(System, *rect, plane, v->x, v->y, v->z);
            DrawPicture(true);
            return;
        }
        SetAdditionalVelocityToPlanet(System, *rect, plane, v->x, v->y, v->z);
    } else if (tool == 15) {
        RectRegionDeletePlanets(System, *rect, plane);
    } else {
        SystemEdited.Set();
        SetNullMiddlePlanetsVelocity(System, *rect, plane);
    }
    FullRedraw();
}

template <class V>
void TManyBodyFormOf<V>::OrbitPlanets(int tool, TPlanePoint hv) {
    TChoiseOrbitaVectorForm& c = *ChoiseOrbitaVectorForm;
    // Only the direction of travel is asked for here, so the other fields of the dialog are
    // hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{c.Label1, c.Edit1, c.UpDown1}) w->hide();
    Exec(&c);
    const bool clockwise = c.Clockwise();
    // A copy, so that the later steps work with the same centre even if Tools finds something else
    // in the meantime.
    const TFoundBody found{Tools.PlanetFounded, Tools.NumberFound, Tools.StatPlanetFounded, Tools.NumberStatFound};
    const int plane = View.DrawOrientation;
    if (tool == 5) {
        // The stationary body is the centre when both were found.
        TFoundBody centre = found;
        if (centre.StatPlanetFounded) centre.PlanetFounded = false;
        const auto o = DetermOrbitVelocity(System, centre, plane, hv.h, hv.v, clockwise);
        if (!o) return;
        TPlanetFormOf<V>& d = *PlanetForm;
        d.SetStationary(false);
        const QString h = platform::Num(hv.h), v = platform::Num(hv.v), n = platform::Num(o->w);
        // The fields are filled as in AddBodyAt, except that the coordinate across the plane is w
        // from the orbit calculation and not 0. In XZ, h 3, v 5 and w 7 give x 3, y 7 and z 5. The
        // body is only proposed in the dialog, where the user can still change it.
        d.Edit1->setText(plane == 3 ? n : h);
        d.Edit2->setText(plane == 1 ? v : plane == 2 ? n : h);
        d.Edit9->setText(plane == 1 ? n : v);
        d.Edit3->setText(platform::Num(o->Vel.x));
        d.Edit4->setText(platform::Num(o->Vel.y));
        d.Edit10->setText(platform::Num(o->Vel.z));
        d.TypeOperation = 1;
        d.SetAutoColors(true);
        d.setWindowTitle(QStringLiteral("Добавление планеты"));
        Exec(&d);
        DrawPicture(false);
        return;
    }
    TManyPlanetsForm& m = *ManyPlanetsForm;
    m.sucs = false;
    Exec(&m);
    if (m.sucs) {
        typename SystemType::MoveBody body;
        body.m = m.m;
        body.r = m.r;
        body.Name = m.Name;
        // Compiled only for bodies that have a drawn radius. The value is kept in one byte, and
        // the cast would turn 300 into 44, so the number has to be limited to 255 before it gets
        // here.
        if constexpr (requires { body.extra.VisR; }) body.extra.VisR = static_cast<std::uint8_t>(m.VisR);
        AddPlanetsOnOrbit(System, found, plane, m.NumPlanets, hv.h, hv.v, clockwise, body);
    }
    DrawPicture(false);
}

template <class V>
void TManyBodyFormOf<V>::PotentialRegion(TPlanePoint a, TPlanePoint b, bool planeXY) {
    // The surface exists for the XY plane only. A rectangle from another plane ends in the
    // message, and the surface shown so far stays.
    if (!planeXY) {
        platform::ShowMessage("Построение графика гравитационного потенциала только в плоскости XY!");
        return;
    }
    // A rectangle without width or height shows nothing.
    if constexpr (kDrawnBodies<V>)
        if (Grafic3dForm) PotentialGrid.ShowPotential(System, a.h, a.v, b.h, b.v, *Grafic3dForm);
}

template <class V>
void TManyBodyFormOf<V>::OpenGenerationAt(const std::optional<TGenerationRegion>& region) {
    // A selection that gives no region opens no dialog, and the region set earlier is kept.
    if (!region) return;
    GeneratePlanetsForm->SetRegion(*region);
    ShowGenerationDialog();
}

template <class V>
void TManyBodyFormOf<V>::GenerateInRectangleRegion(int x1, int x2, int y1, int y2) {
    OpenGenerationAt(GenerationRectangleRegion(View, x1, x2, y1, y2));
}

template <class V>
void TManyBodyFormOf<V>::GenerateInCircleRegion(int X, int Y) {
    OpenGenerationAt(GenerationCircleRegion(View, X, Y));
}

template <class V>
void TManyBodyFormOf<V>::GenerateInBeltRegion(int X, int Y) {
    // The belt needs a radius kept in Tools besides the point given here. Tool 2 is selected
    // afterwards, even if no region came out; the rectangle and circle methods leave their tool
    // selected.
    OpenGenerationAt(GenerationBeltRegion(View, X, Y, Tools.FirstRandomBodiesRadius));
    SelectMouseTool(2);
}

template <class V>
void TManyBodyFormOf<V>::ShowGenerationDialog() {
    // The lists of possible centre bodies are filled anew at each opening, because bodies may have
    // come or gone since the last one. The copy starts at element 1, as bodies count from 1.
    std::vector<std::string> moving(System.MovePointsNames.begin() + 1,
                                    System.MovePointsNames.begin() + 1 + System.NumberMovePoints);
    std::vector<std::string> stationary(System.StatPointsNames.begin() + 1,
                                        System.StatPointsNames.begin() + 1 + System.NumberStatPoints);
    GeneratePlanetsForm->SetPlanetsMassive(moving, stationary);
    Exec(GeneratePlanetsForm.get());
}

template <class V>
TGenerationResult TManyBodyFormOf<V>::GeneratePlanets(const TGenerationParameters& p, int plane) {
    // Variants whose bodies have no drawn radius are refused with Mode and their system is not
    // touched. The generator is not compiled for them.
    if constexpr (kDrawnBodies<V>) {
        return GeneratePlanetMassive(System, p, plane, *Random);
    } else {
        TGenerationResult r;
        r.Refused = TGenerationRefusal::Mode;
        return r;
    }
}

template <class V>
TGenerationRefusal TManyBodyFormOf<V>::GenerateBodies(const TGenerationParameters& p, int plane) {
    // A refusal goes back before anything is marked or redrawn, so the dialog can stay open over
    // an unchanged window.
    const TGenerationResult r = GeneratePlanets(p, plane);
    if (r.Refused != TGenerationRefusal::None) return r.Refused;
    SystemEdited.Set();
    if (r.TraektDisable) S().TraektDisable = true;
    ForgetFoundBodies();
    // Called only if the plane really differs, because SetOrientation also selects a mouse tool
    // and would take away the one in use.
    if (View.DrawOrientation != plane) SetOrientation(plane);
    FullRedraw();
    return r.Refused;
}

template <class V>
void TManyBodyFormOf<V>::DrawSquare(int x, int y, int h, TColor colour, bool gaps, bool erase, bool redrawBodies) {
    // h is half the side: with h 10 at (50, 50) the square runs from 40 to 60. It is drawn into b
    // and reaches Screen by the copy below, so it outlasts marks painted on Screen alone. Erasing
    // means painting the outline in the background colour; whatever lay beneath is not brought
    // back.
    const TColor back = S().BackColor;
    {
        // The inner block ends the painter before b is copied, so the copy is taken from an image
        // that is no longer being painted.
        QPainter p(&Picture->b);
        p.setPen(platform::ToQColor(erase ? back : colour));
        p.drawPolyline(QPolygon({QPoint(x - h, y - h), QPoint(x + h, y - h), QPoint(x + h, y + h), QPoint(x - h, y + h),
                                 QPoint(x - h, y - h)}));
        if (gaps && !erase) {
            // The gaps are short strokes in the background colour over the middle of each side,
            // from 2 pixels before it to 2 after. When erasing, the whole outline has that colour
            // already and they are left out.
            p.setPen(platform::ToQColor(back));
            p.drawLine(x - h, y - 2, x - h, y + 2);
            p.drawLine(x + h, y - 2, x + h, y + 2);
            p.drawLine(x - 2, y - h, x + 2, y - h);
            p.drawLine(x - 2, y + h, x + 2, y + h);
        }
    }
    Picture->Screen = Picture->b.copy();
    if (redrawBodies) Picture->DrawMovePlanetsOnPaintBox();
    ShowPicture();
}

template <class V>
void TManyBodyFormOf<V>::DrawFrame(int x1, int y1, int x2, int y2, TColor colour) {
    {
        // Paints on Screen and not on b. The frame is therefore temporary: the next copy of b to
        // Screen removes it.
        QPainter p(&Picture->Screen);
        p.setPen(platform::ToQColor(colour));
        p.drawPolyline(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)}));
    }
    ShowPicture();
}

template <class V>
void TManyBodyFormOf<V>::DrawRubberCircle(int cx, int cy, int px, int py, TColor colour) {
    Picture->DrawRubberCircle(cx, cy, px, py, colour);
    ShowPicture();
}

template <class V>
void TManyBodyFormOf<V>::DrawRubberLine(int x1, int y1, int x2, int y2, TColor colour) {
    Picture->DrawRubberLine(x1, y1, x2, y2, colour);
    ShowPicture();
}

template <class V>
void TManyBodyFormOf<V>::DrawCrossMarker(int cx, int cy, int px, int py, TColor colour) {
    Picture->DrawCrossMarker(cx, cy, px, py, colour);
    ShowPicture();
}

// ---------------------------------------------------------------- graphs

template <class V>
class TManyBodyFormOf<V>::TGraphBridge final : public IGraficHost, public IPlanetChoiceTarget {
public:
    // The graph manager and the choice dialog know only the two interfaces, and this object passes
    // their requests on to the form and its System. It holds a reference to the form, which owns
    // it.
    explicit TGraphBridge(TManyBodyFormOf<V>& form) : f_(form) {}
    IPointGraficWindow* CreatePointGrafic() override { return f_.KeepGrafic(std::make_unique<TPointGraficWindow>()); }
    IEnergyGraficWindow* CreateEnergyGrafic() override { return f_.MakeEnergyGrafic(); }
    std::string MovePlanetName(int n) const override { return Name(f_.System.MovePointsNames, n); }
    std::string StatPlanetName(int n) const override { return Name(f_.System.StatPointsNames, n); }
    void GraphRequestsChanged(const TGraphRequests& requests) override { f_.System.GraphRequests = requests; }

    void AddForcesPlanetsGrafic(int first, int second, bool statFirst, bool statSecond) override {
        f_.Graphs->AddForcesPlanetsGrafic(first, second, statFirst, statSecond);
    }
    void AddRadiusPlanetsGrafic(int first, int second, bool statFirst, bool statSecond) override {
        f_.Graphs->AddRadiusPlanetsGrafic(first, second, statFirst, statSecond);
    }
    void AddVelocitiesPlanetsGrafic(int n) override { f_.Graphs->AddVelocitiesPlanetsGrafic(n); }
    void AddEnergyPlanetsGrafic(int n) override { f_.Graphs->AddEnergyPlanetsGrafic(n); }
    void DeletePlanet(int n, bool stat) override {
        // The table to check against depends on stat. With 3 stationary and 8 moving bodies,
        // number 5 is ignored as a stationary one and accepted as a moving one.
        if (stat ? n < 1 || n > f_.System.NumberStatPoints : n < 1 || n > f_.System.NumberMovePoints) return;
        if (stat)
            f_.System.DeleteStatPlanet(n);
        else
            f_.System.DeleteMovePlanet(n);
        f_.FullRedraw();
    }

private:
    static std::string Name(const std::vector<std::string>& names, int n) {
        // Numbers below 1 or past the end give an empty string and not a read outside the table. A
        // table of 4 entries holds bodies 1 to 3.
        return n >= 1 && n < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n)] : std::string();
    }
    TManyBodyFormOf<V>& f_;
};

template <class V>
void TManyBodyFormOf<V>::MakeGraphs() {
    // Made first, because both the manager and the choice dialog are given a reference to it.
    graphBridge_ = std::make_unique<TGraphBridge>(*this);
    Graphs = std::make_unique<TGraficManager>(*graphBridge_);
    // A pointer and not a copy, so the manager sees the value Control has at the time it looks.
    Graphs->NumberInputGraficStep = &Control.NumberInputGraficStep;
    Graphs->PointGraficTol = 1;
    // The force window made with the program serves the first force graph.
    Graphs->SetStartForcesGrafic(graphBridge_->CreatePointGrafic());
    ChoicePlanetForm = std::make_unique<TChoicePlanetForm>(*graphBridge_, this);
    Grafic3dForm = std::make_unique<TPotentialSurfaceForm>();
    Grafic3dForm->OpenBesideAsTile(*this);
}

// The reason for the call and the visibility of the window are passed on, and PotentialGrid
// decides from them whether to compute. For variants without drawn bodies the method is empty, so
// callers need not ask which variant they are in.
template <class V>
void TManyBodyFormOf<V>::RefreshPotential(TPotentialTrigger why) {
    // The window's DetermPoints draws the recomputed surface.
    if constexpr (kDrawnBodies<V>)
        if (Grafic3dForm) PotentialGrid.Refresh(System, why, Grafic3dForm->isVisible(), *Grafic3dForm);
}

template <class V>
void TManyBodyFormOf<V>::ShowPlanetChoice(int type) {
    // The names are listed in the order of the numbers, so entry k counted from 0 is body k + 1. A
    // body without a name still adds an empty entry, which keeps the positions right.
    std::vector<std::string> moveNames, statNames;
    for (int i = 1; i <= System.NumberMovePoints; ++i) moveNames.push_back(graphBridge_->MovePlanetName(i));
    for (int i = 1; i <= System.NumberStatPoints; ++i) statNames.push_back(graphBridge_->StatPlanetName(i));
    ChoicePlanetForm->SetParameters(moveNames, statNames);
    ChoicePlanetForm->SetTypeOperation(type);
    Exec(ChoicePlanetForm.get());
}

// The energies are computed on request: the manager calls the function with the number of a body,
// and only then is its energy worked out. A number that is no longer in the table gets nothing, so
// a graph of a vanished body takes no value.
template <class V>
void TManyBodyFormOf<V>::GraphsDrawingStep() {
    Graphs->SetEnergiesToGrafics(System.Time, [this](int n) -> std::optional<TEnergies> {
        if (n < 1 || n > System.NumberMovePoints) return std::nullopt;
        return System.CalculatePlanetsEnergy(n);
    });
}

// Uses Graphs without a test, like the other sample methods and the renumbering ones below. System
// must therefore not compute or renumber before MakeGraphs has run.
template <class V>
void TManyBodyFormOf<V>::MoveMoveSample(int i, int j, Extended time, Extended force, Extended distance) {
    Graphs->MoveMoveSample(i, j, time, force, distance);
}

template <class V>
void TManyBodyFormOf<V>::StatMoveSample(int t, int w, Extended time, Extended force, Extended distance) {
    Graphs->StatMoveSample(t, w, time, force, distance);
}

template <class V>
void TManyBodyFormOf<V>::VelocitySample(int i, Extended time, Extended vx, Extended vy, Extended vz) {
    Graphs->SetVelocitiesValueToGrafic(i, time, vx, vy, vz);
}

// The remaining bodies have new numbers. The graphs get the table of new numbers, so that their
// curves can follow the bodies, while the mouse tools and the views are only told to forget what
// they had found.
template <class V>
void TManyBodyFormOf<V>::MoveRenumbered(const std::vector<int>& newNumber) {
    ForgetFoundBodies();
    Graphs->MoveRenumbered(newNumber);
}

template <class V>
void TManyBodyFormOf<V>::StatRenumbered(const std::vector<int>& newNumber) {
    ForgetFoundBodies();
    Graphs->StatRenumbered(newNumber);
}

// The member templates are defined in this source file, so other files can link only against the
// variants instantiated here. A new variant needs a line of its own.
template class TManyBodyFormOf<TGravity3D>;
template class TManyBodyFormOf<TGravityPlane>;
template class TManyBodyFormOf<TElectrostatic>;

}  // namespace gravitation
