/*
 * Assembles the heat geometry program from the shared windows and the heat dialogs. TWindows
 * creates the dialogs, swaps them into the main form's set of forms and connects the callbacks
 * they need, and RunHeatGeometryProgram starts it all with a factory for the main form.
 */
#include "editor-geometry-heat/window/HeatGeometryProgram.h"

#include "editor-geometry-heat/dialogs/HeatCreateForm.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/WindowPlacement.h"
#include "solver-heat/dialogs/HeatDialogs.h"
#include "solver-heat/render/HeatScaner.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/ViewDialogs.h"

namespace editor_geometry_heat {

// CreateForm and TemperatureConstForm are members with Form1 as their parent. They must be
// destroyed before it, since a Qt parent deletes the children it still has.
struct THeatGeometryProgramWindows::TWindows {
    explicit TWindows(TForm1& Form1)
        : CreateForm(Form1, &Form1), TemperatureConstForm(&Form1), ScanerForm(Form1, solver_heat::kHeatScanerLines) {
        Form1.SetThermalConstantsForm(&TemperatureConstForm);
        solver_heat::SetHeatScanerLayout(ScanerForm);
        // This is a local copy: entries not replaced below keep their present windows, and nothing
        // changes for Form1 until SetForms.
        editor::TEditorForms forms = Form1.Forms();
        // The shared program's gas dialog and cell window of the gas lines
        // stay unused.
        if (auto* gas = dynamic_cast<QWidget*>(forms.ScanerForm)) gas->hide();
        forms.ScanerForm = &ScanerForm;
        auto* prompt = dynamic_cast<solver::TEditValueForm*>(forms.EditValueForm);
        // Without a value prompt the answer is empty. Otherwise exec() blocks until the prompt
        // closes, and only then is Value read.
        CreateForm.AskCellCount = [this, prompt](const QString& label) -> std::optional<int> {
            if (!prompt) return std::nullopt;
            prompt->SetCaption("Количество");
            prompt->SetLabel(label.toStdString());
            prompt->SetText("");
            platform::CenterOn(prompt, &CreateForm);
            prompt->exec();
            return prompt->Value;
        };
        // The region is read at each call, so constants edited since the last one are seen.
        CreateForm.ThermalConstants = [&Form1] {
            const TRegionCell& r = Form1.HeatRegion();
            return std::array<Extended, 3>{r.Lambda, r.cp, r.Density};
        };
        forms.CreateForm = &CreateForm;
        Form1.SetForms(forms);
    }
    TCreateForm CreateForm;
    solver_heat::TTemperatureConstForm TemperatureConstForm;
    solver::TScanerForm ScanerForm;
};

THeatGeometryProgramWindows::THeatGeometryProgramWindows(TForm1& form)
    : shared_(form), windows_(std::make_unique<TWindows>(form)) {}

// Defined here because unique_ptr can delete TWindows only where that type is complete.
THeatGeometryProgramWindows::~THeatGeometryProgramWindows() = default;

int RunHeatGeometryProgram(int& argc, char** argv) {
    return platform::RunProgram<THeatGeometryProgramWindows, TForm1>(
        argc, argv, kHeatGeometryCaption,
        std::function<std::unique_ptr<TForm1>()>([] { return std::make_unique<TForm1>(); }));
}

}  // namespace editor_geometry_heat
