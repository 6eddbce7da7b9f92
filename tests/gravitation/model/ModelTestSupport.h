/*
 * Gives the model tests an observer that counts or stores what a system announces, and builders
 * that turn plain numbers into moving or stationary bodies. A test points a system's Observer at a
 * RecordingObserver, runs an operation and then reads the counters and vectors. Nothing here
 * resets them, so a recorder kept for a second operation goes on accumulating. The builders take
 * three coordinates for any variant and write 0 for the third unless V::Dim is 3, so plane and
 * space tests share one call shape.
 */
#pragma once
#include <string>
#include <vector>

#include "gravitation/model/BodySystem.h"

namespace gravitationtest {

using namespace gravitation;

// Records what the model announces.
struct RecordingObserver : TBodyObserver {
    int changed = 0, deleted = 0, cleared = 0, replaced = 0, restored = 0;
    std::vector<std::vector<int>> moveRenumbered, statRenumbered;
    // The answer CollisionLogShown gives; a test clears it to play a hidden log.
    bool logShown = true;
    std::vector<std::string> log;
    struct Sample {
        // 'm' and 's' mark pair samples, where value3 stays 0; 'v' marks a velocity sample, where
        // b stays 0.
        char kind;
        int a, b;
        Extended time, value1, value2, value3;
    };
    std::vector<Sample> samples;

    void SystemChanged() override { ++changed; }
    void BodiesDeleted() override { ++deleted; }
    void MoveRenumbered(const std::vector<int>& m) override { moveRenumbered.push_back(m); }
    void StatRenumbered(const std::vector<int>& m) override { statRenumbered.push_back(m); }
    void SystemCleared() override { ++cleared; }
    void SystemReplaced() override { ++replaced; }
    void SystemRestored() override { ++restored; }
    bool CollisionLogShown() const override { return logShown; }
    void CollisionLogLine(const std::string& line) override { log.push_back(line); }
    void MoveMoveSample(int i, int j, Extended t, Extended f, Extended r) override {
        samples.push_back({'m', i, j, t, f, r, 0});
    }
    void StatMoveSample(int i, int j, Extended t, Extended f, Extended r) override {
        samples.push_back({'s', i, j, t, f, r, 0});
    }
    void VelocitySample(int i, Extended t, Extended vx, Extended vy, Extended vz) override {
        samples.push_back({'v', i, 0, t, vx, vy, vz});
    }
};

template <class V>
TMoveBody<V> Move(typename V::Real x, typename V::Real y, typename V::Real z, typename V::Real vx, typename V::Real vy,
                  typename V::Real vz, typename V::Real m, typename V::Real r, std::string name = {}) {
    TMoveBody<V> b;
    b.pos = {x, y, V::Dim == 3 ? z : 0};
    b.vel = {vx, vy, V::Dim == 3 ? vz : 0};
    b.m = m;
    b.r = r;
    b.Name = std::move(name);
    return b;
}

template <class V>
TStatBody<V> Stat(typename V::Real x, typename V::Real y, typename V::Real z, typename V::Real m, typename V::Real r,
                  std::string name = {}) {
    TStatBody<V> b;
    b.pos = {x, y, V::Dim == 3 ? z : 0};
    b.m = m;
    b.r = r;
    b.Name = std::move(name);
    return b;
}

}  // namespace gravitationtest
