/*
 * Asks the user for a file name in a Qt dialog and remembers the folder for the next one. Execute
 * takes its start from StartFolder and, once a name is accepted, records the name in fileName_ and
 * the folder as a property of the topmost parent object. Dialogs under the same topmost object
 * share that folder. AskSaveName runs Execute and then settles the extension.
 */
#include "platform/qt/FileDialog.h"

#include <QFileDialog>
#include <QStringList>
#include <QVariant>

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"

namespace platform {

namespace {

// The program's last folder is kept on the top of the dialog's object tree.
constexpr const char* kLastFolder = "quorvaneLastFileFolder";

// An object without a parent is its own root, so such a dialog shares its folder with nobody
// outside its own tree. The const_cast lets the const StartFolder use the same lookup as Execute.
QObject* ProgramRoot(const QObject* o) {
    auto* root = const_cast<QObject*>(o);
    while (root->parent()) root = root->parent();
    return root;
}

}  // namespace

FileDialog::FileDialog(Kind kind, const char* name, const std::string& filter, QObject* parent)
    : QObject(parent), kind_(kind), filter_(filter) {
    setObjectName(QString::fromLatin1(name));
}

std::filesystem::path FileDialog::StartFolder() const {
    const QVariant last = ProgramRoot(this)->property(kLastFolder);
    std::error_code ec;
    if (last.isValid()) {
        const std::filesystem::path folder = PathFromQ(last.toString());
        // A remembered folder that has since gone, or cannot be queried, falls through to the next
        // choice; with ec the check reports failure as false instead of throwing.
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    if (!initialDir_.empty()) return initialDir_;
    // Empty on failure, in which case Execute sets no directory.
    return std::filesystem::current_path(ec);
}

QString FileDialog::QtFilter(const std::string& filter) {
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Takes parts in pairs and ignores an unpaired last one. "Data|*.a;*.b" becomes "Data (*.a
    // *.b)", as Qt separates masks by spaces and filters by ";;".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

bool FileDialog::Execute(QWidget* owner) {
    QFileDialog dialog(owner);
    if (owner) OpenCentred(dialog, *owner->window());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // AnyFile lets a save dialog accept a name that does not exist yet.
    dialog.setFileMode(kind_ == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filter_.empty()) dialog.setNameFilter(QtFilter(filter_));
    // Always a folder of ours: Qt would take the last one any dialog showed.
    if (const std::filesystem::path start = StartFolder(); !start.empty()) dialog.setDirectory(ToQ(start));
    // Leaving here or just below keeps the previous fileName_ and the remembered folder.
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return false;
    fileName_ = PathFromQ(files.front());
    ProgramRoot(this)->setProperty(kLastFolder, ToQ(fileName_.parent_path()));
    return true;
}

// Callers should save to the returned name: FileName() still holds the name without the added
// extension. A refusal to replace returns empty, but the name and folder from Execute stay
// recorded.
std::string FileDialog::AskSaveName(QWidget* owner, const std::string& extension) {
    if (!Execute(owner)) return {};
    const std::string name = fileName_.string();
    if (name.empty()) return {};
    const std::string completed = WithExtension(name, extension);
    std::error_code ec;
    // Asks only when the extension changed the name: if "run" became "run.lpd", the dialog never
    // asked about the latter. An error from exists counts as no such file.
    if (completed != name && std::filesystem::exists(completed, ec) &&
        !AskYesNo("Файл " + std::filesystem::path(completed).filename().string() + " уже существует. Заменить его?"))
        return {};
    return completed;
}

}  // namespace platform
