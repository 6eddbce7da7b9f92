#pragma once
// The saved-file viewer (`ListFileViewForm`, not modal) with its folder
// chooser (`LFVDirectoriesForm`), its file chooser (`LFVFilesForm`) and the
// names of an export (`NameListPicturesForm`). The list, the steps and the
// export are TFileViewList's; this window shows them.
#include <QDialog>
#include <QWidget>
#include <memory>

#include "solver/control/FileViewerList.h"
#include "solver/dialogs/SolverForms.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace solver {

class TNameListPicturesForm : public QDialog {
public:
    explicit TNameListPicturesForm(QWidget* parent = nullptr);
    void Button1Click();  // "Ok"
    void Button2Click();  // "Отмена"

    std::string NameFolder;
    std::string NameFiles;
    bool SuccessfullNameSetting = false;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;
};

class TLFVDirectoriesForm : public QDialog {
public:
    explicit TLFVDirectoriesForm(QWidget* parent = nullptr);
    // Opens the tree at `folder` (the current folder when empty).
    void SetFolder(const std::string& folder);
    // The folder chosen by "Ok"; empty when cancelled.
    std::string Directory;
    void Button1Click();

    QTreeView* DirectoryListBox1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    QFileSystemModel* model_;
};

class TLFVFilesForm : public QDialog {
public:
    explicit TLFVFilesForm(QWidget* parent = nullptr);
    // The files of `folder` whose names end in the mask's extension.
    void SetFolder(const std::string& folder, bool sections);
    // The name picked, without its folder; empty when none was.
    std::string FileName;
    void Pick(int row);

    QListWidget* FileListBox1;
};

class TListFileViewForm : public QWidget, public IListFileViewForm {
public:
    // `main`: the window the name dialog is centred over.
    TListFileViewForm(IFieldFilesHost& host, QWidget* main, QWidget* parent = nullptr);
    ~TListFileViewForm() override;
    QWidget* Window() override { return this; }

    void Button1Click();  // "Построить список"
    void Button2Click();  // "Предыдущий"
    void Button5Click();  // "Следующий"
    void ComboBox1Change(int index);
    void Button3Click();  // folder chooser
    void Button4Click();  // file chooser
    // "Создать список картинок": asks for the names, then exports.
    void Button6Click();
    // The export with the names given; its error is shown and every
    // control given back.
    void ExportSeries(const std::string& folder, const std::string& stem);

    const TFileViewList& List() const { return list_; }
    std::string PicturesFolderName;
    std::string PicturesFilesName;

    QGroupBox* GroupBox1;
    QLineEdit* Edit3;
    QPushButton* Button3;
    QLineEdit* Edit4;
    QPushButton* Button4;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioFields;
    QRadioButton* RadioSections;
    QPushButton* Button1;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button2;
    QPushButton* Button5;
    QPushButton* Button6;
    QProgressBar* ProgressBar1;
    QLabel* Label2;
    TNameListPicturesForm* NameListPicturesForm;
    TLFVDirectoriesForm* LFVDirectoriesForm;
    TLFVFilesForm* LFVFilesForm;

private:
    // Runs a step; a file that does not load shows its error.
    void Step(const std::function<void()>& step);
    void ShowPlace();
    void SetBrowsingEnabled(bool on);

    QWidget* main_;
    TFileViewList list_;
};

}  // namespace solver
