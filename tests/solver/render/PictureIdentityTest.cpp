// Whole pictures of a small region, each kind drawn anew from the region, held
// to the hashes of the pictures the renderer drew before its drawing was made
// faster: the fast paths (direct pixel writes, cached colours, the quick
// isoline tests, the one-pass extraction) must not move a single pixel.
// Legend texts depend on the fonts installed, so in the legend strip black
// and white count as one colour. With QUORVANE_SCREENSHOTS naming a folder
// the pictures are saved there as PNG files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/StepParallel.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

// A 48 x 32 channel: walls above and below, inlet and outlet columns, a round
// obstacle, and a block of every other cell kind (heat-exchanging walls,
// openings, porous cells, walls without gas) in the flow of an ideal fluid.
testing::RegionSpec Channel(int nz = 1) {
    testing::RegionSpec r;
    r.nx = 48;
    r.ny = 32;
    r.nz = nz;
    const Extended cx = 16, cy = 16.5, radius = 5;
    // The first test that matches decides, so the order matters: cell (1, 1) is a wall (1)
    // although column 1 is otherwise 4. The lambda copies the centre and radius because it
    // outlives this function inside the returned spec. With cy halfway between rows 1 and 32 the
    // obstacle is symmetric about the channel's axis; it covers columns 12 to 20 and, in column
    // 16, rows 12 to 21.
    r.type = [=](int i, int j, int k) {
        if (j == 1 || j == 32) return 1;
        const Extended dx = i - cx, dy = j - cy;
        if (dx * dx + dy * dy <= radius * radius) return 1;
        if (i == 1) return 4;
        if (i == 48) return 6;
        if (j == 2 && i >= 30 && i <= 40) return 5;
        if (j == 31 && i >= 30 && i <= 36) return 8;
        if (i >= 38 && i <= 41 && j >= 20 && j <= 23) return 9;
        // Layer 1 gets type 2 and the layers above it type 3, so a region of one layer has no cell
        // of type 3.
        if (i >= 38 && i <= 41 && j >= 8 && j <= 10) return k == 1 ? 2 : 3;
        if (i == 44 && j >= 12 && j <= 20) return 7;
        return 0;
    };
    r.values = [=](int i, int j, int k) {
        const Extended x = i - cx, y = j - cy;
        // The squared distance is held at or above the squared radius, so the quotients below stay
        // bounded inside the obstacle, whose cells get values too.
        const Extended a2 = radius * radius, r2 = std::max<Extended>(x * x + y * y, a2);
        // Potential flow past a cylinder with 20 as the speed far away. At x = -5, y = 0 the
        // formula gives u = 0, and at x = 0, y = 5 it gives u = 40, which is why the speed scales
        // below run from 0 to 40.
        const Extended u = 20 * (1 - a2 * (x * x - y * y) / (r2 * r2)), v = -40 * a2 * x * y / (r2 * r2);
        // This term and the 0.25 * k in the temperature make the layers differ, so a section read
        // from the wrong layer changes the picture.
        const Extended w = 0.5 * k;
        // A warm spot centred 8 columns behind the obstacle's centre, stretched across the flow.
        // In layer 1 the temperature runs from about 290.25 far away to about 310.2 at column 24,
        // rows 16 and 17.
        const Extended t = 290 + 20 * std::exp(-((x - 8) * (x - 8) + y * y / 4) / 60) + 0.25 * k;
        TRegionCellValues c;
        c.U = u;
        c.V = v;
        c.W = w;
        // The energy is built from the temperature and all three velocity components, so a change
        // to any of them has to go through this call as well.
        c.E = testing::EnergyOf(t, u, v, w);
        // Bernoulli's relation with 0.6 as half the density and 400 as the square of the free
        // speed: 101325 where the speed is 20, 101565 where the flow stands still and 100605 where
        // it reaches 40.
        c.P = 101325 + 0.6 * (400 - u * u - v * v);
        // The ideal gas law for air, which keeps the density consistent with the pressure and
        // temperature of the same cell.
        c.R = c.P / (287 * t);
        return c;
    };
    return r;
}

// FNV-1a over the picture's sizes and colours.
std::uint64_t PictureHash(const QImage& image, int stripTop) {
    // Unsigned arithmetic wraps modulo 2 to the power 64, which the hash relies on.
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&h](std::uint32_t v) {
        // Bytes are taken by shifting, lowest first, so the result does not depend on the byte
        // order of the machine.
        for (int b = 0; b < 4; ++b) {
            h ^= (v >> (8 * b)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    // The sizes go in first so that pictures with the same run of pixels but another shape differ,
    // such as 2 x 3 and 3 x 2 pixels of one colour.
    add(static_cast<std::uint32_t>(image.width()));
    add(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, leaving 24 bits of colour.
            std::uint32_t c = image.pixel(x, y) & 0xFFFFFF;
            if (y >= stripTop && (c == 0xFFFFFF || c == 0)) c = 0x1000000;
            add(c);
        }
    return h;
}

// One picture: the cell size in pixels, the number of layers, the settings that differ from those
// Check makes, and the expected hash. The name, with its dashes, is also the name of the saved PNG
// file.
struct Case {
    const char* name;
    int zoom;
    int nz;
    std::function<void(TGraphSection&, TGraphViewState&)> set;
    std::uint64_t hash;
};

void Arrows(TVectorSettings& v, int frequency) {
    // The whole structure is reset first, so changes to single fields must come after this call,
    // as in the wide-line case below.
    v = DefaultDrawSettings().Vector;
    v.Frequency = frequency;
    v.Scale = 0.2;
    v.Type_SetColor = 2;
    v.Variable[Velosity] = {0, 40};
}

// The renderer's own benchmark scene: temperature in colour under isolines of
// pressure and temperature in palette colours and arrows on every 4th cell.
void BenchmarkScene(TGraphSection& g, TGraphViewState&) {
    g.DrawType = 2;
    g.TypeOtrisovki = 12;
    g.AutoFirstScale = 0;
    g.MinValue = 290;
    g.MaxValue = 310;
    g.Scale_Step = 0.5;
    g.TypeScalePalitra = 63;
    g.AdditionalPole = g.AdditionalVector = g.AdditionalPressure = g.AdditionalTemperature = true;
    Arrows(g.AddVector, 4);
    // The styles are set alike, so the temperature lines get the same palette range as the
    // pressure lines, 101000 to 101500.
    for (TIsolineStyle& s : g.AddIsoline) {
        s.IsolineTol = 1;
        s.TypeSetIsolineColor = 2;
        s.TypeIsolinePalitra = 65;
        s.IsolinePalitra_MinValue = 101000;
        s.IsolinePalitra_MaxValue = 101500;
    }
    g.AddPressureStep = 10;
    g.AddTemperatureStep = 1;
}

// Runs each case twice over, once with the thread settings as they stand and once through a list
// of thread counts, against the same hash. The thread settings are read into members when the
// fixture is constructed, before a test can change them.
class PictureIdentity : public testing::RegionTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        // These calls return references to settings that outlive the test, so without the
        // restoring the tests run afterwards would inherit the tiny ranges and the thread count.
        common::step::LoopGrain() = grain_;
        common::step::Threads() = threads_;
        RegionTest::TearDown();
    }
    // Work cut so fine that even these small pictures are drawn on several
    // threads, in ranges that end inside columns.
    void SeveralThreads(int threads) {
        common::step::LoopGrain().minIterationsPerThread = 40;
        // 37 is not a multiple of the 32 rows, so ranges counted along the columns start at
        // shifting rows: the second at row 6 of column 2, the third at row 11 of column 3.
        common::step::LoopGrain().chunk = 37;
        common::step::Threads() = threads;
    }
    void Check();

private:
    common::step::Grain grain_ = common::step::LoopGrain();
    int threads_ = common::step::Threads();
};

TEST_P(PictureIdentity, SameAsBeforeTheFastPaths) { Check(); }

// Large pictures are extracted, filled and lined on several threads: the
// same bytes.
TEST_P(PictureIdentity, SameOnSeveralThreads) {
    // The count 1 tests the short ranges without a second thread. Check loads the region and
    // builds the section anew for each count, so one count leaves no picture for the next.
    for (const int threads : {1, 2, 3, 7, 20, 40}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        SeveralThreads(threads);
        Check();
    }
}

// Loads the region, sets defaults, lets the case override them, draws twice and hashes the second
// picture. A mismatch is not fatal, so the loop over thread counts goes on and reports each count
// that differs.
void PictureIdentity::Check() {
    const Case& c = GetParam();
    Load(Channel(c.nz));
    TGraphSection g(view_);
    view_.loaded = true;
    view_.typeDimmensionTask = c.nz > 1 ? 2 : 1;
    view_.paintBoxWidth = 600;
    // The 32 rows of the channel take 32 * zoom pixels and 60 more are left below them: at zoom 2
    // the paint box is 124 pixels high.
    view_.paintBoxHeight = 32 * c.zoom + 60;
    // Entry 2 goes with section 10, the default here. A case that cuts along another axis has to
    // set both NewSection and the matching entry: 9 with entry 1, 8 with entry 0.
    view_.sectionNumber[2] = "1";
    g.LoadRegion = true;
    g.NewSection = 10;
    g.Coeffitiont = c.zoom;
    g.TypeScalePalitra = 63;
    // The case comes after the defaults and before the first drawing, so it can replace any of
    // them, the section and the palette included.
    c.set(g, view_);
    g.CreateAllSections = true;
    g.DrawPicture(true);
    // Drawn twice: the second picture must not depend on the first.
    g.CreateAllSections = true;
    g.DrawPicture(true);
    // An unset variable gives null and an empty one is skipped too. The picture is saved before
    // the comparison, so it is there to look at when the hash differs; the runs of one case write
    // to the same file.
    if (const char* folder = std::getenv("QUORVANE_SCREENSHOTS"); folder && *folder) {
        std::filesystem::create_directories(folder);
        g.b1.save(QString::fromStdString((std::filesystem::path(folder) / (std::string(c.name) + ".png")).string()));
    }
    // The strip starts 54 pixels above the bottom edge, which is 32 * zoom + 6: at zoom 2, row 70,
    // while the channel's own rows end at 64. Black and white inside the section thus stay
    // distinct.
    const std::uint64_t hash = PictureHash(g.b1, view_.paintBoxHeight - 54);
    // The message gives the hash found in hexadecimal, in the form the table below uses.
    EXPECT_EQ(hash, c.hash) << c.name << ": 0x" << std::hex << hash;
}

// The hashes hold for 80-bit and for binary64 reals alike; should a change of
// the number type move a pixel, they are taken anew from the drawing as it
// stands at that change, before the drawing itself is changed again.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureIdentity,
                         ::testing::Values(Case{"overlay", 2, 1, BenchmarkScene, 0x34ab53e0729f2235ull},
                                           Case{"overlay-one-pixel-cells", 1, 1, BenchmarkScene, 0x996ae3893c6980aaull},
                                           Case{"overlay-wide-lines", 3, 1,
                                                [](TGraphSection& g, TGraphViewState& v) {
                                                    BenchmarkScene(g, v);
                                                    // These lines must follow BenchmarkScene, which sets
                                                    // the line width to 1 and the arrow frequency to 4.
                                                    for (TIsolineStyle& s : g.AddIsoline) s.IsolineTol = 2;
                                                    g.AddIsoline[AddTemperature].TypeSetIsolineColor = 1;
                                                    g.AddVector.Frequency = 1;
                                                    g.DrawScale = false;
                                                },
                                                0x75620ad70064edccull},
                                           Case{"fill-walls-by-value", 2, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 2;
                                                    g.TypeOtrisovki = 12;
                                                    g.AutoFirstScale = 0;
                                                    // The scale is narrower than the data, about 290.25
                                                    // to 310.2, so there are cells below its lower end
                                                    // and above its upper one. The step 0.7 divides the
                                                    // 14 degrees into 20 parts but has no exact binary
                                                    // form, so rounding at the colour limits counts.
                                                    g.MinValue = 292;
                                                    g.MaxValue = 306;
                                                    g.Scale_Step = 0.7;
                                                    g.SetColorWallParameters(2, 2, 3, 0x123456);
                                                },
                                                0xd8a2941f3621aa8bull},
                                           Case{"fill-auto-scale-grid", 3, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 3;
                                                    g.TypeOtrisovki = 12;
                                                    g.AutoFirstScale = 1;
                                                    // A zero step together with the automatic scale: the
                                                    // step cannot be used as a divisor as it stands.
                                                    g.Scale_Step = 0;
                                                    g.GridLines = true;
                                                    g.SetColorWallParameters(1, 3, 2, 0x123456);
                                                },
                                                0xd96bc99d7da3f9dfull},
                                           Case{"fill-speed-one-pixel-cells", 1, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 6;
                                                    g.TypeOtrisovki = 12;
                                                    g.AutoFirstScale = 0;
                                                    g.MinValue = 0;
                                                    g.MaxValue = 40;
                                                    // 160 steps over the range from 0 to 40, on cells of
                                                    // a single pixel.
                                                    g.Scale_Step = 0.25;
                                                },
                                                0x35e28e641e51458eull},
                                           Case{"fill-projection-celsius-atm", 2, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.SetTypeDrawTemperature('1');
                                                    g.SetTypeDrawPressure('6');
                                                    g.SetTypeProection(29);
                                                    g.DrawType = 7;
                                                    g.TypeOtrisovki = 12;
                                                    g.AutoFirstScale = 1;
                                                    g.AdditionalPole = g.AdditionalPressure = g.AdditionalTemperature =
                                                        true;
                                                    // In atmospheres this is about 10 pascals, close to
                                                    // the pressure step of the benchmark scene.
                                                    g.AddPressureStep = 0.0001;
                                                    g.AddTemperatureStep = 2;
                                                    g.AddIsoline[AddPressure].TypeSetIsolineColor = 1;
                                                    g.AddIsoline[AddPressure].IsolineColor = 0x00FF00;
                                                },
                                                0xcd999402fb19a419ull},
                                           Case{"isolines-palette", 2, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 3;
                                                    g.TypeOtrisovki = 13;
                                                    g.AutoFirstScale = 0;
                                                    // The pressures run from about 100765 to 101555
                                                    // outside the obstacle, so some lie beyond each end
                                                    // of this range. A step of 5 makes 100 intervals in
                                                    // it.
                                                    g.MinValue = 101000;
                                                    g.MaxValue = 101500;
                                                    g.Scale_Step = 5;
                                                    g.TypeSetIsolineColor = 2;
                                                    g.TypeIsolinePalitra = 63;
                                                    g.IsolineTol = 1;
                                                },
                                                0x3e9587cc92c4670full},
                                           Case{"isolines-wide-fixed-colour", 4, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 2;
                                                    g.TypeOtrisovki = 13;
                                                    g.AutoFirstScale = 0;
                                                    g.MinValue = 290;
                                                    g.MaxValue = 310;
                                                    g.Scale_Step = 0.5;
                                                    // With 1 the lines take the fixed IsolineColor; the
                                                    // cases with 2 name a palette instead.
                                                    g.TypeSetIsolineColor = 1;
                                                    g.IsolineColor = 0xFF0000;
                                                    g.IsolineTol = 2;
                                                    g.GridLines = true;
                                                },
                                                0xcb77818dcee7d7c1ull},
                                           Case{"isolines-fine-step", 1, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 4;
                                                    g.TypeOtrisovki = 13;
                                                    g.AutoFirstScale = 1;
                                                    // Very many levels fall between neighbouring cells:
                                                    // a difference of 0.01 already spans a thousand of
                                                    // them.
                                                    g.Scale_Step = 0.00001;
                                                    g.TypeSetIsolineColor = 2;
                                                    g.TypeIsolinePalitra = 64;
                                                    g.IsolineTol = 1;
                                                },
                                                0xf9e5fa0ebdac9ecfull},
                                           Case{"arrows-every-cell", 3, 1,
                                                [](TGraphSection& g, TGraphViewState&) {
                                                    g.DrawType = 1;
                                                    Arrows(g.Vector, 1);
                                                },
                                                0xa3bc1f274eed3fb5ull},
                                           Case{"cell-types", 2, 1,
                                                [](TGraphSection& g, TGraphViewState&) { g.DrawType = 5; },
                                                0xb935be6671aba05cull},
                                           Case{"cut-across-y", 2, 6,
                                                [](TGraphSection& g, TGraphViewState& v) {
                                                    // Replaces the default section 10. Row 20 passes
                                                    // through the obstacle (columns 13 to 19), the block
                                                    // of type 9 and the column of type 7, over 6 layers.
                                                    g.NewSection = 9;
                                                    v.sectionNumber[1] = "20";
                                                    g.DrawType = 2;
                                                    g.TypeOtrisovki = 12;
                                                    g.AutoFirstScale = 1;
                                                    g.AdditionalPole = g.AdditionalVector = true;
                                                    Arrows(g.AddVector, 2);
                                                },
                                                0x31e81dc3fd0894bull},
                                           Case{"cut-across-x", 2, 6,
                                                [](TGraphSection& g, TGraphViewState& v) {
                                                    g.NewSection = 8;
                                                    // Column 39 meets types 5 and 9, and in rows 8 to 10
                                                    // type 2 in layer 1 with type 3 above it. The other
                                                    // cut, at row 20, misses those rows, so type 3 is
                                                    // drawn here alone.
                                                    v.sectionNumber[0] = "39";
                                                    g.DrawType = 5;
                                                },
                                                0x660d5c6648a8149bull}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so cut-across-y becomes cut_across_y. The names must also
                             // stay distinct after the change.
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace solver
