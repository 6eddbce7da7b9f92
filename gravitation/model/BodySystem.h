#pragma once
// The body model of the many-body programs: moving bodies (planets), which
// are integrated, and stationary bodies (stars), which attract them and
// absorb those that hit them; the time step that merges touching bodies and
// moves the rest under pairwise forces.
//
// Body numbers start at 1; entry 0 of every table exists and holds no body.
// Every quantity is one contiguous array. The window learns of changes
// through its observer: redraws, renumbering after a delete or merge, the
// collision log and graph samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gravitation/model/CollisionLog.h"
#include "gravitation/model/StepKernel.h"
#include "gravitation/model/Variants.h"
#include "platform/Check.h"
#include "platform/Extended.h"
#include "platform/Messages.h"
#include "platform/RunCheck.h"

namespace gravitation {

template <class R>
struct TBodyVector3T {
    R x = 0, y = 0, z = 0;
    friend bool operator==(const TBodyVector3T&, const TBodyVector3T&) = default;
};
using TBodyVector3 = TBodyVector3T<Extended>;

struct TBodyPair {
    int First = 0, Second = 0;
    friend bool operator==(const TBodyPair&, const TBodyPair&) = default;
};

// The graph windows in use: which pairs and bodies the step samples when
// asked to feed the graphs.
struct TGraphRequests {
    std::vector<TBodyPair> MoveMove;  // moving, moving
    std::vector<TBodyPair> StatMove;  // moving, stationary
    std::vector<int> Velocities;      // moving
};

class TBodyObserver {
public:
    virtual ~TBodyObserver() = default;
    // A body was added or edited: full redraw, potential surface.
    virtual void SystemChanged() {}
    // A body was deleted by the user: redraw.
    virtual void BodiesDeleted() {}
    // Bodies were renumbered: newNumber[old] is the body's new number, 0
    // when it is gone (index 0 unused). References that name bodies follow.
    virtual void MoveRenumbered(const std::vector<int>& newNumber) {}
    virtual void StatRenumbered(const std::vector<int>& newNumber) {}
    // All bodies were removed ("Новая система"): the pair and body graphs
    // are cleared and hidden.
    virtual void SystemCleared() {}
    // The whole system was replaced (file, preset).
    virtual void SystemReplaced() {}
    // Stop-and-restore brought back the system saved at the fresh start.
    virtual void SystemRestored() {}
    // A step is over (the view that follows a body pans here).
    virtual void StepDone() {}
    virtual bool CollisionLogShown() const { return false; }
    virtual void CollisionLogLine(const std::string& line) {}
    virtual void MoveMoveSample(int i, int j, Extended time, Extended force, Extended distance) {}
    virtual void StatMoveSample(int t, int w, Extended time, Extended force, Extended distance) {}
    virtual void VelocitySample(int i, Extended time, Extended vx, Extended vy, Extended vz) {}
};

// Keeps a body number pointing at its body across a renumbering; false when
// the body is gone (the number is then 0).
inline bool FollowRenumbering(int& number, const std::vector<int>& newNumber) {
    number = number > 0 && number < static_cast<int>(newNumber.size()) ? newNumber[number] : 0;
    return number > 0;
}

// The texts of bodies refused on entry.
inline const char* const kMassNotPositive = "Масса подвижного тела должна быть больше нуля";
inline const char* const kRadiusNegative = "Радиус тела не может быть отрицательным";
inline const char* const kChargeMassNotPositive = "Масса заряда должна быть больше нуля";
inline std::string TooManyStatPoints(int max) { return "Стационарных тел может быть не больше " + std::to_string(max); }

// The message for a stationary count the variant cannot hold, or nothing.
template <class V>
std::optional<std::string> RefuseStatCount(long long count) {
    if constexpr (V::MaxStatPoints > 0)
        if (count > V::MaxStatPoints) return TooManyStatPoints(V::MaxStatPoints);
    return std::nullopt;
}

// The tables of a system: what a file holds, what a fresh start saves and
// stop-and-restore brings back.
template <class V>
struct TBodyTables : V::MoveFields, V::StatFields {
    using R = typename V::Real;
    using Vec = TBodyVector3T<R>;

    int NumberMovePoints = 0;
    int NumberPlanets_Memory = 0;  // capacity: the moving tables have this + 1 entries
    std::vector<Vec> MovePoints, MovePointsVel;
    std::vector<R> MovePointsMass, MovePointsR;
    std::vector<std::string> MovePointsNames;

    int NumberStatPoints = 0;
    std::vector<Vec> StatPoints;
    std::vector<R> StatPointsMass, StatPointsR;
    std::vector<std::string> StatPointsNames;

    TBodyTables() {
        SetMoveCapacity(100);
        SetStatCapacity(10);
    }

    // Grows the moving tables (never shrinks them).
    void SetMoveCapacity(int n) {
        if (n <= NumberPlanets_Memory && !MovePoints.empty()) return;
        NumberPlanets_Memory = std::max(n, NumberPlanets_Memory);
        const std::size_t size = static_cast<std::size_t>(NumberPlanets_Memory) + 1;
        MovePoints.resize(size);
        MovePointsVel.resize(size);
        MovePointsMass.resize(size);
        MovePointsR.resize(size);
        MovePointsNames.resize(size);
        V::MoveFields::ResizeMoveFields(size);
    }
    void SetStatCapacity(int n) {
        const std::size_t size = static_cast<std::size_t>(n) + 1;
        if (size <= StatPoints.size()) return;
        StatPoints.resize(size);
        StatPointsMass.resize(size);
        StatPointsR.resize(size);
        StatPointsNames.resize(size);
        V::StatFields::ResizeStatFields(size);
    }
    // Moves body `from` to `to`.
    void CopyMove(int to, int from) {
        MovePoints[to] = MovePoints[from];
        MovePointsVel[to] = MovePointsVel[from];
        MovePointsMass[to] = MovePointsMass[from];
        MovePointsR[to] = MovePointsR[from];
        MovePointsNames[to] = MovePointsNames[from];
        V::MoveFields::CopyMoveFields(to, from);
    }
    void CopyStat(int to, int from) {
        StatPoints[to] = StatPoints[from];
        StatPointsMass[to] = StatPointsMass[from];
        StatPointsR[to] = StatPointsR[from];
        StatPointsNames[to] = StatPointsNames[from];
        V::StatFields::CopyStatFields(to, from);
    }
};

// A moving or stationary body as it enters the model (dialogs, presets,
// generation, files).
template <class V>
struct TMoveBody {
    using R = typename V::Real;
    TBodyVector3T<R> pos, vel;
    R m = 0, r = 0;
    std::string Name;
    typename V::MoveFields::Extra extra{};
};
template <class V>
struct TStatBody {
    using R = typename V::Real;
    TBodyVector3T<R> pos;
    R m = 0, r = 0;
    std::string Name;
    typename V::StatFields::Extra extra{};
};

// The message for a body that must not enter, or nothing when it may.
template <class R>
std::optional<std::string> RefuseMoveBody(R m, R r) {
    if (!(m > 0)) return std::string(kMassNotPositive);
    if (!(r >= 0)) return std::string(kRadiusNegative);
    return std::nullopt;
}
template <class R>
std::optional<std::string> RefuseStatBody(R r) {
    if (!(r >= 0)) return std::string(kRadiusNegative);
    return std::nullopt;
}
// What the step computes from a body's fields: the squared distance to any
// other body (up to twice its distance from the origin), its momentum and
// its kinetic energy. A body whose fields make one of them not finite would
// wreck the run at once.
template <class R>
std::optional<std::string> RefuseBodyNumbers(R m, const TBodyVector3T<R>& pos, const TBodyVector3T<R>& vel = {}) {
    const Extended far = std::max({std::fabs(Extended(pos.x)), std::fabs(Extended(pos.y)), std::fabs(Extended(pos.z))});
    const Extended fast =
        std::max({std::fabs(Extended(vel.x)), std::fabs(Extended(vel.y)), std::fabs(Extended(vel.z))});
    if (!std::isfinite(3 * (2 * far) * (2 * far)))
        return platform::NotFiniteParametersMessage("квадрат расстояния между телами (поля координат)");
    if (!std::isfinite(3 * fast * fast))
        return platform::NotFiniteParametersMessage("квадрат скорости тела (поля скорости)");
    if (!std::isfinite(Extended(m) * fast * std::sqrt(Extended(3))))
        return platform::NotFiniteParametersMessage("импульс тела (поля массы и скорости)");
    if (!std::isfinite(Extended(m) / 2 * 3 * fast * fast))
        return platform::NotFiniteParametersMessage("кинетическая энергия тела (поля массы и скорости)");
    return std::nullopt;
}
// A charge, moving or not, is a ball of a mass: the charge dialog asks for
// a mass above zero.
template <class R>
std::optional<std::string> RefuseChargeMass(R m) {
    if (!(m > 0)) return std::string(kChargeMassNotPositive);
    return std::nullopt;
}

struct TEnergies {
    Extended Kinetic = 0, Potential = 0, Total = 0;
};

template <class V>
class TBodySystem : public TBodyTables<V> {
public:
    using R = typename V::Real;
    using Vec = TBodyVector3T<R>;
    using Tables = TBodyTables<V>;
    using MoveBody = TMoveBody<V>;
    using StatBody = TStatBody<V>;
    static constexpr int Dim = V::Dim;
    static constexpr bool Signed = V::Law::Signed;

    std::vector<Vec> PointsResultingForce;  // force sums of the last step
    R Time = 0;
    R dt = R(0.01);
    R Grv = R(0.2);

    TGraphRequests GraphRequests;
    TBodyObserver* Observer = nullptr;
    // Threads of the pair loop (0: as the work merits) and its vector width.
    int Threads = 0;
    kernel::Isa VectorIsa = kernel::Isa::Best;

    TBodySystem() = default;

    // --- bodies entering and leaving ---

    // Appends a moving body; a mass ≤ 0 or a negative radius is refused with
    // a message (false).
    bool AddMovePlanet(const MoveBody& b) {
        if (Refused(RefuseMoveBody(b.m, b.r))) return false;
        if (Refused(RefuseBodyNumbers(b.m, b.pos, b.vel))) return false;
        const int n = this->NumberMovePoints + 1;
        this->SetMoveCapacity(n);
        this->NumberMovePoints = n;
        StoreMove(n, b);
        Changed();
        return true;
    }
    bool AddStatPlanet(const StatBody& b) {
        if (Refused(RefuseStatCount<V>(this->NumberStatPoints + 1))) return false;
        if (Refused(RefuseStatBody(b.r))) return false;
        if (Refused(RefuseBodyNumbers(b.m, b.pos))) return false;
        const int n = this->NumberStatPoints + 1;
        this->SetStatCapacity(n);
        this->NumberStatPoints = n;
        StoreStat(n, b);
        Changed();
        return true;
    }
    bool EditMovePlanet(int NumberPlanet, const MoveBody& b) {
        QV_CHECK(NumberPlanet >= 1 && NumberPlanet <= this->NumberMovePoints);
        if (Refused(RefuseMoveBody(b.m, b.r))) return false;
        if (Refused(RefuseBodyNumbers(b.m, b.pos, b.vel))) return false;
        StoreMove(NumberPlanet, b);
        Changed();
        return true;
    }
    bool EditStatPlanet(int NumberPlanet, const StatBody& b) {
        QV_CHECK(NumberPlanet >= 1 && NumberPlanet <= this->NumberStatPoints);
        if (Refused(RefuseStatBody(b.r))) return false;
        if (Refused(RefuseBodyNumbers(b.m, b.pos))) return false;
        StoreStat(NumberPlanet, b);
        Changed();
        return true;
    }

    // The 3-D program's argument lists.
    bool AddMovePlanet(R x, R y, R z, R Vx, R Vy, R Vz, R m, R r, std::uint8_t VisR, std::string Name, bool ACol,
                       TColor Cl) requires(Dim == 3 && requires(typename V::MoveFields::Extra e) { e.VisR; }) {
        return AddMovePlanet(MoveBody{{x, y, z}, {Vx, Vy, Vz}, m, r, std::move(Name), {VisR, ACol, Cl}});
    }
    bool AddStatPlanet(R x, R y, R z, R m, R r, std::uint8_t VisR,
                       std::string Name) requires(Dim == 3 && requires(typename V::StatFields::Extra e) { e.VisR; }) {
        return AddStatPlanet(StatBody{{x, y, z}, m, r, std::move(Name), {VisR}});
    }
    bool EditMovePlanet(R x, R y, R z, R Vx, R Vy, R Vz, R m, R r, std::uint8_t VisR, std::string Name,
                        int NumberPlanet, bool ACol,
                        TColor Cl) requires(Dim == 3 && requires(typename V::MoveFields::Extra e) { e.VisR; }) {
        return EditMovePlanet(NumberPlanet, MoveBody{{x, y, z}, {Vx, Vy, Vz}, m, r, std::move(Name), {VisR, ACol, Cl}});
    }
    bool EditStatPlanet(R x, R y, R z, R m, R r, std::uint8_t VisR, std::string Name,
                        int NumberPlanet) requires(Dim == 3 && requires(typename V::StatFields::Extra e) { e.VisR; }) {
        return EditStatPlanet(NumberPlanet, StatBody{{x, y, z}, m, r, std::move(Name), {VisR}});
    }

    MoveBody MoveBodyAt(int i) const {
        return MoveBody{this->MovePoints[i],  this->MovePointsVel[i],   this->MovePointsMass[i],
                        this->MovePointsR[i], this->MovePointsNames[i], this->MoveFields(i)};
    }
    StatBody StatBodyAt(int i) const {
        return StatBody{this->StatPoints[i], this->StatPointsMass[i], this->StatPointsR[i], this->StatPointsNames[i],
                        this->StatFields(i)};
    }

    void DeleteMovePlanet(int NumberPlanet) {
        DeleteMovePlanetAfterMerge(NumberPlanet);
        if (Observer) Observer->BodiesDeleted();
    }
    // Removes a moving body without a redraw; the bodies after it move down
    // one number, which the observer is told.
    void DeleteMovePlanetAfterMerge(int NumberPlanet) {
        QV_CHECK(NumberPlanet >= 1 && NumberPlanet <= this->NumberMovePoints);
        std::vector<char> gone(static_cast<std::size_t>(this->NumberMovePoints) + 1, 0);
        gone[NumberPlanet] = 1;
        CompactMove(gone);
    }
    void DeleteStatPlanet(int NumberPlanet) {
        QV_CHECK(NumberPlanet >= 1 && NumberPlanet <= this->NumberStatPoints);
        const int s = this->NumberStatPoints;
        std::vector<int> renumber(static_cast<std::size_t>(s) + 1, 0);
        for (int i = 1; i < NumberPlanet; ++i) renumber[i] = i;
        for (int i = NumberPlanet; i < s; ++i) {
            this->CopyStat(i, i + 1);
            renumber[i + 1] = i;
        }
        this->NumberStatPoints = s - 1;
        if (Observer) {
            Observer->StatRenumbered(renumber);
            Observer->BodiesDeleted();
        }
    }

    // Removes every marked body at once (goneMove[i], goneStat[w] set; the
    // vectors may be shorter than the tables): one renumbering of each kind
    // and one redraw, not one per body. Returns the number removed.
    int DeletePlanets(const std::vector<char>& goneMove, const std::vector<char>& goneStat) {
        const int n = this->NumberMovePoints, s = this->NumberStatPoints;
        std::vector<char> move(static_cast<std::size_t>(n) + 1, 0);
        int removed = 0;
        for (int i = 1; i <= n && i < static_cast<int>(goneMove.size()); ++i)
            if (goneMove[i]) move[i] = 1, ++removed;
        if (removed > 0) CompactMove(move);
        std::vector<int> renumber(static_cast<std::size_t>(s) + 1, 0);
        int k = 0;
        for (int w = 1; w <= s; ++w) {
            if (w < static_cast<int>(goneStat.size()) && goneStat[w]) continue;
            ++k;
            if (k != w) this->CopyStat(k, w);
            renumber[w] = k;
        }
        const int statRemoved = s - k;
        this->NumberStatPoints = k;
        if (statRemoved > 0 && Observer) Observer->StatRenumbered(renumber);
        removed += statRemoved;
        if (removed > 0 && Observer) Observer->BodiesDeleted();
        return removed;
    }

    // A fresh start saves the whole system; stop-and-restore brings exactly
    // that back (bodies merged away or added since included).
    void CopyToReservPlanets() { reserve_ = static_cast<const Tables&>(*this); }
    bool HasReserve() const { return reserve_.has_value(); }
    void GivePlanetsFromReserv() {
        if (!reserve_) return;
        ReplaceTables(Tables(*reserve_), false);
        if (Observer) Observer->SystemRestored();
    }
    void DropReserve() { reserve_.reset(); }
    const std::optional<Tables>& Reserve() const { return reserve_; }

    // "Новая система": no bodies, time 0; drawn radii and colours of the
    // slots stay.
    void ClearSystem() {
        for (int i = 1; i <= this->NumberStatPoints; ++i) {
            this->StatPoints[i] = Vec{};
            this->StatPointsMass[i] = this->StatPointsR[i] = 0;
            this->StatPointsNames[i].clear();
            this->ClearStatFields(i);
        }
        for (int i = 1; i <= this->NumberMovePoints; ++i) {
            this->MovePoints[i] = this->MovePointsVel[i] = Vec{};
            this->MovePointsMass[i] = this->MovePointsR[i] = 0;
            this->MovePointsNames[i].clear();
            this->ClearMoveFields(i);
        }
        this->NumberStatPoints = 0;
        this->NumberMovePoints = 0;
        Time = 0;
        GraphRequests = {};
        if (Observer) Observer->SystemCleared();
    }

    // Replaces every body by those of `tables` (a file read, a preset). The
    // capacity never shrinks. Bodies are checked before anything changes.
    void ReplaceTables(Tables tables, bool announce = true) {
        const int capacity = std::max(this->NumberPlanets_Memory, tables.NumberPlanets_Memory);
        tables.SetMoveCapacity(capacity);
        static_cast<Tables&>(*this) = std::move(tables);
        if (!announce) return;
        // The bodies the graphs named are gone.
        GraphRequests = {};
        if (Observer) Observer->SystemReplaced();
    }
    // The first body of `tables` that may not enter, as a message.
    static std::optional<std::string> CheckTables(const Tables& t) {
        if (auto m = RefuseStatCount<V>(t.NumberStatPoints)) return m;
        for (int i = 1; i <= t.NumberMovePoints; ++i)
            if (auto m = RefuseMoveBody(t.MovePointsMass[i], t.MovePointsR[i])) return m;
        for (int i = 1; i <= t.NumberStatPoints; ++i)
            if (auto m = RefuseStatBody(t.StatPointsR[i])) return m;
        return std::nullopt;
    }

    // --- the time step ---

    // The source of a body's pair forces: its mass, or its charge.
    R MoveSource(int i) const {
        if constexpr (Signed)
            return this->MovePointsKulon[i];
        else
            return this->MovePointsMass[i];
    }
    R StatSource(int w) const {
        if constexpr (Signed)
            return this->StatPointsKulon[w];
        else
            return this->StatPointsMass[w];
    }

    // The touching pairs in the order of the pair lists: moving pairs (i, j),
    // i < j, by i then j; moving–stationary pairs (t, w) by t then w.
    void GatherContacts(std::vector<TBodyPair>& moving, std::vector<TBodyPair>& stat) const {
        moving.clear();
        stat.clear();
        const int n = this->NumberMovePoints;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (Distance(this->MovePoints[i], this->MovePoints[j]) <= this->MovePointsR[i] + this->MovePointsR[j])
                    moving.push_back({i, j});
        for (int t = 1; t <= n; ++t)
            for (int w = 1; w <= this->NumberStatPoints; ++w)
                if (Distance(this->MovePoints[t], this->StatPoints[w]) <= this->MovePointsR[t] + this->StatPointsR[w])
                    stat.push_back({t, w});
    }

    // Merges the gathered touching pairs. Pairs are taken in list order, each
    // body standing for the body it has been merged into; a pair that is
    // already one body is skipped, and so is a stationary hit whose moving
    // body is gone (its survivor is tested next step). The tables are
    // compacted once at the end.
    void MergeTouching(const std::vector<TBodyPair>& moving, const std::vector<TBodyPair>& stat) {
        if (moving.empty() && stat.empty()) return;
        const int n = this->NumberMovePoints;
        const bool log = Observer && Observer->CollisionLogShown();
        if (log)
            for (const auto& p : stat)
                Observer->CollisionLogLine("Столкновение " + this->MovePointsNames[p.First] + " " +
                                           this->StatPointsNames[p.Second]);
        std::vector<int> into(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) into[i] = i;
        auto find = [&](int i) {
            while (into[i] != i) i = into[i] = into[into[i]];
            return i;
        };
        std::vector<char> gone(static_cast<std::size_t>(n) + 1, 0);
        int count = n;
        for (const auto& p : moving) {
            const int a = find(p.First), b = find(p.Second);
            if (a == b) continue;
            const R ma = this->MovePointsMass[a], mb = this->MovePointsMass[b];
            const R M = ma + mb;
            Vec v;
            const Vec& va = this->MovePointsVel[a];
            const Vec& vb = this->MovePointsVel[b];
            v.x = (ma * va.x + mb * vb.x) / M;
            v.y = (ma * va.y + mb * vb.y) / M;
            if constexpr (Dim == 3) v.z = (ma * va.z + mb * vb.z) / M;
            const bool secondSurvives = mb > ma;
            const int survivor = secondSurvives ? b : a, removed = secondSurvives ? a : b;
            this->MovePointsVel[survivor] = v;
            this->MovePointsMass[survivor] = M;
            V::Survivor::Merge(*this, survivor, removed);
            into[removed] = survivor;
            gone[removed] = 1;
            --count;
            if (log)
                Observer->CollisionLogLine(CollisionLine(this->MovePointsNames[a], secondSurvives ? "  -  " : " -  ",
                                                         this->MovePointsNames[b], this->MovePointsNames[removed],
                                                         count));
        }
        for (const auto& p : stat) {
            const int t = p.First, w = p.Second;
            if (gone[t]) continue;
            this->StatPointsMass[w] = this->StatPointsMass[w] + this->MovePointsMass[t];
            gone[t] = 1;
            --count;
            if (log)
                Observer->CollisionLogLine(CollisionLine(this->StatPointsNames[w], "  -  ", this->MovePointsNames[t],
                                                         this->MovePointsNames[t], count));
        }
        CompactMove(gone);
    }

    // One time step: merges touching bodies, sums the pair forces, moves the
    // bodies (semi-implicit Euler) and advances the time. With SetGrafic the
    // observer receives the samples of GraphRequests at the time before the
    // advance.
    void CalculationStep(bool SetGrafic) {
        bool touched = ComputeForces(true);
        if (touched) {
            GatherContacts(work_.moving, work_.stat);
            MergeTouching(work_.moving, work_.stat);
            ComputeForces(false);
        }
        const int n = this->NumberMovePoints;
        if (SetGrafic && Observer) SamplePairs();
        kernel::ForEachBody(n, [this](int begin, int end) {
            for (int i = begin + 1; i <= end; ++i) {
                Vec& v = this->MovePointsVel[i];
                Vec& p = this->MovePoints[i];
                const Vec& f = PointsResultingForce[i];
                const R m = this->MovePointsMass[i];
                v.x = v.x + f.x / m * dt;
                v.y = v.y + f.y / m * dt;
                if constexpr (Dim == 3) v.z = v.z + f.z / m * dt;
                p.x = p.x + v.x * dt;
                p.y = p.y + v.y * dt;
                if constexpr (Dim == 3) p.z = p.z + v.z * dt;
            }
        });
        if (SetGrafic && Observer)
            for (int i : GraphRequests.Velocities)
                if (i >= 1 && i <= n) {
                    const Vec& v = this->MovePointsVel[i];
                    Observer->VelocitySample(i, Time, v.x, v.y, v.z);
                }
        Time = Time + dt;
        if (Observer) Observer->StepDone();
    }

    // Sums the forces of the current bodies into PointsResultingForce; true
    // when testContacts is set and some pair touches.
    bool ComputeForces(bool testContacts) {
        const int n = this->NumberMovePoints, s = this->NumberStatPoints;
        work_.Size(n, s);
        if (PointsResultingForce.size() < this->MovePoints.size()) PointsResultingForce.resize(this->MovePoints.size());
        kernel::ForEachBody(n, [this](int begin, int end) {
            for (int i = begin + 1; i <= end; ++i) {
                const Vec& p = this->MovePoints[i];
                work_.x[i - 1] = p.x;
                work_.y[i - 1] = p.y;
                work_.z[i - 1] = p.z;
                work_.s[i - 1] = MoveSource(i);
                work_.a[i - 1] = Grv * work_.s[i - 1];
                work_.r[i - 1] = this->MovePointsR[i];
            }
        });
        for (int w = 1; w <= s; ++w) {
            const Vec& p = this->StatPoints[w];
            work_.sx[w - 1] = p.x;
            work_.sy[w - 1] = p.y;
            work_.sz[w - 1] = p.z;
            work_.ss[w - 1] = StatSource(w);
            work_.sr[w - 1] = this->StatPointsR[w];
        }
        kernel::Input<R> in{n,
                            s,
                            work_.x.data(),
                            work_.y.data(),
                            work_.z.data(),
                            work_.a.data(),
                            work_.s.data(),
                            work_.r.data(),
                            work_.sx.data(),
                            work_.sy.data(),
                            work_.sz.data(),
                            work_.ss.data(),
                            work_.sr.data()};
        kernel::Output<R> out{work_.fx.data(), work_.fy.data(), work_.fz.data()};
        const bool touched = kernel::Forces<R, Dim, Signed>(in, out, testContacts, Threads, VectorIsa);
        kernel::ForEachBody(n, [this](int begin, int end) {
            for (int i = begin + 1; i <= end; ++i)
                PointsResultingForce[i] = Vec{work_.fx[i - 1], work_.fy[i - 1], Dim == 3 ? work_.fz[i - 1] : R(0)};
        });
        return touched;
    }

    // The force and distance of one pair as the pair lists compute them.
    std::pair<R, R> PairForce(const Vec& first, const Vec& second, R sFirst, R sSecond) const {
        const R dx = second.x - first.x, dy = second.y - first.y;
        R r2 = dx * dx + dy * dy;
        if constexpr (Dim == 3) {
            const R dz = second.z - first.z;
            r2 = r2 + dz * dz;
        }
        const R r = std::sqrt(r2);
        R g = Grv * sFirst * sSecond;
        if constexpr (Signed) g = g < 0 ? -g : g;
        return {g / r2, r};
    }

    // Energies of moving body n for its energy graph.
    TEnergies CalculatePlanetsEnergy(int n) const;

    R Distance(const Vec& a, const Vec& b) const {
        const R dx = b.x - a.x, dy = b.y - a.y;
        R r2 = dx * dx + dy * dy;
        if constexpr (Dim == 3) {
            const R dz = b.z - a.z;
            r2 = r2 + dz * dz;
        }
        return std::sqrt(r2);
    }

private:
    bool Refused(const std::optional<std::string>& why) const {
        if (!why) return false;
        platform::ShowMessage(*why);
        return true;
    }
    void Changed() {
        if (Observer) Observer->SystemChanged();
    }
    void StoreMove(int n, const MoveBody& b) {
        this->MovePoints[n] = b.pos;
        this->MovePointsVel[n] = b.vel;
        if constexpr (Dim == 2) this->MovePoints[n].z = this->MovePointsVel[n].z = 0;
        this->MovePointsMass[n] = b.m;
        this->MovePointsR[n] = b.r;
        this->MovePointsNames[n] = b.Name;
        this->StoreMoveFields(n, b.extra);
    }
    void StoreStat(int n, const StatBody& b) {
        this->StatPoints[n] = b.pos;
        if constexpr (Dim == 2) this->StatPoints[n].z = 0;
        this->StatPointsMass[n] = b.m;
        this->StatPointsR[n] = b.r;
        this->StatPointsNames[n] = b.Name;
        this->StoreStatFields(n, b.extra);
    }
    // Removes the marked moving bodies at once, keeping the order of the
    // rest, and announces the renumbering.
    void CompactMove(const std::vector<char>& gone) {
        const int n = this->NumberMovePoints;
        std::vector<int> renumber(static_cast<std::size_t>(n) + 1, 0);
        int k = 0;
        for (int i = 1; i <= n; ++i) {
            if (gone[i]) continue;
            ++k;
            if (k != i) this->CopyMove(k, i);
            renumber[i] = k;
        }
        this->NumberMovePoints = k;
        if (Observer) Observer->MoveRenumbered(renumber);
        const auto forget = [&](std::vector<TBodyPair>& pairs, bool statSecond) {
            std::erase_if(pairs, [&](TBodyPair& p) {
                if (!FollowRenumbering(p.First, renumber)) return true;
                return !statSecond && !FollowRenumbering(p.Second, renumber);
            });
        };
        forget(GraphRequests.MoveMove, false);
        forget(GraphRequests.StatMove, true);
        std::erase_if(GraphRequests.Velocities, [&](int& i) { return !FollowRenumbering(i, renumber); });
    }
    void SamplePairs() {
        const int n = this->NumberMovePoints, s = this->NumberStatPoints;
        for (const auto& p : GraphRequests.MoveMove) {
            int i = std::min(p.First, p.Second), j = std::max(p.First, p.Second);
            if (i < 1 || j > n || i == j) continue;
            const auto [F, r] = PairForce(this->MovePoints[i], this->MovePoints[j], MoveSource(i), MoveSource(j));
            Observer->MoveMoveSample(p.First, p.Second, Time, F, r);
        }
        for (const auto& p : GraphRequests.StatMove) {
            if (p.First < 1 || p.First > n || p.Second < 1 || p.Second > s) continue;
            const auto [F, r] = PairForce(this->MovePoints[p.First], this->StatPoints[p.Second], MoveSource(p.First),
                                          StatSource(p.Second));
            Observer->StatMoveSample(p.First, p.Second, Time, F, r);
        }
    }

    struct Work {
        std::vector<R> x, y, z, a, s, r, sx, sy, sz, ss, sr, fx, fy, fz;
        std::vector<TBodyPair> moving, stat;
        void Size(int n, int st) {
            // Grows only: a step of a system that did not grow allocates nothing.
            const auto grow = [](std::vector<R>& v, int k) {
                if (v.size() < static_cast<std::size_t>(k)) v.resize(static_cast<std::size_t>(k) + 64);
            };
            for (auto* v : {&x, &y, &z, &a, &s, &r, &fx, &fy, &fz}) grow(*v, n);
            for (auto* v : {&sx, &sy, &sz, &ss, &sr}) grow(*v, st);
        }
    };
    Work work_;
    std::optional<Tables> reserve_;
};

template <class V>
TEnergies TBodySystem<V>::CalculatePlanetsEnergy(int n) const {
    QV_CHECK(n >= 1 && n <= this->NumberMovePoints);
    const Vec& v = this->MovePointsVel[n];
    const R m = this->MovePointsMass[n];
    R v2 = v.x * v.x + v.y * v.y;
    if constexpr (Dim == 3) v2 = v2 + v.z * v.z;
    const R ek = R(0.5) * m * v2;
    R ep = 0;
    // Outside body j the potential of a point; inside it the profile of a
    // uniform sphere, which meets it at the surface.
    const auto term = [&](const Vec& pj, R sourceJ, R radiusJ) {
        const R r = Distance(this->MovePoints[n], pj);
        if constexpr (Signed) {
            const R q = this->MovePointsKulon[n];
            const R phi =
                r > radiusJ ? Grv * sourceJ / r : Grv * sourceJ * (2 / radiusJ - r * r / (radiusJ * radiusJ * radiusJ));
            return q * phi;
        } else {
            if (r > radiusJ) return -Grv * sourceJ * m / r;
            return Grv * sourceJ * m * (r * r / (radiusJ * radiusJ * radiusJ) - 2 / radiusJ);
        }
    };
    for (int j = 1; j <= this->NumberStatPoints; ++j)
        ep = ep + term(this->StatPoints[j], StatSource(j), this->StatPointsR[j]);
    for (int j = 1; j <= this->NumberMovePoints; ++j)
        if (j != n) ep = ep + term(this->MovePoints[j], MoveSource(j), this->MovePointsR[j]);
    return TEnergies{static_cast<Extended>(ek), static_cast<Extended>(ep), static_cast<Extended>(ek + ep)};
}

}  // namespace gravitation
