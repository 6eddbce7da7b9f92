// The heat editor's random quarter-turn step.
#include "editor-heat/region/HeatRegionCell.h"

#include <atomic>
#include <chrono>
#include <cstring>

#include "editor-heat/region/TurnLanes.h"
#include "common/StepParallel.h"
#include "editor/region/BlockWalk.h"

namespace editor_heat {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

// The walk's rule: the draws of the step keyed by `key`.
class TurnRule {
public:
    TurnRule(std::uint64_t key, TurnRunFunction run) : key_(key), run_(run) {}
    void Block(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, int i, int j) const {
        TurnBlock(c1, c2, c3, c4, TurnBit(key_, i, j));
    }
    void Run(std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) const { run_(key_, a, b, count, i0, j); }

private:
    std::uint64_t key_;
    TurnRunFunction run_;
};

// Blocks one more thread must at least get, in the pool's grains: a
// portable turn costs little, so waking a thread must bring many; a vector
// turn takes the pool's grain, or a large plane would leave most cores idle.
std::size_t BlocksPerThread(common::step::KernelPath path) {
    return common::step::LoopGrain().minIterationsPerThread * (common::step::RunsAvx2(path) ? 1 : 2);
}

TurnRunFunction TurnRun(common::step::KernelPath path) {
    return path == common::step::KernelPath::Avx512 ? TurnRunAvx512
           : common::step::RunsAvx2(path)          ? TurnRunAvx2
                                                   : TurnRunPortable;
}

}  // namespace

std::uint64_t StartSeed() {
    static const std::uint64_t seed =
        Mix(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return seed;
}

std::uint64_t StepKey(std::uint64_t seed, std::uint64_t step) { return Mix(Mix(seed) + kGolden * (step + 1)); }

std::uint64_t TurnWord(std::uint64_t key, int j, int word) {
    return Mix(key ^ Mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(j)) << 32 |
                          static_cast<std::uint32_t>(word)) +
                         kGolden));
}

void TurnBlock(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, unsigned r) {
    std::uint64_t a = c1 | static_cast<std::uint64_t>(c2) << 8, b = c3 | static_cast<std::uint64_t>(c4) << 8;
    lanes::Turn(a, b, r & 1);
    c1 = static_cast<std::uint8_t>(a);
    c2 = static_cast<std::uint8_t>(a >> 8);
    c3 = static_cast<std::uint8_t>(b);
    c4 = static_cast<std::uint8_t>(b >> 8);
}

void TurnRunPortable(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) {
    lanes::DrawCursor draws(key, j);
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        std::uint64_t va, vb;
        std::memcpy(&va, a + 2 * n, 8);
        std::memcpy(&vb, b + 2 * n, 8);
        lanes::Turn(va, vb, lanes::LaneFlags(draws.Bits(i0 - 1 + n, 4)));
        std::memcpy(a + 2 * n, &va, 8);
        std::memcpy(b + 2 * n, &vb, 8);
    }
    for (; n < count; ++n)
        TurnBlock(a[2 * n], a[2 * n + 1], b[2 * n], b[2 * n + 1], draws.Bits(i0 - 1 + n, 1));
}

// Each region object the program makes takes a seed of its own from the
// clock's, so a region opened twice in one run does not repeat its run.
TRegionCell::TRegionCell() {
    // The quarter turns take no rules.
    MTable = {};
    static std::atomic<std::uint64_t> made{0};
    Seed = Mix(StartSeed() + kGolden * made.fetch_add(1));
}

void TRegionCell::CellStep() {
    // The paths are timed at first; the walk takes the path Next gives.
    static common::step::KernelPathChoice paths(true);
    const common::step::KernelPath path = paths.Next();
    editor::automaton::TimedWalk(*this, FirstPhase, TurnRule(StepKey(Seed, StepNumber), TurnRun(path)), stepThreads_,
                                 BlocksPerThread(path), &paths);
    ++StepNumber;
    FirstPhase = !FirstPhase;
}

}  // namespace editor_heat
