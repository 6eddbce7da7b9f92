/*
 * Drives commands that would replace or close an editor's region through six situations of saved
 * and unsaved work, then compares the question asked, the command's progress and the bytes on disk
 * with what each situation calls for. CheckReplacingCommands remakes the region for each pair,
 * saves and paints it as needed, sets the answer and fires the command. Meanwhile a TDialogRefuser
 * rejects the modal dialogs, and its notes tell some commands whether they went on. The example
 * files are written first, because the example commands load them.
 */
#include "tests/editor/window/UnsavedRegionCases.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "editor/dialogs/CreateForm.h"
#include "platform/qt/WindowKit.h"

namespace editor::testing {

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// All but Unchanged paint after the save. Save, SaveFails and SaveAsCancelled all answer Yes and
// differ in the name the region has at that moment.
enum class TState { Unchanged, Cancel, DontSave, Save, SaveFails, SaveAsCancelled };

const std::pair<TState, const char*> kStates[] = {
    {TState::Unchanged, "unchanged"}, {TState::Cancel, "cancel"},         {TState::DontSave, "don't save"},
    {TState::Save, "save"},           {TState::SaveFails, "save fails"}, {TState::SaveAsCancelled, "save as cancelled"},
};
}  // namespace

TDialogRefuser::TDialogRefuser() {
    timer_.setInterval(2);
    // A modal dialog's own event loop still runs timers, so the tick comes while the firing
    // command waits in that dialog, and rejecting it lets the command return.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog not yet visible is left for a later tick; once rejected it is hidden, so it is
        // noted once per showing.
        if (!d || !d->isVisible()) return;
        if (auto* f = qobject_cast<QFileDialog*>(d))
            shown_.push_back(f->acceptMode() == QFileDialog::AcceptOpen ? "open" : "save");
        else if (dynamic_cast<TCreateForm*>(d))
            shown_.push_back("create");
        else
            shown_.push_back(d->metaObject()->className());
        d->reject();
    });
    timer_.start();
}

bool TDialogRefuser::Saw(const std::string& kind) const {
    return std::find(shown_.begin(), shown_.end(), kind) != shown_.end();
}

std::vector<TReplacingCommand> EditorReplacingCommands(const TForm1& form) {
    const auto sawDialog = [](const char* kind) {
        return [kind](const TForm1&, const TDialogRefuser& d) { return d.Saw(kind); };
    };
    const auto closed = [](const TForm1& f, const TDialogRefuser&) { return !f.isVisible(); };
    std::vector<TReplacingCommand> commands = {
        {"Создать область", [](TForm1& f) { f.MenuItem("N19")->trigger(); }, sawDialog("create")},
        {"Открыть", [](TForm1& f) { f.MenuItem("N6")->trigger(); }, sawDialog("open")},
        {"Выход", [](TForm1& f) { f.MenuItem("N3")->trigger(); }, closed},
        {"the close box", [](TForm1& f) { f.close(); }, closed},
    };
    for (const platform::TExampleLink& e : form.Data().Examples) {
        // The path is worked out now and kept by value, as is the label number, so the lambdas do
        // not refer to the loop's variables. The region has another name when the command fires,
        // so a match afterwards means the example was loaded.
        const std::string file = (form.ExamplesPath() / e.File).string();
        commands.push_back({"example " + e.File, [n = e.Label](TForm1& f) { f.Label(n)->OnClick(); },
                            [file](const TForm1& f, const TDialogRefuser&) { return f.RegionName == file; }});
    }
    return commands;
}

// The type at index 0, or no choice at all, is moved to index 1 first. A failed assertion here
// leaves only this function, so the caller checks RegionChanged itself.
void PaintLine(TForm1& form) {
    if (form.ComboBox1->currentIndex() < 1) form.ComboBox1->setCurrentIndex(1);
    form.BeginCommand(1).CommitLine(1, form.GetNx(), 2, 2, 1);
    form.FullRedraw();
    ASSERT_GT(form.Operations->NumberOperations(), 0);
}

void CheckReplacingCommands(TForm1& form, testsupport::MessageCapture& messages, const fs::path& folder,
                            const std::function<void()>& remake, const std::vector<TReplacingCommand>& commands) {
    const std::string extension = form.Data().Extension;
    const fs::path file = folder / ("work" + extension);
    // The examples are small regions of this editor saved under their names.
    remake();
    fs::create_directories(form.ExamplesPath());
    for (const platform::TExampleLink& e : form.Data().Examples) {
        form.RegionName = (form.ExamplesPath() / e.File).string();
        form.RegionNameActive = true;
        ASSERT_TRUE(form.SaveRegionFile());
    }
    for (const TReplacingCommand& c : commands)
        for (const auto& [s, stateName] : kStates) {
            SCOPED_TRACE(c.name + ", " + stateName);
            // The exit or close of the pair before may have hidden the window.
            if (!form.isVisible()) form.show();
            remake();
            // Without a name, answering Yes has to go through the name dialog, which the refuser
            // then cancels.
            const bool named = s != TState::SaveAsCancelled;
            form.RegionName = named ? file.string() : std::string();
            form.RegionNameActive = named;
            if (named) {
                ASSERT_TRUE(form.SaveRegionFile());
            }
            // Read after the save and before the painting, so a later save of the painting must
            // differ from it. For SaveAsCancelled it is what an earlier state left in the file.
            const std::string saved = Contents(file);
            if (s != TState::Unchanged) PaintLine(form);
            ASSERT_EQ(form.RegionChanged(), s != TState::Unchanged);
            // Renamed only after the good save: the folder "gone" is not created here, so the
            // write fails while the work file keeps its bytes.
            if (s == TState::SaveFails) form.RegionName = (folder / "gone" / ("work" + extension)).string();
            // Kept for comparing addresses only; a command that goes on may free this region, so
            // it must not be dereferenced.
            const TRegionCell* region = form.Region.get();
            messages.Clear();
            if (s != TState::Unchanged)
                messages.Answer(s == TState::Cancel     ? platform::Answer::Cancel
                                : s == TState::DontSave ? platform::Answer::No
                                                        : platform::Answer::Yes);
            bool wentOn = false;
            {
                // The refuser must be alive while the command runs and while wentOn reads its
                // notes; the block ends it before the remaining checks.
                TDialogRefuser dialogs;
                c.fire(form);
                QApplication::processEvents();
                wentOn = c.wentOn(form, dialogs);
                if (s == TState::SaveAsCancelled) {
                    EXPECT_TRUE(dialogs.Saw("save"));
                }
            }
            std::vector<std::string> questions;
            // Messages with other buttons are not the question, so they are left out of the count.
            for (const testsupport::CapturedMessage& m : messages.All())
                if (m.buttons == platform::Buttons::SaveDiscardCancel) questions.push_back(m.text);
            // The question gives the file name without its folder, so with the extension ".dhp"
            // both the work file and the one under "gone" are expected as "work.dhp".
            const std::string name =
                s == TState::SaveFails ? "work" + extension : named ? file.filename().string() : std::string();
            if (s == TState::Unchanged) {
                EXPECT_TRUE(questions.empty());
            } else {
                EXPECT_EQ(questions, std::vector<std::string>{name.empty()
                                                                  ? "Сохранить изменения в новой области?"
                                                                  : "Сохранить изменения в области " + name + "?"});
            }
            const bool goesOn = s == TState::Unchanged || s == TState::DontSave || s == TState::Save;
            EXPECT_EQ(wentOn, goesOn);
            // A command that was held back must leave the same region object, still marked as
            // changed, in a window still open.
            if (!goesOn) {
                EXPECT_EQ(form.Region.get(), region);
                EXPECT_TRUE(form.RegionChanged());
                EXPECT_TRUE(form.isVisible());
            }
            if (s == TState::Save) {
                EXPECT_NE(Contents(file), saved);
            } else {
                EXPECT_EQ(Contents(file), saved);
            }
        }
    // The last command may have closed the window; the caller gets it back shown.
    if (!form.isVisible()) form.show();
}

}  // namespace editor::testing
