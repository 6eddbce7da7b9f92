/*
 * Supplies a clock-based seed for the random source and the Russian text for each reason a
 * generation can be refused.
 */
#include "gravitation/model/Generation.h"

#include <chrono>

namespace gravitation {

// The seed is the steady clock's tick count, so two calls within one tick give the same sequence.
TSeededRandom TSeededRandom::FromClock() {
    return TSeededRandom(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// The texts are string literals: callers may keep the pointer and must not free it. The switch has
// no default, which lets a compiler warn when a new refusal has no text.
const char* GenerationRefusalText(TGenerationRefusal why) {
    switch (why) {
        case TGenerationRefusal::None:
            return "";
        case TGenerationRefusal::NoPlane:
            return "Тела генерируются только в плоскости XY, XZ или YZ";
        case TGenerationRefusal::NoBodies:
            return "Количество тел должно быть не меньше 1";
        case TGenerationRefusal::RingBounds:
            return "Внутренний радиус области должен быть не больше внешнего, внешний - не меньше нуля";
        case TGenerationRefusal::RingTooThin:
            return "Область слишком узкая: в нее не попадает ни одна случайная точка";
        case TGenerationRefusal::NoCentre:
            return "Не выбрано тело, вокруг которого строятся орбиты";
        case TGenerationRefusal::ModeRadius:
            return "Радиус, на котором задана минимальная скорость, не может быть равен нулю";
        case TGenerationRefusal::Mode:
            return "Неизвестный способ задания скорости";
        // GeneratePlanetMassive requires the mean minus the absolute deviation to be above zero:
        // mean 5 with deviation 5 is refused.
        case TGenerationRefusal::Mass:
            return "Масса тел может получиться не больше нуля: отклонение массы должно быть меньше средней массы";
        case TGenerationRefusal::Radius:
            return "Радиус тела не может быть отрицательным";
        case TGenerationRefusal::NotFinite:
            return "При этих значениях ширина области, скорости или суммарная масса тел не являются конечными "
                   "числами: тела не созданы";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace gravitation
