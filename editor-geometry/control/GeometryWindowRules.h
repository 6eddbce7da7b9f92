#pragma once
// What the gas geometry editor's main window decides without Qt: the
// language marker and the English caption list with the control each line
// names, the default help list, the example regions of the start page, the
// scale the scale dialog gives, the cell-count report and the hand-off file
// for the gas solver.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/LanguageFiles.h"

namespace editor_geometry {

inline constexpr const char* kGeometryCaption = "Quorvane Газодинамический симулятор Editor (редактор геометрии)";
// The caption after a file was opened or saved: the program's, then the path.
std::string FileCaption(const std::string& file);

// ---- Language: EditorParameters/base.txt and f1
inline constexpr const char* kRussianMarker = "5423789";
inline constexpr int kCaptionListLines = 190;
std::filesystem::path MarkerFile(const std::filesystem::path& startPath);
std::filesystem::path CaptionListFile(const std::filesystem::path& startPath);
// Line n (1 … 190) of f1: tool-button hints 1-50, 52, then menu items
// N1-N67, N70-N99, labels 1-34, buttons 1-3, group boxes 1-5.
const platform::TCaptionListTable& CaptionListTable();
// The four text-geometry items the Russian choice renames.
const std::vector<std::pair<std::string, std::string>>& RussianTextGeometryCaptions();

// ---- Help: EditorParameters/fh, links 1 … 28
inline constexpr const char* kHelpList = "fh";
inline constexpr int kHelpLinks = 28;
const std::vector<std::string>& DefaultHelpLines();
// The menu items and labels that open a help line, with the line.
const std::vector<std::pair<std::string, int>>& HelpLinkControls();

// ---- Examples: the start page's labels 20 … 25 under SuitePath/Examples
struct TGeometryExample {
    int Label;
    const char* Caption;
    const char* File;
};
const std::vector<TGeometryExample>& GeometryExamples();

// ---- The cell-count report, from the region's counts
struct TCellCounts {
    int Gas = 0, Wall = 0, Inlet = 0, ThermalWall = 0, Outlet = 0, InletOutlet = 0, Opening = 0, Porosity = 0;
};
// The report's words: its title, the computed cells, the heading of the
// others and the name of each other kind, in the order of TCellCounts.
struct TCellCountWords {
    std::string Title, Computed, Others;
    std::array<std::string, 7> Kinds;
};
const TCellCountWords& GasCellCountWords();
// The title, the computed cells, then each other kind present.
std::vector<std::string> CellCountReport(const TCellCounts& c, const TCellCountWords& words = GasCellCountWords());

// ---- The hand-off: SolverParameters/AutoOpeningEditorFile.txt
inline constexpr const char* kHandOffWritten = "Файл для автоматического открытия в решателе задан";
// The message after the hand-off: which file the solver will open.
std::string HandOffWrittenMessage(const std::string& calculationFile);
// The question when the region on screen has no calculation file yet.
inline constexpr const char* kHandOffNoCalculationFile =
    "Для области на экране расчетный файл еще не записан, решателю нечего передать. Записать расчетный файл сейчас?";
// "1" and the calculation file, written whole or not at all into `file`; a
// name holding a line break is refused. Raises platform::IOError.
void SaveHandOffFile(const std::filesystem::path& file, const std::string& calculationFile);
// The same into the start folder's SolverParameters folder, made when
// missing.
void WriteHandOffFile(const std::filesystem::path& startPath, const std::string& calculationFile);

}  // namespace editor_geometry
