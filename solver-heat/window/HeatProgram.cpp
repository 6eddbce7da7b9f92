/*
 * Supplies the heat variants of the solver's windows and rewords the shared ones. The factory
 * methods return heat classes through the base pointers the solver works with. AdjustForms needs
 * the forms to exist already, because it edits their widgets in place, and it skips or passes null
 * for those that are absent.
 */
#include "solver-heat/window/HeatProgram.h"

#include <QGroupBox>

#include "common/qt/Dvig.h"
#include "solver-heat/dialogs/HeatDialogs.h"
#include "solver-heat/dialogs/VectorForm.h"
#include "solver-heat/render/HeatScaner.h"
#include "solver-heat/window/Unit1.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "solver/statistics/StatisticForms.h"

namespace solver_heat {

// Inside this namespace the unqualified TVectorForm is the heat dialog, not the solver's.
std::unique_ptr<solver::TVectorForm> THeatProgram::NewVectorForm(solver::TForm1& host) const {
    return std::make_unique<TVectorForm>(host);
}

std::unique_ptr<solver::TManagerUstanovlForm> THeatProgram::NewManagerUstanovlForm(solver::TForm1& host,
                                                                                   QWidget& charts) const {
    return std::make_unique<TManagerUstanovlForm>(host, charts);
}

// Must match the number of lines FillHeatScanerLines fills, hence the shared constant.
int THeatProgram::ScanerLines() const { return kHeatScanerLines; }

// A dynamic_cast of a null pointer, or of a form of another class, yields null, so the guarded
// steps simply do nothing then.
void THeatProgram::AdjustForms(solver::TForm1& form, solver::TSolverForms& forms) {
    if (auto* about = dynamic_cast<solver::TAboutProgramForm*>(forms.AboutProgramForm)) SetHeatAboutTexts(*about);
    // Both the wrapper and its dialog are checked, since either may be null.
    if (forms.ParOtrisovForm && forms.ParOtrisovForm->Dialog())
        SetHeatDrawingParametersTexts(*forms.ParOtrisovForm->Dialog());
    if (auto* scalar = dynamic_cast<QWidget*>(forms.ScalarForm)) SetHeatScalarFormTexts(*scalar);
    if (auto* scaner = dynamic_cast<QWidget*>(forms.ScanerForm)) SetHeatScanerLayout(*scaner);
    // This call is not guarded: null stands in for a missing dialog or form, and the callee has to
    // accept it. The statistics call below works the same way.
    SetHeatSteadyStateTexts(forms.UstParForm ? forms.UstParForm->Dialog() : nullptr,
                            dynamic_cast<solver::TManagerUstanovlForm*>(forms.ManagerUstanovlForm));
    SetHeatStatisticsTexts(dynamic_cast<solver::TRPeriodForm*>(forms.RPeriodForm),
                           dynamic_cast<solver::TStatisticManagerForm*>(forms.StatisticManagerForm),
                           dynamic_cast<solver::TVisStatParForm*>(forms.VisStatParForm));
    // findChild looks the box up by object name at any depth; if GroupBox1 were renamed, the title
    // would silently stay unchanged.
    if (auto* steps = dynamic_cast<QWidget*>(forms.ShowConstForm))
        if (auto* group = steps->findChild<QGroupBox*>(QStringLiteral("GroupBox1")))
            group->setTitle(QStringLiteral("Задача теплопроводности"));
    // The 3-D views' settings: the arrows are heat-flux arrows.
    if (auto* group = common::DvigParamForm()->findChild<QGroupBox*>(QStringLiteral("GroupBox2")))
        group->setTitle(QStringLiteral("Вектора теплового потока"));
    // The window owns its dialog (made now, with the others).
    if (auto* heat = dynamic_cast<TForm1*>(&form)) heat->TemperatureConstForm();
}

}  // namespace solver_heat
