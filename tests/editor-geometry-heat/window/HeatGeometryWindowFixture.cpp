#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"

#include <gtest/gtest.h>

#include "platform/qt/ChoiceControls.h"
#include "tests/support/TestSupport.h"

namespace editor_geometry_heat::testing {

namespace fs = std::filesystem;

void HeatGeometryWindowTest::OpenHeat(int width, int height) {
    auto heat = std::make_unique<TForm1>();
    heat->Initialise();
    heatWindows = std::make_unique<THeatGeometryProgramWindows>(*heat);
    form = std::move(heat);
    form->resize(width, height);
    form->show();
    Settle(20);
}

void HeatGeometryWindowTest::CloseHeat() {
    heatWindows.reset();
    form.reset();
}

void HeatGeometryWindowTest::TearDown() {
    CloseHeat();
    EditorWindowTest::TearDown();
}

void HeatGeometryWindowTest::CopyExamples() {
    const fs::path folder = fs::current_path() / kHeatExamplesFolder;
    fs::create_directories(folder);
    for (const THeatGeometryExample& e : HeatGeometryExamples())
        fs::copy_file(testsupport::SourceDir() / "examples" / "HeatGeometry" / e.File, folder / e.File,
                      fs::copy_options::overwrite_existing);
}

void HeatGeometryWindowTest::WriteParameter(const std::string& name, const std::string& text) {
    fs::create_directories(fs::current_path() / "EditorParameters");
    WriteFile(fs::current_path() / "EditorParameters" / name, text);
}

void HeatGeometryWindowTest::CreateThroughDialog(const TDialogInput& in) {
    OnModal([this, in](QDialog&) {
        editor::TCreateForm& f = CreateForm();
        f.RadioGroup2->SetItemIndex(1);
        f.RadioGroup3->SetItemIndex(1);
        f.Edit1->setText(QString::fromStdString(in.X));
        f.Edit2->setText(QString::fromStdString(in.Y));
        f.Edit3->setText(QString::fromStdString(in.Z));
        f.Edit4->setText(QString::fromStdString(in.Dx));
        f.Edit7->setText(QString::fromStdString(in.Dt));
        (in.Shell ? f.RadioButton2 : f.RadioButton1)->setChecked(true);
        f.ComboBox1->setEnabled(in.Shell);
        f.ComboBox1->setCurrentText(QString::fromStdString(in.Boundary));
        f.Button1->click();
    });
    Form().ShowCreateRegionDialog();
}

}  // namespace editor_geometry_heat::testing
