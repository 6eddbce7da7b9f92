#pragma once
// The fixture of the automaton steps' path tests: every code path the
// processor runs, small loop grains on demand, and the suite's defaults
// back after each test.
#include <gtest/gtest.h>

#include <vector>

#include "common/StepParallel.h"
#include "editor/region/EditorRegionCell.h"

namespace editortest {

// The thread counts the steps must give the same bytes on (0: left to the
// program).
inline constexpr int kIdentityThreads[] = {1, 2, 3, 7, 20, 40, 0};

class StepPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        editor::SetStepPath(editor::StepPath::Automatic);
        common::step::Threads() = 0;
        common::step::LoopGrain() = saved_;
    }
    std::vector<editor::StepPath> Paths() const {
        std::vector<editor::StepPath> paths{editor::StepPath::Portable};
        if (editor::StepAvx2Available()) paths.push_back(editor::StepPath::Avx2);
        if (common::step::Avx512Available()) paths.push_back(editor::StepPath::Avx512);
        return paths;
    }
    // Loops cut into small pieces, so that small grids take several threads.
    void SmallGrain() {
        common::step::LoopGrain().minIterationsPerThread = 8;
        common::step::LoopGrain().chunk = 4;
    }

private:
    common::step::Grain saved_ = common::step::LoopGrain();
};

}  // namespace editortest
