#include "platform/qt/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

#include "platform/Numbers.h"

namespace platform {

namespace {

// The size bounded by `bound` but no smaller than `minimum`.
QSize Fit(QSize size, QSize bound, QSize minimum) {
    return {std::max(std::min(size.width(), bound.width()), minimum.width()),
            std::max(std::min(size.height(), bound.height()), minimum.height())};
}

int Clamp(int v, int low, int high) { return high < low ? low : std::clamp(v, low, high); }

bool FreeOf(const QRect& r, const std::vector<QRect>& occupied) {
    return std::none_of(occupied.begin(), occupied.end(), [&](const QRect& o) { return o.intersects(r); });
}

// Positions from `start` in steps of `step` inside [low, high] (for a
// window `extent` long): forward first, then backward.
std::vector<int> Positions(int start, int step, int extent, int low, int high, bool forward, bool backward) {
    std::vector<int> out;
    if (forward)
        for (int p = start; p + extent - 1 <= high; p += step) out.push_back(p);
    if (backward)
        for (int p = forward ? start - step : start; p >= low; p -= step)
            if (p + extent - 1 <= high) out.push_back(p);
    return out;
}

// The part of the screen on one side of the main window.
struct TBand {
    QRect Area;
    bool Column;  // beside (right or left): windows go one under another
    bool Forward;  // away from the main window is towards larger coordinates
};

std::vector<TBand> Bands(const QRect& s, const QRect& o) {
    return {{QRect(QPoint(o.right() + 1, s.top()), s.bottomRight()), true, true},
            {QRect(QPoint(s.left(), o.bottom() + 1), s.bottomRight()), false, true},
            {QRect(s.topLeft(), QPoint(o.left() - 1, s.bottom())), true, false},
            {QRect(s.topLeft(), QPoint(s.right(), o.top() - 1)), false, false}};
}

// The spot next to the main window where a band's windows start.
QPoint BandOrigin(const TBand& b, const QRect& o, QSize sz) {
    const QRect& a = b.Area;
    if (b.Column)
        return {b.Forward ? a.left() : a.right() - sz.width() + 1,
                Clamp(o.top(), a.top(), a.bottom() - sz.height() + 1)};
    return {Clamp(o.left(), a.left(), a.right() - sz.width() + 1),
            b.Forward ? a.top() : a.bottom() - sz.height() + 1};
}

// The j-th spot of a cascade: j steps down and right of its corner, each
// axis wrapping in the room the window leaves there on it.
QPoint Spot(int j, int roomX, int roomY) {
    const int nx = std::max(roomX, 0) / kCascadeStep + 1, ny = std::max(roomY, 0) / kCascadeStep + 1;
    return {(j % nx) * kCascadeStep, (j % ny) * kCascadeStep};
}

// No other window's corner lies within half a step of `p`.
bool CornerFree(QPoint p, const std::vector<QRect>& occupied) {
    return std::none_of(occupied.begin(), occupied.end(), [&](const QRect& o) {
        return std::abs(o.left() - p.x()) < kCascadeStep / 2 && std::abs(o.top() - p.y()) < kCascadeStep / 2;
    });
}

// The window of size `sz` in a cascade from `origin` inside `area`, where
// `k` windows lie already: the k-th spot, or the next whose corner no
// other window holds. With every spot held (a window about as large as the
// area has one), the window is made smaller a step at a time (down to
// `minimum`, by a third at most) until one is free: a window opened exactly
// over another would hide it whole.
QRect Cascade(const QRect& area, QPoint origin, QSize sz, QSize minimum, int k, const std::vector<QRect>& occupied) {
    const QSize least = (sz - sz / 3).expandedTo(minimum).boundedTo(sz);
    const auto room = [&](QSize s) {
        return QPoint(area.right() - (origin.x() + s.width() - 1), area.bottom() - (origin.y() + s.height() - 1));
    };
    for (QSize s = sz;;) {
        const QPoint r = room(s);
        const int spots =
            std::min(256, std::lcm(std::max(r.x(), 0) / kCascadeStep + 1, std::max(r.y(), 0) / kCascadeStep + 1));
        for (int i = 0; i < spots; ++i) {
            const QPoint p = origin + Spot(k + i, r.x(), r.y());
            if (CornerFree(p, occupied)) return {p, s};
        }
        const QSize smaller(std::max(least.width(), s.width() - kCascadeStep),
                            std::max(least.height(), s.height() - kCascadeStep));
        if (smaller == s) break;
        s = smaller;
    }
    const QPoint r = room(sz);
    return {origin + Spot(k, r.x(), r.y()), sz};
}

int CountIn(const QRect& area, const std::vector<QRect>& occupied) {
    return static_cast<int>(
        std::count_if(occupied.begin(), occupied.end(), [&](const QRect& r) { return area.intersects(r); }));
}

bool Holds(const QRect& area, QSize sz) {
    return !sz.isEmpty() && area.width() >= sz.width() && area.height() >= sz.height();
}

// The first free tile of a band, going away from the main window.
std::optional<QRect> FreeTile(const TBand& b, const QRect& o, QSize sz, const std::vector<QRect>& occupied) {
    const QRect& a = b.Area;
    const QPoint origin = BandOrigin(b, o, sz);
    const std::vector<int> xs = Positions(origin.x(), sz.width(), sz.width(), a.left(), a.right(),
                                          b.Column ? b.Forward : true, b.Column ? !b.Forward : true);
    const std::vector<int> ys = Positions(origin.y(), sz.height(), sz.height(), a.top(), a.bottom(),
                                          b.Column ? true : b.Forward, b.Column ? true : !b.Forward);
    const auto& outer = b.Column ? xs : ys;
    const auto& inner = b.Column ? ys : xs;
    for (int p : outer)
        for (int q : inner) {
            const QRect r = b.Column ? QRect(QPoint(p, q), sz) : QRect(QPoint(q, p), sz);
            if (FreeOf(r, occupied)) return r;
        }
    return std::nullopt;
}

// The largest rectangles inside `area` that no rectangle of `occupied`
// touches (each kept only when no other holds it).
std::vector<QRect> FreeRects(const QRect& area, const std::vector<QRect>& occupied) {
    std::vector<QRect> free{area};
    for (const QRect& o : occupied) {
        std::vector<QRect> cut;
        for (const QRect& f : free) {
            if (!f.intersects(o)) {
                cut.push_back(f);
                continue;
            }
            if (o.left() > f.left()) cut.emplace_back(f.topLeft(), QPoint(o.left() - 1, f.bottom()));
            if (o.right() < f.right()) cut.emplace_back(QPoint(o.right() + 1, f.top()), f.bottomRight());
            if (o.top() > f.top()) cut.emplace_back(f.topLeft(), QPoint(f.right(), o.top() - 1));
            if (o.bottom() < f.bottom()) cut.emplace_back(QPoint(f.left(), o.bottom() + 1), f.bottomRight());
        }
        free.clear();
        for (std::size_t i = 0; i < cut.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < cut.size() && !inside; ++j)
                inside = j != i && cut[j].contains(cut[i]) && (cut[j] != cut[i] || j < i);
            if (!inside) free.push_back(cut[i]);
        }
    }
    return free;
}

// Tiles in rows and columns over an area.
struct TGrid {
    QRect Area;
    int Columns = 0, Rows = 0;
    QSize Tile;
    int Takes = 0;  // the windows it takes
    int Score = 0;  // the tile's lesser share of the wanted size, in thousandths
    bool TakesFirst = false;  // it takes the first window (the one needing most room)

    // Before `o`: the first window taken (where `firstFirst`), then the
    // most, then the larger tiles.
    bool Better(const TGrid& o, bool firstFirst) const {
        const bool first = firstFirst && TakesFirst, other = firstFirst && o.TakesFirst;
        return std::tie(first, Takes, Score) > std::tie(other, o.Takes, o.Score);
    }
};

// The grid over `area` that takes the first of `windows` where it can and
// the most of them (each no smaller than its least size), its tiles nearest
// the wanted size (never larger); no row or column of it left empty.
// Nothing when it takes none.
std::optional<TGrid> BestGrid(const QRect& area, const std::vector<TTiledWindow>& windows, QSize wanted,
                              bool firstFirst) {
    std::optional<TGrid> best;
    const int n = static_cast<int>(windows.size());
    for (int columns = 1; columns <= n; ++columns)
        for (int rows = 1; rows <= n / columns + 1; ++rows) {
            const QSize tile(std::min(wanted.width(), area.width() / columns),
                             std::min(wanted.height(), area.height() / rows));
            if (tile.isEmpty()) continue;
            const int fit = static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](const TTiledWindow& w) {
                return w.Minimum.width() <= tile.width() && w.Minimum.height() <= tile.height();
            }));
            const int takes = std::min(columns * rows, fit);
            if (takes == 0 || (columns - 1) * rows >= takes || columns * (rows - 1) >= takes) continue;
            const int score = std::min(tile.width() * 1000 / std::max(1, wanted.width()),
                                       tile.height() * 1000 / std::max(1, wanted.height()));
            const QSize first = windows.front().Minimum;
            const TGrid g{area,  columns, rows, tile, takes, score,
                          first.width() <= tile.width() && first.height() <= tile.height()};
            if (!best || g.Better(*best, firstFirst)) best = g;
        }
    return best;
}

// The k-th tile of a grid, the first ones nearest the main window: down
// the columns beside it, along the rows above, below or over it.
QRect TileOf(const TGrid& g, const QRect& owner, int k) {
    const QRect& a = g.Area;
    const QSize whole(g.Columns * g.Tile.width(), g.Rows * g.Tile.height());
    const bool right = a.left() > owner.right(), left = a.right() < owner.left();
    const bool below = a.top() > owner.bottom(), above = a.bottom() < owner.top();
    const int x0 = right ? a.left()
                   : left ? a.right() - whole.width() + 1
                          : Clamp(owner.left(), a.left(), a.right() - whole.width() + 1);
    const int y0 = below ? a.top()
                   : above ? a.bottom() - whole.height() + 1
                           : Clamp(owner.top(), a.top(), a.bottom() - whole.height() + 1);
    const bool columnFirst = right || left;
    int column = columnFirst ? k / g.Rows : k % g.Columns;
    int row = columnFirst ? k % g.Rows : k / g.Columns;
    if (left) column = g.Columns - 1 - column;
    if (above) row = g.Rows - 1 - row;
    return {QPoint(x0 + column * g.Tile.width(), y0 + row * g.Tile.height()), g.Tile};
}

// Tiles for the windows `windows` (their wanted and least sizes) from the
// free parts of `areas`: all in one part where one holds them, else as many
// as the roomiest part holds and the rest further on; the ones that need
// the largest tiles first, so that the others make do with smaller ones
// (with `firstFirst`; else the most first). Windows the areas hold no more
// get no tile.
std::vector<std::optional<QRect>> TilesIn(const std::vector<QRect>& areas, const QRect& owner,
                                          std::vector<QRect>& occupied, const std::vector<TTiledWindow>& windows,
                                          bool firstFirst) {
    std::vector<std::optional<QRect>> tiles(windows.size());
    std::vector<std::size_t> left(windows.size());
    std::iota(left.begin(), left.end(), std::size_t{0});
    const auto area = [](QSize z) { return static_cast<long long>(z.width()) * z.height(); };
    std::stable_sort(left.begin(), left.end(),
                     [&](std::size_t i, std::size_t j) { return area(windows[i].Minimum) > area(windows[j].Minimum); });
    while (!left.empty()) {
        std::vector<TTiledWindow> rest;
        QSize wanted;
        for (std::size_t i : left) {
            rest.push_back(windows[i]);
            wanted = wanted.expandedTo(windows[i].Wanted);
        }
        std::optional<TGrid> best;
        for (const QRect& a : areas)
            for (const QRect& f : FreeRects(a, occupied))
                if (const auto g = BestGrid(f, rest, wanted, firstFirst); g && (!best || g->Better(*best, firstFirst)))
                    best = g;
        if (!best) break;
        std::vector<std::size_t> still;
        int k = 0;
        for (std::size_t i : left) {
            const QSize least = windows[i].Minimum;
            if (k == best->Takes || least.width() > best->Tile.width() || least.height() > best->Tile.height()) {
                still.push_back(i);
                continue;
            }
            tiles[i] = TileOf(*best, owner, k++);
            occupied.push_back(*tiles[i]);
        }
        left = std::move(still);
    }
    return tiles;
}

// The tiles of TilesIn: the largest first, or the most first where that
// gives more windows a tile (windows of mixed sizes).
std::vector<std::optional<QRect>> Tiles(const std::vector<QRect>& areas, const QRect& owner,
                                        std::vector<QRect>& occupied, const std::vector<TTiledWindow>& windows) {
    std::vector<QRect> first = occupied, most = occupied;
    std::vector<std::optional<QRect>> tiles = TilesIn(areas, owner, first, windows, true);
    const std::vector<std::optional<QRect>> more = TilesIn(areas, owner, most, windows, false);
    if (most.size() > first.size()) {
        occupied = std::move(most);
        return more;
    }
    occupied = std::move(first);
    return tiles;
}

// Tiles over the picture: off its moving part `busy` first; only the ones
// that neither a part of the picture off it nor one of the areas `beside`
// could hold go over that part too (the others get none and cascade there).
std::vector<std::optional<QRect>> OverPicture(const QRect& picture, const QRect& busy, const std::vector<QRect>& beside,
                                              std::vector<QRect>& taken, const std::vector<TTiledWindow>& windows) {
    std::vector<QRect> still = taken;
    if (!busy.isEmpty()) still.push_back(busy);
    std::vector<std::optional<QRect>> tiles = Tiles({picture}, picture, still, windows);
    std::vector<QRect> stillParts;
    if (!busy.isEmpty()) {
        stillParts = FreeRects(picture, {busy});
        stillParts.insert(stillParts.end(), beside.begin(), beside.end());
    }
    std::vector<TTiledWindow> rest;
    std::vector<std::size_t> index;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        if (tiles[k]) {
            taken.push_back(*tiles[k]);
        } else if (std::none_of(stillParts.begin(), stillParts.end(),
                                [&](const QRect& f) { return Holds(f, windows[k].Minimum); })) {
            rest.push_back(windows[k]);
            index.push_back(k);
        }
    }
    if (!rest.empty() && !busy.isEmpty()) {
        const std::vector<std::optional<QRect>> over = Tiles({picture}, picture, taken, rest);
        for (std::size_t k = 0; k < rest.size(); ++k) tiles[index[k]] = over[k];
    }
    return tiles;
}

// The first free spot beside the main window where a window of frame size
// `sz` goes whole.
std::optional<QRect> FreeSpotBeside(const TPlacementScene& scene, QSize sz) {
    for (const TBand& b : Bands(scene.Screen, scene.Owner))
        if (Holds(b.Area, sz))
            if (const auto r = FreeTile(b, scene.Owner, sz, scene.Occupied)) return r;
    return std::nullopt;
}

// The part of the drawing area on the screen (the screen when none is).
QRect PictureOnScreen(const TPlacementScene& scene) {
    const QRect a = (scene.OpenArea.isValid() ? scene.OpenArea : scene.Owner).intersected(scene.Screen);
    return a.isEmpty() ? scene.Screen : a;
}

// The largest part of the drawing area off its moving part that holds a
// window of size `need`; nothing when none does or no part moves.
std::optional<QRect> StillPart(const TPlacementScene& scene, QSize need) {
    if (scene.Busy.isEmpty()) return std::nullopt;
    std::optional<QRect> best;
    for (const QRect& f : FreeRects(PictureOnScreen(scene), {scene.Busy}))
        if (Holds(f, need) && (!best || f.width() * f.height() > best->width() * best->height())) best = f;
    return best;
}

// A window cascaded over the drawing area, shrunk to it, whole on the
// screen: over the part of it off its moving part where that holds it at
// the size it would have over the whole.
QRect CascadeOverPicture(const TPlacementScene& scene, QSize sz, QSize minimum) {
    const QRect picture = PictureOnScreen(scene);
    const QSize need = minimum.isEmpty() ? Fit(sz, picture.size(), minimum) : minimum;
    const QRect a = StillPart(scene, need).value_or(picture);
    const QSize inArea = Fit(sz, a.size(), minimum);
    return WholeOnScreen(Cascade(a, a.topLeft(), inArea, minimum, CountIn(a, scene.Occupied), scene.Occupied),
                         scene.Screen, minimum);
}

}  // namespace

QRect WholeOnScreen(QRect frame, const QRect& screen, QSize minimum) {
    const QSize sz = Fit(frame.size(), screen.size(), minimum);
    return {Clamp(frame.x(), screen.left(), screen.right() - sz.width() + 1),
            Clamp(frame.y(), screen.top(), screen.bottom() - sz.height() + 1), sz.width(), sz.height()};
}

std::optional<QRect> SpotOffThePicture(const TPlacementScene& scene, const QRect& frame, QSize minimum) {
    if (!frame.intersects(scene.Owner) || !frame.intersects(PictureOnScreen(scene))) return std::nullopt;
    if (const auto r = FreeSpotBeside(scene, frame.size())) return r;
    if (const QSize least = minimum.boundedTo(frame.size()); !least.isEmpty() && least != frame.size())
        return FreeSpotBeside(scene, least);
    return std::nullopt;
}

namespace {

// A window of frame size `sz` cascaded over the windows in the first side
// of the main window that holds it; nothing when none does.
std::optional<QRect> CascadeBeside(const TPlacementScene& scene, QSize sz, QSize minimum) {
    for (const TBand& b : Bands(scene.Screen, scene.Owner))
        if (Holds(b.Area, sz))
            return Cascade(b.Area, BandOrigin(b, scene.Owner, sz), sz, minimum, CountIn(b.Area, scene.Occupied),
                           scene.Occupied);
    return std::nullopt;
}

}  // namespace

QRect PlaceBesideRect(const TPlacementScene& scene, QSize size, QSize minimum) {
    const QRect& s = scene.Screen;
    const QRect& o = scene.Owner;
    const QSize sz = Fit(size, s.size(), minimum);
    const std::vector<TBand> bands = Bands(s, o);
    for (const TBand& b : bands)
        if (Holds(b.Area, sz))
            if (const auto r = FreeTile(b, o, sz, scene.Occupied)) return *r;
    // Beside, but every tile is taken: cascade there.
    if (const auto r = CascadeBeside(scene, sz, minimum)) return *r;
    // Too large for every side: over the drawing area's part on the screen
    // (never pushed from there onto the controls), shrunk to it; where the
    // drawing area cannot hold its smallest size, shrunk to the free room
    // beside the main window that keeps most of it.
    const QRect a = PictureOnScreen(scene);
    if (!Holds(a, Fit(sz, a.size(), minimum))) {
        const auto surface = [](QSize z) { return static_cast<long long>(z.width()) * z.height(); };
        std::optional<QRect> beside;
        for (const TBand& b : bands) {
            const QSize shrunk = Fit(sz, b.Area.size(), minimum);
            if (!Holds(b.Area, shrunk) || (beside && surface(shrunk) <= surface(beside->size()))) continue;
            if (const auto r = FreeTile(b, o, shrunk, scene.Occupied)) beside = r;
        }
        if (beside) return *beside;
    }
    return CascadeOverPicture(scene, sz, minimum);
}

std::optional<QRect> RewrappedBeside(const TPlacementScene& scene, QSize size, int leastWidth,
                                     const std::function<int(int)>& heightFor) {
    if (const auto spot = FreeSpotBeside(scene, size)) return spot;
    for (const TBand& b : Bands(scene.Screen, scene.Owner)) {
        const int width = std::min(size.width(), b.Area.width());
        if (width < leastWidth || width <= 0) continue;
        const QSize narrowed(width, heightFor(width));
        if (Holds(b.Area, narrowed))
            if (const auto r = FreeTile(b, scene.Owner, narrowed, scene.Occupied)) return r;
    }
    return std::nullopt;
}

std::optional<QRect> RewrappedOverPicture(const TPlacementScene& scene, QSize size, int leastWidth,
                                          const std::function<int(int)>& heightFor) {
    const QRect picture = PictureOnScreen(scene);
    std::vector<QRect> areas;
    if (!scene.Busy.isEmpty()) areas = FreeRects(picture, {scene.Busy});
    areas.push_back(picture);
    for (const QRect& a : areas)
        for (int width = std::max(size.width(), leastWidth); width <= a.width(); width += kCascadeStep)
            if (const int height = heightFor(width); height <= a.height()) return QRect(a.topLeft(), QSize(width, height));
    return std::nullopt;
}

namespace {

bool OverControls(const TPlacementScene& scene, const QRect& r) {
    const QRect over = r.intersected(scene.Owner);
    return !over.isEmpty() && !scene.OpenArea.contains(over);
}

// A window of frame `frame` at its least size `least` where it stands, its
// side nearest the main window kept, whole on the screen.
QRect Narrowed(const QRect& frame, QSize least, const TPlacementScene& scene) {
    QRect r(frame.topLeft(), least);
    if (frame.right() < scene.Owner.left()) r.moveRight(frame.right());
    if (frame.bottom() < scene.Owner.top()) r.moveBottom(frame.bottom());
    return WholeOnScreen(r, scene.Screen, least);
}

// The frames of `windows` (the first `before` of them laid out before, at
// their frames) as tiles of the free room beside the main window, then of
// the open area; the last one cascades where no tile is left (`cascaded`).
std::vector<QRect> LayOutTiles(const TPlacementScene& scene, std::vector<TTiledWindow> windows, std::size_t before,
                               QSize minimum, bool& cascaded) {
    cascaded = false;
    const QRect& s = scene.Screen;
    std::vector<QRect> frames;
    for (std::size_t i = 0; i < before; ++i) frames.push_back(windows[i].Frame);
    std::vector<QRect> beside;
    for (const TBand& b : Bands(s, scene.Owner))
        if (!b.Area.isEmpty()) beside.push_back(b.Area);
    std::vector<QRect> taken = scene.Occupied;
    std::vector<std::optional<QRect>> tiles = Tiles(beside, scene.Owner, taken, windows);
    // No room left beside: the rest over the picture.
    std::vector<TTiledWindow> rest;
    std::vector<std::size_t> restIndex;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (!tiles[i]) {
            // Over the picture each covers no more than it needs.
            rest.push_back({{}, windows[i].Minimum, windows[i].Minimum});
            restIndex.push_back(i);
            windows[i].Wanted = windows[i].Minimum;
        }
    const QRect picture = PictureOnScreen(scene);
    while (!rest.empty()) {
        std::vector<QRect> trial = taken;
        const std::vector<std::optional<QRect>> over = OverPicture(picture, scene.Busy, beside, trial, rest);
        // One laid out before that gets no tile stays where it is: the
        // others are tiled around it, not over it.
        std::size_t stays = rest.size();
        for (std::size_t k = 0; k < rest.size() && stays == rest.size(); ++k)
            if (!over[k] && restIndex[k] < frames.size()) stays = k;
        if (stays == rest.size()) {
            for (std::size_t k = 0; k < rest.size(); ++k) tiles[restIndex[k]] = over[k];
            taken = std::move(trial);
            break;
        }
        taken.push_back(frames[restIndex[stays]]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(stays));
        restIndex.erase(restIndex.begin() + static_cast<std::ptrdiff_t>(stays));
    }
    // Each window in its tile, at its own size where smaller.
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (tiles[i]) {
            const QRect& t = *tiles[i];
            const QRect r(t.topLeft(), Fit(windows[i].Wanted, t.size(), windows[i].Minimum.boundedTo(t.size())));
            if (i < frames.size())
                frames[i] = r;
            else
                frames.push_back(r);
        }
    if (tiles.back()) return frames;
    cascaded = true;
    // Not even the picture holds them all readable: the rest cascade, each
    // as small as it can be read, over the picture off its moving part;
    // else over the windows beside the main window; over the moving part
    // only when neither holds it, never over the controls.
    TPlacementScene crowded = scene;
    crowded.Occupied.insert(crowded.Occupied.end(), frames.begin(), frames.end());
    const QSize least = windows.back().Minimum;
    std::optional<QRect> cascade;
    if (!scene.Busy.isEmpty() && !StillPart(crowded, least)) cascade = CascadeBeside(crowded, least, least);
    frames.push_back(cascade ? *cascade : CascadeOverPicture(crowded, least, minimum));
    return frames;
}

}  // namespace

std::vector<QRect> PlaceWithTiles(const TPlacementScene& scene, const std::vector<TTiledWindow>& tiled, QSize size,
                                  QSize minimum) {
    const QRect& s = scene.Screen;
    const QSize sz = Fit(size, s.size(), minimum);
    std::vector<QRect> frames;
    TPlacementScene all = scene;
    for (const TTiledWindow& t : tiled) {
        frames.push_back(t.Frame);
        all.Occupied.push_back(t.Frame);
    }
    // One over the main window's controls (the main window moved to make
    // room) is laid out again with the others.
    const bool overControls =
        std::any_of(tiled.begin(), tiled.end(), [&](const TTiledWindow& t) { return OverControls(scene, t.Frame); });
    if (const auto spot = FreeSpotBeside(all, sz); spot && !overControls) {
        frames.push_back(*spot);
        return frames;
    }
    // A window that names no least size keeps its own (its controls are
    // laid out for it).
    std::vector<TTiledWindow> windows = tiled;
    windows.push_back({{}, sz, minimum});
    for (TTiledWindow& w : windows) {
        w.Wanted = w.Wanted.boundedTo(s.size());
        if (w.Minimum.isEmpty()) w.Minimum = w.Wanted;
        w.Minimum = w.Minimum.boundedTo(w.Wanted);
    }
    // A window whose content rewraps stands alone, never one of the tiles:
    // the tiles go around it; only one over the controls is tiled again.
    std::vector<std::size_t> grid, alone;
    for (std::size_t i = 0; i < windows.size(); ++i)
        (i < tiled.size() && tiled[i].Rewraps && !OverControls(scene, tiled[i].Frame) ? alone : grid).push_back(i);
    // The tiles around the lone windows at `at` (over them where `cover`):
    // the frames of all, how many tiles lie over the main window, and
    // whether the new one cascades.
    const auto layOut = [&](const std::vector<QRect>& at, bool cover) {
        TPlacementScene around = scene;
        if (!cover) around.Occupied.insert(around.Occupied.end(), at.begin(), at.end());
        std::vector<TTiledWindow> tiles;
        std::size_t before = 0;
        for (std::size_t i : grid) {
            tiles.push_back(windows[i]);
            if (i < tiled.size()) ++before;
        }
        bool cascaded = false;
        const std::vector<QRect> placed = LayOutTiles(around, tiles, before, minimum, cascaded);
        std::vector<QRect> out(windows.size());
        int over = 0;
        for (std::size_t k = 0; k < grid.size(); ++k) {
            out[grid[k]] = placed[k];
            over += placed[k].intersects(scene.Owner) ? 1 : 0;
        }
        for (std::size_t k = 0; k < alone.size(); ++k) out[alone[k]] = at[k];
        return std::tuple{out, over, cascaded};
    };
    std::vector<QRect> at;
    for (std::size_t i : alone) at.push_back(windows[i].Frame);
    auto [out, over, cascaded] = layOut(at, false);
    if (over == 0 || alone.empty()) return out;
    // Tiles over the picture: the lone windows give up their room first,
    // narrowed to their least size where they stand, their side nearest
    // the main window kept.
    std::vector<QRect> narrowed;
    for (std::size_t i : alone) narrowed.push_back(Narrowed(windows[i].Frame, windows[i].Minimum, scene));
    if (narrowed != at) {
        auto [outNarrowed, overNarrowed, cascadedNarrowed] = layOut(narrowed, false);
        if (overNarrowed < over || (cascaded && !cascadedNarrowed)) {
            out = std::move(outNarrowed);
            cascaded = cascadedNarrowed;
            at = narrowed;
        }
    }
    // Where even then the new one finds no tile, the tiles may cover the
    // lone windows rather than a cascade cover the other plots.
    if (cascaded) {
        auto [outOver, overOver, cascadedOver] = layOut(at, true);
        if (!cascadedOver) out = std::move(outOver);
    }
    return out;
}

std::optional<QPoint> OwnerPlaceForRoom(const TPlacementScene& scene, QSize size) {
    const QRect& s = scene.Screen;
    const QRect& o = scene.Owner;
    for (const TBand& b : Bands(s, o))
        if (b.Area.width() >= size.width() && b.Area.height() >= size.height()) return std::nullopt;
    if (size.height() > s.height() || o.width() >= s.width()) return std::nullopt;
    // Too wide for both side by side: the main window at the left edge gives
    // the panel all the room there is beside it.
    const int spare = std::max(0, s.width() - o.width() - size.width());
    const QPoint place(s.left() + spare / 2, Clamp(o.top(), s.top(), s.bottom() - o.height() + 1));
    return place == o.topLeft() ? std::nullopt : std::optional<QPoint>(place);
}

namespace {

// How many tiles of size `least` the screen's room around the main window
// holds: the columns left and right of it whole, the rows above and below
// it as wide as it is.
int TilesAround(const QRect& s, const QRect& o, QSize least) {
    const auto count = [&](int w, int h) { return std::max(0, w / least.width()) * std::max(0, h / least.height()); };
    const int across = std::min(o.right(), s.right()) - std::max(o.left(), s.left()) + 1;
    return count(s.right() - o.right(), s.height()) + count(o.left() - s.left(), s.height()) +
           count(across, o.top() - s.top()) + count(across, s.bottom() - o.bottom());
}

}  // namespace

std::vector<QRect> FollowingOwner(const TPlacementScene& scene, QPoint place, const std::vector<QRect>& frames) {
    const QPoint by = place - scene.Owner.topLeft();
    std::vector<QRect> moved;
    for (const QRect& r : frames) moved.push_back(WholeOnScreen(r.translated(by), scene.Screen, r.size()));
    return moved;
}

std::optional<QPoint> OwnerPlaceForTiles(const TPlacementScene& scene, QSize least, int count) {
    const QRect& s = scene.Screen;
    const QRect& o = scene.Owner;
    if (least.isEmpty() || !s.contains(o) || o.topLeft() == s.topLeft()) return std::nullopt;
    const int here = TilesAround(s, o, least);
    if (here >= count || TilesAround(s, QRect(s.topLeft(), o.size()), least) <= here) return std::nullopt;
    return s.topLeft();
}

std::optional<QRect> GrownBeside(const TPlacementScene& scene, const QRect& frame, QSize wanted) {
    if (frame.intersects(scene.Owner) || (wanted.width() <= frame.width() && wanted.height() <= frame.height()))
        return std::nullopt;
    for (const TBand& b : Bands(scene.Screen, scene.Owner)) {
        const QRect& a = b.Area;
        if (!a.contains(frame)) continue;
        const QSize sz = Fit(wanted.expandedTo(frame.size()), a.size(), frame.size());
        const QRect r(Clamp(frame.x(), a.left(), a.right() - sz.width() + 1),
                      Clamp(frame.y(), a.top(), a.bottom() - sz.height() + 1), sz.width(), sz.height());
        if (r == frame || !a.contains(r) || !FreeOf(r, scene.Occupied)) return std::nullopt;
        return r;
    }
    return std::nullopt;
}

QRect CentredRect(const TPlacementScene& scene, QSize size, QSize minimum) {
    const QRect& o = scene.Owner;
    const QSize sz = Fit(size, scene.Screen.size(), minimum);
    const auto half = [](int d) { return static_cast<int>(Round(d / 2.0)); };
    const QRect& a = scene.OpenArea;
    // Larger than the picture, centred it would lie over the tool bars:
    // beside the main window where there is room.
    if (a.isValid() && (sz.width() > a.width() || sz.height() > a.height())) {
        if (const auto spot = FreeSpotBeside(scene, sz)) return *spot;
        // Every spot beside taken: over other windows there rather than
        // over the main window's controls.
        if (const auto spot = FreeSpotBeside({scene.Screen, o, a, {}}, sz)) return *spot;
        // A dialog that may be made smaller is, down to its least size, to
        // keep off the controls.
        if (!minimum.isEmpty() && minimum.width() <= a.width() && minimum.height() <= a.height()) {
            const QSize shrunk = Fit(sz, a.size(), minimum);
            return RectAtPoint(scene,
                               QPoint(o.left() + half(o.width() - shrunk.width()),
                                      o.top() + half(o.height() - shrunk.height())),
                               shrunk, minimum);
        }
    }
    return RectAtPoint(scene, QPoint(o.left() + half(o.width() - sz.width()), o.top() + half(o.height() - sz.height())),
                       size, minimum);
}

QRect RectAtPoint(const TPlacementScene& scene, QPoint corner, QSize size, QSize minimum) {
    const QSize sz = Fit(size, scene.Screen.size(), minimum);
    QRect r(corner, sz);
    const QRect& a = scene.OpenArea;
    if (a.isValid() && sz.width() <= a.width() && sz.height() <= a.height())
        r.moveTo(Clamp(r.x(), a.left(), a.right() - sz.width() + 1),
                 Clamp(r.y(), a.top(), a.bottom() - sz.height() + 1));
    return WholeOnScreen(r, scene.Screen, minimum);
}

// ---------------------------------------------------------------- widgets

namespace {

constexpr const char* kOpenAreaMark = "QuorvaneOpenArea";
constexpr const char* kTileMark = "quorvaneTile";
constexpr const char* kPlacementWatch = "QuorvanePlacement";

class TOpenAreaMark : public QObject {
public:
    TOpenAreaMark(QWidget& owner, QWidget* area) : QObject(&owner), Area(area) {
        setObjectName(QLatin1String(kOpenAreaMark));
    }
    QPointer<QWidget> Area;
    std::function<QRect()> Busy;
};

QScreen* ScreenOf(const QWidget& w);
// Moves the windows the rule laid over the picture of `mainWindow` into
// room freed beside it.
void LiftOffThePicture(const QWidget& mainWindow);

// Places its window each time it is shown from hidden; the show event
// comes before the window reaches the screen. It remembers what the rule
// gave the window, so that a window the user moved or resized is known:
// the rule leaves it where it is and opens it there again.
class TPlacementWatch : public QObject {
public:
    TPlacementWatch(QWidget& window, const QWidget& main, bool centre)
        : QObject(&window), Main(&main), Centre(centre) {
        setObjectName(QLatin1String(kPlacementWatch));
        window.installEventFilter(this);
    }
    QPointer<const QWidget> Main;
    bool Centre;
    QSize Wanted;      // the frame size it asked for when first placed
    QRect Placed;      // the client rectangle the rule last gave it
    QRect UserFrame;   // the frame the user left it in when it was hidden
    long long Opened = 0;  // when it was last placed on being shown

    bool MovedByUser(const QWidget& w) const {
        if (UserFrame.isValid()) return true;
        if (!Placed.isValid()) return false;
        const QRect g = w.geometry();
        constexpr int kTolerance = 8;  // a window manager's own nudges are smaller
        return std::abs(g.left() - Placed.left()) > kTolerance || std::abs(g.top() - Placed.top()) > kTolerance ||
               std::abs(g.width() - Placed.width()) > kTolerance ||
               std::abs(g.height() - Placed.height()) > kTolerance;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || event->spontaneous() || !Main) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Hide && !Centre) {
            if (MovedByUser(*w)) UserFrame = w->frameGeometry();
            // The room it leaves beside the main window is free for those
            // over the picture.
            QTimer::singleShot(0, Main, [main = Main] {
                if (main) LiftOffThePicture(*main);
            });
        } else if (event->type() == QEvent::Show) {
            static long long opened = 0;
            Opened = ++opened;
            if (Centre)
                CentreOver(*w, *Main);
            else if (UserFrame.isValid())
                ShowWhereTheUserLeftIt(*w);
            else
                PlaceBeside(*w, *Main);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void ShowWhereTheUserLeftIt(QWidget& w) {
        const QMargins m = FrameMarginsOf(w, Main);
        const QScreen* screen = ScreenOf(w);
        QRect frame = UserFrame;
        if (screen) frame = WholeOnScreen(frame, screen->availableGeometry());
        SetFrame(w, frame, m);
        // It stays the user's: the rule leaves it alone, and it is remembered
        // again as it hides.
        UserFrame = frame;
    }
};

TPlacementWatch* WatchOf(const QWidget& window) {
    return window.findChild<TPlacementWatch*>(QLatin1String(kPlacementWatch), Qt::FindDirectChildrenOnly);
}

// Gives the window a frame by the rule, and its watch knows it.
void SetRuleFrame(QWidget& window, const QRect& frame, const QMargins& margins) {
    SetFrame(window, frame, margins);
    if (TPlacementWatch* watch = WatchOf(window)) {
        watch->Placed = window.geometry();
        watch->UserFrame = {};
    }
}

// A main window not yet on the screen has no final place: a window manager
// gives it one (and its frame) only as it maps it, and Qt may learn of it
// only after the first paint. A window placed by it before then is placed
// again once the main window is first painted, and each time the main
// window moves or changes size in the short while after.
void MakeRoomBeside(QWidget& window, QWidget& mainWindow);
// Places the window by the rule; shrunk to the picture while the main
// window had not settled, it takes the room it finds beside it now, up to
// the client size `wanted` it asked for.
void PlaceBesideGrown(QWidget& window, const QWidget& mainWindow, QSize wanted);

// Runs an action once at the next turn of the event loop, however often it
// is asked for before then.
class TSoon {
public:
    template <class F>
    void Ask(QObject* context, F action) {
        if (due_) return;
        due_ = true;
        QTimer::singleShot(0, context, [this, action] {
            due_ = false;
            action();
        });
    }

private:
    bool due_ = false;
};

constexpr const char* kSettleWatch = "quorvane_placement_settle";
constexpr int kSettleMilliseconds = 2000;

class TSettleWatch : public QObject {
public:
    TSettleWatch(QWidget& window, const QWidget& main, bool centre, QSize wanted)
        : QObject(&window), Window(&window), Main(&main), Centre(centre), Wanted(wanted) {
        setObjectName(QLatin1String(kSettleWatch));
        const_cast<QWidget&>(main).installEventFilter(this);
    }
    ~TSettleWatch() override {
        if (Main) const_cast<QWidget*>(Main.data())->removeEventFilter(this);
    }
    QPointer<QWidget> Window;
    QPointer<const QWidget> Main;
    bool Centre;
    QSize Wanted;  // the client size it asked for before the rule first shrank it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Main) return QObject::eventFilter(watched, event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(kSettleMilliseconds, this, [this] { deleteLater(); });
            // The frames the window manager adds come without a move event.
            auto* look = new QTimer(this);
            connect(look, &QTimer::timeout, this, [this] {
                if (Main && Window && (Main->frameGeometry() != placedBeside_ || Margins() != placedWith_))
                    PlaceSoon();
            });
            look->start(100);
            PlaceSoon();
        } else if (painted_ && (type == QEvent::Move || type == QEvent::Resize)) {
            PlaceSoon();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void PlaceSoon() {
        soon_.Ask(this, [this] {
            if (!Window || !Main || !Window->isVisible()) return;
            placedBeside_ = Main->frameGeometry();
            placedWith_ = Margins();
            if (Centre) {
                CentreOver(*Window, *Main);
                return;
            }
            MakeRoomBeside(*Window, const_cast<QWidget&>(*Main));
            PlaceBesideGrown(*Window, *Main, Wanted);
        });
    }
    bool painted_ = false;
    TSoon soon_;
    QMargins Margins() const {
        return Window && Window->windowHandle() ? Window->windowHandle()->frameMargins() : QMargins();
    }
    // The main window's frame and the window's own margins when it was last placed.
    QRect placedBeside_;
    QMargins placedWith_;
};

void PlaceAgainWhenSettled(QWidget& window, const QWidget& mainWindow, bool centre, QSize wanted) {
    const QWindow* handle = mainWindow.windowHandle();
    if (handle && handle->isExposed()) return;
    if (window.findChild<TSettleWatch*>(QLatin1String(kSettleWatch), Qt::FindDirectChildrenOnly)) return;
    new TSettleWatch(window, mainWindow, centre, wanted);
}

void Watch(QWidget& window, const QWidget& mainWindow, bool centre) {
    TPlacementWatch* watch = WatchOf(window);
    if (!watch) {
        new TPlacementWatch(window, mainWindow, centre);
        return;
    }
    watch->Main = &mainWindow;
    watch->Centre = centre;
}

QRect GlobalRect(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

QScreen* ScreenOf(const QWidget& w) {
    QScreen* s = w.screen();
    return s ? s : QGuiApplication::primaryScreen();
}

// The smallest frame size the window takes.
QSize MinimumFrame(QWidget& window, const QMargins& m) {
    QSize minimum = window.minimumSize();
    if (window.layout()) minimum = minimum.expandedTo(window.minimumSizeHint());
    return minimum.grownBy(m);
}

QSize FrameSize(QWidget& window, const QMargins& m) {
    window.ensurePolished();
    // A window never sized yet takes the size its layout asks for.
    if (!window.testAttribute(Qt::WA_Resized) && window.layout()) window.adjustSize();
    return window.size().grownBy(m);
}

void MakeRoomBeside(QWidget& window, QWidget& mainWindow) {
    const QMargins m = FrameMarginsOf(window, &mainWindow);
    const auto place = OwnerPlaceForRoom(SceneOf(mainWindow, &window), FrameSize(window, m));
    if (place && *place != mainWindow.frameGeometry().topLeft()) mainWindow.move(*place);
}

}  // namespace

void SetOpenArea(QWidget& mainWindow, QWidget* area) {
    auto* mark = mainWindow.findChild<TOpenAreaMark*>(QLatin1String(kOpenAreaMark), Qt::FindDirectChildrenOnly);
    if (!mark) mark = new TOpenAreaMark(mainWindow, area);
    mark->Area = area;
}

void SetBusyPart(QWidget& mainWindow, std::function<QRect()> busy) {
    auto* mark = mainWindow.findChild<TOpenAreaMark*>(QLatin1String(kOpenAreaMark), Qt::FindDirectChildrenOnly);
    if (mark) mark->Busy = std::move(busy);
}

TPlacementScene SceneOf(const QWidget& mainWindow, const QWidget* except) {
    TPlacementScene scene;
    const QScreen* screen = ScreenOf(mainWindow);
    scene.Screen = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    scene.Owner = mainWindow.frameGeometry();
    const auto* mark =
        mainWindow.findChild<const TOpenAreaMark*>(QLatin1String(kOpenAreaMark), Qt::FindDirectChildrenOnly);
    if (mark && mark->Area && mark->Area->isVisible()) {
        scene.OpenArea = GlobalRect(*mark->Area);
        if (mark->Busy)
            scene.Busy = mark->Busy().translated(scene.OpenArea.topLeft()).intersected(scene.OpenArea);
    } else if (const auto* m = qobject_cast<const QMainWindow*>(&mainWindow); m && m->centralWidget()) {
        scene.OpenArea = GlobalRect(*m->centralWidget());
    } else {
        scene.OpenArea = mainWindow.geometry();
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &mainWindow || w == except || !w->isVisible() || !w->isWindow()) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen) continue;
        scene.Occupied.push_back(w->frameGeometry());
    }
    return scene;
}

QMargins FrameMarginsOf(const QWidget& window, const QWidget* like) {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    // Being shown (its show event) it has no frame yet: the main window's tells.
    if (window.isVisible() && window.windowHandle() && !window.windowHandle()->frameMargins().isNull())
        return window.windowHandle()->frameMargins();
    if (like && like->isVisible() && like->windowHandle()) return like->windowHandle()->frameMargins();
    return {};
}

void SetFrame(QWidget& window, const QRect& frame, const QMargins& margins) {
    window.setGeometry(frame.marginsRemoved(margins));
}

namespace {

// A window a main window opens stays above it under a window manager, as a
// window it owns: one laid over the picture is not lost behind the main
// window at the next click there. X11 window managers keep only tool windows
// and dialogs above the window they belong to; a plain window becomes a
// tool window while it is hidden.
void MakeToolWindow(QWidget& window) {
    if (!window.parentWidget() && window.windowType() == Qt::Window && !window.isVisible())
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
}

void KeepAbove(QWidget& window, const QWidget& mainWindow) {
    if (window.parentWidget()) return;
    MakeToolWindow(window);
    if (window.windowType() != Qt::Tool && window.windowType() != Qt::Dialog) return;
    if (!window.windowHandle()) window.winId();
    QWindow* main = mainWindow.window()->windowHandle();
    if (window.windowHandle() && main && window.windowHandle()->transientParent() != main)
        window.windowHandle()->setTransientParent(main);
}

}  // namespace

namespace {

// The other windows the rule laid out beside `mainWindow` as tiles (or
// at all: not `tilesOnly`) and shows, in the order they opened; none the
// user moved.
std::vector<QWidget*> TiledWindows(const QWidget& mainWindow, const QWidget* except, bool tilesOnly = true) {
    std::vector<std::pair<long long, QWidget*>> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == except || !w->isVisible()) continue;
        const TPlacementWatch* watch = WatchOf(*w);
        if ((tilesOnly && !w->property(kTileMark).toBool()) || !watch || watch->Centre ||
            watch->Main != &mainWindow || watch->MovedByUser(*w))
            continue;
        found.emplace_back(watch->Opened, w);
    }
    std::sort(found.begin(), found.end());
    std::vector<QWidget*> out;
    for (const auto& [opened, w] : found) out.push_back(w);
    return out;
}

// The frame size a window asked for: what it asked when the rule first
// placed it (it may have been shrunk to a tile since).
QSize WantedFrame(QWidget& window, const QMargins& m) {
    TPlacementWatch* watch = WatchOf(window);
    if (watch && watch->Wanted.isValid()) return watch->Wanted;
    const QSize size = FrameSize(window, m);
    if (watch) watch->Wanted = size;
    return size;
}

void LiftOffThePicture(const QWidget& mainWindow) {
    if (!mainWindow.isVisible()) return;
    for (QWidget* w : TiledWindows(mainWindow, nullptr, false)) {
        const TPlacementScene scene = SceneOf(mainWindow, w);
        const QMargins m = FrameMarginsOf(*w, &mainWindow);
        auto spot = SpotOffThePicture(scene, w->frameGeometry(), MinimumFrame(*w, m));
        if (!spot) continue;
        if (const auto grown = GrownBeside(scene, *spot, WantedFrame(*w, m))) spot = grown;
        SetRuleFrame(*w, *spot, m);
    }
}

}  // namespace

namespace {

// The frame of `window` by the rule, with the other windows it laid out
// beside the main window moved to make room for it as tiles.
QRect Arrange(QWidget& window, const QWidget& mainWindow, const QMargins& m, QSize size) {
    TPlacementScene scene = SceneOf(mainWindow, &window);
    // A window whose content rewraps goes beside the main window narrowed
    // where that keeps it off the picture, tile or not.
    const QSize least = MinimumFrame(window, m);
    if (window.hasHeightForWidth()) {
        const auto heightFor = [&](int frameWidth) {
            return window.heightForWidth(frameWidth - m.left() - m.right()) + m.top() + m.bottom();
        };
        if (const auto r = RewrappedBeside(scene, size, least.width(), heightFor)) return *r;
        // No side holds it: over the picture, whole, rather than cut to it.
        if (!window.property(kTileMark).toBool())
            if (const auto r = RewrappedOverPicture(scene, size, least.width(), heightFor)) return *r;
    }
    // A window not made a tile goes where there is room for it, moving none.
    if (!window.property(kTileMark).toBool()) return PlaceBesideRect(scene, size, least);
    const std::vector<QWidget*> others = TiledWindows(mainWindow, &window);
    std::vector<TTiledWindow> tiled;
    for (QWidget* w : others) {
        const QRect frame = w->frameGeometry();
        scene.Occupied.erase(std::remove(scene.Occupied.begin(), scene.Occupied.end(), frame), scene.Occupied.end());
        const QMargins wm = FrameMarginsOf(*w, &mainWindow);
        tiled.push_back({frame, WantedFrame(*w, wm), MinimumFrame(*w, wm), w->hasHeightForWidth()});
    }
    const std::vector<QRect> frames = PlaceWithTiles(scene, tiled, size, least);
    for (std::size_t i = 0; i < others.size(); ++i)
        if (frames[i] != tiled[i].Frame) SetRuleFrame(*others[i], frames[i], FrameMarginsOf(*others[i], &mainWindow));
    return frames.back();
}

// A main window a window manager centred leaves its room split around
// it: where that holds fewer than `count` tiles of frame size `least`, it
// moves to the screen's top left corner if the room right of and below it
// then holds more.
void MakeRoomAtTheCorner(QWidget& mainWindow, QSize least, int count, const QWidget* except) {
    if (!mainWindow.isVisible()) return;
    const TPlacementScene scene = SceneOf(mainWindow, nullptr);
    const auto place = OwnerPlaceForTiles(scene, least, count);
    if (!place) return;
    // The windows laid out around it go with it, keeping their sides.
    const std::vector<QWidget*> others = TiledWindows(mainWindow, except, false);
    std::vector<QRect> frames;
    for (const QWidget* w : others) frames.push_back(w->frameGeometry());
    const std::vector<QRect> moved = FollowingOwner(scene, *place, frames);
    mainWindow.move(*place);
    for (std::size_t i = 0; i < others.size(); ++i)
        SetRuleFrame(*others[i], moved[i], FrameMarginsOf(*others[i], &mainWindow));
}

}  // namespace

void ResizeLaidOut(QWidget& window, QSize size) {
    TPlacementWatch* watch = WatchOf(window);
    const bool rules = watch && watch->Placed.isValid() && !watch->MovedByUser(window);
    window.resize(size);
    if (rules) watch->Placed = window.geometry();
}

void SetTileMinimum(QWidget& window, QSize least) {
    window.setMinimumSize(least);
    window.setProperty(kTileMark, true);
}

void PlaceBeside(QWidget& window, const QWidget& mainWindow) {
    if (&window == &mainWindow || !window.isWindow()) return;
    // One the user placed opens where the user left it, as it shows.
    if (const TPlacementWatch* watch = WatchOf(window); watch && watch->UserFrame.isValid() && !window.isVisible())
        return;
    KeepAbove(window, mainWindow);
    const QMargins m = FrameMarginsOf(window, &mainWindow);
    const QSize size = WantedFrame(window, m);
    if (window.property(kTileMark).toBool())
        MakeRoomAtTheCorner(const_cast<QWidget&>(mainWindow), MinimumFrame(window, m),
                            static_cast<int>(TiledWindows(mainWindow, &window).size()) + 1, &window);
    SetRuleFrame(window, Arrange(window, mainWindow, m, size), m);
    PlaceAgainWhenSettled(window, mainWindow, false, size.shrunkBy(m));
}

namespace {

void PlaceBesideGrown(QWidget& window, const QWidget& mainWindow, QSize wanted) {
    if (&window == &mainWindow || !window.isWindow()) return;
    KeepAbove(window, mainWindow);
    const QMargins m = FrameMarginsOf(window, &mainWindow);
    QRect r = Arrange(window, mainWindow, m, FrameSize(window, m));
    if (const auto grown = GrownBeside(SceneOf(mainWindow, &window), r, wanted.grownBy(m))) r = *grown;
    SetRuleFrame(window, r, m);
}

}  // namespace

void CentreOver(QWidget& dialog, const QWidget& mainWindow) {
    if (&dialog == &mainWindow) return;
    const QMargins m = FrameMarginsOf(dialog, &mainWindow);
    const QSize size = FrameSize(dialog, m);
    TPlacementScene scene = SceneOf(mainWindow, &dialog);
    // Only a drawing area the main window named keeps dialogs off its controls.
    if (!mainWindow.findChild<const TOpenAreaMark*>(QLatin1String(kOpenAreaMark), Qt::FindDirectChildrenOnly))
        scene.OpenArea = QRect();
    SetFrame(dialog, CentredRect(scene, size, MinimumFrame(dialog, m)), m);
    PlaceAgainWhenSettled(dialog, mainWindow, true, size.shrunkBy(m));
}

void OpenBeside(QWidget& window, const QWidget& mainWindow) {
    MakeToolWindow(window);
    Watch(window, mainWindow, false);
}

void OpenCentred(QWidget& dialog, const QWidget& mainWindow) { Watch(dialog, mainWindow, true); }

void ShowBeside(QWidget& window, const QWidget& mainWindow) {
    if (!window.isVisible()) {
        PlaceBeside(window, mainWindow);
        window.show();
    }
    window.raise();
    window.activateWindow();
}

void KeepOnScreen(QWidget& window) {
    const QMargins m = FrameMarginsOf(window, nullptr);
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect frame = window.geometry().marginsAdded(m);
    const QRect whole = WholeOnScreen(frame, screen->availableGeometry(), MinimumFrame(window, m));
    if (whole != frame) SetFrame(window, whole, m);
}

namespace {

constexpr const char* kMainWindowWatch = "quorvane_placement_main";

// Moves a window whole onto its screen, at its size (its controls are laid
// out for it); one larger than the screen goes to the screen's corner.
void MoveOntoScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect frame = window.frameGeometry();
    const QRect whole = WholeOnScreen(frame, screen->availableGeometry(), frame.size());
    if (whole.topLeft() != frame.topLeft()) window.move(whole.topLeft());
}

// Moves its main window whole onto the screen each time the window manager
// moves or frames it, until a while after its first paint.
class TMainWindowWatch : public QObject {
public:
    explicit TMainWindowWatch(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kMainWindowWatch));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return QObject::eventFilter(watched, event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(kSettleMilliseconds, this, [this] { window_.removeEventFilter(this); });
            KeepSoon();
        } else if (type == QEvent::Move || type == QEvent::Resize) {
            KeepSoon();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void KeepSoon() {
        soon_.Ask(this, [this] {
            if (window_.isVisible()) MoveOntoScreen(window_);
        });
    }
    QWidget& window_;
    bool painted_ = false;
    TSoon soon_;
};

}  // namespace

void KeepMainWindowOnScreen(QWidget& window) {
    if (!window.isWindow() || window.parentWidget() || window.windowType() != Qt::Window ||
        WatchOf(window) || window.findChild<QObject*>(QLatin1String(kMainWindowWatch), Qt::FindDirectChildrenOnly))
        return;
    if (const QWindow* handle = window.windowHandle(); handle && handle->transientParent()) return;
    new TMainWindowWatch(window);
    if (window.isVisible()) MoveOntoScreen(window);
}

}  // namespace platform
