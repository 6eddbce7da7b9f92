#pragma once
// The main window's two families of graph windows along a section (line
// graphs and surface graphs): which part of which section each window shows,
// which quantity, whether it follows the calculation and how it is pinned.
// The windows themselves are reached through IGraficWindow and made by a
// factory, so this bookkeeping runs without any widget.
#include <functional>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace solver {

// Specific heat at constant volume the graphs take for the temperature.
inline constexpr Extended kGraficCv = 709.1067;

// One sample of a graph.
struct ScalarCell {
    Extended Value = 0;
    bool ExistCell = false;
};

// The quantity of code TypePar (1 and 6 speed, 2 temperature, 3 pressure,
// 4 density, 101..109 velocity projections) from a cell's values; any other
// code gives `previous`. A viewed field keeps the temperature itself in E
// (temperatureInE), a computed one the energy.
Extended GraphQuantity(int TypePar, Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, Extended cv,
                       bool temperatureInE, Extended previous);
// Cell types that carry flow values: gas, inlet, outlet, inlet/outlet,
// opening, porosity.
bool GraphCellCarriesFlow(int typeCell);
// The grid cell of the section point (a, b) of section `sect` (8 X, 9 Y,
// 10 Z) number `sectNum`; false for any other section code.
bool GraphSectionCell(int sect, int sectNum, int a, int b, int& i, int& j, int& k);

// Caption parts: the quantity's name (empty for an unknown code) and the
// section prefix "X=", "Y=", "Z=".
std::string GraphQuantityName(int code);
std::string GraphSectionPrefix(int sect);
// Length of a UTF-8 text in characters and its first `count` characters.
int Utf8Length(const std::string& text);
std::string Utf8Head(const std::string& text, int count);
// name + " " + prefix + number: the caption of a graph window.
std::string GraphCaption(const std::string& name, int sect, int sectNum);
// The caption kept to its first `LengthGeneralName` characters, then the
// section part anew.
std::string CaptionWithSection(const std::string& caption, int LengthGeneralName, int sect, int sectNum);
// "   t=" and the model time, the mark of a frozen graph.
std::string FrozenMark(Extended time);

// A graph window as its slot sees it.
class IGraficWindow {
public:
    virtual ~IGraficWindow() = default;
    virtual void SetNumberForm(int n) = 0;
    virtual std::string CaptionText() const = 0;
    virtual void SetCaptionText(const std::string& caption) = 0;
    virtual void SetLengthGeneralName(int n) = 0;
    virtual void SetNewRepeated() = 0;
    virtual void SetPole(int x1, int y1, int x2, int y2, int CurrentSection, int SectionNum, int TypePar) = 0;
    virtual void ChangeSectionInCaption(int sect, int sectnum) = 0;
    // Makes the window visible and draws it: anew (new labels, a new
    // surface) or the plot only.
    virtual void ShowGraph(bool anew) = 0;
    virtual Extended MaxValue() const = 0;
    virtual Extended MinValue() const = 0;
    virtual void SetScale(Extended MaxValue, Extended MinValue) = 0;
    // Surface graphs: the first viewing angles; the angles and mesh taken
    // over from another window and kept by the next build; the mesh kept.
    virtual void SetStartAngles() {}
    // A window opened for a quantity (a variant colours its surface by it).
    virtual void OpenedFor(int /*TpPar*/) {}
    virtual void CopyViewFrom(const IGraficWindow& /*other*/) {}
    virtual void KeepMesh() {}
    virtual void FocusGraph() {}
};

// What the slots read from the main window and its picture.
class IGraficSlotsHost {
public:
    virtual ~IGraficSlotsHost() = default;
    virtual int CurrentSection() const = 0;
    virtual int CurrentSectionNum() const = 0;
    // Cells of the current section picture across and down.
    virtual int SectionNumX() const = 0;
    virtual int SectionNumY() const = 0;
    virtual int TypeDrawVaiable() const = 0;
    virtual Extended ModelTime() const = 0;
    // The caption name of a quantity code; a variant names its own.
    virtual std::string QuantityName(int code) const { return GraphQuantityName(code); }
    // Marks on the section picture.
    virtual void DrawLine(int /*x1*/, int /*x2*/, int /*y1*/, int /*y2*/) {}
    virtual void DrawChoiseRectangle(int /*x1*/, int /*x2*/, int /*y1*/, int /*y2*/) {}
};

struct TGraficFormInfo {
    IGraficWindow* Form = nullptr;
    bool Created = false;
    bool Opened = false;
    bool ActiveSolver = false;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int Sectn = 0, SectnNum = 0, TpPar = 0;
    bool FixGraficRegion = false;
    bool FixLineSection = false;
    bool FixCurrentSection = false;
    bool FixParameter = false;
};

// The three pins that exclude each other, and the quantity pin.
enum class TGraficPin { CurrentSection, LineSection, GraficRegion, Parameter };

// One family of graph windows. Slots are numbered from 1 and never limited
// in number; a closed slot's window is reused before a new one is made.
class TGraficSlots {
public:
    enum class Kind { Surface, Line };
    // Makes the window of a new slot; the caller keeps it.
    using Factory = std::function<IGraficWindow*(int number)>;

    TGraficSlots(Kind kind, IGraficSlotsHost& host, Factory factory);

    Kind kind() const { return kind_; }
    // The window made with the program becomes slot 1's (not yet in play).
    void BindStartWindow(IGraficWindow* window);

    int FormNumbers() const { return count_; }
    // Slot n (1..FormNumbers()); a number out of range gives a blank slot.
    const TGraficFormInfo& Slot(int n) const;
    bool Valid(int n) const { return n >= 1 && n <= count_ && slots_[static_cast<std::size_t>(n)].Form; }

    int AddForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver);
    int AddDublicateStopForm(int n);
    int AddParameterForm(int n, int TypeParNewForm);
    void ChangeParameterForm(int n, int NewTypePar);
    void SendParametersToAllForms(int n);
    void DrawRegion(int n);
    void DrawAllRegions();
    void Refresh(int n);
    void RefreshNewForm(int n);
    void CloseForm(int n);
    void RefreshFixCurrentSection();
    void RefreshFixLineSection(int sect, int sectnum);
    void RefreshFixParameter();
    // The shift is clamped to the picture and carried on to later slots
    // (and to the other family when the caller passes it on).
    void RefreshFixGraficRegion(int& rx, int& ry);

    // The window's toggle of a pin; returns the new state. Setting one of
    // the first three clears the other two.
    bool TogglePin(int n, TGraficPin pin);
    bool Pinned(int n, TGraficPin pin) const;
    // Freezing stops the refreshes; restoring them rebuilds the caption
    // from the slot's quantity and section.
    void Freeze(int n);
    void RestoreEvolution(int n);

    // Every slot in play with its window open.
    template <class F>
    void ForEachOpen(F&& f) const {
        for (int n = 1; n <= count_; ++n) {
            const TGraficFormInfo& s = slots_[static_cast<std::size_t>(n)];
            if (s.Created && s.Opened && s.Form) f(n, s);
        }
    }

private:
    TGraficFormInfo& At(int n) { return slots_[static_cast<std::size_t>(n)]; }
    void SetNameCaption(TGraficFormInfo& s, int code);
    // `caption` with the place of slot s's line or region added when another
    // open window of another place bears the same caption: windows of one
    // quantity and section are told apart.
    std::string Distinct(const TGraficFormInfo& s, const std::string& caption) const;

    Kind kind_;
    IGraficSlotsHost& host_;
    Factory factory_;
    std::vector<TGraficFormInfo> slots_;  // entry 0 unused
    int count_ = 0;
};

}  // namespace solver
