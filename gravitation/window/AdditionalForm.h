#pragma once
// A further view onto the main window's model: its own projection, zoom,
// pan and drawing settings, the main window's trajectory lists, and the
// live model even while the main window replays a recording. It reads the
// model and never changes it.
#include <QWidget>
#include <functional>
#include <memory>

#include "gravitation/render/ViewPicture.h"
#include "gravitation/view/ViewGeometry.h"

namespace platform {
class TPaintBox;
}

namespace gravitation {

class TAdditionalForm : public QWidget {
public:
    TAdditionalForm(std::unique_ptr<TViewPicture> picture, TViewGeometry& view, int number, QWidget* parent = nullptr);

    int NumberForm;
    TViewGeometry& View;
    std::unique_ptr<TViewPicture> Picture;
    platform::TPaintBox* PaintBox1;
    bool InertialCoordinates = true;
    int NumberNonInertialSystemPlanet = 0;
    // Told when the window is closed, so that its slot is free again.
    std::function<void(int)> OnClose;

    // Draws the view; `running` lets a non-inertial view follow its body.
    void DrawPicture(bool Refresh, bool running = false);
    void FullRedraw();
    void SetOrientation(int orientation);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int downX_ = 0, downY_ = 0;
    bool down_ = false;
};

}  // namespace gravitation
