#pragma once
// The gas solver's region: the grid `Pole` with its cell records, the lists
// of records by kind, the boundary links, the grid steps and time, the gas
// constants, and the files of the region (calculation file, field and
// section files, text exports).
//
// Storage (see DataTypes.h): one pool of records `Cells`, referred to by
// index (a step may leave the gas records' values in its arrays: the pool,
// StepWork.h, brings them in at the first access from outside the step); each list of records by kind (`SimpleCells`
// ...) is a vector of pool indices in the order the old linked list had, and each link list a vector of link records in
// build order. The head/tail/cursor fields of the old lists (`SimpleCells2`, `AdhesLinks2` ...) are not kept: a walk is
// a loop over the vector. The time series of the statistics and the steady-state monitor are vectors too (the append
// point is their back()).
//
// The region knows no window: problems found while loading or linking are
// shown through the platform message service, file errors are raised as
// platform errors. A load that fails leaves the region as it was.
//
// The heat solver derives its region from this class and replaces the
// virtual operations (file hooks, link construction, field values). Whatever
// shows a cell's values outside the step (the facade getters, the
// statistics, the steady-state monitor, the averaging, the section pictures)
// reads them through GetCellValues, so a variant that shows other quantities
// replaces that one accessor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/Constant.h"
#include "common/GridSizes.h"
#include "platform/Extended.h"
#include "platform/TextFile.h"
#include "solver/region/DataTypes.h"
#include "solver/region/RegionFileReader.h"
#include "solver/region/StatisticParameters.h"
#include "solver/region/StatisticSection.h"
#include "solver/region/StepWork.h"

namespace solver {

// The statistics settings file of the current folder.
inline constexpr const char* kStatisticParametersFile = "StatisticParameters.txt";
// The largest grid (entries of `Pole`, fictive layers included) a file may
// ask for; larger sizes are refused before anything is allocated.
using common::kMaxPoleEntries;

// One more on a record counter. A damaged file may bring a counter at the
// top of its range; it stays there instead of wrapping round.
inline void CountOn(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

// The two change series of one quantity of the steady-state monitor
// (`Ust_GasMaxT`, `Ust_GasMiddleT` ...).
struct UstanovlSeries {
    ExtendedSeries Max, Middle;
};

// Quantity flags of the field and section files.
struct FieldFlags {
    bool T = false, V = false, P = false, R = false, SolidT = false;
};

// The six drawing flags the view readers hand back.
struct DrawFlags {
    bool Vel = false, Temp = false, Press = false, Dens = false, Abs = false, Proect = false;
};

class TRegionCell {
public:
    TRegionCell() = default;
    virtual ~TRegionCell() = default;
    TRegionCell(const TRegionCell&) = delete;
    TRegionCell& operator=(const TRegionCell&) = delete;
    TRegionCell(TRegionCell&&) = default;
    TRegionCell& operator=(TRegionCell&&) = default;

    // ---- Calculation file ----
    // Reads a calculation file of version 0 to 3 and builds the links. On
    // any failure the region (and StatisticParameters.txt) stay as they were.
    virtual void Load(const std::string& FileName);
    // Writes version 3. The file is replaced only once the whole content is
    // made; a failure leaves the old file.
    virtual void Save(const std::string& FileName);
    // What Save, SaveField, SaveToText and SaveExternalDataStatistic write,
    // made in memory, for a caller that compares saves without the files.
    // Making them brings the statistics settings in line, as the saves do.
    platform::TextWriter CalculationFileText();
    platform::TextWriter FieldFileText(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR,
                                       bool FieldSolidT);
    platform::TextWriter TextExportText();
    platform::TextWriter StatisticFileText();

    // ---- Field and section files ----
    virtual void SaveField(const std::string& FileName, bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR,
                           bool FieldSolidT);
    virtual void SaveSection(const std::string& FileName, int TypeSection, int NumberSection, bool FieldGasT,
                             bool FieldGasV, bool FieldGasP, bool FieldGasR, bool FieldSolidT);
    // 1 loaded, 2 refused for its sizes, 3 refused for its geometry.
    virtual std::uint8_t LoadField(const std::string& FileName, int x_dvig, int y_dvig, int z_dvig);
    // Turn the region into a view grid of a field or section file.
    virtual void LoadFieldForView(const std::string& FileName, DrawFlags& flags);
    virtual void LoadSection(const std::string& FileName, DrawFlags& flags);

    // ---- Text exports ----
    virtual void SaveToText(const std::string& FileName);
    void SaveGeometryParallel(const std::string& FileName);
    virtual void SaveSimplePole(const std::string& FileName);
    virtual void SaveSimple();  // "DataSimple.txt" in the current folder

    // ---- Accessors ----
    int GetNx() const { return Nx; }
    int GetNy() const { return Ny; }
    int GetNz() const { return Nz; }
    int GetNumberX() const { return Nx; }
    int GetNumberY() const { return Ny; }
    Extended Getdx() const { return dx; }
    Extended Getdy() const { return dy; }
    Extended Getdz() const { return dz; }
    Extended Getdt() const { return dt; }
    virtual void Set_dt(Extended x) { dt = x; }
    Extended GetTime() const { return t; }
    void GetTermalCoeffitions(Extended& a_alfa, Extended& a_d, bool& a_differalfa) const;
    int GetTypeDimmensionTask() const { return TypeDimmensionTask; }
    // Counts of the interior grid by type (0, 1, 2, 4, 5, 6, 7, 8, 9).
    virtual void GetNumberCells(int& Num_Simple, int& Num_Adhes, int& Num_Termal, int& Num_Hard, int& Num_Container,
                                int& Num_Outlet, int& Num_InletOutlet, int& Num_Opening, int& Num_Porosity) const;
    // Every gas cell gets the pressure and keeps its temperature and velocity.
    virtual void SetFieldPressure(Extended NewPressure);

    // Safe grid reading: the type of an entry (0 outside the grid) and its
    // record (nullptr outside the grid or for an entry without a record).
    std::uint8_t TypeAt(int i, int j, int k) const;
    const Cell* CellAt(int i, int j, int k) const;
    // A record handed out for writing: the next step reads the records again.
    Cell* CellAt(int i, int j, int k);
    const Cell& Record(CellPointer p) const { return Cells[static_cast<std::size_t>(p)]; }

    // What cell (i, j, k), whose record is c, shows outside the region: the
    // gas region gives the record's velocity, energy, pressure and density
    // and the temperature they give.
    virtual TRegionCellValues GetCellValues(int i, int j, int k, const Cell& c) const { return RecordValues(c); }
    // The same by position: zeros outside the grid and for an entry without
    // a record.
    TRegionCellValues CellValuesAt(int i, int j, int k) const {
        // A record whose values wait in the step's arrays is looked at
        // alone, the others left waiting for the next step.
        if (Pole.InRange(i, j, k)) {
            const CellPointer p = Pole(i, j, k).AddrCell;
            if (p != kNoCell && Cells.Waiting(static_cast<std::size_t>(p)))
                return ShownValues(i, j, k, Cells.Peek(static_cast<std::size_t>(p)));
        }
        const Cell* c = CellAt(i, j, k);
        return c ? ShownValues(i, j, k, *c) : TRegionCellValues{};
    }
    // Whether every CellValuesAt leaves the records as they are: no values
    // wait in the step's arrays.
    bool ReadsInPlace() const { return !Cells.Deferred(); }
    // Whether CellValuesAt(i, j, k) leaves the records as they are: reading
    // a record whose values do not wait in the step's arrays first brings
    // every waiting value into the records. Readers on several threads make
    // that first read alone.
    bool ReadsInPlace(int i, int j, int k) const {
        if (!Cells.Deferred() || !Pole.InRange(i, j, k)) return true;
        const CellPointer p = Pole(i, j, k).AddrCell;
        return p == kNoCell || static_cast<std::size_t>(p) >= Cells.size() ||
               Cells.Waiting(static_cast<std::size_t>(p));
    }

    // ---- Boundary links (run by Load) ----
    void MarkInnerWallCells();
    virtual void BuildLinks3D();
    virtual void BuildLinks2D();
    void FillHardLinkValues(HardBoundaryLink& link) const;
    virtual void InitAdhesBoundaryCells();
    void PutContainerAlfaToCells();
    void PutOpeningValuesToCells();
    void PutHardLinkValuesToCells();
    int GetNumberFictiveCells() const;
    // Gas cells with a neighbour that has no record (a thermal wall, a
    // fictive entry on the outer layer, an unknown type). They are reported
    // when the region is loaded; such a region cannot be stepped.
    const std::vector<common::TPoint3D>& UnlinkedGasCells() const { return UnlinkedGasCellList; }
    // The region holds a loaded calculation region that the step may run on
    // (not a view grid, no unlinked gas cell).
    bool CanStep() const { return TypeLoad == 23 && !ViewGrid && UnlinkedGasCellList.empty(); }

    // Frees the records of the grid: the region keeps its sizes and types
    // and can no longer be stepped.
    void DestroyRegion();

    // Statistics switched on by the loaded file.
    virtual bool GetStatisticalFunction() const { return GasStatistic; }
    // Writes StatisticParameters.txt as statistics off.
    void ResetStatisticParameters();

    // ---- Time step (LPMRegionCellStep.cpp, LPMRegionCellBoundary.cpp) ----
    // One time step of the 3-D region: boundary values, first stage,
    // intermediate boundary values, fluxes, wall heat exchange, t += dt. A
    // 2-D region takes Step2D. A region without CanStep() is left as it is.
    virtual void Step();
    // One time step of a 2-D region (in temperature-only mode only the wall
    // heat exchange and the time advance).
    virtual void Step2D();
    // Threads the per-cell stages of every region's step may use (0: all
    // the program may run on; a small region uses fewer). The fields come out the same for any count.
    static void SetStepThreads(int Threads);
    static int GetStepThreads();

    // ---- Steady-state monitor (LPMRegionCellUstanovl.cpp) ----
    // Every change of the settings takes a fresh snapshot of the watched
    // fields, so the next measurement compares with values really taken.
    void SetUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT, int GasUstPeriod,
                               int SolidUstPeriod);
    virtual void GasCalculateUstanovlValue();
    virtual void SolidCalculateUstanovlValue() {}
    // 1 temperature, 2 velocity, 3 pressure, 4 density, 5 solid temperature.
    void SetTypeUstanovlValue(std::uint8_t TypeUst);
    bool GetUstanovlValue(Extended& MiddleValue, Extended& MaxValue, Extended& TimeValue);
    bool GetUst() const { return Ustanovl; }
    bool GetUstGasT() const { return Ust_Gas[kQuantityT]; }
    bool GetUstGasV() const { return Ust_Gas[kQuantityV]; }
    bool GetUstGasP() const { return Ust_Gas[kQuantityP]; }
    bool GetUstGasR() const { return Ust_Gas[kQuantityR]; }
    bool GetUstSolidT() const { return Ust_SolidT; }
    int GetGasUstPeriod() const { return GasUstanovlPeriod; }
    int GetSolidUstPeriod() const { return SolidUstanovlPeriod; }

    // ---- Averaging and inlet change (LPMRegionCellOveraging.cpp) ----
    void StartOveraging();
    // Without a started averaging of this region: nothing.
    virtual void GasCalculateOveragedValue();
    // Refused with a message before the first averaging step.
    virtual void ReturnOveragingFields();
    // Averaging was started on this region (a loaded region has none).
    bool GetOveraging() const { return !GasV_OveragedPole.empty(); }
    int GetNumberGasOveragedSteps() const { return NumberGasOveragedSteps; }
    // New values (E: a temperature) for the inlet cells of the box, in every
    // record of those cells and in their links.
    virtual void ChangeHardCondition(int CrdX1, int CrdX2, int CrdY1, int CrdY2, int CrdZ1, int CrdZ2, Extended U,
                                     Extended V, Extended W, Extended E, Extended P, Extended R);

    // ---- Probe statistics (LPMRegionCellStatistic.cpp) ----
    void IncNumberGasStatisticSteps() { CountOn(NumberGasStatisticSteps); }
    int GetNumberGasStatisticSteps() const { return NumberGasStatisticSteps; }
    // One whole-region record; one record of probe cell / probe box Number.
    // The named writers below (STCSetWriteGasT ...) all come here.
    virtual void STCSetWriteGas(GasQuantity q);
    virtual void STCSetWriteGasPoints(GasQuantity q, int Number, int i, int j, int k);
    virtual void STCSetWriteGasVolumes(GasQuantity q, int Number, int i1, int j1, int k1, int i2, int j2, int k2);
    void STCSetWriteGasT() { STCSetWriteGas(kQuantityT); }
    void STCSetWriteGasV() { STCSetWriteGas(kQuantityV); }
    void STCSetWriteGasP() { STCSetWriteGas(kQuantityP); }
    void STCSetWriteGasR() { STCSetWriteGas(kQuantityR); }
    void STCSetWriteGasPointsT(int Number, int i, int j, int k) { STCSetWriteGasPoints(kQuantityT, Number, i, j, k); }
    void STCSetWriteGasPointsV(int Number, int i, int j, int k) { STCSetWriteGasPoints(kQuantityV, Number, i, j, k); }
    void STCSetWriteGasPointsP(int Number, int i, int j, int k) { STCSetWriteGasPoints(kQuantityP, Number, i, j, k); }
    void STCSetWriteGasPointsR(int Number, int i, int j, int k) { STCSetWriteGasPoints(kQuantityR, Number, i, j, k); }
    void STCSetWriteGasVolumesT(int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
        STCSetWriteGasVolumes(kQuantityT, Number, i1, j1, k1, i2, j2, k2);
    }
    void STCSetWriteGasVolumesV(int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
        STCSetWriteGasVolumes(kQuantityV, Number, i1, j1, k1, i2, j2, k2);
    }
    void STCSetWriteGasVolumesP(int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
        STCSetWriteGasVolumes(kQuantityP, Number, i1, j1, k1, i2, j2, k2);
    }
    void STCSetWriteGasVolumesR(int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
        STCSetWriteGasVolumes(kQuantityR, Number, i1, j1, k1, i2, j2, k2);
    }
    // TypeValue 1..4 (T, V, P, R), TypeArray 101 mean, 102 minimum, 103
    // maximum, 104 probe cell, 105 probe box NumberArray.
    void SetTypeStatistic(int TypeValue, int TypeArray, int NumberArray);
    bool STCGetStatisticValue(Extended& StatisticValue, Extended& TimeValue);
    // The statistics file (.dsc): the "StatisticInfo" section alone. A file
    // without it is refused with a message and changes nothing.
    void SaveExternalDataStatistic(const std::string& FileName);
    void LoadExternalDataStatistic(const std::string& FileName);
    Extended GetLastStatisticTime() const;
    // The short form of StatisticParameters.txt (written by the window).
    void LoadStatisticParameters();
    // The settings as the region knows them, coordinates included; the
    // window may hand them over directly, the file being only a channel.
    void SetStatisticSettings(const StatisticParameters& s);
    const StatisticParameters& GetStatisticSettings() const { return StatisticSettings; }
    // Whether the load could write StatisticParameters.txt. A folder that
    // takes no file does not stop the load: the settings stay with the region.
    bool StatisticParametersFileWritten() const { return StatisticParametersWritten; }

    // ---- Public fields ----
    TPole Pole;
    int TypeLoad = 0;  // 23 once a calculation file has been read
    int GlobalCenterCoordinateX = 0, GlobalCenterCoordinateY = 0, GlobalCenterCoordinateZ = 0;
    int SectionRegime_TypeSection = 0, SectionRegime_SectionNum = 0;
    bool Relaxible = false;
    Extended RelaxLimit = 0;
    std::uint8_t TypePumpCondition = 0;
    bool Gravity = false;
    bool ConstantInletDensity = false;
    Extended InletDensity = 0;
    bool TemperatureOnlyCalculation = false;
    bool SaveRectangleSection = false;
    int SaveX1 = 0, SaveX2 = 0, SaveY1 = 0, SaveY2 = 0;

protected:
    // ---- Variant seams of the calculation file ----
    // A new empty object of the same class, and taking over its state: Load
    // reads into the new object and takes it over only on success.
    virtual std::unique_ptr<TRegionCell> CreateEmpty() const;
    virtual void MoveFrom(TRegionCell&& other);
    // Constants a load starts from (cv, cp, Pa, Gas_R).
    virtual void SetLoadDefaults();
    // Header lines after the sizes (the DifferAlfa flag).
    virtual void ReadHeaderFlags(RegionFileReader& f, int version);
    virtual void WriteHeaderFlags(platform::TextWriter& f) const;
    // Whether a cell type has a record, and the value lines of one record.
    virtual bool HasRecord(std::uint8_t type) const;
    // The cell types as read (grid order, k fastest), before any value:
    // a variant refuses the codes it has no meaning for.
    virtual void CheckCellTypes(RegionFileReader& f, const std::vector<std::uint8_t>& types) const {}
    // The message naming a cell whose value line cannot be read.
    virtual std::string UnreadableCellMessage(int i, int j, int k, std::uint8_t type) const;
    // The text before and after the list of cells that cannot be stepped.
    virtual std::string UnlinkedCellsLead() const;
    virtual void ReadCellValues(RegionFileReader& f, std::uint8_t type, Cell& c, int version) const;
    virtual void WriteCellValues(platform::TextWriter& f, std::uint8_t type, const Cell& c) const;
    // The text export: which cells carry value lines, those lines, and the
    // numbers after the grid.
    virtual bool TextCellHasValues(const AddressCell& entry) const;
    virtual void WriteTextCellValues(platform::TextWriter& f, const Cell& c) const;
    virtual void WriteTextParameters(platform::TextWriter& f) const;
    // The constants after the time (Alfa, D).
    virtual void ReadConstants(RegionFileReader& f);
    virtual void WriteConstants(platform::TextWriter& f) const;
    // Links and run options once the file is read.
    virtual void AfterLoad();
    // Boundary values back into the records before writing.
    virtual void PrepareSave();

    // ---- Statistics and steady-state sections of the calculation file ----
    // F is the calculation file, S the content StatisticParameters.txt gets
    // (the full form of the settings the section holds).
    virtual void LoadStatisticInfo(RegionFileReader& F, platform::TextWriter& S);
    virtual void SaveStatisticInfo(platform::TextWriter& F);
    virtual void LoadUstanovlInfo(RegionFileReader& F);
    virtual void SaveUstanovlInfo(platform::TextWriter& F) const;
    virtual void ResetUstanovlParameters();
    void CreateUstanovlPoles();
    // Hooks of a solid phase (nothing in the gas solver) and the flags the
    // section carries for it: the solid statistics flag, then NonWriteSolidT,
    // NonWriteHeatFlows and WriteHeatFlows.
    virtual void LoadExtraStatisticFlag(RegionFileReader& F, StatisticParameters& S);
    virtual void SaveExtraStatisticFlag(const StatisticParameters& S, platform::TextWriter& F);
    virtual void LoadExtraStatisticFlags(RegionFileReader& F, StatisticParameters& S);
    virtual void SaveExtraStatisticFlags(const StatisticParameters& S, platform::TextWriter& F);
    virtual Extended GetLastSolidStatisticTime() const { return 0; }
    virtual void LoadSolidUstanovlInfo(RegionFileReader& F) {}
    virtual void SaveSolidUstanovlInfo(platform::TextWriter& F) const {}
    virtual void CreateSolidUstanovlPoles() {}
    virtual void LoadSolidStatisticParameters(const StatisticParameters& S) {}
    virtual void SetSolidTypeStatistic(int TypeValue, int TypeArray, int NumberArray) {}
    // The series a hand-out cursor names (nullptr for none).
    virtual const ExtendedSeries* StatisticSeries(int TypeValue, int TypeArray, int NumberArray) const;

    // ---- Helpers of the statistics, the monitor and the averaging ----
    // The gas records in grid order (i outermost, k innermost): the walk of
    // the statistics, the monitor and the averaging.
    const std::vector<CellPointer>& GasCells() const { return SimpleCells; }
    // f(m, values) for the gas cells in grid order, m counting them from 0,
    // values from GetCellValues: the cells of GasCells() in its order.
    template <class F>
    void ForEachGasCellValues(F f) const;
    // The same walk in fixed blocks of kGasBlock gas cells (GasCells()
    // order): f(block, each) for every block, where each(g) calls g(m, values)
    // for the block's cells in order, on one thread; the blocks on the step's
    // threads where the values are read without the grid. A pass that sums
    // block by block and then the blocks in order gives the same bits on any
    // number of threads.
    static constexpr std::size_t kGasBlock = 4096;
    std::size_t GasBlocks() const { return (GasCells().size() + kGasBlock - 1) / kGasBlock; }
    template <class F>
    void ForEachGasCellBlock(F f) const;
    // A variant that gives the shown values of the m-th gas cell (GasCells()
    // order) without its position says so here; the walks of the
    // statistics and the monitor then skip the grid, and may ask for the
    // values of several cells at once from several threads.
    virtual bool ShowsValuesByIndex() const { return false; }
    virtual TRegionCellValues GetCellValuesByIndex(std::size_t m) const {
        return RecordValues(Cells[static_cast<std::size_t>(GasCells()[m])]);
    }
    // The gas region's own values of a record.
    TRegionCellValues RecordValues(const Cell& c) const { return {c.U, c.V, c.W, c.E, c.P, c.R, Temperature(c)}; }
    // The object is a gas region itself, whose accessor nothing replaces:
    // the walks then read the records inline, without a call per cell.
    bool ShowsRecordValues() const { return typeid(*this) == typeid(TRegionCell); }
    // GetCellValues, inline for the gas region itself.
    TRegionCellValues ShownValues(int i, int j, int k, const Cell& c) const {
        return ShowsRecordValues() ? RecordValues(c) : GetCellValues(i, j, k, c);
    }
    // The recorded quantity of a cell's values: temperature (K), speed
    // (m/s), pressure (Pa) or density (kg/m3).
    static Extended GasValue(GasQuantity q, const TRegionCellValues& v) {
        switch (q) {
            case kQuantityT:
                return v.T;
            case kQuantityV:
                return std::sqrt(v.U * v.U + v.V * v.V + v.W * v.W);
            case kQuantityP:
                return v.P;
            default:
                return v.R;
        }
    }
    // f(quantity) with q as a std::integral_constant: a walk over one
    // quantity then reads only what that quantity needs.
    template <class F>
    static void WithGasQuantity(GasQuantity q, F f) {
        switch (q) {
            case kQuantityT:
                return f(std::integral_constant<GasQuantity, kQuantityT>{});
            case kQuantityV:
                return f(std::integral_constant<GasQuantity, kQuantityV>{});
            case kQuantityP:
                return f(std::integral_constant<GasQuantity, kQuantityP>{});
            default:
                return f(std::integral_constant<GasQuantity, kQuantityR>{});
        }
    }
    // The gas settings of a short form or of the window: flags, period and
    // counts; the probe series arrays follow the counts.
    void ApplyGasStatisticSettings(const StatisticParameters& s);
    // The settings a section is written with: StatisticParameters.txt when
    // the window has rewritten it since the region last wrote or read it,
    // else (unchanged, missing or damaged) the region's own.
    StatisticParameters StatisticSettingsForSave();
    void CreateOveragedPole();
    // Snapshots of the watched quantities sized to the gas cells (kept when
    // they fit), then filled with the current values.
    void TakeUstanovlSnapshot();
    bool UstanovlSnapshotsFit() const;

    // ---- Field file seams ----
    virtual void WriteFieldCellValues(platform::TextWriter& f, const Cell& c, const FieldFlags& flags) const;
    // `view`: a view grid keeps the temperature itself in E.
    virtual void ReadFieldCellValues(RegionFileReader& f, Cell& c, const FieldFlags& flags, bool view) const;
    virtual void SaveSolidField(platform::TextWriter& f) const {}
    virtual void LoadSolidFieldForView(RegionFileReader& f) {}

    // ---- Helpers shared by the files ----
    // The cell types of the interior as runs along k, column by column.
    void WriteCellTypeRuns(platform::TextWriter& f) const;
    // The list of records of a kind (nullptr for a type without one).
    std::vector<CellPointer>* ListOf(std::uint8_t type);
    // A new zeroed record appended to the pool and to the list of its kind.
    CellPointer NewRecord(std::uint8_t type);
    const Cell& RecordOrZero(const AddressCell& entry) const;
    Extended Temperature(const Cell& c) const { return Temperature(c.U, c.V, c.W, c.E); }
    Extended Temperature(Extended U, Extended V, Extended W, Extended E) const { return (E - (U * U + V * V + W * W) / 2) / cv; }
    // Refuses, at the reader's line, a gas record whose energy or the
    // temperature worked out from it is not finite (a speed whose square
    // overflows): the region could show and save none of it.
    void RequireFiniteEnergy(const RegionFileReader& f, const Cell& c) const;
    // Makes the region a view grid of the given sizes and types (records for
    // the gas cells only); every list and link is dropped.
    void BecomeViewGrid(int nx, int ny, int nz, TPole pole, std::vector<Cell> gasCells);
    // Reads the values of a field or section file's gas positions (types in
    // the file's order, i outer) and makes the region its view grid.
    void ReadViewGrid(RegionFileReader& f, int nx, int ny, int nz, const std::vector<std::uint8_t>& types,
                      const FieldFlags& flags);
    void FindUnlinkedGasCells();
    void ResetRunOptions();
    // The link construction over the first `directions` directions (6 in
    // 3-D, 4 in 2-D).
    void BuildLinks(int directions);
    // The boundary record a new link of a gas-cell face takes: the
    // neighbour's own record, or a copy of it when that one already serves a
    // face (the gas cell's pointer then goes to the copy).
    CellPointer TakeBoundaryRecord(bool head, CellPointer own, std::uint8_t type, CellPointer gas,
                                   CellPointer Cell::*pointer);

    // ---- Stages of the time step ----
    void FirstStage();
    void FirstStage2D();
    void TemperatureFirstStage();
    void FluxStage();
    void FluxStage2D();
    void TemperatureFluxStage();
    void WallHeatExchange();
    void SetBoundaryValues();
    void SetBoundaryIntermediateValues();
    void SetAssociateValues();
    void SetAssociateIntermediateValues();
    // The two passes' rules for one step, and the passes for a run of the
    // step's ordered links (StepWorkData::links), their records' values
    // going into the step's arrays as well.
    StepPassRules PassRules() const;
    void SetLinkValues(const StepLink* begin, const StepLink* end, const StepPassRules& r);
    void SetLinkIntermediateValues(const StepLink* begin, const StepLink* end, const StepPassRules& r);
    // The whole step but the wall heat exchange as one pass over the gas
    // cells (StepWorkData::fused); records: as RunFluxStage.
    template <int Dims, bool Velocities, bool Gravity>
    void RunFusedStages(bool records);
    // The fixed boundary records' values (and, when the arrays do not hold
    // them, the gas records') into the step's arrays.
    void CopyFixedValues();
    // Work data of the step (StepWork.h), made at its first call on a
    // loaded region.
    void PrepareStep();
    void PrepareFusedStep();
    void CopyCurrentValues();
    // The stages' work; the first stage writes the gas records' intermediate
    // values (allRecords) or leaves them to the flux stage (intermediate).
    template <int Dims, bool Velocities, bool Gravity>
    void RunFirstStage(bool allRecords);
    // records false: the gas records other than those the boundary passes
    // read are left to DeferGasRecords.
    template <int Dims, bool Velocities>
    void RunFluxStage(bool intermediate, bool records = true);
    // The step leaves the gas records' values in its arrays (CellPool).
    bool DefersGasRecords() const;
    void DeferGasRecords();
    // The start of a step: it takes over the values the last one left in
    // its arrays.
    void TakeWaitingValues();
    void CopyBoundaryIntermediateValues();
    // Whether the step may keep the gas cells' current values in its arrays
    // from one step to the next: only when nothing but the step and the
    // region's own operations write the gas records. A variant that writes
    // them itself between steps keeps the default (false for any variant).
    virtual bool KeepsStepValues() const { return typeid(*this) == typeid(TRegionCell); }
    // The gas records may have been written outside the step: the next step
    // takes its current values from the records again.
    void ForgetStepValues() {
        Cells.Sync();
        StepWork.current = false;
    }
    StepWorkData StepWork;

    // ---- Grid and time ----
    int Nx = 0, Ny = 0, Nz = 0;
    Extended dx = 0, dy = 0, dz = 0, dt = 0, t = 0;
    // ---- Gas constants ----
    Extended cv = 0, cp = 0, Alfa = 0, D = 0, Gas_R = 0;
    bool DifferAlfa = false;
    Extended Pa = 0;

    // ---- Records and their lists by kind ----
    CellPool Cells;
    std::vector<CellPointer> SimpleCells, HardCells, AdhesCells, TermalCells, ContainerCells, OutletCells,
        InletOutletCells, OpeningCells, PorosityCells;
    int NumberSimple = 0, NumberHard = 0, NumberAdhes = 0, NumberTermal = 0, NumberContainer = 0, NumberOutlet = 0,
        NumberInletOutlet = 0, NumberOpening = 0, NumberPorosity = 0;

    // ---- Link lists ----
    std::vector<BoundaryLink> AdhesLinks, TermalLinks, PorosityLinks;
    std::vector<HardBoundaryLink> HardLinks, OutletLinks;
    std::vector<LargeBoundaryLink> ContainerLinks;
    std::vector<AssociateHardBoundLink> AssociateHardLinks;
    std::vector<OpeningBoundaryLink> OpeningLinks;

    int TypeDimmensionTask = 0;  // 1: 2-D (Nz < 2), 2: 3-D
    bool ViewGrid = false;       // made by a view reader, not steppable
    std::vector<common::TPoint3D> UnlinkedGasCellList;

    // ---- Probe statistics: settings and series ----
    bool GasStatistic = false;
    int GasStatisticPeriod = 0;
    int NumberGasStatisticSteps = 0;
    std::array<GasStatisticBlock, 4> STC;  // by GasQuantity: T, V, P, R
    bool STCNonWriteGasT = false, STCNonWriteSolidT = false, STCNonWriteHeatFlows = false;
    int STCPeriodNonWriteGasT = 0, STCPeriodNonWriteSolidT = 0, STCPeriodNonWriteHeatFlows = 0;
    ExtendedSeries STCNWGasT, STCNWGasMinT, STCNWGasMaxT;
    SeriesCursor STCReturnStatisticValue;
    // The whole settings as last known (section, window, file), and the
    // content of StatisticParameters.txt as the region last wrote or read it.
    StatisticParameters StatisticSettings;
    std::string StatisticParametersSeen;
    bool StatisticParametersWritten = true;

    // ---- Steady-state monitor: settings, snapshots and series ----
    bool Ustanovl = false;
    std::array<bool, 4> Ust_Gas{};  // by GasQuantity: `Ust_GasT`, `Ust_GasV`, `Ust_GasP`, `Ust_GasR`
    bool Ust_SolidT = false;
    int NumberGasUastanovlSteps = 0, NumberSolidUastanovlSteps = 0;
    int CurrentCalcSession_NumberGasUastanovlSteps = 0, CurrentCalcSession_NumberSolidUastanovlSteps = 0;
    int GasUstanovlPeriod = 0, SolidUstanovlPeriod = 0;
    std::vector<VectorValue> GasV_Pole;
    std::vector<ScalarValue> GasT_Pole, GasP_Pole, GasR_Pole, SolidT_Pole;
    std::array<UstanovlSeries, 4> Ust_GasSeries;  // by GasQuantity
    UstanovlSeries Ust_SolidSeries;
    SeriesCursor ReturnUstanovlMaxValue, ReturnUstanovlMiddleValue;

    // ---- Averaging ----
    int NumberGasOveragedSteps = 0;
    std::vector<VectorValue> GasV_OveragedPole;
};

template <class F>
void TRegionCell::ForEachGasCellBlock(F f) const {
    const std::vector<CellPointer>& gas = GasCells();
    const std::size_t count = gas.size();
    const bool records = ShowsRecordValues();
    if (!records && !ShowsValuesByIndex()) {
        // The grid walk, on this thread: a block's values gathered, then handed on.
        std::vector<std::pair<std::size_t, TRegionCellValues>> block;
        block.reserve(std::min(count, kGasBlock));
        const auto hand = [&] {
            f(block.front().first / kGasBlock, [&block](auto&& g) {
                for (const auto& [m, v] : block) g(m, v);
            });
            block.clear();
        };
        ForEachGasCellValues([&](std::size_t m, const TRegionCellValues& v) {
            if (!block.empty() && m / kGasBlock != block.front().first / kGasBlock) hand();
            block.emplace_back(m, v);
        });
        if (!block.empty()) hand();
        return;
    }
    const CellPointer* const list = gas.data();
    // Values that wait in the step's arrays are read there (a sixth of the
    // bytes of their records, which stay as they are); otherwise waiting
    // values come into the records here, before the threads read them.
    const DeferredRecords* waiting = records ? Cells.WaitingArrays() : nullptr;
    if (waiting && (waiting->gas != list || waiting->count != count)) waiting = nullptr;
    const Cell* const cells = records && !waiting ? std::as_const(Cells).data() : nullptr;
    // A thread takes at least as many cells as a loop of the step would.
    const std::size_t grain = std::max<std::size_t>(common::step::LoopGrain().minIterationsPerThread / kGasBlock, 1);
    common::step::ForEachRange(
        GasBlocks(),
        [&](std::size_t b0, std::size_t b1) {
            for (std::size_t b = b0; b < b1; ++b) {
                const std::size_t begin = b * kGasBlock, end = std::min(count, begin + kGasBlock);
                if (waiting) {
                    f(b, [&, begin, end](auto&& g) {
                        const DeferredRecords& d = *waiting;
                        for (std::size_t m = begin; m < end; ++m) {
                            const auto p = static_cast<std::size_t>(list[m]);
                            const Extended U = d.U[p], V = d.V[p], W = d.W[p], E = d.E[p];
                            g(m, TRegionCellValues{U, V, W, E, d.P[p], d.R[p], Temperature(U, V, W, E)});
                        }
                    });
                } else if (records) {
                    f(b, [&, begin, end](auto&& g) {
                        for (std::size_t m = begin; m < end; ++m)
                            g(m, RecordValues(cells[static_cast<std::size_t>(list[m])]));
                    });
                } else {
                    f(b, [&, begin, end](auto&& g) {
                        for (std::size_t m = begin; m < end; ++m) g(m, GetCellValuesByIndex(m));
                    });
                }
            }
        },
        grain, 1);
}

template <class F>
void TRegionCell::ForEachGasCellValues(F f) const {
    const std::vector<CellPointer>& gas = GasCells();
    const std::size_t count = gas.size();
    if (ShowsRecordValues()) {
        for (std::size_t m = 0; m < count; ++m) f(m, RecordValues(Cells[static_cast<std::size_t>(gas[m])]));
        return;
    }
    if (ShowsValuesByIndex()) {
        for (std::size_t m = 0; m < count; ++m) f(m, GetCellValuesByIndex(m));
        return;
    }
    // A variant's accessor may need the position: the walk goes over the
    // grid, where the gas records lie in the same order.
    std::size_t m = 0;
    if (count == 0) return;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j) {
            // k is the fastest index: the column is contiguous.
            const AddressCell* column = &Pole(i, j, 0);
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = column[k];
                if (entry.TypeCell != kGasCell || entry.AddrCell == kNoCell ||
                    static_cast<std::size_t>(entry.AddrCell) >= Cells.size())
                    continue;
                f(m, GetCellValues(i, j, k, Cells[static_cast<std::size_t>(entry.AddrCell)]));
                if (++m == count) return;
            }
        }
}

}  // namespace solver
