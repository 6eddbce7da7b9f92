/*
 * Builds the windows in which the user edits run parameters, periodic end laws, history saving,
 * the drawing period and a starting distribution, plus the window that shows the history map.
 * Layouts are computed from the captions or rows passed in, and texts are turned into numbers only
 * when the values are taken. The results go to the model, to an `OnOk` callback or to the caller
 * through a read method. `TSwitchForm` and `TOneValueForm` supply the shared layouts, and the
 * forms derived from them add the reading and checking.
 */
#include "fields1d/window/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "fields1d/render/FieldPicture.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace fields1d {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::Text;

TParametersForm::TParametersForm(const std::vector<TRow>& rows, int width, int editX, QWidget* parent)
    : QDialog(parent), rows_(rows) {
    const int n = static_cast<int>(rows.size());
    // Each row takes 30 pixels: three rows put the group at 104 and make the dialog 280 high.
    const int groupY = 14 + 30 * n, height = groupY + 176;
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Параметры"));
    setFixedSize(width, height);
    for (int k = 0; k < n; ++k) {
        // Names count up from 1 and share their pattern with Label6, Label7, Edit6 and Edit7
        // below, so they stay unique for up to five rows.
        const std::string ln = "Label" + std::to_string(k + 1), en = "Edit" + std::to_string(k + 1);
        RowLabels.push_back(MakeLabel(this, ln.c_str(), QString::fromUtf8(rows[k].Caption), 12, 14 + 30 * k));
        RowEdits.push_back(MakeEdit(this, en.c_str(), QString(), editX, 12 + 30 * k));
    }
    // At least two rows are required; with fewer, `at` throws out of the constructor.
    Label1 = RowLabels.at(0), Label2 = RowLabels.at(1);
    Edit1 = RowEdits.at(0), Edit2 = RowEdits.at(1);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Параметры вычислительного алгоритма"), this), "GroupBox1");
    GroupBox1->setGeometry(8, groupY, width - 16, 126);
    RadioButton1 =
        Named(new QRadioButton(QStringLiteral("Задать количество шагов дискретизации"), GroupBox1), "RadioButton1");
    RadioButton1->setGeometry(10, 20, width - 40, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Задать шаг дискретизации"), GroupBox1), "RadioButton2");
    RadioButton2->setGeometry(10, 42, width - 40, 20);
    Label6 = MakeLabel(GroupBox1, "Label6", QStringLiteral("Количество шагов"), 10, 70);
    Edit6 = MakeEdit(GroupBox1, "Edit6", QString(), editX - 8, 68);
    Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("Шаг по времени"), 10, 98);
    Edit7 = MakeEdit(GroupBox1, "Edit7", QString(), editX - 8, 96);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Ok"), width / 2 - 85, height - 38);
    Button3 = MakeButton(this, "Button3", QStringLiteral("Отмена"), width / 2 + 10, height - 38);
    // Only the caption changes here. The text in Edit6 stays, and `Button2Click` reads it as a
    // count or as a step by the button checked at that moment.
    connect(RadioButton1, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Количество шагов")); });
    connect(RadioButton2, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Шаг дискретизации")); });
    // A false result leaves the dialog open with the typed texts, so the user can correct them.
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (Button2Click()) accept();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run before Ok can have an effect, because it also stores the model. The form keeps only a
// pointer, so the model has to outlive its use here.
void TParametersForm::Fill(TFieldModel& m) {
    Model = &m;
    const TGeneralValues v = m.GeneralValues();
    // `Value` is a pointer to a member of `TGeneralValues`. It ties row k to its field both here
    // and in `Button2Click`, so neither needs to know what the rows mean.
    for (std::size_t k = 0; k < rows_.size(); ++k) RowEdits[k]->setText(Num(v.*rows_[k].Value));
    Edit6->setText(RadioButton1->isChecked() ? platform::ToQ(platform::IntToStr(v.NumberX)) : Num(v.dx));
    Edit7->setText(Num(v.dt));
}

// Collects the texts into a fresh set of values and lets the model decide whether to take it. The
// model is not touched until every field has been read, so a text that fails to parse changes
// nothing.
bool TParametersForm::Button2Click() {
    if (!Model) return false;
    try {
        TGeneralValues v;
        for (std::size_t k = 0; k < rows_.size(); ++k) v.*rows_[k].Value = platform::FieldFloat(RowEdits[k]);
        // Only one of NumberX and dx is filled from Edit6; this flag tells the model which of them
        // to use.
        v.CountGiven = RadioButton1->isChecked();
        if (v.CountGiven)
            v.NumberX = platform::FieldInt(Edit6);
        else
            v.dx = platform::FieldFloat(Edit6);
        v.dt = platform::FieldFloat(Edit7);
        return Model->SetGeneralConditions(v);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
}

TSwitchForm::TSwitchForm(int width, const QString& check, const QString& group, const std::vector<TEntry>& entries,
                         int editX, int editWidth, bool groupSwitched, QWidget* parent)
    : QDialog(parent), groupSwitched_(groupSwitched) {
    // Three entries give a group 120 high and a dialog 200 high.
    const int groupHeight = 30 + 30 * static_cast<int>(entries.size());
    CheckBox1 = Named(new QCheckBox(check, this), "CheckBox1");
    CheckBox1->setGeometry(12, 8, 220, 20);
    GroupBox1 = Named(new QGroupBox(group, this), "GroupBox1");
    const auto row = [](std::size_t k) { return 24 + 30 * static_cast<int>(k); };
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string ln = "Label" + std::to_string(k + 1);
        EntryLabels.push_back(MakeLabel(GroupBox1, ln.c_str(), QString::fromUtf8(entries[k].Caption), 10, row(k)));
    }
    // The edits after the longest caption, the dialog as wide as they reach.
    int column = editX;
    // Each call starts from the column found so far, so the result takes account of all captions.
    for (const QLabel* l : EntryLabels) column = platform::FieldColumn({l}, column);
    // The added 26 covers the group's inner and outer margins. With column 130 and edits 100 wide
    // the need is 256, so a requested width of 260 stands.
    width = std::max(width, column + editWidth + 10 + 16);
    setFixedSize(width, groupHeight + 80);
    GroupBox1->setGeometry(8, 32, width - 16, groupHeight);
    // A second loop, because the common column is known only after all labels exist.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string en = "Edit" + std::to_string(k + 1);
        EntryEdits.push_back(MakeEdit(GroupBox1, en.c_str(), entries[k].Text, column, row(k) - 2, editWidth));
    }
    Button1 = MakeButton(this, "Button1", QStringLiteral("Закрыть"), (width - 75) / 2, groupHeight + 44);
    // `toggled` also fires when code changes the box, which `THistoryForm::reject` relies on;
    // `clicked` would answer the user alone.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The box starts unchecked without sending a signal, so the fields are brought into line once
    // by hand.
    CheckBox1Click();
}

void TSwitchForm::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    // With `groupSwitched_` the frame and its title go grey too; otherwise only the captions and
    // edits do.
    if (groupSwitched_) GroupBox1->setEnabled(on);
    for (QWidget* w : EntryEdits) w->setEnabled(on);
    for (QWidget* w : EntryLabels) w->setEnabled(on);
}

TFormGU::TFormGU(const QString& caption, QWidget* parent)
    : TSwitchForm(260, QStringLiteral("Включить периодичность"), QStringLiteral("Параметры периодичности"),
                  {{"Период", QStringLiteral("Edit1")},
                   {"Среднее значение", QStringLiteral("Edit2")},
                   {"Амплитуда", QStringLiteral("Edit3")}},
                  130, 100, true, parent) {
    setWindowTitle(caption);
    // Short names for the entries held by the base lists; they point to the same widgets, in the
    // order of the list above.
    Label1 = EntryLabels[0], Label2 = EntryLabels[1], Label3 = EntryLabels[2];
    Edit1 = EntryEdits[0], Edit2 = EntryEdits[1], Edit3 = EntryEdits[2];
}

// With the law switched off, Period, Mid and Amplitude keep what the caller put there and the
// edits are not parsed. Exceptions from reading a field are not caught here and reach the caller.
void TFormGU::ReadLaw(TEndValues& end) const {
    end.Periodic = CheckBox1->isChecked();
    if (!end.Periodic) return;
    end.Period = platform::FieldFloat(Edit1);
    end.Mid = platform::FieldFloat(Edit2);
    end.Amplitude = platform::FieldFloat(Edit3);
}

THistoryForm::THistoryForm(const QString& period, QWidget* parent)
    : TSwitchForm(330, QStringLiteral("Сохранять историю"), QStringLiteral("Параметры сохранения"),
                  {{"Периодичность сохранения", period}, {"Максимальное количество сохранений", QStringLiteral("300")}},
                  230, 70, false, parent) {
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(QStringLiteral("Параметры сохранения истории"));
    Label1 = EntryLabels[0], Label2 = EntryLabels[1];
    Edit1 = EntryEdits[0], Edit2 = EntryEdits[1];
    // The base constructor has tied this button to `accept`. Left in place, that link would close
    // the form even when `Button1Click` refuses the values.
    disconnect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Taken once the fields are filled, so that a first cancel has a state to go back to.
    Keep();
}

// Stores the raw texts rather than numbers, so `reject` can put back exactly what was shown.
void THistoryForm::Keep() {
    keptSave_ = CheckBox1->isChecked();
    keptPeriod_ = Edit1->text();
    keptMoments_ = Edit2->text();
}

// Checks the values before closing. A refusal leaves the form open and the kept state as it was;
// only accepted values become the new kept state.
void THistoryForm::Button1Click() {
    const bool taken = platform::ApplyFields([this] {
        // `Entry` indexes the edits in the order of the constructor's list, period first and count
        // second, so a change of that order must be matched in `HistoryRefusal`.
        if (auto r = HistoryRefusal(Read(), NumberX())) platform::RefuseField(EntryEdits[r->Entry], r->Text);
    });
    if (!taken) return;
    Keep();
    accept();
}

// Runs when the form is closed by Escape or by its window button, and drops unaccepted edits. If
// 10 was accepted and 25 typed since, the form shows 10 the next time.
void THistoryForm::reject() {
    CheckBox1->setChecked(keptSave_);
    Edit1->setText(keptPeriod_);
    Edit2->setText(keptMoments_);
    QDialog::reject();
}

// Both numbers are parsed even when saving is switched off, so an unreadable text matters in that
// case too.
THistoryValues THistoryForm::Read() const {
    THistoryValues h;
    h.Save = CheckBox1->isChecked();
    h.Period = platform::FieldInt(Edit1);
    h.Moments = platform::FieldInt(Edit2);
    return h;
}

// Lays out one caption, one edit and two buttons but connects neither button; the derived form has
// to do that.
TOneValueForm::TOneValueForm(const char* name, const QString& caption, int width, const QString& label, int editX,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    Label1 = MakeLabel(this, "Label1", label, 12, 16);
    // The edit after its caption, as wide as given.
    const int column = platform::FieldColumn({Label1}, editX);
    // Taken from the width asked for, before it is widened. For width 260 and editX 130 the edit
    // is 110 wide; if the caption pushes the column to 150, the dialog grows to 280 and the edit
    // keeps its 110.
    const int editWidth = width - editX - 20;
    width = std::max(width, column + editWidth + 20);
    setFixedSize(width, 100);
    Edit1 = MakeEdit(this, "Edit1", QString(), column, 14, editWidth);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), width / 2 - 90, 60);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), width / 2 + 10, 60);
}

TDrawPeriodForm::TDrawPeriodForm(QWidget* parent)
    : TOneValueForm("DrawPeriodForm", QStringLiteral("Период отрисовки"), 260, QStringLiteral("Период отрисовки"), 130,
                    parent) {
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// `OnOk` may refuse the number by returning false, which keeps the dialog open. Without a callback
// any number that can be read closes it.
void TDrawPeriodForm::Button1Click() {
    try {
        const std::int64_t v = platform::FieldInt(Edit1);
        if (OnOk && !OnOk(v)) return;
        accept();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

TDistributionForm::TDistributionForm(const QString& caption, const QString& typeLabel, const QString& valueLabel,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DistributionForm"));
    setWindowTitle(caption);
    setFixedSize(280, 150);
    Label2 = MakeLabel(this, "Label2", typeLabel, 12, 10);
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    // The position in this list is what `OnOk` receives, 0 for the first shape and 1 for the
    // second, so the order is part of the contract with the callback.
    ComboBox1->addItems({QStringLiteral("Резкий скачок"), QStringLiteral("Синусоидальный скачок")});
    ComboBox1->setGeometry(12, 30, 256, 22);
    Label1 = MakeLabel(this, "Label1", valueLabel, 12, 60);
    Edit1 = MakeEdit(this, "Edit1", QString(), 12, 80, 256);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 50, 116);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 150, 116);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TDistributionForm::Button1Click() {
    const auto v = platform::TryParseReal(Text(Edit1), platform::DecimalSeparator());
    // Tries the system's decimal separator first and a point second, so where the separator is a
    // comma both "1,5" and "1.5" are read as the same value.
    const auto point = v ? v : platform::TryParseReal(Text(Edit1), '.');
    if (!point) {
        platform::ShowMessage("Неправильно введено значение температуры");
    } else if (OnOk) {
        OnOk(ComboBox1->currentIndex(), *point);
    }
    accept();
}

// Takes the address of the owner's model pointer, not the model itself. Each drawing follows it
// anew, so the owner may replace the model while the window is open, but the pointer variable must
// live as long as the window draws.
TDrawColorHistoryForm::TDrawColorHistoryForm(const TFieldModel* const* model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setObjectName(QStringLiteral("DrawColorHistoryForm"));
    setWindowTitle(QStringLiteral("Изообласти истории"));
    resize(773, 560);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, 773, 560);
}

void TDrawColorHistoryForm::DrawPicture() {
    const QSize s = PaintBox1->size();
    // Nothing is drawn for a box without area or while the owner has no model.
    if (s.isEmpty() || !*model_) return;
    // The image is made again only when the size has changed. RGB32 is one of the two formats that
    // `DrawColorHistory` can fill.
    if (PaintBox1->Canvas.size() != s) PaintBox1->Canvas = QImage(s, QImage::Format_RGB32);
    DrawColorHistory(PaintBox1->Canvas, **model_, TypePalitra);
    PaintBox1->update();
}

void TDrawColorHistoryForm::resizeEvent(QResizeEvent* event) {
    // The box is resized first, because `DrawPicture` takes the image size from it.
    PaintBox1->setGeometry(0, 0, event->size().width(), event->size().height());
    DrawPicture();
    QWidget::resizeEvent(event);
}

}  // namespace fields1d
