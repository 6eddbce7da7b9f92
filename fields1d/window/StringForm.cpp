/*
 * Builds the vibrating string's window, its value dialogs and its start panel, and turns the
 * user's choices into starting shapes of the string. There are three ways to a shape: a preset
 * link calls the model at once, a sine command asks for a count and a value first, and a mouse
 * mode waits for a click on the graph and then asks for a value. Each ends in DrawPicture. The
 * dialogs are kept and reused, so callers clear EnterValue before opening one and test it
 * afterwards.
 */
#include "fields1d/window/StringForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace calstring {

using namespace fields1d;
using platform::ConnectValueButtons;
using platform::FillBackground;
using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::StyleLabel;
namespace g = platform::glyph;

namespace {

// Pictures of the profile buttons.
void SineGlyph(QPainter& p, int halfWaves, const QColor& c) {
    g::Pen(p, c);
    QPainterPath path;
    path.moveTo(2, 10);
    // The 16 steps from x = 2 to x = 18 span the given number of half waves about y = 10. With one
    // half wave, x = 10 gives a sine of 1 and y = 4, the top, as y grows downwards; with three it
    // gives -1 and y = 16.
    for (int x = 2; x <= 18; ++x) path.lineTo(x, 10 - 6 * std::sin((x - 2) * halfWaves * 3.14159 / 16));
    p.drawPath(path);
}
}  // namespace

// ---------------------------------------------------------------- dialogs

TParametersForm::TParametersForm(QWidget* parent)
    : fields1d::TParametersForm({{"Длина, м", &TGeneralValues::Dlina}, {"Упругость", &TGeneralValues::Lambda}}, 330,
                                190, parent) {}

TValueForm::TValueForm(QWidget* parent)
    : TOneValueForm("ValueForm", QStringLiteral("Значение"), 240, QStringLiteral("Значение"), 100, parent) {
    // The flag goes along with the buttons; ValueModeClick reads it after the dialog closes to
    // tell Ok from Cancel.
    ConnectValueButtons(this, Button1, Button2, EnterValue);
}

TNumberExtrForm::TNumberExtrForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NumberExtrForm"));
    setWindowTitle(QStringLiteral("Задание синусоидального распределения"));
    setFixedSize(320, 130);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество экстремумов"), 12, 16);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("1"), 190, 14, 90);
    // Squeezed to 18 pixels beside Edit1, so that just its arrows serve. The count itself is shown
    // in Edit1.
    UpDown1 = Named(new QSpinBox(this), "UpDown1");
    UpDown1->setRange(1, 20);
    UpDown1->setValue(1);
    UpDown1->setGeometry(282, 14, 18, 21);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The link runs one way, from the arrows to Edit1, and SineCommand reads Edit1. It is made
    // after setValue(1), which therefore writes nothing; that is why Edit1 is given its "1" when
    // it is made.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Edit1->setText(QString::number(v)); });
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Значение экстремума"), 12, 50);
    Edit2 = MakeEdit(this, "Edit2", QString(), 190, 48, 110);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 70, 90);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 170, 90);
    ConnectValueButtons(this, Button1, Button2, EnterValue);
}

// ---------------------------------------------------------------- start panel

TOperationForm::TOperationForm(TForm1& main, QWidget* parent) : QWidget(parent, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("Для начала работы"));
    FillBackground(this, 0xF0E6B9);
    const char* lines[] = {"В начальный момент времени струна",   "(синий график) находится в состоянии",
                           "покоя. Для начала моделрования ",     "струну необходимо отклонить от",
                           "равновесного состояния. Для задания", "используются кнопки:"};
    // y is the next free line of the panel and is carried from block to block. The six lines stand
    // at 10 to 100 and leave y at 118; the pictures stand at 122, the next text starts at 152 and
    // the presets at 212. A line added above moves all that follows.
    int y = 10;
    for (int k = 0; k < 6; ++k, y += 18) {
        const std::string name = "Label" + std::to_string(k + 1);
        StyleLabel(MakeLabel(this, name.c_str(), QString::fromUtf8(lines[k]), 10, y), Qt::blue, true, false);
    }
    // The pictures of the five profile buttons.
    const std::vector<std::function<void(QPainter&)>> pictures = {
        [](QPainter& p) { g::Box(p, QRectF(3, 8, 14, 6), g::kInk, g::kYellow); },
        [](QPainter& p) { SineGlyph(p, 1, g::kBlue); },
        [](QPainter& p) {
            g::Pen(p, g::kBlue);
            p.drawPolyline(QPolygonF({{2, 16}, {10, 4}, {18, 16}}));
        },
        [](QPainter& p) { SineGlyph(p, 3, g::kBlue); }, [](QPainter& p) { SineGlyph(p, 3, g::kGreen); }};
    for (int k = 0; k < 5; ++k) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        img->setPixmap(platform::GlyphIcon(pictures[k]).pixmap(20, 20));
        img->setGeometry(20 + 30 * k, y + 4, 20, 20);
    }
    y += 34;
    const char* more[] = {"Также можно воспользоваться ", "готовыми начальными натяжениями", "струны:"};
    for (int k = 0; k < 3; ++k, y += 18) {
        const std::string name = "Label" + std::to_string(k + 7);
        StyleLabel(MakeLabel(this, name.c_str(), QString::fromUtf8(more[k]), 10, y), Qt::blue, true, false);
    }
    const char* presets[] = {"Одиночное синусоидальное отклонение", "Смещенное синусоидальное отклонение",
                             "Двойное синусоидальное отклонение",   "Комплексное синусоидальное отклонение",
                             "Локальное синусоидальное отклонение", "Прямое отклонение"};
    y += 6;
    // The order of the texts is the order of the cases in ApplyPreset, so both must change
    // together. k is copied into the handler, which runs after the loop is over. The names run
    // from Label10 to Label15.
    for (int k = 0; k < 6; ++k, y += 24) {
        auto* l = new platform::TClickLabel(QString::fromUtf8(presets[k]), this);
        l->setObjectName(QStringLiteral("Label%1").arg(10 + k));
        l->move(10, y);
        l->MakeLink();
        StyleLabel(l, platform::ToQColor(0x923AFF), false, true);
        l->OnClick = [this, k] { ApplyPreset(k); };
        Presets.push_back(l);
    }
    y += 10;
    // The names are out of step with the reading order: Label18 is the first line of the hint,
    // Label16 the second and Label17 the third.
    Label18 = MakeLabel(this, "Label18", QStringLiteral("Теперь можно запустить "), 10, y);
    Label16 = MakeLabel(this, "Label16", QStringLiteral("колебания струны,"), 10, y + 18);
    Label17 = MakeLabel(this, "Label17", QStringLiteral("нажав на кнопку пуска: "), 10, y + 36);
    Image6 = new QLabel(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPixmap(
        platform::GlyphIcon([](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); }).pixmap(20, 20));
    Image6->setGeometry(200, y + 34, 20, 20);
    // Children hidden explicitly stay hidden when the panel itself is shown, so the hint waits
    // until ShowStartHint shows its parts one by one.
    for (QLabel* l : {Label16, Label17, Label18}) {
        StyleLabel(l, QColor(0, 128, 0), true, false);
        l->hide();
    }
    Image6->hide();
    platform::FitToContent(this);
}

// Puts one prepared shape into the model, redraws the main window's graph and then shows the hint
// that the string can be started. Values outside 0 to 4 take the last preset, the straight one.
void TOperationForm::ApplyPreset(int k) {
    TStringModel& m = main_.M;
    // Before the first painting a click gives neither a shape nor the hint.
    if (main_.FirstPaint) return;
    const int n = m.NumberX;
    // The arguments match those the dialogs supply: DistributionLength1 takes value, points and
    // count, so preset 2 is a sine of value 1 with two extrema. Preset 3 needs its calls in this
    // order, as the first sets the sine and the second adds a finer one of value 0.2 and count 8
    // to it. Presets 1 and 5 do what a mouse click would, at 0.75 and 0.5 of the width.
    switch (k) {
        case 0:
            m.DistributionLength1(1, n, 1);
            break;
        case 1:
            m.DistributionLength2(1, 0.75L, n);
            break;
        case 2:
            m.DistributionLength1(1, n, 2);
            break;
        case 3:
            m.DistributionLength1(1, n, 1);
            m.AdditionalDistributionLength1(0.2L, n, 8);
            break;
        case 4:
            m.Distribution2(1, 0, 0.25L, 0.75L, n);
            break;
        default:
            m.DistributionLength3(1, 0.5L, n);
            break;
    }
    main_.DrawPicture();
    ShowStartHint();
}

void TOperationForm::ShowStartHint() {
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label17, Label18, Image6}) w->show();
}

// ---------------------------------------------------------------- main window

TForm1::TForm1(QWidget* parent)
    : TFieldForm(M,
                 {.Caption = QStringLiteral("Quorvane  Колебание струны"),
                  .SymmetricSurface = true,
                  .CurveColor = StringCurveColor,
                  .DrawPeriodHint = QStringLiteral("Период обновления графика"),
                  .ProbeGlyph =
                      [](QPainter& p) {
                          g::Pen(p, g::kRed);
                          p.drawLine(QPointF(10, 2), QPointF(10, 18));
                          SineGlyph(p, 1, g::kBlue);
                      },
                  .HistoryPeriod = 500,
                  .DistributionCaption = QStringLiteral("Локальное возмущение струны"),
                  .DistributionType = QStringLiteral("Тип возмущения:"),
                  .DistributionValue = QStringLiteral("Предельное значение:"),
                  .About = {"Колебания ", "струны"}},
                 parent) {
    resize(679, 621);
}

// The first two buttons enter a mouse mode and act on a later click; the last two open the count
// dialog at once, blue to replace the shape and green to add to it. Their hints are left empty
// here, and BuildEndGroups gives them names for screen readers.
std::vector<platform::TToolItem> TForm1::ProfileTools() {
    return {
        ToolItem(
            "ToolButton14", QString(), [](QPainter& p) { SineGlyph(p, 1, g::kBlue); }, [this] { ChooseSineMode(); }),
        ToolItem(
            "ToolButton18", QString(),
            [](QPainter& p) {
                g::Pen(p, g::kBlue);
                p.drawPolyline(QPolygonF({{2, 16}, {10, 4}, {18, 16}}));
            },
            [this] { ChooseTriangleMode(); }),
        ToolItem(
            "ToolButton19", QString(), [](QPainter& p) { SineGlyph(p, 3, g::kBlue); }, [this] { SineCommand(false); }),
        ToolItem(
            "ToolButton16", QString(), [](QPainter& p) { SineGlyph(p, 3, g::kGreen); }, [this] { SineCommand(true); }),
    };
}

void TForm1::BuildEndGroups() {
    // The tool bar stands by now. Its profile buttons show no hint; screen
    // readers still call them by what they do.
    const std::pair<const char*, QString> spoken[] = {
        {"ToolButton14", QStringLiteral("Синусоидальное возмущение мышью")},
        {"ToolButton18", QStringLiteral("Треугольное возмущение мышью")},
        {"ToolButton19", QStringLiteral("Задать синусоиду из нескольких полуволн")},
        {"ToolButton16", QStringLiteral("Добавить синусоиду из нескольких полуволн")}};
    // A button that Tool does not find is passed over.
    for (const auto& [name, text] : spoken)
        if (QWidget* b = Tool(name)) b->setAccessibleName(text);
    // The order matters to the other methods: item 0 is the fixed end, which ShowEndKind gives a
    // button, and item 1 the free end, which ReadEndKind tells by its index.
    const QStringList kinds = {QStringLiteral("Конец жестко прикреплен"), QStringLiteral("Конец свободен")};
    for (int end : {1, 2}) MakeEndGroup(end, 65, kinds, QRect(10, 26, 200, 22), QPoint(220, 24));
}

// Just the fixed end has something more to set, so a free end hides its button.
void TForm1::ShowEndKind(int end, int item) { (end == 1 ? Button1 : Button2)->setVisible(item == 0); }

void TForm1::MakeDialogs() {
    ParametersForm = std::make_unique<TParametersForm>();
    ValueForm = std::make_unique<TValueForm>();
    NumberExtrForm = std::make_unique<TNumberExtrForm>();
    // Owned by the main window as a tool window: it stays above it, so a
    // click on the main window never hides the presets.
    OperationForm = std::make_unique<TOperationForm>(*this, this);
}

// The history form's values are taken when they ask for saving; otherwise the base class decides.
// If Read throws, the assignment does not happen and h is judged by its default values.
THistoryValues TForm1::StartHistory() {
    THistoryValues h;
    RunGuarded([&] { h = HistoryForm->Read(); });
    return h.Save ? h : TFieldForm::StartHistory();
}

// The two items map to the first and last of the kinds the rod uses: a free end becomes 4,
// anything else 1. Value and Alfa are left as the caller set them.
void TForm1::ReadEndKind(int end, TEndValues& e) {
    e.Kind = (end == 1 ? ComboBox1 : ComboBox2)->currentIndex() == 1 ? 4 : 1;
}

// Lists the buttons that stay down while a mode lasts. ToolButton19 and ToolButton16 are missing
// because they run a command and hold no mode; a new mode button has to be added here.
void TForm1::ReleaseModeButtons() {
    SetToolDown("ToolButton3", false);
    SetToolDown("ToolButton14", false);
    SetToolDown("ToolButton18", false);
}

// ValueModeClick tests for this 2 to pick the sine, so the number must be the same in both places.
void TForm1::ChooseSineMode() { EnterMouseMode(2, "ToolButton14"); }

// Any mode but 2 gives the triangle in ValueModeClick, and this 4 relies on that.
void TForm1::ChooseTriangleMode() { EnterMouseMode(4, "ToolButton18"); }

// Finishes a mouse mode: the click at x fixes where the extremum lies, and the dialog asks how
// large it is. Ok with a readable number changes the shape and ends the mode; Cancel ends it with
// the shape unchanged.
void TForm1::ValueModeClick(int x) {
    // The dialog is reused, so without this an Ok from an earlier click would still count after a
    // Cancel.
    ValueForm->EnterValue = false;
    Exec(ValueForm.get());
    if (ValueForm->EnterValue) {
        Extended value = 0;
        // Caught here and not through RunGuarded, because a bad number has to leave the whole
        // method: going on would end the mode, and the user could not simply click again.
        try {
            value = platform::FieldFloat(ValueForm->Edit1);
        } catch (const std::exception& e) {
            // The profile stays and so does the mode.
            platform::ShowException(e);
            return;
        }
        // Fraction turns the click into a share of the width: a click three quarters along with
        // value 1 gives the same shape as the second preset.
        if (CursorType == 2)
            M.DistributionLength2(value, Fraction(x), M.NumberX);
        else
            M.DistributionLength3(value, Fraction(x), M.NumberX);
    }
    // Reached after Cancel as well, so the mode's button does not stay down.
    DrawPicture();
    CancelMouseMode();
}

// Ends any mouse mode before its other checks, so a waiting mode is dropped even if the dialog is
// then cancelled.
void TForm1::SineCommand(bool add) {
    CancelMouseMode();
    if (FirstPaint) return;
    NumberExtrForm->EnterValue = false;
    Exec(NumberExtrForm.get());
    if (!NumberExtrForm->EnterValue) return;
    // Both fields are read before the model is touched: if either text is no number, the old shape
    // stays whole and is not redrawn. A count of 3 with value 1 replaces the shape by a sine with
    // three extrema or, with add, lays that sine over it.
    RunGuarded([&] {
        const auto number = platform::FieldInt(NumberExtrForm->Edit1);
        const Extended value = platform::FieldFloat(NumberExtrForm->Edit2);
        if (add)
            M.AdditionalDistributionLength1(value, M.NumberX, static_cast<int>(number));
        else
            M.DistributionLength1(value, M.NumberX, static_cast<int>(number));
        DrawPicture();
    });
}

}  // namespace calstring
