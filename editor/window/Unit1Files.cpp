// The file commands of the editor's main window: opening a region (also
// from the examples), saving it, the calculation file, the statistics
// settings files and the grid import.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "editor/region/EditorRegionFiles.h"
#include "editor/window/Unit1.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "solver/control/MainWindowRules.h"

namespace editor {

namespace fs = std::filesystem;

std::unique_ptr<TRegionFiles> TForm1::NewRegionFiles(TRegionCell& region) {
    return std::make_unique<TRegionFiles>(region, this);
}

void TForm1::SetTypeTask(int TypeTask) { SetTypeTask(static_cast<std::uint8_t>(TypeTask)); }

// ---------------------------------------------------------------- opening

void TForm1::OpenRegionFile() {
    if (!MayReplaceRegion()) return;
    if (!OpenDialog2->Execute(this)) return;
    const std::string name = OpenDialog2->FileName().string();
    if (!name.empty()) LoadRegion(name);
}

bool TForm1::LoadRegion(const std::string& FileName) {
    StopRun();
    // The file is read into a region of its own: one that is refused
    // leaves the open region, its name, caption and settings as they were.
    std::unique_ptr<TRegionCell> fresh = NewRegion();
    try {
        NewRegionFiles(*fresh)->LoadRegion(FileName);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    AdoptRegion(std::move(fresh));
    SetTypeDimmensionTask(Region->GetNz() < 2 ? 1 : 2);
    // A file without statistics leaves none: the next save must not copy
    // the previous region's into it.
    if (Region->GetStatisticalFunction()) {
        try {
            LoadStatisticParameters();
        } catch (const std::exception& e) {
            ClearStatisticParameters();
            platform::ShowException(e);
        }
    } else {
        ClearStatisticParameters();
    }
    RegionName = FileName;
    RegionNameActive = true;
    setWindowTitle(platform::ToQ(FileWindowCaption(FileName)));
    GraphSection->InitializeMarkingPlanes();
    if (const std::optional<int> n = AveragingSize()) GraphSection->SizeAv = *n;
    ShowRegionSizes();
    LayOutForDimension(false);
    BoldDrawTypeLabel(5);
    SetDrawType(5);
    if (forms_.ScalarForm) forms_.ScalarForm->GetParameters(5);
    SetLoaded(true);
    FitNewRegion();
    FullRedraw();
    ArrangeControls();
    Panel1->setFocus();
    return true;
}

void TForm1::OpenExample(int label) {
    for (const platform::TExampleLink& example : data_.Examples) {
        if (example.Label != label) continue;
        if (!MayReplaceRegion()) return;
        if (!LoadRegion((ExamplesPath() / example.File).string())) return;
        if (label == data_.Examples.front().Label) {
            if (data_.FirstExampleZoom > 0) {
                GraphSection->SetZoomStep(data_.FirstExampleZoom);
                ShowZoom();
            }
            Edit(10)->setText(QStringLiteral("1"));
        } else {
            GraphSection->SetZoomStep(1);
            ShowZoom();
            Edit(10)->setText(QString::number(data_.ExampleDrawPeriod));
            Edit(11)->setText(QString::number(data_.ExampleAveragingSize));
            GraphSection->SetSizeAv(data_.ExampleAveragingSize);
        }
        DrawPicture(true);
        Panel1->setFocus();
        return;
    }
}

// ---------------------------------------------------------------- saving

bool TForm1::SaveRegionFile() {
    if (!RegionNameActive) return SaveRegionAs();
    return WriteRegion(RegionName);
}

bool TForm1::WriteRegion(const std::string& FileName) {
    KeepStatisticFile();
    try {
        NewRegionFiles(*Region)->SaveRegion(FileName);
        ClearRegionChanged();
        return true;
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
}

void TForm1::TakeConstants() {
    Determed = Region->ConstantDeterm;
    if (!Determed) DetermGeneralConstants();
}

bool TForm1::SaveRegionAs() {
    // The extension is added only when missing, and an existing file that
    // only the added extension names is replaced only when confirmed.
    const std::string name = SaveDialog1->AskSaveName(this, data_.Extension);
    if (name.empty()) return false;
    TakeConstants();
    if (!WriteRegion(name)) return false;
    RegionName = name;
    RegionNameActive = true;
    setWindowTitle(platform::ToQ(FileWindowCaption(name)));
    return true;
}

std::string TForm1::CalculationExtension() const { return solver::TaskFileExtension(TypeTask(), ".lpd"); }

void TForm1::SaveCalculationFile() {
    const std::string extension = CalculationExtension();
    SaveDialog2->SetFilter("Фйлы *" + extension + "|*" + extension);
    const std::string name = SaveDialog2->AskSaveName(this, extension);
    if (name.empty()) return;
    TakeConstants();
    if (!WriteCalculation(name)) return;
    CalculationRegionName = name;
    CalculationRegionNameActive = true;
}

bool TForm1::WriteCalculation(const std::string& FileName) {
    KeepStatisticFile();
    try {
        NewRegionFiles(*Region)->SaveCalculationRegion(FileName);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
    return CalculationFileWritten(FileName);
}

// The check may refuse the region, and then nothing was written.
bool TForm1::CalculationFileWritten(const std::string&) { return Region->CalculationRegionSaved; }

void TForm1::SaveParallelCalculationFiles() {
    std::string name = CalculationRegionName;
    if (!CalculationRegionNameActive) {
        const std::string extension = CalculationExtension();
        SaveDialog2->SetFilter("Фйлы *" + extension + "|*" + extension);
        if (!SaveDialog2->Execute(this)) return;
        // The set is named as typed: its files take their own extensions.
        name = SaveDialog2->FileName().string();
        if (name.empty()) return;
        TakeConstants();
    }
    KeepStatisticFile();
    try {
        NewRegionFiles(*Region)->SaveParallelCalculationRegion(name);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    CalculationRegionName = name;
    CalculationRegionNameActive = true;
}

// ---------------------------------------------------------------- the user's work

bool TForm1::RegionChanged() const { return regionChanged_.IsSet() || Operations->Revision() != savedRevision_; }

void TForm1::ClearRegionChanged() {
    regionChanged_.Clear();
    savedRevision_ = Operations->Revision();
}

bool TForm1::MayReplaceRegion() {
    const std::string name = RegionNameActive ? RegionName : std::string();
    return platform::MayDiscard(RegionChanged(),
                                platform::SaveChangesQuestion("области", "новой области", name),
                                [this] { return SaveRegionFile(); });
}

void TForm1::NewRegionCommand() {
    if (MayReplaceRegion()) ShowCreateRegionDialog();
}

// ---------------------------------------------------------------- statistics settings files

void TForm1::OpenStatisticFile() {
    OpenDialog5->SetFilter("Файлы *.stc|*.stc");
    if (!OpenDialog5->Execute(this)) return;
    const std::string name = OpenDialog5->FileName().string();
    if (name.empty()) return;
    try {
        // A damaged file raises before any setting changes.
        solver::LoadStatisticParametersFile(name, *this, solver::StatisticForm::Full);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::SaveStatisticFileAs() {
    SaveDialog4->SetFilter("Файлы *.stc|*.stc");
    const std::string name = SaveDialog4->AskSaveName(this, ".stc");
    if (name.empty()) return;
    try {
        solver::SaveStatisticParametersFile(name, *this, solver::StatisticForm::Full);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

// ---------------------------------------------------------------- grid import

void TForm1::RunGridConverter() {
    // The converter is not part of the suite and the suite starts no other
    // program: the request is written for a converter run by the user, and
    // what such a run left is imported.
    try {
        platform::TextWriter f;
        f.WriteLine(StartPath + std::string(1, fs::path::preferred_separator) + " ~endtext");
        f.WriteLine("1");
        f.SaveTo(fs::path(StartPath) / "files.txt");
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    LoadGrid();
}

void TForm1::LoadGrid() {
    StopRun();
    const fs::path start(StartPath);
    std::error_code ec;
    int ready = 0;
    if (fs::exists(start / "LoadFile.txt", ec)) {
        try {
            platform::TextReader f(start / "LoadFile.txt");
            ready = static_cast<int>(platform::StrToInt(f.ReadLine()));
        } catch (const std::exception&) {
            ready = 0;
        }
    }
    if (ready != 1) {
        platform::ShowMessage(
            "Нет сетки для загрузки: преобразователь сетки не оставил в папке программы файлы LoadFile.txt "
            "(с числом 1) и GridData.txt");
        return;
    }
    if (!MayReplaceRegion()) return;
    std::unique_ptr<TRegionCell> fresh = NewRegion();
    try {
        NewRegionFiles(*fresh)->LoadGrid((start / "GridData.txt").string());
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    AdoptRegion(std::move(fresh));
    // An import: nothing of it is saved yet.
    MarkRegionChanged();
    SetTypeDimmensionTask(Region->GetNz() < 2 ? 1 : 2);
    // The window is reset as after an opening; the grid has no file yet.
    RegionName.clear();
    RegionNameActive = false;
    setWindowTitle(platform::ToQ(data_.Caption));
    ShowRegionSizes();
    if (TypeDimmensionTask() == 2)
        for (int i = 0; i < 3; ++i) {
            const int counts[3] = {GetNx(), GetNy(), GetNz()};
            Edit(i + 1)->setText(QString::number(std::max<std::int64_t>(1, platform::Round(counts[i] / 2.0))));
        }
    LayOutForDimension(false);
    SetLoaded(true);
    FullRedraw();
}

}  // namespace editor
