/*
 * Builds the start panel by passing the preset captions to the shared panel and then replacing the
 * label texts that must speak of charges. A preset label is known by its index k alone: captions
 * and names are both read from ChargePresets in table order, so the two cannot drift apart.
 */
#include "gravitation-electrostatic/dialogs/ChargeStartPanel.h"

#include <QLabel>
#include <string>
#include <vector>

#include "gravitation-electrostatic/model/ChargePresets.h"

namespace electrostatic {

namespace {

std::vector<std::string> PresetCaptions() {
    std::vector<std::string> captions;
    for (const auto& p : ChargePresets()) captions.push_back(p.Caption);
    return captions;
}

void Retext(QWidget* panel, const char* name, const QString& text) {
    // The name must be the object name of a label that the shared constructor has already made.
    auto* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
    l->setText(text);
    l->adjustSize();
}

}  // namespace

TOperatioForm::TOperatioForm(QWidget* parent) : gravitation::TOperatioForm(PresetCaptions(), parent) {
    Retext(this, "Label1", QStringLiteral("Нарисовать новую систему зарядов..."));
    Retext(this, "Label3", QStringLiteral("Открыть файл с системой зарядов..."));
    Retext(this, "Label4", QStringLiteral("Готовые системы зарядов:"));
    HintLines[1]->setText(QStringLiteral("моделирование движения зарядов,"));
    HintLines[1]->adjustSize();
    // The panel may widen but never narrows: a label whose right edge is at 400 asks for a width
    // of 414.
    int right = width();
    for (const QLabel* l : findChildren<QLabel*>()) right = std::max(right, l->geometry().right() + 14);
    resize(right, height());
}

std::filesystem::path TOperatioForm::HelpListFile(const std::filesystem::path& StartPath) {
    return StartPath / "Parameters" / "Electrostat" / "f2";
}

const char* TOperatioForm::PresetName(int k) {
    const auto& presets = ChargePresets();
    // The pointer leads into the static preset table and stays valid; an index outside it gives an
    // empty name, which PresetDrawsTrajectories answers with false.
    return k >= 0 && k < static_cast<int>(presets.size()) ? presets[static_cast<std::size_t>(k)].Name.c_str() : "";
}

bool TOperatioForm::PresetDrawsTrajectories(int k) { return std::string(PresetName(k)) == "SetTwo_Orbit_Krug"; }

}  // namespace electrostatic
