#pragma once
// The gas solver's 3-D region view: the solid outline of a 3-D region with
// velocity arrows in every thinned gas cell. The arrows come from a vector
// source the view asks for, so a variant (the heat solver: heat fluxes)
// replaces only that.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "common/RegionFigure.h"
#include "common/qt/Dvig2.h"
#include "solver/region/LPMRegionCell.h"

namespace solver {

// The cells of a region: types from `Pole`, vectors the velocity records.
class TRegionVelocities : public common::TVectorSource {
public:
    explicit TRegionVelocities(const TRegionCell& region) : region_(region) {}
    int SizeX() const override { return region_.GetNx(); }
    int SizeY() const override { return region_.GetNy(); }
    int SizeZ() const override { return region_.GetNz(); }
    int CellType(int i, int j, int k) const override;
    bool CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const override;

private:
    const TRegionCell& region_;
};

struct TVectorPlane {
    int Section = 0;  // 8 across x, 9 across y, 10 across z
    int SectionNum = 0;
    bool FixedToCurrentSection = false;
    bool FixedToLineSection = false;
};

// The mouse tools both views share: 125 arrow length (left) or minimum
// speed (right), 126 thinning, 226 length (left) or thinning (right), 227
// the phase of the thinning grid. A click without movement opens the
// parameters dialog.
struct TVectorMouseTools {
    int cordx = 0, cordy = 0, Button_OnDown = 0;
    bool held = false;
    Extended MouseKalibr = 1;
    Extended Vector_Scale_OnDown = 0, Vector_MinValue_OnDown = 0;
    int Vector_Frequency_OnDown = 1, Vector_Frequency_X_OnDown = 1, Vector_Frequency_Y_OnDown = 1;
    int Vector_PhaseMove_X = 0, Vector_PhaseMove_Y = 0;
    int Vector_PhaseMove_X_OnDown = 0, Vector_PhaseMove_Y_OnDown = 0;

    void Down(common::TFormDvig& v, int button, int X, int Y);
    // True when the arrows must be rebuilt and drawn.
    bool Move(common::TFormDvig& v, int X, int Y, bool vectorsShown);
    // True for a click without movement.
    bool Up(int X, int Y);
};

class TViewerFormDvig : public common::TFormDvig2 {
public:
    explicit TViewerFormDvig(QWidget* parent = nullptr);

    // The region the view shows; null shows nothing.
    std::function<const TRegionCell*()> Region;
    // Told when the window closes (the main window's flags).
    std::function<void()> OnClose;

    // The main window's current section: its code and number.
    std::function<std::pair<int, int>()> CurrentSection;

    static constexpr int MaxVectorPlanes = 100;
    int NumberVectorPlanes = 0;
    std::array<TVectorPlane, MaxVectorPlanes + 1> VectorPlanes{};  // 1-based
    // A plane more, not fixed; with all 100 in use the last one moves.
    bool AddVectorPlane(int Section, int SectionNum);
    void SetFixCurrentSection() override;
    void SetFixLineSection(int Section, int SectionNum) override;
    void DeleteFixCurrentSection() override;
    void DeleteFixLineSection() override;
    // The planes that follow the current section move with it.
    void RefreshCurrentSection();
    void RefreshFixLineSection(int Section, int SectionNum) { SetFixLineSection(Section, SectionNum); }

    TVectorMouseTools Tools;
    // Whether the main window's picture shows arrows (tool 226, right).
    std::function<bool()> MainShowsVectors;
    void MouseDownHook(int Button, int X, int Y) override { Tools.Down(*this, Button, X, Y); }
    void MouseMoveHook(int X, int Y) override;
    void MouseUpHook(int, int X, int Y) override {
        if (Tools.Up(X, Y) && CursorType != 1 && CursorType != 2) ShowParametersForm();
    }

    bool DrawAllVectors = true;
    // The region the outline was built from (a load brings a new one).
    const TRegionCell* GeometryOf = nullptr;
    int PhaseX = 0, PhaseY = 0, PhaseZ = 0;

    bool VectorDrawing() const { return VctDrawing; }
    void SetVectorDrawing(bool on);
    // Rebuilds the arrows; draws nothing.
    void SetVectors();
    // The region's outline from the current region.
    void SetRegionGeometry();

    void ShowVectors() override;
    void HideVectors() override;
    void ShowParametersForm() override { OpenParametersForm(); }
    void ParametersApplied() override { SetVectors(); }

    // The source of the arrows. variant: the heat solver's heat fluxes.
    virtual std::unique_ptr<common::TVectorSource> VectorSource(const TRegionCell& region) const;
    // Before the arrows are built from `source` on the grid of `s`. variant:
    // the heat solver fits the arrow length to the fluxes.
    virtual void FitArrowScale(const common::TVectorSource& /*source*/, const TRegionCell& /*region*/,
                               const common::TArrowSettings& /*s*/) {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

// One section plane with its wall squares and its arrows.
class TPlaneVectorsFormDvig : public common::TFormDvig {
public:
    explicit TPlaneVectorsFormDvig(QWidget* parent = nullptr);

    std::function<const TRegionCell*()> Region;
    std::function<std::pair<int, int>()> CurrentSectionOfWindow;
    std::function<void()> OnClose;

    int CurrentSection = 10, SectionNum = 1;
    bool FixCurrentSection = false, FixLineSection = false;
    int PhaseX = 0, PhaseY = 0;
    TVectorMouseTools Tools;
    void MouseDownHook(int Button, int X, int Y) override { Tools.Down(*this, Button, X, Y); }
    void MouseMoveHook(int X, int Y) override;
    void MouseUpHook(int, int X, int Y) override {
        if (Tools.Up(X, Y) && CursorType != 1 && CursorType != 2) ShowParametersForm();
    }

    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    void ToolButton1Click();
    void ToolButton2Click();
    // The tool bar: fixing (1, 2), mouse tools (4 rotation, 5 panning, 6
    // length, 7 thinning, 8 length and thinning, 14 phase), background (10
    // white, 11 black), saving the picture (13).
    QToolButton* ToolButton(int n) const;
    void SetMouseTool(int button, int code);
    void SetBackground(bool white);
    void ToolButton13Click();
    platform::FileDialog* SaveDialog1 = nullptr;

    void SetGeneralGeometry(int CurSect, int SectNum);
    void SetVectors();
    void RefreshCurrentSection();
    void RefreshFixLineSection(int CurSect, int SectNum);
    void ShowParametersForm() override { OpenParametersForm(); }
    void ParametersApplied() override { SetVectors(); }
    virtual std::unique_ptr<common::TVectorSource> VectorSource(const TRegionCell& region) const;
    virtual void FitArrowScale(const common::TVectorSource& /*source*/, const TRegionCell& /*region*/,
                               const common::TArrowSettings& /*s*/) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::map<int, QToolButton*> buttons_;
};

// The five 3-D windows a solver program makes at start, hidden until asked
// for: the base view and the region view (made for the programs that derive
// from them), the region view with arrows, the shared parameters dialog and
// the plane view.
struct TRegionViewWindows {
    common::TFormDvig* FormDvig = nullptr;
    TViewerFormDvig* ViewerFormDvig = nullptr;
    common::TFormDvig2* FormDvig2 = nullptr;
    common::TDvigParamForm* DvigParamForm = nullptr;
    TPlaneVectorsFormDvig* PlaneVectorsFormDvig = nullptr;
};

// Makes them in that order as windows owned by `owner`; the arrow views come
// from the two makers (a variant's own views).
TRegionViewWindows MakeRegionViewWindows(QWidget* owner, const std::function<TViewerFormDvig*(QWidget*)>& newViewer,
                                         const std::function<TPlaneVectorsFormDvig*(QWidget*)>& newPlane);

}  // namespace solver
