/*
 * Implements the forwarding calls that need more than a plain field access, and builds and
 * replaces the renderer with its facade. Each forwarding call asks Renderer() afresh and tests the
 * result before use, so without a renderer a writer or drawing call returns silently and a reader
 * gives zero or false. TGraphObjects owns both objects. Its facade exists from construction on,
 * but it has nothing to forward to until CreateGraphObjects has run with task type 1.
 */
#include "solver/render/GraphMahager.h"

namespace solver {

// Written out by hand because Vector is a record inside the renderer: a pointer to member names a
// direct member of a class, so Get cannot reach Vector.Frequency.
int TGraphModul::Frequency() const {
    const TGraphSection* r = Renderer();
    return r ? r->Vector.Frequency : 0;
}
void TGraphModul::SetFrequency(int v) {
    if (TGraphSection* r = Renderer()) r->Vector.Frequency = v;
}
Extended TGraphModul::Scale() const {
    const TGraphSection* r = Renderer();
    return r ? r->Vector.Scale : 0;
}
void TGraphModul::SetScale(Extended v) {
    if (TGraphSection* r = Renderer()) r->Vector.Scale = v;
}
// Reads the AddVector record, which is separate from the Vector record behind Frequency() and
// Scale(); writing one leaves the other as it was.
Extended TGraphModul::AddVectorMinValue() const {
    const TGraphSection* r = Renderer();
    return r ? r->AddVector.MinValue : 0;
}
void TGraphModul::SetAddVectorMinValue(Extended v) {
    if (TGraphSection* r = Renderer()) r->AddVector.MinValue = v;
}
Extended TGraphModul::AddVectorScale() const {
    const TGraphSection* r = Renderer();
    return r ? r->AddVector.Scale : 0;
}
void TGraphModul::SetAddVectorScale(Extended v) {
    if (TGraphSection* r = Renderer()) r->AddVector.Scale = v;
}
int TGraphModul::AddVectorFrequency() const {
    const TGraphSection* r = Renderer();
    return r ? r->AddVector.Frequency : 0;
}
void TGraphModul::SetAddVectorFrequency(int v) {
    if (TGraphSection* r = Renderer()) r->AddVector.Frequency = v;
}

int TGraphModul::TypeProection() const {
    const TGraphSection* r = Renderer();
    return r ? r->TypeProection() : 0;
}
void TGraphModul::SetTypeProection(int v) {
    if (TGraphSection* r = Renderer()) r->SetTypeProection(v);
}
// Goes through the renderer's own setter, although the reader in the header takes the field
// directly. Replacing this with Put would skip whatever else that setter does.
void TGraphModul::SetTypeDrawTemperature(std::uint8_t v) {
    if (TGraphSection* r = Renderer()) r->SetTypeDrawTemperature(v);
}
void TGraphModul::SetTypeDrawPressure(std::uint8_t v) {
    if (TGraphSection* r = Renderer()) r->SetTypeDrawPressure(v);
}

// Loaded() is asked first and short-circuits, so with no region loaded the answer is false
// whatever the renderer's field holds.
bool TGraphModul::GridLines() const { return view_.Loaded() && Get(&TGraphSection::GridLines); }
// A value set while no region is loaded is dropped, not kept for later: the caller has to set it
// again after the load.
void TGraphModul::SetGridLines(bool v) {
    if (view_.Loaded()) Put(&TGraphSection::GridLines, v);
}
bool TGraphModul::CurrentCoordinateLines() const {
    return view_.Loaded() && Get(&TGraphSection::CurrentCoordinateLines);
}
void TGraphModul::SetCurrentCoordinateLines(bool v) {
    if (view_.Loaded()) Put(&TGraphSection::CurrentCoordinateLines, v);
}

void TGraphModul::DrawPicture(bool NewPicture) {
    if (TGraphSection* r = Renderer()) r->DrawPicture(NewPicture);
}

void TGraphModul::SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                         platform::TColor ColorSolidWall) {
    if (TGraphSection* r = Renderer())
        r->SetColorWallParameters(TypeDrawTemperatureWall, TypeDrawSolidWall, ColorNoneCell, ColorSolidWall);
}

void TGraphModul::SetScaleSettings(const TScaleSettings& scale) {
    if (TGraphSection* r = Renderer()) r->SetScaleSettings(scale);
}

void TGraphModul::SetPaletteSettings(const TPaletteSettings& palette) {
    if (TGraphSection* r = Renderer()) r->SetPaletteSettings(palette);
}

// Takes the same record type as SetAddArrowSettings, so the compiler cannot tell the two sets of
// arrows apart; the method called is what decides which set changes.
void TGraphModul::SetArrowSettings(const TArrowSettings& arrows) {
    if (TGraphSection* r = Renderer()) r->SetArrowSettings(arrows);
}

void TGraphModul::SetAddArrowSettings(const TArrowSettings& arrows) {
    if (TGraphSection* r = Renderer()) r->SetAddArrowSettings(arrows);
}

void TGraphModul::SetOverlaySwitches(const TOverlaySwitches& switches) {
    if (TGraphSection* r = Renderer()) r->SetOverlaySwitches(switches);
}

void TGraphModul::SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc) {
    if (TGraphSection* r = Renderer()) r->SetOverlaySteps(steps, VectorFreq, VectorMV, VectorSc);
}

// One call carries the style for one Number_AdditionalParameter. The number is passed on without a
// range check here.
void TGraphModul::SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style) {
    if (TGraphSection* r = Renderer()) r->SetOverlayIsoline(Number_AdditionalParameter, style);
}

// The length is part of the array type, two values per vector variable, so a list of another size
// does not compile.
void TGraphModul::SetDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    if (TGraphSection* r = Renderer()) r->SetDrawVectorMinMaxParameters(pairs);
}

void TGraphModul::SetAddDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    if (TGraphSection* r = Renderer()) r->SetAddDrawVectorMinMaxParameters(pairs);
}

// Both x values come before both y values, here and in the other calls with four coordinates. The
// points (10, 20) and (30, 40) are passed as 10, 30, 20, 40; since the arguments are plain ints, a
// call in the order x1, y1, x2, y2 would still compile.
void TGraphModul::SetCoordinateLine(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->SetCoordinateLine(x1, x2, y1, y2);
}

void TGraphModul::SetCoordinateCircle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->SetCoordinateCircle(x1, x2, y1, y2);
}

void TGraphModul::SetCoordinateRectangle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->SetCoordinateRectangle(x1, x2, y1, y2);
}

void TGraphModul::DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    if (TGraphSection* r = Renderer()) r->DrawSmallLine(x1, x2, y1, y2, dx, dy, dz);
}

void TGraphModul::DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    if (TGraphSection* r = Renderer()) r->DrawSmallRectangle(x1, x2, y1, y2, dx, dy, dz, true);
}

void TGraphModul::DrawLine(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->DrawLine(x1, x2, y1, y2);
}

void TGraphModul::DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle) {
    if (TGraphSection* r = Renderer()) r->DrawCircle(x1, x2, y1, y2, FullCircle);
}

void TGraphModul::DrawRectangle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->DrawRectangle(x1, x2, y1, y2);
}

void TGraphModul::DrawChoiseRectangle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->DrawChoiseRectangle(x1, x2, y1, y2);
}

void TGraphModul::DrawCoordinateLines(int x2, int y2) {
    if (TGraphSection* r = Renderer()) r->DrawCoordinateLines(x2, y2);
}

// Without a renderer no file is written and nothing is reported, so a caller that must know has to
// test Renderer() first.
void TGraphModul::SavePicture(const std::filesystem::path& FileName) {
    if (TGraphSection* r = Renderer()) r->SavePicture(FileName);
}

void TGraphModul::SetMinMaxValueRectangle(int x1, int x2, int y1, int y2) {
    if (TGraphSection* r = Renderer()) r->SetMinMaxValueRectangle(x1, x2, y1, y2);
}
void TGraphModul::SetMinMaxValueVisibleRegion() {
    if (TGraphSection* r = Renderer()) r->SetMinMaxValueVisibleRegion();
}
void TGraphModul::SetMinMaxValueSection() {
    if (TGraphSection* r = Renderer()) r->SetMinMaxValueSection();
}
void TGraphModul::SetMinMaxValueAllVolume() {
    if (TGraphSection* r = Renderer()) r->SetMinMaxValueAllVolume();
}
void TGraphModul::SaveParameters() {
    if (TGraphSection* r = Renderer()) r->SaveParameters();
}

// Delegates to the other constructor with a factory that makes the plain TGraphSection, so the
// members are set up in one place.
TGraphObjects::TGraphObjects(IGraphView& view)
    : TGraphObjects(view, [](IGraphView& v) { return std::make_unique<TGraphSection>(v); }) {}

// The facade is made at once with a null renderer, so GraphModul() can be dereferenced before the
// first load. The factory has to hold a callable: an empty std::function throws
// std::bad_function_call when CreateGraphObjects calls it.
TGraphObjects::TGraphObjects(IGraphView& view, Factory factory)
    : view_(view), factory_(std::move(factory)), graphModul_(std::make_unique<TGraphModul>(view, nullptr)) {}

void TGraphObjects::CreateGraphObjects(const std::filesystem::path& startPath) {
    std::unique_ptr<TGraphSection> section;
    // For another task type `section` stays null, and the assignments below then drop the old
    // renderer as well. When the type is 1 the factory has to return an object, since its
    // StartPath is written right away.
    if (view_.TypeTask() == 1) {
        section = factory_(view_);
        section->StartPath = startPath;
    }
    // Must come before `section` is moved from: afterwards section.get() would be null and the new
    // facade would silently ignore its calls. Both new objects are complete before a member
    // changes, so an exception up to this point leaves the old pair in place.
    auto modul = std::make_unique<TGraphModul>(view_, section.get());
    // The old facade goes first: it refers to the old renderer.
    graphModul_ = std::move(modul);
    // Moving a unique_ptr does not move the object it owns, so the pointer already given to the
    // new facade stays valid. The old renderer is destroyed here.
    graphSection_ = std::move(section);
}

}  // namespace solver
