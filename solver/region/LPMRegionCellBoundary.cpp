// Boundary values of the time step: twice a step every link gives its
// boundary record the values the gas cell reads across that face, current
// values before the first stage, intermediate values before the fluxes.
//
// Every link has a record of its own (the link construction splits a
// boundary cell that faces several gas cells), and a link reads only its
// own gas cell, its own record and its prescribed values. So the links of
// a list may be given their values on several threads (StepParallel.h);
// the lists are walked in the documented order.
#include <cmath>

#include "common/StepParallel.h"
#include "solver/region/LPMRegionCell.h"

namespace solver {

namespace {
constexpr Extended kPi = 3.1415926535897932385;

Extended Square(const Cell& c) { return c.U * c.U + c.V * c.V + c.W * c.W; }
Extended SquareT(const Cell& c) { return c.Ut * c.Ut + c.Vt * c.Vt + c.Wt * c.Wt; }

void Mirror(Cell& b, const Cell& s) {
    b.U = -s.U;
    b.V = -s.V;
    b.W = -s.W;
}
void MirrorT(Cell& b, const Cell& s) {
    b.Ut = -s.Ut;
    b.Vt = -s.Vt;
    b.Wt = -s.Wt;
}
void Follow(Cell& b, const Cell& s) {
    b.U = s.U;
    b.V = s.V;
    b.W = s.W;
}
void FollowT(Cell& b, const Cell& s) {
    b.Ut = s.Ut;
    b.Vt = s.Vt;
    b.Wt = s.Wt;
}

// A solid face: the gas sees itself moving the other way (every component
// reversed, whatever the axis of the face), so nothing crosses the face.
void SolidFace(Cell& b, const Cell& s) {
    Mirror(b, s);
    b.P = s.P;
    b.R = s.R;
    b.E = s.E;
}
void SolidFaceT(Cell& b, const Cell& s) {
    MirrorT(b, s);
    b.Rt = s.Rt;
    b.Et = s.Et;
}

// The inlet ramp: the prescribed velocity times sin(pi t / (2 RelaxLimit))
// while t < RelaxLimit. A limit of 0 or below means no ramp (and no
// division by zero).
struct Ramp {
    bool on;
    Extended factor;
};
Ramp InletRamp(bool relaxible, Extended limit, Extended t) {
    const bool on = relaxible && limit > 0 && t < limit;
    return {on, on ? std::sin(kPi * t / (2 * limit)) : 1};
}
void Prescribe(Cell& b, const HardBoundaryLink& link, const Ramp& ramp, Extended Cell::*u, Extended Cell::*v,
               Extended Cell::*w) {
    if (ramp.on) {
        b.*u = ramp.factor * link.U;
        b.*v = ramp.factor * link.V;
        b.*w = ramp.factor * link.W;
    } else {
        b.*u = link.U;
        b.*v = link.V;
        b.*w = link.W;
    }
}

// A pressure condition that holds the gas back like a wall.
void HoldBack(Cell& b, const Cell& s) {
    b.P = s.P;
    Mirror(b, s);
    b.E = s.E;
    b.Et = b.E;
}

// How many links ahead a pass asks for their records: they lie apart, and
// a link's work is too little to hide waiting for them.
constexpr std::size_t kPrefetchLinks = 8;

// Asks for both cache lines a record may span.
inline void PrefetchRecord(const Cell* c, int write) {
    const char* const p = reinterpret_cast<const char*>(c);
    if (write) {
        __builtin_prefetch(p, 1);
        __builtin_prefetch(p + sizeof(Cell) - 1, 1);
    } else {
        __builtin_prefetch(p, 0);
        __builtin_prefetch(p + sizeof(Cell) - 1, 0);
    }
}

// f(link, boundary record, gas cell) for every link of a list.
template <class Link, class F>
void ForEachLink(const std::vector<Link>& links, Cell* cells, F&& f) {
    const Link* const list = links.data();
    common::step::ForEachRange(
        links.size(),
        [&](std::size_t begin, std::size_t end) {
            for (std::size_t n = begin; n < end; ++n) {
                if (n + kPrefetchLinks < end) {
                    const Link& ahead = list[n + kPrefetchLinks];
                    PrefetchRecord(cells + ahead.BoundaryCell, 1);
                    PrefetchRecord(cells + ahead.SimpleCell, 0);
                }
                const Link& link = list[n];
                f(link, cells[link.BoundaryCell], static_cast<const Cell&>(cells[link.SimpleCell]));
            }
        },
        common::step::RecordGrain());
}
}  // namespace

void TRegionCell::SetBoundaryValues() {
    Cell* const cells = Cells.Raw();
    const Ramp ramp = InletRamp(Relaxible, RelaxLimit, t);
    // The velocity of a velocity inlet or outlet record; this pass leaves it
    // alone when the ramp is switched off.
    auto prescribedVelocity = [&](Cell& b, const HardBoundaryLink& link) {
        if (Relaxible) Prescribe(b, link, ramp, &Cell::U, &Cell::V, &Cell::W);
    };
    // Gas crosses the face with its own velocity at the condition's temperature.
    auto letThrough = [this](Cell& b, const Cell& s, Extended P, Extended T) {
        b.P = P;
        Follow(b, s);
        b.E = cv * T + 0.5 * Square(b);
        b.Et = b.E;
    };

    auto solidFace = [](const BoundaryLink&, Cell& b, const Cell& s) { SolidFace(b, s); };
    ForEachLink(AdhesLinks, cells, solidFace);
    // Porous faces have no rule of their own yet: they act as adhesion walls.
    ForEachLink(PorosityLinks, cells, solidFace);
    SetAssociateValues();

    ForEachLink(HardLinks, cells, [&](const HardBoundaryLink& link, Cell& b, const Cell& s) {
        if (link.VelocityType) {
            prescribedVelocity(b, link);
            b.P = s.P - 0.5 * b.R * Square(b) + 0.5 * b.R * Square(s);
            b.R = ConstantInletDensity ? InletDensity : b.P / (Gas_R * link.T);
        } else if (link.P > s.P) {
            // Gas flows in at the inlet's temperature.
            letThrough(b, s, s.P * (1 + 1e-6 * (link.P - s.P)), link.T);
        } else {
            HoldBack(b, s);
        }
    });
    SetAssociateValues();

    ForEachLink(OutletLinks, cells, [&](const HardBoundaryLink& link, Cell& b, const Cell& s) {
        if (link.VelocityType) {
            prescribedVelocity(b, link);
            b.R = b.P / (Gas_R * (s.E - 0.5 * Square(s)) / cv);
            b.P = s.P - 0.5 * b.R * Square(b) + 0.5 * b.R * Square(s);
        } else if (link.P <= s.P) {
            // Gas flows out.
            letThrough(b, s, s.P * (1 - 1e-6 * (s.P - link.P)), link.T);
        } else {
            HoldBack(b, s);
        }
    });
    SetAssociateValues();

    ForEachLink(OpeningLinks, cells, [&](const OpeningBoundaryLink& link, Cell& b, const Cell& s) {
        // A weak pull towards the outside pressure, stronger inwards.
        letThrough(b, s, link.P <= s.P ? s.P * (1 - 1e-6 * (s.P - link.P)) : s.P * (1 + 1e-5 * (link.P - s.P)), link.T);
        b.R = b.P / (Gas_R * link.T);
        b.Rt = b.R;
    });

    ForEachLink(ContainerLinks, cells, [](const LargeBoundaryLink&, Cell& b, const Cell& s) { SolidFace(b, s); });
}

void TRegionCell::SetBoundaryIntermediateValues() {
    PrepareStep();
    Cell* const cells = Cells.Raw();
    const Ramp ramp = InletRamp(Relaxible, RelaxLimit, t);
    // Unlike the first pass, this one sets the link velocity whether the
    // ramp is switched on or not.
    auto prescribedVelocity = [&](Cell& b, const HardBoundaryLink& link) {
        Prescribe(b, link, ramp, &Cell::Ut, &Cell::Vt, &Cell::Wt);
    };

    ForEachLink(AdhesLinks, cells, [](const BoundaryLink&, Cell& b, const Cell& s) { SolidFaceT(b, s); });
    const Extended* const porosity = StepWork.porosity.data();
    ForEachLink(PorosityLinks, cells, [&](const BoundaryLink& link, Cell& b, const Cell& s) {
        SolidFaceT(b, s);
        // The first stage is done with the gas energy: the record gets its
        // porosity back, which is what the region file writes.
        b.E = porosity[&link - PorosityLinks.data()];
    });
    SetAssociateIntermediateValues();

    ForEachLink(HardLinks, cells, [&](const HardBoundaryLink& link, Cell& b, const Cell& s) {
        if (link.VelocityType) {
            prescribedVelocity(b, link);
            b.Rt = ConstantInletDensity ? InletDensity : b.P / (Gas_R * link.T);
        } else if (link.P <= s.P) {
            MirrorT(b, s);
        } else {
            FollowT(b, s);
            b.Et = cv * ((s.Et - 0.5 * SquareT(s)) / cv) + 0.5 * SquareT(b);
        }
    });

    ForEachLink(OutletLinks, cells, [&](const HardBoundaryLink& link, Cell& b, const Cell& s) {
        if (link.VelocityType) {
            prescribedVelocity(b, link);
            b.Rt = b.R;
        } else if (link.P <= s.P) {
            FollowT(b, s);
            b.Et = s.Et;
        } else {
            MirrorT(b, s);
            b.Et = s.Et;
        }
    });
    SetAssociateIntermediateValues();

    ForEachLink(OpeningLinks, cells, [](const OpeningBoundaryLink&, Cell& b, const Cell& s) {
        FollowT(b, s);
        b.Et = s.Et;
    });

    ForEachLink(ContainerLinks, cells, [](const LargeBoundaryLink& link, Cell& b, const Cell& s) {
        SolidFaceT(b, s);
        // Between steps the wall record holds its temperature.
        b.E = link.TemperatureValue;
    });
}

// The association list pairs the entry and exit links of an inlet-outlet:
// the entry record takes the flow of the exit's gas cell, both records its
// energy. The link construction builds no pairs, so the list is empty.
namespace {
template <class F>
void ForEachAssociation(const std::vector<AssociateHardBoundLink>& pairs, const std::vector<HardBoundaryLink>& enter,
                        const std::vector<HardBoundaryLink>& exit, Cell* cells, F&& f) {
    for (const AssociateHardBoundLink& a : pairs) {
        const HardBoundaryLink& in = enter[static_cast<std::size_t>(a.EnterHardBoundLink)];
        const HardBoundaryLink& out = exit[static_cast<std::size_t>(a.ExitHardBoundLink)];
        f(cells[in.BoundaryCell], cells[out.BoundaryCell], static_cast<const Cell&>(cells[out.SimpleCell]));
    }
}
}  // namespace

void TRegionCell::SetAssociateValues() {
    ForEachAssociation(AssociateHardLinks, HardLinks, OutletLinks, Cells.Raw(), [](Cell& in, Cell& out, const Cell& s) {
        out.E = s.E;
        in.E = s.E;
        Follow(in, s);
        in.R = s.R;
    });
}

void TRegionCell::SetAssociateIntermediateValues() {
    ForEachAssociation(AssociateHardLinks, HardLinks, OutletLinks, Cells.Raw(), [](Cell& in, Cell& out, const Cell& s) {
        out.Et = s.Et;
        in.Et = s.Et;
        FollowT(in, s);
        in.Rt = s.Rt;
    });
}

}  // namespace solver
