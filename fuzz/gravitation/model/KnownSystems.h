#pragma once
// The systems and recordings the many-body fuzz targets load into, and their
// seeds are written from: a few moving bodies round a stationary one.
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

}  // namespace gravitationfuzz
