#pragma once
// "Изменить размер...": the region's current sizes and the new ones typed
// over them. "Ok" reads the three new sizes (a text that is not a whole
// number gets the error box and the dialog stays); `NewX`, `NewY`, `NewZ`
// are 0 whenever the dialog is shown, so a dialog closed otherwise reports
// nothing.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editor {

class TChangeSizeForm : public QDialog {
public:
    explicit TChangeSizeForm(QWidget* parent = nullptr);
    void SetOldSize(int OldX, int OldY, int OldZ);
    int NewX = 0, NewY = 0, NewZ = 0;

    QLabel *Label4, *Label5, *Label6;  // the current sizes
    QLineEdit *Edit1, *Edit2, *Edit3;  // the new ones
    QPushButton* Button1;              // "Ok"
    QPushButton* Button2;              // "Отмена"
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// "Положение окон": the list of the tool windows shown now. Nothing in the
// automaton editors opens it; its four arrows have no commands.
class TCoordinateForm : public QDialog {
public:
    struct TShown {
        bool Scaner = false, Proection = false, NullConditions = false, StatisticBuffer = false;
    };
    explicit TCoordinateForm(QWidget* parent = nullptr);
    void SetParameters(const TShown& shown);
    QComboBox* ComboBox1;
};

}  // namespace editor
