/*
 * Builds the small windows around a gravitation run and checks what is typed into them. Each
 * dialog keeps its checks in a method that shows a message and refuses bad input, and the Ok
 * handlers call that method before anything is handed on. The period dialog passes its result
 * through a callback, while the others leave it in public members, with a flag telling Ok from
 * cancel, for the code that showed them to read after closing. The start panel decides nothing
 * itself and forwards clicks to callbacks. HelpListLine, at the end, fetches one line of the help
 * link list.
 */
#include "gravitation/window/SmallForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace gravitation {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Text;

// ---------------------------------------------------------------- drawing period

TParametersForm::TParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Период отрисовки"));
    setFixedSize(300, 130);
    MakeLabel(this, "Label1", QStringLiteral("Период отрисовки"), 16, 18);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("500"), 140, 14, 121);
    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("Ускорить движение"), 16, 50);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Замедлить движение"), 150, 50);
    BitBtn1->resize(130, 25);
    BitBtn2->resize(130, 25);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 60, 92);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 160, 92);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Faster(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Slower(); });
    // The dialog closes only when Ok() accepted the number; otherwise it stays open after the
    // message so the text can be corrected.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Ok()) accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TParametersForm::Period() {
    // Single gate for the field: both step buttons and Ok read the number through here, so each of
    // them reports a bad entry in the same way.
    const auto n = platform::TryParseInteger(Text(Edit1));
    // The run loop divides its step counter by the period.
    if (!n || *n < 1 || *n > 1000000000) {
        platform::ShowMessage("Период отрисовки должен быть целым числом от 1 до 1000000000");
        return std::nullopt;
    }
    // The cast cannot overflow, as the upper bound of 1000000000 is below the largest 32-bit int.
    return static_cast<int>(*n);
}

// Speeding up means a longer period, so fewer steps are drawn. The step is 10 up to and including
// 50 and 50 above it: 50 becomes 60, 500 becomes 550. A bad entry leaves the text untouched and
// returns false.
bool TParametersForm::Faster() {
    const auto n = Period();
    if (n) Edit1->setText(QString::number(FasterPeriod(*n)));
    return n.has_value();
}

// The reverse of Faster, but not its exact inverse: the step is chosen from the current number, so
// 60 drops to 10, while Faster takes 10 to 20. Results of zero or less become 10, so 5 also turns
// into 10 and the field never receives an invalid period from here.
bool TParametersForm::Slower() {
    const auto n = Period();
    if (n) Edit1->setText(QString::number(SlowerPeriod(*n)));
    return n.has_value();
}

// Returns true for a valid period even when no OnOk is set, so the dialog then closes without
// telling anyone.
bool TParametersForm::Ok() {
    const auto n = Period();
    if (n && OnOk) OnOk(*n);
    return n.has_value();
}

// ---------------------------------------------------------------- replay parameters

TParPlayerForm::TParPlayerForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParPlayerForm"));
    setWindowTitle(QStringLiteral("Параметры воспроизведения"));
    auto* g1 = Named(new QGroupBox(QStringLiteral("Количество кадров в секунду"), this), "GroupBox1");
    auto* g2 = Named(new QGroupBox(QStringLiteral("Разрежение ролика"), this), "GroupBox2");
    QLabel* frames = MakeLabel(g1, "Label1", QStringLiteral("Количество кадров в секунду"), 10, 28);
    Label2 = MakeLabel(g2, "Label2", QStringLiteral("Отрисовывается кадр один из"), 10, 52);
    // Both fields after the longer label, the boxes and the dialog as wide as they reach.
    const int column = platform::FieldColumn({frames, Label2}, 190);
    // Width needed is the column, a 50 pixel field, its 17 pixel arrows and a 10 pixel margin. A
    // column of 190 needs 267, so the minimum of 284 holds; a column of 230 gives 307 and the
    // dialog becomes 323 wide.
    const int boxWidth = std::max(284, column + 50 + 17 + 10);
    g1->setGeometry(8, 6, boxWidth, 60);
    g2->setGeometry(8, 72, boxWidth, 80);
    setFixedSize(boxWidth + 16, 200);
    Edit1 = MakeEdit(g1, "Edit1", QStringLiteral("25"), column, 24, 50);
    UpDown1 = Named(new platform::UpDown(g1), "UpDown1");
    UpDown1->setGeometry(column + 50, 24, 17, 22);
    UpDown1->SetAssociate(Edit1);
    UpDown1->SetRange(1, 25);
    UpDown1->SetPosition(25);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Включить разрежение ролика"), g2), "CheckBox1");
    CheckBox1->setGeometry(10, 22, 260, 20);
    Edit2 = MakeEdit(g2, "Edit2", QStringLiteral("1"), column, 48, 50);
    UpDown2 = Named(new platform::UpDown(g2), "UpDown2");
    UpDown2->setGeometry(column + 50, 48, 17, 22);
    UpDown2->SetAssociate(Edit2);
    UpDown2->SetRange(1, 10);
    UpDown2->SetPosition(1);
    // Greys out the thinning row while its check box is off.
    const auto follow = [this] {
        const bool on = CheckBox1->isChecked();
        Label2->setEnabled(on);
        Edit2->setEnabled(on);
        UpDown2->setEnabled(on);
    };
    connect(CheckBox1, &QCheckBox::toggled, this, follow);
    // The toggled signal comes only on a change, so the initial unchecked state has to be applied
    // by hand.
    follow();
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 60, 164);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 170, 164);
    // close() is used instead of accept(), so the outcome is in ActPar and not in the dialog's
    // result code. A refused entry returns before ActPar is touched and leaves the window open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!ReturnParameters()) return;
        ActPar = true;
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        ActPar = false;
        close();
    });
}

// Fills the controls only; NumbSecondKadrs, RazrKdr and RazrPerKdr keep their values until
// ReturnParameters succeeds. Changing the check box fires toggled, which brings the thinning row
// into the matching enabled state.
void TParPlayerForm::SetParameters(int ksecond, int kperiod, bool razr) {
    Edit1->setText(QString::number(ksecond));
    Edit2->setText(QString::number(kperiod));
    CheckBox1->setChecked(razr);
}

bool TParPlayerForm::ReturnParameters() {
    const auto frames = platform::TryParseInteger(Text(Edit1));
    // The thinning period is read and checked even when thinning is switched off, so a disabled
    // field with bad text still blocks Ok.
    const auto period = platform::TryParseInteger(Text(Edit2));
    // A thinning period below 1 would reach a modulo.
    if (!frames || !period || *period < 1 || *frames > 1000 || *period > 1000000) {
        platform::ShowMessage("Число кадров и период разрежения должны быть целыми числами, период не меньше 1");
        return false;
    }
    // Members are written after both numbers have passed, so a refusal leaves the previous set
    // whole.
    NumbSecondKadrs = static_cast<int>(*frames);
    RazrKdr = CheckBox1->isChecked();
    RazrPerKdr = static_cast<int>(*period);
    return true;
}

// ---------------------------------------------------------------- reference body

TChoiseNonInertialCoordForm::TChoiseNonInertialCoordForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiseNonInertialCoordForm"));
    setWindowTitle(QStringLiteral("Выбор тела для неинерциальной системы отсчета"));
    const QLabel* lines[] = {
        MakeLabel(this, "Label1", QStringLiteral("Выберете планету, которая будет всегда находиться в центре окна"), 12,
                  10),
        MakeLabel(this, "Label2", QStringLiteral("и будет задавать неинерциальную систему отсчета"), 12, 28),
        MakeLabel(this, "Label3",
                  QStringLiteral("Все остальные планеты будут двигаться относительно выбранной планеты"), 12, 46)};
    // As wide as its longest line, whatever the font.
    int right = 470 - 12;
    // QRect::right() is the last pixel inside the label, hence the added 1 to get the edge after
    // it. The dialog keeps a 12 pixel margin and is at least 470 wide.
    for (const QLabel* l : lines) right = std::max(right, l->geometry().right() + 1);
    setFixedSize(right + 12, 170);
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    ComboBox1->setGeometry(12, 76, 250, 24);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 120, 126);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 240, 126);
    // The window closes even without a selection, after the message from GetParameters. The caller
    // must look at Chosen, since closing alone says nothing about success.
    connect(Button1, &QPushButton::clicked, this, [this] {
        GetParameters();
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Chosen = false;
        close();
    });
}

// Must run before each showing: it replaces the list and clears Chosen, so a window closed by its
// frame counts as no choice.
void TChoiseNonInertialCoordForm::SetParameters(const std::vector<std::string>& names) {
    ComboBox1->clear();
    ComboBox1->setEditText({});
    // A body without a name is listed by its 1-based position, so an unnamed third body appears as
    // "3".
    for (std::size_t i = 0; i < names.size(); ++i)
        ComboBox1->addItem(names[i].empty() ? QString::number(i + 1) : platform::ToQ(names[i]));
    // Qt selects the first item when one is added to an empty combo box; resetting the index makes
    // the user choose deliberately and lets GetParameters detect that nothing was picked.
    ComboBox1->setCurrentIndex(-1);
    Chosen = false;
}

bool TChoiseNonInertialCoordForm::GetParameters() {
    if (ComboBox1->currentIndex() < 0) {
        platform::ShowMessage("Планета не выбрана");
        Chosen = false;
        return false;
    }
    // Body numbers are 1-based while the combo box counts from 0: the first entry yields 1. On a
    // refusal the old number stays, so it means something only together with Chosen.
    ResultingNumberPlanet = ComboBox1->currentIndex() + 1;
    Chosen = true;
    return true;
}

// ---------------------------------------------------------------- palette bounds

TSetPalitraForm::TSetPalitraForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SetPalitraForm"));
    auto* box = Named(new QGroupBox(QStringLiteral("Границы цветовой палитры"), this), "GroupBox1");
    QLabel* low = MakeLabel(box, "Label1", QStringLiteral("Минимальное значение"), 10, 26);
    QLabel* high = MakeLabel(box, "Label2", QStringLiteral("Максимальное значение"), 10, 58);
    const int fields = platform::FieldColumn({low, high}, 0);
    Edit1 = MakeEdit(box, "Edit1", {}, fields, 22, 100);
    Edit2 = MakeEdit(box, "Edit2", {}, fields, 54, 100);
    // The box is sized after the fields because its width follows from their column; the dialog
    // and the button positions follow from the box in turn.
    box->setGeometry(8, 6, fields + 100 + 10, 90);
    const int width = box->width() + 16;
    setFixedSize(width, 150);
    // The two buttons stand 10 pixels either side of the middle, with 75 pixels reserved for the
    // left one. At a width of 300 they start at 65 and 160.
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), width / 2 - 75 - 10, 110);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), width / 2 + 10, 110);
    // Bounds is called here just as a check and its pair is dropped. Code that needs the values
    // after closing calls Bounds again, which rereads the fields.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!Bounds()) return;
        sucs = true;
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        sucs = false;
        close();
    });
}

std::optional<std::pair<Extended, Extended>> TSetPalitraForm::Bounds() const {
    const auto lo = platform::TryParseReal(Text(Edit1), platform::DecimalSeparator());
    const auto hi = platform::TryParseReal(Text(Edit2), platform::DecimalSeparator());
    // The finite check is separate from parsing, so that an infinity or a NaN cannot become a
    // palette bound.
    if (!lo || !hi || !std::isfinite(*lo) || !std::isfinite(*hi)) {
        platform::ShowMessage("Границы палитры должны быть числами");
        return std::nullopt;
    }
    // Equal bounds would leave a range of zero width. The order is not checked: 5 and 1 come back
    // as the pair 5, 1.
    if (*lo == *hi) {
        platform::ShowMessage("Границы палитры должны различаться");
        return std::nullopt;
    }
    return std::make_pair(*lo, *hi);
}

// ---------------------------------------------------------------- collision log

TStatisticForm::TStatisticForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The Qt::Window flag passed to the base makes this a window of its own even when it has a
    // parent, which still owns and deletes it.
    setObjectName(QStringLiteral("StatisticForm"));
    setWindowTitle(QStringLiteral("Статистика столкновений"));
    resize(700, 300);
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; }"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TStatisticForm::AddLine(const std::string& line) { Memo1->appendPlainText(platform::ToQ(line)); }

void TStatisticForm::resizeEvent(QResizeEvent* event) {
    // There is no layout, so the memo follows the window size only through this handler.
    Memo1->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------- start panel

TOperatioForm::TOperatioForm(const std::vector<std::string>& presets, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("OperatioForm"));
    setWindowTitle(QStringLiteral("Для начала работы"));
    platform::FillBackground(this, platform::RGBToColor(53, 80, 112));
    const QColor aqua(0, 255, 255), lime(0, 255, 0), pink(253, 157, 232), yellow(255, 255, 0);
    // Both helpers call adjustSize after styling, since the font set by the style changes the
    // space the text needs.
    auto heading = [this](const char* name, const QString& text, int y, const QColor& c) {
        QLabel* l = MakeLabel(this, name, text, 14, y);
        platform::StyleLabel(l, c, true, false);
        l->adjustSize();
        return l;
    };
    auto link = [this](const char* name, const QString& text, int x, int y, const QColor& c) {
        auto* l = Named(new platform::TClickLabel(text, this), name);
        l->move(x, y);
        l->MakeLink();
        platform::StyleLabel(l, c, false, true);
        l->adjustSize();
        return l;
    };
    heading("Label2", QStringLiteral("Возможны следующие действия:"), 10, yellow);
    Label1 = link("Label1", QStringLiteral("Нарисовать новую планетную систему..."), 24, 34, aqua);
    Label3 = link("Label3", QStringLiteral("Открыть файл с планетной системой..."), 24, 54, aqua);
    heading("Label4", QStringLiteral("Готовые планетные системы:"), 84, pink);
    int y = 106;
    for (std::size_t k = 0; k < presets.size(); ++k, y += 20) {
        // Names run on from Label5. Label17 to Label19 are taken below, so up to 12 presets keep
        // the object names distinct.
        const std::string name = "Label" + std::to_string(5 + k);
        PresetLabels.push_back(link(name.c_str(), platform::ToQ(presets[k]), 24, y, lime));
        // The index is captured by value because the loop variable is gone by the time of a click.
        // OnPreset is tested at the click, so it may be assigned after the panel is built.
        PresetLabels.back()->OnClick = [this, k] {
            if (OnPreset) OnPreset(static_cast<int>(k));
        };
    }
    // Here y is the row after the last preset, and everything below hangs on it. Nine presets give
    // 106 + 9 * 20 = 286, so this heading lands at 296 and the links at 318 and 338.
    heading("Label17", QStringLiteral("Примеры в интернете:"), y + 10, pink);
    Label18 = link("Label18", QStringLiteral("Интересные примеры моделирования"), 24, y + 32, lime);
    Label19 = link("Label19", QStringLiteral("Задания для самостоятельного выполнения"), 24, y + 52, lime);
    Label3->OnClick = [this] {
        if (OnOpen) OnOpen();
    };
    Label18->OnClick = [this] {
        if (OnHelpLine) OnHelpLine(13);
    };
    Label19->OnClick = [this] {
        if (OnHelpLine) OnHelpLine(14);
    };
    // "Нарисовать новую планетную систему..." is a heading without an action.
    Label1->OnClick = [] {};
    // The hint lines are built now but stay hidden until ShowStartHint; their names continue from
    // Label20 as HintLines grows.
    int hy = y + 84;
    for (const char* text : {"Теперь можно запустить ", "моделирование движения планет,", "нажав на кнопку пуска: "}) {
        QLabel* l =
            MakeLabel(this, ("Label" + std::to_string(20 + HintLines.size())).c_str(), QString::fromUtf8(text), 24, hy);
        platform::StyleLabel(l, lime, true, false);
        l->adjustSize();
        l->hide();
        HintLines.push_back(l);
        hy += 18;
    }
    Image1 = Named(new QLabel(this), "Image1");
    QPixmap start(26, 26);
    start.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while a painter is still active on it.
        QPainter p(&start);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 150, 60));
        p.setPen(QColor(20, 100, 40));
        p.drawPolygon(QPolygonF({{7, 4}, {21, 13}, {7, 22}}));
    }
    Image1->setPixmap(start);
    // After the loop hy is 18 below the third hint line, so hy - 22 puts the icon 4 pixels above
    // that line's top, beside the words about the start button.
    Image1->setGeometry(220, hy - 22, 26, 26);
    Image1->hide();
    platform::FitToContent(this, 14);
}

void TOperatioForm::ShowStartHint() {
    for (QLabel* l : HintLines) l->show();
    Image1->show();
}

// ---------------------------------------------------------------- help links

std::optional<std::string> HelpListLine(const std::filesystem::path& file, int k) {
    // With an error code the check does not throw: an unreadable path is reported like a missing
    // file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        platform::ShowMessage("Не найден список ссылок помощи: " + file.string());
        return std::nullopt;
    }
    const auto line = platform::ReadListLine(file, k);
    if (!line) {
        platform::ShowMessage("В списке ссылок помощи " + file.string() + " нет строки " + std::to_string(k));
        return std::nullopt;
    }
    // A line that exists but is empty gets its own message, so a caller that receives a value can
    // count on it being non-empty.
    if (line->empty()) {
        platform::ShowMessage("Строка " + std::to_string(k) + " списка ссылок помощи " + file.string() + " пуста");
        return std::nullopt;
    }
    return line;
}

}  // namespace gravitation
