#pragma once
// The generation dialog and the small dialogs of the orbit and region
// tools. Each is made once and keeps its texts between uses; what "Ok"
// reads and checks lives in methods tests call.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "gravitation/model/Generation.h"
#include "gravitation/view/ViewGeometry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class TColorBox;
class UpDown;
}  // namespace platform

namespace gravitation {

// What the generation dialog asks of its window.
class TGenerationHost {
public:
    virtual ~TGenerationHost() = default;
    // Generates with the parameters in the plane; the refusal, if any.
    virtual TGenerationRefusal GenerateBodies(const TGenerationParameters& p, int plane) = 0;
};

class TGeneratePlanetsForm : public QDialog {
public:
    TGeneratePlanetsForm(TGenerationHost& host, QWidget* parent = nullptr);

    QLabel *Label1, *Label26, *Label27, *Label28, *Label29, *Label2, *Label9, *Label10, *Label11, *Label12, *Label13,
        *Label30, *Label24, *Label25;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit23,
        *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22;
    QComboBox *ComboBox5, *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QCheckBox *CheckBox1, *CheckBox2;
    QGroupBox *GroupBox8, *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    platform::TColorBox* ColorBox1;
    QPushButton *Button1, *Button2;

    // The parameters of the last generation (the window's fields).
    TGenerationParameters Params;

    int PlaneOrientation() const { return PlaneOrient; }
    void SetPlaneOrientation(int p);
    void ComboBox1Change();
    // A variant without some of the velocity rows keeps them hidden.
    virtual void ComboBox2Change();
    void CheckBox2Click();
    // The lists of centre bodies for mode 5: names, or numbers for bodies
    // without one.
    void SetPlanetsMassive(const std::vector<std::string>& moving, const std::vector<std::string>& stationary);
    // A region taken from the screen.
    void SetRegion(const TGenerationRegion& r);
    // Every field converted and checked; none after a message. A variant
    // with other fields reads its own.
    virtual std::optional<TGenerationParameters> ReadParameters();
    // "Ok": generates and closes; an error keeps the dialog open and
    // changes nothing.
    bool Button1Click();

private:
    TGenerationHost& host_;
    int PlaneOrient = 1;
    bool StatOrbitaBodies = false;
    int NumberOrbitaPlenet = 0;
};

class TChoiseOrbitaVectorForm : public QDialog {
public:
    explicit TChoiseOrbitaVectorForm(QWidget* parent = nullptr);
    QGroupBox* RadioGroup1;
    QRadioButton *Item0, *Item1;
    QLabel* Label1;
    QLineEdit* Edit1;
    platform::UpDown* UpDown1;
    QPushButton* Button1;
    bool Clockwise() const;
};

class TManyPlanetsForm : public QDialog {
public:
    explicit TManyPlanetsForm(QWidget* parent = nullptr);
    QLabel *Label1, *Label5, *Label6, *Label7, *Label8;
    QLineEdit *Edit1, *Edit5, *Edit6, *Edit7, *Edit8;
    platform::UpDown *UpDown1, *UpDown2;
    QGroupBox* GroupBox2;
    QPushButton *Button1, *Button2;
    int NumPlanets = 0;
    Extended m = 0, r = 0;
    int VisR = 0;
    std::string Name;
    bool sucs = false;
    // Reads and checks every field; stores them only when all are good. A
    // variant with fewer fields reads only those.
    virtual bool Button1Click();
};

class TMoveOrVelComponentForm : public QDialog {
public:
    explicit TMoveOrVelComponentForm(QWidget* parent = nullptr);
    QLabel *Label4, *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button1, *Button2;
    bool Sucs = false;
    // The three components, or none after the conversion error.
    std::optional<TBodyVector3> Components() const;
};

}  // namespace gravitation
