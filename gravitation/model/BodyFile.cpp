/*
 * Reads and writes the text files of the 3-D and the plane body systems through one pair of
 * templates, Read and Write. The public functions only choose the variant and the number of
 * coordinates. Read fills a copy of the system's tables, checking bodies on the way, and a Load
 * hands the finished copy to ReplaceTables. Write produces the versioned layout, while Read also
 * takes the older one. The order of fields is fixed by both templates, so a change in one needs
 * the same change in the other.
 */
#include "gravitation/model/BodyFile.h"

#include "gravitation/model/FileReader.h"
#include "platform/TextFile.h"

namespace gravitation {

namespace {

struct Layout {
    int dim;  // 3: the 3-D file, 2: the plane file
};

template <class V>
TBodyTables<V> Read(const TBodyTables<V>& current, const std::string& text, const std::string& name, Layout layout) {
    FileReader r(text, name);
    // Starts from the system's tables: the old layout keeps the slots' colours.
    TBodyTables<V> t = current;
    // The first line decides the layout: the word "Version" opens the newer one, and anything else
    // is taken as the stationary count of the older one.
    const std::string first = r.ReadText();
    int version = 0;
    long long s;
    {
        // Only blanks and tabs at the end are dropped; a line with a blank before "Version" is not
        // recognised.
        std::string trimmed = first;
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.pop_back();
        if (trimmed == "Version") {
            version = static_cast<int>(r.ReadInt("номер версии"));
            // Every number from 1 up is accepted and read in the same way.
            if (version < 1) r.Fail("неизвестный номер версии " + std::to_string(version));
            // Marks the count as not yet read; it follows the version line and is taken below.
            s = -1;
        } else {
            // The count has already been consumed as text, so a second reader starts again at the
            // top, reads it as a number and takes the place of the first.
            FileReader again(text, name);
            s = again.ReadCount("число стационарных тел", 1);
            r = std::move(again);
        }
    }
    // Lines in one body's block. A stationary body has its coordinates, mass, radius, visible
    // radius and name: 3 + 4 = 7, or 2 + 4 = 6 in the plane. A moving body adds its velocity, and
    // from version 1 on three colour lines: 3 + 3 + 4 + 3 = 13, or 2 + 2 + 4 + 3 = 11.
    const int statLines = layout.dim == 3 ? 7 : 6;
    const int moveLines = layout.dim == 3 ? (version > 0 ? 13 : 10) : (version > 0 ? 11 : 8);
    const int S = s >= 0 ? static_cast<int>(s) : r.ReadCount("число стационарных тел", statLines);
    // Applies only to variants that set a limit, and is tested before the tables are sized.
    if (auto why = RefuseStatCount<V>(S)) r.Fail(*why);
    const int N = r.ReadCount("число подвижных тел", moveLines);
    // Must precede the loops, which write entries 1 to S and 1 to N directly.
    SizeTables(r, t, S, statLines, N, moveLines);
    for (int i = 1; i <= S; ++i) {
        t.StatPoints[i] = r.ReadPoint<typename TBodyTables<V>::Vec>(layout.dim);
        t.StatPointsMass[i] = r.ReadReal("масса");
        t.StatPointsR[i] = r.ReadReal("радиус");
        if (auto why = RefuseStatBody(t.StatPointsR[i])) r.Fail(*why);
        t.StatPointsVisibleR[i] = LowByte(r.ReadInt("видимый радиус"));
        t.StatPointsNames[i] = r.ReadName("имя");
    }
    for (int i = 1; i <= N; ++i) {
        t.MovePoints[i] = r.ReadPoint<typename TBodyTables<V>::Vec>(layout.dim);
        t.MovePointsVel[i] = r.ReadPoint<typename TBodyTables<V>::Vec>(layout.dim, true);
        t.MovePointsMass[i] = r.ReadReal("масса");
        // The radius is not read yet, so a zero that passes its test stands in and only the mass
        // can be refused. The check sits here so that the error is raised at the mass; a mass of 0
        // stops the reading before the radius.
        if (auto why = RefuseMoveBody(t.MovePointsMass[i], Extended(0))) r.Fail(*why);
        t.MovePointsR[i] = r.ReadReal("радиус");
        // The mass has passed already, so this second call can only refuse a negative or NaN
        // radius.
        if (auto why = RefuseMoveBody(t.MovePointsMass[i], t.MovePointsR[i])) r.Fail(*why);
        t.MovePointsVisibleR[i] = LowByte(r.ReadInt("видимый радиус"));
        t.MovePointsNames[i] = r.ReadName("имя");
        if (version > 0) {
            const int red = LowByte(r.ReadInt("красный"));
            const int green = LowByte(r.ReadInt("зелёный"));
            const int blue = LowByte(r.ReadInt("синий"));
            t.SetColor(i, platform::RGBToColor(red, green, blue));
        }
    }
    return t;
}

// Returns the writer itself, so the text functions and the Save functions share one result. A
// system loaded from the older layout is written with the version and colours.
template <class V>
platform::TextWriter Write(const TBodyTables<V>& s, int dim) {
    platform::TextWriter w;
    w.WriteLine("Version");
    w.WriteInt(1);
    w.WriteInt(s.NumberStatPoints);
    w.WriteInt(s.NumberMovePoints);
    for (int i = 1; i <= s.NumberStatPoints; ++i) {
        WritePoint(w, s.StatPoints[i], dim);
        w.WriteReal(s.StatPointsMass[i]);
        w.WriteReal(s.StatPointsR[i]);
        w.WriteInt(s.StatPointsVisibleR[i]);
        w.WriteLine(NameLine(s.StatPointsNames[i]));
    }
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        WritePoint(w, s.MovePoints[i], dim);
        WritePoint(w, s.MovePointsVel[i], dim);
        w.WriteReal(s.MovePointsMass[i]);
        w.WriteReal(s.MovePointsR[i]);
        w.WriteInt(s.MovePointsVisibleR[i]);
        w.WriteLine(NameLine(s.MovePointsNames[i]));
        w.WriteInt(s.Colors_r[i]);
        w.WriteInt(s.Colors_g[i]);
        w.WriteInt(s.Colors_b[i]);
    }
    return w;
}
}  // namespace

std::string BodyFileText(const TSystem3D& s) { return Write<TGravity3D>(s, 3).Text(); }

void Save(const TSystem3D& system, const std::filesystem::path& FileName) {
    Write<TGravity3D>(system, 3).SaveTo(FileName);
}

TBodyTables<TGravity3D> ReadBodyFile(const TSystem3D& system, const std::string& text, const std::string& name) {
    return Read<TGravity3D>(system, text, name, Layout{3});
}
// Layout{2} makes Read expect two coordinates per point and the shorter blocks, while the tables
// returned are still those of the 3-D variant.
TBodyTables<TGravity3D> ReadPlaneBodyFile(const TSystem3D& system, const std::string& text, const std::string& name) {
    return Read<TGravity3D>(system, text, name, Layout{2});
}

void Load(TSystem3D& system, const std::filesystem::path& FileName) {
    // The reading happens in the argument, so a failure there leaves before ReplaceTables starts.
    // The replacement also clears the graph requests and tells the observer, but leaves Time as it
    // was.
    system.ReplaceTables(ReadBodyFile(system, platform::ReadFileBytes(FileName), FileName.string()));
}
void Load2D(TSystem3D& system, const std::filesystem::path& FileName) {
    system.ReplaceTables(ReadPlaneBodyFile(system, platform::ReadFileBytes(FileName), FileName.string()));
}

std::string PlaneBodyFileText(const TPlaneSystem& s) { return Write<TGravityPlane>(s, 2).Text(); }
void Save(const TPlaneSystem& system, const std::filesystem::path& FileName) {
    Write<TGravityPlane>(system, 2).SaveTo(FileName);
}
TBodyTables<TGravityPlane> ReadPlaneBodyFile(const TPlaneSystem& system, const std::string& text,
                                             const std::string& name) {
    return Read<TGravityPlane>(system, text, name, Layout{2});
}
void Load(TPlaneSystem& system, const std::filesystem::path& FileName) {
    system.ReplaceTables(ReadPlaneBodyFile(system, platform::ReadFileBytes(FileName), FileName.string()));
}

}  // namespace gravitation
