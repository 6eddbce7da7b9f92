#pragma once
// The gas geometry editor's window with every window its program makes, in
// a start folder below a suite folder that holds the bundled examples.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor-geometry/window/Unit1.h"
#include "editor/dialogs/CreateForm.h"
#include "tests/editor/window/PaintingWindowFixture.h"

namespace editor_geometry::testing {

// The pointer helpers of the painting tests aim at cells of this window's
// picture alike.
class GeometryWindowTest : public editor::testing::PaintingWindowTest {
protected:
    TForm1& Form() { return static_cast<TForm1&>(*form); }
    void TearDown() override;
    // The window and every window of its program gone.
    void CloseGeometry();
    void OpenGeometry(int width = 1000, int height = 700);
    // The window made by `make` (a test variant), opened as OpenGeometry does.
    void OpenGeometry(std::unique_ptr<TForm1> made, int width = 1000, int height = 700);
    void CopyExamples();
    void WriteParameter(const std::string& name, const std::string& text);
    // Fills the new-region dialog and presses "Ok" (the dialog is shown
    // from the window's command when `fromCommand`).
    struct TDialogInput {
        int Geometry = 1, Sizing = 1;
        std::string X = "20", Y = "12", Z = "1", Dx = "0.01", Dt = "0.00001";
        bool Shell = true;
        std::string Boundary = "Wall";
    };
    void FillCreateForm(const TDialogInput& in);
    editor::TCreateForm& CreateForm() { return *form->Forms().CreateForm; }
    void CreateThroughDialog(const TDialogInput& in);
};

}  // namespace editor_geometry::testing
