#pragma once
// The firing range's main window: the picture, the "Параметры" group and
// the bottom panel with "Выстрел", "Установить мишень" and the result.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "mechanics/missile/MissileModel.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace missile {

class TForm1 : public QWidget {
public:
    // `random(k)`: a uniform integer 0 .. k − 1.
    explicit TForm1(std::function<int(int)> random, QWidget* parent = nullptr);
    ~TForm1() override;

    TProjectile Model;
    bool FirstPaint = true;
    QImage b;
    platform::TCanvas Canvas;

    platform::TPaintBox* PaintBox1;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    QLabel *Label1, *Label2, *Label3, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    QLineEdit *Edit1, *Edit2;
    QCheckBox* CheckBox1;
    platform::TClickLabel* Label4;
    QFrame* Panel1;
    QPushButton *Button1, *Button2;
    QTimer Timer1;
    std::unique_ptr<platform::TAboutProgramForm> AboutProgramForm;
    // How the about box is shown; tests replace it.
    std::function<int(QDialog*)> ExecDialog;

    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();
    void ComboBox1Change();
    void Label4Click();
    void ArrangeControls();
    void DrawScene();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowWind();
};

}  // namespace missile
