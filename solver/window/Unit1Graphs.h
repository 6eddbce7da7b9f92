/*
 * Lets graph windows query and draw on the main window through an interface, with the form's type
 * only declared here, so that including this header does not pull in the whole window.
 */
#pragma once
// The main window as its line and surface graphs see it.
#include "solver/graphs/GraphWindows.h"

namespace solver {

class TForm1;

class TForm1GraphHost : public IGraphWindowsHost {
public:
    explicit TForm1GraphHost(TForm1& form) : form_(form) {}
    int CurrentSection() const override;
    int CurrentSectionNum() const override;
    int SectionNumX() const override;
    int SectionNumY() const override;
    int TypeDrawVaiable() const override;
    bool ViewedField() const override;
    void RedrawPicture() override;
    void DrawLine(int x1, int x2, int y1, int y2) override;
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2) override;
    QWidget* MainWidget() const override;

private:
    // Held by reference and not owned: the form has to outlive this host.
    TForm1& form_;
};

}  // namespace solver
