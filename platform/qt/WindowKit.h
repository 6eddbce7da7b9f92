#pragma once
// The parts every program's main window is built from: the paint box, the
// click label, the tool panel, and the table of named commands from which
// menus and tool bars are made. A window describes its menus and tool bars
// as data; a variant changes that data and nothing else.
#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/ToolGlyphs.h"

class QAction;
class QFrame;
class QMainWindow;
class QMenuBar;
class QToolBar;
class QToolButton;

namespace platform {

// A drawing area. With `OnPaint` set the window paints it; otherwise it
// shows `Canvas` on `Background`. Screen readers see it as a picture, named
// and described by the window (what lies under the pointer).
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    std::function<void(QPainter&)> OnPaint;
    QImage Canvas;
    QColor Background = Qt::black;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that reacts to a click (links, choices drawn as text). A disabled
// label ignores clicks.
class TClickLabel : public QLabel {
public:
    TClickLabel(const QString& text, QWidget* parent = nullptr);
    std::function<void()> OnClick;
    // Underlined, with the hand cursor.
    void MakeLink();
    // The label is one of a choice (a picture, a mode): the chosen one is
    // bold and reads as checked to screen readers, the others as unchecked.
    void SetChosen(bool chosen);
    bool IsChoice() const { return choice_; }
    bool Chosen() const { return chosen_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool choice_ = false;
    bool chosen_ = false;
};

// A tool bar of fixed-size buttons that wraps its row at its width (or,
// vertical, puts one button a row); hidden buttons take no place.
class TToolPanel : public QWidget {
public:
    TToolPanel(bool vertical, QWidget* parent = nullptr);
    void AddItem(QWidget* item);
    bool Vertical() const { return vertical_; }
    // Lays the visible items out; returns the height they need.
    int Arrange();
    // The height the visible items need at `width`, nothing moved.
    int HeightAt(int width) const;
    // A bar across a window `width` wide: `leastHeight` for one row, each
    // wrapped row more, so that what lies below starts below its last row.
    int HeightAcross(int width, int leastHeight) const;
    // Lays the bar out across at (x, y); returns its height.
    int LayAcross(int x, int y, int width, int leastHeight);
    static constexpr int kButtonWidth = 27;
    static constexpr int kButtonHeight = 26;
    static constexpr int kSeparatorWidth = 8;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Layout(int width, bool place) const;

    bool vertical_;
    std::vector<QWidget*> items_;
};

// The separator item of a tool panel.
QWidget* MakeToolSeparator(const char* name, bool vertical, QWidget* parent);

// ---------------------------------------------------------------- layouts as data

// What a command does and when it may be used; a window that binds its
// commands by name later leaves them empty.
struct TCommandAction {
    std::function<void()> Handler;
    // Empty: whenever the window's state asks for it.
    std::function<bool()> Available;
};

// One item of a tool bar: a button, or a separator (no hint, no glyph).
struct TToolItem {
    std::string Name;
    QString Hint;  // the button's text and tip
    TGlyph Glyph;
    bool Separator = false;
    bool Checkable = false;
    // False for a button that offers no command (kept hidden).
    bool Command = true;
    TCommandAction Action;
};
using TToolLayout = std::vector<TToolItem>;

TToolItem ToolSeparator(std::string name);
// A button whose picture is a short mark (a letter or two) in a colour.
TToolItem MarkToolItem(const char* name, const char* hint, const char* mark, const QColor& colour, bool toggle = false);

// One entry of a window's menus; `Parent` names the submenu it stands in
// (empty: the menu bar).
struct TMenuEntry {
    enum class TKind { Item, Plain, Submenu, Separator };
    std::string Parent;
    std::string Name;
    QString Caption;
    TKind Kind = TKind::Item;
    bool Visible = true;
    QKeySequence Shortcut;
    TCommandAction Action;  // items only
};

// The menus of a window in the order they are built; a variant edits it.
class TMenuLayout {
public:
    using TKind = TMenuEntry::TKind;
    // An item with a command of its own.
    TMenuLayout& Item(const std::string& parent, const std::string& name, const QString& caption,
                      TCommandAction action = {});
    // An item without a command: a heading, or one kept hidden.
    TMenuLayout& Plain(const std::string& parent, const std::string& name, const QString& caption, bool visible = true);
    // A submenu (the menu bar's menus too: parent empty).
    TMenuLayout& Submenu(const std::string& parent, const std::string& name, const QString& caption,
                         bool visible = true);
    TMenuLayout& Separator(const std::string& parent, const std::string& name);

    // The entry of that name, or null.
    TMenuEntry* Find(const std::string& name);
    // Removes the entry and everything in it.
    void Remove(const std::string& name);
    const std::vector<TMenuEntry>& Entries() const { return entries_; }

private:
    std::vector<TMenuEntry> entries_;
};

// ---------------------------------------------------------------- the command table

// The controls of a window that carry commands, with what each does and
// when it may be used. Whether a control is enabled is decided here alone:
// the window's state asks for it (`Enable`), and it is enabled when its
// command is bound and its `available` predicate holds.
class TCommandTable {
public:
    using TAvailable = std::function<bool()>;

    // Registers a control that carries a command; its handler may come later.
    void Add(QObject* control);
    // Registers it with what it does and when.
    void Add(QObject* control, const TCommandAction& action);
    // The control no longer counts as one with a command.
    void Drop(QObject* control);
    bool Carries(const QObject* control) const;

    // Connects the control's click (button, menu item, click label) to the
    // handler and marks its command built. A control has one command: a
    // later binding (a variant's) replaces the earlier one.
    void Bind(QObject* control, std::function<void()> handler);
    void Bind(const std::string& name, std::function<void()> handler);
    // The command the control runs now (empty: none), for a variant that
    // runs it within its own.
    std::function<void()> Handler(const std::string& name) const;
    // Marks a control whose signals the window connects itself as built.
    void MarkBound(QObject* control);
    // The control is usable only while `available` holds.
    void SetAvailable(const std::string& name, TAvailable available);

    // The state asks for the control enabled or not.
    void Enable(QObject* control, bool wanted);
    bool Available(const QObject* control) const;
    // What the state last asked for the control (true until it asks).
    bool Wanted(const QObject* control) const;
    // Applies every control's state again (after a predicate may have changed).
    void Refresh();

    // The control of that object name, or null.
    QObject* Control(const std::string& name) const;

private:
    struct TEntry {
        QObject* control = nullptr;
        TAvailable available;
        bool bound = false;
        bool wanted = true;
    };
    TEntry* Find(const QObject* control);
    const TEntry* Find(const QObject* control) const;
    void Apply(const TEntry& entry) const;

    std::vector<TEntry> entries_;
    std::map<std::string, QObject*> byName_;
    // The one command of each bound control and its click's connection.
    struct TBinding {
        std::function<void()> handler;
        QMetaObject::Connection click;
    };
    std::map<const QObject*, TBinding> bindings_;
};

// ---------------------------------------------------------------- builders

// The central widget "ClientArea" of a main window, whose events `filter` watches.
QWidget* MakeClientArea(QMainWindow& window, QObject* filter);
// The picture's sunken panel "Panel1" in `client`: the only part of the
// window other windows may open over, never its bars and panels.
QFrame* MakePicturePanel(QMainWindow& window, QWidget* client);

// The least size at which a graph window is still read: a column of value
// numbers beside a plot that holds three time numbers apart and five value
// lines, and every text of its own controls whole. Never more than the
// window asks for.
QSize ReadableGraphSize(const QWidget& graph);
// A graph window opens beside `mainWindow` each time it is shown, as a tile
// no smaller than it is read at: where no side of the main window holds it
// whole, the tiles share the room beside before any goes over the picture.
void OpenGraphBeside(QWidget& graph, const QWidget& mainWindow);

// A tool button: object name, glyph, text and tip, raised when pointed at.
QToolButton* MakeToolButton(const TToolItem& item, QWidget* parent);

// Builds the items into the panel (buttons `iconSize` square, never taking
// the focus); every control built is entered in `built` by name and every
// button with a command in `commands`.
void BuildToolPanel(TToolPanel& panel, const TToolLayout& layout, TCommandTable& commands,
                    std::map<std::string, QWidget*>& built);
// The same into a Qt tool bar.
void BuildToolBar(QToolBar& bar, const TToolLayout& layout, TCommandTable& commands,
                  std::map<std::string, QWidget*>& built);

// Builds the menus into the bar; every entry's action is entered in `built`
// by name and every item with a command in `commands`.
void BuildMenus(QMenuBar& bar, const TMenuLayout& layout, TCommandTable& commands,
                std::map<std::string, QAction*>& built);

}  // namespace platform
