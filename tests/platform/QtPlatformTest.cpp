/*
 * Drives the Qt platform layer through the running application object: colours, message boxes,
 * link opening, document titles, file dialogs and the status bar. A modal call does not return
 * until it is answered, so a test first queues a timer; it fires in the dialog's own event loop,
 * finds the active modal widget and answers it. Other tests hold a MessageCapture and check the
 * message it took. The fixture tests write files by relative name and expect them under Folder().
 * URL handlers and environment variables are put back after use, and the file-size limit is set in
 * a child process.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "tests/support/TestSupport.h"

using namespace platform;

// Readable texts in failed checks.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace fs = std::filesystem;

using QtPlatformTest = testsupport::TempFolderTest;

namespace {
// Some links in the tables below hold a NUL or other control characters, so a failed check prints
// them through TextForMessage and not raw.
std::string Printable(const std::string& s) { return TextForMessage(s, 200); }
}  // namespace

TEST(QtPlatform, ColoursConvertBothWays) {
    // Three different components make a swapped channel order visible: with red and blue
    // exchanged, the QColor would be (30, 20, 10).
    const TColor c = RGBToColor(10, 20, 30);
    EXPECT_EQ(ToQColor(c), QColor(10, 20, 30));
    EXPECT_EQ(FromQColor(QColor(10, 20, 30)), c);
    EXPECT_EQ(FromQRgb(ToQRgb(c)), c);
}

TEST(QtPlatform, AWindowOpensOffscreenAndItsMessageBoxIsAnswered) {
    QMainWindow window;
    window.setWindowTitle("Окно");
    window.resize(320, 200);
    window.show();
    EXPECT_TRUE(window.isVisible());

    QtMessageService service;
    QString seen;
    // Queued before Show, because Show blocks until the box is answered. The timer fires in the
    // box's own event loop, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The text is read before the click, since the click closes the box and lets Show return.
        seen = box->text();
        box->button(QMessageBox::No)->click();
    });
    const Answer a = service.Show("Сохранить изменения?", "Вопрос", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seen, QString("Сохранить изменения?"));
}

TEST(QtPlatform, TheSaveQuestionOffersSaveDontSaveAndCancelInRussian) {
    QtMessageService service;
    const std::pair<QMessageBox::StandardButton, Answer> cases[] = {
        {QMessageBox::Save, Answer::Yes}, {QMessageBox::Discard, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    for (const auto& [pressed, answer] : cases) {
        QStringList texts;
        // The copy is needed because a lambda cannot capture a structured binding before C++20.
        QTimer::singleShot(0, [&, pressed = pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A fatal check inside the lambda returns from the lambda and not from the test.
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            box->button(pressed)->click();
        });
        EXPECT_EQ(service.Show("Сохранить изменения в области a.dhp?", "", Buttons::SaveDiscardCancel, Icon::Question),
                  answer);
        // The order of the buttons in a box depends on the platform's style, so the texts are
        // compared sorted by character code: Н, О, С.
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"Не сохранять", "Отмена", "Сохранить"}));
    }
}

namespace {
// Throws out of its event handler on QEvent::User and treats other events as a plain QObject does.
class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw InputError("Неверный числовой ввод");
        return QObject::event(e);
    }
};
}  // namespace

TEST(QtPlatform, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    testsupport::MessageCapture capture;
    Throwing target;
    QEvent ev(QEvent::User);
    // sendEvent delivers at once, on this stack, through the application object's notify. The
    // exception must be caught on that way and turned into a message; otherwise it would leave
    // sendEvent and fail the test here.
    QCoreApplication::sendEvent(&target, &ev);
    // Fatal, because the next checks read the last and the first message and need at least one.
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Last(), "Неверный числовой ввод");
    EXPECT_EQ(capture.All()[0].icon, Icon::Error);
    // The event loop still runs.
    bool ran = false;
    // The lambda runs when ProcessMessages handles the queue, so the flag shows that events are
    // still delivered after the error.
    QTimer::singleShot(0, [&] { ran = true; });
    ProcessMessages();
    EXPECT_TRUE(ran);
}

TEST_F(QtPlatformTest, OnlyWebAddressesAndExistingDocumentsAreOpenable) {
    WriteFile("help.pdf", "%PDF");
    WriteFile("tool.sh", "#!/bin/sh\n");
    WriteFile("readme.html", "<html/>");
    // This file exists so that the row with tool.sh%00.html is refused for its encoded NUL, while
    // the row with the plain name tool.sh.html is accepted.
    WriteFile("tool.sh.html", "<html/>");
    const std::string folder = Folder().string();
    using namespace std::string_literals;
    const struct {
        // A std::string with the s suffix keeps what follows a NUL: "tool.sh\0x.html"s has 14
        // characters, while the bare literal would end after the 7 of "tool.sh" and the row would
        // only repeat the plain tool.sh case.
        std::string link;
        bool ok;
    } cases[] = {
        {"https://example.org/help", true},
        {"http://example.org", true},
        {"help.pdf", true},
        {"readme.html", true},
        {"tool.sh", false},
        {"missing.pdf", false},
        {"file:///bin/sh", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"", false},
        {"https://", false},
        // A control character: the extension and the file test would read
        // different names (the file test stops at a NUL).
        {"tool.sh\0x.html"s, false},
        {"file://" + folder + "/tool.sh%00.html", false},
        {"file://" + folder + "/tool.sh.html", true},
        {"readme.html\r", false},
        {"help.pdf\x7f", false},
        {"https://example.org/help\x01", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.link, Folder()), c.ok) << Printable(c.link);
    // OpenLink reports a refusal by a message and a false result, not by an exception, so the
    // capture must be in place before the first call.
    testsupport::MessageCapture capture;
    EXPECT_FALSE(OpenLink("tool.sh"));
    EXPECT_EQ(capture.Count(), 1u);
    // The refusal shows such a link without its control characters.
    EXPECT_FALSE(OpenLink("tool.sh\0x.html"s));
    // The NUL appears as a question mark and the text behind it is still there, so the message is
    // not cut at the NUL.
    EXPECT_NE(capture.Last().find("«tool.sh?x.html»"), std::string::npos) << capture.Last();
}

// A title is what a message quotes: joined blanks, no control characters.
TEST_F(QtPlatformTest, ADocumentTitleIsOneShortLineOfText) {
    using namespace std::string_literals;
    // Wherever a title breaks a rule the result is empty, not a shortened or repaired text: no
    // closing tag, a control character, 121 characters, a file that is not HTML. In g.html the tag
    // begins after 4090 blanks and is closed at byte 4109, which is already too late to count.
    // Only blanks are mended: the newline, tab and double spaces of a.html become single spaces or
    // vanish at the ends.
    const struct {
        std::string file;
        std::string bytes;
        std::string title;
    } cases[] = {
        {"a.html", "<html><TITLE>\n  Ударная\t волна </title>", "Ударная волна"},
        {"b.htm", "<title>Без конца", ""},
        {"c.html", "<title>NUL\0inside</title>"s, ""},
        {"d.html", "<title>bell\x07</title>", ""},
        {"e.html", "<title>" + std::string(121, 'x') + "</title>", ""},
        {"f.txt", "<title>text</title>", ""},
        {"g.html", std::string(4090, ' ') + "<title>late</title>", ""},
    };
    for (const auto& c : cases) {
        WriteFile(c.file, c.bytes);
        EXPECT_EQ(DocumentTitle(c.file), c.title) << c.file;
    }
    // A file that is not there gives an empty title too, so a caller needs no check of its own
    // first.
    EXPECT_EQ(DocumentTitle("missing.html"), "");
}

namespace {
// Stands in for the desktop: records what would be opened.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, "Open", through the meta-object system. It
    // therefore has to stay a slot of a Q_OBJECT class, and the moc output of this source has to
    // be included below the class.
    void Open(const QUrl& url) { opened << url; }
};
}  // namespace

TEST_F(QtPlatformTest, ALocalDocumentNamedLikeAWebAddressOpensAsAFile) {
    WriteFile("httpguide.pdf", "%PDF");
    WriteFile("https-notes.html", "<html/>");
    LinkRecorder recorder;
    // With these handlers openUrl hands a URL of either scheme to the recorder and starts no
    // program. The two local names begin with "http" and "https" but have no scheme, so a test for
    // the prefix alone would take them for web addresses.
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    EXPECT_TRUE(OpenLink("httpguide.pdf"));
    EXPECT_TRUE(OpenLink("https-notes.html"));
    EXPECT_TRUE(OpenLink("https://example.org/help"));
    // Handlers are registered for the whole process and point at a local object. They are removed
    // before the fatal check below, which may leave the test early.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    // The entries are read by index next, so the count has to be right first.
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(ToQ(Folder() / "httpguide.pdf")));
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(ToQ(Folder() / "https-notes.html")));
    EXPECT_EQ(recorder.opened[2], QUrl("https://example.org/help"));
}

// Under a file-size limit (ulimit -f) a save of any program fails like any
// other: the application makes the limit an error where it would end the
// process with the temporary file left behind.
TEST_F(QtPlatformTest, AFileSizeLimitFailsTheSaveAndTheProgramGoesOn) {
    WriteFile("data.txt", "old content");
    // A lowered hard limit cannot be raised again without privileges, so it is set in a child and
    // the other tests keep theirs. The child's result is 0 for an IOError naming the file, 1 for a
    // save that went through, 2 for an error without the name and 3 when the limit could not be
    // set.
    const int code = testsupport::RunInChildProcess([] {
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        try {
            // The 100000 bytes go well past the limit of 4096, so the write breaks off in the
            // middle. Crossing the limit raises SIGXFSZ, which ends a process by default; an
            // IOError can come only if that signal is ignored.
            SaveFileAtomically("data.txt", std::string(100000, 'x'));
        } catch (const IOError& e) {
            return std::string(e.what()).find("«data.txt»") != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile("data.txt"), "old content");
    // One entry means data.txt alone: the unfinished temporary file was removed.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(QtPlatform, StandardDialogsSpeakTheInterfaceLanguage) {
    // The test main is the programs' application object, as in every program.
    auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // Without the loaded catalogue the texts below would be Qt's English ones, so the test stops
    // here with the real cause.
    ASSERT_TRUE(app->HasQtTranslations());

    QFileDialog files;
    // The labels and the button box are found by the object names of Qt's own dialog. A native
    // dialog would not offer these widgets.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* lookIn = files.findChild<QLabel*>("lookInLabel");
    const auto* fileName = files.findChild<QLabel*>("fileNameLabel");
    const auto* buttons = files.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(lookIn && fileName && buttons);
    EXPECT_EQ(lookIn->text(), QString("Перейти к:"));
    EXPECT_EQ(fileName->text(), QString("&Имя файла:"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QString("&Открыть"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));

    // The type column of the file list, which Qt's catalogue lacks.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QString("Папка"));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Save | QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QString("Сохранить"));
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), QString("Закрыть"));
}

namespace {
// A desktop without any opener: no xdg-open or browser on the path.
class NoOpener {
public:
    // Takes the three variables away and remembers them for the destructor. PATH is then set to a
    // folder without programs and not left unset, since a program search may fall back to default
    // folders when there is no PATH.
    explicit NoOpener(const std::filesystem::path& emptyFolder) {
        for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) {
            const char* v = std::getenv(name);
            // The value is copied before unsetenv, after which the pointer from getenv may no
            // longer be used. An empty optional means the variable was not set, which differs from
            // set but empty.
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            unsetenv(name);
        }
        std::filesystem::create_directories(emptyFolder);
        setenv("PATH", emptyFolder.c_str(), 1);
    }
    // Runs on each way out of the test, a failed fatal check included, so later tests see the old
    // environment again.
    ~NoOpener() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
}  // namespace

TEST_F(QtPlatformTest, ALinkTheDesktopCannotOpenIsNamedInAMessage) {
    WriteFile("Help/shock-wave.html",
              "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">\n<title>Ударная\n волна</title>");
    WriteFile("Help/notes.pdf", "%PDF");
    // The folder must exist for the link Programs/../Help/notes.pdf to lead anywhere. The message
    // is expected to name the Help folder without the detour.
    fs::create_directories("Programs");
    // Stays alive to the end of the test, so the refusal of tool.sh is checked without an opener
    // as well.
    NoOpener none(Folder() / "no-programs");
    testsupport::MessageCapture capture;
    const struct {
        const char* link;
        // Parts the message must contain. The HTML file is named by its title, its line break
        // joined to one space, with the file name in brackets; the PDF gives no title and is named
        // by its file alone.
        std::vector<std::string> says;
    } cases[] = {
        // The title and the file, and the folder to find it in.
        {"Help/shock-wave.html", {"«Ударная волна» (shock-wave.html)", (Folder() / "Help").string()}},
        {"Programs/../Help/notes.pdf", {"«notes.pdf»", "«" + (Folder() / "Help").string() + "»"}},
        {"https://example.org/help", {"«https://example.org/help»", "браузер"}},
    };
    for (const auto& c : cases) {
        capture.Clear();
        EXPECT_FALSE(OpenLink(c.link)) << c.link;
        ASSERT_EQ(capture.Count(), 1u) << c.link;
        for (const auto& part : c.says) EXPECT_NE(capture.Last().find(part), std::string::npos) << capture.Last();
    }
    // The safe-opening rules still come first: a program is refused unopened.
    WriteFile("tool.sh", "#!/bin/sh\n");
    capture.Clear();
    EXPECT_FALSE(OpenLink("tool.sh"));
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Last().find("не является веб-адресом или документом"), std::string::npos);
}

#include "QtPlatformTest.moc"

namespace {
// Answers the next file dialog with `file`; `shown` gets the folder it showed.
void ChooseInNextFileDialog(const fs::path& file, std::shared_ptr<fs::path> shown) {
    // Polls every 2 ms because the dialog opens only after this function has returned. The timer
    // has no parent and deletes itself once it has answered; the shared pointer keeps the result
    // alive until then.
    auto* timer = new QTimer;
    timer->setInterval(2);
    QObject::connect(timer, &QTimer::timeout, [timer, file, shown] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Stopped first, so that events handled during the accept cannot start a second answer.
        timer->stop();
        timer->deleteLater();
        *shown = PathFromQ(d->directory().absolutePath());
        // An overwrite question would be a second modal window, which this timer no longer
        // answers.
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(ToQ(file));
        // QFileDialog::accept is protected while QDialog::accept is public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(d)->accept();
    });
    timer->start();
}
}  // namespace

TEST_F(QtPlatformTest, EveryFileDialogStartsWhereTheUserLastOpenedOrSavedAFile) {
    const fs::path examples = Folder() / "Examples", work = Folder() / "work", other = Folder() / "other";
    for (const fs::path& f : {examples, work, other}) fs::create_directories(f);
    // The open dialog needs a file that exists; the save dialogs take names that do not exist yet.
    WriteFile("other/a.rgm", "1");
    QMainWindow program, another;
    FileDialog open(FileDialog::Kind::Open, "OpenDialog2", "Файлы *.rgm|*.rgm", &program);
    FileDialog save(FileDialog::Kind::Save, "SaveDialog2", "Расчетные файлы *.lpd|*.lpd", &program);
    FileDialog elsewhere(FileDialog::Kind::Save, "SaveDialog1", "", &another);
    open.SetInitialDir(examples);
    // Compares the folders on disk and not their spelling, so a temporary folder reached through a
    // link still matches.
    const auto same = [](const fs::path& a, const fs::path& b) { return fs::equivalent(a, b); };
    // Before any file: the examples for the dialog that has them, else the current folder.
    EXPECT_TRUE(same(open.StartFolder(), examples));
    EXPECT_TRUE(same(save.StartFolder(), fs::current_path()));

    const struct {
        FileDialog* dialog;
        fs::path file;
    } steps[] = {{&save, work / "b.lpd"}, {&open, other / "a.rgm"}, {&save, work / "c.lpd"}};
    for (const auto& s : steps) {
        // Taken before Execute, which moves the start folder. The second step shows "work", left
        // by the first save, and then sets "other"; the third save starts in "other" although that
        // was chosen in the open dialog.
        const fs::path start = s.dialog->StartFolder();
        auto shown = std::make_shared<fs::path>();
        ChooseInNextFileDialog(s.file, shown);
        ASSERT_TRUE(s.dialog->Execute(&program)) << s.file;
        EXPECT_TRUE(same(*shown, start)) << s.file;
        EXPECT_EQ(s.dialog->FileName(), s.file);
        for (const FileDialog* d : {&open, &save}) EXPECT_TRUE(same(d->StartFolder(), s.file.parent_path())) << s.file;
    }
    // Another program's dialogs keep their own start.
    EXPECT_TRUE(same(elsewhere.StartFolder(), fs::current_path()));
    // A folder that is gone gives the initial folder back.
    fs::remove_all(work);
    // The last file was saved in "work", which has just been removed, so the start falls back to
    // the folder given by SetInitialDir.
    EXPECT_TRUE(same(open.StartFolder(), examples));
}

// A window squeezed narrower than its status bar's panels (graphs laid out
// beside it) still shows every text whole: the panels give up their room
// beyond their texts; narrower still, the caption is cut before a value;
// wide again, they take their widths back.
TEST(StatusBar, ANarrowBarShowsEveryTextWholeWhileTheTextsFit) {
    StatusBar bar({240, 50, 50, 50, 50, 70, 50, 40, 100, 50, 100, 2});
    const char* texts[] = {"Размер расчетной области (X, Y, Z)", "90", "50", "", "", "Масштаб", "4", "Шаг", "1234",
                           "Время", "0.0125", ""};
    for (int n = 0; n < bar.PanelCount(); ++n) bar.SetPanelText(n, texts[n]);
    bar.show();
    for (const int width : {623, 700, 1200}) {
        bar.resize(width, 20);
        // Lets the resize and layout events through before any geometry is read.
        QApplication::processEvents();
        for (int n = 0; n < bar.PanelCount(); ++n) {
            const QLabel* p = bar.Panel(n);
            EXPECT_GE(p->contentsRect().width(), p->fontMetrics().horizontalAdvance(p->text())) << width << " " << n;
            if (n + 1 < bar.PanelCount()) {
                // QRect::right() is the last pixel inside, left + width - 1, so a panel may begin
                // right behind the one before it but not on it.
                EXPECT_GT(bar.Panel(n + 1)->x(), p->geometry().right()) << width << " " << n;
            }
        }
        // Narrower than the given widths (852 in all), the panels end inside the bar.
        if (width < 852) {
            // The last pixel of a bar 623 wide has x = 622.
            EXPECT_LE(bar.Panel(bar.PanelCount() - 1)->geometry().right(), width - 1) << width;
        }
    }
    // Narrower than the texts, the caption is cut and the values stay whole.
    bar.resize(480, 20);
    QApplication::processEvents();
    // Starts at 1 because the caption, panel 0, is the one that may be cut; it is checked after
    // the loop.
    for (int n = 1; n < bar.PanelCount(); ++n) {
        const QLabel* p = bar.Panel(n);
        EXPECT_GE(p->contentsRect().width(), p->fontMetrics().horizontalAdvance(p->text())) << n;
        EXPECT_LE(p->geometry().right(), 479) << n;
    }
    EXPECT_LT(bar.Panel(0)->contentsRect().width(), bar.Panel(0)->fontMetrics().horizontalAdvance(bar.Panel(0)->text()));
    bar.resize(1200, 20);
    QApplication::processEvents();
    // Wide enough, every panel has its given width again.
    EXPECT_EQ(bar.Panel(0)->width(), 238);
    EXPECT_EQ(bar.Panel(5)->width(), 68);
}

TEST(StatusBar, APanelShowsItsTextWholeAndThePanelsAfterItMoveAlong) {
    StatusBar bar({60, 50, 50});
    bar.resize(600, 20);
    bar.show();
    const auto shownWhole = [&](int n) {
        const QLabel* p = bar.Panel(n);
        return p->contentsRect().width() >= p->fontMetrics().horizontalAdvance(p->text());
    };
    const struct {
        const char* text;
        int width;  // the panel's width at least (0: wider than given)
    } cases[] = {{"4", 48}, {"0.166666666666667", 0}, {"0.5", 48}};
    // The same bar takes the three texts in turn, so the last row also shows that a panel grown
    // for a long number goes back to 48, its given 50 less 2.
    for (const auto& c : cases) {
        bar.SetPanelText(1, c.text);
        EXPECT_TRUE(shownWhole(1)) << c.text;
        if (c.width > 0) {
            EXPECT_EQ(bar.Panel(1)->width(), c.width) << c.text;
        } else {
            EXPECT_GT(bar.Panel(1)->width(), 48) << c.text;
        }
        // No panel covers the next.
        EXPECT_GE(bar.Panel(2)->x(), bar.Panel(1)->geometry().right() + 1) << c.text;
        // The panel in front keeps its 58, given 60 less 2: the room for the long text is not
        // taken from it.
        EXPECT_EQ(bar.Panel(0)->width(), 58);
    }
}
