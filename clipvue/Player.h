#pragma once
#include <array>
#include <filesystem>
#include <vector>

#include "clipvue/Film.h"
#include "clipvue/Layout.h"

namespace clipvue {

// One frame file for one clip slot.
struct TFrameLoad {
    int Slot = 0;  // 1..MaxFilms
    std::filesystem::path File;
};

// The window's six frame bitmaps, slot k holding the frame clip k loaded last.
class TFrameSlots {
public:
    virtual ~TFrameSlots() = default;
    // Loads every listed frame or none: a file that cannot be read as a
    // bitmap raises RuntimeError naming it, and every slot keeps its frame.
    virtual void Load(const std::vector<TFrameLoad>& frames) = 0;
};

constexpr int MinFramesPerSecond = 1;
constexpr int MaxFramesPerSecond = 25;
constexpr int MinThinningPeriod = 1;
constexpr int MaxThinningPeriod = 10;

// Timer interval in milliseconds for a frame rate brought into 1..25:
// 1000 / rate rounded to the nearest, halves to even (16 gives 62).
int FrameInterval(int framesPerSecond);

// The player's fields, in the order the window declares them.
struct TPlayerState {
    int CurrentPicture = 0;     // frame number shown by all clips
    int MaxNumberPictures = 0;  // frame count of the longest open clip
    bool ReversePlay = false;   // the timer plays backward
    bool RepeatPlay = false;    // loop at the ends
    int NumberSecondKadrs = MaxFramesPerSecond;
    bool RazrKadrs = false;               // thinning on
    int RazrPeriodKadrs = 1;              // with thinning on, a tick advances this many frames
    std::array<TFilm, MaxFilms> Films{};  // clip k is Films[k - 1]
    int NumberFilms = 0;
    int TypeFilmsMap = FilmsInColumn;
    bool TimerEnabled = false;  // the playback timer runs
};

// Playback of up to six clips from one frame counter. The window shows the
// slots and runs a timer that calls Tick while State().TimerEnabled is set.
// A command that fails to read a header or a frame raises the error and
// leaves the clips and the slots as they were.
class TClipPlayer {
public:
    explicit TClipPlayer(TFrameSlots& frames) : frames_(frames) {}

    const TPlayerState& State() const { return s_; }
    int TimerInterval() const { return FrameInterval(s_.NumberSecondKadrs); }

    // Makes the clip the only open one, back at frame 1. A header of no
    // frames is refused as a damaged one.
    void OpenOneFilm(const std::filesystem::path& header);
    void OpenOneFilm(const TFilm& film);
    // Adds a clip and takes every clip back to frame 1; false (and nothing
    // read) when six are open already. Five or more clips leave the 2 × 2
    // layout for the column.
    bool OpenAdditionalFilm(const std::filesystem::path& header);
    bool OpenAdditionalFilm(const TFilm& film);

    // Chooses a layout; the 2 × 2 one is refused (false) with more than four clips.
    bool SetLayout(int typeFilmsMap);

    void Start();          // forward, timer on
    void Pause();          // timer off, the counter stays
    void Stop();           // timer off, back at frame 1
    void PreviousFrame();  // one frame back, not below 1
    void NextFrame();      // one frame on, not past the longest clip
    void Reverse();        // backward, timer on
    void ToggleRepeat();

    // One timer tick.
    void Tick();

    // Values of the parameters dialog, brought into their ranges.
    void SetParameters(int framesPerSecond, bool thinning, int thinningPeriod);

private:
    // Loads frame `frame` into the slot of every clip 1..numberFilms that has it.
    void LoadClipFrames(const std::array<TFilm, MaxFilms>& films, int numberFilms, int frame);
    void LoadClipFrames() { LoadClipFrames(s_.Films, s_.NumberFilms, s_.CurrentPicture); }

    TFrameSlots& frames_;
    TPlayerState s_;
};

}  // namespace clipvue
