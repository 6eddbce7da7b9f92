/*
 * Builds the geometry editor's windows around its main form and runs the program:
 * RunGeometryProgram hands platform::RunProgram the window set and a maker of the main form.
 */
#include "editor-geometry/window/GeometryProgram.h"

#include "platform/qt/ProgramStart.h"
#include "solver/statistics/StatisticForms.h"

namespace editor_geometry {

struct TGeometryProgramWindows::TWindows {
    explicit TWindows(TForm1& Form1)
        : Editor(Form1), RPeriodForm(Form1, &Form1), LocStatisticForm(Form1, &Form1), form(Form1) {
        RPeriodForm.SetLocStatisticForm(&LocStatisticForm);
        LocStatisticForm.SetRPeriodForm(&RPeriodForm);
        Form1.RPeriodForm = &RPeriodForm;
        Form1.Commands().Refresh();
    }
    // The body runs before the members go, so the main form drops its pointer before RPeriodForm
    // is destroyed.
    ~TWindows() { form.RPeriodForm = nullptr; }
    editor::TEditorProgramWindows Editor;
    solver::TRPeriodForm RPeriodForm;
    solver::TLocStatisticForm LocStatisticForm;
    TForm1& form;
};

// The downcast relies on the maker in RunGeometryProgram, which creates the derived TForm1.
TGeometryProgramWindows::TGeometryProgramWindows(editor::TForm1& form)
    : windows_(std::make_unique<TWindows>(static_cast<TForm1&>(form))) {}

TGeometryProgramWindows::~TGeometryProgramWindows() = default;

int RunGeometryProgram(int& argc, char** argv) {
    const std::function<std::unique_ptr<editor::TForm1>()> make = [] { return std::make_unique<TForm1>(); };
    return platform::RunProgram<TGeometryProgramWindows, editor::TForm1>(argc, argv, kGeometryCaption, make);
}

}  // namespace editor_geometry
