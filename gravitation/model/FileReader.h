#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Extended.h"
#include "platform/TextFile.h"

namespace gravitation {

// Line reader of the body and recording files. It refuses what would
// silently zero or shift the data: a line past the end of the file, a
// malformed number, a number that is not finite, a negative or impossible
// count. Every refusal is the
// platform's input error naming the file and the line.
class FileReader {
public:
    // bytes: the size of the file, which bounds the counts it can hold.
    FileReader(std::string text, std::string name);

    const std::string& Name() const { return reader_.Name(); }
    std::size_t LineNumber() const { return reader_.LineNumber(); }
    std::size_t Bytes() const { return bytes_; }

    std::string ReadName(const char* what);
    std::string ReadText() { return reader_.ReadLine(); }
    long long ReadInt(const char* what);
    Extended ReadReal(const char* what);
    // A count of blocks of `lines` lines each that the rest of the file
    // could hold.
    int ReadCount(const char* what, int lines);
    [[noreturn]] void Fail(const std::string& what) const;
    // A position ("x", "y", "z") or a velocity ("vx", "vy", "vz"); the plane
    // files have no z line and leave z zero.
    template <class Vec>
    Vec ReadPoint(int dim, bool velocity = false) {
        Vec p{};
        p.x = ReadReal(velocity ? "vx" : "x");
        p.y = ReadReal(velocity ? "vy" : "y");
        if (dim == 3) p.z = ReadReal(velocity ? "vz" : "z");
        return p;
    }

private:
    std::string Token(const char* what);
    platform::TextReader reader_;
    std::size_t bytes_;
};

// Sizes body tables for S stationary bodies of statLines lines each and N
// moving ones of moveLines, once both blocks are known to fit the file
// together.
template <class Tables>
void SizeTables(FileReader& r, Tables& t, int S, int statLines, int N, int moveLines) {
    if (static_cast<long long>(S) * statLines + static_cast<long long>(N) * moveLines >
        static_cast<long long>(r.Bytes()) + 1)
        r.Fail("число тел больше, чем помещается в файле");
    t.SetMoveCapacity(N);
    t.SetStatCapacity(S);
    t.NumberStatPoints = S;
    t.NumberMovePoints = N;
}

// The lines of a point as ReadPoint reads them.
template <class Vec>
void WritePoint(platform::TextWriter& w, const Vec& p, int dim) {
    w.WriteReal(p.x);
    w.WriteReal(p.y);
    if (dim == 3) w.WriteReal(p.z);
}

// A name is one line: line breaks inside it would shift the file.
std::string NameLine(std::string name);

// The drawn radius and colour components keep their low byte.
inline std::uint8_t LowByte(long long v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace gravitation
