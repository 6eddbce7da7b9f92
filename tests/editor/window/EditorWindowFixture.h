#pragma once
// The editor's main window with every window its program makes, in a fresh
// working folder that holds a start folder below a suite folder.
#include <QApplication>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

#include "editor/window/EditorProgram.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TestSupport.h"

namespace editor::testing {

// Runs `act` on the next modal dialog of type T (then closes it if still
// open); dialogs of other types shown before it are left alone.
template <class T>
void When(std::function<void(T&)> act) {
    testsupport::WhenModal([act = std::move(act)](QWidget& w) {
        auto* d = dynamic_cast<T*>(&w);
        if (!d) return false;
        act(*d);
        if (d->isVisible()) d->reject();
        return true;
    });
}

class EditorWindowTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Open();

public:
    static void Settle(int ms = 0);

protected:
    // A region made as the new-region dialog makes it: flat (Nz 1) or spatial.
    void NewRegion(int dimension, int nx = 8, int ny = 6, int nz = 4);
    // Runs `act` on the next modal dialog shown (then closes it if still open).
public:
    static void OnModal(std::function<void(QDialog&)> act);
    // Answers the next file dialog with `path`, replacing without asking.
    static void AnswerFile(const std::filesystem::path& path);

protected:
    testsupport::MessageCapture messages;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TEditorProgramWindows> windows;
};

}  // namespace editor::testing
