#pragma once
// The window that hosts the picture's small tool windows and the drawing
// parameters dialog (projection choice, cell scanner, "Параметры
// отрисовки"), as they see it: what the picture shows and in which units,
// the caption's path option, and the function keys they pass on.
#include <cstdint>

namespace solver {

class IViewHost {
public:
    virtual ~IViewHost() = default;

    // ---- What the picture shows: draw type, velocity projection and
    // component (writers switch the renderer too)
    virtual int DrawType() const = 0;
    virtual void SetDrawType(int value) = 0;
    virtual int TypeProection() const = 0;
    virtual void SetTypeProection(int value) = 0;
    virtual int TypeComponent() const = 0;
    virtual void SetTypeComponent(int value) = 0;
    // The quantity as the graph windows name it.
    virtual void SetTypeDrawVaiable(int value) = 0;
    // Graph windows pinned to the quantity take the picture's quantity.
    virtual void RefreshFixParameter() = 0;
    // The scalar dialog pushes its settings of the current draw type again.
    virtual void GetScalarDrawParameters() = 0;
    // Redraws the picture; Act renders it anew.
    virtual void DrawPicture(bool Act) = 0;

    // ---- Units of the scales: the characters '1' C, '2' K, '3' F and
    // '4' Pa, '5' kgf/cm2, '6' atm; a change re-applies the scalar settings
    // in the new unit and redraws
    virtual std::uint8_t TypeDrawTemperature() const = 0;
    virtual void SetTypeDrawTemperature(std::uint8_t value) = 0;
    virtual std::uint8_t TypeDrawPressure() const = 0;
    virtual void SetTypeDrawPressure(std::uint8_t value) = 0;

    // ---- Caption and keys
    // The caption shows the whole path of the open file.
    virtual void SetPathRegionName(bool value) = 0;
    virtual void UpDateCaption() = 0;
    // The function keys (virtual-key codes: F3 114 ... F8 119).
    virtual void KeyDownAnalisys(int Key) = 0;
};

}  // namespace solver
