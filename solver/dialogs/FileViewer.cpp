/*
 * Runs the window that lists saved files of one folder, steps through them and exports them as a
 * series of pictures. Button1Click builds the list in TFileViewList and unlocks the step and
 * export buttons; a step or a choice then goes to the list, and the combo box is set back from the
 * list's own current number. The folder, file and name dialogs are created once and reused, and
 * hand their results over in public fields read after exec. Errors from the list are caught here
 * and shown, so the controls are brought back into step after a failure too.
 */
#include "solver/dialogs/FileViewer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
// The parent owns the new widget, so nobody deletes it by hand; this holds for all three helpers.
// Captions are decoded as UTF-8 because they are Cyrillic, while object names must stay within
// Latin-1.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int w = 75, int h = 25) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    // A null name is accepted here and leaves the label without an object name; the other two
    // helpers need one.
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 18);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 21);
    return e;
}

constexpr const char* kCaption = "Список файлов для просмотра";
}  // namespace

// ---------------------------------------------------------------- export names

TNameListPicturesForm::TNameListPicturesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NameListPicturesForm"));
    setWindowTitle(QStringLiteral("Задание имени папки и картинок"));
    setFixedSize(400, 150);
    auto* l1 =
        MakeLabel(this, "Label1", "Имя папки, которая будет создана и в которую будут сохраняться картинки", 8, 8, 384);
    l1->setWordWrap(true);
    l1->setFixedHeight(32);
    Edit1 = MakeEdit(this, "Edit1", 8, 42, 384);
    MakeLabel(this, "Label2", "Имя заголовочного файла списка картинок,", 8, 70, 384);
    Edit2 = MakeEdit(this, "Edit2", 8, 90, 384);
    Button1 = MakeButton(this, "Button1", "Ok", 112, 119);
    Button2 = MakeButton(this, "Button2", "Отмена", 212, 119);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TNameListPicturesForm::Button1Click() {
    // Both fields are written before the check, so after a refusal they hold the refused names.
    // Only SuccessfullNameSetting tells the caller that they may be used.
    NameFolder = platform::FromQ(Edit1->text());
    NameFiles = platform::FromQ(Edit2->text());
    // Refused here, before the viewer gives up its controls.
    if (const std::string why = CheckPictureNames(NameFolder, NameFiles); !why.empty()) {
        platform::ShowMessage(why);
        return;
    }
    SuccessfullNameSetting = true;
    accept();
}

void TNameListPicturesForm::Button2Click() {
    SuccessfullNameSetting = false;
    reject();
}

// ---------------------------------------------------------------- folder chooser

TLFVDirectoriesForm::TLFVDirectoriesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LFVDirectoriesForm"));
    setWindowTitle(QStringLiteral("Обзор"));
    resize(320, 360);
    MakeLabel(this, "Label2", "Папка", 8, 6, 200);
    model_ = new QFileSystemModel(this);
    // Folders only, without the "." and ".." entries, so whatever is picked in the tree is a
    // folder.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QStringLiteral("/"));
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(model_);
    // Column 0 holds the name; the model's further columns are hidden, so the tree looks like a
    // plain folder list.
    for (int c = 1; c < model_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setGeometry(8, 26, 304, 290);
    Button1 = MakeButton(this, "Button1", "Ok", 72, 326);
    Button2 = MakeButton(this, "Button2", "Отмена", 172, 326);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TLFVDirectoriesForm::SetFolder(const std::string& folder) {
    // Cleared on every opening because the dialog is reused; otherwise a cancel would leave the
    // folder of the previous visit in place.
    Directory.clear();
    std::error_code ec;
    // The error_code overload returns false instead of throwing for a path that cannot be
    // examined, so an empty, missing or unreadable folder falls back to the current one.
    const fs::path start = folder.empty() || !fs::is_directory(folder, ec) ? fs::current_path() : fs::path(folder);
    const QModelIndex index = model_->index(platform::ToQ(start));
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
    DirectoryListBox1->expand(index);
}

void TLFVDirectoriesForm::Button1Click() {
    const QModelIndex index = DirectoryListBox1->currentIndex();
    // With nothing selected Directory stays empty although the dialog is accepted, which is why
    // Button3Click tests both the result and the text.
    if (index.isValid()) Directory = platform::FromQ(model_->filePath(index));
    accept();
}

// ---------------------------------------------------------------- file chooser

TLFVFilesForm::TLFVFilesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LFVFilesForm"));
    setWindowTitle(QStringLiteral("Файлы"));
    resize(300, 320);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(0, 0, 300, 320);
    // A single click already picks a file and closes the dialog; activation covers the keyboard as
    // well.
    connect(FileListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Pick(FileListBox1->row(item)); });
    connect(FileListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Pick(FileListBox1->row(item)); });
}

void TLFVFilesForm::SetFolder(const std::string& folder, bool sections) {
    // The name and the rows are dropped before the folder is read, so a folder that cannot be
    // listed shows an empty list and not the files of the last one.
    FileName.clear();
    FileListBox1->clear();
    try {
        for (const std::string& name : ListSavedFiles(platform::FromStoredPath(folder), "", sections))
            FileListBox1->addItem(platform::ToQ(name));
    } catch (const platform::IOError&) {
        // No such folder: nothing to pick.
    }
}

void TLFVFilesForm::Pick(int row) {
    // item() gives null for a row outside the list; the dialog then stays open and FileName is
    // untouched.
    const QListWidgetItem* item = FileListBox1->item(row);
    if (!item) return;
    FileName = platform::FromQ(item->text());
    accept();
}

// ---------------------------------------------------------------- viewer

TListFileViewForm::TListFileViewForm(IFieldFilesHost& host, QWidget* main, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), main_(main), list_(host) {
    setObjectName(QStringLiteral("ListFileViewForm"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFixedSize(447, 207);
    GroupBox1 = new QGroupBox(QStringLiteral("Файлы"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 4, 297, 105);
    MakeLabel(GroupBox1, "Label3", "Папка", 10, 18, 120);
    Edit3 = MakeEdit(GroupBox1, "Edit3", 10, 36, 245);
    Button3 = MakeButton(GroupBox1, "Button3", "...", 260, 35, 27, 23);
    MakeLabel(GroupBox1, "Label4", "Ключевое название", 10, 60, 160);
    Edit4 = MakeEdit(GroupBox1, "Edit4", 10, 78, 245);
    Button4 = MakeButton(GroupBox1, "Button4", "...", 260, 77, 27, 23);
    RadioGroup1 = new QGroupBox(QStringLiteral("Просмотр"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(313, 4, 126, 66);
    // The two radio buttons share a parent, which makes them exclusive. Asking RadioSections alone
    // is therefore enough to know which kind is wanted.
    RadioFields = new QRadioButton(QStringLiteral("поля"), RadioGroup1);
    RadioFields->setGeometry(10, 20, 100, 20);
    RadioSections = new QRadioButton(QStringLiteral("сечения"), RadioGroup1);
    RadioSections->setGeometry(10, 41, 100, 20);
    RadioFields->setChecked(true);
    Button1 = MakeButton(this, "Button1", "Построить список", 313, 78, 126);
    Label1 = MakeLabel(this, "Label1", "Файлы списка", 8, 114, 200);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 132, 297, 22);
    Button2 = MakeButton(this, "Button2", "Предыдущий", 313, 111, 126);
    Button5 = MakeButton(this, "Button5", "Следующий", 313, 140, 126);
    Button6 = MakeButton(this, "Button6", "Создать список картинок", 8, 166, 180);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(196, 170, 243, 17);
    // The upper end 50 must match the factor 50 in ExportSeries.
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label2 = MakeLabel(this, "Label2", "", 196, 188, 243);
    // These stay off until Button1Click has built a first list, since there is nothing to step
    // through or export before that.
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button6),
                       static_cast<QWidget*>(ProgressBar1)})
        w->setEnabled(false);
    // The viewer is the parent of the three dialogs and deletes them with itself. They live
    // between openings, so their result fields have to be reset before each use.
    NameListPicturesForm = new TNameListPicturesForm(this);
    LFVDirectoriesForm = new TLFVDirectoriesForm(this);
    LFVFilesForm = new TLFVFilesForm(this);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // ShowPlace can move the combo box without starting another step.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Change(index); });
}

TListFileViewForm::~TListFileViewForm() = default;

void TListFileViewForm::Button1Click() {
    try {
        const std::string folder = platform::FromQ(Edit3->text());
        // True for an empty text and for one made of spaces alone. The throw lands in the catch
        // below, so this refusal is shown in the same way as a failed build.
        if (folder.find_first_not_of(' ') == std::string::npos) throw platform::IOError(kNoViewFolder);
        // The build comes before any control is touched: if it throws, the combo box, the title
        // and the buttons stay as they were.
        list_.Build(platform::FromStoredPath(folder), platform::FromQ(Edit4->text()),
                    RadioSections->isChecked());
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    ComboBox1->clear();
    for (const std::string& name : list_.Names()) ComboBox1->addItem(platform::ToQ(name));
    // Adding to an empty combo box selects its first row by itself; -1 takes that back, as no file
    // has been chosen yet.
    ComboBox1->setCurrentIndex(-1);
    // The title is put together from kCaption each time, so the counts of earlier lists do not
    // pile up in it.
    setWindowTitle(QString::fromUtf8(kCaption) + QStringLiteral(" (количество файлов %1)").arg(list_.NumberFiles()));
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button6),
                       static_cast<QWidget*>(ProgressBar1)})
        w->setEnabled(true);
}

// The step's exception ends here, so ShowPlace runs after success and failure alike. A file picked
// in the combo box that fails to load is thus not left showing unless the list counts it as
// current.
void TListFileViewForm::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
    ShowPlace();
}

// The list numbers files from 1 and the combo box rows from 0: file 3 is row 2, and a number of 0
// gives -1, which shows no row.
void TListFileViewForm::ShowPlace() { ComboBox1->setCurrentIndex(list_.CurrentFileNumber() - 1); }

void TListFileViewForm::Button2Click() {
    Step([this] { list_.Previous(); });
}

void TListFileViewForm::Button5Click() {
    Step([this] { list_.Next(); });
}

// The reverse shift of ShowPlace: row 0 chooses file 1.
void TListFileViewForm::ComboBox1Change(int index) {
    Step([this, index] { list_.Choose(index + 1); });
}

void TListFileViewForm::Button3Click() {
    LFVDirectoriesForm->SetFolder(platform::FromQ(Edit3->text()));
    // A cancel or an empty choice leaves the typed folder alone.
    if (LFVDirectoriesForm->exec() == QDialog::Accepted && !LFVDirectoriesForm->Directory.empty())
        Edit3->setText(platform::ToQ(LFVDirectoriesForm->Directory));
    activateWindow();
}

void TListFileViewForm::Button4Click() {
    // Folder and kind are read at the moment of the click, so the chooser follows what is entered
    // now, even if the list on show was built from something else.
    LFVFilesForm->SetFolder(platform::FromQ(Edit3->text()), RadioSections->isChecked());
    if (LFVFilesForm->exec() == QDialog::Accepted && !LFVFilesForm->FileName.empty())
        Edit4->setText(platform::ToQ(LFVFilesForm->FileName));
    activateWindow();
}

// Label1, ComboBox1 and Button6 are not covered; ExportSeries switches those itself, because they
// stay usable while only the name dialog is open.
void TListFileViewForm::SetBrowsingEnabled(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(RadioGroup1),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button5)})
        w->setEnabled(on);
}

void TListFileViewForm::Button6Click() {
    SetBrowsingEnabled(false);
    NameListPicturesForm->Edit1->clear();
    NameListPicturesForm->Edit2->clear();
    // Closing the dialog by its frame does not pass through Button2Click. Without this reset the
    // true of an earlier export would remain and start another one.
    NameListPicturesForm->SuccessfullNameSetting = false;
    if (main_) platform::CenterOn(NameListPicturesForm, main_);
    NameListPicturesForm->exec();
    if (!NameListPicturesForm->SuccessfullNameSetting) {
        SetBrowsingEnabled(true);
        return;
    }
    ExportSeries(NameListPicturesForm->NameFolder, NameListPicturesForm->NameFiles);
}

void TListFileViewForm::ExportSeries(const std::string& folder, const std::string& stem) {
    // Repeated here because this method can also be called directly, without Button6Click.
    SetBrowsingEnabled(false);
    PicturesFolderName = folder;
    PicturesFilesName = stem;
    Label1->setEnabled(false);
    ComboBox1->setEnabled(false);
    Button6->setEnabled(false);
    ProgressBar1->setValue(0);
    try {
        // The callback runs during the export, before Export returns, and shows which file is
        // being worked on.
        list_.Export(folder, stem, [this](int k, const std::string& frame) {
            ShowPlace();
            Label2->setText(platform::ToQ(frame));
            // The division is done in Extended, as whole numbers would give 0 until the last file.
            // With 10 files, k = 3 gives 0.3 * 50 = 15 of the bar's 50.
            ProgressBar1->setValue(static_cast<int>(
                platform::Round(static_cast<Extended>(k) / static_cast<Extended>(list_.NumberFiles()) * 50)));
            // The export holds the event loop, so the window repaints only through this call. It
            // delivers clicks as well, which is why the controls that could change the list are
            // disabled first.
            QCoreApplication::processEvents();
        });
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
    // Reached after an error too, so the bar, the label and the controls are restored either way.
    ProgressBar1->setValue(0);
    Label2->clear();
    SetBrowsingEnabled(true);
    Label1->setEnabled(true);
    ComboBox1->setEnabled(true);
    Button6->setEnabled(true);
}

}  // namespace solver
