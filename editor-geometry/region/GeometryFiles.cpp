// The geometry file's statistics section and the text exchange of cell
// types: text geometry, the solid-boundary overlay and the marked cells.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorStatisticSection.h"
#include "platform/Numbers.h"
#include "solver/region/RegionFileReader.h"

namespace editor_geometry {

using platform::TextWriter;
using solver::RegionFileReader;

Extended ReadWrittenReal(RegionFileReader& f, const char* what) {
    // A file cut short gets the reader's own message.
    if (f.Eof()) return f.ReadReal(what);
    const std::string line = f.ReadLine();
    std::string_view token = line;
    const std::size_t first = token.find_first_not_of(" \t\r");
    token = first == std::string_view::npos ? std::string_view{} : token.substr(first);
    token = token.substr(0, token.find_first_of(" \t\r"));
    if (token.find_first_of(".eE") == std::string_view::npos && platform::TryParseInteger(token))
        f.Fail(std::string("вместо действительного числа «") + what + "» стоит целое «" + std::string(token) +
               "»: файл записан в другой разметке (геометрия газовой задачи и геометрия задачи теплопроводности "
               "различаются)");
    const auto v = platform::TryParseReal(token);
    if (!v || !std::isfinite(*v))
        f.Fail("неверное число «" + platform::TokenForMessage(token) + "» (ожидается «" + what + "»)");
    return *v;
}

std::vector<Extended> TRegionFiles::ReadConstants(RegionFileReader& f) const {
    const Extended alfa = ReadWrittenReal(f, "Alfa");
    return {alfa, ReadWrittenReal(f, "D")};
}

TRegionFiles::TRegionFiles(TRegionCell& region, TRegionHost* host)
    : editor::TRegionFiles(static_cast<editor::TRegionBase&>(region), host), geometry_(region), host_(host) {}

void TRegionFiles::WriteStatisticInfo(TextWriter& f) {
    const solver::StatisticParameters s = StatisticSettings(solver::StatisticForm::Full);
    geometry_.GasStatistic = s.GasStatistic;
    f.WriteLine("StatisticInfo");
    solver::WriteStatisticParameters(f, s, solver::StatisticForm::Full);
}

solver::StatisticParameters TRegionFiles::ReadStatisticInfo(RegionFileReader& f) const {
    // The section is the settings file's text to the end of the file, read
    // by the settings file's own reader.
    const std::size_t first = f.LineNumber() + 1;
    std::string text;
    while (!f.Eof()) {
        text += f.ReadLine();
        text += '\n';
    }
    solver::StatisticParameters s;
    platform::TextReader section = platform::TextReader::FromText(
        std::move(text), f.Name() + " (раздел статистики со строки " + std::to_string(first) + ")");
    solver::ReadStatisticParameters(section, s, solver::StatisticForm::Full);
    return s;
}

}  // namespace editor_geometry
