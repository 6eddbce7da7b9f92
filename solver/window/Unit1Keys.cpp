// The main window's function keys and mouse wheel, the help and video links,
// the about box, UpDateInterfaceParameters, and the binding of the file,
// view, key and help commands to their controls.
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/StepNumbers.h"
#include "platform/Numbers.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "solver/control/MainWindowRules.h"
#include "solver/control/SolverHelp.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace solver {

namespace {

// The codes run without a gap from F3 to F8, which lets the event filter test a single range; 115,
// F4, lies inside it and has no constant.
constexpr int kKeyF3 = 114, kKeyF5 = 116, kKeyF6 = 117, kKeyF7 = 118, kKeyF8 = 119;

// The keys and the wheel of the main window: events its controls leave
// unhandled come up to the window and are taken here.
class TWindowInput : public QObject {
public:
    // The form is also the QObject parent, so the filter is deleted together with the window.
    explicit TWindowInput(TForm1& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form_) return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = platform::VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
            // The whole range is consumed, even when KeyDownAnalisys does nothing with the key: F4
            // (115) has no case there, and F7 and F8 do nothing until a field is loaded.
            if (key >= kKeyF3 && key <= kKeyF8) {
                form_.KeyDownAnalisys(key);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            // A purely horizontal wheel movement has a vertical angle of 0 and is skipped. Unlike
            // a key, a wheel event is still passed on after it was used, because the filter falls
            // through to the false return.
            if (delta != 0) form_.FormMouseWheel(delta);
        }
        return false;
    }

private:
    TForm1& form_;
};

}  // namespace

// ---------------------------------------------------------------- binding

void TForm1::BuildFileAndViewCommands() {
    using platform::FileDialog;
    // The numbers do not pair the dialogs by format: SaveDialog5 and OpenDialog6 share *.scn,
    // while OpenDialog5 takes *.dvn and SaveDialog6 writes *.bmp.
    OpenDialog3 = new FileDialog(FileDialog::Kind::Open, "OpenDialog3", "Файлы *.fld|*.fld", this);
    SaveDialog3 = new FileDialog(FileDialog::Kind::Save, "SaveDialog3", "Файлы *.fld|*.fld", this);
    OpenDialog5 = new FileDialog(FileDialog::Kind::Open, "OpenDialog5", "Файлы *.dvn|*.dvn", this);
    SaveDialog5 = new FileDialog(FileDialog::Kind::Save, "SaveDialog5", "Файлы *.scn|*.scn", this);
    OpenDialog6 = new FileDialog(FileDialog::Kind::Open, "OpenDialog6", "Файлы *.scn|*.scn", this);
    SaveDialog6 = new FileDialog(FileDialog::Kind::Save, "SaveDialog6", "Файлы точечных рисунков *.bmp|*.bmp", this);
    SaveDialog7 = new FileDialog(FileDialog::Kind::Save, "SaveDialog7", "Текстовые файлы данных *.txt|*.txt", this);

    // Files
    Bind(ToolButton(2), [this] { SaveRegion(); });
    Bind(MenuItem("N6"), [this] { SaveRegion(); });
    Bind(MenuItem("N5"), [this] { SaveRegionAs(); });
    Bind(MenuItem("N34"), [this] { SaveRegionToText(); });
    Bind(MenuItem("N29"), [this] { ShowSaveTextAlgorithm(); });
    Bind(MenuItem("N20"), [this] { OpenFieldDialog(); });
    Bind(MenuItem("N66"), [this] { OpenSectionDialog(); });
    Bind(Label(17), [this] { OpenSectionDialog(); });
    Bind(MenuItem("N50"), [this] { OpenParallelRegionDialog(); });
    Bind(MenuItem("N21"), [this] { ShowSaveFieldDialog(); });
    Bind(MenuItem("N30"), [this] { ShowSaveSectionDialog(); });
    Bind(MenuItem("N68"), [this] { ShowLoadList(); });
    Bind(Label(10), [this] { ShowLoadList(); });
    Bind(ToolButton(69), [this] { ToolButton69Click(); });
    Bind(ToolButton(70), [this] { ToolButton70Click(); });
    // The picture's panel takes the focus after an example opens, so that
    // the function keys reach the window from it.
    Panel1->setFocusPolicy(Qt::ClickFocus);
    // The label number comes from the example's entry, but OpenExample gets the entry's position
    // in the list. The lambda copies n, since the loop variable is gone by the time of a click.
    for (int n = 0; n < static_cast<int>(Data().Examples.size()); ++n) {
        Bind(Label(Data().Examples[static_cast<std::size_t>(n)].Label), [this, n] {
            OpenExample(n);
            Panel1->setFocus();
        });
    }

    // Sections, zoom and scale
    const std::pair<QPushButton*, platform::UpDown*> axes[] = {
        {Button1, UpDown1}, {Button2, UpDown2}, {Button3, UpDown3}};
    for (int i = 0; i < 3; ++i) {
        // Codes 8, 9 and 10 stand for the X, Y and Z sections, in the order of the axes table;
        // UpDateInterfaceParameters goes the other way with type - 8. Reordering the table would
        // make a button open the wrong section.
        const int section = 8 + i;
        const auto& [button, updown] = axes[i];
        // These controls are connected directly and not through Bind, so they are marked as bound
        // by hand.
        MarkBound(button);
        MarkBound(updown);
        connect(button, &QPushButton::clicked, this, [this, section] { SectionClick(section); });
        // The up-down has moved the number in its field when these run.
        for (QToolButton* arrow : {updown->UpButton(), updown->DownButton()})
            connect(arrow, &QToolButton::clicked, this, [this, section] { SectionClick(section); });
    }
    Bind(ToolButton(41), [this] { ShowPreviousSection(); });
    Bind(ToolButton(43), [this] { AskScaleCoefficient(); });
    Bind(ToolButton(55), [this] { ToolButton55Click(); });
    Bind(ToolButton(56), [this] { ToolButton56Click(); });
    Bind(ToolButton(39), [this] { ToggleCursorLines(); });
    Bind(ToolButton(40), [this] { ToggleGridLines(); });
    Bind(MenuItem("F51"), [this] { ToggleCursorLines(); });
    Bind(MenuItem("F61"), [this] { ToggleGridLines(); });
    // One handler serves the three buttons and tells them apart by the button number it is given.
    for (int n : {45, 46, 47}) Bind(ToolButton(n), [this, n] { StretchScale(n); });
    Bind(ToolButton(33), [this] { ToolButton33Click(); });
    Bind(ToolButton(44), [this] { ShowRegionVectorView(); });
    Bind(ToolButton(38), [this] { ToolButton38Click(); });
    Bind(ToolButton(37), [this] { ToolButton37Click(); });
    Bind(MenuItem("N17"), [this] { ShowDrawingParametersDialog(); });
    Bind(MenuItem("N9"), [this] { N9Click(); });
    Bind(ToolButton(28), [this] { SavePictureDialog(); });
    for (int n = 1; n <= 7; ++n) Bind(Label(n), [this, n] { DrawTypeLabelClick(n); });

    // Keys, help and the about box
    installEventFilter(new TWindowInput(*this));
    // The line number is copied into the lambda, so a later click does not depend on the loop's
    // link reference.
    for (const THelpLink& link : Data().HelpLinks) Bind(link.Control, [this, line = link.Line] { OpenHelpLink(line); });
    Bind("N44", [this] { ShowAboutDialog(); });
}

// ---------------------------------------------------------------- keys

void TForm1::KeyDownAnalisys(int Key) {
    // A key calls its command directly and not through a bound control, so a disabled menu item
    // does not stop it. That is why F7 and F8 test Loaded() here, while F3, F5 and F6 work with no
    // field open.
    switch (Key) {
        case kKeyF3:
            OpenRegionDialog();
            break;
        case kKeyF5:
            ToggleCursorLines();
            break;
        case kKeyF6:
            ToggleGridLines();
            break;
        case kKeyF7:
            if (Loaded()) ShowCalculationCycleDialog();
            break;
        case kKeyF8:
            if (Loaded()) ShowDrawingParametersDialog();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- help and about

void TForm1::OpenHelpLink(int n) {
    platform::OpenHelpLine(SettingsFile(kHelpLinksFile), n);
}

void TForm1::ShowAboutDialog() {
    IAboutProgramForm* form = Forms.AboutProgramForm;
    // Without the form the command does nothing. The texts are set before showing, so the box does
    // not appear with old ones.
    if (!form) return;
    form->SetLabel8(Data().AboutProduct);
    form->SetVersion(Data().AboutVersion);
    CenterAndShow(*form);
}

// ---------------------------------------------------------------- after a view

void TForm1::UpDateInterfaceParameters() {
    // Brings the controls in line with a field or a single section that was just opened, then
    // draws it. The sizes are read from region 0 once at the top and serve the status panels, the
    // section fields and the up-down ranges alike.
    const int nx = RegionGetNx(0), ny = RegionGetNy(0), nz = RegionGetNz(0);
    if (SectionRegime) {
        // Without a RegionCell the type is 0, which fails the range test below: the three size
        // panels and the chosen section then stay as they were.
        const int type = RegionCell ? RegionCell->SectionRegime_TypeSection : 0;
        const std::string number = RegionCell ? std::to_string(RegionCell->SectionRegime_SectionNum) : "";
        const std::string sizes[3] = {std::to_string(nx), std::to_string(ny), std::to_string(nz)};
        if (type >= 8 && type <= 10) {
            // The panel of the cut axis shows the section number and the other two show sizes. For
            // type 9, section 12 and sizes 50, 40 and 30 the axis is 1, so the panels read 50,
            // Y=12 and 30.
            const int axis = type - 8;
            for (int i = 0; i < 3; ++i)
                StatusBar1->SetPanelText(i + 1, i == axis ? std::string(1, "XYZ"[axis]) + "=" + number : sizes[i]);
            // Has to come before DrawPicture(true) below, which draws the section chosen here.
            GraphModul().SetNewSection(type);
        }
    } else {
        StatusBar1->SetPanelText(1, std::to_string(nx));
        StatusBar1->SetPanelText(2, std::to_string(ny));
        StatusBar1->SetPanelText(3, std::to_string(nz));
    }
    ShowModelTime();
    // A whole field starts from its middle sections. A single stored section has its own number,
    // already written to the status panel, so the fields are left alone.
    if (!SectionRegime) {
        Edit1->setText(QString::number(MiddleSection(nx)));
        Edit2->setText(QString::number(MiddleSection(ny)));
        Edit3->setText(QString::number(MiddleSection(nz)));
    }
    // A size of 0 would give a range whose end lies before its start; the lower limit of 1 turns
    // it into 1 to 1.
    UpDown1->SetRange(1, std::max(1, nx));
    UpDown2->SetRange(1, std::max(1, ny));
    UpDown3->SetRange(1, std::max(1, nz));
    // With no section yet the draw type is not asked for, and the first label is highlighted.
    BoldDrawTypeLabel(GraphSection() ? GraphModul().DrawType() : 1);
    if (Forms.ProectionForm) Forms.ProectionForm->HideForm();
    // Loaded first, so that the picture is drawn.
    SetLoaded(true);
    SetAction(false);
    ApplyViewModeControls();
    DrawPicture(true);
    // The window holds its own copies of these region values, so they are taken again whenever
    // another field replaces the old one.
    Ustanovl = RegionGetUst(0);
    GasUstanovlPeriod = RegionGetGasUstPeriod(0);
    SolidUstanovlPeriod = RegionGetSolidUstPeriod(0);
}

}  // namespace solver
