/*
 * Stands in for the user of the window's file dialogs and writes input files with known contents.
 * A timer looks for a visible QFileDialog while the command under test waits in the dialog's own
 * event loop, notes its folder, then picks the next scripted name or cancels. Grid files get gas
 * values computed from each cell's indices, and field files are made from them by loading such a
 * grid into a separate region and letting it save the chosen quantities.
 */
#include "tests/solver/window/WindowCommandsFixture.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"

namespace solver::testing {

namespace fs = std::filesystem;

TFileDialogAnswers::TFileDialogAnswers(std::vector<fs::path> names) : names_(std::move(names)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

TFileDialogAnswers::~TFileDialogAnswers() { timer_.stop(); }

void TFileDialogAnswers::Poll() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    const std::size_t n = static_cast<std::size_t>(shown_++);
    folders_.push_back(platform::PathFromQ(dialog->directory().absolutePath()));
    // Past the end of the script, as at an empty name, the dialog is cancelled, so an unexpected
    // one does not block the test and still counts in shown_.
    if (n >= names_.size() || names_[n].empty()) {
        dialog->reject();
        return;
    }
    dialog->selectFile(QString::fromStdString(names_[n].string()));
    // Through the base class, where accept is public: the file dialog still
    // checks the name as it does for its own button.
    static_cast<QDialog*>(dialog)->accept();
}

std::string WindowCommandsTest::WriteGrid(const std::string& name, const regiontest::Grid& grid, Extended t) {
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-5;
    options.t = t;
    // Still air whose pressure and temperature grow with the cell's place.
    const auto values = [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        const Extended T = 290 + i + 0.5 * j + 0.25 * k;
        const Extended P = 100000 + 100 * i + 10 * j + k;
        // For cell (2, 2, 1) T is 293.25 and P is 100221. The fourth value adds half the squared
        // speed, here (1 + 0.25) / 2 = 0.625, to 709.1067 * T; the last is the density.
        return {0.5 * i, -0.25 * j, 0, 709.1067 * T + (0.25 * i * i + j * j / 16.0) / 2, P, P / (287.188 * T)};
    };
    const fs::path file = Folder() / name;
    WriteFile(file, regiontest::RegionFile(grid, options, values));
    return file.string();
}

std::string WindowCommandsTest::WriteFieldOf(const std::string& name, const regiontest::Grid& grid, bool T, bool V,
                                             bool P, bool R) {
    const std::string source = WriteGrid("source-of-" + name + ".lpd", grid);
    TRegionCell region;
    region.Load(source);
    const fs::path file = Folder() / name;
    region.SaveField(file.string(), T, V, P, R, false);
    return file.string();
}

void WindowCommandsTest::LayOutSuiteWithExamples() {
    fs::create_directories(Folder() / "Programs");
    fs::create_directories(Folder() / "Examples");
    for (const char* name : kExampleFileNames)
        fs::copy_file(testsupport::SourceDir() / "examples" / fs::u8path(name),
                      Folder() / "Examples" / fs::u8path(name));
    fs::current_path(Folder() / "Programs");
}

std::vector<std::string> WindowCommandsTest::Lines(const std::string& name) const {
    platform::TextReader f(Folder() / name);
    std::vector<std::string> lines;
    while (!f.Eof()) lines.push_back(f.ReadLine());
    return lines;
}

}  // namespace solver::testing
