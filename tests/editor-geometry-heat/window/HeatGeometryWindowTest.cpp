// The heat geometry editor's window offscreen: the start page, captions
// and languages, its examples, the cell types after a load, the thermal
// constants dialog, the calculation file and the help list.
#include <gtest/gtest.h>

#include <tuple>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <QPlainTextEdit>
#include "editor-geometry-heat/window/HeatGeometryWindowRules.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "platform/HelpList.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "solver-heat/dialogs/TemperatureConstForm.h"
#include "solver/dialogs/SmallDialogs.h"
#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace {

namespace fs = std::filesystem;
using editor_geometry_heat::testing::HeatGeometryWindowTest;
using namespace editor_geometry_heat;

// Gives UTF-8, the encoding in which the Russian captions are compared with the literals below.
std::string Text(const QString& s) { return s.toStdString(); }

// Keeps the order of the box, so a comparison with a list checks the order of the choices as well.
std::vector<std::string> Items(const QComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(Text(box.itemText(i)));
    return items;
}

TEST_F(HeatGeometryWindowTest, StartsOnItsWelcomePageWithTheHeatCaptionsAndNoTextGeometry) {
    // With this content the captions are expected in Russian; the next test writes "english" and
    // expects a translated window. The file has to be there before the window opens.
    WriteParameter("base.txt", "5423789\r\n");
    OpenHeat();
    EXPECT_EQ(Text(form->windowTitle()), kHeatGeometryCaption);
    const QColor page(0, 30, 45);
    for (int n : {6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) {
        // Asserted rather than expected, because the next lines dereference the label.
        ASSERT_NE(form->Label(n), nullptr) << n;
        EXPECT_TRUE(form->Label(n)->isVisible()) << n;
        EXPECT_EQ(form->Label(n)->palette().color(QPalette::Window), page) << n;
    }
    // Label gives null for a number that has no control, which is how the missing labels are told
    // from hidden ones.
    for (int n = 28; n <= 34; ++n) EXPECT_EQ(form->Label(n), nullptr) << n;
    for (const THeatGeometryExample& e : HeatGeometryExamples())
        EXPECT_EQ(Text(form->Label(e.Label)->text()), e.Caption);
    EXPECT_EQ(Items(*form->ComboBox1), (std::vector<std::string>{"Solid body", "Adiabatic", "Temperature", "Heat flow",
                                                                 "Temp Alfa", "Fix", "Unfix", "Mark", "Unmark"}));
    // These entries still exist and are only invisible, unlike the next group, for which MenuItem
    // gives null.
    for (const char* hidden : {"Loadgeometryfromtext1", "Savemarkedcellstotext1", "N78", "N79", "N80", "N81"})
        EXPECT_FALSE(form->MenuItem(hidden)->isVisible()) << hidden;
    for (const char* gone : {"N68", "N87", "N93", "N101"}) EXPECT_EQ(form->MenuItem(gone), nullptr) << gone;
    EXPECT_EQ(Text(form->MenuItem("N73")->text()), "Интересные примеры моделирования");
    // A null menu means that the entry is a plain command without a submenu.
    EXPECT_EQ(form->MenuItem("N73")->menu(), nullptr);
    EXPECT_EQ(form->MenuItem("N74")->menu(), nullptr);
    EXPECT_EQ(Text(form->Label(1)->text()), "Вектора тепл. потока");
    EXPECT_EQ(form->SaveDialog2->Filter(), "Расчетные файлы *.tpd|*.tpd");
    // Comparing with an empty list, rather than testing a flag, makes a failing run print every
    // layout fault found.
    EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
    testsupport::SaveScreenshot(form->grab().toImage(), "heat-geometry-editor-start");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(HeatGeometryWindowTest, TheCaptionListOf170LinesEndsOnGroupBox5AndOursIsEnglish) {
    std::string list;
    // Each line carries its own number, so a control that took the wrong line shows at once which
    // one it took.
    for (int n = 1; n <= kHeatCaptionListLines; ++n) list += "line " + std::to_string(n) + "\r\n";
    WriteParameter("base.txt", "english\r\n");
    WriteParameter("f1", list);
    OpenHeat();
    const std::pair<std::string, int> lands[] = {
        {"ToolButton1", 1}, {"ToolButton52", 51}, {"N1", 52},       {"N67", 118},     {"N70", 119},
        {"N86", 135},       {"Label1", 136},      {"Label27", 162}, {"Button1", 163}, {"GroupBox5", 170}};
    for (const auto& [control, line] : lands) {
        SCOPED_TRACE(control);
        const std::string want = "line " + std::to_string(line);
        // The control's kind is read from its name, and the number follows the prefix:
        // "ToolButton52" without its first 10 characters is 52, "Label27" without its first 5 is
        // 27. Tool buttons carry their caption as a tooltip, the other kinds as text or title.
        if (control.rfind("ToolButton", 0) == 0)
            EXPECT_EQ(Text(form->ToolButton(std::stoi(control.substr(10)))->toolTip()), want);
        else if (control[0] == 'N')
            EXPECT_EQ(Text(form->MenuItem(control)->text()), want);
        else if (control.rfind("Label", 0) == 0)
            EXPECT_EQ(Text(form->Label(std::stoi(control.substr(5)))->text()), want);
        else if (control == "Button1")
            EXPECT_EQ(Text(form->Button1->text()), want);
        else
            EXPECT_EQ(Text(form->GroupBox(5)->title()), want);
    }
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    // The bundled list is checked on a new window, so the first one is closed before the numbered
    // list is replaced.
    CloseHeat();

    // The bundled list: its lines name the controls of this window, nothing is cut.
    fs::copy_file(testsupport::SourceDir() / "editor-geometry-heat" / "parameters" / "f1",
                  fs::current_path() / "EditorParameters" / "f1", fs::copy_options::overwrite_existing);
    OpenHeat();
    EXPECT_EQ(Text(form->MenuItem("N19")->text()), "Create region");
    EXPECT_EQ(Text(form->Label(20)->text()), "Square with different temperatures on its sides");
    EXPECT_EQ(Text(form->Label(27)->text()), "Exercises");
    EXPECT_EQ(Text(form->GroupBox(5)->title()), "BC parameters");
    EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
    // A loaded region changes the page, so the layout is checked a second time, now with Label1
    // and the longer English texts in use.
    CreateThroughDialog(Heat());
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    EXPECT_EQ(Text(form->Label(1)->text()), "Heat flux vectors");
    EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(HeatGeometryWindowTest, EachTaskOpensFromItsLabelInTheStartFolderAndTheTypeListReadsAdiabatic) {
    // The examples must lie in the start folder before a label is used, because the labels open
    // them from there.
    CopyExamples();
    // The gas editor's examples beside the start folder are not the heat ones.
    fs::create_directories(Folder() / "Examples");
    OpenHeat();
    // One example is opened through the label's click handler. The loop then skips opening it
    // again, which works only while the entry with label 20 stands first in the table; at any
    // other place the region name checked there would be that of the example before it.
    form->Label(20)->OnClick();
    for (const THeatGeometryExample& e : HeatGeometryExamples()) {
        SCOPED_TRACE(e.File);
        if (e.Label != 20) Form().OpenExample(e.Label);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        ASSERT_TRUE(form->Loaded());
        // The name is the full path inside the start folder, which proves that the file was not
        // taken from the source tree or from the gas examples.
        EXPECT_EQ(fs::path(form->RegionName), fs::current_path() / kHeatExamplesFolder / e.File);
        EXPECT_EQ(Text(form->windowTitle()), std::string(kHeatGeometryCaption) + " - " + form->RegionName);
        EXPECT_EQ(Text(form->ComboBox1->currentText()), "Adiabatic");
        // The welcome page's labels must be gone once a region is open; 20 and 27 stand for its
        // examples and its exercises.
        EXPECT_FALSE(form->Label(20)->isVisible());
        EXPECT_FALSE(form->Label(27)->isVisible());
        EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
        // In the temperature map.
        form->Label(2)->OnClick();
        testsupport::SaveScreenshot(form->grab().toImage(), "heat-geometry-editor-" + fs::path(e.File).stem().string());
    }
}

TEST_F(HeatGeometryWindowTest, TheThermalConstantsDialogShowsTheSolidsConstantsAndItsOkStoresThem) {
    OpenHeat();
    CreateThroughDialog(Heat());
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    auto* dialog = Form().ThermalConstantsForm();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(form->MenuItem("N22")->isEnabled());
    std::vector<std::string> shown;
    // The handler is set before the menu entry is triggered, since it has to act while the modal
    // dialog is open. It reads the three fields before overwriting them, so `shown` holds the
    // start values.
    OnModal([&](QDialog&) {
        for (QLineEdit* e : {dialog->Edit1, dialog->Edit2, dialog->Edit3}) shown.push_back(Text(e->text()));
        dialog->Edit1->setText("8000");
        dialog->Edit2->setText("50");
        dialog->Edit3->setText("500");
        dialog->Button1->click();
    });
    form->MenuItem("N22")->trigger();
    // Density, conductivity, heat capacity: the start values.
    EXPECT_EQ(shown, (std::vector<std::string>{"7800", "0.2", "0.3"}));
    // A reference to the live region, so the check after the second dialog sees what that dialog
    // left behind. The fields map crosswise: Edit1 is the density, Edit2 the conductivity and
    // Edit3 the heat capacity.
    const TRegionCell& r = Form().HeatRegion();
    EXPECT_EQ(r.Lambda, 50);
    EXPECT_EQ(r.cp, 500);
    EXPECT_EQ(r.Density, 8000);
    // Cancel changes nothing.
    OnModal([&](QDialog&) {
        // The value is typed and then dropped with the second button; a dialog that stored its
        // fields while they were edited would leave 1 here instead of 50.
        dialog->Edit2->setText("1");
        dialog->Button2->click();
    });
    form->MenuItem("N22")->trigger();
    EXPECT_EQ(r.Lambda, 50);
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(HeatGeometryWindowTest, TheDefaultHelpListIsTheBundledOneAndOpensTheHeatAndGeometryPages) {
    OpenHeat();
    const fs::path list = fs::current_path() / "EditorParameters" / "fh";
    // The test does not write this list itself, and the link checks below read from it.
    ASSERT_TRUE(fs::exists(list));
    std::vector<std::string> bundled;
    {
        platform::TextReader f(testsupport::SourceDir() / "editor-geometry-heat" / "parameters" / "fh");
        while (!f.Eof()) bundled.push_back(f.ReadLine());
    }
    // The list exists twice, as a file in the source tree and as lines in the program, so a change
    // to one has to be made in the other.
    EXPECT_EQ(bundled, HeatHelpLines());
    // Links are counted from 1. Each must begin with "../Help/", whose 8 characters are cut off to
    // find the page in the source tree: "../Help/heat-sides.html" is looked up as
    // help/heat-sides.html.
    for (int n = 1; n <= kHeatHelpLinks; ++n) {
        const std::string line = platform::HelpLink(list, n);
        ASSERT_EQ(line.rfind("../Help/", 0), 0u) << line;
        EXPECT_TRUE(fs::exists(testsupport::SourceDir() / "help" / line.substr(8))) << n << " " << line;
    }
    const std::pair<const char*, const char*> pages[] = {{"N75", "heat-sides.html"},
                                                         {"N76", "heat-volume.html"},
                                                         {"N77", "heat-spreading.html"},
                                                         {"N82", "geometry-start.html"},
                                                         {"N86", "geometry-control-regions.html"},
                                                         {"N73", "heat-examples.html"},
                                                         {"N74", "heat-tasks.html"},
                                                         {"Label26", "heat-examples.html"},
                                                         {"Label27", "heat-tasks.html"}};
    for (const auto& [control, page] : pages) {
        // Stays 0 when the table does not name the control; real links start at 1.
        int line = 0;
        for (const auto& [name, n] : HeatHelpLinkControls())
            if (name == control) line = n;
        EXPECT_EQ(platform::HelpLink(list, line), std::string("../Help/") + page) << control;
    }
    // Only the presence of a handler is checked here; the pages behind both labels were compared
    // through the list above.
    ASSERT_TRUE(form->Label(26)->OnClick);
    ASSERT_TRUE(form->Label(27)->OnClick);
}

// The window's dialogs are the heat ones: the new-region dialog with its
// heat steps and shells, the cell-count report in heat words.
TEST_F(HeatGeometryWindowTest, TheNewRegionDialogAndTheCellCountReportAreTheHeatOnes) {
    OpenHeat();
    std::vector<std::string> start;
    OnModal([&](QDialog&) {
        // Read before FillCreateForm overwrites the fields, so these are the steps the dialog
        // itself proposes.
        start = {Text(CreateForm().Edit4->text()), Text(CreateForm().Edit7->text())};
        // A shell one cell thick round 8 × 6 cells has 2·8 + 2·6 − 4 = 24 cells, the number the
        // report is expected to end with.
        FillCreateForm(Heat({.X = "8", .Y = "6", .Dx = "0.1", .Dt = "2", .Boundary = "Temperature"}));
        CreateForm().Button1->click();
    });
    form->MenuItem("N19")->trigger();
    EXPECT_EQ(start, (std::vector<std::string>{"0.1", "2"}));
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    // The chooser goes to "Adiabatic" although the shell was made of Temperature cells: the
    // dialog's choice does not carry over.
    EXPECT_EQ(Text(form->ComboBox1->currentText()), "Adiabatic");
    // Cell (1, 3) lies on the west side and so in the shell, while (4, 3) lies inside the body.
    EXPECT_EQ(form->Region->Pole.TypeCell(1, 3, 1), kTemperature);
    EXPECT_EQ(form->Region->Pole.TypeCell(4, 3, 1), kSolidBody);
    EXPECT_EQ(form->Region->dt, 2);
    std::vector<std::string> shown;
    OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<solver::TInformationForm&>(d);
        for (const QString& l : f.Memo1->toPlainText().split('\n')) shown.push_back(Text(l));
    });
    form->MenuItem("N33")->trigger();
    // front and back on an empty vector are undefined, so the report must have at least one line
    // before they are used.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Задача теплопроводности");
    // The 8 × 6 shell, corners included (the check has not run).
    EXPECT_EQ(shown.back(), "    Temperature 24");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// "Начальные улсовия": the heat condition dialog gives the body's start
// temperature by its unit box, and the calculation file writes it for
// every solid cell without a condition of its own.
TEST_F(HeatGeometryWindowTest, TheInitialTemperatureComesFromTheHeatDialogInKelvin) {
    OpenHeat();
    CreateThroughDialog(Heat());
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    std::string caption;
    OnModal([&caption](QDialog& d) {
        // The cast to a reference throws if another dialog opens, so the type of the window is
        // checked along with its fields.
        auto& f = dynamic_cast<solver_heat::TInletCondForm&>(d);
        caption = Text(f.windowTitle());
        f.Edit4->setText(QStringLiteral("20"));
        f.ComboBox2->setCurrentText(QStringLiteral("C"));
        f.Button1->click();
    });
    form->MenuItem("N15")->trigger();
    EXPECT_EQ(caption, "Начальные условия");
    // 20 °C is stored as 20 + 273 = 293 K, without the fraction of 273.15. Entry 0 is the
    // condition of solid cells that have none of their own.
    EXPECT_EQ(Form().HeatRegion().SimpleConditions[0].E, 293);
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// Both layouts carry the same extension and version: each bundled file is
// refused by the other editor with a message, and the open region stays.
TEST_F(HeatGeometryWindowTest, EachBundledGeometryFileIsRefusedByTheOtherEditor) {
    // `heatEditor` names the editor that tries to open the file, not the one the file belongs to,
    // so the lists below are paired crosswise: gas examples with true, heat examples with false.
    struct Case {
        bool heatEditor;
        fs::path file;
    };
    std::vector<Case> cases;
    for (const editor_geometry::TGeometryExample& e : editor_geometry::GeometryExamples())
        cases.push_back({true, testsupport::SourceDir() / "examples" / e.File});
    for (const THeatGeometryExample& e : HeatGeometryExamples())
        cases.push_back({false, testsupport::SourceDir() / "examples" / "HeatGeometry" / e.File});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        if (c.heatEditor)
            OpenHeat();
        else
            OpenGeometry();
        // Its own file first: it opens without a message.
        auto& geometry = static_cast<editor_geometry::TForm1&>(*form);
        const fs::path own = c.heatEditor ? testsupport::SourceDir() / "examples" / "HeatGeometry" / "Task 1.rgm"
                                          : testsupport::SourceDir() / "examples" / "Ударная волна.rgm";
        ASSERT_TRUE(geometry.LoadRegion(own.string())) << messages.Last();
        // Size, title and name are taken from the region that opened properly, and must be the
        // same after the refusal. A loader that changed the region before finding the mismatch
        // would fail here.
        const int nx = form->GetNx(), ny = form->GetNy(), nz = form->GetNz();
        const std::string title = Text(form->windowTitle());
        // Cleared so that the count of one below covers the refusal alone.
        messages.Clear();
        EXPECT_FALSE(geometry.LoadRegion(c.file.string()));
        EXPECT_EQ(messages.Count(), 1u);
        EXPECT_EQ(form->RegionName, own.string());
        EXPECT_EQ(Text(form->windowTitle()), title);
        EXPECT_EQ(std::make_tuple(form->GetNx(), form->GetNy(), form->GetNz()), std::make_tuple(nx, ny, nz));
        // Serves both editors: after the gas window `heatWindows` is already empty, its reset does
        // nothing, and only the base's closing remains.
        CloseHeat();
        messages.Clear();
    }
}

// The likeliest to pass for the other layout: a flat region of one type
// code 1 (every run "1" and "1", the other layout's extra line a valid
// choice), saved by one editor and opened by the other.
TEST_F(HeatGeometryWindowTest, AFlatRegionOfWallsAloneIsRefusedByTheOtherEditorToo) {
    for (const bool heatWrites : {true, false}) {
        SCOPED_TRACE(heatWrites ? "heat file in the gas editor" : "gas file in the heat editor");
        if (heatWrites)
            OpenHeat();
        else
            OpenGeometry();
        CreateThroughDialog(heatWrites ? Heat({.X = "4", .Y = "3", .Dx = "0.1", .Dt = "2", .Boundary = "Adiabatic"})
                                       : TDialogInput{.X = "4", .Y = "3"});
        ASSERT_TRUE(form->Loaded()) << messages.Last();
        // The cells are written straight into the region, body included, because the dialog makes
        // only the shell of type 1.
        editor::TRegionBase& r = *form->Region;
        for (int x = 1; x <= r.Nx; ++x)
            for (int y = 1; y <= r.Ny; ++y) r.Pole.TypeCell(x, y, 1) = 1;
        // The name is given without an extension; saving adds ".rgm", and the checks below append
        // it themselves.
        const fs::path file = Folder() / (heatWrites ? "walls-heat" : "walls-gas");
        AnswerFile(file);
        form->MenuItem("N7")->trigger();
        ASSERT_TRUE(fs::exists(file.string() + ".rgm")) << messages.Last();
        // Both editors use the same `form` member, so the writer's window is closed before the
        // reader's opens.
        CloseHeat();
        if (heatWrites)
            OpenGeometry();
        else
            OpenHeat();
        messages.Clear();
        // The cast goes to the gas editor's form, which serves in both directions; Form() would be
        // right only when the heat window is open.
        EXPECT_FALSE(static_cast<editor_geometry::TForm1&>(*form).LoadRegion(file.string() + ".rgm"));
        EXPECT_EQ(messages.Count(), 1u);
        // The second window has no region yet, so a refused file must not leave a partly read one
        // behind.
        EXPECT_FALSE(form->Loaded());
        CloseHeat();
    }
}

// The heat solver has no layout for the gas types and no diffusivity without
// the three constants: the check names the cause and writes nothing.
TEST_F(HeatGeometryWindowTest, TheCalculationFileRefusesGasTypesAndConstantsNotAboveZero) {
    struct Case {
        const char* what;
        std::uint8_t type;  // painted into cell (4, 4, 1); 0 keeps the body
        Extended lambda, cp, density;
        const char* names;
    };
    // Each row breaks one thing, so the message can have one cause. The first four paint a gas
    // type and keep the start constants 0.2, 0.3 and 7800; the last three keep the body and spoil
    // one constant. Zero is tried for λ and ρ and a negative value for cp, so both sides of "not
    // above zero" are met.
    const Case cases[] = {
        {"type 2", 2, 0.2, 0.3, 7800, "(4, 4, 1)"}, {"Inlet/Outlet", 7, 0.2, 0.3, 7800, "Inlet/Outlet"},
        {"Opening", 8, 0.2, 0.3, 7800, "Opening"},  {"Porosity", 9, 0.2, 0.3, 7800, "Porosity"},
        {"lambda 0", 0, 0, 0.3, 7800, "λ"},         {"cp below zero", 0, 0.2, -1, 7800, "cp"},
        {"density 0", 0, 0.2, 0.3, 0, "ρ"},
    };
    OpenHeat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one window, and a new region for each removes the cell painted by the
        // case before.
        CreateThroughDialog(Heat());
        ASSERT_TRUE(form->Loaded()) << messages.Last();
        // Written straight into the region, as the heat editor's chooser does not offer the gas
        // types.
        if (c.type != 0) form->Region->Pole.TypeCell(4, 4, 1) = c.type;
        Form().SetTermalCoeffitionts(c.lambda, c.cp, c.density);
        // The answer for the file dialog is set and old messages are dropped before the command
        // runs, so the single message counted below is the refusal.
        messages.Clear();
        const fs::path name = Folder() / c.what;
        AnswerFile(name);
        form->MenuItem("N13")->trigger();
        EXPECT_FALSE(fs::exists(name.string() + ".tpd"));
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_NE(messages.Last().find(c.names), std::string::npos) << messages.Last();
        // The flag must stay false after a refusal, and the hand-off button is then expected to
        // ask instead of passing a file on.
        EXPECT_FALSE(Form().HeatRegion().CalculationRegionSaved);
        // Nothing to hand off: the question, answered "no".
        messages.Clear();
        // The answer is queued before the click, because the question is asked while the click is
        // being handled.
        messages.Answer(platform::Answer::No);
        form->ToolButton(34)->click();
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), editor_geometry::kHandOffNoCalculationFile);
        // The start folder is shared by all cases, so this also shows that no earlier case left a
        // hand-off file.
        EXPECT_FALSE(fs::exists(fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt"));
    }
}

}  // namespace
