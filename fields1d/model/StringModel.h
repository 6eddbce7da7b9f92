#pragma once
// The vibrating string: u_tt = Lambda·u_xx by the explicit three-level
// (leapfrog) scheme; ends held at a value (kind 1, constant or periodic) or
// free with zero slope (kind 4).
#include "fields1d/model/FieldModel.h"

namespace fields1d {

class TStringModel : public TFieldModel {
public:
    TStringModel();

    std::vector<Extended> OldPole;

    void SetDefaultConditions(const THistoryValues& h) override;
    void DetermMinMaxValues() override;
    void Calculation() override;
    int CalcLabelWidth(int w, int& decimals, Extended a, Extended b) const override;
    Extended CompLimit() const override { return 1; }

    // Shapes that also start the written nodes at rest.
    void DistributionLength1(Extended value, int n, int numberExtr);
    void AdditionalDistributionLength1(Extended value, int n, int numberExtr);
    void DistributionLength2(Extended value, Extended centerValue, int n);
    void DistributionLength3(Extended value, Extended centerValue, int n);

protected:
    Extended CompFor(const TGeneralValues& v, Extended step) const override;
    Extended StableStepFor(const TGeneralValues& v, Extended step) const override;
    std::optional<std::string> CheckGeneralValues(const TGeneralValues& v) const override;
    const char* FieldQuantity() const override { return "смещение струны"; }
    bool KindUsesLaw(int kind) const override { return kind == 1; }
    void ApplyGeneralValues(const TGeneralValues& v) override;
    void ApplyEnd(const TEndValues& e, bool left) override;
    void ResizeArrays(Extended fill) override;
    std::vector<std::vector<Extended>*> StateArrays() override { return {&Pole, &OldPole}; }
};

}  // namespace fields1d
