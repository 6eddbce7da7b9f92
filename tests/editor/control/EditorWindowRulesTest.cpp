// The new region's check and the help list of the editor.
#include <gtest/gtest.h>

#include "editor/control/EditorWindowRules.h"
#include "editor/control/SelectionTypes.h"
#include "platform/RunCheck.h"

using namespace editor;

TEST(EditorTimeStepTest, ARatioOfAThousandPassesWhateverTheDecimalTextsRoundTo) {
    struct Case {
        Extended dx, dt;
        bool accepted;
    } cases[] = {
        {0.01, 0.00001, true},    // the dialog's own defaults: 999.9999999999999 in binary64
        {0.1, 1e-4, true},        {1000, 1, true},   {999, 1, false},
        {0.1, 1.0001e-4, false},  // a real shortfall is refused
        {0.1, 0, false},          {0, 1e-5, false},  {0.1, -1e-5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeStepAccepted(c.dx, c.dt), c.accepted) << c.dx << " / " << c.dt;
}

namespace {
TCreateRegionInput Counts(const std::string& x, const std::string& y, const std::string& z = "",
                          int geometry = 0) {
    TCreateRegionInput in;
    in.Geometry = geometry;
    in.Sizing = 1;
    in.X = x, in.Y = y, in.Z = z;
    in.Dx = "0.1";
    in.Dt = "1E-5";
    in.Boundary = "Wall";
    return in;
}
}  // namespace

TEST(EditorCreateRegionTest, CountsAndLengthsGiveTheRegionAndItsKind) {
    TCreateRegionRequest r = CheckCreateRegion(Counts("100", "50"));
    EXPECT_EQ(r.Refusal, "");
    EXPECT_EQ(r.X, 100);
    EXPECT_EQ(r.Y, 50);
    EXPECT_EQ(r.Z, 1);
    EXPECT_EQ(r.TypeDimTask, 1);
    EXPECT_EQ(r.TypeRegion, kRegionWithBoundaries);
    EXPECT_EQ(r.TypeCell, 1);

    r = CheckCreateRegion(Counts("4", "5", "6", 1));
    EXPECT_EQ(r.Z, 6);
    EXPECT_EQ(r.TypeDimTask, 2);

    // Lengths: halves to the even count.
    for (const auto& [length, cells] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"3", 3}}) {
        TCreateRegionInput in = Counts(length, "2");
        in.Sizing = 0;
        in.Dx = "1";
        in.Dt = "1E-5";
        r = CheckCreateRegion(in);
        EXPECT_EQ(r.Refusal, "") << length;
        EXPECT_EQ(r.X, cells) << length;
    }

    TCreateRegionInput empty = Counts("3", "3");
    empty.EmptyRegion = true;
    r = CheckCreateRegion(empty);
    EXPECT_EQ(r.TypeRegion, kRegionEmpty);
    EXPECT_EQ(r.TypeCell, 3);
}

TEST(EditorCreateRegionTest, WrongFieldsAreRefusedBeforeAnyDivision) {
    struct Case {
        TCreateRegionInput in;
        const char* refusal;
    };
    std::vector<Case> cases = {
        {Counts("0", "5"), kBadRegionParameters},   {Counts("-3", "5"), kBadRegionParameters},
        {Counts("5", "x"), kBadRegionParameters},   {Counts("5", ""), kBadRegionParameters},
        {Counts("5", "5", "0", 1), kBadRegionParameters},
    };
    TCreateRegionInput zeroDx = Counts("5", "5");
    zeroDx.Dx = "0";
    cases.push_back({zeroDx, kBadRegionParameters});
    TCreateRegionInput zeroDt = Counts("5", "5");
    zeroDt.Dt = "0";
    cases.push_back({zeroDt, kBadRegionParameters});
    TCreateRegionInput shortLength = Counts("0.4", "5");
    shortLength.Sizing = 0;
    shortLength.Dx = "1";
    cases.push_back({shortLength, kBadRegionParameters});
    TCreateRegionInput noBoundary = Counts("5", "5");
    noBoundary.Boundary = "";
    cases.push_back({noBoundary, kNoBoundaryType});
    TCreateRegionInput slow = Counts("5", "5");
    slow.Dx = "999";
    slow.Dt = "1";
    cases.push_back({slow, kTooLargeTimeStep});
    for (const Case& c : cases)
        EXPECT_EQ(CheckCreateRegion(c.in).Refusal, c.refusal) << c.in.X << " " << c.in.Y << " " << c.in.Dx;
}

TEST(EditorCreateRegionTest, ARefusalNamesTheFirstWrongFieldAndWhatItNeeds) {
    const auto with = [](TCreateRegionInput in, auto change) {
        change(in);
        return in;
    };
    const TCreateRegionRules heat{BoundaryCellType, false, {}};
    struct Case {
        TCreateRegionInput in;
        // None: the gas editors' rules. (A table of rules by value made GCC
        // warn of their time-step limit's function as maybe uninitialised.)
        const TCreateRegionRules* rules;
        TRegionField field;
        const char* refusal;
        std::string reason;
    } cases[] = {
        {Counts("0", "x"), nullptr, TRegionField::X, kBadRegionParameters, "нужно целое число ячеек от 1"},
        {Counts("5", "x"), nullptr, TRegionField::Y, kBadRegionParameters, "нужно целое число ячеек от 1"},
        {Counts("5", "5", "", 1), nullptr, TRegionField::Z, kBadRegionParameters, "нужно целое число ячеек от 1"},
        {with(Counts("5", "5"), [](auto& in) { in.Dx = "1e999"; }), nullptr, TRegionField::Dx, kBadRegionParameters,
         "нужен шаг больше 0 м"},
        {with(Counts("5", "5"), [](auto& in) { in.Dt = "-1"; }), nullptr, TRegionField::Dt, kBadRegionParameters,
         "нужен шаг больше 0 с"},
        // A step that makes the run's time infinite, whatever the editor.
        {with(Counts("5", "5"), [](auto& in) { in.Dt = "1e308"; }), &heat, TRegionField::Dt, kBadRegionParameters,
         platform::kTimeStepRefused},
        {with(Counts("5", "5"), [](auto& in) { in.Dt = "2e-4"; }), nullptr, TRegionField::Dt, kTooLargeTimeStep,
         "dx/dt = 500 м/с, нужно не меньше 1000 м/с: наибольший шаг по времени 0.0001 с"},
        {with(Counts("5", "5"), [](auto& in) { in.Boundary = ""; }), nullptr, TRegionField::Boundary, kNoBoundaryType, ""},
        // Too many cells: the largest region, and the largest last size beside the others.
        {Counts("100", "100", "4000", 1), nullptr, TRegionField::Z, kBadRegionParameters,
         "слишком много ячеек: редактор берет области до 33554432 ячеек вместе с двумя фиктивными слоями у каждой "
         "грани, (X+4)(Y+4)(Z+4), например 318 × 318 × 318; при X = 100 и Y = 100 наибольшее Z = 3098"},
        {Counts("6000001", "1"), nullptr, TRegionField::X, kBadRegionParameters,
         "слишком много ячеек: редактор берет области до 33554432 ячеек вместе с двумя фиктивными слоями у каждой "
         "грани, (X+4)(Y+4)·5, например 2586 × 2586"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const TCreateRegionRequest r = CheckCreateRegion(c.in, c.rules ? *c.rules : TCreateRegionRules{});
        EXPECT_EQ(r.Refusal, c.refusal);
        EXPECT_EQ(r.BadField, c.field);
        EXPECT_EQ(r.Reason, c.reason);
    }
    // The largest regions named are taken, one cell more is not.
    EXPECT_EQ(CheckCreateRegion(Counts("318", "318", "318", 1)).Refusal, "");
    EXPECT_EQ(CheckCreateRegion(Counts("100", "100", "3098", 1)).Refusal, "");
    EXPECT_EQ(CheckCreateRegion(Counts("100", "100", "3099", 1)).Refusal, kBadRegionParameters);
    EXPECT_EQ(CheckCreateRegion(Counts("2586", "2587")).Refusal, "");
    const TCreateRegionRequest flat = CheckCreateRegion(Counts("2586", "2588"));
    EXPECT_EQ(flat.Refusal, kBadRegionParameters);
    EXPECT_NE(flat.Reason.find("при X = 2586 наибольшее Y = 2587"), std::string::npos) << flat.Reason;
}

TEST(EditorCreateRegionTest, SixMillionCellsAreWarnedAboveNotAt) {
    EXPECT_FALSE(CheckCreateRegion(Counts("3000", "2000")).ManyCells);
    const TCreateRegionRequest r = CheckCreateRegion(Counts("2000", "3001"));
    EXPECT_TRUE(r.ManyCells);
    EXPECT_EQ(r.Refusal, "");
}

TEST(EditorCreateRegionTest, AGridBeyondTheRegionsCapIsAWrongEntry) {
    // (6000001 + 4) × 5 × 5 grid entries: more than any region holds.
    EXPECT_EQ(CheckCreateRegion(Counts("6000001", "1")).Refusal, kBadRegionParameters);
    EXPECT_EQ(CheckCreateRegion(Counts("2000", "3001")).Refusal, "");
}

TEST(EditorHelpListTest, SixLinesOpenPagesOfTheSuitesHelpFolder) {
    const auto& lines = GasAutomatonHelpLines();
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("../Help/automaton-", 0), 0u) << l;
}

// The selection operations' type names: each editor names type 1 its own
// way; replacement and fixing take any other name as 0, the conditions take
// no type 1 and refuse a name outside the table.
TEST(EditorSelectionTypesTest, NamesGiveTheirCodesInEachEditor) {
    const editor::TSelectionTypeNames& gas = editor::GasSelectionTypes();
    const editor::TSelectionTypeNames& heat = editor::HeatSelectionTypes();
    struct Case {
        const char* name;
        int gasReplace, heatReplace;
        std::optional<std::uint8_t> condition;
    };
    for (const Case& c : {Case{"Пустота", 0, 0, 0}, Case{"Молекулы газа", 1, 0, std::nullopt},
                          Case{"Материал 1", 0, 1, std::nullopt}, Case{"Материал 3", 4, 4, 4},
                          Case{"Материал 2", 5, 5, 5}, Case{"Материал 4", 6, 6, 6}, Case{"Inlet/Outlet", 7, 7, 7},
                          Case{"Стенка", 8, 8, 8}, Case{"Porosity", 9, 9, 9}, Case{"Газ", 0, 0, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gas.ReplaceCode(c.name), c.gasReplace);
        EXPECT_EQ(heat.ReplaceCode(c.name), c.heatReplace);
        EXPECT_EQ(gas.ConditionCode(c.name), c.condition);
        EXPECT_EQ(heat.ConditionCode(c.name), c.condition);
    }
}

// A picture of 688 × 564 pixels at the editors' steps from 1/10 to 4
// pixels a cell: a new region is seen whole and not thinner than the least
// side, else the refusal names the side to shorten and its largest length.
TEST(EditorCreateRegionTest, ARegionThePictureCannotShowWholeIsRefusedWithTheLargestNamed) {
    TCreateRegionRules rules;
    rules.PictureWidth = 688;
    rules.PictureHeight = 564;
    rules.Scales = {0.1, 0.125, 1.0 / 6, 0.25, 0.5, 1, 2, 3, 4};
    struct Case {
        TCreateRegionInput in;
        TRegionField field;  // None: taken
        const char* largest;
    } cases[] = {
        {Counts("80", "40"), TRegionField::None, ""},
        {Counts("6880", "900"), TRegionField::None, ""},
        // Ten rows at 1/10 pixel a cell would be one pixel thin.
        {Counts("100000", "10"), TRegionField::X, "при Y = 10 наибольшее X = 1376"},
        {Counts("1376", "10"), TRegionField::None, ""},
        {Counts("1377", "10"), TRegionField::X, "при Y = 10 наибольшее X = 1376"},
        {Counts("10", "5641"), TRegionField::Y, "при X = 10 наибольшее Y = 1128"},
        {Counts("6881", "900"), TRegionField::X, "при Y = 900 наибольшее X = 6880"},
        {Counts("100", "100", "10", 1), TRegionField::None, ""},
        // In a volume every section is seen: here Y across Z.
        {Counts("100", "3000", "10", 1), TRegionField::Y, "при Z = 10 наибольшее Y = 1376"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.X + " " + c.in.Y + " " + c.in.Z);
        const TCreateRegionRequest r = CheckCreateRegion(c.in, rules);
        EXPECT_EQ(r.BadField, c.field) << r.Reason;
        if (c.field == TRegionField::None) {
            EXPECT_EQ(r.Refusal, "");
            continue;
        }
        EXPECT_EQ(r.Refusal, kBadRegionParameters);
        EXPECT_NE(r.Reason.find(c.largest), std::string::npos) << r.Reason;
    }
    // Without a picture the same region is taken.
    EXPECT_EQ(CheckCreateRegion(Counts("100000", "10")).Refusal, "");
}
