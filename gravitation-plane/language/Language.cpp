#include "gravitation-plane/language/Language.h"

#include "platform/Errors.h"
#include "platform/Names.h"
#include "platform/TextFile.h"

namespace plane {

namespace fs = std::filesystem;

fs::path MarkerFile(const fs::path& startPath) { return startPath / "Parameters" / "base.txt"; }
fs::path EnglishListFile(const fs::path& startPath) { return startPath / "Parameters" / "Gravitation" / "f1"; }
fs::path LinkListFile(const fs::path& startPath) { return startPath / "Parameters" / "Gravitation" / "f2"; }

bool SelectLanguage(const fs::path& startPath) {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(MarkerFile(startPath));
    } catch (const platform::IOError&) {
        return false;  // no marker: the program stays as it was built
    }
    auto reader = platform::TextReader::FromText(std::move(bytes), MarkerFile(startPath).string());
    return reader.ReadLine() != kRussianMarker;
}

const std::vector<TCaptionText>& FixedEnglishCaptions() {
    using K = TTextKind;
    static const std::vector<TCaptionText> texts = {
        {"PlanetForm", "Label5", K::Caption, -1, "Mass"},
        {"PlanetForm", "Label6", K::Caption, -1, "Radius"},
        {"PlanetForm", "Label7", K::Caption, -1, "Visible radius"},
        {"PlanetForm", "Label8", K::Caption, -1, "Name"},
        {"PlanetForm", "Label9", K::Caption, -1, "Color"},
        {"PlanetForm", "GroupBox2", K::Caption, -1, "Additional data"},
        {"PlanetForm", "GroupBox3", K::Caption, -1, "Color selection"},
        {"PlanetForm", "Button2", K::Caption, -1, "Cancel"},
        {"PlanetForm", "RadioGroup1", K::Caption, -1, "Color selection way"},
        {"PlanetForm", "RadioGroup1", K::Item, 0, "Automatic"},
        {"PlanetForm", "RadioGroup1", K::Item, 1, "Manual"},
        {"PlanetForm", "TabSheet1", K::Caption, -1, "Main parameters"},
        {"PlanetForm", "TabSheet2", K::Caption, -1, "Additional"},
        {"ChoicePlanetForm", "Label1", K::Caption, -1, "Moving bodies"},
        {"ChoicePlanetForm", "Label2", K::Caption, -1, "Moving bodies"},
        {"ChoicePlanetForm", "Label3", K::Caption, -1, "Stationary bodies"},
        {"ChoicePlanetForm", "Label4", K::Caption, -1, "Stationary bodies"},
        {"ChoicePlanetForm", "Button2", K::Caption, -1, "Cancel"},
        {"ChoicePlanetForm", "GroupBox1", K::Caption, -1, "First body"},
        {"ChoicePlanetForm", "GroupBox2", K::Caption, -1, "Second body"},
        {"ChoicePlanetForm", "", K::Caption, -1, "Planet selection"},
        {"OperatioForm", "", K::Caption, -1, "Beginning of work"},
        {"OperatioForm", "Label2", K::Caption, -1, "Possible actions:"},
        {"OperatioForm", "Label1", K::Caption, -1, "New planet system"},
        {"OperatioForm", "Label3", K::Caption, -1, "Open file with planet system"},
        {"OperatioForm", "Label4", K::Caption, -1, "Ready-made systems:"},
        {"OperatioForm", "Label5", K::Caption, -1, "Circular orbit"},
        {"OperatioForm", "Label6", K::Caption, -1, "Elliptical orbit"},
        {"OperatioForm", "Label7", K::Caption, -1, "Elongated ellipitical orbit"},
        {"OperatioForm", "Label8", K::Caption, -1, "Two elliptical orbits"},
        {"OperatioForm", "Label9", K::Caption, -1, "Two perpendicular elliptical orbits"},
        {"OperatioForm", "Label10", K::Caption, -1, "Two rotating bodies"},
        {"OperatioForm", "Label11", K::Caption, -1, "Three rotating bodies"},
        {"OperatioForm", "Label12", K::Caption, -1, "Hyperbolic trajectory"},
        {"OperatioForm", "Label13", K::Caption, -1, "Double star with planet"},
        {"OperatioForm", "Label14", K::Caption, -1, "Now you can start the simulation"},
        {"OperatioForm", "Label15", K::Caption, -1, "of the movement of the planets"},
        {"OperatioForm", "Label16", K::Caption, -1, "by clicking on the button:"},
        {"OperatioForm", "Label17", K::Caption, -1, "Examples in the internet:"},
        {"OperatioForm", "Label18", K::Caption, -1, "Interesting simulation examples"},
        {"OperatioForm", "Label19", K::Caption, -1, "Tasks for self-completion"},
        {"Form1", "", K::Caption, -1, "Program for gravity simulation"},
    };
    return texts;
}

TCaptionText EnglishListControl(int line) {
    if (line >= 1 && line <= kEnglishToolButtons)
        return {"Form1", platform::NumberedName("ToolButton", line), TTextKind::Hint, -1, {}};
    if (line == kEnglishToolButtons + 1) return {"Form1", "ToolButton98", TTextKind::Hint, -1, {}};
    const int item = line - kEnglishToolButtons - 1;
    if (item >= 1 && item <= kEnglishMenuItems)
        return {"Form1", platform::NumberedName("N", item), TTextKind::Caption, -1, {}};
    return {};
}

TEnglishCaptions LoadEnglishCaptions(const fs::path& startPath) {
    TEnglishCaptions out;
    out.Texts = FixedEnglishCaptions();
    const fs::path list = EnglishListFile(startPath);
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(list);
    } catch (const platform::IOError& e) {
        out.ListMissing = true;
        out.Problem = e.what();
        return out;
    }
    auto reader = platform::TextReader::FromText(std::move(bytes), list.string());
    for (int line = 1; line <= kEnglishListLines && !reader.Eof(); ++line) {
        TCaptionText t = EnglishListControl(line);
        t.Text = reader.ReadLine();
        out.Texts.push_back(std::move(t));
    }
    return out;
}

std::optional<TCaptionTable> EnglishListTexts(const fs::path& startPath) {
    if (!SelectLanguage(startPath)) return std::nullopt;
    TCaptionTable table;
    const TEnglishCaptions c = LoadEnglishCaptions(startPath);
    const std::size_t fixed = FixedEnglishCaptions().size();
    for (std::size_t k = fixed; k < c.Texts.size(); ++k) table.emplace_back(c.Texts[k].Control, c.Texts[k].Text);
    return table;
}

}  // namespace plane
