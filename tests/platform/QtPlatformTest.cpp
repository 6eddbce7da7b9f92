#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "platform/Errors.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/TestSupport.h"

using namespace platform;

using QtPlatformTest = testsupport::TempFolderTest;

TEST(QtPlatform, ColoursConvertBothWays) {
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
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        box->button(QMessageBox::No)->click();
    });
    const Answer a = service.Show("Сохранить изменения?", "Вопрос", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seen, QString("Сохранить изменения?"));
}

namespace {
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
    QCoreApplication::sendEvent(&target, &ev);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Last(), "Неверный числовой ввод");
    EXPECT_EQ(capture.All()[0].icon, Icon::Error);
    // The event loop still runs.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    ProcessMessages();
    EXPECT_TRUE(ran);
}

TEST_F(QtPlatformTest, OnlyWebAddressesAndExistingDocumentsAreOpenable) {
    WriteFile("help.pdf", "%PDF");
    WriteFile("tool.sh", "#!/bin/sh\n");
    WriteFile("readme.html", "<html/>");
    const struct {
        const char* link;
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
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.link, Folder()), c.ok) << c.link;
    testsupport::MessageCapture capture;
    EXPECT_FALSE(OpenLink("tool.sh"));
    EXPECT_EQ(capture.Count(), 1u);
}

namespace {
// Stands in for the desktop: records what would be opened.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};
}  // namespace

TEST_F(QtPlatformTest, ALocalDocumentNamedLikeAWebAddressOpensAsAFile) {
    WriteFile("httpguide.pdf", "%PDF");
    WriteFile("https-notes.html", "<html/>");
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    EXPECT_TRUE(OpenLink("httpguide.pdf"));
    EXPECT_TRUE(OpenLink("https-notes.html"));
    EXPECT_TRUE(OpenLink("https://example.org/help"));
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(ToQ(Folder() / "httpguide.pdf")));
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(ToQ(Folder() / "https-notes.html")));
    EXPECT_EQ(recorder.opened[2], QUrl("https://example.org/help"));
}

#include "QtPlatformTest.moc"
