#pragma once
// Checks the editor's file tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Errors.h"

namespace editortest {

// The lines of a text with CR LF line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

// `load` refuses its file with an input error naming the file and holding
// `message`.
template <class Load>
void ExpectRefused(Load load, const std::string& file, const std::string& message) {
    try {
        load();
        ADD_FAILURE() << "accepted";
    } catch (const platform::InputError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

}  // namespace editortest
