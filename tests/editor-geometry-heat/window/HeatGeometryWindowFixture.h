#pragma once
// The heat geometry editor's window with every window its program makes,
// in a start folder that holds the bundled heat examples.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor-geometry-heat/window/HeatGeometryProgram.h"
#include "editor-geometry-heat/window/HeatUnit1.h"
#include "editor/dialogs/CreateForm.h"
#include "tests/editor/window/EditorWindowFixture.h"

namespace editor_geometry_heat::testing {

class HeatGeometryWindowTest : public editor::testing::EditorWindowTest {
protected:
    TForm1& Form() { return static_cast<TForm1&>(*form); }
    void TearDown() override;
    void OpenHeat(int width = 1000, int height = 700);
    void CloseHeat();
    // The six Task files into StartPath/Editor examples.
    void CopyExamples();
    void WriteParameter(const std::string& name, const std::string& text);
    // Fills the new-region dialog and presses "Ok".
    struct TDialogInput {
        std::string X = "12", Y = "10", Z = "1", Dx = "0.1", Dt = "2";
        bool Shell = true;
        std::string Boundary = "Adiabatic";
    };
    void CreateThroughDialog(const TDialogInput& in);
    editor::TCreateForm& CreateForm() { return *form->Forms().CreateForm; }
    // The region's cells painted from the window's chooser over the box,
    // one section at a time, with the undo journal and the wall closing of
    // the painting commands.
    void PaintBox(int x1, int x2, int y1, int y2, int z1, int z2, const std::string& choice);

    std::unique_ptr<THeatGeometryProgramWindows> heatWindows;
};

}  // namespace editor_geometry_heat::testing
