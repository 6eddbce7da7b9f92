#pragma once
// "Трехмерный график истории": the history surface in the suite's 3-D
// surface view, with its tools (rotation, scale ends, line density, the
// lines' phase, backgrounds, stretching) and the picture's saving.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/qt/Grafic3D.h"
#include "fields1d/model/HistorySurface.h"
#include "platform/qt/WindowKit.h"

class QLabel;
class QToolButton;

namespace platform {
class FileDialog;
}

namespace fields1d {

class TGrafic3dForm : public common::TGrafic3dView {
public:
    static constexpr int ToolPhase = 9;

    explicit TGrafic3dForm(bool symmetric, QWidget* parent = nullptr);

    // Constructed after the base view, which only binds it.
    THistorySurface History;

    platform::TToolPanel *ToolBar1 = nullptr, *ToolBar2 = nullptr;
    QLabel* HintLine = nullptr;
    QToolButton* Button(const std::string& name) const;

    // A first build also turns the figure to its start view and fits it;
    // a history grown since is fitted again while the user has not zoomed.
    void SetPole(const TFieldModel& m);

    void MouseDownHook(int button, int X, int Y) override;
    void MouseMoveHook(int X, int Y) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // With no history yet, says how to get one.
    void DrawAdditioanalFigures() override;

private:
    void BuildToolBars();
    platform::TCommandTable commands_;
    std::map<std::string, QWidget*> built_;
};

}  // namespace fields1d
