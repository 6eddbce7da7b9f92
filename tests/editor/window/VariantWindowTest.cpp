// The seams a variant editor builds on: its window data, region object,
// section renderer and journal come from the window's protected factories
// and take part from the creation on.
#include <gtest/gtest.h>

#include <QToolButton>

#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;

namespace {

int steps = 0, renderers = 0, journals = 0;

class TCountingRegion : public TRegionCell {
public:
    void CellStep() override {
        ++steps;
        TRegionCell::CellStep();
    }
};

class TVariantForm : public TForm1 {
protected:
    TEditorWindowData WindowData() const override {
        TEditorWindowData d = GasAutomatonWindowData();
        d.Caption = "Variant";
        d.CellTypes = {"A", "B"};
        d.Examples.clear();
        return d;
    }
    std::unique_ptr<TRegionCell> NewRegion() const override { return std::make_unique<TCountingRegion>(); }
    std::unique_ptr<TGraphSection> NewGraphSection(solver::IGraphView& view, const TRegionCell& region) const override {
        ++renderers;
        return TForm1::NewGraphSection(view, region);
    }
    std::unique_ptr<TOperations> NewOperations(TRegionCell& region) const override {
        ++journals;
        return TForm1::NewOperations(region);
    }
};

class EditorVariantTest : public editor::testing::EditorWindowTest {};

}  // namespace

TEST_F(EditorVariantTest, AVariantsFactoriesAndDataTakePartFromTheCreationOn) {
    steps = renderers = journals = 0;
    form = std::make_unique<TVariantForm>();
    form->Initialise();
    windows = std::make_unique<TEditorProgramWindows>(*form);
    form->show();
    Settle(20);
    EXPECT_EQ(form->windowTitle().toStdString(), "Variant");
    EXPECT_EQ(form->ComboBox1->count(), 2);
    EXPECT_EQ(renderers, 1);
    EXPECT_EQ(journals, 1);
    ASSERT_NE(dynamic_cast<TCountingRegion*>(form->Region.get()), nullptr);
    NewRegion(1, 10, 8);
    form->ToolButton(14)->click();
    EXPECT_EQ(steps, 1);
    // A region read from a file is the variant's too, with a journal of its own.
    ASSERT_TRUE(form->LoadRegion((testsupport::SourceDir() / "examples" / "Ударная волна.dhp").string()));
    EXPECT_NE(dynamic_cast<TCountingRegion*>(form->Region.get()), nullptr);
    EXPECT_EQ(journals, 2);
    EXPECT_EQ(renderers, 1);
    form->ToolButton(14)->click();
    EXPECT_EQ(steps, 2);
}
