/*
 * Converts the solver's small settings structures to and from plain text, one value a line, and
 * reads the division list. The lines carry no names, so position alone gives a value its meaning,
 * and each writer and its reader must go through the fields in the same order. Callers supply the
 * open reader or writer, except for ReadDivisionList, which opens its file itself. Section lists
 * go through a shared pair of helpers that keep the count and the entries consistent.
 */
#include "solver/control/SolverParameterFiles.h"

#include "platform/Errors.h"

namespace solver {

namespace {

void WriteSections(platform::TextWriter& f, int count, const std::vector<int>& sections) {
    f.WriteInt(count);
    for (int n = 1; n <= count; ++n)
        f.WriteInt(static_cast<std::size_t>(n) < sections.size() ? sections[static_cast<std::size_t>(n)] : 0);
}

// A list is taken whole or not at all: a refused count or entry leaves the
// count and its entries as they were, one entry more than the count.
void ReadSections(platform::TextReader& f, int& count, std::vector<int>& sections) {
    // The limit is checked before the vector is sized, so a damaged count is refused without
    // allocating for it.
    const int read = f.ReadInt();
    if (read > kMaxAutoSaveSections)
        throw platform::InputError("Файл " + f.Name() + ", строка " + std::to_string(f.LineNumber()) +
                                   ": недопустимое количество сечений " + std::to_string(read));
    // A negative count is stored as read but gives no entries: -2 leaves the count at -2 and the
    // vector at its single unused entry 0.
    const int n = read > 0 ? read : 0;
    std::vector<int> entries(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) entries[static_cast<std::size_t>(i)] = f.ReadInt();
    // Count and entries are assigned only after the last ReadInt has succeeded; assigning earlier
    // would leave them out of step when an entry is malformed.
    count = read;
    sections = std::move(entries);
}

}  // namespace

// The order here is the file format and differs from the order of the struct: the section quantity
// flags come before the periods, and the sections period before the fields period. Any reordering
// must be made in ReadAutoSaveSettings too.
void WriteAutoSaveSettings(platform::TextWriter& f, const TAutoSaveSettings& s) {
    for (bool flag : {s.AutoSaving, s.AutoSavingFiles, s.AutoSavingFields, s.AutoSavingSections, s.ASF_VelocitySections,
                      s.ASF_TemperatureSections, s.ASF_PressureSections, s.ASF_PlotnostSections})
        f.WriteBoolLine(flag);
    for (int period :
         {s.AutoSavingPeriod, s.AutoSavingFilesPeriod, s.AutoSavingSectionsPeriod, s.AutoSavingFieldsPeriod})
        f.WriteInt(period);
    f.WriteLine(s.ASF_FileName);
    for (bool flag : {s.ASF_VelocityFields, s.ASF_TemperatureFields, s.ASF_PressureFields, s.ASF_PlotnostField})
        f.WriteBoolLine(flag);
    WriteSections(f, s.ASF_NumberSectionX, s.ASF_SectionX);
    WriteSections(f, s.ASF_NumberSectionY, s.ASF_SectionY);
    WriteSections(f, s.ASF_NumberSectionZ, s.AsF_SectionZ);
    f.WriteLine(s.ASF_FieldFileName);
    f.WriteLine(s.ASF_SectionFileName);
}

void ReadAutoSaveSettings(platform::TextReader& f, TAutoSaveSettings& s) {
    // The loops run over pointers so that each line read lands in the member itself; a list of
    // plain values would only fill copies.
    for (bool* flag :
         {&s.AutoSaving, &s.AutoSavingFiles, &s.AutoSavingFields, &s.AutoSavingSections, &s.ASF_VelocitySections,
          &s.ASF_TemperatureSections, &s.ASF_PressureSections, &s.ASF_PlotnostSections})
        f.ReadBoolLine(*flag);
    for (int* period :
         {&s.AutoSavingPeriod, &s.AutoSavingFilesPeriod, &s.AutoSavingSectionsPeriod, &s.AutoSavingFieldsPeriod})
        *period = f.ReadInt();
    s.ASF_FileName = f.ReadLine();
    for (bool* flag : {&s.ASF_VelocityFields, &s.ASF_TemperatureFields, &s.ASF_PressureFields, &s.ASF_PlotnostField})
        f.ReadBoolLine(*flag);
    ReadSections(f, s.ASF_NumberSectionX, s.ASF_SectionX);
    ReadSections(f, s.ASF_NumberSectionY, s.ASF_SectionY);
    ReadSections(f, s.ASF_NumberSectionZ, s.AsF_SectionZ);
    s.ASF_FieldFileName = f.ReadLine();
    s.ASF_SectionFileName = f.ReadLine();
}

void WriteAutoLoadSettings(platform::TextWriter& f, const TAutoLoadSettings& s, int typeTask) {
    f.WriteBoolLine(s.AutoLoading);
    f.WriteLine(s.ALF_FileName);
    f.WriteInt(typeTask);
}

// The task type is handed back instead of being stored in the settings, just as
// WriteAutoLoadSettings takes it as a separate argument.
int ReadAutoLoadSettings(platform::TextReader& f, TAutoLoadSettings& s) {
    f.ReadBoolLine(s.AutoLoading);
    s.ALF_FileName = f.ReadLine();
    return f.ReadInt();
}

void ReadEditorHandOff(platform::TextReader& f, TEditorHandOff& s) {
    f.ReadBoolLine(s.AutoOpeningEditorFile);
    s.AOF_FileName = f.ReadLine();
}

void WriteEditorHandOff(platform::TextWriter& f, const TEditorHandOff& s) {
    f.WriteBoolLine(s.AutoOpeningEditorFile);
    f.WriteLine(s.AOF_FileName);
}

// Read back by ReadEditorHandOff, this gives a cleared flag and an empty file name.
std::string TakenHandOffText() { return "0\r\n\r\n"; }

// With the path operator an absolute fileName would replace the start folder and the parameters
// folder, so a bare file name is expected.
std::filesystem::path SolverParametersPath(const std::filesystem::path& startPath, const std::string& fileName) {
    return startPath / kSolverParametersFolder / fileName;
}

// The list is filled locally and returned at the end, so an exception on any line leaves the
// caller without a half-read list.
TDivisionList ReadDivisionList(const std::filesystem::path& file) {
    platform::TextReader f(file);
    TDivisionList d;
    d.X = f.ReadInt();
    d.Y = f.ReadInt();
    d.Z = f.ReadInt();
    return d;
}

}  // namespace solver
