#pragma once
// What the heat geometry editor's main window decides without Qt: its
// caption, the English caption list with the control each line names, the
// default help list and the controls that open its lines, and the example
// regions of the start page.
#include <string>
#include <utility>
#include <vector>

#include "platform/LanguageFiles.h"

namespace editor_geometry_heat {

inline constexpr const char* kHeatGeometryCaption = "Quorvane Тепловой симулятор: Editor (редактор геометрии)";

// ---- Language: EditorParameters/f1 of 170 lines
inline constexpr int kHeatCaptionListLines = 170;
// Tool-button hints 1-50, 52, then menu items N1-N67, N70-N86, labels
// 1-27, buttons 1-3, group boxes 1-5.
const platform::TCaptionListTable& HeatCaptionListTable();

// ---- Help: EditorParameters/fh, links 1 … 14
inline constexpr int kHeatHelpLinks = 14;
const std::vector<std::string>& HeatHelpLines();
// The menu items and labels that open a help line, with the line.
const std::vector<std::pair<std::string, int>>& HeatHelpLinkControls();

// ---- Examples: the start page's labels 20 … 25 in StartPath/Editor examples
inline constexpr const char* kHeatExamplesFolder = "Editor examples";
struct THeatGeometryExample {
    int Label;
    const char* Caption;
    const char* File;
};
const std::vector<THeatGeometryExample>& HeatGeometryExamples();

// The colour of the start page and of its labels, (0, 30, 45).
inline constexpr unsigned kStartLabelColor = 2956800;

}  // namespace editor_geometry_heat
