#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The change flag of one document the user works on (a region, a system of
// bodies): set by the commands that change it, cleared by opening and saving.
class TChangeFlag {
public:
    void Set() { changed_ = true; }
    void Clear() { changed_ = false; }
    bool IsSet() const { return changed_; }

private:
    bool changed_ = false;
};

// "Сохранить изменения в <in> <file name>?", or in the `fresh` document
// ("новой области") when it was never saved.
std::string SaveChangesQuestion(const std::string& in, const std::string& fresh, const std::filesystem::path& file);

// Before a command replaces or closes a document: whether it may go on. An
// unchanged document goes on at once. A changed one asks `question` with
// Save / Don't save / Cancel: Save goes on only when `save` succeeded (a
// failed or cancelled save keeps everything), Don't save goes on, Cancel
// does not.
bool MayDiscard(bool changed, const std::string& question, const std::function<bool()>& save);

}  // namespace platform
