#include "gravitation/graphwindows/PotentialSurfaceForm.h"

#include <QCloseEvent>
#include <QToolButton>

#include "platform/Numbers.h"
#include "platform/qt/WindowKit.h"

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

    ToolBar3 = new platform::TToolPanel(false, this);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    const auto button = [this](const char* name, const QString& text, bool checkable) {
        auto* b = new QToolButton(ToolBar3);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setCheckable(checkable);
        b->setAutoRaise(true);
        ToolBar3->AddItem(b);
        return b;
    };
    ToolButton1 = button("ToolButton1", QStringLiteral("−"), false);
    ToolButton2 = button("ToolButton2", QStringLiteral("+"), false);
    static const char* const names[4] = {"ToolButton13", "ToolButton14", "ToolButton15", "ToolButton16"};
    for (int k = 0; k < 4; ++k) PlanetButtons[k] = button(names[k], QString::number(k + 1), true);
    PlanetButtons[0]->setChecked(true);
    connect(ToolButton1, &QToolButton::clicked, this, [this] { LineRegimDown(); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { LineRegimUp(); });
    for (int k = 0; k < 4; ++k)
        connect(PlanetButtons[k], &QToolButton::clicked, this, [this, k] { SetPlanetRegim(k + 1); });
    ToolBar3->setGeometry(0, HeightUpMenu, 6 * platform::TToolPanel::kButtonWidth + 4, HeightUpMenu);
}

void TPotentialSurfaceForm::DetermPoints() {
    Potential.DetermPoints(*this, Ymax);
    RenderAnew();
}

void TPotentialSurfaceForm::ShowSurface() { show(); }

void TPotentialSurfaceForm::Rebuild() {
    Potential.BuildSurfaceGrid(*this, Ymax);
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
    LineTol = Potential.LineTol;
    RenderAnew();
}

void TPotentialSurfaceForm::LineRegimUp() {
    Potential.LineRegimUp();
    LineTol = Potential.LineTol;
    RenderAnew();
}

void TPotentialSurfaceForm::SetPlanetRegim(int regim) {
    if (regim < 1 || regim > 4) return;
    Potential.PlanetRegim = static_cast<std::uint8_t>(regim);
    for (int k = 0; k < 4; ++k) PlanetButtons[k]->setChecked(k + 1 == regim);
    RenderAnew();
}

void TPotentialSurfaceForm::DrawMarker(int n, platform::TColor color) {
    const common::TScreenPoint p = ProjectPoint(Potential.PlanetPoints2[static_cast<std::size_t>(n)]);
    if (!p.Visible) return;
    const int r = static_cast<int>(platform::Round(Potential.PlanetPointsRadius[static_cast<std::size_t>(n)]));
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
    for (int n = 1; n <= Potential.PlanetsNumber; ++n)
        if (Potential.DrawnBeneath(n)) DrawMarker(n, FixedGreen());
}

void TPotentialSurfaceForm::AfterFigureLines() {
    const platform::TColor pen = cv.PenColor;
    for (int n = 1; n <= Potential.PlanetsNumber; ++n)
        if (Potential.DrawnOver(n)) DrawMarker(n, Potential.PlanetColors[static_cast<std::size_t>(n)]);
    cv.PenColor = pen;
}

platform::TColor TPotentialSurfaceForm::FigureLineColor() const {
    return Potential.LineRegim == 1 ? FixedGreen() : DrawColor;
}

void TPotentialSurfaceForm::closeEvent(QCloseEvent* event) {
    // The next showing fixes the range anew.
    Potential.Closed();
    common::TGrafic3dView::closeEvent(event);
}

}  // namespace gravitation
