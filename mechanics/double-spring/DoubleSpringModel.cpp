#include "mechanics/double-spring/DoubleSpringModel.h"

#include <cmath>

namespace mechanics::doublespring {

void TDoubleSpringModel::SubStep() {
    const Extended stretch2 = Smesh2 - Smesh1;
    if (ColebPodves) {
        PodvesSmesh = ColebAmp * std::sin(kTwoPi * Time / Period);
        acc1 = -(UprCoef1 / mass1) * (Smesh1 - PodvesSmesh) + (UprCoef2 / mass1) * stretch2;
    } else {
        acc1 = -(UprCoef1 / mass1) * Smesh1 + (UprCoef2 / mass1) * stretch2;
    }
    acc2 = -(UprCoef2 / mass2) * stretch2;
    if (Trenie) {
        acc1 -= vel1 * CoefTrenie;
        acc2 -= vel2 * CoefTrenie;
    }
    vel1 += acc1 * dt;
    Smesh1 += vel1 * dt;
    vel2 += acc2 * dt;
    Smesh2 += vel2 * dt;
    Time += dt;
}

std::string TDoubleSpringModel::NotFiniteQuantity() const {
    // The wall's spring on the first weight, the second spring on the second
    // weight by its stretch, and the second spring's pull on the first.
    const Extended stretch = Smesh2 - Smesh1;
    std::string q = OscillatorNotFinite({UprCoef1, mass1, Smesh1, vel1, CoefTrenie, ColebPodves, Period, ColebAmp, dt});
    if (q.empty()) q = OscillatorNotFinite({UprCoef2, mass2, stretch, vel2, CoefTrenie, false, 1, 0, dt});
    if (q.empty())
        q = FirstNotFinite({{"отношение упругости к массе", UprCoef2 / mass1},
                            {"ускорение груза", UprCoef2 / mass1 * stretch},
                            {"полная энергия", Total()}});
    return q;
}

}  // namespace mechanics::doublespring
