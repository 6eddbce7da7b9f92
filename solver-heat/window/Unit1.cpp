/*
 * Turns the gas solver's window into one for heat conduction by overriding the points where the
 * base window asks for its data, parts and texts. HeatWindowData edits the gas window's
 * description, while the New... overrides hand the base the heat versions of the graph section,
 * probes and views. The thermal-constant and time-step commands share the global
 * solver::RegionCell: they cast it to the heat region at every use and treat a failed cast as no
 * region loaded. A changed value goes into the region first, and the stability warning then judges
 * the region's own coefficient.
 */
#include "solver-heat/window/Unit1.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/render/GraphicModul.h"
#include "solver-heat/render/HeatScaner.h"
#include "solver-heat/render/HeatSettings.h"
#include "solver-heat/window/HeatGraphs.h"
#include "solver-heat/window/HeatProbes.h"
#include "solver-heat/window/HeatViews.h"
#include "solver/dialogs/SolverForms.h"
#include "solver/region/RegionManager.h"

namespace solver_heat {

using solver::TSolverWindowData;
using solver::TStartLabel;
using solver::TStartLabelStyle;

// Starts from the gas data, so whatever is not changed below stays as in the gas window. Menu
// entries are looked up by name, and a name that is not found is skipped.
TSolverWindowData HeatWindowData() {
    TSolverWindowData d = solver::GasWindowData();
    d.Caption = "Quorvane Тепловой симулятор: Solver (решатель)";

    // Menu items with no meaning for heat conduction stay hidden.
    for (const char* name : {"N32", "N24", "N19", "N20", "N66", "lpd1", "N51", "N21", "N30", "lpd2", "N68", "N31",
                             "N53", "N54", "N58", "N56", "N57", "N59", "N67"})
        if (platform::TMenuEntry* e = d.Menu.Find(name)) e->Visible = false;
    // The help menu: three first lessons, two plain items for the web pages.
    const char* lessons[3] = {"Квадрат с разными температурами по сторонам", "Объем с подогревом в центре",
                              "Растекание тепла из подогретой области"};
    // k = 0, 1, 2 gives the items N75, N76 and N77. The four items after them, N78 to N81, get no
    // heat lesson and are hidden below.
    for (int k = 0; k < 3; ++k)
        if (platform::TMenuEntry* e = d.Menu.Find("N" + std::to_string(75 + k)))
            e->Caption = QString::fromUtf8(lessons[k]);
    for (int n = 78; n <= 81; ++n)
        if (platform::TMenuEntry* e = d.Menu.Find("N" + std::to_string(n))) e->Visible = false;
    // Both names are taken out before they are added again under N70, so that the new plain items
    // do not meet the gas entries of the same name.
    d.Menu.Remove("N73");
    d.Menu.Remove("N74");
    d.Menu.Item("N70", "N73", QStringLiteral("Интересные примеры моделирования"));
    d.Menu.Item("N70", "N74", QStringLiteral("Задания для самостоятельного выполнения"));

    for (platform::TToolItem& item : d.ToolBars[1])
        if (item.Name == "ToolButton57") item.Hint = QStringLiteral("Контрольный график  T, |q|");

    // The start screen: no section or list loading, six heat examples, two
    // web links; lime headings and aqua links on dark blue, at its own places.
    std::erase_if(d.StartScreen,
                  [](const TStartLabel& l) { return l.Number != 8 && l.Number != 18 && l.Number != 19; });
    // Each row is a label number with its x and y. The rows cover the three numbers the erase
    // above keeps: a number added there needs a row here, or its label stays at its gas position.
    const std::array<int, 3> places[] = {{8, 80, 32}, {18, 98, 58}, {19, 82, 151}};
    for (TStartLabel& label : d.StartScreen)
        for (const auto& [number, x, y] : places)
            if (label.Number == number) {
                label.X = x;
                label.Y = y;
            }
    const char* examples[6] = {"Квадрат с разными температурами по сторонам",
                               "Квадрат с постоянным теплоподводом",
                               "Квадрат с частичной диагональной теплоизоляцией",
                               "Квадрат с подогревом в центре",
                               "Объем с подогревом в центре",
                               "Растекание тепла из подогретой области"};
    const int exampleY[6] = {190, 212, 234, 256, 280, 302};
    d.Examples.clear();
    // The number 20 + i ties a label to its file: for i = 2, label 22 at y = 234 shows the third
    // text and belongs to "Task 3.tpd". The texts, the y values and kHeatExampleFiles must keep
    // the same order and length.
    for (int i = 0; i < 6; ++i) {
        d.StartScreen.push_back({20 + i, examples[i], 98, exampleY[i], true});
        d.Examples.push_back({20 + i, kHeatExampleFiles[i]});
    }
    TStartLabelStyle web{10, true, QColor(255, 0, 255)};
    web.PixelSize = 13;
    d.StartScreen.push_back({26, "Интересные примеры моделирования в интернете", 80, 355, true, web});
    d.StartScreen.push_back({27, "Задания для самостоятельного выполнения", 80, 381, true, web});
    d.StartHeading = {10, true, QColor(0, 255, 0)};
    d.StartHeading.PixelSize = 16;
    d.StartLink = {10, true, QColor(0, 255, 255)};
    d.StartLink.PixelSize = 13;
    d.StartBackground = QColor(0, 30, 45);
    d.ExamplesFolder = "Solver examples";
    d.ExamplesInStartFolder = true;

    // Help lines: the gas course's lines 1..16, then the two web pages.
    std::erase_if(d.HelpLinks,
                  [](const solver::THelpLink& h) { return h.Line > 16 || h.Control.rfind("Label", 0) == 0; });
    // The menu item and the start-screen label of one page carry the same line: 17 for N73 and
    // Label26, 18 for N74 and Label27. The label names repeat the numbers 26 and 27 pushed to the
    // start screen above, so the two places change together.
    for (const auto& [control, line] : {std::pair{"N73", 17}, {"N74", 18}, {"Label26", 17}, {"Label27", 18}})
        d.HelpLinks.push_back({control, line});
    // The heat lessons and pages of the suite's help folder; the full
    // course is the gas solver's guides, which serve both programs.
    const char* documents[18] = {"heat-sides.html",           "heat-volume.html",   "heat-spreading.html",
                                 "heat-examples.html",        "heat-examples.html", "heat-examples.html",
                                 "heat-examples.html",        "guide-start.html",   "guide-files.html",
                                 "guide-scalar.html",         "guide-vectors.html", "guide-line-graphs.html",
                                 "guide-surface-graphs.html", "guide-3d-view.html", "guide-probe-graphs.html",
                                 "guide-video.html",          "heat-examples.html", "heat-tasks.html"};
    // Help links refer to documents by line number, so the order counts: a repeated name still
    // holds its line, and removing it would shift the documents after it.
    for (const char* document : documents) d.HelpList.push_back(std::string("../Help/") + document);
    return d;
}

std::unique_ptr<solver::TGraphSection> TForm1::NewGraphSection(solver::IGraphView& view) const {
    return std::make_unique<TGraphSection>(view);
}

std::unique_ptr<solver::TRegionCell> TForm1::CreateRegionCell() const {
    // A heat region is made for task type 1 without parallel calculation. In other cases the
    // caller gets null.
    if (TypeTask() != 1 || ParallelCalculation) return nullptr;
    return std::make_unique<TRegionCell>();
}

std::unique_ptr<solver::TGraphQuantitySource> TForm1::MakeGraphSource() const {
    return std::make_unique<THeatGraphSource>();
}

std::unique_ptr<solver::IProbeCells> TForm1::NewProbeCells() const { return std::make_unique<THeatProbeCells>(); }

std::unique_ptr<solver::TProbeWindows> TForm1::NewProbeWindows(solver::IProbeHost& host,
                                                               const solver::IProbeCells& cells) const {
    // The lambda is run by the probe windows whenever they need the code, so it follows the draw
    // type chosen at that moment, and gives 0 while there is no graph section. It captures this,
    // so the main window must outlive the probe windows.
    return std::make_unique<THeatProbeWindows>(host, cells, [this] {
        const solver::TGraphSection* g = GraphSection();
        return g ? HeatFluxViewCode(g->DrawType, g->TypeProection(), g->TypeComponent) : 0;
    });
}

void TForm1::WriteOwnDefaultSettings(const std::string& folder) const { WriteHeatDefaultSettings(folder); }

// The index is the place in the counting order, not the cell type: types 4, 5 and 6 are found in
// counts[3], counts[4] and counts[5]. Entry 2 and those from 6 up are not shown.
std::vector<std::string> TForm1::NumberCellsLines(const std::array<int, 9>& counts) const {
    // The region counts its types 0, 1, 4, 5, 6 as simple, adhesion, inlet,
    // container and outlet cells.
    return {"Задача теплопроводности",
            "  расчетные ячейки " + std::to_string(counts[0]),
            "  граничные ячейки",
            "    теплоизолированные " + std::to_string(counts[1]),
            "    с заданным тепловым потоком " + std::to_string(counts[3]),
            "    с заданной температурой " + std::to_string(counts[4]),
            "    с теплообменом " + std::to_string(counts[5])};
}

void TForm1::FillScanLines(std::vector<std::string>& lines, const solver::TScannedCell& cell) const {
    const auto* region = dynamic_cast<const TRegionCell*>(solver::RegionCell.get());
    // The region is asked for the coefficient only for a cell inside it, since the indices of a
    // cell outside would not be valid there. Outside, or without a heat region, the lines get 0.
    const Extended alfa = region && cell.Inside ? region->GetBoundaryAlfa(cell.x, cell.y, cell.z) : 0;
    FillHeatScanerLines(lines, cell, TypeDrawTemperature(), alfa);
}

solver::TViewerFormDvig* TForm1::NewViewerFormDvig(QWidget* parent) const { return new TViewerFormDvig(parent); }

solver::TPlaneVectorsFormDvig* TForm1::NewPlaneVectorsFormDvig(QWidget* parent) const {
    return new TPlaneVectorsFormDvig(parent);
}

std::string TForm1::VectorLengthCaption() const { return "Коэффициент длины векторов теплового потока: "; }

namespace {
// A draw-type label turns bold when chosen: it gets the width of its bold
// text, the type made smaller where that would not fit the narrow box.
void FitDrawTypeLabel(QLabel& label, int width) {
    QFont f = label.font();
    // The font is taken by value, so making it bold for measuring leaves f in its normal weight.
    const auto boldWidth = [&label](QFont font) {
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(label.text());
    };
    // Qt reports a pixel size of -1 for a font set in points, so the size is reduced in the unit
    // the font was given in.
    const bool pixels = f.pixelSize() > 0;
    // At most eight steps, so that a very long text cannot shrink the type without limit: a 12 px
    // font ends at 4 px at the smallest, a point size at about 61 % of its start. A text still too
    // wide is cut at `width` by the resize below.
    for (int step = 0; step < 8 && boldWidth(f) > width; ++step) {
        if (pixels)
            f.setPixelSize(f.pixelSize() - 1);
        else
            f.setPointSizeF(f.pointSizeF() * 0.94);
    }
    // The font is set first, because sizeHint() takes the height from the font in use.
    label.setFont(f);
    label.resize(std::min(width, boldWidth(f) + 1), label.sizeHint().height());
}
}  // namespace

void TForm1::AdjustForm() {
    // The wider column and the heat quantities of the draw-type group.
    GroupBox1->resize(152, GroupBox1->height());
    GroupBox2->resize(151, 130);
    struct Row {
        const char* name;
        const char* text;
        int y;
    };
    for (const Row& r : {Row{"Label2", "Температура", 24}, Row{"Label1", "Вектора тепл. потока ", 47},
                         Row{"Label6", "Модуль тепл. потока", 64}, Row{"Label7", "Проекции тепл. потока", 81},
                         Row{"Label5", "Тип ячеек", 109}})
        if (auto* label = GroupBox2->findChild<QLabel*>(QString::fromLatin1(r.name))) {
            // The text must be in place before the fitting, which measures the label's own text.
            // The room is 151 - 7 - 3 = 141 pixels: the box width less the left offset and a right
            // margin.
            label->setText(QString::fromUtf8(r.text));
            label->move(7, r.y);
            FitDrawTypeLabel(*label, GroupBox2->width() - 7 - 3);
        }
    // Averaging, the velocity switches and the pressure field have no
    // meaning for heat: their (hidden) items do nothing.
    for (const char* name : {"N53", "N54", "N56", "N57", "N67"})
        if (QAction* item = MenuItem(name)) QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
    for (const char* name : {"Label3", "Label4"})
        if (auto* label = GroupBox2->findChild<QLabel*>(QString::fromLatin1(name))) label->hide();
}

void TForm1::SetTypeTask(std::uint8_t value) {
    // The base goes first, so that the heat filters set below are the ones that remain. The
    // dialogs may not exist yet at this call; the test of the open dialog stands for both.
    solver::TForm1::SetTypeTask(value);
    if (value == 1 && OpenDialog1) {
        OpenDialog1->SetFilter("Файлы *.tpd|*.tpd");
        SaveDialog1->SetFilter("Файлы *.tpd|*.tpd");
    }
}

void TForm1::SetLoaded(bool value) {
    // The hiding follows the base call, so whatever the base shows for a loaded region, buttons 58
    // and 59 end up hidden for either value.
    solver::TForm1::SetLoaded(value);
    // No pressure, density or phase-space graphs for heat.
    for (int n : {58, 59})
        if (QToolButton* b = ToolButton(n)) b->hide();
}

void TForm1::ArrangeControls() {
    // The base places the bars first; only their x is replaced below, and y is read back from that
    // placement.
    solver::TForm1::ArrangeControls();
    // The small tool bars start at the left edge of the wider section box.
    for (platform::TToolPanel* bar : {ToolBar2, ToolBar4, ToolBar5}) bar->move(GroupBox1->x(), bar->y());
}

// ---------------------------------------------------------------- commands

void TForm1::SetTemperatureConstForm(TTemperatureConstForm* form) { constForm_ = form; }

TTemperatureConstForm* TForm1::TemperatureConstForm() {
    // constForm_ is the dialog in use and owns nothing; ownForm_ owns the one made here on first
    // need. A dialog given from outside is used instead, and its owner must keep it alive as long
    // as the window may open it.
    if (!constForm_) {
        ownForm_ = std::make_unique<TTemperatureConstForm>(this);
        constForm_ = ownForm_.get();
    }
    return constForm_;
}

void TForm1::N8Click() {
    auto* region = dynamic_cast<TRegionCell*>(solver::RegionCell.get());
    if (!region) return;
    TTemperatureConstForm* form = TemperatureConstForm();
    // The host and the current constants are set before exec(), which blocks until the dialog
    // closes: the dialog hands its values back through SetTermalCoeffitionts of this host.
    form->SetHost(this);
    Extended l = 0, c = 0, r = 0;
    region->GetTermalCoeffitions(l, c, r);
    form->SetConstants(l, c, r);
    platform::CenterOn(form, this);
    form->exec();
}

void TForm1::SetTermalCoeffitionts(Extended l, Extended c, Extended r) {
    auto* region = dynamic_cast<TRegionCell*>(solver::RegionCell.get());
    if (!region) return;
    // The constants go in before the check, because WarnUnstable reads the coefficient from the
    // region.
    region->SetTermalCoeffitions(l, c, r);
    WarnUnstable();
}

void TForm1::ChangeTimeStep() {
    if (dynamic_cast<TRegionCell*>(solver::RegionCell.get())) solver::TForm1::ChangeTimeStep();
}

std::string TForm1::TimeStepPastBound(Extended dt) const {
    // The explicit scheme's bound is known: the refusal names it.
    return solver_heat::StepPastBoundRefusal(dt, LargestStableStep());
}

void TForm1::SetTimeStep(Extended dt) {
    // The step is stored even when it is unstable: the warning informs the user and takes nothing
    // back.
    if (auto* region = dynamic_cast<TRegionCell*>(solver::RegionCell.get())) region->Set_dt(dt);
    WarnUnstable();
}

Extended TForm1::LargestStableStep() const {
    const auto* region = dynamic_cast<const TRegionCell*>(solver::RegionCell.get());
    if (!region) return 0;
    // The bound follows from the thermal diffusivity and the cell sizes; the last argument tells
    // the rate whether the task is two-dimensional. The current time step does not enter.
    return solver_heat::LargestStableStep(HeatStepRate(region->GetATemperature(), region->Getdx(), region->Getdy(),
                                                       region->Getdz(), region->GetTypeDimmensionTask() == 2));
}

void TForm1::WarnUnstable() const {
    const auto* region = dynamic_cast<const TRegionCell*>(solver::RegionCell.get());
    // A negative coefficient of the cell itself marks an explicit step past the bound. At exactly
    // zero the step is on the bound and no message appears.
    if (!region || !(region->Get_c_cf() < 0)) return;
    platform::ShowMessage(UnstableStepText(LargestStableStep()));
}

}  // namespace solver_heat
