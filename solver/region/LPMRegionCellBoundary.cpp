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
#include <type_traits>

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
void Prescribe(Cell& b, const HardBoundaryLink& link, const StepPassRules& r, Extended Cell::*u, Extended Cell::*v,
               Extended Cell::*w) {
    if (r.ramp) {
        b.*u = r.factor * link.U;
        b.*v = r.factor * link.V;
        b.*w = r.factor * link.W;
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

// Gas crosses the face with its own velocity at the condition's temperature.
void LetThrough(const StepPassRules& r, Cell& b, const Cell& s, Extended P, Extended T) {
    b.P = P;
    Follow(b, s);
    b.E = r.cv * T + 0.5 * Square(b);
    b.Et = b.E;
}

// The rules of the two passes, link by link: each reads its own gas cell,
// its own record and its prescribed values only.
struct CurrentRules {
    const StepPassRules& r;
    void operator()(const BoundaryLink&, Cell& b, const Cell& s) const { SolidFace(b, s); }
    void operator()(const LargeBoundaryLink&, Cell& b, const Cell& s) const { SolidFace(b, s); }
    void Inlet(const HardBoundaryLink& link, Cell& b, const Cell& s) const {
        if (link.VelocityType) {
            // This pass leaves the velocity alone when the ramp is switched off.
            if (r.relaxible) Prescribe(b, link, r, &Cell::U, &Cell::V, &Cell::W);
            b.P = s.P - 0.5 * b.R * Square(b) + 0.5 * b.R * Square(s);
            b.R = r.constantInletDensity ? r.inletDensity : b.P / (r.gasR * link.T);
        } else if (link.P > s.P) {
            // Gas flows in at the inlet's temperature.
            LetThrough(r, b, s, s.P * (1 + 1e-6 * (link.P - s.P)), link.T);
        } else {
            HoldBack(b, s);
        }
    }
    void Outlet(const HardBoundaryLink& link, Cell& b, const Cell& s) const {
        if (link.VelocityType) {
            if (r.relaxible) Prescribe(b, link, r, &Cell::U, &Cell::V, &Cell::W);
            b.R = b.P / (r.gasR * (s.E - 0.5 * Square(s)) / r.cv);
            b.P = s.P - 0.5 * b.R * Square(b) + 0.5 * b.R * Square(s);
        } else if (link.P <= s.P) {
            // Gas flows out.
            LetThrough(r, b, s, s.P * (1 - 1e-6 * (s.P - link.P)), link.T);
        } else {
            HoldBack(b, s);
        }
    }
    void operator()(const OpeningBoundaryLink& link, Cell& b, const Cell& s) const {
        // A weak pull towards the outside pressure, stronger inwards.
        LetThrough(r, b, s,
                   link.P <= s.P ? s.P * (1 - 1e-6 * (s.P - link.P)) : s.P * (1 + 1e-5 * (link.P - s.P)), link.T);
        b.R = b.P / (r.gasR * link.T);
        b.Rt = b.R;
    }
};

struct IntermediateRules {
    const StepPassRules& r;
    void operator()(const BoundaryLink&, Cell& b, const Cell& s) const { SolidFaceT(b, s); }
    void Porous(std::size_t n, Cell& b, const Cell& s) const {
        SolidFaceT(b, s);
        // The first stage is done with the gas energy: the record gets its
        // porosity back, which is what the region file writes.
        b.E = r.porosity[n];
    }
    // Unlike the first pass, this one sets the link velocity whether the
    // ramp is switched on or not.
    void Inlet(const HardBoundaryLink& link, Cell& b, const Cell& s) const {
        if (link.VelocityType) {
            Prescribe(b, link, r, &Cell::Ut, &Cell::Vt, &Cell::Wt);
            b.Rt = r.constantInletDensity ? r.inletDensity : b.P / (r.gasR * link.T);
        } else if (link.P <= s.P) {
            MirrorT(b, s);
        } else {
            FollowT(b, s);
            b.Et = r.cv * ((s.Et - 0.5 * SquareT(s)) / r.cv) + 0.5 * SquareT(b);
        }
    }
    void Outlet(const HardBoundaryLink& link, Cell& b, const Cell& s) const {
        if (link.VelocityType) {
            Prescribe(b, link, r, &Cell::Ut, &Cell::Vt, &Cell::Wt);
            b.Rt = b.R;
        } else if (link.P <= s.P) {
            FollowT(b, s);
            b.Et = s.Et;
        } else {
            MirrorT(b, s);
            b.Et = s.Et;
        }
    }
    void operator()(const OpeningBoundaryLink&, Cell& b, const Cell& s) const {
        FollowT(b, s);
        b.Et = s.Et;
    }
    void operator()(const LargeBoundaryLink& link, Cell& b, const Cell& s) const {
        SolidFaceT(b, s);
        // Between steps the wall record holds its temperature.
        b.E = link.TemperatureValue;
    }
};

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

// f(link, boundary record, gas cell) for the links [begin, end) of the
// step's ordered list, each with its own list's rule; the gas cell's values
// come from the step's arrays (gas(n)), where they are at hand.
template <class Rules, class Lists, class Gas, class Then>
void ForLinks(const StepLink* begin, const StepLink* end, const Lists& lists, Cell* cells, const Rules& rules,
              Gas&& gas, Then&& then) {
    for (const StepLink* e = begin; e != end; ++e) {
        if (end - e > static_cast<std::ptrdiff_t>(kPrefetchLinks)) PrefetchRecord(cells + e[kPrefetchLinks].record, 1);
        Cell& b = cells[e->record];
        const Cell s = gas(static_cast<std::size_t>(e->gas));
        const auto n = static_cast<std::size_t>(e->link);
        switch (e->list) {
            case StepLinkList::Adhes:
                rules(lists.adhes[n], b, s);
                break;
            case StepLinkList::Porosity:
                if constexpr (std::is_same_v<Rules, IntermediateRules>)
                    rules.Porous(n, b, s);
                else
                    rules(lists.porosity[n], b, s);
                break;
            case StepLinkList::Hard:
                rules.Inlet(lists.hard[n], b, s);
                break;
            case StepLinkList::Outlet:
                rules.Outlet(lists.outlet[n], b, s);
                break;
            case StepLinkList::Opening:
                rules(lists.opening[n], b, s);
                break;
            case StepLinkList::Container:
                rules(lists.container[n], b, s);
                break;
        }
        then(static_cast<std::size_t>(e->record), static_cast<const Cell&>(b));
    }
}
}  // namespace

StepPassRules TRegionCell::PassRules() const {
    StepPassRules r;
    r.cv = cv;
    r.gasR = Gas_R;
    r.constantInletDensity = ConstantInletDensity;
    r.inletDensity = InletDensity;
    r.relaxible = Relaxible;
    r.ramp = Relaxible && RelaxLimit > 0 && t < RelaxLimit;
    r.factor = r.ramp ? std::sin(kPi * t / (2 * RelaxLimit)) : 1;
    r.porosity = StepWork.porosity.data();
    return r;
}

void TRegionCell::SetBoundaryValues() {
    // The work data keeps each porous record's porosity, which this pass
    // overwrites: taken before the first pass of all.
    PrepareStep();
    Cell* const cells = Cells.Raw();
    const StepPassRules r = PassRules();
    const CurrentRules rules{r};
    ForEachLink(AdhesLinks, cells, rules);
    // Porous faces have no rule of their own yet: they act as adhesion walls.
    ForEachLink(PorosityLinks, cells, rules);
    SetAssociateValues();
    ForEachLink(HardLinks, cells, [&](const HardBoundaryLink& l, Cell& b, const Cell& s) { rules.Inlet(l, b, s); });
    SetAssociateValues();
    ForEachLink(OutletLinks, cells, [&](const HardBoundaryLink& l, Cell& b, const Cell& s) { rules.Outlet(l, b, s); });
    SetAssociateValues();
    ForEachLink(OpeningLinks, cells, rules);
    ForEachLink(ContainerLinks, cells, rules);
}

void TRegionCell::SetBoundaryIntermediateValues() {
    PrepareStep();
    Cell* const cells = Cells.Raw();
    const StepPassRules r = PassRules();
    const IntermediateRules rules{r};
    ForEachLink(AdhesLinks, cells, rules);
    ForEachLink(PorosityLinks, cells, [&](const BoundaryLink& link, Cell& b, const Cell& s) {
        rules.Porous(static_cast<std::size_t>(&link - PorosityLinks.data()), b, s);
    });
    SetAssociateIntermediateValues();
    ForEachLink(HardLinks, cells, [&](const HardBoundaryLink& l, Cell& b, const Cell& s) { rules.Inlet(l, b, s); });
    ForEachLink(OutletLinks, cells, [&](const HardBoundaryLink& l, Cell& b, const Cell& s) { rules.Outlet(l, b, s); });
    SetAssociateIntermediateValues();
    ForEachLink(OpeningLinks, cells, rules);
    ForEachLink(ContainerLinks, cells, rules);
}

namespace {
struct LinkLists {
    const BoundaryLink *adhes, *porosity;
    const HardBoundaryLink *hard, *outlet;
    const OpeningBoundaryLink* opening;
    const LargeBoundaryLink* container;
};
}  // namespace

void TRegionCell::SetLinkValues(const StepLink* begin, const StepLink* end, const StepPassRules& r) {
    const LinkLists lists{AdhesLinks.data(), PorosityLinks.data(), HardLinks.data(),
                          OutletLinks.data(), OpeningLinks.data(),  ContainerLinks.data()};
    StepWorkData& w = StepWork;
    // The record's current values go into the step's arrays as well.
    ForLinks(
        begin, end, lists, Cells.Raw(), CurrentRules{r}, [&w](std::size_t n) { return GasValues(w, n); },
        [&w](std::size_t p, const Cell& b) { TakeCurrentValues(w, p, b); });
}

void TRegionCell::SetLinkIntermediateValues(const StepLink* begin, const StepLink* end, const StepPassRules& r) {
    const LinkLists lists{AdhesLinks.data(), PorosityLinks.data(), HardLinks.data(),
                          OutletLinks.data(), OpeningLinks.data(),  ContainerLinks.data()};
    StepWorkData& w = StepWork;
    ForLinks(
        begin, end, lists, Cells.Raw(), IntermediateRules{r}, [&w](std::size_t n) { return GasValues(w, n); },
        [&w](std::size_t p, const Cell& b) { TakeIntermediateValues(w, p, b); });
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
