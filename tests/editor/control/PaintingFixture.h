#pragma once
// A small region, its journal and a painter with a scripted random source,
// and helpers that list what a command changed.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "editor/control/Painting.h"

namespace painting_test {

using editor::TRegionPoint;

// Returns the given draws over and over.
class ScriptedRandom : public editor::TRandomSource {
public:
    std::vector<Extended> draws{0};
    std::size_t next = 0;
    Extended Uniform() override { return draws[next++ % draws.size()]; }
};

using Cell = std::tuple<int, int, int>;

class Painting : public ::testing::Test {
protected:
    editor::TRegionBase region;
    editor::TOperations journal{region};
    ScriptedRandom random;
    editor::TCellPainter painter{region, journal, random};
    editor::TEditContext ctx;

    // An nx × ny × nz region whose every cell has type `fill`, an empty
    // journal and "Стенка" chosen.
    void Make(int nx, int ny, int nz = 1, int fill = editor::kGasCell) {
        ASSERT_TRUE(region.CreateRegion(nx, ny, nz, editor::kEmptyRegion, 0, 1, 1, 1, 1));
        for (int z = 1; z <= nz; ++z)
            for (int y = 1; y <= ny; ++y)
                for (int x = 1; x <= nx; ++x) region.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(fill);
        journal.DisposeOperations();
        Use("Стенка");
    }
    void Use(const std::string& choice) {
        ctx.Choice = choice;
        painter.Begin(ctx);
    }
    void Apply() { painter.Begin(ctx); }
    int Type(int x, int y, int z = 1) const { return region.Pole.TypeCell(x, y, z); }
    // The interior cells of type t.
    std::set<Cell> CellsOf(int t) const {
        std::set<Cell> out;
        for (int z = 1; z <= region.Nz; ++z)
            for (int y = 1; y <= region.Ny; ++y)
                for (int x = 1; x <= region.Nx; ++x)
                    if (region.Pole.TypeCell(x, y, z) == t) out.insert({x, y, z});
        return out;
    }
    std::vector<Cell> Recorded() const {
        std::vector<Cell> out;
        for (const editor::OperAct& r : journal.Operations()) out.push_back({r.x, r.y, r.z});
        return out;
    }
    std::vector<editor::TEditCell> Snapshot() const {
        std::vector<editor::TEditCell> out;
        for (int z = 1; z <= region.Nz; ++z)
            for (int y = 1; y <= region.Ny; ++y)
                for (int x = 1; x <= region.Nx; ++x) out.push_back(region.Pole(x, y, z));
        return out;
    }
};

}  // namespace painting_test
