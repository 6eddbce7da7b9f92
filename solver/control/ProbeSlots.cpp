#include "solver/control/ProbeSlots.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace solver {

Extended ProbeGasQuantity(int code, Extended U, Extended V, Extended W, Extended P, Extended R, Extended T) {
    switch (code) {
        case 1:
        case 6:
            return std::sqrt(U * U + V * V + W * W);
        case 2:
            return T;
        case 3:
            return P;
        case 4:
            return R;
        case 101:
            return std::sqrt(U * U + V * V);
        case 102:
            return std::sqrt(U * U + W * W);
        case 103:
            return std::sqrt(V * V + W * W);
        case 104:
            return U;
        case 105:
            return V;
        case 106:
            return W;
        case 107:
            return std::fabs(U);
        case 108:
            return std::fabs(V);
        case 109:
            return std::fabs(W);
        default:
            return 0;
    }
}

bool ProbeCellIndices(int Sectn, int SectnNum, int c, int r, int& i, int& j, int& k) {
    switch (Sectn) {
        case 8:
            i = SectnNum, j = c, k = r;
            return true;
        case 9:
            i = c, j = SectnNum, k = r;
            return true;
        case 10:
            i = c, j = r, k = SectnNum;
            return true;
        default:
            return false;
    }
}

bool ProbeValue(const TProbeSlot& probe, int code, const IProbeCells& cells, Extended& value) {
    int i = 0, j = 0, k = 0;
    if (probe.PointRegion) {
        if (!ProbeCellIndices(probe.Sectn, probe.SectnNum, probe.x1, probe.y1, i, j, k)) return false;
        if (!cells.InGrid(i, j, k)) return false;
        value = cells.Quantity(code, i, j, k);
        return true;
    }
    const int xa = std::min(probe.x1, probe.x2), xb = std::max(probe.x1, probe.x2);
    const int ya = std::min(probe.y1, probe.y2), yb = std::max(probe.y1, probe.y2);
    Extended sum = 0;
    int count = 0;
    for (int c = xa; c <= xb; ++c)
        for (int r = ya; r <= yb; ++r) {
            if (!ProbeCellIndices(probe.Sectn, probe.SectnNum, c, r, i, j, k)) return false;
            if (!cells.InGrid(i, j, k) || !cells.IsGas(i, j, k)) continue;
            sum += cells.Quantity(code, i, j, k);
            ++count;
        }
    // A box without gas cells has no mean.
    if (count == 0) return false;
    value = sum / count;
    return true;
}

std::string ProbeQuantityName(int code) {
    switch (code) {
        case 1:
        case 6:
            return "Модуль скорости";
        case 2:
            return "Температура";
        case 3:
            return "Давление";
        case 4:
            return "Плотность";
        case 101:
            return "Проекция скорости на плоскость XY";
        case 102:
            return "Проекция скорости на плоскость XZ";
        case 103:
            return "Проекция скорости на плоскость YZ";
        case 104:
            return "Проекция скорости на ось X";
        case 105:
            return "Проекция скорости на ось Y";
        case 106:
            return "Проекция скорости на ось Z";
        case 107:
            return "Модуль проекции скорости на ось X";
        case 108:
            return "Модуль проекции скорости на ось Y";
        case 109:
            return "Модуль проекции скорости на ось Z";
        default:
            return "";
    }
}

std::string ProbeMarkText(bool pointRegion, int numRegion) {
    std::string text = pointRegion ? " p" : " V";
    text += platform::IntToStr(numRegion);
    return text;
}

std::string ProbeCaption(TProbeKind kind, const TProbeSlot& probe) {
    std::string caption = kind == TProbeKind::Time ? ProbeQuantityName(probe.TpPar) : std::string();
    caption += ProbeMarkText(probe.PointRegion, probe.NumRegion);
    return caption;
}

std::string HistogramLabel(bool pointRegion, int n) {
    std::string label = pointRegion ? "p" : "V";
    label += platform::IntToStr(n);
    return label;
}

int TProbeSlots::Open(const TProbeSlot& probe, bool& newWindow) {
    int n = 0;
    for (int s = 1; s <= Count() && n == 0; ++s)
        if ((*this)[s].Created && !(*this)[s].Opened) n = s;
    newWindow = n == 0;
    if (newWindow) {
        slots_.emplace_back();
        n = Count();
    }
    TProbeSlot& slot = (*this)[n];
    const int mark = slot.NumRegion;
    slot = probe;
    slot.NumRegion = probe.NumRegion != 0 ? probe.NumRegion : mark;
    slot.Created = true;
    slot.Opened = true;
    slot.PointRegion = probe.x1 == probe.x2 && probe.y1 == probe.y2;
    return n;
}

bool TProbeSlots::Close(int n) {
    if (n < 1 || n > Count() || !(*this)[n].Opened) return false;
    TProbeSlot& s = (*this)[n];
    const int mark = s.NumRegion;
    s = TProbeSlot{};
    s.Created = true;
    s.NumRegion = mark;
    return true;
}

std::vector<int> TProbeSlots::OpenSlots() const {
    std::vector<int> open;
    for (int s = 1; s <= Count(); ++s)
        if ((*this)[s].Created && (*this)[s].Opened) open.push_back(s);
    return open;
}

bool TProbePeriods::Due(bool pointRegion, int NumberStep) const {
    const int period = std::max(1, pointRegion ? PointPeriod : VolumePeriod);
    return NumberStep % period == 0;
}

bool TProbePeriods::HistogramDue(int NumberStep) const { return NumberStep % std::max(1, PointPeriod) == 0; }

TProbePeriodInput ParseProbePeriods(const std::string& point, const std::string& volume, int widthIndex) {
    TProbePeriodInput in;
    // A text that is no integer raises the conversion error before anything
    // is taken.
    const std::int64_t p = platform::StrToInt(point);
    const std::int64_t v = platform::StrToInt(volume);
    if (p < 1 || v < 1) {
        in.Error = kPeriodBelowOne;
        return in;
    }
    in.Periods.PointPeriod = static_cast<int>(p);
    in.Periods.VolumePeriod = static_cast<int>(v);
    in.Periods.LineWidth = widthIndex == 1 ? 2 : 1;
    return in;
}

}  // namespace solver
