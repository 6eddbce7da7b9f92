#pragma once
// A plain text window: one text box that loads a text file, saves it back and
// follows the window's size. The program creates it; nothing shows it.
#include <QWidget>

#include <filesystem>

class QPlainTextEdit;

namespace editor {

class TScriptForm : public QWidget {
public:
    explicit TScriptForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    // The file's text replaces the box's, then the caption becomes
    // "Editor - " + the name. A file that cannot be read raises
    // platform::IOError; text and caption then stay.
    void Load(const std::filesystem::path& FileName);
    // The box's lines to the file (replaced atomically, CR LF lines), then
    // the caption as for Load. A file that cannot be written raises
    // platform::IOError; the old file, the text and the caption then stay.
    void Save(const std::filesystem::path& FileName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitMemo();
};

}  // namespace editor
