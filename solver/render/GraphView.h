#pragma once
// What the section renderer needs to know of the window that hosts it. The
// solver's main window implements this; the renderer never reads a widget.
#include <string>

namespace solver {

class IGraphView {
public:
    virtual ~IGraphView() = default;

    // Task type: the renderer exists and its facade forwards only for 1.
    virtual int TypeTask() const = 0;
    // A region (or a field for viewing) is loaded.
    virtual bool Loaded() const = 0;
    // 1 a 2-D task, 2 a 3-D task.
    virtual int TypeDimmensionTask() const = 0;
    // Text of the section number field of section code 8, 9 or 10
    // (`Edit1`, `Edit2`, `Edit3`); converted when a picture is prepared.
    virtual std::string SectionNumberText(int section) const = 0;
    // Quantities held by a field shown for viewing.
    virtual bool DrawPar_VelocityLoad() const = 0;
    virtual bool DrawPar_TemperatureLoad() const = 0;
    virtual bool DrawPar_PressureLoad() const = 0;
    virtual bool DrawPar_DensityLoad() const = 0;
    // Client size of the picture's paint box in pixels.
    virtual int PaintBoxWidth() const = 0;
    virtual int PaintBoxHeight() const = 0;
};

// A plain view state: for windows that keep these values in fields, and
// for tests.
class TGraphViewState : public IGraphView {
public:
    int typeTask = 1;
    bool loaded = false;
    int typeDimmensionTask = 2;
    std::string sectionNumber[3] = {"1", "1", "1"};
    bool velocityLoad = false;
    bool temperatureLoad = false;
    bool pressureLoad = false;
    bool densityLoad = false;
    int paintBoxWidth = 0;
    int paintBoxHeight = 0;

    int TypeTask() const override { return typeTask; }
    bool Loaded() const override { return loaded; }
    int TypeDimmensionTask() const override { return typeDimmensionTask; }
    std::string SectionNumberText(int section) const override {
        return section >= 8 && section <= 10 ? sectionNumber[section - 8] : std::string();
    }
    bool DrawPar_VelocityLoad() const override { return velocityLoad; }
    bool DrawPar_TemperatureLoad() const override { return temperatureLoad; }
    bool DrawPar_PressureLoad() const override { return pressureLoad; }
    bool DrawPar_DensityLoad() const override { return densityLoad; }
    int PaintBoxWidth() const override { return paintBoxWidth; }
    int PaintBoxHeight() const override { return paintBoxHeight; }
};

}  // namespace solver
