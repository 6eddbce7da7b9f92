#pragma once
// Every command that replaces a many-body window's system, and the close, on
// an unchanged system and on one whose body was dragged by hand, with each
// answer to the question "Сохранить изменения в системе …?". Shared by the
// many-body windows' tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/FileDialog.h"
#include "tests/gravitation/window/SaveAfterReplace.h"
#include "tests/support/TestSupport.h"

namespace unsavedsystem {

// The system as a command found it.
struct TBefore {
    int bodies = 0;
    double firstX = 0;  // the first moving body's x
    bool named = false;  // from a file
};

template <class Form>
struct TReplacingCommand {
    std::string name;
    std::function<void(Form&)> fire;
    // Whether the command went on, given the file dialogs it asked (by name)
    // and the system before it.
    std::function<bool(const Form&, const std::vector<std::string>& asked, TBefore before)> wentOn;
};

template <class Form>
int Bodies(const Form& f) {
    return f.System.NumberMovePoints + f.System.NumberStatPoints;
}

// "Новая система", "Открыть", the start panel's ready system and its open
// link, "Выход" and the close box.
template <class Form>
std::vector<TReplacingCommand<Form>> ReplacingCommands() {
    const auto asked = [](const char* dialog) {
        return [dialog](const Form&, const std::vector<std::string>& a, TBefore) {
            return std::find(a.begin(), a.end(), dialog) != a.end();
        };
    };
    const auto closed = [](const Form& f, const std::vector<std::string>&, TBefore) { return !f.isVisible(); };
    return {
        {"Новая система", [](Form& f) { qobject_cast<QToolButton*>(f.Tool("ToolButton1"))->click(); },
         [](const Form& f, const std::vector<std::string>&, TBefore) { return Bodies(f) == 0; }},
        {"Открыть", [](Form& f) { qobject_cast<QToolButton*>(f.Tool("ToolButton2"))->click(); },
         asked("OpenDialog1")},
        {"the start panel's open link", [](Form& f) { f.OperatioForm->OnOpen(); }, asked("OpenDialog1")},
        {"the start panel's first system", [](Form& f) { f.OperatioForm->OnPreset(0); },
         [](const Form& f, const std::vector<std::string>&, TBefore before) {
             // A ready system comes from no file; the dragged body goes back.
             return before.named ? !f.RegionNameActive
                                 : Bodies(f) != before.bodies || f.System.MovePoints[1].x != before.firstX;
         }},
        {"Выход", [](Form& f) { f.Menu("N61")->trigger(); }, closed},
        {"the close box", [](Form& f) { f.close(); }, closed},
    };
}

enum class TState { Unchanged, Cancel, DontSave, Save, SaveFails, SaveAsCancelled };

// `f` is a shown window whose start panel's system 1 has a moving body;
// `extension` that of its system files.
template <class Form>
void CheckReplacingCommands(Form& f, testsupport::MessageCapture& messages, const std::filesystem::path& folder,
                            const std::string& extension, const std::vector<TReplacingCommand<Form>>& commands) {
    const std::filesystem::path file = folder / ("work" + extension);
    std::vector<std::string> asked;
    std::optional<std::filesystem::path> answer;
    f.ExecFileDialog = [&](platform::FileDialog* d) {
        asked.push_back(d->objectName().toStdString());
        return answer;
    };
    const std::pair<TState, const char*> states[] = {
        {TState::Unchanged, "unchanged"},   {TState::Cancel, "cancel"},         {TState::DontSave, "don't save"},
        {TState::Save, "save"},             {TState::SaveFails, "save fails"}, {TState::SaveAsCancelled, "save as cancelled"},
    };
    for (const TReplacingCommand<Form>& c : commands)
        for (const auto& [s, stateName] : states) {
            SCOPED_TRACE(c.name + ", " + stateName);
            if (!f.isVisible()) f.show();
            f.SystemEdited.Clear();
            f.OperatioForm->OnPreset(1);
            ASSERT_GT(f.System.NumberMovePoints, 0);
            const bool named = s != TState::SaveAsCancelled;
            if (named) {
                answer = file;
                ASSERT_TRUE(f.SaveSystemAs());
            }
            const std::string saved = saveafterreplace::Bytes(file);
            // A body dragged by hand.
            if (s != TState::Unchanged) f.DragBody(1, {f.System.MovePoints[1].x + 0.5, f.System.MovePoints[1].y});
            ASSERT_EQ(f.SystemEdited.IsSet(), s != TState::Unchanged);
            if (s == TState::SaveFails) f.RegionName = folder / "gone" / ("work" + extension);
            const TBefore before{Bodies(f), static_cast<double>(f.System.MovePoints[1].x), f.RegionNameActive};
            answer.reset();
            asked.clear();
            messages.Clear();
            if (s != TState::Unchanged)
                messages.Answer(s == TState::Cancel     ? platform::Answer::Cancel
                                : s == TState::DontSave ? platform::Answer::No
                                                        : platform::Answer::Yes);
            c.fire(f);
            QApplication::processEvents();
            std::vector<std::string> questions;
            for (const testsupport::CapturedMessage& m : messages.All())
                if (m.buttons == platform::Buttons::SaveDiscardCancel) questions.push_back(m.text);
            if (s == TState::Unchanged) {
                EXPECT_TRUE(questions.empty());
            } else {
                EXPECT_EQ(questions, std::vector<std::string>{named ? "Сохранить изменения в системе work" +
                                                                          extension + "?"
                                                                    : "Сохранить изменения в новой системе?"});
            }
            const bool goesOn = s == TState::Unchanged || s == TState::DontSave || s == TState::Save;
            EXPECT_EQ(c.wentOn(f, asked, before), goesOn);
            if (s == TState::SaveAsCancelled) {
                EXPECT_EQ(asked.front(), "SaveDialog1");
            }
            if (!goesOn) {
                EXPECT_EQ(Bodies(f), before.bodies);
                EXPECT_EQ(f.System.MovePoints[1].x, before.firstX);
                EXPECT_TRUE(f.SystemEdited.IsSet());
                EXPECT_TRUE(f.isVisible());
            }
            if (s == TState::Save) {
                EXPECT_NE(saveafterreplace::Bytes(file), saved);
            } else {
                EXPECT_EQ(saveafterreplace::Bytes(file), saved);
            }
        }
    if (!f.isVisible()) f.show();
}

}  // namespace unsavedsystem
