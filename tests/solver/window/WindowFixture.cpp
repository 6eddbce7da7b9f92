/*
 * Gives the window tests a main window to drive in a temporary folder, with small calculation
 * files and settings files written on demand. A test creates the window, shows it and lets the
 * event loop run, then loads a file by the full name its writer returned. The window works on the
 * global RegionCell, so both the start and the end of a test clear that object and the guard
 * context, and one test cannot pass its region on to the next.
 */
#include "tests/solver/window/WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "solver/control/SolverParameterFiles.h"
#include "solver/region/RegionManager.h"

namespace solver::testing {

namespace fs = std::filesystem;

void SolverWindowTest::SetUp() {
    TempFolderTest::SetUp();
    RegionCell.reset();
    RegionGuard() = RegionGuardContext{};
}

void SolverWindowTest::TearDown() {
    // The window goes before the region, so it is not left standing over a region object that has
    // been freed.
    form.reset();
    RegionCell.reset();
    RegionGuard() = RegionGuardContext{};
    TempFolderTest::TearDown();
}

void SolverWindowTest::Create() {
    form = std::make_unique<TForm1>();
    form->Initialise();
}

void SolverWindowTest::Show() {
    form->show();
    Settle();
}

void SolverWindowTest::Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    // The body runs before the time is checked, so Settle(0) still passes the queue once; the call
    // after the loop takes what the last pass posted.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (clock.elapsed() < ms);
    QApplication::processEvents();
}

bool SolverWindowTest::WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Only a guard against a condition that never comes: a busy machine
        // under the sanitizers may take long.
        if (clock.elapsed() > 120000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::string SolverWindowTest::WriteRegion(const std::string& name, int nx, int ny, int nz, Extended t) {
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-5;
    options.t = t;
    // Still air at 300 K and atmospheric pressure inside the shell.
    const auto values = [](int, int, int, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        // The density agrees with the pressure and temperature: 101325 / (287 * 300) = 1.1768.
        return {0, 0, 0, 709.1067 * 300, 101325, 1.1768};
    };
    const fs::path file = Folder() / name;
    fs::create_directories(file.parent_path());
    WriteFile(file, regiontest::RegionFile(regiontest::ShellGrid(nx, ny, nz), options, values));
    return file.string();
}

std::string SolverWindowTest::WriteTwoVessels(const std::string& name, int nx, int ny) {
    regiontest::Grid grid = regiontest::ShellGrid(nx, ny, 1);
    const int wall = nx / 3;
    for (int j = 1; j <= ny; ++j)
        if (std::abs(2 * j - ny) > ny / 5) grid(wall, j, 1) = 1;
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-6;
    options.t = 0;
    const auto values = [wall](int i, int, int, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        const bool hot = i < wall;
        const Extended T = hot ? 600 : 300, P = hot ? 500000 : 101325;
        return {0, 0, 0, 709.1067 * T, P, P / (287.0 * T)};
    };
    const fs::path file = Folder() / name;
    fs::create_directories(file.parent_path());
    WriteFile(file, regiontest::RegionFile(grid, options, values));
    return file.string();
}

void SolverWindowTest::WriteSettings(const std::string& file, const std::string& text) {
    fs::create_directories(Folder() / kSolverParametersFolder);
    WriteFile(fs::path(kSolverParametersFolder) / file, text);
}

std::string SolverWindowTest::ReadSettings(const std::string& file) const {
    return ReadFile(fs::path(kSolverParametersFolder) / file);
}

bool SolverWindowTest::SettingsExist(const std::string& file) const {
    return fs::exists(Folder() / kSolverParametersFolder / file);
}


void TSelfClosingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ++shown;
    // The zero timer puts the closing off until the event loop runs, so a modal exec() is entered
    // first and then ends, instead of being closed inside its own show.
    QTimer::singleShot(0, this, [this] { accept_ ? accept() : reject(); });
}

}  // namespace solver::testing
