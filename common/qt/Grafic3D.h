#pragma once
// The rotatable surface graph: the 3-D view showing a TGrafic3dCore surface
// as a wireframe, with the tools that drag the scale ends and the mesh
// density, the two backgrounds, stretching and the line width. Programs add
// their tool bars and fill the samples.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Grafic3D.h"
#include "common/qt/Dvig.h"
#include "platform/qt/WindowKit.h"

class QLabel;

namespace platform {
class FileDialog;
}

namespace common {

class TGrafic3dView : public TFormDvig {
public:
    // Mouse tools (`CursorType`).
    static constexpr int ToolRotate = 1;
    static constexpr int ToolScaleEnds = 7;
    static constexpr int ToolMesh = 8;

    explicit TGrafic3dView(QWidget* parent = nullptr);

    // The buttons every surface window offers (rotation, scale ends, mesh
    // density, white and black background, stretching); the window binds them.
    static platform::TToolLayout ViewToolItems();
    // Binds those buttons, once built into `built`, to this view: their
    // checks then follow the chosen mouse tool and background.
    void BindViewTools(platform::TCommandTable& commands, const std::map<std::string, QWidget*>& built);
    // A tool bar of `layout` after the ones before it across the top of
    // the window. The bars, and the hint after them, flow into further rows
    // where the window is narrower than they are.
    platform::TToolPanel* AddToolPanel(const char* name, const platform::TToolLayout& layout,
                                       platform::TCommandTable& commands, std::map<std::string, QWidget*>& built);
    // The hint line after the tool bars: its words wrap in the room left
    // beside them, or in a row of its own under them where that room is
    // too narrow; the picture starts below it.
    QLabel* AddHint(const char* name, const QString& text);
    // The least picture at which a surface is read: its mesh of about
    // twenty lines each way (the first mesh step is a twentieth) keeps them
    // some 7 pixels apart when fitted to the tighter side.
    static constexpr int kLeastPictureWidth = 240, kLeastPictureHeight = 180;
    // The least window size: that picture under the tool bars and the hint, all whole.
    QSize ReadableSize() const;
    // Opens beside the main window as a tile no smaller than it is read at.
    void OpenBesideAsTile(const QWidget& mainWindow);
    // A descendant's own mouse tool joins the checked group.
    void AddToolButton(int cursorType, QWidget* button);
    void SelectTool(int cursorType);

    // The surface shown: the view's own, or a descendant's richer one.
    TGrafic3dCore& Surface;

    // The surface built anew into the figure and rendered.
    virtual void Rebuild();
    void SetBlackBackground();
    void SetWhiteBackground();
    // The lines' colour on each background.
    platform::TColor BlackBackgroundLines = 0x50FF50, WhiteBackgroundLines = 0x007800;
    // The scale fitted to the samples, then rebuilt.
    virtual void Stretch();
    // Line width 1 <-> 2; returns true for the double width.
    bool ToggleDoubleWidth();
    // The angles a surface first shows itself at: tilted, so that its
    // heights and both of its axes are seen.
    void TurnToStartView() {
        Ugoly = 0.657;
        Ugolz = 1.142;
    }
    // A surface's first build after its window opened: seen at those
    // angles and, at its next picture, fitted to the window whatever its
    // size in samples.
    void StartView() {
        TurnToStartView();
        FitAtNextPicture();
    }
    // After the samples were built into the figure: a first build turns it
    // to the start view; a later one whose grid changed size (a history
    // that grows) fits it again, unless the user zoomed it since.
    void SamplesBuilt(bool first);
    // "Сохранить картинку": the picture under a name the save dialog asks for.
    void SavePictureAs();
    platform::FileDialog* SaveDialog1 = nullptr;
    // Asks for the picture's name; tests answer in its place.
    std::function<std::optional<std::filesystem::path>(platform::FileDialog*)> ExecFileDialog;

    void MouseDownHook(int button, int X, int Y) override;
    void MouseMoveHook(int X, int Y) override;
    void MouseUpHook(int, int, int) override {}

protected:
    // A descendant passes its own surface, constructed after this base
    // (it is only bound here, not used).
    TGrafic3dView(QWidget* parent, TGrafic3dCore& surface);
    // The bars and the hint laid out across the new width first; a
    // figure still fitted is fitted to the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the bars and the hint go across `width`, and the height they take.
    struct TTopLayout {
        std::vector<QPoint> Bars;
        QRect Hint;
        int Height = 0;
    };
    TTopLayout TopAt(int width) const;
    void LayOutTop();
    std::vector<QWidget*> topBars_;
    QLabel* hint_ = nullptr;
    int hintWidth_ = 0;  // unwrapped
    QSize builtGrid_;
    void ShowBackgroundButtons();
    TGrafic3dCore own_;
    std::vector<std::pair<int, QWidget*>> toolButtons_;
    QWidget *whiteButton_ = nullptr, *blackButton_ = nullptr;
};

}  // namespace common
