/*
 * Supplies graphs with quantities, names and captions, and keeps the numbered slots that hold
 * their windows. AddForm finds or makes a slot and returns its number, which the other operations
 * take. A slot stores the region, section and quantity of its graph; Refresh and RefreshNewForm
 * pass them to the window and redraw it. Closing a graph leaves its window in the slot for AddForm
 * to use again. The pin flags decide which slots follow the host when its section, quantity or
 * region changes.
 */
#include "solver/control/GraphSlots.h"

#include <cmath>

#include "platform/Numbers.h"

namespace solver {

Extended GraphQuantity(int TypePar, Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, Extended cv,
                       bool temperatureInE, Extended previous) {
    switch (TypePar) {
        case 1:
        case 6:
            return std::sqrt(U * U + V * V + W * W);
        case 2:
            // Without temperatureInE, E is the total energy per unit mass: the kinetic part comes
            // off and the rest is divided by cv, which must not be zero. U = 3, V = 4, W = 0, E =
            // 1012.5 and cv = 10 give (1012.5 - 12.5) / 10 = 100.
            return temperatureInE ? E : (E - (U * U + V * V + W * W) / 2) / cv;
        case 3:
            return P;
        case 4:
            return R;
        case 101:
            return std::sqrt(U * U + V * V);
        case 102:
            return std::sqrt(U * U + W * W);
        case 103:
            return std::sqrt(V * V + W * W);
        case 104:
            return U;
        case 105:
            return V;
        case 106:
            return W;
        case 107:
            return std::fabs(U);
        case 108:
            return std::fabs(V);
        case 109:
            return std::fabs(W);
        default:
            // An unknown code keeps the value the caller already had.
            return previous;
    }
}

bool GraphCellCarriesFlow(int typeCell) {
    switch (typeCell) {
        case 0:
        case 4:
        case 6:
        case 7:
        case 8:
        case 9:
            return true;
        default:
            return false;
    }
}

// The section fixes one index, and a and b fill the other two in the order i, j, k: sect 9 with
// sectNum 5, a = 2, b = 7 gives (2, 5, 7). For another sect the indices stay untouched and the
// result is false.
bool GraphSectionCell(int sect, int sectNum, int a, int b, int& i, int& j, int& k) {
    switch (sect) {
        case 8:
            i = sectNum, j = a, k = b;
            return true;
        case 9:
            i = a, j = sectNum, k = b;
            return true;
        case 10:
            i = a, j = b, k = sectNum;
            return true;
        default:
            return false;
    }
}

std::string GraphQuantityName(int code) {
    switch (code) {
        case 1:
        case 6:
            return "Модуль скорости";
        case 2:
            return "Температура";
        case 3:
            return "Давление";
        case 4:
            return "Плотность";
        case 101:
            return "Проекция скорости на плоскость XY";
        case 102:
            return "Проекция скорости на плоскость XZ";
        case 103:
            return "Проекция скорости на плоскость YZ";
        case 104:
            return "Проекция скорости на ось X";
        case 105:
            return "Проекция скорости на ось Y";
        case 106:
            return "Проекция скорости на ось Z";
        case 107:
            return "Модуль проекции скорости на ось X";
        case 108:
            return "Модуль проекции скорости на ось Y";
        case 109:
            return "Модуль проекции скорости на ось Z";
        default:
            return {};
    }
}

std::string GraphSectionPrefix(int sect) {
    switch (sect) {
        case 8:
            return "X=";
        case 9:
            return "Y=";
        case 10:
            return "Z=";
        default:
            return {};
    }
}

// Counts the bytes that begin a character, skipping continuation bytes of the form 10xxxxxx:
// "Давление" has 16 bytes and gives 8.
int Utf8Length(const std::string& text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Head(const std::string& text, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if ((static_cast<unsigned char>(text[p]) & 0xC0) != 0x80) {
            // This byte begins character count + 1, so the cut cannot split a character. A text
            // with no more than count characters is returned whole.
            if (seen == count) return text.substr(0, p);
            ++seen;
        }
    }
    return text;
}

std::string GraphCaption(const std::string& name, int sect, int sectNum) {
    return name + " " + GraphSectionPrefix(sect) + platform::IntToStr(sectNum);
}

// LengthGeneralName is in characters, not bytes. "Давление X=12" with length 8, sect 9 and sectNum
// 5 becomes "Давление Y=5"; whatever followed the name, such as coordinates or a time mark, is
// dropped.
std::string CaptionWithSection(const std::string& caption, int LengthGeneralName, int sect, int sectNum) {
    return GraphCaption(Utf8Head(caption, LengthGeneralName), sect, sectNum);
}

std::string FrozenMark(Extended time) { return "   t=" + platform::FloatToStr(time); }

// ---------------------------------------------------------------- slots

TGraficSlots::TGraficSlots(Kind kind, IGraficSlotsHost& host, Factory factory)
    : kind_(kind), host_(host), factory_(std::move(factory)), slots_(2) {}

// Puts a window made elsewhere into slot 1. The count stays as it is, so the slot is not listed
// until AddForm takes it, and AddForm then finds the window and does not call the factory.
void TGraficSlots::BindStartWindow(IGraficWindow* window) {
    TGraficFormInfo& s = At(1);
    s.Form = window;
    s.Created = window != nullptr;
    if (window) window->SetNumberForm(1);
}

// Slots count from 1 and element 0 is unused. A number outside the list gets a shared blank
// record. The reference must not be held across AddForm, which may move the slots.
const TGraficFormInfo& TGraficSlots::Slot(int n) const {
    static const TGraficFormInfo blank;
    return n >= 1 && n <= count_ ? slots_[static_cast<std::size_t>(n)] : blank;
}

// The slot needs its window, section and region beforehand: the caption is built from the section,
// and Distinct compares the region.
void TGraficSlots::SetNameCaption(TGraficFormInfo& s, int code) {
    const std::string name = host_.QuantityName(code);
    s.Form->SetLengthGeneralName(Utf8Length(name));
    s.Form->SetCaptionText(GraphCaption(name, s.Sectn, s.SectnNum));
    s.Form->SetCaptionText(Distinct(s, s.Form->CaptionText()));
}

// Adds the region's corners when another open window over a different region has the same caption,
// as in "Давление X=12 (3, 4)–(20, 4)". Windows over the same region may share a caption.
std::string TGraficSlots::Distinct(const TGraficFormInfo& s, const std::string& caption) const {
    for (int m = 1; m <= count_; ++m) {
        const TGraficFormInfo& o = slots_[static_cast<std::size_t>(m)];
        if (&o == &s || !o.Created || !o.Opened || !o.Form) continue;
        const bool samePlace = o.x1 == s.x1 && o.y1 == s.y1 && o.x2 == s.x2 && o.y2 == s.y2;
        if (!samePlace && o.Form->CaptionText() == caption)
            return caption + " (" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ")–(" + std::to_string(s.x2) +
                   ", " + std::to_string(s.y2) + ")";
    }
    return caption;
}

// Returns the slot number, or 0 when no window could be made. The slot's fields are filled before
// the caption and the first drawing, as both read them.
int TGraficSlots::AddForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver) {
    const int oldCount = count_;
    int n = 0;
    if (count_ == 0) {
        count_ = 1;
        n = 1;
    } else {
        // The closed slot with the lowest number is reused before the list grows.
        for (int m = 1; m <= count_ && n == 0; ++m)
            if (At(m).Created && !At(m).Opened && At(m).Form) n = m;
        if (n == 0) {
            n = ++count_;
            // Slot n needs n + 1 elements. Growing may move the records, which makes references to
            // them invalid.
            if (slots_.size() <= static_cast<std::size_t>(n)) slots_.resize(static_cast<std::size_t>(n) + 1);
        }
    }
    TGraficFormInfo& s = At(n);
    if (!s.Form) {
        s.Form = factory_ ? factory_(n) : nullptr;
        if (!s.Form) {
            // No window could be made: the slot stays free.
            count_ = oldCount;
            return 0;
        }
        s.Form->SetNumberForm(n);
        s.Created = true;
    }
    s.Opened = true;
    s.ActiveSolver = ActiveSolver;
    s.x1 = x1, s.x2 = x2, s.y1 = y1, s.y2 = y2;
    s.Sectn = Sectn, s.SectnNum = SectnNum, s.TpPar = TpPar;
    s.FixGraficRegion = s.FixLineSection = s.FixParameter = false;
    SetNameCaption(s, TpPar);
    if (kind_ == Kind::Surface) s.Form->SetStartAngles();
    s.Form->OpenedFor(TpPar);
    RefreshNewForm(n);
    return n;
}

// Makes a copy that is not tied to the running solver, with the source's scale and the model time
// in its caption.
int TGraficSlots::AddDublicateStopForm(int n) {
    if (!Valid(n) || !At(n).Opened) return 0;
    // A copy, not a reference, because AddForm may move the slots.
    const TGraficFormInfo src = At(n);
    const int m = AddForm(src.x1, src.y1, src.x2, src.y2, src.Sectn, src.SectnNum, src.TpPar, false);
    if (m == 0) return 0;
    IGraficWindow& w = *At(m).Form;
    if (kind_ == Kind::Surface) w.CopyViewFrom(*src.Form);
    w.SetScale(src.Form->MaxValue(), src.Form->MinValue());
    // AddForm drew the host's current section; this redraw takes the section stored in the slot,
    // which is the source's.
    Refresh(m);
    // The mark goes on last, since Refresh sets the caption anew.
    w.SetCaptionText(w.CaptionText() + FrozenMark(host_.ModelTime()));
    return m;
}

int TGraficSlots::AddParameterForm(int n, int TypeParNewForm) {
    if (!Valid(n) || !At(n).Opened) return 0;
    const TGraficFormInfo src = At(n);
    const int m = AddForm(src.x1, src.y1, src.x2, src.y2, src.Sectn, src.SectnNum, TypeParNewForm, true);
    if (m == 0 || kind_ != Kind::Surface) return m;
    // After AddForm, which has set the start angles; the second drawing then shows the graph with
    // the source's view.
    At(m).Form->CopyViewFrom(*src.Form);
    RefreshNewForm(m);
    return m;
}

void TGraficSlots::ChangeParameterForm(int n, int NewTypePar) {
    if (!Valid(n)) return;
    TGraficFormInfo& s = At(n);
    SetNameCaption(s, NewTypePar);
    s.TpPar = NewTypePar;
    // Must precede the redraw it is meant for.
    if (kind_ == Kind::Surface) s.Form->KeepMesh();
    RefreshNewForm(n);
}

// Gives the scale of window n to the open windows that show the same quantity, n itself included,
// and redraws them.
void TGraficSlots::SendParametersToAllForms(int n) {
    if (!Valid(n)) return;
    const TGraficFormInfo& src = At(n);
    const Extended maxValue = src.Form->MaxValue(), minValue = src.Form->MinValue();
    const int code = src.TpPar;
    for (int m = 1; m <= count_; ++m) {
        const TGraficFormInfo& s = At(m);
        if (!s.Created || !s.Opened || !s.Form || s.TpPar != code) continue;
        s.Form->SetScale(maxValue, minValue);
        Refresh(m);
    }
}

void TGraficSlots::DrawRegion(int n) {
    if (!Valid(n)) return;
    const TGraficFormInfo& s = At(n);
    // Compares the direction of the section, not its number, so the region is marked on parallel
    // sections too.
    if (s.Sectn != host_.CurrentSection()) return;
    // The host takes both x values and then both y values, while SetPole takes the corners point
    // by point.
    if (kind_ == Kind::Surface)
        host_.DrawChoiseRectangle(s.x1, s.x2, s.y1, s.y2);
    else
        host_.DrawLine(s.x1, s.x2, s.y1, s.y2);
}

void TGraficSlots::DrawAllRegions() {
    for (int n = 1; n <= count_; ++n)
        if (At(n).Created && At(n).Opened && At(n).FixGraficRegion) DrawRegion(n);
}

void TGraficSlots::Refresh(int n) {
    if (!Valid(n)) return;
    const TGraficFormInfo& s = At(n);
    s.Form->SetPole(s.x1, s.y1, s.x2, s.y2, s.Sectn, s.SectnNum, s.TpPar);
    s.Form->ChangeSectionInCaption(s.Sectn, s.SectnNum);
    // Done after the section change, so that the caption compared with the others already names
    // the new section.
    s.Form->SetCaptionText(Distinct(s, s.Form->CaptionText()));
    s.Form->ShowGraph(false);
}

void TGraficSlots::RefreshNewForm(int n) {
    if (!Valid(n)) return;
    const TGraficFormInfo& s = At(n);
    s.Form->SetNewRepeated();
    // Takes the host's current section, where Refresh takes the one stored in the slot.
    s.Form->SetPole(s.x1, s.y1, s.x2, s.y2, host_.CurrentSection(), host_.CurrentSectionNum(), s.TpPar);
    s.Form->ShowGraph(true);
}

// Form and Created stay set, which lets AddForm reuse the window. The count does not shrink
// either, so the other windows keep their numbers.
void TGraficSlots::CloseForm(int n) {
    if (n < 1 || n > count_) return;
    TGraficFormInfo& s = At(n);
    s.Opened = s.ActiveSolver = false;
    s.x1 = s.x2 = s.y1 = s.y2 = 0;
    s.Sectn = s.SectnNum = s.TpPar = 0;
    s.FixGraficRegion = s.FixLineSection = s.FixParameter = false;
}

void TGraficSlots::RefreshFixCurrentSection() {
    for (int n = 1; n <= count_; ++n) {
        TGraficFormInfo& s = At(n);
        if (!s.Created || !s.Opened || !s.FixCurrentSection) continue;
        // The slot is updated first because Refresh reads the section from it.
        s.Sectn = host_.CurrentSection();
        s.SectnNum = host_.CurrentSectionNum();
        Refresh(n);
    }
}

void TGraficSlots::RefreshFixLineSection(int sect, int sectnum) {
    for (int n = 1; n <= count_; ++n) {
        TGraficFormInfo& s = At(n);
        if (!s.Created || !s.Opened || !s.FixLineSection) continue;
        s.Sectn = sect;
        s.SectnNum = sectnum;
        Refresh(n);
    }
}

void TGraficSlots::RefreshFixParameter() {
    const int code = host_.TypeDrawVaiable();
    for (int n = 1; n <= count_; ++n) {
        TGraficFormInfo& s = At(n);
        if (!s.Created || !s.Opened || !s.FixParameter || !s.Form) continue;
        s.TpPar = code;
        // Both kinds take the new quantity's name, so no caption names a
        // quantity the window no longer shows.
        SetNameCaption(s, code);
        RefreshNewForm(n);
    }
}

void TGraficSlots::RefreshFixGraficRegion(int& rx, int& ry) {
    const int numX = host_.SectionNumX(), numY = host_.SectionNumY();
    for (int n = 1; n <= count_; ++n) {
        TGraficFormInfo& s = At(n);
        if (!s.Created || !s.Opened || !s.FixGraficRegion || s.Sectn != host_.CurrentSection()) continue;
        if (rx + s.x1 < 1) rx = 1 - s.x1;
        if (rx + s.x2 < 1) rx = 1 - s.x2;
        if (ry + s.y1 < 1) ry = 1 - s.y1;
        if (ry + s.y2 < 1) ry = 1 - s.y2;
        if (rx + s.x1 > numX) rx = numX - s.x1;
        if (rx + s.x2 > numX) rx = numX - s.x2;
        if (ry + s.y1 > numY) ry = numY - s.y1;
        if (ry + s.y2 > numY) ry = numY - s.y2;
        s.x1 += rx, s.x2 += rx;
        s.y1 += ry, s.y2 += ry;
        Refresh(n);
    }
}

// Returns the new state. The two section pins and the region pin exclude one another, while the
// parameter pin is independent of them.
bool TGraficSlots::TogglePin(int n, TGraficPin pin) {
    if (!Valid(n)) return false;
    TGraficFormInfo& s = At(n);
    if (pin == TGraficPin::Parameter) return s.FixParameter = !s.FixParameter;
    // The order must match the values of TGraficPin, as the pin serves as the index.
    bool* flags[3] = {&s.FixCurrentSection, &s.FixLineSection, &s.FixGraficRegion};
    const int index = static_cast<int>(pin);
    const bool on = !*flags[index];
    // Switching a pin off leaves the other two alone.
    if (on)
        for (bool* f : flags) *f = false;
    *flags[index] = on;
    return on;
}

bool TGraficSlots::Pinned(int n, TGraficPin pin) const {
    const TGraficFormInfo& s = Slot(n);
    switch (pin) {
        case TGraficPin::CurrentSection:
            return s.FixCurrentSection;
        case TGraficPin::LineSection:
            return s.FixLineSection;
        case TGraficPin::GraficRegion:
            return s.FixGraficRegion;
        case TGraficPin::Parameter:
            return s.FixParameter;
    }
    return false;
}

void TGraficSlots::Freeze(int n) {
    // The ActiveSolver test keeps a second call from adding another time mark.
    if (!Valid(n) || !At(n).ActiveSolver) return;
    TGraficFormInfo& s = At(n);
    s.ActiveSolver = false;
    s.Form->SetCaptionText(s.Form->CaptionText() + FrozenMark(host_.ModelTime()));
}

void TGraficSlots::RestoreEvolution(int n) {
    if (!Valid(n) || !At(n).Opened) return;
    TGraficFormInfo& s = At(n);
    s.ActiveSolver = true;
    // Rebuilding the caption from the quantity's name removes the time mark; the graph itself is
    // not redrawn here.
    SetNameCaption(s, s.TpPar);
}

}  // namespace solver
