#pragma once
// The help link list `fh` of the parameters folder and the texts the
// folder gets when they are missing: the default list, whose lines point at
// the suite's help documents (the Help folder beside the start folder), and
// the description of the text export that "Алгоритм сохранения" shows.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/HelpList.h"

namespace solver {

inline constexpr const char* kHelpLinksFile = "fh";
inline constexpr const char* kSaveInformationFile = "SaveInformation.txt";
// The number of lines the help menu and the start screen use.
inline constexpr int kHelpLinkCount = 32;

// Lines 1..kHelpLinkCount of the default list (entry 0 unused), paths
// relative to the start folder.
const std::vector<std::string>& DefaultHelpLinks();
// The description of the text export.
std::string SaveInformationText();
// Writes `fh` and `SaveInformation.txt` into the parameters folder when
// they are missing (and `fh` when it is the earlier default list, which
// named the documents' former Markdown files); the user's own files stay.
void WriteDefaultHelpFiles(const std::filesystem::path& parametersFolder);
// Reading a description and a line of a link list are the platform's.
using platform::HelpLink;
using platform::ReadTextInformation;

}  // namespace solver
