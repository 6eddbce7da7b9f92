#pragma once
// The electrostatic program's main window on the shared many-body frame:
// its caption, tool bars (the frame's five and the field-map, palette and
// grain bars with Edit1), menus, help folder, charge files, presets, the
// charge dialogs and list, the colour dialogs, the electrostatic mouse
// tools, the charge picture with its field maps, the potential of charges
// and the further views with maps of their own.
#include <QLineEdit>
#include <memory>

#include "gravitation-electrostatic/commands/MouseToolButtons.h"
#include "gravitation-electrostatic/dialogs/ChargeBodyForms.h"
#include "gravitation-electrostatic/dialogs/ColorForms.h"
#include "gravitation-electrostatic/view/ChargeMouseTools.h"
#include "gravitation-electrostatic/window/ChargePicture.h"
#include "gravitation-electrostatic/window/FieldMapBars.h"
#include "gravitation/window/ManyBodyForm.h"

namespace electrostatic {

class TForm1 : public gravitation::TManyBodyFormOf<TElectrostatic>, public TFieldProbe {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    // The frame's start-up, then this window's own bars, dialogs and tools.
    void Initialise();

    static std::vector<std::string> HelpLines();

    platform::TToolPanel *ToolBar6 = nullptr, *ToolBar7 = nullptr, *ToolBar8 = nullptr, *ToolBar9 = nullptr;
    QLineEdit* Edit1 = nullptr;

    TChargePicture& Charge() { return static_cast<TChargePicture&>(*Picture); }
    TFieldMapSettings& Maps() { return Charge().Charge.Maps; }
    std::unique_ptr<TFieldMapCommands> MapCommands;
    std::unique_ptr<TFieldMapBars> MapBars;
    TMouseToolSelection ToolSelection;
    std::unique_ptr<TChargeMouseTools> ChargeTools;
    TChargePotentialGrid ChargeGrid;

    // The frame's body dialog and list are the charge dialog and list.
    TPlanetForm& ChargeForm() { return static_cast<TPlanetForm&>(*PlanetForm); }
    TListPlanetForm& ChargeListForm() { return static_cast<TListPlanetForm&>(*ListPlanetForm); }
    // The colour dialogs.
    std::unique_ptr<TChoiseVectorColorForm> ChoiseVectorColorForm;
    std::unique_ptr<TChoiseBackColorForm> ChoiseBackColorForm;

    // Commands of this window.
    void ArrangeControls() override;
    void SelectToolButton(const std::string& button);
    void SelectToolMenu(const std::string& menu);
    void ShowTrajectories(bool fromButton);
    void AddChargeCommand(bool stationary, const QString& caption);
    void ShowChargeList();
    void ChooseBackground();
    void ToggleLineTol();
    void ShowAllCharges();
    void ApplyChargePreset(int k);
    void ShowCharges(int tool);
    // Opens a further view; its maps are its own.
    gravitation::TAdditionalForm* AddChargeView();
    TChargePicture* ViewPicture(int slot);

    // The field probe of the tools.
    Extended IntensityAt(Extended x, Extended y) override { return Charge().IntensityAt(x, y); }
    Extended PotentialAt(Extended x, Extended y) override { return Charge().PotentialAt(x, y); }

    // The mouse-tool host: the charge dialogs, the orbits, the potential.
    void DrawPicture(bool Refresh) override;
    void AddBodyAt(std::optional<gravitation::TPlanePoint> hv) override;
    void EditMoveBody(int i) override;
    void EditStatBody(int i) override;
    void OrbitPlanets(int tool, gravitation::TPlanePoint hv) override;
    void PotentialRegion(gravitation::TPlanePoint a, gravitation::TPlanePoint b, bool planeXY) override;
    gravitation::TGenerationRefusal GenerateBodies(const gravitation::TGenerationParameters& p, int plane) override;
    void RefreshChargePotential(gravitation::TPotentialTrigger why);
    void DragBody(int i, gravitation::TPlanePoint hv) override;
    // The charge tools forget what they found with the shared ones.
    void ForgetFoundBodies() override;
    void BodiesDeleted() override;
    // Regions in metres as the view maps them, never rounded.
    void RegionOperation(int tool, int x1, int x2, int y1, int y2) override;
    void GenerateInRectangleRegion(int x1, int x2, int y1, int y2) override;
    void GenerateInBeltRegion(int X, int Y) override;

protected:
    QString CaptionBase() const override;
    platform::TToolLayout ToolLayout(int bar) override;
    platform::TMenuLayout MenuLayout() override;
    std::string HelpFolder() const override { return "Electrostat"; }
    std::vector<std::string> DefaultHelpLines() const override { return HelpLines(); }
    std::vector<std::string> AboutLines() const override { return {"Электростатический", "симулятор"}; }
    void LoadSystemFile(SystemType& system, const std::filesystem::path& file) override;
    void SaveSystemFile(const SystemType& system, const std::filesystem::path& file) override;
    std::string SystemExtension() const override { return ".pld"; }
    std::string RecordingExtension() const override { return ".dpc"; }
    void SetInitialControls() override;
    std::unique_ptr<PictureType> MakePicture() override;
    std::unique_ptr<PictureType> MakeViewPicture(gravitation::TViewGeometry& view) override;
    std::vector<gravitation::TPreset<TElectrostatic>> MakePresets() override;
    gravitation::IEnergyGraficWindow* MakeEnergyGrafic() override;
    std::unique_ptr<gravitation::TPlanetFormOf<TElectrostatic>> MakePlanetForm() override;
    std::unique_ptr<gravitation::TListPlanetFormOf<TElectrostatic>> MakeListPlanetForm() override;
    std::unique_ptr<gravitation::TAdditionalForm> MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                     gravitation::TViewGeometry& view,
                                                                     int number) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnsureMapBars();
    void BindCommands();
    void Redraw(TRedraw r);
    void MirrorToolSelection();
};

}  // namespace electrostatic
