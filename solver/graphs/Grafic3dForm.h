/*
 * Joins a drawing view with the interface through which a family of slots drives its windows. The
 * base class holds the surface, angles and colours, while IGraficWindow lets the slots number,
 * title, fill and show the window without knowing its type. Button commands go back to the slots
 * through owner_, identified by NumberForm.
 */
#pragma once
// The gas solver's surface graph: one quantity over a rectangle of a
// section as a rotatable wireframe, with its two tool bars (pins, tools,
// backgrounds; other quantities, freezing, common scale, saving).
#include <map>
#include <string>

#include "common/qt/Grafic3D.h"
#include "platform/qt/WindowKit.h"
#include "solver/control/GraphSlots.h"

class QToolButton;

namespace platform {
class FileDialog;
}

namespace solver {

class TGraphWindows;
class TGraphQuantitySource;

class TGrafic3dForm : public common::TGrafic3dView, public IGraficWindow {
public:
    TGrafic3dForm(TGraphWindows& owner, const TGraphQuantitySource& source, QWidget* parent = nullptr);
    ~TGrafic3dForm() override;

    // The window's slot in owner_.Surfaces; 0 until SetNumberForm is called.
    int NumberForm = 0;
    // When set, a quantity button changes this graph; otherwise it adds a new one.
    bool ReplaceParameter = false;
    // The title as it was just before freezing.
    std::string BaseCaption;
    int LengthGeneralName = 0;

    platform::TToolPanel* ToolBar1 = nullptr;
    platform::TToolPanel* ToolBar2 = nullptr;
    QToolButton* Button(const std::string& name) const;

    // ---- IGraficWindow
    void SetNumberForm(int n) override { NumberForm = n; }
    std::string CaptionText() const override;
    void SetCaptionText(const std::string& caption) override;
    void SetLengthGeneralName(int n) override { LengthGeneralName = n; }
    // With Repeated off, SampleSurface widens the scale by the new samples instead of keeping the
    // old limits.
    void SetNewRepeated() override { Surface.Repeated = false; }
    void SetPole(int x1, int y1, int x2, int y2, int CurrentSection, int SectionNum, int TypePar) override;
    void ChangeSectionInCaption(int sect, int sectnum) override;
    void ShowGraph(bool anew) override;
    Extended MaxValue() const override { return Surface.MaxValue; }
    Extended MinValue() const override { return Surface.MinValue; }
    void SetScale(Extended maxValue, Extended minValue) override;
    void SetStartAngles() override;
    void OpenedFor(int TpPar) override;
    void CopyViewFrom(const IGraficWindow& other) override;
    void KeepMesh() override { Surface.SetPhaseFreq = true; }
    void FocusGraph() override;

    void QuantityButton(int code);
    void Freeze();
    void SelectTool(int cursorType);
    void ShowPins();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolBars();
    void TogglePin(TGraficPin pin);

    // Both references are held for the window's whole life, so the owner and the source must
    // outlive it.
    TGraphWindows& owner_;
    const TGraphQuantitySource& source_;
    platform::TCommandTable commands_;
    // Tool widgets of both bars by item name; Button searches here.
    std::map<std::string, QWidget*> built_;
};

}  // namespace solver
