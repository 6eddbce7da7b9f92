#pragma once
// The gas geometry editor's window on a 20 × 20 × 5 region with a wall
// shell, shown on Z section 3 at 10 pixels a cell: the shape handed to the
// condition mode, the selection dialog and the statistics are counted by a
// test variant instead of opening their windows.
#include <gtest/gtest.h>

#include <QToolButton>

#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "tests/editor-geometry/window/GeometryWindowFixture.h"

namespace editor_geometry::testing {

class TCountingForm : public TForm1 {
public:
    int Conditions = 0, Selections = 0, Points = 0, Volumes = 0;
    std::array<int, 4> LastShape{};
    std::array<int, 3> LastPoint{};
    void EditConditions(int, int, int x1, int x2, int y1, int y2) override {
        ++Conditions;
        LastShape = {x1, x2, y1, y2};
    }
    void ShowSelectionOperationsDialog(int, int, int, int, int, int) override { ++Selections; }
    void AddPointStatistic(int x, int y, int z) override {
        ++Points;
        LastPoint = {x, y, z};
    }
    void AddStatisticVolume(int, int, int, int) override { ++Volumes; }
};

struct TCellState {
    int Type = 0, Condition = 0;
    bool Fixed = false;
    bool operator==(const TCellState&) const = default;
};

class GeometryMouseTest : public GeometryWindowTest {
public:
    // The gestures of a table of cases reach them.
    using PaintingWindowTest::At;
    using PaintingWindowTest::Drag;
    using PaintingWindowTest::Move;
    using PaintingWindowTest::Press;
    using PaintingWindowTest::Release;

protected:
    void SetUp() override {
        GeometryWindowTest::SetUp();
        OpenGeometry(std::make_unique<TCountingForm>());
        Region3D();
    }
    void Region3D(int nz = 5, int layer = 3) {
        CreateThroughDialog({.X = "20", .Y = "20", .Z = std::to_string(nz)});
        ASSERT_TRUE(form->Loaded()) << messages.Last();
        if (nz > 1) {
            form->Edit(3)->setText(QString::number(layer));
            form->ShowZSection();
        }
        Zoom(10);
        Choose("Outlet");
        form->Edit(4)->setText(QStringLiteral("1"));
    }
    TCountingForm& Counting() { return static_cast<TCountingForm&>(*form); }
    // A tool button, or the code of one that is never shown.
    void Tool(int button) {
        QToolButton* b = form->ToolButton(button);
        if (b && b->isVisibleTo(form.get()) && b->isEnabled())
            b->click();
        else
            form->SelectTool(button);
    }
    void Choose(const char* item) { form->ComboBox1->setCurrentText(QString::fromUtf8(item)); }
    void ConditionMode() { form->Label8Click(); }
    void TypeMode() { form->Label7Click(); }
    const editor::TRegionBase& R() const { return *form->Region; }
    int Type(int x, int y, int z) const { return R().Pole.TypeCell(x, y, z); }
    std::vector<TCellState> Snapshot() const {
        std::vector<TCellState> s;
        const editor::TRegionBase& r = R();
        for (int x = 1; x <= r.Nx; ++x)
            for (int y = 1; y <= r.Ny; ++y)
                for (int z = 1; z <= r.Nz; ++z)
                    s.push_back({r.Pole.TypeCell(x, y, z), r.Pole.NumberCondition(x, y, z), r.Pole.fixed(x, y, z)});
        return s;
    }
    std::size_t Index(int x, int y, int z) const {
        return (static_cast<std::size_t>(x - 1) * R().Ny + static_cast<std::size_t>(y - 1)) * R().Nz +
               static_cast<std::size_t>(z - 1);
    }
    void Restore(const std::vector<TCellState>& s) {
        editor::TRegionBase& r = *form->Region;
        for (int x = 1; x <= r.Nx; ++x)
            for (int y = 1; y <= r.Ny; ++y)
                for (int z = 1; z <= r.Nz; ++z) {
                    const TCellState& c = s[Index(x, y, z)];
                    r.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(c.Type);
                    r.Pole.NumberCondition(x, y, z) = c.Condition;
                    r.Pole.fixed(x, y, z) = c.Fixed;
                }
        form->Operations->InitializeOperations();
        form->FullRedraw();
    }
    // The journal's cells, each once.
    std::set<std::tuple<int, int, int>> Journaled() const {
        std::set<std::tuple<int, int, int>> s;
        for (const editor::OperAct& a : form->Operations->Operations()) s.insert({a.x, a.y, a.z});
        return s;
    }
    // The gesture a tool takes: two drags for the cone and the pyramid, a
    // drag and a click for the interval tool, one drag for the others.
    void Gesture(int code, Qt::MouseButton b, QPoint from, QPoint to) {
        if (code == 301 || code == 302) {
            Drag(from, to, b);
            Drag(from + QPoint(0, -20), to + QPoint(0, -20), b);
        } else if (code == 123) {
            Drag(from, to, b);
            Press(to, b);
            Release(to, b);
        } else {
            Drag(from, to, b);
        }
    }
};

}  // namespace editor_geometry::testing
