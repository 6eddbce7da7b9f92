#pragma once
// The gas geometry editor's main window: the automaton editor's window with
// its data (caption, menus, tool bars, start page, help list, geometry
// files), its region and picture made by the factories, and the operations
// that differ replaced: the language choice at the first paint, the
// window's two states, the region commands (creation, opening, text
// geometry), the file commands with the calculation file, the statistics
// readers, the view commands it has of its own and the hand-off to the gas
// solver. No control reaches the automaton's run.
#include <memory>
#include <string>

#include "editor-geometry/control/CellEditing.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/window/Unit1.h"

namespace editor_geometry {

editor::TEditorWindowData GeometryWindowData();

class TForm1 : public editor::TForm1 {
public:
    using editor::TForm1::TForm1;

    // ---- Start-up and language
    bool TypeLanguage_English = false;
    // The marker decides; a missing marker file keeps Russian, an unreadable
    // caption list is named once and the captions stay as built.
    void SelectLanguage();
    void SetRussianMenuCaptions();
    void LoadEnglishCaptions();
    // variant: the controls the lines of f1 name, in order.
    virtual const platform::TCaptionListTable& EnglishCaptionTable() const { return CaptionListTable(); }
    std::string SuitePath() const { return ParentFolder; }

    // ---- Properties and the two states
    void SetTypeTask(std::uint8_t value) override;
    using editor::TForm1::SetTypeTask;
    void SetLoaded(bool value) override;
    void UpDateCaption() override;
    std::string FileWindowCaption(const std::string& file) const override { return GeometryCaption() + " - " + file; }
    // variant: the program's caption without a file.
    virtual std::string GeometryCaption() const { return kGeometryCaption; }

    // ---- Region creation and loading
    void ShowCreateRegionDialog() override;
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1, Extended dy1,
                      Extended dz1, Extended dt1) override;
    void SelectCellTypeItem(int index) override;
    // A file that cannot be read changes nothing (after its message) and
    // gives false.
    bool LoadRegion(const std::string& FileName);
    bool LoadRegionFromText(const std::string& FileName, bool AllGeometry);
    bool LoadOverlayRegionFromText(const std::string& FileName, bool AllGeometry);
    void OpenExample(int label);

    // ---- File commands
    void OpenRegionFile();
    void OpenTextGeometry(bool AllGeometry);
    void OpenSolidBoundaryOverlay(bool AllGeometry);
    void ResaveCalculationFile();
    void WriteAutoOpeningFile();
    // The calculation file the hand-off names: the last one written for the
    // region on screen (none after a new region or another file).
    std::string HandOffFile;
    bool CalculationWritten = false;

    // ---- Statistics
    void LoadStatisticFile(const std::string& FileName);
    void Savemarkedcellstotext1Click();

    // ---- View commands of this editor
    void SelectGeometryDrawType(int label);
    void ShowCellCountReport();
    // variant: the report's lines for the region's counts.
    virtual std::vector<std::string> CellCountLines(const TCellCounts& c) const { return CellCountReport(c); }
    // The marking mode with the check marks of its two items.
    void ChooseMarking3D(bool value);
    // variant: the thermal constants dialog of the program.
    virtual void N22Click();

    // ---- Conditions (Unit1Conditions.cpp)
    // "Начальные улсовия": the condition dialog for the initial state, with
    // the gas cells' named conditions to choose from.
    void ShowInitialConditionDialog();

    // ---- Mouse tools (Unit1Mouse.cpp): this editor's tool buttons, the
    // section tools 119, 120 and 121, the cell inspector's lines, the
    // releases at the picture's edge, the selection operations, the zoom
    // that shows the whole section and the wall closing of the region.
    std::span<const editor::TToolButtonEntry> ToolButtons() const override;
    std::span<const int> RunButtons() const override { return {}; }
    // "Сфера с заливкой" leaves the additional palette's button as it is.
    bool RaisesButton(int clicked, int other) const override { return !(clicked == 36 && other == 29); }
    bool MoveVariantTool(const TToolStep& s) override;
    void HoverVariantTool(editor::TSectionCell pointer, bool changed) override;
    void ReleaseVariantTool(const TToolStep& s) override;
    // A release left of or above the picture ends the gesture only.
    bool ReleaseCommits(int X, int Y) const override { return X > 0 && Y > 0; }
    void ReadPressInterval() override;
    void SelectionRelease(int X, int Y, int x1, int x2, int y1, int y2) override {
        ShowSelectionOperationsDialog(X, Y, x1, x2, y1, y2);
    }
    void FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                         editor::TRegionPoint r) override;
    int FittingZoomStep(int W, int H, int numX, int numY) const override {
        return WholeRegionScale(W, H, numX, numY);
    }
    // The section and depth from a stroke of tool 122, the section and
    // interval from the two clicks of tool 123.
    void SetDepthFromPoints(int x1, int x2, int y1, int y2) { SetSectionAndDepth(x1, x2, y1, y2); }
    void SetIntervalFromPoints(int x1, int x2, int y1, int y2, int x3, int y3) {
        SetIntervalAndSection(x1, x2, y1, y2, x3, y3);
    }
    // "Убрать лишние ячейки".
    void RemoveExtraCells();
    TGeometryPainter& GeometryPainter() { return static_cast<TGeometryPainter&>(Painter()); }

    const TRegionCell& Geometry() const { return static_cast<const TRegionCell&>(*Region); }
    platform::FileDialog* OpenDialog6 = nullptr;

protected:
    editor::TEditorWindowData WindowData() const override { return GeometryWindowData(); }
    std::unique_ptr<editor::TRegionCell> NewRegion() const override { return std::make_unique<TRegionCell>(); }
    std::unique_ptr<editor::TGraphSection> NewGraphSection(solver::IGraphView& view,
                                                           const editor::TRegionCell& region) const override;
    std::unique_ptr<editor::TRegionFiles> NewRegionFiles(editor::TRegionCell& region) override;
    void BuildCommands() override;
    void BindGeometryConditionCommands();
    // The painter on the section shown with this editor's chooser and the
    // kind a solid's inside is filled with.
    std::unique_ptr<editor::TCellPainter> NewPainter(editor::TRegionCell& region, editor::TOperations& journal,
                                                     editor::TRandomSource& random) const override;
    const editor::TCellTypeTable& CellTypeTable() const override { return GeometryCellTypes(); }
    virtual std::string InnerPassText() const { return "Gas"; }
    // Switches to section `section` numbered `number` (its edit and a new picture).
    void SwitchSection(int section, int number);
    void BuildExtraControls() override;
    void FirstPaintSteps() override;
    bool CalculationFileWritten(const std::string& FileName) override;

private:
    // The window after a region came in: dimension from the region, sizes,
    // layout, draw type 5, a full picture, the loaded state.
    void ShowNewRegion(bool fromFile);
    // A file just opened or created: the names of the previous region's
    // files are forgotten, so that nothing of it is overwritten unasked.
    void ForgetFileNames();
};

}  // namespace editor_geometry
