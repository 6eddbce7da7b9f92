#pragma once
// Where the windows of a program open. A window a main window opens goes
// beside the main window where its screen has room, in the first spot no
// other window holds. Where no such spot is left, the windows the rule laid
// out share the free room beside the main window as a grid of tiles, each
// no smaller than its window's least size (at which it can be read); only
// the tiles the room beside cannot hold go over the main window's drawing
// area (its open area), never over the menus, tool bars and panels around
// it; and every window lies whole on the screen. A window the user moved
// keeps its place, and opens there again. The rule works on rectangles
// alone (frames in screen pixels), so it is checked on fixed screens; the
// widget functions below feed it what Qt knows.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// What the rule sees.
struct TPlacementScene {
    QRect Screen;    // the usable part of the main window's screen
    QRect Owner;     // the main window's frame
    QRect OpenArea;  // the part of the main window other windows may cover
    std::vector<QRect> Occupied;  // frames of the other windows open
    // The part of the open area where its picture moves (none: not known):
    // the windows that go over the open area keep off it where they can.
    QRect Busy = {};
};

// Offset of one cascaded window from the one before.
inline constexpr int kCascadeStep = 24;

// The frame a window of frame size `size` (no smaller than `minimum`)
// gets from the rule.
QRect PlaceBesideRect(const TPlacementScene& scene, QSize size, QSize minimum = {});
// The frame of a window whose content rewraps to a narrower width (of
// frame size `size`, no narrower than `leastWidth`, `heightFor` giving the
// frame height at a frame width): beside the main window at its size where
// a side holds it, else narrowed to the first side's room that holds it
// then. Nothing when no side does (the window goes by PlaceBesideRect).
std::optional<QRect> RewrappedBeside(const TPlacementScene& scene, QSize size, int leastWidth,
                                     const std::function<int(int)>& heightFor);
// Where no side holds such a window: over the main window's picture, off
// its moving part where it can, at the narrowest width (its own at least)
// at which its whole height fits there. Nothing when no width does.
std::optional<QRect> RewrappedOverPicture(const TPlacementScene& scene, QSize size, int leastWidth,
                                          const std::function<int(int)>& heightFor);
// A window the rule laid out before, beside the main window or over its
// picture, that may move and shrink to make room for another.
struct TTiledWindow {
    QRect Frame;
    QSize Wanted;   // the frame size it asked for
    QSize Minimum;  // the least frame size at which it can be read (none: its own)
    // Its content rewraps to any size down to Minimum (a start panel): it
    // is never one of the tiles but keeps its place, and gives up its room
    // to them, narrowed to Minimum where it stands, before they go over
    // the picture; tiles cover it only where the new window finds no tile
    // else.
    bool Rewraps = false;
};

// The frames of the windows `tiled` (in the order they opened) and, last,
// of a new window of frame size `size` (no smaller than `minimum`): the new
// one in a free spot beside the main window at its size where one is left,
// the others where they are; else all of them as tiles of the free room
// beside the main window, then of the open area.
std::vector<QRect> PlaceWithTiles(const TPlacementScene& scene, const std::vector<TTiledWindow>& tiled, QSize size,
                                  QSize minimum);
// Where a window the rule laid over the main window's picture (frame
// `frame`, least frame size `minimum`) goes once room beside the main
// window is freed: a free spot beside at its frame size, else at its least
// size. Nothing while it lies off the picture or no spot is free.
std::optional<QRect> SpotOffThePicture(const TPlacementScene& scene, const QRect& frame, QSize minimum);
// A dialog's frame: centred on the main window, moved the least into the
// open area when it fits there, whole on the screen. One larger than the
// open area goes beside the main window where there is room, else, where
// it may be made smaller (a least size under its size), shrunk into the
// open area as far as its least size lets it.
QRect CentredRect(const TPlacementScene& scene, QSize size, QSize minimum = {});
// A dialog's frame with its top-left corner wanted at `corner` (beside the
// point a command was given at): moved the least into the open area when it
// fits there, whole on the screen.
QRect RectAtPoint(const TPlacementScene& scene, QPoint corner, QSize size, QSize minimum = {});
// Where the main window's frame goes so that a window of frame size `size`
// opened with it at start-up finds room beside it: no side of it has room
// (a window manager centred it); where the screen holds both side by side
// the two are centred together, else the main window goes to the screen's
// left edge (the window shrinks into the room right of it). Nothing when no
// move is wanted or helps.
std::optional<QPoint> OwnerPlaceForRoom(const TPlacementScene& scene, QSize size);
// Where the main window's frame goes before `count` windows of least frame
// size `least` are laid out beside it as tiles: where the room around it
// holds fewer, at the screen's top left corner when the room there (one
// block right of and below it) holds more. Nothing when it stays.
std::optional<QPoint> OwnerPlaceForTiles(const TPlacementScene& scene, QSize least, int count);
// The frames of windows the rule laid out around the main window once it
// moved to `place`: each moved with it, keeping its side, whole on the
// screen (one then over its controls is laid out again as a tile).
std::vector<QRect> FollowingOwner(const TPlacementScene& scene, QPoint place, const std::vector<QRect>& frames);
// A window of frame `frame` beside the main window, smaller than the
// `wanted` size (shrunk while the main window had not settled): as large
// as the side it stands on holds, towards `wanted`, where no other window
// is. Nothing when it is not beside or cannot grow.
std::optional<QRect> GrownBeside(const TPlacementScene& scene, const QRect& frame, QSize wanted);
// The frame moved (and, larger than the screen, shrunk down to `minimum`
// at most) so that it lies whole on the screen.
QRect WholeOnScreen(QRect frame, const QRect& screen, QSize minimum = {});

// ---------------------------------------------------------------- widgets

// Marks the widget of `mainWindow` that other windows may cover (its
// drawing area). Without one, a main window's central widget counts, or
// nothing but the window's own rectangle below its menu bar.
void SetOpenArea(QWidget& mainWindow, QWidget* area);
// Names the part of the open area where its picture moves, in the area's
// own coordinates, asked each time a window is placed.
void SetBusyPart(QWidget& mainWindow, std::function<QRect()> busy);
// The scene of `mainWindow` as Qt reports it; `except` is the window being
// placed, left out of the occupied ones.
TPlacementScene SceneOf(const QWidget& mainWindow, const QWidget* except = nullptr);
// The frame margins of a window: its own once a window manager framed it,
// else the main window's (it frames both alike); none without one or for a
// frameless window.
QMargins FrameMarginsOf(const QWidget& window, const QWidget* like = nullptr);
// Gives a top-level window the frame `frame` (client size from its margins).
void SetFrame(QWidget& window, const QRect& frame, const QMargins& margins);

// Lets the rule lay the window out as a tile no smaller than `least` (its
// least client size, at which it can still be read; it becomes its minimum
// size). Other windows keep their size and are never moved for another.
void SetTileMinimum(QWidget& window, QSize least);
// Resizes a window the rule laid out at its own content's wish: it stays
// the rule's, not one the user resized.
void ResizeLaidOut(QWidget& window, QSize size);
// Places a window by the rule now, moving the other windows it laid out
// beside the same main window where they make room for it as tiles; under
// a window manager it stays above the main window from then on.
void PlaceBeside(QWidget& window, const QWidget& mainWindow);
// Centres a dialog on the main window by the rule now.
void CentreOver(QWidget& dialog, const QWidget& mainWindow);
// A window shown with its main window before the main window reached the
// screen is placed again as the main window settles there; when no side of
// the main window then has room for it, the main window moves first
// (`OwnerPlaceForRoom`).
//
// From now on the window is placed by the rule each time it is shown from
// hidden (whatever shows it), or, once the user moved or resized it, where
// the user left it; a second call changes only the main window.
void OpenBeside(QWidget& window, const QWidget& mainWindow);
// The same for a dialog centred on the main window (its size is known
// only as it shows).
void OpenCentred(QWidget& dialog, const QWidget& mainWindow);
// Shows a window beside the main window, or raises it when it shows.
void ShowBeside(QWidget& window, const QWidget& mainWindow);
// Keeps a shown window whole on its screen.
void KeepOnScreen(QWidget& window);
// A main window (a top-level window nothing owns) lies whole on its screen
// (one larger than it at its top left corner): now, and as a window manager
// places and frames it in the short while after it first shows. Other
// windows are left alone.
void KeepMainWindowOnScreen(QWidget& window);

}  // namespace platform
