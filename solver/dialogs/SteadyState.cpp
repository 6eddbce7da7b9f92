/*
 * Builds three Qt windows around the steady-state watch: a dialog for its criteria, a window with
 * two charts of the recorded changes, and a small manager with a button per gas field. The dialog
 * is filled through SetParameters and on "Ok" hands the confirmed values to the settings host; it
 * keeps no result for the caller to fetch. A manager button goes to ShowField, which titles the
 * charts widget and asks the host for that field's graph. Points reach the charts only through
 * SetSeries, a whole record at a time. The dialog and the manager hold references to the host, so
 * it must outlive them.
 */
#include "solver/dialogs/SteadyState.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {
// The parent owns the button. Captions go through fromUtf8 because they may be Cyrillic; object
// names are plain Latin.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y, int w = 75) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 25);
    return b;
}

// Hands the new series back through the reference so that the caller can refill it later. Nothing
// here needs deleting by hand: the chart takes over the series and axes, the view takes over the
// chart, and the parent owns the view.
QChartView* MakeChart(QWidget* parent, const char* name, const char* title, QLineSeries*& series) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(title));
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 8, 4));
    series = new QLineSeries;
    series->setPen(QPen(Qt::red, 1));
    chart->addSeries(series);
    // attachAxis works only when the series and the axis already belong to the same chart, so
    // addSeries comes before the loop and addAxis before the attachment.
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        auto* axis = new QValueAxis;
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setTruncateLabels(false);
        chart->addAxis(axis, side);
        series->attachAxis(axis);
    }
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Both axes over the points, with a margin where all values are equal.
void FitAxes(QChart* chart, const QList<QPointF>& points) {
    // The range 0 to 1 on both axes stands for an empty record.
    qreal x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!points.isEmpty()) {
        x0 = x1 = points.front().x();
        y0 = y1 = points.front().y();
        for (const QPointF& p : points) {
            x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
        }
        // An axis needs a range of some width, which a single point or a constant value does not
        // give. The margin is half the value's size: all values 4 give 2 to 6, all values -4 give
        // -6 to -2, and all zeros give -1 to 1.
        const auto widen = [](qreal& lo, qreal& hi) {
            if (hi > lo) return;
            const qreal d = lo != 0 ? std::fabs(lo) * 0.5 : 1;
            lo -= d, hi += d;
        };
        widen(x0, x1);
        widen(y0, y1);
    }
    const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal), vertical = chart->axes(Qt::Vertical);
    for (const auto& [axes, lo, hi] : {std::tuple{horizontal, x0, x1}, std::tuple{vertical, y0, y1}}) {
        if (axes.isEmpty()) continue;
        // The cast holds because MakeChart gives its charts no other kind of axis.
        // applyNiceNumbers works from the range just set and may widen it to round tick values, so
        // it comes second.
        auto* axis = static_cast<QValueAxis*>(axes.front());
        axis->setRange(lo, hi);
        axis->applyNiceNumbers();
    }
}
}  // namespace

// ---------------------------------------------------------------- criteria

TUstParForm::TUstParForm(ISettingsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("UstParForm"));
    setWindowTitle(QStringLiteral("Параметры установления"));
    setFixedSize(369, 209);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(8, 8, 353, 157);
    // The boxes run velocity, temperature, pressure, density, while the parameter lists run T, V,
    // P, R. CheckBox1 is therefore V and CheckBox2 is T wherever they are read or set.
    const char* captions[4] = {"Установление по полю скорости", "Установление по полю температуры",
                               "Установление по полю давления", "Установление по полю плотности"};
    QCheckBox* boxes[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), panel);
        boxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        boxes[i]->setGeometry(12, 8 + 24 * i, 290, 21);
        // toggled also fires on setChecked from code. The handler reads all four boxes, Label1 and
        // Edit1, so no box may be toggled before the constructor has made them all.
        connect(boxes[i], &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    }
    CheckBox1 = boxes[0], CheckBox2 = boxes[1], CheckBox3 = boxes[2], CheckBox4 = boxes[3];
    Label1 = new QLabel(QStringLiteral("Период газодинамического установления"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 110, 270, 21);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(286, 110, 55, 21);
    Button1 = MakeButton(this, "Button1", "Ok", 100, 174);
    Button2 = MakeButton(this, "Button2", "Отмена", 194, 174);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes start unchecked without a signal, so this call gives the period field its initial
    // disabled state.
    CheckBoxClick();
}

void TUstParForm::SetParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                int GasUstPeriod, int SolidUstPeriod) {
    CheckBox1->setChecked(UstGasV);
    CheckBox2->setChecked(UstGasT);
    CheckBox3->setChecked(UstGasP);
    CheckBox4->setChecked(UstGasR);
    // The solid-phase flag and period have no controls here. They are kept only so that "Ok" can
    // pass them back to the host unchanged.
    UstSolidT_ = UstSolidT;
    SolidUstPeriod_ = SolidUstPeriod;
    Edit1->setText(QString::number(GasUstPeriod));
    CheckBoxClick();
}

// The period matters only while some field is watched, so its label and field are enabled by the
// first checked box and disabled with the last one cleared.
void TUstParForm::CheckBoxClick() {
    const bool any =
        CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked() || CheckBox4->isChecked();
    Label1->setEnabled(any);
    Edit1->setEnabled(any);
}

void TUstParForm::Button1Click() {
    const bool V = CheckBox1->isChecked(), T = CheckBox2->isChecked(), P = CheckBox3->isChecked(),
               R = CheckBox4->isChecked();
    // Stays empty when the text does not convert, which keeps "not a number" apart from a typed 0.
    std::optional<int> period;
    try {
        period = static_cast<int>(platform::FieldInt(Edit1));
    } catch (const platform::ConvertError&) {}
    // A watched field with a period below one step would never be measured.
    if (!period || ((T || V || P || R) && *period < 1)) {
        // Text that is no number is refused even with all boxes clear. A period of 0 is refused
        // with a box checked but accepted with none. After a refusal the host is not called and so
        // keeps its settings, yet the dialog closes all the same.
        platform::ShowMessage(kUstanovlParametersWrong);
    } else {
        host_.ApplyUstanovlParameters(T, V, P, R, UstSolidT_, *period, SolidUstPeriod_);
    }
    accept();
}

// ---------------------------------------------------------------- charts

TShowUstanovlForm::TShowUstanovlForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ShowUstanovlForm"));
    setWindowTitle(QStringLiteral("Изменение поля твердотельной температуры"));
    resize(560, 480);
    Chart1 = MakeChart(this, "Chart1", "Максимальная разница полевых величин", Series1);
    Chart2 = MakeChart(this, "Chart2", "Средняя разница полевых величин", Series2);
    // Qt holds back the resize event of a window not yet shown, so the resize above does not reach
    // ArrangeCharts before the charts exist; the first layout is made here.
    ArrangeCharts();
}

// Stacks the charts in two equal halves. At 560 by 480 each is 559 by 239, the second starting at
// y = 239.
void TShowUstanovlForm::ArrangeCharts() {
    const int w = width() - 1;
    const int h = static_cast<int>(platform::Trunc(height() / 2.0)) - 1;
    Chart1->setGeometry(0, 0, w, h);
    Chart2->setGeometry(0, h, w, h);
}

void TShowUstanovlForm::resizeEvent(QResizeEvent* event) {
    ArrangeCharts();
    QWidget::resizeEvent(event);
}

// Replaces what was shown before. Both charts share the times as x; an empty record clears them
// and leaves the default axes.
void TShowUstanovlForm::SetSeries(const std::vector<TUstanovlPoint>& points) {
    QList<QPointF> max, middle;
    max.reserve(static_cast<qsizetype>(points.size()));
    middle.reserve(static_cast<qsizetype>(points.size()));
    for (const TUstanovlPoint& p : points) {
        max.append(QPointF(p.Time, p.Max));
        middle.append(QPointF(p.Time, p.Middle));
    }
    // One replace per chart: a redraw for the whole record, not per point.
    Series1->replace(max);
    Series2->replace(middle);
    // The axes do not follow the series by themselves, so each is fitted to the new points after
    // every replacement.
    FitAxes(Chart1->chart(), max);
    FitAxes(Chart2->chart(), middle);
}

// ---------------------------------------------------------------- manager

TManagerUstanovlForm::TManagerUstanovlForm(ISettingsHost& host, QWidget& charts, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host), charts_(charts) {
    setObjectName(QStringLiteral("ManagerUstanovlForm"));
    setWindowTitle(QStringLiteral("Установление"));
    setFixedSize(145, 153);
    GroupBox1 = new QGroupBox(QStringLiteral("Газодинамические"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 129, 137);
    Button1 = MakeButton(GroupBox1, "Button1", "Скорость", 12, 22, 105);
    Button2 = MakeButton(GroupBox1, "Button2", "Температура", 12, 50, 105);
    Button3 = MakeButton(GroupBox1, "Button3", "Давление", 12, 78, 105);
    Button4 = MakeButton(GroupBox1, "Button4", "Плотность", 12, 106, 105);
    Label1 = new QLabel(QString::fromUtf8(kNoUstanovlFields), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { ShowField(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { ShowField(3); });
    connect(Button4, &QPushButton::clicked, this, [this] { ShowField(4); });
}

// The last flag, for the solid phase, is ignored, since the buttons cover gas fields only.
void TManagerUstanovlForm::SetUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool) {
    const std::pair<QPushButton*, bool> buttons[4] = {
        {Button1, UstGasV}, {Button2, UstGasT}, {Button3, UstGasP}, {Button4, UstGasR}};
    for (const auto& [button, watched] : buttons) {
        button->setEnabled(watched);
        // A disabled button says why.
        button->setToolTip(watched ? QString() : QString::fromUtf8(kUstanovlFieldNotWatched));
    }
    // With no field watched the window says so below its buttons.
    const bool none = !(UstGasT || UstGasV || UstGasP || UstGasR);
    // QRect's bottom() is the last row inside the rectangle, hence the 1: a box at y = 8 of height
    // 137 gives 145.
    const int below = GroupBox1->geometry().bottom() + 1;
    const int w = width() - 16;
    // The width is fixed first because the wrapped text's height depends on it.
    Label1->setGeometry(8, below + 4, w, Label1->heightForWidth(w));
    Label1->setVisible(none);
    // Leaves 8 pixels under the last visible item: 145 + 8 = 153 without the label, as in the
    // constructor. A label 40 high ends at row 188, giving 197.
    setFixedSize(width(), none ? Label1->geometry().bottom() + 9 : below + 8);
}

// Codes are 1 temperature, 2 velocity, 3 pressure, 4 density, which is not the order of the
// buttons. The empty caption fills index 0 so that a code indexes the table directly; other codes
// are dropped before they can read past it.
void TManagerUstanovlForm::ShowField(std::uint8_t code) {
    static const char* const captions[5] = {"", "Установление поля температуры", "Установление поля скорости",
                                            "Установление поля давления", "Установление поля плотности"};
    if (code < 1 || code > 4) return;
    TypeParameter = code;
    charts_.setWindowTitle(QString::fromUtf8(captions[code]));
    host_.ShowUstanovlGrafic(code);
}

}  // namespace solver
