// Writes the example regions of the gas solver's start screen into a folder,
// or runs each of them far past settling to see that its gas stays calm:
//   make-example-regions FOLDER
//   make-example-regions --check [STEPS]
// (scripts/make-example-regions writes them into examples/).
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/TextFile.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"

namespace {

using namespace solver;

// Velocity noise: the part of each interior gas cell's velocity that differs
// from the mean of its four neighbours, as a root mean square. A smooth flow
// has little of it; the random arrows of a scheme amplifying its rounding
// noise are all of it.
Extended Noise(const TRegionCell& r) {
    Extended sum = 0;
    int n = 0;
    for (int i = 2; i < r.GetNx(); ++i)
        for (int j = 2; j < r.GetNy(); ++j) {
            if (r.TypeAt(i, j, 1) != kGasCell || r.TypeAt(i - 1, j, 1) != kGasCell ||
                r.TypeAt(i + 1, j, 1) != kGasCell || r.TypeAt(i, j - 1, 1) != kGasCell ||
                r.TypeAt(i, j + 1, 1) != kGasCell)
                continue;
            const Cell *c = r.CellAt(i, j, 1), *w = r.CellAt(i - 1, j, 1), *e = r.CellAt(i + 1, j, 1),
                       *s = r.CellAt(i, j - 1, 1), *nn = r.CellAt(i, j + 1, 1);
            const Extended du = c->U - (w->U + e->U + s->U + nn->U) / 4;
            const Extended dv = c->V - (w->V + e->V + s->V + nn->V) / 4;
            sum += du * du + dv * dv;
            ++n;
        }
    return n > 0 ? std::sqrt(sum / n) : 0;
}

Extended PeakSpeed(const TRegionCell& r) {
    Extended peak = 0;
    for (int i = 1; i <= r.GetNx(); ++i)
        for (int j = 1; j <= r.GetNy(); ++j)
            if (r.TypeAt(i, j, 1) == kGasCell)
                peak = std::max(peak, std::hypot(r.CellAt(i, j, 1)->U, r.CellAt(i, j, 1)->V));
    return peak;
}

// Whether the example's gas is shut in (no inlet, outlet or opening): then
// its flow must die away.
bool Closed(const TExampleRegion& r) {
    for (int i = 1; i <= r.Nx(); ++i)
        for (int j = 1; j <= r.Ny(); ++j)
            for (int k = 1; k <= r.Nz(); ++k) switch (r.Type(i, j, k)) {
                    case kInlet:
                    case kOutlet:
                    case kInletOutlet:
                    case kOpening:
                        return false;
                    default:
                        break;
                }
    return true;
}

// Runs every example `steps` steps. The noise must stay a small part of the
// flow's speed; in a closed example it must also fall over the second half of
// the run (it grows steadily where the diffusion is too small for the time
// step), while an open one may keep jets and wakes whose fine structure grows.
int Check(int steps) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quorvane-examples-check-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    // One thread: the fields are the same for any count, and one run is
    // never slowed by a busy machine.
    TRegionCell::SetStepThreads(1);
    int failed = 0;
    for (const TExampleInfo& example : ExampleRegions()) {
        const fs::path file = folder / "example.lpd";
        const TExampleRegion painted = example.Make();
        platform::SaveFileAtomically(file, painted.FileText());
        TRegionCell region;
        region.Load(file.string());
        Extended flow = 0, half = 0;
        for (int s = 1; s <= steps; ++s) {
            region.Step();
            if (s % std::max(1, std::min(500, steps / 10)) == 0) flow = std::max(flow, PeakSpeed(region));
            if (s == steps / 2) half = Noise(region);
        }
        const Extended end = Noise(region);
        const bool closed = Closed(painted);
        const bool calm = std::isfinite(static_cast<double>(end)) && end <= 0.01 * flow && (!closed || end < half);
        std::printf("%s (%s): flow %7.1f m/s  noise at %d steps %.3g, at %d steps %.3g  %s\n",
                    std::string(example.FileName).c_str(), closed ? "closed" : "open", static_cast<double>(flow),
                    steps / 2, static_cast<double>(half), steps, static_cast<double>(end), calm ? "calm" : "NOISY");
        std::fflush(stdout);
        if (!calm) ++failed;
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::string(argv[1]) == "--check") return Check(argc >= 3 ? std::stoi(argv[2]) : 40000);
        if (argc != 2) {
            std::cerr << "usage: make-example-regions FOLDER | --check [STEPS]\n";
            return 2;
        }
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (const TExampleInfo& example : ExampleRegions()) {
            platform::SaveFileAtomically(folder / std::filesystem::u8path(example.FileName), example.Make().FileText());
            std::cout << example.FileName << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
