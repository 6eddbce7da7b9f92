#pragma once
// Recording of a run: a frame of the moving bodies at every drawing, the
// stationary bodies once; the ".dpc3" file; the replay cursor.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gravitation/model/BodyFile.h"

namespace gravitation {

struct PlanetsCoordinates {
    int NumberMovePlanets = 0;
    // Entries 0..NumberMovePlanets; entry 0 holds no body.
    std::vector<TBodyVector3> MovePoints;
    std::vector<Extended> MovePointsMass, MovePointsR;
    std::vector<std::uint8_t> MovePointsVisibleR;
    std::vector<TColor> Colors;
    void Resize(int n);
};

class TRecording {
public:
    // The frames in recording order; NumberRecordSteps() of them.
    const std::vector<PlanetsCoordinates>& Frames() const { return frames_; }
    int NumberRecordSteps() const { return static_cast<int>(frames_.size()); }

    int NumberStatRecDataPoints = 0;
    std::vector<TBodyVector3> StatRecDataPoints{1};
    std::vector<Extended> StatRecDataPointsMass{0}, StatRecDataPointsR{0};
    std::vector<std::uint8_t> StatRecDataPointsVisibleR{0};
    std::vector<std::string> StatRecDataPointsNames{1};

    // A recording is held from its second frame on, or once read from a file.
    bool DataRecordLoadedOrWritten = false;
    bool DataRecordAction = false;  // the replay runs
    int PlayStep = 0;
    int NumberSecondKadrs = 25;
    bool RazrKadrs = false;
    int RazrPeriodKadrs = 1;

    // Appends a frame of the system; the first frame also keeps its
    // stationary bodies. True when this frame makes the recording held.
    bool RecordCoordinatesStep(const TSystem3D& system);
    void DisposeRecordData();

    std::string RecordFileText() const;
    void SaveRecordData(const std::filesystem::path& FileName) const;
    // Reads a recording; a damaged file is refused and the recording held
    // stays as it was.
    static TRecording ReadRecordFile(const std::string& text, const std::string& name);
    void LoadRecordData(const std::filesystem::path& FileName);

    // The frame the replay shows (RecordPlanets3), or none.
    const PlanetsCoordinates* Current() const { return cursor_ < frames_.size() ? &frames_[cursor_] : nullptr; }
    int CurrentIndex() const { return static_cast<int>(cursor_); }
    void ShowFirstFrame() { cursor_ = 0; }

    // One replay tick: the frame to draw now (none when thinning skips it),
    // then the cursor moves on. The replay stops after the last frame;
    // without frames it does nothing.
    const PlanetsCoordinates* RecordDataRun();
    void StartReplay() { DataRecordAction = !frames_.empty(); }
    void PauseReplay() { DataRecordAction = false; }
    void EndReplay() {
        DataRecordAction = false;
        PlayStep = 0;
    }
    // The replay dialog's values; below 1 they become 1.
    void SetReplayParameters(int framesPerSecond, int period, bool thinning);
    int TimerInterval() const;

private:
    std::vector<PlanetsCoordinates> frames_;
    std::size_t cursor_ = 0;
};

}  // namespace gravitation
