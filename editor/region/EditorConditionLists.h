#pragma once
// The region's condition lists and name lists as the files carry them: the
// seven kinds in the order of the global condition numbers, one entry's
// value lines, and the lists taken whole from the region and back.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/region/EditorRegionBase.h"
#include "platform/TextFile.h"
#include "solver/region/RegionFileReader.h"

namespace editor {

// The kinds with conditions, in the order of the global numbers.
enum ConditionKind {
    kSimpleKind = 0,
    kInletKind,
    kThermalWallKind,
    kOutletKind,
    kInletOutletKind,
    kOpeningKind,
    kPorosityKind,
    kConditionKinds
};
// The cell type of a kind (0, 4, 5, 6, 7, 8, 9).
std::uint8_t CellTypeOfKind(int kind);
// Whether cells of a type take a condition from a list.
inline bool HasConditionList(int type) { return type == kGasCell || (type >= kInletCell && type <= kPorosityCell); }

// One kind's name list and its count.
struct NameList {
    std::vector<TConditionName>* list;
    int* count;
};

// The lists of a region, copied out of it or read from a file.
struct TConditionLists {
    std::vector<TFullCondition> SimpleConditions, InletConditions, OutletConditions, InletOutletConditions;
    std::vector<TThermalWallCondition> ThermalWallConditions;
    std::vector<TOpeningCondition> OpeningConditions;
    std::vector<Extended> PorosityConditions;
    int NumSimpleCond = 0, NumInletCond = 0, NumThermalWallCond = 0, NumOutletCond = 0, NumInletOutletCond = 0,
        NumOpeningCond = 0, NumPorosityCond = 0;
    std::vector<TConditionName> SimpleNames, InletNames, ThermalWallNames, OutletNames, InletOutletNames,
        OpeningNames, PorosityNames;
    int NumSimpleNames = 0, NumInletNames = 0, NumThermalWallNames = 0, NumOutletNames = 0, NumInletOutletNames = 0,
        NumOpeningNames = 0, NumPorosityNames = 0;

    int& Count(int kind);
    int Count(int kind) const { return const_cast<TConditionLists*>(this)->Count(kind); }
    NameList Names(int kind);
    // The sum of the seven counts.
    std::int64_t Total() const;
    // Entries the kind's list holds beyond entry 0.
    std::int64_t Held(int kind) const;
    // The global number of condition `number` of a cell type, and back: the
    // type and the number within its list (false for a code beyond the
    // lists).
    int GlobalNumber(int type, int number) const;
    bool Decode(int code, int& type, int& number) const;

    // The value lines of entry n of a kind (a thermal wall's alfa only with
    // `alfa`); an entry the list lacks is written as zeros.
    void WriteEntry(platform::TextWriter& f, int kind, int n, bool alfa) const;
    // Reads one entry's value lines and appends it to the kind's list.
    void ReadEntry(solver::RegionFileReader& f, int kind, bool alfa);
    // Appends entry n of the kind's list in `from`.
    void Append(int kind, const TConditionLists& from, int n);
    // Cuts the kind's list to entries 0..count.
    void Trim(int kind, int count);
};

TConditionLists ConditionListsOf(const TRegionBase& r);
void TakeConditionLists(TRegionBase& r, TConditionLists&& l);

// A name line; past the end of the file the file is refused as cut short.
std::string ReadNameLine(solver::RegionFileReader& f);

// U = V = W = 0, 288 K, 101320 Pa, 1.225 kg/m3.
TFullCondition DefaultInitialCondition();

}  // namespace editor
