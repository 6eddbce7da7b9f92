#pragma once
// The velocity projection chooser of the line and surface graphs: nine
// projections, the chosen code (101..109) handed to the graph's slots.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace solver {

class TGraphWindows;
class TGrafic2dForm;
class TGrafic3dForm;

class TGetVelocityProectionForm : public QDialog {
public:
    explicit TGetVelocityProectionForm(TGraphWindows& owner, QWidget* parent = nullptr);

    TGrafic3dForm* Form3DGrafic = nullptr;
    TGrafic2dForm* Form2DGrafic = nullptr;
    bool Form3DActive = false, Form2DActive = false;
    int TypePar = 0;

    QLabel* Label1 = nullptr;
    // A list without typing: "Ok" is offered only while an item is chosen.
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The chosen projection goes to the calling graph; false (nothing
    // done) without a choice.
    bool Button1Click();

private:
    TGraphWindows& owner_;
};

// The item texts in the order of their codes 101..109.
const char* const* VelocityProectionItems();

}  // namespace solver
