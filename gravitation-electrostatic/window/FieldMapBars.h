#pragma once
// The field-map, palette, background and grain bars of an electrostatic
// view as tool-bar layouts over the field-map commands, for the main window
// and the further views alike (their buttons carry different names). A
// click runs the command, mirrors the button states onto the controls and
// asks the view to draw.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "gravitation-electrostatic/commands/FieldMapCommands.h"
#include "platform/qt/WindowKit.h"

class QLineEdit;

namespace electrostatic {

// The object names of the bars' controls in one kind of window.
struct TFieldMapNames {
    std::string Vectors, Intensity, Potential;                          // map switches
    std::string Stretch, VectorTol, LengthMode, ColourMode, VectorPar;  // arrow settings
    std::string SelIntensity, SelPotential, SelVectors;                 // palette selectors
    std::string Background;
    std::string Palette[8];
    std::string GrainUp, GrainDown;
};
const TFieldMapNames& MainFieldMapNames();
const TFieldMapNames& ViewFieldMapNames();

// What the bars need of their window.
struct TFieldMapHooks {
    std::function<void(TRedraw)> Redraw;
    std::function<void(const std::string&, bool)> SetDown;
    std::function<void(const std::string&, bool)> Enable;
    std::function<void(const QString&)> ShowGrain;  // Edit1
    // The arrow colour command over the view's settings (with its refusal
    // in same-length mode).
    std::function<void(TFieldMapSettings&)> ArrowColours;
    // The background dialog over the window's own background (no redraw).
    std::function<void()> Background;
};

class TFieldMapBars {
public:
    TFieldMapBars(const TFieldMapNames& names, TFieldMapCommands& commands, TFieldMapHooks hooks)
        : names_(names), commands_(commands), hooks_(std::move(hooks)) {}
    // The grain field loses the focus as its window goes, after the bars.
    ~TFieldMapBars() { QObject::disconnect(grainTaken_); }
    TFieldMapBars(const TFieldMapBars&) = delete;
    TFieldMapBars& operator=(const TFieldMapBars&) = delete;

    // The switches and arrow settings (a vertical bar), the arrow
    // parameters with the selectors and background, the eight palettes,
    // and the two grain buttons.
    platform::TToolLayout MapSwitches();
    platform::TToolLayout Selectors();
    platform::TToolLayout Palettes();
    platform::TToolLayout GrainUp();
    platform::TToolLayout GrainDown();

    // Shows the commands' button states on the controls and the grain.
    void Mirror();
    // Runs the command of a control by name (as its click does).
    void Click(const std::string& name);
    // The grain typed in its field: a whole number from MinZern to MaxZern,
    // else the field is refused with its message and keeps its text.
    void TakeGrain(QLineEdit* field);
    // The window's grain field (Edit1, placed by the window): what is typed
    // in it is taken when editing ends.
    QLineEdit* MakeGrainField(QWidget* window);

    const TFieldMapNames& Names() const { return names_; }

private:
    platform::TToolItem Item(const std::string& name, const char* hint, const char* mark, const QColor& colour);
    TFieldMapNames names_;
    TFieldMapCommands& commands_;
    TFieldMapHooks hooks_;
    QMetaObject::Connection grainTaken_;
};

}  // namespace electrostatic
