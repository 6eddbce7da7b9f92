/*
 * Copies a region's seven condition lists, their name lists and counts into one standalone value,
 * gives access to them by kind number, and moves them back. ConditionListsOf takes the copy, the
 * caller edits it through Count, Names, ReadEntry, Append and Trim, and TakeConditionLists
 * replaces the region's fields in one go. Entries are numbered from 1, and slot 0 of a list is a
 * placeholder. ReadEntry, Append and Trim change only the vectors, so the caller must bring the
 * counts into line itself.
 */
#include "editor/region/EditorConditionLists.h"

#include <utility>

#include "platform/Errors.h"

namespace editor {

namespace {
// f(a.X, b.X) for every list, count, name list and name count.
template <class A, class B, class F>
void ForEachListField(A& a, B& b, F f) {
    // Both copy directions go through this one sequence. A field left out here would stay at its
    // default in the copy, and the region would keep its old value on the way back.
    f(a.SimpleConditions, b.SimpleConditions);
    f(a.InletConditions, b.InletConditions);
    f(a.ThermalWallConditions, b.ThermalWallConditions);
    f(a.OutletConditions, b.OutletConditions);
    f(a.InletOutletConditions, b.InletOutletConditions);
    f(a.OpeningConditions, b.OpeningConditions);
    f(a.PorosityConditions, b.PorosityConditions);
    f(a.NumSimpleCond, b.NumSimpleCond);
    f(a.NumInletCond, b.NumInletCond);
    f(a.NumThermalWallCond, b.NumThermalWallCond);
    f(a.NumOutletCond, b.NumOutletCond);
    f(a.NumInletOutletCond, b.NumInletOutletCond);
    f(a.NumOpeningCond, b.NumOpeningCond);
    f(a.NumPorosityCond, b.NumPorosityCond);
    f(a.SimpleNames, b.SimpleNames);
    f(a.InletNames, b.InletNames);
    f(a.ThermalWallNames, b.ThermalWallNames);
    f(a.OutletNames, b.OutletNames);
    f(a.InletOutletNames, b.InletOutletNames);
    f(a.OpeningNames, b.OpeningNames);
    f(a.PorosityNames, b.PorosityNames);
    f(a.NumSimpleNames, b.NumSimpleNames);
    f(a.NumInletNames, b.NumInletNames);
    f(a.NumThermalWallNames, b.NumThermalWallNames);
    f(a.NumOutletNames, b.NumOutletNames);
    f(a.NumInletOutletNames, b.NumInletOutletNames);
    f(a.NumOpeningNames, b.NumOpeningNames);
    f(a.NumPorosityNames, b.NumPorosityNames);
}

// Returns a copy, with a value-initialised entry for a negative n or one past the end. With a list
// of size 3, n = 2 gives the last stored entry and n = 3 gives zeros.
template <class Entry>
Entry EntryOrZero(const std::vector<Entry>& list, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : Entry{};
}

// The order U, V, W, E, P, R is the file's order and must stay the same as in ReadFull.
void WriteFull(platform::TextWriter& f, const TFullCondition& c) {
    for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) f.WriteReal(v);
}

// Separate statements fix the order of the reads. The value labelled T goes into E, the field that
// WriteFull writes fourth.
TFullCondition ReadFull(solver::RegionFileReader& f) {
    TFullCondition c;
    c.U = f.ReadReal("U");
    c.V = f.ReadReal("V");
    c.W = f.ReadReal("W");
    c.E = f.ReadReal("T");
    c.P = f.ReadReal("P");
    c.R = f.ReadReal("R");
    return c;
}
}  // namespace

// The table is indexed directly, so kind must be from 0 to kConditionKinds - 1, and its order must
// follow ConditionKind.
std::uint8_t CellTypeOfKind(int kind) {
    constexpr std::uint8_t kTypes[kConditionKinds] = {kGasCell,         kInletCell,   kThermalWallCell, kOutletCell,
                                                      kInletOutletCell, kOpeningCell, kPorosityCell};
    return kTypes[kind];
}

// Returns a reference so that callers can raise the count in place. The const overload reaches
// this body through a const_cast, so nothing may be modified here.
int& TConditionLists::Count(int kind) {
    int* counts[kConditionKinds] = {&NumSimpleCond,         &NumInletCond,   &NumThermalWallCond, &NumOutletCond,
                                    &NumInletOutletCond,    &NumOpeningCond, &NumPorosityCond};
    return *counts[kind];
}

// The pointers lead into this object: they survive a resize of the list but not the end of the
// object's life.
NameList TConditionLists::Names(int kind) {
    const NameList lists[kConditionKinds] = {
        {&SimpleNames, &NumSimpleNames},           {&InletNames, &NumInletNames},
        {&ThermalWallNames, &NumThermalWallNames}, {&OutletNames, &NumOutletNames},
        {&InletOutletNames, &NumInletOutletNames}, {&OpeningNames, &NumOpeningNames},
        {&PorosityNames, &NumPorosityNames}};
    return lists[kind];
}

std::int64_t TConditionLists::Total() const {
    // Summed in 64 bits, because seven int counts together can exceed the range of int.
    std::int64_t total = 0;
    for (int kind = 0; kind < kConditionKinds; ++kind) total += Count(kind);
    return total;
}

std::int64_t TConditionLists::Held(int kind) const {
    const std::size_t sizes[kConditionKinds] = {SimpleConditions.size(),      InletConditions.size(),
                                                ThermalWallConditions.size(), OutletConditions.size(),
                                                InletOutletConditions.size(), OpeningConditions.size(),
                                                PorosityConditions.size()};
    // Slot 0 is not counted: a vector of size 5 holds 4 entries. An empty vector gives 0 instead
    // of -1.
    return sizes[kind] == 0 ? 0 : static_cast<std::int64_t>(sizes[kind]) - 1;
}

// The porosity count is not passed: porosity comes last in the global order, so its length shifts
// no other kind's numbers. Decode does pass it, to know where the codes end.
int TConditionLists::GlobalNumber(int type, int number) const {
    return ConditionListOffset(NumSimpleCond, NumInletCond, NumThermalWallCond, NumOutletCond, NumInletOutletCond,
                               NumOpeningCond, number, type);
}

bool TConditionLists::Decode(int code, int& type, int& number) const {
    return DecodeConditionNumber(NumSimpleCond, NumInletCond, NumThermalWallCond, NumOutletCond, NumInletOutletCond,
                                 NumOpeningCond, NumPorosityCond, code, type, number);
}

void TConditionLists::WriteEntry(platform::TextWriter& f, int kind, int n, bool alfa) const {
    switch (kind) {
        case kSimpleKind:
            return WriteFull(f, EntryOrZero(SimpleConditions, n));
        case kInletKind:
            return WriteFull(f, EntryOrZero(InletConditions, n));
        case kOutletKind:
            return WriteFull(f, EntryOrZero(OutletConditions, n));
        case kInletOutletKind:
            return WriteFull(f, EntryOrZero(InletOutletConditions, n));
        case kThermalWallKind: {
            const TThermalWallCondition t = EntryOrZero(ThermalWallConditions, n);
            f.WriteReal(t.T);
            // ReadEntry must be given the same flag as was used here, or every later line of the
            // file is read one place off.
            if (alfa) f.WriteReal(t.alfa);
            return;
        }
        case kOpeningKind: {
            const TOpeningCondition o = EntryOrZero(OpeningConditions, n);
            f.WriteReal(o.T);
            f.WriteReal(o.P);
            return;
        }
        default:
            f.WriteReal(EntryOrZero(PorosityConditions, n));
    }
}

// The entry lands at the current end of the vector. The list therefore needs its slot 0
// beforehand, for example from Trim(kind, 0), for the first entry read to become number 1.
void TConditionLists::ReadEntry(solver::RegionFileReader& f, int kind, bool alfa) {
    switch (kind) {
        case kSimpleKind:
            return SimpleConditions.push_back(ReadFull(f));
        case kInletKind:
            return InletConditions.push_back(ReadFull(f));
        case kOutletKind:
            return OutletConditions.push_back(ReadFull(f));
        case kInletOutletKind:
            return InletOutletConditions.push_back(ReadFull(f));
        case kThermalWallKind: {
            TThermalWallCondition t;
            t.T = f.ReadReal("T");
            // Without the flag no line is consumed and alfa is stored as 0.
            t.alfa = alfa ? f.ReadReal("alfa") : 0;
            return ThermalWallConditions.push_back(t);
        }
        case kOpeningKind: {
            TOpeningCondition o;
            o.T = f.ReadReal("T");
            o.P = f.ReadReal("P");
            return OpeningConditions.push_back(o);
        }
        default:
            PorosityConditions.push_back(f.ReadReal("пористость"));
    }
}

// An entry missing from the source is still appended, as zeros, so the numbers of the entries
// after it do not shift.
void TConditionLists::Append(int kind, const TConditionLists& from, int n) {
    switch (kind) {
        case kSimpleKind:
            return SimpleConditions.push_back(EntryOrZero(from.SimpleConditions, n));
        case kInletKind:
            return InletConditions.push_back(EntryOrZero(from.InletConditions, n));
        case kOutletKind:
            return OutletConditions.push_back(EntryOrZero(from.OutletConditions, n));
        case kInletOutletKind:
            return InletOutletConditions.push_back(EntryOrZero(from.InletOutletConditions, n));
        case kThermalWallKind:
            return ThermalWallConditions.push_back(EntryOrZero(from.ThermalWallConditions, n));
        case kOpeningKind:
            return OpeningConditions.push_back(EntryOrZero(from.OpeningConditions, n));
        default:
            PorosityConditions.push_back(EntryOrZero(from.PorosityConditions, n));
    }
}

// Resizes both ways: a count of 3 gives size 4, cutting a longer list and filling up a shorter
// one. This is also how an empty list gets its slot 0.
void TConditionLists::Trim(int kind, int count) {
    const auto size = static_cast<std::size_t>(count) + 1;
    switch (kind) {
        case kSimpleKind:
            return SimpleConditions.resize(size);
        case kInletKind:
            return InletConditions.resize(size);
        case kOutletKind:
            return OutletConditions.resize(size);
        case kInletOutletKind:
            return InletOutletConditions.resize(size);
        case kThermalWallKind:
            return ThermalWallConditions.resize(size);
        case kOpeningKind:
            return OpeningConditions.resize(size);
        default:
            PorosityConditions.resize(size);
    }
}

// The region is left untouched, so a caller can abandon the copy when reading a file fails.
TConditionLists ConditionListsOf(const TRegionBase& r) {
    TConditionLists l;
    ForEachListField(l, r, [](auto& to, const auto& from) { to = from; });
    return l;
}

// Replaces the region's lists, names and counts together, which keeps them consistent with one
// another. The argument's vectors are moved from and must not be relied on afterwards.
void TakeConditionLists(TRegionBase& r, TConditionLists&& l) {
    ForEachListField(r, l, [](auto& to, auto& from) { to = std::move(from); });
}

// The end of the file is tested before the read, so a file cut short is reported with its name and
// last line number. The text of the name itself is not checked.
std::string ReadNameLine(solver::RegionFileReader& f) {
    if (f.Eof())
        throw platform::InputError("Файл «" + f.Name() + "» обрывается после строки " +
                                   std::to_string(f.LineNumber()) + ": нет имени условия");
    return f.ReadLine();
}

// E holds the temperature here. The three values agree through the ideal gas law: 101320 / (287 *
// 288) is about 1.226.
TFullCondition DefaultInitialCondition() {
    TFullCondition c;
    c.E = 288;
    c.P = 101320;
    c.R = 1.225;
    return c;
}

}  // namespace editor
