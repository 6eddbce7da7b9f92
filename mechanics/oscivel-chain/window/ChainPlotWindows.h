#pragma once
// The chain program's plot windows: the mechanics programs' one-curve,
// phase and three-curve windows behind the plot tables' interface. The
// chain keeps no plot-bounds file, so the windows get no host for it.
#include <memory>

class QWidget;

#include "mechanics/oscivel-chain/model/ChainPlots.h"

namespace chain {

class TChainPlotWindows : public IChainPlotFactory {
public:
    std::unique_ptr<IChainPlot> Create(TPlotClass kind) override;
    // The main window the plot windows open beside (set once it exists;
    // the windows made before see it too).
    const QWidget* Owner = nullptr;
};

}  // namespace chain
