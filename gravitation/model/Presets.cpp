/*
 * Builds the ready-made systems from literal numbers for the two gravity variants. Two lambdas
 * turn a row of numbers into a stationary or a moving body, and the list joins such bodies to a
 * name and a caption. Each call builds a new list, so a pointer from FindPreset lives only as long
 * as the caller's vector.
 */
#include "gravitation/model/Presets.h"

namespace gravitation {

template <class V>
std::vector<TPreset<V>> GravityPresets() {
    using Stat = TStatBody<V>;
    using Move = TMoveBody<V>;
    using R = typename V::Real;
    const auto stat = [](R x, R y, R m, R r, int visR, const char* name) {
        Stat b;
        b.pos = {x, y, 0};
        b.m = m;
        b.r = r;
        b.Name = name;
        b.extra.VisR = static_cast<std::uint8_t>(visR);
        return b;
    };
    // One row serves both variants: in the plane z and vz are dropped here.
    const auto move = [](R x, R y, R z, R vx, R vy, R vz, R m, R r, int visR, const char* name) {
        Move b;
        b.pos = {x, y, V::Dim == 3 ? z : R(0)};
        b.vel = {vx, vy, V::Dim == 3 ? vz : R(0)};
        b.m = m;
        b.r = r;
        b.Name = name;
        b.extra.VisR = static_cast<std::uint8_t>(visR);
        return b;
    };
    const Stat star = stat(0, 0, 300, R(0.3), 7, "Звезда");
    const Move big = move(0, 0, 0, 0, 0, 0, 50, R(0.5), 5, "большая");
    std::vector<TPreset<V>> p;
    p.push_back({"SetOrbit_Krug",
                 "Круговая орбита (элипс близкий к кругу)",
                 {star},
                 {move(600, 0, 0, 0, R(0.315), 0, 10, R(0.1), 3, "планета")}});
    // Same start as the circular preset but 0.2 instead of 0.315: too slow to hold the distance,
    // so the planet first falls inward.
    p.push_back({"SetOrbit_Ellipse",
                 "Эллиптическая орбита",
                 {star},
                 {move(600, 0, 0, 0, R(0.2), 0, 10, R(0.1), 3, "планета")}});
    p.push_back({"SetOrbit_LongEllipse",
                 "Вытянутая эллиптическая орбита",
                 {star},
                 {move(850, 0, 0, 0, R(0.07), 0, 10, R(0.1), 3, "планета")}});
    p.push_back({"SetOrbit_TwoEllipse",
                 "Две эллиптичекие орбиты",
                 {star},
                 {move(850, 0, 0, 0, R(0.07), 0, 10, R(0.1), 3, "планета 1"),
                  move(-750, 0, 0, 0, R(-0.07), 0, 5, R(0.1), 2, "планета 2")}});
    // In 3-D planet 1 leaves the x axis along z (orbit in XZ) and planet 2 leaves the y axis along
    // x (orbit in XY). In the plane vz would be lost and planet 1 would drop straight at the star,
    // hence its vy.
    p.push_back({"SetOrbit_TwoPerpendEllipse",
                 "Две перпендикулярные эллиптические орбиты",
                 {star},
                 // In the plane both orbits lie in XY, a little slower.
                 {V::Dim == 3 ? move(550, 0, 0, 0, 0, R(0.135), 10, R(0.1), 3, "планета 1")
                              : move(550, 0, 0, 0, R(0.12), 0, 10, R(0.1), 3, "планета 1"),
                  move(0, 550, 0, V::Dim == 3 ? R(-0.135) : R(-0.12), 0, 0, 5, R(0.1), 3, "планета 2")}});
    // Nothing is stationary and the big body starts at rest, so the pair drifts: momentum 5 · 0.05
    // = 0.25 over mass 55.
    p.push_back({"SetOrbit_TwoBodies",
                 "Два вращающихся тела",
                 {},
                 {big, move(518, 0, 0, 0, R(0.05), 0, 5, R(0.3), 3, "маленькая")}});
    p.push_back({"SetOrbit_ThreeBodies",
                 "Три вращающихся тела",
                 {},
                 {big, move(518, 0, 0, 0, R(0.05), 0, 5, R(0.3), 3, "маленькая 1"),
                  move(-520, 0, 0, 0, R(-0.15), 0, 3, R(0.25), 2, "маленькая 2")}});
    // The speed is √(0.3² + 0.4²) = 0.5; undeflected, the planet would pass about 264 units from
    // the star.
    p.push_back({"SetOrbit_Hiperbolic",
                 "Гиперболичекая траектория",
                 {stat(0, 200, 300, R(0.7), 7, "Звезда")},
                 {move(-800, -426, 0, R(0.3), R(0.4), 0, 10, R(0.3), 4, "планета")}});
    p.push_back({"SetOrbit_TwoZvezd",
                 "Двойная звезда с планетой",
                 {stat(-300, 0, 300, R(0.7), 7, "Звезда 1"), stat(300, 0, 300, R(0.7), 7, "Звезда 2")},
                 {move(0, 400, 0, R(-0.3), 0, 0, 10, R(0.3), 3, "планета")}});
    return p;
}

// The template's body is visible only here, so a new variant needs its own line or its users fail
// to link.
template std::vector<TPreset<TGravity3D>> GravityPresets<TGravity3D>();
template std::vector<TPreset<TGravityPlane>> GravityPresets<TGravityPlane>();

}  // namespace gravitation
