/*
 * Shows a script file in a plain text editor and writes it back. Load and Save both take the path
 * from the caller and put it in the title; the window keeps no path of its own. Memo1 holds the
 * only copy of the text between them.
 */
#include "editor/dialogs/ScriptEditForm.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>
#include <string>

#include "platform/Encoding.h"
#include "platform/TextFile.h"

namespace editor {

TScriptForm::TScriptForm(QWidget* parent) : QWidget(parent) {
    setObjectName("ScriptForm");
    setWindowTitle("ScriptForm");
    setGeometry(192, 121, 889, 643);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(0, 0, 857, 609);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The system's fixed-width font, 17 pixels a character.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font really matched, which may differ from the one requested.
    if (!QFontInfo(font).fixedPitch()) {
        // A platform without a fixed font of its own: the old design's.
        font = QFont("Courier New");
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPixelSize(17);
    Memo1->setFont(font);
}

void TScriptForm::Load(const std::filesystem::path& FileName) {
    const std::string text = platform::DecodeFileText(platform::ReadFileBytes(FileName));
    // Reached only once the file has been read, so an exception there leaves the old text and
    // title.
    Memo1->setPlainText(QString::fromStdString(text));
    setWindowTitle(QString::fromStdString("Editor - " + FileName.string()));
}

void TScriptForm::Save(const std::filesystem::path& FileName) {
    std::string text = Memo1->toPlainText().toStdString();
    // Lines end in CR LF, the last one too.
    std::string bytes;
    // Room for one added CR per 16 bytes; shorter lines merely cause a reallocation.
    bytes.reserve(text.size() + text.size() / 16 + 2);
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    // "a\nb" gets a closing CR LF, "a\n" gets no second one, and empty text stays zero bytes.
    if (!text.empty() && text.back() != '\n') bytes += "\r\n";
    platform::SaveFileAtomically(FileName, bytes);
    setWindowTitle(QString::fromStdString("Editor - " + FileName.string()));
}

void TScriptForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitMemo();
}

// The bounds at zero keep a window under two pixels from giving a negative size.
void TScriptForm::FitMemo() { Memo1->setGeometry(0, 0, std::max(0, width() - 2), std::max(0, height() - 2)); }

}  // namespace editor
