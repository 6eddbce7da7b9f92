#pragma once
// The potential of all bodies, projected onto the XY plane, on a regular
// grid over a rectangle, with every body's nearest grid point: the data of
// the potential surface window. The variant's policy gives each body's
// inside and outside terms and whether bodies are marked on the surface.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "gravitation/model/PotentialKernel.h"
#include "platform/Color.h"
#include "platform/Numbers.h"

namespace gravitation {

// A body's place and value on the surface.
struct TPotenGrafPoint {
    int x = 0, y = 0;  // column 1..px and row 1..py of the nearest grid point
    Extended z = 0;    // the potential there
    Extended L = 0;    // the distance to it
    friend bool operator==(const TPotenGrafPoint&, const TPotenGrafPoint&) = default;
};

// The surface window's side, in the order SetPotential calls it.
class TPotentialSurface {
public:
    virtual ~TPotentialSurface() = default;
    virtual void SetPoleMemory(int px, int py) = 0;
    virtual void SetCellValue(int i, int j, Extended value) = 0;
    virtual void SetPlanets(int n) = 0;
    virtual void SetPlanetProperties(int number, int plx, int ply, int rad, bool viz, bool stat, Extended plz,
                                     platform::TColor PCol) = 0;
    virtual void DetermPoints() = 0;
    // Makes the window visible.
    virtual void ShowSurface() {}
};

// One body's term: inside or on it (d ≤ R) A·d² + B, outside C / d.
struct TPotentialTerms {
    Extended A = 0, B = 0, C = 0;
};

// Gravity: inside a uniform sphere Grv·ρ·(4/3)·π·d² − 2·Grv·m/R with
// ρ = 0.75·m/(π·R³), outside −Grv·m/d; the two meet at d = R.
template <class V>
struct TPotentialPolicy {
    static constexpr bool Markers = true;
    static constexpr Extended Pi = 3.14159265358979;
    static TPotentialTerms Terms(Extended Grv, Extended m, Extended R) {
        const Extended rho = 0.75 * m / (Pi * R * R * R);
        return {Grv * rho * (4.0 / 3.0) * Pi, -(2 * Grv * m / R), -Grv * m};
    }
    template <class S>
    static int MoveVisibleR(const S& s, int i) {
        return s.MovePointsVisibleR[i];
    }
    template <class S>
    static int StatVisibleR(const S& s, int w) {
        return s.StatPointsVisibleR[w];
    }
    template <class S>
    static platform::TColor MoveColor(const S& s, int i) {
        return s.Colors[i];
    }
    static constexpr platform::TColor StatColor = 65535;  // yellow
};

// The places that recompute a shown surface, and those that leave it to
// the next of them.
enum class TPotentialTrigger {
    DrawingStep,
    MoveBodyAdded,
    StatBodyAdded,
    MoveBodyEdited,
    StatBodyEdited,
    BodyDragged,
    BodyListConfirmed,
    BodiesDeleted,
    BodiesMerged,
    RegionOperation,
};
constexpr bool RecomputesPotential(TPotentialTrigger t) {
    switch (t) {
        case TPotentialTrigger::BodiesDeleted:
        case TPotentialTrigger::BodiesMerged:
        case TPotentialTrigger::RegionOperation:
            return false;
        default:
            return true;
    }
}

// Grid points along the longer side at most; the shorter side shrinks in
// proportion (two points at least).
inline constexpr int kMaxPotentialSide = 2000;

struct TPotentialGridSize {
    int px = 0, py = 0;
    friend bool operator==(const TPotentialGridSize&, const TPotentialGridSize&) = default;
};

// 200 points on the shorter side, proportionally more on the longer; none
// for a rectangle without width or height.
inline std::optional<TPotentialGridSize> PotentialGridSize(Extended Wx, Extended Wy) {
    if (!(Wx > 0) || !(Wy > 0) || !std::isfinite(Wx) || !std::isfinite(Wy)) return std::nullopt;
    const bool tall = Wy >= Wx;
    const Extended ratio = tall ? Wy / Wx : Wx / Wy;
    int longSide, shortSide = 200;
    if (200 * ratio > kMaxPotentialSide) {
        longSide = kMaxPotentialSide;
        shortSide = static_cast<int>(std::max<std::int64_t>(2, platform::Round(kMaxPotentialSide / ratio)));
    } else {
        longSide = static_cast<int>(platform::Round(200 * ratio));
    }
    return tall ? TPotentialGridSize{shortSide, longSide} : TPotentialGridSize{longSide, shortSide};
}

template <class V, class Policy = TPotentialPolicy<V>>
class TPotentialGrid {
public:
    std::vector<TPotenGrafPoint> StatPotenGrafPoints, MovePotenGrafPoints;  // index 0 unused
    bool PotentialGrafic = false;
    Extended PgfX1 = 0, PgfY1 = 0, PgfX2 = 0, PgfY2 = 0;
    int Threads = 0;
    kernel::Isa VectorIsa = kernel::Isa::Best;

    int px() const { return px_; }
    int py() const { return py_; }
    // The value of column c and row r (1-based).
    Extended Value(int c, int r) const { return values_[static_cast<std::size_t>(c - 1) * py_ + (r - 1)]; }

    // Computes the grid over the rectangle (corners in any order), finds
    // every body's nearest grid point and hands everything to the surface.
    // A rectangle without width or height changes nothing (false).
    bool SetPotential(const TBodySystem<V>& s, Extended RecX1, Extended RecY1, Extended RecX2, Extended RecY2,
                      TPotentialSurface& surface) {
        if (RecX2 < RecX1) std::swap(RecX1, RecX2);
        if (RecY2 < RecY1) std::swap(RecY1, RecY2);
        const auto size = PotentialGridSize(RecX2 - RecX1, RecY2 - RecY1);
        if (!size) return false;
        px_ = size->px;
        py_ = size->py;
        const Extended hx = (RecX2 - RecX1) / (px_ - 1), hy = (RecY2 - RecY1) / (py_ - 1);
        hy_ = hy;
        Gather(s);
        gy_.resize(static_cast<std::size_t>(py_));
        for (int r = 0; r < py_; ++r) gy_[r] = RecY1 + r * hy;
        values_.resize(static_cast<std::size_t>(px_) * py_);
        potential::Input in;
        in.N = static_cast<int>(bx_.size());
        in.bx = bx_.data();
        in.by = by_.data();
        in.A = A_.data();
        in.B = B_.data();
        in.C = C_.data();
        in.R = R_.data();
        in.px = px_;
        in.py = py_;
        in.x1 = RecX1;
        in.hx = hx;
        in.gy = gy_.data();
        potential::Grid(in, values_.data(), Threads, VectorIsa);

        const int S = s.NumberStatPoints, N = s.NumberMovePoints;
        surface.SetPoleMemory(px_, py_);
        for (int c = 1; c <= px_; ++c)
            for (int r = 1; r <= py_; ++r) surface.SetCellValue(c, r, Value(c, r));
        surface.SetPlanets(N + S);
        if constexpr (Policy::Markers) {
            StatPotenGrafPoints.assign(static_cast<std::size_t>(S) + 1, {});
            MovePotenGrafPoints.assign(static_cast<std::size_t>(N) + 1, {});
            for (int k = 1; k <= S; ++k)
                StatPotenGrafPoints[k] = Nearest(in, s.StatPoints[k].x, s.StatPoints[k].y, 1000000);
            for (int i = 1; i <= N; ++i)
                MovePotenGrafPoints[i] = Nearest(in, s.MovePoints[i].x, s.MovePoints[i].y, 1000000000);
            const auto inside = [&](const auto& p) {
                return RecX1 <= p.x && p.x < RecX2 && RecY1 <= p.y && p.y < RecY2;
            };
            for (int k = 1; k <= S; ++k) {
                const auto& g = StatPotenGrafPoints[k];
                if (inside(s.StatPoints[k]))
                    surface.SetPlanetProperties(k, g.x, g.y, Policy::StatVisibleR(s, k), true, true, g.z,
                                                Policy::StatColor);
                else
                    surface.SetPlanetProperties(k, 0, 0, 1, false, false, 0, 0);
            }
            for (int i = 1; i <= N; ++i) {
                const auto& g = MovePotenGrafPoints[i];
                if (inside(s.MovePoints[i]))
                    surface.SetPlanetProperties(S + i, g.x, g.y, Policy::MoveVisibleR(s, i), true, false, g.z,
                                                Policy::MoveColor(s, i));
                else
                    surface.SetPlanetProperties(S + i, 0, 0, 1, false, false, 0, 0);
            }
        }
        surface.DetermPoints();
        surface.ShowSurface();
        PotentialGrafic = true;
        return true;
    }

    // Stores the rectangle a tool chose and shows the surface over it; a
    // rectangle without width or height is not stored and changes nothing.
    bool ShowPotential(const TBodySystem<V>& s, Extended x1, Extended y1, Extended x2, Extended y2,
                       TPotentialSurface& surface) {
        if (!PotentialGridSize(std::fabs(x2 - x1), std::fabs(y2 - y1))) return false;
        PgfX1 = x1;
        PgfY1 = y1;
        PgfX2 = x2;
        PgfY2 = y2;
        return SetPotential(s, x1, y1, x2, y2, surface);
    }

    // A recomputation point: recomputes over the stored rectangle when the
    // surface has been shown, its window is visible and the trigger is one
    // that recomputes. The caller then redraws the window.
    bool Refresh(const TBodySystem<V>& s, TPotentialTrigger why, bool surfaceVisible, TPotentialSurface& surface) {
        if (!PotentialGrafic || !surfaceVisible || !RecomputesPotential(why)) return false;
        return SetPotential(s, PgfX1, PgfY1, PgfX2, PgfY2, surface);
    }

private:
    void Gather(const TBodySystem<V>& s) {
        const int S = s.NumberStatPoints, N = s.NumberMovePoints;
        for (auto* v : {&bx_, &by_, &A_, &B_, &C_, &R_}) v->clear();
        const auto add = [&](const auto& p, Extended source, Extended radius) {
            bx_.push_back(static_cast<Extended>(p.x));
            by_.push_back(static_cast<Extended>(p.y));
            TPotentialTerms t;
            // A radius of 0 has no inside; a point exactly on such a body
            // takes no term from it.
            if (radius != 0)
                t = Policy::Terms(static_cast<Extended>(s.Grv), source, radius);
            else
                t.C = Policy::Terms(static_cast<Extended>(s.Grv), source, 1).C;
            A_.push_back(t.A);
            B_.push_back(t.B);
            C_.push_back(t.C);
            R_.push_back(radius);
        };
        for (int k = 1; k <= S; ++k) add(s.StatPoints[k], s.StatSource(k), s.StatPointsR[k]);
        for (int i = 1; i <= N; ++i) add(s.MovePoints[i], s.MoveSource(i), s.MovePointsR[i]);
    }

    // The grid point nearest to (bx, by), the first of equals in
    // column-then-row order, if nearer than `limit`. The distances are
    // separable, so the nearest point is within a step or two of the
    // rounded position; those candidates are measured as the grid is.
    TPotenGrafPoint Nearest(const potential::Input& in, Extended bx, Extended by, Extended limit) const {
        TPotenGrafPoint g;
        g.L = limit;
        const auto index = [](Extended t, int n) {
            if (!(t > 0)) return 0;
            if (!(t < n - 1)) return n - 1;
            return static_cast<int>(platform::Round(t));
        };
        const int c0 = index((bx - in.x1) / in.hx, px_), r0 = index((by - in.gy[0]) / hy_, py_);
        for (int c = std::max(0, c0 - 2); c <= std::min(px_ - 1, c0 + 2); ++c) {
            const Extended dx = bx - potential::ColumnX(in, c);
            for (int r = std::max(0, r0 - 2); r <= std::min(py_ - 1, r0 + 2); ++r) {
                const Extended dy = by - in.gy[r];
                const Extended d = std::sqrt(dx * dx + dy * dy);
                if (d < g.L) {
                    g.L = d;
                    g.x = c + 1;
                    g.y = r + 1;
                }
            }
        }
        if (g.x > 0) g.z = Value(g.x, g.y);
        return g;
    }

    int px_ = 0, py_ = 0;
    Extended hy_ = 1;
    std::vector<Extended> values_, gy_;
    std::vector<Extended> bx_, by_, A_, B_, C_, R_;
};

}  // namespace gravitation
