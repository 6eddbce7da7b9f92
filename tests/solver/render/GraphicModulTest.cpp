// Renderer state: start values, captions, probe marks, picture saving, the
// setters and arrow regions, the facade and its guard, and the settings the
// renderer writes back.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/render/GraphMahager.h"
#include "tests/solver/render/RenderFixture.h"

namespace solver {
namespace {

using testing::MakeSection;

// Drives the section renderer on its own, then through the facade, then against settings files on
// disk. TGraphObjects builds the section and the facade over one shared view, whose task type and
// loaded flag decide whether a facade call reaches the section. Cell arrays need MakeSection
// first. The settings tests need the files written and StartPath set before a save; they choose
// the picture and unit, push values with the setters, save, and read the files into a fresh
// record.
TEST(GraphSectionState, StartValues) {
    TGraphViewState view;
    TGraphSection g(view);
    EXPECT_EQ(g.DrawType, 1);
    EXPECT_EQ(g.Section, 0);
    EXPECT_EQ(g.NewSection, 9);
    EXPECT_EQ(g.Coeffitiont, 4);
    EXPECT_EQ(g.TypeOtrisovki, 12);
    EXPECT_EQ(g.Vector.Frequency, 1);
    EXPECT_EQ(g.Vector.Scale, 1.0);
    EXPECT_TRUE(g.DrawScale);
    EXPECT_EQ(g.TypeScale, 62);
    EXPECT_EQ(g.TypeScalePalitra, 63);
    EXPECT_EQ(g.cv, 709.1067);
    EXPECT_EQ(g.cp, 996.29);
    EXPECT_EQ(g.AutoFirstScale, 1);
    EXPECT_TRUE(g.Vector_Regime_AllVectors);
    EXPECT_EQ(g.NumberPointsVolumes(), 0);
    EXPECT_EQ(g.TypeDrawTemperatureWall, 1);
    EXPECT_EQ(g.ColorNoneCell, 1);
    // No bitmap exists until something is drawn; SavePicture has to cope with this state.
    EXPECT_TRUE(g.b1.isNull());
    // Arrow heads turn by 20 degrees either way.
    EXPECT_NEAR(static_cast<double>(g.Povmatr[0]), 0.9396926207859084, 1e-15);
    EXPECT_NEAR(static_cast<double>(g.Povmatr[1]), 0.3420201433256687, 1e-15);
    // The cosine is the same for both directions, so only the sine terms change sign between the
    // two matrices.
    EXPECT_EQ(g.Povmatr[2], -g.Povmatr[1]);
    EXPECT_EQ(g.Povmatr2[1], -g.Povmatr[1]);
    EXPECT_EQ(g.SettingsFolder(), std::filesystem::path("SolverParameters"));
}

// DrawType decides which other field the caption depends on: a unit for 2 and 3, TpPrc for 7,
// TypeComponent for 25, the colour variable for 1. A value that does not fit gives an empty
// caption, not an error.
TEST(GraphSectionState, QuantityCaptions) {
    TGraphViewState view;
    TGraphSection g(view);
    const struct {
        int drawType;
        std::uint8_t tUnit, pUnit;
        int projection, component, variable;
        const char* caption;
    } cases[] = {
        {2, '1', '4', 0, 0, 0, "Температура, C"},
        {2, '3', '4', 0, 0, 0, "Температура, F"},
        {2, '5', '4', 0, 0, 0, ""},  // a pressure unit in the temperature field
        {3, '2', '5', 0, 0, 0, "Давление, кгс/см2"},
        {3, '2', '6', 0, 0, 0, "Давление, атм"},
        {4, '2', '4', 0, 0, 0, "Плотность, кг/м3"},
        {5, '2', '4', 0, 0, 0, ""},
        {6, '2', '4', 0, 0, 0, "Модуль скорости, м/с"},
        {7, '2', '4', 31, 0, 0, "Проекция скорости на плоскость YX, м/с"},
        {7, '2', '4', 40, 0, 0, ""},
        {25, '2', '4', 0, 27, 0, "Проекция скорости на ось Y, м/с"},
        {1, '2', '4', 0, 0, 1, "Цвет векторов по модулю скорости, м/с"},
        {1, '1', '4', 0, 0, 2, "Цвет векторов по температуре, C"},
        {1, '2', '6', 0, 0, 3, "Цвет векторов по давлению, атм"},
        {1, '2', '4', 0, 0, 6, "Цвет векторов по проекции скорости на плоскость XZ,, м/с"},
        {1, '2', '4', 0, 0, 13, "Цвет векторов по проекции модуля скорости на ось Z, м/с"},
        {1, '2', '4', 0, 0, 14, ""},
    };
    // One renderer serves all rows, so each row sets all six fields and nothing lingers from the
    // row before.
    for (const auto& c : cases) {
        g.DrawType = c.drawType;
        g.TypeDrawTemperature = c.tUnit;
        g.TypeDrawPressure = c.pUnit;
        g.TpPrc = c.projection;
        g.TypeComponent = c.component;
        g.Vector.VariableColor = c.variable;
        EXPECT_EQ(g.GetQuantityCaption(), c.caption) << "draw type " << c.drawType;
    }
}

// The last argument returns the number of the mark. Numbers start at 1, so mark n is at index n -
// 1 of PointsVolumeArray.
TEST(GraphSectionState, ProbeMarks) {
    TGraphViewState view;
    TGraphSection g(view);
    int n = 0;
    // Dragged from the upper right to the lower left: corners swapped.
    g.AddPointVolume(9, 8, 3, 5, 10, 4, n);
    EXPECT_EQ(n, 1);
    // The arguments are x, y of one corner, then x, y of the other, and each axis is sorted by
    // itself: x 9 and 3 become 3 and 9. The reference points into a list that grows, so it is read
    // before the next mark is added.
    const TPointVolume& m = g.PointsVolumeArray[0];
    EXPECT_EQ(m.x1, 3);
    EXPECT_EQ(m.x2, 9);
    EXPECT_EQ(m.y1, 5);
    EXPECT_EQ(m.y2, 8);
    EXPECT_EQ(m.Section, 10);
    EXPECT_EQ(m.SectionNum, 4);
    EXPECT_TRUE(m.Active);
    g.AddPointVolume(2, 2, 2, 2, 10, 4, n);
    g.AddPointVolume(1, 1, 1, 1, 10, 4, n);
    EXPECT_EQ(n, 3);
    // Closing the second window ends its mark; numbers are not reused.
    g.DeletePointVolume(2);
    // Deleting only clears Active. The entry stays, because removing it would shift mark 3 to
    // another index and break the number its window holds.
    EXPECT_EQ(g.NumberPointsVolumes(), 3);
    EXPECT_FALSE(g.PointsVolumeArray[1].Active);
    EXPECT_TRUE(g.PointsVolumeArray[2].Active);
    g.AddPointVolume(1, 1, 1, 1, 10, 4, n);
    EXPECT_EQ(n, 4);
    // Beyond the twenty marks of the old fixed list every window still gets
    // a number of its own; unknown numbers are ignored.
    for (int k = 0; k < 30; ++k) g.AddPointVolume(k, k, k, k, 9, 1, n);
    // Four marks so far and thirty more make 34; the last one, with k = 29, sits at index 33.
    EXPECT_EQ(n, 34);
    EXPECT_EQ(g.PointsVolumeArray[33].x1, 29);
    // 0 and 35 lie just outside the valid numbers 1 to 34.
    g.DeletePointVolume(0);
    g.DeletePointVolume(35);
    // Clearing, unlike deleting, really empties the list.
    g.ClearPointsVolumes();
    EXPECT_EQ(g.NumberPointsVolumes(), 0);
}

class GraphSectionFiles : public testsupport::TempFolderTest {};

TEST_F(GraphSectionFiles, SavePictureWritesTheBitmap) {
    TGraphViewState view;
    TGraphSection g(view);
    // Without a bitmap the call must throw before it opens the file, so that no empty file is left
    // behind.
    EXPECT_THROW(g.SavePicture(Folder() / "empty.bmp"), platform::IOError);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "empty.bmp"));
    g.b1 = QImage(5, 3, QImage::Format_RGB32);
    g.b1.fill(QColor(10, 20, 30));
    // One odd pixel in the far corner, with three different channels, shows a flipped row order or
    // swapped red and blue.
    g.b1.setPixelColor(4, 2, QColor(200, 100, 0));
    g.SavePicture(Folder() / "picture.bmp");
    QImage back;
    // The format is given by name, so the content must be a BMP whatever the file is called.
    ASSERT_TRUE(back.load(QString::fromStdString((Folder() / "picture.bmp").string()), "BMP"));
    EXPECT_EQ(back.size(), QSize(5, 3));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(back.pixelColor(4, 2), QColor(200, 100, 0));
    // A missing parent folder is an error; it is not created on the way.
    EXPECT_THROW(g.SavePicture(Folder() / "no-such-folder" / "p.bmp"), platform::IOError);
}

// The setters take long positional lists of like types, so neighbouring arguments mostly get
// different values and a swapped pair shows.
TEST(GraphSectionSetters, StoreTheirArguments) {
    TGraphViewState view;
    TGraphSection g(view);
    g.SetColorWallParameters(2, 3, 4, 0x123456);
    EXPECT_EQ(g.TypeDrawTemperatureWall, 2);
    EXPECT_EQ(g.TypeDrawSolidWall, 3);
    EXPECT_EQ(g.ColorNoneCell, 4);
    EXPECT_EQ(g.ColorSolidWall, 0x123456u);
    g.SetDrawParameters(13, 2, 9, 0.5, -1, 3);
    EXPECT_EQ(g.TypeOtrisovki, 13);
    EXPECT_EQ(g.NumberScale_Steps, 9);
    EXPECT_EQ(g.Scale_Step, 0.5);
    EXPECT_EQ(g.MinValue, -1);
    g.SetDrawParameters2(true, 65, 2, 66, 3, 0xFF);
    EXPECT_TRUE(g.IndividualPalitra);
    EXPECT_EQ(g.TypeScaleIndividualPalitra, 65);
    EXPECT_EQ(g.TypeSetIsolineColor, 2);
    EXPECT_EQ(g.TypeIsolinePalitra, 66);
    EXPECT_EQ(g.IsolineTol, 3);
    g.SetDrawVectorParameters(2, 3, 4, 2, 1, 2, 3, 7, 67, 1.5, 0.25, 2, 5, 0xABCDEF);
    EXPECT_EQ(g.Vector.Frequency_Y, 4);
    EXPECT_EQ(g.Vector.VariableColor, 7);
    EXPECT_EQ(g.Vector.TypePalitra, 67);
    EXPECT_EQ(g.Vector.Scale, 1.5);
    EXPECT_EQ(g.Vector.DlinaStrelki, 5);
    EXPECT_EQ(g.Vector.Color, 0xABCDEFu);
    // The main arrow setter must not touch the overlay set, which still has its starting
    // frequency.
    EXPECT_EQ(g.AddVector.Frequency, 0);
    g.SetAddDrawVectorParameters(6, 1, 1, 1, 2, 1, 1, 1, 63, 2, 0.1, 1, 2, 0);
    EXPECT_EQ(g.AddVector.Frequency, 6);
    EXPECT_EQ(g.AddVector.Type_DrawVelosityValue, 2);
    // The switches go by position: pole first, vectors second, temperature third, axis Y eleventh,
    // axis Z twelfth.
    g.SetAdditionalBoolParameters(true, false, true, false, false, false, false, false, false, false, true, false);
    EXPECT_TRUE(g.AdditionalPole);
    EXPECT_FALSE(g.AdditionalVector);
    EXPECT_TRUE(g.AdditionalTemperature);
    EXPECT_TRUE(g.AdditionalAxisY);
    EXPECT_FALSE(g.AdditionalAxisZ);
    // Three different steps for the components U, V and W stay three.
    g.SetAdditionalRealParameters(3, 0.2, 4, 10, 0.1, 500, 1, 2, 3, 4, 0.5, 0.6, 0.7);
    // This setter also writes three fields of the overlay arrows, so the frequency 6 pushed above
    // becomes 3: the later call wins.
    EXPECT_EQ(g.AddVector.Frequency, 3);
    EXPECT_EQ(g.AddVector.MinValue, 0.2);
    EXPECT_EQ(g.AddVector.Scale, 4);
    EXPECT_EQ(g.AddPressureStep, 500);
    EXPECT_EQ(g.AddAxisXStep, 0.5);
    EXPECT_EQ(g.AddAxisYStep, 0.6);
    EXPECT_EQ(g.AddAxisZStep, 0.7);
    // Overlay number 3 is pressure; 0 and 11 change nothing.
    g.SetAdditionalIsolineParameters(3, 2, 2, 64, 0x00FF00, 9e4, 1.1e5);
    EXPECT_EQ(g.AddIsoline[AddPressure].IsolineTol, 2);
    EXPECT_EQ(g.AddIsoline[AddPressure].IsolinePalitra_MaxValue, 1.1e5);
    // Copies the settings out of g, so the two calls with bad overlay numbers can be compared with
    // the state before them.
    const TDrawSettings before = g;
    g.SetAdditionalIsolineParameters(0, 9, 9, 9, 9, 9, 9);
    g.SetAdditionalIsolineParameters(11, 9, 9, 9, 9, 9, 9);
    // Overlays are numbered from 1, so the loop does not start at 0.
    for (int n = 1; n <= kOverlayCount; ++n)
        EXPECT_EQ(g.AddIsoline[static_cast<std::size_t>(n)].IsolineTol,
                  before.AddIsoline[static_cast<std::size_t>(n)].IsolineTol);
    // Holds 13 variables with a minimum and a maximum each. Every entry equals its index, so
    // variable v has minimum 2 * (v - 1): Plane_XZ is 6 and gets 10.
    std::array<Extended, 26> pairs{};
    for (std::size_t k = 0; k < pairs.size(); ++k) pairs[k] = static_cast<Extended>(k);
    g.SetDrawVectorMinMaxParameters(pairs);
    EXPECT_EQ(g.Vector.Variable[Velosity].Min, 0);
    EXPECT_EQ(g.Vector.Variable[Temperature].Max, 3);
    EXPECT_EQ(g.Vector.Variable[Abs_Z].Max, 25);
    EXPECT_EQ(g.Vector.VariablePairs(), pairs);
    g.SetAddDrawVectorMinMaxParameters(pairs);
    EXPECT_EQ(g.AddVector.Variable[Plane_XZ].Min, 10);
}

// Here the arguments are both x bounds, then both y bounds, unlike AddPointVolume. The region move
// is subtracted on storing: x 5 to 9 becomes 3 to 7 with a move of 2, and y 3 to 4 becomes 4 to 5
// with a move of -1.
TEST(GraphSectionSetters, VectorRegions) {
    TGraphViewState view;
    TGraphSection g(view);
    g.Vector.RegionMove_X = 2;
    g.Vector.RegionMove_Y = -1;
    // On an arrow picture a region only limits the arrows.
    g.AddVectorRegion(5, 9, 3, 4, 2);
    EXPECT_FALSE(g.Vector_Regime_AllVectors);
    ASSERT_EQ(g.Vector_NumberRegions(), 1);
    const TVectorRegion& r = g.VectorRegions[0];
    EXPECT_EQ(r.x1, 3);
    EXPECT_EQ(r.y1, 4);
    EXPECT_EQ(r.x2, 7);
    EXPECT_EQ(r.y2, 5);
    EXPECT_EQ(r.RegionType, 2);
    EXPECT_FALSE(g.AdditionalPole);
    // More regions than the old fixed list held are all kept.
    for (int k = 0; k < 60; ++k) g.AddVectorRegion(k, k + 1, 1, 1, 1);
    EXPECT_EQ(g.Vector_NumberRegions(), 61);
    // The first region has index 0, so the one with k = 59 is at index 60, again less the move of
    // 2.
    EXPECT_EQ(g.VectorRegions[60].x1, 59 - 2);
    g.ClearVectorRegions();
    EXPECT_TRUE(g.Vector_Regime_AllVectors);
    EXPECT_EQ(g.Vector_NumberRegions(), 0);
    g.AddVectorRegion(1, 2, 1, 2, 1);
    // 2 - 2 = 0: a bound that the move brings to zero is stored as it is and the region is kept.
    EXPECT_EQ(g.VectorRegions[0].x2, 0);
}

TEST(GraphSectionSetters, TypeProectionRecomputesAtOnce) {
    TGraphViewState view;
    TGraphSection g(view);
    MakeSection(g, 1, 1);
    // The components 3, 4 and 12 give a different length for each pair: U and V give 5, U and W
    // give the root of 9 + 144 = 153.
    g.Vector_U(1, 1) = 3;
    g.Vector_V(1, 1) = 4;
    g.Vector_W(1, 1) = 12;
    g.SetTypeProection(29);
    EXPECT_EQ(g.Pr(1, 1), 5);
    g.SetTypeProection(30);
    EXPECT_NEAR(static_cast<double>(g.Pr(1, 1)), std::sqrt(153.0), 1e-15);
    // Wiped first, because otherwise the old result would hide a call that skips the work when the
    // value is unchanged.
    g.Pr(1, 1) = 0;
    g.SetTypeProection(30);  // the same value recomputes too
    EXPECT_NEAR(static_cast<double>(g.Pr(1, 1)), std::sqrt(153.0), 1e-15);
    // A cell without a velocity keeps its entry.
    g.Carried(1, 1) = CarriesT;
    // No pair of 3, 4 and 12 has the length 7, so finding it afterwards proves that the cell was
    // passed over.
    g.Pr(1, 1) = 7;
    g.SetTypeProection(31);
    EXPECT_EQ(g.Pr(1, 1), 7);
}

// ---------------------------------------------------------------- facade

TEST(GraphModul, GuardOfTaskTypeAndLoadedRegion) {
    // The test keeps hold of the view and changes it between calls. The facade has to look at it
    // on each call, not only when it is created.
    TGraphViewState view;
    TGraphObjects objects(view);
    // Has to come before GraphSection and GraphModul are used, since it makes the objects they
    // return.
    objects.CreateGraphObjects("/start");
    TGraphSection* g = objects.GraphSection();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->StartPath, std::filesystem::path("/start"));
    TGraphModul& m = objects.GraphModul();

    m.SetDrawType(4);
    EXPECT_EQ(g->DrawType, 4);
    // Without a loaded region the grid lines cannot be switched; the legend can.
    m.SetGridLines(true);
    // Checked in the section as well as through the facade, so a reader that merely hides a stored
    // value would not pass.
    EXPECT_FALSE(g->GridLines);
    EXPECT_FALSE(m.GridLines());
    m.SetDrawScale(false);
    EXPECT_FALSE(m.DrawScale());
    view.loaded = true;
    m.SetGridLines(true);
    EXPECT_TRUE(m.GridLines());
    m.SetCurrentCoordinateLines(true);
    EXPECT_TRUE(g->CurrentCoordinateLines);

    // Another task type: writers do nothing, readers give zero.
    view.typeTask = 2;
    m.SetDrawType(6);
    m.SetDrawParameters(13, 1, 5, 1, 2, 3);
    m.SetMinValue(99);
    m.DrawPicture(true);
    // The section keeps its state while the facade is closed: it still holds 4 although the
    // facade's reader gives 0.
    EXPECT_EQ(g->DrawType, 4);
    EXPECT_EQ(g->TypeOtrisovki, 12);
    EXPECT_EQ(g->MinValue, 0);
    EXPECT_EQ(m.DrawType(), 0);
    EXPECT_EQ(m.Coeffitiont(), 0);
    EXPECT_FALSE(m.GridLines());
    view.typeTask = 1;

    // Properties over other names.
    m.SetFrequency(3);
    m.SetScale(2.5);
    m.SetStep(0.5);
    m.SetAddVectorFrequency(7);
    EXPECT_EQ(g->Vector.Frequency, 3);
    EXPECT_EQ(g->Vector.Scale, 2.5);
    EXPECT_EQ(g->Scale_Step, 0.5);
    EXPECT_EQ(g->AddVector.Frequency, 7);

    // TypeProection recomputes the projection; TpPrc does not.
    MakeSection(*g, 1, 1);
    g->Vector_U(1, 1) = 3;
    g->Vector_V(1, 1) = 4;
    m.SetTpPrc(29);
    // Still 0 although 29 is stored: SetTpPrc leaves the projection array stale until something
    // recomputes it.
    EXPECT_EQ(m.Get_Pr(1, 1), 0);
    m.SetTypeProection(29);
    EXPECT_EQ(m.Get_Pr(1, 1), 5);
    EXPECT_EQ(m.TypeProection(), 29);
    // Section arrays outside the section read 0.
    g->T(1, 1) = 300;
    EXPECT_EQ(m.Get_T(1, 1), 300);
    // The section is one cell, numbered from 1, so column 2 is already outside; reading there must
    // give 0 and not touch the arrays.
    EXPECT_EQ(m.Get_T(2, 1), 0);
    EXPECT_EQ(m.Get_T(-1, 5), 0);
    EXPECT_EQ(m.Get_TC(1, 9), 0);
    // The stubs of the solid phase.
    m.SetTypeSolidOtrisovki(5);
    // The value pushed is dropped, not stored.
    EXPECT_EQ(m.TypeSolidOtrisovki(), 0);
    EXPECT_FALSE(m.SolidAveraging());
}

TEST(GraphModul, EveryLoadMakesFreshObjects) {
    TGraphViewState view;
    TGraphObjects objects(view);
    objects.CreateGraphObjects("a");
    TGraphModul& m = objects.GraphModul();
    // These calls move the first section off its starting values, so the checks after the second
    // load can tell new objects from reused ones.
    m.SetNewSection(10);
    m.SetCoeffitiont(7);
    int n = 0;
    objects.GraphSection()->AddPointVolume(1, 1, 1, 1, 9, 1, n);
    objects.CreateGraphObjects("b");
    // Fetched again, because m refers to the facade of the first load and must not be used after
    // the second.
    TGraphModul& m2 = objects.GraphModul();
    EXPECT_EQ(m2.NewSection(), 9);
    EXPECT_EQ(m2.Coeffitiont(), 4);
    EXPECT_EQ(m2.DrawType(), 1);
    EXPECT_EQ(objects.GraphSection()->NumberPointsVolumes(), 0);
    // Another task type makes the facade only.
    view.typeTask = 3;
    objects.CreateGraphObjects("c");
    EXPECT_EQ(objects.GraphSection(), nullptr);
    // There is no section now, so the facade must get through a draw call without reaching for
    // one.
    objects.GraphModul().DrawPicture(true);
    // The task type fits again but the section is still null: the reader must give 0 for that
    // reason too. Only another CreateGraphObjects would bring a section.
    view.typeTask = 1;
    EXPECT_EQ(objects.GraphModul().DrawType(), 0);

    // A variant renderer comes from the factory.
    struct Heat : TGraphSection {
        using TGraphSection::TGraphSection;
        std::string GetQuantityCaption() const override { return "heat"; }
    };
    // The factory is kept by the objects and called on a load, so the variant takes the place of
    // the plain section from then on.
    TGraphObjects heat(view, [](IGraphView& v) { return std::make_unique<Heat>(v); });
    heat.CreateGraphObjects("d");
    EXPECT_EQ(heat.GraphSection()->GetQuantityCaption(), "heat");
}

// ---------------------------------------------------------------- settings written by the renderer

class RendererSettings : public testsupport::TempFolderTest {
protected:
    std::filesystem::path Params() const { return Folder() / "SolverParameters"; }
    // Starts from a fresh record, so only the fields that file f stores mean anything in the
    // result.
    TDrawSettings Read(TSettingsFile f) const {
        TDrawSettings s;
        ReadSettingsFile(Params(), f, s);
        return s;
    }
    // The user's files: defaults with values of their own in the fields the
    // renderer never receives.
    void WriteUserFiles() {
        WriteDefaultSettingsFiles(Params());
        // The same values go into each record and every file picks out the fields it stores, so
        // files that share a field agree on it.
        for (TSettingsFile f : kAllSettingsFiles) {
            TDrawSettings s = DefaultDrawSettings(f);
            s.IsolineColorMinValue = 11;
            s.IsolineColorMaxValue = 77;
            s.AbsoluteAxis = true;
            s.AdditionalVectorColor = 3;
            s.AddIsoline[AddPlotnost] = {2, 2, 0x0000FF, 66, 0.5, 1.5};
            s.AddScale[Kelvin] = {30, 250, 400};
            s.AddVector.Tol = 3;
            s.AddVector.DlinaStrelki = 9;
            s.Vector.DlinaStrelki = 7;
            s.Scale[Kelvin] = {20, 200, 500};
            s.Scale[Farengeit] = {10, -40, 200};
            WriteSettingsFile(Params(), f, s);
        }
    }
    TGraphViewState view_;
};

TEST_F(RendererSettings, ArrowPictureWritesOnlyTheArrowFiles) {
    TGraphSection g(view_);
    // The settings folder is a relative path and is looked up under StartPath, so this keeps saves
    // inside the temporary folder.
    g.StartPath = Folder();
    g.DrawType = 1;
    // DifferentScales.txt is read even here and must exist.
    EXPECT_THROW(g.SaveParameters(), platform::IOError);
    WriteUserFiles();
    // The first save failed with no files at all; this one has all but one, which pins the error
    // to that file.
    std::filesystem::remove(Params() / "DifferentScales.txt");
    EXPECT_THROW(g.SaveParameters(), platform::IOError);
    WriteUserFiles();
    // Whole texts are kept, so any rewrite that changes the content shows, not just a change in
    // the fields a test happens to name.
    const std::string temperatureBefore = ReadFile("SolverParameters/ScalTemperature.txt");
    const std::string poleBefore = ReadFile("SolverParameters/AdditionalPole.txt");
    g.SetDrawVectorParameters(5, 1, 1, 1, 1, 1, 1, 1, 63, 2, 0, 1, 3, 0);
    g.SaveParameters();
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.Frequency, 5);
    EXPECT_EQ(ReadFile("SolverParameters/ScalTemperature.txt"), temperatureBefore);
    EXPECT_EQ(ReadFile("SolverParameters/AdditionalPole.txt"), poleBefore);
}

TEST_F(RendererSettings, TemperatureInCelsiusGoesToItsOwnLines) {
    WriteUserFiles();
    TGraphSection g(view_);
    g.StartPath = Folder();
    g.DrawType = 2;
    // The unit comes before the scale: a later change of unit would drop the values pushed under
    // the old one.
    g.SetTypeDrawTemperature('1');
    // The last three arguments are step, minimum and maximum. With unit '1' they belong to the
    // Celsius slot and to no other.
    g.SetDrawParameters(12, 1, 10, 5, -20, 30);
    g.SaveParameters();
    const TDrawSettings t = Read(TSettingsFile::ScalTemperature);
    EXPECT_EQ(t.Scale[Celciy].Step, 5);
    EXPECT_EQ(t.Scale[Celciy].MinValue, -20);
    EXPECT_EQ(t.Scale[Celciy].MaxValue, 30);
    // The other units as DifferentScales.txt holds them.
    EXPECT_EQ(t.Scale[Kelvin].MaxValue, 500);
    EXPECT_EQ(t.Scale[Farengeit].MinValue, -40);
    EXPECT_EQ(t.NumberScale_Steps, 10);
}

// A save must merge: fields the renderer was given replace those in the file, and the rest are
// carried over from the file. Writing the whole renderer record would overwrite the user's values
// with starting ones.
TEST_F(RendererSettings, SettingsNeverReceivedSurviveASave) {
    WriteUserFiles();
    TGraphSection g(view_);
    g.StartPath = Folder();
    g.DrawType = 4;
    // Only what a density picture pushes: the scale and palette.
    g.SetDrawParameters(13, 1, 8, 0.1, 0.5, 1.3);
    g.SetDrawParameters2(false, 63, 1, 63, 1, 0);
    // The first switch turns the overlays on and the fourth is density; their isoline settings are
    // not pushed, so the user's must stay.
    g.SetAdditionalBoolParameters(true, false, false, true, false, false, false, false, false, false, false, false);
    g.SaveParameters();

    const TDrawSettings d = Read(TSettingsFile::ScalPlotnost);
    EXPECT_EQ(d.TypeOtrisovki, 13);
    EXPECT_EQ(d.MaxValue, 1.3);
    EXPECT_EQ(d.IsolineColorMinValue, 11);
    EXPECT_EQ(d.IsolineColorMaxValue, 77);
    const TDrawSettings pole = Read(TSettingsFile::AdditionalPole);
    EXPECT_TRUE(pole.AdditionalPole);
    EXPECT_TRUE(pole.AdditionalPlotnost);
    EXPECT_TRUE(pole.AbsoluteAxis);
    EXPECT_EQ(pole.AdditionalVectorColor, 3);
    EXPECT_EQ(pole.AddIsoline[AddPlotnost].IsolineTol, 2);
    EXPECT_EQ(pole.AddIsoline[AddPlotnost].IsolinePalitra_MaxValue, 1.5);
    EXPECT_EQ(pole.AddScale[Kelvin].MaxValue, 400);
    // This 2 comes from the default file; the renderer's own starting frequency is 0 and would
    // show here if it were written unasked.
    EXPECT_EQ(pole.AddVector.Frequency, 2);
    const TDrawSettings add = Read(TSettingsFile::AddVectorParameters);
    EXPECT_EQ(add.AddVector.Tol, 3);
    EXPECT_EQ(add.AddVector.DlinaStrelki, 9);
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.DlinaStrelki, 7);
    // Values written straight into the renderer are its own too.
    g.Vector.Scale = 4;
    // Assigned without a setter, yet the save must notice it, so noting calls to the setters is
    // not enough to find what has changed.
    g.AddVector.MinValue = 0.75;
    g.SaveParameters();
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.Scale, 4);
    EXPECT_EQ(Read(TSettingsFile::AdditionalPole).AddVector.MinValue, 0.75);
}

TEST_F(RendererSettings, CellTypeMapWritesNoScalarFile) {
    WriteUserFiles();
    TGraphSection g(view_);
    g.StartPath = Folder();
    g.DrawType = 5;
    // Filled in the order of kAllSettingsFiles with the other files left out; the comparison below
    // walks the same way, so n stays in step.
    std::vector<std::string> before;
    for (TSettingsFile f : kAllSettingsFiles)
        if (IsScalarSettingsFile(f))
            before.push_back(ReadFile(std::filesystem::path("SolverParameters") / SettingsFileName(f)));
    // A vector region over the cell-type map switches the overlay arrows on.
    g.AddVectorRegion(1, 4, 1, 4, 2);
    EXPECT_TRUE(g.AdditionalPole);
    // No SaveParameters call stands before this: adding a region over a picture other than arrows
    // writes the files itself.
    EXPECT_TRUE(Read(TSettingsFile::AdditionalPole).AdditionalVector);
    std::size_t n = 0;
    for (TSettingsFile f : kAllSettingsFiles) {
        if (!IsScalarSettingsFile(f)) continue;
        EXPECT_EQ(ReadFile(std::filesystem::path("SolverParameters") / SettingsFileName(f)), before[n++])
            << SettingsFileName(f);
    }
    // On a temperature picture the same switches the overlay on and saves.
    g.DrawType = 2;
    // Switched off and saved first, so that the true read at the end can only come from the new
    // region.
    g.AdditionalPole = false;
    g.SaveParameters();
    EXPECT_FALSE(Read(TSettingsFile::AdditionalPole).AdditionalPole);
    g.AddVectorRegion(1, 4, 1, 4, 1);
    EXPECT_TRUE(Read(TSettingsFile::AdditionalPole).AdditionalPole);
}

// Numbers pushed in Kelvin must not land in the Celsius slots. After a change of unit the pushed
// scale no longer counts, and a save takes the new unit's values from DifferentScales.txt until
// fresh ones arrive.
TEST_F(RendererSettings, AChangeOfUnitDoesNotCarryValuesIntoTheNewUnit) {
    WriteUserFiles();
    TGraphSection g(view_);
    g.StartPath = Folder();
    g.DrawType = 2;
    g.SetTypeDrawTemperature('2');
    g.SetDrawParameters(12, 1, 10, 10, 280, 320);
    g.SetAdditionalRealParameters(2, 0, 1, 15, 0.2, 1000, 1, 1, 1, 1, 1, 1, 1);
    g.SetAdditionalIsolineParameters(AddTemperature, 1, 1, 63, 0, 260, 390);
    // Celsius now; the dialog has not pushed the Celsius values yet.
    g.SetTypeDrawTemperature('1');
    // Gives the Celsius slots values found nowhere else in the test, so that the file they were
    // taken from is certain. The lambda is called on the spot to build the record.
    WriteSettingsFile(Params(), TSettingsFile::DifferentScales, [] {
        TDrawSettings s = DefaultDrawSettings();
        s.Scale[Celciy] = {4, -8, 48};
        s.AddScale[Celciy] = {6, -10, 60};
        return s;
    }());
    g.SaveParameters();
    const TDrawSettings t = Read(TSettingsFile::ScalTemperature);
    // A carried-over Kelvin scale would give 320 here.
    EXPECT_EQ(t.Scale[Celciy].MaxValue, 48);
    const TDrawSettings pole = Read(TSettingsFile::AdditionalPole);
    // Step 15 and maximum 390 would be the Kelvin overlay values.
    EXPECT_EQ(pole.AddScale[Celciy].Step, 6);
    EXPECT_EQ(pole.AddScale[Celciy].MaxValue, 60);
    // Values pushed for the new unit are written again.
    g.SetDrawParameters(12, 1, 10, 2, 0, 40);
    g.SaveParameters();
    EXPECT_EQ(Read(TSettingsFile::ScalTemperature).Scale[Celciy].MaxValue, 40);
}

// A save reads the old file to merge with it, but unreadable content must not block it: defaults
// stand in for the old values and the file is written anew. The Read below would throw if the bad
// third line were still there.
TEST_F(RendererSettings, DamagedTargetFileIsRepaired) {
    WriteUserFiles();
    WriteFile("SolverParameters/ScalAbsolute.txt", "12\r\n1\r\nbroken\r\n");
    TGraphSection g(view_);
    g.StartPath = Folder();
    g.DrawType = 6;
    g.SetDrawParameters(12, 1, 10, 1, 0, 10);
    g.SaveParameters();
    const TDrawSettings a = Read(TSettingsFile::ScalAbsolute);
    EXPECT_EQ(a.MaxValue, 10);
    EXPECT_EQ(a.TypeIsolinePalitra, 63);  // from the defaults
}

TEST_F(RendererSettings, FirstDrawingFitsTheScaleOnce) {
    WriteUserFiles();
    TGraphSection g(view_);
    g.StartPath = Folder();
    MakeSection(g, 2, 1);
    g.T(1, 1) = 280;
    g.T(2, 1) = 320;
    g.P(1, 1) = g.P(2, 1) = 1e5;
    g.DrawType = 2;
    // A pushed scale of 0 to 100, which the first fit replaces by the range of the cells, 280 to
    // 320.
    g.SetDrawParameters(12, 1, 10, 10, 0, 100);
    g.AutoScaleFirstDrawing();
    EXPECT_EQ(g.MinValue, 280);
    EXPECT_EQ(g.MaxValue, 320);
    // The fitted scale is saved as well, into the Kelvin slot, the unit in which the renderer
    // starts.
    EXPECT_EQ(Read(TSettingsFile::ScalTemperature).Scale[Kelvin].MaxValue, 320);
    EXPECT_FALSE(g.FirstTemperatureDrawing);
    // Pressure in between, then temperature again: no second fit.
    g.DrawType = 3;
    g.AutoScaleFirstDrawing();
    // Both cells hold 1e5, so the range has no width of its own and the maximum is raised by a
    // tenth.
    EXPECT_EQ(g.MaxValue, 1e5 * 1.1);
    g.DrawType = 2;
    // Sets the scale back and raises a cell to 400: a second fit would give 400, so the 100 below
    // shows that the flag stayed used up.
    g.SetDrawParameters(12, 1, 10, 10, 0, 100);
    g.T(2, 1) = 400;
    g.AutoScaleFirstDrawing();
    EXPECT_EQ(g.MaxValue, 100);
    // With AutoFirstScale off the flag is still used up.
    g.AutoFirstScale = 0;
    g.DrawType = 4;
    g.AutoScaleFirstDrawing();
    // Each quantity has its own flag. Turning the automatic fit on later will therefore not fit
    // density, whose first drawing has passed.
    EXPECT_FALSE(g.FirstPlotnostDrawing);
    EXPECT_EQ(g.MaxValue, 100);
}

TEST_F(RendererSettings, FirstDrawingWithoutSettingsFolderReportsAndGoesOn) {
    // Has to exist before the drawing call, so that the message is caught here.
    testsupport::MessageCapture messages;
    TGraphSection g(view_);
    g.StartPath = Folder();
    MakeSection(g, 1, 1);
    g.T(1, 1) = 300;
    g.DrawType = 2;
    g.AutoScaleFirstDrawing();
    // The fit stands although its save failed. A single value of 300 is widened downwards by a
    // tenth, to 270.
    EXPECT_EQ(g.MinValue, 270);
    // The failed save becomes one message and not an exception, so a missing folder does not stop
    // the drawing.
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("SolverParameters"), std::string::npos) << messages.Last();
}

}  // namespace
}  // namespace solver
