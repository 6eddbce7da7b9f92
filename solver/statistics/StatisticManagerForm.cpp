// The statistics manager and the probe-marking window.
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPlacement.h"
#include "solver/statistics/StatisticForms.h"

namespace solver {

namespace {
// Runs two small tool windows of five quantity buttons each: one opens and refreshes chart
// windows, the other asks the host to mark probes with a statistic. In the manager, the
// SetStatistic calls store what is recorded per quantity, then DetermPaintParameters lays out the
// buttons and assigns a chart window to each visible quantity. A click, or a tick of the refresh
// timer, looks up that window, hands it the stored parameters and has it read its values from the
// host. Quantities are numbered 1 to 5 in the interface and stored at 0 to 4.
constexpr int kGroupBox1Top = 8;
constexpr int kGroupBox2Height = 57;
}  // namespace

// Builds the five buttons, the stopped refresh timer and the first chart window with its dialog.
// The positions set here are provisional, since DetermPaintParameters places everything again from
// the recorded quantities.
TStatisticManagerForm::TStatisticManagerForm(IStatisticsHost& host, QWidget* mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Tool), host_(host), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("StatisticManagerForm"));
    setWindowTitle(QStringLiteral("Статистики"));
    setFixedSize(216, 195);
    GroupBox1 = new QGroupBox(QStringLiteral("Газодинамическая задача"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, kGroupBox1Top, 200, 153);
    GroupBox2 = new QGroupBox(QStringLiteral("Твердотельная теплопроводность"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 168, 200, kGroupBox2Height);
    // Both the first and the last button read as temperature; the group box tells gas from solid.
    static const char* const kTexts[5] = {"Температура", "Скорость", "Давление", "Плотность", "Температура"};
    for (int q = 1; q <= 5; ++q) {
        auto* b = new QPushButton(QString::fromUtf8(kTexts[q - 1]), q <= 4 ? GroupBox1 : GroupBox2);
        b->setObjectName(QStringLiteral("Button%1").arg(q));
        // Buttons 1 to 4 stand 32 pixels apart, at tops 20, 52, 84 and 116, while button 5 starts
        // again at 20 because it is alone in its own group.
        b->setGeometry(16, 20 + (q <= 4 ? 32 * (q - 1) : 0), 168, 25);
        // A focused button receives key presses before the form does, so the form has to filter
        // them here to pass them to the host.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, q] { ButtonClick(q); });
        Buttons[static_cast<std::size_t>(q - 1)] = b;
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The dialog has to exist before the window, whose constructor takes a reference to it and
    // writes its own pointer back.
    firstDialog_ = std::make_unique<TStatisticParametersForm>(this);
    // The windows belong to the main window: closing it ends the program.
    first_ = std::make_unique<TStatisticShowForm>(host_, *firstDialog_, mainWindow_);
    // The lambda reads the manager's own ShowSavedNames at the time of the call, so that callback
    // may be set or replaced after construction, and leaving it empty is allowed.
    firstDialog_->ShowSavedNames = [this](const std::vector<std::string>& lines) {
        if (ShowSavedNames) ShowSavedNames(lines);
    };
}

TStatisticManagerForm::~TStatisticManagerForm() = default;

// Stores the record for quantity 1 only. Nothing on screen changes until DetermPaintParameters
// runs or, for a button already assigned, until ButtonClick reads the record.
void TStatisticManagerForm::SetStatisticGasT(bool Whole, bool Local, int Points, int Volumes) {
    Quantities[0] = {Whole, Local, Points, Volumes};
}
void TStatisticManagerForm::SetStatisticGasV(bool Whole, bool Local, int Points, int Volumes) {
    Quantities[1] = {Whole, Local, Points, Volumes};
}
void TStatisticManagerForm::SetStatisticGasP(bool Whole, bool Local, int Points, int Volumes) {
    Quantities[2] = {Whole, Local, Points, Volumes};
}
void TStatisticManagerForm::SetStatisticGasR(bool Whole, bool Local, int Points, int Volumes) {
    Quantities[3] = {Whole, Local, Points, Volumes};
}
void TStatisticManagerForm::SetStatisticSolidT(bool Whole, bool Local, int Points, int Volumes) {
    Quantities[4] = {Whole, Local, Points, Volumes};
}

// Applies the computed layout to the buttons, the groups and the window height, then assigns the
// chart windows. It needs the quantities to be set beforehand.
void TStatisticManagerForm::DetermPaintParameters() {
    std::array<TManagerQuantity, 5> offered = Quantities;
    // Blanking a quantity in this copy hides its button without losing its record in Quantities.
    for (std::size_t q = 0; q < offered.size(); ++q)
        if (!Offered[q]) offered[q] = {};
    const TManagerLayout l = ManagerLayout(offered, kGroupBox1Top, kGroupBox2Height, ButtonIndexShowForm);
    for (int q = 0; q < 5; ++q)
        Buttons[static_cast<std::size_t>(q)]->setVisible(l.ButtonVisible[static_cast<std::size_t>(q)]);
    // Only the four gas buttons move; the fifth keeps its place inside GroupBox2, which moves as a
    // whole.
    for (int q = 0; q < 4; ++q)
        Buttons[static_cast<std::size_t>(q)]->move(16, l.ButtonTop[static_cast<std::size_t>(q)]);
    GroupBox1->setGeometry(8, kGroupBox1Top, 200, l.GroupBox1Height);
    GroupBox1->setVisible(l.GroupBox1Visible);
    GroupBox2->setGeometry(8, l.GroupBox2Top, 200, kGroupBox2Height);
    GroupBox2->setVisible(l.GroupBox2Visible);
    setFixedSize(216, l.ClientHeight);
    DetermStatisticShowForms();
}

// Gives every visible quantity a chart window, creating windows as needed. The layout is computed
// again from the full Quantities, not the reduced copy, so a quantity that is recorded but not
// offered is assigned in the same way.
void TStatisticManagerForm::DetermStatisticShowForms() {
    const TManagerLayout l = ManagerLayout(Quantities, kGroupBox1Top, kGroupBox2Height, ButtonIndexShowForm);
    // The former assignment went into the layout as input and is replaced here; ShowForm relies on
    // this array to find the window.
    ButtonIndexShowForm = l.ButtonIndexShowForm;
    for (int q = 1; q <= 5; ++q) {
        if (!l.ButtonVisible[static_cast<std::size_t>(q - 1)]) continue;
        const int index = ButtonIndexShowForm[static_cast<std::size_t>(q - 1)];
        // Index 0 stands for the window built in the constructor. Higher indices lie one place
        // lower in the further lists, so index 2 is at further_[1].
        if (index == 0) {
            first_->TypeStatistic = q;
            first_->IndexParametersForm = 0;
            firstDialog_->ShowFormPointer = first_.get();
            continue;
        }
        // Dialogs and windows are added in pairs, so one index finds both. If index 2 comes up
        // while no further window exists, the loop runs twice. The dialog goes in first because
        // the window keeps a reference to it; that reference survives growth of the vector, which
        // moves only the owning pointers.
        while (index > NumberCreatedForms()) {
            furtherDialogs_.push_back(std::make_unique<TStatisticParametersForm>(this));
            further_.push_back(std::make_unique<TStatisticShowForm>(host_, *furtherDialogs_.back(), mainWindow_));
            furtherDialogs_.back()->ShowSavedNames = firstDialog_->ShowSavedNames;
        }
        TStatisticShowForm* w = further_[static_cast<std::size_t>(index - 1)].get();
        w->TypeStatistic = q;
        w->IndexParametersForm = index;
        furtherDialogs_[static_cast<std::size_t>(index - 1)]->ShowFormPointer = w;
    }
}

// Takes a one-based index and gives null outside the created range, index 0 included.
TStatisticShowForm* TStatisticManagerForm::FurtherForm(int index) const {
    return index >= 1 && index <= NumberCreatedForms() ? further_[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

// Maps a quantity from 1 to 5 to its window, or to null when the number is out of range or the
// window has not been created.
TStatisticShowForm* TStatisticManagerForm::ShowForm(int quantity) const {
    if (quantity < 1 || quantity > 5) return nullptr;
    const int index = ButtonIndexShowForm[static_cast<std::size_t>(quantity - 1)];
    return index == 0 ? first_.get() : FurtherForm(index);
}

// Brings the quantity's window up to date and shows it. The timer uses it too, with
// SetRefreshFocuse off, so a refresh redraws an open window without taking the focus.
void TStatisticManagerForm::ButtonClick(int quantity) {
    TStatisticShowForm* w = ShowForm(quantity);
    if (!w) return;
    const TManagerQuantity& q = Quantities[static_cast<std::size_t>(quantity - 1)];
    w->setWindowTitle(platform::ToQ(Captions[static_cast<std::size_t>(quantity - 1)]));
    // The parameters go first because SetStatisticValues uses the stored flags and probe counts to
    // decide which series to read.
    w->SetStatisticParameters(q.Whole, q.Local, q.Points, q.Volumes);
    w->SetStatisticValues();
    // A hidden window is placed beside the main window on each showing; one already open stays
    // where the user put it.
    if (!w->isVisible()) {
        if (mainWindow_) platform::PlaceBeside(*w, *mainWindow_);
        w->show();
    } else if (quantity == 5 || SetRefreshFocuse) {
        w->raise();
        w->activateWindow();
    }
}

// Asks for a refresh and leaves the work to the timer. A request made while the timer runs does
// not restart its interval.
void TStatisticManagerForm::Refresh() {
    refresh_.Refresh();
    if (!Timer1->isActive()) Timer1->start();
}

// Handles at most one gas quantity per tick, which spreads the reading of long series over several
// ticks. Quantity 5 is not refreshed from here.
void TStatisticManagerForm::Timer1Timer() {
    const int q = refresh_.Tick();
    SetRefreshFocuse = false;
    // isHidden tests the button's own state, so a refresh still works while the manager window
    // itself is closed; isVisible would fail then.
    if (q >= 1 && q <= 4 && !Buttons[static_cast<std::size_t>(q - 1)]->isHidden()) {
        TStatisticShowForm* w = ShowForm(q);
        if (w && w->isVisible()) ButtonClick(q);
    }
    // The timer stops itself once the sequence has ended, and Refresh starts it again.
    if (!refresh_.Running()) Timer1->stop();
    SetRefreshFocuse = true;
}

// Reports key presses on the buttons to the host as virtual key codes.
bool TStatisticManagerForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        host_.StatisticKeyDown(platform::VirtualKeyOf(key));
        // The button still takes the keys that press it; any other key
        // would travel on to the window and reach the host twice.
        return key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter;
    }
    return QWidget::eventFilter(watched, event);
}

// Serves keys pressed while the form itself, not a button, has the focus.
void TStatisticManagerForm::keyPressEvent(QKeyEvent* event) {
    host_.StatisticKeyDown(platform::VirtualKeyOf(event->key()));
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- probe marks

TVisStatParForm::TVisStatParForm(IStatisticsHost& host, QWidget* parent) : QWidget(parent, Qt::Tool), host_(host) {
    setObjectName(QStringLiteral("VisStatParForm"));
    setWindowTitle(QStringLiteral("Визуализация статистики"));
    setFixedSize(113, 230);
    static const char* const kTexts[5] = {"T", "V", "P", "R", "Solid T"};
    // The letters name the quantities; the tips say them in words.
    static const char* const kTips[5] = {"Температура", "Скорость", "Давление", "Плотность",
                                         "Температура твердого тела"};
    // The lambda keeps its own copy of q, so each button reports its one-based quantity.
    for (int q = 1; q <= 5; ++q) {
        auto* b = new QPushButton(QString::fromLatin1(kTexts[q - 1]), this);
        b->setToolTip(QString::fromUtf8(kTips[q - 1]));
        b->setObjectName(QStringLiteral("Button%1").arg(q));
        b->setGeometry(8, 8 + 30 * (q - 1), 97, 25);
        connect(b, &QPushButton::clicked, this, [this, q] { ButtonClick(q); });
        Buttons[static_cast<std::size_t>(q - 1)] = b;
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Точечные"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 164, 97, 17);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Объемные"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(8, 190, 97, 17);
    CheckBox2->setChecked(true);
}

// Numbers outside 1 to 5 are ignored.
void TVisStatParForm::SetQuantityEnabled(int TypeStatistic, bool enabled) {
    if (TypeStatistic >= 1 && TypeStatistic <= 5)
        Buttons[static_cast<std::size_t>(TypeStatistic - 1)]->setEnabled(enabled);
}

// The check boxes are read at the moment of the click, so changing one has no effect until a
// quantity button is pressed again.
void TVisStatParForm::ButtonClick(int quantity) {
    host_.VisualizeStatisticParameters(quantity, CheckBox1->isChecked(), CheckBox2->isChecked());
}

}  // namespace solver
