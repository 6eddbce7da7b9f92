// Every save of the suite under the file faults a user meets: a read-only
// folder, a read-only file as its owner, a folder in the way, a full and a
// nearly full disk (stood in for by a file-size limit), a link into a
// read-only folder, and a value no reader takes. Each save fails with an
// error naming its file, the old file stays byte for byte, and nothing is
// left beside it; where nothing is in the way the file it writes opens
// again, also through a link, which stays a link. A save of several files
// (the parallel calculation set) meets the fault at its last file and
// leaves every old file of the set as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"
#include "fuzz/gravitation/model/KnownSystems.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"
#include "mechanics/model/GraphParameters.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/Canvas.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver/control/StatisticLists.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StatisticParameters.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/render/GraphSettings.h"
#include "tests/editor-geometry-heat/region/HeatRegionFixture.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
// Put into one copy of each kind of data below to make a save that must be refused.
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// One save: the name it writes in the folder it is given, the save, the
// program's reader of it (null for an export no program reads), for a file
// of real numbers the same save holding one that is not finite, and the
// other files of its set.
struct TSave {
    std::string what;
    std::string file;
    std::function<void(const fs::path& folder)> save;
    std::function<void(const fs::path& folder)> open;
    std::function<void(const fs::path& folder)> saveNotFinite;
    // These must keep their old bytes when the save fails at `file`. The default lets an entry
    // without companions stop after five values.
    std::vector<std::string> others = {};
};

std::string path(const fs::path& folder, const char* file) { return (folder / file).string(); }

// The many-body fuzz targets' known system: a few moving bodies round a
// stationary one.
template <class System>
System KnownBodies() {
    return gravitationfuzz::KnownSystem<System>(2);
}

template <class System>
System NotFiniteBodies() {
    // Spoils the second moving body, so the system must have at least two. The first one stays
    // good, and the save has to notice a bad value that comes later in the data.
    System s = KnownBodies<System>();
    s.MovePoints[1].x = kNaN;
    return s;
}

template <class System>
TSave BodySave(const std::string& what, const std::string& file) {
    // The file name is captured by value because the lambdas are kept in the table after this
    // function has returned. Each call builds its system afresh, so one save cannot influence the
    // next.
    return {what, file, [file](const fs::path& d) { gravitation::Save(KnownBodies<System>(), d / file); },
            [file](const fs::path& d) {
                System s;
                gravitation::Load(s, d / file);
            },
            [file](const fs::path& d) { gravitation::Save(NotFiniteBodies<System>(), d / file); }};
}

template <class V>
gravitation::TRecordingOf<V> Recorded(gravitation::TBodySystem<V> s) {
    // Records the state before each of two calculation steps, so the recording begins with the
    // bodies as given and a value that is not finite is in it from the first record. The system
    // comes by value, since the steps change it.
    gravitation::TRecordingOf<V> r;
    for (int n = 0; n < 2; ++n) {
        r.RecordCoordinatesStep(s);
        s.CalculationStep(false);
    }
    return r;
}

template <class V>
TSave RecordingSave(const std::string& what, const std::string& file) {
    using System = gravitation::TBodySystem<V>;
    // Reads into a new, empty recording, so what loads can come from the file alone.
    return {what, file, [file](const fs::path& d) { Recorded<V>(KnownBodies<System>()).SaveRecordData(d / file); },
            [file](const fs::path& d) { gravitation::TRecordingOf<V>().LoadRecordData(d / file); },
            [file](const fs::path& d) { Recorded<V>(NotFiniteBodies<System>()).SaveRecordData(d / file); }};
}

class SuiteSaveFaults : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        // Comes first, because the base class makes the folder that the WriteFile calls below
        // need.
        TempFolderTest::SetUp();
        regiontest::FileOptions options;
        options.dx = options.dy = options.dz = 0.01;
        WriteFile("gas.lpd", regiontest::RegionFile(regiontest::ShellGrid(4, 4, 3), options));
        // gas.lpd stays in the fixture's folder: the reader of the field file loads it again later
        // by this relative name.
        gas.Load("gas.lpd");
        gasNotFinite.Load("gas.lpd");
        // The copy differs from the good region in the time step alone, so a refusal is due to
        // that value and not to the shape of the region.
        gasNotFinite.Set_dt(kNaN);
        heattest::LoadText(heat, heattest::HeatRegionText(heattest::ShelledBody(3, 3, 1)));
        heattest::LoadText(heatNotFinite, heattest::HeatRegionText(heattest::ShelledBody(3, 3, 1)));
        heatNotFinite.Set_dt(kNaN);
        editortest::KnownRegion(editorRegion, true);
        editortest::KnownRegion(editorNotFinite, true);
        editorNotFinite.dt = kNaN;
        // The known region in two blocks along x.
        WriteFile("division.txt", "2\r\n1\r\n1\r\n1\r\n3\r\n1\r\n5\r\n1\r\n4\r\n4\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
        // Both regions get the division, as the parallel save writes p1.lpf and p2.lpf, a file for
        // each of the two blocks, and is tried with the good and with the spoilt region.
        for (editor::TRegionCell* r : {&editorRegion, &editorNotFinite})
            editor::TRegionFiles(*r).LoadDivisionBoundaries("division.txt");
        heatgeometrytest::SmallSquare(heatEditorRegion);
        heatgeometrytest::SmallSquare(heatEditorNotFinite);
        heatEditorNotFinite.dt = kNaN;
    }

    // The editors' saves: their region file, the solvers' calculation
    // files, the parallel set, the condition library and the hand-off.
    std::vector<TSave> EditorSaves() {
        using editor::TRegionFiles;
        const auto files = [](editor::TRegionCell& r) { return TRegionFiles(r); };
        return {
            {"editor region", "e.dhp", [&](const fs::path& d) { files(editorRegion).SaveRegion(path(d, "e.dhp")); },
             [](const fs::path& d) {
                 // A new region, so nothing left from the saved one can hide a gap in the file.
                 editor::TRegionCell r;
                 TRegionFiles(r).LoadRegion(path(d, "e.dhp"));
             },
             [&](const fs::path& d) { files(editorNotFinite).SaveRegion(path(d, "e.dhp")); }},
            {"editor calculation file", "e.lpd",
             [&](const fs::path& d) { SavedCalculation(files(editorRegion), editorRegion, path(d, "e.lpd")); },
             [](const fs::path& d) { solver::TRegionCell().Load(path(d, "e.lpd")); },
             [&](const fs::path& d) { SavedCalculation(files(editorNotFinite), editorNotFinite, path(d, "e.lpd")); }},
            {"heat editor calculation file", "h.tpd",
             [&](const fs::path& d) {
                 SavedCalculation(editor_geometry_heat::TRegionFiles(heatEditorRegion), heatEditorRegion,
                                  path(d, "h.tpd"));
             },
             [](const fs::path& d) { solver_heat::TRegionCell().Load(path(d, "h.tpd")); },
             [&](const fs::path& d) {
                 SavedCalculation(editor_geometry_heat::TRegionFiles(heatEditorNotFinite), heatEditorNotFinite,
                                  path(d, "h.tpd"));
             }},
            {"parallel calculation set", "p2.lpf",
             [&](const fs::path& d) { files(editorRegion).SaveParallelCalculationRegion(path(d, "p")); }, nullptr,
             [&](const fs::path& d) { files(editorNotFinite).SaveParallelCalculationRegion(path(d, "p")); },
             {"p.dvl", "p1.lpf"}},
            {"condition library", "c.nbc",
             [&](const fs::path& d) {
                 // The eight flags are all on, so the file is written with every choice this call
                 // offers.
                 files(editorRegion)
                     .SaveNameBoundaryConditions(path(d, "c.nbc"), true, true, true, true, true, true, true, true);
             },
             [](const fs::path& d) {
                 editor::TRegionCell r;
                 // The library is loaded into a region that has already been set up, and an empty
                 // one is not used here; a small 2 by 2 by 1 region is enough.
                 editortest::NewRegion(r, 2, 2, 1);
                 TRegionFiles(r).LoadNameBoundaryConditions(path(d, "c.nbc"));
             },
             nullptr},
            {"hand-off", solver::kAutoOpeningEditorFile,
             [](const fs::path& d) { editor_geometry::SaveHandOffFile(d / solver::kAutoOpeningEditorFile, "c.lpd"); },
             [](const fs::path& d) {
                 platform::TextReader f(d / solver::kAutoOpeningEditorFile);
                 solver::TEditorHandOff read;
                 solver::ReadEditorHandOff(f, read);
                 // Reading without an error is not enough here: the flag and the file name must
                 // come back as they were saved. "c.lpd" is mere text in this file, and no such
                 // file is made beside it.
                 if (!read.AutoOpeningEditorFile || read.AOF_FileName != "c.lpd")
                     throw platform::InputError("hand-off read back differently");
             },
             nullptr},
        };
    }

    // A calculation file that the region check refuses is not written: the
    // table's regions must pass it.
    template <class Files, class Region>
    static void SavedCalculation(Files&& files, Region& region, const std::string& name) {
        // A refusal by the region check shows in the flag and not as an exception. Without the
        // throw below, a region that was not written would pass for a saved one. The exception is
        // no IOError, so a row with a fault counts it as "another error", code 4.
        files.SaveCalculationRegion(name);
        if (!region.CalculationRegionSaved) throw std::logic_error("the check refused the region");
    }

    // Builds the whole table, the editors' entries last. The lambdas use the fixture's regions in
    // place, so the table must not outlive the fixture.
    std::vector<TSave> Saves() {
        using solver::TSettingsFile;
        std::vector<TSave> s = {
            BodySave<gravitation::TSystem3D>("bodies", "s.pl3d"),
            BodySave<gravitation::TPlaneSystem>("plane bodies", "s.pld"),
            BodySave<gravitation::TChargeSystem>("charges", "c.pld"),
            RecordingSave<gravitation::TGravity3D>("recording", "r.dpc3"),
            RecordingSave<gravitation::TGravityPlane>("plane recording", "r.dpc2"),
            RecordingSave<gravitation::TElectrostatic>("charge recording", "r.dpc"),
            {"gas region", "r.lpd", [&](const fs::path& d) { gas.Save(path(d, "r.lpd")); },
             [&](const fs::path& d) { solver::TRegionCell().Load(path(d, "r.lpd")); },
             [&](const fs::path& d) { gasNotFinite.Save(path(d, "r.lpd")); }},
            {"gas field", "f.fld",
             [&](const fs::path& d) { gas.SaveField(path(d, "f.fld"), true, true, true, true, true); },
             [&](const fs::path& d) {
                 solver::TRegionCell r;
                 // A field holds values for an existing region, so the region it was saved from is
                 // loaded first.
                 r.Load("gas.lpd");
                 // LoadField tells success by the result 1. Anything else is made an exception,
                 // because the test judges a reader only by whether it throws.
                 if (r.LoadField(path(d, "f.fld"), 0, 0, 0) != 1) throw platform::InputError("field refused");
             },
             nullptr},
            {"gas section", "s.scn",
             [&](const fs::path& d) { gas.SaveSection(path(d, "s.scn"), 10, 2, true, true, true, true, true); },
             [&](const fs::path& d) {
                 solver::DrawFlags flags;
                 solver::TRegionCell().LoadSection(path(d, "s.scn"), flags);
             },
             nullptr},
            {"gas statistics data", "d.dsc",
             [&](const fs::path& d) { gas.SaveExternalDataStatistic(path(d, "d.dsc")); }, nullptr, nullptr},
            {"region as text", "t.txt", [&](const fs::path& d) { gas.SaveToText(path(d, "t.txt")); }, nullptr,
             [&](const fs::path& d) { gasNotFinite.SaveToText(path(d, "t.txt")); }},
            {"region geometry", "g.txt", [&](const fs::path& d) { gas.SaveGeometryParallel(path(d, "g.txt")); },
             nullptr, nullptr},
            {"region values", "v.txt", [&](const fs::path& d) { gas.SaveSimplePole(path(d, "v.txt")); }, nullptr,
             nullptr},
            {"heat region", "h.tpd", [&](const fs::path& d) { heat.Save(path(d, "h.tpd")); },
             [&](const fs::path& d) { solver_heat::TRegionCell().Load(path(d, "h.tpd")); },
             [&](const fs::path& d) { heatNotFinite.Save(path(d, "h.tpd")); }},
            {"heat field", "h.fld",
             [&](const fs::path& d) { heat.SaveField(path(d, "h.fld"), true, true, true, true, true); }, nullptr,
             nullptr},
            {"heat section", "h.scn",
             [&](const fs::path& d) { heat.SaveSection(path(d, "h.scn"), 10, 1, true, true, true, true, true); },
             [&](const fs::path& d) {
                 solver::DrawFlags flags;
                 solver_heat::TRegionCell().LoadSection(path(d, "h.scn"), flags);
             },
             nullptr},
            {"heat region as text", "h.txt", [&](const fs::path& d) { heat.SaveToText(path(d, "h.txt")); }, nullptr,
             [&](const fs::path& d) { heatNotFinite.SaveToText(path(d, "h.txt")); }},
            {"probe lists", "p.lsp",
             [](const fs::path& d) {
                 // One point and one volume, so both kinds of list have to be written and counted
                 // again on reading.
                 solver::SaveLSPFile(d / "p.lsp", {{{1, 2, 1}}, {{1, 1, 1, 2, 2, 1}}});
             },
             [](const fs::path& d) {
                 solver::TStatisticLists read;
                 solver::LoadLSPFile(d / "p.lsp", read);
                 if (read.Points.size() != 1 || read.Volumes.size() != 1)
                     throw platform::InputError("lists read back differently");
             },
             nullptr},
            // Also the editors' statistics settings files (.stc).
            {"statistics settings", "StatisticParameters.txt",
             [](const fs::path& d) {
                 solver::SaveStatisticParametersFile(d / "StatisticParameters.txt", {}, solver::StatisticForm::Full);
             },
             [](const fs::path& d) {
                 solver::StatisticParameters p;
                 solver::LoadStatisticParametersFile(d / "StatisticParameters.txt", p, solver::StatisticForm::Full);
             },
             nullptr},
            {"display settings", solver::SettingsFileName(TSettingsFile::ScalTemperature),
             [](const fs::path& d) {
                 // The settings functions take the folder and the kind and choose the file name
                 // themselves, so the entry asks SettingsFileName for the same name.
                 solver::WriteSettingsFile(d, TSettingsFile::ScalTemperature,
                                           solver::DefaultDrawSettings(TSettingsFile::ScalTemperature));
             },
             [](const fs::path& d) {
                 solver::TDrawSettings read;
                 solver::ReadSettingsFile(d, TSettingsFile::ScalTemperature, read);
             },
             [](const fs::path& d) {
                 solver::TDrawSettings bad = solver::DefaultDrawSettings(TSettingsFile::ScalTemperature);
                 // Each unit's scale is spoilt, so the refusal does not depend on which unit is in
                 // use.
                 for (solver::TUnitScale& unit : bad.Scale) unit.MinValue = kNaN;
                 solver::WriteSettingsFile(d, TSettingsFile::ScalTemperature, bad);
             }},
            {"plot bounds", mechanics::kGraphParametersFile,
             [](const fs::path& d) {
                 mechanics::SaveGraphParameters(d, {0, 10, -1, 1, 10, false, true});
             },
             [](const fs::path& d) {
                 mechanics::TGraphBounds read;
                 // Bounds that cannot be loaded and bounds that differ from the saved ones both
                 // count as a failed reading.
                 if (!mechanics::LoadGraphParameters(d, read) ||
                     !(read == mechanics::TGraphBounds{0, 10, -1, 1, 10, false, true}))
                     throw platform::InputError("bounds read back differently");
             },
             [](const fs::path& d) {
                 mechanics::SaveGraphParameters(d, {kNaN, 10, -1, 1, 10, false, true});
             }},
            // Every window's picture export, the editors' too.
            {"picture", "p.bmp",
             [](const fs::path& d) {
                 QImage picture(40, 30, QImage::Format_RGB32);
                 picture.fill(Qt::darkCyan);
                 platform::SaveBitmapFile(picture, d / "p.bmp");
             },
             [](const fs::path& d) {
                 // QImage does not throw on a bad file but stays null with the size 0 by 0, so
                 // comparing with 40 by 30 catches an unreadable picture as well as a wrong one.
                 if (QImage(QString::fromStdString((d / "p.bmp").string())).size() != QSize(40, 30))
                     throw platform::InputError("picture refused");
             },
             nullptr},
        };
        // The loop keeps the returned vector alive to its end, so its entries can be moved out
        // without copying their functions.
        for (TSave& e : EditorSaves()) s.push_back(std::move(e));
        return s;
    }

    // Pairs of a good region and one with a time step that is not finite. The table saves the same
    // good objects many times and compares the bytes, so a save must leave its region as it found
    // it.
    solver::TRegionCell gas, gasNotFinite;
    solver_heat::TRegionCell heat, heatNotFinite;
    editor::TRegionCell editorRegion, editorNotFinite;
    editor_geometry_heat::TRegionCell heatEditorRegion, heatEditorNotFinite;
};

// Every entry below `folder`, with what it is, sorted: a temporary file
// left beside a target shows here.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // The link test comes first because is_directory follows a link and would report a link to
        // a folder as a folder.
        const char* kind = e.is_symlink() ? " link" : e.is_directory() ? " folder" : " file";
        // Names relative to the folder let the list be compared with one written out by hand, such
        // as "real/s.pl3d file".
        names.push_back(e.path().lexically_relative(folder).string() + kind);
    }
    // The order of a directory iteration is not specified.
    std::sort(names.begin(), names.end());
    return names;
}

// Read and execute stay, so the files inside can still be listed and opened; without write
// permission no entry can be created, renamed or removed.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnlyFile = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kEveryoneWrites = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;

// Sets the soft and the hard limit. An unprivileged process cannot raise the hard one again, so
// this is called in a child process.
bool LimitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace

TEST_F(SuiteSaveFaults, EverySaveFailsWholeAndWritesOnlyWhatOpensAgain) {
    const std::string old = "old content\r\n";
    const std::vector<TSave> saves = Saves();
    for (std::size_t n = 0; n < saves.size(); ++n) {
        const TSave& s = saves[n];
        SCOPED_TRACE(s.what);
        // Each save gets a folder of its own, and each fault a folder within it, as several
        // entries write the same file name.
        const fs::path row = Folder() / ("save" + std::to_string(n));
        // Nothing in the way: it saves, and what it wrote opens again.
        const fs::path plain = row / "plain";
        fs::create_directories(plain);
        // Fatal, because the rest of the loop needs the bytes of a good save to compare with.
        ASSERT_NO_THROW(s.save(plain));
        std::vector<std::string> set = s.others;
        set.push_back(s.file);
        std::vector<std::string> files;
        for (const std::string& name : set) files.push_back(name + " file");
        std::sort(files.begin(), files.end());
        // The exact list: the file and its companions are there, and no temporary file is.
        ASSERT_EQ(Listing(plain), files);
        if (s.open) {
            EXPECT_NO_THROW(s.open(plain));
        }
        // The reference for the save through a link; its length also sets the limit for the nearly
        // full disk.
        const std::string written = platform::ReadFileBytes(plain / s.file);

        // Through a link the file it names is written and the link stays.
        const fs::path linked = row / "linked";
        fs::create_directories(linked / "real");
        WriteFile(linked / "real" / s.file, old);
        // A relative link target is resolved from the folder of the link, so it leads to
        // linked/real.
        fs::create_symlink(fs::path("real") / s.file, linked / s.file);
        ASSERT_NO_THROW(s.save(linked));
        EXPECT_TRUE(fs::is_symlink(linked / s.file));
        EXPECT_EQ(platform::ReadFileBytes(linked / "real" / s.file), written);
        // The companions do not go through a link, so they are expected beside it and not in
        // "real".
        std::vector<std::string> links = {"real folder", "real/" + s.file + " file", s.file + " link"};
        for (const std::string& name : s.others) links.push_back(name + " file");
        std::sort(links.begin(), links.end());
        EXPECT_EQ(Listing(linked), links);

        struct Fault {
            // Also the name of the folder this fault is tried in, so it must differ from the
            // others and from "plain" and "linked".
            const char* what;
            // Makes the folder's old state around its target.
            std::function<void(const fs::path& folder, const fs::path& target)> prepare;
            std::function<bool()> inChild;  // null: in this process
            const char* says;               // besides the file's name; null: the name alone
            bool notFinite = false;         // the save given a value no reader takes
        };
        const auto oldFile = [&](const fs::path&, const fs::path& target) { WriteFile(target, old); };
        // A limit of 0 fails at the first byte written. The limit of size - 1 lets almost the
        // whole file through and fails at the end: a file of 500 bytes gets 499. That needs a good
        // save of at least one byte, since 0 - 1 would wrap round to a huge limit.
        const Fault faults[] = {
            {"read-only folder",
             [&](const fs::path& folder, const fs::path& target) {
                 WriteFile(target, old);
                 fs::permissions(target, kEveryoneWrites);  // only the folder is locked
                 // Locked last, since the old file has to be written first. Root is not bound by
                 // permission bits, so the save itself runs in a child that gives root up.
                 fs::permissions(folder, kReadOnlyFolder);
             },
             testsupport::DropRootPrivileges, nullptr},
            {"read-only file as its owner",
             [&](const fs::path&, const fs::path& target) {
                 WriteFile(target, old);
                 // Replacing a file by a rename asks for write permission on the folder alone, and
                 // this folder has it. The refusal must therefore come from the file's own mode,
                 // and the message must say so.
                 fs::permissions(target, kReadOnlyFile);
             },
             nullptr, "только для чтения"},
            {"folder in the way", [](const fs::path&, const fs::path& target) { fs::create_directory(target); },
             nullptr, nullptr},
            {"full disk", oldFile, [] { return LimitFileSize(0); }, nullptr},
            {"nearly full disk", oldFile,
             [size = written.size()] { return LimitFileSize(static_cast<rlim_t>(size - 1)); }, nullptr},
            {"link into a read-only folder",
             [&](const fs::path& folder, const fs::path& target) {
                 fs::create_directory(folder / "real");
                 WriteFile(folder / "real" / s.file, old);
                 fs::permissions(folder / "real" / s.file, kEveryoneWrites);
                 fs::permissions(folder / "real", kReadOnlyFolder);
                 // The folder with the link is open to everyone, so the failure can come only from
                 // the locked folder behind the link.
                 fs::permissions(folder, fs::perms::all);
                 fs::create_symlink(fs::path("real") / s.file, target);
             },
             testsupport::DropRootPrivileges, nullptr},
            {"value that is not finite", oldFile, nullptr, "не является конечным числом", true},
        };
        for (const Fault& f : faults) {
            // Entries without real numbers to spoil have no such save and skip this row.
            if (f.notFinite && !s.saveNotFinite) continue;
            SCOPED_TRACE(f.what);
            const fs::path folder = row / f.what;
            fs::create_directories(folder);
            const fs::path target = folder / s.file;
            // Written before prepare, which may lock the folder.
            for (const std::string& name : s.others) WriteFile(folder / name, old);
            f.prepare(folder, target);
            // Taken after prepare, so it holds the old state with the link or the folder in the
            // way; the save must leave exactly this.
            const std::vector<std::string> before = Listing(folder);
            // Where the old content lies: behind the link if there is one, otherwise at the
            // target, which may itself be a folder.
            const fs::path kept = fs::is_symlink(target) ? folder / "real" / s.file : target;
            const auto save = [&] {
                try {
                    (f.notFinite ? s.saveNotFinite : s.save)(folder);
                    return 1;
                } catch (const platform::IOError& e) {
                    const std::string said = e.what();
                    // Any name of the set will do, because a save of several files may name the
                    // one it failed at.
                    if (std::none_of(set.begin(), set.end(), [&](const std::string& name) {
                            return said.find(name) != std::string::npos;
                        }))
                        return 2;
                    return f.says && said.find(f.says) == std::string::npos ? 3 : 0;
                } catch (...) {
                    return 4;
                }
            };
            const int code = f.inChild ? testsupport::RunInChildProcess([&] {
                // The fault is made inside the child, since privileges given up and a lowered hard
                // limit could not be taken back in the test's own process.
                if (!f.inChild()) return 5;
                // Must come before the save: by default the signal for crossing the file-size
                // limit would end the child before it could return a code.
                platform::IgnoreFileSizeSignal();
                return save();
            })
                                       : save();
            // 1 saved, 2 the message does not name the file, 3 nor the
            // fault, 4 another error, 5 the fault could not be made.
            EXPECT_EQ(code, 0);
            // Gives the owner the rights back, so that the folders can be removed after the test.
            // The list compares names and kinds, not permissions, so this does not disturb it.
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
            if (fs::is_directory(folder / "real")) fs::permissions(folder / "real", fs::perms::owner_all);
            EXPECT_EQ(Listing(folder), before) << "something left beside the file";
            if (fs::is_directory(kept)) {
                // With a folder in the way there are no old bytes to compare; the folder must
                // still be there with nothing put into it.
                EXPECT_TRUE(fs::is_empty(kept));
            } else {
                EXPECT_EQ(platform::ReadFileBytes(kept), old);
            }
            for (const std::string& name : s.others) EXPECT_EQ(platform::ReadFileBytes(folder / name), old) << name;
        }
    }
}
