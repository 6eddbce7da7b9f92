#pragma once
// Every command of a many-body window, the way a curious user reaches it:
// every enabled tool button and menu item in turn on a fresh window, on a
// start-panel system and between the steps of its run, every modal dialog
// answered "cancel" or "Ok" with what it shows, file dialogs cancelled or
// given a name in the working folder, and a few presses, drags and
// releases over the picture after each button (so with every mouse tool).
// After each of them the bodies must stay within their tables and finite.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gravitation/view/ViewGeometry.h"
#include "platform/qt/FileDialog.h"
#include "tests/support/Gestures.h"
#include "tests/support/TestSupport.h"

namespace everycommand {

using testsupport::TLinkCatcher;

enum class TAnswer { Cancel, Ok };

// A preset number (-1: a fresh window), whether the commands come while it
// runs, and how the dialogs are answered.
using TStage = std::tuple<int, bool, TAnswer>;

inline std::string StageName(const testing::TestParamInfo<TStage>& info) {
    const auto [preset, running, answer] = info.param;
    std::string name = preset < 0 ? "Fresh" : "Preset" + std::to_string(preset);
    name += running ? "Running" : "Still";
    name += answer == TAnswer::Ok ? "Ok" : "Cancel";
    return name;
}

// The stages of a program with `presets` start-panel systems.
inline auto Stages(int presets) {
    return testing::Combine(testing::Range(-1, presets), testing::Bool(),
                            testing::Values(TAnswer::Cancel, TAnswer::Ok));
}

// The extension of the first mask of a filter ("Файлы *.pl3d|*.pl3d").
inline std::string FilterExtension(const std::string& filter) {
    const auto bar = filter.rfind('|');
    const std::string mask = bar == std::string::npos ? filter : filter.substr(bar + 1);
    const auto dot = mask.rfind('.');
    return dot == std::string::npos ? std::string() : mask.substr(dot);
}

template <class Form>
class TEveryCommandTest : public testsupport::TempFolderTest, public testing::WithParamInterface<TStage> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const auto [preset, running, answer] = GetParam();
        preset_ = preset;
        running_ = running;
        answer_ = answer;
        messages = std::make_unique<testsupport::MessageCapture>(answer == TAnswer::Ok ? platform::Answer::Yes
                                                                                       : platform::Answer::No);
        f = std::make_unique<Form>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        f->ExecDialog = [this](QDialog*) {
            // A dialog shown again and again after "Ok" would hold the user.
            if (++dialogsThisCommand_ > 20) {
                ADD_FAILURE() << "a dialog keeps coming back after " << current_;
                return int(QDialog::Rejected);
            }
            return answer_ == TAnswer::Ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        f->ExecFileDialog = [this](platform::FileDialog* d) -> std::optional<std::filesystem::path> {
            if (answer_ == TAnswer::Cancel) return std::nullopt;
            return Folder() / ("monkey" + FilterExtension(d->Filter()));
        };
        // A run started by a command makes a few steps and pauses.
        f->Control.Pump = [this] {
            QApplication::processEvents();
            if (++passes_ >= 3) f->PauseCalculation();
        };
    }
    void TearDown() override {
        f.reset();
        messages.reset();
        TempFolderTest::TearDown();
    }

    // The bodies stay within their tables and finite.
    testing::AssertionResult Consistent() const {
        const auto& s = f->System;
        const auto moving = static_cast<std::size_t>(s.NumberMovePoints);
        const auto stationary = static_cast<std::size_t>(s.NumberStatPoints);
        if (s.NumberMovePoints < 0 || s.NumberStatPoints < 0)
            return testing::AssertionFailure() << "negative count after " << current_;
        if (s.MovePoints.size() <= moving || s.MovePointsVel.size() <= moving || s.MovePointsMass.size() <= moving ||
            s.MovePointsR.size() <= moving || s.MovePointsNames.size() <= moving)
            return testing::AssertionFailure()
                   << s.NumberMovePoints << " moving bodies beyond the tables after " << current_;
        if (s.StatPoints.size() <= stationary || s.StatPointsMass.size() <= stationary ||
            s.StatPointsR.size() <= stationary || s.StatPointsNames.size() <= stationary)
            return testing::AssertionFailure()
                   << s.NumberStatPoints << " stationary bodies beyond the tables after " << current_;
        const auto finite = [](const auto& v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        };
        for (std::size_t i = 1; i <= moving; ++i)
            if (!finite(s.MovePoints[i]) || !finite(s.MovePointsVel[i]) || !std::isfinite(s.MovePointsMass[i]))
                return testing::AssertionFailure() << "moving body " << i << " not finite after " << current_;
        for (std::size_t i = 1; i <= stationary; ++i)
            if (!finite(s.StatPoints[i]) || !std::isfinite(s.StatPointsMass[i]))
                return testing::AssertionFailure() << "stationary body " << i << " not finite after " << current_;
        if (!f->Picture) return testing::AssertionFailure() << "no picture after " << current_;
        return testing::AssertionSuccess();
    }

    // The picture's gestures and, on the first moving body, a drag and a
    // right click (the tools that pick a body take it).
    void Gestures(QWidget* box, gravitation::TViewGeometry& view) {
        std::vector<testsupport::TGesture> gestures = testsupport::PictureGestures(box);
        if (f->System.NumberMovePoints >= 1) {
            const auto& b = f->System.MovePoints[1];
            const auto p = view.DetermDrawCoordinates(b.x, b.y, b.z);
            gestures.push_back({Qt::LeftButton, p.x, p.y, {{p.x + 5, p.y + 3}, {p.x + 25, p.y + 15}}});
            gestures.push_back({Qt::RightButton, p.x, p.y, {}});
        }
        testsupport::PlayGestures(box, gestures, [this] { return static_cast<bool>(Consistent()); });
    }

    // The commands in a fixed order: the tool buttons, then the menu items;
    // leaving the program comes last of all.
    struct TCommand {
        std::string name;
        bool tool;
        int view = -1;  // a further view's slot, or the main window
    };
    std::vector<TCommand> Commands() const {
        std::vector<TCommand> all;
        for (const auto& [name, w] : f->BuiltTools)
            if (qobject_cast<QToolButton*>(w)) all.push_back({name, true});
        for (const auto& [name, a] : f->BuiltMenus)
            if (a && !a->menu() && !a->isSeparator() && name != kExit) all.push_back({name, false});
        return all;
    }
    // The tool buttons of every further view open now.
    std::vector<TCommand> ViewCommands() const {
        std::vector<TCommand> all;
        for (std::size_t k = 0; k < f->AdditionalFormArray.size(); ++k)
            if (const auto& form = f->AdditionalFormArray[k].Form)
                for (const auto& [name, w] : form->BuiltTools)
                    if (qobject_cast<QToolButton*>(w)) all.push_back({name, true, static_cast<int>(k)});
        return all;
    }
    // One command, if the user can reach it now.
    void Fire(const TCommand& c) {
        current_ = c.name;
        dialogsThisCommand_ = 0;
        if (c.view >= 0) {
            // A further view closed by an earlier command has gone.
            if (c.view >= static_cast<int>(f->AdditionalFormArray.size())) return;
            auto& slot = f->AdditionalFormArray[static_cast<std::size_t>(c.view)];
            if (!slot.Form || !slot.Form->isVisible()) return;
            auto* b = qobject_cast<QToolButton*>(slot.Form->Tool(c.name));
            if (!b || !b->isEnabled() || !b->isVisibleTo(slot.Form.get())) return;
            current_ = "view " + std::to_string(c.view) + " " + c.name;
            ++fired_;
            b->click();
            QApplication::processEvents();
            ASSERT_TRUE(Consistent());
            // The button may have closed its view or opened another.
            if (c.view >= static_cast<int>(f->AdditionalFormArray.size())) return;
            const auto& form = f->AdditionalFormArray[static_cast<std::size_t>(c.view)].Form;
            if (!form || !form->isVisible()) return;
            current_ += " and the mouse";
            Gestures(form->PaintBox1, form->View);
        } else if (c.tool) {
            auto* b = qobject_cast<QToolButton*>(f->Tool(c.name));
            if (!b || !b->isEnabled() || !b->isVisibleTo(f.get())) return;
            ++fired_;
            b->click();
            QApplication::processEvents();
            ASSERT_TRUE(Consistent());
            current_ = c.name + " and the mouse";
            Gestures(f->PaintBox1, f->View);
        } else {
            QAction* a = f->Menu(c.name);
            if (!a || !a->isEnabled() || !a->isVisible()) return;
            ++fired_;
            a->trigger();
            QApplication::processEvents();
        }
        ASSERT_TRUE(Consistent());
    }

    // Every command of the list, on a still window or between the steps of
    // a run (a command that ends the run is followed by a fresh start).
    void Sweep(const std::vector<TCommand>& commands) {
        if (!running_) {
            for (const auto& c : commands) {
                passes_ = 0;
                Fire(c);
                if (HasFatalFailure()) return;
            }
            return;
        }
        std::size_t next = 0;
        const int stepsBefore = stepsWithCommand_;
        f->Control.Pump = [this, &commands, &next] {
            QApplication::processEvents();
            if (next < commands.size() && !HasFatalFailure()) {
                ++stepsWithCommand_;
                Fire(commands[next++]);
            } else {
                f->PauseCalculation();
            }
        };
        while (next < commands.size() && !HasFatalFailure()) {
            const std::size_t before = next;
            f->StartCalculation();
            if (next == before) Fire(commands[next++]);
        }
        // A system of the start panel runs while the commands come.
        if (preset_ >= 0 && !HasFatalFailure()) {
            EXPECT_GT(stepsWithCommand_, stepsBefore);
        }
    }

    void RunEveryCommand() {
        if (preset_ >= 0) {
            ASSERT_LT(preset_, static_cast<int>(f->Presets.size()));
            f->ApplyPresetNumber(preset_);
            ASSERT_TRUE(Consistent());
        }
        const auto commands = Commands();
        ASSERT_FALSE(commands.empty());
        Sweep(commands);
        if (HasFatalFailure()) return;
        // Most commands are within reach at every stage.
        EXPECT_GT(fired_, static_cast<int>(commands.size()) / 2);
        // The further views' own buttons and mouse tools, over a view the
        // sweep left open or a fresh one.
        if (f->isVisible()) {
            f->AddAdditionalForm(false, 5);
            QApplication::processEvents();
            const auto views = ViewCommands();
            EXPECT_FALSE(views.empty());
            Sweep(views);
            if (HasFatalFailure()) return;
        }
        // Leaving ends a run and a later start does nothing.
        current_ = kExit;
        if (QAction* exit = f->Menu(kExit)) exit->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Consistent());
        EXPECT_FALSE(f->Control.Action);
    }

    static constexpr const char* kExit = "N61";
    std::unique_ptr<testsupport::MessageCapture> messages;
    TLinkCatcher links;
    std::unique_ptr<Form> f;
    int preset_ = -1;
    bool running_ = false;
    TAnswer answer_ = TAnswer::Cancel;
    int passes_ = 0;
    int dialogsThisCommand_ = 0;
    int fired_ = 0;
    int stepsWithCommand_ = 0;
    std::string current_ = "start";
};

// A menu item and a tool button that carry one text are one command: the
// item changes what the button changes. Each is fired on a fresh window
// holding the same ready system, and the windows are compared after it:
// the buttons' and items' down, checked, enabled and shown states, the
// dialogs asked for, the messages, the windows shown, the caption and the
// picture.
template <class Form>
class TMenuAndButtonTest : public testsupport::TempFolderTest {
protected:
    // A caption without its trailing dots ("Открыть..." is "Открыть").
    static QString Bare(QString text) {
        text = text.trimmed();
        while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026))) text.chop(1);
        return text.trimmed();
    }
    struct TPair {
        std::string menu, tool;
    };
    struct TOutcome {
        std::vector<std::string> lines;
        QImage picture;
    };
    std::unique_ptr<Form> Fresh() {
        auto f = std::make_unique<Form>();
        f->Initialise();
        f->resize(900, 650);
        f->show();
        QApplication::processEvents();
        return f;
    }
    std::vector<TPair> Pairs() {
        const auto f = Fresh();
        std::vector<TPair> pairs;
        for (const auto& [menu, a] : f->BuiltMenus) {
            if (!a || a->menu() || a->isSeparator() || menu == "N61" || Bare(a->text()).isEmpty()) continue;
            for (const auto& [tool, w] : f->BuiltTools)
                if (const auto* b = qobject_cast<QToolButton*>(w); b && Bare(b->toolTip()) == Bare(a->text()))
                    pairs.push_back({menu, tool});
        }
        return pairs;
    }
    TOutcome Fire(const std::string& name, bool tool) {
        testsupport::MessageCapture messages(platform::Answer::No);
        const auto f = Fresh();
        f->OperatioForm->OnPreset(0);
        QApplication::processEvents();
        std::vector<std::string> asked;
        f->ExecDialog = [&asked](QDialog* d) {
            asked.push_back("dialog " + d->objectName().toStdString() + " " + d->windowTitle().toStdString());
            return int(QDialog::Rejected);
        };
        f->ExecFileDialog = [&asked](platform::FileDialog* d) -> std::optional<std::filesystem::path> {
            asked.push_back("file dialog " + d->objectName().toStdString());
            return std::nullopt;
        };
        if (tool)
            qobject_cast<QToolButton*>(f->Tool(name))->click();
        else
            f->Menu(name)->trigger();
        QApplication::processEvents();
        TOutcome o;
        o.lines = asked;
        for (const auto& m : messages.All()) o.lines.push_back("message " + m.text);
        for (const auto& [n, w] : f->BuiltTools)
            if (const auto* b = qobject_cast<QToolButton*>(w))
                o.lines.push_back(n + (b->isChecked() ? " down" : "") + (b->isEnabled() ? "" : " disabled") +
                                  (b->isVisibleTo(f.get()) ? "" : " hidden"));
        for (const auto& [n, a] : f->BuiltMenus)
            if (a && !a->isSeparator())
                o.lines.push_back(n + (a->isChecked() ? " checked" : "") + (a->isEnabled() ? "" : " disabled") +
                                  (a->isVisible() ? "" : " hidden"));
        std::vector<std::string> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f.get() && w->isVisible())
                shown.push_back("shown " + w->objectName().toStdString() + " " + w->windowTitle().toStdString());
        std::sort(shown.begin(), shown.end());
        o.lines.insert(o.lines.end(), shown.begin(), shown.end());
        o.lines.push_back("caption " + f->windowTitle().toStdString());
        o.picture = f->Picture->Screen;
        return o;
    }
    // Every pair; `differ` names the items whose documented effect is not
    // their button's.
    void RunMenuMatchesButton(const std::set<std::string>& differ = {}) {
        const auto pairs = Pairs();
        ASSERT_GT(pairs.size(), 20u);
        int compared = 0;
        for (const auto& p : pairs) {
            if (differ.count(p.menu)) continue;
            // A button or an item the user cannot reach on a fresh window
            // changes nothing there.
            {
                const auto f = Fresh();
                f->OperatioForm->OnPreset(0);
                if (!f->Tool(p.tool)->isEnabled() || !f->Tool(p.tool)->isVisibleTo(f.get()) ||
                    !f->Menu(p.menu)->isEnabled() || !f->Menu(p.menu)->isVisible())
                    continue;
            }
            ++compared;
            SCOPED_TRACE(p.menu + " and " + p.tool);
            const TOutcome byMenu = Fire(p.menu, false), byTool = Fire(p.tool, true);
            auto menuLines = byMenu.lines, toolLines = byTool.lines;
            std::sort(menuLines.begin(), menuLines.end());
            std::sort(toolLines.begin(), toolLines.end());
            std::vector<std::string> onlyMenu, onlyTool;
            std::set_difference(menuLines.begin(), menuLines.end(), toolLines.begin(), toolLines.end(),
                                std::back_inserter(onlyMenu));
            std::set_difference(toolLines.begin(), toolLines.end(), menuLines.begin(), menuLines.end(),
                                std::back_inserter(onlyTool));
            EXPECT_EQ(onlyMenu, onlyTool) << "left: after the menu item only; right: after the button only";
            EXPECT_EQ(byMenu.lines, byTool.lines);
            EXPECT_TRUE(byMenu.picture == byTool.picture);
        }
        EXPECT_GT(compared, 15);
    }
};

}  // namespace everycommand
