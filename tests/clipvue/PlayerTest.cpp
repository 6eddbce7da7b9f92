/*
 * Checks the clip player without files, windows or a real timer. Fixture joins a TClipPlayer to
 * FakeSlots, which records each load; the tests call Tick themselves and compare the frames asked
 * for and the player's State. CurrentPicture counts frames from 1, and 0 means that no frame is
 * current, as before the first clip or after a play has run out. The groups cover playing, single
 * steps, failures, opening clips and the parameters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clipvue/Player.h"
#include "platform/Errors.h"

using namespace clipvue;

namespace {

// Frame slots that read nothing: they remember which frames were loaded and
// fail on the files they are told to.
class FakeSlots final : public TFrameSlots {
public:
    // Looks for failing files before it changes anything, so a failed call leaves slot and calls
    // untouched, the same all or nothing that the real slots keep.
    void Load(const std::vector<TFrameLoad>& frames) override {
        for (const TFrameLoad& f : frames)
            if (failing.count(f.File.filename().string())) throw platform::IOError("damaged " + f.File.string());
        std::vector<std::string> loaded;
        for (const TFrameLoad& f : frames) {
            loaded.push_back(std::to_string(f.Slot) + ":" + f.File.filename().string());
            slot[f.Slot - 1] = f.File.filename().string();
        }
        calls.push_back(loaded);
    }
    // One entry for each successful Load, listing what it loaded as "slot:file".
    std::vector<std::vector<std::string>> calls;
    // The file each slot holds now, at index slot - 1; a slot that a Load leaves out keeps its old
    // file.
    std::array<std::string, MaxFilms> slot{};
    // File names without folder that make Load throw.
    std::set<std::string> failing;
};

// The folder need not exist, because the film is handed over ready and FakeSlots opens no file.
TFilm Film(const std::string& stem, int frames) {
    TFilm f;
    f.Path = "/clips";
    f.FileName = stem;
    f.NumberPictures = frames;
    return f;
}

struct Fixture {
    // Must stay declared before player, which is built from it.
    FakeSlots slots;
    TClipPlayer player{slots};

    // Ticks once; the frame clip "a" showed in that tick, or 0.
    int Tick() {
        const std::size_t before = slots.calls.size();
        player.Tick();
        // No new Load means the tick showed nothing.
        if (slots.calls.size() == before) return 0;
        const std::string& first = slots.calls.back().front();  // "1:a7.bmp"
        // Takes off the three characters "1:a" and the four of ".bmp": "1:a10.bmp" has 9, which
        // leaves 2 for the frame. This works only for a stem of one letter in slot 1.
        return std::stoi(first.substr(3, first.size() - 7));
    }
};

}  // namespace

// How the player starts a table case.
enum class From { Opened, FrameTen, RanOut };

// One way of playing a clip of ten frames, with the frame expected at each tick and the state left
// at the end.
struct TickCase {
    const char* name;
    From from;
    bool backward;
    bool repeat;
    int thinning;            // period; 0 for thinning off
    std::vector<int> shown;  // frame shown by each tick, 0 for none
    // CurrentPicture after the last tick listed; 0 when the play ran out.
    int counterAfter;
    bool playingAfter;
};

TEST(PlayerTick, TicksOfOneClipOfTenFrames) {
    // Showing frame 10 going forward ends the round in that same tick, so a loop goes on with
    // frame 1. Started while already on frame 10, the first tick shows nothing and only wraps.
    // With thinning 3 a loop gives 4, 7, 10, then counts from 0: 3, 6, 9; the next would be 12, so
    // that tick shows nothing. Backward by 4, frames 6 and 2 are shown, and the step below 1 ends
    // the play.
    const TickCase cases[] = {
        {"forward to the end", From::Opened, false, false, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, false},
        {"forward in a loop", From::FrameTen, false, true, 0, {0, 1, 2}, 2, true},
        {"forward loop wraps after the last",
         From::Opened,
         false,
         true,
         0,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2},
         2,
         true},
        {"backward to frame 1", From::FrameTen, true, false, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1}, 0, false},
        {"backward in a loop", From::Opened, true, true, 0, {0, 10, 9}, 9, true},
        {"backward loop wraps after frame 1",
         From::FrameTen,
         true,
         true,
         0,
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 10, 9},
         9,
         true},
        {"thinning 3 forward", From::Opened, false, false, 3, {4, 7, 10}, 0, false},
        {"thinning 3 in a loop", From::Opened, false, true, 3, {4, 7, 10, 3, 6, 9, 0, 3, 6, 9}, 9, true},
        {"thinning 3 backward", From::FrameTen, true, false, 3, {7, 4, 1}, 0, false},
        {"thinning 4 backward passes frame 1", From::FrameTen, true, false, 4, {6, 2, 0}, 0, false},
        {"reverse after a play ran out", From::RanOut, true, false, 0, {0}, 0, false},
        {"start after a play ran out", From::RanOut, false, false, 0, {1, 2}, 2, true},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.player.OpenOneFilm(Film("a", 10));
        // Opening shows frame 1, so nine steps lead to frame 10.
        if (c.from == From::FrameTen)
            for (int i = 0; i < 9; ++i) f.player.NextFrame();
        if (c.from == From::RanOut) {
            // Played to the end before repeat is switched on below; with repeat on, this loop
            // would never finish.
            f.player.Start();
            while (f.player.State().TimerEnabled) f.player.Tick();
            ASSERT_EQ(f.player.State().CurrentPicture, 0);
        }
        if (c.repeat) f.player.ToggleRepeat();
        f.player.SetParameters(25, c.thinning > 0, c.thinning > 0 ? c.thinning : 1);
        if (c.backward)
            f.player.Reverse();
        else
            f.player.Start();

        std::vector<int> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) shown.push_back(f.Tick());
        // Ticks that show nothing are compared too, as zeros, so a pause in the wrong place fails
        // the case.
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(f.player.State().CurrentPicture, c.counterAfter);
        EXPECT_EQ(f.player.State().TimerEnabled, c.playingAfter);
        if (!c.playingAfter) {
            // Running out also clears the direction, in backward plays as well.
            EXPECT_FALSE(f.player.State().ReversePlay);
            // Once stopped, ticks that still arrive change nothing.
            EXPECT_EQ(f.Tick(), 0);
        }
    }
}

// The longest clip sets the length of the play. A shorter one is loaded only for frames it has,
// and its slot keeps the last frame in between.
TEST(PlayerTick, AShorterClipHoldsItsLastFrameBothWays) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 10));
    ASSERT_TRUE(f.player.OpenAdditionalFilm(Film("b", 5)));
    EXPECT_EQ(f.player.State().MaxNumberPictures, 10);
    f.player.Start();
    std::vector<std::vector<std::string>> ticks;
    while (f.player.State().TimerEnabled) {
        f.player.Tick();
        ticks.push_back(f.slots.calls.back());
    }
    // Frame 1 is on show already, so the ticks bring frames 2 to 10, and ticks[i] holds frame i +
    // 2.
    ASSERT_EQ(ticks.size(), 9u);
    // Frame 5 is the last one that both clips have.
    EXPECT_EQ(ticks[3], (std::vector<std::string>{"1:a5.bmp", "2:b5.bmp"}));
    for (int frame = 6; frame <= 10; ++frame)
        EXPECT_EQ(ticks[frame - 2], std::vector<std::string>{"1:a" + std::to_string(frame) + ".bmp"});
    // Nothing was loaded into slot 2 during frames 6 to 10.
    EXPECT_EQ(f.slots.slot[1], "b5.bmp");

    // Backward from the end: the short clip joins in again at its last frame.
    for (int i = 0; i < 10; ++i) f.player.NextFrame();
    f.player.Reverse();
    f.player.Tick();  // 9
    f.player.Tick();  // 8
    f.player.Tick();  // 7
    f.player.Tick();  // 6
    EXPECT_EQ(f.slots.calls.back(), std::vector<std::string>{"1:a6.bmp"});
    f.player.Tick();
    EXPECT_EQ(f.slots.calls.back(), (std::vector<std::string>{"1:a5.bmp", "2:b5.bmp"}));
}

// Steps stop at the first and last frame instead of wrapping.
TEST(PlayerSteps, SingleStepsStayWithinTheClipAndWorkWhilePlaying) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 3));
    f.player.PreviousFrame();
    EXPECT_EQ(f.player.State().CurrentPicture, 1);
    f.player.NextFrame();
    f.player.NextFrame();
    f.player.NextFrame();
    EXPECT_EQ(f.player.State().CurrentPicture, 3);
    EXPECT_EQ(f.slots.slot[0], "a3.bmp");

    f.player.Start();
    f.player.PreviousFrame();
    // A step moves the frame but does not stop the play.
    EXPECT_TRUE(f.player.State().TimerEnabled);
    EXPECT_EQ(f.slots.slot[0], "a2.bmp");
    f.player.Pause();
    EXPECT_FALSE(f.player.State().TimerEnabled);
    EXPECT_EQ(f.player.State().CurrentPicture, 2);
    // Stop goes back to frame 1, whereas Pause kept frame 2.
    f.player.Stop();
    EXPECT_EQ(f.player.State().CurrentPicture, 1);
    EXPECT_EQ(f.slots.slot[0], "a1.bmp");

    // After a play ran out the counter is 0 and the next step shows frame 1.
    f.player.Start();
    while (f.player.State().TimerEnabled) f.player.Tick();
    f.player.NextFrame();
    EXPECT_EQ(f.player.State().CurrentPicture, 1);
    EXPECT_EQ(f.slots.calls.back(), std::vector<std::string>{"1:a1.bmp"});
}

// Frames count from 1, so a clip without frames has nothing to load. Steps, Stop and playing both
// ways with repeat on must all leave the slots alone.
TEST(PlayerSteps, AClipWithoutFramesNeverAsksForFrameZero) {
    Fixture f;
    f.player.OpenOneFilm(Film("empty", 0));
    f.player.NextFrame();
    f.player.Stop();
    f.player.ToggleRepeat();
    f.player.Start();
    for (int i = 0; i < 4; ++i) f.player.Tick();
    f.player.Reverse();
    for (int i = 0; i < 4; ++i) f.player.Tick();
    EXPECT_TRUE(f.slots.calls.empty());
}

// A frame that can't be loaded stops the play at once, so that one damaged file doesn't raise an
// error on every tick.
TEST(PlayerErrors, AFrameThatFailsDuringPlayPausesAtItOnce) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 6));
    f.slots.failing = {"a4.bmp"};
    f.player.Start();
    EXPECT_EQ(f.Tick(), 2);
    EXPECT_EQ(f.Tick(), 3);
    EXPECT_THROW(f.player.Tick(), platform::IOError);
    EXPECT_FALSE(f.player.State().TimerEnabled);
    // The counter already stands on the failed frame 4 while the slot still shows frame 3. That is
    // why a new Start goes on with frame 5.
    EXPECT_EQ(f.player.State().CurrentPicture, 4);
    EXPECT_EQ(f.slots.slot[0], "a3.bmp");
    // A tick still queued behind the message does nothing.
    EXPECT_NO_THROW(f.player.Tick());
    // Start goes on past the damaged frame.
    f.player.Start();
    EXPECT_EQ(f.Tick(), 5);
}

TEST(PlayerErrors, AFailedOpenLeavesTheClipsAndTheCounterAsTheyWere) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 10));
    ASSERT_TRUE(f.player.OpenAdditionalFilm(Film("b", 4)));
    // Frame 5 is past the end of clip "b", so the state to be kept includes a clip holding its
    // last frame.
    for (int i = 0; i < 4; ++i) f.player.NextFrame();
    // A copy, because State returns the live state that the failed calls below could change.
    const TPlayerState before = f.player.State();
    const auto slotsBefore = f.slots.slot;
    ASSERT_EQ(before.CurrentPicture, 5);

    // A header that cannot be read.
    EXPECT_THROW(f.player.OpenAdditionalFilm(std::filesystem::path("/no/such/folder/c.phf")), platform::IOError);
    // Opening alone must not drop the two clips before the new header has been read.
    EXPECT_THROW(f.player.OpenOneFilm(std::filesystem::path("/no/such/folder/c.phf")), platform::IOError);
    // A first frame that cannot be read, added or opened alone.
    f.slots.failing = {"c1.bmp"};
    // Twenty frames is more than the present 10, so a clip counted too early would show in
    // MaxNumberPictures.
    EXPECT_THROW(f.player.OpenAdditionalFilm(Film("c", 20)), platform::IOError);
    EXPECT_THROW(f.player.OpenOneFilm(Film("c", 20)), platform::IOError);

    const TPlayerState& after = f.player.State();
    EXPECT_EQ(after.NumberFilms, 2);
    EXPECT_EQ(after.CurrentPicture, 5);
    EXPECT_EQ(after.MaxNumberPictures, 10);
    EXPECT_EQ(after.Films[0].FileName, "a");
    EXPECT_EQ(after.Films[2].FileName, "");
    EXPECT_EQ(f.slots.slot, slotsBefore);
}

// Opening resets the frame counter and length, but leaves the play, its direction, repeat and the
// layout as they were.
TEST(PlayerOpen, OpeningKeepsThePlayAndTakesEveryClipBackToFrameOne) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 10));
    f.player.ToggleRepeat();
    f.player.Reverse();
    f.player.Tick();
    ASSERT_TRUE(f.player.SetLayout(Films2x3));
    f.player.OpenOneFilm(Film("b", 3));
    // A reference to the live state, so the checks after the second opening see the new values.
    const TPlayerState& s = f.player.State();
    EXPECT_EQ(s.NumberFilms, 1);
    EXPECT_EQ(s.CurrentPicture, 1);
    EXPECT_EQ(s.MaxNumberPictures, 3);
    EXPECT_TRUE(s.TimerEnabled);
    EXPECT_TRUE(s.ReversePlay);
    EXPECT_TRUE(s.RepeatPlay);
    EXPECT_EQ(s.TypeFilmsMap, Films2x3);

    f.player.NextFrame();
    // The counter stood at 2; adding a clip takes both back to frame 1, loaded in a single call.
    ASSERT_TRUE(f.player.OpenAdditionalFilm(Film("c", 7)));
    EXPECT_EQ(s.CurrentPicture, 1);
    EXPECT_EQ(s.MaxNumberPictures, 7);
    EXPECT_EQ(f.slots.calls.back(), (std::vector<std::string>{"1:b1.bmp", "2:c1.bmp"}));
}

// Six clips are the limit. The refusal comes before the file is touched and is a plain false, not
// an error.
TEST(PlayerOpen, ASeventhClipIsIgnoredUnread) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 2));
    for (int k = 2; k <= 6; ++k) ASSERT_TRUE(f.player.OpenAdditionalFilm(Film("a", 2)));
    const std::size_t loads = f.slots.calls.size();
    EXPECT_FALSE(f.player.OpenAdditionalFilm(Film("g", 9)));
    // Not even read: a missing header raises nothing.
    EXPECT_FALSE(f.player.OpenAdditionalFilm(std::filesystem::path("/no/such/folder/g.phf")));
    EXPECT_EQ(f.player.State().NumberFilms, 6);
    // Still 2, not the 9 frames of the refused clip.
    EXPECT_EQ(f.player.State().MaxNumberPictures, 2);
    EXPECT_EQ(f.slots.calls.size(), loads);
}

// Films2x2 has room for four clips. The fifth moves the player to the column by itself, and the
// layout stays refused while more than four are open.
TEST(PlayerOpen, AFifthClipLeavesTheTwoByTwoLayoutUntilOneClipIsOpenedAnew) {
    Fixture f;
    f.player.OpenOneFilm(Film("a", 2));
    for (int k = 2; k <= 4; ++k) f.player.OpenAdditionalFilm(Film("a", 2));
    ASSERT_TRUE(f.player.SetLayout(Films2x2));
    f.player.OpenAdditionalFilm(Film("a", 2));
    EXPECT_EQ(f.player.State().TypeFilmsMap, FilmsInColumn);
    EXPECT_FALSE(f.player.SetLayout(Films2x2));
    EXPECT_EQ(f.player.State().TypeFilmsMap, FilmsInColumn);
    EXPECT_TRUE(f.player.SetLayout(Films3x2));
    // Opening one clip alone brings the count back to 1, so Films2x2 is allowed again.
    f.player.OpenOneFilm(Film("a", 2));
    EXPECT_TRUE(f.player.SetLayout(Films2x2));
    // Values on either side of the known layouts are refused and leave the current one in place.
    EXPECT_FALSE(f.player.SetLayout(0));
    EXPECT_FALSE(f.player.SetLayout(6));
    EXPECT_EQ(f.player.State().TypeFilmsMap, Films2x2);
}

// The rate is brought into 1 to 25 before the division, so 40 gives 40 ms like 25, and 0 or -7
// give 1000 like 1.
TEST(PlayerParameters, FrameRateGivesTheTimerIntervalWithinItsBounds) {
    const struct {
        int rate;
        int interval;
    } cases[] = {{25, 40}, {16, 62}, {6, 167}, {1, 1000}, {10, 100}, {24, 42}, {40, 40}, {0, 1000}, {-7, 1000}};
    for (const auto& c : cases) EXPECT_EQ(FrameInterval(c.rate), c.interval) << c.rate;
}

// The rate is kept within 1 to 25 and the thinning period within 1 to 10. State holds the
// corrected values, and TimerInterval follows from them: 1000 / 5 = 200.
TEST(PlayerParameters, RateAndThinningPeriodAreBroughtIntoRange) {
    const struct {
        int rate, period;
        int rateAfter, periodAfter, interval;
    } cases[] = {
        {40, 3, 25, 3, 40}, {0, 0, 1, 1, 1000}, {16, -2, 16, 1, 62}, {5, 15, 5, 10, 200}, {25, 10, 25, 10, 40},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.player.SetParameters(c.rate, true, c.period);
        EXPECT_EQ(f.player.State().NumberSecondKadrs, c.rateAfter);
        EXPECT_EQ(f.player.State().RazrPeriodKadrs, c.periodAfter);
        EXPECT_EQ(f.player.TimerInterval(), c.interval);
        EXPECT_TRUE(f.player.State().RazrKadrs);
    }
    // A typed period of 0 no longer stalls the play.
    Fixture f;
    f.player.OpenOneFilm(Film("a", 3));
    // The period becomes 1, so the first tick moves on from frame 1 to frame 2.
    f.player.SetParameters(25, true, 0);
    f.player.Start();
    EXPECT_EQ(f.Tick(), 2);
}

// The state before a clip is opened: counter and length are 0, and the interval already follows
// from the default rate, 1000 / 25 = 40.
TEST(PlayerState, StartsStoppedAtFrameZeroInTheColumn) {
    Fixture f;
    const TPlayerState& s = f.player.State();
    EXPECT_EQ(s.CurrentPicture, 0);
    EXPECT_EQ(s.MaxNumberPictures, 0);
    EXPECT_FALSE(s.ReversePlay);
    EXPECT_FALSE(s.RepeatPlay);
    EXPECT_EQ(s.NumberSecondKadrs, 25);
    EXPECT_FALSE(s.RazrKadrs);
    EXPECT_EQ(s.RazrPeriodKadrs, 1);
    EXPECT_EQ(s.NumberFilms, 0);
    EXPECT_EQ(s.TypeFilmsMap, FilmsInColumn);
    EXPECT_FALSE(s.TimerEnabled);
    EXPECT_EQ(f.player.TimerInterval(), 40);
}
