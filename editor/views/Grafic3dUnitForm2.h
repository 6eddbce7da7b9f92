#pragma once
// The automaton editors' surface of the block-averaged section: one
// wireframe sheet whose height over each averaging block is the block's
// share, in the suite's 3-D surface view, with its tools (rotation, scale
// ends, line density, backgrounds, refit), the double line width and the
// picture's saving. The run loop, the single step and the averaging size
// refresh it while it is shown.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/qt/Grafic3D.h"
#include "platform/qt/WindowKit.h"

class QToolButton;

namespace platform {
class FileDialog;
}

namespace editor {

class TGraphSection;

class TGrafic3dForm : public common::TGrafic3dView {
public:
    explicit TGrafic3dForm(QWidget* parent = nullptr);

    // The section renderer whose block averages are shown; null shows nothing.
    std::function<const TGraphSection*()> Section;
    // Set by the caller when the number of blocks changes (a new averaging size).
    bool SetNewSizes = false;

    // Copies the block averages and rebuilds the sheet; the first copy
    // after opening (or after the block counts changed) measures the scale
    // and the line density anew.
    void SetPole();
    void SetNewRepeated() { Surface.Repeated = false; }
    // A new picture of the sheet (after SetPole).
    void Refresh() { RenderAnew(); }

    platform::TToolPanel* ToolBar1 = nullptr;
    QToolButton* Button(const std::string& name) const;
    // "Двойная толщина".
    void ToolButton7Click();

    // The sheet's step: 800 figure units across its longer side.
    static int SampleStepFor(int numX, int numY);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    platform::TCommandTable commands_;
    std::map<std::string, QWidget*> built_;
};

}  // namespace editor
