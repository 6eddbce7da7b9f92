#pragma once
#include <QApplication>
#include <QColor>
#include <QString>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Messages.h"

class QWidget;

namespace platform {

// A window that lives as long as the program (a dialog shared by every
// window of a kind) carries this property set true; every other window
// belongs to a window of the program, and goes with it.
inline constexpr const char* kProgramWideWindow = "quorvaneProgramWide";

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }
QString ToQ(const std::filesystem::path& p);
std::filesystem::path PathFromQ(const QString& s);

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& c) { return RGBToColor(c.red(), c.green(), c.blue()); }
inline QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQRgb(QRgb c) { return RGBToColor(qRed(c), qGreen(c), qBlue(c)); }

// Message boxes on QMessageBox, parented to the active window.
class QtMessageService final : public MessageService {
public:
    Answer Show(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
};

// The application object: installs the Qt message service, loads Qt's own
// translations for the interface language (Russian), so that the standard
// file dialogs and message-box buttons speak it too, takes the decimal
// separator from the locale, remembers the start folder, and shows any error
// that escapes an event handler in the standard error box, after which the
// program goes on. Each window is fitted to its texts as it is shown.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const std::string& title);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;
    // Whether Qt's translations were found (they come with the system's Qt).
    bool HasQtTranslations() const { return qtTranslationsLoaded_; }

private:
    QtMessageService messages_;
    MessageService* previous_ = nullptr;
    QTranslator qtTranslations_;
    std::unique_ptr<QTranslator> missingQtTexts_;
    bool qtTranslationsLoaded_ = false;
};

// The language of the programs' texts, as Qt names it.
inline constexpr const char* kInterfaceLanguage = "ru";

// Shows an error that escaped a command the way the top-level handler does;
// for code that catches errors itself to keep going.
void ShowException(const std::exception& e);

// One pass of the message queue, for the run loops.
void ProcessMessages();

// Opens a help or video link the safe way: only http and https addresses
// and existing local documents (never a program). Returns false, after a
// message, for anything else, and when the desktop cannot open the link
// (no opener installed): the message names the document and its folder.
bool OpenLink(const std::string& link);
bool IsOpenableLink(const std::string& link, const std::filesystem::path& baseFolder);
// The title of an HTML document (what the reader knows it by): at most 120
// characters, blanks joined, no control characters; empty where there is
// none such in its first 4 kB, and for other documents.
std::string DocumentTitle(const std::filesystem::path& document);

// The virtual-key code the programs' key handlers compare with, of a Qt
// key: F1..F24 are 112..135, letters and digits their upper-case codes,
// any other key 0.
int VirtualKeyOf(int qtKey);

// Places a dialog at the centre of its main window, whole on the screen
// and, where it fits, off the controls around the window's drawing area
// (WindowPlacement.h).
void CenterOn(QWidget* dialog, const QWidget* main);

}  // namespace platform
