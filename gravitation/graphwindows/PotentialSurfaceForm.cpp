/*
 * Shows the potential over a rectangle as a wireframe the user can turn, with the bodies drawn as
 * discs. Cells and bodies are passed on to Potential as they arrive, and DetermPoints then turns
 * them into samples and has the view rendered. Commands that alter the surface or the drawing
 * modes change Potential first and end in RenderAnew. The drawing hooks put some markers before
 * the figure's lines and others after them. The view and Potential each hold a LineTol, and the
 * two must stay equal.
 */
#include "gravitation/graphwindows/PotentialSurfaceForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <functional>

#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/ToolGlyphs.h"

namespace gravitation {

TPotentialSurfaceForm::TPotentialSurfaceForm(QWidget* parent) : common::TGrafic3dView(parent, Potential) {
    setObjectName(QStringLiteral("Grafic3dForm"));
    setWindowTitle(QStringLiteral("Трехмерный график истории"));
    Potential.Repeated = false;
    Potential.SetPhaseFreq = false;
    CursorType = ToolRotate;
    BackColor = platform::clBlack;
    DrawColor = 5308240;
    LineTol = 1;
    Potential.LineTol = 1;
    Potential.LineRegim = 2;
    Potential.PlanetRegim = 1;

    // Comes last because it reads BackColor and Potential.PlanetRegim to show the starting state
    // on the buttons.
    BuildToolBars();
}

void TPotentialSurfaceForm::BuildToolBars() {
    using platform::glyph::kGreen;
    using platform::glyph::kInk;
    using platform::glyph::kRed;
    const platform::TToolLayout bar1 = ViewToolItems();
    const platform::TToolLayout bar2 = {
        platform::MarkToolItem("ToolButton21", "Сохранить картинку", "bmp", kInk),
    };
    // No hints on the third bar: its marks say it.
    auto bar3 = platform::TToolLayout{
        platform::MarkToolItem("ToolButton1", "", "−", kGreen),
        platform::MarkToolItem("ToolButton2", "", "+", kGreen),
        platform::MarkToolItem("ToolButton13", "", "○", kInk, true),
        platform::MarkToolItem("ToolButton14", "", "●", kRed, true),
        platform::MarkToolItem("ToolButton15", "", "◐", kGreen, true),
        platform::MarkToolItem("ToolButton16", "", "●●", kRed, true),
    };
    // The panels must exist before anything below runs, since Button finds its widgets in built_
    // and SelectTool uses the result without a null test.
    ToolBar1 = AddToolPanel("ToolBar1", bar1, commands_, built_);
    ToolBar2 = AddToolPanel("ToolBar2", bar2, commands_, built_);
    ToolBar3 = AddToolPanel("ToolBar3", bar3, commands_, built_);
    Label1 = AddHint("Label1", QStringLiteral("Колесиком меняйте размер"));

    ToolButton1 = Button("ToolButton1");
    ToolButton2 = Button("ToolButton2");
    static const char* const modes[4] = {"ToolButton13", "ToolButton14", "ToolButton15", "ToolButton16"};
    // Slot k stands for PlanetRegim k + 1, an offset that the bindings below and SetPlanetRegim
    // share.
    for (int k = 0; k < 4; ++k) PlanetButtons[static_cast<std::size_t>(k)] = Button(modes[k]);

    const auto bind = [this](const char* name, std::function<void()> f) { commands_.Bind(name, std::move(f)); };
    bind("ToolButton4", [this] { SelectTool(ToolRotate); });
    bind("ToolButton5", [this] { SelectTool(ToolScaleEnds); });
    bind("ToolButton6", [this] { SelectTool(ToolMesh); });
    bind("ToolButton9", [this] {
        SetWhiteBackground();
        ShowBackgroundButtons();
    });
    bind("ToolButton10", [this] {
        SetBlackBackground();
        ShowBackgroundButtons();
    });
    bind("ToolButton12", [this] { Stretch(); });
    bind("ToolButton21", [this] { SavePictureAs(); });
    bind("ToolButton1", [this] { LineRegimDown(); });
    bind("ToolButton2", [this] { LineRegimUp(); });
    // Here k is captured by value, so each button keeps its own mode: ToolButton15 has k = 2 and
    // sets mode 3.
    for (int k = 0; k < 4; ++k) bind(modes[k], [this, k] { SetPlanetRegim(k + 1); });
    SelectTool(ToolRotate);
    ShowBackgroundButtons();
    SetPlanetRegim(Potential.PlanetRegim);
}

// Gives nullptr both for an unknown name and for a widget that is not a QToolButton.
QToolButton* TPotentialSurfaceForm::Button(const std::string& name) const {
    const auto it = built_.find(name);
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

// The three buttons are set together from one value, so at most one is checked; a tool without a
// button here leaves them all unchecked.
void TPotentialSurfaceForm::SelectTool(int cursorType) {
    CursorType = cursorType;
    Button("ToolButton4")->setChecked(cursorType == ToolRotate);
    Button("ToolButton5")->setChecked(cursorType == ToolScaleEnds);
    Button("ToolButton6")->setChecked(cursorType == ToolMesh);
}

// Any background other than black counts as light, the same test FixedGreen makes, so the buttons
// and the greens agree.
void TPotentialSurfaceForm::ShowBackgroundButtons() {
    Button("ToolButton9")->setChecked(BackColor != platform::clBlack);
    Button("ToolButton10")->setChecked(BackColor == platform::clBlack);
}

void TPotentialSurfaceForm::DetermPoints() {
    // Read before the core works on the new grid, so that SamplesBuilt is told how things stood
    // beforehand.
    const bool first = !Potential.Repeated;
    Potential.DetermPoints(*this, Ymax);
    SamplesBuilt(first);
    RenderAnew();
}

void TPotentialSurfaceForm::ShowSurface() { show(); }

void TPotentialSurfaceForm::Rebuild() {
    Potential.BuildSurfaceGrid(*this, Ymax);
    // The markers lie on the surface, so they are placed again once the grid is built and before
    // the rendering.
    Potential.PlaceMarkers(*this, Ymax);
    RenderAnew();
}

void TPotentialSurfaceForm::Stretch() {
    Potential.StretchBounds(*this, Ymax);
    Potential.PlaceMarkers(*this, Ymax);
    RenderAnew();
}

void TPotentialSurfaceForm::LineRegimDown() {
    Potential.LineRegimDown();
    // The core chooses the new width; without this copy the view would keep its old one.
    LineTol = Potential.LineTol;
    RenderAnew();
}

void TPotentialSurfaceForm::LineRegimUp() {
    Potential.LineRegimUp();
    LineTol = Potential.LineTol;
    RenderAnew();
}

void TPotentialSurfaceForm::SetPlanetRegim(int regim) {
    // The test precedes the narrowing to a byte, where 257 would otherwise pass as mode 1. A
    // refused value leaves the mode and the buttons as they were.
    if (regim < 1 || regim > 4) return;
    Potential.PlanetRegim = static_cast<std::uint8_t>(regim);
    for (int k = 0; k < 4; ++k) PlanetButtons[k]->setChecked(k + 1 == regim);
    RenderAnew();
}

void TPotentialSurfaceForm::DrawMarker(int n, platform::TColor color) {
    const common::TScreenPoint p = ProjectPoint(Potential.PlanetPoints2[static_cast<std::size_t>(n)]);
    if (!p.Visible) return;
    const int r = static_cast<int>(platform::Round(Potential.PlanetPointsRadius[static_cast<std::size_t>(n)]));
    // A disc this small is drawn as one pixel: a radius of 1.4 rounds to 1 and takes this branch.
    // A radius of 3 at X = 100 gives an ellipse from 97 to 103.
    if (r < 2) {
        cv.SetPixel(p.X, p.Y, color);
        return;
    }
    cv.PenColor = color;
    cv.BrushColor = color;
    cv.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
}

void TPotentialSurfaceForm::BeforeFigureLines() {
    // The figure has just been turned; the markers turn with it.
    Potential.RotateMarkers(PovorotMatrix);
    // Bodies are numbered from 1. These markers are drawn first, so the figure's lines run over
    // them.
    for (int n = 1; n <= Potential.PlanetsNumber; ++n)
        if (Potential.DrawnBeneath(n)) DrawMarker(n, FixedGreen());
}

void TPotentialSurfaceForm::AfterFigureLines() {
    // DrawMarker changes the pen colour, so it is kept here and put back after the last marker.
    const platform::TColor pen = cv.PenColor;
    for (int n = 1; n <= Potential.PlanetsNumber; ++n)
        if (Potential.DrawnOver(n)) DrawMarker(n, Potential.PlanetColors[static_cast<std::size_t>(n)]);
    cv.PenColor = pen;
}

// LineRegim 1 takes the green that suits the present background; the other modes use DrawColor
// whatever the background.
platform::TColor TPotentialSurfaceForm::FigureLineColor() const {
    return Potential.LineRegim == 1 ? FixedGreen() : DrawColor;
}

void TPotentialSurfaceForm::closeEvent(QCloseEvent* event) {
    // The next showing fixes the range anew.
    Potential.Closed();
    common::TGrafic3dView::closeEvent(event);
}

}  // namespace gravitation
