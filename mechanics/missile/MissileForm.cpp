/*
 * Builds the firing range's window in code and passes user actions and timer ticks to Model, which
 * does the computing. Button1Click checks the inputs, fires and starts Timer1; each tick runs
 * Calculation, renews the caption and draws, until the model reports an end and the timer stops.
 * DrawScene paints into the image b, which is then handed to PaintBox1. The other handlers change
 * the model's target, wall, task or wind and bring the labels into line with it.
 */
#include "mechanics/missile/MissileForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mechanics/missile/MissileScene.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace missile {

using platform::MakeLabel;
using platform::Named;
using platform::StyleLabel;

TForm1::TForm1(std::function<int(int)> random, QWidget* parent) : QWidget(parent), Model(std::move(random)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane  Полет снаряда"));
    resize(748, 494);
    ExecDialog = [](QDialog* d) { return d->exec(); };
    PaintBox1 = Named(new platform::TPaintBox(this), "PaintBox1");
    PaintBox1->Background = Qt::white;
    PaintBox1->move(5, 5);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Параметры"), this), "GroupBox1");
    GroupBox1->resize(225, 420);
    const QColor navy(0, 0, 128);
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Тип задачи"), 10, 22);
    ComboBox1 = Named(new QComboBox(GroupBox1), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("Полет без трения"), QStringLiteral("Трение о воздух"),
                         QStringLiteral("Трение о воздух и ветер")});
    ComboBox1->setGeometry(10, 40, 205, 22);
    // Shown as "Полет без трения" with no item chosen.
    ComboBox1->setPlaceholderText(QStringLiteral("Полет без трения"));
    // Leaves no item current, so picking the first one still counts as a change.
    // currentIndexChanged is connected further down, so ComboBox1Change does not run for this.
    ComboBox1->setCurrentIndex(-1);
    // The shown task is a choice, not a hint: drawn as the items are, not grey.
    QPalette choice = ComboBox1->palette();
    choice.setColor(QPalette::PlaceholderText, choice.color(QPalette::ButtonText));
    ComboBox1->setPalette(choice);
    Label10 = MakeLabel(GroupBox1, "Label10", QStringLiteral("Коэффициент сопротивления:"), 10, 72);
    Edit2 = platform::MakeEdit(GroupBox1, "Edit2", QString(), 10, 90, 100);
    Label11 = MakeLabel(GroupBox1, "Label11", QStringLiteral("Скорость ветра:"), 10, 120);
    // Each value after its caption, whatever the font.
    Label12 = MakeLabel(GroupBox1, "Label12", QString(), platform::FieldColumn({Label11}, 120, 6), 120);
    StyleLabel(Label12, navy, true, false);
    // These belong to the tasks with air drag or wind; ComboBox1Change shows them when such a task
    // is chosen.
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label11),
                       static_cast<QWidget*>(Label12)})
        w->hide();
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Преграда"), GroupBox1), "CheckBox1");
    CheckBox1->setGeometry(10, 150, 180, 18);
    Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("Расстояние до цели:"), 10, 182);
    Label6 = MakeLabel(GroupBox1, "Label6", QString(), platform::FieldColumn({Label5}, 140, 6), 182);
    StyleLabel(Label6, Qt::black, true, false);
    Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("Начальная скорость: 100 м/с"), 10, 210);
    StyleLabel(Label7, Qt::black, true, false);
    Label8 = MakeLabel(GroupBox1, "Label8", QStringLiteral("Текущая скорость:"), 10, 238);
    Label9 = MakeLabel(GroupBox1, "Label9", QString(), platform::FieldColumn({Label8}, 130, 6), 238);
    StyleLabel(Label9, navy, true, false);
    Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("Угол выстрела, гр"), 10, 270);
    StyleLabel(Label2, Qt::black, true, false);
    Edit1 = platform::MakeEdit(GroupBox1, "Edit1", QStringLiteral("30"), 10, 290, 100);
    Label4 = new platform::TClickLabel(QStringLiteral("О программе"), GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(10, 380);
    Label4->MakeLink();
    StyleLabel(Label4, Qt::blue, false, true);
    Label4->OnClick = [this] { Label4Click(); };

    Panel1 = Named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->resize(738, 41);
    Button1 = Named(new QPushButton(QStringLiteral("Выстрел"), Panel1), "Button1");
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    Button1->setGeometry(8, 8, 90, 25);
    Button2 = Named(new QPushButton(QStringLiteral("Установить мишень"), Panel1), "Button2");
    Button2->setGeometry(106, 8, 150, 25);
    Label3 = MakeLabel(Panel1, "Label3", QString::fromUtf8(Model.Result.c_str()), 270, 12);
    StyleLabel(Label3, Qt::black, true, false);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    Timer1.setInterval(40);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // A label outside a layout keeps its size when its text changes, so adjustSize follows each
    // label's setText here and below; longer text would be cut off without it.
    Label6->setText(platform::ToQ(Model.GoalText()));
    Label6->adjustSize();
    // Held by a unique_ptr and also given this form as parent: members are destroyed before the
    // QWidget base deletes its children, so the dialog is deleted only once.
    AboutProgramForm =
        std::make_unique<platform::TAboutProgramForm>(std::vector<std::string>{"Полет", "снаряда"}, "Версия 1.0", this);
}

TForm1::~TForm1() = default;

void TForm1::paintEvent(QPaintEvent* event) {
    FirstPaint = false;
    ArrangeControls();
    QWidget::paintEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeControls();
}

// The picture takes what the group and the bottom panel leave: at 748 x 494 that is 513 x 443. The
// lower limit of 1 keeps b from becoming an empty image.
void TForm1::ArrangeControls() {
    const int cw = width(), ch = height();
    PaintBox1->resize(std::max(1, cw - GroupBox1->width() - 10), std::max(1, ch - Panel1->height() - 10));
    GroupBox1->move(cw - GroupBox1->width() - 4, 5);
    Panel1->setGeometry(5, ch - Panel1->height() - 5, std::max(1, cw - 10), Panel1->height());
    // A new image starts with undefined pixels, so the DrawScene call has to follow; while the
    // size is unchanged the old image is kept.
    if (b.size() != PaintBox1->size()) b = QImage(PaintBox1->size(), QImage::Format_RGB32);
    DrawScene();
    // DrawScene passes b on only when ShowsTrajectory holds, so the other states of a stopped
    // model reach the box from here.
    if (!Timer1.isActive()) {
        PaintBox1->Canvas = b;
        PaintBox1->update();
    }
}

void TForm1::DrawScene() {
    if (b.isNull()) return;
    // Qualified because inside the class the plain name finds this member, which takes no
    // arguments.
    missile::DrawScene(Canvas, b, Model);
    if (!ShowsTrajectory(Model)) return;
    Label9->setText(platform::ToQ(Model.SpeedText()));
    Label9->adjustSize();
    PaintBox1->Canvas = b;
    PaintBox1->update();
}

void TForm1::Timer1Timer() {
    TTickEnd end = TTickEnd::Flying;
    try {
        end = Model.Calculation();
    } catch (const platform::RunNotFinite& e) {
        // The shot ends at its last finite state, drawn again.
        Timer1.stop();
        DrawScene();
        // Timer1 is stopped by now: a message that runs its own event loop would otherwise let
        // ticks call Calculation again behind it.
        platform::ShowError(e.what());
        return;
    }
    setWindowTitle(platform::ToQ(Model.CaptionText()));
    if (end != TTickEnd::Flying) {
        Timer1.stop();
        if (end == TTickEnd::Landed) Label9->clear();
        Label3->setText(platform::ToQ(Model.Result));
        Label3->adjustSize();
        ShowWind();
    }
    DrawScene();
}

// Checks everything before Fire changes the model. A refused angle or drag is shown as a message
// and ends the call; an exception, such as one from reading a field, is shown by the catch, and
// the timer is not started.
void TForm1::Button1Click() {
    try {
        const Extended angle = platform::FieldFloat(Edit1);
        if (auto refused = TProjectile::CheckAngle(angle)) {
            platform::ShowMessage(*refused);
            return;
        }
        // Without air drag Edit2 is hidden and may still be empty, so it is not read and the
        // model's own c is passed back to Fire.
        Extended drag = Model.c;
        if (Model.Task == TTask::Drag || Model.Task == TTask::DragAndWind) {
            drag = platform::FieldFloat(Edit2);
            if (auto refused = TProjectile::CheckDrag(drag)) {
                platform::ShowMessage(*refused);
                return;
            }
        }
        Model.Fire(angle, drag);
        Timer1.start();
    } catch (const std::exception& e) {
        platform::ShowException(e);
    }
}

void TForm1::Button2Click() {
    Model.NewGoal();
    Label6->setText(platform::ToQ(Model.GoalText()));
    Label6->adjustSize();
    ShowWind();
    DrawScene();
}

void TForm1::CheckBox1Click() { Model.Wall = CheckBox1->isChecked(); }

void TForm1::ShowWind() {
    Label12->setText(platform::ToQ(Model.WindText()));
    Label12->adjustSize();
}

void TForm1::ComboBox1Change() {
    // The index is cast as it is, so the items added in the constructor must keep the order of
    // TTask's values.
    Model.Task = static_cast<TTask>(ComboBox1->currentIndex());
    const bool drag = Model.Task == TTask::Drag || Model.Task == TTask::DragAndWind;
    Label10->setVisible(drag);
    Edit2->setVisible(drag);
    // Fills in 0.015 only when the field is empty, so a value typed earlier survives a change of
    // task.
    if (drag && Edit2->text().isEmpty()) Edit2->setText(platform::ToQ(platform::FloatToStr(0.015)));
    const bool wind = Model.Task == TTask::DragAndWind;
    Label11->setVisible(wind);
    Label12->setVisible(wind);
    // Each switch to this task asks for a new wind; picking the same item again sends no
    // currentIndexChanged, so the wind stays.
    if (wind) {
        Model.NewWind();
        ShowWind();
    }
}

// One dialog serves every click and is centred anew each time, as the window may have moved.
void TForm1::Label4Click() {
    platform::CenterOn(AboutProgramForm.get(), this);
    ExecDialog(AboutProgramForm.get());
}

}  // namespace missile
