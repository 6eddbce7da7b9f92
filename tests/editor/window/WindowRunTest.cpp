// The automaton run from the window's three buttons: molecules kept, a
// picture every n-th step, Stop, one step, no second loop, and a window
// closed while it runs.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "editor/examples/AutomatonExamples.h"
#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;
namespace fs = std::filesystem;

namespace {

int Particles(const TRegionCell& r) {
    int n = 0;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, 1) == kParticle;
    return n;
}

// The window counting its steps and pictures, stopping itself after `stopAt` steps.
class TCountingForm : public TForm1 {
public:
    int steps = 0, pictures = 0, stopAt = 0;
    std::vector<int> drawnAt;
    void Step() override {
        TForm1::Step();
        if (++steps == stopAt) ToolButton(13)->click();
    }
    void Redraw() override {
        ++pictures;
        drawnAt.push_back(steps);
        TForm1::Redraw();
    }
};

class EditorRunTest : public editor::testing::EditorWindowTest {
protected:
    TCountingForm& Counting() { return static_cast<TCountingForm&>(*form); }
    void OpenShockWave() {
        form = std::make_unique<TCountingForm>();
        form->Initialise();
        windows = std::make_unique<TEditorProgramWindows>(*form);
        form->show();
        Settle(20);
        const TAutomatonExample e = AutomatonExamples()[1];
        ASSERT_TRUE(form->LoadRegion((testsupport::SourceDir() / "examples" / e.File).string()));
        molecules = e.Molecules;
    }
    int molecules = 0;
};

}  // namespace

TEST_F(EditorRunTest, TheRunKeepsTheMoleculesAndDrawsEveryNthStepUntilStop) {
    OpenShockWave();
    form->Edit(10)->setText("10");
    Counting().stopAt = 35;
    ASSERT_EQ(Particles(*form->Region), molecules);
    form->ToolButton(12)->click();
    EXPECT_FALSE(form->Running());
    EXPECT_EQ(Counting().steps, 35);
    EXPECT_EQ(Counting().drawnAt, (std::vector<int>{10, 20, 30}));
    EXPECT_FALSE(form->ToolButton(12)->isChecked());
    EXPECT_EQ(Particles(*form->Region), molecules);
    // The gas has moved: the dense part no longer ends sharply at x = 100.
    int beyond = 0;
    for (int y = 2; y < form->Region->Ny; ++y) beyond += form->Region->Pole.TypeCell(102, y, 1) == kParticle;
    EXPECT_GT(beyond, 0);

    // One step: one step and its picture.
    Counting().drawnAt.clear();
    form->ToolButton(14)->click();
    EXPECT_EQ(Counting().steps, 36);
    EXPECT_EQ(Counting().drawnAt, (std::vector<int>{36}));
    EXPECT_EQ(Particles(*form->Region), molecules);
}

TEST_F(EditorRunTest, WhileRunningTheFileCommandsWaitAndASecondStartJoinsTheLoop) {
    OpenShockWave();
    form->Edit(10)->setText("5");
    bool checked = false;
    QTimer::singleShot(30, form.get(), [&] {
        EXPECT_TRUE(form->Running());
        EXPECT_TRUE(form->ToolButton(12)->isChecked());
        EXPECT_FALSE(form->ToolButton(2)->isEnabled());
        EXPECT_FALSE(form->ToolButton(14)->isEnabled());
        form->ToolButton(12)->click();  // joins, does not nest
        EXPECT_TRUE(form->Running());
        checked = true;
        form->ToolButton(13)->click();
    });
    form->ToolButton(12)->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(form->ToolButton(2)->isEnabled());
    EXPECT_EQ(Particles(*form->Region), molecules);
}

TEST_F(EditorRunTest, ClosingTheWindowWhileRunningEndsTheRun) {
    OpenShockWave();
    // The run changed the example: it is not to be saved over the bundled file.
    messages.Answer(platform::Answer::No);
    QTimer::singleShot(30, form.get(), [&] { form->close(); });
    form->ToolButton(12)->click();
    EXPECT_FALSE(form->Running());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Particles(*form->Region), molecules);
}

TEST_F(EditorRunTest, ADrawingPeriodThatIsNoNumberRunsNothing) {
    OpenShockWave();
    for (const char* text : {"x", "0"}) {
        messages.Clear();
        form->Edit(10)->setText(text);
        form->ToolButton(12)->click();
        EXPECT_EQ(messages.Count(), 1u) << text;
        EXPECT_EQ(Counting().steps, 0) << text;
        EXPECT_FALSE(form->ToolButton(12)->isChecked());
    }
}
