// Every dialog of the three solvers, made as their programs make them,
// closes with Escape and with its window's close button; and every command
// that shows a dialog, answered with Escape, changes nothing: neither the
// files of the working folder nor the open region.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>
#include <fstream>
#include <map>

#include "solver-classic/window/Unit1.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/window/WindowFixture.h"

namespace fs = std::filesystem;

namespace {

enum class Program { Gas, Classic, Heat };

std::string NameOf(const ::testing::TestParamInfo<Program>& p) {
    return p.param == Program::Gas ? "Gas" : p.param == Program::Classic ? "Classic" : "Heat";
}

// Presses Escape in every modal dialog that shows while it lives (in the
// control that has the focus, where a real key goes first); a dialog that
// does not close is ended after a while and counted.
class TEscaper {
public:
    TEscaper() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    std::vector<std::string> seen;   // object names of the dialogs escaped
    std::vector<std::string> stuck;  // dialogs Escape did not close

private:
    void Poll() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (d == last_ && ++waited_ > 100) {
            stuck.push_back(d->objectName().toStdString() + " «" + d->windowTitle().toStdString() + "»");
            d->done(QDialog::Rejected);
            return;
        }
        if (d != last_) {
            last_ = d;
            waited_ = 0;
            seen.push_back(d->objectName().toStdString());
        }
        QWidget* focus = d->focusWidget();
        QWidget* target = focus && d->isAncestorOf(focus) ? focus : d;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        if (d->isVisible()) QApplication::sendEvent(target, &release);
        if (!d->isVisible()) last_ = nullptr;
    }
    QTimer timer_;
    QDialog* last_ = nullptr;
    int waited_ = 0;
};

class FamilyDialogsTest : public solver::testing::SolverWindowTest, public ::testing::WithParamInterface<Program> {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        const Program p = GetParam();
        if (p == Program::Heat) {
            form = std::make_unique<solver_heat::TForm1>();
            variant = std::make_unique<solver_heat::THeatProgram>();
        } else {
            if (p == Program::Gas)
                form = std::make_unique<solver::TForm1>();
            else
                form = std::make_unique<solver_classic::TForm1>();
            variant = std::make_unique<solver::TSolverProgramVariant>();
        }
        form->Initialise();
        windows = std::make_unique<solver::TSolverProgramWindows>(*form, variant.get());
        form->show();
        Settle();
        if (p == Program::Heat) {
            heattest::HeatRegionLayout s = heattest::ShelledBody(5, 5, 1);
            s.value = [](int i, int, int) { return Extended(300 + i); };
            std::ofstream(Folder() / "h.tpd", std::ios::binary) << heattest::HeatRegionText(s);
            form->Load((Folder() / "h.tpd").string());
        } else {
            form->Load(WriteRegion("vessel.lpd", 6, 5, 4));
        }
        Settle();
        ASSERT_TRUE(form->Loaded());
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        windows.reset();
        SolverWindowTest::TearDown();
        fs::remove_all(Outside());
    }
    fs::path Outside() const { return fs::temp_directory_path() / ("quorvane-family-" + std::to_string(::getpid())); }
    // The working folder's files and the open region as its file holds it.
    std::map<std::string, std::string> State() const {
        std::map<std::string, std::string> all;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(Folder())) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            all[fs::relative(e.path(), Folder()).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        fs::create_directories(Outside());
        const fs::path region = Outside() / (GetParam() == Program::Heat ? "r.tpd" : "r.lpd");
        solver::RegionSave(0, region.string());
        std::ifstream in(region, std::ios::binary);
        all["(region)"] = std::string(std::istreambuf_iterator<char>(in), {});
        return all;
    }
    std::unique_ptr<solver::TSolverProgramVariant> variant;
    std::unique_ptr<solver::TSolverProgramWindows> windows;
};

}  // namespace

TEST_P(FamilyDialogsTest, EveryDialogClosesWithEscapeAndWithItsWindowButton) {
    std::vector<QDialog*> dialogs;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QFileDialog*>(w) && !qobject_cast<QMessageBox*>(w))
            dialogs.push_back(d);
    ASSERT_GE(dialogs.size(), 20u);
    for (QDialog* d : dialogs) {
        SCOPED_TRACE(d->objectName().toStdString() + " «" + d->windowTitle().toStdString() + "»");
        // The window offers its close button.
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(!(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint));
        {
            TEscaper escape;
            EXPECT_EQ(d->exec(), QDialog::Rejected);
            EXPECT_TRUE(escape.stuck.empty());
            EXPECT_EQ(escape.seen.size(), 1u);
        }
        EXPECT_FALSE(d->isVisible());
        // The close button sends the window a close request.
        QTimer::singleShot(0, d, [d] { d->close(); });
        QTimer::singleShot(2000, d, [d] {
            if (d->isVisible()) d->done(42);
        });
        EXPECT_EQ(d->exec(), QDialog::Rejected);
        EXPECT_FALSE(d->isVisible());
    }
}

TEST_P(FamilyDialogsTest, ACommandWhoseDialogIsEscapedChangesNothing) {
    // The commands of the menus that show a dialog (files, settings, the
    // calculation, statistics, steady state, about).
    const char* const commands[] = {"N2",  "N32", "N24", "N20", "N66", "N21", "N30", "N29", "N34",
                                    "N7",  "N31", "N8",  "N13", "N26", "N17", "N9",  "N53", "N67",
                                    "N23", "N36", "N37", "N45", "N46", "N18", "N35", "N44"};
    int shown = 0;
    for (const char* name : commands) {
        QAction* item = form->MenuItem(name);
        if (!item || !item->isEnabled() || !item->isVisible()) continue;
        SCOPED_TRACE(std::string(name) + " «" + item->text().toStdString() + "»");
        const auto before = State();
        TEscaper escape;
        item->trigger();
        Settle();
        EXPECT_TRUE(escape.stuck.empty());
        shown += static_cast<int>(!escape.seen.empty());
        const auto after = State();
        std::string changed;
        for (const auto& [file, bytes] : after) {
            // The statistics set-up reads the window's settings through this
            // file, written before the dialog shows.
            if (file == "StatisticParameters.txt") continue;
            if (!before.count(file) || before.at(file) != bytes) changed += " " + file;
        }
        for (const auto& [file, bytes] : before)
            if (!after.count(file)) changed += " -" + file;
        EXPECT_EQ(changed, "");
    }
    EXPECT_GE(shown, 15);
}

INSTANTIATE_TEST_SUITE_P(Solvers, FamilyDialogsTest, ::testing::Values(Program::Gas, Program::Classic, Program::Heat),
                         NameOf);
