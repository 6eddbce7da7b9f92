// The check before a calculation file, the calculation file itself and the
// gas solver reading, stepping and saving what the editor wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "editor/region/EditorConditionLists.h"
#include "editor/region/RegionHost.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/editor/region/SolverReadsExpect.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TRegionCell;
using editor::TRegionFiles;
using editortest::Paint;
using editortest::PaintBox;
using regiontest::Lines;

const char* const kMissing = "Недопустимая ошибка: заданы не все граничные условия";
const char* const kBorder = "Недопустимая ошибка: расчетные ячейки на границе расчетной области";
const char* const kSteps = "Недопустимая ошибка: не заданы шаги аппроксимации: dt, dx, dy, dz";

class EditorCheckTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    TRegionFiles files{region};
    testsupport::MessageCapture messages;

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages.All()) t.push_back(m.text);
        return t;
    }
    // A 2-D region of gas with a wall shell, as a new region holds it.
    void Shell2D(int nx, int ny) {
        editortest::NewRegion(region, nx, ny, 1);
        PaintBox(region, 1, nx, 1, ny, 1, 1, 1);
        PaintBox(region, 2, nx - 1, 2, ny - 1, 1, 1, 0);
    }
};

TEST_F(EditorCheckTest, CornerWallsTouchingNoGasLeaveTheRegion) {
    Shell2D(5, 4);
    EXPECT_TRUE(files.CheckCalculationRegion());
    EXPECT_TRUE(messages.All().empty());
    for (const auto& [i, j] : {std::pair{1, 1}, {5, 1}, {1, 4}, {5, 4}}) EXPECT_EQ(region.Pole.TypeCell(i, j, 1), 3);
    EXPECT_EQ(region.Pole.TypeCell(1, 2, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(3, 4, 1), 1);
}

TEST_F(EditorCheckTest, GasIsClosedByWalls) {
    editortest::NewRegion(region, 4, 4, 1);
    PaintBox(region, 1, 4, 1, 4, 1, 1, 3);
    Paint(region, 0, 2, 1, 3);  // a None cell in the fictive layer
    Paint(region, 1, 2, 1, 0);  // gas on the face
    Paint(region, 2, 2, 1, 0);
    EXPECT_FALSE(files.CheckCalculationRegion());
    EXPECT_EQ(Texts(), std::vector<std::string>{kBorder});
    EXPECT_EQ(region.Pole.TypeCell(3, 2, 1), 1);  // None cell beside gas
    EXPECT_EQ(region.Pole.TypeCell(2, 3, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(0, 2, 1), 1);  // the fictive layer beside the face
    EXPECT_EQ(region.Pole.TypeCell(3, 3, 1), 3);  // only a corner away from gas
}

TEST_F(EditorCheckTest, BoundaryCellsNeedGasAndConditions) {
    Shell2D(6, 5);
    Paint(region, 1, 3, 1, 4);  // inlet beside gas without condition
    Paint(region, 6, 1, 1, 4);  // inlet in a corner: no gas beside it
    Paint(region, 6, 5, 1, 6);  // outlet in a corner: stays
    Paint(region, 6, 3, 1, 6, editortest::AddFull(region, editor::kOutletKind, editortest::Full(0, 0, 0, 288, 1e5, 1)));
    region.ConstantDeterm = false;
    EXPECT_FALSE(files.CheckCalculationRegion());
    EXPECT_EQ(region.Pole.TypeCell(6, 1, 1), 3);
    EXPECT_EQ(region.Pole.TypeCell(6, 5, 1), 6);
    // Several problems: each message once, in order.
    // The inlet beside gas at (1, 3, 1) and the corner outlet lack a condition.
    EXPECT_EQ(Texts(), (std::vector<std::string>{editor::MissingConditionsMessage(2, 1, 3, 1), kSteps}));
    EXPECT_EQ(Texts()[0].rfind(std::string(kMissing) + ". Без условия ячеек: 2, первая (1, 3, 1). ", 0), 0u);
}

TEST_F(EditorCheckTest, StepsMustBeSet) {
    struct Case {
        bool determined;
        Extended dz;
        bool ok;
    };
    for (const Case c : {Case{true, 0.01, true}, Case{false, 0.01, false}, Case{true, 1e-18, false}}) {
        Shell2D(4, 4);
        region.ConstantDeterm = c.determined;
        region.dz = c.dz;  // tested in 2-D regions too
        messages.Clear();
        EXPECT_EQ(files.CheckCalculationRegion(), c.ok);
        EXPECT_EQ(Texts(), c.ok ? std::vector<std::string>{} : std::vector<std::string>{kSteps});
    }
}

TEST_F(EditorCheckTest, AConditionTheListDoesNotHoldIsMissing) {
    Shell2D(4, 4);
    Paint(region, 2, 2, 1, 0, 3);
    Paint(region, 3, 2, 1, 0, 4);
    EXPECT_FALSE(files.CheckCalculationRegion());
    EXPECT_EQ(Texts(), std::vector<std::string>{editor::MissingConditionsMessage(2, 2, 2, 1)});
}

TEST_F(EditorCheckTest, AWindowThatCanShowTheCellsWithoutConditionIsOfferedToOnlyThen) {
    struct THost : editor::TRegionHost {
        void SetTypeTask(int) override {}
        void SetFullStatisticParameters() override {}
        bool CanShowCellsWithoutConditions() const override { return true; }
        void ShowCellsWithoutConditions() override { ++shown; }
        int shown = 0;
    } host;
    TRegionFiles offering(region, &host);
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        Shell2D(4, 4);
        Paint(region, 2, 2, 1, 0, 3);
        messages.Clear();
        messages.Answer(answer);
        const int before = host.shown;
        EXPECT_FALSE(offering.CheckCalculationRegion());
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), editor::MissingConditionsMessage(1, 2, 2, 1) + " Показать ячейки без ГУ?");
        EXPECT_EQ(host.shown - before, answer == platform::Answer::Yes ? 1 : 0);
    }
}

class EditorCalculationFileTest : public EditorCheckTest {
protected:
    std::vector<std::string> FileLines(const std::string& name) const { return editortest::SplitLines(ReadFile(name)); }
};

TEST_F(EditorCalculationFileTest, LayoutOfASmallRegion) {
    // 3 × 3 × 1: walls around one gas cell with the default condition.
    editortest::NewRegion(region, 3, 3, 1);
    PaintBox(region, 1, 3, 1, 3, 1, 1, 1);
    Paint(region, 2, 2, 1, 0);
    region.SimpleConditions[0] = editortest::Full(0, 0, 0, 288, 101320, 1.225);
    WriteFile("StatisticParameters.txt", "0\r\n0\r\n1\r\n5\r\n");
    files.SaveCalculationRegion("small.lpd");
    EXPECT_TRUE(region.CalculationRegionSaved);
    Lines expected;
    expected("Version").Int(3).Int(3).Int(3).Int(1).Int(0);
    // Corners became None cells; every column is one run.
    for (const int type : {3, 1, 3, 1, 0, 1, 3, 1, 3}) expected.Int(1).Int(type);
    expected.Fixed(0).Fixed(0).Fixed(0).Fixed(288 * 709.1067).Fixed(101320).Fixed(1.225);
    expected.Int(1).Int(1).Int(1).Sci(0.01).Sci(0.01).Sci(0.01).Sci(1e-6).Int(0).Sci(1200).Sci(0.22);
    // The whole section as the solver writes it: statistics off, the solid
    // flag, NonWriteGasT with its period, three flags.
    expected("StatisticInfo").Int(0).Int(0).Int(1).Int(5).Int(0).Int(0).Int(0);
    EXPECT_EQ(ReadFile("small.lpd"), expected.Text());
    EXPECT_NEAR(std::stod(FileLines("small.lpd")[27]), 204222.7296, 1e-9);
}

TEST_F(EditorCalculationFileTest, ValueLinesByType) {
    for (const bool differAlfa : {false, true}) {
        editortest::KnownRegion(region, differAlfa);
        files.SaveCalculationRegion("known.lpd");
        const auto lines = FileLines("known.lpd");
        // A column of one type is one pair: the wall column at (1, 1) left
        // the region as None cells.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 8), (std::vector<std::string>{"4", "3"}));
        // Thermal walls: one value line without DifferAlfa, two with it.
        std::size_t thermal = 0;
        for (std::size_t n = 1; n < lines.size(); ++n) thermal += lines[n] == "400.000000000000000";
        EXPECT_EQ(thermal, 12u);
        std::size_t alfa = 0;
        for (const auto& l : lines) alfa += l == "25.000000000000000";
        EXPECT_EQ(alfa, differAlfa ? 12u : 0u);
    }
}

TEST_F(EditorCalculationFileTest, ProbesAreCopiedAsTheSettingsHoldThem) {
    editortest::KnownRegion(region, false);
    solver::StatisticParameters s = editortest::KnownStatistics();
    s.Gas[solver::kQuantityT].STCGasPoints[2] = {40, 50, 60};  // outside the grid
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 3;
    solver::SaveStatisticParametersFile("StatisticParameters.txt", s, solver::StatisticForm::Full);
    files.SaveCalculationRegion("probes.lpd");
    const std::string text = ReadFile("probes.lpd");
    Lines section;
    section("StatisticInfo").Int(1).Int(10).Int(0);
    section.Int(1).Int(1).Int(2).Int(2).Int(2).Int(2).Int(40).Int(50).Int(60).Int(1).Int(2).Int(2).Int(2).Int(5).Int(4).Int(3);
    section.Int(1).Int(0);
    section.Int(1).Int(1).Int(2).Int(2).Int(2).Int(2).Int(4).Int(3).Int(3).Int(1).Int(2).Int(2).Int(2).Int(5).Int(4).Int(3);
    section.Int(0).Int(0);
    section.Int(1).Int(1).Int(3).Int(0).Int(0).Int(0);
    EXPECT_EQ(text.substr(text.find("StatisticInfo")), section.Text());
    EXPECT_TRUE(region.GasStatistic);
}

TEST_F(EditorCalculationFileTest, ARefusedRegionTouchesNoFile) {
    editortest::KnownRegion(region, false);
    region.CalculationRegionSaved = true;
    WriteFile("kept.lpd", "old");
    region.ConstantDeterm = false;
    files.SaveCalculationRegion("kept.lpd");
    files.SaveCalculationRegion("new.lpd");
    EXPECT_FALSE(region.CalculationRegionSaved);
    EXPECT_EQ(ReadFile("kept.lpd"), "old");
    EXPECT_FALSE(std::filesystem::exists("new.lpd"));
    // A file that cannot be written leaves the flag clear.
    region.ConstantDeterm = true;
    EXPECT_THROW(files.SaveCalculationRegion("no/such/folder/x.lpd"), platform::IOError);
    EXPECT_FALSE(region.CalculationRegionSaved);
}

// ---------------------------------------------------------------------------
// End to end: the gas solver reads what the editor wrote.

class EditorToSolverTest : public EditorCalculationFileTest {};

TEST_F(EditorToSolverTest, TheSolverReadsEveryCellAndValue) {
    for (const bool differAlfa : {false, true}) {
        SCOPED_TRACE(differAlfa);
        editortest::KnownRegion(region, differAlfa);
        solver::SaveStatisticParametersFile("StatisticParameters.txt", editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        files.SaveCalculationRegion("known.lpd");
        ASSERT_TRUE(region.CalculationRegionSaved);

        editortest::ExpectSolverReads(region, "known.lpd", editortest::KnownStatistics());
    }
}

using editortest::Mass;

TEST_F(EditorToSolverTest, AClosedBoxKeepsItsMass) {
    struct Case {
        const char* what;
        Extended pressure;  // of the second half
    };
    for (const Case c : {Case{"at rest", 101320}, Case{"pressure step", 150000}}) {
        SCOPED_TRACE(c.what);
        editortest::NewRegion(region, 8, 6, 5);
        PaintBox(region, 1, 8, 1, 6, 1, 5, 1);
        PaintBox(region, 2, 7, 2, 5, 2, 4, 0);
        region.SimpleConditions[0] = editortest::Full(0, 0, 0, 288, 101320, 1.225);
        const int high = editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 288, c.pressure, 1.225 * c.pressure / 101320));
        PaintBox(region, 5, 7, 2, 5, 2, 4, 0, high);
        files.SaveCalculationRegion("box.lpd");

        regiontest::RegionProbe gas;
        gas.Load("box.lpd");
        const Extended before = Mass(gas);
        for (int n = 0; n < 100; ++n) gas.Step();
        EXPECT_NEAR(Mass(gas), before, 1e-12 * before);
        Extended speed = 0;
        for (const solver::CellPointer p : gas.SimpleCells) speed = std::max(speed, std::abs(gas.Record(p).U));
        if (c.pressure == 101320)
            EXPECT_EQ(speed, 0);
        else
            EXPECT_GT(speed, 0);

        // The solver's own save of it reads back the same.
        gas.Save("again.lpd");
        regiontest::RegionProbe again;
        again.Load("again.lpd");
        again.Save("again2.lpd");
        EXPECT_EQ(ReadFile("again2.lpd"), ReadFile("again.lpd"));
    }
}

}  // namespace

namespace {

// A variant writer of the kind the geometry editors carry: its own value
// lines for gas cells and its own statistics section.
class TemperatureOnlyFiles : public editor::TRegionFiles {
public:
    using TRegionFiles::TRegionFiles;

protected:
    void WriteCalculationCellValues(platform::TextWriter& f, int i, int j, int k) const override {
        if (Region().Pole.TypeCell(i, j, k) == editor::kGasCell)
            f.WriteFixed(Region().SimpleConditions[static_cast<std::size_t>(Region().Pole.NumberCondition(i, j, k))].E, 15);
    }
    void WriteCalculationStatistics(platform::TextWriter& f) override { f.WriteLine("end"); }
};

TEST_F(EditorCalculationFileTest, AVariantReplacesValueLinesAndSection) {
    editortest::NewRegion(region, 3, 3, 1);
    PaintBox(region, 1, 3, 1, 3, 1, 1, 1);
    Paint(region, 2, 2, 1, 0);
    TemperatureOnlyFiles variant(region);
    variant.SaveCalculationRegion("variant.lpd");
    const auto lines = FileLines("variant.lpd");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 24, lines.begin() + 26),
              (std::vector<std::string>{"288.000000000000000", "1"}));
    EXPECT_EQ(lines.back(), "end");
    EXPECT_TRUE(region.CalculationRegionSaved);
}

}  // namespace
