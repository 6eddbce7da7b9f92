/*
 * Keeps a run as a list of frames, writes it as lines of text, reads it back with checks and steps
 * through it for replay. The stationary bodies are copied once, with the first frame. Codec holds
 * what differs between the variants; the file has no field labels, so its write and read halves
 * must keep the same order. Loading fills a separate recording and replaces the held one only at
 * the end. Replay advances PlayStep and cursor_ together, and PlayStep 0 means a start from the
 * first frame.
 */
#include "gravitation/model/Recording.h"

#include <algorithm>
#include <type_traits>

#include "gravitation/model/FileReader.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace gravitation {

namespace {
using platform::TextWriter;

// The lines of a recording. The 3-D program's: stationary x, y, z, mass,
// radius, drawn radius, name; frame bodies x, y, z, mass, radius, drawn
// radius, colour. The plane program's: the same without z. The
// electrostatic program's: stationary x, y, mass, charge, radius, the
// stored drawn radius, name; frame bodies x, y, mass, charge, radius.
template <class V>
struct Codec {
    static constexpr bool kCharges = std::is_same_v<typename V::Law, TCoulombLaw>;
    using R = TRecordingOf<V>;
    using Frame = PlanetsCoordinatesOf<V>;
    // Lines one body takes, handed to ReadCount with each count: 7 and 7 in 3-D, 6 and 6 in the
    // plane, 7 and 5 with charges. They must change together with the Write and Read methods
    // below.
    static constexpr int kStatLines = kCharges ? 7 : 4 + V::Dim, kBodyLines = kCharges ? 5 : 4 + V::Dim;

    static void StoreStat(R& rec, int i, const TBodySystem<V>& s) {
        if constexpr (kCharges)
            rec.StatRecDataPointsKulon[i] = s.StatPointsKulon[i];
        else
            rec.StatRecDataPointsVisibleR[i] = s.StatPointsVisibleR[i];
    }
    // The branch must be if constexpr: a charge frame has no drawn radii or colours, and a gravity
    // frame has no charges, so the other branch would not compile.
    static void StoreBody(Frame& f, int i, const TBodySystem<V>& s) {
        if constexpr (kCharges) {
            f.MovePointsKulon[i] = s.MovePointsKulon[i];
        } else {
            f.MovePointsVisibleR[i] = s.MovePointsVisibleR[i];
            f.Colors[i] = s.Colors[i];
        }
    }
    static void WriteStat(TextWriter& w, const R& rec, int i) {
        WritePoint(w, rec.StatRecDataPoints[i], V::Dim);
        w.WriteReal(rec.StatRecDataPointsMass[i]);
        if constexpr (kCharges) w.WriteReal(rec.StatRecDataPointsKulon[i]);
        w.WriteReal(rec.StatRecDataPointsR[i]);
        w.WriteInt(rec.StatRecDataPointsVisibleR[i]);
        w.WriteLine(NameLine(rec.StatRecDataPointsNames[i]));
    }
    static void ReadStat(FileReader& r, R& rec, int i) {
        rec.StatRecDataPoints[i] = r.ReadPoint<typename decltype(rec.StatRecDataPoints)::value_type>(V::Dim);
        rec.StatRecDataPointsMass[i] = r.ReadReal("масса");
        if constexpr (kCharges) {
            // RefuseStatBody below looks only at the radius, so the charge variant checks the mass
            // here.
            if (auto why = RefuseChargeMass(rec.StatRecDataPointsMass[i])) r.Fail(*why);
            rec.StatRecDataPointsKulon[i] = r.ReadReal("заряд");
        }
        rec.StatRecDataPointsR[i] = r.ReadReal("радиус");
        if (auto why = RefuseStatBody(rec.StatRecDataPointsR[i])) r.Fail(*why);
        rec.StatRecDataPointsVisibleR[i] = LowByte(r.ReadInt("видимый радиус"));
        rec.StatRecDataPointsNames[i] = r.ReadName("имя");
    }
    static void WriteBody(TextWriter& w, const Frame& f, int i) {
        WritePoint(w, f.MovePoints[i], V::Dim);
        w.WriteReal(f.MovePointsMass[i]);
        if constexpr (kCharges) w.WriteReal(f.MovePointsKulon[i]);
        w.WriteReal(f.MovePointsR[i]);
        if constexpr (!kCharges) {
            w.WriteInt(f.MovePointsVisibleR[i]);
            w.WriteInt(f.Colors[i]);
        }
    }
    static void ReadBody(FileReader& r, Frame& f, int i) {
        f.MovePoints[i] = r.ReadPoint<typename decltype(f.MovePoints)::value_type>(V::Dim);
        f.MovePointsMass[i] = r.ReadReal("масса");
        if constexpr (kCharges) f.MovePointsKulon[i] = r.ReadReal("заряд");
        f.MovePointsR[i] = r.ReadReal("радиус");
        // The check needs both mass and radius, so it waits until both are read.
        if (auto why = RefuseMoveBody(f.MovePointsMass[i], f.MovePointsR[i])) r.Fail(*why);
        if constexpr (!kCharges) {
            f.MovePointsVisibleR[i] = LowByte(r.ReadInt("видимый радиус"));
            // Only the low 24 bits are kept: 0x12345678 becomes 0x345678, and −1 becomes 0xFFFFFF.
            f.Colors[i] = static_cast<TColor>(r.ReadInt("цвет")) & 0xFFFFFFu;
        }
    }
};
}  // namespace

// Entry 0 holds no body, so three bodies take four entries and none takes one. Entries that
// already exist keep their values; the callers fill them in afterwards.
template <class V>
void TRecordingOf<V>::ResizeStationary(int s) {
    const std::size_t size = static_cast<std::size_t>(s) + 1;
    NumberStatRecDataPoints = s;
    StatRecDataPoints.resize(size);
    StatRecDataPointsMass.resize(size);
    StatRecDataPointsR.resize(size);
    StatRecDataPointsVisibleR.resize(size);
    StatRecDataPointsNames.resize(size);
    // The base class depends on V, so without this-> the name would not be found.
    this->ResizeStatRecFields(size);
}

// Later changes to the stationary bodies are not recorded, as they are copied only while there are
// no frames. Velocities are not kept either, so a frame can be drawn but does not suffice to
// continue the run.
template <class V>
bool TRecordingOf<V>::RecordCoordinatesStep(const System& s) {
    if (frames_.empty()) {
        ResizeStationary(s.NumberStatPoints);
        for (int i = 1; i <= s.NumberStatPoints; ++i) {
            StatRecDataPoints[i] = {static_cast<Extended>(s.StatPoints[i].x), static_cast<Extended>(s.StatPoints[i].y),
                                    static_cast<Extended>(s.StatPoints[i].z)};
            StatRecDataPointsMass[i] = s.StatPointsMass[i];
            StatRecDataPointsR[i] = s.StatPointsR[i];
            StatRecDataPointsNames[i] = s.StatPointsNames[i];
            Codec<V>::StoreStat(*this, i, s);
        }
    }
    Frame& f = frames_.emplace_back();
    f.Resize(s.NumberMovePoints);
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        f.MovePoints[i] = s.MovePoints[i];
        f.MovePointsMass[i] = s.MovePointsMass[i];
        f.MovePointsR[i] = s.MovePointsR[i];
        Codec<V>::StoreBody(f, i, s);
    }
    // True just once: the first frame gives false, the second true, and the third false again
    // because the flag is already set.
    const bool nowHeld = !DataRecordLoadedOrWritten && frames_.size() >= 2;
    if (nowHeld) DataRecordLoadedOrWritten = true;
    return nowHeld;
}

// The stationary arrays and the replay settings stay. With no frames left, the next
// RecordCoordinatesStep copies the stationary bodies again.
template <class V>
void TRecordingOf<V>::DisposeRecordData() {
    frames_.clear();
    frames_.shrink_to_fit();
    cursor_ = 0;
    DataRecordLoadedOrWritten = false;
    DataRecordAction = false;
    PlayStep = 0;
}

// Frame count, stationary count, the stationary bodies, then for each frame its own count and
// bodies. Two 3-D frames with one stationary and one moving body take 2 + 7 + 2 · (1 + 7) = 25
// lines.
template <class V>
TextWriter TRecordingOf<V>::RecordFileWriter() const {
    TextWriter w;
    w.WriteInt(NumberRecordSteps());
    w.WriteInt(NumberStatRecDataPoints);
    for (int i = 1; i <= NumberStatRecDataPoints; ++i) Codec<V>::WriteStat(w, *this, i);
    for (const auto& f : frames_) {
        w.WriteInt(f.NumberMovePlanets);
        for (int i = 1; i <= f.NumberMovePlanets; ++i) Codec<V>::WriteBody(w, f, i);
    }
    return w;
}

template <class V>
std::string TRecordingOf<V>::RecordFileText() const {
    return RecordFileWriter().Text();
}

template <class V>
void TRecordingOf<V>::SaveRecordData(const std::filesystem::path& FileName) const {
    RecordFileWriter().SaveTo(FileName);
}

template <class V>
TRecordingOf<V> TRecordingOf<V>::ReadRecordFile(const std::string& text, const std::string& name) {
    FileReader r(text, name);
    TRecordingOf rec;
    // A frame takes at least one line, its body count, even when it is empty.
    const int frames = r.ReadCount("число кадров", 1);
    const int s = r.ReadCount("число стационарных тел", Codec<V>::kStatLines);
    if (auto why = RefuseStatCount<V>(s)) r.Fail(*why);
    rec.ResizeStationary(s);
    for (int i = 1; i <= s; ++i) Codec<V>::ReadStat(r, rec, i);
    // The count comes from the file, so memory claimed before any frame is read is capped: a count
    // of 1000000 reserves 4096, and the vector grows from there as frames really arrive.
    rec.frames_.reserve(static_cast<std::size_t>(std::min(frames, 4096)));
    for (int k = 0; k < frames; ++k) {
        Frame& f = rec.frames_.emplace_back();
        f.Resize(r.ReadCount("число подвижных тел кадра", Codec<V>::kBodyLines));
        for (int i = 1; i <= f.NumberMovePlanets; ++i) Codec<V>::ReadBody(r, f, i);
    }
    rec.DataRecordLoadedOrWritten = true;
    rec.cursor_ = 0;
    return rec;
}

template <class V>
void TRecordingOf<V>::LoadRecordData(const std::filesystem::path& FileName) {
    // If reading throws, *this has not been touched yet.
    TRecordingOf rec = ReadRecordFile(platform::ReadFileBytes(FileName), FileName.string());
    // The file holds no replay settings, so the current ones are carried over. The cursor,
    // PlayStep and the running flag come from the new recording, so a replay in progress stops.
    rec.NumberSecondKadrs = NumberSecondKadrs;
    rec.RazrKadrs = RazrKadrs;
    rec.RazrPeriodKadrs = RazrPeriodKadrs;
    *this = std::move(rec);
}

// With three frames, ticks 1, 2 and 3 give frames 0, 1 and 2; the third clears DataRecordAction
// and leaves the cursor on the last frame. A pause keeps PlayStep, so the replay resumes where it
// was, while EndReplay zeroes it and the next tick rewinds. The pointer returned goes into frames_
// and must not outlive a change to that list.
template <class V>
const typename TRecordingOf<V>::Frame* TRecordingOf<V>::RecordDataRun() {
    if (frames_.empty()) {
        DataRecordAction = false;
        return nullptr;
    }
    if (PlayStep == 0) cursor_ = 0;
    ++PlayStep;
    // With thinning and period 3, ticks 3, 6 and 9 draw frames 2, 5 and 8, so the first frame is
    // skipped. The period is a public field, and max keeps a 0 from reaching the remainder.
    const bool draw = !RazrKadrs || PlayStep % std::max(1, RazrPeriodKadrs) == 0;
    const Frame* shown = draw ? &frames_[cursor_] : nullptr;
    if (PlayStep < NumberRecordSteps())
        ++cursor_;
    else
        DataRecordAction = false;
    return shown;
}

template <class V>
void TRecordingOf<V>::SetReplayParameters(int framesPerSecond, int period, bool thinning) {
    NumberSecondKadrs = std::max(1, framesPerSecond);
    RazrPeriodKadrs = std::max(1, period);
    RazrKadrs = thinning;
}

// At 25 frames a second this gives 1000 / 25 = 40. The rate must be at least 1, which
// SetReplayParameters sees to.
template <class V>
int TRecordingOf<V>::TimerInterval() const {
    return static_cast<int>(platform::Round(1000.0 / NumberSecondKadrs));
}

// These match the extern template lines of the header. Codec is local to this source, so the
// members that use it can be instantiated only here.
template class TRecordingOf<TGravity3D>;
template class TRecordingOf<TElectrostatic>;
template class TRecordingOf<TGravityPlane>;

}  // namespace gravitation
