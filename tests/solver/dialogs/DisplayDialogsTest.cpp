// The scalar, isoline and vector display dialogs against a host that keeps
// what it is handed: driven through their methods, never shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/ChoiceControls.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/ScalarSettingsFiles.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace solver;
namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Fixture with the three dialogs wired together over one recording host and a fresh folder of
// default settings files. Tests change a file with Store, fill a dialog from it with
// SetParameters, act through controls and click handlers, and then compare the files, the dialog's
// `Fields` and the host's log and settings.
class DisplayDialogsTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        // The base class goes first, since Folder() is used on the next line. The default files
        // must exist before a dialog is filled from them.
        TempFolderTest::SetUp();
        folder = Folder() / "SolverParameters";
        WriteDefaultSettingsFiles(folder);
        scalar = std::make_unique<TScalarForm>(host);
        isolines = std::make_unique<TIsolineParForm>();
        vectors = std::make_unique<TVectorForm>(host);
        // The scalar dialog gets plain pointers to the other two, which stay owned by the fixture.
        // It opens them for isoline styles and overlay arrows.
        scalar->SetSubForms(isolines.get(), vectors.get());
        // The link in the other direction: overlay arrows confirmed in the vector dialog also land
        // in the scalar dialog's `Fields`.
        vectors->SetOverlayTarget(scalar.get());
        for (IScalarForm* f : {static_cast<IScalarForm*>(scalar.get())}) {
            // This path has to lead the dialogs to the same files as `folder`. If it did not, the
            // tests that expect unchanged files would be looking at files no dialog touches.
            f->SetPathToProgramFiles("\\SolverParameters\\");
            // The units are passed as digit characters, '2' and not 2. The tests use '1' to '3'
            // for temperature and '4' to '6' for pressure.
            f->SetTypeDrawTemperature('2');
            f->SetTypeDrawPressure('4');
        }
        vectors->SetPathToProgramFiles("\\SolverParameters\\");
    }
    void TearDown() override {
        // Reset for every test, because a failed assertion could leave a test before it restored
        // the comma it had set.
        platform::SetDecimalSeparator('.');
        // The scalar dialog goes before the two it points at, and all three go before the base
        // class cleans up the folder.
        scalar.reset();
        vectors.reset();
        isolines.reset();
        TempFolderTest::TearDown();
    }
    // Joins the text of all settings files, so one comparison before and after an action shows a
    // change in any of them.
    std::string Files() const {
        std::string all;
        for (TSettingsFile f : kAllSettingsFiles) all += ReadFile(fs::path("SolverParameters") / SettingsFileName(f));
        return all;
    }
    // The raw text of one file, for tests where even a rewritten digit counts; Read gives the
    // parsed values instead.
    std::string Bytes(TSettingsFile f) const { return ReadFile(fs::path("SolverParameters") / SettingsFileName(f)); }
    // Starts from default settings, so a field the file does not hold comes back with its default
    // and not with a dialog's value.
    TDrawSettings Read(TSettingsFile f) const {
        TDrawSettings s;
        ReadSettingsFile(folder, f, s);
        return s;
    }
    void Store(TSettingsFile f, const TDrawSettings& s) const { WriteSettingsFile(folder, f, s); }

    fs::path folder;
    // Keeps the order of the calls in `log` and the values handed over in `settings`; tests check
    // the two separately.
    testsupport::TFakeDisplaySettingsHost host;
    testsupport::MessageCapture messages;
    std::unique_ptr<TScalarForm> scalar;
    std::unique_ptr<TIsolineParForm> isolines;
    std::unique_ptr<TVectorForm> vectors;
};

// The setters that both "Ok" and GetParameters call first, in this order. Each caller appends what
// follows in its own case.
Log ScalarPushes() {
    return {"SetDrawParameters", "SetDrawParameters2", "SetAdditionalBoolParameters", "SetAdditionalRealParameters"};
}

// ---------------------------------------------------------------- scalar

TEST_F(DisplayDialogsTest, ScalarOkPushesInOrderAndDrawsWhileGetParametersDrawsNothing) {
    // Filling the dialog only reads: the host must hear nothing until "Ok".
    scalar->SetParameters(2);
    EXPECT_TRUE(host.log.empty());
    scalar->Button1Click();
    Log want = ScalarPushes();
    // After the common setters "Ok" sends ten numbered isoline styles, and only then asks for
    // painting, so the picture is drawn with the complete settings.
    for (int n = 1; n <= 10; ++n) want.push_back("SetAdditionalIsolineParameters " + std::to_string(n));
    want.push_back("ParametersPaint true");
    want.push_back("DrawPicture true");
    EXPECT_EQ(host.log, want);
    EXPECT_EQ(scalar->result(), QDialog::Accepted);

    // GetParameters: the four setters, then the overlay arrows of
    // AddVectorParameters.txt through the vector dialog; no drawing.
    TDrawSettings arrows = Read(TSettingsFile::AddVectorParameters);
    // Values that differ from the defaults, so that finding them in the host later proves the file
    // was read on this call.
    arrows.AddVector.Frequency = 3;
    arrows.AddVector.Variable[Pressure] = {1000, 2000};
    Store(TSettingsFile::AddVectorParameters, arrows);
    host.log.clear();
    scalar->GetParameters(4);
    want = ScalarPushes();
    want.push_back("SetAddDrawVectorParameters");
    want.push_back("SetAddDrawVectorMinMaxParameters");
    EXPECT_EQ(host.log, want);
    EXPECT_EQ(host.settings.AddVector.Frequency, 3);
    EXPECT_EQ(host.settings.AddVector.Variable[Pressure].Max, 2000);
    EXPECT_EQ(scalar->Fields.AddVector.Frequency, 3);
    EXPECT_EQ(host.settings.TypeOtrisovki, 12);
    // Type 4 takes its scale from the ScalPlotnost file, although the dialog was filled for type 2
    // just before.
    EXPECT_EQ(host.settings.Scale_Step, Read(TSettingsFile::ScalPlotnost).Scale_Step);
}

TEST_F(DisplayDialogsTest, ScalarIsolinesOkWrites13AndPushesIt) {
    scalar->SetParameters(2);
    scalar->RadioButton2->setChecked(true);
    EXPECT_FALSE(scalar->BitBtn4->isHidden());
    scalar->Button1Click();
    // The drawing type is the first line of the file: "13" and a CR LF pair make the four
    // characters compared.
    EXPECT_EQ(Bytes(TSettingsFile::ScalTemperature).substr(0, 4), "13\r\n");
    EXPECT_EQ(host.settings.TypeOtrisovki, 13);
    // The isoline button follows the radio buttons at once, in both directions, without another
    // fill.
    scalar->RadioButton1->setChecked(true);
    EXPECT_TRUE(scalar->BitBtn4->isHidden());
}

TEST_F(DisplayDialogsTest, ScalarConfirmedWithoutEditsKeepsItsFilesForEveryQuantityAndUnit) {
    // Values whose display texts are cut: only an edited text may change them.
    for (TSettingsFile f : {TSettingsFile::ScalTemperature, TSettingsFile::ScalPressure, TSettingsFile::ScalPlotnost,
                            TSettingsFile::ScalAbsolute, TSettingsFile::ScalProection, TSettingsFile::ScalComponent}) {
        TDrawSettings s = Read(f);
        s.Scale_Step = 0.123456789, s.MinValue = 273.15, s.MaxValue = 1234.5678;
        // The step grows with the unit, 1/3 times its index, so a scale taken from the wrong unit
        // would show up in the comparison below.
        for (int u = Celciy; u <= ATM; ++u) s.Scale[static_cast<std::size_t>(u)] = {1.0 / 3 * u, 10.0 / 7, 999.999};
        Store(f, s);
    }
    TDrawSettings a = Read(TSettingsFile::AdditionalPole);
    // One third has no finite decimal text, so reading the overlay step back from its edit would
    // alter the file.
    a.AddPlotnostStep = 1.0 / 3;
    Store(TSettingsFile::AdditionalPole, a);
    for (int type : {2, 3, 4, 6, 7, 25}) {
        // The first character is the temperature unit and the second the pressure unit, so the
        // three strings go through all six units.
        for (const char* units : {"14", "25", "36"}) {
            SCOPED_TRACE(std::to_string(type) + " " + units);
            scalar->SetTypeDrawTemperature(static_cast<std::uint8_t>(units[0]));
            scalar->SetTypeDrawPressure(static_cast<std::uint8_t>(units[1]));
            const TSettingsFile file = *ScalarSettingsFile(type);
            // Taken before the dialog is filled, so a change made by filling would be caught as
            // well as one made by "Ok".
            const std::string quantity = Bytes(file), additional = Bytes(TSettingsFile::AdditionalPole);
            scalar->SetParameters(type);
            scalar->Button1Click();
            EXPECT_EQ(Bytes(file), quantity);
            EXPECT_EQ(Bytes(TSettingsFile::AdditionalPole), additional);
            const TDrawSettings d = Read(TSettingsFile::DifferentScales);
            const TDrawSettings t = Read(TSettingsFile::ScalTemperature), p = Read(TSettingsFile::ScalPressure);
            for (int u = Celciy; u <= ATM; ++u) {
                // DifferentScales gathers the scales of both files: the units up to Farengeit come
                // from the temperature file, the later ones from the pressure file.
                const TUnitScale& want = (u <= Farengeit ? t : p).Scale[static_cast<std::size_t>(u)];
                EXPECT_EQ(d.Scale[static_cast<std::size_t>(u)].Step, want.Step);
                EXPECT_EQ(d.Scale[static_cast<std::size_t>(u)].MaxValue, want.MaxValue);
            }
        }
    }
}

TEST_F(DisplayDialogsTest, ScalarCancelLeavesFilesAndHostAlone) {
    const std::string before = Files();
    scalar->SetParameters(3);
    // Touches a control of each sort, and the palette button too, so that a handler writing
    // straight to a file or the host would be noticed.
    scalar->RadioButton2->setChecked(true);
    scalar->Edit2->setText("5");
    scalar->CheckBox5->setChecked(true);
    scalar->Rows[0].check->setChecked(true);
    scalar->Button3Click();
    // The isoline dialog changes the style and is confirmed; the scalar
    // dialog is then cancelled.
    scalar->ShowModal = [this](QDialog&) {
        // The replaced ShowModal plays the user instead of opening a window. Item 2 means
        // thickness 3, as the items count from 0.
        isolines->RadioGroup1->SetItemIndex(2);
        isolines->Button1Click();
    };
    scalar->BitBtn4Click();
    // The confirmed style is already in the scalar dialog's `Fields`, though only in memory.
    // Cancelling the scalar dialog must still keep it away from the files and the host.
    EXPECT_EQ(scalar->Fields.IsolineTol, 3);
    scalar->Button2Click();
    EXPECT_EQ(scalar->result(), QDialog::Rejected);
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(host.log.empty());
    // Filled again, the dialog shows the files' values.
    scalar->SetParameters(3);
    // The fill reads the file again and so replaces the thickness 3 left over from the cancelled
    // session.
    EXPECT_EQ(scalar->Fields.IsolineTol, Read(TSettingsFile::ScalPressure).IsolineTol);
    EXPECT_TRUE(scalar->RadioButton1->isChecked());
}

TEST_F(DisplayDialogsTest, ScalarRefusesBadInputAndChangesNothing) {
    // Each row spoils one input in its own way: no number, no text, a step that is not positive, a
    // minimum of 500 over a maximum of 400, or a bad overlay step far down the list.
    struct Case {
        const char* name;
        std::function<void(TScalarForm&)> edit;
    } cases[] = {
        {"text in the maximum", [](TScalarForm& f) { f.Edit3->setText("abc"); }},
        {"empty minimum", [](TScalarForm& f) { f.Edit2->setText(""); }},
        {"zero step", [](TScalarForm& f) { f.Edit1->setText("0"); }},
        {"negative step", [](TScalarForm& f) { f.Edit1->setText("-2"); }},
        {"minimum above maximum",
         [](TScalarForm& f) {
             f.Edit2->setText("500");
             f.Edit3->setText("400");
         }},
        {"text in an overlay step", [](TScalarForm& f) { f.Rows[9].edit->setText("1..2"); }},
    };
    const std::string before = Files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scalar->SetParameters(2);
        // The fields are compared through the text they would be saved as. Two file formats are
        // joined because the dialog holds both the overlay and the scale settings.
        const std::string fields = SettingsFileText(TSettingsFile::AdditionalPole, scalar->Fields) +
                                   SettingsFileText(TSettingsFile::ScalPlotnost, scalar->Fields);
        scalar->Edit1->setText("7");  // a good edit before the bad one
        scalar->RadioButton2->setChecked(true);
        c.edit(*scalar);
        // A try block and not EXPECT_THROW, because the error text is looked at too. Without the
        // failure in the try block, an accepted input would pass unnoticed.
        try {
            scalar->Button1Click();
            ADD_FAILURE() << "accepted";
        } catch (const platform::ConvertError& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
        // The good step 7 and the isoline choice must be absent as well: a refused "Ok" takes
        // nothing, not just the part after the bad edit.
        EXPECT_EQ(SettingsFileText(TSettingsFile::AdditionalPole, scalar->Fields) +
                      SettingsFileText(TSettingsFile::ScalPlotnost, scalar->Fields),
                  fields);
        EXPECT_EQ(Files(), before);
        EXPECT_TRUE(host.log.empty());
    }
}

TEST_F(DisplayDialogsTest, ScalarShowsCutScaleTextsWithTheLocaleSeparator) {
    platform::SetDecimalSeparator(',');
    TDrawSettings s = Read(TSettingsFile::ScalPlotnost);
    // The edits show four characters at most here: 0.05 becomes "0,05", -273.15 becomes "-273" and
    // 12.3456 becomes "12,3".
    s.Scale_Step = 0.05, s.MinValue = -273.15, s.MaxValue = 12.3456;
    // Differs from the 0.25 put into AdditionalPole below, so the text in the row tells which file
    // the overlay step comes from.
    s.AddPlotnostStep = 0.2;
    Store(TSettingsFile::ScalPlotnost, s);
    TDrawSettings a = Read(TSettingsFile::AdditionalPole);
    a.AddPlotnostStep = 0.25;
    Store(TSettingsFile::AdditionalPole, a);
    scalar->SetParameters(4);
    EXPECT_EQ(scalar->Edit1->text(), "0,05");
    EXPECT_EQ(scalar->Edit2->text(), "-273");
    EXPECT_EQ(scalar->Edit3->text(), "12,3");
    EXPECT_EQ(scalar->Label1->text(), "Шаг:");
    EXPECT_EQ(scalar->Rows[3].edit->text(), "0,25");  // overlay steps are not cut
    // An edited text is read with the comma.
    scalar->Edit3->setText("12,75");
    scalar->Button1Click();
    EXPECT_EQ(Read(TSettingsFile::ScalPlotnost).MaxValue, 12.75);
    // The minimum was shown as "-273" but not edited, so the stored -273.15 must survive the same
    // "Ok" that saved the new maximum.
    EXPECT_EQ(Read(TSettingsFile::ScalPlotnost).MinValue, -273.15);
}

TEST_F(DisplayDialogsTest, ScalarControlsFollowTheFields) {
    TDrawSettings s = Read(TSettingsFile::ScalAbsolute);
    s.TypeOtrisovki = 13;
    s.IndividualPalitra = true;
    // Shade codes are 66 plus the index in the shade list: 68 selects item 2 here, and the isoline
    // test gets 69 from item 3.
    s.TypeScaleIndividualPalitra = 68;
    Store(TSettingsFile::ScalAbsolute, s);
    TDrawSettings a = Read(TSettingsFile::AdditionalPole);
    a.AdditionalPole = false;
    // The projection is switched on while the overlay itself is off, to show that the two do not
    // depend on each other.
    a.AdditionalPlaneXZ = true;
    a.AdditionalVector = true;
    Store(TSettingsFile::AdditionalPole, a);
    scalar->SetParameters(6);
    EXPECT_TRUE(scalar->RadioButton2->isChecked());
    EXPECT_FALSE(scalar->GroupBox1->isEnabled());
    EXPECT_FALSE(scalar->BitBtn4->isHidden());
    // Overlay off: the first four rows and "Скорость" are disabled, the
    // projections stay enabled and are still stored.
    EXPECT_FALSE(scalar->Rows[0].check->isEnabled());
    EXPECT_FALSE(scalar->CheckBox6->isEnabled());
    EXPECT_TRUE(scalar->Rows[5].check->isEnabled());
    EXPECT_TRUE(scalar->Rows[5].check->isChecked());
    // A row's style button appears only while its box is checked: row 5 is checked by the file,
    // row 4 is not.
    EXPECT_FALSE(scalar->Rows[5].style->isHidden());
    EXPECT_TRUE(scalar->Rows[4].style->isHidden());
    EXPECT_FALSE(scalar->Button4->isHidden());
    // Palette page: own palette, shade "зеленый".
    EXPECT_FALSE(scalar->RadioGroup4->isHidden());
    EXPECT_EQ(scalar->RadioGroup4->ItemIndex(), 3);
    EXPECT_EQ(scalar->ComboBox1->currentIndex(), 2);
    EXPECT_TRUE(scalar->StaticText1->isHidden());
    EXPECT_EQ(scalar->Button3->text(), "Вернуться к стандартной палитре");
    scalar->Button3Click();
    EXPECT_TRUE(scalar->RadioGroup4->isHidden());
    EXPECT_FALSE(scalar->StaticText1->isHidden());
    // Checking the overlay enables the rows; its check box shows the button.
    scalar->CheckBox5->setChecked(true);
    EXPECT_TRUE(scalar->Rows[0].check->isEnabled());
    scalar->Rows[2].check->setChecked(true);
    EXPECT_FALSE(scalar->Rows[2].style->isHidden());
    scalar->Button1Click();
    const TDrawSettings q = Read(TSettingsFile::ScalAbsolute);
    EXPECT_FALSE(q.IndividualPalitra);
    // Going back to the standard palette clears only the flag. The shade code stays stored, so it
    // is still there if the own palette is chosen again.
    EXPECT_EQ(q.TypeScaleIndividualPalitra, 68);
    // Row 2 is the pressure row. Its flag arrives along with the plane that was stored while the
    // overlay was off.
    EXPECT_TRUE(host.settings.AdditionalPressure);
    EXPECT_TRUE(host.settings.AdditionalPlaneXZ);
}

TEST_F(DisplayDialogsTest, AnOverlayStyleNeverSetStartsThinBlackOverTheSectionRange) {
    // The range the host reports for the section. It is the source of the minimum and maximum of a
    // style that has none yet.
    host.rangeCode = 3;  // pressure
    host.rangeMin = 95000, host.rangeMax = 105000;
    scalar->SetParameters(2);
    // Thickness 0 marks a style that was never set. If the default files gave another value, the
    // rest of the test would not exercise the starting style.
    ASSERT_EQ(scalar->Fields.AddIsoline[AddPressure].IsolineTol, 0);
    bool editable = false, rangeShown = false;
    // Looks at the isoline dialog while it is open and then cancels it, so what remains in the
    // style comes from the scalar dialog and not from the isoline dialog.
    scalar->ShowModal = [&](QDialog&) {
        editable = isolines->MinMaxValueEditing;
        isolines->RadioGroup2->SetItemIndex(1);
        rangeShown = !isolines->GroupBox2->isHidden();
        isolines->Button2Click();
    };
    scalar->OverlayStyleClick(2);  // the pressure row
    const TIsolineStyle& s = scalar->Fields.AddIsoline[AddPressure];
    EXPECT_TRUE(editable);
    EXPECT_TRUE(rangeShown);
    EXPECT_EQ(s.IsolineTol, 1);
    // Still 1, the single colour: the palette choice made inside the cancelled dialog was dropped,
    // while the starting style was kept.
    EXPECT_EQ(s.TypeSetIsolineColor, 1);
    EXPECT_EQ(s.IsolineColor, platform::clBlack);
    EXPECT_EQ(s.IsolinePalitra_MinValue, 95000);
    EXPECT_EQ(s.IsolinePalitra_MaxValue, 105000);
    // Confirmed, the style reaches the host and AdditionalPole.txt in Pa.
    scalar->ShowModal = [&](QDialog&) {
        // Chosen again because the first choice was cancelled. Item 1 is stored as 2, colouring by
        // the palette, and makes the range count.
        isolines->RadioGroup2->SetItemIndex(1);
        isolines->Edit2->setText("120000");
        isolines->Button1Click();
    };
    scalar->OverlayStyleClick(2);
    scalar->Button1Click();
    EXPECT_EQ(host.settings.AddIsoline[AddPressure].IsolinePalitra_MaxValue, 120000);
    EXPECT_EQ(host.settings.AddIsoline[AddPressure].TypeSetIsolineColor, 2);
    // The overlay range goes into the scale slot of the pascal unit with the number as typed.
    EXPECT_EQ(Read(TSettingsFile::AdditionalPole).AddScale[PA].MaxValue, 120000);
}

// ---------------------------------------------------------------- isolines

TEST_F(DisplayDialogsTest, IsolineDialogRefusedOkChangesNoField) {
    // The values differ from what the edits below would give, so a single field taken too early
    // would be visible.
    const TIsolineStyle in{.IsolineTol = 2,
                           .TypeSetIsolineColor = 2,
                           .IsolineColor = platform::clRed,
                           .TypeIsolinePalitra = 64,
                           .IsolinePalitra_MinValue = 1,
                           .IsolinePalitra_MaxValue = 2};
    isolines->SetStyle(in, true);
    isolines->RadioGroup1->SetItemIndex(0);
    isolines->RadioGroup4->SetItemIndex(2);
    // A good minimum before a bad maximum: both texts must be read before either is stored, or the
    // minimum would come back as 5.
    isolines->Edit1->setText("5");
    isolines->Edit2->setText("x");
    EXPECT_THROW(isolines->Button1Click(), platform::ConvertError);
    isolines->Button2Click();
    const TIsolineStyle out = isolines->Style();
    EXPECT_EQ(out.IsolineTol, 2);
    EXPECT_EQ(out.TypeIsolinePalitra, 64);
    EXPECT_EQ(out.IsolinePalitra_MinValue, 1);
}

TEST_F(DisplayDialogsTest, IsolineDialogPassesValuesItDoesNotShowUnchanged) {
    // `in` is given to SetStyle, `edit` plays the user, and `out` is what Style must return after
    // "Ok". The range group is hidden if range editing is off or the isolines have a single
    // colour, so only the second row shows it.
    struct Case {
        TIsolineStyle in;
        bool editing;
        std::function<void(TIsolineParForm&)> edit;
        TIsolineStyle out;
        bool rangeHidden;
    } cases[] = {
        // Own isolines by a palette: the range group hidden, the range kept
        // exactly (its text would not give it back).
        {{2, 2, platform::clBlack, 65, 1.0 / 3, 2.0 / 3},
         false,
         [](TIsolineParForm&) {},
         {2, 2, platform::clBlack, 65, 1.0 / 3, 2.0 / 3},
         true},
        // "другие оттенки" with no shade keeps the palette code.
        {{1, 2, platform::clBlack, 64, 0, 1},
         true,
         [](TIsolineParForm& f) {
             // An index of -1 selects no shade. There is then no code to derive, and the palette
             // code 64 passes through.
             f.RadioGroup4->SetItemIndex(3);
             f.ComboBox1->setCurrentIndex(-1);
         },
         {1, 2, platform::clBlack, 64, 0, 1},
         false},
        // A shade chosen gives its code; a colour of no standard item stays.
        {{1, 1, 0x123456, 63, 0, 1},
         true,
         [](TIsolineParForm& f) {
             f.RadioGroup4->SetItemIndex(3);
             // Shade item 3 gives 66 + 3 = 69, even though the isolines are drawn in one colour
             // and the palette is not in use.
             f.ComboBox1->setCurrentIndex(3);
         },
         {1, 1, 0x123456, 69, 0, 1},
         true},
        // Thickness 0 selects no item and comes back 0.
        {{0, 1, platform::clWhite, 63, 0, 1}, true, [](TIsolineParForm&) {}, {0, 1, platform::clWhite, 63, 0, 1}, true},
    };
    for (const Case& c : cases) {
        // The same dialog serves all rows, so SetStyle has to reset the controls completely: the
        // shade left by one row must not leak into the next.
        isolines->SetStyle(c.in, c.editing);
        c.edit(*isolines);
        EXPECT_EQ(isolines->GroupBox2->isHidden(), c.rangeHidden);
        isolines->Button1Click();
        const TIsolineStyle o = isolines->Style();
        EXPECT_EQ(o.IsolineTol, c.out.IsolineTol);
        EXPECT_EQ(o.TypeSetIsolineColor, c.out.TypeSetIsolineColor);
        EXPECT_EQ(o.IsolineColor, c.out.IsolineColor);
        EXPECT_EQ(o.TypeIsolinePalitra, c.out.TypeIsolinePalitra);
        // Compared exactly: one third returned by way of its text would already differ.
        EXPECT_EQ(o.IsolinePalitra_MinValue, c.out.IsolinePalitra_MinValue);
        EXPECT_EQ(o.IsolinePalitra_MaxValue, c.out.IsolinePalitra_MaxValue);
    }
}

// ---------------------------------------------------------------- vectors

TEST_F(DisplayDialogsTest, VectorOkWritesOnlyItsTargetsFileAndPushesThere) {
    // Kept to show that confirming the overlay arrows leaves the main arrows' file as it was, and
    // that the later "Ok" for the main arrows changes it.
    const std::string mainFile = Bytes(TSettingsFile::VectorParameters);
    const std::string overlayFile = Bytes(TSettingsFile::AddVectorParameters);

    // Type 2 addresses the overlay arrows and type 1 the main ones. The type is set before
    // SetParameters, because it decides which file fills the dialog.
    vectors->SetTypeVectors(2);
    vectors->SetParameters();
    vectors->RadioGroup1->SetItemIndex(2);
    vectors->Button1Click();
    EXPECT_EQ(Bytes(TSettingsFile::VectorParameters), mainFile);
    EXPECT_EQ(Read(TSettingsFile::AddVectorParameters).AddVector.Tol, 3);
    // Overlay arrows are only handed over, with no request to draw; the main arrows below also ask
    // for painting.
    EXPECT_EQ(host.log, (Log{"SetAddDrawVectorParameters", "SetAddDrawVectorMinMaxParameters"}));
    EXPECT_EQ(host.settings.AddVector.Tol, 3);
    // Arrives through the overlay target set in SetUp. With an old copy in its `Fields`, the
    // scalar dialog would disagree with the file and the host.
    EXPECT_EQ(scalar->Fields.AddVector.Tol, 3);

    host.log.clear();
    vectors->SetTypeVectors(1);
    vectors->SetParameters();
    EXPECT_EQ(vectors->RadioGroup1->ItemIndex(), 0);  // the main arrows' own file
    vectors->RadioGroup1->SetItemIndex(1);
    vectors->Edit7->setText("6");
    vectors->Button1Click();
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.Tol, 2);
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.DlinaStrelki, 6);
    // The overlay thickness saved earlier stays 3 after the main arrows were saved with 2.
    EXPECT_EQ(Read(TSettingsFile::AddVectorParameters).AddVector.Tol, 3);
    EXPECT_EQ(host.log, (Log{"SetDrawVectorParameters", "SetDrawVectorMinMaxParameters", "ParametersPaint true",
                             "DrawPicture true"}));
    EXPECT_EQ(host.settings.Vector.Tol, 2);
    EXPECT_NE(Bytes(TSettingsFile::VectorParameters), mainFile);
    (void)overlayFile;
}

TEST_F(DisplayDialogsTest, VectorRefusesBadInputAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TVectorForm&)> edit;
    } cases[] = {
        {"spacing 0", [](TVectorForm& f) { f.Edit1->setText("0"); }},
        {"spacing per axis -1",
         [](TVectorForm& f) {
             // The spacing per axis must be switched on first, as the second spacing edit is used
             // only in that mode.
             f.RadioGroup5->SetItemIndex(1);
             f.Edit4->setText("-1");
         }},
        {"head 256", [](TVectorForm& f) { f.Edit7->setText("256"); }},
        {"head -1", [](TVectorForm& f) { f.Edit7->setText("-1"); }},
        {"scale text", [](TVectorForm& f) { f.Edit2->setText("abc"); }},
        {"range text",
         [](TVectorForm& f) {
             // Switches to colour by speed, which brings the range edits into use. "1e" is an
             // exponent without digits and so no number.
             f.RadioGroup2->SetItemIndex(1);
             f.Edit6->setText("1e");
         }},
    };
    const std::string before = Files();
    vectors->SetTypeVectors(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vectors->SetParameters();
        // A copy of the arrow fields wrapped in full settings, because SettingsFileText takes
        // those. The lambda is called on the spot so that the result can be const.
        const TDrawSettings fields = [&] {
            TDrawSettings s;
            s.Vector = vectors->Fields;
            return s;
        }();
        // Two good edits come before the bad one, so a dialog that stored values while still
        // reading them would be caught.
        vectors->RadioGroup1->SetItemIndex(2);
        vectors->Edit3->setText("0.5");
        c.edit(*vectors);
        EXPECT_THROW(vectors->Button1Click(), platform::ConvertError);
        TDrawSettings now;
        now.Vector = vectors->Fields;
        EXPECT_EQ(SettingsFileText(TSettingsFile::VectorParameters, now),
                  SettingsFileText(TSettingsFile::VectorParameters, fields));
        EXPECT_EQ(Files(), before);
        EXPECT_TRUE(host.log.empty());
    }
}

TEST_F(DisplayDialogsTest, VectorRangeEditsShowTheVariableTheyAreStoredFor) {
    TDrawSettings s = Read(TSettingsFile::VectorParameters);
    s.Vector.Type_SetColor = 2;
    s.Vector.VariableColor = Temperature;
    s.Vector.Variable[Velosity] = {0.25, 7.5};
    // The maximum 300.333... cannot be restored from its displayed text, so it shows whether an
    // unedited range is really left alone.
    s.Vector.Variable[Temperature] = {280, 1.0 / 3 + 300};
    s.Vector.Variable[Plotnost] = {0.5, 1.5};
    Store(TSettingsFile::VectorParameters, s);
    // Read back from the file, because writing it as text may already have rounded it. The
    // comparison at the end is with what the dialog could have read.
    const Extended storedMax = Read(TSettingsFile::VectorParameters).Vector.Variable[Temperature].Max;
    vectors->SetTypeVectors(1);
    vectors->SetParameters();
    EXPECT_EQ(vectors->Edit5->text(), "280");
    EXPECT_FALSE(vectors->GroupBox3->isHidden());
    EXPECT_TRUE(vectors->RadioGroup4->isHidden());
    // Choosing an item shows its stored range; typed values are dropped.
    vectors->Edit5->setText("999");
    // The list starts with variable 1, so a variable's item is its number less one. The test then
    // calls the select handler itself.
    vectors->ComboBox1->setCurrentIndex(Plotnost - 1);
    vectors->ComboBox1Select();
    EXPECT_EQ(vectors->Edit5->text(), "0.5");
    // Switching to colour by speed shows the speed range, which "Ok" keeps.
    vectors->RadioGroup2->SetItemIndex(1);
    EXPECT_EQ(vectors->Edit5->text(), "0.25");
    EXPECT_EQ(vectors->Edit6->text(), "7.5");
    // Speed is the first item. The list is locked in this mode, so the edits cannot show one
    // variable and be stored for another.
    EXPECT_EQ(vectors->ComboBox1->currentIndex(), 0);
    EXPECT_FALSE(vectors->ComboBox1->isEnabled());
    EXPECT_TRUE(vectors->RadioGroup3->isHidden());
    vectors->Button1Click();
    const TVectorSettings v = Read(TSettingsFile::VectorParameters).Vector;
    EXPECT_EQ(v.Type_DrawVelosityValue, 2);
    EXPECT_EQ(v.Variable[Velosity].Min, 0.25);
    EXPECT_EQ(v.Variable[Velosity].Max, 7.5);
    // Neither the typed 999 nor a shortened text reached the temperature range: it is exactly what
    // was read.
    EXPECT_EQ(v.Variable[Temperature].Max, storedMax);
    // Lines 10 to 13 as they were read.
    EXPECT_EQ(v.Type_SetColor, 2);
    EXPECT_EQ(v.VariableColor, Temperature);
}

TEST_F(DisplayDialogsTest, VectorSpacingModeShowsTheStoredSpacings) {
    TDrawSettings s = Read(TSettingsFile::VectorParameters);
    // Three different spacings, so each edit's text tells which field it was filled from.
    s.Vector.Frequency = 3, s.Vector.Frequency_X = 4, s.Vector.Frequency_Y = 5;
    Store(TSettingsFile::VectorParameters, s);
    vectors->SetTypeVectors(1);
    vectors->SetParameters();
    EXPECT_EQ(vectors->Edit1->text(), "3");
    EXPECT_TRUE(vectors->Edit4->isHidden());
    vectors->Edit1->setText("9");
    vectors->RadioGroup5->SetItemIndex(1);
    // The edit is shared by both modes: on the switch the typed 9 is dropped and the stored X
    // spacing appears.
    EXPECT_EQ(vectors->Edit1->text(), "4");
    EXPECT_EQ(vectors->Edit4->text(), "5");
    EXPECT_FALSE(vectors->Edit4->isHidden());
    vectors->Edit4->setText("6");
    vectors->Button1Click();
    const TVectorSettings v = Read(TSettingsFile::VectorParameters).Vector;
    EXPECT_EQ(v.TypeSetFrequency, 2);
    // The common spacing is not in use in this mode and keeps its stored 3, not the 9 typed before
    // the switch.
    EXPECT_EQ(v.Frequency, 3);
    EXPECT_EQ(v.Frequency_Y, 6);
}

TEST_F(DisplayDialogsTest, ABadSettingsFileShowsNothingAndPushesNothing) {
    // The first three lines are good numbers and the fourth is not, so reading fails part of the
    // way through. Settings must not be pushed until the whole file has been read.
    WriteFile("SolverParameters/ScalPressure.txt", "12\r\n1\r\n10\r\nabc\r\n");
    const std::string before = Files();
    try {
        scalar->GetParameters(3);
        ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& e) {
        // The message has to name the file, since the user can only mend the one that is broken.
        EXPECT_NE(std::string(e.what()).find("ScalPressure.txt"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(Files(), before);
    // A missing file is another case than a malformed one: it raises IOError, and again before the
    // host is called.
    fs::remove(folder / "VectorParameters.txt");
    vectors->SetTypeVectors(1);
    EXPECT_THROW(vectors->GetParameters(), platform::IOError);
    EXPECT_TRUE(host.log.empty());
}

// The heat solver replaces exactly the two field mappings of the vector
// dialog: a variant's overrides are the ones "Ok" and filling use.
TEST_F(DisplayDialogsTest, VectorFieldMappingsAreTheVariantsSeam) {
    // Counts the fills and changes one field, enough to see that both mappings are reached through
    // virtual calls.
    struct TVariant : TVectorForm {
        using TVectorForm::TVectorForm;
        int filled = 0;
        void FieldsToControls() override {
            ++filled;
            TVectorForm::FieldsToControls();
        }
        void ControlsToFields() override {
            // The base mapping runs first, because it sets the scale from the edit and would
            // overwrite the 42.
            TVectorForm::ControlsToFields();
            Fields.Scale = 42;
        }
    } variant(host);
    // This dialog is not the fixture's own, so it needs its own path and type before it can find a
    // file.
    variant.SetPathToProgramFiles("\\SolverParameters\\");
    variant.SetTypeVectors(1);
    variant.SetParameters();
    // Exactly one mapping per fill, so a variant may do work in it that must not be repeated.
    EXPECT_EQ(variant.filled, 1);
    variant.Button1Click();
    // The 42 is in no edit, so it can only have reached the file through the override that "Ok"
    // called.
    EXPECT_EQ(Read(TSettingsFile::VectorParameters).Vector.Scale, 42);
}

TEST(ColorBoxTest, StandardColoursAndOthersComeBackUnchanged) {
    platform::TColorBox box;
    for (platform::TColor c : platform::TColorBox::StandardColors()) {
        box.SetSelected(c);
        EXPECT_EQ(box.Selected(), c);
    }
    const int standard = box.count();
    for (platform::TColor c :
         {platform::TColor{0x123456}, platform::TColor{0x80000005}, platform::TColor{0x00FF0001}}) {
        box.SetSelected(c);
        EXPECT_EQ(box.Selected(), c);
        // The list grows by one entry for the first unlisted colour and by none for the next two:
        // that entry is reused and not added again.
        EXPECT_EQ(box.count(), standard + 1);
    }
    // A listed colour must still be selected correctly while the extra entry holds another one.
    box.SetSelected(platform::clRed);
    EXPECT_EQ(box.Selected(), platform::clRed);
}

}  // namespace
