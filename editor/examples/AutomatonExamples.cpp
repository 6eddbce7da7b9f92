/*
 * Builds the example gas regions in memory and saves them as region files. Each region starts as a
 * walled box, then fixed seeds decide which inner cells become particles, so every run produces
 * the same cells. The working folder has to be switched before anything is written, because saving
 * picks up statistics settings from there.
 */
#include "editor/examples/AutomatonExamples.h"

#include <cmath>
#include <random>

#include "editor/region/EditorRegionFiles.h"

namespace editor {

namespace {

// A flat walled box of gas cells, the steps of the new-region dialog.
TRegionCell WalledBox(int nx, int ny) {
    TRegionCell r;
    r.CreateRegion(nx, ny, 1, kShellRegion, kAutomatonWall, 0.1, 0.1, 0.1, 1e-5);
    return r;
}

// Particles in the cells that `inside` takes, each with probability
// `share`; the generator's raw numbers are the same on every machine.
template <class Inside>
int Scatter(TRegionCell& r, std::mt19937& random, double share, Inside inside) {
    int count = 0;
    // Starting at 2 and stopping before Nx and Ny leaves the border walls untouched.
    for (int y = 2; y < r.Ny; ++y)
        for (int x = 2; x < r.Nx; ++x) {
            // One number is drawn per cell before `inside` is asked, so the shape never shifts the
            // sequence. Dividing by 2^32 keeps u below 1, so a share of 1 fills every accepted
            // cell.
            const double u = static_cast<double>(random()) / 4294967296.0;
            if (!inside(x, y) || u >= share) continue;
            r.Pole.TypeCell(x, y, 1) = kParticle;
            ++count;
        }
    return count;
}

}  // namespace

std::vector<TAutomatonExample> AutomatonExamples() {
    std::vector<TAutomatonExample> examples;
    {
        TAutomatonExample e{"Ознакомление с HPP газом.dhp", WalledBox(120, 100), 0};
        std::mt19937 random(1);
        e.Molecules = Scatter(e.Region, random, 0.6, [](int x, int y) {
            // Cells 1..120 and 1..100 have their middle at 60.5 and 50.5.
            const double dx = x - 60.5, dy = y - 50.5;
            return dx * dx + dy * dy <= 18.0 * 18.0;
        });
        examples.push_back(std::move(e));
    }
    {
        TAutomatonExample e{"Ударная волна.dhp", WalledBox(400, 120), 0};
        std::mt19937 random(2);
        e.Molecules = Scatter(e.Region, random, 0.7, [](int x, int) { return x <= 100; });
        // The two conditions split at x = 100, so no cell is counted twice.
        e.Molecules += Scatter(e.Region, random, 0.1, [](int x, int) { return x > 100; });
        examples.push_back(std::move(e));
    }
    return examples;
}

void EnterEmptyExampleFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / name;
    fs::create_directories(work);
    fs::current_path(work);
    // Removing an absent file is no error, so a new folder works like a reused one.
    fs::remove(work / "StatisticParameters.txt");
}

void WriteAutomatonExample(const TAutomatonExample& example, const std::filesystem::path& file) {
    // The writer takes a region it may change, hence the copy of the const example.
    TRegionCell region = example.Region;
    TRegionFiles(region).SaveRegion(file.string());
}

}  // namespace editor
