/*
 * Drives the geometry editor's window for the tests: it builds and shows the form, fills the
 * new-region dialog as a user would, and puts example and parameter files on disk. A test opens
 * the window first, since the dialog helpers work on the live form.
 */
#include "tests/editor-geometry/window/GeometryWindowFixture.h"

#include <gtest/gtest.h>

#include "editor-geometry/control/GeometryWindowRules.h"
#include "platform/qt/ChoiceControls.h"
#include "tests/support/TestSupport.h"

namespace editor_geometry::testing {

namespace fs = std::filesystem;

void GeometryWindowTest::OpenGeometry(int width, int height) { OpenGeometry(std::make_unique<TForm1>(), width, height); }

void GeometryWindowTest::OpenGeometry(std::unique_ptr<TForm1> made, int width, int height) {
    form = std::move(made);
    form->Initialise();
    // Built from the form, so the form must exist and be initialised by now.
    windows = std::make_unique<editor::TEditorProgramWindows>(*form);
    form->resize(width, height);
    form->show();
    Settle(20);
}

void GeometryWindowTest::TearDown() { PaintingWindowTest::TearDown(); }

void GeometryWindowTest::CloseGeometry() {
    // Reverse order of opening: these windows were built on the form, so they go before it.
    windows.reset();
    form.reset();
}

void GeometryWindowTest::CopyExamples() {
    fs::create_directories(Folder() / "Examples");
    for (const TGeometryExample& e : GeometryExamples())
        fs::copy_file(testsupport::SourceDir() / "examples" / e.File, Folder() / "Examples" / e.File,
                      fs::copy_options::overwrite_existing);
}

void GeometryWindowTest::WriteParameter(const std::string& name, const std::string& text) {
    fs::create_directories(fs::current_path() / "EditorParameters");
    // Goes under the current directory, whereas the examples go under Folder().
    WriteFile(fs::current_path() / "EditorParameters" / name, text);
}

void GeometryWindowTest::FillCreateForm(const TDialogInput& in) {
    editor::TCreateForm& f = CreateForm();
    f.RadioGroup2->SetItemIndex(in.Geometry);
    f.RadioGroup3->SetItemIndex(in.Sizing);
    f.Edit1->setText(QString::fromStdString(in.X));
    f.Edit2->setText(QString::fromStdString(in.Y));
    f.Edit3->setText(QString::fromStdString(in.Z));
    f.Edit4->setText(QString::fromStdString(in.Dx));
    f.Edit7->setText(QString::fromStdString(in.Dt));
    (in.Shell ? f.RadioButton2 : f.RadioButton1)->setChecked(true);
    f.ComboBox1->setEnabled(in.Shell);
    // An empty Boundary clears the choice (index -1), so no earlier selection carries over.
    if (in.Boundary.empty())
        f.ComboBox1->setCurrentIndex(-1);
    else
        f.ComboBox1->setCurrentText(QString::fromStdString(in.Boundary));
}

void GeometryWindowTest::CreateThroughDialog(const TDialogInput& in) {
    // Registered before the dialog opens, because a modal dialog holds up the caller until it
    // closes; the input is captured by copy.
    OnModal([this, in](QDialog&) {
        FillCreateForm(in);
        CreateForm().Button1->click();
    });
    Form().ShowCreateRegionDialog();
}

}  // namespace editor_geometry::testing
