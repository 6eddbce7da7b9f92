#pragma once
// The heat rod: T_t = alfa·T_xx by the explicit scheme on `NumberX` cells;
// each end held at a temperature (1), heated by a flux (2), exchanging heat
// with the surroundings (3) or insulated (4); kinds 1 to 3 may follow a
// periodic law.
#include "fields1d/model/FieldModel.h"

namespace fields1d {

class TRodModel : public TFieldModel {
public:
    TRodModel();

    Extended alfa = 0;  // thermal diffusivity Lambda/(c·ro)
    Extended c = 0.3L;
    Extended ro = 7800;
    Extended alfa1 = 0, alfa2 = 0;
    Extended Q1 = 0, Q2 = 0;

    void SetDefaultConditions(const THistoryValues& h) override;
    TGeneralValues GeneralValues() const override;
    void DetermMinMaxValues() override;
    void Calculation() override;
    int CalcLabelWidth(int w, int& decimals, Extended a, Extended b) const override;
    Extended CompLimit() const override { return 0.5L; }

    // The end conditions the window starts with (500 K left, 288 K right).
    static TBoundaryValues DefaultBoundaryValues();
    // The prepared tasks 1 .. 4: the end conditions they put into the window;
    // tasks 3 and 4 also set the hot middle (`ApplyTaskField`).
    static TBoundaryValues TaskBoundaryValues(int task, const THistoryValues& h);
    void ApplyTaskField(int task);

protected:
    Extended CompFor(const TGeneralValues& v, Extended step) const override;
    Extended StableStepFor(const TGeneralValues& v, Extended step) const override;
    std::optional<std::string> CheckGeneralValues(const TGeneralValues& v) const override;
    const char* FieldQuantity() const override { return "температура стержня"; }
    std::optional<std::string> CheckEnd(const TEndValues& e) const override;
    std::optional<std::string> CheckStep(const TGeneralValues& v, Extended step) const override;
    bool KindUsesLaw(int kind) const override { return kind >= 1 && kind <= 3; }
    void ApplyGeneralValues(const TGeneralValues& v) override;
    void ApplyEnd(const TEndValues& e, bool left) override;
};

}  // namespace fields1d
