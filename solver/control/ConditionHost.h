#pragma once
// The window that hosts the boundary and initial condition dialog, as that
// dialog sees it: one setter per kind of condition, each with the velocity
// U, V, W, the temperature E in kelvin, the pressure P and the density R,
// and either a new condition (NewCondition, named NameCond) or the existing
// condition number NumberCondition.
#include <string>

#include "platform/Extended.h"

namespace solver {

class IConditionHost {
public:
    virtual ~IConditionHost() = default;

    virtual void SetSimpleCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                    bool NewCondition, int NumberCondition, const std::string& NameCond) = 0;
    virtual void SetInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                     bool NewCondition, int NumberCondition, const std::string& NameCond) = 0;
    virtual void SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                   bool NewCondition, int NumberCondition, const std::string& NameCond) = 0;
    virtual void SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                    bool NewCondition, int NumberCondition, const std::string& NameCond) = 0;
    virtual void SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                         bool NewCondition, int NumberCondition, const std::string& NameCond) = 0;
};

}  // namespace solver
