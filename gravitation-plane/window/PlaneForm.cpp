/*
 * Fits the shared many-body window to the plane program by overriding the frame's hooks: tool
 * bars, menus, file formats, ready systems, pictures and further views. The tool bar tables tie
 * each button's name to a command of the frame. Those names are also the keys by which the English
 * texts find their buttons and menu items, so a renamed control loses its translation. The
 * language is settled in the first paint: paintEvent calls SelectLanguage, which asks
 * LanguageSource for texts and hands them to LoadEnglishCaptions. TypeLanguage_English then
 * decides the language of later window captions.
 */
#include "gravitation-plane/window/PlaneForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "gravitation-plane/language/Language.h"
#include "gravitation-plane/model/PlaneModel.h"
#include "gravitation/model/BodyFile.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/ToolGlyphs.h"

namespace gravplane {

namespace g = platform::glyph;
using platform::TToolItem;

namespace {

// Adds the command to a marked tool item. A button listed without a handler gets an empty
// std::function as its action.
TToolItem Button(const char* name, const char* hint, const char* mark, const QColor& colour,
                 std::function<void()> handler = {}) {
    TToolItem t = platform::MarkToolItem(name, hint, mark, colour);
    t.Action.Handler = std::move(handler);
    return t;
}

// Sets the text of the named control of a window (the window's own title
// when the name is empty, the item's of a radio group); a control the
// window lacks is left alone.
void SetControlText(QWidget* window, const std::string& control, int item, const QString& text) {
    if (!window) return;
    if (control.empty()) {
        window->setWindowTitle(text);
        return;
    }
    const QString name = QString::fromStdString(control);
    // Items count from 0, and -1 means the text is not for a radio group's item.
    if (item >= 0) {
        // A radio group's item: its buttons in their order.
        if (auto* group = window->findChild<QGroupBox*>(name)) {
            // Only direct children count, so radio buttons nested deeper in the group do not shift
            // the numbering. A group of three takes items 0 to 2; a larger number changes nothing.
            const auto buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            if (item < buttons.size()) buttons[item]->setText(text);
        }
        // Leaves even when no such group was found, so an item's text never ends up as the title
        // of a control.
        return;
    }
    // Controls sharing the name all get the text. The QWidget branch has to stay last, because
    // labels, buttons and group boxes are widgets too and would be taken for tab pages.
    for (QObject* o : window->findChildren<QObject*>(name)) {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            l->setText(text);
            // Setting the text does not resize a label that stands outside a layout, so a longer
            // text would be cut off.
            l->adjustSize();
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            b->setText(text);
        } else if (auto* gb = qobject_cast<QGroupBox*>(o)) {
            gb->setTitle(text);
        } else if (auto* page = qobject_cast<QWidget*>(o)) {
            // A page does not hold its own tab caption; the tab widget does. The search asks each
            // tab widget for the page, and indexOf gives -1 where it is not one of its pages.
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                if (const int k = tabs->indexOf(page); k >= 0) tabs->setTabText(k, text);
        }
    }
}

}  // namespace

// Installs the default LanguageSource. StartPath is read when the source is called, not here, so
// it may still be set after construction, and a caller may replace the whole function before the
// first paint.
TForm1::TForm1(QWidget* parent) : TPlaneFrame(parent) {
    // The language marker and the English texts beside the program.
    LanguageSource = [this]() -> std::optional<TEnglishTexts> {
        std::optional<plane::TCaptionTable> list = plane::EnglishListTexts(StartPath);
        // No list means no English at all. An empty list is still a value, so the fixed captions
        // alone are enough to switch the language.
        if (!list) return std::nullopt;
        TEnglishTexts e;
        // Only texts of the Item kind carry their item number over; the others get -1, which makes
        // SetControlText treat them as titles or captions.
        for (const plane::TCaptionText& t : plane::FixedEnglishCaptions())
            e.Fixed.push_back({t.Window, t.Control, t.Kind == plane::TTextKind::Item ? t.Item : -1, t.Text});
        e.List = std::move(*list);
        return e;
    };
}

// Reads the language flag on each call, so a caption set before the language was chosen has to be
// set again afterwards, as LoadEnglishCaptions does.
QString TForm1::CaptionBase() const { return QString::fromStdString(plane::MainCaption(TypeLanguage_English)); }

QString TForm1::WindowCaption(const std::string& file) const {
    // With no file the bare program caption is used, without the " - " that SystemCaption would
    // add.
    if (file.empty()) return CaptionBase();
    return QString::fromStdString(plane::SystemCaption(file, TypeLanguage_English));
}

// The position in the list is the help line's number less one: index 0 to 11 hold the twelve
// course lines, index 12 the examples and index 13 the tasks. An entry put in the middle would
// shift the later ones.
std::vector<std::string> TForm1::HelpLines() {
    // Lines 1 to 12: the course items; 13 examples, 14 tasks.
    std::vector<std::string> lines(12, "../Help/plane-main.html");
    lines.push_back("../Help/plane-examples.html");
    lines.push_back("../Help/plane-tasks.html");
    return lines;
}

// Describes the buttons of one tool bar, chosen by its number. The handlers keep a pointer to this
// form, so they must not be called after it is gone. Item names have to stay unique and unchanged,
// since the English list reaches the buttons through them.
platform::TToolLayout TForm1::ToolLayout(int bar) {
    const QColor ink = g::kInk, blue = g::kBlue, red = g::kRed, green = g::kGreen, yellow = g::kYellow;
    // Makes a handler for one mouse tool. The inner lambda copies code, because the parameter
    // itself is gone by the time the button is pressed.
    const auto tool = [this](int code) { return [this, code] { SelectMouseTool(code); }; };
    switch (bar) {
        case 1:
            // The tool codes are written out and do not follow the buttons' positions: they run
            // from 1 to 12 and then from 14 to 16, so a code cannot be worked out by counting
            // buttons.
            return {
                Button("ToolButton1", "Новая планетная система", "New", ink, [this] { NewSystem(); }),
                Button("ToolButton2", "Открыть", "O", ink, [this] { OpenSystem(); }),
                Button("ToolButton3", "Сохранить", "S", blue, [this] { SaveSystem(); }),
                Button("ToolButton4", "Сохранить как…", "S…", blue, [this] { SaveSystemAs(); }),
                platform::ToolSeparator("ToolButton5"),
                Button("ToolButton15", "Запустить расчет", "▶", green, [this] { StartCalculation(); }),
                Button("ToolButton16", "Пауза", "❚❚", blue, [this] { PauseCalculation(); }),
                Button("ToolButton17", "Остановить и вернуться к исходному состоянию", "■", red,
                       [this] { StopAndRestore(); }),
                platform::ToolSeparator("ToolButton18"),
                Button("ToolButton6", "Добавление/редактирование планет", "●", yellow, tool(1)),
                Button("ToolButton7", "Перемещение", "✥", ink, tool(2)),
                Button("ToolButton8", "Увеличение масштаба рамкой", "[+]", ink, tool(3)),
                Button("ToolButton42", "Регулирование длины векторов скоростей планет", "↗", blue, tool(4)),
                Button("ToolButton27", "Создать планету на круговой орбите", "o1", blue, tool(5)),
                Button("ToolButton28", "Создать несколько планет на круговой орбите", "oN", blue, tool(6)),
                Button("ToolButton29", "Прямоугольная область генерирования планет", "▭", green, tool(7)),
                Button("ToolButton31", "Круговая область генерирования планет", "◯", green, tool(8)),
                Button("ToolButton32", "Пояс генерирования планет", "◎", green, tool(9)),
                Button("ToolButton33", "Область построения гравитационного потенциала", "φ", red, tool(10)),
                Button("ToolButton55", "Тело для центра неинерциальной системы отсчета", "⊙", red, tool(11)),
                Button("ToolButton90", "Область перемещения тел", "⇄", ink, tool(12)),
                Button("ToolButton91", "Область задания дополнительной скорости", "+v", ink, tool(14)),
                Button("ToolButton92", "Область удаления тел", "✕", red, tool(15)),
                Button("ToolButton98", "Область с нулевым импульсом", "p0", ink, tool(16)),
                platform::ToolSeparator("ToolButton10"),
                Button("ToolButton11", "Добавление стационарного тела (звезды)", "★", QColor(255, 200, 0),
                       [this] { AddBodyCommand(true); }),
                Button("ToolButton12", "Добавление подвижного тела (планеты)", "●", QColor(80, 160, 255),
                       [this] { AddBodyCommand(false); }),
                Button("ToolButton13", "Удаление тела", "−", red),
                Button("ToolButton39", "Генерирование массива тел", "∴", green, [this] { ShowGenerationDialog(); }),
                platform::ToolSeparator("ToolButton14"),
                Button("ToolButton23", "График силы между телами", "F", red),
                Button("ToolButton24", "График скорости тела", "V", blue),
                Button("ToolButton25", "График расстояния между телами", "R", green),
                Button("ToolButton26", "График энергии тела", "E", ink),
                Button("ToolButton45", "Статистика столкновений", "Σ", ink, [this] { ShowCollisionLog(); }),
                Button("ToolButton46", "Список планет", "≡", ink, [this] { ShowBodyList(); }),
                platform::ToolSeparator("ToolButton22"),
                Button("ToolButton30", "Информация о программе", "?", blue, [this] { ShowAbout(); }),
            };
        case 3:
            // LineTol goes round through (LineTol + 1) % 3, so 0, 1, 2 and then 0 again. The grid
            // buttons work in opposite pairs: the factors 0.5 and 2 undo each other for the step
            // and the polar circles, while the radial lines change by +1 and -1 instead of by a
            // factor.
            return {
                Button("ToolButton19", "Только тела (без траекторий)", "•", ink, [this] { SetDrawType(1, true); }),
                Button("ToolButton20", "Только траектории (без тел)", "∿", ink, [this] { SetDrawType(2, true); }),
                Button("ToolButton21", "Тела с траекториями", "∿•", ink, [this] { SetDrawType(3, true); }),
                Button("ToolButton37", "Удалить траектории", "∿✕", red, [this] { DeleteTrajectories(true); }),
                Button("ToolButton43", "Изменение толщины траекторий", "≣", ink,
                       [this] { SetLineTol((S().LineTol + 1) % 3); }),
                Button("ToolButton40", "Вектора скоростей планет", "→", red, [this] { ToggleVelocityVectors(); }),
                Button("ToolButton44", "Обращение цветов", "◐", ink, [this] { InvertColours(); }),
                platform::ToolSeparator("ToolButton68"),
                Button("ToolButton69", "Заданные постоянные цвета планет", "●", yellow, [this] { SetColourMode(1); }),
                Button("ToolButton70", "Цвета планет определяются по их массе", "m", red, [this] { SetColourMode(2); }),
                Button("ToolButton71", "Радиус планет прямо пропорционален их массе", "R~m", ink,
                       [this] { SetColourMode(3); }),
                Button("ToolButton72", "Цвета планет определяются по их скорости", "v", red,
                       [this] { SetColourMode(4); }),
                Button("ToolButton74", "Радиус планет определяется по атрибуту \"Видимый радиус\"", "Rv", ink,
                       [this] { SetRadiusMode(1); }),
                Button("ToolButton75", "Планеты отображаются истинным радиусом", "R", ink,
                       [this] { SetRadiusMode(2); }),
                Button("ToolButton85", "Растянуть палитру на весь диапазон значений", "↕", ink,
                       [this] { StretchPalette(); }),
                Button("ToolButton86", "Показать/Убрать цветовую палитру", "▤", red, [this] { TogglePaletteScale(); }),
                platform::ToolSeparator("ToolButton59"),
                Button("ToolButton36", "Оси и линии координат", "#", blue, [this] { CycleAxesButton(); }),
                Button("ToolButton60", "Декартова система координат", "xy", blue, [this] { SetGridType(1); }),
                Button("ToolButton61", "Полярная система координат", "rφ", blue, [this] { SetGridType(2); }),
                Button("ToolButton63", "Сгустить сетку декартовых координат", "#+", ink,
                       [this] { ChangeGridStep(0.5); }),
                Button("ToolButton64", "Разредить сетку декартовых координат", "#−", ink,
                       [this] { ChangeGridStep(2); }),
                Button("ToolButton66", "Сгустить круговые линии сетки полярных координат", "◎+", ink,
                       [this] { ChangePolarRadius(0.5); }),
                Button("ToolButton67", "Разредить круговые линии сетки полярных координат", "◎−", ink,
                       [this] { ChangePolarRadius(2); }),
                Button("ToolButton78", "Сгустить радиальные линии сетки полярных координат", "✳+", ink,
                       [this] { ChangePolarRays(1); }),
                Button("ToolButton79", "Разредить радиальные линии сетки полярных координат", "✳−", ink,
                       [this] { ChangePolarRays(-1); }),
                Button("ToolButton57", "Прикрепить сетку координат к пространству", "#S", ink,
                       [this] { SetGridAttachment(true); }),
                Button("ToolButton58", "Прикрепить сетку координат к неинерц. сис. отсчета", "#F", red,
                       [this] { SetGridAttachment(false); }),
                platform::ToolSeparator("ToolButton76"),
                Button("ToolButton77", "Поставить центр координат в середину окна", "⊕", blue,
                       [this] { GoToCentre(); }),
                Button("ToolButton80", "Перейти к неинерциальной системе отсчета...", "⊙→", red,
                       [this] { ChooseReferenceBody(); }),
                Button("ToolButton81", "Вернуться к инерциальной системе отсчета", "→⊕", ink,
                       [this] { BackToInertial(); }),
                Button("ToolButton83", "Показать имена тел", "Aa", ink, [this] { ShowNames(); }),
                Button("ToolButton9", "Показать всю область", "⤢", ink, [this] { ShowAll(); }),
            };
        case 2:
            return {
                Button("ToolButton47", "Дополнительное окно", "+□", ink, [this] { AddAdditionalForm(false, 1); }),
                platform::ToolSeparator("ToolButton34"),
                Button("ToolButton35", "Открыть записанные данные движения", "▶F", ink),
                Button("ToolButton41", "Сохранить записанные данные движения", "S▶", blue),
                Button("ToolButton49", "Начать запись данных движения", "●", red),
                Button("ToolButton50", "Остановить запись данных движения", "■", ink),
                Button("ToolButton51", "Воспроизвести запись движения", "▶", green),
                Button("ToolButton52", "Приостановить воспроизведение движения", "❚❚", blue),
                Button("ToolButton54", "Закончить воспроизведение движения", "■", red),
                Button("ToolButton48", "Удалить запись", "✕", red),
                platform::ToolSeparator("ToolButton89"),
                Button("ToolButton87", "Режим отображения тел для расчета", "C", ink),
                Button("ToolButton88", "Режим отображения записанного движения тел", "R", ink),
            };
        case 4:
            // The first item is built by a lambda called on the spot, because its Glyph has to be
            // set after Button has returned and before the item enters the list.
            return {
                [this] {
                    // The mark is empty because the stopwatch is painted by the Glyph function
                    // below.
                    TToolItem t = Button("ToolButton38", "Частота отрисовки (скорость движения тел)", "", g::kInk,
                                         [this] { ShowDrawPeriodDialog(); });
                    t.Glyph = [](QPainter& p) { platform::DrawStopwatchGlyph(p); };
                    return t;
                }(),
                Button("ToolButton93", "Увеличить видимую скорость движения (редкая отрисовка)", "»", green,
                       [this] { ChangeDrawPeriodButton(true); }),
                Button("ToolButton94", "Уменьшить видимую скорость движения (частая отрисовка)", "«", red,
                       [this] { ChangeDrawPeriodButton(false); }),
            };
        default:
            // The plane has no projections: the left column stays empty.
            return {};
    }
}

// The helpers fill the same layout one after another, so the order of the calls is the order in
// which their entries reach it. Moving a call moves its menus.
platform::TMenuLayout TForm1::MenuLayout() {
    platform::TMenuLayout m;
    AddFileMenuHead(m);
    m.Item("N1", "N61", QStringLiteral("Выход"), Act([this] { close(); }));

    AddBodyMenus(m);
    AddViewMenuHead(m, 1);
    AddDrawMenuItems(m);

    // These are the same commands as ToolButton45 and ToolButton46 of the first bar, so the menu
    // and the buttons open the same windows.
    AddAnalysisMenu(m, Act([this] { ShowCollisionLog(); }), Act([this] { ShowBodyList(); }));
    AddColourMenu(m);
    AddRecordingMenu(m);
    AddGravityHelpMenu(m, 83);
    return m;
}

std::string TForm1::SystemExtension() const { return plane::kSystemExtension; }

std::string TForm1::RecordingExtension() const { return plane::kRecordExtension; }

// Nothing is caught here, so an exception thrown while loading goes on to the caller; the same
// holds for SaveSystemFile.
void TForm1::LoadSystemFile(TPlaneSystem& system, const std::filesystem::path& file) {
    gravitation::Load(system, file);
}

void TForm1::SaveSystemFile(const TPlaneSystem& system, const std::filesystem::path& file) {
    gravitation::Save(system, file);
}

// Returns a copy of the shared table, so changes made to the result do not reach PlanePresets().
std::vector<gravitation::TPreset<gravitation::TGravityPlane>> TForm1::MakePresets() { return plane::PlanePresets(); }

// The main picture is built over the form's own View and System.
std::unique_ptr<TForm1::PictureType> TForm1::MakePicture() { return std::make_unique<TPlanePicture>(View, System); }

// Takes the geometry of another window but the same System, so a further view shows the bodies of
// the main one from its own position and scale.
std::unique_ptr<TForm1::PictureType> TForm1::MakeViewPicture(gravitation::TViewGeometry& view) {
    return std::make_unique<TPlanePicture>(view, System);
}

namespace {

// A further view in the XY plane: the shared view without its projection,
// principal-plane and rotation buttons.
class TPlaneAdditionalForm : public gravitation::TAdditionalForm {
public:
    using TAdditionalForm::TAdditionalForm;

protected:
    // Starts from the shared view's full button list and takes out what the plane has no use for,
    // so buttons added to the shared view appear here too unless their number falls in the removed
    // set.
    platform::TToolLayout Layout(int bar) override {
        platform::TToolLayout items = TAdditionalForm::Layout(bar);
        std::erase_if(items, [](const TToolItem& t) {
            // Names without the prefix are kept, and they must leave before std::stoi, which
            // throws when no digit comes first.
            if (t.Name.rfind("ToolButton", 0) != 0) return false;
            // The prefix is 10 characters long, so "ToolButton46" leaves "46". Names with the
            // prefix need a number right after it.
            const int k = std::stoi(t.Name.substr(10));
            // Both ends of the range are included: 44, 46 and 57 are removed, while 45 and 58
            // stay.
            return k == 44 || (k >= 46 && k <= 57);
        });
        return items;
    }
};

}  // namespace

std::unique_ptr<gravitation::TAdditionalForm> TForm1::MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                         gravitation::TViewGeometry& view, int number) {
    // The picture is moved on to the new form, so the pointer given to this method is empty
    // afterwards.
    return std::make_unique<TPlaneAdditionalForm>(std::move(picture), view, number);
}

// The shared set-up runs first, because the dialogs below are used without a test and must exist
// by then. The first open and save dialogs serve system files, the second pair recordings.
void TForm1::SetInitialControls() {
    TPlaneFrame::SetInitialControls();
    OpenDialog1->SetFilter(plane::kSystemFilter);
    SaveDialog1->SetFilter(plane::kSystemFilter);
    OpenDialog2->SetFilter(plane::kRecordFilter);
    SaveDialog2->SetFilter(plane::kRecordFilter);
    // No projections: the column of their buttons is not shown.
    if (ToolBar5) ToolBar5->setVisible(false);
}

void TForm1::SelectLanguage() {
    if (languageChosen_) return;
    // Set before the work starts, so a nested call, for instance from a repaint caused by the new
    // texts, returns at once.
    languageChosen_ = true;
    // Calling an empty std::function throws, so a cleared LanguageSource is tested first and
    // counts as no English texts.
    const std::optional<TEnglishTexts> english = LanguageSource ? LanguageSource() : std::nullopt;
    // What counts is that texts were returned, not how many: an answer with two empty lists still
    // makes the program English.
    TypeLanguage_English = english.has_value();
    if (english) LoadEnglishCaptions(*english);
}

void TForm1::LoadEnglishCaptions(const TEnglishTexts& texts) {
    // Set here as well as in SelectLanguage, so that the window caption below comes out in English
    // when this method is called directly.
    TypeLanguage_English = true;
    // Entries may be null for dialogs that do not exist; the loop below tests each before asking
    // for its name.
    QWidget* windows[] = {PlanetForm.get(), ChoicePlanetForm.get(), OperatioForm.get()};
    for (const TWindowText& t : texts.Fixed) {
        const QString text = QString::fromStdString(t.Text);
        // The main window's caption keeps the open file's name after it.
        if (t.Window == "Form1") continue;
        // The start hint's three lines, Label14 to Label16, are the panel's hint lines in order.
        if (t.Window == "OperatioForm" &&
            (t.Control == "Label14" || t.Control == "Label15" || t.Control == "Label16")) {
            // The last digit gives the index: '4' - '4' is 0 for Label14, 1 for Label15 and 2 for
            // Label16.
            const std::size_t k = static_cast<std::size_t>(t.Control.back() - '4');
            if (k < OperatioForm->HintLines.size()) {
                OperatioForm->HintLines[k]->setText(text);
                OperatioForm->HintLines[k]->adjustSize();
            }
            // These three are finished even when the panel has fewer hint lines; they are not
            // looked up by control name as well.
            continue;
        }
        for (QWidget* w : windows)
            if (w && w->objectName() == QString::fromStdString(t.Window)) SetControlText(w, t.Control, t.Item, text);
    }
    // The panel takes the size its new texts need.
    platform::FitToContent(OperatioForm.get(), 14);
    // Built anew now that the language flag is set. Without an open file the empty name gives the
    // bare program caption.
    setWindowTitle(WindowCaption(RegionNameActive ? RegionName.string() : std::string()));
    for (const auto& [name, text] : texts.List) {
        const QString q = QString::fromStdString(text);
        // A tool button is tried first, and the name is looked up among the menu items only if
        // there is none. A name found in neither place is passed over.
        if (auto* b = qobject_cast<QToolButton*>(Tool(name))) {
            b->setToolTip(q);
            b->setText(q);
        } else if (QAction* a = Menu(name)) {
            // A separator stays one only with "-"; any other text makes it an item.
            if (a->isSeparator() && text != "-") a->setSeparator(false);
            // An entry of "-" leaves a separator as it is, and an item that has just stopped being
            // one gets its text here.
            if (!a->isSeparator()) a->setText(q);
        }
    }
}

void TForm1::paintEvent(QPaintEvent* event) {
    // Comes before the frame's own painting, so the first picture is laid out with the final
    // texts. While the form is not ready the choice is put off to a later paint, as long as
    // FirstPaint still holds.
    if (FirstPaint && ready_) SelectLanguage();
    TPlaneFrame::paintEvent(event);
}

}  // namespace gravplane
