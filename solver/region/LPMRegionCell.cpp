// The calculation file of the region, the accessors and the record helpers.
#include "solver/region/LPMRegionCell.h"

#include <cmath>
#include <typeinfo>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "solver/region/LPMRegionCellRuns.h"

namespace solver {

using platform::TextWriter;

// ---------------------------------------------------------------------------
// Record helpers

std::vector<CellPointer>* TRegionCell::ListOf(std::uint8_t type) {
    // The lists hold indices into the shared pool Cells, not records. Inlets are kept in HardCells
    // and heat walls in ContainerCells. A type without a case here, kThermalWall among them, gives
    // null, so callers must either test the result or know the type has a list.
    switch (type) {
        case kGasCell:
            return &SimpleCells;
        case kAdhesionWall:
            return &AdhesCells;
        case kInlet:
            return &HardCells;
        case kHeatWall:
            return &ContainerCells;
        case kOutlet:
            return &OutletCells;
        case kInletOutlet:
            return &InletOutletCells;
        case kOpening:
            return &OpeningCells;
        case kPorous:
            return &PorosityCells;
        default:
            return nullptr;
    }
}

// Appends a default record to the pool and enters its index in the list of its type. The grid is
// not touched: the caller has to store the returned index in the AddrCell of the cell. Growing
// Cells may move the pool, so pointers and references to records taken earlier must not be used
// afterwards.
CellPointer TRegionCell::NewRecord(std::uint8_t type) {
    std::vector<CellPointer>* list = ListOf(type);
    // Checked before the pool grows, so that a type without a list leaves no record behind that
    // nothing refers to.
    QV_CHECK(list != nullptr);
    const auto p = static_cast<CellPointer>(Cells.size());
    Cells.emplace_back();
    list->push_back(p);
    return p;
}

// Lets CalculationFileText write a cell whose record is gone: it gets zeros, and the file still
// holds the number of values its type calls for. The shared zero record lives as long as the
// program, so returning a reference to it is sound.
const Cell& TRegionCell::RecordOrZero(const AddressCell& entry) const {
    static const Cell zero{};
    if (entry.AddrCell == kNoCell || static_cast<std::size_t>(entry.AddrCell) >= Cells.size()) return zero;
    return Cells[static_cast<std::size_t>(entry.AddrCell)];
}

std::uint8_t TRegionCell::TypeAt(int i, int j, int k) const {
    return Pole.InRange(i, j, k) ? Pole(i, j, k).TypeCell : 0;
}

// Gives null for a position outside the grid, for a cell without a record and for an index past
// the end of the pool. Indices are used instead of pointers, so the bounds test also catches
// entries left from a larger pool.
const Cell* TRegionCell::CellAt(int i, int j, int k) const {
    if (!Pole.InRange(i, j, k)) return nullptr;
    const CellPointer p = Pole(i, j, k).AddrCell;
    if (p == kNoCell || static_cast<std::size_t>(p) >= Cells.size()) return nullptr;
    return &Cells[static_cast<std::size_t>(p)];
}

Cell* TRegionCell::CellAt(int i, int j, int k) {
    // The caller may write through the returned pointer, so the step values are dropped up front,
    // even when the result turns out to be null. Code that only reads should go through the const
    // overload.
    ForgetStepValues();
    return const_cast<Cell*>(static_cast<const TRegionCell&>(*this).CellAt(i, j, k));
}

// ---------------------------------------------------------------------------
// Accessors

void TRegionCell::GetTermalCoeffitions(Extended& a_alfa, Extended& a_d, bool& a_differalfa) const {
    a_alfa = Alfa;
    a_d = D;
    a_differalfa = DifferAlfa;
}

void TRegionCell::GetNumberCells(int& Num_Simple, int& Num_Adhes, int& Num_Termal, int& Num_Hard, int& Num_Container,
                                 int& Num_Outlet, int& Num_InletOutlet, int& Num_Opening, int& Num_Porosity) const {
    Num_Simple = Num_Adhes = Num_Termal = Num_Hard = Num_Container = 0;
    Num_Outlet = Num_InletOutlet = Num_Opening = Num_Porosity = 0;
    // The index in this table is the type code itself, so the order of the entries must follow the
    // codes. Code 3 has no counter and codes from 10 up are skipped. The counts come from the
    // grid, not from the lists or the Number fields.
    int* counts[10] = {&Num_Simple,    &Num_Adhes,  &Num_Termal,      nullptr,      &Num_Hard,
                       &Num_Container, &Num_Outlet, &Num_InletOutlet, &Num_Opening, &Num_Porosity};
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const std::uint8_t type = Pole(i, j, k).TypeCell;
                if (type < 10 && counts[type]) ++*counts[type];
            }
}

// Sets one pressure in all gas cells and keeps their temperature by adjusting density; E and the
// velocity stay as they are. With NewPressure 101325, T 300 and Gas_R 287.188 the density becomes
// 101325 / 86156.4, about 1.176.
void TRegionCell::SetFieldPressure(Extended NewPressure) {
    ForgetStepValues();
    for (const CellPointer p : SimpleCells) {
        Cell& c = Cells[static_cast<std::size_t>(p)];
        // Taken before the record is changed, so the new density answers to the temperature the
        // cell had.
        const Extended T = Temperature(c);
        c.P = NewPressure;
        // A cell without temperature has no density to give.
        if (T > 0) c.R = c.P / (T * Gas_R);
    }
}

// Drops all records but keeps the grid size and the cell types. The addresses are cleared first,
// because a stale index would name a foreign record as soon as the pool filled again.
void TRegionCell::DestroyRegion() {
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) Pole(i, j, k).AddrCell = kNoCell;
    // The lists and links would point at freed records: they go too.
    BecomeViewGrid(Nx, Ny, Nz, std::move(Pole), {});
}

// Turns the object into a grid with gas records only. The addresses in pole are taken as they are,
// so they must already be indices into gasCells. Both arguments come by value, which lets
// DestroyRegion hand over the region's own Pole and get it back.
void TRegionCell::BecomeViewGrid(int nx, int ny, int nz, TPole pole, std::vector<Cell> gasCells) {
    Nx = nx;
    Ny = ny;
    Nz = nz;
    TypeDimmensionTask = Nz > 1 ? 2 : 1;
    Pole = std::move(pole);
    Cells = std::move(gasCells);
    for (auto* list : {&SimpleCells, &HardCells, &AdhesCells, &TermalCells, &ContainerCells, &OutletCells,
                       &InletOutletCells, &OpeningCells, &PorosityCells})
        list->clear();
    SimpleCells.reserve(Cells.size());
    // Every record in the pool counts as gas here, so the list is simply 0 to size - 1.
    for (std::size_t n = 0; n < Cells.size(); ++n) SimpleCells.push_back(static_cast<CellPointer>(n));
    AdhesLinks.clear();
    TermalLinks.clear();
    PorosityLinks.clear();
    HardLinks.clear();
    OutletLinks.clear();
    ContainerLinks.clear();
    AssociateHardLinks.clear();
    OpeningLinks.clear();
    NumberSimple = static_cast<int>(Cells.size());
    NumberHard = NumberAdhes = NumberTermal = NumberContainer = NumberOutlet = 0;
    NumberInletOutlet = NumberOpening = NumberPorosity = 0;
    UnlinkedGasCellList.clear();
    StepWork = {};
    ViewGrid = true;
}

// ---------------------------------------------------------------------------
// Calculation file

std::unique_ptr<TRegionCell> TRegionCell::CreateEmpty() const { return std::make_unique<TRegionCell>(); }

void TRegionCell::MoveFrom(TRegionCell&& other) { *this = std::move(other); }

// Load calls this before any cell is read, since the energy conversion for older files needs cv.
// The values agree with each other: 996.2949 / 709.1067 gives 1.405, and their difference is
// 287.188. A change to one calls for the others.
void TRegionCell::SetLoadDefaults() {
    cv = 709.1067;
    cp = 996.2949;
    Pa = 1.405;
    Gas_R = 287.188;
    DifferAlfa = false;
}

void TRegionCell::ReadHeaderFlags(RegionFileReader& f, int version) {
    // Files of version 0 and 1 have no such line and keep the false from SetLoadDefaults. Reading
    // it there would swallow the first line of the cell types.
    if (version > 1) f.ReadBoolLine(DifferAlfa);
}

void TRegionCell::WriteHeaderFlags(TextWriter& f) const { f.WriteBoolLine(DifferAlfa); }

bool TRegionCell::HasRecord(std::uint8_t type) const {
    // The range test relies on the codes from kInlet to kPorous being consecutive and each having
    // a list: Load uses the result of ListOf for these types without testing it for null.
    return type == kGasCell || type == kAdhesionWall || (type >= kInlet && type <= kPorous);
}

// The order of the values must match WriteCellValues. An adhesion wall owns a record but has no
// values in the file, so it falls to the default branch and reads nothing.
void TRegionCell::ReadCellValues(RegionFileReader& f, std::uint8_t type, Cell& c, int version) const {
    switch (type) {
        case kGasCell:
        case kInlet:
        case kOutlet:
        case kInletOutlet:
            c.U = f.ReadReal("U");
            c.V = f.ReadReal("V");
            c.W = f.ReadReal("W");
            c.E = f.ReadReal("E");
            c.P = f.ReadReal("P");
            c.R = f.ReadReal("R");
            // Only gas energies from files before version 3 are converted. U, V and W go into the
            // conversion, so they must have been read already.
            if (type == kGasCell && version < 3) c.E = ConvertOldVersionEnergy(c.E, c.U, c.V, c.W, cv);
            RequireFiniteEnergy(f, c);
            // Boundary cells start with both sets of values equal; for gas cells the second set is
            // left alone here.
            if (type != kGasCell) {
                c.Ut = c.U;
                c.Vt = c.V;
                c.Wt = c.W;
                c.Et = c.E;
                c.Rt = c.R;
            }
            break;
        case kOpening:
            // For openings and heat walls the field E carries a temperature, not an energy, which
            // is why these branches skip the energy check.
            c.E = f.ReadReal("T");
            c.P = f.ReadReal("P");
            break;
        case kPorous:
            c.E = f.ReadReal("E");
            break;
        case kHeatWall:
            c.E = f.ReadReal("T");
            // With DifferAlfa a heat wall keeps its own Alfa in U. The flag decides how many
            // values each wall has in the file, so it must be known before the first cell is read.
            if (DifferAlfa) c.U = f.ReadReal("Alfa");
            break;
        default:
            break;
    }
}

void TRegionCell::RequireFiniteEnergy(const RegionFileReader& f, const Cell& c) const {
    // A finite E is not enough: the temperature worked out from it and the velocity can still
    // overflow, so both are tested.
    if (std::isfinite(c.E) && std::isfinite(Temperature(c))) return;
    f.Fail("энергия ячейки или температура, вычисленная из ее энергии и скорости, не является конечным числом");
}

void TRegionCell::WriteCellValues(TextWriter& f, std::uint8_t type, const Cell& c) const {
    switch (type) {
        case kGasCell:
        case kInlet:
        case kOutlet:
        case kInletOutlet:
            for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) f.WriteFixed(v, 15);
            break;
        case kHeatWall:
            f.WriteFixed(c.E, 15);
            if (DifferAlfa) f.WriteFixed(c.U, 15);
            break;
        case kOpening:
            f.WriteFixed(c.E, 15);
            f.WriteFixed(c.P, 15);
            break;
        case kPorous:
            f.WriteFixed(c.E, 15);
            break;
        default:
            break;
    }
}

void TRegionCell::ReadConstants(RegionFileReader& f) {
    Alfa = f.ReadReal("Alfa");
    D = f.ReadReal("D");
}

void TRegionCell::WriteConstants(TextWriter& f) const {
    f.WriteReal(Alfa);
    f.WriteReal(D);
}

// None of these options is stored in the calculation file, so each load puts them back to fixed
// values.
void TRegionCell::ResetRunOptions() {
    Relaxible = false;
    RelaxLimit = 0;
    Gravity = false;
    ConstantInletDensity = false;
    InletDensity = 0;
    TypePumpCondition = 56;
    CurrentCalcSession_NumberGasUastanovlSteps = 0;
    NumberGasOveragedSteps = 0;
    TemperatureOnlyCalculation = false;
}

// Needs the complete region: types, records, steps and constants. The choice of link builder
// follows TypeDimmensionTask, which is 2 when Nz is above 1.
void TRegionCell::AfterLoad() {
    MarkInnerWallCells();
    if (TypeDimmensionTask == 2)
        BuildLinks3D();
    else
        BuildLinks2D();
    InitAdhesBoundaryCells();
    FindUnlinkedGasCells();
    ResetRunOptions();
}

namespace {
// The first line of a file without a version line is Nx.
int FirstLineAsNx(const std::string& fileName, const std::string& line) {
    // Only the first word counts, with blanks and tabs around it ignored: a line "  40  20" gives
    // 40.
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    std::size_t end = start;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    const auto v = platform::TryParseInteger(std::string_view(line).substr(start, end - start));
    // The range is tested before the cast to int, so a size such as 3000000000 is refused instead
    // of being cut to another number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        throw platform::InputError("Файл «" + fileName + "» не является файлом расчетной области: первая строка «" +
                                   platform::TextForMessage(line) + "»");
    return static_cast<int>(*v);
}

// Enough of a first line to tell "Version" or a size from anything else.
constexpr std::size_t kFirstLineBytes = 4096;

}  // namespace

// For cell 2, 3, 4 of type 1 the text is "2 3 41".
std::string TRegionCell::UnreadableCellMessage(int i, int j, int k, std::uint8_t type) const {
    // The position and, without a separator, the type of the cell.
    return std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) + std::to_string(type);
}

std::string TRegionCell::UnlinkedCellsLead() const {
    return "Газовые ячейки без соседней расчетной ячейки (рядом с теплоизолированной стенкой или на границе "
           "сетки):";
}

// Reads everything into a fresh object and moves it into this one only at the end, so a file that
// fails halfway leaves the open region as it was. The reads must follow the order in which
// CalculationFileText writes.
void TRegionCell::Load(const std::string& FileName) {
    std::unique_ptr<TRegionCell> fresh = CreateEmpty();
    TRegionCell& r = *fresh;
    // MoveFrom assigns a whole object, so the fresh one must have exactly the same class. A
    // derived class that does not supply its own CreateEmpty stops here instead of losing its own
    // part.
    QV_CHECK(typeid(r) == typeid(*this));
    TextWriter statisticParameters;

    // A file that is no calculation file is refused by its first line,
    // before the rest of a file of any size is read.
    if (const std::string first = platform::ReadFirstLine(FileName, kFirstLineBytes); first != "Version")
        FirstLineAsNx(FileName, first);

    r.SetLoadDefaults();
    r.TypeLoad = 23;
    RegionFileReader f(FileName);
    // Stays 0 for a file without a version line, which then takes the same path as the oldest
    // numbered files.
    int version = 0;
    const std::string first = f.ReadLine();
    if (first == "Version") {
        version = f.ReadInt("версия");
        if (version < 0 || version > 3) f.Fail("неизвестная версия файла " + std::to_string(version));
        r.Nx = f.ReadInt("Nx");
    } else {
        r.Nx = FirstLineAsNx(f.Name(), first);
    }
    r.Ny = f.ReadInt("Ny");
    r.Nz = f.ReadInt("Nz");
    // The sizes are checked before they drive the reading of types and the allocation of the grid.
    CheckGridSizes(f, r.Nx, r.Ny, r.Nz);
    r.TypeDimmensionTask = r.Nz > 1 ? 2 : 1;
    r.ReadHeaderFlags(f, version);

    // Cell types; the grid is made only once they are all read.
    const std::vector<std::uint8_t> types = ReadCellTypeRuns(f, r.Nx, r.Ny, r.Nz);
    r.CheckCellTypes(f, types);
    r.Pole.Allocate(r.Nx, r.Ny, r.Nz);
    // The first pass counts records so that the pool can be sized once. n walks the flat type list
    // in the order of the loops, with k fastest.
    std::size_t gasRecords = 0, otherRecords = 0, n = 0;
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                const std::uint8_t type = types[n++];
                r.Pole(i, j, k).TypeCell = type;
                switch (type) {
                    case kGasCell:
                        ++r.NumberSimple;
                        break;
                    case kAdhesionWall:
                        ++r.NumberAdhes;
                        break;
                    case kThermalWall:
                        ++r.NumberTermal;
                        break;
                    case kInlet:
                        ++r.NumberHard;
                        break;
                    case kHeatWall:
                        ++r.NumberContainer;
                        break;
                    default:
                        break;
                }
                if (r.HasRecord(type)) ++(type == kGasCell ? gasRecords : otherRecords);
            }

    // Values. The gas records take the front of the pool in grid order, the
    // other records follow in grid order.
    r.Cells.resize(gasRecords + otherRecords);
    r.SimpleCells.reserve(gasRecords);
    // With 5 gas cells and 3 other records, gas gets indices 0 to 4 and the others 5 to 7,
    // whatever their mix in the grid.
    CellPointer nextGas = 0;
    auto nextOther = static_cast<CellPointer>(gasRecords);
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                AddressCell& entry = r.Pole(i, j, k);
                if (!r.HasRecord(entry.TypeCell)) continue;
                const CellPointer p = entry.TypeCell == kGasCell ? nextGas++ : nextOther++;
                r.ListOf(entry.TypeCell)->push_back(p);
                entry.AddrCell = p;
                try {
                    r.ReadCellValues(f, entry.TypeCell, r.Cells[static_cast<std::size_t>(p)], version);
                } catch (const platform::InputError&) {
                    // Reading on would shift every later cell: name the cell and stop.
                    platform::ShowMessage(r.UnreadableCellMessage(i, j, k, entry.TypeCell));
                    throw;
                }
            }

    r.GlobalCenterCoordinateX = f.ReadInt("GlobalCenterCoordinateX");
    r.GlobalCenterCoordinateY = f.ReadInt("GlobalCenterCoordinateY");
    r.GlobalCenterCoordinateZ = f.ReadInt("GlobalCenterCoordinateZ");
    r.dx = f.ReadReal("dx");
    r.dy = f.ReadReal("dy");
    r.dz = f.ReadReal("dz");
    r.dt = f.ReadReal("dt");
    // Cells are cubes with edge dx. The file's dy and dz are still read, to keep the reader in
    // step, and then replaced.
    r.dy = r.dx;
    r.dz = r.dx;
    r.t = f.ReadReal("t");
    r.ReadConstants(f);

    // Each keyword test takes one line, whatever it holds.
    if (f.ReadLine() == "StatisticInfo")
        r.LoadStatisticInfo(f, statisticParameters);
    else
        statisticParameters.WriteInt(0);
    if (f.ReadLine() == "UstanovlInfo")
        r.LoadUstanovlInfo(f);
    else
        r.ResetUstanovlParameters();

    r.AfterLoad();
    // The settings file is a channel to the window, not part of the region:
    // a folder that takes no file does not stop the load.
    std::string settingsFileError;
    try {
        statisticParameters.SaveTo(kStatisticParametersFile);
        // Remembers the text just written, as ResetStatisticParameters does, so later content can
        // be told apart from the region's own.
        r.StatisticParametersSeen = statisticParameters.Text();
    } catch (const platform::IOError& e) {
        settingsFileError = e.what();
        r.StatisticParametersWritten = false;
        // An older file left in the folder is not newer than the region's
        // own settings, which a save then writes.
        try {
            r.StatisticParametersSeen = platform::ReadFileBytes(kStatisticParametersFile);
        } catch (const platform::IOError&) {}
    }
    // From here on r is moved from, so the code below reads the members of this object. The
    // messages come after the move because they speak of a region that is already open.
    MoveFrom(std::move(r));
    if (!settingsFileError.empty())
        platform::ShowMessage(settingsFileError +
                              ". Расчетная область открыта; параметры статистики взяты из ее файла.");

    // Unlinked gas cells do not make the load fail: the region stays open and the user is told
    // that it cannot be calculated.
    if (!UnlinkedGasCellList.empty()) {
        std::string text = UnlinkedCellsLead();
        std::size_t shown = 0;
        for (const auto& c : UnlinkedGasCellList) {
            // At most ten positions are listed. With 13 cells the eleventh pass adds the
            // remainder, 3, and ends the loop; with exactly ten there is no such tail.
            if (shown++ == 10) {
                text += " и еще " + std::to_string(UnlinkedGasCellList.size() - 10);
                break;
            }
            text += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
        }
        text += ". Расчет такой области невозможен.";
        platform::ShowMessage(text);
    }
}

// Runs before any cell is written, because WriteCellValues takes its numbers from the records
// alone. This is also why making the text of the file is not a const operation.
void TRegionCell::PrepareSave() {
    ForgetStepValues();
    if (DifferAlfa) PutContainerAlfaToCells();
    PutOpeningValuesToCells();
    PutHardLinkValuesToCells();
}

void TRegionCell::WriteCellTypeRuns(TextWriter& f) const {
    WriteColumnRuns(f, 1, Nx, 1, Ny, 1, Nz, [this](int i, int j, int k) { return Pole(i, j, k).TypeCell; });
}

// The whole text is built before SaveTo is called, so an error while building it does not touch
// the file on disk.
void TRegionCell::Save(const std::string& FileName) { CalculationFileText().SaveTo(FileName); }

TextWriter TRegionCell::CalculationFileText() {
    PrepareSave();
    TextWriter f;
    f.WriteLine("Version");
    // The version must fit what follows: 3 makes Load read the DifferAlfa line and take gas
    // energies without conversion.
    f.WriteInt(3);
    f.WriteInt(Nx);
    f.WriteInt(Ny);
    f.WriteInt(Nz);
    WriteHeaderFlags(f);
    WriteCellTypeRuns(f);
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                // Called for every cell in the order Load reads them; types without values write
                // nothing.
                WriteCellValues(f, entry.TypeCell, RecordOrZero(entry));
            }
    f.WriteInt(GlobalCenterCoordinateX);
    f.WriteInt(GlobalCenterCoordinateY);
    f.WriteInt(GlobalCenterCoordinateZ);
    for (const Extended v : {dx, dy, dz, dt, t}) f.WriteReal(v);
    WriteConstants(f);
    SaveStatisticInfo(f);
    SaveUstanovlInfo(f);
    return f;
}

// Writes a single 0, the same text Load produces for a file without a StatisticInfo section. The
// remembered text changes only after the write has succeeded.
void TRegionCell::ResetStatisticParameters() {
    TextWriter s;
    s.WriteInt(0);
    s.SaveTo(kStatisticParametersFile);
    StatisticParametersSeen = s.Text();
}

}  // namespace solver
