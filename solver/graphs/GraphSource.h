#pragma once
// Where the line and surface graphs (and the probes) read the quantity of a
// section cell: the region through its facade. A variant that shows other
// quantities derives and replaces the cell's value and presence.
#include <string>
#include <vector>

#include "common/Constant.h"
#include "common/Grafic3D.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/WindowKit.h"
#include "solver/control/GraphSlots.h"
#include "solver/region/DataTypes.h"

namespace solver {

class TGraphQuantitySource {
public:
    virtual ~TGraphQuantitySource() = default;
    // The cell of section point (a, b) carries flow values.
    virtual bool CellExists(int sect, int sectNum, int a, int b) const;
    // The quantity of such a cell; `previous` for an unknown code.
    virtual Extended CellValue(int TypePar, int sect, int sectNum, int a, int b, Extended previous) const;
    // The caption name of a quantity code.
    virtual std::string QuantityName(int code) const { return GraphQuantityName(code); }
    // The line colour of a surface graph opened for a quantity; false keeps
    // the background's colour.
    virtual bool SurfaceDrawColor(int /*TypePar*/, platform::TColor& /*colour*/) const { return false; }
    // The graph windows' button that adds a graph of quantity `code`
    // (kProjectionTool: the button that asks for a projection): false when
    // the variant has no such quantity; its hint and mark may be changed.
    virtual bool QuantityTool(int /*code*/, std::string& /*hint*/, std::string& /*mark*/) const { return true; }
    static constexpr int kProjectionTool = 0;
    // The label of the projection chooser.
    virtual std::string ProjectionCaption() const { return "Проекция скорости"; }
    // Both at once: false leaves `value` as it was.
    virtual bool Sample(int TypePar, int sect, int sectNum, int a, int b, Extended& value) const;

    Extended cv = kGraficCv;
    // A viewed field or section holds the temperature itself in E.
    bool TemperatureInE = false;

protected:
    // The quantity of code TypePar from a cell's values.
    virtual Extended Quantity(int TypePar, const TRegionCellValues& c, Extended previous) const;
};

// The button of a graph window's tool bar that adds a graph of `code`, as
// the source offers it; a nameless item when it does not.
platform::TToolItem QuantityToolItem(const TGraphQuantitySource& source, const char* name, int code, std::string hint,
                                     std::string mark);

// The cells of the line from (x1, y1) to (x2, y2), from the smaller to the
// larger coordinate along the longer axis.
std::vector<common::TPoint> GraphLineCells(int x1, int y1, int x2, int y2);
int CountLineCells(int x1, int y1, int x2, int y2);

// The samples along a line: absent cells are 0 and not drawn.
std::vector<ScalarCell> SampleLine(const TGraphQuantitySource& source, int x1, int y1, int x2, int y2,
                                   int CurrentSection, int SectionNum, int TypePar);

// The samples of the rectangle with corners (x1, y1), (x2, y2) in either
// order into a surface: cells without flow keep the value they had. Unless
// the surface was scaled already, the scale is widened by every sample.
void SampleSurface(const TGraphQuantitySource& source, common::TGrafic3dCore& surface, int x1, int y1, int x2, int y2,
                   int CurrentSection, int SectionNum, int TypePar);

}  // namespace solver
