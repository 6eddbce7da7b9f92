#pragma once
// The potential surface window: the grid of the potential over a rectangle
// as a rotatable wireframe, the bodies over it as discs on their cells. It
// is the sink the potential grid fills; its third tool bar chooses how the
// lines and the bodies are drawn.
#include <array>
#include <map>
#include <string>

#include "common/qt/Grafic3D.h"
#include "gravitation/graphs/PotentialSurface.h"
#include "gravitation/model/PotentialGrid.h"
#include "platform/qt/WindowKit.h"

class QToolButton;

class QLabel;

namespace platform {
class FileDialog;
}

namespace gravitation {

class TPotentialSurfaceForm : public common::TGrafic3dView, public TPotentialSurface {
public:
    explicit TPotentialSurfaceForm(QWidget* parent = nullptr);

    // Constructed after the base view, which only binds it.
    TPotentialSurfaceCore Potential;

    // Green of the markers beneath the lines and of LineRegim 1.
    static constexpr platform::TColor LightGreen = 9895830;  // on a light background
    static constexpr platform::TColor DarkGreen = 12800;     // on black
    platform::TColor FixedGreen() const { return BackColor == platform::clBlack ? DarkGreen : LightGreen; }

    // ---- the grid's sink
    void SetPoleMemory(int px, int py) override { Potential.SetPoleMemory(px, py); }
    void SetCellValue(int i, int j, Extended value) override { Potential.SetCellValue(i, j, value); }
    void SetPlanets(int n) override { Potential.SetPlanets(n); }
    void SetPlanetProperties(int number, int plx, int ply, int rad, bool viz, bool stat, Extended plz,
                             platform::TColor PCol) override {
        Potential.SetPlanetProperties(number, plx, ply, rad, viz, stat, plz, PCol);
    }
    void DetermPoints() override;
    void ShowSurface() override;

    // ---- the tool bars: the surface view's two, then the line and body
    // modes
    platform::TToolPanel *ToolBar1 = nullptr, *ToolBar2 = nullptr, *ToolBar3 = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* Button(const std::string& name) const;
    void SelectTool(int cursorType);
    QToolButton *ToolButton1 = nullptr, *ToolButton2 = nullptr;
    std::array<QToolButton*, 4> PlanetButtons{};  // ToolButton13 .. ToolButton16
    void LineRegimDown();
    void LineRegimUp();
    // PlanetRegim 1..4; others are ignored.
    void SetPlanetRegim(int regim);

    void Rebuild() override;
    void Stretch() override;

protected:
    void BeforeFigureLines() override;
    void AfterFigureLines() override;
    platform::TColor FigureLineColor() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolBars();
    void ShowBackgroundButtons();
    void DrawMarker(int n, platform::TColor color);
    platform::TCommandTable commands_;
    std::map<std::string, QWidget*> built_;
};

}  // namespace gravitation
