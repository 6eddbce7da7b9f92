// The field-map and colour commands: the map switches with their selectors
// and palette enabling over every short sequence of clicks, the palettes
// and the stretch acting on the selected scale only, the grain limits, the
// arrow parameters' refusal and the background kinds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gravitation-electrostatic/commands/FieldMapCommands.h"

namespace {

using namespace electrostatic;

// The commands work on the maps and the DrawType that stand beside them, so a test reads the
// outcome straight from those members. Members are initialised in order of declaration, so both
// have to stay above the commands object that is built from them. DrawType starts at 3 to make a
// change to 1 visible.
struct Fixture {
    TFieldMapSettings maps;
    int DrawType = 3;
    TFieldMapCommands c{maps, DrawType};
};

// The values 0 to 7 serve as base-8 digits in the exhaustive test and as indexes into the names
// below, so the order here and the order of the names must change together.
enum Click { B95, B96, B98, B104, B106, B108, B109, B110 };
const char* kClickNames[] = {"95", "96", "98", "104", "106", "108", "109", "110"};

// The redraw request returned by a command is dropped here; tests that check it call the command
// directly.
void Apply(TFieldMapCommands& c, Click k) {
    switch (k) {
        case B95:
            c.ToggleVectors();
            break;
        case B96:
            c.ToggleIntensity();
            break;
        case B98:
            c.TogglePotential();
            break;
        case B104:
            c.LengthMode();
            break;
        case B106:
            c.ColourMode();
            break;
        case B108:
            c.SelectIntensity();
            break;
        case B109:
            c.SelectVectors();
            break;
        case B110:
            c.SelectPotential();
            break;
    }
}

// Every sequence of four clicks keeps the bars consistent with the maps.
TEST(FieldMapCommandsTest, EverySequenceOfClicksKeepsTheBarsInStepWithTheMaps) {
    // The number is read as four base-8 digits, lowest first, and each digit is one click. For
    // example 10 = 2 + 1 * 8 gives the clicks 98, 96, 95, 95. That makes 4096 sequences, each on a
    // fresh fixture.
    for (int seq = 0; seq < 8 * 8 * 8 * 8; ++seq) {
        Fixture f;
        // A sequence runs with one of the two colourings, not with both: a third of them have
        // fixed-colour arrows, the rest coloured ones.
        f.maps.FixVectorColor = seq % 3 == 0;  // both arrow colourings
        std::string trail;
        for (int s = seq, n = 0; n < 4; ++n, s /= 8) {
            const auto k = static_cast<Click>(s % 8);
            Apply(f.c, k);
            // The trail grows by one name per click, so a failure shows the whole path that led to
            // the bad state.
            trail += std::string(" ") + kClickNames[k];
            const auto& b = f.c.Buttons;
            SCOPED_TRACE(trail);
            // The checks run after every click, not just at the end of the sequence. Being
            // assertions, they end the test at the first broken state, before later clicks can
            // blur it.
            ASSERT_EQ(b.ToolButton95, f.maps.AddVectorIntensityPole);
            ASSERT_EQ(b.ToolButton96, f.maps.AddIntensityPole);
            ASSERT_EQ(b.ToolButton98, f.maps.AddPotentialPole);
            // The two colour maps exclude each other, while the arrows may be drawn with either of
            // them.
            ASSERT_FALSE(f.maps.AddIntensityPole && f.maps.AddPotentialPole);
            ASSERT_EQ(b.PalettesEnabled,
                      f.maps.AddVectorIntensityPole || f.maps.AddIntensityPole || f.maps.AddPotentialPole);
            ASSERT_EQ(b.ToolButton107Enabled, f.maps.AddVectorIntensityPole);
            // The flags add up as 0 or 1 each, so the sum says that at most one selector is down;
            // none down is allowed.
            ASSERT_LE(b.ToolButton108 + b.ToolButton109 + b.ToolButton110, 1);
            // A selector names a scale that is drawn.
            ASSERT_TRUE(!b.ToolButton108 || f.maps.AddIntensityPole);
            // Written as "not A, or B", the line reads: if the potential selector is down, the
            // potential map must be on.
            ASSERT_TRUE(!b.ToolButton110 || f.maps.AddPotentialPole);
            // (colour mode picks the arrows' scale ahead while no map is on)
            ASSERT_TRUE(!b.ToolButton109 || f.maps.AddVectorIntensityPole ||
                        (!f.maps.AddIntensityPole && !f.maps.AddPotentialPole));
            // A colour map that is on and not hidden by the arrows' scale is selected.
            ASSERT_TRUE(!f.maps.AddIntensityPole || b.ToolButton109 || b.ToolButton108);
            ASSERT_TRUE(!f.maps.AddPotentialPole || b.ToolButton109 || b.ToolButton110);
            // Length mode and colour mode are a pair of which exactly one is down, and the next
            // check ties the pair to the VectorNorm setting.
            ASSERT_NE(b.ToolButton104, b.ToolButton106);
            ASSERT_EQ(b.ToolButton106, f.maps.VectorNorm);
        }
    }
}

TEST(FieldMapCommandsTest, SwitchesMoveTheSelectionAsTheirMapsComeAndGo) {
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        bool fixColour;
        // The order is field strength, potential, arrows, and not the order of the button numbers.
        // Swapping the last two when adding a case would check the wrong selector.
        bool s108, s110, s109, palettes;
    } cases[] = {
        {"potential on over field strength moves the selection", {B96, B98}, true, false, true, false, true},
        {"field strength off hands the selection to the arrows, fixed colour or not",
         {B95, B96, B96},
         true,
         false,
         false,
         true,
         true},
        {"arrows alone in a fixed colour select nothing", {B95}, true, false, false, false, true},
        {"a fixed-colour arrow selector ignores the click", {B95, B109}, true, false, false, false, true},
        {"coloured arrows can be selected", {B95, B109}, false, false, false, true, true},
        {"a selector whose map is off ignores the click", {B95, B108, B110}, false, false, false, false, true},
        {"colour mode with no colour map selects the arrows", {B95, B106}, true, false, false, true, true},
        {"length mode gives the selection back to the colour map",
         {B95, B98, B106, B109, B104},
         true,
         false,
         true,
         false,
         true},
        {"the last map off disables the palettes", {B98, B95, B98, B95}, false, false, false, false, false},
    };
    for (const auto& k : cases) {
        Fixture f;
        f.maps.FixVectorColor = k.fixColour;
        // The colouring is set before the first click because it decides what the arrows' selector
        // does. In a fixed colour {95, 109} leaves nothing selected, while with coloured arrows
        // the same clicks put 109 down. Yet {95, 96, 96} ends with 109 down even in a fixed
        // colour, since turning the selected map off passes the selection on.
        for (Click c : k.clicks) Apply(f.c, c);
        const auto& b = f.c.Buttons;
        EXPECT_EQ(b.ToolButton108, k.s108) << k.what;
        EXPECT_EQ(b.ToolButton110, k.s110) << k.what;
        EXPECT_EQ(b.ToolButton109, k.s109) << k.what;
        EXPECT_EQ(b.PalettesEnabled, k.palettes) << k.what;
    }
}

TEST(FieldMapCommandsTest, AMapSwitchReturnsTheViewToBodiesOnlyAndRedraws) {
    for (Click k : {B95, B96, B98}) {
        Fixture f;
        // Both view buttons start in the opposite of the expected state, so a command that left
        // them alone would fail.
        f.c.Buttons.ToolButton19 = false;
        f.c.Buttons.ToolButton21 = true;
        TRedraw r = TRedraw::None;
        // The command is called directly because the returned redraw request is part of what is
        // checked.
        if (k == B95) r = f.c.ToggleVectors();
        if (k == B96) r = f.c.ToggleIntensity();
        if (k == B98) r = f.c.TogglePotential();
        EXPECT_EQ(r, TRedraw::Full);
        // The fixture starts with 3, so the 1 here was written by the command.
        EXPECT_EQ(f.DrawType, 1);
        EXPECT_TRUE(f.c.Buttons.ToolButton19);
        EXPECT_FALSE(f.c.Buttons.ToolButton21);
    }
}

TEST(FieldMapCommandsTest, APaletteButtonSetsTheSelectedScaleOnly) {
    // The codes follow the position of the palette button and are not in numeric order; the index
    // handed to Palette picks the entry.
    const int codes[] = {64, 63, 65, 68, 67, 71, 66, 69};
    // Selections: field strength, potential, coloured arrows, none.
    const std::vector<std::vector<Click>> selections = {{B96}, {B98}, {B95, B109}, {B95}};
    for (std::size_t s = 0; s < selections.size(); ++s)
        for (int i = 0; i < 8; ++i) {
            Fixture f;
            // Coloured arrows are needed for the third selection only: with a fixed colour the
            // click on 109 would be ignored and no scale would be selected.
            f.maps.FixVectorColor = s != 2;
            for (Click c : selections[s]) Apply(f.c, c);
            // 1 is none of the eight codes, so a scale that was written by mistake is told apart
            // from one left alone.
            f.maps.TypePlitraIntensity = f.maps.TypePlitraPotential = f.maps.VectorTypePlitraIntensity = 1;
            const TRedraw r = f.c.Palette(i);
            // The first palette button asks for a full redraw, the other seven for a light one,
            // and this holds even when no scale is selected.
            EXPECT_EQ(r, i == 0 ? TRedraw::Full : TRedraw::Light);
            EXPECT_EQ(PaletteButtons()[i].Code, codes[i]);
            // The fourth selection, arrows in a fixed colour, matches none of the three
            // comparisons, so there all three scales have to keep the 1.
            EXPECT_EQ(f.maps.TypePlitraIntensity, s == 0 ? codes[i] : 1) << s << " " << i;
            EXPECT_EQ(f.maps.TypePlitraPotential, s == 1 ? codes[i] : 1) << s << " " << i;
            EXPECT_EQ(f.maps.VectorTypePlitraIntensity, s == 2 ? codes[i] : 1) << s << " " << i;
        }
}

TEST(FieldMapCommandsTest, StretchTakesTheExtremesOfTheSelectedScaleExceptFixedColourArrows) {
    struct Case {
        std::vector<Click> clicks;
        bool fix;
        bool intensity, potential, vectors;
    } cases[] = {
        {{B96}, true, true, false, false},
        {{B98}, true, false, true, false},
        {{B95, B109}, false, false, false, true},
        {{B95, B106}, true, false, false, false},  // arrows selected but in a fixed colour
        {{}, true, false, false, false},
    };
    for (const auto& k : cases) {
        Fixture f;
        f.maps.FixVectorColor = k.fix;
        for (Click c : k.clicks) Apply(f.c, c);
        // The copy is taken after the clicks and before the real extremes are written, so it holds
        // the scale limits as they were before stretching.
        const TFieldMapSettings before = f.maps;
        // Each scale gets its own pair of extremes, so values copied from the wrong scale would
        // show up in the checks.
        f.maps.IntensityMin_InReal = 1, f.maps.IntensityMax_InReal = 2;
        f.maps.PotentialMin_InReal = -3, f.maps.PotentialMax_InReal = 3;
        f.maps.VectorIntensityMin_InReal = 5, f.maps.VectorIntensityMax_InReal = 6;
        // A full redraw is requested in every case, including the two in which no limit changes.
        EXPECT_EQ(f.c.StretchScale(), TRedraw::Full);
        EXPECT_EQ(f.maps.IntensityMax, k.intensity ? 2 : before.IntensityMax);
        EXPECT_EQ(f.maps.IntensityMin, k.intensity ? 1 : before.IntensityMin);
        EXPECT_EQ(f.maps.PotentialMax, k.potential ? 3 : before.PotentialMax);
        EXPECT_EQ(f.maps.PotentialMin, k.potential ? -3 : before.PotentialMin);
        EXPECT_EQ(f.maps.VectorIntensityMax, k.vectors ? 6 : before.VectorIntensityMax);
        EXPECT_EQ(f.maps.VectorIntensityMin, k.vectors ? 5 : before.VectorIntensityMin);
    }
}

TEST(FieldMapCommandsTest, GrainStopsAtOneAndTwentyAndTheTextFollows) {
    Fixture f;
    EXPECT_EQ(f.c.GrainText(), "4");
    // From the initial 4 it takes 16 clicks to reach 20. The other 14 change nothing but still
    // return a full redraw.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(f.c.GrainUp(), TRedraw::Full);
    EXPECT_EQ(f.maps.Zern, 20);
    EXPECT_EQ(f.c.GrainText(), "20");
    // Going down from 20, the first 19 clicks reach 1 and the remaining 11 must not take the grain
    // to 0 or below.
    for (int i = 0; i < 30; ++i) f.c.GrainDown();
    EXPECT_EQ(f.maps.Zern, 1);
    EXPECT_EQ(f.c.GrainText(), "1");
}

TEST(FieldMapCommandsTest, ArrowThicknessAlternatesBetweenOneAndTwo) {
    Fixture f;
    for (int from : {1, 2, 3}) {
        f.maps.VectorTol = from;
        f.c.ToggleVectorTol();
        // The rule is "1 becomes 2, anything else becomes 1", so a thickness of 3 comes back into
        // the pair as 1.
        EXPECT_EQ(f.maps.VectorTol, from == 1 ? 2 : 1);
    }
}

TEST(FieldMapCommandsTest, AFixedArrowColourChosenDropsTheArrowSelection) {
    Fixture f;
    f.maps.FixVectorColor = false;
    Apply(f.c, B95);
    Apply(f.c, B96);
    // Field strength is on as well, so the arrows' selection made here hides a colour map that can
    // take the selection back later.
    Apply(f.c, B109);
    ASSERT_TRUE(f.c.Buttons.ToolButton109);
    // Coloured arrows kept: the selection stays.
    EXPECT_EQ(f.c.VectorParameters([](TFieldMapSettings& m) { m.TypeVectorColor = 2; }), TRedraw::None);
    EXPECT_TRUE(f.c.Buttons.ToolButton109);
    f.c.VectorParameters([](TFieldMapSettings& m) { m.FixVectorColor = true; });
    // Arrows in a fixed colour have no scale to select. The selection does not vanish but moves to
    // field strength, whose map is still on.
    EXPECT_FALSE(f.c.Buttons.ToolButton109);
    EXPECT_TRUE(f.c.Buttons.ToolButton108);
}

TEST(FieldMapCommandsTest, BackgroundKindsGiveTheirColoursAndOthersChangeNothing) {
    struct Case {
        int kind;
        bool taken;
        TColor colour;
    } cases[] = {{1, true, platform::RGBToColor(255, 255, 255)},
                 {2, true, platform::RGBToColor(191, 191, 191)},
                 {3, true, platform::RGBToColor(128, 128, 128)},
                 {4, true, platform::RGBToColor(64, 64, 64)},
                 {5, true, platform::RGBToColor(0, 0, 0)},
                 {0, false, 7},
                 {6, false, 7}};
    for (const auto& k : cases) {
        // 9 and 7 are start values that no accepted kind produces, so a refused kind such as 0 or
        // 6 must leave exactly these in both variables.
        int type = 9;
        TColor colour = 7;
        EXPECT_EQ(SetBackground(k.kind, type, colour), k.taken) << k.kind;
        EXPECT_EQ(type, k.taken ? k.kind : 9);
        EXPECT_EQ(colour, k.colour) << k.kind;
    }
}

}  // namespace
