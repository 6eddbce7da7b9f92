/*
 * Keeps the playing state of several clips that run in step, and moves it on by commands and timer
 * ticks. Stepping changes the frame number in s_ and then loads that frame of the clips into
 * frames_. Opening works on a copy of the clip list and writes to s_ only after the first frames
 * have loaded, so a failed open leaves the state as it was. No timer runs here: TimerEnabled is a
 * flag the window follows, calling Tick while it is set.
 */
#include "clipvue/Player.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace clipvue {

// The clamp comes before the division, so a rate outside the limits uses the nearest one. The
// result is in milliseconds: rate 25, if within the limits, gives 40.
int FrameInterval(int framesPerSecond) {
    const int rate = std::clamp(framesPerSecond, MinFramesPerSecond, MaxFramesPerSecond);
    return static_cast<int>(platform::Round(1000.0 / rate));
}

void TClipPlayer::LoadClipFrames(const std::array<TFilm, MaxFilms>& films, int numberFilms, int frame) {
    // Frames are numbered from 1; a shorter clip keeps its last frame.
    std::vector<TFrameLoad> loads;
    for (int k = 1; k <= numberFilms; ++k) {
        const TFilm& film = films[k - 1];
        // With clips of 10 and 4 frames, frame 5 loads slot 1 only. Frame 0 loads nothing and
        // leaves the slots alone.
        if (frame >= 1 && film.NumberPictures >= frame) loads.push_back({k, film.FramePath(frame)});
    }
    if (!loads.empty()) frames_.Load(loads);
}

namespace {
// A clip of no frames would only blank what was open.
TFilm ReadPlayableHeader(const std::filesystem::path& header) {
    TFilm film = ReadClipHeader(header);
    if (film.NumberPictures < 1)
        throw platform::InputError("В ролике «" + header.string() + "» нет кадров: открытые ролики оставлены");
    return film;
}
}  // namespace

void TClipPlayer::OpenOneFilm(const std::filesystem::path& header) { OpenOneFilm(ReadPlayableHeader(header)); }

// TimerEnabled is not touched, so a play under way goes on with the new clip from frame 1.
void TClipPlayer::OpenOneFilm(const TFilm& film) {
    std::array<TFilm, MaxFilms> films = s_.Films;
    films[0] = film;
    LoadClipFrames(films, 1, 1);
    s_.Films = films;
    s_.NumberFilms = 1;
    s_.CurrentPicture = 1;
    s_.MaxNumberPictures = film.NumberPictures;
}

bool TClipPlayer::OpenAdditionalFilm(const std::filesystem::path& header) {
    // Tested before the header is read, so a full player does not touch the file.
    if (s_.NumberFilms >= MaxFilms) return false;
    return OpenAdditionalFilm(ReadPlayableHeader(header));
}

bool TClipPlayer::OpenAdditionalFilm(const TFilm& film) {
    if (s_.NumberFilms >= MaxFilms) return false;
    std::array<TFilm, MaxFilms> films = s_.Films;
    const int number = s_.NumberFilms + 1;
    films[number - 1] = film;
    LoadClipFrames(films, number, 1);
    s_.Films = films;
    s_.NumberFilms = number;
    s_.CurrentPicture = 1;
    s_.MaxNumberPictures = -1;
    for (int k = 1; k <= number; ++k)
        s_.MaxNumberPictures = std::max(s_.MaxNumberPictures, films[k - 1].NumberPictures);
    // A fifth clip has no place in 2x2, so the layout falls back to a column.
    if (s_.TypeFilmsMap == Films2x2 && number > MaxFilmsIn2x2) s_.TypeFilmsMap = FilmsInColumn;
    return true;
}

bool TClipPlayer::SetLayout(int typeFilmsMap) {
    if (typeFilmsMap < FilmsInColumn || typeFilmsMap > Films2x3) return false;
    if (typeFilmsMap == Films2x2 && s_.NumberFilms > MaxFilmsIn2x2) return false;
    s_.TypeFilmsMap = typeFilmsMap;
    return true;
}

// The frame number is kept: after a pause at 7, with step 1, the next tick shows 8.
void TClipPlayer::Start() {
    s_.ReversePlay = false;
    s_.TimerEnabled = true;
}

void TClipPlayer::Pause() { s_.TimerEnabled = false; }

void TClipPlayer::Stop() {
    s_.TimerEnabled = false;
    s_.CurrentPicture = 1;
    LoadClipFrames();
}

void TClipPlayer::PreviousFrame() {
    // The lower bound also lifts the 0 that a finished play leaves to frame 1.
    s_.CurrentPicture = std::max(s_.CurrentPicture - 1, 1);
    LoadClipFrames();
}

void TClipPlayer::NextFrame() {
    s_.CurrentPicture = std::min(s_.CurrentPicture + 1, s_.MaxNumberPictures);
    LoadClipFrames();
}

void TClipPlayer::Reverse() {
    s_.ReversePlay = true;
    s_.TimerEnabled = true;
}

void TClipPlayer::ToggleRepeat() { s_.RepeatPlay = !s_.RepeatPlay; }

// Thinning skips frames: with period 3 from 0, a 10-frame clip shows 3, 6 and 9. Then 12 is past
// the end, is not loaded, and ends the play or, with repeat, sets the number back to 0.
void TClipPlayer::Tick() {
    if (!s_.TimerEnabled) return;
    const int step = s_.RazrKadrs ? s_.RazrPeriodKadrs : 1;
    // A frame that cannot be read pauses the play at it: one message, not
    // one per tick, and the next start goes on past it.
    const auto show = [this] {
        try {
            LoadClipFrames();
        } catch (...) {
            s_.TimerEnabled = false;
            throw;
        }
    };
    if (!s_.ReversePlay) {
        s_.CurrentPicture += step;
        if (s_.CurrentPicture <= s_.MaxNumberPictures) show();
        if (s_.CurrentPicture >= s_.MaxNumberPictures) {
            if (s_.RepeatPlay)
                s_.CurrentPicture = 0;  // frame 1 on the next tick
            else
                s_.TimerEnabled = false;
        }
    } else {
        s_.CurrentPicture -= step;
        if (s_.CurrentPicture > 0) show();
        if (s_.CurrentPicture <= 1) {
            if (s_.RepeatPlay) {
                // One past the end, because the step is taken off first: 10 frames with step 1 go
                // from 11 to 10.
                s_.CurrentPicture = s_.MaxNumberPictures + 1;  // the last frame on the next tick
            } else {
                s_.TimerEnabled = false;
                s_.ReversePlay = false;
            }
        }
        if (s_.CurrentPicture <= 0) s_.CurrentPicture = 1;
    }
    // A play that ran out starts again from frame 1.
    if (!s_.TimerEnabled) s_.CurrentPicture = 0;
}

// Values out of range are moved to the nearest limit, not refused, so whatever integer the dialog
// hands over can be stored.
void TClipPlayer::SetParameters(int framesPerSecond, bool thinning, int thinningPeriod) {
    s_.NumberSecondKadrs = std::clamp(framesPerSecond, MinFramesPerSecond, MaxFramesPerSecond);
    s_.RazrKadrs = thinning;
    s_.RazrPeriodKadrs = std::clamp(thinningPeriod, MinThinningPeriod, MaxThinningPeriod);
}

}  // namespace clipvue
