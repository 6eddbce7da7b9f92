#pragma once
// Helpers of the tests of the main window's file, view and key commands:
// answering its file dialogs, regions with gas values of their own, and
// the windows the commands show, scripted.
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "solver/dialogs/SolverForms.h"
#include "tests/solver/window/WindowFixture.h"

namespace solver::testing {

// Takes the web addresses the program asks the desktop to open.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    TUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    std::vector<std::string> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

// Answers the file dialogs the window opens while it lives, one name each
// (an empty name cancels), in order; counts the dialogs it saw.
class TFileDialogAnswers {
public:
    explicit TFileDialogAnswers(std::vector<std::filesystem::path> names);
    ~TFileDialogAnswers();
    TFileDialogAnswers(const TFileDialogAnswers&) = delete;
    TFileDialogAnswers& operator=(const TFileDialogAnswers&) = delete;
    int Shown() const { return shown_; }
    // The folder each dialog showed when it opened.
    const std::vector<std::filesystem::path>& Folders() const { return folders_; }

private:
    void Poll();
    std::vector<std::filesystem::path> names_;
    std::vector<std::filesystem::path> folders_;
    int shown_ = 0;
    QTimer timer_;
};

// A yes/no question answered from a script (then "no").
struct TScriptedChoise : IChoiseForm {
    std::vector<bool> answers;
    std::vector<std::string> questions;
    std::string text;
    void SetText(const std::string& question) override { text = question; }
    bool GetChoise() override {
        questions.push_back(text);
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
};

// Shift dialog returning scripted shifts.
struct TScriptedShift : IFieldDvigForm {
    std::vector<std::array<int, 3>> shifts;
    int asked = 0;
    void GetSdvig(int& x, int& y, int& z) override {
        ++asked;
        const std::array<int, 3> s = shifts.empty() ? std::array<int, 3>{0, 0, 0} : shifts.front();
        if (!shifts.empty()) shifts.erase(shifts.begin());
        x = s[0], y = s[1], z = s[2];
    }
};

class WindowCommandsTest : public SolverWindowTest {
protected:
    // A calculation file of a flat grid of the given types (0 gas, 1 wall)
    // whose gas cells hold values that differ from cell to cell; returns
    // its full name.
    std::string WriteGrid(const std::string& name, const regiontest::Grid& grid, Extended t = 0);
    // A field file of the gas of such a grid, written by the region itself.
    std::string WriteFieldOf(const std::string& name, const regiontest::Grid& grid, bool T, bool V, bool P, bool R);
    // Text lines of a file of the working folder.
    std::vector<std::string> Lines(const std::string& name) const;
    bool Exists(const std::string& name) const { return std::filesystem::exists(Folder() / name); }
    // The suite's layout in the working folder: the bundled examples in
    // Examples, and Programs beside it made the working folder, where the
    // window then starts.
    void LayOutSuiteWithExamples();
};

}  // namespace solver::testing
