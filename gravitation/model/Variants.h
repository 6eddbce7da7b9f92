#pragma once
// What the three many-body programs change in the shared body model: the
// dimension, the force law, the fields a body carries beside position,
// velocity, mass, radius and name, and what a survivor keeps on a merge.
// Each variant is a policy class of TBodySystem; the energies and the file
// codecs are overloads on the variant (Energies.h, BodyFile.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"

namespace gravitation {

using platform::TColor;

// The default colour table: ten colours, then white, so that a body added
// past the table stays visible on the black background.
TColor DefaultColor(int slot);

// Drawn radius and colour of a moving body (3-D and plane programs).
template <class R>
struct TVisibleColorMoveFields {
    struct Extra {
        std::uint8_t VisR = 0;
        bool ACol = true;  // keep the slot's colour from the table
        TColor Cl = 0;
    };
    std::vector<std::uint8_t> MovePointsVisibleR;
    std::vector<TColor> Colors;
    std::vector<int> Colors_r, Colors_g, Colors_b;
    int NumberColors = 0;

    void ResizeMoveFields(std::size_t n) {
        const std::size_t old = Colors.size();
        MovePointsVisibleR.resize(n);
        Colors.resize(n);
        Colors_r.resize(n);
        Colors_g.resize(n);
        Colors_b.resize(n);
        for (std::size_t i = old; i < n; ++i) SetColor(static_cast<int>(i), DefaultColor(static_cast<int>(i)));
        NumberColors = static_cast<int>(n) - 1;
    }
    void SetColor(int i, TColor c) {
        Colors_r[i] = platform::RedOf(c);
        Colors_g[i] = platform::GreenOf(c);
        Colors_b[i] = platform::BlueOf(c);
        Colors[i] = platform::RGBToColor(Colors_r[i], Colors_g[i], Colors_b[i]);
    }
    void StoreMoveFields(int i, const Extra& e) {
        MovePointsVisibleR[i] = e.VisR;
        if (!e.ACol) SetColor(i, e.Cl);
    }
    Extra MoveFields(int i) const { return Extra{MovePointsVisibleR[i], false, Colors[i]}; }
    void CopyMoveFields(int to, int from) {
        MovePointsVisibleR[to] = MovePointsVisibleR[from];
        Colors[to] = Colors[from];
        Colors_r[to] = Colors_r[from];
        Colors_g[to] = Colors_g[from];
        Colors_b[to] = Colors_b[from];
    }
    void ClearMoveFields(int) {}  // drawn radius and colour are kept
};

template <class R>
struct TVisibleStatFields {
    struct Extra {
        std::uint8_t VisR = 0;
    };
    std::vector<std::uint8_t> StatPointsVisibleR;
    void ResizeStatFields(std::size_t n) { StatPointsVisibleR.resize(n); }
    void StoreStatFields(int i, const Extra& e) { StatPointsVisibleR[i] = e.VisR; }
    Extra StatFields(int i) const { return Extra{StatPointsVisibleR[i]}; }
    void CopyStatFields(int to, int from) { StatPointsVisibleR[to] = StatPointsVisibleR[from]; }
    void ClearStatFields(int) {}
};

// The charge of a moving body (electrostatic program).
template <class R>
struct TChargeMoveFields {
    struct Extra {
        R kln = 0;
    };
    std::vector<R> MovePointsKulon;
    void ResizeMoveFields(std::size_t n) { MovePointsKulon.resize(n); }
    void StoreMoveFields(int i, const Extra& e) { MovePointsKulon[i] = e.kln; }
    Extra MoveFields(int i) const { return Extra{MovePointsKulon[i]}; }
    void CopyMoveFields(int to, int from) { MovePointsKulon[to] = MovePointsKulon[from]; }
    void ClearMoveFields(int i) { MovePointsKulon[i] = 0; }
};

template <class R>
struct TChargeStatFields {
    struct Extra {
        R kln = 0;
    };
    std::vector<R> StatPointsKulon;
    void ResizeStatFields(std::size_t n) { StatPointsKulon.resize(n); }
    void StoreStatFields(int i, const Extra& e) { StatPointsKulon[i] = e.kln; }
    Extra StatFields(int i) const { return Extra{StatPointsKulon[i]}; }
    void CopyStatFields(int to, int from) { StatPointsKulon[to] = StatPointsKulon[from]; }
    void ClearStatFields(int i) { StatPointsKulon[i] = 0; }
};

// Gravitation: the pair product is (Grv·m_i)·m_j, always attracting.
struct TGravityLaw {
    static constexpr bool Signed = false;
};
// Coulomb: |(Grv·q_i)·q_j|, like charges repel.
struct TCoulombLaw {
    static constexpr bool Signed = true;
};

// What the survivor of a merge keeps beyond the summed mass and the mean
// velocity: in every program its own position, radius, name and fields (a
// charge of the removed body is lost, charges are not added).
struct TKeepOwnFields {
    template <class System>
    static void Merge(System&, int /*survivor*/, int /*removed*/) {}
};

// A program's choices: the number type, the plane or space, the force law
// and the fields its bodies carry beyond the common ones.
template <class R, int D, class L, class Move, class Stat>
struct TVariantOf {
    using Real = R;
    static constexpr int Dim = D;
    using Law = L;
    using MoveFields = Move;
    using StatFields = Stat;
    using Survivor = TKeepOwnFields;
    // The most stationary bodies the program holds; 0: as many as are added.
    static constexpr int MaxStatPoints = 0;
};

template <class R>
struct TGravity3DOf : TVariantOf<R, 3, TGravityLaw, TVisibleColorMoveFields<R>, TVisibleStatFields<R>> {};
using TGravity3D = TGravity3DOf<Extended>;

// The plane program's windows, files and second views keep ten stationary
// bodies: an eleventh is refused wherever it would enter.
template <class R>
struct TGravityPlaneOf : TVariantOf<R, 2, TGravityLaw, TVisibleColorMoveFields<R>, TVisibleStatFields<R>> {
    static constexpr int MaxStatPoints = 10;
};
using TGravityPlane = TGravityPlaneOf<Extended>;

template <class R>
struct TElectrostaticOf : TVariantOf<R, 2, TCoulombLaw, TChargeMoveFields<R>, TChargeStatFields<R>> {};
using TElectrostatic = TElectrostaticOf<Extended>;

}  // namespace gravitation
