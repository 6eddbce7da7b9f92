// The geometry file's statistics section and the text exchange of cell
// types: text geometry, the solid-boundary overlay and the marked cells.
#include <cstdint>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorStatisticSection.h"
#include "solver/region/RegionFileReader.h"

namespace editor_geometry {

using platform::TextWriter;
using solver::RegionFileReader;

TRegionFiles::TRegionFiles(TRegionCell& region, TRegionHost* host)
    : editor::TRegionFiles(static_cast<editor::TRegionBase&>(region), host), geometry_(region), host_(host) {}

void TRegionFiles::WriteStatisticInfo(TextWriter& f) {
    const solver::StatisticParameters s = editor::StatisticSettingsForWriting(solver::StatisticForm::Full);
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
