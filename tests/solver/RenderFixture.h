#pragma once
// Small fixtures of the renderer tests: hand-made sections, and regions
// written as calculation files and read by the region's own loader.
#include <functional>
#include <string>

#include "TestSupport.h"
#include "platform/Numbers.h"
#include "solver/GraphicModul.h"
#include "solver/GraphView.h"
#include "solver/RegionManager.h"

namespace solver::testing {

// What a cell of a type carries in a region read from a calculation file.
inline std::uint8_t CarriedOf(int type) {
    switch (type) {
        case 0:
        case 4:
        case 6:
        case 7: return CarriesAll;
        case 5: return CarriesT;
        case 8: return CarriesT | CarriesP;
        default: return 0;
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

// The calculation file (version 3) of a region.
inline std::string CalculationFileText(const RegionSpec& r) {
    std::string s;
    const auto line = [&s](const std::string& l) { s += l + "\r\n"; };
    const auto num = [&line](Extended v) { line(platform::FormatFixed(v, 15)); };
    line("Version");
    line("3");
    line(std::to_string(r.nx));
    line(std::to_string(r.ny));
    line(std::to_string(r.nz));
    line("0");
    for (int i = 1; i <= r.nx; ++i)
        for (int j = 1; j <= r.ny; ++j)
            for (int k = 1; k <= r.nz; ++k) {
                line("1");
                line(std::to_string(r.type(i, j, k)));
            }
    for (int i = 1; i <= r.nx; ++i)
        for (int j = 1; j <= r.ny; ++j)
            for (int k = 1; k <= r.nz; ++k) {
                const TRegionCellValues c = r.values(i, j, k);
                switch (r.type(i, j, k)) {
                    case 0:
                    case 4:
                    case 6:
                    case 7:
                        for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) num(v);
                        break;
                    case 5:
                    case 9: num(c.E); break;
                    case 8:
                        num(c.E);
                        num(c.P);
                        break;
                    default: break;
                }
            }
    for (int n = 0; n < 3; ++n) line("0");
    for (const char* v : {" 1.00000000000000E-0002", " 1.00000000000000E-0002", " 1.00000000000000E-0002",
                          " 1.00000000000000E-0005", " 0.00000000000000E+0000", " 0.00000000000000E+0000",
                          " 0.00000000000000E+0000"})
        line(v);
    return s;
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
    return 709.1067L * kelvin + (u * u + v * v + w * w) / 2;
}

}  // namespace solver::testing
