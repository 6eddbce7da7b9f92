// Writes the seed corpus of every fuzz target: files the programs write
// themselves, from the bundled examples (cut down to a small window of cells,
// so that an input stays quick to read) and from the test fixtures.
//   fuzz-seeds EXAMPLES_FOLDER OUTPUT_FOLDER
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor-geometry-heat/examples/HeatGeometryExamples.h"
#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-heat/region/HeatRegionCell.h"
#include "editor/control/ConditionCommands.h"
#include "editor/control/StatisticBuffer.h"
#include "editor/region/EditorRegionFiles.h"
#include "fuzz/clipvue/ClipFuzzSupport.h"
#include "fuzz/gravitation/model/KnownSystems.h"
#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/FuzzSupport.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/ChargeFile.h"
#include "mechanics/model/GraphParameters.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/control/SolverHelp.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/control/StatisticLists.h"
#include "solver/region/StatisticParameters.h"
#include "solver/render/GraphSettings.h"
#include "tests/editor-geometry-heat/region/HeatRegionFixture.h"
#include "tests/editor/region/EditorFilesFixtures.h"

namespace fs = std::filesystem;
using regionfuzz::RecordStatistics;
using regiontest::RegionProbe;

namespace {
// Set once by main, as an absolute path, before any seed function runs; it stays fixed afterwards,
// so a relative argument keeps its meaning once the program works in another folder.
fs::path out;

// Makes the target's folder when it is not there yet and returns the path of a seed in it. The
// file itself is left to the caller, so a save that throws before it opens its file leaves just
// the folder.
fs::path Seed(const std::string& target, const std::string& name) {
    fs::create_directories(out / target);
    return out / target / name;
}

// The bytes of `text` are the whole seed, so callers spell out the line ends themselves, CRLF or
// LF.
void SeedText(const std::string& target, const std::string& name, const std::string& text) {
    fuzzsupport::WriteText(Seed(target, name), text);
}

// A region that can be cut down to a window of its cells.
class SeedRegion : public RegionProbe {
public:
    // Cells count from 1. The start is clamped into the region first, then the size is cut to what
    // remains: with Nx = 20, a window of 9 from column 16 becomes 5 wide, while one from column -3
    // starts at 1 and keeps all 9. All layers are kept. The region must have at least one cell
    // each way, or the clamps have no valid range.
    void Crop(int i1, int j1, int w, int h) {
        i1 = std::clamp(i1, 1, Nx);
        j1 = std::clamp(j1, 1, Ny);
        w = std::min(w, Nx - i1 + 1);
        h = std::min(h, Ny - j1 + 1);
        // The window is gathered in an array of its own, because Pole is still the source until
        // the last cell is copied.
        solver::TPole cut;
        cut.Allocate(w, h, Nz);
        for (int i = 1; i <= w; ++i)
            for (int j = 1; j <= h; ++j)
                for (int k = 1; k <= Nz; ++k) cut(i, j, k) = Pole(i1 + i - 1, j1 + j - 1, k);
        // Pole, Nx and Ny have to change together: the sizes are the bounds by which the cells are
        // read.
        Pole = std::move(cut);
        Nx = w;
        Ny = h;
    }

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<SeedRegion>(); }
};

// The files a region writes: calculation, field, section and statistics files.
void RegionSeeds(RegionProbe& r, const std::string& stem) {
    r.Save(Seed("fuzz_region_file", stem + ".lpd").string());
    // The two field saves differ in their first and fourth switches, so the field target gets two
    // different selections of one state; the second name keeps the first file from being
    // overwritten.
    r.SaveField(Seed("fuzz_field_file", stem + ".fld").string(), true, true, true, true, false);
    r.SaveField(Seed("fuzz_field_file", stem + "-vp.fld").string(), false, true, true, false, false);
    // Pairs of section type and section number. Type 10 is the one whose number is limited by Nz
    // below, and the one a region of a single layer still gets.
    const int sections[][2] = {{10, 1}, {8, 2}, {9, 2}};
    for (const auto& [type, number] : sections) {
        if (r.GetNz() < 2 && type != 10) continue;
        const int n = type == 10 ? std::min(number, r.GetNz()) : number;
        // A section the region refuses to save is passed over and the remaining ones are still
        // written. Other exceptions travel on to main and end the run.
        try {
            r.SaveSection(Seed("fuzz_section_file", stem + "-" + std::to_string(type) + ".sct").string(), type, n, true,
                          true, true, true, false);
        } catch (const platform::RuntimeError&) {}
    }
    r.SaveExternalDataStatistic(Seed("fuzz_statistics_file", stem + ".dsc").string());
}

// Each calculation file in the folder gives two small regions with all their files; the clip
// headers and the first two frames found are copied as they are. Without the examples folder it
// writes nothing.
void ExampleSeeds(const fs::path& examples) {
    if (!fs::is_directory(examples)) return;
    int n = 0;
    // A directory is listed in no fixed order, so the number in a seed's name tells the examples
    // of one run apart but may belong to another example on another machine.
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".lpd") continue;
        ++n;
        SeedRegion full;
        full.Load(entry.path().string());
        // A window round the first inlet and one round the middle.
        int ci = full.GetNx() / 2, cj = full.GetNy() / 2;
        for (int i = 1; i <= full.GetNx() && ci == full.GetNx() / 2; ++i)
            for (int j = 1; j <= full.GetNy(); ++j)
                if (full.TypeAt(i, j, 1) == solver::kInlet) {
                    // The window below starts at ci - 4 and cj - 3, so it begins in the inlet's
                    // own column and has the inlet in the middle of its seven rows: an inlet at
                    // (1, 20) gives ci = 5 and a window from column 1 and rows 17 to 23. The
                    // search looks at layer 1 alone.
                    ci = i + 4, cj = j;
                    break;
                }
        // For a region of 40 by 30 the second window covers columns 16 to 24 and rows 12 to 18.
        // With no inlet in layer 1, ci and cj still hold the middle and both windows are the same.
        // A start below 1 is left for Crop to clamp.
        const int windows[][2] = {{ci - 4, cj - 3}, {full.GetNx() / 2 - 4, full.GetNy() / 2 - 3}};
        int w = 0;
        for (const auto& [i1, j1] : windows) {
            // Loaded afresh for each window, since Crop throws away the cells outside it.
            SeedRegion r;
            r.Load(entry.path().string());
            r.Crop(i1, j1, 9, 7);
            const std::string stem = "example" + std::to_string(n) + "-" + std::to_string(++w);
            // Crop changes the cells and Nx, Ny and nothing else. Saving the cut region and
            // loading it into a new one gives a region built wholly from the small file, and the
            // seeds are made from that one. The file lies in the working folder, outside the
            // corpus, and is overwritten for each window.
            r.Save((fs::current_path() / "cut.lpd").string());
            SeedRegion cut;
            cut.Load((fs::current_path() / "cut.lpd").string());
            // Only the first window records statistics, so the corpus holds files of the examples
            // with them and without.
            if (w == 1) RecordStatistics(cut, 3, 2, 2);
            RegionSeeds(cut, stem);
        }
    }
    const fs::path clips = examples / "Clips";
    if (!fs::is_directory(clips)) return;
    int frames = 0;
    for (const auto& entry : fs::directory_iterator(clips)) {
        const fs::path p = entry.path();
        // The header numbers go on from the count of calculation files: after five of those, the
        // first header is example-6.phf. Overwriting lets the tool run again into a folder it has
        // already filled.
        if (p.extension() == ".phf")
            fs::copy_file(p, Seed("fuzz_clip_header", "example-" + std::to_string(++n) + ".phf"),
                          fs::copy_options::overwrite_existing);
        // Two frames are enough; they have a counter of their own, which also sets the limit.
        if (p.extension() == ".bmp" && frames < 2)
            fs::copy_file(p, Seed("fuzz_clip_frame", "example-" + std::to_string(++frames) + ".bmp"),
                          fs::copy_options::overwrite_existing);
    }
}

void FixtureRegionSeeds() {
    using regiontest::FileOptions;
    using regiontest::Grid;
    // The fixture layouts of the region tests: versions 0 to 3, a 3-D shell
    // with heat walls and Alfa per wall, every record kind.
    Grid flat = regiontest::Flat(4, 3, {{2, 2}, {3, 2}});
    // One layout written in four versions, so that the reader's branches for each version have a
    // seed to start from.
    for (int version = 0; version <= 3; ++version) {
        FileOptions o;
        o.version = version;
        SeedText("fuzz_region_file", "version" + std::to_string(version) + ".lpd", regiontest::RegionFile(flat, o));
    }
    // A finite speed whose square is not: a temperature no save can write.
    std::string fast = regiontest::RegionFile(flat);
    // Replaces the first such number, all 18 characters of it. If the fixture's number format
    // changes and the text is not found, find returns npos and replace throws, which stops the run
    // instead of writing an ordinary file under this name.
    fast.replace(fast.find("-0.500000000000000"), 18, "-1E200");
    SeedText("fuzz_region_file", "fast.lpd", fast);
    Grid shell = regiontest::ShellGrid(5, 5, 4);
    // The first five marks lie on five different sides of the shell (i = 1, i = 5, j = 1, j = 5
    // and k = 1), the last two in its inside. Each has a type of its own, so one file leads the
    // reader through many record kinds.
    shell(1, 3, 2) = 4;
    shell(5, 3, 2) = 6;
    shell(3, 1, 2) = 7;
    shell(3, 5, 3) = 8;
    shell(3, 3, 1) = 5;
    shell(2, 2, 2) = 9;
    shell(4, 4, 3) = 2;
    FileOptions o;
    o.differAlfa = true;
    // Kept in the working folder because a region loads from a file; the same file is loaded a
    // second time below for the region with statistics.
    const fs::path shellFile = fs::current_path() / "shell.lpd";
    fuzzsupport::WriteText(shellFile, regiontest::RegionFile(shell, o));
    RegionProbe r;
    r.Load(shellFile.string());
    RegionSeeds(r, "shell3d");
    // The known region with other statistics settings: a seed that differs
    // from the region the targets load into only where a mutation may not.
    auto known = regionfuzz::KnownRegion();
    RecordStatistics(*known, 3, 2, 2);
    RegionSeeds(*known, "known-other");
    // A second region from the same file, so that the seeds with statistics differ from shell3d by
    // the recorded steps and settings and not by the layout.
    RegionProbe withStatistics;
    withStatistics.Load(shellFile.string());
    RecordStatistics(withStatistics, 2, 3, 2);
    RegionSeeds(withStatistics, "shell3d-statistics");
    SeedText("fuzz_statistics_file", "not-statistics.dsc", "Version\r\n3\r\n");
}

// The files a heat region writes: calculation, statistics, field and section
// files.
void HeatRegionSeeds(heattest::HeatProbe& r, const std::string& stem) {
    // Each file goes to the heat target that reads its kind. The gas and heat targets have
    // separate folders, so equal stems do not collide.
    r.Save(Seed("fuzz_heat_region_file", stem + ".tpd").string());
    r.SaveExternalDataStatistic(Seed("fuzz_heat_statistics_file", stem + ".dsc").string());
    r.SaveField(Seed("fuzz_heat_field_file", stem + ".fld").string(), true, false, false, false, false);
    // Type 10 comes twice, which is why the file name carries the section number as well as the
    // type.
    const int sections[][2] = {{10, 1}, {10, 2}, {8, 2}, {9, 3}};
    for (const auto& [type, number] : sections) {
        if (r.GetNz() < 2 && type != 10) continue;
        // In a region of one layer both type 10 entries come down to section 1 and to the same
        // name; the second save then writes the same file over the first.
        const int n = type == 10 ? std::min(number, r.GetNz()) : number;
        try {
            r.SaveSection(
                Seed("fuzz_heat_section_file", stem + "-" + std::to_string(type) + "-" + std::to_string(n) + ".sct")
                    .string(),
                type, n, true, true, false, false, false);
        } catch (const platform::RuntimeError&) {}
    }
}

void HeatFixtureSeeds() {
    using heattest::HeatProbe;
    using heattest::HeatRegionLayout;
    // The heat tests' layouts: an insulated plane and volume body, every
    // boundary kind, and the known region with other statistics.
    HeatRegionLayout plane = heattest::ShelledBody(4, 3, 1);
    // The lambda below replaces plane.type and still needs the old function for the cells it does
    // not change. It therefore holds a copy; a call through plane.type would call the lambda
    // itself without end.
    const auto planeShell = plane.type;
    // The body of 4 by 3 with its shell takes 6 by 5 cells, so the three changed cells lie on the
    // left side, the right side and the side j = 1; the rest keep the type the shell gave them.
    plane.type = [planeShell](int i, int j, int k) {
        if (i == 1 && j == 3) return 4;
        if (i == 6 && j == 3) return 6;
        if (i == 3 && j == 1) return 5;
        return planeShell(i, j, k);
    };
    // The column i = 1 is hot and every other cell has its own slightly different value, such as
    // 332 at (3, 2), so cells read in the wrong order show.
    plane.value = [](int i, int j, int) { return i == 1 ? Extended(1500) : Extended(300 + 10 * i + j); };
    HeatRegionLayout warm = heattest::ShelledBody(4, 3, 2);
    // The layer adds halves: (2, 3, 1) gets 323.5 and (2, 3, 2) gets 324, so the files hold values
    // that are not whole numbers too.
    warm.value = [](int i, int j, int k) { return Extended(300 + 10 * i + j + 0.5L * k); };
    const std::pair<const char*, HeatRegionLayout> entries[] = {
        {"plane", plane}, {"warm", warm}, {"known", heatfuzz::KnownLayout()}};
    for (const auto& [name, entry] : entries) {
        // The layout's text goes in as it stands, besides the file the region saves after two
        // steps: one input in the fixture's writing and one in the program's own.
        SeedText("fuzz_heat_region_file", std::string(name) + "-text.tpd", heattest::HeatRegionText(entry));
        HeatProbe r;
        heattest::LoadText(r, heattest::HeatRegionText(entry), "heat.tpd");
        for (int n = 0; n < 2; ++n) r.Step();
        HeatRegionSeeds(r, name);
    }
    auto known = heatfuzz::KnownRegion();
    heatfuzz::RecordStatistics(*known, 3, 2, 2);
    HeatRegionSeeds(*known, "known-other");
    // Saved without a step, so these files hold the state just as it was loaded.
    HeatProbe cut;
    heattest::LoadText(cut, heattest::HeatRegionText(heattest::ShelledBody(3, 2, 2)), "cut.tpd");
    HeatRegionSeeds(cut, "smaller");
    SeedText("fuzz_heat_statistics_file", "not-statistics.dsc", "Version\r\n3\r\n");
}

// Fills settings with probes of both kinds and nearly every switch on, writes them in each form,
// and then makes the seeds of the solver's other small parameter files from settings built the
// same way.
void SettingsSeeds() {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 3;
    for (const solver::GasQuantity q : {solver::kQuantityT, solver::kQuantityP}) {
        solver::GasProbeSettings& g = s.Gas[q];
        g.STCWriteGas = g.STCWriteGasVolume = true;
        g.STCNumGasPoint = 2;
        // Probe lists count from 1: the empty first element fills index 0 and is not part of the
        // number, so three elements here go with a number of 2. The volume list and the solid
        // points follow the same rule.
        g.STCGasPoints = {{}, {1, 2, 1}, {3, 3, 1}};
        g.STCNumGasVolume = 1;
        g.STCGasVolumes = {{}, {1, 1, 1, 4, 4, 1}};
    }
    s.SolidStatistic = true;
    s.SolidStatisticPeriod = 2;
    s.STCWriteSolidVolumeT = true;
    s.STCNumSolidPointT = 1;
    s.STCSolidPointsT = {{}, {2, 2, 2}};
    s.NonWriteGasT = s.NonWriteSolidT = s.NonWriteHeatFlows = s.WriteHeatFlows = true;
    s.HeatFlowsPeriod = 4;
    // Both targets get the same text, with the gas and the solid settings in it, so each reader
    // also meets the settings of the other kind.
    for (const char* target : {"fuzz_statistic_parameters", "fuzz_heat_statistic_parameters"}) {
        SeedText(target, "full.stc", solver::StatisticParametersText(s, solver::StatisticForm::Full));
        SeedText(target, "short.txt", solver::StatisticParametersText(s, solver::StatisticForm::Short));
        SeedText(target, "off.txt", "0\r\n");
    }
    // What the known regions' loads write into the working folder.
    const fs::path written = fs::current_path() / solver::kStatisticParametersFile;
    // Called for the file it leaves in the working folder; the region itself is dropped at once.
    // The copy has to be taken before the heat region is made, which writes a file of the same
    // name.
    regionfuzz::KnownRegion();
    fs::copy_file(written, Seed("fuzz_statistic_parameters", "from-region.txt"), fs::copy_options::overwrite_existing);
    heatfuzz::KnownRegion();
    fs::copy_file(written, Seed("fuzz_heat_statistic_parameters", "from-region.txt"),
                  fs::copy_options::overwrite_existing);

    solver::TAutoSaveSettings a;
    a.AutoSaving = a.AutoSavingFields = a.AutoSavingSections = true;
    a.AutoSavingPeriod = 50;
    a.AutoSavingFieldsPeriod = 10;
    a.ASF_FileName = "Расчет";
    a.ASF_FieldFileName = "Поле";
    a.ASF_SectionFileName = "Сечение";
    // Section lists also count from 1: the number 2 with {0, 4, 9} means sections 4 and 9, and the
    // 0 in front only fills index 0.
    a.ASF_NumberSectionX = 2;
    a.ASF_SectionX = {0, 4, 9};
    a.ASF_NumberSectionZ = 1;
    a.AsF_SectionZ = {0, 2};
    // This text is used again below, in front of the typed edits and for the section saves, so
    // nothing more may be written to w.
    platform::TextWriter w;
    solver::WriteAutoSaveSettings(w, a);
    SeedText("fuzz_solver_parameter_files", "AutoSaveParameters.txt", w.Text());
    // The auto-save dialog: the file, then the periods and edits typed; the
    // run's section saves: lists inside and outside the known heat region.
    const std::string edits[] = {"50\n0\n10\n5\nX\nA\nS2 3\nZ\nA\n2\n",
                                 "1\n2\n3\n4\nY\nA\nA\nS0 9\nS1  \nR\nC\nX\nS1 x\n",
                                 "100\n\n10\n10\nZ\nA\n-1\n"};
    int edit = 0;
    // The input is the file's text, a NUL byte and the typed lines. The NUL is built as a string
    // of one character, because appending the literal "\0" would add nothing.
    for (const std::string& e : edits)
        SeedText("fuzz_auto_save_editor", "edit-" + std::to_string(++edit) + ".txt", w.Text() + std::string(1, '\0') + e);
    SeedText("fuzz_auto_save_editor", "file-only.txt", w.Text());
    // Starts from the settings above and changes the section lists and the quantities to save. The
    // real entries are 1, 6, 7 for X, then 2 and 0 for Y, then 2 and 4 for Z; the 0 as a second Y
    // entry lies below the first cell.
    solver::TAutoSaveSettings sections = a;
    sections.ASF_TemperatureSections = sections.ASF_VelocitySections = true;
    sections.ASF_NumberSectionX = 3;
    sections.ASF_SectionX = {0, 1, 6, 7};
    sections.ASF_NumberSectionY = 2;
    sections.ASF_SectionY = {0, 2, 0};
    sections.ASF_NumberSectionZ = 2;
    sections.AsF_SectionZ = {0, 2, 4};
    platform::TextWriter ws;
    solver::WriteAutoSaveSettings(ws, sections);
    SeedText("fuzz_auto_save_sections", "AutoSaveParameters.txt", ws.Text());
    SeedText("fuzz_auto_save_sections", "AutoSaveParameters-written.txt", w.Text());
    platform::TextWriter none;
    // Settings as constructed, with nothing switched on by this function, give the plain form of
    // the same file.
    solver::WriteAutoSaveSettings(none, {});
    SeedText("fuzz_solver_parameter_files", "AutoSaveParameters-default.txt", none.Text());
    platform::TextWriter l;
    solver::WriteAutoLoadSettings(l, {true, "../Examples/Ударная волна.lpd"}, 1);
    SeedText("fuzz_solver_parameter_files", "AutoLoadParameters.txt", l.Text());
    SeedText("fuzz_solver_parameter_files", "AutoOpeningEditorFile.txt", "1\r\nОбласть.lpd\r\n");
    SeedText("fuzz_solver_parameter_files", "taken.txt", solver::TakenHandOffText());
    SeedText("fuzz_statistic_lists", "LSP.txt",
             "2\r\n5\r\n6\r\n1\r\n2\r\n3\r\n1\r\n1\r\n1\r\n1\r\n1\r\n4\r\n4\r\n1\r\n");
    SeedText("fuzz_statistic_lists", "STP.txt", "1\r\n0\r\n1\r\n");
    // One file name on each line. Among them are a decimal comma, an exponent, a capital letter, a
    // name with no number, 1e400, which is beyond the range of a double, nan, and at the end two
    // bytes that occur in no valid UTF-8 text.
    SeedText("fuzz_saved_file_list", "series.txt",
             "поле\nполе 0,0005.fld\nполе 3E-6.fld\nполе 0,001.fld\nПоле 2.fld\nполе.fld\nсечение Z=3 12,5 мкс.scn\n"
             "поле 1e400.fld\nполе nan.fld\n\xff\xfe.fld\n");

    // Each settings file is filed under its own name with its own default settings, so a new entry
    // in kAllSettingsFiles gets a seed without a change here.
    for (const solver::TSettingsFile file : solver::kAllSettingsFiles)
        SeedText("fuzz_graph_settings", solver::SettingsFileName(file),
                 solver::SettingsFileText(file, solver::DefaultDrawSettings(file)));
}

void ClipSeeds() {
    SeedText("fuzz_clip_header", "known.phf", "Clips\r\nKnown\r\n3\r\n");
    SeedText("fuzz_clip_header", "input-stem.phf", "Clips\r\nInput\r\n1\r\n");
    // Only the first line needs the encoding; the rest is ASCII and has the same bytes in both.
    SeedText("fuzz_clip_header", "cp1251.phf", platform::Utf8ToCp1251("Клипы") + "\r\nKnown\r\n2\r\n");
    const std::pair<QImage::Format, const char*> formats[] = {{QImage::Format_Mono, "mono"},
                                                              {QImage::Format_Indexed8, "indexed8"},
                                                              {QImage::Format_RGB888, "rgb24"},
                                                              {QImage::Format_ARGB32, "argb32"}};
    for (const auto& [format, name] : formats) {
        // Drawn in RGB32 and converted afterwards, since setPixel on an indexed image takes a
        // colour index and not a colour. Five pixels make an odd row: at three bytes a pixel it
        // has 15 bytes, which a BMP file pads to 16.
        QImage image(5, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(50 * x, 80 * y, 30));
        image.convertTo(format);
        image.save(QString::fromStdString(Seed("fuzz_clip_frame", std::string(name) + ".bmp").string()), "BMP");
    }
}
void GravitationSeeds() {
    using namespace gravitation;
    using gravitationfuzz::KnownRecording;
    using gravitationfuzz::KnownSystem;
    // Each value gives three body files and three recordings. Two of the recording kinds share the
    // extension .dpc, and the plane- prefix keeps them from overwriting each other.
    for (const int moving : {0, 1, 3}) {
        const std::string n = std::to_string(moving);
        SeedText("fuzz_body_files", "system-" + n + ".pl3d", BodyFileText(KnownSystem<TSystem3D>(moving)));
        SeedText("fuzz_body_files", "plane-" + n + ".pld", PlaneBodyFileText(KnownSystem<TPlaneSystem>(moving)));
        SeedText("fuzz_body_files", "charges-" + n + ".pld", ChargeFileText(KnownSystem<TChargeSystem>(moving)));
        SeedText("fuzz_recordings", "recording-" + n + ".dpc3", KnownRecording<TGravity3D>(moving, 2).RecordFileText());
        SeedText("fuzz_recordings", "recording-" + n + ".dpc",
                 KnownRecording<TElectrostatic>(moving, 2).RecordFileText());
        SeedText("fuzz_recordings", "plane-recording-" + n + ".dpc",
                 KnownRecording<TGravityPlane>(moving, 2).RecordFileText());
    }
}

// The plane program's marker and English list as they are installed, and
// a short list.
void PlaneLanguageSeeds(const fs::path& sources) {
    // The installed files are copied byte for byte, so the seeds keep whatever encoding and line
    // ends the program really meets.
    const fs::path parameters = sources / "gravitation-plane" / "parameters";
    for (const char* name : {"base.txt", "f1"})
        SeedText("fuzz_plane_language_files", name, platform::ReadFileBytes(parameters / name));
    SeedText("fuzz_plane_language_files", "short", "Open\r\n-\r\nSave\r\n");
}

// The geometry editor's marker and English list as they are installed, and
// a short list.
void GeometryLanguageSeeds(const fs::path& sources) {
    const fs::path parameters = sources / "editor-geometry" / "parameters";
    for (const char* name : {"base.txt", "f1"})
        SeedText("fuzz_geometry_language_files", name, platform::ReadFileBytes(parameters / name));
    // The second entry is empty, which a reader that skips blank lines would count differently.
    SeedText("fuzz_geometry_language_files", "short", "Create\r\n\r\nOpen\r\n");
}

// The plot-bounds file as the plot windows write it, and as other writers
// may leave it: LF line ends, blanks, a cut-off file, a word among the
// numbers, flags other than 0 and 1.
void GraphBoundsSeeds() {
    using mechanics::TGraphBounds;
    // Five numbers and two flags, the same seven values the hand-written files below give one to a
    // line. These three go through the program's own writer and the others do not, so both styles
    // are in the corpus.
    const std::pair<const char*, TGraphBounds> written[] = {
        {"whole-range.txt", {0, 10, -1, 1, 0, true, true}},
        {"fixed-window.txt", {12.5, 17.5, -0.002, 0.003, 5, false, false}},
        {"large.txt", {0, 600, -1.5e6, 2.25e7, 30, true, false}},
    };
    for (const auto& [name, bounds] : written)
        SeedText("fuzz_graph_bounds", name, mechanics::GraphParametersText(bounds));
    SeedText("fuzz_graph_bounds", "lf.txt", "0\n20\n-3\n3\n4\n0\n1\n");
    // Has text after a number, an empty line between values and blanks in front, while the seven
    // values themselves are complete.
    SeedText("fuzz_graph_bounds", "blanks.txt", "  1.5 rest\r\n\r\n 2.5\r\n-1E-3\r\n1E-3\r\n0\r\n 1\r\n0\r\n");
    SeedText("fuzz_graph_bounds", "cut-off.txt", "0\r\n10\r\n-1\r\n");
    SeedText("fuzz_graph_bounds", "word.txt", "0\r\n10\r\nнет\r\n1\r\n0\r\n1\r\n1\r\n");
    SeedText("fuzz_graph_bounds", "other-flags.txt", "0\r\n10\r\n-1\r\n1\r\n0\r\n2\r\n-1\r\n");
}

// The help-link list the solvers write, lists with blanks, a program and a
// NUL; the text export's description; division lists; help documents.
void HelpSeeds(const fs::path& sources) {
    // The links count from 1 up to and including kHelpLinkCount, so index 0 is left out of the
    // file.
    std::string fh;
    for (int n = 1; n <= solver::kHelpLinkCount; ++n)
        fh += solver::DefaultHelpLinks()[static_cast<std::size_t>(n)] + "\r\n";
    SeedText("fuzz_help_links", "fh", fh);
    SeedText("fuzz_help_links", "local",
             "doc.html\r\n  notes.pdf \r\n\r\ntool.sh\r\nsub\\page.htm\r\nhttps://example.org/a\r\n");
    // The length is given because the text has a NUL after tool.sh: built from the bare literal,
    // the string would end after 7 characters instead of 35. An edit of the text must change the
    // number too.
    SeedText("fuzz_help_links", "nul", std::string("tool.sh\0x.html\nfile://sub/page.htm\n", 35));
    SeedText("fuzz_save_information", "SaveInformation.txt", solver::SaveInformationText());
    SeedText("fuzz_division_list", "split.dvn", "2\r\n1\r\n3\r\n");
    SeedText("fuzz_division_list", "short.dvn", "2\n");
    for (const char* page : {"index.html", "shock-wave.html"})
        SeedText("fuzz_document_title", page, platform::ReadFileBytes(sources / "help" / page));
}
}  // namespace

// The editor's files: region files of both DifferAlfa states and an old
// one, a library of every kind, a converter grid and divisions.
void EditorSeeds() {
    const fs::path folder = fuzzsupport::EnterWorkFolder();
    for (const bool differAlfa : {false, true}) {
        editor::TRegionCell r;
        // Tied to r while r is still empty; the saves below write what KnownRegion puts into it
        // afterwards.
        editor::TRegionFiles files(r);
        editortest::KnownRegion(r, differAlfa);
        // Put in place before the save, so that both region files are written beside the same
        // known statistics settings and not beside what an earlier seed function left there.
        solver::SaveStatisticParametersFile(folder / solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        const std::string stem = differAlfa ? "alfa" : "plain";
        files.SaveRegion(Seed("fuzz_editor_region_file", stem + ".dhp").string());
        files.SaveNameBoundaryConditions(Seed("fuzz_editor_condition_library", stem + ".nbc").string(), true,
                                         differAlfa, true, true, true, true, true, true);
    }
    // Begins directly with numbers, without the line "Version" that opens version1.rgm further
    // down.
    SeedText("fuzz_editor_region_file", "version0.dhp",
             "3\r\n1\r\n1\r\n1\r\n-1\r\n1\r\n0\r\n1\r\n-1\r\n1\r\n1\r\n1\r\n1\r\n"
             " 1.0E-0002\r\n 1.0E-0002\r\n 1.0E-0002\r\n 1.0E-0006\r\n 1.2E+0003\r\n 2.2E-0001\r\n"
             "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // The heat editor's .dtr files take the same reader: a small walled box
    // with hot cells, a wall grain and the second phase due.
    {
        // A fixed seed, set before the region is made, so that what is drawn from it does not
        // change from run to run.
        editor_heat::TRegionCell heat;
        heat.Seed = 1;
        heat.CreateRegion(12, 10, 1, editor::kShellRegion, editor_heat::kHeatWall, 0.1, 0.1, 0.1, 1e-5);
        // Sixteen hot cells next to the left wall of a 12 by 10 box; the single wall cell at (8,
        // 5) touches no side and so stands as a grain.
        for (int y = 4; y <= 7; ++y)
            for (int x = 2; x <= 5; ++x) heat.Pole.TypeCell(x, y, 1) = editor_heat::kHotCell;
        heat.Pole.TypeCell(8, 5, 1) = editor_heat::kHeatWall;
        heat.CellStep();
        // The loop above left its statistics settings in the working folder; they are taken away
        // so that the heat file is saved without them. Removing a file that is not there is no
        // error.
        fs::remove(folder / solver::kStatisticParametersFile);
        editor::TRegionFiles(heat).SaveRegion(Seed("fuzz_editor_region_file", "heat.dtr").string());
    }
    // The first three numbers multiply to the count of those that follow: 3 x 2 x 1 gives six
    // here, and 3 x 3 x 2 gives eighteen in the next seed. A seed edited by hand should keep this.
    SeedText("fuzz_editor_grid_data", "GridData.txt", "3 2 1 1 0 0 1 8 8 ");
    SeedText("fuzz_editor_grid_data", "cube.txt", "3 3 2 1 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 1 1 ");
    // In the division seeds the first three numbers multiply to the number of groups of six that
    // follow, and a group reads as three pairs from low to high. In three.txt the groups begin 1
    // 2, 3 4 and 5 6 and then all go on with 1 5 and 1 4.
    SeedText("fuzz_editor_division_file", "one.txt", "1\r\n1\r\n1\r\n1\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
    SeedText("fuzz_editor_division_file", "three.txt",
             "3\r\n1\r\n1\r\n1\r\n2\r\n1\r\n5\r\n1\r\n4\r\n3\r\n4\r\n1\r\n5\r\n1\r\n4\r\n"
             "5\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
    SeedText("fuzz_editor_division_file", "layers.txt",
             "1\r\n1\r\n2\r\n1\r\n6\r\n1\r\n5\r\n1\r\n2\r\n1\r\n6\r\n1\r\n5\r\n3\r\n4\r\n");
}

// What the editor's condition and probe commands write: a library of named
// conditions given by the commands, the statistics buffer's LSP.txt and the
// settings of probes picked on a section.
void EditorCommandSeeds() {
    editor::TRegionCell r;
    r.CreateRegion(10, 8, 1, editor::kShellRegion, editor::kAutomatonWall, 0.1, 0.1, 0.1, 1e-5);
    editor::TOperations journal(r);
    editor::TEngineRandom random(1);
    // A fixed seed again, so that the painter gets the same random numbers in every run.
    editor::TCellPainter painter(r, journal, random);
    editor::TEditContext ctx;
    ctx.TypeMouse = editor::kToolSelection;
    painter.Begin(ctx);
    editor::TConditionCommands commands(r, painter);
    // The shape spans the whole box of 10 by 8. The wall type chosen here serves the opening; it
    // is switched to gas cells before the other two conditions are given, so the order of these
    // lines matters.
    commands.Shape = {1, 10, 1, 8, editor::kAutomatonWall, false};
    commands.SetOpeningCondition(288, 101320, true, 0, "окружение");
    commands.Shape.SelectionType = editor::kGasCell;
    commands.SetSimpleCondition(30, 0, 0, 288, 101320, 1.225, true, 0, "поток");
    commands.SetInitialCondition(0, 0, 0, 300, 101320, 1.2, true, 0, "начало");
    editor::TRegionFiles(r).SaveNameBoundaryConditions(Seed("fuzz_editor_condition_library", "commands.nbc").string(),
                                                       true, false, true, true, true, true, true, true);
    editor::TStatisticBuffer buffer;
    buffer.AddPoint({3, 4, 1});
    buffer.AddVolume(editor::StatisticVolumeOfDrag({}, 6, 9, 2, 5));
    // From here on a point is given with an index, 1, so that the buffer's replacing is used as
    // well as its adding.
    buffer.Replace = true;
    buffer.AddPoint({2, 2, 1}, 1);
    platform::TextWriter lsp;
    solver::WriteLSP(lsp, buffer.Lists());
    SeedText("fuzz_statistic_lists", "buffer-LSP.txt", lsp.Text());
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 10;
    solver::GasProbeSettings& t = s.Gas[solver::kQuantityT];
    t.STCWriteGas = t.STCWriteGasVolume = true;
    t.STCNumGasPoint = buffer.NumberPoint();
    // One empty element is put at index 0 first, so that the buffer's point n lands at index n, as
    // the settings count them. Without it the number and the list would be one apart. The volumes
    // are copied the same way.
    t.STCGasPoints.assign(1, {});
    for (const common::StatisticPoint& p : buffer.Lists().Points) t.STCGasPoints.push_back(p);
    t.STCNumGasVolume = buffer.NumberVolume();
    t.STCGasVolumes.assign(1, {});
    for (const common::StatisticVolume& v : buffer.Lists().Volumes) t.STCGasVolumes.push_back(v);
    SeedText("fuzz_statistic_parameters", "editor-probes.stc",
             solver::StatisticParametersText(s, solver::StatisticForm::Full));
}

// The geometry editors' files: the example geometry files cut down to a
// corner of their cells, the known region's of both DifferAlfa states, a
// text geometry and an overlay; their library and division seeds go to the
// shared targets.
void GeometrySeeds(const fs::path& examples) {
    const fs::path folder = fuzzsupport::EnterWorkFolder();
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".rgm") continue;
        // A whole example is 30-120 KB: the target would read a few hundred
        // of them a second. Its conditions and layout survive the cut.
        editor_geometry::TRegionCell r;
        editor_geometry::TRegionFiles files(r);
        const std::string name = entry.path().filename().string();
        // The size is changed only when the load went through. An example of 40 by 8 by 1 becomes
        // 12 by 8 by 1, since a side already small enough is kept. One that fails is named on
        // stderr and skipped; the other seeds are still made and the exit code is not changed by
        // it.
        if (fuzzsupport::Refused([&] { files.LoadRegion(entry.path().string()); }) ||
            !r.ChangeSize(std::min(r.GetNx(), 12), std::min(r.GetNy(), 12), std::min(r.GetNz(), 3))) {
            std::fprintf(stderr, "fuzz-seeds: %s does not open\n", name.c_str());
            continue;
        }
        files.SaveRegion(Seed("fuzz_geometry_region_file", name).string());
    }
    for (const bool differAlfa : {false, true}) {
        editor_geometry::TRegionCell r;
        editor_geometry::TRegionFiles files(r);
        editortest::KnownRegion(r, differAlfa);
        solver::SaveStatisticParametersFile(folder / solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        const std::string stem = differAlfa ? "geometry-alfa" : "geometry-plain";
        files.SaveRegion(Seed("fuzz_geometry_region_file", stem + ".rgm").string());
        files.SaveNameBoundaryConditions(Seed("fuzz_editor_condition_library", stem + ".nbc").string(), true, false,
                                         true, true, false, false, false, false);
        // Old marks are cleared first, so that the text written next marks two cells and no
        // others.
        r.ClearMarking();
        r.Pole.marked(2, 2, 2) = r.Pole.marked(3, 3, 3) = true;
        files.SaveToTextMarkedAsSolidBoundary();
        // Read back at once, because the next round writes the same file name again. The one text
        // serves both targets, which read it in different ways.
        const std::string marked = platform::ReadFileBytes(editor_geometry::kMarkedCellsFile);
        SeedText("fuzz_geometry_solid_boundary", stem + ".txt", marked);
        SeedText("fuzz_geometry_text_region", stem + ".txt", marked);
    }
    // Sizes 2, 2 and 1, and then four cell values.
    SeedText("fuzz_geometry_text_region", "square.txt", "2\r\n2\r\n1\r\n0\r\n1\r\n3\r\n260\r\n");
    SeedText("fuzz_geometry_solid_boundary", "larger.txt",
             "7\r\n1\r\n1\r\n1\r\n0\r\n1\r\n2\r\n3\r\n1\r\n1\r\n");
    // Written out by hand in the older version 1 layout, which the writers used above do not
    // produce here; the condition's name near the end is not ASCII.
    SeedText("fuzz_geometry_region_file", "version1.rgm",
             "Version\r\n1\r\n2\r\n1\r\n1\r\n1\r\n1\r\n1\r\n-5\r\n1\r\n1\r\n1\r\n"
             " 1.0E-0002\r\n 1.0E-0002\r\n 1.0E-0002\r\n 1.0E-0006\r\n 1.2E+0003\r\n 2.2E-0001\r\n"
             "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
             " 0.0E+0000\r\n 0.0E+0000\r\n 0.0E+0000\r\n 3.0E+0002\r\n 1.0E+0005\r\n 1.2E+0000\r\n"
             "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nгаз\r\n1\r\n");
    SeedText("fuzz_editor_grid_data", "geometry-box.txt", "3 1 2 1 1 0 0 1 1 ");
    SeedText("fuzz_editor_division_file", "geometry-halves.txt",
             "1\r\n2\r\n1\r\n1\r\n6\r\n1\r\n2\r\n1\r\n4\r\n1\r\n6\r\n3\r\n5\r\n1\r\n4\r\n");
}

// The heat geometry file: small heat regions (a plane square with every
// boundary kind, a volume one, the known region as heat, the heat examples)
// and a gas geometry
// file, which the heat reader refuses; a few cells each, so that the
// target reads many a second.
void HeatGeometrySeeds() {
    using namespace editor_geometry_heat;
    fuzzsupport::EnterWorkFolder();
    TRegionCell square;
    TRegionFiles squareFiles(square);
    // The functions before this one leave statistics settings in the working folder; they are
    // cleared ahead of the first save.
    squareFiles.ClearStatisticParameters();
    heatgeometrytest::SmallSquare(square);
    squareFiles.SaveRegion(Seed("fuzz_heat_geometry_region_file", "square.rgm").string());

    TRegionCell body;
    TRegionFiles bodyFiles(body);
    editortest::NewRegion(body, 4, 3, 3);
    // The order is what shapes the body: the whole box is painted as shell first, the two inner
    // cells (2, 2, 2) and (3, 2, 2) are then made solid, and three single shell cells get their
    // own kinds last. The box painted later would cover them all.
    editortest::PaintBox(body, 1, 4, 1, 3, 1, 3, kAdiabatic);
    editortest::PaintBox(body, 2, 3, 2, 2, 2, 2, kSolidBody,
                         editortest::AddFull(body, editor::kSimpleKind, editortest::Full(0, 0, 0, 320, 0, 0), "тело"));
    editortest::Paint(body, 1, 2, 2, kHeatFlow, editortest::AddFull(body, editor::kInletKind, editortest::Full(0, 0, 0, 900, 0, 0)));
    editortest::Paint(body, 4, 2, 2, kTemperature, editortest::AddThermalWall(body, 350, 0, "горячая"));
    editortest::Paint(body, 2, 1, 2, kTempAlfa, editortest::AddFull(body, editor::kOutletKind, editortest::Full(15, 0, 0, 290, 0, 0)));
    bodyFiles.SaveRegion(Seed("fuzz_heat_geometry_region_file", "body.rgm").string());

    TRegionCell known;
    TRegionFiles knownFiles(known);
    editortest::KnownRegion(known, false);
    knownFiles.SaveRegion(Seed("fuzz_heat_geometry_region_file", "known.rgm").string());

    // The heat solver's examples as heat geometry files, cut down to a
    // corner of their cells.
    for (const solver_heat::THeatExample& example : solver_heat::HeatExamples()) {
        TRegionCell task;
        TRegionFiles taskFiles(task);
        RegionFromHeatLayout(example.Region, task);
        // At most 6 by 6 by 2 cells stay; a smaller example keeps its own size.
        task.ChangeSize(std::min(task.Nx, 6), std::min(task.Ny, 6), std::min(task.Nz, 2));
        taskFiles.SaveRegion(Seed("fuzz_heat_geometry_region_file", ExampleGeometryName(example.File)).string());
    }

    // Built and saved with the gas editor's own types but filed under the heat target, so that the
    // refusal has a well-formed file to start from.
    editor_geometry::TRegionCell gas;
    editor_geometry::TRegionFiles gasFiles(gas);
    editortest::NewRegion(gas, 3, 2, 1);
    gas.DifferAlfa = true;
    gasFiles.SaveRegion(Seed("fuzz_heat_geometry_region_file", "gas.rgm").string());
}

// Returns 0 when all seeds are written, 1 when a seed function threw and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds EXAMPLES_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // Both paths are made absolute before the working folder is entered; later a relative one
    // would be looked up from there.
    const fs::path examples = fs::absolute(argv[1]);
    out = fs::absolute(argv[2]);
    fuzzsupport::EnterWorkFolder();
    // The first exception ends the run: the seeds written up to then stay in the output folder and
    // the functions after it do not run.
    try {
        FixtureRegionSeeds();
        HeatFixtureSeeds();
        ExampleSeeds(examples);
        SettingsSeeds();
        ClipSeeds();
        GravitationSeeds();
        // The language and help seeds are read from folders beside the examples folder, so
        // EXAMPLES_FOLDER has to be the one inside the source tree and not a copy elsewhere.
        GeometryLanguageSeeds(examples.parent_path());
        PlaneLanguageSeeds(examples.parent_path());
        GraphBoundsSeeds();
        HelpSeeds(examples.parent_path());
        EditorSeeds();
        EditorCommandSeeds();
        GeometrySeeds(examples);
        HeatGeometrySeeds();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
