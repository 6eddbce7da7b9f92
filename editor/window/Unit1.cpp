/*
 * Builds the editor's main window and switches it between the start page and a loaded region.
 * Initialise creates the controls, binds the commands and ends with FormCreate, which makes the
 * region, its renderer and the undo journal; SetForms then receives the other windows, and the
 * first showing queues FormPaint for the steps that need them. CreateRegion replaces the contents,
 * after which SetLoaded and LayOutForDimension adapt the controls. Drawing has two stages:
 * DrawPicture renders into the renderer's image and PaintPicture copies that to the screen. The
 * renderer and the journal are bound to the region object, so all three change together.
 */
#include "editor/window/Unit1.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "editor/control/SelectionTypes.h"
#include "editor/dialogs/EditorDialogs.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "editor/window/Unit1Conditions.h"
#include "platform/HelpList.h"
#include "platform/Names.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/UpDown.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/control/MainWindowRules.h"
#include "solver/render/GraphSettings.h"

namespace editor {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr int kClientWidth = 900;
constexpr int kClientHeight = 620;
// The group boxes are created with this width and ArrangeControls reserves the same at the right
// edge, so both have to use it.
constexpr int kColumnWidth = 170;
// A least height: ArrangeControls lets the bar grow when its buttons need more room.
constexpr int kToolBar1Height = 30;
constexpr int kToolBar2Width = 32;

// The keys of the form and of the controls that pass them on.
class TKeyForward : public QObject {
public:
    // The form is the filter's Qt parent and deletes it, so the reference to the form stays valid
    // for the filter's whole life.
    explicit TKeyForward(TForm1& form) : QObject(&form), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Translates Qt's consecutive function-key codes to a numbering in which F1 is 112, so
            // F3 becomes 112 + 2 = 114. Other keys give 0.
            const int vk = key >= Qt::Key_F1 && key <= Qt::Key_F12 ? 112 + (key - Qt::Key_F1) : 0;
            // Returning true consumes the key. Otherwise it could travel from the focused control
            // up to the form, whose filter would handle it a second time.
            if (vk == kKeyF3 || vk == kKeyF5 || vk == kKeyF6 || vk == kKeyF8 || vk == kKeyF11) {
                form_.KeyDownAnalisys(vk);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

}  // namespace

// Sets just the name and the font. The controls, the region and the renderer come into being in
// Initialise, which has to run before they are used.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
}

TForm1::~TForm1() = default;

// The order matters: the window data comes first because the builders read it, the paint box
// before the start page whose labels it carries, and the side column before the key filter is put
// on its fields. FormCreate comes after the controls and the status bar, since it writes to both.
// A second call does nothing.
void TForm1::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    data_ = WindowData();
    setWindowTitle(platform::ToQ(data_.Caption));
    Client = platform::MakeClientArea(*this, this);
    BuildMenu();
    BuildToolBars();
    Panel1 = platform::MakePicturePanel(*this, Client);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAccessibleName(Q("Сечение расчетной области"));
    PaintBox1->OnPaint = [this](QPainter& p) { PaintPicture(p); };
    BuildStartPage();
    BuildSideColumn();
    BuildExtraControls();
    // Panel 0 holds the caption, 1 to 3 the cell counts of the region, 5 the word for the scale
    // and 6 the zoom factor. Code addresses them by index, so a panel inserted in between would
    // shift the texts.
    StatusBar1 = new platform::StatusBar({240, 50, 50, 50, 50, 70, 50, 70, 70, 70, 50}, Client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    StatusBar1->SetPanelText(0, kStatusCaption);
    StatusBar1->SetPanelText(5, "Масштаб");

    OpenDialog2 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog2", data_.RegionFilter, this);
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1", data_.RegionFilter, this);
    SaveDialog2 =
        new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog2", "Расчетные файлы *.lpd|*.lpd", this);
    OpenDialog5 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog5", "Файлы *.stc|*.stc", this);
    SaveDialog4 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog4", "Файлы *.stc|*.stc", this);

    auto* keys = new TKeyForward(*this);
    // The filter also sits on the controls that can hold the focus, so a function key is caught
    // before such a control reacts to it.
    installEventFilter(keys);
    for (QObject* o : {static_cast<QObject*>(Button1), static_cast<QObject*>(Button2), static_cast<QObject*>(Button3),
                       static_cast<QObject*>(Panel1)})
        o->installEventFilter(keys);
    // Fields 1 to 3 are the section numbers, 4 to 9 the depths and layer intervals.
    // BuildSideColumn must have created all nine, as the pointers are used directly.
    for (int n = 1; n <= 9; ++n) Edit(n)->installEventFilter(keys);
    // The shared views' bindings first: a variant's commands replace them.
    BuildViewCommands();
    BuildCommands();

    // The menu bar takes its height from the window, so it is added to leave the client area its
    // full 620 pixels.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // Undo is offered while there is something to undo.
    for (const char* c : {"ToolButton43", "N37"})
        commands_.SetAvailable(c, [this] { return Operations && Operations->CanUndo(); });
    FormCreate();
    // ExamplesPath depends on the start and parent folders, which FormCreate has just stored.
    OpenDialog2->SetInitialDir(ExamplesPath());
}

// Takes a copy of the table but not ownership of the windows. An entry may be null, and the steps
// for that window are then skipped.
void TForm1::SetForms(const TEditorForms& forms) {
    forms_ = forms;
    // The cast yields null both for an empty entry and for an object that is not a widget, so
    // either is passed over.
    if (auto* w = dynamic_cast<QWidget*>(forms_.ScanerForm)) platform::OpenBeside(*w, *this);
    if (auto* w = dynamic_cast<QWidget*>(forms_.ProectionForm)) platform::OpenBeside(*w, *this);
    if (forms_.DiscriptionModelForm) platform::OpenBeside(*forms_.DiscriptionModelForm, *this);
    // The cells it chooses are seen in the picture: it is a tile beside the
    // window, the window moving to the screen's corner to give it room.
    if (TTypeNullBoundConditionForm* f = forms_.TypeNullBoundConditionForm) {
        platform::SetTileMinimum(*f, f->size());
        platform::OpenBeside(*f, *this);
    }
    // Type replacement: from a type of the selection operations' names to
    // one that the painting knows (the type items of the list).
    if (forms_.TpCellForm2 && data_.SelectionTypes) {
        // A list of targets given by the data wins. Otherwise the targets are the cell types
        // without the four marking operations, which for the gas editor leaves "Пустота",
        // "Молекулы газа" and "Стенка". The source names likewise fall back to the full list of
        // names.
        const TSelectionTypeNames& names = *data_.SelectionTypes;
        std::vector<std::string> to = names.ReplaceTargets;
        if (to.empty())
            for (const std::string& t : data_.CellTypes)
                if (t != "Fix" && t != "Unfix" && t != "Mark" && t != "Unmark") to.push_back(t);
        forms_.TpCellForm2->SetTypeNames(names.ReplaceNames.empty() ? names.Names() : names.ReplaceNames, to);
    }
    commands_.Refresh();
}

// ---------------------------------------------------------------- building

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    platform::BuildMenus(*bar, data_.Menu, commands_, menuItems_);
}

// Both bars register their buttons in one map, so a button number has to be unique across the two
// and ToolButton finds it in either.
void TForm1::BuildToolBars() {
    ToolBar1 = new TToolPanel(false, Client);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    platform::BuildToolPanel(*ToolBar1, data_.ToolBar1, commands_, toolItems_);
    ToolBar2 = new TToolPanel(true, Client);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    platform::BuildToolPanel(*ToolBar2, data_.ToolBar2, commands_, toolItems_);
}

// The labels are children of the paint box and enter the same map as the side column's clickable
// labels, where Label finds them by number.
void TForm1::BuildStartPage() {
    for (const platform::TStartLabel& entry : data_.StartPage)
        labels_[entry.Number] = platform::BuildStartLabel(entry, data_.StartHeading, data_.StartLink,
                                                          data_.StartDisabled, PaintBox1, commands_);
}

// Creates the eight groups and registers the controls by number. Later code uses groups 1 to 8
// without checking for null, so each must exist. The groups get a size here but no place:
// ArrangeControls stacks them.
void TForm1::BuildSideColumn() {
    auto group = [this](int n, const char* title, int height) {
        auto* g = new QGroupBox(Q(title), Client);
        g->setObjectName(QStringLiteral("GroupBox%1").arg(n));
        g->resize(kColumnWidth, height);
        groups_[n] = g;
        return g;
    };
    auto edit = [this](QWidget* parent, int n, const char* text, int x, int y, int w) {
        QLineEdit* e = platform::MakeEdit(parent, platform::NumberedName("Edit", n).c_str(), Q(text), x, y, w);
        edits_[n] = e;
        return e;
    };
    // The arrows are attached to the right edge of the field, so the field needs its geometry
    // first. The upper limit is provisional for the section fields: ShowRegionSizes narrows it to
    // the region's cell counts.
    auto updown = [this](QWidget* parent, int n, QLineEdit* e, int min) {
        auto* u = new platform::UpDown(parent);
        u->setObjectName(QStringLiteral("UpDown%1").arg(n));
        u->setGeometry(e->x() + e->width(), e->y(), 16, e->height());
        u->SetRange(min, 100000);
        u->SetAssociate(e);
        u->setAccessibleName(QStringLiteral("UpDown%1").arg(n));
        updowns_[n] = u;
        return u;
    };
    // Plain labels carry no command and have a map of their own, so Label does not find them.
    auto plain = [this](QWidget* parent, int n, const char* text, int x, int y) {
        QLabel* l = platform::MakeLabel(parent, platform::NumberedName("Label", n).c_str(), Q(text), x, y);
        plainLabels_[n] = l;
        return l;
    };
    auto click = [this](QWidget* parent, int n, const char* text, int x, int y) {
        return AddClickLabel(parent, n, Q(text), x, y);
    };

    QGroupBox* g1 = group(1, "Сечения", 106);
    QPushButton* buttons[3];
    const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 22, 48 and 74; the last button ends at 97, inside the group's height
        // of 106.
        const int y = 22 + 26 * i;
        buttons[i] = new QPushButton(Q(axes[i]), g1);
        buttons[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        buttons[i]->setGeometry(8, y, 30, 23);
        buttons[i]->setAccessibleName(Q("Сечение ") + Q(axes[i]));
        commands_.Add(buttons[i]);
        QLineEdit* e = edit(g1, i + 1, "1", 46, y + 1, 60);
        e->setAccessibleName(Q("Номер сечения ") + Q(axes[i]));
        commands_.Add(updown(g1, i + 1, e, 1));
    }
    Button1 = buttons[0], Button2 = buttons[1], Button3 = buttons[2];

    QGroupBox* g2 = group(2, "Тип отрисовки", 68);
    const auto hasLabel = [this](int n) {
        return std::find(data_.DrawTypeLabels.begin(), data_.DrawTypeLabels.end(), n) != data_.DrawTypeLabels.end();
    };
    // Label 1 takes the same place as label 2, so it is created hidden. The later bolding of draw
    // types uses each number in DrawTypeLabels without a null check, so that list may hold just
    // numbers created here.
    if (hasLabel(1)) click(g2, 1, "Скорость", 10, 22)->hide();
    click(g2, 2, data_.DrawType2Caption.c_str(), 10, 22);
    click(g2, 5, "Тип ячеек", 10, 44);

    QGroupBox* g3 = group(3, "Режим редактирования", 66);
    click(g3, 7, "Границы", 10, 22);
    click(g3, 8, "Граничные условия", 10, 42);

    QGroupBox* g4 = group(4, "Параметры границы", 110);
    QLabel* l9 = plain(g4, 9, data_.CellTypeLabel.c_str(), 8, 27);
    ComboBox1 = new QComboBox(g4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    l9->setBuddy(ComboBox1);
    // The list shows its longest item whole: beside its label where both
    // fit the column, under it otherwise, the depth rows moving down.
    for (const std::string& t : data_.CellTypes) ComboBox1->addItem(platform::ToQ(t));
    // The items added above serve to measure the width needed and are cleared again. SetTypeTask
    // fills the list for use.
    const int typesWidth = std::max(122, platform::ComboWidthNeeded(*ComboBox1));
    ComboBox1->clear();
    const int typesLeft = std::max(40, l9->geometry().right() + 5);
    int below = 0;
    // The column leaves 170 - 8 = 162 pixels. A list starting at 40 with the least width of 122
    // ends exactly there and stays beside its label; one pixel more moves it underneath.
    if (typesLeft + typesWidth <= kColumnWidth - 8) {
        ComboBox1->setGeometry(typesLeft, 24, typesWidth, 22);
    } else {
        l9->move(8, 20);
        ComboBox1->setGeometry(8, 20 + l9->height() + 2, std::min(typesWidth, kColumnWidth - 16), 22);
        // The number 46 is the bottom of the list in the one-line layout (24 + 22). With a label
        // 14 high the list spans 36 to 58, so the rows below move down by 12 and the group grows
        // from 110 to 122. The + 1 is needed because QRect's bottom is the last row inside the
        // rectangle.
        below = ComboBox1->geometry().bottom() + 1 - 46;
        g4->resize(g4->width(), g4->height() + below);
    }
    // The depth, or the interval of layers, of a tool: `depth` with its
    // arrows, or `from` .. `to`, each behind its label.
    auto extent = [&](QGroupBox* g, int y, int depthLabel, int depth, int fromLabel, int from, int toLabel, int to) {
        // Makes the depth row and, 28 pixels lower, the interval row. SetTypeRegionEditingGlub
        // shows one of them at a time.
        plain(g, depthLabel, "Глубина", 8, y + 3);
        updown(g, depth, edit(g, depth, "1", 70, y, 60), 1);
        plainLabels_[depthLabel]->setBuddy(Edit(depth));
        plain(g, fromLabel, "с", 8, y + 31);
        edit(g, from, "1", 22, y + 28, 50);
        plainLabels_[fromLabel]->setBuddy(Edit(from));
        plain(g, toLabel, "по", 80, y + 31);
        edit(g, to, "1", 102, y + 28, 50);
        plainLabels_[toLabel]->setBuddy(Edit(to));
    };
    // The numbers passed for groups 4 and 5 are the ones SetTypeRegionEditingGlub uses: labels 10
    // and 11 with fields 4 and 5 for the depth, labels 13 to 16 with fields 6 to 9 for the
    // interval.
    extent(g4, 54 + below, 10, 4, 13, 6, 14, 7);
    QGroupBox* g5 = group(5, "Параметры ГУ", 84);
    extent(g5, 24, 11, 5, 15, 8, 16, 9);

    QGroupBox* g6 = group(6, "Период отрисовки", 54);
    edit(g6, 10, "10", 10, 24, 80)->setAccessibleName(Q("Период отрисовки"));

    QGroupBox* g7 = group(7, "Размер осреднения", 54);
    QLineEdit* e11 = edit(g7, 11, "5", 10, 24, 60);
    e11->setAccessibleName(Q("Размер осреднения"));
    // The arrows stop at 2, while a typed value is checked by AveragingSize, which also accepts 1.
    platform::UpDown* u6 = updown(g7, 6, e11, 2);
    u6->SetPosition(5);
    commands_.Add(u6);
    BitBtn4 = new QPushButton(Q("Ok"), g7);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setGeometry(96, 23, 40, 23);
    BitBtn4->setAccessibleName(Q("Установить размер осреднения"));
    commands_.Add(BitBtn4);

    QGroupBox* g8 = group(8, "Способ заливки", 54);
    ComboBox2 = new QComboBox(g8);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(10, 24, 150, 22);
    ComboBox2->setAccessibleName(Q("Способ заливки"));
    // Item 0 is the solid fill and items 1 to 12 are the probabilities in the order below, so a
    // new entry in the middle would shift the indexes after it.
    ComboBox2->addItem(Q("Сплошная"));
    for (const char* p : {"4/5", "3/4", "2/3", "1/2", "1/3", "1/4", "1/5", "1/8", "1/10", "1/20", "1/40", "1/100"})
        ComboBox2->addItem(Q("Вероятность ") + Q(p));
    // The form's three empty items at the end paint nothing.
    for (int n = 0; n < 3; ++n) ComboBox2->addItem(QString());
    ComboBox2->setCurrentIndex(0);

    Image1 = new QLabel(g2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(130, 22, 30, 30);
}

// Makes the label a command control and enters it by number. A number already in use has its map
// entry replaced, and Label then returns the newer one.
TClickLabel* TForm1::AddClickLabel(QWidget* parent, int n, const QString& text, int x, int y) {
    auto* l = new TClickLabel(text, parent);
    l->setObjectName(QStringLiteral("Label%1").arg(n));
    l->move(x, y);
    l->adjustSize();
    l->setCursor(Qt::PointingHandCursor);
    commands_.Add(l);
    labels_[n] = l;
    return l;
}

// Sections are coded 8, 9 and 10 for X, Y and Z, whose numbers stand in fields 1, 2 and 3. Other
// codes give null, which SectionNumberText turns into an empty text.
QLineEdit* TForm1::SectionEdit(int section) const {
    return section == 8 ? Edit(1) : section == 9 ? Edit(2) : section == 10 ? Edit(3) : nullptr;
}

// ---------------------------------------------------------------- controls by name

QToolButton* TForm1::ToolButton(int number) const {
    // An unknown number gives null, and so does an item that is not a tool button. The lookups
    // below follow the same rule, so a caller must check the result or know that the control was
    // built.
    const auto it = toolItems_.find(platform::NumberedName("ToolButton", number));
    return it == toolItems_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

QAction* TForm1::MenuItem(const std::string& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

TClickLabel* TForm1::Label(int number) const {
    const auto it = labels_.find(number);
    return it == labels_.end() ? nullptr : it->second;
}

QGroupBox* TForm1::GroupBox(int number) const {
    const auto it = groups_.find(number);
    return it == groups_.end() ? nullptr : it->second;
}

QLineEdit* TForm1::Edit(int number) const {
    const auto it = edits_.find(number);
    return it == edits_.end() ? nullptr : it->second;
}

platform::UpDown* TForm1::UpDown(int number) const {
    const auto it = updowns_.find(number);
    return it == updowns_.end() ? nullptr : it->second;
}

std::string TForm1::StatusText(int panel) const { return StatusBar1->PanelText(panel); }

void TForm1::Bind(const std::string& name, std::function<void()> handler) { commands_.Bind(name, std::move(handler)); }

// Accepts null, so the result of a lookup can be passed on directly: number 49, which the gas
// editor's bars do not have, is simply ignored.
void TForm1::Enable(QObject* control, bool wanted) {
    if (control) commands_.Enable(control, wanted);
}

// Tries command controls, then menu items, then any child widget of that name, and stops at the
// first match. An unknown name has no effect, which lets SetLoaded list items such as N5 that the
// gas menu does not contain.
void TForm1::Enable(const std::string& name, bool wanted) {
    if (QObject* c = commands_.Control(name)) {
        commands_.Enable(c, wanted);
    } else if (QAction* a = MenuItem(name)) {
        a->setEnabled(wanted);
    } else if (QWidget* w = findChild<QWidget*>(platform::ToQ(name))) {
        w->setEnabled(wanted);
    }
}

void TForm1::ShowControl(const std::string& name, bool shown) {
    const auto it = toolItems_.find(name);
    if (it != toolItems_.end()) it->second->setVisible(shown);
}

bool TForm1::CenterAndShow(QDialog& dialog) {
    platform::CenterOn(&dialog, this);
    return dialog.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------- creation and first paint

void TForm1::FormCreate() {
    // 1. The start page keeps its look (BuildStartPage); its background is the picture's.
    PaintBox1->Background = data_.StartBackground;
    // 2.
    Automaton.Action = false;
    TypeMouse = 14;
    TypeEdit = 33;
    if (TClickLabel* l = Label(7)) l->SetChosen(true);
    if (TClickLabel* l = Label(8)) l->SetChosen(false);
    if (QToolButton* b = ToolButton(20)) b->setChecked(true);
    Gesture.End();
    IntervalClicks = {};
    ShortRadiationCalculation = VeryShortRadiationCalculation = false;
    for (int n = 1; n <= 5; ++n) GroupBoxTop3D[static_cast<std::size_t>(n)] = GroupBox(n)->y();
    Form3D_Visible = false;
    // 3.
    for (int n : {6, 7, 8, 9, 15, 16, 17, 18}) Enable(ToolButton(n), false);
    Previous_Section = Previous_NumSection = 0;
    // 4.
    SetLoaded(false);
    // 5. The region object with its defaults.
    Region = NewRegion();
    RegionNameActive = CalculationRegionNameActive = false;
    Region->NumSimpleCond = Region->NumInletCond = Region->NumOpeningCond = Region->NumThermalWallCond = 0;
    Region->NumInletNames = Region->NumSimpleNames = 0;
    Region->GlobalCenterCoordinateX = Region->GlobalCenterCoordinateY = Region->GlobalCenterCoordinateZ = -1;
    SetRegionConstantDefaults();
    Region->DifferAlfa = Region->LoadedDevisionBoundaries = Region->CalculationRegionSaved = false;
    Region->ConstantDeterm = false;
    Determed = false;
    // 6. The renderer with its start settings.
    GraphSection = NewGraphSection(*this, *Region);
    // The checker is created at the first question and kept, bound to the region of that moment.
    // AdoptRegion drops it, so the next question makes one for the new region.
    GraphSection->MissingCondition = [this](int x, int y, int z) {
        if (!conditionCheck_) conditionCheck_ = NewRegionFiles(*Region);
        return conditionCheck_->LacksCondition(x, y, z);
    };
    GraphSection->CreateAllSections = GraphSection->GridLines = GraphSection->CurrentCoordinateLines = false;
    GraphSection->SectionLineText = GraphSection->LoadRegion = false;
    GraphSection->SizeText = GraphSection->CoordinateLinesText = true;
    GraphSection->DrawX = GraphSection->DrawY = GraphSection->OldWidth = GraphSection->OldHeight = 0;
    // The step comes before ShowZoom, which reads the resulting factor back from the renderer.
    GraphSection->SetZoomStep(kStartZoomStep);
    ShowZoom();
    // The draw type is held by the renderer and by the window and is also shown by the bold label,
    // so all three are set to 5, the cell types.
    GraphSection->DrawType = 5;
    DrTp = 5;
    BoldDrawTypeLabel(5);
    GraphSection->Section = 0;
    // Code 9 is the section across Y, whose number stands in field 2. A flat region later changes
    // this to 10.
    GraphSection->NewSection = 9;
    GraphSection->cf = 0;
    // 7.
    TypeSetCircle = 58;
    old_PaintBox_x2 = old_PaintBox_y2 = 0;
    // Makes the first showing of the client area queue FormPaint, which clears the flag.
    FirstPaint = true;
    ParametersPaint = LoadedRegion = LoadedRegBound = Marking3D = false;
    // 8, 9. The undo journal and the automaton's rules.
    Operations = NewOperations(*Region);
    WatchJournal();
    if (data_.RuleTable) Region->MTable = DefaultRules();
    // 10.
    StartPath = std::filesystem::current_path().string();
    // StartPath is the working directory at launch. Started in /suite/editor, the program keeps
    // its settings in /suite/editor/EditorParameters and by default finds the examples in
    // /suite/Examples.
    ParentFolder = solver::ParentDirectory(StartPath);
    GraphSection->StartPath = StartPath;
}

// Starting values for a region. SetTermalCoeffitionts can later replace Alfa and D, while it
// leaves cv and cp alone.
void TForm1::SetRegionConstantDefaults() {
    Region->Alfa = 1200;
    Region->D = 0.22;
    Region->cv = 709.1067;
    Region->cp = 996.29;
}

// The callback belongs to the journal object, so this has to be repeated for each new journal. It
// is run once by hand because the undo controls would otherwise still show the state of the former
// one.
void TForm1::WatchJournal() {
    Operations->InitializeOperations();
    Operations->OnChange = [this] { commands_.Refresh(); };
    Operations->OnChange();
}

// Takes ownership of a region that must not be null. The checker goes first because it is bound to
// the old region, which the assignment destroys. The renderer is pointed at the new object and a
// new journal made before anything draws or edits again.
void TForm1::AdoptRegion(std::unique_ptr<TRegionCell> region) {
    conditionCheck_.reset();
    Region = std::move(region);
    GraphSection->SetRegion(*Region);
    Operations = NewOperations(*Region);
    WatchJournal();
    ClearRegionChanged();
    Painter_.reset();
}

std::string TForm1::SectionNumberText(int section) const {
    const QLineEdit* e = SectionEdit(section);
    return e ? platform::Text(e) : std::string();
}

int TForm1::PaintBoxWidth() const { return PaintBox1->width(); }
int TForm1::PaintBoxHeight() const { return PaintBox1->height(); }

std::filesystem::path TForm1::SettingsFolder() const { return std::filesystem::path(StartPath) / "EditorParameters"; }

std::filesystem::path TForm1::ExamplesPath() const {
    // The start folder also serves when no parent folder is known, so the path is never built from
    // an empty folder while StartPath is set.
    const bool start = data_.ExamplesInStartFolder || ParentFolder.empty();
    return std::filesystem::path(start ? StartPath : ParentFolder) / data_.ExamplesFolder;
}

void TForm1::FormPaint() {
    ArrangeControls();
    if (FirstPaint) {
        // Cleared before the steps run: a message box among them processes events, and another
        // showing must not queue the same steps again.
        FirstPaint = false;
        FirstPaintSteps();
        // A first start (or a lost file) gets the default settings and goes on.
        try {
            // Comes before the display forms are given the folder and VectorForm reads its
            // parameters, so that these find the files. An exception is shown to the user and the
            // start continues.
            solver::WriteDefaultSettingsFiles(SettingsFolder());
            if (!data_.HelpList.empty())
                platform::EnsureHelpList(SettingsFolder() / data_.HelpListName, data_.HelpList,
                                         data_.HelpListOutdated);
        } catch (const std::exception& e) {
            platform::ShowException(e);
        }
        const std::string folder = "/EditorParameters/";
        if (forms_.ScalarForm) {
            forms_.ScalarForm->SetPathToProgramFiles(folder);
            forms_.ScalarForm->SetTypeDrawTemperature('2');
            forms_.ScalarForm->SetTypeDrawPressure('4');
        }
        if (forms_.VectorForm) forms_.VectorForm->SetPathToProgramFiles(folder);
        DrTp = 5;
        if (EditorDvigForm_) EditorDvigForm_->ReversePovorotUgolz = true;
        // Fills the cell-type list and tells the creation dialog its task, which works because
        // SetForms has been called by now.
        SetTypeTask(1);
        SetTypeRegionEditingGlub(true);
        if (forms_.VectorForm) {
            forms_.VectorForm->SetTypeVectors(1);
            forms_.VectorForm->GetParameters();
        }
    }
    if (ParametersPaint) {
        ParametersPaint = false;
        GetScalarDrawParameters();
    }
    DrawPicture(false);
}

// Recomputes all positions from the client area's size, so it can be called at any time. A resize
// may arrive before Initialise, when there is no client area yet.
void TForm1::ArrangeControls() {
    if (!Client) return;
    const int W = Client->width(), H = Client->height();
    ToolBar1->setGeometry(0, 0, W, kToolBar1Height);
    // The width is set first because it decides how the buttons fit. The height that comes back
    // moves everything below, down to the drawing tools and the picture.
    const int barHeight = std::max(kToolBar1Height, ToolBar1->Arrange());
    ToolBar1->setFixedHeight(barHeight);
    // The 21 is the status bar's height of 20 and the one-pixel gap under the upper bar.
    ToolBar2->setGeometry(0, barHeight + 1, kToolBar2Width, H - barHeight - 21);
    const int top = barHeight + 1;
    // For a client width of 900 the panel starts at 34, is 900 - 170 - 32 - 7 = 691 wide and ends
    // at 725; the column begins at 729, which leaves a gap of 4.
    Panel1->setGeometry(kToolBar2Width + 2, top, W - kColumnWidth - kToolBar2Width - 7,
                        H - barHeight - StatusBar1->height() - 3);
    PaintBox1->setGeometry(1, 1, Panel1->width() - 3, Panel1->height() - 3);
    // The start page's labels stand over the picture.
    PaintBox1->lower();
    StatusBar1->setGeometry(0, H - StatusBar1->height(), W, StatusBar1->height());
    for (int n = 1; n <= 8; ++n) GroupBox(n)->move(W - kColumnWidth - 1, GroupBox(n)->y());
    // The column from the top: the groups shown, one below the other.
    int y = top;
    for (int n = 1; n <= 8; ++n) {
        QGroupBox* g = GroupBox(n);
        // Tests isHidden and not isVisible, because before the window is shown every child counts
        // as not visible and no group would be placed.
        if (g->isHidden()) continue;
        g->move(g->x(), y);
        // The next group follows 5 pixels below, and a hidden one leaves no gap: after a group of
        // 106 at the top the next stands 111 lower.
        y = g->y() + g->height() + 5;
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ArrangeControls();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The rearrangement has to come before the drawing, since it gives the paint box the size the
    // picture is made for.
    if (watched == Client && event->type() == QEvent::Resize) {
        ArrangeControls();
        // A larger paint box gets a larger picture.
        if (Loaded()) DrawPicture(false);
    }
    // The zero timer lets the show event finish before FormPaint runs, as that may open a message
    // box. The flag keeps later showings from queueing it again.
    if (watched == Client && event->type() == QEvent::Show && FirstPaint)
        QTimer::singleShot(0, this, [this] { FormPaint(); });
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Cancelled, the window stays as it was, a run going on.
    if (!MayReplaceRegion()) {
        event->ignore();
        return;
    }
    // A run stops before the window goes.
    StopRun();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- properties

void TForm1::SetTypeTask(std::uint8_t value) {
    TpTsk = value;
    ComboBox1->clear();
    // Any value other than 1 leaves the list empty.
    if (value == 1) {
        for (const std::string& t : data_.CellTypes) ComboBox1->addItem(platform::ToQ(t));
        // Adding the first item to an empty combo box selects it, so the choice is removed here.
        // No type is chosen until SetLoaded picks one.
        ComboBox1->setCurrentIndex(-1);
        if (forms_.CreateForm) forms_.CreateForm->TypeTask = 1;
    }
}

// This setter and the three after it store the value in the window and in the renderer, so the two
// stay equal. They need the renderer that FormCreate makes, and they do not redraw.
void TForm1::SetTypeProection(int value) {
    TpPrc = value;
    GraphSection->SetTypeProection(value);
}
void TForm1::SetDrawType(int value) {
    DrTp = value;
    GraphSection->DrawType = value;
}
void TForm1::SetTypeComponent(int value) {
    TpCmp = value;
    GraphSection->TypeComponent = value;
}
void TForm1::SetTypeNBCondition(std::uint8_t value) {
    TpNBC = value;
    GraphSection->TypeNBCondition = value;
}

// Chooses between the depth fields (true) and the first-to-last layer fields (false), in the
// boundary group and in the conditions group alike.
void TForm1::SetTypeRegionEditingGlub(bool value) {
    TpRgEdtGlb = value;
    for (int n : {10, 11}) plainLabels_[n]->setVisible(value);
    for (int n : {4, 5}) {
        Edit(n)->setVisible(value);
        UpDown(n)->setVisible(value);
    }
    for (int n : {13, 14, 15, 16}) plainLabels_[n]->setVisible(!value);
    for (int n : {6, 7, 8, 9}) Edit(n)->setVisible(!value);
}

// Switches the whole window between the start state (false) and editing (true). The region's
// dimension must be set before a call with true, because it decides which tools and captions
// appear.
void TForm1::SetLoaded(bool value) {
    LoadedRegion = value;
    // The renderer is touched for true alone: FormCreate calls this with false before the renderer
    // exists.
    if (value) GraphSection->LoadRegion = true;
    // Menu items and tool buttons the editing state offers.
    static const char* const items[] = {"SaveCalculationFile1", "N5",  "N7",  "N8",  "N10", "N11", "N16", "N17", "N18", "N20",
                                        "N23", "N24", "N25", "N26", "N27", "N28", "N29", "N30", "N36",
                                        "N37", "N39", "N41", "N43", "N44", "N57", "N58", "N60", "N61",
                                        "N62", "N63", "N64", "N65", "N66", "F51", "F61"};
    if (!value) {
        for (int n : data_.DrawTypeLabels) Enable(Label(n), false);
        for (int n : {7, 8}) Enable(Label(n), false);
        for (QObject* o : {static_cast<QObject*>(Button1), static_cast<QObject*>(Button2),
                           static_cast<QObject*>(Button3), static_cast<QObject*>(UpDown(1)),
                           static_cast<QObject*>(UpDown(2)), static_cast<QObject*>(UpDown(3))})
            Enable(o, false);
        for (int n : {1, 2, 3}) Edit(n)->setEnabled(false);
        Image1->setEnabled(false);
        for (int n = 1; n <= 8; ++n) GroupBox(n)->hide();
        for (const char* item : items) Enable(item, false);
        // In the start state the buttons for creating and opening a region are the ones that stay.
        for (const auto& [name, control] : toolItems_)
            if (name != "ToolButton1" && name != "ToolButton2") control->hide();
        ArrangeControls();
        return;
    }
    for (const platform::TStartLabel& entry : data_.StartPage)
        if (TClickLabel* l = Label(entry.Number)) {
            l->hide();
            Enable(l, false);
        }
    for (int n : {2, 5, 7, 8}) Enable(Label(n), true);
    for (QObject* o : {static_cast<QObject*>(Button1), static_cast<QObject*>(Button2), static_cast<QObject*>(Button3),
                       static_cast<QObject*>(UpDown(1)), static_cast<QObject*>(UpDown(2)),
                       static_cast<QObject*>(UpDown(3)), static_cast<QObject*>(UpDown(6))})
        Enable(o, true);
    for (int n : {1, 2, 3}) Edit(n)->setEnabled(true);
    Image1->setEnabled(true);
    // Chosen by text. If the list has no such item, the choice stays as it was.
    ComboBox1->setCurrentText(Q("Молекулы газа"));
    for (int n : {4, 6, 7, 8}) GroupBox(n)->show();
    GroupBox(5)->hide();
    for (const char* item : items) Enable(item, true);
    for (const char* item : {"N2", "N3", "N6", "N14", "N19", "N34", "N35"}) Enable(item, true);
    // A dimension value of 2 stands for a three-dimensional region.
    const bool spatial = TypeDimmensionTask() == 2;
    // The start state hid these buttons, so they have to be shown as well as enabled.
    auto both = [this](int n) {
        ShowControl(platform::NumberedName("ToolButton", n), true);
        Enable(ToolButton(n), true);
    };
    for (int n = 2; n <= 9; ++n) both(n);
    for (int n = 11; n <= 16; ++n) both(n);
    for (int n : {18, 20, 21, 26, 27, 28, 32, 33, 34, 37, 40, 41, 42, 43}) both(n);
    // Tools that need depth, such as the 3-D view (31) and the sphere (17), are brought out for a
    // spatial region.
    for (int n : {10, 17, 23, 24, 30, 31, 36, 38, 39, 44, 46, 47, 50, 52})
        if (spatial) both(n);
    // Enabled without being shown here, so these stay hidden if they were hidden.
    for (int n : {22, 25, 29, 35}) Enable(ToolButton(n), true);
    for (int n : {45, 48, 49})
        if (spatial) Enable(ToolButton(n), true);
    GroupBox(2)->show();
    if (spatial) GroupBox(1)->show();
    GroupBox(3)->setVisible(data_.EditModeGroup);
    // The items that add cells name the axes of the region.
    MenuItem("N63")->setText(spatial ? Q("Сзади (с меньшей стороны по оси Y)") : Q("Снизу (с меньшей стороны по оси Y)"));
    MenuItem("N64")->setText(spatial ? Q("Спереди (с большей стороны по оси Y)")
                                     : Q("Сверху (с большей стороны по оси Y)"));
    MenuItem("N65")->setVisible(spatial);
    MenuItem("N66")->setVisible(spatial);
    // The loops above also enabled undo, whose availability depends on the journal. The refresh
    // puts such conditions back in force.
    commands_.Refresh();
    ArrangeControls();
}

// ---------------------------------------------------------------- region creation

void TForm1::ShowCreateRegionDialog() {
    TCreateForm* f = forms_.CreateForm;
    // The dialog is set up anew at each opening: fields this editor does not ask for are filled or
    // preselected and then hidden, and the rest is moved together.
    if (!f) return;
    f->RadioGroup2->SetItemIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(f->Label3), static_cast<QWidget*>(f->Edit3),
                       static_cast<QWidget*>(f->Label12), static_cast<QWidget*>(f->BitBtn3),
                       static_cast<QWidget*>(f->RadioGroup3)})
        w->hide();
    f->Edit4->setText(platform::ToQ(platform::FloatToStr(0.1)));
    for (QWidget* w : {static_cast<QWidget*>(f->Edit4), static_cast<QWidget*>(f->Edit7),
                       static_cast<QWidget*>(f->Label4), static_cast<QWidget*>(f->Label7),
                       static_cast<QWidget*>(f->Label13), static_cast<QWidget*>(f->Label16),
                       static_cast<QWidget*>(f->BitBtn4)})
        w->hide();
    f->RadioButton2->setChecked(true);
    f->Label8->setEnabled(true);
    f->ComboBox1->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(f->RadioGroup1), static_cast<QWidget*>(f->RadioButton1),
                       static_cast<QWidget*>(f->RadioButton2)})
        w->hide();
    f->ComboBox1->clear();
    // The order counts: CreateRegion reads the chosen index and takes item 0 as the wall layer and
    // item 1 as wrap-around.
    f->ComboBox1->addItems({Q("Стенка"), Q("Зацикливание")});
    f->ComboBox1->setCurrentIndex(0);
    // The size group at the top ends after its units (the step buttons are
    // hidden); the border's label and list stand beside it, not over them.
    const int sizesWidth = f->Label10->geometry().right() + 12;
    f->GroupBox1->setGeometry(f->GroupBox1->x(), 8, sizesWidth, 73);
    const int borderLeft = f->GroupBox1->geometry().right() + 12;
    f->Label8->move(borderLeft, 8);
    f->ComboBox1->setGeometry(borderLeft, 27, std::max(120, platform::ComboWidthNeeded(*f->ComboBox1)), 22);
    f->RadioGroup2->hide();
    f->Button1->move(f->Button1->x(), 110);
    f->Button2->move(f->Button2->x(), 110);
    f->setFixedSize(std::max(f->width(), f->ComboBox1->geometry().right() + 9), 145);
    // A region the picture cannot show whole, at the steps a new region is
    // shown at, or only too thin to see, is refused.
    f->PictureWidth = PaintBox1->width();
    f->PictureHeight = PaintBox1->height();
    // The dialog is reused, so the old scales are removed first. Then each zoom step from the
    // lowest to the starting one, both included, adds its factor.
    f->PictureScales.clear();
    for (int step = kLowestZoomStep; step <= kStartZoomStep; ++step) f->PictureScales.push_back(ZoomOfStep(step));
    CenterAndShow(*f);
}

std::optional<int> TForm1::AveragingSize() {
    std::int64_t n = 0;
    // Text that is not a number becomes 0 and so shares the message with values below 1: "abc" and
    // "0" are both refused, while "1" is accepted.
    try {
        n = platform::StrToInt(platform::Text(Edit(11)));
    } catch (...) {
        n = 0;
    }
    // Blocks need at least one cell.
    if (n < 1) {
        platform::ShowMessage("Неправильно задан размер осреднения");
        return std::nullopt;
    }
    return static_cast<int>(n);
}

// Returns false when the averaging size or the region object refuses. In neither case has the
// window's state for a loaded region been touched yet. On success the steps go from the region's
// data to its controls and then to the picture.
bool TForm1::CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1,
                          Extended dy1, Extended dz1, Extended dt1) {
    // The averaging size is checked before the region is replaced.
    const std::optional<int> sizeAv = AveragingSize();
    if (!sizeAv) return false;
    // The run works on the region about to be replaced, so it has to end first.
    StopRun();
    // The editor's border list: a wall layer or wrap-around.
    if (const TCreateForm* f = forms_.CreateForm) {
        // The dialog's choice overrides the TypeCell passed in. With no item selected the index is
        // -1 and the argument stands.
        const int item = f->ComboBox1->currentIndex();
        if (item == 0) TypeCell = kAutomatonWall;
        if (item == 1) TypeCell = kEmptySite;
    }
    if (!Region->CreateRegion(X, Y, Z, TypeRegion, TypeCell, dx1, dy1, dz1, dt1)) return false;
    // Set before the sizes, the layout and SetLoaded, which all ask for the dimension.
    SetTypeDimmensionTask(TypeDimTask);
    GraphSection->InitializeMarkingPlanes();
    GraphSection->SizeAv = *sizeAv;
    ShowRegionSizes();
    LayOutForDimension(true);
    ClearRegionChanged();
    // A new region has no file yet: Save asks for a name.
    RegionName.clear();
    RegionNameActive = false;
    setWindowTitle(platform::ToQ(data_.Caption));
    SetLoaded(true);
    // Follows SetLoaded because showing the groups and tools rearranges the window and may change
    // the room for the picture.
    FitNewRegion();
    FullRedraw();
    Panel1->setFocus();
    return true;
}

void TForm1::ShowRegionSizes() {
    const int nx = GetNx(), ny = GetNy(), nz = GetNz();
    const bool spatial = TypeDimmensionTask() == 2;
    StatusBar1->SetPanelText(1, std::to_string(nx));
    StatusBar1->SetPanelText(2, std::to_string(ny));
    StatusBar1->SetPanelText(3, spatial ? std::to_string(nz) : std::string());
    const int counts[3] = {nx, ny, nz};
    // The section arrows run from 1 to the number of cells on their axis. The upper limit is kept
    // at 1 or more so the range cannot turn round.
    for (int i = 0; i < 3; ++i) UpDown(i + 1)->SetRange(1, std::max(1, counts[i]));
    // A spatial region opens at its middle sections, so 10 cells give section 5, and never below
    // 1. A flat one has the single layer 1 on Z, and its other two fields are left alone.
    if (spatial) {
        for (int i = 0; i < 3; ++i)
            Edit(i + 1)->setText(QString::number(std::max<std::int64_t>(1, platform::Round(counts[i] / 2.0))));
    } else {
        Edit(3)->setText(QStringLiteral("1"));
    }
}

void TForm1::LayOutForDimension(bool touchFlowDialog) {
    const bool spatial = TypeDimmensionTask() == 2;
    if (touchFlowDialog) ConditionWindows().InletCondForm->SetFlat(!spatial);
    GroupBox(1)->setVisible(spatial);
    if (!spatial) {
        // A flat region has no depth to choose, so the depth row of the boundary group is hidden
        // whatever the editing mode.
        for (int n : {4}) Edit(n)->setVisible(false);
        plainLabels_[10]->setVisible(false);
        UpDown(4)->setVisible(false);
        // Code 10 is the section across Z, the one plane a flat region has.
        GraphSection->NewSection = 10;
    } else {
        // Applies the current mode again, because a flat region before this one may have hidden
        // the depth fields.
        SetTypeRegionEditingGlub(TypeRegionEditingGlub());
    }
    if (QAction* a = MenuItem("South1")) a->setVisible(spatial);
    if (QAction* a = MenuItem("North1")) a->setVisible(spatial);
    MenuItem("Down1")->setText(spatial ? Q("Вниз  (в меньшую сторону по оси Z)") : Q("Вниз  (в меньшую сторону по оси Y)"));
    MenuItem("Up1")->setText(spatial ? Q("Вверх (в большую сторону по оси Z)") : Q("Вверх (в большую сторону по оси Y)"));
    ArrangeControls();
}

// An index past the end is ignored, while -1 removes the choice.
void TForm1::SelectCellTypeItem(int index) {
    if (index < ComboBox1->count()) ComboBox1->setCurrentIndex(index);
}

// ---------------------------------------------------------------- the picture

void TForm1::DrawPicture(bool NewPicture) {
    // Without a region or a visible area nothing is rendered, yet the repaint is still requested
    // so that the background appears.
    if (!GraphSection || !Loaded() || PaintBox1->width() < 1 || PaintBox1->height() < 1) {
        PaintBox1->update();
        return;
    }
    // A section number that is not a whole number reaches the error box;
    // the picture stays as it was.
    try {
        GraphSection->DrawPicture(NewPicture);
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
    // Requests a repaint and does not paint at once; PaintPicture copies the image later. After an
    // exception this shows the renderer's image as it stands.
    PaintBox1->update();
}

void TForm1::PaintPicture(QPainter& p) {
    // A display dialog confirmed: the next paint takes the settings of the
    // draw type again and draws anew (after this paint, not inside it).
    if (ParametersPaint) {
        // Cleared at once, so that repaints before the timer fires do not queue the same work
        // again.
        ParametersPaint = false;
        QTimer::singleShot(0, this, [this] {
            GetScalarDrawParameters();
            DrawPicture(true);
        });
    }
    if (Loaded() && GraphSection && !GraphSection->PaintBox.isNull())
        p.drawImage(0, 0, GraphSection->PaintBox);
    else
        p.fillRect(PaintBox1->rect(), PaintBox1->Background);
}

void TForm1::ShowZoom() { StatusBar1->SetPanelText(6, platform::FloatToStr(GraphSection->Coeffitiont)); }

// The flag holds for this one drawing. DrawPicture catches standard exceptions itself, so one of
// those does not prevent the reset.
void TForm1::FullRedraw() {
    GraphSection->CreateAllSections = true;
    DrawPicture(true);
    GraphSection->CreateAllSections = false;
}

// Exactly the label whose number equals the type is marked, and the others lose their mark. A type
// outside the list leaves none marked.
void TForm1::BoldDrawTypeLabel(int type) {
    for (int n : data_.DrawTypeLabels) Label(n)->SetChosen(n == type);
}

void TForm1::SetDrawTextParameters(bool SizeText_, bool CoordinateLinesText_, bool SectionLineText_,
                                   bool DrawLineText_) {
    GraphSection->SizeText = SizeText_;
    GraphSection->CoordinateLinesText = CoordinateLinesText_;
    GraphSection->SectionLineText = SectionLineText_;
    GraphSection->DrawLineText = DrawLineText_;
}

void TForm1::GetScalarDrawParameters() {
    // Type 1 draws velocity and takes its settings from the vector window; the other types ask the
    // scalar window and pass their number along. Without the window concerned nothing changes.
    if (DrTp == 1) {
        if (forms_.VectorForm) {
            forms_.VectorForm->SetTypeVectors(1);
            forms_.VectorForm->GetParameters();
        }
    } else if (forms_.ScalarForm) {
        forms_.ScalarForm->GetParameters(DrTp);
    }
}

void TForm1::SetTermalCoeffitionts(Extended Alfa, Extended D, bool DfAlfa) {
    MarkRegionChanged();
    Region->Alfa = Alfa;
    Region->D = D;
    Region->DifferAlfa = DfAlfa;
}

}  // namespace editor
