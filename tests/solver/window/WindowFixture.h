#pragma once
// The main window of the solver in a fresh working folder, with regions
// written by the region tests' own file writer.
#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "solver/window/Unit1.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

namespace solver::testing {

class SolverWindowTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (not shown yet).
    void Create();
    // Shows it and lets the start-up run.
    void Show();
    void Open() {
        Create();
        Show();
    }
    // Lets queued events run (ms: at least this long).
    static void Settle(int ms = 0);
    // Waits until the condition holds (false after two minutes: a guard
    // against one that never does).
    static bool WaitFor(const std::function<bool()>& condition);

    // A calculation file of a closed vessel of gas (a shell of adhesion
    // walls) at time t; returns its full name.
    std::string WriteRegion(const std::string& name, int nx, int ny, int nz, Extended t = 0.25);
    // Two vessels of a plane region joined by an opening in the wall between
    // them: hot compressed air on the left, still air on the right.
    std::string WriteTwoVessels(const std::string& name, int nx, int ny);
    void WriteSettings(const std::string& file, const std::string& text);
    std::string ReadSettings(const std::string& file) const;
    bool SettingsExist(const std::string& file) const;

    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> form;
};

// Saves a picture as <name>.png in $QUORVANE_SCREENSHOT_DIR, when it is set.
using testsupport::SaveScreenshot;

// A dialog that closes itself as soon as it is shown.
class TSelfClosingDialog : public QDialog {
public:
    explicit TSelfClosingDialog(bool accept = true) : accept_(accept) {}
    int shown = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool accept_;
};

}  // namespace solver::testing
