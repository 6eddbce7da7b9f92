// Each example opened from the start screen and run for a short while in
// the main window: the run loop reaches its step limit and the picture
// shows a field that varies. With QUORVANE_SCREENSHOT_DIR set the window
// is saved there as example-N.png for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// Colours of the upper part of a picture, above the legend at its foot.
std::size_t FieldColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height() * 2 / 5; ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

TEST_F(WindowCommandsTest, EachExampleRunsInTheWindowAndShowsItsFlow) {
    LayOutSuiteWithExamples();
    // One thread: the tests run side by side.
    TRegionCell::SetStepThreads(1);
    Open();
    form->resize(1100, 720);
    Settle();
    // The quantity that shows each flow best (draw-type label) and the steps.
    const struct {
        int label;
        int steps;
    } runs[6] = {{3, 600}, {3, 700}, {3, 800}, {6, 1500}, {6, 1000}, {6, 1000}};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(kExampleFileNames[n]);
        form->OpenExample(n);
        form->Label(runs[n].label)->OnClick();
        form->SetCalculationParameters(true, runs[n].steps, -1);
        form->SetDrawPeriodParameters(true, 100);
        form->StartCalculation();
        EXPECT_FALSE(form->Action());
        EXPECT_NEAR(static_cast<double>(RegionGetTime(0) / RegionGetdt(0)), runs[n].steps, 1e-6);
        // As a user would: the whole region, the scale over the section.
        form->FitWholeRegion();
        form->StretchScale(46);
        Settle();
        EXPECT_GT(FieldColours(form->PaintBox1->grab().toImage()), 5u);
        SaveScreenshot(form->grab().toImage(), "example-" + std::to_string(n + 1));
    }
    TRegionCell::SetStepThreads(0);
}
