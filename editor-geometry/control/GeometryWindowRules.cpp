/*
 * Holds the geometry window's fixed tables and builds its caption, cell-count report and hand-off
 * file. Each table is a static inside its function, built on the first call and returned by const
 * reference. The help controls refer to the help list by 1-based line, so those two tables must be
 * edited together. For the hand-off, WriteHandOffFile settles the path and folder, then
 * SaveHandOffFile checks the name and writes.
 */
#include "editor-geometry/control/GeometryWindowRules.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/Names.h"
#include "platform/TextFile.h"
#include "solver/control/SolverParameterFiles.h"

namespace editor_geometry {

namespace fs = std::filesystem;

std::string FileCaption(const std::string& file) { return std::string(kGeometryCaption) + " - " + file; }

fs::path MarkerFile(const fs::path& startPath) { return startPath / "EditorParameters" / "base.txt"; }
fs::path CaptionListFile(const fs::path& startPath) { return startPath / "EditorParameters" / "f1"; }

const platform::TCaptionListTable& CaptionListTable() {
    using platform::TCaptionKind;
    static const platform::TCaptionListTable table{{
        {"ToolButton", 1, 50, TCaptionKind::Hint},
        {"ToolButton", 52, 52, TCaptionKind::Hint},
        {"N", 1, 67, TCaptionKind::Caption},
        {"N", 70, 99, TCaptionKind::Caption},
        {"Label", 1, 34, TCaptionKind::Caption},
        {"Button", 1, 3, TCaptionKind::Caption},
        {"GroupBox", 1, 5, TCaptionKind::Caption},
    }};
    return table;
}

const std::vector<std::pair<std::string, std::string>>& RussianTextGeometryCaptions() {
    static const std::vector<std::pair<std::string, std::string>> captions = {
        {"Loadgeometryfromtext1", "Загрузить геометрию из текста"},
        {"Loadalgorithm1", "Алгоритм загрузки"},
        {"Load1", "Загрузить..."},
        {"Positionsolidboundary1", "Наложить твердую границу"},
    };
    return captions;
}

const std::vector<std::string>& DefaultHelpLines() {
    // The suite's documents in Help beside the start folder; lines 8 to 12
    // are the geometry editor's own guide.
    static const std::vector<std::string> lines = [] {
        const char* documents[kHelpLinks] = {
            // "Экспресс видеокурс на примерах"
            "shock-wave.html", "shock-and-body.html", "channel-flow.html", "subsonic-flow.html", "supersonic-flow.html",
            "blowing-3d.html", "guide-video.html",
            // "Полный видеокурс"
            "geometry-start.html", "geometry-drawing.html", "geometry-conditions.html", "geometry-3d-shapes.html",
            "geometry-control-regions.html",
            // "Интересные примеры моделирования"
            "supersonic-flow.html", "supersonic-jets.html", "shock-wave.html", "muffler.html", "subsonic-flow.html",
            "channel-flow.html", "supersonic-pipes.html",
            // "Задания для самостоятельного выполнения"
            "supersonic-flow.html", "supersonic-jets.html", "volcano.html", "shock-wave.html", "muffler.html",
            "subsonic-flow.html", "channel-flow.html", "supersonic-pipes.html",
            // N68 and Label31: the volcano
            "volcano.html"};
        std::vector<std::string> v;
        for (const char* d : documents) v.push_back(std::string("../Help/") + d);
        return v;
    }();
    return lines;
}

const std::vector<std::pair<std::string, int>>& HelpLinkControls() {
    static const std::vector<std::pair<std::string, int>> controls = [] {
        std::vector<std::pair<std::string, int>> v;
        for (int n = 75; n <= 101; ++n) v.emplace_back(platform::NumberedName("N", n), n - 74);
        v.emplace_back("N68", 28);
        const std::pair<int, int> labels[] = {{27, 13}, {28, 14}, {29, 15}, {30, 16},
                                              {31, 28}, {32, 17}, {33, 18}, {34, 19}};
        for (const auto& [label, line] : labels) v.emplace_back(platform::NumberedName("Label", label), line);
        return v;
    }();
    return controls;
}

const std::vector<TGeometryExample>& GeometryExamples() {
    static const std::vector<TGeometryExample> examples = {
        {20, "Перетекание газа из сосуда в сосуд", "Перетекание воздуха.rgm"},
        {21, "Ударная волна", "Ударная волна.rgm"},
        {22, "Камера глушителя", "Камера шумоглушителя.rgm"},
        {23, "Сверхзвуковое истечение из форсунки", "Сверхзвуковое истечение из форсунки.rgm"},
        {24, "Обтекание предмета", "Обтекание предмета.rgm"},
        {25, "Течение в канале с двойным поворотом", "Канал с двойным поворотом.rgm"},
    };
    return examples;
}

const TCellCountWords& GasCellCountWords() {
    static const TCellCountWords words{"Газодинамическая задача",
                                       "  расчетные ячейки ",
                                       "  фиктивные ячейки",
                                       {"    Wall ", "    Inlet ", "    Thermal wall ", "    Outlet ",
                                        "    Inlet/Outlet ", "    Opening ", "    Porosity "}};
    return words;
}

// The computed line and the heading stay even at zero counts. Gas 100, Wall 20 and Outlet 5 give
// five lines: the title, the computed cells with 100, the heading, Wall 20, Outlet 5.
std::vector<std::string> CellCountReport(const TCellCounts& c, const TCellCountWords& words) {
    std::vector<std::string> lines = {words.Title, words.Computed + std::to_string(c.Gas), words.Others};
    // The loop pairs these with words.Kinds by index, so both must keep one order and one length;
    // a swap would put a count beside the wrong name.
    const int counts[] = {c.Wall, c.Inlet, c.ThermalWall, c.Outlet, c.InletOutlet, c.Opening, c.Porosity};
    for (std::size_t k = 0; k < words.Kinds.size(); ++k)
        if (counts[k] > 0) lines.push_back(words.Kinds[k] + std::to_string(counts[k]));
    return lines;
}

std::string HandOffWrittenMessage(const std::string& calculationFile) {
    return std::string(kHandOffWritten) + ": " + calculationFile;
}

void SaveHandOffFile(const fs::path& file, const std::string& calculationFile) {
    // The hand-off holds the name on one line: the solver would take it cut.
    if (calculationFile.find_first_of("\r\n") != std::string::npos) {
        // The message shows a mark for each break character, so CR LF gives two. The throw comes
        // before any writing, which leaves an earlier hand-off file as it was.
        std::string shown;
        for (const char c : calculationFile) shown += (c == '\r' || c == '\n') ? std::string("¶") : std::string(1, c);
        throw platform::IOError("Имя файла расчета «" + shown +
                                "» содержит перевод строки (¶), и решатель не сможет его открыть. Сохраните файл "
                                "расчета под именем без перевода строки.");
    }
    platform::TextWriter f;
    WriteEditorHandOff(f, solver::TEditorHandOff{true, calculationFile});
    f.SaveTo(file);
}

void WriteHandOffFile(const fs::path& startPath, const std::string& calculationFile) {
    const fs::path file = solver::SolverParametersPath(startPath, solver::kAutoOpeningEditorFile);
    std::error_code ec;
    // The error code stops this call from throwing and is not examined, so a folder that could not
    // be made is left for the save to run into. A refused name can still leave a new folder
    // behind.
    fs::create_directories(file.parent_path(), ec);
    SaveHandOffFile(file, calculationFile);
}

}  // namespace editor_geometry
