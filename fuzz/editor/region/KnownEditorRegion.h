#pragma once
// The editor region the editors' fuzz targets load into: the known region
// of the file tests (every kind, names, DifferAlfa, the second phase where
// the region has one), its statistics settings in the working folder and a
// division into two blocks. A refused file must leave all of it as it was.
#include <memory>
#include <string>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/editor/region/EditorFilesFixtures.h"

namespace editorfuzz {

// A region of one editor with its files.
template <class Region, class Files>
struct KnownOf {
    Region region;
    Files files{region};
};
using Known = KnownOf<editor::TRegionCell, editor::TRegionFiles>;

// Puts the region into the known state; its settings file written again.
void Prepare(editor::TRegionBase& region, editor::TRegionFiles& files);
// Fails when the snapshot no longer matches the one before.
void RequireSame(const std::string& before, const std::string& now, const std::string& what);

// A new known region.
template <class K = Known>
std::unique_ptr<K> MakeKnown() {
    auto k = std::make_unique<K>();
    Prepare(k->region, k->files);
    return k;
}
// The snapshot of a new known region, taken once.
template <class K = Known>
const std::string& Before() {
    static const std::string before = editortest::Snapshot(MakeKnown<K>()->files);
    return before;
}
// Fails when the region no longer matches Before().
template <class K>
void RequireUnchanged(const K& k, const std::string& what) {
    RequireSame(Before<K>(), editortest::Snapshot(k.files), what);
}

// Saves what a target accepted as a region file with `extension`, opens it
// into a new region and saves it again: the two files must be equal.
template <class K>
void RequireSavesTheSameBytes(K& known, const std::string& extension, const std::string& what) {
    const auto folder = fuzzsupport::EnterWorkFolder();
    const auto first = (folder / ("first" + extension)).string(), second = (folder / ("second" + extension)).string();
    known.files.SaveRegion(first);
    K again;
    if (fuzzsupport::Refused([&] { again.files.LoadRegion(first); }))
        fuzzsupport::Fail(what + ", saved as a region file, is refused");
    again.files.SaveRegion(second);
    const std::string a = fuzzsupport::FileOrMissing(first), b = fuzzsupport::FileOrMissing(second);
    fuzzsupport::Require(a == b, what + " saved and opened again differs:\n" + a + "\n->\n" + b);
}

}  // namespace editorfuzz
