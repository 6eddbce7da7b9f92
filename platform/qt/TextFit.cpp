#include "platform/qt/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace platform {

namespace {

// A page of a stacked widget (a tab widget's) takes the stack's size when
// it is shown, whatever size it has before.
QSize PlaceSize(const QWidget& w) {
    if (const auto* stack = qobject_cast<const QStackedWidget*>(w.parentWidget())) return stack->size();
    return w.size();
}

// The control's width inside every parent up to the window.
int ShownWidth(const QWidget& w, const QWidget& window) {
    QRect r(w.mapTo(&window, QPoint(0, 0)), PlaceSize(w));
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapTo(&window, QPoint(0, 0)), PlaceSize(*p));
        if (p == &window) break;
    }
    return std::max(0, r.width());
}

bool InLayout(const QWidget& w) {
    const QWidget* p = w.parentWidget();
    return p && p->layout() && p->layout()->indexOf(&w) >= 0;
}

QString ShownText(const QWidget& w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        QString longest;
        for (int n = 0; n < c->count(); ++n)
            if (c->fontMetrics().horizontalAdvance(c->itemText(n)) > c->fontMetrics().horizontalAdvance(longest))
                longest = c->itemText(n);
        return longest;
    }
    return {};
}

int PushButtonNeed(const QPushButton& b) {
    const QStyle* s = b.style();
    QStyleOptionButton opt;
    opt.initFrom(&b);
    int w = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
    if (!b.icon().isNull()) w += b.iconSize().width() + 4;
    return w + s->pixelMetric(QStyle::PM_ButtonMargin, &opt, &b) +
           2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &b);
}

int GroupTitleNeed(const QGroupBox& g) {
    // The title stands 8 pixels in from either side of a framed box.
    const int margin = g.isFlat() ? 0 : 8;
    int w = g.fontMetrics().size(Qt::TextShowMnemonic, g.title() + QLatin1Char(' ')).width() + 2 * margin;
    if (g.isCheckable()) {
        QStyleOption opt;
        opt.initFrom(&g);
        w += g.style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, &g) +
             g.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, &g);
    }
    return w;
}

int LabelNeed(const QLabel& l) {
    if (l.text().isEmpty()) return 0;
    // A wrapped text needs its width only when its lines fit the height.
    if (l.wordWrap()) return l.heightForWidth(l.width()) <= l.height() ? l.width() : l.sizeHint().width();
    return l.sizeHint().width();
}

}  // namespace

bool ShownWith(const QWidget& control, const QWidget& window) {
    for (const QWidget* p = &control; p && p != &window; p = p->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget*>(p->parentWidget()) != nullptr;
        if ((p->isHidden() && !page) || p->isWindow()) return false;
    }
    return true;
}

int TitleWidthNeeded(const QWidget& window) {
    // Dialogs: a main or graph window whose title outgrows it (a file name, a
    // quantity) keeps its size, the window manager shortens the title.
    if (!window.isWindow() || !qobject_cast<const QDialog*>(&window) || window.windowTitle().isEmpty()) return 0;
    // The frame's icon and its three buttons, with the bar's margins (130 px
    // hold them in the common themes, openbox's too).
    constexpr int kTitleBarControls = 130;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleBarControls;
}

int TextWidthNeeded(const QWidget& control) {
    if (qobject_cast<const QToolButton*>(&control)) return 0;  // a glyph; the text is its tip
    if (const auto* b = qobject_cast<const QPushButton*>(&control)) return b->text().isEmpty() ? 0 : PushButtonNeed(*b);
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return static_cast<const QAbstractButton&>(control).text().isEmpty() ? 0 : control.sizeHint().width();
    if (const auto* g = qobject_cast<const QGroupBox*>(&control)) return g->title().isEmpty() ? 0 : GroupTitleNeed(*g);
    if (const auto* l = qobject_cast<const QLabel*>(&control)) return LabelNeed(*l);
    if (const auto* c = qobject_cast<const QComboBox*>(&control)) return c->isEditable() ? 0 : ComboWidthNeeded(*c);
    return 0;
}

int ComboWidthNeeded(const QComboBox& box) {
    int text = 0;
    for (int n = 0; n < box.count(); ++n)
        text = std::max(text, box.fontMetrics().horizontalAdvance(box.itemText(n)));
    if (box.count() == 0) return 0;
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    opt.editable = box.isEditable();
    opt.frame = box.hasFrame();
    const QStyle* s = box.style();
    // The style's own size for that text, and at least what keeps the edit
    // field (less the pixel the label stands in by on either side) as wide
    // as the text.
    const int hint = s->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text, box.fontMetrics().height()), &box).width();
    opt.rect = QRect(0, 0, std::max(hint, box.width()), box.height());
    const int field = s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box).width();
    return std::max(hint, text + 2 + (opt.rect.width() - field));
}

// Lays out the boxes of hidden tab pages too: their items get the sizes
// they will be shown with.
static void LayOut(const QWidget& window) {
    for (QLayout* l : window.findChildren<QLayout*>()) {
        if (!l->parentWidget() || l->parentWidget()->isWindow()) continue;
        l->invalidate();
        l->activate();
    }
}

std::vector<TClippedText> ClippedTexts(const QWidget& window) {
    LayOut(window);
    std::vector<TClippedText> cut;
    if (const int title = TitleWidthNeeded(window); window.width() < title)
        cut.push_back({QStringLiteral("title"), window.windowTitle(), title, window.width()});
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (!ShownWith(*w, window)) continue;
        const int needed = TextWidthNeeded(*w);
        if (needed == 0) continue;
        const int shown = ShownWidth(*w, window);
        if (shown >= needed) continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        cut.push_back({name, ShownText(*w), needed, shown});
    }
    // A table's column is as wide as its widest cell: a narrower one cuts
    // or wraps its texts.
    for (const QTableView* t : window.findChildren<const QTableView*>()) {
        if (!ShownWith(*t, window) || !t->model()) continue;
        const QAbstractItemView& view = *t;
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            const int needed = view.sizeHintForColumn(c);
            if (t->columnWidth(c) >= needed) continue;
            const QString name = (t->objectName().isEmpty() ? QString::fromLatin1(t->metaObject()->className())
                                                             : t->objectName()) +
                                 QStringLiteral(" column %1").arg(c);
            cut.push_back({name, t->model()->index(0, c).data().toString(), needed, t->columnWidth(c)});
        }
    }
    return cut;
}

namespace {

QString NameOf(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// What a user reads or works: a part of it under another control is lost.
bool Content(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return !l->text().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QTabWidget*>(&w);
}

}  // namespace

std::vector<TOverlap> OverlappingControls(const QWidget& window) {
    LayOut(window);
    std::vector<TOverlap> found;
    std::vector<const QWidget*> parents{&window};
    for (const QWidget* w : window.findChildren<const QWidget*>())
        if (ShownWith(*w, window)) parents.push_back(w);
    for (const QWidget* p : parents) {
        // One page of a stack is shown at a time; a scroll area's and a
        // list's parts are the control's own.
        if (qobject_cast<const QStackedWidget*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            continue;
        if (p->objectName().startsWith(QLatin1String("qt_"))) continue;
        std::vector<const QWidget*> kids;
        for (const QWidget* k : p->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && !k->isHidden() && !k->objectName().startsWith(QLatin1String("qt_")))
                kids.push_back(k);
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j) {
                if (!Content(*kids[i]) && !Content(*kids[j])) continue;
                const QRect common = kids[i]->geometry() & kids[j]->geometry();
                if (common.isEmpty()) continue;
                found.push_back({NameOf(*kids[i]), NameOf(*kids[j]), common});
            }
    }
    return found;
}

namespace {

void Hold(QWidget& child);

// Moves the siblings standing to the right of `w` in its rows (hidden ones
// too: they may be shown later) so that they keep their distance once `w`
// is `grow` pixels wider.
void MakeRoom(QWidget& w, int oldRight, int grow) {
    QWidget* p = w.parentWidget();
    if (!p) return;
    for (QWidget* s : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (s == &w || s->isWindow() || InLayout(*s)) continue;
        const QRect g = s->geometry();
        const bool sameRows = g.top() <= w.geometry().bottom() && g.bottom() >= w.geometry().top();
        if (sameRows && g.left() > oldRight && g.left() <= w.geometry().right() + 3) {
            s->move(g.x() + grow, g.y());
            Hold(*s);
        }
    }
}

void Widen(QWidget& w, int width) {
    if (w.minimumWidth() == w.maximumWidth())
        w.setFixedWidth(width);
    else
        w.resize(width, w.height());
}

// Widens what holds `child`, up to the window, as far as it reaches (and a
// little margin, no more than the child keeps on its left).
void Hold(QWidget& child) {
    QWidget* c = &child;
    while (!c->isWindow()) {
        QWidget* p = c->parentWidget();
        if (!p || InLayout(*c)) return;
        const int grow = c->geometry().right() + 1 + std::clamp(c->x(), 0, 4) - PlaceSize(*p).width();
        if (grow <= 0) return;
        // A page of a tab widget: the tab widget grows, its pages follow.
        QWidget* target = p;
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            target = stack;
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) target = tabs;
        }
        const int oldRight = target->geometry().right();
        Widen(*target, target->width() + grow);
        if (!target->isWindow()) MakeRoom(*target, oldRight, grow);
        c = target;
    }
}

}  // namespace

void FitTexts(QWidget& window) {
    LayOut(window);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!ShownWith(*w, window)) continue;
        const int needed = TextWidthNeeded(*w);
        // A control wide enough for its text may still reach past what
        // holds it (a text set later, with the control sized to it).
        if (needed == 0 || ShownWidth(*w, window) >= needed) continue;
        const int grow = needed - w->width();
        if (InLayout(*w)) {
            // The box of the layout grows by what its item lacks.
            QWidget* box = w->parentWidget();
            if (box->isWindow() || InLayout(*box)) continue;
            if (grow > 0) {
                const int oldRight = box->geometry().right();
                Widen(*box, box->width() + grow);
                MakeRoom(*box, oldRight, grow);
            }
            Hold(*box);
            LayOut(window);
            continue;
        }
        if (grow > 0) {
            const int oldRight = w->geometry().right();
            Widen(*w, needed);
            MakeRoom(*w, oldRight, grow);
        }
        Hold(*w);
    }
    if (const int title = TitleWidthNeeded(window); window.width() < title) Widen(window, title);
}

}  // namespace platform
