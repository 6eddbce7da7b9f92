#pragma once
// The start page of a main window, as data: its headings and links with
// their looks, the example files its links open and the controls that open
// a line of the program's help list. The solvers and the editors describe
// theirs with these records and build them with the same routine.
#include <QColor>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/WindowKit.h"

namespace platform {

// How the start page's headings or links look.
struct TStartLabelStyle {
    int PointSize = 10;
    bool Bold = false;
    QColor Colour;
    // The type's height in pixels, in place of PointSize when above 0.
    int PixelSize = 0;
};

// A label of the start page, `Label<Number>` inside the picture's panel.
struct TStartLabel {
    int Number = 0;
    std::string Text;
    int X = 0, Y = 0;
    bool Link = false;  // a link (a command) or a heading
    // Its own look; otherwise that of the headings or of the links.
    std::optional<TStartLabelStyle> Style = {};
};

// An example region that a start-page label loads.
struct TExampleLink {
    int Label = 0;
    std::string File;
};

// A control (menu item or start-page label) that opens a line of the help list.
struct THelpLink {
    std::string Control;
    int Line = 0;
};

// Builds the label into `parent` with its look (`disabled`: the text
// colour while disabled); a link is underlined and entered in `commands`.
TClickLabel* BuildStartLabel(const TStartLabel& entry, const TStartLabelStyle& heading, const TStartLabelStyle& link,
                             const QColor& disabled, QWidget* parent, TCommandTable& commands);

// Opens line n of the link list, blanks around it dropped. A missing list
// raises platform::IOError; a line the list lacks, or one that is neither a
// web address nor a document, is refused with a message.
void OpenHelpLine(const std::filesystem::path& listFile, int n);

}  // namespace platform
