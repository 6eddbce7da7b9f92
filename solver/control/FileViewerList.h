#pragma once
// The saved-file viewer apart from its widgets: the list of saved field or
// section files of one calculation, stepping through it, and its export as
// a picture series (a header ".phf" and numbered bitmap frames) for the
// clip player. Loading and drawing go through the window (IFieldFilesHost).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "solver/control/FieldFilesHost.h"

namespace solver {

// Said when the list is asked for without a folder.
inline constexpr const char* kNoViewFolder =
    "Не задана папка сохраненных файлов: укажите ее в поле «Папка» или выберите кнопкой «...»";

// The saved files of `folder` whose names begin with `key` (exact case; an
// empty key takes all) and end in "fld" (fields) or "scn" (sections). The
// file system lists names in no fixed order: a run's auto-saved series
// (stem, a blank, the time; sections also " мкс") come in time order,
// other names case-insensitively.
std::vector<std::string> ListSavedFiles(const std::filesystem::path& folder, const std::string& key, bool sections);
// The order of that list, and the list put in it (each name's key made once).
bool SavedFileBefore(const std::string& a, const std::string& b);
void SortSavedFiles(std::vector<std::string>& names);

// Frame k of a series: the stem, k in decimal, ".bmp".
std::string PictureFrameName(const std::string& stem, int k);
// The header: the picture folder as typed, the stem, the number of frames;
// UTF-8, CR LF.
std::string PictureSeriesHeaderText(const std::string& folder, const std::string& stem, int count);
// Why a picture folder or stem cannot be used; empty when they can.
std::string CheckPictureNames(const std::string& folder, const std::string& stem);

class TFileViewList {
public:
    explicit TFileViewList(IFieldFilesHost& host) : host_(host) {}

    // "Построить список": the list of the folder, CurrentFileNumber 0.
    void Build(const std::filesystem::path& folder, const std::string& key, bool sections);
    const std::vector<std::string>& Names() const { return names_; }
    int NumberFiles() const { return static_cast<int>(names_.size()); }
    // The place of the file shown, from 1; 0 while none is.
    int CurrentFileNumber() const { return current_; }
    bool Sections() const { return sections_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Show the next, the previous (wrapping at the ends) or the k-th file.
    // On an empty list nothing happens; a file that does not load raises
    // its error and the place stays at the file still shown.
    void Next();
    void Previous();
    void Choose(int k);

    // The export: every file of the list loaded, drawn and saved as frame
    // k into `picturesFolder` (a relative name lies in the list's folder),
    // then the header. `progress` is told each frame before it is saved.
    // The new series is put in place only once it is whole: a failure ends
    // the export with its error naming the file, the old series (frames and
    // header) stays as it was, and the window's series flag is cleared.
    void Export(const std::string& picturesFolder, const std::string& stem,
                const std::function<void(int k, const std::string& frame)>& progress);
    // The folder of an export's frames and header.
    std::filesystem::path PicturesPath(const std::string& picturesFolder) const;

private:
    void Show(int k);

    IFieldFilesHost& host_;
    std::filesystem::path folder_;
    bool sections_ = false;
    std::vector<std::string> names_;
    int current_ = 0;
};

}  // namespace solver
