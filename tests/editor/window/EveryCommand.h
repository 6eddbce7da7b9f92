#pragma once
// What the editor's every-command sweep needs beside its fixture: a catcher
// of the links and documents the help items ask the desktop to open.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace editor::testing {

class TLinkCatcher : public QObject {
    Q_OBJECT
public:
    TLinkCatcher() {
        for (const char* s : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Open");
    }
    ~TLinkCatcher() override {
        for (const char* s : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    int opened = 0;
public slots:
    void Open(const QUrl&) { ++opened; }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file"};
};

}  // namespace editor::testing
