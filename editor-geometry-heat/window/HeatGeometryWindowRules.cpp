/*
 * Supplies the main window with fixed tables: captions, help documents, the controls that open
 * them and the example tasks. Each is a function-local static, built on the first call and
 * returned by const reference. The tables are tied together by number: a help control holds a
 * 1-based position in the document list, so moving a document means renumbering its controls.
 */
#include "editor-geometry-heat/window/HeatGeometryWindowRules.h"

#include "platform/Names.h"

namespace editor_geometry_heat {

const platform::TCaptionListTable& HeatCaptionListTable() {
    using platform::TCaptionKind;
    // Rows follow the order of the caption file's lines, so their order and ranges matter: 50 + 1
    // + 67 + 17 + 27 + 3 + 5 gives the 170 of kHeatCaptionListLines. The skipped numbers 51, 68
    // and 69 take up no line.
    static const platform::TCaptionListTable table{{
        {"ToolButton", 1, 50, TCaptionKind::Hint},
        {"ToolButton", 52, 52, TCaptionKind::Hint},
        {"N", 1, 67, TCaptionKind::Caption},
        {"N", 70, 86, TCaptionKind::Caption},
        {"Label", 1, 27, TCaptionKind::Caption},
        {"Button", 1, 3, TCaptionKind::Caption},
        {"GroupBox", 1, 5, TCaptionKind::Caption},
    }};
    return table;
}

const std::vector<std::string>& HeatHelpLines() {
    // The suite's documents in Help beside the start folder: the heat
    // solver's example pages, the geometry editor's guide, the heat
    // examples and exercises.
    static const std::vector<std::string> lines = [] {
        // A name too many does not compile, but one too few leaves a null pointer for the loop
        // below to build a string from.
        const char* documents[kHeatHelpLinks] = {
            // "Экспресс видеокурс на примерах" (4 to 7 are built hidden)
            "heat-sides.html", "heat-volume.html", "heat-spreading.html", "heat-examples.html", "heat-examples.html",
            "heat-examples.html", "guide-video.html",
            // "Полный видеокурс"
            "geometry-start.html", "geometry-drawing.html", "geometry-conditions.html", "geometry-3d-shapes.html",
            "geometry-control-regions.html",
            // "Интересные примеры моделирования", "Задания для самостоятельного выполнения"
            "heat-examples.html", "heat-tasks.html"};
        std::vector<std::string> v;
        for (const char* d : documents) v.push_back(std::string("../Help/") + d);
        return v;
    }();
    return lines;
}

const std::vector<std::pair<std::string, int>>& HeatHelpLinkControls() {
    static const std::vector<std::pair<std::string, int>> controls = [] {
        std::vector<std::pair<std::string, int>> v;
        for (int n = 75; n <= 86; ++n) v.emplace_back(platform::NumberedName("N", n), n - 74);
        v.emplace_back("N73", 13);
        v.emplace_back("N74", 14);
        v.emplace_back("Label26", 13);
        v.emplace_back("Label27", 14);
        return v;
    }();
    return controls;
}

const std::vector<THeatGeometryExample>& HeatGeometryExamples() {
    static const std::vector<THeatGeometryExample> examples = {
        {20, "Квадрат с разными температурами по сторонам", "Task 1.rgm"},
        {21, "Квадрат с постоянным теплоподводом", "Task 2.rgm"},
        {22, "Квадрат с частичной диагональной теплоизоляцией", "Task 3.rgm"},
        {23, "Квадрат с подогревом в центре", "Task 4.rgm"},
        {24, "Объем с подогревом в центре", "Task 5.rgm"},
        {25, "Растекание тепла из подогретой области", "Task 6.rgm"},
    };
    return examples;
}

}  // namespace editor_geometry_heat
