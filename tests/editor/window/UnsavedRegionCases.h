#pragma once
// Every command that replaces an editor's region, and the close, on an
// unchanged region and on a changed one with each answer to the question
// "Сохранить изменения в области …?".
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/window/Unit1.h"
#include "tests/support/TestSupport.h"

namespace editor::testing {

// Turns down every modal dialog shown while it lives, noting each: "open"
// and "save" for the file dialogs, "create" for the new-region dialog.
class TDialogRefuser {
public:
    TDialogRefuser();
    bool Saw(const std::string& kind) const;

private:
    std::vector<std::string> shown_;
    QTimer timer_;
};

struct TReplacingCommand {
    std::string name;
    std::function<void(TForm1&)> fire;
    // Whether the command went on: its dialog shown, its region loaded,
    // the window closed.
    std::function<bool(const TForm1&, const TDialogRefuser&)> wentOn;
};

// "Создать область", "Открыть", each example link of the start page,
// "Выход" and the window's close box.
std::vector<TReplacingCommand> EditorReplacingCommands(const TForm1& form);

// Runs each command on the window's region as `remake` makes it anew:
// unchanged (no question, the command goes on) and painted since its save,
// answered Cancel, Don't save, Save, Save that fails and Save with the name
// dialog cancelled (the region, its file and the window stay unless the
// command went on; Save writes the painting first).
void CheckReplacingCommands(TForm1& form, testsupport::MessageCapture& messages, const std::filesystem::path& folder,
                            const std::function<void()>& remake, const std::vector<TReplacingCommand>& commands);

// A line of cells painted with the type chosen, through the undo journal.
void PaintLine(TForm1& form);

}  // namespace editor::testing
