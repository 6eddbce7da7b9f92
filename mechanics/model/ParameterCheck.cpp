/*
 * Guards typed parameters before a model uses them. Single values are tested against a rule or
 * bounds and either returned unchanged or refused with a ConvertError, while combinations are
 * tested by computing the derived quantities and looking for the first that is not finite.
 */
#include "mechanics/model/ParameterCheck.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace mechanics {

Extended CheckedFieldValue(Extended value, TFieldRule rule, const std::string& field) {
    switch (rule) {
        case TFieldRule::Any:
            break;
        case TFieldRule::Positive:
            // NaN fails the comparison and is refused; positive infinity passes this rule.
            if (!(value > 0)) throw platform::ConvertError("Значение поля \"" + field + "\" должно быть больше 0");
            break;
        case TFieldRule::NonNegative:
            if (!(value >= 0))
                throw platform::ConvertError("Значение поля \"" + field + "\" не может быть отрицательным");
            break;
        case TFieldRule::Angle:
            CheckedFieldBounds(value, -180, 180, field);
            break;
    }
    return value;
}

Extended CheckedFieldBounds(Extended value, Extended lower, Extended upper, const std::string& field) {
    if (!(value >= lower && value <= upper))
        throw platform::ConvertError("Значение поля \"" + field + "\" должно лежать в пределах от " +
                                     platform::FloatToStr(lower) + " до " + platform::FloatToStr(upper));
    return value;
}

Extended SafeRootOfRatio(Extended a, Extended b) {
    // Rejects zero, negative and NaN divisors before dividing; a = 8 with b = 2 goes on to give 2.
    if (!(b > 0)) return 0;
    const Extended r = a / b;
    if (!(r >= 0) || !std::isfinite(r)) return 0;
    return std::sqrt(r);
}

std::string FirstNotFinite(std::initializer_list<std::pair<const char*, Extended>> values) {
    // List order decides which name is reported when several values overflow.
    for (const auto& [name, v] : values)
        if (!std::isfinite(v)) return name;
    return {};
}

std::string OscillatorNotFinite(const TOscillatorFields& f) {
    const Extended a = f.k / f.m;
    // A swinging wall adds at most its amplitude to the spring's stretch, so |x| + |amplitude|
    // bounds the stretch from above.
    const Extended wall = f.swing ? std::fabs(f.amplitude) : 0;
    const Extended acc = a * (std::fabs(f.x) + wall) + std::fabs(f.friction * f.v);
    return FirstNotFinite({{"отношение упругости к массе", a},
                           {"полная энергия", f.k / 2 * f.x * f.x + f.m / 2 * f.v * f.v},
                           {"частота колебаний стенки", kTwoPi / f.period},
                           {"ускорение груза", acc},
                           {"первый шаг", (std::fabs(f.v) + acc * f.dt) * f.dt}});
}

}  // namespace mechanics
