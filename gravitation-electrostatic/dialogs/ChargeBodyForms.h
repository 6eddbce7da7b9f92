#pragma once
// The charge dialog (add or edit one moving or stationary charge, or give
// the values of several charges on an orbit) and the list of moving charges
// with its charge column. Both are made once and keep their texts between
// uses; their logic lives in methods tests call.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gravitation-electrostatic/model/ChargePresets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace electrostatic {

class TPlanetForm : public QDialog {
public:
    explicit TPlanetForm(TChargeSystem& system, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label13;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QGroupBox* GroupBox2;
    QPushButton *BitBtn1, *BitBtn2, *Button1, *Button2, *Button3, *Button4;

    Extended MaxTBKulon = 1.6e-4;
    Extended MaxTBMass = 25.6;
    // Densities in kg/m³ of the density bar's positions 1 … 10.
    static constexpr std::array<Extended, 11> DensityArray = {0,    300,  500,   750,   800,  1000,
                                                              6300, 7874, 10500, 11340, 19320};

    int TypeOperation = 0;  // 1 add, 2 edit, 3 values for several charges on an orbit
    int NumberOperationPlanet = 0;
    Extended RaiusOrbita = 0;
    bool ChasStrelka = false;
    bool KulonPositive = false;
    bool KulonDetermed = false;
    Extended Grv = CoulombGrv;
    Extended Q = 0;
    Extended center_x = 0, center_y = 0, pVx = 0, pVy = 0;
    bool ManyPlanetsSucs = false;

    bool Stationary() const { return Stat; }
    void SetStationary(bool stationary);

    // The radius of a ball of mass m and density ρ; 0 for a mass of at most 1e-15.
    static Extended RadiusOf(Extended m, Extended rho);

    void GetParameters(Extended x, Extended y, Extended Vx, Extended Vy, Extended m, Extended kln, Extended r,
                       const std::string& Name, int NumberPlanet);
    // Converts and checks every field, then adds, edits or marks the
    // several-charges values confirmed. False (after a message) changes
    // nothing.
    bool SetParameters();
    // The mass, charge, radius and name of the several-charges mode.
    void ParametersForManyPlanetsOnOrbita(Extended& m, Extended& kln, Extended& r, std::string& Name) const;

    // The sign state and its look: Label13, the sign buttons hidden and
    // "Поменять знак" shown. The fields stay.
    void SetSign(bool positive);
    // No sign chosen yet: the look of a fresh dialog.
    void ClearSign();
    // The charge field from the charge bar and the sign, once a sign is chosen.
    void SetKulonByTrackBar();

    void TrackBar1Change();
    void TrackBar2Change() { SetKulonByTrackBar(); }
    void TrackBar3Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button4Click();
    // "Рассчитать скорость на круговой орбите": false after a message when a
    // field is no number or the orbit has no speed (mass or radius not
    // positive).
    bool Button3Click();
    // "Ok": applies and closes; a field in error keeps the dialog open.
    void Button1Click();

    // What tool 1 sets before showing the dialog to add a moving charge at
    // (x, y).
    void PrepareAdd(Extended x, Extended y);
    // What the window sets before showing the dialog for an edit of a
    // moving or stationary charge: the sign of a charged body (a neutral
    // one leaves the sign state), the caption, and the fields.
    void PrepareEdit(bool stationary, int number);
    // What the orbit tools set before showing it: the orbit about the centre
    // through (x, y) with the sign opposite to the centre's (positive about
    // a neutral centre). One charge: its velocity must be computed before
    // "Ok"; several: only their values are asked for.
    void PrepareOrbit(const TChargeOrbitCentre& centre, Extended CoulombFactor, bool clockwise, Extended x, Extended y,
                      bool several);

private:
    void ShowRadius();
    void ShowSignLabel(bool positive);
    TChargeSystem& system_;
    bool Stat = false;
};

class TListPlanetForm : public QDialog {
public:
    explicit TListPlanetForm(TChargeSystem& system, QWidget* parent = nullptr);

    QTableWidget* StringGrid1;
    QSlider *TrackBar1, *TrackBar4, *TrackBar2, *TrackBar3;
    QLabel *Label1, *Label4, *Label2, *Label3;
    QPushButton *Button1, *Button2;

    // The factor of every bar at position p (0 … 200): p/100 below 100,
    // 1 + (p − 100)/10 from 100, and 0.01 in place of 0.
    static Extended Factor(int p);

    void SetParameters();
    void TrackBar1Change();
    void TrackBar4Change();
    void TrackBar2Change();
    void TrackBar3Change();
    // Writes the scaled values into the model.
    void Apply();

    std::vector<Extended> Mass, Kulons, Rad, Vels, Ch_Mass, Ch_Kulons, Ch_Rad, Ch_Vels;

private:
    void Scale(const QSlider* bar, const std::vector<Extended>& from, std::vector<Extended>& to, int column);
    void Cell(int row, int column, const QString& text);
    TChargeSystem& system_;
};

}  // namespace electrostatic
