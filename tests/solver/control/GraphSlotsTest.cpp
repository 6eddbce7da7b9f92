/*
 * Checks the bookkeeping of graph windows kept in numbered slots, and the free functions that
 * choose a quantity, a cell and a caption for them. Fakes replace the window and the picture: the
 * window stores what the slots send it, and the host supplies the current section, picture size,
 * quantity and time. A test opens slots through Family, changes a slot or the host, calls a
 * refresh, and reads the outcome from the slot and its window. Changing the host alone has no
 * effect until a refresh is called. Slot numbers start at 1, and the line and surface families are
 * independent objects.
 */
#include "solver/control/GraphSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace solver {
namespace {

// One recorded SetPole call. It is filled by position, so the fields must stay in the order of
// that method's arguments.
struct Pole {
    int x1, y1, x2, y2, sect, num, par;
};

// Draws and computes nothing. Max and Min stay 0 until SetScale is called, so a scale found in a
// window was either set by the test or sent by the slots.
class FakeWindow : public IGraficWindow {
public:
    int NumberForm = 0;
    std::string Caption;
    int LengthGeneralName = 0;
    int newRepeated = 0;
    std::vector<Pole> poles;
    Extended Max = 0, Min = 0;
    bool startAngles = false;
    const IGraficWindow* copiedFrom = nullptr;
    bool keptMesh = false;

    void SetNumberForm(int n) override { NumberForm = n; }
    std::string CaptionText() const override { return Caption; }
    void SetCaptionText(const std::string& c) override { Caption = c; }
    void SetLengthGeneralName(int n) override { LengthGeneralName = n; }
    void SetNewRepeated() override { ++newRepeated; }
    void SetPole(int x1, int y1, int x2, int y2, int s, int n, int p) override {
        poles.push_back({x1, y1, x2, y2, s, n, p});
    }
    // Uses the real caption function with the length stored earlier, so paging a section gives the
    // right text only if the slots have set that length to match the current name.
    void ChangeSectionInCaption(int sect, int sectnum) override {
        Caption = CaptionWithSection(Caption, LengthGeneralName, sect, sectnum);
    }
    void ShowGraph(bool) override {}
    Extended MaxValue() const override { return Max; }
    Extended MinValue() const override { return Min; }
    void SetScale(Extended mx, Extended mn) override { Max = mx, Min = mn; }
    void SetStartAngles() override { startAngles = true; }
    void CopyViewFrom(const IGraficWindow& other) override { copiedFrom = &other; }
    void KeepMesh() override { keptMesh = true; }
};

// The default section 10, number 1 is also what Family::Open uses, so windows opened without
// arguments lie on the section shown. The 20 by 10 size is the limit for shifted regions.
class FakeHost : public IGraficSlotsHost {
public:
    int section = 10, sectionNum = 1, numX = 20, numY = 10, drawType = 3;
    Extended time = 0.0125;
    std::vector<std::vector<int>> lines, rects;
    int CurrentSection() const override { return section; }
    int CurrentSectionNum() const override { return sectionNum; }
    int SectionNumX() const override { return numX; }
    int SectionNumY() const override { return numY; }
    int TypeDrawVaiable() const override { return drawType; }
    Extended ModelTime() const override { return time; }
    // Both drawing calls take the two x values first and then the two y values, unlike SetPole,
    // which takes point by point.
    void DrawLine(int x1, int x2, int y1, int y2) override { lines.push_back({x1, x2, y1, y2}); }
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2) override { rects.push_back({x1, x2, y1, y2}); }
};

// The order of the members matters. The host and the windows are constructed before the slots that
// refer to them and destroyed after them. The factory captures this, so a Family must stay where
// it was built.
struct Family {
    FakeHost host;
    std::vector<std::unique_ptr<FakeWindow>> made;
    FakeWindow start;
    TGraficSlots slots;
    explicit Family(TGraficSlots::Kind kind)
        : slots(kind, host, [this](int) {
              // The vector owns the windows and the slots get a plain pointer. Each window is a
              // separate allocation, so the pointers stay valid when the vector grows.
              made.push_back(std::make_unique<FakeWindow>());
              return made.back().get();
          }) {
        slots.BindStartWindow(&start);
    }
    // The downcast holds because every window in a slot is either the start window or one made by
    // the factory above.
    FakeWindow& W(int n) { return *static_cast<FakeWindow*>(slots.Slot(n).Form); }
    // By default a region on section 10, whose axis is Z, showing quantity 3, the pressure.
    int Open(int x1 = 1, int y1 = 1, int x2 = 5, int y2 = 5, int sect = 10, int num = 1, int par = 3) {
        return slots.AddForm(x1, y1, x2, y2, sect, num, par, true);
    }
};

TEST(GraphSlots, ClosedSlotsAreReusedBeforeNewWindowsAreMade) {
    Family f(TGraficSlots::Kind::Line);
    EXPECT_EQ(f.slots.FormNumbers(), 0);
    EXPECT_EQ(f.Open(), 1);
    EXPECT_EQ(&f.W(1), &f.start);  // the window made with the program
    EXPECT_EQ(f.Open(), 2);
    EXPECT_EQ(f.Open(), 3);
    FakeWindow* second = &f.W(2);
    f.slots.CloseForm(2);
    EXPECT_FALSE(f.slots.Slot(2).Opened);
    EXPECT_TRUE(f.slots.Slot(2).Created);
    EXPECT_EQ(f.Open(), 2);
    // Closing keeps the window and its slot, so the next opening gets the same object back under
    // the same number.
    EXPECT_EQ(&f.W(2), second);
    EXPECT_EQ(f.slots.FormNumbers(), 3);
    // Three slots but two calls of the factory, as slot 1 uses the window bound at the start.
    EXPECT_EQ(f.made.size(), 2u);
    EXPECT_EQ(f.W(2).NumberForm, 2);
    // No fixed limit on the number of windows.
    for (int i = 0; i < 60; ++i) f.Open();
    EXPECT_EQ(f.slots.FormNumbers(), 63);
    EXPECT_EQ(f.W(63).NumberForm, 63);
}

TEST(GraphSlots, CaptionsNameTheQuantityAndTheSectionCountedInCharacters) {
    Family f(TGraficSlots::Kind::Surface);
    const int n = f.Open(1, 1, 5, 5, 9, 12, 3);
    EXPECT_EQ(f.W(n).Caption, "Давление Y=12");
    // The length counts characters: "Давление" has 8, though it takes 16 bytes in UTF-8.
    EXPECT_EQ(f.W(n).LengthGeneralName, 8);
    EXPECT_TRUE(f.W(n).startAngles);
    // A new window samples the picture's current section.
    ASSERT_FALSE(f.W(n).poles.empty());
    EXPECT_EQ(f.W(n).poles.back().sect, f.host.section);
    EXPECT_EQ(f.W(n).newRepeated, 1);

    // From the longer temperature name to pressure, then paging the section.
    const int m = f.Open(1, 1, 5, 5, 8, 5, 2);
    EXPECT_EQ(f.W(m).Caption, "Температура X=5");
    f.slots.ChangeParameterForm(m, 3);
    EXPECT_TRUE(f.W(m).keptMesh);
    // Works only if the change of quantity also shortened the stored length from 11 to 8. With 11
    // the kept head would be "Давление X=", and the caption would become "Давление X= X=6".
    f.W(m).ChangeSectionInCaption(8, 6);
    EXPECT_EQ(f.W(m).Caption, "Давление X=6");
    // An unknown code has an empty name.
    const int u = f.Open(1, 1, 5, 5, 10, 2, 77);
    // The space belongs to the section part, so it remains even when the name before it is empty.
    EXPECT_EQ(f.W(u).Caption, " Z=2");
    EXPECT_EQ(f.W(u).LengthGeneralName, 0);
}

// Two heat flux graphs of two lines were both "Модуль теплового потока
// Z=1". A window of the same quantity and section on another line names its
// line; windows of one place, other quantities or sections keep the caption.
TEST(GraphSlots, WindowsOfOneQuantityAndSectionOnOtherLinesAreToldApart) {
    // The window opened first keeps the short caption, and a later one on another line adds its
    // end points. The third window repeats the line of the first and so needs nothing added.
    Family f(TGraficSlots::Kind::Line);
    const int a = f.Open(1, 2, 9, 2);
    const int b = f.Open(3, 7, 3, 15);
    const int same = f.Open(1, 2, 9, 2);
    const int other = f.Open(3, 7, 3, 15, 10, 1, 2);
    const int section = f.Open(3, 7, 3, 15, 10, 4);
    EXPECT_EQ(f.W(a).Caption, "Давление Z=1");
    EXPECT_EQ(f.W(b).Caption, "Давление Z=1 (3, 7)–(3, 15)");
    EXPECT_EQ(f.W(same).Caption, "Давление Z=1");
    EXPECT_EQ(f.W(other).Caption, "Температура Z=1");
    EXPECT_EQ(f.W(section).Caption, "Давление Z=4");
    // Refreshes keep the names apart, the section's page included.
    f.slots.Refresh(b);
    // Refreshed after the other window on purpose: the first must not gain end points just because
    // its neighbour was rebuilt before it.
    f.slots.Refresh(a);
    EXPECT_EQ(f.W(b).Caption, "Давление Z=1 (3, 7)–(3, 15)");
    EXPECT_EQ(f.W(a).Caption, "Давление Z=1");
}

TEST(GraphSlots, FrozenCopyKeepsScaleCaptionAndIsNotLive) {
    for (const auto kind : {TGraficSlots::Kind::Line, TGraficSlots::Kind::Surface}) {
        Family f(kind);
        const int n = f.Open(2, 3, 9, 4, 8, 5, 2);
        // The fake does not compute a scale, so these values can reach the copy only by being
        // handed over.
        f.W(n).SetScale(400, 250);
        const int m = f.slots.AddDublicateStopForm(n);
        // Slots are numbered from 1, so 0 names none and the test must stop before using it.
        ASSERT_NE(m, 0);
        EXPECT_FALSE(f.slots.Slot(m).ActiveSolver);
        EXPECT_TRUE(f.slots.Slot(n).ActiveSolver);
        // The time mark follows the caption after three spaces and is taken from the host at the
        // moment of freezing.
        EXPECT_EQ(f.W(m).Caption, "Температура X=5   t=0.0125");
        EXPECT_EQ(f.W(m).Max, 400);
        EXPECT_EQ(f.W(m).Min, 250);
        // The copy is sampled on the slot's own section last.
        EXPECT_EQ(f.W(m).poles.back().sect, 8);
        EXPECT_EQ(f.W(m).poles.back().num, 5);
        // Only surface windows take over the view of the window they were copied from.
        EXPECT_EQ(f.W(m).copiedFrom != nullptr, kind == TGraficSlots::Kind::Surface);
        // Restoring evolution on the copy gives it a caption from its slot.
        f.slots.RestoreEvolution(m);
        EXPECT_TRUE(f.slots.Slot(m).ActiveSolver);
        EXPECT_EQ(f.W(m).Caption, "Температура X=5");
    }
}

TEST(GraphSlots, FreezingTwiceMarksTheCaptionOnce) {
    Family f(TGraficSlots::Kind::Line);
    const int n = f.Open(1, 1, 5, 1, 10, 3, 4);
    f.slots.Freeze(n);
    // The time moves on between the two calls, so a second mark or a replaced one would show as
    // t=1 in the caption.
    f.host.time = 1;
    f.slots.Freeze(n);
    EXPECT_EQ(f.W(n).Caption, "Плотность Z=3   t=0.0125");
    EXPECT_FALSE(f.slots.Slot(n).ActiveSolver);
}

TEST(GraphSlots, PinsOfSectionLineAndRegionExcludeEachOther) {
    Family f(TGraficSlots::Kind::Line);
    const int n = f.Open();
    // TogglePin returns the new state of the pin, true when it has just been set.
    EXPECT_TRUE(f.slots.TogglePin(n, TGraficPin::CurrentSection));
    EXPECT_TRUE(f.slots.TogglePin(n, TGraficPin::Parameter));
    EXPECT_TRUE(f.slots.TogglePin(n, TGraficPin::GraficRegion));
    EXPECT_FALSE(f.slots.Pinned(n, TGraficPin::CurrentSection));
    EXPECT_TRUE(f.slots.Pinned(n, TGraficPin::Parameter));  // independent
    EXPECT_TRUE(f.slots.TogglePin(n, TGraficPin::LineSection));
    EXPECT_FALSE(f.slots.Pinned(n, TGraficPin::GraficRegion));
    // Switching a pin off does not bring back the one it had displaced, so none of the three is
    // set afterwards.
    EXPECT_FALSE(f.slots.TogglePin(n, TGraficPin::LineSection));
    EXPECT_FALSE(f.slots.Pinned(n, TGraficPin::CurrentSection));
    // Closing clears every pin but the current section's.
    f.slots.TogglePin(n, TGraficPin::CurrentSection);
    f.slots.CloseForm(n);
    EXPECT_TRUE(f.slots.Slot(n).FixCurrentSection);
    EXPECT_FALSE(f.slots.Slot(n).FixParameter);
}

TEST(GraphSlots, PinnedWindowsFollowSectionLineAndQuantity) {
    Family f(TGraficSlots::Kind::Line);
    const int a = f.Open(1, 1, 5, 1, 10, 1, 3);
    const int b = f.Open(1, 1, 5, 1, 10, 1, 3);
    const int c = f.Open(1, 1, 5, 1, 10, 1, 3);
    f.slots.TogglePin(a, TGraficPin::CurrentSection);
    f.slots.TogglePin(b, TGraficPin::LineSection);
    f.slots.TogglePin(c, TGraficPin::Parameter);
    f.host.section = 8;
    f.host.sectionNum = 7;
    // Takes the section from the host and moves only the window pinned to it; the one pinned to
    // the line's section stays on 10.
    f.slots.RefreshFixCurrentSection();
    EXPECT_EQ(f.slots.Slot(a).Sectn, 8);
    EXPECT_EQ(f.slots.Slot(a).SectnNum, 7);
    EXPECT_EQ(f.W(a).Caption, "Давление X=7");
    EXPECT_EQ(f.slots.Slot(b).Sectn, 10);
    // Here the section comes from the arguments and not from the host, which still stands at
    // section 8, number 7.
    f.slots.RefreshFixLineSection(9, 4);
    EXPECT_EQ(f.slots.Slot(b).Sectn, 9);
    EXPECT_EQ(f.W(b).Caption, "Давление Y=4");
    EXPECT_EQ(f.slots.Slot(a).Sectn, 8);
    f.host.drawType = 2;
    f.slots.RefreshFixParameter();
    EXPECT_EQ(f.slots.Slot(c).TpPar, 2);
    EXPECT_EQ(f.slots.Slot(a).TpPar, 3);
    // A line graph moved to another quantity is renamed too.
    EXPECT_EQ(f.W(c).Caption, "Температура Z=1");
    // The stored length has to follow the new name, "Температура" with 11 characters, or later
    // section changes would cut it in the wrong place.
    EXPECT_EQ(f.W(c).LengthGeneralName, 11);
}

TEST(GraphSlots, RegionShiftIsClampedAndTheClampCarriesOn) {
    Family lines(TGraficSlots::Kind::Line);
    // Columns 1..20, rows 1..10 in the picture.
    const int a = lines.Open(3, 2, 6, 4, 10, 1, 3);
    const int b = lines.Open(8, 5, 12, 6, 10, 1, 3);
    const int other = lines.Open(2, 2, 3, 3, 9, 1, 3);
    const int unpinned = lines.Open(5, 5, 6, 6, 10, 1, 3);
    for (int n : {a, b, other}) lines.slots.TogglePin(n, TGraficPin::GraficRegion);
    // Left by 5: slot a stops at column 1 (shift -2), b then moves -2 too.
    int rx = -5, ry = 0;
    // Both arguments are also results: on return they hold the shift that was possible. Slot a
    // starts at column 3 and can go left by 2 only, so -5 becomes -2, and b moves from 8–12 to
    // 6–10 with it.
    lines.slots.RefreshFixGraficRegion(rx, ry);
    EXPECT_EQ(rx, -2);
    EXPECT_EQ(lines.slots.Slot(a).x1, 1);
    EXPECT_EQ(lines.slots.Slot(b).x1, 6);
    EXPECT_EQ(lines.slots.Slot(b).x2, 10);
    EXPECT_EQ(lines.slots.Slot(other).x1, 2);  // on another section
    EXPECT_EQ(lines.slots.Slot(unpinned).x1, 5);
    // Down by 9: a may go 6 rows, then b only 4 (slots already moved stay).
    rx = 0, ry = 9;
    // Slot a ends at row 4 and can go down 6 to row 10, then b, ending at row 6, only 4. Since a
    // keeps its 6, windows moved in one call may end up with different shifts, depending on their
    // order.
    lines.slots.RefreshFixGraficRegion(rx, ry);
    EXPECT_EQ(ry, 4);
    EXPECT_EQ(lines.slots.Slot(a).y2, 10);
    EXPECT_EQ(lines.slots.Slot(b).y1, 9);
    EXPECT_EQ(lines.slots.Slot(b).y2, 10);
    // The clamp carries on into the other family.
    Family surfaces(TGraficSlots::Kind::Surface);
    const int s = surfaces.Open(18, 1, 19, 2, 10, 1, 3);
    surfaces.slots.TogglePin(s, TGraficPin::GraficRegion);
    rx = 10, ry = 0;
    // The region ends at column 19 of 20, so the shift of 10 shrinks to 1. Passing the same
    // variables on moves the line windows by 1 as well, and b goes from column 10 to 11.
    surfaces.slots.RefreshFixGraficRegion(rx, ry);
    EXPECT_EQ(rx, 1);
    lines.slots.RefreshFixGraficRegion(rx, ry);
    EXPECT_EQ(lines.slots.Slot(b).x2, 11);
}

TEST(GraphSlots, CommonScaleReachesOpenWindowsOfTheSameQuantityOnly) {
    Family f(TGraficSlots::Kind::Line);
    const int a = f.Open(1, 1, 5, 1, 10, 1, 3);
    const int b = f.Open(1, 1, 5, 1, 10, 1, 3);
    const int c = f.Open(1, 1, 5, 1, 10, 1, 2);
    f.W(a).SetScale(9, 1);
    f.W(b).SetScale(5, 4);
    f.W(c).SetScale(5, 4);
    // The scale of the given window goes to the others with its quantity; the third shows quantity
    // 2 and keeps 5.
    f.slots.SendParametersToAllForms(a);
    EXPECT_EQ(f.W(b).Max, 9);
    EXPECT_EQ(f.W(b).Min, 1);
    EXPECT_EQ(f.W(c).Max, 5);
}

TEST(GraphSlots, RegionsAreDrawnOnTheirOwnSectionOnly) {
    Family lines(TGraficSlots::Kind::Line);
    Family surfaces(TGraficSlots::Kind::Surface);
    const int l = lines.Open(1, 2, 5, 6, 10, 1, 3);
    lines.Open(1, 1, 5, 1, 9, 1, 3);
    const int s = surfaces.Open(3, 4, 7, 8, 10, 1, 3);
    lines.slots.TogglePin(l, TGraficPin::GraficRegion);
    // Slot 2 is the line opened on section 9. It is pinned like the others, so only its section
    // can keep it from being drawn while the host shows section 10.
    lines.slots.TogglePin(2, TGraficPin::GraficRegion);
    surfaces.slots.TogglePin(s, TGraficPin::GraficRegion);
    lines.slots.DrawAllRegions();
    surfaces.slots.DrawAllRegions();
    ASSERT_EQ(lines.host.lines.size(), 1u);
    EXPECT_EQ(lines.host.lines[0], (std::vector<int>{1, 5, 2, 6}));
    // A surface region is drawn as a rectangle and a line region as a line. Each family has its
    // own host, so the calls are counted apart.
    ASSERT_EQ(surfaces.host.rects.size(), 1u);
    EXPECT_EQ(surfaces.host.rects[0], (std::vector<int>{3, 7, 4, 8}));
}

TEST(GraphSlots, AnotherQuantityOverTheSameRegion) {
    Family f(TGraficSlots::Kind::Surface);
    const int n = f.Open(2, 2, 8, 6, 9, 3, 3);
    f.W(n).SetScale(7, 6);
    // The new slot takes over section and region from the first, and only the quantity differs.
    const int m = f.slots.AddParameterForm(n, 104);
    EXPECT_EQ(f.W(m).Caption, "Проекция скорости на ось X Y=3");
    EXPECT_EQ(f.W(m).copiedFrom, &f.W(n));
    EXPECT_TRUE(f.slots.Slot(m).ActiveSolver);
    EXPECT_NE(f.W(m).Max, 7);  // the scale is not copied
    EXPECT_EQ(f.slots.Slot(m).x2, 8);
}

TEST(GraphQuantity, CodesFollowTheVelocityComponentsAndTheEnergy) {
    // The components give whole or simple lengths: 3 and 4 make 5, all three make 13, and the
    // other two pairs give the roots of 153 and 160.
    const Extended U = 3, V = -4, W = 12, P = 1e5, R = 1.2, cv = kGraficCv;
    // The energy includes the kinetic part, here 169 / 2 = 84.5. It has to be subtracted before
    // dividing by cv, otherwise the temperature would come out above 300.
    const Extended E = 300 * cv + (U * U + V * V + W * W) / 2;  // a gas at 300 K
    struct Case {
        int code;
        Extended want;
    };
    // Codes 104 to 106 keep the sign while 107 to 109 give the absolute value, so V = -4 shows as
    // -4 under 105 and 4 under 108. Codes without a quantity, 5 and 110, return the last argument,
    // here -1.
    const Case cases[] = {{1, 13},
                          {6, 13},
                          {2, 300},
                          {3, P},
                          {4, R},
                          {101, 5},
                          {102, std::sqrt(153.0)},
                          {103, std::sqrt(160.0)},
                          {104, U},
                          {105, V},
                          {106, W},
                          {107, 3},
                          {108, 4},
                          {109, 12},
                          {5, -1},
                          {110, -1}};
    for (const Case& c : cases)
        EXPECT_NEAR(GraphQuantity(c.code, U, V, W, E, P, R, cv, false, -1), c.want, 1e-9) << c.code;
    // A viewed field holds the temperature itself.
    EXPECT_EQ(GraphQuantity(2, U, V, W, 287.5, P, R, cv, true, -1), 287.5);
}

TEST(GraphQuantity, SectionCellsAndFlowTypes) {
    int i = 0, j = 0, k = 0;
    // The section's number, 4, takes the index of the cut axis, and the picture's two coordinates
    // fill the remaining indices in order. Section 8 cuts i, 9 cuts j and 10 cuts k.
    ASSERT_TRUE(GraphSectionCell(8, 4, 2, 3, i, j, k));
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{4, 2, 3}));
    ASSERT_TRUE(GraphSectionCell(9, 4, 2, 3, i, j, k));
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{2, 4, 3}));
    ASSERT_TRUE(GraphSectionCell(10, 4, 2, 3, i, j, k));
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{2, 3, 4}));
    // Any other section is refused by the return value, so callers must check it before using the
    // indices.
    EXPECT_FALSE(GraphSectionCell(11, 4, 2, 3, i, j, k));
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(GraphCellCarriesFlow(t), t == 0 || t == 4 || t == 6 || t == 7 || t == 8 || t == 9) << t;
}

TEST(GraphCaption, Utf8HeadCountsCharacters) {
    EXPECT_EQ(Utf8Length("Давление"), 8);
    // Cutting by bytes would leave only four letters, as each Cyrillic letter takes two bytes in
    // UTF-8.
    EXPECT_EQ(Utf8Head("Давление Y=3", 8), "Давление");
    EXPECT_EQ(Utf8Head("ab", 5), "ab");
    EXPECT_EQ(Utf8Head("ab", 0), "");
    // Everything after the first 9 characters is replaced, so a time mark goes together with the
    // old section.
    EXPECT_EQ(CaptionWithSection("Плотность Z=1   t=2", 9, 8, 14), "Плотность X=14");
    // A section without an axis letter still shows its number.
    EXPECT_EQ(GraphCaption("Давление", 11, 3), "Давление 3");
}

}  // namespace
}  // namespace solver
