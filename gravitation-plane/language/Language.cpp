#include "gravitation-plane/language/Language.h"

#include "platform/Errors.h"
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
        {"TPlanetForm", "Label5", K::Caption, -1, "Mass"},
        {"TPlanetForm", "Label6", K::Caption, -1, "Radius"},
        {"TPlanetForm", "Label7", K::Caption, -1, "Visible radius"},
        {"TPlanetForm", "Label8", K::Caption, -1, "Name"},
        {"TPlanetForm", "Label9", K::Caption, -1, "Color"},
        {"TPlanetForm", "GroupBox2", K::Caption, -1, "Additional data"},
        {"TPlanetForm", "GroupBox3", K::Caption, -1, "Color selection"},
        {"TPlanetForm", "Button2", K::Caption, -1, "Cancel"},
        {"TPlanetForm", "RadioGroup1", K::Caption, -1, "Color selection way"},
        {"TPlanetForm", "RadioGroup1", K::Item, 0, "Automatic"},
        {"TPlanetForm", "RadioGroup1", K::Item, 1, "Manual"},
        {"TPlanetForm", "TabSheet1", K::Caption, -1, "Main parameters"},
        {"TPlanetForm", "TabSheet2", K::Caption, -1, "Additional"},
        {"TChoicePlanetForm", "Label1", K::Caption, -1, "Moving bodies"},
        {"TChoicePlanetForm", "Label2", K::Caption, -1, "Moving bodies"},
        {"TChoicePlanetForm", "Label3", K::Caption, -1, "Stationary bodies"},
        {"TChoicePlanetForm", "Label4", K::Caption, -1, "Stationary bodies"},
        {"TChoicePlanetForm", "Button2", K::Caption, -1, "Cancel"},
        {"TChoicePlanetForm", "GroupBox1", K::Caption, -1, "First body"},
        {"TChoicePlanetForm", "GroupBox2", K::Caption, -1, "Second body"},
        {"TChoicePlanetForm", "", K::Caption, -1, "Planet selection"},
        {"TOperatioForm", "", K::Caption, -1, "Beginning of work"},
        {"TOperatioForm", "Label2", K::Caption, -1, "Possible actions:"},
        {"TOperatioForm", "Label1", K::Caption, -1, "New planet system"},
        {"TOperatioForm", "Label3", K::Caption, -1, "Open file with planet system"},
        {"TOperatioForm", "Label4", K::Caption, -1, "Ready-made systems:"},
        {"TOperatioForm", "Label5", K::Caption, -1, "Circular orbit"},
        {"TOperatioForm", "Label6", K::Caption, -1, "Elliptical orbit"},
        {"TOperatioForm", "Label7", K::Caption, -1, "Elongated ellipitical orbit"},
        {"TOperatioForm", "Label8", K::Caption, -1, "Two elliptical orbits"},
        {"TOperatioForm", "Label9", K::Caption, -1, "Two perpendicular elliptical orbits"},
        {"TOperatioForm", "Label10", K::Caption, -1, "Two rotating bodies"},
        {"TOperatioForm", "Label11", K::Caption, -1, "Three rotating bodies"},
        {"TOperatioForm", "Label12", K::Caption, -1, "Hyperbolic trajectory"},
        {"TOperatioForm", "Label13", K::Caption, -1, "Double star with planet"},
        {"TOperatioForm", "Label14", K::Caption, -1, "Now you can start the simulation"},
        {"TOperatioForm", "Label15", K::Caption, -1, "of the movement of the planets"},
        {"TOperatioForm", "Label16", K::Caption, -1, "by clicking on the button:"},
        {"TOperatioForm", "Label17", K::Caption, -1, "Examples in the internet:"},
        {"TOperatioForm", "Label18", K::Caption, -1, "Interesting simulation examples"},
        {"TOperatioForm", "Label19", K::Caption, -1, "Tasks for self-completion"},
        {"TForm1", "", K::Caption, -1, "Program for gravity simulation"},
    };
    return texts;
}

TCaptionText EnglishListControl(int line) {
    if (line >= 1 && line <= kEnglishToolButtons)
        return {"TForm1", "ToolButton" + std::to_string(line), TTextKind::Hint, -1, {}};
    if (line == kEnglishToolButtons + 1) return {"TForm1", "ToolButton98", TTextKind::Hint, -1, {}};
    const int item = line - kEnglishToolButtons - 1;
    if (item >= 1 && item <= kEnglishMenuItems)
        return {"TForm1", "N" + std::to_string(item), TTextKind::Caption, -1, {}};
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

}  // namespace plane
