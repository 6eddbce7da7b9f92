// The shared many-body frame's seams, through a variant made only for the
// test: its caption, a tool bar and menu of its own, its help folder and
// about lines, its body colours and its file codec.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "gravitation/window/ManyBodyForm.h"
#include "platform/TextFile.h"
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
    std::vector<std::filesystem::path> Saved;

protected:
    QString CaptionBase() const override { return QStringLiteral("Test bodies"); }
    platform::TToolLayout ToolLayout(int bar) override {
        if (bar != 1) return {};
        platform::TToolItem start;
        start.Name = "ToolButton15";
        start.Hint = QStringLiteral("Start");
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
        m.Item("N1", "N87", QStringLiteral("Help line 2"), {[this] { OpenHelpLine(2); }, {}});
        return m;
    }
    std::string HelpFolder() const override { return "TestHelp"; }
    std::vector<std::string> DefaultHelpLines() const override { return {"first", "second"}; }
    std::vector<std::string> AboutLines() const override { return {"Test", "variant"}; }
    void SaveSystemFile(const TSystem3D&, const std::filesystem::path& file) override { Saved.push_back(file); }
    std::string SystemExtension() const override { return ".tst"; }
    std::unique_ptr<TViewPicture> MakePicture() override { return std::make_unique<TRedPicture>(View, System); }
};

class FrameVariantTest : public testsupport::TempFolderTest {};

TEST_F(FrameVariantTest, VariantSeamsTakePartInStartUp) {
    testsupport::MessageCapture messages;
    TTestVariant f;
    f.Initialise();
    f.resize(500, 400);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Test bodies"));
    // Only its own controls; the frame's commands on missing ones do nothing.
    EXPECT_NE(f.Tool("ToolButton15"), nullptr);
    EXPECT_EQ(f.Tool("ToolButton19"), nullptr);
    f.SetColourMode(2);
    f.SetOrientation(4);
    f.SetDrawType(3, true);
    // Its help list, written where its folder says.
    const auto list = Folder() / "Parameters" / "TestHelp" / "f2";
    ASSERT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(HelpListLine(list, 2), std::optional<std::string>("second"));
    EXPECT_EQ(f.AboutProgramForm->Label2->text(), QStringLiteral("Test"));
    EXPECT_EQ(f.AboutProgramForm->Label3->text(), QStringLiteral("variant"));
    // Its picture colours the bodies.
    f.SetDrawType(1, false);
    TMoveBody<TGravity3D> b;
    b.m = 1;
    b.extra.VisR = 3;
    ASSERT_TRUE(f.System.AddMovePlanet(b));
    f.FullRedraw();
    EXPECT_EQ(platform::FromQRgb(f.Picture->b.pixel(f.View.XC, f.View.YC)), platform::clRed);
    // Its codec and extension.
    f.ExecFileDialog = [&](platform::FileDialog*) { return std::optional(Folder() / "x"); };
    qobject_cast<QToolButton*>(f.Tool("ToolButton4"))->click();
    EXPECT_EQ(f.Saved, std::vector<std::filesystem::path>{Folder() / "x.tst"});
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Test bodies - ")));
}

}  // namespace
