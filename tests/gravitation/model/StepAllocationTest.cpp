// A step of a system that has not grown allocates nothing, on any number of
// threads. This file replaces the global operator new of the test program
// with one that counts while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace gravitationtest;

TEST(BodyStepAllocationTest, StepsAllocateNothing) {
    for (const int threads : {1, 0}) {
        SCOPED_TRACE(threads);
        TBodySystem<TGravity3DOf<double>> s;
        s.Threads = threads;
        RecordingObserver obs;
        s.Observer = &obs;
        for (int i = 0; i < 400; ++i)
            s.AddMovePlanet(Move<TGravity3DOf<double>>(i % 20 * 10.0, i / 20 * 10.0, (i % 7) * 3.0, 0, 0, 0, 1, 0.01));
        s.AddStatPlanet(Stat<TGravity3DOf<double>>(-50, -50, 0, 100, 1));
        s.GraphRequests.MoveMove = {{1, 2}};
        s.GraphRequests.Velocities = {3};
        s.CalculationStep(true);
        obs.samples.reserve(1000);
        allocations = 0;
        counting = true;
        for (int k = 0; k < 10; ++k) s.CalculationStep(k % 2 == 0);
        counting = false;
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(s.NumberMovePoints, 400);
    }
}

}  // namespace
