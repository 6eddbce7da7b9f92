#include "mechanics/model/ParameterCheck.h"

#include <cmath>

#include "platform/Errors.h"

namespace mechanics {

Extended CheckedFieldValue(Extended value, TFieldRule rule, const std::string& field) {
    switch (rule) {
        case TFieldRule::Any:
            break;
        case TFieldRule::Positive:
            if (!(value > 0)) throw platform::ConvertError("Значение поля \"" + field + "\" должно быть больше 0");
            break;
        case TFieldRule::NonNegative:
            if (!(value >= 0))
                throw platform::ConvertError("Значение поля \"" + field + "\" не может быть отрицательным");
            break;
    }
    return value;
}

Extended SafeRootOfRatio(Extended a, Extended b) {
    if (!(b > 0)) return 0;
    const Extended r = a / b;
    if (!(r >= 0) || !std::isfinite(r)) return 0;
    return std::sqrt(r);
}

}  // namespace mechanics
