/*
 * Keeps the tables of plot entries and feeds their windows from the chain model. Each Add method
 * takes a window from NewWindow, appends an entry that points to it, then sets its number,
 * caption, colour or curves and value range before showing it. DrawGrafics later walks the four
 * tables and turns the model's current state into one new point per curve. The windows belong to
 * windows_, while the entries and the start-up slots hold plain pointers into it, so a window must
 * stay there as long as an entry refers to it.
 */
#include "mechanics/oscivel-chain/model/ChainPlots.h"

#include <algorithm>

namespace chain {

TChainPlots::TChainPlots(IChainPlotFactory& factory) : factory_(factory) {}

// The slots keep raw pointers, which stay valid when windows_ grows because only the unique_ptrs
// move, not the windows. Has to run before the first Add call for the start-up windows to be used;
// until then the slots are null and NewWindow asks the factory.
void TChainPlots::CreateStartWindows() {
    for (TPlotClass k : {TPlotClass::Simple, TPlotClass::Phase, TPlotClass::Three}) {
        windows_.push_back(factory_.Create(k));
        startWindows_[static_cast<int>(k)] = windows_.back().get();
    }
}

// One-curve and group entries both ask for the Simple class, so whichever is added first takes
// that start-up window and the next one gets a new window.
IChainPlot* TChainPlots::NewWindow(TPlotClass kind) {
    const int k = static_cast<int>(kind);
    if (startWindows_[k] && !startUsed_[k]) {
        startUsed_[k] = true;
        return startWindows_[k];
    }
    windows_.push_back(factory_.Create(kind));
    return windows_.back().get();
}

std::string TChainPlots::SimpleCaption(int DataTp, int n) {
    static const char* const prefixes[] = {"",
                                           "Смещение грузика ",
                                           "Скорость грузика ",
                                           "Сила пружинки ",
                                           "Кинетическая энергия грузика ",
                                           "Потенциальная энергия пружинки "};
    // Clamping keeps the index inside the table, whose entry 0 is only a filler so that kinds can
    // start at 1: a kind of 9 is captioned as kind 5.
    return prefixes[std::clamp(DataTp, 1, 5)] + std::to_string(n);
}

platform::TColor TChainPlots::SimpleColor(int DataTp) {
    static const platform::TColor colors[] = {0, 0x0000FF, 0x008000, 0xFF0000, 0xA2AC22, 0x000094};
    return colors[std::clamp(DataTp, 1, 5)];
}

// Links and weights have different last numbers: in a chain of 50 weights, number 50 is a valid
// weight but links end at 49.
bool TChainPlots::SimpleExists(const TChainModel& m, int DataTp, int n) {
    return DataTp == PlotLinkForce || DataTp == PlotLinkEnergy ? m.LinkExists(n) : m.ElementExists(n);
}

Extended TChainPlots::SimpleValue(const TChainModel& m, int DataTp, int n) {
    switch (DataTp) {
        case PlotSmesh:
            return m.ElementSmesh(n);
        case PlotVel:
            return m.ElementVel(n);
        case PlotLinkForce:
            return m.InnerLinkForce(n);
        case PlotKinetic:
            return m.ElementKineticEnergy(n);
        default:
            return m.InnerLinkEnergy(n);
    }
}

void TChainPlots::AddSimpleGraficForm(int NumElement, int DataTp) {
    IChainPlot* f = NewWindow(TPlotClass::Simple);
    SimpleGraficFormArray.push_back({f, DataTp, NumElement});
    // The entry is already in the table, so the size is its own number: the first window gets 1.
    f->SetNumberForm(NumberSimpleGraficForm());
    f->SetCaption(SimpleCaption(DataTp, NumElement));
    f->SetGraficColor(SimpleColor(DataTp));
    f->SetMinMaxValue(-0.01, 0.01);
    // Energies are not negative, so their range starts at 0 and replaces the symmetric one just
    // set.
    if (DataTp == PlotKinetic || DataTp == PlotLinkEnergy) f->SetMinMaxValue(0, 0.00001);
    f->Show();
}

void TChainPlots::AddPhaseGraficForm(int NumElement) {
    IChainPlot* f = NewWindow(TPlotClass::Phase);
    PhaseGraficFormArray.push_back({f, NumElement});
    f->SetNumberForm(NumberPhaseGraficForm());
    f->SetCaption("Фазовый портрет грузика " + std::to_string(NumElement));
    // Displacement runs along x and velocity along y, in the order DrawGrafics passes them.
    f->SetMinMaxValueX(-0.01, 0.01);
    f->SetMinMaxValue(-0.01, 0.01);
    f->SetGraficColor(0xFF0000);
    f->Show();
}

void TChainPlots::AddGroupGraficForm(int NumElement1, int NumElement2, int DataTp) {
    IChainPlot* f = NewWindow(TPlotClass::Simple);
    GroupGraficFormArray.push_back({f, DataTp, NumElement1, NumElement2});
    f->SetNumberForm(NumberGroupGraficForm());
    // Kinds other than PlotKinetic count as link energy, here and in DrawGrafics alike.
    const bool kinetic = DataTp == PlotKinetic;
    f->SetCaption(std::string(kinetic ? "Кинетическая энергия грузиков с " : "Потенциальная энергия пружинок с ") +
                  std::to_string(NumElement1) + " по " + std::to_string(NumElement2));
    f->SetGraficColor(kinetic ? 0xA2AC22 : 0x000094);
    f->SetMinMaxValue(0, 0.00001);
    f->Show();
}

void TChainPlots::AddGroupThreeGraficForm(int NumElement1, int NumElement2) {
    IChainPlot* f = NewWindow(TPlotClass::Three);
    // The kind is 0 because DrawGrafics does not read it for this table: such a window gets
    // kinetic energy, link energy and their sum as curves 1, 2 and 3.
    GroupThreeGraficFormArray.push_back({f, 0, NumElement1, NumElement2});
    f->SetNumberForm(NumberGroupThreeGraficForm());
    f->SetCaption("Общая энергия элементов с " + std::to_string(NumElement1) + " по " + std::to_string(NumElement2));
    f->SetNumberGrafics(3);
    f->SetMinMaxValue(0, 0.00001);
    f->Show();
}

void TChainPlots::DrawGrafics(const TChainModel& m) {
    const Extended t = m.Time;
    // A group reaching past a chain made smaller since gets no points.
    auto groupExists = [&](const TGroupEntry& e) {
        // Testing both ends is enough, since the numbers between them then exist too. A group 40
        // to 60 in a chain of 50 is skipped whole, not summed up to 50.
        return m.ElementExists(std::min(e.NumElement1, e.NumElement2)) &&
               m.ElementExists(std::max(e.NumElement1, e.NumElement2));
    };
    for (const TSimpleEntry& e : SimpleGraficFormArray) {
        if (!e.Form->Visible() || !SimpleExists(m, e.DataTp, e.NumElement)) continue;
        e.Form->AddGraficPoint(t, SimpleValue(m, e.DataTp, e.NumElement), 1);
        e.Form->DrawPicture();
    }
    for (const TPhaseEntry& e : PhaseGraficFormArray) {
        if (!e.Form->Visible() || !m.ElementExists(e.NumElement)) continue;
        // The phase window redraws with each point.
        e.Form->AddGraficPoint(m.SmeshArray[e.NumElement], m.VelArray[e.NumElement], 1);
    }
    for (const TGroupEntry& e : GroupGraficFormArray) {
        if (!e.Form->Visible() || !groupExists(e)) continue;
        const Extended v = e.DataTp == PlotKinetic ? m.GroupKineticEnergy(e.NumElement1, e.NumElement2)
                                                   : m.GroupLinkEnergy(e.NumElement1, e.NumElement2);
        e.Form->AddGraficPoint(t, v, 1);
        e.Form->DrawPicture();
    }
    for (const TGroupEntry& e : GroupThreeGraficFormArray) {
        if (!e.Form->Visible() || !groupExists(e)) continue;
        const Extended k = m.GroupKineticEnergy(e.NumElement1, e.NumElement2);
        const Extended p = m.GroupLinkEnergy(e.NumElement1, e.NumElement2);
        e.Form->AddGraficPoint(t, k, 1);
        e.Form->AddGraficPoint(t, p, 2);
        // The sum reuses the two values just plotted, so the three curves agree at each point and
        // the range is not summed again.
        e.Form->AddGraficPoint(t, k + p, 3);
        e.Form->DrawPicture();
    }
}

// Only the plotted data goes: entries, numbers and windows stay, so later points continue in the
// same windows.
void TChainPlots::DisposeAllGraficData() {
    for (const TSimpleEntry& e : SimpleGraficFormArray) e.Form->DisposeGraficData();
    for (const TPhaseEntry& e : PhaseGraficFormArray) e.Form->DisposeGraficData();
    for (const TGroupEntry& e : GroupGraficFormArray) e.Form->DisposeGraficData();
    for (const TGroupEntry& e : GroupThreeGraficFormArray) e.Form->DisposeGraficData();
}

}  // namespace chain
