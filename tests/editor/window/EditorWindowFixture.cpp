/*
 * Brings up the editor's main window for a test and takes it down again. SetUp makes the working
 * folder the window will start in, Open builds the form and then the program windows that refer to
 * it, and the answers queued through OnModal wait for dialogs that later commands show.
 */
#include "tests/editor/window/EditorWindowFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileDialog>

#include "platform/Paths.h"

namespace editor::testing {

void EditorWindowTest::SetUp() {
    TempFolderTest::SetUp();
    // The program starts in a folder of its own under the suite folder.
    std::filesystem::create_directories(Folder() / "GasAutomaton");
    std::filesystem::current_path(Folder() / "GasAutomaton");
    platform::SetStartFolder(Folder() / "GasAutomaton");
}

void EditorWindowTest::TearDown() {
    if (const int waiting = testsupport::CancelModalAnswers())
        ADD_FAILURE() << waiting << " answer(s) still waiting for a dialog that never came";
    // The program windows were built on *form, so they go first.
    windows.reset();
    form.reset();
    // The process steps back out of GasAutomaton before the base class's own teardown.
    std::filesystem::current_path(Folder());
    TempFolderTest::TearDown();
}

void EditorWindowTest::Open() {
    form = std::make_unique<TForm1>();
    form->Initialise();
    windows = std::make_unique<TEditorProgramWindows>(*form);
    form->resize(1000, 700);
    form->show();
    Settle(20);
}

void EditorWindowTest::NewRegion(int dimension, int nx, int ny, int nz) {
    ASSERT_TRUE(form->CreateRegion(nx, ny, dimension == 2 ? nz : 1, kShellRegion, kAutomatonWall, dimension, 0.1,
                                   0.1, 0.1, 1e-5));
}

void EditorWindowTest::Settle(int ms) {
    QElapsedTimer t;
    t.start();
    // The body runs before the time check, so Settle(0) still processes the pending events once.
    do {
        QApplication::processEvents();
    } while (t.elapsed() < ms);
}

void EditorWindowTest::OnModal(std::function<void(QDialog&)> act) { When<QDialog>(std::move(act)); }

void EditorWindowTest::AnswerFile(const std::filesystem::path& path) {
    OnModal([path](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(f, nullptr);
        f->setOption(QFileDialog::DontConfirmOverwrite);
        f->selectFile(QString::fromStdString(path.string()));
        static_cast<QDialog*>(f)->accept();
    });
}

}  // namespace editor::testing
