/*
 * Builds the tool bar of the 3-D region view and turns its clicks into changes of the view's
 * state. A table of button definitions becomes a map from button number to widget, and the
 * constructor binds handlers by those numbers. A typical handler sets the drawing fields, brings
 * the button checks in line with them and asks for a new rendering. The two section fixings
 * instead go through virtual hooks, which do nothing in this class and are filled in by
 * descendants. The free functions take the map as a parameter, so they don't depend on this form.
 */
#include "common/qt/Dvig2.h"

#include "common/qt/DvigGlyphs.h"
#include "platform/qt/FileDialog.h"

namespace common {

namespace {

// In the tool bar's order; the hidden ones keep their places.
constexpr TDvigButtonDef kButtons[] = {
    {1, TDvigGlyph::FixCurrentSection, "Закрепление плоскости векторов к текущему сечению", false},
    {2, TDvigGlyph::FixLineSection, "Закрепление плоскости векторов к линии сечения", false},
    {25, TDvigGlyph::Rotate, "", true},
    {4, TDvigGlyph::Rotate, "Вращение области", false},
    {5, TDvigGlyph::Pan, "Перетаскивание", true},
    {6, TDvigGlyph::VectorLength, "Длина векторов / минимальный вектор", false},
    {7, TDvigGlyph::VectorThinning, "Частота векторов", false},
    {8, TDvigGlyph::LengthAndThinning, "Длина / частота векторов", false},
    {31, TDvigGlyph::Phase, "Смещение фазы разрежения векторов ", true},
    {10, TDvigGlyph::OutlineOn, "Показать границы расчетной области", false},
    {11, TDvigGlyph::OutlineOff, "Убрать границы расчетной области", false},
    {13, TDvigGlyph::WhiteBackground, "Белый фон", false},
    {14, TDvigGlyph::BlackBackground, "Черный фон", false},
    {16, TDvigGlyph::PerspectiveOn, "Ввести трехмерную перспективу", false},
    {17, TDvigGlyph::PerspectiveOff, "Убрать трехмерную перспективу", false},
    {19, TDvigGlyph::Rotate, "", true},
    {20, TDvigGlyph::Rotate, "", true},
    {21, TDvigGlyph::Rotate, "", true},
    {22, TDvigGlyph::Axes, "Оси координат", false},
    {23, TDvigGlyph::Box, "Границы расчетного пространства ", false},
    {24, TDvigGlyph::Save, "Сохранить картинку", false},
    {27, TDvigGlyph::ShowVectors, "Показать вектора", false},
    {28, TDvigGlyph::HideVectors, "Убрать вектора", false},
    {29, TDvigGlyph::Rotate, "", true},
    {30, TDvigGlyph::Rotate, "", true},
};

}  // namespace

// Lays the buttons out from left to right, 25 pixels each, starting at x = 2. A hidden button is
// created and mapped but takes no room: in the table above, 1 lands at x = 2, 2 at 27, hidden 25
// at 52, and 4 at 52 as well. The widgets belong to `bar`, so the map holds plain pointers that
// are valid only while the bar lives.
std::map<int, QToolButton*> MakeDvigToolButtons(QWidget* bar, std::span<const TDvigButtonDef> defs) {
    std::map<int, QToolButton*> buttons;
    int x = 2;
    for (const TDvigButtonDef& d : defs) {
        // Number 0 stands for a gap of 8 pixels, with no button made and no map entry.
        if (d.n == 0) {
            x += 8;
            continue;
        }
        auto* b = new QToolButton(bar);
        b->setObjectName(QString("ToolButton%1").arg(d.n));
        SetDvigGlyph(b, d.glyph);
        b->setToolTip(QString::fromUtf8(d.hint));
        // A click flips a checkable button before its handler runs, so handlers set the check
        // explicitly instead of relying on the flip.
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setGeometry(x, 2, 25, 24);
        if (d.hidden) {
            b->hide();
        } else {
            x += 25;
        }
        buttons[d.n] = b;
    }
    return buttons;
}

// `phase` is the number of the phase button, passed in because it is the one tool number that
// isn't fixed here. The map must hold all six tools, hidden ones included: `at` throws on a
// missing number. `select` is copied into each connection, and the connections end with `context`.
void BindDvigMouseTools(const std::map<int, QToolButton*>& buttons, int phase, QObject* context,
                        const std::function<void(int, int)>& select) {
    const std::pair<int, int> tools[] = {{4, 1}, {5, 2}, {6, 125}, {7, 126}, {8, 226}, {phase, 227}};
    for (const auto& [n, code] : tools)
        QObject::connect(buttons.at(n), &QToolButton::clicked, context, [select, n, code] { select(n, code); });
}

// Makes the mouse tools behave as one exclusive group: clicking the active tool leaves it checked,
// and a `button` outside the group clears all six.
void CheckDvigMouseTool(const std::map<int, QToolButton*>& buttons, int phase, int button) {
    for (int n : {4, 5, 6, 7, 8, phase}) buttons.at(n)->setChecked(n == button);
}

QToolButton* FindDvigButton(const std::map<int, QToolButton*>& buttons, int n) {
    const auto it = buttons.find(n);
    return it == buttons.end() ? nullptr : it->second;
}

TFormDvig2::TFormDvig2(QWidget* parent) : TFormDvig(parent) {
    setObjectName("FormDvig2");
    setWindowTitle(QString::fromUtf8("Трехмерное изображение расчетной области"));
    resize(661, 543);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(0, 0, 649, 29);
    buttons_ = MakeDvigToolButtons(ToolBar1, kButtons);
    // These checks show outline on, white background and perspective on. Only the buttons are set
    // here, without calling the setters, so the fields behind them must start out in agreement.
    buttons_[10]->setChecked(true);
    buttons_[13]->setChecked(true);
    buttons_[16]->setChecked(true);
    // The handlers run through lambdas at click time, when the object is fully built, so a virtual
    // such as ShowVectors reaches the descendant's override although it is bound in this base
    // constructor. `buttons_[n]` would insert a null for an unknown number, so n must come from
    // the table.
    const auto bind = [this](int n, auto f) { QObject::connect(buttons_[n], &QToolButton::clicked, this, f); };
    bind(1, [this] { ToolButton1Click(); });
    bind(2, [this] { ToolButton2Click(); });
    BindDvigMouseTools(buttons_, 31, this, [this](int n, int code) { SetMouseTool(n, code); });
    bind(10, [this] { SetOutline(true); });
    bind(11, [this] { SetOutline(false); });
    bind(13, [this] { SetBackground(true); });
    bind(14, [this] { SetBackground(false); });
    bind(16, [this] { SetPerspectiveButton(true); });
    bind(17, [this] { SetPerspectiveButton(false); });
    bind(22, [this] { ToolButton22Click(); });
    bind(23, [this] { ToolButton23Click(); });
    bind(24, [this] { ToolButton24Click(); });
    bind(27, [this] { ShowVectors(); });
    bind(28, [this] { HideVectors(); });
    // Buttons without a handler stay up.
    for (int n : {25, 19, 20, 21, 29, 30}) buttons_[n]->setCheckable(false);
    // These three do one action per click and have no state to show, so they must not stay
    // pressed.
    for (int n : {24, 27, 28}) buttons_[n]->setCheckable(false);
    // Matches the line colour SetBackground gives for white, the background checked above.
    ColorsAddLines[3] = platform::clBlack;
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1",
                                           "Файлы точечных рисунков *.bmp|*.bmp", this);
}

QToolButton* TFormDvig2::ToolButton(int n) const { return FindDvigButton(buttons_, n); }

// Works as a toggle: a second click releases the fixing and returns early. The flags are already
// switched when the hooks run, and the line fixing is released before the new one is set, so a
// hook never sees both flags true.
void TFormDvig2::ToolButton1Click() {
    if (FixCurrentSection) {
        FixCurrentSection = false;
        buttons_[1]->setChecked(false);
        DeleteFixCurrentSection();
        return;
    }
    FixCurrentSection = true;
    buttons_[1]->setChecked(true);
    // The two fixings exclude each other.
    if (FixLineSection) {
        FixLineSection = false;
        DeleteFixLineSection();
    }
    buttons_[2]->setChecked(false);
    SetFixCurrentSection();
}

// Mirror of ToolButton1Click with the roles swapped; a change to the exclusion rule has to be made
// in both.
void TFormDvig2::ToolButton2Click() {
    if (FixLineSection) {
        FixLineSection = false;
        buttons_[2]->setChecked(false);
        DeleteFixLineSection();
        return;
    }
    FixLineSection = true;
    buttons_[2]->setChecked(true);
    if (FixCurrentSection) {
        FixCurrentSection = false;
        DeleteFixCurrentSection();
    }
    buttons_[1]->setChecked(false);
    SetFixLineSection(0, 0);
}

void TFormDvig2::SetMouseTool(int button, int code) {
    CheckDvigMouseTool(buttons_, 31, button);
    CursorType = code;
}

void TFormDvig2::SetOutline(bool on) {
    DrawGeneralLines = on;
    buttons_[10]->setChecked(on);
    buttons_[11]->setChecked(!on);
    RenderAnew();
}

// The background and line colours are always opposites, and entry 3 of the additional line colours
// has to follow the line colour or those lines would vanish into the background.
void TFormDvig2::SetBackground(bool white) {
    BackColor = white ? platform::clWhite : platform::clBlack;
    DrawColor = white ? platform::clBlack : platform::clWhite;
    ColorsAddLines[3] = DrawColor;
    buttons_[13]->setChecked(white);
    buttons_[14]->setChecked(!white);
    RenderAnew();
}

void TFormDvig2::SetPerspectiveButton(bool on) {
    Perspective = on;
    buttons_[16]->setChecked(on);
    buttons_[17]->setChecked(!on);
    RenderAnew();
}

// The flag decides, not the button: lines and captions of entry 1 are both set from the negated
// line flag, so they can't drift apart.
void TFormDvig2::ToolButton22Click() {
    const bool on = !UseAddLines[1];
    UseAddLines[1] = on;
    UseAddStrings[1] = on;
    buttons_[22]->setChecked(on);
    RenderAnew();
}

void TFormDvig2::ToolButton23Click() {
    if (UseAddLines[2]) {
        buttons_[23]->setChecked(false);
        UseAddLines[2] = false;
        UseAddRectangles[2] = false;
    } else {
        buttons_[23]->setChecked(true);
        UseAddLines[2] = true;
        // Rectangles are switched on only if the view draws them while moving, whereas switching
        // off clears them in either case.
        if (DrawMoveRectangles) UseAddRectangles[2] = true;
    }
    RenderAnew();
}

void TFormDvig2::ToolButton24Click() {
    if (SaveDialog1->Execute(this)) SavePicture(SaveDialog1->FileName().string());
}

// Fills this view's own figure from the cells and keeps the largest coordinate found. It requests
// no rendering itself; it marks the picture as new and zeroes the remembered frequencies, so
// values of the former region don't carry over.
void TFormDvig2::SetGeneralGeometry(const TCellTypeSource& cells) {
    const TRegionFigureInfo info = BuildRegionFigure(cells, AllGeometricBounds, *this);
    Max_Coordinate = info.MaxCoordinate;
    // A new region in an open window is seen whole (a window yet to open
    // fits when it opens).
    if (isVisible()) FitAtNextPicture();
    DrawMove = 2;
    NewPicture = true;
    OldFrequency_X = OldFrequency_Y = OldFrequency_Z = 0;
}

}  // namespace common
