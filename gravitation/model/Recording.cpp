#include "gravitation/model/Recording.h"

#include <algorithm>

#include "gravitation/model/FileReader.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace gravitation {

void PlanetsCoordinates::Resize(int n) {
    NumberMovePlanets = n;
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    MovePoints.resize(size);
    MovePointsMass.resize(size);
    MovePointsR.resize(size);
    MovePointsVisibleR.resize(size);
    Colors.resize(size);
}

namespace {
void ResizeStationary(TRecording& r, int s) {
    const std::size_t size = static_cast<std::size_t>(s) + 1;
    r.NumberStatRecDataPoints = s;
    r.StatRecDataPoints.resize(size);
    r.StatRecDataPointsMass.resize(size);
    r.StatRecDataPointsR.resize(size);
    r.StatRecDataPointsVisibleR.resize(size);
    r.StatRecDataPointsNames.resize(size);
}
}  // namespace

bool TRecording::RecordCoordinatesStep(const TSystem3D& s) {
    if (frames_.empty()) {
        ResizeStationary(*this, s.NumberStatPoints);
        for (int i = 1; i <= s.NumberStatPoints; ++i) {
            StatRecDataPoints[i] = {static_cast<Extended>(s.StatPoints[i].x), static_cast<Extended>(s.StatPoints[i].y),
                                    static_cast<Extended>(s.StatPoints[i].z)};
            StatRecDataPointsMass[i] = s.StatPointsMass[i];
            StatRecDataPointsR[i] = s.StatPointsR[i];
            StatRecDataPointsVisibleR[i] = s.StatPointsVisibleR[i];
            StatRecDataPointsNames[i] = s.StatPointsNames[i];
        }
    }
    PlanetsCoordinates& f = frames_.emplace_back();
    f.Resize(s.NumberMovePoints);
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        f.MovePoints[i] = s.MovePoints[i];
        f.MovePointsMass[i] = s.MovePointsMass[i];
        f.MovePointsR[i] = s.MovePointsR[i];
        f.MovePointsVisibleR[i] = s.MovePointsVisibleR[i];
        f.Colors[i] = s.Colors[i];
    }
    const bool nowHeld = !DataRecordLoadedOrWritten && frames_.size() >= 2;
    if (nowHeld) DataRecordLoadedOrWritten = true;
    return nowHeld;
}

void TRecording::DisposeRecordData() {
    frames_.clear();
    frames_.shrink_to_fit();
    cursor_ = 0;
    DataRecordLoadedOrWritten = false;
    DataRecordAction = false;
    PlayStep = 0;
}

std::string TRecording::RecordFileText() const {
    platform::TextWriter w;
    w.WriteInt(NumberRecordSteps());
    w.WriteInt(NumberStatRecDataPoints);
    for (int i = 1; i <= NumberStatRecDataPoints; ++i) {
        w.WriteReal(StatRecDataPoints[i].x);
        w.WriteReal(StatRecDataPoints[i].y);
        w.WriteReal(StatRecDataPoints[i].z);
        w.WriteReal(StatRecDataPointsMass[i]);
        w.WriteReal(StatRecDataPointsR[i]);
        w.WriteInt(StatRecDataPointsVisibleR[i]);
        std::string name = StatRecDataPointsNames[i];
        std::replace(name.begin(), name.end(), '\r', ' ');
        std::replace(name.begin(), name.end(), '\n', ' ');
        w.WriteLine(name);
    }
    for (const auto& f : frames_) {
        w.WriteInt(f.NumberMovePlanets);
        for (int i = 1; i <= f.NumberMovePlanets; ++i) {
            w.WriteReal(f.MovePoints[i].x);
            w.WriteReal(f.MovePoints[i].y);
            w.WriteReal(f.MovePoints[i].z);
            w.WriteReal(f.MovePointsMass[i]);
            w.WriteReal(f.MovePointsR[i]);
            w.WriteInt(f.MovePointsVisibleR[i]);
            w.WriteInt(f.Colors[i]);
        }
    }
    return w.Text();
}

void TRecording::SaveRecordData(const std::filesystem::path& FileName) const {
    platform::SaveFileAtomically(FileName, RecordFileText());
}

TRecording TRecording::ReadRecordFile(const std::string& text, const std::string& name) {
    FileReader r(text, name);
    TRecording rec;
    const int frames = r.ReadCount("число кадров", 1);
    const int s = r.ReadCount("число стационарных тел", 7);
    ResizeStationary(rec, s);
    for (int i = 1; i <= s; ++i) {
        rec.StatRecDataPoints[i].x = r.ReadReal("x");
        rec.StatRecDataPoints[i].y = r.ReadReal("y");
        rec.StatRecDataPoints[i].z = r.ReadReal("z");
        rec.StatRecDataPointsMass[i] = r.ReadReal("масса");
        rec.StatRecDataPointsR[i] = r.ReadReal("радиус");
        if (auto why = RefuseStatBody(rec.StatRecDataPointsR[i])) r.Fail(*why);
        rec.StatRecDataPointsVisibleR[i] = static_cast<std::uint8_t>(r.ReadInt("видимый радиус") & 0xFF);
        rec.StatRecDataPointsNames[i] = r.ReadName("имя");
    }
    rec.frames_.reserve(static_cast<std::size_t>(std::min(frames, 4096)));
    for (int k = 0; k < frames; ++k) {
        PlanetsCoordinates& f = rec.frames_.emplace_back();
        f.Resize(r.ReadCount("число подвижных тел кадра", 7));
        for (int i = 1; i <= f.NumberMovePlanets; ++i) {
            f.MovePoints[i].x = r.ReadReal("x");
            f.MovePoints[i].y = r.ReadReal("y");
            f.MovePoints[i].z = r.ReadReal("z");
            f.MovePointsMass[i] = r.ReadReal("масса");
            f.MovePointsR[i] = r.ReadReal("радиус");
            if (auto why = RefuseStatBody(f.MovePointsR[i])) r.Fail(*why);
            f.MovePointsVisibleR[i] = static_cast<std::uint8_t>(r.ReadInt("видимый радиус") & 0xFF);
            f.Colors[i] = static_cast<TColor>(r.ReadInt("цвет")) & 0xFFFFFFu;
        }
    }
    rec.DataRecordLoadedOrWritten = true;
    rec.cursor_ = 0;
    return rec;
}

void TRecording::LoadRecordData(const std::filesystem::path& FileName) {
    TRecording rec = ReadRecordFile(platform::ReadFileBytes(FileName), FileName.string());
    rec.NumberSecondKadrs = NumberSecondKadrs;
    rec.RazrKadrs = RazrKadrs;
    rec.RazrPeriodKadrs = RazrPeriodKadrs;
    *this = std::move(rec);
}

const PlanetsCoordinates* TRecording::RecordDataRun() {
    if (frames_.empty()) {
        DataRecordAction = false;
        return nullptr;
    }
    if (PlayStep == 0) cursor_ = 0;
    ++PlayStep;
    const bool draw = !RazrKadrs || PlayStep % std::max(1, RazrPeriodKadrs) == 0;
    const PlanetsCoordinates* shown = draw ? &frames_[cursor_] : nullptr;
    if (PlayStep < NumberRecordSteps())
        ++cursor_;
    else
        DataRecordAction = false;
    return shown;
}

void TRecording::SetReplayParameters(int framesPerSecond, int period, bool thinning) {
    NumberSecondKadrs = std::max(1, framesPerSecond);
    RazrPeriodKadrs = std::max(1, period);
    RazrKadrs = thinning;
}

int TRecording::TimerInterval() const { return static_cast<int>(platform::Round(1000.0L / NumberSecondKadrs)); }

}  // namespace gravitation
