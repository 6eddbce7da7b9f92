/*
 * Builds the probe histogram and the two probe dialogs in code, without form files. The histogram
 * takes a full list of bars, keeps it and lets a throttle decide when the chart is rebuilt, so
 * frequent refills do not each cost a redraw. The dialogs turn control states into numbers: the
 * axes dialog stores two quantity codes for its caller to read after exec(), while the settings
 * dialog hands checked values to OnApply. In both, the values are taken before accept(), so a
 * closed and confirmed dialog already holds or has delivered its result.
 */
#include "solver/graphs/ProbeDialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "solver/control/ProbeSlots.h"

namespace solver {

// ---- histogram ----

TPointHistogramForm::TPointHistogramForm(QWidget* parent)
    : QWidget(parent, Qt::Window), throttle_(this, [this] {
          // The throttle is built before the chart exists, and ShowBars uses the series and axes
          // without a check, so no redraw may be requested until the constructor body has
          // finished.
          ShowBars();
          if (Chart1->isVisible()) Chart1->repaint();
      }) {
    setObjectName(QStringLiteral("PointHistogramForm"));
    setWindowTitle(QStringLiteral("Гистограмма"));
    resize(356, 278);
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    Series1 = new QBarSeries(chart);
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setLabelsVisible(true);
    Series1->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(Series1);
    axisX_ = new QBarCategoryAxis(chart);
    axisY_ = new QValueAxis(chart);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // The series and both axes must already belong to the chart when they are attached, hence the
    // addSeries and addAxis calls above.
    Series1->attachAxis(axisX_);
    Series1->attachAxis(axisY_);
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);
}

// Replaces the whole set of bars. When several calls come before a redraw, only the last list is
// shown.
void TPointHistogramForm::SetBars(std::vector<THistogramBar> bars) {
    bars_ = std::move(bars);
    throttle_.Request();
}

// Rebuilds the chart from bars_. An empty list leaves no bars and no labels, and the value axis
// keeps its former range.
void TPointHistogramForm::ShowBars() {
    Series1->clear();
    axisX_->clear();
    if (bars_.empty()) return;
    // The series owns the set once it is appended, and its clear() above deletes it at the next
    // rebuild.
    auto* set = new QBarSet(QString());
    set->setColor(QColor(0, 0, 255));
    set->setLabelColor(Qt::black);
    QStringList labels;
    // Starting both limits at zero keeps the zero line on the axis. Bars of 2 and 5 give a range
    // of 0 to 5.5; bars of -4 and -1 give -4 to 0.4.
    Extended lo = 0, hi = 0;
    for (const THistogramBar& b : bars_) {
        set->append(static_cast<qreal>(b.Value));
        labels << QString::fromStdString(b.Label);
        lo = std::min(lo, b.Value);
        hi = std::max(hi, b.Value);
    }
    Series1->append(set);
    axisX_->append(labels);
    // When the bars are all zero the range would have no height; it becomes 0 to 1.1 instead.
    if (hi <= lo) hi = lo + 1;
    // Room above the highest bar for its label.
    axisY_->setRange(static_cast<qreal>(lo), static_cast<qreal>(hi + 0.1 * (hi - lo)));
}

// Reads the chart itself, not bars_, so bars still waiting for the throttle are missing until
// ShowBars has run.
std::vector<THistogramBar> TPointHistogramForm::ShownBars() const {
    std::vector<THistogramBar> shown;
    if (Series1->barSets().isEmpty()) return shown;
    const QBarSet* set = Series1->barSets().front();
    const QStringList labels = axisX_->categories();
    // A bar with no matching category gets an empty label, so unequal counts never read past the
    // end of the labels.
    for (int i = 0; i < set->count(); ++i)
        shown.push_back({i < labels.size() ? labels[i].toStdString() : std::string(), set->at(i)});
    return shown;
}

// ---- axes dialog ----

int PhaseItemCode(int item) {
    // The position in this table is the item index in both combo boxes, so their item order and
    // this list must change together. Item 3, speed, gives 6; an index outside 0 to 3, such as -1
    // for no selection, gives 0.
    static const int codes[] = {3, 2, 4, 6};
    return item >= 0 && item < 4 ? codes[item] : 0;
}

TParametersPhaseGraficForm::TParametersPhaseGraficForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParametersPhaseGraficForm"));
    setWindowTitle(QStringLiteral("Оси"));
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Параметр по оси X"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Давление"), QStringLiteral("Температура "), QStringLiteral("Плотность"),
                         QStringLiteral("Скорость")});
    // With this index and the 1 set below, confirming without a change gives the codes 3 and 2.
    ComboBox1->setCurrentIndex(0);
    auto* label2 = new QLabel(QStringLiteral("Параметр по оси Y"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Давление"), QStringLiteral("Температура"), QStringLiteral("Плотность"),
                         QStringLiteral("Скорость")});
    ComboBox2->setCurrentIndex(1);
    Button1 = new QPushButton(QStringLiteral("Установить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(label2);
    layout->addWidget(ComboBox2);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Closing the dialog in another way leaves the codes of the last confirmed choice in place.
void TParametersPhaseGraficForm::Button1Click() {
    TypeParX = PhaseItemCode(ComboBox1->currentIndex());
    TypeParY = PhaseItemCode(ComboBox2->currentIndex());
    accept();
}

// ---- probe graph settings ----

TPointGraficParametersForm::TPointGraficParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PointGraficParametersForm"));
    setWindowTitle(QStringLiteral("Параметры контрольных графиков"));
    auto* grid = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Период обновления точечных контрольных графиков"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* label2 = new QLabel(QStringLiteral("Период обновления объемных контрольных графиков"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* group = new QGroupBox(QStringLiteral("Толщина графиков"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QVBoxLayout(group);
    Single = new QRadioButton(QStringLiteral("Одинарная"), group);
    Double = new QRadioButton(QStringLiteral("Двойная"), group);
    Single->setChecked(true);
    groupLayout->addWidget(Single);
    groupLayout->addWidget(Double);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(group, 2, 0, 1, 2);
    grid->addWidget(Button1, 3, 0);
    grid->addWidget(Button2, 3, 1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

// The radio buttons share one parent, so checking one clears the other. A width other than 1 or 2
// leaves the earlier choice standing.
void TPointGraficParametersForm::Fill(int pointPeriod, int volumePeriod, int width) {
    Edit1->setText(QString::number(pointPeriod));
    Edit2->setText(QString::number(volumePeriod));
    if (width == 1) Single->setChecked(true);
    if (width == 2) Double->setChecked(true);
}

bool TPointGraficParametersForm::ApplyParameters() {
    TProbePeriodInput in;
    // Bad input can show up in two ways, as a thrown ConvertError or as a text in Error. Both
    // return before OnApply, so no part of the settings is applied. The parser gets the index of
    // the radio button, 0 or 1, whereas Fill takes the width itself, 1 or 2.
    try {
        in = ParseProbePeriods(Edit1->text().toStdString(), Edit2->text().toStdString(), Double->isChecked() ? 1 : 0);
    } catch (const platform::ConvertError& e) {
        platform::ShowError(e.what());
        return false;
    }
    if (!in.Error.empty()) {
        platform::ShowError(in.Error);
        return false;
    }
    // Without a handler, good input still counts as applied and the dialog closes.
    if (OnApply) OnApply(in.Periods.PointPeriod, in.Periods.VolumePeriod, in.Periods.LineWidth);
    return true;
}

void TPointGraficParametersForm::Button1Click() {
    if (ApplyParameters()) accept();
}

}  // namespace solver
