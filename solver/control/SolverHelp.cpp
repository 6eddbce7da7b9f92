/*
 * Supplies the default help link list and the text that describes the export format, and puts both
 * into a parameters folder. WriteDefaultHelpFiles is the entry point: it creates the folder,
 * decides for each of the two files whether it has to be written, and takes the content from
 * DefaultHelpLinks and SaveInformationText. The link list also serves to recognise an earlier
 * default, because IsFormerDefaultList rebuilds that text from the current links and compares it
 * with the file. A change to the links therefore changes both what is written and what counts as
 * replaceable.
 */
#include "solver/control/SolverHelp.h"

#include <system_error>

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace solver {

namespace fs = std::filesystem;

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid and callers can index it directly by menu line number.
const std::vector<std::string>& DefaultHelpLinks() {
    // The documents lie in Help beside the start folder (scripts/run copies
    // help/ there); each menu item opens the document of its topic.
    static const std::vector<std::string> links = [] {
        // The position in this table is the line number in the list, so a topic that appears in
        // several groups is repeated. The groups hold 7, 9, 8 and 8 names, which makes the 32 of
        // kHelpLinkCount; the constant and the table have to change together.
        const char* documents[kHelpLinkCount + 1] = {
            "",
            // "Экспресс видеокурс на примерах"
            "shock-wave.html", "shock-and-body.html", "channel-flow.html", "subsonic-flow.html", "supersonic-flow.html",
            "blowing-3d.html", "guide-video.html",
            // "Полный видеокурс"
            "guide-start.html", "guide-files.html", "guide-scalar.html", "guide-vectors.html", "guide-line-graphs.html",
            "guide-surface-graphs.html", "guide-3d-view.html", "guide-probe-graphs.html", "guide-video.html",
            // "Интересные примеры моделирования"
            "supersonic-flow.html", "supersonic-jets.html", "shock-wave.html", "muffler.html", "subsonic-flow.html",
            "channel-flow.html", "supersonic-pipes.html", "volcano.html",
            // "Задания для самостоятельного выполнения"
            "supersonic-flow.html", "supersonic-jets.html", "volcano.html", "shock-wave.html", "muffler.html",
            "subsonic-flow.html", "channel-flow.html", "supersonic-pipes.html"};
        // Starts with one empty entry so that the push for n = 1 lands at index 1.
        std::vector<std::string> v(1);
        for (int n = 1; n <= kHelpLinkCount; ++n) v.push_back(std::string("../Help/") + documents[n]);
        return v;
    }();
    return links;
}

std::string SaveInformationText() {
    static const char* const lines[] = {
        "Сохранение расчетной области в текстовый формат",
        "",
        "Файл содержит по одному значению в строке; числа записаны с точкой.",
        "",
        "1. Размеры области в ячейках: Nx, Ny, Nz (три строки).",
        "",
        "2. Ячейки в порядке i = 1..Nx, j = 1..Ny, k = 1..Nz (k меняется быстрее",
        "   всего). Для каждой ячейки строка с ее типом:",
        "     0 - газ, 1 - стенка с прилипанием, 2 - теплоизолированная стенка,",
        "     3 - внутренняя стенка, 4 - вход, 5 - теплообменная стенка,",
        "     6 - выход, 7 - вход-выход, 8 - отверстие, 9 - пористая ячейка.",
        "   Для всех типов, кроме 1, 2 и 3, за типом следуют шесть строк:",
        "     U, V, W - составляющие скорости, м/с;",
        "     E - удельная полная энергия, Дж/кг (температура T = (E - (U^2 +",
        "         V^2 + W^2)/2) / cv, cv = 709.1067 Дж/(кг К));",
        "     P - давление, Па;",
        "     R - плотность, кг/м3.",
        "   Значения записаны с 15 знаками после точки.",
        "",
        "3. Шаг сетки dx (м), шаг по времени dt (с), модельное время t (с),",
        "   коэффициенты теплообмена Alfa и D - пять строк в экспоненциальной",
        "   форме, например  1.00000000000000E-0002.",
        "",
        "4. Параметры и данные статистики и установления в том же виде, что и",
        "   в расчетном файле .lpd.",
    };
    platform::TextWriter f;
    for (const char* l : lines) f.WriteLine(l);
    return f.Text();
}

namespace {
// The default list as the program wrote it while the documents were
// Markdown files: still the program's own, so it follows the documents;
// a list the user has changed stays as it is.
bool IsFormerDefaultList(const fs::path& list) {
    // Each link loses its last five characters, ".html", and gets ".md": "../Help/volcano.html"
    // becomes "../Help/volcano.md". This relies on every default link ending in ".html".
    platform::TextWriter former;
    for (int n = 1; n <= kHelpLinkCount; ++n) {
        std::string line = DefaultHelpLinks()[static_cast<std::size_t>(n)];
        line.replace(line.size() - 5, 5, ".md");
        former.WriteLine(line);
    }
    // The comparison is byte for byte, line ends included, so one edited character makes the list
    // the user's own. A file that cannot be read counts as not matching and is left as it is.
    try {
        return platform::ReadFileBytes(list) == former.Text();
    } catch (const platform::IOError&) {
        return false;
    }
}
}  // namespace

void WriteDefaultHelpFiles(const fs::path& parametersFolder) {
    std::error_code ec;
    fs::create_directories(parametersFolder, ec);
    // The comparison runs only when the file exists, since the left side of the condition already
    // settles the missing case.
    if (!fs::exists(parametersFolder / kHelpLinksFile, ec) || IsFormerDefaultList(parametersFolder / kHelpLinksFile)) {
        platform::TextWriter f;
        for (int n = 1; n <= kHelpLinkCount; ++n) f.WriteLine(DefaultHelpLinks()[static_cast<std::size_t>(n)]);
        f.SaveTo(parametersFolder / kHelpLinksFile);
    }
    // An existing description is not compared with the current text, so a new wording reaches only
    // folders that lack the file.
    if (!fs::exists(parametersFolder / kSaveInformationFile, ec))
        platform::SaveFileAtomically(parametersFolder / kSaveInformationFile, SaveInformationText());
}

}  // namespace solver
