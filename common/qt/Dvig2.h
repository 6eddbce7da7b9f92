#pragma once
// The 3-D region view: the solid outline of a region of cells with a tool
// bar (mouse tools, outline, background, perspective, axes, box, saving,
// arrows on and off, fixing an arrow plane to a section). The six arrow
// operations are empty here; the vector views give them their meaning.
#include <QToolButton>
#include <map>

#include "common/RegionFigure.h"
#include "common/qt/Dvig.h"

namespace platform {
class FileDialog;
}

namespace common {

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
