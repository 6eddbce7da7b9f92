#pragma once
// The 3-D region view: the solid outline of a region of cells with a tool
// bar (mouse tools, outline, background, perspective, axes, box, saving,
// arrows on and off, fixing an arrow plane to a section). The six arrow
// operations are empty here; the vector views give them their meaning.
#include <QToolButton>
#include <functional>
#include <map>
#include <span>

#include "common/RegionFigure.h"
#include "common/qt/Dvig.h"
#include "common/qt/DvigGlyphs.h"

namespace platform {
class FileDialog;
}

namespace common {

// One tool-bar button (`ToolButton<n>`). A hidden button takes no room; n 0
// is a gap of 8 pixels.
struct TDvigButtonDef {
    int n;
    TDvigGlyph glyph;
    const char* hint;
    bool hidden = false;
};
// The 3-D views' tool bars: checkable 25 x 24 buttons in the table's order
// from x = 2, by number.
std::map<int, QToolButton*> MakeDvigToolButtons(QWidget* bar, std::span<const TDvigButtonDef> defs);
// Binds the mouse tools' buttons to `select(button, cursor code)`: 4
// rotation, 5 panning, 6 arrow length, 7 thinning, 8 both, `phase` the
// thinning phase.
void BindDvigMouseTools(const std::map<int, QToolButton*>& buttons, int phase, QObject* context,
                        const std::function<void(int, int)>& select);
// Checks the mouse tool `button` and clears the others.
void CheckDvigMouseTool(const std::map<int, QToolButton*>& buttons, int phase, int button);
// The button `n` of `buttons`, null if none.
QToolButton* FindDvigButton(const std::map<int, QToolButton*>& buttons, int n);

class TFormDvig2 : public TFormDvig {
public:
    explicit TFormDvig2(QWidget* parent = nullptr);

    bool FixCurrentSection = false;
    bool FixLineSection = false;
    int Max_Coordinate = 0;

    virtual void SetFixCurrentSection() {}
    virtual void SetFixLineSection(int /*Section*/, int /*SectionNum*/) {}
    virtual void DeleteFixCurrentSection() {}
    virtual void DeleteFixLineSection() {}
    virtual void ShowVectors() {}
    virtual void HideVectors() {}

    // The region's outline from its cell types (10 figure units a cell).
    void SetGeneralGeometry(const TCellTypeSource& cells);

    // The picture's save dialog (".bmp").
    platform::FileDialog* SaveDialog1 = nullptr;

    // A tool-bar button by number (`ToolButton<n>`), null if none.
    QToolButton* ToolButton(int n) const;
    // The buttons' handlers, for the tool bar and for tests.
    void ToolButton1Click();
    void ToolButton2Click();
    void SetMouseTool(int button, int code);
    void SetOutline(bool on);
    void SetBackground(bool white);
    void SetPerspectiveButton(bool on);
    void ToolButton22Click();
    void ToolButton23Click();
    void ToolButton24Click();

protected:
    std::map<int, QToolButton*> buttons_;
    QWidget* ToolBar1 = nullptr;
};

}  // namespace common
