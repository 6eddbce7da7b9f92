#pragma once
// Where a 3-D view's figure, as last drawn, falls on its picture: fitted
// (every point inside) and tilted (its heights and both axes seen, not a
// flat line); and a surface window's tool bars and hint, whole above its
// picture at the window's width.
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/Dvig3D.h"
#include "common/qt/Dvig.h"

namespace surfacetest {

struct Extent {
    int outside = 0;  // points off the picture or behind the observer
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The projected extent of the figure's turned points (Points2, as the last
// picture turned them) on a picture of width x height.
inline Extent ProjectedExtent(const common::TDvigFigure& f, int width, int height) {
    Extent e;
    for (int k = 1; k <= f.NumberFigurPoints(); ++k) {
        const common::TScreenPoint p = f.ProjectPoint(f.Points2[static_cast<std::size_t>(k)]);
        if (!p.Visible || p.X < 0 || p.Y < 0 || p.X >= width || p.Y >= height) ++e.outside;
        if (!p.Visible) continue;
        e.left = std::min(e.left, p.X), e.right = std::max(e.right, p.X);
        e.top = std::min(e.top, p.Y), e.bottom = std::max(e.bottom, p.Y);
    }
    return e;
}

// One line per fault of the strip above the picture: a bar or the hint
// past the window's right edge or over the picture, two of them over each
// other, the hint's text cut (taller than its label).
inline std::vector<std::string> TopStripFaults(const common::TFormDvig& view, const QLabel& hint) {
    std::vector<std::string> faults;
    std::vector<const QWidget*> items;
    for (const QWidget* c : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != view.PaintBox1 && c->isVisibleTo(&view)) items.push_back(c);
    const auto name = [](const QWidget* w) { return w->objectName().toStdString(); };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRect g = items[i]->geometry();
        if (g.left() < 0 || g.right() >= view.width()) faults.push_back(name(items[i]) + " past the window's edge");
        if (g.bottom() >= view.PaintBox1->y()) faults.push_back(name(items[i]) + " over the picture");
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (g.intersects(items[j]->geometry())) faults.push_back(name(items[i]) + " over " + name(items[j]));
    }
    if (hint.heightForWidth(hint.width()) > hint.height()) faults.push_back("the hint's text cut");
    return faults;
}

}  // namespace surfacetest
