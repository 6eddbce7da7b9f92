#pragma once
// The random numbers of body generation. The program seeds from the clock;
// tests hand in a fixed source so that generations repeat exactly.
#include <cstdint>
#include <random>

#include "platform/Extended.h"

namespace gravitation {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniform integer 0 .. range − 1.
    virtual int Next(int range) = 0;
};

// A seeded 64-bit Mersenne twister; the same seed gives the same numbers on
// every platform (no library distribution in between).
class TSeededRandom : public TRandomSource {
public:
    explicit TSeededRandom(std::uint64_t seed) : engine_(seed) {}
    static TSeededRandom FromClock();
    int Next(int range) override {
        return range <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(range));
    }

private:
    std::mt19937_64 engine_;
};

// A uniform integer 0..9999 divided by 10000.
inline Extended RandomFraction(TRandomSource& random) { return static_cast<Extended>(random.Next(10000)) / 10000; }

}  // namespace gravitation
