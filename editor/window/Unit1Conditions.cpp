// The main window's condition, library, probe, selection and pattern
// commands, and the dialogs they open.
#include "editor/window/Unit1Conditions.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "editor/control/EditView.h"
#include "editor/control/SelectionOperations.h"
#include "editor/control/SelectionTypes.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/WindowPlacement.h"

namespace editor {

namespace {
// Reads the literal's bytes as UTF-8, so the Cyrillic dialog titles below must be stored in that
// encoding.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Fills either condition dialog with the region's named conditions of one kind. It is a template
// because it needs only the members used here: SetNumberNames, Names, NumberConditions and
// SetConditionNames.
template <class Form>
void HandNames(Form& f, const TRegionBase& region, int kind) {
    const std::vector<TConditionName> names = NamedConditions(region, kind);
    f.SetNumberNames(static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The form's slots count from 1 and the vector from 0: three names go to slots 1, 2 and 3,
        // and slot 0 is not written.
        f.Names[i + 1] = names[i].Name;
        f.NumberConditions[i + 1] = names[i].NumberCondition;
    }
    // Takes no arguments and works from what the form holds, so it comes after the count and both
    // arrays are filled.
    f.SetConditionNames();
}

// Clears first because the dialogs are reused; otherwise each opening would append the names once
// more.
void SetItems(QComboBox* c, const std::vector<std::string>& names) {
    c->clear();
    for (const std::string& n : names) c->addItem(platform::ToQ(n));
}

// The kinds that TInletCondForm edits. Together with ShortKind this decides which dialog opens; a
// kind in neither group has none.
bool FlowKind(int kind) {
    return kind == kGasCell || kind == kInletCell || kind == kOutletCell || kind == kInletOutletCell;
}
bool ShortKind(int kind) { return kind == kThermalWallCell || kind == kOpeningCell || kind == kPorosityCell; }

// The type names of the program's selection operations.
const TSelectionTypeNames& SelectionNames(const TForm1& form) {
    // The program's own table comes first; the gas table stands in when the program gives none.
    return form.Data().SelectionTypes ? *form.Data().SelectionTypes : GasSelectionTypes();
}
// The names a condition can go to: all but type 1's.
std::vector<std::string> ConditionNames(const TSelectionTypeNames& t) {
    std::vector<std::string> names;
    // Keeps the table's order and drops an entry whose ConditionCode is empty.
    for (const TSelectionTypeNames::TEntry& e : t.Entries)
        if (t.ConditionCode(e.Name)) names.push_back(e.Name);
    return names;
}
}  // namespace

// ---------------------------------------------------------------- the windows

TConditionWindows::TConditionWindows(TForm1& form) : form_(form) {
    // The dialogs are built once and reused, so anything that depends on the region, the tool or
    // the drag has to be set again before each showing.
    InletCondForm = std::make_unique<solver::TInletCondForm>(form, &form);
    TpCellForm = std::make_unique<solver::TTpCellForm>(&form);
    ShortCondForm = std::make_unique<TShortCondForm>(form, &form);
    SaveNameBoundCondForm = std::make_unique<TSaveNameBoundCondForm>(&form);
    // The region is handed over as a function, not a reference. Each call reads form.Region
    // afresh, so the dialog still reaches the right one after another region replaces it.
    ChangeBoundCondForm = std::make_unique<TChangeBoundCondForm>(
        [&form]() -> TRegionBase& { return *form.Region; },
        [&form] {
            form.MarkRegionChanged();
            form.FullRedraw();
            form.Refresh3DVectors();
        },
        &form);
    BufferStatisticForm = std::make_unique<TBufferStatisticForm>(&form);
    ParametersChoiseRectangleForm = std::make_unique<TParametersChoiseRectangleForm>(form, &form);
    ZalivkaForm = std::make_unique<TZalivkaForm>(
        [&form](TFillPattern p, int xl, int yl, int x2, int y2, const TPatternParameters& e) {
            form.SetZalivka(p, xl, yl, x2, y2, e);
        },
        &form);
    RPeriodForm = std::make_unique<solver::TRPeriodForm>(form, &form);
    LocStatisticForm = std::make_unique<solver::TLocStatisticForm>(form, &form);
    VisStatParForm = std::make_unique<solver::TVisStatParForm>(form, &form);
    VisStatParForm->setWindowFlag(Qt::Tool);
    // These two dialogs hold plain pointers to each other, so the links can be made only once both
    // exist.
    RPeriodForm->SetLocStatisticForm(LocStatisticForm.get());
    LocStatisticForm->SetRPeriodForm(RPeriodForm.get());
}

TConditionWindows::~TConditionWindows() = default;

// Must run when the window's painter is replaced, because the commands hold a reference to the old
// one. The shape is saved first and survives the change; with no commands yet, the shape saved
// earlier stays as it is.
void TConditionWindows::PainterReplaced() {
    if (commands_) shape_ = commands_->Shape;
    commands_.reset();
}

void TConditionWindows::Follow() {
    // The window's painter; a region opened or created, or another random
    // source, gives a new one (PainterReplaced), and new commands on it.
    TCellPainter& painter = form_.Painter();
    // Tested only after the painter has been asked for. Should that call replace the painter,
    // PainterReplaced empties commands_, and new commands are then built on the new painter.
    if (commands_) return;
    commands_ = std::make_unique<TConditionCommands>(*form_.Region, painter);
    // Brings back the drag and selection settings saved from the previous commands.
    commands_->Shape = shape_;
    TCellPainter* p = &painter;
    // The painter is captured as a plain pointer. That holds only as long as the commands are
    // dropped together with their painter, as PainterReplaced does.
    commands_->Prepare = [this, p] {
        if (const std::optional<TEditContext> c = form_.ReadConditionContext()) p->Begin(*c);
    };
    // A condition changed: the picture and the region view's arrows follow.
    commands_->Redraw = [this] {
        form_.MarkRegionChanged();
        form_.FullRedraw();
        form_.Refresh3DVectors();
    };
}

TCellPainter& TConditionWindows::Painter() {
    Follow();
    return form_.Painter();
}

// The returned reference ends with the next PainterReplaced, so take it anew for each action and
// don't store it.
TConditionCommands& TConditionWindows::Commands() {
    Follow();
    return *commands_;
}

// Built at the first request, so the dialogs cost nothing until a command needs one of them.
TConditionWindows& TForm1::ConditionWindows() {
    if (!conditions_) conditions_ = std::make_unique<TConditionWindows>(*this);
    return *conditions_;
}

void TForm1::BindConditionCommands() {
    // Marks boundaries over the whole current section, columns 1 to NumX and rows 1 to NumY. The
    // marking method does not redraw, so the picture is drawn here.
    Bind("ToolButton42", [this] {
        SetChoiseRectangleMarkBoundaries(1, GraphSection->NumX, 1, GraphSection->NumY);
        DrawPicture(true);
    });
}

// Gathers the editing settings from the window's fields at the moment of the call. An empty result
// means that a depth field could not be read and the user has already been told, so callers just
// stop.
std::optional<TEditContext> TForm1::ReadConditionContext() const {
    // The depths start from a default context's values and keep them when depth editing is off.
    // The two fields are not read then, so bad text in them does no harm.
    int depth = TEditContext{}.Depth, conditionDepth = TEditContext{}.ConditionDepth;
    if (TypeRegionEditingGlub()) {
        try {
            // Clamps before narrowing to int. A typed 5000000000 becomes 1073741824 and -7 becomes
            // -1; a bare cast on a 32-bit int would turn the first into 705032704.
            const auto clip = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, 1 << 30)); };
            depth = clip(platform::FieldInt(Edit(4)));
            conditionDepth = clip(platform::FieldInt(Edit(5)));
        } catch (const std::exception& e) {
            platform::ShowException(e);
            return std::nullopt;
        }
    }
    // The painting's context, with the interval as its fields read now.
    TEditContext c = EditContext(depth, conditionDepth);
    // Fills the two bounds of c in place, from the text of fields 6 and 7.
    ReadIntervalBounds(platform::Text(Edit(6)), platform::Text(Edit(7)), c.IntervalBoundary1, c.IntervalBoundary2);
    return c;
}

// ---------------------------------------------------------------- the Set…Condition family

void TForm1::SetSimpleCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                bool NewCondition, int NumberCondition, const std::string& NameCond) {
    // Like the rest of the family, a plain pass to the commands. No coordinates are given here:
    // the cells come from the commands' Shape, which has to be set beforehand, as EditConditions
    // and EditChoiseRectangleConditions do.
    ConditionWindows().Commands().SetSimpleCondition(U, V, W, E, P, R, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                 bool NewCondition, int NumberCondition, const std::string& NameCond) {
    ConditionWindows().Commands().SetInitialCondition(U, V, W, E, P, R, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                               bool NewCondition, int NumberCondition, const std::string& NameCond) {
    ConditionWindows().Commands().SetInletCondition(U, V, W, E, P, R, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                bool NewCondition, int NumberCondition, const std::string& NameCond) {
    ConditionWindows().Commands().SetOutletCondition(U, V, W, E, P, R, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                     bool NewCondition, int NumberCondition, const std::string& NameCond) {
    ConditionWindows().Commands().SetInletOutletCondition(U, V, W, E, P, R, NewCondition, NumberCondition,
                                                          NameCond);
}
void TForm1::SetThermalWallCondition(Extended E, Extended Alfa, bool NewCondition, int NumberCondition,
                                     const std::string& NameCond) {
    // The short kinds carry fewer values than the six of the flow kinds: E and Alfa here, T and P
    // for an opening, E alone for porosity.
    ConditionWindows().Commands().SetThermalWallCondition(E, Alfa, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetOpeningCondition(Extended T, Extended P, bool NewCondition, int NumberCondition,
                                 const std::string& NameCond) {
    ConditionWindows().Commands().SetOpeningCondition(T, P, NewCondition, NumberCondition, NameCond);
}
void TForm1::SetPorosityCondition(Extended E, bool NewCondition, int NumberCondition, const std::string& NameCond) {
    ConditionWindows().Commands().SetPorosityCondition(E, NewCondition, NumberCondition, NameCond);
}

// ---------------------------------------------------------------- the condition dialogs

namespace {
// Beside the release point, whole on the screen.
void PlaceAtPoint(QDialog& d, const TForm1& form, int x, int y) {
    // Its texts fitted first: the size it shows with is the one placed.
    platform::FitTexts(d);
    // The point is relative to PaintBox1, while windows are placed in screen coordinates.
    const QPoint origin = form.PaintBox1->mapToGlobal(QPoint(0, 0));
    const QMargins m = platform::FrameMarginsOf(d, &form);
    // The corner is that of the outer frame, so the margins are taken off to put the dialog's
    // inner area 2 pixels past the point. With the box at 100, x 50 and a left margin of 8, the
    // frame starts at 144 and the inside at 152. Vertically it also moves down by half the
    // dialog's height.
    const QPoint corner(origin.x() + x + 2 - m.left(),
                        origin.y() + static_cast<int>(platform::Round(d.height() / 2.0)) + y + 2 - m.top());
    // The screen fit has to count the title bar and borders too, so the inner size is grown by the
    // margins.
    const QSize frame = d.size().grownBy(m);
    platform::SetFrame(d, platform::RectAtPoint(platform::SceneOf(form, &d), corner, frame), m);
}

// Prepares the dialog for the kind and runs it modally, returning only when it closes.
// EditChoiseRectangleConditions relies on that to restore the tool afterwards. A kind with no
// dialog returns at once.
void OpenConditionDialog(TForm1& form, TConditionWindows& w, int kind, int x, int y) {
    if (FlowKind(kind)) {
        solver::TInletCondForm& f = *w.InletCondForm;
        f.SetTypeFullConditionPublic(static_cast<std::uint8_t>(kind));
        // Gas cells get the title for initial conditions; the other three flow kinds get the one
        // for boundary conditions.
        f.setWindowTitle(kind == kGasCell ? Q("Начальные условия") : Q("Граничные условия"));
        HandNames(f, *form.Region, kind);
        PlaceAtPoint(f, form, x, y);
        f.exec();
    } else if (ShortKind(kind)) {
        TShortCondForm& f = *w.ShortCondForm;
        f.SetTypeFullCondition(static_cast<std::uint8_t>(kind));
        f.SetDifferAlfa(form.Region->DifferAlfa);
        HandNames(f, *form.Region, kind);
        PlaceAtPoint(f, form, x, y);
        f.exec();
    }
}
}  // namespace

// Opens the dialog that suits the cells under the drag. The type is judged by the two end cells
// alone; the cells between them are not looked at here.
void TForm1::EditConditions(int x, int y, int x1, int x2, int y1, int y2) {
    TConditionWindows& w = ConditionWindows();
    const std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    TCellPainter& painter = w.Painter();
    // Begin comes before SectionToRegion, so that the ends are mapped with the settings just read.
    painter.Begin(*ctx);
    TConditionShape& shape = w.Commands().Shape;
    // Stored before the dialog opens, since the Set…Condition calls have no parameters for the
    // drag.
    shape.X1 = x1, shape.X2 = x2, shape.Y1 = y1, shape.Y2 = y2;
    const TRegionPoint a = painter.SectionToRegion(x1, y1), b = painter.SectionToRegion(x2, y2);
    // An end off the grid has no type to choose a dialog by.
    if (!painter.InRegion(a.x, a.y, a.z) || !painter.InRegion(b.x, b.y, b.z)) {
        DrawPicture(true);
        return;
    }
    // Read only after both ends passed InRegion, so the indices lie within the grid.
    const int ta = Region->Pole.TypeCell(a.x, a.y, a.z), tb = Region->Pole.TypeCell(b.x, b.y, b.z);
    // With two different end types there is no single dialog to choose, so the user is told and
    // nothing opens.
    if (ta != tb) {
        platform::ShowMessage("Неопределенность в типе ячеек, в которых задаются ГУ");
        DrawPicture(true);
        return;
    }
    if (!FlowKind(ta) && !ShortKind(ta)) return;
    // Asked before the dialog opens, so that nobody fills in values which the current tool cannot
    // stamp on this type.
    if (!CanStampCondition(TypeMouse, ta)) {
        platform::ShowMessage(kUnstampableMessage);
        DrawPicture(true);
        return;
    }
    OpenConditionDialog(*this, w, ta, x, y);
}

// Here the user picks the type from a list, where EditConditions takes it from the cells. The rest
// is the same: fill the Shape, then open the dialog for that type.
void TForm1::EditChoiseRectangleConditions(int x, int y, int x1, int x2, int y1, int y2, bool OnlyMarked) {
    TConditionWindows& w = ConditionWindows();
    TConditionShape& shape = w.Commands().Shape;
    shape.OnlyMarked = OnlyMarked;
    solver::TTpCellForm& t = *w.TpCellForm;
    const TSelectionTypeNames& types = SelectionNames(*this);
    // The whole list can hold types that have no condition, which is why the choice is checked
    // again below.
    SetItems(t.ComboBox1, types.ConditionListWhole ? types.Names() : ConditionNames(types));
    CenterAndShow(t);
    // ConditionActive is read straight after the showing and tells whether a type was chosen.
    if (!t.ConditionActive) {
        platform::ShowMessage("Не задан тип ячеек");
        return;
    }
    const std::optional<std::uint8_t> code = types.ConditionCode(platform::FromQ(t.ComboBox1->currentText()));
    if (!code) {
        platform::ShowMessage("Задан неверный тип ячеек");
        return;
    }
    // Only a check: the context is dropped, and the commands' Prepare reads it again. Unreadable
    // depth fields thus stop the action before the condition dialog opens.
    if (!ReadConditionContext()) return;
    shape.X1 = x1, shape.X2 = x2, shape.Y1 = y1, shape.Y2 = y2;
    shape.SelectionType = *code;
    // The rectangle's stamp is the selection tool's, whichever tool opened it.
    const int tool = TypeMouse;
    // Holds while the modal dialog runs, so whatever it applies sees the selection tool; the
    // user's tool returns once it closes.
    TypeMouse = kToolSelection;
    OpenConditionDialog(*this, w, *code, x, y);
    TypeMouse = tool;
}

// ---------------------------------------------------------------- the named library

void TForm1::OpenNameBoundaryConditions() {
    OpenDialog5->SetFilter("Файлы *.nbc|*.nbc");
    if (!OpenDialog5->Execute(this)) return;
    const std::string name = OpenDialog5->FileName().string();
    if (name.empty()) return;
    try {
        // The whole file is read before any list grows.
        NewRegionFiles(*Region)->LoadNameBoundaryConditions(name);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::ShowSaveNameBoundaryConditionsDialog() {
    TSaveNameBoundCondForm& f = *ConditionWindows().SaveNameBoundCondForm;
    // Each flag tells whether the region has names in that list: with no inlet names the second is
    // false.
    f.Prepare(Region->NumSimpleNames > 0, Region->NumInletNames > 0, Region->NumThermalWallNames > 0);
    CenterAndShow(f);
    if (f.Confirmed) SaveNameBoundaryConditions();
}

// Takes the choices from the dialog's Flags, which still hold after it has closed. Cancelling the
// file dialog leaves an empty name and writes nothing.
void TForm1::SaveNameBoundaryConditions() {
    SaveDialog4->SetFilter("Файлы *.nbc|*.nbc");
    const std::string name = SaveDialog4->AskSaveName(this, ".nbc");
    if (name.empty()) return;
    const std::array<bool, 8> b = ConditionWindows().SaveNameBoundCondForm->Flags();
    try {
        // The eight flags go by position, so their order in Flags and in this call must stay the
        // same.
        NewRegionFiles(*Region)->SaveNameBoundaryConditions(name, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::ShowChangeBoundaryConditionsDialog() {
    TChangeBoundCondForm& f = *ConditionWindows().ChangeBoundCondForm;
    // The form is reused, so its fields are reset before each showing.
    f.InitialParameters();
    CenterAndShow(f);
}

// ---------------------------------------------------------------- statistics

void TForm1::WriteStatisticsFromBuffer() { ConditionWindows().BufferStatisticForm->WriteStatisticFromBuffer(); }

// Without a loaded region there is no grid, which the empty result tells the caller.
std::optional<solver::TProbeGrid> TForm1::StatisticProbeGrid() const {
    if (!Loaded()) return std::nullopt;
    return solver::TProbeGrid{GetNx(), GetNy(), GetNz()};
}

// Draws the probes of one statistic type over the current picture. ProbeMarks picks what belongs
// to the shown section, and nothing is erased first, so marks from earlier calls stay until the
// picture is redrawn.
void TForm1::VisualizeStatisticParameters(int TypeStatistic, bool VisualPoints, bool VisualVolumes) {
    if (TypeStatistic < 1 || TypeStatistic > 5 || !Loaded()) return;
    const solver::TStatisticLists lists = solver::ProbeListsOf(*this, TypeStatistic);
    const solver::TProbeMarks marks = solver::ProbeMarks(GraphSection->Section, lists, VisualPoints, VisualVolumes);
    for (const auto& [x, y] : marks.Points) GraphSection->DrawPoint(x, y);
    for (const auto& b : marks.Boxes)
        GraphSection->DrawChoiseRectangle(b[0], b[1], b[2], b[3], Region->dx, Region->dy, Region->dz);
    // Texts come last, so points and boxes do not cover them.
    for (const solver::TProbeMarkText& t : marks.Texts) GraphSection->DrawPointText(t.x, t.y, t.Text);
    PaintBox1->update();
}

void TForm1::ShowStatisticParametersDialog() {
    solver::TRPeriodForm& f = *ConditionWindows().RPeriodForm;
    try {
        // May throw; the dialog then stays closed and does not show half-set parameters.
        SetFullStatisticParameters();
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    f.SetTypeTask(TypeTask());
    f.LoadStatisticParameters();
    CenterAndShow(f);
}

void TForm1::ShowBesideMainWindow() {
    solver::TVisStatParForm& f = *ConditionWindows().VisStatParForm;
    // Gases 0 to 3 are quantities 1 to 4. With GasStatistic on and only Gas[2] written, just
    // quantity 3 of these is enabled; with it off, none is.
    for (int q = 0; q < 4; ++q) f.SetQuantityEnabled(q + 1, GasStatistic && Gas[static_cast<std::size_t>(q)].STCWriteGas);
    f.SetQuantityEnabled(5, SolidStatistic);
    // The switches above are set before this test, so a window that is already open gets them too.
    // It is then only brought forward and keeps its place.
    if (f.isVisible()) {
        f.activateWindow();
        return;
    }
    platform::ShowBeside(f, *this);
}

void TForm1::ShowStatisticBuffer() {
    // Set before the visibility test, so the statistics tool is chosen again even when the window
    // is already open.
    TypeMouse = kToolStatistics;
    TBufferStatisticForm& f = *ConditionWindows().BufferStatisticForm;
    if (f.isVisible()) {
        f.activateWindow();
        return;
    }
    platform::ShowBeside(f, *this);
}

// Turns a mouse press and release into a probe: a point if both fall in one cell, a volume
// otherwise.
void TForm1::StatisticToolRelease(int pressX, int pressY, int releaseX, int releaseY) {
    if (!Loaded()) return;
    const TEditView view{GraphSection->Coeffitiont, GraphSection->DrawX, GraphSection->DrawY, GraphSection->NumX,
                         GraphSection->NumY};
    const TSectionCell a = EditPixelToCell(view, pressX, pressY), b = EditPixelToCell(view, releaseX, releaseY);
    // Cells are compared, not pixels, so a small slip of the mouse inside one cell still counts as
    // a click.
    if (a.x == b.x && a.y == b.y) {
        // A click that matches no point of the section adds nothing.
        if (const auto p = StatisticPointOfCell(GraphSection->Section, GraphSection->SectionNum, b.x, b.y,
                                                GraphSection->NumX, GraphSection->NumY))
            ConditionWindows().BufferStatisticForm->AddPointStatistic(p->i, p->j, p->k);
        return;
    }
    // The columns go first, then the rows: a drag from cell (3, 5) to (7, 9) is passed as 3, 7, 5,
    // 9.
    AddStatisticVolume(a.x, b.x, a.y, b.y);
}

void TForm1::AddPointStatistic(int x, int y, int z) {
    ConditionWindows().BufferStatisticForm->AddPointStatistic(x, y, z);
}

// Extends the flat drag into a box through the section, with the depth or interval set in the
// window.
void TForm1::AddStatisticVolume(int c1, int c2, int r1, int r2) {
    const std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    TVolumePick pick;
    pick.Section = ctx->Section, pick.SectionNum = ctx->SectionNum;
    // The depth is the condition depth from field 5, not the painting depth from field 4.
    pick.DepthMode = ctx->DepthMode, pick.Depth = ctx->ConditionDepth;
    pick.IntervalBoundary1 = ctx->IntervalBoundary1, pick.IntervalBoundary2 = ctx->IntervalBoundary2;
    pick.Nx = GetNx(), pick.Ny = GetNy(), pick.Nz = GetNz();
    const common::StatisticVolume v = StatisticVolumeOfDrag(pick, c1, c2, r1, r2);
    ConditionWindows().BufferStatisticForm->AddVolumeStatistic(v.i1, v.j1, v.k1, v.i2, v.j2, v.k2);
}

// ---------------------------------------------------------------- selection operations

void TForm1::EditChoiseRectangleBoundaryOperation(int x1, int x2, int y1, int y2, bool OnlyMarked) {
    // The inner method changes cells without drawing, so the redraw is added here; it also runs
    // when the dialog was cancelled.
    EditChoiseRectangleBoundary(x1, x2, y1, y2, OnlyMarked);
    FullRedraw();
}

void TForm1::EditChoiseRectangleBoundary(int x1, int x2, int y1, int y2, bool OnlyMarked) {
    TTpCellForm2* f = forms_.TpCellForm2;
    if (!f) return;
    TCellPainter& painter = ConditionWindows().Painter();
    // The lists were given with the window's forms.
    CenterAndShow(*f);
    if (!f->ConditionActive) {
        platform::ShowMessage("Не задан тип ячеек");
        return;
    }
    // Read after the dialog has closed, so the fields count as they stand when the replacement
    // starts.
    std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    painter.Begin(*ctx);
    // The type to be replaced goes as a code, the new type as the name shown in the second list.
    ReplaceCellTypeInSelection(painter, x1, x2, y1, y2,
                               SelectionNames(*this).ReplaceCode(platform::FromQ(f->ComboBox1->currentText())),
                               platform::FromQ(f->ComboBox2->currentText()), OnlyMarked);
}

void TForm1::EditChoiseRectangleFixCellsType(int x1, int x2, int y1, int y2) {
    solver::TTpCellForm& t = *ConditionWindows().TpCellForm;
    // Every type is offered here, not just those with conditions. EditChoiseRectangleConditions
    // uses the same dialog with its own list, so the list is filled again each time.
    SetItems(t.ComboBox1, SelectionNames(*this).Names());
    CenterAndShow(t);
    if (!t.ConditionActive) {
        platform::ShowMessage("Не задан тип ячеек");
        return;
    }
    const std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    TCellPainter& painter = ConditionWindows().Painter();
    painter.Begin(*ctx);
    SetChoiseRectangleFixCells(painter, *Region, x1, x2, y1, y2,
                               SelectionNames(*this).ReplaceCode(platform::FromQ(t.ComboBox1->currentText())));
    FullRedraw();
}

// Does not redraw; the caller has to, as the ToolButton42 command does.
void TForm1::SetChoiseRectangleMarkBoundaries(int x1, int x2, int y1, int y2) {
    const std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    TCellPainter& painter = ConditionWindows().Painter();
    painter.Begin(*ctx);
    // The namespace must be written out: inside this method the plain name finds the member of the
    // same name, which hides the free function.
    editor::SetChoiseRectangleMarkBoundaries(painter, *Region, x1, x2, y1, y2);
}

void TForm1::ShowSelectionOperationsDialog(int x, int y, int x1, int x2, int y1, int y2) {
    TParametersChoiseRectangleForm& f = *ConditionWindows().ParametersChoiseRectangleForm;
    // The release point and the rectangle are left in the form's fields before it shows, for its
    // operations to use.
    f.x = x, f.y = y, f.x1 = x1, f.x2 = x2, f.y1 = y1, f.y2 = y2;
    CenterAndShow(f);
}


// ---------------------------------------------------------------- fill patterns

void TForm1::ShowFillPatternDialog(int x1, int x2, int y1, int y2) {
    TZalivkaForm& f = *ConditionWindows().ZalivkaForm;
    // The order here is both columns, then both rows, while SetZalivka takes corner by corner. All
    // are plain ints, so the compiler won't notice a swap.
    f.DrawCellX1 = x1, f.DrawCellX2 = x2, f.DrawCellY1 = y1, f.DrawCellY2 = y2;
    CenterAndShow(f);
}

// Called back by the pattern dialog. The context is read on each call, so depth and interval are
// those in the window at that moment, not those at the dialog's opening.
void TForm1::SetZalivka(TFillPattern pattern, int xl, int yl, int x2, int y2, const TPatternParameters& p) {
    const std::optional<TEditContext> ctx = ReadConditionContext();
    if (!ctx) return;
    TCellPainter& painter = ConditionWindows().Painter();
    painter.Begin(*ctx);
    PaintPattern(painter, pattern, xl, yl, x2, y2, p);
    FullRedraw();
}

}  // namespace editor
