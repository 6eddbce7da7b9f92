/*
 * Loads a saved file into a solver probe and compares it with the editor region it came from.
 * Cells go first: the type picks a condition list and the cell's condition number picks the entry
 * whose values the solver cell must hold. Steps, thermal coefficients and statistics follow. The
 * five solver steps come last because they alter the gas values that the cell comparison relies
 * on.
 */
#pragma once
// The gas solver reads an editor's calculation file: every cell's type and
// values as the region holds them, the steps, constants and statistics;
// and it steps what it read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/region/EditorConditionLists.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace editortest {

// Mass of the gas cells (per unit cell volume).
inline Extended Mass(const regiontest::RegionProbe& gas) {
    Extended m = 0;
    for (const solver::CellPointer p : gas.SimpleCells) m += gas.Record(p).R;
    return m;
}

inline void ExpectSolverReads(const editor::TRegionBase& region, const std::string& file,
                              const solver::StatisticParameters& known) {
    regiontest::RegionProbe gas;
    gas.Load(file);
    ASSERT_EQ(gas.GetNx(), region.Nx);
    ASSERT_EQ(gas.GetNz(), region.Nz);
    const editor::TConditionLists l = editor::ConditionListsOf(region);
    for (int i = 1; i <= region.Nx; ++i)
        for (int j = 1; j <= region.Ny; ++j)
            for (int k = 1; k <= region.Nz; ++k) {
                SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
                const int type = region.Pole.TypeCell(i, j, k);
                ASSERT_EQ(gas.TypeAt(i, j, k), type);
                // The number has meaning only together with the type, since the lists are numbered
                // separately.
                const auto n = static_cast<std::size_t>(region.Pole.NumberCondition(i, j, k));
                const solver::Cell* c = gas.CellAt(i, j, k);
                // A failed ASSERT inside the lambda leaves the lambda and not the whole check, so
                // the walk goes on with the next cell.
                auto expectFull = [&](const editor::TFullCondition& e) {
                    ASSERT_NE(c, nullptr);
                    EXPECT_EQ(c->U, e.U);
                    EXPECT_EQ(c->V, e.V);
                    EXPECT_EQ(c->W, e.W);
                    // The editor's E is a temperature, while the solver keeps total energy per
                    // unit mass. With cv = 709.1067, E = 288 and velocity (3, 4, 0) that is
                    // 204222.7296 + 12.5 = 204235.2296. The tolerance allows for rounding; the
                    // other values are compared exactly.
                    EXPECT_NEAR(c->E, e.E * region.cv + (e.U * e.U + e.V * e.V + e.W * e.W) / 2, 1e-9);
                    EXPECT_EQ(c->P, e.P);
                    EXPECT_EQ(c->R, e.R);
                };
                switch (type) {
                    case 0:
                        expectFull(l.SimpleConditions[n]);
                        break;
                    case 4:
                        expectFull(l.InletConditions[n]);
                        break;
                    case 6:
                        expectFull(l.OutletConditions[n]);
                        break;
                    case 7:
                        expectFull(l.InletOutletConditions[n]);
                        break;
                    case 5:
                        ASSERT_NE(c, nullptr);
                        EXPECT_EQ(c->E, l.ThermalWallConditions[n].T);
                        // The solver cell holds the wall's own alfa in U, which is compared only
                        // when the region uses differing coefficients.
                        if (region.DifferAlfa) {
                            EXPECT_EQ(c->U, l.ThermalWallConditions[n].alfa);
                        }
                        break;
                    case 8:
                        ASSERT_NE(c, nullptr);
                        EXPECT_EQ(c->E, l.OpeningConditions[n].T);
                        EXPECT_EQ(c->P, l.OpeningConditions[n].P);
                        break;
                    case 9:
                        ASSERT_NE(c, nullptr);
                        // Porosity entries are plain numbers, so the list element itself is
                        // compared.
                        EXPECT_EQ(c->E, l.PorosityConditions[n]);
                        break;
                    // For the remaining types, such as walls and None cells, the type check above
                    // is the whole comparison.
                    default:
                        break;
                }
            }
    EXPECT_EQ(gas.Getdx(), region.dx);
    EXPECT_EQ(gas.Getdt(), region.dt);
    EXPECT_EQ(gas.GetTime(), 0);
    Extended alfa = 0, d = 0;
    bool differ = false;
    gas.GetTermalCoeffitions(alfa, d, differ);
    EXPECT_EQ(alfa, region.Alfa);
    EXPECT_EQ(d, region.D);
    EXPECT_EQ(differ, region.DifferAlfa);
    const solver::StatisticParameters read = gas.GetStatisticSettings();
        EXPECT_EQ(read.GasStatistic, known.GasStatistic);
    EXPECT_EQ(read.GasStatisticPeriod, known.GasStatisticPeriod);
    EXPECT_EQ(read.Gas, known.Gas);
    EXPECT_EQ(read.SolidStatistic, known.SolidStatistic);
    ASSERT_TRUE(gas.CanStep());
    for (int n = 0; n < 5; ++n) gas.Step();
    // A density that became infinite or not a number during the five steps fails here.
    for (const solver::CellPointer p : gas.SimpleCells) EXPECT_TRUE(std::isfinite(gas.Record(p).R));
}

}  // namespace editortest
