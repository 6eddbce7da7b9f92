/*
 * Puts a line graph in its own window: a tool bar above, the chart's bitmap below. SetPole samples
 * the line into Chart, DrawPicture paints the bitmap and asks for a repaint, and the paint handler
 * copies the bitmap to the screen. Commands that concern several graphs go to the owner's Lines
 * under this window's NumberForm, while scale, thickness and saving are handled here. The dialog
 * in the second half writes the settings for periodic freezing into the window set as its Handle,
 * and AccumulateStep acts on them during a run.
 */
#include "solver/graphs/Grafic2dForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cctype>
#include <optional>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/graphs/GraphSource.h"
#include "solver/graphs/GraphWindows.h"
#include "solver/region/RegionManager.h"

namespace solver {

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Shared by the three whole-number fields of the dialog: steps, number of additions and fading
// period.
const char* const kBadCount = "Количество должно быть целым числом не меньше 1";

// The case is ignored, so "a.BMP" passes. The cast to unsigned char is needed because tolower is
// undefined for negative values, which bytes of non-Latin names can have.
bool EndsWithBmp(const std::string& s) {
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bmp";
}

}  // namespace

// ---------------------------------------------------------------- the window

TGrafic2dForm::TGrafic2dForm(TGraphWindows& owner, const TGraphQuantitySource& source, QWidget* parent)
    : QWidget(parent, Qt::Window), owner_(owner), source_(source) {
    setObjectName(QStringLiteral("Grafic2dForm"));
    setWindowTitle(QStringLiteral("Grafic2dForm"));
    resize(564, 440);
    // Comes before FitBitmap, which lays out ToolBar1 to find where the picture starts.
    BuildToolBar();
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Painting just copies the finished bitmap, so uncovering the window does not draw the chart
    // again.
    PaintBox1->OnPaint = [this](QPainter& p) {
        if (!Chart.b.isNull()) p.drawImage(0, 0, Chart.b);
    };
    // Mouse events of the paint box reach eventFilter through this, which turns them into scale
    // drags.
    PaintBox1->installEventFilter(this);
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1",
                                           "Файлы точечных рисунков *.bmp|*.bmp", this);
    // Qt holds back the resize event of a hidden window until it is shown, so the first bitmap
    // gets its size here.
    FitBitmap();
}

TGrafic2dForm::~TGrafic2dForm() = default;

// Works in two passes: the layout creates the buttons and fills built_, then actions are bound by
// the same names. A renamed tool has to be changed in both passes and in ShowPins.
void TGrafic2dForm::BuildToolBar() {
    using platform::glyph::kBlue;
    using platform::glyph::kGreen;
    using platform::glyph::kInk;
    using platform::glyph::kRed;
    // The code given here has to agree with the one passed to QuantityButton in the binding below,
    // for example 3 for ToolButton3.
    const auto quantity = [this](const char* name, int code, std::string hint, std::string mark) {
        return QuantityToolItem(source_, name, code, std::move(hint), std::move(mark));
    };
    platform::TToolLayout layout = {
        platform::MarkToolItem("ToolButton19", "Закрепление графика к текущему сечению", "S", kBlue, true),
        platform::MarkToolItem("ToolButton18", "Закрепление графика к текущему параметру", "Q", kBlue, true),
        platform::MarkToolItem("ToolButton1", "Закрепление графика к линии сечения", "L", kBlue, true),
        platform::MarkToolItem("ToolButton15", "Закрепление графика к области перетаскивания", "R", kBlue, true),
        platform::ToolSeparator("ToolButton14"),
        platform::MarkToolItem("ToolButton2", "Растянуть границы графика", "↕", kInk),
        quantity("ToolButton3", 3, "Добавить график давления", "P"),
        quantity("ToolButton4", 6, "Добавить график модуля скорости", "|V|"),
        quantity("ToolButton5", 4, "Добавить график плотности", "ρ"),
        quantity("ToolButton6", 2, "Добавить график температуры", "T"),
        quantity("ToolButton20", 0, "Добавить график проекции скорости", "Vx"),
        platform::MarkToolItem("ToolButton7", "Заморозить график", "❄", kBlue),
        platform::MarkToolItem("ToolButton13", "Восстановить эволюцию графика", "▶", kRed),
        platform::MarkToolItem("ToolButton8", "Добавить замороженный график", "+❄", kBlue),
        platform::MarkToolItem("ToolButton9", "Добавить замороженный график в текущее окно", "≡", kBlue),
        platform::MarkToolItem("ToolButton10", "Единый масштаб графиков", "=", kInk),
        platform::MarkToolItem("ToolButton11", "Отобразить область графика", "▭", kRed),
        platform::MarkToolItem("ToolButton12", "Сохранить картинку", "bmp", kInk),
        platform::ToolSeparator("ToolButton16"),
        platform::MarkToolItem("ToolButton21", "Добавление / замена графиков", "+/⇄", kInk, true),
        platform::MarkToolItem("ToolButton17", "Двойная толщина", "▬", kInk, true),
        platform::MarkToolItem("ToolButton22", "Периодическое добавление замороженных графиков", "⟳", kBlue, true),
    };
    // An item that comes back without a name gets no button, which is why Button can return null
    // for a tool listed above.
    std::erase_if(layout, [](const platform::TToolItem& item) { return item.Name.empty(); });
    ToolBar1 = new platform::TToolPanel(false, this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    platform::BuildToolPanel(*ToolBar1, layout, commands_, built_);
    const auto bind = [this](const char* name, std::function<void()> f) { commands_.Bind(name, std::move(f)); };
    bind("ToolButton19", [this] { TogglePin(TGraficPin::CurrentSection); });
    bind("ToolButton18", [this] { TogglePin(TGraficPin::Parameter); });
    bind("ToolButton1", [this] { TogglePin(TGraficPin::LineSection); });
    bind("ToolButton15", [this] { TogglePin(TGraficPin::GraficRegion); });
    // Fitting changes the bounds, so the labels are drawn anew along with the plot.
    bind("ToolButton2", [this] {
        Chart.StretchBounds();
        DrawPicture(true);
    });
    bind("ToolButton3", [this] { QuantityButton(3); });
    bind("ToolButton4", [this] { QuantityButton(6); });
    bind("ToolButton5", [this] { QuantityButton(4); });
    bind("ToolButton6", [this] { QuantityButton(2); });
    // Unlike the other quantities this one has no fixed code to send; the owner's chooser is
    // opened instead.
    bind("ToolButton20", [this] { owner_.ShowProjectionChooser(this); });
    bind("ToolButton7", [this] { Freeze(); });
    bind("ToolButton13", [this] { RestoreEvolution(); });
    bind("ToolButton8", [this] { owner_.Lines.AddDublicateStopForm(NumberForm); });
    bind("ToolButton9", [this] { AddToScalarPole(); });
    bind("ToolButton10", [this] { owner_.Lines.SendParametersToAllForms(NumberForm); });
    bind("ToolButton11", [this] { owner_.ShowRegion(false, NumberForm); });
    // A cancelled dialog saves nothing. A failed save has already been reported by SavePicture, so
    // its result is not used here.
    bind("ToolButton12", [this] {
        if (SaveDialog1->Execute(this)) SavePicture(SaveDialog1->FileName().string());
    });
    bind("ToolButton21", [this] {
        ReplaceParameter = !ReplaceParameter;
        // A click has already toggled the checkable button by itself; setting it from the flag
        // keeps the two in step.
        Button("ToolButton21")->setChecked(ReplaceParameter);
    });
    bind("ToolButton17", [this] {
        // Switches between 1 and 2. The width is part of the chart's background key, so the frozen
        // curves are redrawn with it too.
        Chart.LineTol = Chart.LineTol == 1 ? 2 : 1;
        Button("ToolButton17")->setChecked(Chart.LineTol == 2);
        DrawPicture(true);
    });
    bind("ToolButton22", [this] { TogglePeriodicAdding(); });
}

// Null when no button of that name was built or the widget is not a QToolButton.
QToolButton* TGrafic2dForm::Button(const std::string& name) const {
    const auto it = built_.find(name);
    return it == built_.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
}

std::string TGrafic2dForm::CaptionText() const { return windowTitle().toStdString(); }

void TGrafic2dForm::SetCaptionText(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TGrafic2dForm::ChangeSectionInCaption(int sect, int sectnum) {
    SetCaptionText(CaptionWithSection(CaptionText(), LengthGeneralName, sect, sectnum));
}

// Samples without drawing: the window shows the new curve after a later DrawPicture or ShowGraph.
// Whether the scale is fitted afresh depends on Chart.Repeated, which closing the window resets.
void TGrafic2dForm::SetPole(int x1, int y1, int x2, int y2, int CurrentSection, int SectionNum, int TypePar) {
    Chart.TakeSamples(SampleLine(source_, x1, y1, x2, y2, CurrentSection, SectionNum, TypePar));
}

void TGrafic2dForm::FitBitmap() {
    // Laid out at the window's width: rows measured at the bar's old width
    // left the wrapped tools under the picture.
    const int top = ToolBar1->LayAcross(0, 0, width(), platform::TToolPanel::kButtonHeight);
    // A tool bar that wraps to more than the window's height would leave nothing for the picture,
    // so one pixel row is kept.
    PaintBox1->setGeometry(0, top, width(), std::max(height() - top, 1));
    // A changed size leaves the bitmap blank, so whoever calls this has to draw afterwards, as
    // resizeEvent does.
    Chart.Resize(PaintBox1->width(), PaintBox1->height());
}

// update() queues the repaint, so several drawings in a row may reach the screen as one.
void TGrafic2dForm::DrawPicture(bool NewLegend) {
    Chart.DrawPicture(NewLegend);
    PaintBox1->update();
}

// The parameter has no effect. A window already visible is redrawn in place without being raised;
// FocusGraph does that.
void TGrafic2dForm::ShowGraph(bool) {
    if (!isVisible()) show();
    // Drawn once after each sampling, with the labels: the scale may have
    // been set from outside (a common scale, a frozen copy).
    DrawPicture(true);
    ShowPins();
}

// A hidden window stays hidden: this brings forward what is open and does not reopen a closed
// graph.
void TGrafic2dForm::FocusGraph() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

// The buttons mirror state held elsewhere: the pins in the owner's Lines, the periodic adding in
// AutoAddingGrafics. Call it after either changes, or a button shows its own toggled state
// instead.
void TGrafic2dForm::ShowPins() {
    const TGraficSlots& s = owner_.Lines;
    const std::pair<const char*, TGraficPin> pins[] = {{"ToolButton19", TGraficPin::CurrentSection},
                                                       {"ToolButton18", TGraficPin::Parameter},
                                                       {"ToolButton1", TGraficPin::LineSection},
                                                       {"ToolButton15", TGraficPin::GraficRegion}};
    for (const auto& [name, pin] : pins)
        if (QToolButton* b = Button(name)) b->setChecked(s.Pinned(NumberForm, pin));
    if (QToolButton* b = Button("ToolButton22")) b->setChecked(AutoAddingGrafics);
}

void TGrafic2dForm::TogglePin(TGraficPin pin) {
    // Lines holds the pin, and the buttons are then read back from it, so they show what was
    // stored and not merely what was clicked.
    owner_.Lines.TogglePin(NumberForm, pin);
    ShowPins();
}

void TGrafic2dForm::QuantityButton(int code) {
    const int current = owner_.Lines.Slot(NumberForm).TpPar;
    // Asking for the quantity already shown does nothing. Code 6 counts as shown when the slot has
    // 1 as well, so no second graph is opened for it.
    if (current == code || (code == 6 && current == 1)) return;
    // ToolButton21 sets this flag: with it on, the window changes its quantity; with it off, a
    // further graph is added.
    if (ReplaceParameter)
        owner_.Lines.ChangeParameterForm(NumberForm, code);
    else
        owner_.Lines.AddParameterForm(NumberForm, code);
}

void TGrafic2dForm::Freeze() {
    // Leaves before BaseCaption is touched, so a slot that is not active keeps the caption saved
    // earlier.
    if (!owner_.Lines.Slot(NumberForm).ActiveSolver) return;
    // Taken before the slots freeze the graph, so it holds the caption as it stood until then.
    BaseCaption = CaptionText();
    owner_.Lines.Freeze(NumberForm);
    // Freezing does not change the scale, so the plot area is enough and the labels stay.
    DrawPicture(false);
}

void TGrafic2dForm::RestoreEvolution() { owner_.Lines.RestoreEvolution(NumberForm); }

bool TGrafic2dForm::SavePicture(const std::string& fileName) {
    // The ending is added, not exchanged: "run.png" is saved as "run.png.bmp", and "run.BMP" keeps
    // its name.
    const std::string name = EndsWithBmp(fileName) ? fileName : fileName + ".bmp";
    try {
        platform::SaveBitmapFile(Chart.b, name);
    } catch (const platform::RuntimeError& e) {
        platform::ShowException(e);
        return false;
    }
    return true;
}

void TGrafic2dForm::TogglePeriodicAdding() {
    // Switching off needs no questions, so the dialog opens on the way to switching on.
    if (AutoAddingGrafics) {
        AutoAddingGrafics = false;
        ShowPins();
        return;
    }
    TParAddGraficsToGrafic2dForm& d = owner_.AddingDialog();
    // Set before exec(), because the Ok button reads its starting values from Handle and writes
    // the settings back to it. The owner hands out the dialog, so an earlier Handle may be another
    // window.
    d.Handle = this;
    const QRect g = geometry();
    d.move(g.left() + g.width() / 2 - d.width() / 2, g.top() + g.height() / 2 - d.height() / 2);
    d.exec();
    // After a cancel AutoAddingGrafics is still false, and this releases the button that the click
    // had pressed.
    ShowPins();
}

// Expected once per step of a run: adds the current curve to the frozen ones when the step number
// is a multiple of the period.
void TGrafic2dForm::AccumulateStep(int NumberStep, Extended dt) {
    if (!AutoAddingGrafics) return;
    if (PeriodAddingGrafics < 1 && TimePeriodAddingGrafics > 0 && dt > 0) {
        // A period below 1 means that a time interval was given. An interval of 0.01 with dt
        // 0.0004 becomes 25 steps. The result is stored, so later changes of dt do not alter it
        // until the dialog sets the period back to 0.
        const Extended steps = TimePeriodAddingGrafics / dt;
        // Held between 1 and a billion: 0 would read as not yet converted, and a larger quotient
        // might not fit an int.
        PeriodAddingGrafics =
            steps > 1e9 ? 1000000000 : static_cast<int>(std::max<std::int64_t>(platform::Round(steps), 1));
    }
    // The period is still below 1 when there was no positive interval or dt to convert; testing it
    // first also keeps the remainder from dividing by zero.
    if (PeriodAddingGrafics < 1 || NumberStep % PeriodAddingGrafics != 0) return;
    AddToScalarPole();
    DrawPicture(true);
}

void TGrafic2dForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitBitmap();
    // A new bitmap is blank: the labels are drawn anew with the plot, or
    // the graph would stand without numbers until the next refresh.
    DrawPicture(true);
}

// The window is hidden and kept, not closed by Qt: ignoring the event stops the normal closing.
// SetNewRepeated makes the next sampling take a new count and a newly fitted scale.
void TGrafic2dForm::closeEvent(QCloseEvent* event) {
    Chart.SetNewRepeated();
    owner_.Lines.CloseForm(NumberForm);
    hide();
    event->ignore();
}

// Returning true ends the handling of a mouse event here. Other events, painting among them, go on
// to the paint box.
bool TGrafic2dForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PaintBox1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Buttons other than left and right give 0 and start no drag, though their press is
            // still consumed.
            const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
            if (button) Chart.BeginScaleDrag(button, static_cast<int>(e->position().y()));
            return true;
        }
        case QEvent::MouseMove:
            if (Chart.Dragging()) {
                // DragScale redraws the bitmap itself, so what remains is to ask for a repaint.
                Chart.DragScale(static_cast<int>(static_cast<QMouseEvent*>(event)->position().y()));
                PaintBox1->update();
            }
            return true;
        case QEvent::MouseButtonRelease:
            // Releasing either button ends the drag, whichever one began it.
            Chart.EndScaleDrag();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// ---------------------------------------------------------------- the adding dialog

TParAddGraficsToGrafic2dForm::TParAddGraficsToGrafic2dForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParAddGraficsToGrafic2dForm"));
    setWindowTitle(Q("Параметры автоматического добавления"));
    setFixedSize(355, 297);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 347, 250);

    auto* page1 = new QWidget;
    auto* group1 = new QGroupBox(Q("Способ установки периода добавления графика"), page1);
    group1->setObjectName(QStringLiteral("RadioGroup1"));
    group1->setGeometry(6, 6, 330, 100);
    const char* items1[3] = {"По количеству шагов", "По временному интервалу",
                             "По количеству добавлений за  период времени"};
    for (int i = 0; i < 3; ++i) {
        RadioGroup1[i] = new QRadioButton(Q(items1[i]), group1);
        RadioGroup1[i]->setGeometry(8, 20 + 24 * i, 316, 20);
        // Switching modes fires the signal twice, for the button going off and the one coming on;
        // the second is enough.
        connect(RadioGroup1[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroup1Click();
        });
    }
    Label1 = new QLabel(page1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 116, 180, 20);
    Edit1 = new QLineEdit(page1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(196, 116, 130, 21);
    Label2 = new QLabel(Q("Время выполнения добавлений "), page1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 146, 180, 20);
    Edit2 = new QLineEdit(page1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(196, 146, 130, 21);
    // Hidden until a mode is chosen, because the meaning of the fields depends on it;
    // RadioGroup1Click shows those that apply.
    Label1->hide();
    Edit1->hide();
    Label2->hide();
    Edit2->hide();
    PageControl1->addTab(page1, Q("Установка периода"));

    auto* page2 = new QWidget;
    auto* group2 = new QGroupBox(Q("Способ задания цвета добавленных графиков"), page2);
    group2->setObjectName(QStringLiteral("RadioGroup2"));
    group2->setGeometry(6, 6, 330, 76);
    const char* items2[2] = {"По умолчанию", "Оттенки цвета"};
    for (int i = 0; i < 2; ++i) {
        RadioGroup2[i] = new QRadioButton(Q(items2[i]), group2);
        RadioGroup2[i]->setGeometry(8, 20 + 24 * i, 316, 20);
        connect(RadioGroup2[i], &QRadioButton::toggled, this, [this](bool) { RadioGroup2Click(); });
    }
    Label3 = new QLabel(Q("Цвет"), page2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8, 92, 180, 20);
    ComboBox1 = new QComboBox(page2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(196, 92, 130, 22);
    // The position in this list is stored as ColorAddGrafics and picks the case in FrozenColor, so
    // the order must match: 0 red, 1 blue, 2 green, 3 cyan shades, 4 grey.
    for (const char* s : {"Красный", "Синий", "Зеленый", "Оттенки голубого", "Оттенки серого"})
        ComboBox1->addItem(Q(s));
    Label4 = new QLabel(Q("Период затухания цвета"), page2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 122, 180, 20);
    Edit3 = new QLineEdit(page2);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(196, 122, 130, 21);
    PageControl1->addTab(page2, Q("Задание цвета"));

    auto* ok = new QPushButton(Q("Ok"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(90, 262, 75, 25);
    auto* cancel = new QPushButton(Q("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(190, 262, 75, 25);
    // The dialog closes when the input was accepted; after a bad field it stays open with what was
    // typed.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Button1Click()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Checked at the end, when all fields exist, since the signals run handlers that show and hide
    // them.
    RadioGroup1[0]->setChecked(true);
    RadioGroup2[0]->setChecked(true);
    RadioGroup1Click();
    RadioGroup2Click();
}

// Edit1 serves all three modes and its label says which value it takes; Edit2 belongs to the third
// mode.
void TParAddGraficsToGrafic2dForm::RadioGroup1Click() {
    const char* labels[3] = {"Количество шагов", "Временной интервал", "Количество добавлений"};
    for (int i = 0; i < 3; ++i)
        if (RadioGroup1[i] && RadioGroup1[i]->isChecked()) {
            Label1->setText(Q(labels[i]));
            Label1->setVisible(true);
            Edit1->setVisible(true);
            Label2->setVisible(i == 2);
            Edit2->setVisible(i == 2);
        }
}

// Colour and fading period matter for shades alone, so the palette choice hides them.
void TParAddGraficsToGrafic2dForm::RadioGroup2Click() {
    const bool shades = RadioGroup2[1] && RadioGroup2[1]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, ComboBox1, Label4, Edit3})
        if (w) w->setVisible(shades);
}

// Returns true when the settings were stored in Handle, and false, with a message for bad input,
// when the dialog should stay open.
bool TParAddGraficsToGrafic2dForm::Button1Click() {
    if (!Handle) return false;
    // Every field is read before anything is set: a bad one changes nothing.
    int period = Handle->PeriodAddingGrafics;
    Extended timePeriod = Handle->TimePeriodAddingGrafics;
    int colour = Handle->Chart.ColorAddGrafics, fading = Handle->Chart.ColorAddGraficsPeriod;
    const bool shades = RadioGroup2[1]->isChecked();
    try {
        if (RadioGroup1[0]->isChecked()) {
            period = static_cast<int>(platform::FieldInt(Edit1));
            if (period < 1) {
                platform::ShowMessage(kBadCount);
                return false;
            }
        } else if (RadioGroup1[1]->isChecked()) {
            // The interval is taken without a range check; AccumulateStep adds nothing for one
            // that is not positive.
            timePeriod = platform::FieldFloat(Edit1);
        } else {
            const int count = static_cast<int>(platform::FieldInt(Edit1));
            const Extended span = platform::FieldFloat(Edit2);
            // Checked before the division below, which would otherwise divide by zero.
            if (count < 1) {
                platform::ShowMessage(kBadCount);
                return false;
            }
            // 10 additions over a time of 0.5 give an interval of 0.05, and from here on the mode
            // is the same as a typed interval.
            timePeriod = span / count;
        }
        // With the palette chosen Edit3 is hidden and not read, so the earlier colour and fading
        // period are kept.
        if (shades) {
            fading = static_cast<int>(platform::FieldInt(Edit3));
            if (fading < 1) {
                platform::ShowMessage(kBadCount);
                return false;
            }
            colour = ComboBox1->currentIndex();
        }
    } catch (const platform::ConvertError& e) {
        // Text that is not a number ends up here from any of the fields, before Handle has been
        // changed.
        platform::ShowError(e.what());
        return false;
    }
    // A time interval is converted to steps afresh by the run loop.
    if (!RadioGroup1[0]->isChecked()) period = 0;
    Handle->AutoAddingGrafics = true;
    // In step mode this is at least 1, so AccumulateStep skips the conversion and the time
    // interval stored next to it has no effect.
    Handle->PeriodAddingGrafics = period;
    Handle->TimePeriodAddingGrafics = timePeriod;
    Handle->Chart.TypeSetAddGraficsColor = shades ? 1 : 0;
    Handle->Chart.ColorAddGrafics = colour;
    Handle->Chart.ColorAddGraficsPeriod = fading;
    Handle->ShowPins();
    return true;
}

}  // namespace solver
