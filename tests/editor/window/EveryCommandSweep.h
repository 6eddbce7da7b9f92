#pragma once
// Every command of an editor's window, the way a curious user reaches it:
// every enabled tool button, menu item, side-column control and start-page
// link, and the commands no control binds; every modal dialog cancelled or
// confirmed with what it shows (a count prompt shown empty with 2), file
// dialogs cancelled or given a name in the working folder, and a few
// presses, drags and releases over the picture after each tool button.
// After each command the grid keeps its sizes (and the automaton's blocks
// match them), the journal stays inside the grid and every condition value
// is finite. The automaton editors and the geometry editors run it alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/views/EditorDvigFormUnit.h"
#include "editor/views/Grafic3dUnitForm2.h"
#include "platform/Numbers.h"
#include "platform/qt/UpDown.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/Gestures.h"

namespace editor::testing {

// A window calling the sweep between the steps of its run.
template <class Form>
class TSweepForm : public Form {
public:
    std::function<void()> BetweenSteps;
    void Step() override {
        Form::Step();
        if (BetweenSteps) BetweenSteps();
    }
};

class EveryCommandSweep : public EditorWindowTest {
protected:
    struct TCommand {
        std::string name;
        std::function<bool()> reachable;  // enabled and shown now
        std::function<void()> fire;
        bool tool = false;  // a tool button: the mouse follows
    };

    // The window of `Form` shown with its program's windows (`Windows`, made
    // for the window as its program makes them); the dialogs answered from
    // now on (confirmed when `ok`); `fresh`: no region comes.
    template <class Form, class Windows = TEditorProgramWindows>
    void OpenSweep(bool ok, bool running, bool fresh) {
        ok_ = ok;
        running_ = running;
        fresh_ = fresh;
        auto made = std::make_unique<TSweepForm<Form>>();
        betweenSteps_ = &made->BetweenSteps;
        form = std::move(made);
        form->Initialise();
        if constexpr (std::is_same_v<Windows, TEditorProgramWindows>)
            windows = std::make_unique<TEditorProgramWindows>(*form);
        else
            programWindows_ = std::make_shared<Windows>(static_cast<Form&>(*form));
        form->resize(1000, 700);
        form->show();
        Settle(20);
        answerer_ = new QTimer;
        answerer_->setInterval(2);
        QObject::connect(answerer_, &QTimer::timeout, [this] { AnswerDialog(); });
        answerer_->start();
    }
    void TearDown() override {
        delete answerer_;
        answerer_ = nullptr;
        programWindows_.reset();
        EditorWindowTest::TearDown();
    }
    // The automaton's blocks follow the grid's sizes.
    virtual bool ChecksBlocks() const { return true; }
    // The click labels of the side column and the start page.
    virtual std::vector<int> LabelNumbers() const { return {2, 5, 7, 8, 17, 18, 21, 4, 20}; }

    // A modal dialog gets the stage's answer; one that keeps coming back
    // after "Ok" (a refused field) is cancelled.
    void AnswerDialog() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (++dialogs_ > 40) {
            ADD_FAILURE() << "a dialog keeps coming back after " << current_;
            d->reject();
            return;
        }
        if (!ok_ || dialogs_ > 20) {
            d->reject();
            return;
        }
        if (auto* f = qobject_cast<QFileDialog*>(d)) {
            f->setOption(QFileDialog::DontConfirmOverwrite);
            QString ext = f->nameFilters().value(0);
            const int star = ext.lastIndexOf(QLatin1String("*."));
            ext = star < 0 ? QString() : ext.mid(star + 1).remove(QLatin1Char(')'));
            const QString name = QString::fromStdString((Folder() / "monkey").string()) + ext;
            // Only what an earlier command saved can be opened.
            if (f->acceptMode() == QFileDialog::AcceptOpen && !QFileInfo::exists(name)) {
                f->reject();
                return;
            }
            f->selectFile(name);
            static_cast<QDialog*>(f)->accept();
            return;
        }
        // A count prompt shown empty gets a count, so the adds and shifts act.
        if (d->objectName() == QLatin1String("EditValueForm"))
            if (auto* e = d->findChild<QLineEdit*>("Edit1"); e && e->text().isEmpty()) e->setText(QStringLiteral("2"));
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            const QString t = b->text();
            if (b->isVisible() && b->isEnabled() &&
                (t == QLatin1String("Ok") || t == QLatin1String("OK") || t == QString::fromUtf8("Установить") ||
                 t == QString::fromUtf8("Применить"))) {
                b->click();
                return;
            }
        }
        d->accept();
    }

    ::testing::AssertionResult Consistent() const {
        const TRegionCell& r = *form->Region;
        if (!r.Pole.Empty()) {
            if (r.Pole.SizeX() != r.Nx + 4 || r.Pole.SizeY() != r.Ny + 4 || r.Pole.SizeZ() != r.Nz + 4)
                return ::testing::AssertionFailure() << "grid entries off its sizes after " << current_;
            const auto half = [](int n) { return static_cast<int>(platform::Round(n / 2.0)); };
            if (ChecksBlocks() && (r.MNx != half(r.Nx) || r.MNy != half(r.Ny)))
                return ::testing::AssertionFailure() << "blocks " << r.MNx << " x " << r.MNy << " for "
                                                   << r.Nx << " x " << r.Ny << " after " << current_;
        }
        // The renderer's marking planes follow the sizes.
        const TGraphSection& g = *form->GraphSection;
        if (form->Loaded() && (g.MarkingPlaneZ.N1() != r.Nx || g.MarkingPlaneZ.N2() != r.Ny ||
                               g.MarkingPlaneX.N1() != r.Ny || g.MarkingPlaneX.N2() != r.Nz))
            return ::testing::AssertionFailure() << "marking planes off the sizes after " << current_;
        for (const OperAct& a : form->Operations->Operations())
            if (a.x < 1 || a.y < 1 || a.z < 1 || a.x > r.Nx || a.y > r.Ny || a.z > r.Nz)
                return ::testing::AssertionFailure() << "journal record outside the grid after " << current_;
        for (const auto* list : {&r.SimpleConditions, &r.InletConditions, &r.OutletConditions,
                                 &r.InletOutletConditions})
            for (const TFullCondition& c : *list)
                for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R})
                    if (!std::isfinite(v)) return ::testing::AssertionFailure() << "condition not finite after " << current_;
        for (int a = 1; a <= 3; ++a)
            if (form->UpDown(a)->Max() < 1)
                return ::testing::AssertionFailure() << "section limit below 1 after " << current_;
        return ::testing::AssertionSuccess();
    }

    void Gestures(QWidget* box) {
        testsupport::PlayGestures(box, testsupport::PictureGestures(box), [this] { return static_cast<bool>(Consistent()); });
    }

    std::vector<TCommand> Commands() {
        std::vector<TCommand> all;
        const auto shown = [this](QWidget* w) { return w->isEnabled() && w->isVisibleTo(form.get()); };
        for (auto* bar : {form->ToolBar1, form->ToolBar2})
            for (QToolButton* b : bar->findChildren<QToolButton*>())
                if (b->objectName().startsWith(QLatin1String("ToolButton")))
                    all.push_back({b->objectName().toStdString(), [b, shown] { return shown(b); }, [b] { b->click(); },
                                   true});
        for (QAction* a : form->menuBar()->findChildren<QAction*>()) {
            if (a->menu() || a->isSeparator() || a->objectName().isEmpty() || a->objectName() == QLatin1String("N3"))
                continue;
            all.push_back({a->objectName().toStdString(), [a] { return a->isEnabled() && a->isVisible(); },
                           [a] { a->trigger(); }});
        }
        for (QPushButton* b : {form->Button1, form->Button2, form->Button3, form->BitBtn4})
            all.push_back({b->objectName().toStdString(), [b, shown] { return shown(b); }, [b] { b->click(); }});
        for (int n : {1, 2, 3, 6}) {
            platform::UpDown* u = form->UpDown(n);
            all.push_back({"UpDown" + std::to_string(n), [u, shown] { return shown(u); }, [u] {
                               u->UpButton()->click();
                               u->DownButton()->click();
                           }});
        }
        for (int n : LabelNumbers())
            if (TClickLabel* l = form->Label(n))
                all.push_back({"Label" + std::to_string(n), [l, shown] { return shown(l) && l->OnClick != nullptr; },
                               [l] { l->OnClick(); }});
        // The commands no control of this window binds.
        const auto loaded = [this] { return form->Loaded(); };
        const std::pair<const char*, std::function<void()>> unbound[] = {
            {"N40Click", [this] { form->N40Click(); }},
            {"External1Click", [this] { form->External1Click(); }},
            {"CalculationDatatxt1Click", [this] { form->CalculationDatatxt1Click(); }},
            {"N56Click", [this] { form->SetMarking3D(true); }},
            {"N52Click", [this] { form->SetMarking3D(false); }},
            {"Label12Click", [this] { form->Label12Click(); }},
            {"SaveCalculationFile", [this] { form->SaveCalculationFile(); }},
            {"SaveParallelCalculationFiles", [this] { form->SaveParallelCalculationFiles(); }},
            {"Refresh3DVectors", [this] { form->Refresh3DVectors(); }},
            {"Button4Click", [this] { form->Button4Click(); }},
            {"AddCellsTop", [this] { form->AddCellsTop(); }},
            {"AddCellsBottom", [this] { form->AddCellsBottom(); }},
        };
        for (const auto& [name, fire] : unbound) all.push_back({name, loaded, fire});
        return all;
    }

    // The windows a command names and may open (by object name); no
    // command opens any other.
    virtual std::map<std::string, std::set<std::string>> NamedWindows() const {
        return {{"ToolButton31", {"EditorDvigForm"}},
                {"ToolButton34", {"Grafic3dForm"}},
                {"ToolButton25", {"BufferStatisticForm"}},
                {"Label12", {"TypeNullBoundConditionForm"}},
                {"Label12Click", {"TypeNullBoundConditionForm"}},
                {"N55", {"VisStatParForm"}},
                {"N11", {"DiscriptionModelForm"}},
                {"N12", {"DiscriptionModelForm"}},
                {"Label20", {"DiscriptionModelForm"}},
                // The viewing tool's cell inspector.
                {"the mouse", {"ScanerForm"}}};
    }
    // The top-level windows shown now, the main window, menus and tips apart.
    std::set<std::string> ShownWindows() const {
        std::set<std::string> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == form.get() || !w->isVisible() || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip)
                continue;
            shown.insert(w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                   : w->objectName().toStdString());
        }
        return shown;
    }
    // Every window that came with the command is one it names.
    void CheckWindows(const std::string& command, const std::set<std::string>& before, bool mouse) {
        const std::map<std::string, std::set<std::string>> named = NamedWindows();
        std::set<std::string> allowed;
        for (const std::string& key : {command, std::string(mouse ? "the mouse" : "")})
            if (const auto it = named.find(key); it != named.end()) allowed.insert(it->second.begin(), it->second.end());
        for (const std::string& w : ShownWindows())
            if (!before.count(w) && !allowed.count(w))
                ADD_FAILURE() << current_ << " opened the window " << w;
    }

    void Fire(const TCommand& c) {
        if (!c.reachable()) return;
        current_ = c.name;
        dialogs_ = 0;
        ++fired_;
        if (std::getenv("QUORVANE_SWEEP_TRACE")) std::fprintf(stderr, "sweep: %s\n", c.name.c_str());
        std::set<std::string> before = ShownWindows();
        c.fire();
        QApplication::processEvents();
        CheckWindows(c.name, before, false);
        ASSERT_TRUE(Consistent());
        if (c.tool && form->isVisible()) {
            current_ = c.name + " and the mouse";
            before = ShownWindows();
            Gestures(form->PaintBox1);
            ASSERT_TRUE(Consistent());
            // The 3-D views the button may have opened take the mouse too.
            for (common::TFormDvig* v : {static_cast<common::TFormDvig*>(form->EditorDvigForm()),
                                         static_cast<common::TFormDvig*>(form->Grafic3dForm())})
                if (v && v->isVisible()) Gestures(v->PaintBox1);
            QApplication::processEvents();
            CheckWindows(c.name, before, true);
            ASSERT_TRUE(Consistent());
        }
    }

    void RunSweep() {
        const std::vector<TCommand> commands = Commands();
        ASSERT_GT(commands.size(), 80u);
        if (!running_) {
            // A run a command starts makes a few steps and stops.
            int steps = 0;
            *betweenSteps_ = [&] {
                if (++steps % 3 == 0) form->ToolButton(13)->click();
            };
            for (const TCommand& c : commands) {
                Fire(c);
                if (HasFatalFailure()) return;
            }
        } else {
            std::size_t next = 0;
            *betweenSteps_ = [&] {
                if (next < commands.size() && !HasFatalFailure()) {
                    ++stepsWithCommand_;
                    Fire(commands[next++]);
                } else {
                    form->ToolButton(13)->click();
                }
            };
            while (next < commands.size() && !HasFatalFailure()) {
                const std::size_t before = next;
                QToolButton* run = form->ToolButton(12);
                if (run && run->isEnabled() && run->isVisibleTo(form.get()) && form->Loaded())
                    run->click();
                // Without a run (a fresh window, a run stopped at once) the
                // commands come one by one.
                if (next == before) Fire(commands[next++]);
            }
            *betweenSteps_ = nullptr;
            if (form->Loaded() && !fresh_) {
                EXPECT_GT(stepsWithCommand_, 0);
            }
        }
        if (HasFatalFailure()) return;
        // A fresh window offers creating, opening, the examples and the help.
        EXPECT_GT(fired_, fresh_ ? 10 : static_cast<int>(commands.size()) / 3);
        // Leaving ends a run.
        current_ = "N3";
        form->MenuItem("N3")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Consistent());
        EXPECT_FALSE(form->Running());
    }

    testsupport::TLinkCatcher links;
    QTimer* answerer_ = nullptr;
    // The windows of a program that makes its own (the heat geometry editor).
    std::shared_ptr<void> programWindows_;
    std::function<void()>* betweenSteps_ = nullptr;
    bool ok_ = false, running_ = false, fresh_ = false;
    int dialogs_ = 0, fired_ = 0, stepsWithCommand_ = 0;
    std::string current_ = "start";
};

}  // namespace editor::testing
