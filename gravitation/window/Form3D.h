#pragma once
// The 3-D gravitation program's main window: its caption, tool bars, menus,
// help folder and about lines over the shared many-body frame.
#include "gravitation/window/ManyBodyForm.h"

namespace grav3d {

class TForm1 : public gravitation::TManyBodyForm {
public:
    explicit TForm1(QWidget* parent = nullptr) : gravitation::TManyBodyForm(parent) {}

    static std::vector<std::string> HelpLines();

protected:
    QString CaptionBase() const override;
    platform::TToolLayout ToolLayout(int bar) override;
    platform::TMenuLayout MenuLayout() override;
    std::string HelpFolder() const override { return "Zovuvuvazoz3A"; }
    std::vector<std::string> DefaultHelpLines() const override { return HelpLines(); }
    std::vector<std::string> AboutLines() const override { return {"Гравитационный", "симулятор 3D"}; }
};

}  // namespace grav3d
