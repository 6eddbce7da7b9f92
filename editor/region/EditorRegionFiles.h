#pragma once
// Everything the editor region reads and writes: the region file (.dhp),
// the named condition library (.nbc), the check before a calculation file,
// the solver's calculation file, the parallel calculation set with its
// division file, and the grid import. Qt-free.
//
// Every reader parses the whole file first and changes the region only once
// it is complete: a refused file leaves the region, its conditions, names
// and StatisticParameters.txt as they were. Every writer builds the whole
// file and replaces its target atomically. Variants (the geometry editors'
// writers, the heat editor's region file) override the per-type value
// lines, the header and the statistics section.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "platform/Extended.h"
#include "platform/TextFile.h"
#include "solver/region/StatisticParameters.h"

namespace solver {
class RegionFileReader;
}

namespace editor {

class TRegionBase;
class TRegionCell;
struct TConditionLists;
class TRegionHost;

// True unless, on some axis, both bounds of the volume lie below the
// block's low bound or both above its high bound (the volume's bounds in
// any order).
bool VolumeIntersectsBlock(const common::TprocCoord& block, const common::TprocCoord& volume);
// The volume's bounds a, b on one axis, ordered and clipped to the block's
// bounds low..high.
void ClipInterval(int low, int high, int a, int b, int& outLow, int& outHigh);

inline constexpr const char* kMissingConditions = "Недопустимая ошибка: заданы не все граничные условия";
// The refusal, then how many cells lack a condition, the first and how to
// give them one.
std::string MissingConditionsMessage(long long cells, int x, int y, int z);

class TRegionFiles {
public:
    // The automaton region the files belong to and the window hosting it
    // (nullptr: none, as in tests of the files alone). Its region file
    // carries the automaton's phase.
    explicit TRegionFiles(TRegionCell& region, TRegionHost* host = nullptr);
    virtual ~TRegionFiles() = default;
    TRegionFiles(const TRegionFiles&) = delete;
    TRegionFiles& operator=(const TRegionFiles&) = delete;

    // ---- Region file (.dhp, or .rgm without the phase line): version 3
    // written, versions 0 to 3 read ----
    void SaveRegion(const std::string& FileName);
    void LoadRegion(const std::string& FileName);
    // StatisticParameters.txt as the single line "0".
    void ClearStatisticParameters();
    // The region file's statistics section from StatisticParameters.txt;
    // GasStatistic follows its first line.
    virtual void WriteStatisticInfo(platform::TextWriter& f);

    // ---- Named condition library (.nbc) ----
    void SaveNameBoundaryConditions(const std::string& FileName, bool bc_simple, bool bc_termal, bool bc_Inlet,
                                    bool bc_ThermalWall, bool bc_outlet, bool bc_InletOutlet, bool bc_Opening,
                                    bool bc_Porosity);
    // Appends the library's named conditions to the region's lists.
    void LoadNameBoundaryConditions(const std::string& FileName);

    // ---- The check before a calculation file ----
    // Closes the gas with walls, turns boundary cells without gas into None
    // cells and reports missing conditions, gas on the faces and unset
    // steps, each once; true when the region can be written.
    // A variant refusing what its solver cannot read checks that first.
    virtual bool CheckCalculationRegion();
    bool CheckCells();
    // Whether the check would find cell (i, j, k) without the condition it
    // needs, the region as it is now (what the picture of such cells shows).
    bool LacksCondition(int i, int j, int k) const;
    // The refusal of cells without a condition, with their count and the
    // first of them; a host that can show them is offered to.
    void TellMissingConditions(long long cells, int x, int y, int z);

    // ---- The solver's calculation file ----
    // Writes nothing when the check refuses the region. CalculationRegionSaved
    // is cleared first and set once the file is in place.
    void SaveCalculationRegion(const std::string& FileName);

    // ---- Parallel calculation set ----
    // A division that does not tile the grid is refused; the previous one
    // stays.
    void LoadDivisionBoundaries(const std::string& FileName);
    // The list file FileName.dvl and the block files FileName<n>.lpf.
    void SaveParallelCalculationRegion(const std::string& FileName);
    // Sizes and run-length types of the whole grid.
    void SaveGeometryParallel(const std::string& FileName);
    // The share of the volume's gas cells that lie in the block (0 without
    // gas cells).
    Extended GetProcessorPart(const common::TprocCoord& block, const common::TprocCoord& volume) const;

    // ---- Grid import ----
    void LoadGrid(const std::string& FileName);
    bool CheckTypeCells(std::uint8_t TypeCell) const;

    TRegionBase& Region() { return region_; }
    const TRegionBase& Region() const { return region_; }

    // The solver's type of the cell (i, j, k): its own, except that an
    // automaton's wall without a condition is a solid wall (a None cell
    // when no gas lies beside it); one given an opening's condition stays
    // an opening.
    std::uint8_t SolverType(int i, int j, int k) const;

protected:
    // A region without the automaton: its region file has no phase line.
    TRegionFiles(TRegionBase& region, TRegionHost* host);

    // ---- Seams of the thermal constants (the heat variants replace them) ----
    // The thermal-wall choice's line after the sizes (DifferAlfa) of the
    // region, calculation and block files; read by the region file from
    // version 2 on, older files carry none and take one coefficient.
    virtual void WriteThermalChoice(platform::TextWriter& f) const;
    virtual bool ReadThermalChoice(solver::RegionFileReader& f, int version) const;
    // The constants after the steps (Alfa, D) of all three files, and
    // the region file's reading of them, taken over with the rest.
    virtual void WriteConstants(platform::TextWriter& f) const;
    virtual std::vector<Extended> ReadConstants(solver::RegionFileReader& f) const;
    virtual void TakeConstants(const std::vector<Extended>& constants);
    // Whether a thermal wall condition of the region file carries its alfa.
    virtual bool ThermalWallAlfaLine(bool differAlfa) const { return differAlfa; }
    // The region file's lists as read, before they replace the region's: a
    // variant gives them back the values its file does not store.
    virtual void KeepUnstoredValues(TConditionLists& loaded) const {}
    // Whether the check turns a cell of this type without gas beside it
    // into a None cell.
    virtual bool NeedsGasBeside(std::uint8_t type) const;
    // A ghost cell's values in a block file after its type.
    virtual void WriteGhostValues(platform::TextWriter& f, const common::TBoundaryCell& cell) const;
    // The value lines of the cell (i, j, k) in a block file: those of the
    // calculation file for gas, inlet and thermal-wall cells, none else.
    virtual void WriteBlockCellValues(platform::TextWriter& f, int i, int j, int k) const;
    // A real of the region file (the steps; variants read their constants
    // with it too).
    virtual Extended ReadRegionReal(solver::RegionFileReader& f, const char* what) const;

    // The region file's statistics section after its "StatisticInfo" line.
    virtual solver::StatisticParameters ReadStatisticInfo(solver::RegionFileReader& f) const;

    // ---- Seams of the calculation file's variants ----
    // "Version", the version, the sizes and the header flags.
    virtual void WriteCalculationHeader(platform::TextWriter& f) const;
    // The value lines of the cell (i, j, k) by its type.
    virtual void WriteCalculationCellValues(platform::TextWriter& f, int i, int j, int k) const;
    // Centre, steps, the time 0 and the constants.
    virtual void WriteCalculationParameters(platform::TextWriter& f);
    // The statistics section from StatisticParameters.txt.
    virtual void WriteCalculationStatistics(platform::TextWriter& f);
    // The value lines of one state: U, V, W, the specific energy of its
    // temperature E, P, R.
    void WriteFullConditionValues(platform::TextWriter& f, Extended U, Extended V, Extended W, Extended E, Extended P,
                                  Extended R, bool scientific) const;
    // Centre coordinates set to 1, 1, 1 when any is unset.
    void SetCentreWhenUnset();
    // The statistics settings a writer takes, in the given form: the
    // host's, or else those of StatisticParameters.txt.
    solver::StatisticParameters StatisticSettings(solver::StatisticForm form) const;

private:
    // Whether a face neighbour of (i, j, k) inside the interior is gas (the
    // plane z = 1 alone in a 2-D region).
    bool GasBeside(int i, int j, int k) const;
    // A type the calculation file needs no condition for.
    bool SolidType(std::uint8_t type) const;
    bool DivisionFitsGrid(const std::vector<common::TprocCoord>& blocks, int devX, int devY, int devZ,
                          std::string& problem) const;
    // The layers block (bx, by, bz) shares with its neighbours.
    common::TProcBoundaries BlockSides(int bx, int by, int bz) const;
    platform::TextWriter BlockFileText(int n, const common::TProcBoundaries& sides,
                                       const solver::StatisticParameters& s);
    // A block file's statistics: the probe cells and boxes inside the block,
    // in the block's own indices.
    void WriteBlockStatisticInfo(platform::TextWriter& f, const common::TprocCoord& block,
                                 const solver::StatisticParameters& s);

    TRegionBase& region_;
    TRegionHost* host_;
    // The automaton's phase, which the region file carries; nullptr without
    // the automaton.
    bool* phase_;
};

}  // namespace editor
