#pragma once
// The gas solver's window, offscreen, as its program makes it: it opens a
// calculation file, runs a number of steps and saves the region reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/editor/window/EditorWindowFixture.h"

namespace editor::testing {

class TSolverWindowRun {
public:
    ~TSolverWindowRun() {
        windows_.reset();
        form_.reset();
        solver::RegionCell.reset();
    }
    void Run(const std::filesystem::path& file, int steps, const std::filesystem::path& after) {
        form_ = std::make_unique<solver::TForm1>();
        form_->Initialise();
        windows_ = std::make_unique<solver::TSolverProgramWindows>(*form_);
        form_->show();
        EditorWindowTest::Settle(20);
        form_->Load(file.string());
        ASSERT_TRUE(form_->Loaded());
        for (int n = 0; n < steps; ++n) form_->RunStep();
        EXPECT_EQ(form_->GetNumberStep(), steps);
        solver::RegionSave(0, after.string());
    }

private:
    std::unique_ptr<solver::TForm1> form_;
    std::unique_ptr<solver::TSolverProgramWindows> windows_;
};

}  // namespace editor::testing
