#pragma once
// The body dialog (add or edit one moving or stationary body) and the list
// of moving bodies with its four scaling track bars. Both are made once and
// keep their texts between uses; their logic lives in methods tests call.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "gravitation/model/BodyFile.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QButtonGroup;

namespace platform {
class UpDown;
class TColorBox;
}  // namespace platform

namespace gravitation {

class TPlanetForm : public QDialog {
public:
    explicit TPlanetForm(TSystem3D& system, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QLabel *Label1, *Label2, *Label10, *Label3, *Label4, *Label11, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *Edit1, *Edit2, *Edit9, *Edit3, *Edit4, *Edit10, *Edit5, *Edit6, *Edit7, *Edit8;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *RadioGroup1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioGroup1Item0, *RadioGroup1Item1;
    platform::UpDown* UpDown1;
    platform::TColorBox* ColorBox1;
    QPushButton *Button1, *Button2;

    int TypeOperation = 0;  // 1 add, 2 edit NumberOperationPlanet
    int NumberOperationPlanet = 0;

    bool Stationary() const { return Stat; }
    void SetStationary(bool stationary);
    bool AutoColors() const { return AutoCol; }
    void SetAutoColors(bool autoColors);

    void GetParameters(Extended x, Extended y, Extended z, Extended Vx, Extended Vy, Extended Vz, Extended m,
                       Extended r, int VisR, const std::string& Name, int NumberPlanet);
    // Converts every field, then checks them, then adds or edits. False
    // (after the conversion error or a message) changes nothing.
    bool SetParameters();
    void RadioGroup1Click(int item);
    // "Ok": applies and closes; a field in error keeps the dialog open.
    void Button1Click();

private:
    TSystem3D& system_;
    bool Stat = false;
    bool AutoCol = true;
};

class TListPlanetForm : public QDialog {
public:
    explicit TListPlanetForm(TSystem3D& system, QWidget* parent = nullptr);

    QTableWidget* StringGrid1;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Button1, *Button2;

    // The factor each track bar gives at position P (0 … 200).
    static Extended MassFactor(int P);
    static Extended VelocityFactor(int P);
    static Extended RadiusFactor(int P) { return MassFactor(P); }
    static Extended VisibleRadiusFactor(int P);

    void SetParameters();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    // Writes the scaled values into the model.
    void Apply();

    std::vector<Extended> Mass, Rad, Vels, Ch_Mass, Ch_Rad, Ch_Vels;
    std::vector<int> VRad, Ch_VRad;

private:
    void Cell(int row, int column, const QString& text);
    TSystem3D& system_;
};

}  // namespace gravitation
