/*
 * Supplies the common parts of the program's windows: paint box, clickable label, wrapping tool
 * panel, and builders that turn lists of tool and menu entries into Qt controls. The builders name
 * each control, hand the commands among them to a TCommandTable and record what they made by name.
 * The table joins a control to its handler and enables it only while it is bound, wanted and
 * available. Availability is worked out when an entry is applied, so Refresh has to follow a
 * change in the state that the conditions read.
 */
#include "platform/qt/WindowKit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/Accessibility.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/WindowPlacement.h"

namespace platform {

// ---------------------------------------------------------------- widgets

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the widget before painting, so paintEvent, or OnPaint in its place, has
    // to cover the whole area; pixels left out would show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    RenewAccessible(this);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (OnPaint) {
        OnPaint(painter);
        return;
    }
    // The canvas may be smaller than the widget or partly transparent, so the background goes
    // under it.
    painter.fillRect(rect(), Background);
    if (!Canvas.isNull()) painter.drawImage(0, 0, Canvas);
}

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { RenewAccessible(this); }

void TClickLabel::MakeLink() {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
}

// The first call goes through even when the value is unchanged, because it is what turns the label
// into a choice; after that, repeating the same value does nothing.
void TClickLabel::SetChosen(bool chosen) {
    const bool wasChoice = choice_;
    choice_ = true;
    if (wasChoice && chosen == chosen_) return;
    chosen_ = chosen;
    QFont f = font();
    f.setBold(chosen);
    setFont(f);
    // A bold text is wider: the label follows it.
    adjustSize();
    // The flags in this state say which properties changed, not their new values: checkable is
    // reported just once, on the first call.
    QAccessible::State changed;
    changed.checkable = !wasChoice;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // As with a button, dragging off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

TToolPanel::TToolPanel(bool vertical, QWidget* parent) : QWidget(parent), vertical_(vertical) {}

// Items are laid out in the order they are added. Adding does not place them: that waits for
// Arrange, a resize, or an item being shown or hidden.
void TToolPanel::AddItem(QWidget* item) {
    item->setParent(this);
    item->installEventFilter(this);
    items_.push_back(item);
}

// Walks the items once for both measuring and placing, so HeightAt and Arrange cannot disagree.
// Returns the height used. In a row panel two buttons wide, the third button wraps to x = 0 and
// the result is 2 * kButtonHeight.
int TToolPanel::Layout(int width, bool place) const {
    int x = 0, y = 0;
    for (QWidget* item : items_) {
        // isHidden rather than !isVisible: items of a panel that is not on screen yet still count.
        if (item->isHidden()) continue;
        // Whatever is not a button is treated as a separator and gets the narrow size along the
        // panel's direction.
        const bool separator = !qobject_cast<QAbstractButton*>(item);
        int w = vertical_ ? kButtonWidth : (separator ? kSeparatorWidth : kButtonWidth);
        int h = vertical_ && separator ? kSeparatorWidth : kButtonHeight;
        if (vertical_) {
            if (place) item->setGeometry(0, y, std::max(w, width), h);
            y += h;
            continue;
        }
        // The x > 0 test keeps an item wider than the panel on the row it starts, instead of
        // leaving an empty row above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += kButtonHeight;
        }
        if (place) item->setGeometry(x, y, w, h);
        x += w;
    }
    // In a row panel y is the top of the last row, so that row's height is added if it holds
    // anything; a panel without shown items gives 0.
    return vertical_ ? y : (x > 0 ? y + kButtonHeight : y);
}

int TToolPanel::Arrange() { return Layout(width(), true); }

int TToolPanel::HeightAt(int width) const { return Layout(width, false); }

// What leastHeight has beyond one button row is kept as a margin however many rows there are. With
// leastHeight = kButtonHeight + 4, two rows need 2 * kButtonHeight + 4; an empty panel stays at
// leastHeight.
int TToolPanel::HeightAcross(int width, int leastHeight) const {
    return std::max(leastHeight, HeightAt(width) + leastHeight - kButtonHeight);
}

int TToolPanel::LayAcross(int x, int y, int width, int leastHeight) {
    setGeometry(x, y, width, HeightAcross(width, leastHeight));
    // setGeometry brings no resize event when the size stays the same, or while the panel is
    // hidden, so the items are placed explicitly.
    Arrange();
    return height();
}

void TToolPanel::resizeEvent(QResizeEvent*) { Arrange(); }

// These two events come when an item itself is shown or hidden, even while the panel is not on
// screen, so the others close the gap or make room at once.
bool TToolPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) Arrange();
    return QWidget::eventFilter(watched, event);
}

QWidget* MakeToolSeparator(const char* name, bool vertical, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // The line runs across the direction of the panel: horizontal in a column, vertical in a row.
    line->setFrameShape(vertical ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// ---------------------------------------------------------------- layouts

TToolItem ToolSeparator(std::string name) {
    TToolItem item;
    item.Name = std::move(name);
    item.Separator = true;
    item.Command = false;
    return item;
}

TToolItem MarkToolItem(const char* name, const char* hint, const char* mark, const QColor& colour, bool toggle) {
    TToolItem item;
    item.Name = name;
    item.Hint = QString::fromUtf8(hint);
    item.Checkable = toggle;
    const QString text = QString::fromUtf8(mark);
    // Text and colour are captured by copy, as the glyph is drawn after this function has
    // returned. Marks of one or two characters are 9 pixels high, longer ones 7.
    item.Glyph = [text, colour](QPainter& p) {
        glyph::Text(p, QRectF(0, 0, 20, 20), text, colour, text.size() > 2 ? 7 : 9);
    };
    return item;
}

TMenuLayout& TMenuLayout::Item(const std::string& parent, const std::string& name, const QString& caption,
                               TCommandAction action) {
    entries_.push_back({parent, name, caption, TKind::Item, true, {}, std::move(action)});
    return *this;
}

TMenuLayout& TMenuLayout::Plain(const std::string& parent, const std::string& name, const QString& caption,
                                bool visible) {
    entries_.push_back({parent, name, caption, TKind::Plain, visible, {}, {}});
    return *this;
}

TMenuLayout& TMenuLayout::Submenu(const std::string& parent, const std::string& name, const QString& caption,
                                  bool visible) {
    entries_.push_back({parent, name, caption, TKind::Submenu, visible, {}, {}});
    return *this;
}

TMenuLayout& TMenuLayout::Separator(const std::string& parent, const std::string& name) {
    entries_.push_back({parent, name, QString(), TKind::Separator, true, {}, {}});
    return *this;
}

// Gives the first entry of that name, or null. The pointer goes into the vector, so it is not to
// be kept across a call that adds or removes entries.
TMenuEntry* TMenuLayout::Find(const std::string& name) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TMenuEntry& e) { return e.Name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

void TMenuLayout::Remove(const std::string& name) {
    std::vector<std::string> gone{name};
    // Entries stand after their submenu, so one pass finds the nested ones.
    std::vector<TMenuEntry> kept;
    for (const TMenuEntry& e : entries_) {
        const bool inside = std::find(gone.begin(), gone.end(), e.Parent) != gone.end();
        if (e.Name == name || inside) {
            // A removed entry may be a submenu itself, so its name joins the list. Removing A,
            // which holds submenu B with item C, collects A, B, C in turn.
            if (inside) gone.push_back(e.Name);
            continue;
        }
        kept.push_back(e);
    }
    entries_ = std::move(kept);
}

// ---------------------------------------------------------------- commands

void TCommandTable::Add(QObject* control) {
    if (!control || Find(control)) return;
    // A new entry is wanted but not yet bound, so it counts as unavailable until a handler comes.
    // The control itself is not touched until the entry is applied.
    entries_.push_back({control, {}, false, true});
    // Indexed by the object name it has now: the name must be set before adding, and a later
    // control of the same name takes over the lookup.
    byName_[control->objectName().toStdString()] = control;
}

void TCommandTable::Add(QObject* control, const TCommandAction& action) {
    Add(control);
    // Bound first, because SetAvailable applies the entry at once and an unbound one would be
    // disabled whatever its condition says.
    if (action.Handler) Bind(control, action.Handler);
    if (action.Available) SetAvailable(control->objectName().toStdString(), action.Available);
}

void TCommandTable::Drop(QObject* control) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.control == control; });
    if (it != entries_.end()) entries_.erase(it);
}

bool TCommandTable::Carries(const QObject* control) const { return Find(control) != nullptr; }

// Replaces any earlier handler. The control need not be in the table. Its enabled state is not
// updated here, so a newly bound command waits for Refresh or another call that applies it.
void TCommandTable::Bind(QObject* control, std::function<void()> handler) {
    if (!control) return;
    MarkBound(control);
    TBinding& b = bindings_[control];
    // Without this the old handler would run beside the new one on each click.
    QObject::disconnect(b.click);
    b.click = {};
    b.handler = handler;
    if (auto* label = dynamic_cast<TClickLabel*>(control))
        label->OnClick = std::move(handler);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        b.click = QObject::connect(button, &QAbstractButton::clicked, button, std::move(handler));
    else if (auto* action = qobject_cast<QAction*>(control))
        b.click = QObject::connect(action, &QAction::triggered, action, std::move(handler));
}

void TCommandTable::Bind(const std::string& name, std::function<void()> handler) {
    Bind(Control(name), std::move(handler));
}

// An unknown name looks up null, which Bind never stores, so the result is an empty function, as
// for an unbound control.
std::function<void()> TCommandTable::Handler(const std::string& name) const {
    const auto it = bindings_.find(Control(name));
    return it == bindings_.end() ? std::function<void()>() : it->second.handler;
}

void TCommandTable::MarkBound(QObject* control) {
    if (TEntry* e = Find(control)) e->bound = true;
}

void TCommandTable::SetAvailable(const std::string& name, TAvailable available) {
    if (TEntry* e = Find(Control(name))) {
        e->available = std::move(available);
        Apply(*e);
    }
}

// The wish is remembered apart from the result. A command enabled here while its condition is
// false stays grey, and the first Refresh after the condition turns true enables it.
void TCommandTable::Enable(QObject* control, bool wanted) {
    if (!control) return;
    if (TEntry* e = Find(control)) {
        e->wanted = wanted;
        Apply(*e);
        return;
    }
    // A control without a command follows the state alone.
    if (auto* a = qobject_cast<QAction*>(control))
        a->setEnabled(wanted);
    else if (auto* w = qobject_cast<QWidget*>(control))
        w->setEnabled(wanted);
}

// Controls outside the table count as available. Those in it need a handler, and their condition,
// if they have one, must hold.
bool TCommandTable::Available(const QObject* control) const {
    const TEntry* e = Find(control);
    if (!e) return true;
    return e->bound && (!e->available || e->available());
}

// For a command this is the remembered wish, which can be true while the control is grey; other
// controls answer with their actual state, and null with false.
bool TCommandTable::Wanted(const QObject* control) const {
    const TEntry* e = Find(control);
    return e ? e->wanted : control && control->property("enabled").toBool();
}

void TCommandTable::Refresh() {
    for (const TEntry& e : entries_) Apply(e);
}

QObject* TCommandTable::Control(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

TCommandTable::TEntry* TCommandTable::Find(const QObject* control) {
    for (TEntry& e : entries_)
        if (e.control == control) return &e;
    return nullptr;
}

const TCommandTable::TEntry* TCommandTable::Find(const QObject* control) const {
    for (const TEntry& e : entries_)
        if (e.control == control) return &e;
    return nullptr;
}

void TCommandTable::Apply(const TEntry& entry) const {
    const bool enabled = entry.wanted && Available(entry.control);
    if (auto* a = qobject_cast<QAction*>(entry.control))
        a->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(entry.control))
        w->setEnabled(enabled);
}

// ---------------------------------------------------------------- builders

QToolButton* MakeToolButton(const TToolItem& item, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // Set before the button reaches TCommandTable::Add, which files it under this name.
    button->setObjectName(QString::fromStdString(item.Name));
    button->setIcon(GlyphIcon(item.Glyph));
    // A tool button shows just its icon by default; the text still gives screen readers a name for
    // it.
    button->setText(item.Hint);
    button->setToolTip(item.Hint);
    button->setAutoRaise(true);
    button->setCheckable(item.Checkable);
    return button;
}

void BuildToolPanel(TToolPanel& panel, const TToolLayout& layout, TCommandTable& commands,
                    std::map<std::string, QWidget*>& built) {
    for (const TToolItem& item : layout) {
        QWidget* control = nullptr;
        if (item.Separator) {
            control = MakeToolSeparator(item.Name.c_str(), panel.Vertical(), &panel);
        } else {
            QToolButton* button = MakeToolButton(item, &panel);
            button->setIconSize(QSize(20, 20));
            button->setFocusPolicy(Qt::NoFocus);
            // Buttons that are not commands stay out of the table, so Refresh leaves their enabled
            // state alone.
            if (item.Command) commands.Add(button, item.Action);
            control = button;
        }
        panel.AddItem(control);
        built[item.Name] = control;
    }
}

void BuildToolBar(QToolBar& bar, const TToolLayout& layout, TCommandTable& commands,
                  std::map<std::string, QWidget*>& built) {
    for (const TToolItem& item : layout) {
        if (item.Separator) {
            QAction* separator = bar.addSeparator();
            if (QWidget* w = bar.widgetForAction(separator)) {
                w->setObjectName(QString::fromStdString(item.Name));
                built[item.Name] = w;
            }
            continue;
        }
        QToolButton* button = MakeToolButton(item, &bar);
        bar.addWidget(button);
        if (item.Command) commands.Add(button, item.Action);
        built[item.Name] = button;
    }
}

// Makes the menus in one pass over the entries, so a submenu must stand before what it holds.
void BuildMenus(QMenuBar& bar, const TMenuLayout& layout, TCommandTable& commands,
                std::map<std::string, QAction*>& built) {
    using TKind = TMenuEntry::TKind;
    std::map<std::string, QMenu*> menus;
    for (const TMenuEntry& e : layout.Entries()) {
        const QString name = QString::fromStdString(e.Name);
        QAction* action = nullptr;
        if (e.Parent.empty()) {
            // Only menus stand in the bar.
            QMenu* menu = bar.addMenu(e.Caption);
            menus[e.Name] = menu;
            action = menu->menuAction();
        } else {
            const auto parent = menus.find(e.Parent);
            // An entry whose parent has not been made is skipped, and so is whatever hangs below
            // it, since it never gets into the menus map.
            if (parent == menus.end()) continue;
            QMenu* menu = parent->second;
            switch (e.Kind) {
                case TKind::Submenu: {
                    QMenu* sub = menu->addMenu(e.Caption);
                    menus[e.Name] = sub;
                    action = sub->menuAction();
                    break;
                }
                case TKind::Separator:
                    action = menu->addSeparator();
                    break;
                case TKind::Item:
                case TKind::Plain:
                    action = new QAction(e.Caption, menu);
                    menu->addAction(action);
                    break;
            }
        }
        action->setObjectName(name);
        if (!e.Shortcut.isEmpty()) action->setShortcut(e.Shortcut);
        if (!e.Visible) action->setVisible(false);
        // Plain entries get an action but no place in the table, so they are not greyed for want
        // of a handler.
        if (e.Kind == TKind::Item) commands.Add(action, e.Action);
        built[e.Name] = action;
    }
}

QWidget* MakeClientArea(QMainWindow& window, QObject* filter) {
    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("ClientArea"));
    window.setCentralWidget(client);
    if (filter) client->installEventFilter(filter);
    return client;
}

QFrame* MakePicturePanel(QMainWindow& window, QWidget* client) {
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    SetOpenArea(window, panel);
    return panel;
}

// The least size at which a graph can be read: four numbers across and ten lines down in its own
// font. With a number 50 wide and a line of 16 that is 210 x 180; a child text reaching to 260
// makes it 260 wide. It never exceeds the present size of the graph.
QSize ReadableGraphSize(const QWidget& graph) {
    const QFontMetrics metrics(graph.font());
    const int number = metrics.horizontalAdvance(QStringLiteral("-1234,56")) + metrics.averageCharWidth();
    const int line = metrics.height() + 2;
    // Its texts stay whole too (a hint beside the tool bar): the window is
    // widened to them as it shows.
    int texts = 0;
    for (const QWidget* c : graph.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow()) texts = std::max(texts, c->x() + TextWidthNeeded(*c));
    return QSize(std::max(4 * number + 10, texts), 10 * line + 20).boundedTo(graph.size());
}

void OpenGraphBeside(QWidget& graph, const QWidget& mainWindow) {
    // Taken before the graph is opened, as the result is bounded by the size it has at this
    // moment.
    SetTileMinimum(graph, ReadableGraphSize(graph));
    OpenBeside(graph, mainWindow);
}

}  // namespace platform
