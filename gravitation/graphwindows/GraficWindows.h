#pragma once
// The Qt graph windows of the many-body programs as the graph tables see
// them, and the body-choice dialog "Выбор планет".
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/ManyBodyGrafic.h"
#include "gravitation/graphs/GraphManager.h"
#include "gravitation/graphs/PlanetChoice.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace gravitation {

// A force, distance or speed graph window.
class TPointGraficWindow : public common::nbody::TPointGraficForm, public IPointGraficWindow {
public:
    explicit TPointGraficWindow(QWidget* parent = nullptr) : common::nbody::TPointGraficForm(parent) {}
    void SetNumberForm(int n) override { NumberForm = n; }
    void SetCloseHandler(std::function<void(int)> onClose) override { OnCloseForm = std::move(onClose); }
    void ShowGrafic(const TGraficSetup& setup) override;
    void HideGrafic() override { hide(); }
    bool GraficVisible() const override { return isVisible(); }
    void DisposeGraficData() override { common::nbody::TPointGraficForm::DisposeGraficData(); }
    void DrawPicture() override { common::nbody::TPointGraficForm::DrawPicture(); }
    void AddGraficPoint(Extended x, Extended y) override { common::nbody::TPointGraficForm::AddGraficPoint(x, y); }
    void AddGraficPointWithoutDrawing(Extended x, Extended y) override {
        common::nbody::TPointGraficForm::AddGraficPointWithoutDrawing(x, y);
    }
};

// An energy graph window.
class TEnergyGraficWindow : public common::nbody::TPointGraficForm2, public IEnergyGraficWindow {
public:
    explicit TEnergyGraficWindow(QWidget* parent = nullptr) : common::nbody::TPointGraficForm2(parent) {}
    void SetNumberForm(int n) override { NumberForm = n; }
    void SetCloseHandler(std::function<void(int)> onClose) override { OnCloseForm = std::move(onClose); }
    void ShowGrafic(const TGraficSetup& setup) override;
    void HideGrafic() override { hide(); }
    bool GraficVisible() const override { return isVisible(); }
    void DisposeGraficData() override { common::nbody::TPointGraficForm2::DisposeGraficData(); }
    void DrawPicture() override { common::nbody::TPointGraficForm2::DrawPicture(); }
    void AddGraficPoint(Extended x, Extended y, int n) override {
        common::nbody::TPointGraficForm2::AddGraficPoint(x, y, n);
    }
};

// "Выбор планет": two groups of a moving and a stationary list each.
class TChoicePlanetForm : public QDialog {
public:
    TChoicePlanetForm(IPlanetChoiceTarget& target, QWidget* parent = nullptr);
    int TypeOperation = ChoiceForce;
    QGroupBox *GroupBox1, *GroupBox2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QPushButton *Button1, *Button2;

    // Fills the lists with the bodies' names (their numbers when unnamed).
    void SetParameters(const std::vector<std::string>& moveNames, const std::vector<std::string>& statNames);
    // Sets the operation, shows the parts it uses and chooses the bodies
    // it is most often asked for (after SetParameters).
    void SetTypeOperation(int type);
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    // "Ok": the choice is carried out and the dialog closes; an incomplete
    // one is said ("Планеты не выбраны") and the dialog stays (false).
    bool GetParameters();

private:
    IPlanetChoiceTarget& target_;
};

}  // namespace gravitation
