/*
 * Puts one null-tolerant surface over the renderer's fields, cell arrays and drawing procedures,
 * and ties the lifetimes of renderer and facade together. Direct fields go through the Get and Put
 * templates and cells through Cell, while nested records and renderer methods have bodies in the
 * .cpp; Renderer() is the test they share. The facade holds a raw pointer to a renderer that
 * TGraphObjects owns, which is why the two are replaced together. The task type is asked again on
 * each guarded call, so leaving type 1 cuts off access at once, but a renderer comes into being
 * only in CreateGraphObjects.
 */
#pragma once
// The face through which the solver's windows talk to the section renderer:
// every member forwards to the one current TGraphSection while the task type
// is 1; otherwise writers and procedures do nothing and readers give zero.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "solver/render/GraphView.h"
#include "solver/render/GraphicModul.h"

namespace solver {

// Passes itself to its base as the template argument, which lets the base call the public record
// setters below without virtual functions. Changing the name or parameters of such a setter can
// therefore break code in the base. Copies of the facade would share one renderer, as it holds
// just a pointer.
class TGraphModul : public TDisplaySetters<TGraphModul> {
    // A field of the renderer (or of its settings) through the guard.
    template <class M, class C>
    M Get(M C::*field) const {
        // The class C is deduced because the address of an inherited member has the type of the
        // base that declares it, not of TGraphSection. M{} is the value without a renderer: 0 for
        // numbers, false for bool.
        const TGraphSection* r = Renderer();
        return r ? r->*field : M{};
    }
    // M is deduced from both arguments, so `v` must have exactly the type of the field; an int
    // passed for an Extended field does not compile instead of being converted.
    template <class M, class C>
    void Put(M C::*field, M v) {
        // Stores the value and nothing more: no redraw and no recomputation follow. A field whose
        // change needs further work has to go through a renderer method instead, as
        // SetTypeProection does.
        if (TGraphSection* r = Renderer()) r->*field = v;
    }
    // Names TGraphSection outright where Get deduces the class, so the array has to be declared in
    // TGraphSection itself and not in a base.
    template <class E>
    E Cell(common::Array2D<E> TGraphSection::*array, int i, int j) const {
        const TGraphSection* r = Renderer();
        // The null test has to come first, as the range test already reads the array through `r`.
        // The limits are the array's own, not NumX and NumY. A result of 0 may be a stored zero,
        // an index out of range or the lack of a renderer; the caller cannot tell which.
        return r && (r->*array).InRange(i, j) ? (r->*array)(i, j) : E{};
    }

public:
    // `section` may be null: there is no renderer for other task types.
    TGraphModul(IGraphView& view, TGraphSection* section) : view_(view), section_(section) {}

    // ---- Properties (reader, writer)
    int DrawType() const { return Get(&TGraphSection::DrawType); }
    // The number is stored as given, without a range check, as in the other setters built on Put.
    void SetDrawType(int v) { Put(&TGraphSection::DrawType, v); }
    bool CreateAllSections() const { return Get(&TGraphSection::CreateAllSections); }
    void SetCreateAllSections(bool v) { Put(&TGraphSection::CreateAllSections, v); }
    int TypeComponent() const { return Get(&TGraphSection::TypeComponent); }
    void SetTypeComponent(int v) { Put(&TGraphSection::TypeComponent, v); }
    // The field itself: writing does not recompute the projection.
    int TpPrc() const { return Get(&TGraphSection::TpPrc); }
    void SetTpPrc(int v) { Put(&TGraphSection::TpPrc, v); }
    int Section() const { return Get(&TGraphSection::Section); }
    void SetSection(int v) { Put(&TGraphSection::Section, v); }
    int OldSection() const { return Get(&TGraphSection::OldSection); }
    void SetOldSection(int v) { Put(&TGraphSection::OldSection, v); }
    int NewSection() const { return Get(&TGraphSection::NewSection); }
    void SetNewSection(int v) { Put(&TGraphSection::NewSection, v); }
    int SectionNum() const { return Get(&TGraphSection::SectionNum); }
    void SetSectionNum(int v) { Put(&TGraphSection::SectionNum, v); }
    int Coeffitiont() const { return Get(&TGraphSection::Coeffitiont); }
    void SetCoeffitiont(int v) { Put(&TGraphSection::Coeffitiont, v); }
    int NumX() const { return Get(&TGraphSection::NumX); }
    // Changes the number alone. The section arrays keep their size, so the cells that the Get_
    // functions can reach stay the same.
    void SetNumX(int v) { Put(&TGraphSection::NumX, v); }
    int NumY() const { return Get(&TGraphSection::NumY); }
    void SetNumY(int v) { Put(&TGraphSection::NumY, v); }
    int DrawX() const { return Get(&TGraphSection::DrawX); }
    void SetDrawX(int v) { Put(&TGraphSection::DrawX, v); }
    int DrawY() const { return Get(&TGraphSection::DrawY); }
    void SetDrawY(int v) { Put(&TGraphSection::DrawY, v); }
    int OldWidth() const { return Get(&TGraphSection::OldWidth); }
    void SetOldWidth(int v) { Put(&TGraphSection::OldWidth, v); }
    int OldHeight() const { return Get(&TGraphSection::OldHeight); }
    void SetOldHeight(int v) { Put(&TGraphSection::OldHeight, v); }
    int TypeOtrisovki() const { return Get(&TGraphSection::TypeOtrisovki); }
    void SetTypeOtrisovki(int v) { Put(&TGraphSection::TypeOtrisovki, v); }
    bool FieldSection() const { return Get(&TGraphSection::FieldSection); }
    void SetFieldSection(bool v) { Put(&TGraphSection::FieldSection, v); }
    int Frequency() const;
    void SetFrequency(int v);
    Extended Scale() const;
    void SetScale(Extended v);
    // Works on Scale_Step, a field apart from Vector.Scale, which Scale() reads. Despite the
    // similar names, setting one does not touch the other.
    Extended Step() const { return Get(&TGraphSection::Scale_Step); }
    void SetStep(Extended v) { Put(&TGraphSection::Scale_Step, v); }
    Extended MinValue() const { return Get(&TGraphSection::MinValue); }
    void SetMinValue(Extended v) { Put(&TGraphSection::MinValue, v); }
    Extended MaxValue() const { return Get(&TGraphSection::MaxValue); }
    void SetMaxValue(Extended v) { Put(&TGraphSection::MaxValue, v); }
    // The renderer's property: writing recomputes the projection.
    int TypeProection() const;
    void SetTypeProection(int v);
    std::uint8_t TypeDrawTemperature() const { return Get(&TGraphSection::TypeDrawTemperature); }
    void SetTypeDrawTemperature(std::uint8_t v);
    std::uint8_t TypeDrawPressure() const { return Get(&TGraphSection::TypeDrawPressure); }
    void SetTypeDrawPressure(std::uint8_t v);
    // These two also need a loaded region.
    bool GridLines() const;
    void SetGridLines(bool v);
    bool CurrentCoordinateLines() const;
    void SetCurrentCoordinateLines(bool v);
    bool DrawScale() const { return Get(&TGraphSection::DrawScale); }
    void SetDrawScale(bool v) { Put(&TGraphSection::DrawScale, v); }
    int TypeScale() const { return Get(&TGraphSection::TypeScale); }
    void SetTypeScale(int v) { Put(&TGraphSection::TypeScale, v); }
    int TypeScalePalitra() const { return Get(&TGraphSection::TypeScalePalitra); }
    void SetTypeScalePalitra(int v) { Put(&TGraphSection::TypeScalePalitra, v); }
    bool AdditionalPole() const { return Get(&TGraphSection::AdditionalPole); }
    void SetAdditionalPole(bool v) { Put(&TGraphSection::AdditionalPole, v); }
    bool AdditionalVector() const { return Get(&TGraphSection::AdditionalVector); }
    // Switches the flag alone; frequency, minimum and scale in the AddVector record keep their
    // values while it is off and have setters of their own.
    void SetAdditionalVector(bool v) { Put(&TGraphSection::AdditionalVector, v); }
    bool AdditionalTemperature() const { return Get(&TGraphSection::AdditionalTemperature); }
    void SetAdditionalTemperature(bool v) { Put(&TGraphSection::AdditionalTemperature, v); }
    bool AdditionalPlotnost() const { return Get(&TGraphSection::AdditionalPlotnost); }
    void SetAdditionalPlotnost(bool v) { Put(&TGraphSection::AdditionalPlotnost, v); }
    bool AdditionalPressure() const { return Get(&TGraphSection::AdditionalPressure); }
    void SetAdditionalPressure(bool v) { Put(&TGraphSection::AdditionalPressure, v); }
    bool AdditionalAbsolute() const { return Get(&TGraphSection::AdditionalAbsolute); }
    void SetAdditionalAbsolute(bool v) { Put(&TGraphSection::AdditionalAbsolute, v); }
    Extended AddVectorMinValue() const;
    void SetAddVectorMinValue(Extended v);
    Extended AddVectorScale() const;
    void SetAddVectorScale(Extended v);
    int AddVectorFrequency() const;
    void SetAddVectorFrequency(int v);
    Extended AddTemperatureStep() const { return Get(&TGraphSection::AddTemperatureStep); }
    void SetAddTemperatureStep(Extended v) { Put(&TGraphSection::AddTemperatureStep, v); }
    Extended AddPlotnostStep() const { return Get(&TGraphSection::AddPlotnostStep); }
    void SetAddPlotnostStep(Extended v) { Put(&TGraphSection::AddPlotnostStep, v); }
    Extended AddPressureStep() const { return Get(&TGraphSection::AddPressureStep); }
    void SetAddPressureStep(Extended v) { Put(&TGraphSection::AddPressureStep, v); }
    Extended AddAbsoluteStep() const { return Get(&TGraphSection::AddAbsoluteStep); }
    void SetAddAbsoluteStep(Extended v) { Put(&TGraphSection::AddAbsoluteStep, v); }
    int cf() const { return Get(&TGraphSection::cf); }
    void Setcf(int v) { Put(&TGraphSection::cf, v); }
    // Solid-phase stubs of this solver: no guard, no renderer member.
    int TypeSolidOtrisovki() const { return 0; }
    // The argument is dropped, so TypeSolidOtrisovki() still gives 0 after a write of 2.
    void SetTypeSolidOtrisovki(int) {}
    bool SolidAveraging() const { return false; }
    void SetSolidAveraging(bool) {}

    // ---- Functions: section arrays at (i, j); 0 outside the section.
    int Get_LengthCoordDifSection() const { return Get(&TGraphSection::LengthCoordDifSection); }
    // Indices are passed on as they come, with no shift between the caller's numbering and the
    // array's; an index outside the array gives 0 instead of a bad read.
    Extended Get_Vector_U(int i, int j) const { return Cell(&TGraphSection::Vector_U, i, j); }
    Extended Get_Vector_V(int i, int j) const { return Cell(&TGraphSection::Vector_V, i, j); }
    Extended Get_Vector_W(int i, int j) const { return Cell(&TGraphSection::Vector_W, i, j); }
    Extended Get_T(int i, int j) const { return Cell(&TGraphSection::T, i, j); }
    Extended Get_P(int i, int j) const { return Cell(&TGraphSection::P, i, j); }
    Extended Get_R(int i, int j) const { return Cell(&TGraphSection::R, i, j); }
    Extended Get_A(int i, int j) const { return Cell(&TGraphSection::A, i, j); }
    Extended Get_Pr(int i, int j) const { return Cell(&TGraphSection::Pr, i, j); }
    // The element type follows the array, so this one gives a byte where the functions above give
    // Extended. Printed through a stream it would come out as a character unless converted to int.
    std::uint8_t Get_TC(int i, int j) const { return Cell(&TGraphSection::TC, i, j); }

    // ---- Procedures
    void DrawPicture(bool NewPicture);
    void SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                platform::TColor ColorSolidWall);
    // Accepts its four values and discards them even when a renderer exists, so a call here has no
    // effect on the picture.
    void SetSolidDrawParameters(Extended, Extended, Extended, bool) {}
    // The forms with one argument per setting (SetDrawParameters ...
    // SetAdditionalIsolineParameters) pack theirs into these records.
    void SetScaleSettings(const TScaleSettings& scale);
    void SetPaletteSettings(const TPaletteSettings& palette);
    void SetArrowSettings(const TArrowSettings& arrows);
    void SetAddArrowSettings(const TArrowSettings& arrows);
    void SetOverlaySwitches(const TOverlaySwitches& switches);
    // The three values after the record travel as separate arguments. The last two are both
    // Extended, so swapping them would compile unnoticed.
    void SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc);
    void SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style);
    void SetDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs);
    void SetAddDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs);
    void SetCoordinateLine(int x1, int x2, int y1, int y2);
    void SetCoordinateCircle(int x1, int x2, int y1, int y2);
    void SetCoordinateRectangle(int x1, int x2, int y1, int y2);
    // Measuring overlays over the paint box; the rectangle always with its
    // area caption.
    void DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawLine(int x1, int x2, int y1, int y2);
    void DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle);
    void DrawRectangle(int x1, int x2, int y1, int y2);
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2);
    void DrawCoordinateLines(int x2, int y2);
    void SavePicture(const std::filesystem::path& FileName);
    // The guarded scans and settings saving the windows also reach here.
    void SetMinMaxValueRectangle(int x1, int x2, int y1, int y2);
    void SetMinMaxValueVisibleRegion();
    void SetMinMaxValueSection();
    void SetMinMaxValueAllVolume();
    void SaveParameters();

    // The renderer the facade forwards to, or null while the guard fails.
    TGraphSection* Renderer() const { return view_.TypeTask() == 1 ? section_ : nullptr; }

private:
    // Kept as a reference and asked on each guarded call, so the view has to outlive the facade.
    IGraphView& view_;
    // Not owned, and never reset here: it is valid as long as the renderer it was built with. A
    // facade built with null stays without a renderer even if the task type later becomes 1.
    TGraphSection* section_;
};

// The renderer and its facade of the current region: both made anew on every
// load; the renderer only for task type 1.
class TGraphObjects {
public:
    using Factory = std::function<std::unique_ptr<TGraphSection>(IGraphView&)>;

    // Explicit, so a view does not turn into a TGraphObjects by implicit conversion. The view is
    // kept by reference and must outlive this object.
    explicit TGraphObjects(IGraphView& view);
    // The heat solver passes a factory of its own renderer.
    TGraphObjects(IGraphView& view, Factory factory);

    // Replaces both objects; the renderer starts with the settings folder
    // under `startPath`.
    void CreateGraphObjects(const std::filesystem::path& startPath);

    // Skips the guard on the task type: if the type leaves 1 after a load, this still gives the
    // renderer while the facade's Renderer() gives null. It is null before the first load, and the
    // pointer must not be kept across CreateGraphObjects.
    TGraphSection* GraphSection() const { return graphSection_.get(); }
    // Never null inside, as both constructors make a facade. The reference dies with the next
    // CreateGraphObjects, so fetch it again after a load instead of storing it.
    TGraphModul& GraphModul() const { return *graphModul_; }

private:
    IGraphView& view_;
    // Kept for the whole life of the object, because each load with task type 1 calls it again for
    // a new renderer.
    Factory factory_;
    // Sole owner of the renderer. A factory may return a derived class, and it is deleted through
    // this base pointer, which relies on a virtual destructor in TGraphSection.
    std::unique_ptr<TGraphSection> graphSection_;
    // Declared after the renderer on purpose of order: members are destroyed in reverse, so the
    // facade goes before the object it points to, as in CreateGraphObjects.
    std::unique_ptr<TGraphModul> graphModul_;
};

}  // namespace solver
