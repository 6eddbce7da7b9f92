/*
 * Decides whether a program shows English texts, and pairs the lines of a caption list with
 * control names. The table's runs are laid end to end, and ReadCaptionList asks CaptionListControl
 * for the name at each position as it reads the file in step.
 */
#include "platform/LanguageFiles.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace platform {

bool MarkerSelectsEnglish(const std::filesystem::path& markerFile, const std::string& marker) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(markerFile);
    } catch (const IOError&) {
        return false;  // no marker: the program stays as it was built
    }
    return TextReader::FromText(std::move(bytes), markerFile.string()).ReadLine() != marker;
}

int TCaptionListTable::Lines() const {
    int n = 0;
    for (const TCaptionRun& r : Runs) n += r.Last - r.First + 1;
    return n;
}

// n is reduced by each run it passes: with runs 1 to 50 and 3 to 7, n = 52 leaves 2, which names
// number 4 of the second run.
TCaptionLine CaptionListControl(const TCaptionListTable& table, int n) {
    if (n < 1) return {};
    for (const TCaptionRun& r : table.Runs) {
        const int count = r.Last - r.First + 1;
        if (n <= count) return {r.Prefix + std::to_string(r.First + n - 1), r.Kind, {}};
        n -= count;
    }
    return {};
}

std::vector<TCaptionLine> ReadCaptionList(const std::filesystem::path& listFile, const TCaptionListTable& table,
                                          bool padShort) {
    TextReader f = TextReader::FromText(ReadFileBytes(listFile), listFile.string());
    std::vector<TCaptionLine> lines;
    const int total = table.Lines();
    for (int n = 1; n <= total; ++n) {
        if (f.Eof() && !padShort) break;
        TCaptionLine line = CaptionListControl(table, n);
        line.Text = f.Eof() ? std::string() : f.ReadLine();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace platform
