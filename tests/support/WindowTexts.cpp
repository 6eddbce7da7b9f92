/*
 * Collects the texts a window shows and turns clipped texts and overlapping controls into failure
 * lines. Text collection walks all descendants of the window, following menus into their submenus.
 * The layout checker combines the clipping and overlap lists, reports each distinct line as a
 * non-fatal test failure and remembers it, so later calls on the same checker stay quiet about it.
 * Its other methods only choose windows, or click buttons to open some, and hand them to the same
 * check.
 */
#include "tests/support/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/TextFit.h"

namespace testsupport {

namespace {

std::string Where(const QWidget& window, const QObject& control) {
    return window.windowTitle().toStdString() + " / " + control.objectName().toStdString();
}

// Lists a menu's entries depth first: each action's own text, then its tip, then the entries of
// its submenu.
void MenuTexts(const QWidget& window, const QList<QAction*>& actions, std::vector<WindowText>& out) {
    for (const QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        out.push_back({Where(window, *a), a->text().toStdString()});
        // Without a tip of its own an action offers its text stripped of the mnemonic mark, so
        // "&Open" is listed a second time as "Open".
        if (a->toolTip() != a->text()) out.push_back({Where(window, *a), a->toolTip().toStdString()});
        if (a->menu()) MenuTexts(window, a->menu()->actions(), out);
    }
}

}  // namespace

std::vector<WindowText> WindowTexts(const QWidget& window) {
    std::vector<WindowText> out;
    // Added directly and not through the helper below, so the title has an entry even when it is
    // empty; a caller can then see that it is missing.
    out.push_back({window.objectName().toStdString(), window.windowTitle().toStdString()});
    const auto add = [&](const QObject& w, const QString& text) {
        if (!text.isEmpty()) out.push_back({Where(window, w), text.toStdString()});
    };
    // The search is recursive, so controls nested in panels and tab pages are reached too. The
    // tests below are independent of each other, and one widget may add several texts.
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (!platform::ShownWith(*w, window)) continue;
        add(*w, w->toolTip());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) add(*w, b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w)) add(*w, l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(*w, g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) add(*w, e->placeholderText());
        // Every entry is taken, not just the current one, since the user sees them all when the
        // list opens.
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(*w, c->itemText(i));
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(*w, t->tabText(i));
        if (const auto* l = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) add(*w, l->item(i)->text());
        // Only the headers are read, not the cells; a column or row without a header item of its
        // own returns null and is passed over.
        if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(i)) add(*w, h->text());
            for (int i = 0; i < t->rowCount(); ++i)
                if (const QTableWidgetItem* h = t->verticalHeaderItem(i)) add(*w, h->text());
        }
        if (const auto* m = qobject_cast<const QMenuBar*>(w)) MenuTexts(window, m->actions(), out);
        if (const auto* v = qobject_cast<const QChartView*>(w); v && v->chart()) {
            const QChart& chart = *v->chart();
            add(*w, chart.title());
            for (const QAbstractAxis* a : chart.axes()) add(*w, a->titleText());
            // Series names appear in the legend, so they count only while it is visible.
            if (chart.legend() && chart.legend()->isVisible())
                for (const QAbstractSeries* series : chart.series()) add(*w, series->name());
        }
    }
    return out;
}

std::vector<std::string> ClippedTextFailures(const QWidget& window) {
    std::vector<std::string> failures;
    for (const platform::TClippedText& c : platform::ClippedTexts(window))
        failures.push_back(window.windowTitle().toStdString() + " / " + c.Name.toStdString() + " \"" +
                           c.Text.toStdString() + "\": needs " + std::to_string(c.Needed) + " px, shows " +
                           std::to_string(c.Shown));
    return failures;
}

// A line ends with the shared rectangle, e.g. "Options / okButton and hintLabel overlap at 10,20
// 30x5" for a common area 30 wide and 5 high at (10, 20).
std::vector<std::string> OverlapFailures(const QWidget& window) {
    std::vector<std::string> failures;
    for (const platform::TOverlap& o : platform::OverlappingControls(window)) {
        const QRect& r = o.Common;
        failures.push_back(window.windowTitle().toStdString() + " / " + o.First.toStdString() + " and " +
                           o.Second.toStdString() + " overlap at " + std::to_string(r.x()) + "," +
                           std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                           std::to_string(r.height()));
    }
    return failures;
}

std::vector<std::string> LayoutFailures(const QWidget& window) {
    std::vector<std::string> failures = ClippedTextFailures(window);
    for (std::string& f : OverlapFailures(window)) failures.push_back(std::move(f));
    return failures;
}

// Measures the window while it is shown: a hidden one is shown for the check and hidden again at
// the end, so the caller finds it as it was.
void LayoutChecker::Check(QWidget& window, const std::string& where) {
    const bool shown = window.isVisible();
    if (!shown) window.show();
    // Lets pending show, resize and layout events run first; otherwise the controls could be
    // measured at sizes they do not keep.
    QApplication::processEvents();
    // The failure text is remembered without the place, so a fault met again after another command
    // is reported only with the first place.
    for (const std::string& failure : LayoutFailures(window))
        if (reported_.insert(failure).second) ADD_FAILURE() << failure << " (" << where << ")";
    // Each window once, as it looks, when pictures are asked for.
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR"); dir && shot_.insert(window.objectName().toStdString()).second)
        window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/layout-") + window.objectName() +
                           QStringLiteral(".png"));
    if (!shown) window.hide();
}

namespace {

// The windows a user may see: no menus, pop-ups or tips.
std::vector<QWidget*> Windows(bool open) {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The flags also carry hint bits, and window types such as Qt::Popup consist of several
        // bits, so the type is masked out and compared whole.
        const Qt::WindowFlags type = w->windowFlags() & Qt::WindowType_Mask;
        if (w->isVisible() != open || qobject_cast<QMenu*>(w) || type == Qt::ToolTip || type == Qt::Popup) continue;
        windows.push_back(w);
    }
    return windows;
}

}  // namespace

void LayoutChecker::CheckOpenWindows(const std::string& where) {
    // The windows are gathered before the first check, so events run during a check do not change
    // the list being walked.
    for (QWidget* w : Windows(true)) Check(*w, where);
}

void LayoutChecker::CheckHiddenWindows(const std::string& where) {
    // Each window is shown for its own check and hidden again before the next, so these windows do
    // not pile up on the screen.
    for (QWidget* w : Windows(false)) Check(*w, where);
}

void LayoutChecker::PressEveryToolButton(QWidget& window, const std::string& where, const QString& except) {
    // The buttons are listed once, before the first click, so buttons that a click creates are not
    // pressed. Whether a button is enabled and visible is asked just before its turn, after the
    // effects of earlier clicks.
    for (QToolButton* b : window.findChildren<QToolButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(&window) || (!except.isEmpty() && b->toolTip() == except)) continue;
        // Names the button in the failures that follow: "main" and a button "zoomIn" give "main
        // zoomIn".
        Current = where + " " + b->objectName().toStdString();
        b->click();
        // Lets the windows opened by the click appear before they are checked. One that stays open
        // is checked again after later clicks, and its known faults are not repeated.
        QApplication::processEvents();
        CheckOpenWindows(Current);
    }
}

// Hiding sends no close event, so no window can refuse or ask a question, and windows set to
// delete themselves on closing stay alive.
void HideOpenWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
}

}  // namespace testsupport
