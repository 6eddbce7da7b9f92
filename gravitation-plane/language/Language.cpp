/*
 * Decides whether the plane program shows English texts and gathers them as entries addressed by
 * window and control. LoadEnglishCaptions puts the fixed texts first and the installed list's
 * lines after them, and EnglishListTexts relies on that order to cut the list's part out again.
 * Reading the list and naming the control of a single line both go through ListTable, so the two
 * agree on which line belongs to which control. Nothing here touches a window; the entries are
 * only returned.
 */
#include "gravitation-plane/language/Language.h"

#include "platform/Errors.h"
#include "platform/LanguageFiles.h"
#include "platform/TextFile.h"

namespace plane {

namespace fs = std::filesystem;

fs::path MarkerFile(const fs::path& startPath) { return startPath / "Parameters" / "base.txt"; }
fs::path EnglishListFile(const fs::path& startPath) { return startPath / "Parameters" / "Gravitation" / "f1"; }
fs::path LinkListFile(const fs::path& startPath) { return startPath / "Parameters" / "Gravitation" / "f2"; }

bool SelectLanguage(const fs::path& startPath) {
    return platform::MarkerSelectsEnglish(MarkerFile(startPath), kRussianMarker);
}

namespace {
// The list's lines: the tool-button hints, that of ToolButton98, the menu captions.
const platform::TCaptionListTable& ListTable() {
    // Each row is a name prefix with its first and last number, and the rows follow the order of
    // lines in the file: 94 + 1 + 99 = 194, which must stay equal to kEnglishListLines. Inserting
    // or resizing a row shifts the control of every line after it.
    static const platform::TCaptionListTable table{{
        {"ToolButton", 1, kEnglishToolButtons, platform::TCaptionKind::Hint},
        {"ToolButton", 98, 98, platform::TCaptionKind::Hint},
        {"N", 1, kEnglishMenuItems, platform::TCaptionKind::Caption},
    }};
    return table;
}
TCaptionText OnMainWindow(const platform::TCaptionLine& line) {
    // A line without a control becomes an empty entry, with no window name either, so callers can
    // recognise it.
    if (line.Control.empty()) return {};
    const TTextKind kind = line.Kind == platform::TCaptionKind::Hint ? TTextKind::Hint : TTextKind::Caption;
    // The index stays -1 because only radio-group items use one.
    return {"Form1", line.Control, kind, -1, line.Text};
}
}  // namespace

// An empty control name stands for the window's own caption. RadioGroup1 appears both with its
// caption, at index -1, and with its items, at 0 and 1, so the control name alone does not
// identify an entry. The table is built on the first call and shared afterwards.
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

TCaptionText EnglishListControl(int line) { return OnMainWindow(platform::CaptionListControl(ListTable(), line)); }

TEnglishCaptions LoadEnglishCaptions(const fs::path& startPath) {
    TEnglishCaptions out;
    // The fixed texts are copied before the file is tried, so they are returned even when the list
    // cannot be read.
    out.Texts = FixedEnglishCaptions();
    try {
        // A short list gives no entry for the lines it lacks.
        for (const platform::TCaptionLine& line :
             platform::ReadCaptionList(EnglishListFile(startPath), ListTable(), false))
            out.Texts.push_back(OnMainWindow(line));
    } catch (const platform::IOError& e) {
        out.ListMissing = true;
        out.Problem = e.what();
    }
    return out;
}

// No value means that the program stays Russian, while an empty table means English with no list
// texts. A read failure shows only as the empty table; its message is available from
// LoadEnglishCaptions.
std::optional<TCaptionTable> EnglishListTexts(const fs::path& startPath) {
    if (!SelectLanguage(startPath)) return std::nullopt;
    TCaptionTable table;
    const TEnglishCaptions c = LoadEnglishCaptions(startPath);
    // The number of fixed texts is the offset of the first list entry. With a missing list both
    // sizes are equal and the loop below does not run.
    const std::size_t fixed = FixedEnglishCaptions().size();
    // The window and kind are dropped: every list entry belongs to Form1, and the control name
    // tells them apart, ToolButton for hints and N for menu captions.
    for (std::size_t k = fixed; k < c.Texts.size(); ++k) table.emplace_back(c.Texts[k].Control, c.Texts[k].Text);
    return table;
}

}  // namespace plane
