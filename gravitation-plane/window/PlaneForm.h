#pragma once
// The plane gravitation program's main window: the many-body frame in the
// XY view only (no projections, no principal planes, no axis names), with
// its own tool bars, menus, help list, caption and language.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gravitation-plane/render/PlanePicture.h"
#include "gravitation/window/ManyBodyForm.h"

namespace gravplane {

using TPlaneFrame = gravitation::TManyBodyFormOf<gravitation::TGravityPlane>;

// Control name and text, as the English caption list gives them.
using TCaptionTable = std::vector<std::pair<std::string, std::string>>;

// A text the program holds for a control of one of its windows: the
// window's object name ("Form1", "PlanetForm", "ChoicePlanetForm",
// "OperatioForm"), the control's (empty: the window's own caption) and, for
// a radio group, the item.
struct TWindowText {
    std::string Window, Control;
    int Item = -1;
    std::string Text;
};

// What English mode puts on the windows: the fixed texts, then the main
// window's hints and menu captions from the list.
struct TEnglishTexts {
    std::vector<TWindowText> Fixed;
    TCaptionTable List;
};

class TForm1 : public TPlaneFrame {
public:
    explicit TForm1(QWidget* parent = nullptr);

    static std::vector<std::string> HelpLines();

    bool TypeLanguage_English = false;
    // Where the language comes from: nothing keeps Russian, texts (the list
    // possibly short or empty) switch to English. By default the marker and
    // the English list in Parameters under the start folder.
    std::function<std::optional<TEnglishTexts>()> LanguageSource;
    // Runs once, on the first paint, before the layout.
    void SelectLanguage();
    // Puts the texts on the window and its dialogs; controls the texts do
    // not reach keep their Russian text.
    void LoadEnglishCaptions(const TEnglishTexts& texts);
    // "Quorvane  Гравитационный симулятор" or its English form, with " - "
    // and the file name when a file is open.
    QString WindowCaption(const std::string& file) const;
    // A zoom frame narrower or lower than 3 pixels is a click, not a frame.
    int MinZoomFrame() const override { return 3; }
    // The orbit tools mark a body by its visible radius.
    bool OrbitMarksByVisibleRadius() const override { return true; }

protected:
    QString CaptionBase() const override;
    platform::TToolLayout ToolLayout(int bar) override;
    platform::TMenuLayout MenuLayout() override;
    std::string HelpFolder() const override { return "Gravitation"; }
    std::vector<std::string> DefaultHelpLines() const override { return HelpLines(); }
    std::vector<std::string> AboutLines() const override { return {"Гравитационный", "симулятор"}; }
    void LoadSystemFile(TPlaneSystem& system, const std::filesystem::path& file) override;
    void SaveSystemFile(const TPlaneSystem& system, const std::filesystem::path& file) override;
    std::string SystemExtension() const override;
    std::string RecordingExtension() const override;
    std::vector<gravitation::TPreset<gravitation::TGravityPlane>> MakePresets() override;
    void SetInitialControls() override;
    std::unique_ptr<PictureType> MakePicture() override;
    std::unique_ptr<PictureType> MakeViewPicture(gravitation::TViewGeometry& view) override;
    // A further view in the XY plane, without projections, principal planes
    // or rotation.
    std::unique_ptr<gravitation::TAdditionalForm> MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                     gravitation::TViewGeometry& view,
                                                                     int number) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool languageChosen_ = false;
};

}  // namespace gravplane
