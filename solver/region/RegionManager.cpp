/*
 * Passes calls from free functions to the single object held in RegionCell. Most of them go
 * through Guarded(), which yields the object or null: Read turns null into a value-initialised
 * result, Act into no action, CellValue into 0. RegionLoad makes the guard test itself because it
 * may also create the object, so until it succeeds or RegionCell is assigned from outside, the
 * rest have nothing to act on. RegionCell and the guard context are shared state without a lock,
 * and a refused call reports nothing to its caller.
 */
#include "solver/region/RegionManager.h"

namespace solver {

// Null at start. Assigning a new object destroys the old one, so a pointer obtained earlier from
// RegionForReading must not be used after that.
std::unique_ptr<TRegionCell> RegionCell;

// The function-local static is built on the first call, so static initialisers elsewhere can use
// it whatever their order. The reference is writable, and since the guard is read anew on each
// facade call, a change takes effect from the next one. The defaults (task type 1, parallel off)
// let calls through from the start.
RegionGuardContext& RegionGuard() {
    static RegionGuardContext context;
    return context;
}

namespace {
// The region object when the guard lets the call through.
TRegionCell* Guarded(bool parallelMatters = true) {
    const RegionGuardContext& g = RegionGuard();
    if (g.TypeTask != 1) return nullptr;
    // With TypeTask 1 and ParallelCalculation true, Guarded() gives null but Guarded(false) still
    // gives the object. The task type is tested in both cases.
    if (parallelMatters && g.ParallelCalculation) return nullptr;
    // Can still be null when nothing is loaded, so callers have to test the result even after the
    // guard has passed.
    return RegionCell.get();
}

// Result of a read through the guard, the value-initialised result without it.
template <class F>
auto Read(F f) -> decltype(f(*RegionCell)) {
    // The return type above names *RegionCell only inside decltype, which is not evaluated, so a
    // null RegionCell is not dereferenced there.
    TRegionCell* r = Guarded();
    // The braces give false or 0 for plain types, but a struct gets its default member
    // initialisers. The lambdas passed here return by value, so the caller receives a copy.
    return r ? f(*r) : decltype(f(*r)){};
}

// Runs f at once, within the call, so lambdas may capture the caller's arguments by reference.
// When f is skipped, whatever it would have written through those references keeps its old value.
template <class F>
void Act(F f) {
    if (TRegionCell* r = Guarded()) f(*r);
}

// Asks the region for the whole cell record and picks one member from it. A caller that needs
// several quantities of one cell gets them with a single lookup from RegionGetCellValues.
template <class F>
Extended CellValue(int i, int j, int k, F field) {
    const TRegionCell* r = Guarded();
    return r ? field(r->CellValuesAt(i, j, k)) : 0;
}
}  // namespace

void RegionLoad(int, const std::string& FileName) {
    // Same condition as Guarded(), written out because Guarded() returns null both for a refusal
    // and for a missing object, and here the second case must go on to create one.
    if (RegionGuard().TypeTask != 1 || RegionGuard().ParallelCalculation) return;
    // Loading into the existing object keeps its dynamic type and its address, so a derived region
    // class put here by the main window stays in use. Nothing here restores the old content, so
    // keeping it after a failed load depends on Load itself.
    if (RegionCell) {
        RegionCell->Load(FileName);
        return;
    }
    // The new object is published only after Load has returned. If Load throws, the local pointer
    // frees it and RegionCell stays null, so later calls see no region instead of a half-loaded
    // one.
    auto fresh = std::make_unique<TRegionCell>();
    fresh->Load(FileName);
    RegionCell = std::move(fresh);
}

// With the guard closed no file is written and the caller gets no sign of it. An exception from
// Save passes through, as nothing here catches it.
void RegionSave(int, const std::string& FileName) {
    Act([&](TRegionCell& r) { r.Save(FileName); });
}

// The last argument of SaveField is fixed to false and cannot be chosen through the facade; the
// same holds for SaveSection below.
void RegionSaveField(int, const std::string& FileName, bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) {
    Act([&](TRegionCell& r) { r.SaveField(FileName, FieldGasT, FieldGasV, FieldGasP, FieldGasR, false); });
}

void RegionSaveSection(int, const std::string& FileName, int TypeSection, int NumberSection, bool FieldGasT,
                       bool FieldGasV, bool FieldGasP, bool FieldGasR) {
    Act([&](TRegionCell& r) {
        r.SaveSection(FileName, TypeSection, NumberSection, FieldGasT, FieldGasV, FieldGasP, FieldGasR, false);
    });
}

// The result is also 0 when the call is refused, so 0 alone does not show that LoadField ran.
std::uint8_t RegionLoadField(int, const std::string& FileName, int x_dvig, int y_dvig, int z_dvig) {
    return Read([&](TRegionCell& r) { return r.LoadField(FileName, x_dvig, y_dvig, z_dvig); });
}

void RegionLoadFieldForView(int, const std::string& FileName, bool& Drw_Vel, bool& Drw_Temp, bool& Drw_Press,
                            bool& Drw_Dens, bool& Drw_Abs, bool& Drw_Proect) {
    // Skips the parallel test, so a field can be loaded for viewing while the other file calls are
    // refused.
    TRegionCell* r = Guarded(false);
    if (!r) return;
    // The flags are gathered in a local struct and copied out only after the load returns, so an
    // exception leaves all six of the caller's flags as they were. The caller's incoming values
    // are not handed to the region.
    DrawFlags flags;
    r->LoadFieldForView(FileName, flags);
    Drw_Vel = flags.Vel;
    Drw_Temp = flags.Temp;
    Drw_Press = flags.Press;
    Drw_Dens = flags.Dens;
    Drw_Abs = flags.Abs;
    Drw_Proect = flags.Proect;
}

// Uses the full guard, so it writes nothing while ParallelCalculation is true.
void RegionSaveGeometryParallel(int, const std::string& FileName) {
    Act([&](TRegionCell& r) { r.SaveGeometryParallel(FileName); });
}

// A refused step is silent and RegionGetTime then returns 0, so a loop that steps until some time
// is reached needs its own check that a region is available.
void RegionStep(int) {
    Act([](TRegionCell& r) { r.Step(); });
}
void RegionStep2D(int) {
    Act([](TRegionCell& r) { r.Step2D(); });
}

void RegionSetTemperatureOnlyCalculation(int, bool Value) {
    Act([&](TRegionCell& r) { r.TemperatureOnlyCalculation = Value; });
}
bool RegionGetGravity(int) {
    return Read([](TRegionCell& r) { return r.Gravity; });
}
void RegionSetGravity(int, bool Value) {
    Act([&](TRegionCell& r) { r.Gravity = Value; });
}
bool RegionGetRelaxible(int) {
    return Read([](TRegionCell& r) { return r.Relaxible; });
}
void RegionSetRelaxible(int, bool Value) {
    Act([&](TRegionCell& r) { r.Relaxible = Value; });
}
Extended RegionGetRelaxLimit(int) {
    return Read([](TRegionCell& r) { return r.RelaxLimit; });
}
// The value is stored in the field as given, without a range check.
void RegionSetRelaxLimit(int, Extended Value) {
    Act([&](TRegionCell& r) { r.RelaxLimit = Value; });
}
std::uint8_t RegionGetTypePumpCondition(int) {
    return Read([](TRegionCell& r) { return r.TypePumpCondition; });
}
int RegionGetTypeLoad(int) {
    return Read([](TRegionCell& r) { return r.TypeLoad; });
}

// A size of 0 means that no region is reachable, which makes a loop over the cells run zero times.
int RegionGetNx(int) {
    return Read([](TRegionCell& r) { return r.GetNx(); });
}
int RegionGetNy(int) {
    return Read([](TRegionCell& r) { return r.GetNy(); });
}
int RegionGetNz(int) {
    return Read([](TRegionCell& r) { return r.GetNz(); });
}
// 0 without a reachable region, as for the other steps below, so test it before dividing by it.
Extended RegionGetdx(int) {
    return Read([](TRegionCell& r) { return r.Getdx(); });
}
Extended RegionGetdy(int) {
    return Read([](TRegionCell& r) { return r.Getdy(); });
}
Extended RegionGetdz(int) {
    return Read([](TRegionCell& r) { return r.Getdz(); });
}
Extended RegionGetdt(int) {
    return Read([](TRegionCell& r) { return r.Getdt(); });
}
Extended RegionGetTimeStep(int RegionNumber) { return RegionGetdt(RegionNumber); }
void RegionSet_dt(int, Extended x) {
    Act([&](TRegionCell& r) { r.Set_dt(x); });
}
Extended RegionGetTime(int) {
    return Read([](TRegionCell& r) { return r.GetTime(); });
}

// Results come back through the references, which is why this uses Act. On refusal they are not
// written, so the caller should initialise them first; the same goes for the nine counts below.
void RegionGetTermalCoeffitions(int, Extended& a_alfa, Extended& a_d, bool& a_differalfa) {
    Act([&](TRegionCell& r) { r.GetTermalCoeffitions(a_alfa, a_d, a_differalfa); });
}

void RegionGetNumberCells(int, int& Num_Simple, int& Num_Adhes, int& Num_Termal, int& Num_Hard, int& Num_Container,
                          int& Num_Outlet, int& Num_InletOutlet, int& Num_Opening, int& Num_Porosity) {
    Act([&](TRegionCell& r) {
        r.GetNumberCells(Num_Simple, Num_Adhes, Num_Termal, Num_Hard, Num_Container, Num_Outlet, Num_InletOutlet,
                         Num_Opening, Num_Porosity);
    });
}

// Returned by value: a snapshot that does not follow later steps or loads.
TRegionCellValues RegionGetCellValues(int, int i, int j, int k) {
    const TRegionCell* r = Guarded();
    return r ? r->CellValuesAt(i, j, k) : TRegionCellValues{};
}
Extended RegionGetU(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.U; });
}
Extended RegionGetV(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.V; });
}
Extended RegionGetW(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.W; });
}
Extended RegionGetE(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.E; });
}
Extended RegionGetP(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.P; });
}
Extended RegionGetR(int, int i, int j, int k) {
    return CellValue(i, j, k, [](const TRegionCellValues& c) { return c.R; });
}
// A refused call gives the same 0 as a position outside the grid.
std::uint8_t RegionGetTypeCell(int, int i, int j, int k) {
    return Read([&](TRegionCell& r) { return r.TypeAt(i, j, k); });
}
// The pointer is not owned by the caller, and the guard is tested only at this moment, so a later
// change of the context is not noticed. A RegionLoad into the same object keeps the pointer valid
// but changes the content behind it.
const TRegionCell* RegionForReading(int) { return Guarded(); }

void RegionStartOveraging(int) {
    Act([](TRegionCell& r) { r.StartOveraging(); });
}
void RegionGasCalculateOveragedValue(int) {
    Act([](TRegionCell& r) { r.GasCalculateOveragedValue(); });
}
void RegionReturnOveragingFields(int) {
    Act([](TRegionCell& r) { r.ReturnOveragingFields(); });
}
bool RegionGetOveraging(int) {
    return Read([](TRegionCell& r) { return r.GetOveraging(); });
}

void RegionSetUstanovlParameters(int, bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                 int GasUstPeriod, int SolidUstPeriod) {
    Act([&](TRegionCell& r) {
        r.SetUstanovlParameters(UstGasT, UstGasV, UstGasP, UstGasR, UstSolidT, GasUstPeriod, SolidUstPeriod);
    });
}
void RegionGasCalculateUstanovlValue(int) {
    Act([](TRegionCell& r) { r.GasCalculateUstanovlValue(); });
}
void RegionSolidCalculateUstanovlValue(int) {}
void RegionSetTypeUstanovlValue(int, std::uint8_t TypeUst) {
    Act([&](TRegionCell& r) { r.SetTypeUstanovlValue(TypeUst); });
}
// The three references are not written when the guard refuses, so use them only after a true
// result.
bool RegionGetUstanovlValue(int, Extended& MiddleValue, Extended& MaxValue, Extended& TimeValue) {
    return Read([&](TRegionCell& r) { return r.GetUstanovlValue(MiddleValue, MaxValue, TimeValue); });
}
bool RegionGetUst(int) {
    return Read([](TRegionCell& r) { return r.GetUst(); });
}
bool RegionGetUstGasT(int) {
    return Read([](TRegionCell& r) { return r.GetUstGasT(); });
}
bool RegionGetUstGasV(int) {
    return Read([](TRegionCell& r) { return r.GetUstGasV(); });
}
bool RegionGetUstGasP(int) {
    return Read([](TRegionCell& r) { return r.GetUstGasP(); });
}
bool RegionGetUstGasR(int) {
    return Read([](TRegionCell& r) { return r.GetUstGasR(); });
}
bool RegionGetUstSolidT(int) {
    return Read([](TRegionCell& r) { return r.GetUstSolidT(); });
}
// 0 when refused, so check it before using it as a divisor or modulus.
int RegionGetGasUstPeriod(int) {
    return Read([](TRegionCell& r) { return r.GetGasUstPeriod(); });
}
int RegionGetSolidUstPeriod(int) {
    return Read([](TRegionCell& r) { return r.GetSolidUstPeriod(); });
}

bool RegionGetStatisticalFunction(int) {
    return Read([](TRegionCell& r) { return r.GetStatisticalFunction(); });
}
void RegionIncNumberGasStatisticSteps(int) {
    Act([](TRegionCell& r) { r.IncNumberGasStatisticSteps(); });
}
void RegionSTCSetWriteGasT(int) {
    Act([](TRegionCell& r) { r.STCSetWriteGasT(); });
}
void RegionSTCSetWriteGasV(int) {
    Act([](TRegionCell& r) { r.STCSetWriteGasV(); });
}
void RegionSTCSetWriteGasP(int) {
    Act([](TRegionCell& r) { r.STCSetWriteGasP(); });
}
void RegionSTCSetWriteGasR(int) {
    Act([](TRegionCell& r) { r.STCSetWriteGasR(); });
}
// Number and the cell indices are passed on unchecked, here and in the box variants, which also do
// not sort the two corners.
void RegionSTCSetWriteGasPointsT(int, int Number, int i, int j, int k) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasPointsT(Number, i, j, k); });
}
void RegionSTCSetWriteGasPointsV(int, int Number, int i, int j, int k) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasPointsV(Number, i, j, k); });
}
void RegionSTCSetWriteGasPointsP(int, int Number, int i, int j, int k) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasPointsP(Number, i, j, k); });
}
void RegionSTCSetWriteGasPointsR(int, int Number, int i, int j, int k) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasPointsR(Number, i, j, k); });
}
void RegionSTCSetWriteGasVolumesT(int, int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasVolumesT(Number, i1, j1, k1, i2, j2, k2); });
}
void RegionSTCSetWriteGasVolumesV(int, int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasVolumesV(Number, i1, j1, k1, i2, j2, k2); });
}
void RegionSTCSetWriteGasVolumesP(int, int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasVolumesP(Number, i1, j1, k1, i2, j2, k2); });
}
void RegionSTCSetWriteGasVolumesR(int, int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
    Act([&](TRegionCell& r) { r.STCSetWriteGasVolumesR(Number, i1, j1, k1, i2, j2, k2); });
}
void RegionSetTypeStatistic(int, int TypeValue, int TypeArray, int NumberArray) {
    Act([&](TRegionCell& r) { r.SetTypeStatistic(TypeValue, TypeArray, NumberArray); });
}
bool RegionSTCGetStatisticValue(int, Extended& StatisticValue, Extended& TimeValue) {
    return Read([&](TRegionCell& r) { return r.STCGetStatisticValue(StatisticValue, TimeValue); });
}
void RegionLoadExternalDataStatistic(int, const std::string& FileName) {
    Act([&](TRegionCell& r) { r.LoadExternalDataStatistic(FileName); });
}
void RegionSaveExternalDataStatistic(int, const std::string& FileName) {
    Act([&](TRegionCell& r) { r.SaveExternalDataStatistic(FileName); });
}
void RegionLoadStatisticParameters(int) {
    Act([](TRegionCell& r) { r.LoadStatisticParameters(); });
}
void RegionSetStatisticSettings(int, const StatisticParameters& Settings) {
    Act([&](TRegionCell& r) { r.SetStatisticSettings(Settings); });
}
// On refusal this is a default StatisticParameters, not all zeros: GasStatistic is false, for
// example, but PeriodNonWriteGasT is 10.
StatisticParameters RegionGetStatisticSettings(int) {
    return Read([](TRegionCell& r) { return r.GetStatisticSettings(); });
}

int RegionGetNumberRadiationSurfaces(int) { return 0; }

void RegionSetParallelDivision(int, int, int, int, bool, const std::string&) {}

}  // namespace solver
