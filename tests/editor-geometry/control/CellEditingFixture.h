#pragma once
// A small geometry region, its journal and the geometry painter, with the
// checks the walls and the undo must pass after every command.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor-geometry/control/CellEditing.h"

namespace cell_editing_test {

using Cell = std::tuple<int, int, int>;
constexpr int Gas = editor::kGasCell, Wall = editor::kWallCell, None = editor::kNoneCell,
              Inlet = editor::kInletCell;

class CellEditing : public ::testing::Test {
protected:
    editor_geometry::TRegionCell region;
    editor::TOperations journal{region};
    editor_geometry::TGeometryPainter painter{region, journal};
    editor::TEditContext ctx;

    // An nx × ny × nz region of None cells (or gas inside a wall shell),
    // section z = 1 shown, "Wall" chosen.
    void Make(int nx, int ny, int nz, int kind = editor::kEmptyRegion) {
        ASSERT_TRUE(region.CreateRegion(nx, ny, nz, kind, Wall, 1, 1, 1, 1));
        // A new region of the same size keeps the flags of the last one.
        for (int z = 0; z <= nz + 1; ++z)
            for (int y = 0; y <= ny + 1; ++y)
                for (int x = 0; x <= nx + 1; ++x) {
                    region.Pole.fixed(x, y, z) = region.Pole.marked(x, y, z) = region.Pole.Full(x, y, z) = false;
                }
        journal.DisposeOperations();
        ctx = {};
        ctx.Section = editor::kSectionZ;
        ctx.SectionNum = 1;
        Use("Wall");
    }
    void Use(const std::string& choice) {
        ctx.Choice = choice;
        painter.Begin(ctx);
    }
    void Apply() { painter.Begin(ctx); }
    int Type(int x, int y, int z) const { return region.Pole.TypeCell(x, y, z); }
    std::set<Cell> CellsOf(int t) const {
        std::set<Cell> out;
        ForAll([&](int x, int y, int z) {
            if (Type(x, y, z) == t) out.insert({x, y, z});
        });
        return out;
    }
    template <class F>
    void ForAll(F&& f) const {
        for (int z = 1; z <= region.Nz; ++z)
            for (int y = 1; y <= region.Ny; ++y)
                for (int x = 1; x <= region.Nx; ++x) f(x, y, z);
    }
    // The gas is closed: no gas cell on the outer face nor beside a None
    // cell (in-plane only for a flat region).
    std::vector<Cell> Leaks() const {
        std::vector<Cell> out;
        const bool spatial = region.TypeDimmensionTask == 2;
        ForAll([&](int x, int y, int z) {
            if (Type(x, y, z) != Gas) return;
            const bool face = x == 1 || x == region.Nx || y == 1 || y == region.Ny ||
                              (spatial && (z == 1 || z == region.Nz));
            bool none = Type(x - 1, y, z) == None || Type(x + 1, y, z) == None || Type(x, y - 1, z) == None ||
                        Type(x, y + 1, z) == None;
            if (spatial) none = none || Type(x, y, z - 1) == None || Type(x, y, z + 1) == None;
            if (face || none) out.push_back({x, y, z});
        });
        return out;
    }
    struct State {
        std::vector<int> type, number;
        std::vector<bool> fixed;
        bool operator==(const State&) const = default;
    };
    State Snapshot() const {
        State s;
        ForAll([&](int x, int y, int z) {
            s.type.push_back(Type(x, y, z));
            s.number.push_back(region.Pole.NumberCondition(x, y, z));
            s.fixed.push_back(region.Pole.fixed(x, y, z));
        });
        return s;
    }
};

}  // namespace cell_editing_test
