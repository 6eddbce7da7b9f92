#pragma once
// The small generic dialogs the solver's commands show: a text
// (`InformationForm`), one number (`EditValueForm`), a yes/no question
// (`ChoiseForm`), the program's identity (`AboutProgramForm`) and a
// read-only text file (`AlgorithmInformationForm`). The program's main
// makes one of each and hands them to the main window; the logic of each
// (what "Ok" reads, what a closed window answers) is in methods the tests
// call directly.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "solver/dialogs/SolverForms.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace solver {

class TInformationForm : public QDialog, public IInformationForm {
public:
    explicit TInformationForm(QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetLines(const std::vector<std::string>& lines) override;

    QPlainTextEdit* Memo1;
    QPushButton* Button1;  // "Ok"
};

class TEditValueForm : public QDialog, public IEditValueForm {
public:
    explicit TEditValueForm(QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetCaption(const std::string& caption) override;
    void SetLabel(const std::string& label) override;
    void SetText(const std::string& text) override;
    void SetCheck(std::function<std::string(Extended)> refusal) override { check_ = std::move(refusal); }
    Extended RealValue() const override { return FloatValue; }
    int IntegerValue() const override { return Value; }

    // "Ok": the text as a whole number (Value and FloatValue), else as a real
    // number (FloatValue, Value 0), else both 0 after the message "Не
    // правильно задано значение"; the dialog closes then. With a check, a
    // text that is no number or a number the check refuses gets the
    // message with the field and the reason, and the dialog stays open.
    void Button1Click();

    // The results. Both are cleared whenever the dialog is shown, so that a
    // dialog closed without "Ok" hands back 0, never the last value.
    int Value = 0;
    Extended FloatValue = 0;

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;  // "Ok"
    QPushButton* Button2;  // "Отмена"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::function<std::string(Extended)> check_;
};

class TChoiseForm : public QDialog, public IChoiseForm {
public:
    explicit TChoiseForm(QWidget* parent = nullptr);
    void SetText(const std::string& question) override;
    bool GetChoise() override;

    void Button1Click();  // "Да"
    void Button2Click();  // "Нет"

    QLabel* Image1;
    QLabel* StaticText1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    bool Choise = false;
};

class TAboutProgramForm : public QDialog, public IAboutProgramForm {
public:
    // The two title lines name the program; the gas solver's by default.
    explicit TAboutProgramForm(QWidget* parent = nullptr, const QString& title1 = QStringLiteral("Газодинамический"),
                               const QString& title2 = QStringLiteral("симулятор"));
    QDialog* Dialog() override { return this; }
    void SetLabel8(const std::string& text) override;
    void SetVersion(const std::string& text) override;

    QLabel* Image1;
    QLabel* Label1;  // the product's name
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;  // the version
    QLabel* Label8;  // below the client area: kept, not seen
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

class TAlgorithmInformationForm : public QDialog, public IAlgorithmInformationForm {
public:
    explicit TAlgorithmInformationForm(QWidget* parent = nullptr);
    QDialog* Dialog() override { return this; }
    void SetCaption(const std::string& caption) override;
    void LoadTextInformation(const std::filesystem::path& FileName) override;

    QPlainTextEdit* Memo1;
};

// The five dialogs, made once by the program's main.
struct TSmallDialogs {
    TInformationForm InformationForm;
    TEditValueForm EditValueForm;
    TChoiseForm ChoiseForm;
    TAboutProgramForm AboutProgramForm;
    TAlgorithmInformationForm AlgorithmInformationForm;
    // Puts them into the main window's list of windows.
    void HandTo(TSolverForms& forms);
};

}  // namespace solver
