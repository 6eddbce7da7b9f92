#pragma once
#include <QObject>
#include <filesystem>
#include <string>

class QWidget;

namespace platform {

// An open or save dialog kept as a named object of its window, with a
// filter in the programs' own form: pairs of a description and a mask
// separated by "|", as "Файлы *.lpd|*.lpd". Execute asks for a name.
class FileDialog : public QObject {
public:
    enum class Kind { Open, Save };
    FileDialog(Kind kind, const char* name, const std::string& filter, QObject* parent);

    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    // The folder the dialog shows until the user opened or saved a file
    // through any dialog of the program (the dialogs under one top-level
    // object); from then on every dialog shows the folder of the last one.
    void SetInitialDir(const std::filesystem::path& folder) { initialDir_ = folder; }
    // The folder the next Execute starts in: the last file's, else the
    // initial folder, else the current folder.
    std::filesystem::path StartFolder() const;
    // The chosen file after Execute returned true.
    const std::filesystem::path& FileName() const { return fileName_; }
    // Shows the dialog over `owner`; false when it was cancelled or no name
    // was given.
    bool Execute(QWidget* owner);
    // A save dialog's name with the extension appended when missing; empty
    // when cancelled, or when the appended name is a file the user would
    // not have written over (the dialog asked only about the name typed).
    std::string AskSaveName(QWidget* owner, const std::string& extension);
    // The filter in Qt's form ("Файлы *.lpd (*.lpd)" ...).
    static QString QtFilter(const std::string& filter);

private:
    Kind kind_;
    std::string filter_;
    std::filesystem::path fileName_;
    std::filesystem::path initialDir_;
};

}  // namespace platform
