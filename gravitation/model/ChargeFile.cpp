/*
 * Converts a charge system to its line-based text and back, with Write and ReadChargeFile as the
 * two halves that must agree on the order of values. Saving runs the tables through Write into a
 * text or a file. Loading fills a separate set of tables from the text, checking bodies as they
 * are read, and hands them to the system only at the end, so a thrown error leaves the system as
 * it was.
 */
#include "gravitation/model/ChargeFile.h"

#include "gravitation/model/FileReader.h"
#include "platform/TextFile.h"

namespace gravitation {

namespace {
// Bodies are numbered from 1. One stationary and two moving bodies give 2 + 6 + 16 = 24 lines.
platform::TextWriter Write(const TChargeSystem& s) {
    platform::TextWriter w;
    w.WriteInt(s.NumberStatPoints);
    w.WriteInt(s.NumberMovePoints);
    for (int i = 1; i <= s.NumberStatPoints; ++i) {
        WritePoint(w, s.StatPoints[i], 2);
        w.WriteReal(s.StatPointsMass[i]);
        w.WriteReal(s.StatPointsKulon[i]);
        w.WriteReal(s.StatPointsR[i]);
        // NameLine keeps the name on one line; a line break inside it would shift every value read
        // after it.
        w.WriteLine(NameLine(s.StatPointsNames[i]));
    }
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        WritePoint(w, s.MovePoints[i], 2);
        WritePoint(w, s.MovePointsVel[i], 2);
        w.WriteReal(s.MovePointsMass[i]);
        w.WriteReal(s.MovePointsKulon[i]);
        w.WriteReal(s.MovePointsR[i]);
        w.WriteLine(NameLine(s.MovePointsNames[i]));
    }
    return w;
}
}  // namespace

std::string ChargeFileText(const TChargeSystem& s) { return Write(s).Text(); }

void Save(const TChargeSystem& system, const std::filesystem::path& FileName) { Write(system).SaveTo(FileName); }

TBodyTables<TElectrostatic> ReadChargeFile(const TChargeSystem& system, const std::string& text,
                                           const std::string& name) {
    FileReader r(text, name);
    // Starts from a copy of the system's tables, so the reads below never touch the system itself.
    TBodyTables<TElectrostatic> t = static_cast<const TBodyTables<TElectrostatic>&>(system);
    {
        // The plane gravitation program's file bears the same extension and
        // starts with its version line: refuse it as what it is.
        FileReader peek(text, name);
        // A second reader takes this line, so r still stands at the first count.
        std::string first = peek.ReadText();
        while (!first.empty() && (first.back() == ' ' || first.back() == '\t' || first.back() == '\r'))
            first.pop_back();
        if (first == "Version") peek.Fail("это файл системы плоской гравитации, а не системы зарядов");
    }
    const int S = r.ReadCount("число стационарных тел", 6);
    const int N = r.ReadCount("число подвижных тел", 8);
    // The loops below write slots 1..S and 1..N, so sizing has to come first.
    SizeTables(r, t, S, 6, N, 8);
    for (int i = 1; i <= S; ++i) {
        t.StatPoints[i] = r.ReadPoint<TBodyTables<TElectrostatic>::Vec>(2);
        t.StatPointsMass[i] = r.ReadReal("масса");
        if (auto why = RefuseChargeMass(t.StatPointsMass[i])) r.Fail(*why);
        t.StatPointsKulon[i] = r.ReadReal("заряд");
        t.StatPointsR[i] = r.ReadReal("радиус");
        if (auto why = RefuseStatBody(t.StatPointsR[i])) r.Fail(*why);
        t.StatPointsNames[i] = r.ReadName("имя");
    }
    for (int i = 1; i <= N; ++i) {
        t.MovePoints[i] = r.ReadPoint<TBodyTables<TElectrostatic>::Vec>(2);
        t.MovePointsVel[i] = r.ReadPoint<TBodyTables<TElectrostatic>::Vec>(2, true);
        t.MovePointsMass[i] = r.ReadReal("масса");
        // The radius is not read yet, so 0 stands in for it; checking now makes the error name the
        // line of the mass. The call after the radius is read then tests the real pair.
        if (auto why = RefuseMoveBody(t.MovePointsMass[i], Extended(0))) r.Fail(*why);
        t.MovePointsKulon[i] = r.ReadReal("заряд");
        t.MovePointsR[i] = r.ReadReal("радиус");
        if (auto why = RefuseMoveBody(t.MovePointsMass[i], t.MovePointsR[i])) r.Fail(*why);
        t.MovePointsNames[i] = r.ReadName("имя");
    }
    return t;
}

void Load(TChargeSystem& system, const std::filesystem::path& FileName) {
    // ReplaceTables runs only once ReadChargeFile has returned, that is, after the whole text was
    // accepted.
    system.ReplaceTables(ReadChargeFile(system, platform::ReadFileBytes(FileName), FileName.string()));
}

}  // namespace gravitation
