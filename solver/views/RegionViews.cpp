/*
 * Drives two 3-D windows that draw a region with velocity arrows: one for the whole region or
 * chosen planes, one for a single section plane. Mouse hooks pass drags to the shared tools, which
 * change scale, thinning or phase; the window then rebuilds its arrows with SetVectors and draws
 * with RenderAnew. Each rebuild asks the Region callback for the cells again and wraps them in a
 * short-lived vector source. Arrow data goes into added-line slot 3 of the base form. SetVectors
 * never draws, so a change becomes visible only after RenderAnew.
 */
#include "solver/views/RegionViews.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>

#include "common/qt/DvigGlyphs.h"
#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/WindowPlacement.h"

namespace solver {

int TRegionVelocities::CellType(int i, int j, int k) const { return region_.Pole(i, j, k).TypeCell; }

// Returns false and leaves U, V and W untouched when the region holds no cell at these indices, so
// the result must be checked before the values are used.
bool TRegionVelocities::CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const {
    const Cell* c = region_.CellAt(i, j, k);
    if (!c) return false;
    U = c->U;
    V = c->V;
    W = c->W;
    return true;
}

// ---------------------------------------------------------------- mouse tools

void TVectorMouseTools::Down(common::TFormDvig& v, int button, int X, int Y) {
    Button_OnDown = button;
    cordx = X;
    cordy = Y;
    held = true;
    // A drag of one tenth of the picture height adds 1 to the drag factor. The lower limit of 1
    // keeps the division in Move valid for a very small or collapsed window.
    MouseKalibr = std::max(v.PaintBox1->height() / 10.0, 1.0);
    // Move scales these values from the moment of the press, not the current ones, so a long
    // series of move events does not compound the change.
    Vector_Scale_OnDown = v.VectorScale;
    Vector_MinValue_OnDown = v.MinVectorScale;
    Vector_Frequency_OnDown = v.Frequency_X;
    Vector_Frequency_X_OnDown = v.Frequency_X;
    Vector_Frequency_Y_OnDown = v.Frequency_Y;
    Vector_PhaseMove_X_OnDown = Vector_PhaseMove_X;
    Vector_PhaseMove_Y_OnDown = Vector_PhaseMove_Y;
}

namespace {

// The cap comes before the conversion to int, so a huge drag factor cannot overflow it. Callers
// supply the lower limit of 1.
int Nearest(Extended x) { return static_cast<int>(platform::Round(std::min<Extended>(x, 1000000))); }

}  // namespace

bool TVectorMouseTools::Move(common::TFormDvig& v, int X, int Y, bool vectorsShown) {
    if (!held) return false;
    const int tool = v.CursorType;
    if (tool != 125 && tool != 126 && tool != 226 && tool != 227) return false;
    const Extended d = std::abs(Y - cordy);
    // With a picture 500 high MouseKalibr is 50, so a drag of 100 pixels gives g = 3: upward a
    // scale of 2 becomes 6, downward 2/3. The factor is at least 1, so division is always valid.
    const Extended g = d / MouseKalibr + 1;
    // Screen Y grows downward, so a smaller Y means up. With Y unchanged both flags are false and
    // the vertical tools leave their values alone.
    const bool up = Y<cordy, down = Y> cordy;
    // Sets all three axes to one thinning value derived from the value at the press. With 4 at the
    // press and g = 1.5, dragging up gives 6; dragging down can never go below 1.
    const auto frequencies = [&](int atPress) {
        if (up) v.Frequency_X = v.Frequency_Y = v.Frequency_Z = std::max(Nearest(g * atPress), 1);
        if (down) v.Frequency_X = v.Frequency_Y = v.Frequency_Z = std::max(Nearest(atPress / g), 1);
    };
    if (Button_OnDown == 1) {
        if (tool == 125 || tool == 226) {
            if (up) v.VectorScale = g * Vector_Scale_OnDown;
            if (down) v.VectorScale = Vector_Scale_OnDown / g;
        } else if (tool == 126) {
            frequencies(Vector_Frequency_OnDown);
        } else if (tool == 227) {
            // Unlike the other tools, the phase moves in whole steps of 10 pixels from the last
            // counted position. A move of 25 pixels gives 2 steps, then cordx is reset to X so the
            // same distance is not counted again.
            const int dx = X - cordx;
            if (std::abs(dx) > 9) {
                Vector_PhaseMove_X += (dx > 0 ? 1 : -1) * (std::abs(dx) / 10);
                cordx = X;
            }
            if (d > 9) {
                const int step = static_cast<int>(d) / 10;
                // A downward step that would make the phase negative is refused whole: at phase 3
                // a step of 5 leaves 3.
                if (down && Vector_PhaseMove_Y - step >= 0) Vector_PhaseMove_Y -= step;
                if (up) Vector_PhaseMove_Y += step;
                cordy = Y;
            }
        }
    } else if (Button_OnDown == 2) {
        if (tool == 125) {
            if (up) v.MinVectorScale = g * Vector_MinValue_OnDown;
            if (down) v.MinVectorScale = Vector_MinValue_OnDown / g;
        } else if (tool == 226) {
            // This branch depends on vectorsShown: while the arrows are off, the thinning keeps
            // its value.
            if (vectorsShown) frequencies(Vector_Frequency_OnDown);
        } else if (tool == 126) {
            // Here the axes are thinned separately: vertical movement drives Frequency_Y,
            // horizontal movement Frequency_X, and Frequency_Z stays as it was. With MouseKalibr
            // 50, moving 25 pixels right gives h = 1.5 and turns 4 into 6; moving left divides
            // instead.
            if (up) v.Frequency_Y = std::max(Nearest(g * Vector_Frequency_Y_OnDown), 1);
            if (down) v.Frequency_Y = std::max(Nearest(Vector_Frequency_Y_OnDown / g), 1);
            const Extended h = std::abs(X - cordx) / MouseKalibr + 1;
            if (X < cordx) v.Frequency_X = std::max(Nearest(Vector_Frequency_X_OnDown / h), 1);
            if (X > cordx) v.Frequency_X = std::max(Nearest(h * Vector_Frequency_X_OnDown), 1);
        }
    }
    return true;
}

bool TVectorMouseTools::Up(int X, int Y) {
    // held is read before it is cleared, so a release without a recorded press is not reported as
    // a click.
    const bool click = held && X == cordx && Y == cordy;
    held = false;
    return click;
}

void TViewerFormDvig::MouseMoveHook(int X, int Y) {
    // An unset MainShowsVectors counts as arrows being shown.
    if (!Tools.Move(*this, X, Y, !MainShowsVectors || MainShowsVectors())) return;
    // The phase tool shifts the thinning grid as the section picture's phase does.
    PhaseX = Tools.Vector_PhaseMove_X;
    PhaseY = Tools.Vector_PhaseMove_Y;
    SetVectors();
    RenderAnew();
}

void TPlaneVectorsFormDvig::MouseMoveHook(int X, int Y) {
    // Passes true because this view consults no outside switch, so tool 226 can thin its arrows at
    // any time.
    if (!Tools.Move(*this, X, Y, true)) return;
    PhaseX = Tools.Vector_PhaseMove_X;
    PhaseY = Tools.Vector_PhaseMove_Y;
    SetVectors();
    RenderAnew();
}

TViewerFormDvig::TViewerFormDvig(QWidget* parent) : common::TFormDvig2(parent) { setObjectName("ViewerFormDvig"); }

// The returned source keeps a reference to the region, not a copy, so it must not outlive it.
// SetVectors drops it before returning.
std::unique_ptr<common::TVectorSource> TViewerFormDvig::VectorSource(const TRegionCell& region) const {
    return std::make_unique<TRegionVelocities>(region);
}

void TViewerFormDvig::SetRegionGeometry() {
    const TRegionCell* region = Region ? Region() : nullptr;
    // Without a region the previous outline and GeometryOf stay unchanged.
    if (!region) return;
    // Uses the plain cells rather than VectorSource, so a derived view that overrides the arrows
    // keeps the same outline.
    TRegionVelocities cells(*region);
    SetGeneralGeometry(cells);
    GeometryOf = region;
}

void TViewerFormDvig::SetVectors() {
    const TRegionCell* region = Region ? Region() : nullptr;
    // Slot 3 is emptied first, so a missing region or an empty list of planes leaves no old arrows
    // behind.
    NumberAddPoints[3] = 0;
    NumberAddLines[3] = 0;
    if (region) {
        const auto source = VectorSource(*region);
        common::TArrowSettings s;
        s.Frequency_X = Frequency_X;
        s.Frequency_Y = Frequency_Y;
        s.Frequency_Z = Frequency_Z;
        s.PhaseX = PhaseX;
        s.PhaseY = PhaseY;
        s.PhaseZ = PhaseZ;
        // Must run before VectorScale and MinVectorScale are copied below, because an override may
        // change them. At this point s carries only the thinning and the phases.
        FitArrowScale(*source, *region, s);
        s.VectorScale = VectorScale;
        s.MinVectorScale = MinVectorScale;
        if (DrawAllVectors) {
            common::BuildRegionArrows(*source, s, *this);
        } else {
            // Running total of the results so far, handed to each call so that a plane continues
            // after the previous ones. If the first two planes return 40 and 25, the third starts
            // from 65.
            int made = 0;
            for (int p = 1; p <= NumberVectorPlanes; ++p)
                made += common::AppendPlaneArrows(*source, VectorPlanes[p].Section, VectorPlanes[p].SectionNum, s,
                                                  *this, made);
        }
    }
    KeepVectorSettings();
}

// Switching off only stops slot 3 from being used; its data stays. Switching on rebuilds it, since
// settings or region may have changed meanwhile.
void TViewerFormDvig::SetVectorDrawing(bool on) {
    VctDrawing = on;
    UseAddLines[3] = on;
    if (on) SetVectors();
}

void TViewerFormDvig::ShowVectors() {
    // Takes precedence over the plane list in SetVectors, but the list itself is kept.
    DrawAllVectors = true;
    SetVectors();
    RenderAnew();
}

void TViewerFormDvig::HideVectors() {
    // With this flag off and no planes left, the rebuild below produces no arrows. The chosen
    // planes are dropped, so they do not return by themselves.
    DrawAllVectors = false;
    NumberVectorPlanes = 0;
    NumberAddLines[3] = 0;
    SetVectors();
    RenderAnew();
}

bool TViewerFormDvig::AddVectorPlane(int Section, int SectionNum) {
    // With all planes in use the last one moves to the new section.
    if (NumberVectorPlanes < MaxVectorPlanes) ++NumberVectorPlanes;
    // The count is already raised, so the index runs from 1 to MaxVectorPlanes and slot 0 stays
    // unused. Both fixing flags start false, also in a reused slot; the callers set the one they
    // need afterwards.
    VectorPlanes[NumberVectorPlanes] = {Section, SectionNum, false, false};
    return true;
}

void TViewerFormDvig::SetFixCurrentSection() {
    if (!CurrentSection) return;
    const auto [section, number] = CurrentSection();
    DrawAllVectors = false;
    // Adds a further plane on each call; planes fixed earlier remain and keep following the
    // current section too.
    if (AddVectorPlane(section, number)) VectorPlanes[NumberVectorPlanes].FixedToCurrentSection = true;
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::SetFixLineSection(int Section, int SectionNum) {
    if (!FixLineSection || Section <= 0) return;
    // Only the last plane is examined. While it is tied to the section line, a moving line shifts
    // that same plane: with 3 planes the third is rewritten and the count stays 3. Otherwise a new
    // plane is added and tied.
    if (NumberVectorPlanes > 0 && VectorPlanes[NumberVectorPlanes].FixedToLineSection) {
        VectorPlanes[NumberVectorPlanes].Section = Section;
        VectorPlanes[NumberVectorPlanes].SectionNum = SectionNum;
    } else {
        DrawAllVectors = false;
        if (AddVectorPlane(Section, SectionNum)) VectorPlanes[NumberVectorPlanes].FixedToLineSection = true;
    }
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::DeleteFixCurrentSection() {
    // The planes stay in the list and are still drawn where they are; they merely stop following.
    for (int p = 1; p <= NumberVectorPlanes; ++p) VectorPlanes[p].FixedToCurrentSection = false;
}

void TViewerFormDvig::DeleteFixLineSection() {
    for (int p = 1; p <= NumberVectorPlanes; ++p) VectorPlanes[p].FixedToLineSection = false;
}

void TViewerFormDvig::RefreshCurrentSection() {
    if (!CurrentSection) return;
    bool any = false;
    const auto [section, number] = CurrentSection();
    for (int p = 1; p <= NumberVectorPlanes; ++p)
        if (VectorPlanes[p].FixedToCurrentSection) {
            VectorPlanes[p].Section = section;
            VectorPlanes[p].SectionNum = number;
            any = true;
        }
    // When no plane follows the current section, the costly rebuild and redraw are skipped.
    if (!any) return;
    SetVectorDrawing(true);
    RenderAnew();
}

void TViewerFormDvig::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    event->accept();
}

// ---------------------------------------------------------------- plane view

TPlaneVectorsFormDvig::TPlaneVectorsFormDvig(QWidget* parent) : common::TFormDvig(parent) {
    using common::TDvigGlyph;
    setObjectName("PlaneVectorsFormDvig");
    setWindowTitle(QString::fromUtf8("Трехмерная плоскость векторов"));
    resize(726, 539);
    auto* bar = new QWidget(this);
    bar->setObjectName("ToolBar1");
    bar->setGeometry(0, 0, 726, 29);
    static constexpr common::TDvigButtonDef defs[] = {
        {1, TDvigGlyph::FixCurrentSection, "Закрепление плоскости векторов к текущему сечению "},
        {2, TDvigGlyph::FixLineSection, "Закрепление плоскости векторов к линии сечения "},
        {0, TDvigGlyph::Rotate, ""},
        {4, TDvigGlyph::Rotate, "Вращение плоскости"},
        {5, TDvigGlyph::Pan, "Перетаскивание"},
        {6, TDvigGlyph::VectorLength, "Длина векторов / минимальный вектор"},
        {7, TDvigGlyph::VectorThinning, "Частота векторов"},
        {8, TDvigGlyph::LengthAndThinning, "Длина / частота векторов"},
        {14, TDvigGlyph::Phase, "Смещение фазы разрежения векторов "},
        {0, TDvigGlyph::Rotate, ""},
        {10, TDvigGlyph::WhiteBackground, "Белый фон"},
        {11, TDvigGlyph::BlackBackground, "Черный фон"},
        {0, TDvigGlyph::Rotate, ""},
        {13, TDvigGlyph::Save, "Сохранить картинку"},
    };
    // The map is keyed by the numbers in the table above. The lookups below rely on them:
    // operator[] with a number missing from the table would yield a null button.
    buttons_ = common::MakeDvigToolButtons(bar, defs);
    // Saving is a single action, not a mode, so its button must not stay pressed.
    buttons_[13]->setCheckable(false);
    ToolButton1 = buttons_[1];
    ToolButton2 = buttons_[2];
    buttons_[10]->setChecked(true);
    const auto bind = [this](int n, auto f) { QObject::connect(buttons_[n], &QToolButton::clicked, this, f); };
    bind(1, [this] { ToolButton1Click(); });
    bind(2, [this] { ToolButton2Click(); });
    common::BindDvigMouseTools(buttons_, 14, this, [this](int n, int code) { SetMouseTool(n, code); });
    bind(10, [this] { SetBackground(true); });
    bind(11, [this] { SetBackground(false); });
    bind(13, [this] { ToolButton13Click(); });
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1",
                                           "Файлы точечных рисунков *.bmp|*.bmp", this);
    DrawMove = 11;
    UseAddLines[3] = true;
    ColorsAddLines[3] = platform::clBlack;
}

QToolButton* TPlaneVectorsFormDvig::ToolButton(int n) const { return common::FindDvigButton(buttons_, n); }

void TPlaneVectorsFormDvig::SetMouseTool(int button, int code) {
    common::CheckDvigMouseTool(buttons_, 14, button);
    // Move and MouseUpHook decide by this code what a drag or a click does.
    CursorType = code;
}

void TPlaneVectorsFormDvig::SetBackground(bool white) {
    BackColor = white ? platform::clWhite : platform::clBlack;
    DrawColor = white ? platform::clBlack : platform::clWhite;
    // The arrows have their own colour, so it must follow the background or black arrows would
    // vanish on black.
    ColorsAddLines[3] = DrawColor;
    // Both buttons are set from the argument, so clicking the one already pressed cannot leave
    // both released. setChecked does not emit clicked, so this does not call itself again.
    buttons_[10]->setChecked(white);
    buttons_[11]->setChecked(!white);
    RenderAnew();
}

void TPlaneVectorsFormDvig::ToolButton13Click() {
    // Cancelling the dialog writes nothing.
    if (SaveDialog1->Execute(this)) SavePicture(SaveDialog1->FileName().string());
}

std::unique_ptr<common::TVectorSource> TPlaneVectorsFormDvig::VectorSource(const TRegionCell& region) const {
    return std::make_unique<TRegionVelocities>(region);
}

void TPlaneVectorsFormDvig::ToolButton1Click() {
    FixCurrentSection = !FixCurrentSection;
    // The two ways of fixing exclude each other: switching one on releases the other, while
    // switching one off leaves both off.
    if (FixCurrentSection) FixLineSection = false;
    ToolButton1->setChecked(FixCurrentSection);
    ToolButton2->setChecked(FixLineSection);
    // The current section can be fetched at once through its callback. A section line has no such
    // callback here; its position arrives through RefreshFixLineSection.
    if (FixCurrentSection) RefreshCurrentSection();
}

void TPlaneVectorsFormDvig::ToolButton2Click() {
    FixLineSection = !FixLineSection;
    if (FixLineSection) FixCurrentSection = false;
    ToolButton1->setChecked(FixCurrentSection);
    ToolButton2->setChecked(FixLineSection);
}

void TPlaneVectorsFormDvig::SetGeneralGeometry(int CurSect, int SectNum) {
    // Stored before the region check, so the chosen section is remembered even when there is
    // nothing to show yet.
    CurrentSection = CurSect;
    SectionNum = SectNum;
    const TRegionCell* region = Region ? Region() : nullptr;
    if (!region) return;
    TRegionVelocities cells(*region);
    common::BuildPlaneFigure(cells, CurSect, SectNum, *this);
    // The value never drops below 3000: a radius of 1000 gives 3000, a radius of 2000 gives 4010.
    ViewCoefficient = std::max(3000, 2 * FigureRadius() + 10);
    SetVectors();
}

void TPlaneVectorsFormDvig::SetVectors() {
    const TRegionCell* region = Region ? Region() : nullptr;
    if (!region) return;
    const auto source = VectorSource(*region);
    common::TArrowSettings s;
    // The plane's two axes take the first two frequencies and phases.
    const int first = CurrentSection == 8 ? 1 : 0, second = CurrentSection == 10 ? 1 : 2;
    // Section 8 uses axes y and z, 9 uses x and z, 10 uses x and y. The axis across the plane
    // keeps thinning 1 and phase 0. In section 8, Frequency_X = 3 and Frequency_Y = 2 become 1, 3,
    // 2 for x, y, z.
    int freq[3] = {1, 1, 1}, phase[3] = {0, 0, 0};
    freq[first] = Frequency_X;
    freq[second] = Frequency_Y;
    phase[first] = PhaseX;
    phase[second] = PhaseY;
    s.Frequency_X = freq[0];
    s.Frequency_Y = freq[1];
    s.Frequency_Z = freq[2];
    s.PhaseX = phase[0];
    s.PhaseY = phase[1];
    s.PhaseZ = phase[2];
    // Comes before the two scales are read, as an override may adjust them.
    FitArrowScale(*source, *region, s);
    s.VectorScale = VectorScale;
    s.MinVectorScale = MinVectorScale;
    common::BuildPlaneViewArrows(*source, CurrentSection, SectionNum, s, *this);
}

void TPlaneVectorsFormDvig::RefreshCurrentSection() {
    if (!CurrentSectionOfWindow) return;
    const auto [section, number] = CurrentSectionOfWindow();
    SetGeneralGeometry(section, number);
    RenderAnew();
}

void TPlaneVectorsFormDvig::RefreshFixLineSection(int CurSect, int SectNum) {
    SetGeneralGeometry(CurSect, SectNum);
    RenderAnew();
}

void TPlaneVectorsFormDvig::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    event->accept();
}

// ---------------------------------------------------------------- the set

TRegionViewWindows MakeRegionViewWindows(QWidget* owner, const std::function<TViewerFormDvig*(QWidget*)>& newViewer,
                                         const std::function<TPlaneVectorsFormDvig*(QWidget*)>& newPlane) {
    const auto hidden = [owner](QWidget* w) {
        // A widget with a parent would otherwise be embedded in it. The flag makes it a separate
        // window while the owner still deletes it.
        w->setWindowFlag(Qt::Window);
        w->hide();
        if (owner) platform::OpenBeside(*w, *owner);
    };
    TRegionViewWindows v;
    v.FormDvig = new common::TFormDvig(owner);
    v.FormDvig->setObjectName("FormDvig");
    v.FormDvig->setWindowTitle(QStringLiteral("Трехмерный вид"));
    hidden(v.FormDvig);
    // An empty maker selects the standard view. A given maker must return a valid widget, because
    // it is used at once.
    v.ViewerFormDvig = newViewer ? newViewer(owner) : new TViewerFormDvig(owner);
    hidden(v.ViewerFormDvig);
    v.FormDvig2 = new common::TFormDvig2(owner);
    hidden(v.FormDvig2);
    // This dialog is obtained from a shared accessor rather than created here, so it gets neither
    // the owner nor the window setup.
    v.DvigParamForm = common::DvigParamForm();
    v.PlaneVectorsFormDvig = newPlane ? newPlane(owner) : new TPlaneVectorsFormDvig(owner);
    hidden(v.PlaneVectorsFormDvig);
    return v;
}

}  // namespace solver
