#pragma once
// Fixtures of the editor's file tests and fuzz targets: regions built
// through the model, a host that records the calls of the files, and a
// snapshot of everything a refused file must leave as it was.
#include <string>
#include <vector>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/region/RegionHost.h"
#include "solver/region/StatisticParameters.h"

namespace editortest {

// A new region of nx × ny × nz gas cells without conditions, steps set.
void NewRegion(editor::TRegionBase& r, int nx, int ny, int nz);
// A cell's type and condition number.
void Paint(editor::TRegionBase& r, int i, int j, int k, int type, int condition = 0);
// Every cell of the box i1..i2 × j1..j2 × k1..k2.
void PaintBox(editor::TRegionBase& r, int i1, int i2, int j1, int j2, int k1, int k2, int type, int condition = 0);

editor::TFullCondition Full(Extended U, Extended V, Extended W, Extended T, Extended P, Extended R);
// Appends a condition to a kind's list and returns its number; a name, when
// given, is appended to the kind's names.
int AddFull(editor::TRegionBase& r, int kind, const editor::TFullCondition& c, const std::string& name = {});
int AddThermalWall(editor::TRegionBase& r, Extended T, Extended alfa, const std::string& name = {});
int AddOpening(editor::TRegionBase& r, Extended T, Extended P, const std::string& name = {});
int AddPorosity(editor::TRegionBase& r, Extended value, const std::string& name = {});

// The known region of the tests and fuzz targets: 6 × 5 × 4 with a wall
// shell, gas under two conditions, an inlet, an outlet, an inlet/outlet,
// thermal walls, an opening, porous cells, names of every kind, DifferAlfa
// as given, the second phase, centre and steps set.
void KnownRegion(editor::TRegionBase& r, bool differAlfa);
// Statistics settings with probe cells and boxes on T and P.
solver::StatisticParameters KnownStatistics();

// Everything of the region its files carry, and the settings file.
std::string Snapshot(const editor::TRegionFiles& files);

// Records what the files ask of the window.
class HostProbe : public editor::TRegionHost {
public:
    void SetTypeTask(int TypeTask) override { typeTasks.push_back(TypeTask); }
    void SetFullStatisticParameters() override;
    std::vector<int> typeTasks;
    int fullStatisticCalls = 0;
    // What SetFullStatisticParameters writes (none: the file stays).
    const solver::StatisticParameters* full = nullptr;
};

}  // namespace editortest
