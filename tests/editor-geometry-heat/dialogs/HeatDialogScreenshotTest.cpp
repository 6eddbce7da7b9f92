// Each heat dialog shown as the heat editor fills it, looked at for cut
// texts, overlaps and controls past its edges. With QUORVANE_SCREENSHOT_DIR
// naming a folder each is saved there (with its frame, on a real display).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScreen>
#include <memory>

#include "editor-geometry-heat/dialogs/HeatCreateForm.h"
#include "editor-geometry/control/GeometrySelectionTypes.h"
#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace editor_geometry_heat {
namespace {

// TCreateForm takes a host reference, but the screenshot test never builds a region, so this stub
// only satisfies the constructor.
class NoCreateHost : public editor::ICreateRegionHost {
public:
    bool CreateRegion(int, int, int, int, int, int, Extended, Extended, Extended, Extended) override { return false; }
    void SelectCellTypeItem(int) override {}
};

// As above for the short condition dialog: its button is never pressed here, so none of these
// calls carries a value worth keeping.
class NoShortHost : public editor::IShortConditionHost {
public:
    void SetThermalWallCondition(Extended, Extended, bool, int, const std::string&) override {}
    void SetOpeningCondition(Extended, Extended, bool, int, const std::string&) override {}
    void SetPorosityCondition(Extended, bool, int, const std::string&) override {}
};

// Runs the event loop for at least ms milliseconds, so pending shows, moves and paints are
// delivered. With 0 the condition fails at once and no event is handled.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Shows the window, reports each layout failure under the picture's name, then saves the picture.
// The failures are non-fatal, so a faulty dialog is still saved and the remaining dialogs are
// still looked at.
void LookAt(QWidget& w, const std::string& name) {
    w.move(40, 40);
    w.show();
    // On a real display the window manager places and frames the window asynchronously, and a
    // picture taken at once could miss the frame or the contents. The offscreen platform has no
    // such manager, so it needs no wait.
    Settle(QGuiApplication::platformName() == QStringLiteral("offscreen") ? 0 : 400);
    for (const std::string& f : testsupport::LayoutFailures(w)) ADD_FAILURE() << name << ": " << f;
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        // Offscreen the widget paints itself into the picture, without a frame.
        testsupport::SaveScreenshot(w.grab().toImage(), name);
    } else if (QScreen* s = w.screen()) {
        // Here the pixels come from the screen itself, which is the way to get the frame too, so
        // whatever covers this rectangle would be in the picture.
        const QRect f = w.frameGeometry();
        testsupport::SaveScreenshot(s->grabWindow(0, f.x(), f.y(), f.width(), f.height()).toImage(), name);
    }
    // Hidden before the next dialog appears at the same position, where a window still open could
    // show in its screen grab.
    w.hide();
}

TEST(HeatDialogScreens, EachDialogAsTheEditorFillsIt) {
    // The hosts are declared before the forms that refer to them, and so outlive them.
    NoCreateHost createHost;
    NoShortHost shortHost;
    testsupport::TFakeConditionHost conditionHost;

    TCreateForm create(createHost);
    create.RadioButton2->setChecked(true);
    // Chosen after the radio button, since checking that button enables the list and puts it back
    // to its first item.
    create.ComboBox1->setCurrentText("Temperature");
    LookAt(create, "heat-create-form");

    TShortCondForm shortForm(shortHost);
    shortForm.SetTypeFullCondition(5);
    shortForm.SetNumberNames(2);
    // Names count from 1, and must be in place before SetConditionNames puts them into the dialog.
    shortForm.Names[1] = "Горячая стенка", shortForm.Names[2] = "Холодная стенка";
    shortForm.SetConditionNames();
    LookAt(shortForm, "heat-short-condition-form");

    struct Kind {
        int kind;
        const char *caption, *name;
    } kinds[] = {{0, "Начальные условия", "heat-condition-form-solid"},
                 {4, "Граничные условия", "heat-condition-form-heat-flow"},
                 {6, "Граничные условия", "heat-condition-form-temp-alfa"}};
    for (const Kind& k : kinds) {
        // A new form for each kind, so no control state carries over from the kind before.
        solver_heat::TInletCondForm form(conditionHost);
        form.setWindowTitle(QString::fromUtf8(k.caption));
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(k.kind));
        LookAt(form, k.name);
    }

    solver_heat::TTpCellForm types;
    LookAt(types, "heat-cell-type-form");
    editor::TTpCellForm2 replace;
    // This dialog belongs to the common editor, so the heat names have to be handed to it before
    // it is shown.
    replace.SetTypeNames(editor_geometry::HeatGeometrySelectionTypes().ReplaceNames);
    LookAt(replace, "heat-type-replacement-form");
}

}  // namespace
}  // namespace editor_geometry_heat
