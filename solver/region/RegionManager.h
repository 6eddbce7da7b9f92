#pragma once
// The facade through which the solver's windows reach the one region
// object: each procedure forwards one call to `RegionCell` or reads or
// writes one of its fields. Every procedure takes a region number first,
// which it ignores (callers pass 0).
//
// The guard: a procedure acts only when the task type is 1 (gas dynamics)
// and parallel mode is off; the main window sets both in RegionGuard().
// When the guard fails, or no region object exists, a function returns 0
// (false), var arguments stay untouched and a procedure does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "solver/region/LPMRegionCell.h"

namespace solver {

// The current region object; a load replaces its content, the main window
// replaces the object (the heat program puts its own region class here).
extern std::unique_ptr<TRegionCell> RegionCell;

// What the guard reads; set by the main window.
struct RegionGuardContext {
    int TypeTask = 1;
    bool ParallelCalculation = false;
};
RegionGuardContext& RegionGuard();

// ---- Files ----
// Loads into the current object (created when there is none); a failed load
// keeps the previous region. File errors are raised to the caller.
void RegionLoad(int RegionNumber, const std::string& FileName);
void RegionSave(int RegionNumber, const std::string& FileName);
void RegionSaveField(int RegionNumber, const std::string& FileName, bool FieldGasT, bool FieldGasV, bool FieldGasP,
                     bool FieldGasR);
void RegionSaveSection(int RegionNumber, const std::string& FileName, int TypeSection, int NumberSection,
                       bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR);
std::uint8_t RegionLoadField(int RegionNumber, const std::string& FileName, int x_dvig, int y_dvig, int z_dvig);
// Guard: task type only.
void RegionLoadFieldForView(int RegionNumber, const std::string& FileName, bool& Drw_Vel, bool& Drw_Temp,
                            bool& Drw_Press, bool& Drw_Dens, bool& Drw_Abs, bool& Drw_Proect);
void RegionSaveGeometryParallel(int RegionNumber, const std::string& FileName);

// ---- Time step ----
// One 3-D step (a 2-D region takes its 2-D step), one 2-D step.
void RegionStep(int RegionNumber);
void RegionStep2D(int RegionNumber);

// ---- Fields of the region ----
void RegionSetTemperatureOnlyCalculation(int RegionNumber, bool Value);
bool RegionGetGravity(int RegionNumber);
void RegionSetGravity(int RegionNumber, bool Value);
bool RegionGetRelaxible(int RegionNumber);
void RegionSetRelaxible(int RegionNumber, bool Value);
Extended RegionGetRelaxLimit(int RegionNumber);
void RegionSetRelaxLimit(int RegionNumber, Extended Value);
std::uint8_t RegionGetTypePumpCondition(int RegionNumber);
int RegionGetTypeLoad(int RegionNumber);

// ---- Sizes, steps, time ----
int RegionGetNx(int RegionNumber);
int RegionGetNy(int RegionNumber);
int RegionGetNz(int RegionNumber);
Extended RegionGetdx(int RegionNumber);
Extended RegionGetdy(int RegionNumber);
Extended RegionGetdz(int RegionNumber);
Extended RegionGetdt(int RegionNumber);
Extended RegionGetTimeStep(int RegionNumber);
void RegionSet_dt(int RegionNumber, Extended x);
Extended RegionGetTime(int RegionNumber);
void RegionGetTermalCoeffitions(int RegionNumber, Extended& a_alfa, Extended& a_d, bool& a_differalfa);
void RegionGetNumberCells(int RegionNumber, int& Num_Simple, int& Num_Adhes, int& Num_Termal, int& Num_Hard,
                          int& Num_Container, int& Num_Outlet, int& Num_InletOutlet, int& Num_Opening,
                          int& Num_Porosity);

// ---- Cell values: 0 outside the grid and for an entry without a record ----
// What the region's GetCellValues shows: a variant's quantities reach every
// reader of the facade.
TRegionCellValues RegionGetCellValues(int RegionNumber, int i, int j, int k);
Extended RegionGetU(int RegionNumber, int i, int j, int k);
Extended RegionGetV(int RegionNumber, int i, int j, int k);
Extended RegionGetW(int RegionNumber, int i, int j, int k);
Extended RegionGetE(int RegionNumber, int i, int j, int k);
Extended RegionGetP(int RegionNumber, int i, int j, int k);
Extended RegionGetR(int RegionNumber, int i, int j, int k);
std::uint8_t RegionGetTypeCell(int RegionNumber, int i, int j, int k);
// The region object when the guard lets calls through, else null: a reader
// of a whole section asks once and reads its cells in line (TypeAt and
// CellValuesAt give what the two functions above give).
const TRegionCell* RegionForReading(int RegionNumber);

// ---- Averaging ----
void RegionStartOveraging(int RegionNumber);
void RegionGasCalculateOveragedValue(int RegionNumber);
void RegionReturnOveragingFields(int RegionNumber);
// Averaging started on the current region: a window's averaging flag
// follows it after a load.
bool RegionGetOveraging(int RegionNumber);

// ---- Steady-state monitor ----
void RegionSetUstanovlParameters(int RegionNumber, bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR,
                                 bool UstSolidT, int GasUstPeriod, int SolidUstPeriod);
void RegionGasCalculateUstanovlValue(int RegionNumber);
// Nothing, without a guard.
void RegionSolidCalculateUstanovlValue(int RegionNumber);
void RegionSetTypeUstanovlValue(int RegionNumber, std::uint8_t TypeUst);
bool RegionGetUstanovlValue(int RegionNumber, Extended& MiddleValue, Extended& MaxValue, Extended& TimeValue);
bool RegionGetUst(int RegionNumber);
bool RegionGetUstGasT(int RegionNumber);
bool RegionGetUstGasV(int RegionNumber);
bool RegionGetUstGasP(int RegionNumber);
bool RegionGetUstGasR(int RegionNumber);
bool RegionGetUstSolidT(int RegionNumber);
int RegionGetGasUstPeriod(int RegionNumber);
int RegionGetSolidUstPeriod(int RegionNumber);

// ---- Probe statistics ----
// Statistics switched on by the loaded file.
bool RegionGetStatisticalFunction(int RegionNumber);
void RegionIncNumberGasStatisticSteps(int RegionNumber);
void RegionSTCSetWriteGasT(int RegionNumber);
void RegionSTCSetWriteGasV(int RegionNumber);
void RegionSTCSetWriteGasP(int RegionNumber);
void RegionSTCSetWriteGasR(int RegionNumber);
void RegionSTCSetWriteGasPointsT(int RegionNumber, int Number, int i, int j, int k);
void RegionSTCSetWriteGasPointsV(int RegionNumber, int Number, int i, int j, int k);
void RegionSTCSetWriteGasPointsP(int RegionNumber, int Number, int i, int j, int k);
void RegionSTCSetWriteGasPointsR(int RegionNumber, int Number, int i, int j, int k);
void RegionSTCSetWriteGasVolumesT(int RegionNumber, int Number, int i1, int j1, int k1, int i2, int j2, int k2);
void RegionSTCSetWriteGasVolumesV(int RegionNumber, int Number, int i1, int j1, int k1, int i2, int j2, int k2);
void RegionSTCSetWriteGasVolumesP(int RegionNumber, int Number, int i1, int j1, int k1, int i2, int j2, int k2);
void RegionSTCSetWriteGasVolumesR(int RegionNumber, int Number, int i1, int j1, int k1, int i2, int j2, int k2);
void RegionSetTypeStatistic(int RegionNumber, int TypeValue, int TypeArray, int NumberArray);
bool RegionSTCGetStatisticValue(int RegionNumber, Extended& StatisticValue, Extended& TimeValue);
void RegionLoadExternalDataStatistic(int RegionNumber, const std::string& FileName);
void RegionSaveExternalDataStatistic(int RegionNumber, const std::string& FileName);
// The region reads the short form of StatisticParameters.txt.
void RegionLoadStatisticParameters(int RegionNumber);
// The settings handed over in memory, and the region's copy of them.
void RegionSetStatisticSettings(int RegionNumber, const StatisticParameters& Settings);
StatisticParameters RegionGetStatisticSettings(int RegionNumber);

// ---- Parallel mode ----
// 0 (task type 1 only).
int RegionGetNumberRadiationSurfaces(int RegionNumber);
// Nothing, without a guard.
void RegionSetParallelDivision(int RegionNumber, int DevisionX, int DevisionY, int DevisionZ, bool ParCalcOptimization,
                               const std::string& RegionBoundariesDivisionName);

}  // namespace solver
