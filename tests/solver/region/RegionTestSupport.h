#pragma once
// Fixtures of the solver region tests: a region class that opens the
// protected state for checking, and a writer of calculation files that
// follows the documented layout on its own.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Numbers.h"
#include "solver/region/LPMRegionCell.h"

namespace regiontest {

class RegionProbe : public solver::TRegionCell {
public:
    using TRegionCell::AdhesCells;
    using TRegionCell::AdhesLinks;
    using TRegionCell::Alfa;
    using TRegionCell::Cells;
    using TRegionCell::ContainerCells;
    using TRegionCell::ContainerLinks;
    using TRegionCell::cv;
    using TRegionCell::D;
    using TRegionCell::DifferAlfa;
    using TRegionCell::dx;
    using TRegionCell::dy;
    using TRegionCell::dz;
    using TRegionCell::Gas_R;
    using TRegionCell::GasStatistic;
    using TRegionCell::GasStatisticPeriod;
    using TRegionCell::GasUstanovlPeriod;
    using TRegionCell::GasV_Pole;
    using TRegionCell::HardCells;
    using TRegionCell::HardLinks;
    using TRegionCell::InletOutletCells;
    using TRegionCell::NumberAdhes;
    using TRegionCell::NumberContainer;
    using TRegionCell::NumberGasStatisticSteps;
    using TRegionCell::NumberGasUastanovlSteps;
    using TRegionCell::NumberHard;
    using TRegionCell::NumberOpening;
    using TRegionCell::NumberOutlet;
    using TRegionCell::NumberPorosity;
    using TRegionCell::NumberSimple;
    using TRegionCell::NumberTermal;
    using TRegionCell::OpeningCells;
    using TRegionCell::OpeningLinks;
    using TRegionCell::OutletCells;
    using TRegionCell::OutletLinks;
    using TRegionCell::PorosityCells;
    using TRegionCell::PorosityLinks;
    using TRegionCell::SimpleCells;
    using TRegionCell::STC;
    using TRegionCell::STCNonWriteGasT;
    using TRegionCell::STCPeriodNonWriteGasT;
    using TRegionCell::t;
    using TRegionCell::Ust_Gas;
    using TRegionCell::Ust_GasSeries;
    using TRegionCell::Ustanovl;
    // Statistics, steady state and averaging.
    using TRegionCell::CurrentCalcSession_NumberGasUastanovlSteps;
    using TRegionCell::GasP_Pole;
    using TRegionCell::GasR_Pole;
    using TRegionCell::GasT_Pole;
    using TRegionCell::GasV_OveragedPole;
    using TRegionCell::NumberGasOveragedSteps;
    using TRegionCell::StatisticSettings;
    using TRegionCell::Ust_SolidT;

    solver::Cell& At(int i, int j, int k) { return *CellAt(i, j, k); }
    solver::CellPointer Ptr(int i, int j, int k) const { return Pole(i, j, k).AddrCell; }

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<RegionProbe>(); }
};

// Two series equal up to the 15 digits of the file form.
void ExpectSeriesNear(const solver::ExtendedSeries& actual, const solver::ExtendedSeries& expected);

// Lines of a text file, joined with CR LF.
class Lines {
public:
    Lines& operator()(const std::string& s) {
        lines_.push_back(s);
        return *this;
    }
    Lines& Int(long long v) { return (*this)(std::to_string(v)); }
    Lines& Fixed(Extended v) { return (*this)(platform::FormatFixed(v, 15)); }
    Lines& Sci(Extended v) { return (*this)(platform::FormatScientific(v)); }
    Lines& Append(const Lines& other) {
        lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
        return *this;
    }
    const std::vector<std::string>& All() const { return lines_; }
    std::string Text() const {
        std::string s;
        for (const auto& l : lines_) s += l + "\r\n";
        return s;
    }

private:
    std::vector<std::string> lines_;
};

// A grid of cell types, k fastest, interior indices from 1.
struct Grid {
    int nx = 1, ny = 1, nz = 1;
    std::vector<int> types;
    Grid(int x, int y, int z, int fill) : nx(x), ny(y), nz(z), types(static_cast<std::size_t>(x * y * z), fill) {}
    int& operator()(int i, int j, int k) {
        return types[static_cast<std::size_t>(((i - 1) * ny + (j - 1)) * nz + (k - 1))];
    }
    int operator()(int i, int j, int k) const { return const_cast<Grid&>(*this)(i, j, k); }
};

// A flat region of adhesion walls with gas cells at the given (i, j).
Grid Flat(int nx, int ny, std::initializer_list<std::pair<int, int>> gas);

// The value lines of one cell as a file stores them.
using ValueLines = std::function<std::vector<Extended>(int i, int j, int k, int type)>;

// A distinct, exactly representable value set for every cell.
std::vector<Extended> DefaultValues(int i, int j, int k, int type, bool differAlfa);

struct FileOptions {
    int version = 3;  // 0: no version line
    bool differAlfa = false;
    Extended dx = 0.001, dy = 0.002, dz = 0.003, dt = 1e-6, t = 0.25, alfa = 10, d = 0.5;
    int cx = 7, cy = 8, cz = 9;
    Lines sections;  // appended after D
};

// A calculation file for a grid (values by `values`, or DefaultValues).
std::string RegionFile(const Grid& g, const FileOptions& o = {}, ValueLines values = {});
// The runs of one grid as the files store them.
Lines Runs(const Grid& g);

// A grid with a shell of adhesion walls around gas cells (2-D when nz = 1:
// the shell only in x and y).
Grid ShellGrid(int nx, int ny, int nz);

}  // namespace regiontest
