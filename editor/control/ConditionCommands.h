#pragma once
// Giving painted cells their conditions: the Set…Condition family that adds
// a condition to its kind's list (or reuses one by number) and stamps its
// number onto the cells of the last drawn shape, the initial condition, the
// units of the short condition dialog and the rows of the condition-editing
// dialog. No Qt.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/control/Painting.h"
#include "solver/control/ConditionHost.h"

namespace editor {

// The short condition dialog's host: thermal walls, openings, porous cells.
class IShortConditionHost {
public:
    virtual ~IShortConditionHost() = default;
    virtual void SetThermalWallCondition(Extended E, Extended Alfa, bool NewCondition, int NumberCondition,
                                         const std::string& NameCond) = 0;
    virtual void SetOpeningCondition(Extended T, Extended P, bool NewCondition, int NumberCondition,
                                     const std::string& NameCond) = 0;
    virtual void SetPorosityCondition(Extended E, bool NewCondition, int NumberCondition,
                                      const std::string& NameCond) = 0;
};

// Tool codes that draw the shapes conditions are stamped on.
inline constexpr int kToolPen = 215, kToolLine = 16, kToolVerticalLine = 220, kToolHorizontalLine = 221,
                     kToolCircle = 17, kToolFullCircle = 35, kToolRectangle = 18, kToolFullRectangle = 36,
                     kToolSphere = 37, kToolFullSphere = 38, kToolFill2D = 239, kToolFill3D = 303,
                     kToolStatistics = 124;

// Whether the shape of a tool reaches cells of a condition's cell type: the
// 3-D fill only gas and thermal-wall cells, the cone, the pyramid and the
// other tools none.
bool CanStampCondition(int TypeMouse, int CellType);
inline constexpr const char* kUnstampableMessage =
    "Этой фигурой условие не задается: ни одна ячейка его не получит. Выберите другую фигуру.";

// The shape data of the last condition command.
struct TConditionShape {
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // ConditionX1 .. ConditionY2
    int SelectionType = 0;               // ChoiseRectangle_TypeCell
    bool OnlyMarked = false;             // EditConditionChoiseRectnagleOnlyMarked
};

// The condition's values in the order of the editing dialog's rows.
using TConditionValues = std::vector<Extended>;

// The region's lists with the numbering rules, and the stamping of a number
// on the last shape. `Prepare` is called before a stamp (it gives the painter
// the controls of the command), `Redraw` after every command.
class TConditionCommands : public solver::IConditionHost, public IShortConditionHost {
public:
    TConditionCommands(TRegionBase& region, TCellPainter& painter) : region_(region), painter_(painter) {}

    TConditionShape Shape;
    std::function<void()> Prepare;
    std::function<void()> Redraw;

    // solver::IConditionHost
    void SetSimpleCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                            bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                             bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                           bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                            bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                 bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    // IShortConditionHost
    void SetThermalWallCondition(Extended E, Extended Alfa, bool NewCondition, int NumberCondition,
                                 const std::string& NameCond) override;
    void SetOpeningCondition(Extended T, Extended P, bool NewCondition, int NumberCondition,
                             const std::string& NameCond) override;
    void SetPorosityCondition(Extended E, bool NewCondition, int NumberCondition,
                              const std::string& NameCond) override;

private:
    // Adds (or takes) the condition, stamps it and names it.
    void SetCondition(int CellType, const TConditionValues& values, bool NewCondition, int NumberCondition,
                      const std::string& NameCond);
    void Stamp(int CellType, int N);
    TRegionBase& region_;
    TCellPainter& painter_;
};

// ---- The lists of one cell type (0, 4 .. 9).

// The number of conditions of the type's list; -1 for a type without one.
int ConditionCount(const TRegionBase& r, int CellType);
// The name list and its count.
std::vector<TConditionName>& ConditionNames(TRegionBase& r, int CellType, int*& count);
// The (name, number) entries 1..count, as the dialogs receive them.
std::vector<TConditionName> NamedConditions(const TRegionBase& r, int CellType);
// Appends a condition with the numbering rules; returns its number.
int AppendCondition(TRegionBase& r, int CellType, const TConditionValues& values);
// Appends the name entry (name, number).
void AppendConditionName(TRegionBase& r, int CellType, const std::string& name, int number);
// Whether condition n exists in the type's list (the gas list from 0).
bool ConditionExists(const TRegionBase& r, int CellType, int n);

// The rows of the editing dialog: "U" .. "R" for the flow kinds, "T",
// "Alfa" for thermal walls, "T", "P" for openings, "Cf" for porosity.
std::vector<std::string> ConditionRowNames(int CellType);
// The values of condition n in row order; nothing for a number the list
// does not hold.
std::optional<TConditionValues> ConditionValuesOf(const TRegionBase& r, int CellType, int n);
// Writes the values in row order; false (changing nothing) for a number the
// list does not hold or a count of values other than the rows'.
bool SetConditionValues(TRegionBase& r, int CellType, int n, const TConditionValues& values);
// The editing dialog's kind texts: "Gas" 0, "Inlet" 4, "Outlet" 6,
// "Inlet/Outlet" 7, "Thermal wall" 5, "Opening" 8, "Porosity" 9.
std::optional<int> ChangeKindOfText(const std::string& text);

// ---- The short dialog's units.

// "K", "C", "F" to kelvin; "Pa", "atm", "bar" to pascal; nothing for a unit
// that is none of them.
std::optional<Extended> ShortTemperatureToKelvin(Extended value, const std::string& unit);
std::optional<Extended> ShortPressureToPascal(Extended value, const std::string& unit);

}  // namespace editor
