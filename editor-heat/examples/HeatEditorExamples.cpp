/*
 * Builds three example regions in memory and saves a given one as a region file. Each starts as a
 * walled box of cold cells, and cells chosen by a shape test are then heated and counted. The
 * porous region gets its wall grains before the heating, because only cells still cold turn hot
 * and enter the count.
 */
#include "editor-heat/examples/HeatEditorExamples.h"

#include <random>

#include "editor/region/EditorRegionFiles.h"

namespace editor_heat {

namespace {

// A flat box of cold cells in a wall shell, the steps of the new-region dialog.
TRegionCell WalledBox(int nx, int ny) {
    TRegionCell r;
    r.CreateRegion(nx, ny, 1, editor::kShellRegion, kHeatWall, 0.1, 0.1, 0.1, 1e-5);
    return r;
}

// The free cells that `inside` takes become hot; returns how many.
template <class Inside>
int Heat(TRegionCell& r, Inside inside) {
    int count = 0;
    for (int y = 2; y < r.Ny; ++y)
        for (int x = 2; x < r.Nx; ++x)
            if (r.Pole.TypeCell(x, y, 1) == kColdCell && inside(x, y)) {
                r.Pole.TypeCell(x, y, 1) = kHotCell;
                ++count;
            }
    return count;
}

bool InDisc(int x, int y, double cx, double cy, double radius) {
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Grains of wall on a jittered lattice; the generator's raw numbers are
// the same on every machine.
void Grains(TRegionCell& r, int fromX, int spacing, double radius) {
    std::mt19937 random(3);
    const auto jitter = [&random, spacing] {
        // With spacing 24 the offset lies from −4.5 up to 4.5, so neighbouring centres may come
        // within about 15 cells and grains of radius 8 can touch.
        return (static_cast<double>(random()) / 4294967296.0 - 0.5) * (spacing - 2 * 3.0) * 0.5;
    };
    for (int gy = spacing / 2; gy < r.Ny; gy += spacing)
        for (int gx = fromX + spacing / 2; gx < r.Nx; gx += spacing) {
            // The x offset is drawn before the y offset; another order of draws would move the
            // grains.
            const double cx = gx + jitter(), cy = gy + jitter();
            for (int y = 2; y < r.Ny; ++y)
                for (int x = 2; x < r.Nx; ++x)
                    if (InDisc(x, y, cx, cy, radius)) r.Pole.TypeCell(x, y, 1) = kHeatWall;
        }
}

}  // namespace

std::vector<THeatExample> HeatExamples() {
    std::vector<THeatExample> examples;
    {
        THeatExample e{"Ознакомление с имитационной теплопроводностью.dtr", WalledBox(100, 80), 0};
        e.Hot = Heat(e.Region, [](int x, int y) { return x > 40 && x <= 60 && y > 30 && y <= 50; });
        examples.push_back(std::move(e));
    }
    {
        THeatExample e{"Растекание нагретой области.dtr", WalledBox(400, 300), 0};
        // The half coordinates put the centre between cells, midway across 1..400 and 1..300.
        e.Hot = Heat(e.Region, [](int x, int y) { return InDisc(x, y, 200.5, 150.5, 40); });
        examples.push_back(std::move(e));
    }
    {
        THeatExample e{"Пористая среда.dtr", WalledBox(400, 300), 0};
        Grains(e.Region, 40, 24, 8);
        // A grain can reach column 40 (centre 52 − 4.5, less radius 8, is 39.5), and such wall
        // cells stay unheated and uncounted.
        e.Hot = Heat(e.Region, [](int x, int) { return x <= 40; });
        examples.push_back(std::move(e));
    }
    return examples;
}

void WriteHeatExample(const THeatExample& example, const std::filesystem::path& file) {
    TRegionCell region = example.Region;
    editor::TRegionFiles(region).SaveRegion(file.string());
}

}  // namespace editor_heat
