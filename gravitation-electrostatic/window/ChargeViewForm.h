#pragma once
// A further view of the electrostatic program: the shared view window with
// the plane only, its own field maps, background, grain and scales, the
// colour-scale and arrow tools and the potential rectangle, over the charge
// picture of the main window's charges.
#include <QLineEdit>
#include <functional>
#include <memory>

#include "gravitation-electrostatic/view/ChargeMouseTools.h"
#include "gravitation-electrostatic/window/ChargePicture.h"
#include "gravitation-electrostatic/window/FieldMapBars.h"
#include "gravitation/window/AdditionalForm.h"

class QEvent;

namespace electrostatic {

// Hands a paint box's presses (left and right button), moves and releases to
// the charge tools; false for any other event, which the caller handles.
bool ForwardMouseToTools(TChargeMouseTools& tools, QEvent* event);

class TChargeViewForm : public gravitation::TAdditionalForm {
public:
    TChargeViewForm(std::unique_ptr<TChargePicture> picture, gravitation::TViewGeometry& view, int number,
                    QWidget* parent = nullptr);
    ~TChargeViewForm() override;

    platform::TToolPanel *ToolBar4 = nullptr, *ToolBar5 = nullptr, *ToolBar6 = nullptr, *ToolBar7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TChargePicture& Charge() { return static_cast<TChargePicture&>(*Picture); }
    TFieldMapSettings& Maps() { return Charge().Charge.Maps; }
    std::unique_ptr<TFieldMapCommands> MapCommands;
    std::unique_ptr<TFieldMapBars> MapBars;
    std::unique_ptr<TChargeMouseTools> ChargeTools;

    // The main window's colour dialogs over this view's settings.
    std::function<void(TFieldMapSettings&)> ArrowColours;
    std::function<void(int& TypeBackColor, TColor& BackColor)> Background;

    void ArrangeControls();
    void SelectTool(int code) override;
    void TogglePalitra();
    // The charge tools forget what they found with the shared ones.
    void BodiesChanged() override;

protected:
    platform::TToolLayout Layout(int bar) override;
    void SetInitialControls() override;
    QSize LeastSize() const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // "Дополнительное окно" and the maps it shows, so that several views tell
    // apart by their captions.
    void ShowMapsInTitle();

private:
    class TToolHost;
    std::unique_ptr<TToolHost> toolHost_;
    bool ready_ = false;
    void SetDown(const std::string& name, bool down);
};

}  // namespace electrostatic
