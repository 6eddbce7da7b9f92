#pragma once
// Small fixtures of the renderer tests: hand-made sections, and regions
// written as calculation files and read by the region's own loader.
#include <functional>
#include <string>

#include "platform/Numbers.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphView.h"
#include "solver/render/GraphicModul.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace solver::testing {

// What a cell of a type carries in a region read from a calculation file.
inline std::uint8_t CarriedOf(int type) {
    switch (type) {
        case 0:
        case 4:
        case 6:
        case 7:
            return CarriesAll;
        case 5:
            return CarriesT;
        case 8:
            return CarriesT | CarriesP;
        default:
            return 0;
    }
}

// A section of nx x ny cells of one type, carrying what that type carries.
inline void MakeSection(TGraphSection& g, int nx, int ny, int type = 0) {
    g.NumX = nx;
    g.NumY = ny;
    g.AllocateSectionArrays();
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            g.TC(i, j) = static_cast<std::uint8_t>(type);
            g.Carried(i, j) = CarriedOf(type);
        }
}

inline void SetCell(TGraphSection& g, int i, int j, int type, std::uint8_t carried) {
    g.TC(i, j) = static_cast<std::uint8_t>(type);
    g.Carried(i, j) = carried;
}

// A region for the loader: sizes, the type of every cell and the values of
// the cells that keep a record.
struct RegionSpec {
    int nx = 1, ny = 1, nz = 1;
    std::function<int(int, int, int)> type = [](int, int, int) { return 0; };
    std::function<TRegionCellValues(int, int, int)> values = [](int, int, int) { return TRegionCellValues{}; };
};

// The calculation file of a region, by the region tests' own writer.
inline std::string CalculationFileText(const RegionSpec& r) {
    regiontest::Grid grid(r.nx, r.ny, r.nz, 0);
    for (int i = 1; i <= r.nx; ++i)
        for (int j = 1; j <= r.ny; ++j)
            for (int k = 1; k <= r.nz; ++k) grid(i, j, k) = r.type(i, j, k);
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    return regiontest::RegionFile(grid, options, [&r](int i, int j, int k, int type) -> std::vector<Extended> {
        const TRegionCellValues c = r.values(i, j, k);
        switch (type) {
            case 0:
            case 4:
            case 6:
            case 7:
                return {c.U, c.V, c.W, c.E, c.P, c.R};
            case 5:
            case 9:
                return {c.E};
            case 8:
                return {c.E, c.P};
            default:
                return {};
        }
    });
}

// Runs in a fresh folder with the region facade open for task type 1; the
// region's load messages are captured.
class RegionTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        RegionGuard() = RegionGuardContext{};
        RegionCell.reset();
    }
    void TearDown() override {
        RegionCell.reset();
        TempFolderTest::TearDown();
    }
    void Load(const RegionSpec& r) {
        WriteFile("region.lpd", CalculationFileText(r));
        RegionLoad(0, (Folder() / "region.lpd").string());
        ASSERT_EQ(RegionGetNx(0), r.nx);
    }

    testsupport::MessageCapture messages_;
    TGraphViewState view_;
};

// Energy of a gas cell at temperature `kelvin` moving with (u, v, w).
inline Extended EnergyOf(Extended kelvin, Extended u = 0, Extended v = 0, Extended w = 0) {
    return 709.1067 * kelvin + (u * u + v * v + w * w) / 2;
}

}  // namespace solver::testing
