#pragma once
// The window that hosts the settings dialogs (averaging, steady state,
// auto-save, auto-load), as they see it: what each dialog's "Ok" hands over.
#include <cstdint>
#include <filesystem>
#include <string>

namespace solver {

class ISettingsHost {
public:
    virtual ~ISettingsHost() = default;

    // 1 gas dynamics; 2 and 3 the coupled tasks.
    virtual int TypeTask() const = 0;

    // Averaging on with a period of at least one step: the region's running
    // sums start anew.
    virtual void StartOveraging(int period) = 0;

    // The steady-state watch of the region and of the run loop.
    virtual void ApplyUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                         int GasUstPeriod, int SolidUstPeriod) = 0;
    // The charts of the recorded changes of field 1 temperature, 2 velocity,
    // 3 pressure, 4 density.
    virtual void ShowUstanovlGrafic(std::uint8_t TypeUstanovl) = 0;

    // The auto-save settings file the dialog and the window share; the
    // window reads it again after the dialog wrote it.
    virtual std::filesystem::path AutoSaveParametersFile() const = 0;
    virtual void ReloadAutoSaveParameters() = 0;
    // Cells along X, Y and Z of the loaded 3-D region; 0 when none is loaded.
    virtual int SectionLimit(char axis) const = 0;

    // The auto-load switch and file, written to the settings file at once.
    virtual void SetAutoLoad(bool AutoLoading, const std::string& ALF_FileName) = 0;
};

}  // namespace solver
