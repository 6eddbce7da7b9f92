/*
 * Builds the heat rod's window with its two end groups, its parameters dialog and its start panel.
 * A click in the panel goes to SetOperationTask, which writes a prepared task into the same fields
 * the user edits. ReadEndKind turns those fields back into boundary values. The chosen combo item
 * drives both directions: ShowEndKind shows the rows that the item needs, and ReadEndKind reads
 * just those rows. Items count from 0 and kinds from 1, so Kind is the item plus one throughout.
 */
#include "fields1d/window/RodForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace calrod {

using namespace fields1d;
using platform::FillBackground;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::StyleLabel;
using platform::Text;
namespace g = platform::glyph;

TParametersForm::TParametersForm(QWidget* parent)
    : fields1d::TParametersForm({{"Длина, м", &TGeneralValues::Dlina},
                                 {"Теплопроводность, Вт/(м K)", &TGeneralValues::Lambda},
                                 {"Теплоемкость, Дж/(кг K)", &TGeneralValues::c},
                                 {"Плотность, кг/м^3", &TGeneralValues::ro},
                                 {"Начальная температура, K", &TGeneralValues::T0}},
                                360, 220, parent) {
    // The indices count from 0 and follow the list above: 2 is the heat capacity, 3 the density, 4
    // the start temperature. A row put in before these shifts them.
    Label3 = RowLabels[2], Label4 = RowLabels[3], Label5 = RowLabels[4];
    Edit3 = RowEdits[2], Edit4 = RowEdits[3], Edit5 = RowEdits[4];
}

TOperationForm::TOperationForm(TForm1& main, QWidget* parent) : QWidget(parent, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("В начале работы"));
    FillBackground(this, 0xF0F0FF);
    const char* intro[] = {"В начальный момент времени температура по",
                           "всей длине стержня равна 288 K (+15 С).",
                           "По умолчанию на левом конце стержня жестко",
                           "задана температура 500 K, на правом конце ",
                           "температура задана равной 288 K.",
                           "В программе можно задать любые условия на ",
                           "концах стержня (область окна под графиком.)",
                           "Начальное распределение температуры по длине",
                           "стержня можно менять с помощью кнопки:",
                           "Примеры задач:"};
    // y runs down the panel as the next free line. Lines are 18 apart, with 26 after the fifth and
    // seventh to part the paragraphs. The ninth line stands at 170 and leaves y at 188 for the
    // button's picture, which takes 28, so the tenth line stands at 216.
    int y = 10;
    for (int k = 0; k < 10; ++k) {
        const std::string name = "Label" + std::to_string(k + 1);
        StyleLabel(MakeLabel(this, name.c_str(), QString::fromUtf8(intro[k]), 10, y), Qt::blue, true, false, 13);
        y += (k == 4 || k == 6) ? 26 : 18;
        if (k == 8) {
            auto* img = Named(new QLabel(this), "Image1");
            img->setPixmap(platform::GlyphIcon([](QPainter& p) {
                               g::Box(p, QRectF(3, 8, 14, 6), g::kInk, g::kYellow);
                           }).pixmap(20, 20));
            img->setGeometry(10, y, 20, 20);
            y += 28;
        }
    }
    const std::vector<std::vector<const char*>> tasks = {
        {"На левом конце температура 500 K с коэффициентом ",
         "теплопередачи 3, на правом - температура 288 К, с  коэф. 2"},
        {"На левом конце температура 500 K с коэффициентом ", "теплопередачи 3, на правом - теплоизоляция с полным",
         "отсутствием теплового потока (адиабатическое условие)"},
        {"На обоих концах стержня полное отсутствие теплового ", "потока (адиабатическое условие), в середине стержня",
         "область с высокой температурой (450 К)"},
        {"На обоих концах стержня температура 288 K с коэффициентом",
         "теплопередачи 2, в середине стержня область с высокой", "температурой (450 К)"}};
    // The text lines take the names Label11 to Label21, eleven in all, and the four dashes Label22
    // to Label25, so a line added to a task would collide with the first dash's name.
    int number = 11;
    for (int t = 0; t < 4; ++t) {
        const std::string dash = "Label" + std::to_string(22 + t);
        StyleLabel(MakeLabel(this, dash.c_str(), QStringLiteral(" - "), 4, y), platform::ToQColor(0x140EAA), false,
                   false);
        // Each line of a task is a link of its own, and the lines of one task start the same task.
        // Tasks therefore holds lines, not tasks. The handler copies t because it runs long after
        // the loop has ended; the tasks themselves count from 1.
        for (const char* line : tasks[t]) {
            auto* l = new platform::TClickLabel(QString::fromUtf8(line), this);
            l->setObjectName(QStringLiteral("Label%1").arg(number++));
            l->move(22, y);
            l->MakeLink();
            StyleLabel(l, platform::ToQColor(0x140EAA), false, true);
            l->OnClick = [this, t] { main_.SetOperationTask(t + 1); };
            Tasks.push_back(l);
            y += 18;
        }
        y += 10;
    }
    platform::FitToContent(this);
}

// M is a member, constructed only after the base constructor has finished, so that constructor may
// keep a reference to the model but must not use it. The options are designated initialisers and
// have to stay in the order in which their fields are declared.
TForm1::TForm1(QWidget* parent)
    : TFieldForm(M,
                 {.Caption = QStringLiteral("Quorvane  Тепловой стержень"),
                  .SymmetricSurface = false,
                  .CurveColor = RodCurveColor,
                  .DrawPeriodHint = QStringLiteral("Период обновления графика температуры"),
                  .ProbeGlyph =
                      [](QPainter& p) {
                          g::Pen(p, g::kBlue);
                          p.drawLine(QPointF(10, 2), QPointF(10, 18));
                          g::Pen(p, g::kRed);
                          p.drawLine(QPointF(2, 14), QPointF(18, 6));
                      },
                  .HistoryPeriod = 1500,
                  .DistributionCaption = QStringLiteral("Локальное распределение температуры"),
                  .DistributionType = QStringLiteral("Тип распределения:"),
                  .DistributionValue = QStringLiteral("Температура:"),
                  .About = {"Тепловой", "стержень"}},
                 parent) {
    resize(679, 693);
}

void TForm1::BuildEndGroups() {
    const QStringList kinds = {QStringLiteral("Температура"), QStringLiteral("Тепловой поток"),
                               QStringLiteral("Темп-ра и коэф. теплопередачи"),
                               QStringLiteral("Адиабатическое условие")};
    for (int end : {1, 2}) {
        const bool left = end == 1;
        QGroupBox* box = MakeEndGroup(end, 110, kinds, QRect(8, 20, 205, 22), QPoint(220, 18));
        QLabel* first = MakeLabel(box, left ? "Label1" : "Label3", QStringLiteral("Температура"), 8, 52);
        QLineEdit* value = MakeEdit(box, left ? "Edit1" : "Edit3", QString(), 190, 50, 80);
        QLabel* unit = MakeLabel(box, left ? "Label5" : "Label7", QStringLiteral("K"), 276, 52);
        QLabel* second = MakeLabel(box, left ? "Label2" : "Label4", QStringLiteral("Коэффициент теплопередачи"), 8, 80);
        QLineEdit* alfa = MakeEdit(box, left ? "Edit2" : "Edit4", QString(), 190, 78, 80);
        QLabel* unit2 = MakeLabel(box, left ? "Label6" : "Label8",
                                  left ? QStringLiteral("Вт/(K м^2)") : QStringLiteral("Вт/(Kм^2)"), 276, 80);
        if (left)
            Label1 = first, Edit1 = value, Label5 = unit, Label2 = second, Edit2 = alfa, Label6 = unit2;
        else
            Label3 = first, Edit3 = value, Label7 = unit, Label4 = second, Edit4 = alfa, Label8 = unit2;
    }
    // The edits after the longest caption, each unit after its edit; the
    // groups (and the window) as wide as these rows need, whatever the font.
    const int column = platform::FieldColumn({Label1, Label2, Label3, Label4}, 190);
    // Collects the right edge of the widest row over both groups, so that one width serves the
    // two. QRect::right() is the last pixel inside, hence the + 1: a unit at 276 that is 60 wide
    // gives 335, right becomes 336, and the groups are asked for 344.
    int right = 0;
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->move(column, e->y());
    for (QLabel* unit : {Label5, Label6, Label7, Label8}) {
        unit->move(column + 86, unit->y());
        right = std::max(right, unit->geometry().right() + 1);
    }
    WidenEndGroups(right + 8);
    // Must follow the loop that fills the label and edit pointers, since ShowEndKind uses them.
    // Item 0 hides the coefficient row.
    ShowEndKind(1, 0);
    ShowEndKind(2, 0);
}

// item is the combo's index: 0 temperature, 1 heat flux, 2 temperature with a transfer
// coefficient, 3 adiabatic. The first row serves items 0 to 2 and changes its caption and unit for
// the flux; the second row appears for item 2 alone. Item 3 hides both rows and the end's button.
void TForm1::ShowEndKind(int end, int item) {
    const bool left = end == 1;
    QLabel* first = left ? Label1 : Label3;
    QLabel* unit = left ? Label5 : Label7;
    QLineEdit* value = left ? Edit1 : Edit3;
    QWidget* second[] = {left ? Label2 : Label4, left ? static_cast<QWidget*>(Edit2) : Edit4, left ? Label6 : Label8};
    QPushButton* button = left ? Button1 : Button2;
    first->setText(item == 1 ? QStringLiteral("Тепловой поток") : QStringLiteral("Температура"));
    // The labels are placed by hand, with no layout to resize them, so a longer new text would be
    // cut off without this.
    first->adjustSize();
    unit->setText(item == 1 ? QStringLiteral("Вт/м^2") : QStringLiteral("K"));
    unit->adjustSize();
    const bool shown = item != 3;
    for (QWidget* w : std::initializer_list<QWidget*>{first, unit, value, button}) w->setVisible(shown);
    for (QWidget* w : second) w->setVisible(item == 2);
    // Both ends carry the same captions: a field's name and its messages
    // say which end it sets.
    const auto name = [](QLineEdit* e, const QLabel* caption) {
        e->setAccessibleName(
            platform::CaptionInGroup(caption->text(), qobject_cast<const QGroupBox*>(e->parentWidget())));
    };
    // Comes after setText, because the spoken name is made from the caption's present text and
    // would otherwise still tell the former kind.
    name(value, first);
    name(left ? Edit2 : Edit4, left ? Label2 : Label4);
}

// OperationForm has two owners, the unique_ptr and its Qt parent. The member is destroyed before
// the base window deletes its remaining children, and a deleted child leaves its parent's list, so
// it is deleted once. It has to exist when Initialise returns, since RunFieldProgram dereferences
// it soon after.
void TForm1::MakeDialogs() {
    ParametersForm = std::make_unique<TParametersForm>();
    // Owned by the main window as a tool window: it stays above it, so a
    // click on the main window never hides the tasks.
    OperationForm = std::make_unique<TOperationForm>(*this, this);
}

// The fields are filled first and the model is given its boundary last, from what ReadBoundary
// finds in the form. The coefficients get a text too, although item 0 hides them, so that choosing
// the third kind finds a number there.
void TForm1::SetStartConditions() {
    Edit1->setText(QStringLiteral("500"));
    Edit2->setText(QStringLiteral("4"));
    Edit3->setText(QStringLiteral("288"));
    Edit4->setText(QStringLiteral("4"));
    for (TFormGU* f : {FormGU1.get(), FormGU2.get()}) {
        f->Edit1->setText(QStringLiteral("10"));
        f->Edit2->setText(QStringLiteral("300"));
        f->Edit3->setText(QStringLiteral("100"));
    }
    TFieldForm::SetStartConditions();
    RunGuarded([this] { M.SetBoundaryConditions(ReadBoundary()); });
}

// Reads just the fields that the kind uses. For kind 4 neither Value nor Alfa is touched, and for
// kinds 1 and 2 Alfa keeps what the caller put there. A leftover text in a hidden field thus
// cannot make the reading fail.
void TForm1::ReadEndKind(int end, TEndValues& e) {
    const bool left = end == 1;
    e.Kind = (left ? ComboBox1 : ComboBox2)->currentIndex() + 1;
    if (e.Kind <= 3) e.Value = platform::FieldFloat(left ? Edit1 : Edit3);
    if (e.Kind == 3) e.Alfa = platform::FieldFloat(left ? Edit2 : Edit4);
}

void TForm1::SetOperationTask(int task) {
    // Until the first painting is over a click on a task changes nothing.
    if (FirstPaint) return;
    const TBoundaryValues v = TRodModel::TaskBoundaryValues(task, {});
    // Writes one end of the task into the form, the reverse of ReadEndKind: kind 3 selects item 2
    // and fills both fields, while kind 4 selects item 3 and leaves the texts as they were.
    const auto put = [](QComboBox* combo, QLineEdit* value, QLineEdit* alfa, TFormGU* law, const TEndValues& e) {
        combo->setCurrentIndex(e.Kind - 1);
        if (e.Kind <= 3) value->setText(Num(e.Value));
        if (e.Kind == 3) alfa->setText(Num(e.Alfa));
        law->CheckBox1->setChecked(false);
    };
    put(ComboBox1, Edit1, Edit2, FormGU1.get(), v.Left);
    put(ComboBox2, Edit3, Edit4, FormGU2.get(), v.Right);
    // Called outright, because setCurrentIndex sends no change signal when the item is already the
    // chosen one.
    ShowEndKind(1, ComboBox1->currentIndex());
    ShowEndKind(2, ComboBox2->currentIndex());
    if (task == 3 || task == 4) {
        // SetDistribution1 is given the temperature alone, so the bounds must be set before it.
        // These two tasks heat the middle of the rod to 450 K, from 0.3 to 0.7; tasks 1 and 2
        // leave the present distribution alone.
        LeftValue = 0.3L;
        RightValue = 0.7L;
        SetDistribution1(450);
    }
}

}  // namespace calrod
