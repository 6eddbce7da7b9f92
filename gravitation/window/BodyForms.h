#pragma once
// The body dialog (add or edit one moving or stationary body) and the list
// of moving bodies with its four scaling track bars. Both are made once and
// keep their texts between uses; their logic lives in methods tests call.
// Both are templates over the body variant: a plane variant neither shows
// nor reads z, and a variant with other body fields (the charges) reads and
// shows them through the virtual hooks.
#include <QDialog>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <optional>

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

// True when every value of a dialog is finite; otherwise says so.
bool FiniteOrSay(std::initializer_list<Extended> values);

template <class V>
class TPlanetFormOf : public QDialog {
public:
    using SystemType = TBodySystem<V>;
    using MoveExtra = typename V::MoveFields::Extra;
    using StatExtra = typename V::StatFields::Extra;
    static constexpr bool kVisibleR = requires(const MoveExtra& e) { e.VisR; };

    explicit TPlanetFormOf(SystemType& system, QWidget* parent = nullptr);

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
    // The fields of body i of the model, for editing it.
    virtual void ShowMoveBody(int i);
    virtual void ShowStatBody(int j);
    // Converts every field, then checks them, then adds or edits. False
    // (after the conversion error or a message) changes nothing.
    virtual bool SetParameters();
    void RadioGroup1Click(int item);
    // "Ok": applies and closes; a field in error keeps the dialog open.
    void Button1Click();

protected:
    // The variant's fields of a body, converted and checked (nothing after
    // a message); a conversion error is thrown as the other fields' are.
    virtual std::optional<MoveExtra> ReadMoveExtra();
    virtual std::optional<StatExtra> ReadStatExtra();
    // Edit7 as a drawn radius 0..255, or nothing after saying why.
    std::optional<std::uint8_t> ReadVisibleRadius();
    // Sets the variant's fields of a body being edited.
    virtual void ShowMoveExtra(const MoveExtra& e);
    virtual void ShowStatExtra(const StatExtra& e);

    SystemType& system_;
    bool Stat = false;
    bool AutoCol = true;
};

using TPlanetForm = TPlanetFormOf<TGravity3D>;

template <class V>
class TListPlanetFormOf : public QDialog {
public:
    using SystemType = TBodySystem<V>;
    static constexpr bool kVisibleR = requires(const SystemType& s) { s.MovePointsVisibleR; };

    explicit TListPlanetFormOf(SystemType& system, QWidget* parent = nullptr);

    QTableWidget* StringGrid1;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Button1, *Button2;

    // The factor each track bar gives at position P (0 … 200).
    static Extended MassFactor(int P);
    static Extended VelocityFactor(int P);
    static Extended RadiusFactor(int P) { return MassFactor(P); }
    static Extended VisibleRadiusFactor(int P);

    // A variant with other columns (the charges) fills and scales its own.
    virtual void SetParameters();
    virtual void TrackBar1Change();
    virtual void TrackBar2Change();
    virtual void TrackBar3Change();
    virtual void TrackBar4Change();
    // Writes the scaled values into the model.
    virtual void Apply();

    std::vector<Extended> Mass, Rad, Vels, Ch_Mass, Ch_Rad, Ch_Vels;
    std::vector<int> VRad, Ch_VRad;

protected:
    void Cell(int row, int column, const QString& text);
    SystemType& system_;
};

using TListPlanetForm = TListPlanetFormOf<TGravity3D>;

extern template class TPlanetFormOf<TGravity3D>;
extern template class TPlanetFormOf<TGravityPlane>;
extern template class TPlanetFormOf<TElectrostatic>;
extern template class TListPlanetFormOf<TGravity3D>;
extern template class TListPlanetFormOf<TGravityPlane>;
extern template class TListPlanetFormOf<TElectrostatic>;

}  // namespace gravitation
