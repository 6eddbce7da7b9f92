#pragma once
// A system that replaces the one of the user's file (a new system, a ready
// system of the start panel) is not that file's: "Сохранить" asks for a
// name and the user's file stays as it was. Shared by the many-body
// windows' tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/FileDialog.h"

namespace saveafterreplace {

inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `f` is a shown many-body window; `file` the user's file (in the test's
// folder, with the program's extension).
template <class Form>
void ExpectReplacedSystemIsNotSavedOverTheFile(Form& f, const std::filesystem::path& file) {
    int asked = 0;
    std::optional<std::filesystem::path> answer;
    f.ExecFileDialog = [&](platform::FileDialog*) {
        ++asked;
        return answer;
    };
    // The user's own file: a ready system with bodies, saved under a name.
    f.OperatioForm->OnPreset(1);
    answer = file;
    f.SaveSystemAs();
    const std::string mine = Bytes(file);
    ASSERT_FALSE(mine.empty());
    const QString fileName = QString::fromStdString(file.filename().string());

    struct TReplacement {
        const char* what;
        std::function<void()> act;
    };
    const TReplacement replacements[] = {
        {"menu Новая система", [&] { f.Menu("N2")->trigger(); }},
        {"button Новая планетная система", [&] { qobject_cast<QToolButton*>(f.Tool("ToolButton1"))->click(); }},
        {"ready system of the start panel", [&] { f.OperatioForm->OnPreset(0); }},
    };
    for (const auto& r : replacements) {
        SCOPED_TRACE(r.what);
        answer = file;
        f.OpenSystem();
        ASSERT_TRUE(f.windowTitle().contains(fileName));
        ASSERT_TRUE(f.RegionNameActive);
        r.act();
        QApplication::processEvents();
        EXPECT_FALSE(f.windowTitle().contains(fileName)) << f.windowTitle().toStdString();
        EXPECT_FALSE(f.RegionNameActive);
        // Both save commands ask for a name; cancelled, nothing is written.
        answer.reset();
        asked = 0;
        f.Menu("N4")->trigger();
        qobject_cast<QToolButton*>(f.Tool("ToolButton3"))->click();
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(Bytes(file), mine);
        // A name given there becomes the current file; the user's stays.
        const std::filesystem::path other = file.parent_path() / ("other" + file.extension().string());
        answer = other;
        f.Menu("N4")->trigger();
        EXPECT_TRUE(std::filesystem::exists(other));
        EXPECT_TRUE(f.windowTitle().contains(QStringLiteral("other")));
        EXPECT_EQ(Bytes(file), mine);
        std::filesystem::remove(other);
    }
}

}  // namespace saveafterreplace
