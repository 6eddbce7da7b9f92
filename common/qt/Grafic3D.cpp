/*
 * Shows a surface in a rotatable 3-D view and turns tool buttons and mouse drags into changes of
 * that surface. A drag changes the surface's scale or mesh; Rebuild then writes it into the view's
 * figure and renders it. The window's top edge is managed here too: tool bars and a hint flow into
 * rows, and the height they take is handed on as HeightUpMenu, below which the picture begins.
 * Laying out has to precede fitting, since the fitted scale depends on the room left.
 */
#include "common/qt/Grafic3D.h"

#include <QAbstractButton>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/WindowPlacement.h"

namespace common {

platform::TToolLayout TGrafic3dView::ViewToolItems() {
    using platform::glyph::kInk;
    return {
        platform::MarkToolItem("ToolButton4", "Вращение графика", "⟲", kInk, true),
        platform::MarkToolItem("ToolButton5", "Верхняя / нижняя граница графика", "↕", kInk, true),
        platform::MarkToolItem("ToolButton6", "Сгущение / разрежение линий графика", "#", kInk, true),
        platform::MarkToolItem("ToolButton9", "Белый фон", "□", kInk, true),
        platform::MarkToolItem("ToolButton10", "Черный фон", "■", kInk, true),
        platform::MarkToolItem("ToolButton12", "Растянуть границы графика ", "⇕", kInk),
    };
}

namespace {

// Null and widgets that are not buttons are passed over, which lets a window leave out some of the
// standard tools.
void Check(QWidget* button, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(button)) b->setChecked(on);
}

}  // namespace

// Call it after the panel is built, as the buttons are looked up in `built` by name. A missing
// button is tolerated: AddToolButton skips null and Check ignores it. The two closing calls bring
// the fresh buttons in line with the tool and background already in force.
void TGrafic3dView::BindViewTools(platform::TCommandTable& commands, const std::map<std::string, QWidget*>& built) {
    const auto at = [&built](const char* name) {
        const auto it = built.find(name);
        return it == built.end() ? nullptr : it->second;
    };
    AddToolButton(ToolRotate, at("ToolButton4"));
    AddToolButton(ToolScaleEnds, at("ToolButton5"));
    AddToolButton(ToolMesh, at("ToolButton6"));
    whiteButton_ = at("ToolButton9");
    blackButton_ = at("ToolButton10");
    commands.Bind("ToolButton4", [this] { SelectTool(ToolRotate); });
    commands.Bind("ToolButton5", [this] { SelectTool(ToolScaleEnds); });
    commands.Bind("ToolButton6", [this] { SelectTool(ToolMesh); });
    commands.Bind("ToolButton9", [this] {
        SetWhiteBackground();
        ShowBackgroundButtons();
    });
    commands.Bind("ToolButton10", [this] {
        SetBlackBackground();
        ShowBackgroundButtons();
    });
    commands.Bind("ToolButton12", [this] { Stretch(); });
    SelectTool(CursorType);
    ShowBackgroundButtons();
}

namespace {
// The height of one row of tool bars, and the hint's distance from them.
constexpr int kBarRow = 29;
constexpr int kHintGap = 8;
// Narrower than this beside the bars, the hint's lines would hold a word
// or two each: it takes a row of its own.
constexpr int kLeastHintRoom = 150;
}  // namespace

platform::TToolPanel* TGrafic3dView::AddToolPanel(const char* name, const platform::TToolLayout& layout,
                                                 platform::TCommandTable& commands,
                                                 std::map<std::string, QWidget*>& built) {
    auto* p = new platform::TToolPanel(false, this);
    p->setObjectName(QString::fromLatin1(name));
    platform::BuildToolPanel(*p, layout, commands, built);
    // The 4 extra pixels are added once per panel, not per button.
    const int w = static_cast<int>(layout.size()) * platform::TToolPanel::kButtonWidth + 4;
    p->resize(w, kBarRow);
    topBars_.push_back(p);
    LayOutTop();
    return p;
}

QLabel* TGrafic3dView::AddHint(const char* name, const QString& text) {
    hint_ = new QLabel(text, this);
    hint_->setObjectName(QString::fromLatin1(name));
    // The full one-line width has to be measured before wrapping is switched on, because a
    // wrapping label reports a different size hint.
    hintWidth_ = hint_->sizeHint().width();
    hint_->setWordWrap(true);
    LayOutTop();
    return hint_;
}

// Computes the layout for any width without moving a widget, so ReadableSize can try a width the
// window doesn't have. Example: bars of 200 and 150 in a width of 300 go to (0, 0) and (0, 29). A
// 400-pixel hint then has 300 - 150 - 8 - 4 = 138 pixels beside the second bar, less than 150, so
// it moves to y = 58 with 288 pixels.
TGrafic3dView::TTopLayout TGrafic3dView::TopAt(int width) const {
    TTopLayout l;
    int x = 0, y = 0;
    for (const QWidget* bar : topBars_) {
        const int w = bar->width();
        // With x > 0 required, a bar wider than the window stays at the start of its row instead
        // of leaving an empty row above it.
        if (x > 0 && x + w > width) x = 0, y += kBarRow;
        l.Bars.emplace_back(x, y);
        x += w;
    }
    l.Height = y + kBarRow;
    if (hint_) {
        int room = width - x - kHintGap - 4;
        // A hint shorter than the least room needs only its own width, so a 100-pixel hint would
        // stay beside the bar in a room of 138.
        if (room < std::min(hintWidth_, kLeastHintRoom)) {
            x = 0;
            y += kBarRow;
            room = width - kHintGap - 4;
        }
        room = std::max(1, std::min(room, hintWidth_));
        l.Hint = QRect(x + kHintGap, y, room, std::max(kBarRow, hint_->heightForWidth(room) + 4));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get a height.
        l.Height = std::max(l.Height, l.Hint.bottom() + 1);
    }
    return l;
}

// Until a first bar exists nothing is placed and HeightUpMenu keeps its value, so a hint added
// earlier gets its position along with that bar.
void TGrafic3dView::LayOutTop() {
    if (topBars_.empty()) return;
    const TTopLayout l = TopAt(width());
    for (std::size_t k = 0; k < topBars_.size(); ++k) topBars_[k]->move(l.Bars[k]);
    if (hint_) hint_->setGeometry(l.Hint);
    HeightUpMenu = l.Height;
}

// The width is settled first because the number of rows depends on it. Bars of 200 and 150 without
// a hint give a width of 243, where they need two rows, so the height is 58 + 1 + 180 + 2 = 241.
QSize TGrafic3dView::ReadableSize() const {
    int width = kLeastPictureWidth + 3;
    for (const QWidget* bar : topBars_) width = std::max(width, bar->width());
    return {width, TopAt(width).Height + 1 + kLeastPictureHeight + 2};
}

void TGrafic3dView::OpenBesideAsTile(const QWidget& mainWindow) {
    platform::SetTileMinimum(*this, ReadableSize());
    platform::OpenBeside(*this, mainWindow);
}

void TGrafic3dView::resizeEvent(QResizeEvent* event) {
    // HeightUpMenu must be current before the base class handles the new size, and the request to
    // fit must already be set by then.
    LayOutTop();
    if (StillFitted()) FitAtNextPicture();
    TFormDvig::resizeEvent(event);
}

void TGrafic3dView::SamplesBuilt(bool first) {
    const QSize grid(Surface.NumX, Surface.NumY);
    if (first)
        StartView();
    else if (grid != builtGrid_ && StillFitted())
        FitAtNextPicture();
    // The size is remembered even when the user's zoom kept the picture from being fitted, so the
    // next call compares with the latest grid.
    builtGrid_ = grid;
}

void TGrafic3dView::AddToolButton(int cursorType, QWidget* button) {
    if (button) toolButtons_.emplace_back(cursorType, button);
}

void TGrafic3dView::SelectTool(int cursorType) {
    CursorType = cursorType;
    // Each button is checked by its own tool number, so a number that no button carries clears the
    // whole group.
    for (const auto& [type, button] : toolButtons_) Check(button, type == cursorType);
}

void TGrafic3dView::ShowBackgroundButtons() {
    Check(whiteButton_, BackColor != platform::clBlack);
    Check(blackButton_, BackColor == platform::clBlack);
}

TGrafic3dView::TGrafic3dView(QWidget* parent) : TGrafic3dView(parent, own_) {}

// `surface` may not be constructed yet, whether it is own_ or a descendant's member passed to the
// base, so the initializers only bind it and the body stays away from it.
TGrafic3dView::TGrafic3dView(QWidget* parent, TGrafic3dCore& surface) : TFormDvig(parent), Surface(surface) {
    setObjectName(QStringLiteral("Grafic3dForm"));
    setWindowTitle(QStringLiteral("Grafic3dForm"));
    resize(644, 474);
    // For the starting height of 474 this gives 379.2, rounded to 379. It is handed to the surface
    // whenever that builds its grid or stretches its bounds.
    Ymax = static_cast<int>(platform::Round(0.8 * height()));
    SetBlackBackground();
    LineTol = 1;
    DrawMove = 2;
    CursorType = ToolRotate;
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1",
                                           "Файлы точечных рисунков *.bmp|*.bmp", this);
}

void TGrafic3dView::Rebuild() {
    Surface.BuildSurfaceGrid(*this, Ymax);
    RenderAnew();
}

void TGrafic3dView::SetBlackBackground() {
    BackColor = platform::clBlack;
    DrawColor = BlackBackgroundLines;
    RenderAnew();
}

void TGrafic3dView::SetWhiteBackground() {
    BackColor = platform::clWhite;
    DrawColor = WhiteBackgroundLines;
    RenderAnew();
}

void TGrafic3dView::Stretch() {
    Surface.StretchBounds(*this, Ymax);
    RenderAnew();
}

void TGrafic3dView::SavePictureAs() {
    std::optional<std::filesystem::path> name;
    // When set, ExecFileDialog replaces the dialog entirely. An unset name means cancelled, and an
    // empty path is treated the same way, so neither writes a picture.
    if (ExecFileDialog)
        name = ExecFileDialog(SaveDialog1);
    else if (SaveDialog1->Execute(this))
        name = SaveDialog1->FileName();
    if (name && !name->empty()) SavePicture(name->string());
}

bool TGrafic3dView::ToggleDoubleWidth() {
    LineTol = LineTol == 1 ? 2 : 1;
    RenderAnew();
    return LineTol == 2;
}

// Records where the drag began for the two tools that change the surface; the rotation tool passes
// nothing to it.
void TGrafic3dView::MouseDownHook(int button, int X, int Y) {
    if (CursorType == ToolScaleEnds || CursorType == ToolMesh) Surface.BeginDrag(button, X, Y);
}

// Each move with the button held changes the surface and rebuilds it at once. Rebuild is virtual,
// so a descendant that builds its figure differently is served too. Scale ends follow only the
// vertical position, the mesh both.
void TGrafic3dView::MouseMoveHook(int X, int Y) {
    if (!mdown) return;
    if (CursorType == ToolScaleEnds) {
        Surface.DragScaleEnds(Y);
        Rebuild();
    } else if (CursorType == ToolMesh) {
        Surface.DragMesh(X, Y);
        Rebuild();
    }
}

}  // namespace common
