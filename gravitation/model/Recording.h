#pragma once
// Recording of a run: a frame of the moving bodies at every drawing, the
// stationary bodies once; the recording file; the replay cursor. What a
// frame holds beside positions, masses and radii, and the file's lines, are
// the variant's (".dpc3" of the 3-D program, ".dpc" of the plane and the
// electrostatic ones).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "platform/TextFile.h"

namespace gravitation {

class FileReader;

template <class V>
struct TFrameFields;
// The gravity programs' frames keep each body's drawn radius and colour.
struct TVisibleColorFrameFields {
    std::vector<std::uint8_t> MovePointsVisibleR;
    std::vector<TColor> Colors;
    void ResizeFrameFields(std::size_t n) {
        MovePointsVisibleR.resize(n);
        Colors.resize(n);
    }
};
template <>
struct TFrameFields<TGravity3D> : TVisibleColorFrameFields {};
template <>
struct TFrameFields<TGravityPlane> : TVisibleColorFrameFields {};
template <>
struct TFrameFields<TElectrostatic> {
    std::vector<Extended> MovePointsKulon;
    void ResizeFrameFields(std::size_t n) { MovePointsKulon.resize(n); }
};

template <class V>
struct TStatRecFields {
    void ResizeStatRecFields(std::size_t) {}
};
template <>
struct TStatRecFields<TElectrostatic> {
    std::vector<Extended> StatRecDataPointsKulon{0};
    void ResizeStatRecFields(std::size_t n) { StatRecDataPointsKulon.resize(n); }
};

template <class V>
struct PlanetsCoordinatesOf : TFrameFields<V> {
    int NumberMovePlanets = 0;
    // Entries 0..NumberMovePlanets; entry 0 holds no body.
    std::vector<TBodyVector3> MovePoints;
    std::vector<Extended> MovePointsMass, MovePointsR;
    void Resize(int n) {
        NumberMovePlanets = n;
        const std::size_t size = static_cast<std::size_t>(n) + 1;
        MovePoints.resize(size);
        MovePointsMass.resize(size);
        MovePointsR.resize(size);
        this->ResizeFrameFields(size);
    }
};

template <class V>
class TRecordingOf : public TStatRecFields<V> {
public:
    using Frame = PlanetsCoordinatesOf<V>;
    using System = TBodySystem<V>;

    // The frames in recording order; NumberRecordSteps() of them.
    const std::vector<Frame>& Frames() const { return frames_; }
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
    bool RecordCoordinatesStep(const System& system);
    void DisposeRecordData();

    std::string RecordFileText() const;
    // Refuses (IOError, the old file kept) a recording holding a value that
    // is not finite, which its reader would refuse.
    void SaveRecordData(const std::filesystem::path& FileName) const;
    // Reads a recording; a damaged file is refused and the recording held
    // stays as it was.
    static TRecordingOf ReadRecordFile(const std::string& text, const std::string& name);
    void LoadRecordData(const std::filesystem::path& FileName);

    // The frame the replay shows (RecordPlanets3), or none.
    const Frame* Current() const { return cursor_ < frames_.size() ? &frames_[cursor_] : nullptr; }
    int CurrentIndex() const { return static_cast<int>(cursor_); }
    void ShowFirstFrame() { cursor_ = 0; }

    // One replay tick: the frame to draw now (none when thinning skips it),
    // then the cursor moves on. The replay stops after the last frame;
    // without frames it does nothing.
    const Frame* RecordDataRun();
    void StartReplay() { DataRecordAction = !frames_.empty(); }
    void PauseReplay() { DataRecordAction = false; }
    void EndReplay() {
        DataRecordAction = false;
        PlayStep = 0;
    }
    // The replay dialog's values; below 1 they become 1.
    void SetReplayParameters(int framesPerSecond, int period, bool thinning);
    int TimerInterval() const;

    void ResizeStationary(int s);

private:
    platform::TextWriter RecordFileWriter() const;
    std::vector<Frame> frames_;
    std::size_t cursor_ = 0;
};

using PlanetsCoordinates = PlanetsCoordinatesOf<TGravity3D>;
using TRecording = TRecordingOf<TGravity3D>;
using TChargeRecording = TRecordingOf<TElectrostatic>;
using TPlaneRecording = TRecordingOf<TGravityPlane>;

extern template class TRecordingOf<TGravity3D>;
extern template class TRecordingOf<TElectrostatic>;
extern template class TRecordingOf<TGravityPlane>;

}  // namespace gravitation
