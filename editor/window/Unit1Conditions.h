#pragma once
// What the main window keeps for its condition, library, probe, selection
// and pattern commands: the painter the commands stamp with (made anew for
// each region object), the commands' lists, and the dialogs, made with the
// window and living to its end.
#include <memory>

#include "editor/control/ConditionCommands.h"
#include "editor/control/Painting.h"
#include "editor/dialogs/ConditionForms.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "solver/statistics/StatisticForms.h"

namespace editor {

class TForm1;

struct TConditionWindows {
    explicit TConditionWindows(TForm1& form);
    ~TConditionWindows();

    // The painter and the commands of the window's current region.
    TCellPainter& Painter();
    TConditionCommands& Commands();
    // The window made a new painter: the commands follow it.
    void PainterReplaced();

    std::unique_ptr<solver::TInletCondForm> InletCondForm;
    std::unique_ptr<solver::TTpCellForm> TpCellForm;
    std::unique_ptr<TShortCondForm> ShortCondForm;
    std::unique_ptr<TSaveNameBoundCondForm> SaveNameBoundCondForm;
    std::unique_ptr<TChangeBoundCondForm> ChangeBoundCondForm;
    std::unique_ptr<TBufferStatisticForm> BufferStatisticForm;
    std::unique_ptr<TParametersChoiseRectangleForm> ParametersChoiseRectangleForm;
    std::unique_ptr<TZalivkaForm> ZalivkaForm;
    std::unique_ptr<solver::TRPeriodForm> RPeriodForm;
    std::unique_ptr<solver::TLocStatisticForm> LocStatisticForm;
    std::unique_ptr<solver::TVisStatParForm> VisStatParForm;

private:
    void Follow();
    TForm1& form_;
    std::unique_ptr<TConditionCommands> commands_;
    TConditionShape shape_;
};

}  // namespace editor
