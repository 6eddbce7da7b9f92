// Field and section files, and the text exports of the region.
#include <algorithm>
#include <string>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/LPMRegionCellRuns.h"

namespace solver {

using platform::TextWriter;

namespace {
// The order T, V, P, R, then the solid flag is part of the file format, and ReadFlags must take
// the lines back in the same order. It is not the order of the values themselves: a cell's
// velocity comes before its temperature.
void WriteFlags(TextWriter& f, const FieldFlags& flags, bool withSolid) {
    f.WriteBoolLine(flags.T);
    f.WriteBoolLine(flags.V);
    f.WriteBoolLine(flags.P);
    f.WriteBoolLine(flags.R);
    if (withSolid) f.WriteBoolLine(flags.SolidT);
}

// withSolid must match what the writer passed: true for field files, false for section files. A
// wrong choice shifts everything after the flags by one line.
FieldFlags ReadFlags(RegionFileReader& f, bool withSolid) {
    FieldFlags flags;
    f.ReadBoolLine(flags.T);
    f.ReadBoolLine(flags.V);
    f.ReadBoolLine(flags.P);
    f.ReadBoolLine(flags.R);
    if (withSolid) f.ReadBoolLine(flags.SolidT);
    return flags;
}

// The file has one flag for the whole velocity, so the three velocity drawings are switched on or
// off together.
void SetDrawFlags(DrawFlags& out, const FieldFlags& flags) {
    out.Vel = out.Abs = out.Proect = flags.V;
    out.Temp = flags.T;
    out.Press = flags.P;
    out.Dens = flags.R;
}

// The positions of one section plane in file order, with its two sizes.
struct SectionPlane {
    // size1 counts the outer loop and size2 the inner one, so positions holds size1 * size2
    // entries with the second axis running fastest.
    int size1 = 0, size2 = 0;
    std::vector<common::TPoint3D> positions;
};
}  // namespace

// Writes the temperature worked out from the record, not its energy E. ReadFieldCellValues has to
// follow the same order: U, V, W, then T, P, R, each present only if its flag is set.
void TRegionCell::WriteFieldCellValues(TextWriter& f, const Cell& c, const FieldFlags& flags) const {
    if (flags.V) {
        f.WriteFixed(c.U, 15);
        f.WriteFixed(c.V, 15);
        f.WriteFixed(c.W, 15);
    }
    if (flags.T) f.WriteFixed(Temperature(c), 15);
    if (flags.P) f.WriteFixed(c.P, 15);
    if (flags.R) f.WriteFixed(c.R, 15);
}

// The velocity has to be read before the temperature, because E is the total energy and includes
// the kinetic part. With U = 3, V = 4, W = 0 the line for E gives cv * T + 12.5. If the file has
// no velocity, the one already in c is used, so the caller decides what c holds beforehand.
void TRegionCell::ReadFieldCellValues(RegionFileReader& f, Cell& c, const FieldFlags& flags, bool view) const {
    if (flags.V) {
        c.U = f.ReadReal("U");
        c.V = f.ReadReal("V");
        c.W = f.ReadReal("W");
    }
    if (flags.T) {
        const Extended T = f.ReadReal("T");
        c.E = view ? T : cv * T + (c.U * c.U + c.V * c.V + c.W * c.W) / 2;
    }
    if (flags.P) c.P = f.ReadReal("P");
    if (flags.R) c.R = f.ReadReal("R");
    // A view keeps the temperature itself; a computed region works it out.
    if (!view) RequireFiniteEnergy(f, c);
}

void TRegionCell::SaveField(const std::string& FileName, bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR,
                            bool FieldSolidT) {
    FieldFileText(FieldGasT, FieldGasV, FieldGasP, FieldGasR, FieldSolidT).SaveTo(FileName);
}

// Builds the whole text in memory: sizes, cell types as runs, five flags, the gas values, then the
// solid field if asked for. LoadField and LoadFieldForView read the parts in this order, so a
// change here needs the same change in both.
TextWriter TRegionCell::FieldFileText(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR,
                                      bool FieldSolidT) {
    const FieldFlags flags{FieldGasT, FieldGasV, FieldGasP, FieldGasR, FieldSolidT};
    TextWriter f;
    f.WriteInt(Nx);
    f.WriteInt(Ny);
    f.WriteInt(Nz);
    WriteCellTypeRuns(f);
    WriteFlags(f, flags, true);
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                // Every gas position writes a set of values, with no test of its address, because
                // the readers expect one set per gas position and know the positions from the
                // types alone.
                if (entry.TypeCell == kGasCell) WriteFieldCellValues(f, RecordOrZero(entry), flags);
            }
    if (FieldSolidT) SaveSolidField(f);
    return f;
}

void TRegionCell::SaveSection(const std::string& FileName, int TypeSection, int NumberSection, bool FieldGasT,
                              bool FieldGasV, bool FieldGasP, bool FieldGasR, bool FieldSolidT) {
    // The solid flag is fixed at false and is not written below either: a section carries gas
    // values only.
    const FieldFlags flags{FieldGasT, FieldGasV, FieldGasP, FieldGasR, false};
    TextWriter f;
    f.WriteInt(TypeSection);
    f.WriteInt(NumberSection);
    if (TypeSection >= 8 && TypeSection <= 10) {
        // Kinds 8, 9 and 10 hold i, j and k fixed, so the limit is the size of that axis. With Nx
        // = 40, kind 8 takes sections 1 to 40 and 41 throws. The file is saved only at the end, so
        // a refused section writes nothing.
        const int limit = TypeSection == 8 ? Nx : TypeSection == 9 ? Ny : Nz;
        if (NumberSection < 1 || NumberSection > limit)
            throw platform::RuntimeError("Сечение " + std::to_string(NumberSection) + " лежит вне области (1.." +
                                         std::to_string(limit) + ")");
        SectionPlane plane;
        if (TypeSection == 8) {
            plane.size1 = Ny;
            plane.size2 = Nz;
            for (int j = 1; j <= Ny; ++j)
                for (int k = 1; k <= Nz; ++k) plane.positions.push_back({NumberSection, j, k});
        } else if (TypeSection == 9) {
            plane.size1 = Nx;
            plane.size2 = Nz;
            for (int i = 1; i <= Nx; ++i)
                for (int k = 1; k <= Nz; ++k) plane.positions.push_back({i, NumberSection, k});
        } else {
            // Only a section of kind 10 can be cut down to a rectangle; without one the whole
            // plane is taken.
            int x1 = 1, x2 = Nx, y1 = 1, y2 = Ny;
            if (SaveRectangleSection) {
                if (SaveX1 < 1 || SaveX1 > SaveX2 || SaveX2 > Nx || SaveY1 < 1 || SaveY1 > SaveY2 || SaveY2 > Ny)
                    throw platform::RuntimeError("Прямоугольник сечения лежит вне области");
                x1 = SaveX1, x2 = SaveX2, y1 = SaveY1, y2 = SaveY2;
            }
            // Both ends belong to the rectangle: x from 3 to 7 gives a size of 5.
            plane.size1 = x2 - x1 + 1;
            plane.size2 = y2 - y1 + 1;
            for (int i = x1; i <= x2; ++i)
                for (int j = y1; j <= y2; ++j) plane.positions.push_back({i, j, NumberSection});
        }
        // The sizes of a rectangle are written, but not where it starts, so LoadSection numbers
        // its cells from 1.
        f.WriteInt(plane.size1);
        f.WriteInt(plane.size2);
        // Types go out one per line, not as runs as in a field file, and all of them come before
        // the flags and values.
        for (const auto& p : plane.positions) f.WriteInt(Pole(p.x, p.y, p.z).TypeCell);
        WriteFlags(f, flags, false);
        for (const auto& p : plane.positions) {
            const AddressCell& entry = Pole(p.x, p.y, p.z);
            if (entry.TypeCell == kGasCell) WriteFieldCellValues(f, RecordOrZero(entry), flags);
        }
    }
    f.SaveTo(FileName);
}

// Loads a field into the existing grid, moving each file position by the given shift. Returns 1
// when loaded, 2 when the file is larger than the region along some axis, and 3 when gas and
// non-gas positions disagree. Results 2 and 3 come before any value is read, so the gas records
// are untouched.
std::uint8_t TRegionCell::LoadField(const std::string& FileName, int x_dvig, int y_dvig, int z_dvig) {
    RegionFileReader f = RegionFileReader::NumberFirst(FileName, "Nx");
    const int nx = f.ReadInt("Nx");
    const int ny = f.ReadInt("Ny");
    const int nz = f.ReadInt("Nz");
    // A smaller file only brings a warning: 10 cells along x load into a region with Nx = 12,
    // while 13 return 2.
    if (nx != Nx || ny != Ny || nz != Nz) {
        platform::ShowMessage("Внимание: несоответствие размеров загружаемого поля");
        if (nx > Nx || ny > Ny || nz > Nz) {
            platform::ShowMessage("Недопустимое несоответствие размеров загружаемого поля");
            return 2;
        }
    }
    CheckGridSizes(f, nx, ny, nz);
    const std::vector<std::uint8_t> types = ReadCellTypeRuns(f, nx, ny, nz);

    // Region record of a file position, when its shifted position lies inside.
    auto target = [&](int i, int j, int k, bool& inside) -> const AddressCell* {
        // Summed wide: a shift typed near the integer limits must not wrap.
        const long long ri = static_cast<long long>(i) + x_dvig, rj = static_cast<long long>(j) + y_dvig,
                        rk = static_cast<long long>(k) + z_dvig;
        // The narrowing casts below are made only once the sums are known to lie inside the grid.
        // Outside it the result is null, so callers test inside before using the entry.
        inside = ri >= 1 && ri <= Nx && rj >= 1 && rj <= Ny && rk >= 1 && rk <= Nz;
        return inside ? &Pole(static_cast<int>(ri), static_cast<int>(rj), static_cast<int>(rk)) : nullptr;
    };
    std::size_t n = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                // n steps through every file position in the order the types were read, k fastest,
                // including positions that land outside the region.
                const bool fileGas = types[n++] == kGasCell;
                bool inside;
                const AddressCell* entry = target(i, j, k, inside);
                // Only gas against non-gas is compared, so different wall types may meet. Region
                // cells that the file does not cover are not checked.
                if (inside && fileGas != (entry->TypeCell == kGasCell)) {
                    platform::ShowMessage("Несоответствие геометрии расчетной области");
                    return 3;
                }
            }

    // Every gas position of the file has its values in the file; those that
    // fall outside the region are read and passed over. The region takes the
    // values only once the whole file has been read.
    const FieldFlags flags = ReadFlags(f, true);
    std::vector<std::pair<CellPointer, Cell>> values;
    n = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                if (types[n++] != kGasCell) continue;
                bool inside;
                const AddressCell* entry = target(i, j, k, inside);
                const CellPointer p = inside ? entry->AddrCell : kNoCell;
                // Starting from a copy of the region's record keeps the values the file leaves
                // out, and gives the energy formula the region's velocity when the file has none.
                // A position without a record reads into a blank cell that is then dropped.
                Cell scratch = p != kNoCell ? Cells[static_cast<std::size_t>(p)] : Cell{};
                ReadFieldCellValues(f, scratch, flags, false);
                if (p != kNoCell) values.emplace_back(p, scratch);
            }
    if (flags.SolidT) LoadSolidFieldForView(f);
    // Done after the last read and before the records change: the step's arrays hold copies of
    // current values, which the load makes out of date.
    ForgetStepValues();
    for (const auto& [p, v] : values) {
        Cell& c = Cells[static_cast<std::size_t>(p)];
        // Only the six current values are copied; this loop leaves the intermediate ones, such as
        // Ut and Et, alone.
        c.U = v.U;
        c.V = v.V;
        c.W = v.W;
        c.E = v.E;
        c.P = v.P;
        c.R = v.R;
    }
    return 1;
}

// Unlike LoadField, this takes the grid from the file instead of fitting the file to the region.
// The drawing flags are set last, so a read that throws leaves out unchanged.
void TRegionCell::LoadFieldForView(const std::string& FileName, DrawFlags& out) {
    RegionFileReader f = RegionFileReader::NumberFirst(FileName, "Nx");
    const int nx = f.ReadInt("Nx");
    const int ny = f.ReadInt("Ny");
    const int nz = f.ReadInt("Nz");
    CheckGridSizes(f, nx, ny, nz);
    const std::vector<std::uint8_t> types = ReadCellTypeRuns(f, nx, ny, nz);
    const FieldFlags flags = ReadFlags(f, true);
    ReadViewGrid(f, nx, ny, nz, types, flags);
    SetDrawFlags(out, flags);
}

// Types arrive already read, in i, j, k order with k fastest, and must number nx * ny * nz. The
// new grid and records stay local until BecomeViewGrid takes them over. In these records E holds
// the temperature itself.
void TRegionCell::ReadViewGrid(RegionFileReader& f, int nx, int ny, int nz, const std::vector<std::uint8_t>& types,
                               const FieldFlags& flags) {
    TPole pole;
    pole.Allocate(nx, ny, nz);
    std::vector<Cell> gas;
    std::size_t n = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                AddressCell& entry = pole(i, j, k);
                entry.TypeCell = types[n++];
                if (entry.TypeCell != kGasCell) continue;
                // The address is taken before the record is added, so it equals the record's
                // index: 0 for the first gas cell, 1 for the next.
                entry.AddrCell = static_cast<CellPointer>(gas.size());
                ReadFieldCellValues(f, gas.emplace_back(), flags, true);
            }
    if (flags.SolidT) LoadSolidFieldForView(f);
    BecomeViewGrid(nx, ny, nz, std::move(pole), std::move(gas));
}

void TRegionCell::LoadSection(const std::string& FileName, DrawFlags& out) {
    RegionFileReader f = RegionFileReader::NumberFirst(FileName, "вид сечения");
    const int kind = f.ReadInt("вид сечения");
    const int number = f.ReadInt("номер сечения");
    // The axis the section cuts across keeps size 1, so a plane is handled as an ordinary grid one
    // cell thick.
    int nx = 1, ny = 1, nz = 1;
    switch (kind) {
        case 8:
            ny = f.ReadInt("Ny");
            nz = f.ReadInt("Nz");
            break;
        case 9:
            nx = f.ReadInt("Nx");
            nz = f.ReadInt("Nz");
            break;
        case 10:
            nx = f.ReadInt("Nx");
            ny = f.ReadInt("Ny");
            break;
        default:
            f.Fail("неизвестный вид сечения " + std::to_string(kind));
    }
    CheckGridSizes(f, nx, ny, nz);
    // One type line per position: the collapsed axis is index 1, the two
    // others run in the file's order (the first one outer). The types are
    // read before the grid is made, so that a short file claiming a large
    // grid is refused before that grid is allocated.
    const std::size_t cells = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    std::vector<std::uint8_t> types;
    // The reservation is capped because the count comes from the file: 600 cells reserve 600, a
    // claimed million only 4096, and the vector then grows with the lines really read.
    types.reserve(std::min<std::size_t>(cells, 4096));
    while (types.size() < cells) types.push_back(static_cast<std::uint8_t>(f.ReadInt("тип ячейки") & 0xFF));
    const FieldFlags flags = ReadFlags(f, false);
    ReadViewGrid(f, nx, ny, nz, types, flags);
    // Set only after the grid has been read. The number is the plane's index in the region it was
    // saved from; in the loaded grid that axis has the single index 1.
    SectionRegime_TypeSection = kind;
    SectionRegime_SectionNum = number;
    SetDrawFlags(out, flags);
}

// ---------------------------------------------------------------------------
// Text exports

void TRegionCell::SaveToText(const std::string& FileName) { TextExportText().SaveTo(FileName); }

// Here each cell's type is followed at once by its values, where a field file lists all types
// first. The run parameters and the statistics come after the last cell.
TextWriter TRegionCell::TextExportText() {
    PrepareSave();
    TextWriter f;
    f.WriteInt(Nx);
    f.WriteInt(Ny);
    f.WriteInt(Nz);
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                f.WriteInt(entry.TypeCell);
                if (TextCellHasValues(entry)) WriteTextCellValues(f, RecordOrZero(entry));
            }
    WriteTextParameters(f);
    SaveStatisticInfo(f);
    SaveUstanovlInfo(f);
    return f;
}

// Wider than the gas test of the field files: any type but the three walls has values, provided it
// has a record.
bool TRegionCell::TextCellHasValues(const AddressCell& entry) const {
    const std::uint8_t type = entry.TypeCell;
    return type != kAdhesionWall && type != kThermalWall && type != kInnerWall && entry.AddrCell != kNoCell;
}

// E is written as stored, the total energy, not turned into a temperature as in the field files.
void TRegionCell::WriteTextCellValues(TextWriter& f, const Cell& c) const {
    for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) f.WriteFixed(v, 15);
}

void TRegionCell::WriteTextParameters(TextWriter& f) const {
    for (const Extended v : {dx, dt, t, Alfa, D}) f.WriteReal(v);
}

void TRegionCell::SaveGeometryParallel(const std::string& FileName) {
    SaveGeometryFile(FileName, Nx, Ny, Nz, [this](int i, int j, int k) { return Pole(i, j, k).TypeCell; });
}

// Has no sizes, types or flags, just six values for each gas cell with k fastest, so a reader must
// already know the geometry.
void TRegionCell::SaveSimplePole(const std::string& FileName) {
    TextWriter f;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                if (entry.TypeCell != kGasCell) continue;
                const Cell& c = RecordOrZero(entry);
                for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) f.WriteFixed(v, 15);
            }
    f.SaveTo(FileName);
}

// Follows the order of SimpleCells, not the grid order, and writes only U.
void TRegionCell::SaveSimple() {
    TextWriter f;
    for (const CellPointer p : SimpleCells) f.WriteReal(Cells[static_cast<std::size_t>(p)].U);
    f.SaveTo("DataSimple.txt");
}

}  // namespace solver
