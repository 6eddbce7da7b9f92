/*
 * Words the save question and turns the user's answer into a go-on or stop decision; `save` runs
 * only on Yes, and its result becomes the decision.
 */
#include "platform/UnsavedWork.h"

#include "platform/Messages.h"

namespace platform {

std::string SaveChangesQuestion(const std::string& in, const std::string& fresh, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (name.empty()) return "Сохранить изменения в " + fresh + "?";
    return "Сохранить изменения в " + in + " " + TextForMessage(name) + "?";
}

bool MayDiscard(bool changed, const std::string& question, const std::function<bool()>& save) {
    if (!changed) return true;
    switch (Messages().Show(question, ApplicationTitle(), Buttons::SaveDiscardCancel, Icon::Question)) {
        case Answer::Yes:
            return save();
        case Answer::No:
            return true;
        // Ok is treated as Cancel, so only Yes or No can let the document go.
        case Answer::Ok:
        case Answer::Cancel:
            break;
    }
    return false;
}

}  // namespace platform
