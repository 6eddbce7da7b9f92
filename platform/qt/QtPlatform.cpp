/*
 * Connects the platform layer to Qt: the application object sends the layer's messages to Qt
 * message boxes and turns exceptions that leave event handlers into error boxes, so that the event
 * loop carries on. Links take a path of their own: a test judges the link by its text, its decoded
 * path and the disk, and only a link that passes is handed to the desktop, with a message when
 * that fails. Test and opening resolve relative names against the same start folder, which the
 * application's constructor records.
 */
#include "platform/qt/QtPlatform.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>
#include <utility>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/Accessibility.h"
#include "platform/TextFile.h"

namespace platform {

namespace fs = std::filesystem;

// The path's narrow string is read as UTF-8, and PathFromQ writes UTF-8 back, so a UTF-8 file name
// survives the round trip.
QString ToQ(const fs::path& p) { return QString::fromStdString(p.string()); }
fs::path PathFromQ(const QString& s) { return fs::path(s.toStdString()); }

// Blocks until the box is closed. Save comes back as Yes and Discard as No, so a caller asking
// about unsaved work handles the same three answers as with YesNoCancel.
Answer QtMessageService::Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ToQ(caption.empty() ? ApplicationTitle() : caption));
    box.setText(ToQ(text));
    switch (icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    QMessageBox::StandardButtons set;
    switch (buttons) {
        case Buttons::Ok:
            set = QMessageBox::Ok;
            break;
        case Buttons::OkCancel:
            set = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case Buttons::YesNo:
            set = QMessageBox::Yes | QMessageBox::No;
            break;
        case Buttons::YesNoCancel:
            set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case Buttons::SaveDiscardCancel:
            set = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
            break;
    }
    box.setStandardButtons(set);
    // button() gives null for a button outside the set, hence the test before each caption. The
    // captions are set here, so they do not depend on Qt's catalogue being found.
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Да"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("Нет"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Отмена"));
    if (auto* b = box.button(QMessageBox::Save)) b->setText(QStringLiteral("Сохранить"));
    if (auto* b = box.button(QMessageBox::Discard)) b->setText(QStringLiteral("Не сохранять"));
    if (buttons == Buttons::SaveDiscardCancel) box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Yes:
        case QMessageBox::Save:
            return Answer::Yes;
        case QMessageBox::No:
        case QMessageBox::Discard:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

namespace {
// What Qt's Russian catalogue lacks: the type column of the file dialogs'
// list ("Folder").
class MissingQtTexts final : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty; this one answers from its own table and
    // has to say that it holds texts.
    bool isEmpty() const override { return false; }
    // A null string makes Qt ask the next translator, so texts of other contexts, and sources not
    // in the table, still reach the qtbase catalogue.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!context || !source || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const std::pair<const char*, const char*> texts[] = {
            {"Folder", "Папка"}, {"Drive", "Диск"}, {"File", "Файл"}, {"Alias", "Ссылка"}, {"Shortcut", "Ярлык"}};
        for (const auto& [english, russian] : texts)
            if (std::strcmp(source, english) == 0) return QString::fromUtf8(russian);
        return {};
    }
};
}  // namespace

Application::Application(int& argc, char** argv, const std::string& title) : QApplication(argc, argv) {
    IgnoreFileSizeSignal();
    SetApplicationTitle(title);
    setApplicationName(ToQ(title));
    // The service replaced here is kept so that the destructor can put it back.
    previous_ = SetMessageService(&messages_);
    // Qt's dialogs carry English texts unless its translations are loaded;
    // the interface is Russian whatever the system's language.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    qtTranslationsLoaded_ =
        qtTranslations_.load(QStringLiteral("qtbase_") + QLatin1String(kInterfaceLanguage), translations) &&
        installTranslator(&qtTranslations_);
    if (qtTranslationsLoaded_) {
        // Qt asks the translator installed last first, so this table is consulted before the
        // catalogue. It is added only beside a loaded catalogue; otherwise the dialogs would mix a
        // few Russian words into English.
        missingQtTexts_ = std::make_unique<MissingQtTexts>();
        installTranslator(missingQtTexts_.get());
    } else {
        std::fprintf(stderr, "Qt's translations (qtbase_%s.qm) are not in %s: standard dialogs stay in English\n",
                     kInterfaceLanguage, translations.toLocal8Bit().constData());
    }
    // A locale with a decimal comma gives ','. An empty string, or a sign outside Latin-1
    // (toLatin1 then gives 0), falls back to '.'.
    const QString point = QLocale().decimalPoint();
    const char separator = point.isEmpty() ? '.' : point.at(0).toLatin1();
    SetDecimalSeparator(separator ? separator : '.');
    // Relative links are resolved against the folder recorded here.
    SetStartFolder(fs::current_path());
    InstallAccessibleControls();
}

// messages_ is destroyed right after this body, so the layer must stop pointing at it first.
Application::~Application() { SetMessageService(previous_); }

void ShowException(const std::exception& e) { ShowError(e.what()); }

// Qt delivers events through this override, which makes it the one place to stop exceptions before
// they unwind into Qt's event loop.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // Every window shows its texts whole, whatever its variant or its
        // state changed in them since it was built: measured once its
        // layouts (tab pages) have their sizes.
        if (event->type() == QEvent::Show && receiver->isWidgetType())
            if (auto* window = static_cast<QWidget*>(receiver); window->isWindow())
                QTimer::singleShot(0, window, [window] {
                    FitTexts(*window);
                    // Comes second because fitting may widen the window.
                    KeepMainWindowOnScreen(*window);
                });
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is also a std::exception, so its handler has to stand before the general
        // one to be reached.
        ShowError("Недостаточно памяти");
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

// Handles what is pending and returns without waiting for more. User input is included, so
// handlers can run inside the caller's loop and change the state it works on.
void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {
// Only the last extension counts, in either case: "Guide.PDF" passes, "guide.pdf.exe" and a name
// without an extension do not.
bool HasDocumentExtension(const fs::path& p) {
    static const char* const kDocuments[] = {".pdf",  ".htm",  ".html", ".txt",  ".md",  ".doc",  ".docx", ".odt",
                                             ".rtf",  ".djvu", ".chm",  ".png",  ".jpg", ".jpeg", ".gif",  ".bmp",
                                             ".svg",  ".mp4",  ".avi",  ".wmv",  ".mkv", ".webm", ".mov",  ".mpg",
                                             ".mpeg", ".ogv",  ".ppt",  ".pptx", ".odp", ".xls",  ".xlsx", ".ods"};
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kDocuments), std::end(kDocuments), [&](const char* d) { return ext == d; });
}

// Works byte by byte and keeps the length, so a position found in the result is valid in the
// original; DocumentTitle relies on this. The unsigned char parameter keeps bytes above 0x7F from
// reaching tolower as negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Expects text already put through Lower. rfind from position 0 tests the beginning only.
bool IsWebAddress(const std::string& lower) {
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// A control character (a NUL among them) would let what is tested and what
// is opened be different names.
bool HasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}
}  // namespace

// A file that cannot be read yields zero bytes and so an empty title.
std::string DocumentTitle(const fs::path& p) {
    const std::string ext = Lower(p.extension().string());
    if (ext != ".html" && ext != ".htm") return {};
    std::ifstream in(p, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::string lower = Lower(head);
    const auto open = lower.find("<title>");
    // In "<title>Help</title>" open is 0 and close is 11, so the title is the 11 - 0 - 7 = 4
    // characters from position 7. A closing tag beyond the bytes read counts as no title.
    const auto close = open == std::string::npos ? open : lower.find("</title>", open);
    if (close == std::string::npos) return {};
    const QString title = ToQ(head.substr(open + 7, close - open - 7)).simplified();
    const std::string text = FromQ(title);
    return title.size() <= 120 && !HasControlCharacter(text) ? text : std::string();
}

namespace {

fs::path LocalLinkPath(const std::string& link, const fs::path& baseFolder) {
    std::string s = link;
    if (Lower(s.substr(0, 7)) == "file://") s = QUrl(ToQ(s)).toLocalFile().toStdString();
    fs::path p = FromStoredPath(s);
    if (p.is_relative()) p = baseFolder / p;
    return p;
}
}  // namespace

bool IsOpenableLink(const std::string& link, const fs::path& baseFolder) {
    if (HasControlCharacter(link)) return false;
    const std::string lower = Lower(link);
    if (IsWebAddress(lower)) {
        const QUrl url(ToQ(link), QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty();
    }
    if (link.empty()) return false;
    // Anything with another scheme (mailto:, javascript:, smb: ...) is refused.
    const auto colon = lower.find(':');
    // A colon at position 1 is let through as that of a drive letter, as in "c:/a.pdf"; in
    // "mailto:x" it is at 6 and the link is refused.
    if (colon != std::string::npos && colon > 1 && lower.rfind("file://", 0) != 0) return false;
    // The name tested is the name opened: a file:// address decodes to it.
    const fs::path p = LocalLinkPath(link, baseFolder);
    if (HasControlCharacter(p.native())) return false;
    std::error_code ec;
    // With an error code a missing or unreachable file gives false instead of an exception. A
    // folder named like a document is refused too.
    return fs::is_regular_file(p, ec) && HasDocumentExtension(p);
}

bool OpenLink(const std::string& link) {
    if (!IsOpenableLink(link, StartFolder())) {
        ShowMessage("Ссылка не открыта: «" + TextForMessage(link, 200) + "» не является веб-адресом или документом");
        return false;
    }
    // A local document may well be named "http...": only the scheme decides.
    if (IsWebAddress(Lower(link))) {
        if (QDesktopServices::openUrl(QUrl(ToQ(link)))) return true;
        ShowMessage("Не удалось открыть ссылку «" + link +
                    "»: на компьютере не найден браузер. Откройте этот адрес в браузере сами.");
        return false;
    }
    // Normalising works on the text alone and removes "." and ".." steps, so the folder named in
    // the message below reads plainly.
    const fs::path document = LocalLinkPath(link, StartFolder()).lexically_normal();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(document)))) return true;
    // Without a desktop opener (no xdg-open, a bare X server) nothing would
    // happen at all: say which document it was and where it lies.
    const std::string title = DocumentTitle(document);
    const std::string name = title.empty() ? "«" + document.filename().string() + "»"
                                           : "«" + title + "» (" + document.filename().string() + ")";
    ShowMessage(
        "Не удалось открыть документ " + name +
        ": на компьютере не найдена программа для его просмотра, например браузер.\n\nДокумент лежит в папке «" +
        document.parent_path().string() + "»; его можно открыть в браузере самостоятельно.");
    return false;
}

// F5 gives 112 + 4 = 116. Qt's codes for letters and digits equal their ASCII codes, so A stays
// 65.
int VirtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}

void CenterOn(QWidget* dialog, const QWidget* main) {
    if (!dialog || !main) return;
    CentreOver(*dialog, *main);
}

}  // namespace platform
