/*
 * Runs a small mechanics simulation window: tool bar, parameter fields, picture and plot windows
 * around a model advanced by a timer. Initialise must come first, since it builds the controls and
 * the plot list that the other methods look up by name. Field texts are read, checked and set into
 * the model; a value that breaks its bounds or makes the model non-finite is undone through the
 * function model_.Keep() returned beforehand. A tick runs Calculation, which steps the model and
 * feeds the visible plots, and then DrawPicture, which paints into the image b that the paint box
 * copies to the screen. The start-up panel is a separate form that shrinks an annotated picture of
 * the window to the room it gets.
 */
#include "mechanics/window/SmallSimulator.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/qt/PointGrafic2.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RunCheck.h"
#include "platform/StepNumbers.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

namespace mechanics {

using platform::FromQ;
using platform::ToQ;

// ---------------------------------------------------------------- start-up picture

// A tool window of the main window: it stays above it, so a click on the
// main window never hides it (the program has no command to bring it back).
TOperationForm::TOperationForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("В начале работы"));
    resize(406, 406);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(0, 0, 406, 406);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
}

namespace {

// Measuring and painting both take this font. With different ones the caption heights from
// LayoutAt would not match the text Compose draws.
QFont NoteFont() {
    QFont f = QApplication::font();
    f.setPointSize(10);
    return f;
}

// What the captions are measured on: they are drawn on an image alike.
const QImage& NoteDevice() {
    // Built once and kept: font metrics depend on the resolution of the device they are taken for,
    // and an image may differ from the screen in that.
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

}  // namespace

// The arrangement for one width: the scaled shot, one caption rectangle per note in the order of
// notes_, and the size that encloses them.
struct TOperationForm::TLayout {
    QSize Shot;
    std::vector<QRect> Texts;
    QSize Whole;
};

// Computes the places without painting, so that sizes can be tried cheaply before Compose draws
// one. For a shot of 800 x 600 and width 400 the shot becomes 400 x 300 and the first caption
// starts at y = 308, x = 32, with 364 pixels of room; the second starts at x = 40 with 356.
TOperationForm::TLayout TOperationForm::LayoutAt(int width) const {
    TLayout l;
    const int natural = std::max(shot_.width(), 1);
    // The shot is never enlarged beyond its own width. The lower limit of 1 on `natural` keeps the
    // division below defined for an empty image.
    width = std::clamp(width, 1, natural);
    l.Shot = QSize(width, static_cast<int>(std::lround(shot_.height() * 1.0 * width / natural)));
    const QFontMetrics fm(NoteFont(), &NoteDevice());
    int y = l.Shot.height() + 8;
    for (std::size_t k = 0; k < notes_.size(); ++k) {
        const int x = 32 + static_cast<int>(k) * 8;
        // The floor of 40 keeps a usable wrapping width when the picture gets narrower than the
        // indent allows.
        const int room = std::max(width - x - 4, 40);
        // Only the width limits the wrapping here; the height given is far more than a caption
        // needs, and the height used is the one that comes back.
        const QRect r = fm.boundingRect(QRect(x, y, room, 1 << 16), Qt::TextWordWrap, notes_[k].Text);
        l.Texts.emplace_back(x, y, room, r.height());
        y += r.height() + 14;
    }
    // y already includes the 14 pixel gap after the last caption, so 20 pixels stay free below it.
    l.Whole = QSize(width, y + 6);
    return l;
}

// Expects the same width that LayoutAt was asked about: positions come from there, and the image
// is created exactly as large as the layout says.
QImage TOperationForm::Compose(int width) const {
    const TLayout l = LayoutAt(width);
    QImage pic(l.Whole, QImage::Format_RGB32);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.drawImage(QRect(QPoint(), l.Shot),
                l.Shot == shot_.size() ? shot_ : shot_.scaled(l.Shot, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(NoteFont());
    const QFontMetrics fm(NoteFont(), &pic);
    // Note targets are in pixels of the unscaled shot. With 800 shrunk to 400 the scale is 0.5,
    // and a target at (100, 40) is pointed at in (50, 20).
    const double scale = l.Shot.width() * 1.0 / std::max(shot_.width(), 1);
    for (std::size_t k = 0; k < notes_.size(); ++k) {
        const QRect& t = l.Texts[k];
        // The arrow leaves 8 pixels left of the caption and 6 above the baseline of its first
        // line, so it stays at that line however many lines follow.
        const QPointF from(t.left() - 8, t.top() + fm.ascent() - 6);
        platform::glyph::Arrow(p, from, QPointF(notes_[k].Target) * scale, QColor(200, 40, 40), 1.5);
        p.setPen(Qt::black);
        p.drawText(t, Qt::TextWordWrap, notes_[k].Text);
    }
    return pic;
}

// The widest picture that holds in `room` (the window's inside), whole.
int TOperationForm::WidthFor(QSize room) const {
    const int frame = 2 * ScrollBox1->frameWidth();
    const QSize inner = room - QSize(frame, frame);
    // Widths are tried downwards one by one, so the first that fits is the widest. Halving the
    // interval would not do: a narrower shot is lower, but its captions may wrap into more lines,
    // so the height need not fall at each step. When nothing fits, the result is 1.
    int width = std::clamp(inner.width(), 1, std::max(shot_.width(), 1));
    while (width > 1 && LayoutAt(width).Whole.height() > inner.height()) --width;
    return width;
}

void TOperationForm::SetPicture(const QImage& shot, std::vector<TStartNote> notes) {
    // Both members are set before the first LayoutAt below, which reads them.
    shot_ = shot;
    notes_ = std::move(notes);
    // The window asks for the whole picture; given less room, it shows the
    // picture shrunk to it, whole, its captions wrapped.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without scroll bars the inside of the box is its size less the frame on both sides, which is
    // what the size calculations here and in WidthFor assume.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * ScrollBox1->frameWidth();
    const QSize whole = LayoutAt(shot_.width()).Whole;
    resize(whole.width() + frame, whole.height() + frame);
    // Narrower than this its picture no longer shows the controls: where
    // the room beside the main window is smaller, the panel goes over the
    // picture instead.
    const int least = std::min(kLeastPictureWidth, shot_.width()) + frame;
    // The least height belongs to the least width: the captions wrap most there, so it has to be
    // computed for that width and not taken from the full picture.
    platform::SetTileMinimum(*this, QSize(least, heightForWidth(least)));
    // A hidden window gets its resize event only when it is about to be shown, and an unchanged
    // size brings none, so the picture is made here directly.
    ShowPicture();
}

// The frame is taken off before the layout and added again after it. Widths beyond the shot's own
// give the height at full size, because LayoutAt clamps them.
int TOperationForm::heightForWidth(int width) const {
    const int frame = 2 * ScrollBox1->frameWidth();
    return LayoutAt(width - frame).Whole.height() + frame;
}

QSize TOperationForm::PictureSizeFor(QSize room) const {
    // Without a shot the result is an invalid size rather than the layout of an empty picture.
    if (shot_.isNull()) return {};
    return LayoutAt(WidthFor(room)).Whole;
}

QSize TOperationForm::ShotSizeFor(QSize room) const {
    if (shot_.isNull()) return {};
    return LayoutAt(WidthFor(room)).Shot;
}

// Fits the picture to the form's present size, then lets the form shrink around it. Called on a
// new picture and on each resize.
void TOperationForm::ShowPicture() {
    if (shot_.isNull()) return;
    const QImage shown = Compose(WidthFor(size()));
    Image1->setPixmap(QPixmap::fromImage(shown));
    Image1->resize(shown.size());
    // Shrunk on one side, the window gives up the room the picture leaves on the other.
    const int frame = 2 * ScrollBox1->frameWidth();
    const QSize fitted = shown.size() + QSize(frame, frame);
    // The shrinking waits for the event loop, because resizing here could re-enter this method
    // from inside resizeEvent. With `this` as context the call is dropped if the form is gone by
    // then.
    if (fitted.width() < width() || fitted.height() < height())
        QTimer::singleShot(0, this, [this] {
            // Computed afresh, as the form may have been resized since the timer was set.
            const int f = 2 * ScrollBox1->frameWidth();
            const QSize again = PictureSizeFor(size()) + QSize(f, f);
            // Only a smaller, different size is applied. This ends the chain of resize, new
            // picture and timer once the form fits its picture.
            if (again.width() <= width() && again.height() <= height() && again != size())
                platform::ResizeLaidOut(*this, again);
        });
}

void TOperationForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ScrollBox1->setGeometry(0, 0, width(), height());
    ShowPicture();
}

// ---------------------------------------------------------------- the frame

TSmallSimulatorForm::TSmallSimulatorForm(TTimerModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Form1"));
    // Taken at construction, so a later change of the working directory does not alter it.
    StartPath = std::filesystem::current_path();
    host_ = std::make_unique<TFolderGraphParameters>(StartPath);
    Timer1.setInterval(40);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Held as a replaceable function, so that a modal dialog can be run in another way without
    // touching the callers.
    ExecDialog = [](QDialog* d) { return d->exec(); };
}

// windows_ holds a created window once, while several entries of Plots may point to the same one;
// deleting through Plots would free a shared window twice. host_ is a member and so outlives the
// windows that were given its pointer.
TSmallSimulatorForm::~TSmallSimulatorForm() {
    Timer1.stop();
    for (QWidget* w : windows_) delete w;
}

// To be called once, before the window is used. The steps depend on each other: the field lists
// come before the panel, the tool bar before the paint box that is placed under it, and the plot
// list before the windows made from it.
void TSmallSimulatorForm::Initialise() {
    resize(InitialClientSize());
    setWindowTitle(TitleAtRest());
    fields_ = Fields();
    checks_ = Checks();
    BuildToolBar();
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = Qt::white;
    // Painting only copies the finished image. The model is drawn in DrawPicture, so uncovering
    // the window costs no model drawing.
    PaintBox1->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, b); };
    PaintBox1->setGeometry(9, ToolBar1->height() + 6, 400, 300);
    BuildPanel();
    BuildExtras();
    Timer1.setInterval(TimerInterval());
    // Start-up state: the model takes the panel's defaults.
    model_.Time = 0;
    CalculationPhase = 0;
    FirstPaint = true;
    // The list is filled completely before pointers into it are handed out by Plot; growing it
    // later could leave those pointers dangling.
    for (const TPlotWindow& entry : PlotWindows()) Plots.push_back({entry, nullptr, false});
    // The instances the program's main creates at start-up.
    for (TOpened& p : Plots)
        if (p.Entry.MainCreated && !p.Window) {
            // Windows sharing one instance (the same field) share the window.
            for (TOpened& q : Plots)
                if (q.Window && q.Entry.Field == p.Entry.Field) p.Window = q.Window;
            if (!p.Window) p.Window = CreatePlotWindow(p.Entry);
        }
    GraphParametersForm = std::make_unique<TGraphParametersForm>(this);
    GraphParametersForm2 = std::make_unique<TGraphParametersForm>(this);
    GraphParametersForm2->setObjectName(QStringLiteral("GraphParametersForm2"));
    AboutProgramForm = std::make_unique<platform::TAboutProgramForm>(AboutLines(), AboutVersion(), this);
    // Optional: without a start-up picture the pointer stays null, which showEvent and closeEvent
    // test.
    if (HasStartupPicture()) OperationForm = std::make_unique<TOperationForm>(this);
    // Other windows may cover the picture, never the tool bar and the panel.
    platform::SetOpenArea(*this, PaintBox1);
    platform::SetBusyPart(*this, [this] { return BusyPart(); });
    // The controls get their places first; only then is the image compared with the paint box and
    // redrawn if the sizes differ.
    ArrangeControls();
    ResizePaintBox();
}

int TSmallSimulatorForm::RightColumn(const QWidget* control) const {
    // Controls up to 120 pixels wide share one left edge, wider ones move left to keep 4 pixels
    // free. In a window 800 wide, a control of 90 stands at x = 676 and one of 150 at x = 646.
    return width() - std::max(124, control->width() + 4);
}

// Stacks the three groups and two check boxes and returns the y just below the last group. With
// groups 114 high the tops are 35, 157, 179, 301 and 323, and the result is 437. The controls must
// exist under these names: at() throws for a missing one.
int TSmallSimulatorForm::StackRightColumn() {
    const int W = width();
    QGroupBox* g1 = GroupBoxes.at("GroupBox1");
    QGroupBox* g2 = GroupBoxes.at("GroupBox2");
    QGroupBox* g3 = GroupBoxes.at("GroupBox3");
    QCheckBox* c1 = CheckBoxes.at("CheckBox1");
    QCheckBox* c2 = CheckBoxes.at("CheckBox2");
    int top = 35;
    g1->move(W - g1->width() - 8, top);
    top += g1->height() + 8;
    c1->move(RightColumn(c1), top);
    top += 22;
    g2->move(W - g2->width() - 8, top);
    top += g2->height() + 8;
    c2->move(RightColumn(c2), top);
    top += 22;
    g3->move(W - g3->width() - 8, top);
    return top + g3->height();
}

// Unknown names give null, so callers may ask for a control that this window does not have.
QWidget* TSmallSimulatorForm::FindWidget(const std::string& name) const {
    auto it = Built.find(name);
    return it == Built.end() ? nullptr : it->second;
}

namespace {
platform::TToolItem Tool(std::string name, QString hint, platform::TGlyph glyph) {
    platform::TToolItem item;
    item.Name = std::move(name);
    item.Hint = std::move(hint);
    item.Glyph = std::move(glyph);
    return item;
}
}  // namespace

// Collects the buttons into one layout first, builds the panel from it, and binds the commands
// last, by the same names.
void TSmallSimulatorForm::BuildToolBar() {
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    using platform::glyph::kGreen;
    using platform::glyph::kInk;
    using platform::glyph::kRed;
    using platform::glyph::kYellow;
    platform::TToolLayout layout;
    layout.push_back(Tool("ToolButton1", QStringLiteral("Запустить расчет"),
                          [](QPainter& p) { platform::glyph::Triangle(p, 5, 16, 3, 17, true, kGreen); }));
    layout.push_back(Tool("ToolButton2", QStringLiteral("Приостановить расчет"), [](QPainter& p) {
        platform::glyph::Block(p, QRectF(5, 4, 4, 12), kYellow.darker(130));
        platform::glyph::Block(p, QRectF(11, 4, 4, 12), kYellow.darker(130));
    }));
    layout.push_back(Tool("ToolButton3", QStringLiteral("Закончить расчет"),
                          [](QPainter& p) { platform::glyph::Block(p, QRectF(4, 4, 12, 12), kRed); }));
    layout.push_back(platform::ToolSeparator("ToolButton4"));
    int separators = 0;
    const std::vector<TPlotWindow> entries = PlotWindows();
    const std::vector<TExtraTool> extras = ExtraTools();
    // A name in the order list is a separator for "-", else an extra tool, else a plot button. An
    // extra tool therefore takes precedence over a plot entry of the same name.
    for (const std::string& name : PlotButtonOrder()) {
        if (name == "-") {
            layout.push_back(platform::ToolSeparator("Separator" + std::to_string(++separators)));
            continue;
        }
        if (auto e = std::find_if(extras.begin(), extras.end(), [&](const TExtraTool& t) { return t.Name == name; });
            e != extras.end()) {
            layout.push_back(Tool(name, e->Hint, e->Glyph));
            continue;
        }
        QString hint, mark;
        TPlotKind kind = TPlotKind::Point;
        platform::TColor colour = platform::clBlack;
        for (const TPlotWindow& s : entries)
            if (s.Button == name) {
                hint = s.Hint;
                mark = s.Mark;
                kind = s.Kind;
                // Energy plots show three curves, so their button takes a fixed colour instead of
                // the entry's own.
                colour = s.Kind == TPlotKind::Energy || s.Kind == TPlotKind::OlderEnergy ? 0x008000 : s.Color;
            }
        // The glyph functions are kept and called after this method has returned, so they capture
        // colour, kind and mark by value.
        const QColor c = platform::ToQColor(colour);
        platform::TGlyph g;
        if (kind == TPlotKind::Phase)
            g = [c](QPainter& p) {
                platform::glyph::Pen(p, kInk, 1);
                p.drawLine(QPointF(10, 2), QPointF(10, 18));
                p.drawLine(QPointF(2, 10), QPointF(18, 10));
                platform::glyph::Pen(p, c, 1.5);
                p.drawEllipse(QRectF(4, 6, 12, 8));
            };
        else
            g = [c, kind](QPainter& p) {
                platform::glyph::Pen(p, kInk, 1);
                p.drawLine(QPointF(3, 2), QPointF(3, 17));
                p.drawLine(QPointF(3, 17), QPointF(18, 17));
                platform::glyph::Pen(p, c, 1.5);
                QPainterPath path(QPointF(4, 10));
                // Energy plots get a hump under a straight red line, other time plots a full wave,
                // so the two kinds can be told apart without the hint.
                if (kind == TPlotKind::Energy || kind == TPlotKind::OlderEnergy) {
                    path.cubicTo(QPointF(8, 2), QPointF(12, 2), QPointF(17, 10));
                    p.drawPath(path);
                    platform::glyph::Pen(p, kRed, 1.5);
                    p.drawLine(QPointF(4, 5), QPointF(17, 5));
                } else {
                    path.cubicTo(QPointF(7, 0), QPointF(10, 0), QPointF(11, 10));
                    path.cubicTo(QPointF(12, 19), QPointF(15, 19), QPointF(18, 10));
                    p.drawPath(path);
                }
            };
        // The finished glyph is moved into the new function before g is assigned again, and the
        // mark is painted over it. Capturing g by reference instead would make the function call
        // itself without end.
        if (!mark.isEmpty())
            g = [plot = std::move(g), mark](QPainter& p) {
                plot(p);
                platform::glyph::Text(p, QRectF(11, 0, 9, 9), mark, kInk, 8);
            };
        layout.push_back(Tool(name, hint, g));
    }
    layout.push_back(platform::ToolSeparator("Separator" + std::to_string(++separators)));
    layout.push_back(Tool("ToolButton18", QStringLiteral("О программе"),
                          [](QPainter& p) { platform::glyph::Text(p, QRectF(0, 0, 20, 20), "?", kInk, 14); }));
    platform::BuildToolPanel(*ToolBar1, layout, Commands, Built);
    Commands.Bind("ToolButton1", [this] { ToolButton1Click(); });
    Commands.Bind("ToolButton2", [this] { ToolButton2Click(); });
    Commands.Bind("ToolButton3", [this] { ToolButton3Click(); });
    Commands.Bind("ToolButton18", [this] { ToolButton18Click(); });
    // The button name is copied into the command, as `entries` is gone after this method; OpenPlot
    // finds the entry by that name on each click.
    for (const TPlotWindow& s : entries) Commands.Bind(s.Button, [this, b = s.Button] { OpenPlot(b); });
    for (const TExtraTool& e : extras) Commands.Bind(e.Name, e.Click);
    ToolBar1->setGeometry(0, 0, width(), platform::TToolPanel::kButtonHeight + 4);
}

// Groups are created first because they are the parents of their fields. A field naming a group
// that is not in Groups() makes at() throw.
void TSmallSimulatorForm::BuildPanel() {
    for (const TGroupBox& g : Groups()) {
        auto* box = new QGroupBox(g.Caption, this);
        box->setObjectName(ToQ(g.Name));
        GroupBoxes[g.Name] = box;
        Built[g.Name] = box;
    }
    // Each group's labels take the width of its longest one.
    std::map<std::string, int> rows, labelWidth;
    // The width is that of the longest single line plus 8, at least 112: a longest line of 130
    // gives 138, one of 90 gives 112. Fields outside a group share the entry with the empty name.
    for (const TParameterField& f : fields_)
        for (const QString& line : f.Label.split('\n'))
            labelWidth[f.Group] = std::max({labelWidth[f.Group], 112, fontMetrics().horizontalAdvance(line) + 8});
    const QIcon apply = style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (const TParameterField& f : fields_) {
        QWidget* parent = f.Group.empty() ? static_cast<QWidget*>(this) : GroupBoxes.at(f.Group);
        // Counts up per group, so rows start at y = 20, 50, 80. The final count is used below for
        // the height of the box.
        const int row = rows[f.Group]++;
        const int top = f.Group.empty() ? 0 : 20 + row * 30;
        const int lw = labelWidth[f.Group];
        auto* label = new QLabel(f.Label, parent);
        label->setObjectName(ToQ("Label_" + f.Edit));
        label->setGeometry(8, top, lw, f.Label.contains('\n') ? 30 : 22);
        auto* edit = new QLineEdit(f.Default, parent);
        edit->setObjectName(ToQ(f.Edit));
        edit->setGeometry(8 + lw, top, 72, 22);
        edit->setAccessibleName(FieldName(f));
        auto* button = new QPushButton(parent);
        button->setObjectName(ToQ(f.Button));
        button->setIcon(apply);
        button->setToolTip(QStringLiteral("Применить"));
        button->setGeometry(8 + lw + 76, top, 24, 22);
        // Clicking the button leaves the keyboard focus in the field being edited, and Tab passes
        // over the button.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, e = f.Edit] { Apply(e); });
        // From here on the controls are found by the edit's name; the field list itself holds no
        // widget pointers.
        Edits[f.Edit] = edit;
        Labels[f.Edit] = label;
        ApplyButtons[f.Edit] = button;
        Built[f.Edit] = edit;
        Built[f.Button] = button;
    }
    // Sized last, when label widths and row counts are final. Labels of 138 and three rows give
    // 254 x 114, unless the title needs more width.
    for (auto& [name, box] : GroupBoxes)
        box->resize(
            std::max(8 + labelWidth[name] + 76 + 24 + 8, box->fontMetrics().horizontalAdvance(box->title()) + 24),
            20 + rows[name] * 30 + 4);
    for (const TCheckField& c : checks_) {
        auto* box = new QCheckBox(c.Caption, this);
        box->setObjectName(ToQ(c.Name));
        box->resize(box->sizeHint().width(), 20);
        // `clicked` comes from the user only; setting the box from code does not emit it and so
        // does not run CheckClick.
        connect(box, &QCheckBox::clicked, this, [this, n = c.Name] { CheckClick(n); });
        CheckBoxes[c.Name] = box;
        Built[c.Name] = box;
    }
}

QSize ReadablePlotSize(const QWidget& plot) {
    // A phase plot computes its own least size; the estimate below is for plots over time.
    if (const auto* phase = dynamic_cast<const TPhaseGraficForm*>(&plot))
        return phase->ReadableSize().boundedTo(plot.size());
    // The axis numbers are written 8 pt high and marked at round values, as
    // many as stand whole and apart: across, the widest value labels
    // ("-1234,56") and three time labels; up, three value labels; under an
    // energy plot its legend's lines at that width.
    QFont font;
    // 8 points at 96 dots per inch are 10.67 pixels, rounded to 11. A pixel size keeps the measure
    // independent of the screen's resolution.
    font.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0)));
    const QFontMetrics metrics(font);
    const int value = metrics.horizontalAdvance(QStringLiteral("-1234,56"));
    const int time = metrics.horizontalAdvance(QStringLiteral("00.0"));
    const int gap = metrics.horizontalAdvance(QStringLiteral("00"));
    // With a value label of 45, a time label of 22 and a gap of 12 this gives 45 + 6 + 3 * 34 + 5
    // = 158.
    const int width = value + 6 + 3 * (time + gap) + 5;
    int below = 20;
    if (const auto* energy = dynamic_cast<const TPointGraficForm2*>(&plot)) below = energy->BottomMargin(width);
    const int height = 5 + 2 * (metrics.height() + 4) + below;
    // Never more than the window asks for.
    return QSize(width, height).boundedTo(plot.size());
}

// Creates a window on each call; callers first look for one already made for the same Field. The
// class chosen here by Kind is what the static casts in Calculation rely on.
QWidget* TSmallSimulatorForm::CreatePlotWindow(const TPlotWindow& entry) {
    QWidget* w = nullptr;
    switch (entry.Kind) {
        case TPlotKind::Point: {
            auto* p = new TPointGraficForm(host_.get());
            p->GraphParametersForm = GraphParametersForm.get();
            w = p;
            break;
        }
        case TPlotKind::Energy: {
            auto* p = new TPointGraficForm2(host_.get());
            p->GraphParametersForm = GraphParametersForm2.get();
            w = p;
            break;
        }
        case TPlotKind::Phase: {
            // What it writes sets its least size.
            auto* p = new TPhaseGraficForm;
            p->Captions = entry.Pair;
            p->WithoutLegend = entry.WithoutLegend;
            w = p;
            break;
        }
        // The class of the same name from `common`, a different type from the one above: it takes
        // no host and keeps its ranges in Data.
        case TPlotKind::OlderEnergy:
            w = new common::TPointGraficForm2;
            break;
    }
    // Applies to time plots only. A value of zero or less leaves the form's own setting for the
    // time range.
    if (auto* t = dynamic_cast<TTimePlotForm*>(w); t && entry.FixedTimeWindow > 0) {
        t->AllDiapasonX = false;
        t->FixTimeInterval = entry.FixedTimeWindow;
    }
    // Runs before the least size is computed, so that what it changes in the window is taken into
    // account.
    if (entry.Setup) entry.Setup(w);
    w->setObjectName(ToQ(entry.Field));
    // Tiles beside the picture are never smaller than this.
    platform::SetTileMinimum(*w, ReadablePlotSize(*w));
    platform::OpenBeside(*w, *this);
    // Registers the window for deletion in the destructor and for FlushPlots.
    windows_.push_back(w);
    return w;
}

// The pointer refers into Plots and holds as long as that list is not changed.
TSmallSimulatorForm::TOpened* TSmallSimulatorForm::Plot(const std::string& button) {
    for (TOpened& p : Plots)
        if (p.Entry.Button == button) return &p;
    return nullptr;
}

// Null means either an unknown button or a window that has not been created yet.
QWidget* TSmallSimulatorForm::PlotWindow(const std::string& button) {
    TOpened* p = Plot(button);
    return p ? p->Window : nullptr;
}

// The name used in messages: the field's own name if given, else its label on one line. If another
// field has the same label, the caption of the group is used to tell them apart.
QString TSmallSimulatorForm::FieldName(const TParameterField& f) const {
    if (!f.Name.isEmpty()) return f.Name;
    const auto bare = [](QString label) { return label.replace('\n', ' ').simplified(); };
    QString name = bare(f.Label);
    // Labels are compared after cleaning, so two that differ only in line breaks count as equal.
    // The loop must end at the first match, as `name` has changed by then.
    for (const TParameterField& other : fields_)
        if (other.Edit != f.Edit && bare(other.Label) == name) {
            if (auto g = GroupBoxes.find(f.Group); g != GroupBoxes.end()) name = platform::CaptionInGroup(name, g->second);
            break;
        }
    return name;
}

Extended TSmallSimulatorForm::FieldValue(const TParameterField& f) const {
    const Extended v = platform::FieldFloat(Edits.at(f.Edit));
    return CheckedFieldValue(v, f.Rule, FromQ(FieldName(f)));
}

// A name outside the field list is still converted, but without a rule; without an edit of that
// name at() throws.
Extended TSmallSimulatorForm::FieldValue(const std::string& edit) const {
    for (const TParameterField& f : fields_)
        if (f.Edit == edit) return FieldValue(f);
    return platform::FieldFloat(Edits.at(edit));
}

// Turns a platform::RuntimeError into a message and false. Other exceptions pass through, and
// nothing is undone here: a command has to restore the model itself before it throws.
bool TSmallSimulatorForm::Guarded(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const platform::RuntimeError& e) {
        platform::ShowError(e.what());
        return false;
    }
}

// The name of the bad quantity is read before restore(), since afterwards the model no longer
// shows it.
void TSmallSimulatorForm::RefuseNotFinite(const std::function<void()>& restore, const QString& field) const {
    std::string q = model_.NotFiniteQuantity();
    if (q.empty()) return;
    restore();
    // The field to mend is named, as a refused field is.
    if (!field.isEmpty()) q += " (поле «" + FromQ(field) + "»)";
    throw platform::ConvertError(platform::NotFiniteParametersMessage(q));
}

// Bounds may depend on the model, so call this after the values are set. On refusal the model goes
// back first, and the original exception travels on unchanged.
void TSmallSimulatorForm::RefuseOutOfBounds(const TParameterField& f, Extended value,
                                            const std::function<void()>& restore) const {
    if (!f.Bounds) return;
    const auto [lower, upper] = f.Bounds();
    try {
        CheckedFieldBounds(value, lower, upper, FromQ(FieldName(f)));
    } catch (...) {
        restore();
        throw;
    }
}

// Sets switches and fields in the order of SetParametersOrder, then checks the bounds, and last
// whether the model is still finite. The two checks wait for the end because a value can be
// acceptable only together with fields set after it.
void TSmallSimulatorForm::SetParameters() {
    const auto restore = model_.Keep();
    // The first field after which the model's quantities stop being finite.
    QString tipping;
    std::vector<std::pair<const TParameterField*, Extended>> set;
    for (const std::string& name : SetParametersOrder()) {
        if (auto c = CheckBoxes.find(name); c != CheckBoxes.end()) {
            for (const TCheckField& f : checks_)
                if (f.Name == name) f.Set(c->second->isChecked());
            continue;
        }
        for (const TParameterField& f : fields_)
            if (f.Edit == name) {
                set.emplace_back(&f, FieldValue(f));
                f.Set(set.back().second);
                // Only the first field to tip the model is kept: later ones would find it
                // non-finite already and be blamed wrongly.
                if (tipping.isEmpty() && !model_.NotFiniteQuantity().empty()) tipping = FieldName(f);
            }
    }
    // Bounds that depend on other fields hold once all are set.
    for (const auto& [f, value] : set) RefuseOutOfBounds(*f, value, restore);
    // Runs before the last check, so the model is tested in the state this call leaves. If it
    // became non-finite only here, `tipping` is empty and the message names no field.
    ParametersRead();
    RefuseNotFinite(restore, tipping);
}

// Phase 0 means stopped, 1 started. Fields are read only when starting from 0; after a pause the
// phase is still 1 and the run goes on with the model as it stands. Refused fields leave the timer
// off.
void TSmallSimulatorForm::ToolButton1Click() {
    if (CalculationPhase == 0 && !Guarded([this] { SetParameters(); })) return;
    Timer1.start();
    CalculationPhase = 1;
}

// CalculationPhase stays as it is, which is what makes the next start a continuation.
void TSmallSimulatorForm::ToolButton2Click() {
    Timer1.stop();
    DrawPicture();
}

// The phase returns to 0 before the fields are read, so a refused field still leaves the run
// ended; the picture and the plots are then left as they were.
void TSmallSimulatorForm::ToolButton3Click() {
    Timer1.stop();
    model_.Time = 0;
    SubStepsDone = 0;
    setWindowTitle(StopTitle());
    CalculationPhase = 0;
    if (!Guarded([this] { SetParameters(); })) return;
    DrawPicture();
    for (TOpened& p : Plots) {
        // Windows created at start-up but not yet opened by their button are passed over.
        if (!p.Opened) continue;
        if (auto* t = dynamic_cast<TTimePlotForm*>(p.Window)) {
            t->DisposeGraficData();
            t->DrawPicture();
        } else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(p.Window)) {
            ph->DisposeGraficData();
            ph->DrawPicture();
        } else if (auto* o = dynamic_cast<common::TPointGraficForm2*>(p.Window)) {
            o->DisposeGraficData();
            o->DrawPicture();
        }
    }
    Stopped();
}

void TSmallSimulatorForm::ToolButton18Click() {
    platform::CenterOn(AboutProgramForm.get(), this);
    ExecDialog(AboutProgramForm.get());
}

// The text is converted before anything is set, so unreadable text leaves the model alone. Bounds
// and finiteness are judged with the new value in place, and Applied and the redraw follow only
// when it is accepted.
void TSmallSimulatorForm::Apply(const std::string& edit) {
    for (const TParameterField& f : fields_)
        if (f.Edit == edit)
            Guarded([&] {
                const auto restore = model_.Keep();
                const Extended value = FieldValue(f);
                f.Set(value);
                RefuseOutOfBounds(f, value, restore);
                RefuseNotFinite(restore, FieldName(f));
                if (f.Applied) f.Applied();
                if (f.Redraw) DrawPicture();
            });
}

void TSmallSimulatorForm::CheckClick(const std::string& name) {
    for (const TCheckField& c : checks_) {
        if (c.Name != name) continue;
        const bool on = CheckBoxes.at(name)->isChecked();
        // Kept before the switch is set, so that restoring takes back the switch as well as the
        // fields read after it.
        const auto restore = model_.Keep();
        c.Set(on);
        bool refused = false;
        Guarded([&] {
            for (const std::string& e : c.Edits)
                for (const TParameterField& f : fields_)
                    if (f.Edit == e) f.Set(FieldValue(f));
            // Noted before RefuseNotFinite throws and ends the command. The result of Guarded
            // would not do instead: it is also false for a field that does not convert.
            refused = !model_.NotFiniteQuantity().empty();
            RefuseNotFinite(restore);
        });
        if (refused) {
            // The switch went back with the fields.
            const QSignalBlocker block(CheckBoxes.at(name));
            CheckBoxes.at(name)->setChecked(!on);
            continue;
        }
        if (!on && c.OnCleared) {
            c.OnCleared();
            DrawPicture();
        }
    }
}

// Ranges, caption and colours are set on an entry's first opening only; later clicks just bring
// the window to the front, with whatever ranges it has by then.
void TSmallSimulatorForm::OpenPlot(const std::string& button) {
    TOpened* p = Plot(button);
    if (!p) return;
    if (!p->Opened) {
        // The ranges first: one may read a field that does not convert.
        TStartRanges r{};
        // On failure Opened stays false, so the next click tries again with the corrected field.
        if (!Guarded([&] { r = p->Entry.Ranges(); })) return;
        if (!p->Window) {
            for (TOpened& q : Plots)
                if (q.Window && q.Entry.Field == p->Entry.Field) p->Window = q.Window;
            if (!p->Window) p->Window = CreatePlotWindow(p->Entry);
        }
        p->Opened = true;
        p->Window->setWindowTitle(p->Entry.Caption);
        if (auto* t = dynamic_cast<TPointGraficForm*>(p->Window)) {
            t->SetMinMaxValueX(r.xmin, r.xmax);
            t->SetMinMaxValue(r.ymin, r.ymax);
            t->GraficColor = p->Entry.Color;
        } else if (auto* e = dynamic_cast<TPointGraficForm2*>(p->Window)) {
            // Three matches the three energies that Calculation adds as curves 1 to 3.
            e->NumberGrafics = 3;
            e->SetMinMaxValueX(r.xmin, r.xmax);
            e->SetMinMaxValue(r.ymin, r.ymax);
        } else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(p->Window)) {
            ph->SetMinMaxValueX(r.xmin, r.xmax);
            ph->SetMinMaxValue(r.ymin, r.ymax);
            ph->GraficColor = p->Entry.Color;
            ph->Captions = p->Entry.Pair;
            ph->WithoutLegend = p->Entry.WithoutLegend;
        } else if (auto* o = dynamic_cast<common::TPointGraficForm2*>(p->Window)) {
            o->Data.NumberGrafics = 3;
            o->Data.MinValueX = r.xmin;
            o->Data.MaxValueX = r.xmax;
            o->Data.MinValue = r.ymin;
            o->Data.MaxValue = r.ymax;
        }
    }
    p->Window->show();
    p->Window->raise();
}

// Advances the model by one tick and returns false if the run ended on a value that is not finite.
// Plots take their points before, during or after the sub-steps, according to their Feed.
bool TSmallSimulatorForm::Calculation() {
    // A hidden plot gets no points, so its curve has a gap for the time it was hidden.
    const auto visible = [](const TOpened& p) { return p.Opened && p.Window && p.Window->isVisible(); };
    // The static casts hold because CreatePlotWindow chose the class by the same Kind. Entries
    // that share a window through one Field must therefore have the same Kind.
    const auto feed = [&](TFeed when) {
        for (TOpened& p : Plots) {
            if (p.Entry.Feed != when || !visible(p)) continue;
            switch (p.Entry.Kind) {
                case TPlotKind::Point:
                    static_cast<TPointGraficForm*>(p.Window)->AddGraficPoint(model_.Time, p.Entry.Value());
                    break;
                case TPlotKind::Energy: {
                    const auto e = p.Entry.Energies();
                    auto* w = static_cast<TPointGraficForm2*>(p.Window);
                    for (int c = 0; c < 3; ++c) w->AddGraficPoint(model_.Time, e[c], c + 1);
                    break;
                }
                case TPlotKind::OlderEnergy: {
                    const auto e = p.Entry.Energies();
                    auto* w = static_cast<common::TPointGraficForm2*>(p.Window);
                    for (int c = 0; c < 3; ++c) w->AddGraficPoint(model_.Time, e[c], c + 1);
                    break;
                }
                case TPlotKind::Phase: {
                    const auto [x, y] = p.Entry.Point();
                    static_cast<TPhaseGraficForm*>(p.Window)->AddGraficPoint(x, y);
                    break;
                }
            }
        }
    };
    // These points carry the time and values from the start of the tick.
    feed(TFeed::BeforeSubSteps);
    // The state the picture shows: a tick that overflows goes back to it.
    const auto lastFinite = model_.Keep();
    // Comes after Keep, so that what it changes is also taken back on overflow.
    model_.BeginTick();
    const int n = model_.SubStepsPerTick();
    bool fifth = false;
    std::vector<int> at;
    for (const TOpened& p : Plots) {
        fifth = fifth || (p.Entry.Feed == TFeed::EveryFifthSubStep && visible(p));
        if (p.Entry.Feed == TFeed::AtSubSteps && visible(p)) at = p.Entry.FeedSubSteps;
    }
    // Counted from 1, so that with 20 sub-steps the plots fed on each fifth get points after
    // sub-steps 5, 10, 15 and 20.
    for (int i = 1; i <= n; ++i) {
        model_.SubStep();
        if (fifth && i % 5 == 0) feed(TFeed::EveryFifthSubStep);
        if (std::find(at.begin(), at.end(), i) != at.end()) feed(TFeed::AtSubSteps);
    }
    // Added before the check, so the count in the error message includes the tick that failed.
    SubStepsDone += n;
    // Once a tick, on the values about to be drawn: a driven or undamped
    // motion that overflows stops here instead of drawing NaN.
    for (const auto& [name, v] : model_.DrawnValues())
        if (!std::isfinite(v)) {
            // Order matters: the timer stops before the message appears, so no tick follows while
            // it stands, and the model is restored before the picture is drawn from it.
            Timer1.stop();
            lastFinite();
            DrawPicture();
            platform::ShowError(platform::NotFiniteRunMessage(SubStepsDone, name));
            return false;
        }
    // Behind the check, so a tick that failed it does not reach these plots.
    feed(TFeed::AfterSubSteps);
    TickDone();
    // Read after TickDone, so a request made there takes effect in the same tick. The flag is
    // cleared, or the next start would stop again after one tick.
    if (model_.StopRequested) {
        model_.StopRequested = false;
        Timer1.stop();
    }
    // The time reads as a count of sub-steps: "28.645", never "28.6449999999845".
    setWindowTitle(RunningTitle() + ToQ(platform::StepValueToStr(model_.Time, model_.dt)) + QStringLiteral(" с"));
    // Adding points and showing them are separate: however many points a tick added, a window is
    // brought up to date once.
    FlushPlots();
    return true;
}

// Goes through windows_ and not Plots, so a window shared by several entries is handled once.
void TSmallSimulatorForm::FlushPlots() {
    for (QWidget* w : windows_) {
        if (auto* t = dynamic_cast<TTimePlotForm*>(w))
            t->Flush();
        else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(w))
            ph->Flush();
        else if (auto* o = dynamic_cast<common::TPointGraficForm2*>(w); o && o->isVisible())
            o->DrawPicture();
    }
}

void TSmallSimulatorForm::Timer1Timer() {
    // A run stopped on a value that is no longer finite keeps its last picture.
    if (Calculation()) DrawPicture();
}

// Does nothing until there is a paint box with a size, so early resize events are harmless to it.
void TSmallSimulatorForm::DrawPicture() {
    if (!PaintBox1) return;
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    // Allocated again only when the size changes. The image is not cleared here, and a new one has
    // undefined contents, so DrawModel has to cover the whole area.
    if (b.size() != s) b = QImage(s, QImage::Format_RGB32);
    platform::TCanvas cv(&b);
    {
        platform::TCanvas::Batch batch(cv);
        cv.SetColors(platform::clBlack, platform::clWhite);
        cv.PenWidth = 1;
        DrawModel(cv, s.width(), s.height());
    }
    // Only asks for a repaint; the image is copied by OnPaint when the event loop gets to it.
    PaintBox1->update();
}

void TSmallSimulatorForm::ResizePaintBox() {
    // Compared with the image, not with an earlier widget size, so a missing image counts as a
    // change too.
    if (PaintBox1 && PaintBox1->size() != b.size()) DrawPicture();
}

void TSmallSimulatorForm::paintEvent(QPaintEvent* event) {
    if (FirstPaint) {
        // Cleared first: a refused field shows a message, and a paint event arriving meanwhile
        // must not start this again.
        FirstPaint = false;
        Guarded([this] { SetParameters(); });
        ArrangeControls();
        ResizePaintBox();
        DrawPicture();
    }
    QWidget::paintEvent(event);
}

void TSmallSimulatorForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Arrange gives the height the tool bar needs at the present width, so it comes before the
    // controls are arranged. The tests allow for resize events from before these widgets exist.
    if (ToolBar1) ToolBar1->setGeometry(0, 0, width(), ToolBar1->Arrange() + 2);
    if (PaintBox1) {
        ArrangeControls();
        ResizePaintBox();
    }
}

void TSmallSimulatorForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (OperationForm && !OperationForm->property("shown").toBool()) {
        // Marked at once, so that hiding and showing the main window again does not bring the
        // panel back.
        OperationForm->setProperty("shown", true);
        // Left to the event loop, so that the picture is taken after this show event has been
        // handled.
        QTimer::singleShot(0, this, [this] { ShowStartupPicture(); });
    }
}

void TSmallSimulatorForm::ShowStartupPicture() {
    // Our own picture of the window: its controls with what the first three
    // buttons and the apply buttons do.
    const QImage shot = grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<TStartNote> notes;
    // Targets are the centres of the controls in this window's coordinates, the same as the
    // shot's. A control that does not exist gets no note.
    const auto note = [&](const std::string& name, const QString& text) {
        if (QWidget* w = FindWidget(name)) notes.push_back({w->mapTo(this, w->rect().center()), text});
    };
    note("ToolButton1", QStringLiteral("Запустить расчет (сначала берутся все поля)"));
    note("ToolButton2", QStringLiteral("Приостановить расчет"));
    note("ToolButton3", QStringLiteral("Закончить расчет и вернуть значения полей"));
    // The first field's button stands for the apply buttons of all the fields.
    if (!fields_.empty()) note(fields_.front().Button, QStringLiteral("Применить поле сразу, также во время расчета"));
    // Comes before the placing below, because it sets the size and the least size the panel is
    // placed by.
    OperationForm->SetPicture(shot, std::move(notes));
    // Laid out with the plot windows: it gives them its room before they
    // go over the picture, and follows the main window when it moves for them.
    platform::OpenBeside(*OperationForm, *this);
    platform::ShowBeside(*OperationForm, *this);
}

void TSmallSimulatorForm::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    // Hidden, not deleted: the entries in Plots keep pointing to the windows, and the destructor
    // frees them.
    for (QWidget* w : windows_) w->hide();
    if (OperationForm) OperationForm->hide();
    QWidget::closeEvent(event);
}

// Solves energy = stiffness * a² / 2 for a: energy 2 and stiffness 4 give 1. A negative quotient
// counts as 0, and so does 0 / 0, because std::max keeps its first argument when the comparison
// with NaN is false.
Extended TSmallSimulatorForm::EnergyAmplitude(Extended energy, Extended stiffness) {
    const Extended a = std::sqrt(std::max<Extended>(0, 2 * energy / stiffness));
    // Positive energy with zero stiffness arrives here as infinity, which callers have to expect
    // as a result.
    return std::isfinite(a) ? a : std::numeric_limits<Extended>::infinity();
}

// Outside phase 0, also during a pause, the values are left untouched and the result is true. A
// field that does not convert gives false without a message, and fields listed before it have been
// written already. The rules of the fields are not applied.
bool TSmallSimulatorForm::ReadWhileStopped(std::initializer_list<std::pair<const char*, Extended*>> fields) {
    if (CalculationPhase != 0) return true;
    try {
        for (const auto& [edit, value] : fields) *value = platform::FieldFloat(Edits.at(edit));
    } catch (const platform::RuntimeError&) {
        return false;
    }
    return true;
}

// Rounds the edges to pixels and cuts them to the paint box; an edge that is NaN gives an empty
// rectangle.
QRect TSmallSimulatorForm::PicturePart(Extended left, Extended top, Extended right, Extended bottom) const {
    for (Extended v : {left, top, right, bottom})
        if (std::isnan(v)) return {};
    // Clamped before the cast, since converting an infinite or too large value to int is
    // undefined. An infinite left edge becomes -1000000 and is then cut to the edge of the box.
    const auto px = [](Extended v) { return static_cast<int>(std::clamp<Extended>(std::round(v), -1e6, 1e6)); };
    // Both corner points belong to the rectangle: from 10 to 20 it is 11 pixels wide.
    return QRect(QPoint(px(left), px(top)), QPoint(px(right), px(bottom))).intersected(PaintBox1->rect());
}

}  // namespace mechanics
