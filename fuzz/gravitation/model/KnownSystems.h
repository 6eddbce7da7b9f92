#pragma once
// The systems and recordings the many-body fuzz targets load into, and their
// seeds are written from: a few moving bodies round a stationary one.
#include <cmath>
#include <string>

#include "gravitation/model/BodySystem.h"
#include "gravitation/model/Recording.h"

namespace gravitationfuzz {

template <class System>
System KnownSystem(int moving = 2) {
    using R = typename System::MoveBody::R;
    System s;
    for (int n = 1; n <= moving; ++n) {
        typename System::MoveBody b;
        b.pos = {R(100) * n, R(-50) * n, R(0)};
        b.vel = {R(0.5), R(0.25) * n, R(0)};
        b.m = R(3) * n;
        b.r = R(0.5);
        b.Name = "тело " + std::to_string(n);
        s.AddMovePlanet(b);
    }
    typename System::StatBody c;
    c.pos = {R(0), R(10), R(0)};
    c.m = 300;
    c.r = 2;
    c.Name = "центр";
    s.AddStatPlanet(c);
    return s;
}

// `frames` frames of the known system as it moves, the replay at the second.
template <class V>
gravitation::TRecordingOf<V> KnownRecording(int moving = 2, int frames = 3) {
    auto s = KnownSystem<gravitation::TBodySystem<V>>(moving);
    gravitation::TRecordingOf<V> r;
    for (int n = 0; n < frames; ++n) {
        r.RecordCoordinatesStep(s);
        s.CalculationStep(false);
    }
    r.RecordDataRun();
    return r;
}

// Whether every number of what loaded is finite, as the dialogs let in:
// positions, velocities, masses, radii and charges.
template <class Vec>
bool FiniteVector(const Vec& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class V>
bool Finite(const gravitation::TBodyTables<V>& t) {
    for (int i = 1; i <= t.NumberMovePoints; ++i) {
        if (!FiniteVector(t.MovePoints[i]) || !FiniteVector(t.MovePointsVel[i]) ||
            !std::isfinite(t.MovePointsMass[i]) || !std::isfinite(t.MovePointsR[i]))
            return false;
        if constexpr (requires { t.MovePointsKulon; })
            if (!std::isfinite(t.MovePointsKulon[i])) return false;
    }
    for (int i = 1; i <= t.NumberStatPoints; ++i) {
        if (!FiniteVector(t.StatPoints[i]) || !std::isfinite(t.StatPointsMass[i]) || !std::isfinite(t.StatPointsR[i]))
            return false;
        if constexpr (requires { t.StatPointsKulon; })
            if (!std::isfinite(t.StatPointsKulon[i])) return false;
    }
    return true;
}

template <class V>
bool Finite(const gravitation::TRecordingOf<V>& r) {
    for (int i = 1; i <= r.NumberStatRecDataPoints; ++i) {
        if (!FiniteVector(r.StatRecDataPoints[i]) || !std::isfinite(r.StatRecDataPointsMass[i]) ||
            !std::isfinite(r.StatRecDataPointsR[i]))
            return false;
        if constexpr (requires { r.StatRecDataPointsKulon; })
            if (!std::isfinite(r.StatRecDataPointsKulon[i])) return false;
    }
    for (const auto& f : r.Frames())
        for (int i = 1; i <= f.NumberMovePlanets; ++i) {
            if (!FiniteVector(f.MovePoints[i]) || !std::isfinite(f.MovePointsMass[i]) ||
                !std::isfinite(f.MovePointsR[i]))
                return false;
            if constexpr (requires { f.MovePointsKulon; })
                if (!std::isfinite(f.MovePointsKulon[i])) return false;
        }
    return true;
}

}  // namespace gravitationfuzz
