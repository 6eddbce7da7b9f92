#include "solver/render/GraphMahager.h"

namespace solver {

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
void TGraphModul::SetTypeDrawTemperature(std::uint8_t v) {
    if (TGraphSection* r = Renderer()) r->SetTypeDrawTemperature(v);
}
void TGraphModul::SetTypeDrawPressure(std::uint8_t v) {
    if (TGraphSection* r = Renderer()) r->SetTypeDrawPressure(v);
}

bool TGraphModul::GridLines() const { return view_.Loaded() && Get(&TGraphSection::GridLines); }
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

void TGraphModul::SetDrawParameters(int TOtrisovki, int TypeSetSteps, int NumberScale_Steps, Extended Stp,
                                    Extended MnValue, Extended MxValue) {
    if (TGraphSection* r = Renderer())
        r->SetDrawParameters(TOtrisovki, TypeSetSteps, NumberScale_Steps, Stp, MnValue, MxValue);
}

void TGraphModul::SetDrawParameters2(bool IndividualPalitra, int TypeScaleIndividualPalitra, int TypeSetIsolineColor,
                                     int TypeIsolinePalitra, std::uint8_t IsolineTol, platform::TColor IsolineColor) {
    if (TGraphSection* r = Renderer())
        r->SetDrawParameters2(IndividualPalitra, TypeScaleIndividualPalitra, TypeSetIsolineColor, TypeIsolinePalitra,
                              IsolineTol, IsolineColor);
}

void TGraphModul::SetDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency,
                                          int Vect_Type_DrwVelValue, int Vect_T_SColor, int Vect_TCol, int Vect_VarCol,
                                          int Vect_TPal, Extended Scl, Extended MnValue, std::uint8_t Vect_Tol,
                                          std::uint8_t Vect_DlStrel, platform::TColor Vect_Col) {
    if (TGraphSection* r = Renderer())
        r->SetDrawVectorParameters(Frq, Frq_X, Frq_Y, Vect_TSFrequency, Vect_Type_DrwVelValue, Vect_T_SColor, Vect_TCol,
                                   Vect_VarCol, Vect_TPal, Scl, MnValue, Vect_Tol, Vect_DlStrel, Vect_Col);
}

void TGraphModul::SetAddDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency,
                                             int Vect_Type_DrwVelValue, int Vect_T_SColor, int Vect_TCol,
                                             int Vect_VarCol, int Vect_TPal, Extended Scl, Extended MnValue,
                                             std::uint8_t Vect_Tol, std::uint8_t Vect_DlStrel,
                                             platform::TColor Vect_Col) {
    if (TGraphSection* r = Renderer())
        r->SetAddDrawVectorParameters(Frq, Frq_X, Frq_Y, Vect_TSFrequency, Vect_Type_DrwVelValue, Vect_T_SColor,
                                      Vect_TCol, Vect_VarCol, Vect_TPal, Scl, MnValue, Vect_Tol, Vect_DlStrel,
                                      Vect_Col);
}

void TGraphModul::SetAdditionalBoolParameters(bool AddPole, bool AddVector, bool AddTemperature, bool AddPlotnost,
                                              bool AddPressure, bool AddAbsolute, bool AddPlaneXY, bool AddPlaneXZ,
                                              bool AddPlaneYZ, bool AddAxisX, bool AddAxisY, bool AddAxisZ) {
    if (TGraphSection* r = Renderer())
        r->SetAdditionalBoolParameters(AddPole, AddVector, AddTemperature, AddPlotnost, AddPressure, AddAbsolute,
                                       AddPlaneXY, AddPlaneXZ, AddPlaneYZ, AddAxisX, AddAxisY, AddAxisZ);
}

void TGraphModul::SetAdditionalRealParameters(int VectorFreq, Extended VectorMV, Extended VectorSc,
                                              Extended AddTempStep, Extended AddPlotnStep, Extended AddPresStep,
                                              Extended AddAbsStep, Extended AddPlnXYStep, Extended AddPlnXZStep,
                                              Extended AddPlnYZStep, Extended AddAxsXStep, Extended AddAxsYStep,
                                              Extended AddAxsZStep) {
    if (TGraphSection* r = Renderer())
        r->SetAdditionalRealParameters(VectorFreq, VectorMV, VectorSc, AddTempStep, AddPlotnStep, AddPresStep,
                                       AddAbsStep, AddPlnXYStep, AddPlnXZStep, AddPlnYZStep, AddAxsXStep, AddAxsYStep,
                                       AddAxsZStep);
}

void TGraphModul::SetAdditionalIsolineParameters(int Number_AdditionalParameter, std::uint8_t Add_IsolineTol,
                                                 int Add_TypeSetIsolineColor, int Add_TypeIsolinePalitra,
                                                 platform::TColor Add_IsolineColor,
                                                 Extended Add_IsolinePalitra_MinValue,
                                                 Extended Add_IsolinePalitra_MaxValue) {
    if (TGraphSection* r = Renderer())
        r->SetAdditionalIsolineParameters(Number_AdditionalParameter, Add_IsolineTol, Add_TypeSetIsolineColor,
                                          Add_TypeIsolinePalitra, Add_IsolineColor, Add_IsolinePalitra_MinValue,
                                          Add_IsolinePalitra_MaxValue);
}

void TGraphModul::SetDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    if (TGraphSection* r = Renderer()) r->SetDrawVectorMinMaxParameters(pairs);
}

void TGraphModul::SetAddDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    if (TGraphSection* r = Renderer()) r->SetAddDrawVectorMinMaxParameters(pairs);
}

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

TGraphObjects::TGraphObjects(IGraphView& view)
    : TGraphObjects(view, [](IGraphView& v) { return std::make_unique<TGraphSection>(v); }) {}

TGraphObjects::TGraphObjects(IGraphView& view, Factory factory)
    : view_(view), factory_(std::move(factory)), graphModul_(std::make_unique<TGraphModul>(view, nullptr)) {}

void TGraphObjects::CreateGraphObjects(const std::filesystem::path& startPath) {
    std::unique_ptr<TGraphSection> section;
    if (view_.TypeTask() == 1) {
        section = factory_(view_);
        section->StartPath = startPath;
    }
    auto modul = std::make_unique<TGraphModul>(view_, section.get());
    // The old facade goes first: it refers to the old renderer.
    graphModul_ = std::move(modul);
    graphSection_ = std::move(section);
}

}  // namespace solver
