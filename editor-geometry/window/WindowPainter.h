#pragma once
// The geometry window's painter: the geometry painter reading the window's
// circle setting at each condition circle.
#include <string>

#include "editor-geometry/control/CellEditing.h"

namespace editor_geometry {

class TWindowPainter : public TGeometryPainter {
public:
    TWindowPainter(TRegionCell& region, TOperations& journal, const TCellTypeTable& types, std::string innerText,
                   const int& circleSetting)
        : TGeometryPainter(region, journal, types, std::move(innerText)), setting_(circleSetting) {}
    void SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                            bool FullCircle) override {
        TypeSetCircle = setting_;
        TGeometryPainter::SetConditionCircle(x1, x2, y1, y2, NumberCondition, TypeCell, FullCircle);
    }

private:
    const int& setting_;
};

}  // namespace editor_geometry
