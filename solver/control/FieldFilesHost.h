#pragma once
// The window that hosts the field-file dialogs (the field-saving dialog and
// the saved-file viewer), as they see it: it writes the whole region or the
// shown section, loads a saved field or section for viewing, redraws, and
// writes the frames of a picture series.
#include <string>

namespace solver {

class IFieldFilesHost {
public:
    virtual ~IFieldFilesHost() = default;

    // Ask for a name and write the ticked quantities (temperature, velocity,
    // pressure, density) of the whole region (.fld) or of the shown section
    // (.scn).
    virtual void SaveField(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) = 0;
    virtual void SaveSection(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) = 0;
    // A field file (.fld) or a section file (.scn) shown without a region
    // to compute; a file that cannot be read changes nothing.
    virtual void LoadFieldForView(const std::string& FileName) = 0;
    virtual void LoadSection(const std::string& FileName) = 0;
    // A redraw with every section rebuilt.
    virtual void DrawFreshPicture() = 0;
    // The picture of a picture series; only while the series is being
    // written (SetSavingPictureForVideo), ignored otherwise.
    virtual void SavePicture(const std::string& FileName) = 0;
    virtual void SetSavingPictureForVideo(bool value) = 0;
};

}  // namespace solver
