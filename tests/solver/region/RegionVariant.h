#pragma once
// A test-only region variant in the manner of the heat region: it shows its
// own quantities in place of the gas values and replaces every operation a
// variant may replace. Tests use it to prove that each seam is open: the
// overrides are called, and what the accessor shows is what the facade, the
// statistics, the steady-state monitor, the averaging and the section
// pictures get.
#include <memory>
#include <string>
#include <vector>

#include "tests/solver/region/RegionTestSupport.h"

namespace regiontest {

class VariantRegion : public RegionProbe {
public:
    // Added to U and T: moves every shown value between two measurements.
    Extended shift = 0;
    // The replaced operations only log their name instead of running the
    // gas solver's.
    bool replace = false;
    std::vector<std::string> calls;

    // What a cell shows: U = i + shift, V = j, W = k (a "flux" that the
    // records do not hold), E from the record, no pressure or density, and
    // a temperature of 1000 + i + shift.
    solver::TRegionCellValues GetCellValues(int i, int j, int k, const solver::Cell& c) const override {
        solver::TRegionCellValues v;
        v.U = i + shift;
        v.V = j;
        v.W = k;
        v.E = c.E;
        v.T = 1000 + i + shift;
        return v;
    }

    void GasCalculateUstanovlValue() override {
        calls.push_back("GasCalculateUstanovlValue");
        if (!replace) TRegionCell::GasCalculateUstanovlValue();
    }
    void GasCalculateOveragedValue() override {
        calls.push_back("GasCalculateOveragedValue");
        if (!replace) TRegionCell::GasCalculateOveragedValue();
    }
    void ReturnOveragingFields() override {
        calls.push_back("ReturnOveragingFields");
        if (!replace) TRegionCell::ReturnOveragingFields();
    }
    void ChangeHardCondition(int CrdX1, int CrdX2, int CrdY1, int CrdY2, int CrdZ1, int CrdZ2, Extended U, Extended V,
                             Extended W, Extended E, Extended P, Extended R) override {
        calls.push_back("ChangeHardCondition");
        if (!replace) TRegionCell::ChangeHardCondition(CrdX1, CrdX2, CrdY1, CrdY2, CrdZ1, CrdZ2, U, V, W, E, P, R);
    }
    void STCSetWriteGas(solver::GasQuantity q) override {
        calls.push_back("STCSetWriteGas " + std::to_string(q));
        if (!replace) TRegionCell::STCSetWriteGas(q);
    }
    void STCSetWriteGasPoints(solver::GasQuantity q, int Number, int i, int j, int k) override {
        calls.push_back("STCSetWriteGasPoints " + std::to_string(q));
        if (!replace) TRegionCell::STCSetWriteGasPoints(q, Number, i, j, k);
    }
    void STCSetWriteGasVolumes(solver::GasQuantity q, int Number, int i1, int j1, int k1, int i2, int j2,
                               int k2) override {
        calls.push_back("STCSetWriteGasVolumes " + std::to_string(q));
        if (!replace) TRegionCell::STCSetWriteGasVolumes(q, Number, i1, j1, k1, i2, j2, k2);
    }

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<VariantRegion>(); }
};

}  // namespace regiontest
