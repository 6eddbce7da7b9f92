// The shared many-body frame's seams, through variants made only for the
// test: its caption, a tool bar and menu of its own, its help folder and
// about lines, its body colours and its file codec; the frame over the
// plane bodies, which never read or write z; and the frame over charges,
// whose picture and body fields come from the variant.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <set>

#include "gravitation/window/ManyBodyForm.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/dialogs/SmallDialogs.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace gravitation;

// Every moving body red, whatever the colour mode.
class TRedPicture : public TViewPicture {
public:
    using TViewPicture::TViewPicture;
    TColor MoveBodyColor(int) const override { return platform::clRed; }
};

class TTestVariant : public TManyBodyForm {
public:
    // Paths handed to SaveSystemFile, in call order. Nothing is written to disk, so a test reads
    // this list to see what the save command asked for.
    std::vector<std::filesystem::path> Saved;

protected:
    QString CaptionBase() const override { return QStringLiteral("Test bodies"); }
    // Bar 1 alone gets tools; an empty layout is returned for the others. That leaves most tool
    // names the frame may look up without a button, which the first test relies on.
    platform::TToolLayout ToolLayout(int bar) override {
        if (bar != 1) return {};
        platform::TToolItem start;
        start.Name = "ToolButton15";
        start.Hint = QStringLiteral("Start");
        // The handlers capture this, so they may run only while the form is alive.
        start.Action.Handler = [this] { StartCalculation(); };
        platform::TToolItem saveAs;
        saveAs.Name = "ToolButton4";
        saveAs.Hint = QStringLiteral("Save as");
        saveAs.Action.Handler = [this] { SaveSystemAs(); };
        return {start, saveAs};
    }
    platform::TMenuLayout MenuLayout() override {
        platform::TMenuLayout m;
        m.Submenu("", "N1", QStringLiteral("File"));
        // The item names N1 as its parent, so the submenu is added before it. The help line number
        // counts from 1, so 2 means "second" in DefaultHelpLines.
        m.Item("N1", "N87", QStringLiteral("Help line 2"), {[this] { OpenHelpLine(2); }, {}});
        return m;
    }
    std::string HelpFolder() const override { return "TestHelp"; }
    std::vector<std::string> DefaultHelpLines() const override { return {"first", "second"}; }
    std::vector<std::string> AboutLines() const override { return {"Test", "variant"}; }
    // The frame settles the full path before this call: a dialog answer of "x" arrives here as
    // "x.tst", with SystemExtension already appended.
    void SaveSystemFile(const TSystem3D&, const std::filesystem::path& file) override { Saved.push_back(file); }
    std::string SystemExtension() const override { return ".tst"; }
    std::unique_ptr<TViewPicture> MakePicture() override { return std::make_unique<TRedPicture>(View, System); }
};

class FrameVariantTest : public testsupport::TempFolderTest {};

TEST_F(FrameVariantTest, VariantSeamsTakePartInStartUp) {
    // Declared before the form, so it is destroyed after it and still catches a message raised
    // while the form is torn down.
    testsupport::MessageCapture messages;
    TTestVariant f;
    // Start-up is a separate call because a virtual call made in a base constructor would not
    // reach TTestVariant's overrides. The hooks can take part only once the whole object exists.
    f.Initialise();
    // The size is set and pending events are handled before anything is drawn, because the pixel
    // check below depends on the picture's final size and centre.
    f.resize(500, 400);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Test bodies"));
    // Only its own controls; the frame's commands on missing ones do nothing.
    EXPECT_NE(f.Tool("ToolButton15"), nullptr);
    // ToolLayout has no such button, so the lookup gives null. The three setters that follow must
    // cope with missing buttons rather than dereference them.
    EXPECT_EQ(f.Tool("ToolButton19"), nullptr);
    f.SetColourMode(2);
    f.SetOrientation(4);
    f.SetDrawType(3, true);
    // Its help list, written where its folder says.
    const auto list = Folder() / "Parameters" / "TestHelp" / "f2";
    // An assertion that stops the test, since reading a line from a list that was never written
    // would tell nothing more.
    ASSERT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(HelpListLine(list, 2), std::optional<std::string>("second"));
    EXPECT_EQ(f.AboutProgramForm->Label2->text(), QStringLiteral("Test"));
    EXPECT_EQ(f.AboutProgramForm->Label3->text(), QStringLiteral("variant"));
    // Its picture colours the bodies.
    f.SetDrawType(1, false);
    // The position keeps its default and only mass and drawn radius are set. The body is expected
    // at the centre of the view, where the pixel (XC, YC) is read after the redraw.
    TMoveBody<TGravity3D> b;
    b.m = 1;
    b.extra.VisR = 3;
    ASSERT_TRUE(f.System.AddMovePlanet(b));
    f.FullRedraw();
    // Colour mode 2 was set above, yet the pixel must be red: the colour has to come from
    // TRedPicture, which MakePicture supplied.
    EXPECT_EQ(platform::FromQRgb(f.Picture->b.pixel(f.View.XC, f.View.YC)), platform::clRed);
    // Its codec and extension.
    f.ExecFileDialog = [&](platform::FileDialog*) { return std::optional(Folder() / "x"); };
    // The click runs the whole path: the tool's handler, SaveSystemAs, the file dialog hook, then
    // SaveSystemFile, which records the path. The caption gains its suffix on the way.
    qobject_cast<QToolButton*>(f.Tool("ToolButton4"))->click();
    EXPECT_EQ(f.Saved, std::vector<std::filesystem::path>{Folder() / "x.tst"});
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Test bodies - ")));
}

// A further view of the plane: no projections, no principal planes.
class TPlaneTestView : public TAdditionalForm {
public:
    using TAdditionalForm::TAdditionalForm;
    // Set only by the SetInitialControls override below, so a true value proves that the frame
    // reached the derived version.
    bool OwnStart = false;

protected:
    // Starts from the base layout and takes tools away, so a tool added to the base class appears
    // here too unless its name joins the set.
    platform::TToolLayout Layout(int bar) override {
        auto items = TAdditionalForm::Layout(bar);
        // The names are not one unbroken run: ToolButton45 is absent from the set and stays
        // wherever the base layout has it.
        const std::set<std::string> spatial = {"ToolButton44", "ToolButton46", "ToolButton47", "ToolButton48",
                                               "ToolButton49", "ToolButton50", "ToolButton51", "ToolButton52",
                                               "ToolButton53", "ToolButton54", "ToolButton55", "ToolButton56",
                                               "ToolButton57"};
        std::erase_if(items, [&](const platform::TToolItem& t) { return spatial.count(t.Name) > 0; });
        return items;
    }
    // The base class sets its own start states first; the flag is added afterwards and replaces
    // none of them.
    void SetInitialControls() override {
        TAdditionalForm::SetInitialControls();
        OwnStart = true;
    }
};

// The frame over the plane bodies with a caption and its further view.
class TPlaneTestVariant : public TManyBodyFormOf<TGravityPlane> {
protected:
    // Takes over ownership of the picture and passes it on to the view. Axis names are switched
    // off first, because after the move the local pointer is null and can no longer be used.
    std::unique_ptr<TAdditionalForm> MakeAdditionalForm(std::unique_ptr<PictureType> picture, TViewGeometry& view,
                                                        int number) override {
        picture->AxisNames = false;
        return std::make_unique<TPlaneTestView>(std::move(picture), view, number);
    }
    QString CaptionBase() const override { return QStringLiteral("Plane bodies"); }
    platform::TToolLayout ToolLayout(int) override { return {}; }
    platform::TMenuLayout MenuLayout() override { return {}; }
    std::string HelpFolder() const override { return "PlaneHelp"; }
    std::vector<std::string> DefaultHelpLines() const override { return {}; }
    std::vector<std::string> AboutLines() const override { return {}; }
};

class PlaneFrameTest : public testsupport::TempFolderTest {
protected:
    // The base SetUp runs before the form is made, because start-up writes the help list under the
    // test's folder.
    void SetUp() override {
        testsupport::TempFolderTest::SetUp();
        f = std::make_unique<TPlaneTestVariant>();
        f->Initialise();
        f->resize(600, 500);
        f->show();
        QApplication::processEvents();
        // Answers each dialog with 0, the value of QDialog::Rejected, without showing it. A real
        // modal loop would wait for a user and hang the test.
        f->ExecDialog = [](QDialog*) { return 0; };
    }
    // Every body of the model lies in the plane and moves in it.
    void ExpectFlat() const {
        // Bodies are numbered from 1, so the loops run up to and including the count. Resting
        // bodies are checked for position only.
        const auto& s = f->System;
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            EXPECT_EQ(s.MovePoints[i].z, 0) << i;
            EXPECT_EQ(s.MovePointsVel[i].z, 0) << i;
        }
        for (int j = 1; j <= s.NumberStatPoints; ++j) EXPECT_EQ(s.StatPoints[j].z, 0) << j;
    }
    // Takes the corner pixel (0, 0) as the background and asks whether the body's pixel differs
    // from it. A body outside the image gives false, since valid() is tested before the pixel is
    // read; a body covering the corner in the same colour would also give false.
    static bool Drawn(const QImage& image, TViewGeometry& view, const TBodyVector3& p) {
        const TPixel q = view.DetermDrawCoordinates(p.x, p.y, 0);
        return image.valid(q.x, q.y) && image.pixel(q.x, q.y) != image.pixel(0, 0);
    }
    // Order matters: members are destroyed in reverse, so the form goes first while messages are
    // still captured.
    testsupport::MessageCapture messages;
    std::unique_ptr<TPlaneTestVariant> f;
};

TEST_F(PlaneFrameTest, PresetsLoadFlatAndEveryBodyIsDrawnInTheMainViewAndAFurtherView) {
    ASSERT_EQ(f->Presets.size(), GravityPresets<TGravityPlane>().size());
    // Without this an empty list would skip the loop below and the flatness checks would pass
    // without testing a thing.
    ASSERT_FALSE(f->Presets.empty());
    // Presets count from 0, unlike bodies. Each is applied over the one before, so the loop also
    // checks that no z value is left behind. The last preset stays loaded for the drawing checks.
    for (int k = 0; k < static_cast<int>(f->Presets.size()); ++k) {
        f->ApplyPresetNumber(k);
        ASSERT_GT(f->System.NumberMovePoints + f->System.NumberStatPoints, 0) << k;
        ExpectFlat();
    }
    // Called before the pixel checks because Drawn is false for a body that falls outside the
    // picture.
    f->ShowAll();
    f->SetDrawType(1, false);
    f->FullRedraw();
    const auto& s = f->System;
    for (int i = 1; i <= s.NumberMovePoints; ++i) EXPECT_TRUE(Drawn(f->Picture->b, f->View, s.MovePoints[i])) << i;
    // A further view of the variant's own kind reads the same bodies through its picture.
    TAdditionalForm* v = f->AddAdditionalForm(false, 5);
    ASSERT_NE(v, nullptr);
    // The cast succeeds only if the frame built the view through the variant's MakeAdditionalForm
    // and not as a plain TAdditionalForm.
    const auto* own = dynamic_cast<TPlaneTestView*>(v);
    ASSERT_NE(own, nullptr);
    // Its tool bars and start states are its own.
    EXPECT_TRUE(own->OwnStart);
    // Both names are in the set that Layout removes, while ToolButton29 is not, so the pair of
    // checks shows that the filter takes out its own names and leaves others.
    EXPECT_EQ(v->Tool("ToolButton46"), nullptr);
    EXPECT_EQ(v->Tool("ToolButton57"), nullptr);
    EXPECT_NE(v->Tool("ToolButton29"), nullptr);
    EXPECT_TRUE(v->ToolDown("ToolButton1"));
    EXPECT_FALSE(v->Picture->AxisNames);
    v->resize(600, 500);
    QApplication::processEvents();
    v->ShowAll();
    // The counts must agree before the loop, which uses the same index for the picture and for the
    // model.
    ASSERT_EQ(v->Picture->MoveCount(), s.NumberMovePoints);
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        // The picture reports a point in space even for plane bodies, so z has to come out as 0
        // rather than as an unset value.
        const TSpacePoint p = v->Picture->MovePosition(i);
        EXPECT_EQ(p.x, s.MovePoints[i].x) << i;
        EXPECT_EQ(p.z, 0) << i;
        EXPECT_TRUE(Drawn(v->Picture->b, v->View, s.MovePoints[i])) << i;
    }
}

TEST_F(PlaneFrameTest, BodyDialogNeitherShowsNorReadsZ) {
    // Starts from an empty system, so the body added below is number 1.
    f->NewSystem();
    auto& d = *f->PlanetForm;
    for (bool stationary : {false, true}) {
        d.SetStationary(stationary);
        // The dialog itself is never shown, so isVisible() would be false for each child whatever
        // its state. isVisibleTo(&d) tells whether the control would appear if the dialog were
        // open.
        for (QWidget* w : std::initializer_list<QWidget*>{d.Label10, d.Edit9, d.Label11, d.Edit10})
            EXPECT_FALSE(w->isVisibleTo(&d)) << w->objectName().toStdString();
        // The counterpart to the z checks: this field does appear for a moving body, so the
        // visibility test is able to tell the two states apart.
        EXPECT_EQ(d.Edit3->isVisibleTo(&d), !stationary);
    }
    // Text in the hidden z fields is never converted: the body is added flat.
    d.SetStationary(false);
    // With this operation SetParameters adds a body: the count goes from 0 to 1.
    d.TypeOperation = 1;
    d.Edit1->setText(QStringLiteral("10"));
    d.Edit2->setText(QStringLiteral("-20"));
    d.Edit9->setText(QStringLiteral("z?"));
    d.Edit3->setText(QStringLiteral("1"));
    d.Edit4->setText(QStringLiteral("2"));
    d.Edit10->setText(QStringLiteral("vz?"));
    d.Edit5->setText(QStringLiteral("5"));
    d.Edit6->setText(QStringLiteral("1"));
    d.Edit7->setText(QStringLiteral("4"));
    // Edit1 and Edit2 become the position (10, -20), Edit3 and Edit4 the velocity (1, 2), and
    // Edit7 the drawn radius 4. The unreadable text in Edit9 and Edit10 must neither fail the call
    // nor raise a message.
    ASSERT_TRUE(d.SetParameters());
    ASSERT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_EQ(f->System.MovePoints[1], (TBodyVector3{10, -20, 0}));
    EXPECT_EQ(f->System.MovePointsVel[1], (TBodyVector3{1, 2, 0}));
    EXPECT_EQ(f->System.MovePointsVisibleR[1], 4);
    EXPECT_TRUE(messages.All().empty());
    // Editing shows the body's own fields back.
    d.Edit1->clear();
    d.Edit7->clear();
    f->EditMoveBody(1);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("10"));
    EXPECT_EQ(d.Edit7->text(), QStringLiteral("4"));
}

TEST_F(PlaneFrameTest, DraggingInAPlaneWithZAndAVariantWithoutCodecChangeNothing) {
    f->NewSystem();
    TMoveBody<TGravityPlane> b;
    b.pos = {3, 4, 0};
    b.m = 1;
    ASSERT_TRUE(f->System.AddMovePlanet(b));
    struct Case {
        int orientation;
        TBodyVector3 expected;
    };
    // The body is not put back between cases, so the order counts: orientations 2 and 3 must leave
    // it at (3, 4, 0), and only then does orientation 1 move it to (7, 8, 0).
    const Case cases[] = {{2, {3, 4, 0}}, {3, {3, 4, 0}}, {1, {7, 8, 0}}};
    for (const Case& c : cases) {
        f->View.DrawOrientation = c.orientation;
        f->DragBody(1, {7, 8});
        EXPECT_EQ(f->System.MovePoints[1], c.expected) << c.orientation;
    }
    // The 3-D codec is not the plane's: the command says so and keeps the system.
    f->ExecFileDialog = [&](platform::FileDialog*) { return std::optional(Folder() / "a.pl3d"); };
    // The dragged body is not to be kept: after the question, the refusal.
    messages.Answer(platform::Answer::No);
    f->OpenSystem();
    // Exactly two: the question about the unsaved system, answered No, and the refusal to load.
    // The body must still be where the last drag left it.
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(f->System.NumberMovePoints, 1);
    EXPECT_EQ(f->System.MovePoints[1], (TBodyVector3{7, 8, 0}));
}

// Charges drawn as one pixel each, red when positive and blue when not.
class TSignPicture : public TViewPictureOf<TElectrostatic> {
public:
    using TViewPictureOf<TElectrostatic>::TViewPictureOf;
    // Replaces the base drawing completely: a white ground, then one pixel for each moving body,
    // then the copy to the screen. With no image yet there is nothing to paint, so it leaves
    // before fill.
    bool DrawPicture(bool) override {
        if (b.isNull()) return false;
        b.fill(Qt::white);
        const auto& s = System();
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            const TPixel p = Proj(s.MovePoints[i]);
            // QImage must not be written outside its bounds, so a body projected off the picture
            // is skipped.
            if (b.valid(p.x, p.y)) b.setPixel(p.x, p.y, s.MovePointsKulon[i] > 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
        CopyToScreen();
        return false;
    }
};

// The body dialog with the charge typed where the 3-D one has the drawn radius.
class TChargeTestForm : public TPlanetFormOf<TElectrostatic> {
public:
    using TPlanetFormOf<TElectrostatic>::TPlanetFormOf;

protected:
    // Supplies only the charge; the shared dialog handles the other fields. It has to use the same
    // field as ShowMoveExtra, or editing a body would show one value and read back another.
    std::optional<MoveExtra> ReadMoveExtra() override {
        MoveExtra e;
        e.kln = platform::StrToFloat(Edit7->text().toStdString());
        return e;
    }
    void ShowMoveExtra(const MoveExtra& e) override { Edit7->setText(platform::Num(e.kln)); }
};

class TChargeTestVariant : public TManyBodyFormOf<TElectrostatic> {
protected:
    QString CaptionBase() const override { return QStringLiteral("Charges"); }
    platform::TToolLayout ToolLayout(int) override { return {}; }
    platform::TMenuLayout MenuLayout() override { return {}; }
    std::string HelpFolder() const override { return "ChargeHelp"; }
    std::vector<std::string> DefaultHelpLines() const override { return {}; }
    std::vector<std::string> AboutLines() const override { return {}; }
    std::unique_ptr<PictureType> MakePicture() override { return std::make_unique<TSignPicture>(View, System); }
    // A further view gets its own geometry but the same system, so it shows the same charges with
    // its own scale and centre. MakePicture does the same for the main view.
    std::unique_ptr<PictureType> MakeViewPicture(TViewGeometry& view) override {
        return std::make_unique<TSignPicture>(view, System);
    }
    std::unique_ptr<TPlanetFormOf<TElectrostatic>> MakePlanetForm() override {
        return std::make_unique<TChargeTestForm>(System, this);
    }
};

class ChargeFrameTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        testsupport::TempFolderTest::SetUp();
        f = std::make_unique<TChargeTestVariant>();
        f->Initialise();
        f->resize(600, 500);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [](QDialog*) { return 0; };
    }
    // Enters a moving charge through the dialog, as a user would, and returns what SetParameters
    // reports. Velocity fields are not touched and keep whatever they held.
    bool AddCharge(const char* x, const char* y, const char* q) {
        auto& d = *f->PlanetForm;
        d.SetStationary(false);
        d.TypeOperation = 1;
        d.Edit1->setText(QString::fromLatin1(x));
        d.Edit2->setText(QString::fromLatin1(y));
        d.Edit5->setText(QStringLiteral("1"));
        d.Edit6->setText(QStringLiteral("0.1"));
        d.Edit7->setText(QString::fromLatin1(q));
        return d.SetParameters();
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<TChargeTestVariant> f;
};

TEST_F(ChargeFrameTest, TheVariantsDialogAndPictureServeTheMainViewAndFurtherViews) {
    EXPECT_TRUE(f->Presets.empty());
    // The text "2e-6" in Edit7 passes through ReadMoveExtra into kln and ends up in
    // MovePointsKulon[1]. The second charge is negative so that both colours occur.
    ASSERT_TRUE(AddCharge("40", "30", "2e-6"));
    ASSERT_TRUE(AddCharge("-40", "-30", "-3e-6"));
    const auto& s = f->System;
    ASSERT_EQ(s.NumberMovePoints, 2);
    EXPECT_EQ(s.MovePointsKulon[1], 2e-6);
    EXPECT_EQ(s.MovePointsKulon[2], -3e-6);
    EXPECT_EQ(s.MovePoints[2], (TBodyVector3{-40, -30, 0}));
    // Editing shows the charge back through the variant's hook.
    f->EditMoveBody(2);
    EXPECT_EQ(f->PlanetForm->Edit7->text(), platform::Num(-3e-6));
    f->FullRedraw();
    TAdditionalForm* v = f->AddAdditionalForm(false, 5);
    ASSERT_NE(v, nullptr);
    v->resize(600, 500);
    QApplication::processEvents();
    v->FullRedraw();
    // Indexed with i - 1, since bodies count from 1: body 1 is positive and red, body 2 negative
    // and blue.
    const QRgb expected[] = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (int i = 1; i <= 2; ++i) {
        // Each view converts the position with its own geometry, because the same body may fall on
        // different pixels in the two. A charge is a single pixel, so the coordinates must match
        // exactly.
        const TPixel m = f->View.DetermDrawCoordinates(s.MovePoints[i].x, s.MovePoints[i].y, 0);
        EXPECT_EQ(f->Picture->b.pixel(m.x, m.y), expected[i - 1]) << i;
        const TPixel w = v->View.DetermDrawCoordinates(s.MovePoints[i].x, s.MovePoints[i].y, 0);
        EXPECT_EQ(v->Picture->b.pixel(w.x, w.y), expected[i - 1]) << i;
    }
    // Without generation and codecs of its own the frame refuses and keeps the charges.
    EXPECT_NE(f->GenerateBodies(TGenerationParameters{}, 1), TGenerationRefusal::None);
    f->ExecFileDialog = [&](platform::FileDialog*) { return std::optional(Folder() / "a.pld"); };
    // The charges added are not to be kept: after the question, the refusal.
    messages.Answer(platform::Answer::No);
    f->OpenSystem();
    // One question and one refusal, as for the plane; the two charges must survive both.
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(s.NumberMovePoints, 2);
}

}  // namespace
