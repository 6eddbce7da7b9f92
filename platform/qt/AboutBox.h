#pragma once
// The about box of a program: the product word, the program's title lines,
// its version, a picture and "Ok". It changes nothing in the caller.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {

class TAboutProgramForm : public QDialog {
public:
    TAboutProgramForm(const std::vector<std::string>& titleLines, const std::string& version,
                      QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label4;  // the product word, set on every showing
    std::vector<QLabel*> TitleLines;
    QLabel* Version;
    QLabel* Label7;
    // The program's own line under the note; empty and hidden unless set.
    QLabel* Label8;
    void SetProgramLine(const std::string& line);
    QPushButton* Button1;  // "Ok"

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace platform
