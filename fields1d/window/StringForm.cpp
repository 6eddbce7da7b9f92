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

#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"

namespace calstring {

using namespace fields1d;
namespace g = platform::glyph;

namespace {
template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = Named(new QLabel(text, parent), name);
    l->move(x, y);
    l->adjustSize();
    return l;
}
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 121) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setGeometry(x, y, w, 21);
    return e;
}
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* b = Named(new QPushButton(text, parent), name);
    b->setGeometry(x, y, 75, 25);
    return b;
}
std::string Text(const QLineEdit* e) { return platform::FromQ(e->text()); }
QString Num(Extended v) { return platform::ToQ(platform::FloatToStr(v)); }

// Pictures of the profile buttons.
void SineGlyph(QPainter& p, int halfWaves, const QColor& c) {
    g::Pen(p, c);
    QPainterPath path;
    path.moveTo(2, 10);
    for (int x = 2; x <= 18; ++x) path.lineTo(x, 10 - 6 * std::sin((x - 2) * halfWaves * 3.14159 / 16));
    p.drawPath(path);
}
}  // namespace

// ---------------------------------------------------------------- dialogs

TParametersForm::TParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Параметры"));
    setFixedSize(330, 250);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Длина, м"), 12, 14);
    Edit1 = MakeEdit(this, "Edit1", QString(), 190, 12);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Упругость"), 12, 44);
    Edit2 = MakeEdit(this, "Edit2", QString(), 190, 42);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Параметры вычислительного алгоритма"), this), "GroupBox1");
    GroupBox1->setGeometry(8, 74, 314, 126);
    RadioButton1 =
        Named(new QRadioButton(QStringLiteral("Задать количество шагов дискретизации"), GroupBox1), "RadioButton1");
    RadioButton1->setGeometry(10, 20, 290, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Задать шаг дискретизации"), GroupBox1), "RadioButton2");
    RadioButton2->setGeometry(10, 42, 290, 20);
    Label6 = MakeLabel(GroupBox1, "Label6", QStringLiteral("Количество шагов"), 10, 70);
    Edit6 = MakeEdit(GroupBox1, "Edit6", QString(), 182, 68);
    Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("Шаг по времени"), 10, 98);
    Edit7 = MakeEdit(GroupBox1, "Edit7", QString(), 182, 96);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Ok"), 80, 212);
    Button3 = MakeButton(this, "Button3", QStringLiteral("Отмена"), 175, 212);
    connect(RadioButton1, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Количество шагов")); });
    connect(RadioButton2, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Шаг дискретизации")); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (Button2Click()) accept();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TParametersForm::Fill(const TStringModel& m) {
    Model = const_cast<TStringModel*>(&m);
    Edit1->setText(Num(m.Dlina));
    Edit2->setText(Num(m.Lambda));
    Edit6->setText(RadioButton1->isChecked() ? platform::ToQ(platform::IntToStr(m.NumberX)) : Num(m.dx));
    Edit7->setText(Num(m.dt));
}

bool TParametersForm::Button2Click() {
    if (!Model) return false;
    try {
        TGeneralValues v;
        v.Dlina = platform::StrToFloat(Text(Edit1));
        v.Lambda = platform::StrToFloat(Text(Edit2));
        v.CountGiven = RadioButton1->isChecked();
        if (v.CountGiven)
            v.NumberX = platform::StrToInt(Text(Edit6));
        else
            v.dx = platform::StrToFloat(Text(Edit6));
        v.dt = platform::StrToFloat(Text(Edit7));
        return Model->SetGeneralConditions(v);
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return false;
    }
}

TValueForm::TValueForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ValueForm"));
    setWindowTitle(QStringLiteral("Значение"));
    setFixedSize(240, 100);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Значение"), 12, 16);
    Edit1 = MakeEdit(this, "Edit1", QString(), 100, 14, 120);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 30, 60);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 130, 60);
    connect(Button1, &QPushButton::clicked, this, [this] {
        EnterValue = true;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        EnterValue = false;
        reject();
    });
}

TNumberExtrForm::TNumberExtrForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NumberExtrForm"));
    setWindowTitle(QStringLiteral("Задание синусоидального распределения"));
    setFixedSize(320, 130);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество экстремумов"), 12, 16);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("1"), 190, 14, 90);
    UpDown1 = Named(new QSpinBox(this), "UpDown1");
    UpDown1->setRange(1, 20);
    UpDown1->setValue(1);
    UpDown1->setGeometry(282, 14, 18, 21);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Edit1->setText(QString::number(v)); });
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Значение экстремума"), 12, 50);
    Edit2 = MakeEdit(this, "Edit2", QString(), 190, 48, 110);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 70, 90);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 170, 90);
    connect(Button1, &QPushButton::clicked, this, [this] {
        EnterValue = true;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        EnterValue = false;
        reject();
    });
}

// ---------------------------------------------------------------- start panel

TOperationForm::TOperationForm(TForm1& main, QWidget* parent) : QWidget(parent, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("Для начала работы"));
    setFixedSize(285, 532);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ToQColor(0xF0E6B9));
    setPalette(pal);
    const auto styled = [](QLabel* l, const QColor& c, bool bold, bool underline = false) {
        QFont f = l->font();
        f.setBold(bold);
        f.setUnderline(underline);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        l->adjustSize();
    };
    const char* lines[] = {"В начальный момент времени струна",   "(синий график) находится в состоянии",
                           "покоя. Для начала моделрования ",     "струну необходимо отклонить от",
                           "равновесного состояния. Для задания", "используются кнопки:"};
    int y = 10;
    for (int k = 0; k < 6; ++k, y += 18) {
        const std::string name = "Label" + std::to_string(k + 1);
        styled(MakeLabel(this, name.c_str(), QString::fromUtf8(lines[k]), 10, y), Qt::blue, true);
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
        styled(MakeLabel(this, name.c_str(), QString::fromUtf8(more[k]), 10, y), Qt::blue, true);
    }
    const char* presets[] = {"Одиночное синусоидальное отклонение", "Смещенное синусоидальное отклонение",
                             "Двойное синусоидальное отклонение",   "Комплексное синусоидальное отклонение",
                             "Локальное синусоидальное отклонение", "Прямое отклонение"};
    y += 6;
    for (int k = 0; k < 6; ++k, y += 24) {
        auto* l = new platform::TClickLabel(QString::fromUtf8(presets[k]), this);
        l->setObjectName(QStringLiteral("Label%1").arg(10 + k));
        l->move(10, y);
        l->MakeLink();
        styled(l, platform::ToQColor(0x923AFF), false, true);
        l->OnClick = [this, k] { ApplyPreset(k); };
        Presets.push_back(l);
    }
    y += 10;
    Label18 = MakeLabel(this, "Label18", QStringLiteral("Теперь можно запустить "), 10, y);
    Label16 = MakeLabel(this, "Label16", QStringLiteral("колебания струны,"), 10, y + 18);
    Label17 = MakeLabel(this, "Label17", QStringLiteral("нажав на кнопку пуска: "), 10, y + 36);
    Image6 = new QLabel(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPixmap(
        platform::GlyphIcon([](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); }).pixmap(20, 20));
    Image6->setGeometry(200, y + 34, 20, 20);
    for (QLabel* l : {Label16, Label17, Label18}) {
        styled(l, QColor(0, 128, 0), true);
        l->hide();
    }
    Image6->hide();
}

void TOperationForm::ApplyPreset(int k) {
    TStringModel& m = main_.M;
    if (main_.FirstPaint) return;
    const int n = m.NumberX;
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

TForm1::TForm1(QWidget* parent) : TFieldForm(M, parent) { resize(679, 621); }

std::vector<platform::TToolItem> TForm1::ToolLayout() {
    using platform::TToolItem;
    const auto item = [](const char* name, const QString& hint, platform::TGlyph glyph, std::function<void()> f) {
        TToolItem t;
        t.Name = name;
        t.Hint = hint;
        t.Glyph = std::move(glyph);
        t.Action.Handler = std::move(f);
        return t;
    };
    return {
        item(
            "ToolButton1", QStringLiteral("Параметры"),
            [](QPainter& p) {
                g::Box(p, QRectF(3, 3, 14, 14), g::kInk, QColor(250, 250, 250));
                g::Text(p, QRectF(3, 3, 14, 14), QStringLiteral("P"), g::kInk);
            },
            [this] { ShowParameters(); }),
        item(
            "ToolButton2", QStringLiteral("Показать всю область графика"),
            [](QPainter& p) {
                g::Arrow(p, {10, 10}, {3, 3}, g::kInk);
                g::Arrow(p, {10, 10}, {17, 17}, g::kInk);
            },
            [this] { ShowWholeRange(); }),
        item(
            "ToolButton3", QStringLiteral("Локальное начальное условие"),
            [](QPainter& p) { g::Box(p, QRectF(3, 8, 14, 6), g::kInk, g::kYellow); }, [this] { ChooseIntervalMode(); }),
        item(
            "ToolButton14", QString(), [](QPainter& p) { SineGlyph(p, 1, g::kBlue); }, [this] { ChooseSineMode(); }),
        item(
            "ToolButton18", QString(),
            [](QPainter& p) {
                g::Pen(p, g::kBlue);
                p.drawPolyline(QPolygonF({{2, 16}, {10, 4}, {18, 16}}));
            },
            [this] { ChooseTriangleMode(); }),
        item(
            "ToolButton19", QString(), [](QPainter& p) { SineGlyph(p, 3, g::kBlue); }, [this] { SineCommand(false); }),
        item(
            "ToolButton16", QString(), [](QPainter& p) { SineGlyph(p, 3, g::kGreen); }, [this] { SineCommand(true); }),
        item(
            "ToolButton4", QStringLiteral("Период обновления графика"),
            [](QPainter& p) {
                g::Pen(p, g::kInk);
                p.drawEllipse(QRectF(3, 3, 14, 14));
                p.drawLine(QPointF(10, 10), QPointF(10, 5));
                p.drawLine(QPointF(10, 10), QPointF(14, 10));
            },
            [this] { ShowDrawPeriod(); }),
        platform::ToolSeparator("ToolButton5"),
        item(
            "ToolButton6", QStringLiteral("Запустить расчет"),
            [](QPainter& p) { g::Triangle(p, 5, 16, 3, 17, true, g::kGreen); }, [this] { StartCalculation(); }),
        item(
            "ToolButton7", QStringLiteral("Приостановить расчет"),
            [](QPainter& p) {
                g::Block(p, QRectF(5, 4, 4, 12), g::kBlue);
                g::Block(p, QRectF(11, 4, 4, 12), g::kBlue);
            },
            [this] { PauseCalculation(); }),
        item(
            "ToolButton8", QStringLiteral("Закончить расчет"),
            [](QPainter& p) { g::Block(p, QRectF(4, 4, 12, 12), g::kRed); }, [this] { StopCalculation(); }),
        platform::ToolSeparator("ToolButton9"),
        item(
            "ToolButton10", QStringLiteral("Параметры сохранения истории"),
            [](QPainter& p) {
                g::Box(p, QRectF(3, 3, 14, 14), g::kInk, QColor(250, 250, 250));
                g::Text(p, QRectF(3, 3, 14, 14), QStringLiteral("H"), g::kInk);
            },
            [this] { HistorySettings(); }),
        item(
            "ToolButton11", QStringLiteral("Изообласти истории"),
            [](QPainter& p) {
                g::Block(p, QRectF(3, 3, 14, 5), QColor(0, 0, 200));
                g::Block(p, QRectF(3, 8, 14, 5), QColor(0, 200, 0));
                g::Block(p, QRectF(3, 13, 14, 4), QColor(220, 0, 0));
            },
            [this] { ShowHistoryWindow(true); }),
        item(
            "ToolButton12", QStringLiteral("Трехмерный график истории"),
            [](QPainter& p) {
                g::Pen(p, g::kInk);
                p.drawPolygon(QPolygonF({{2, 14}, {10, 18}, {18, 10}, {10, 6}}));
            },
            [this] { ShowHistoryWindow(false); }),
        item(
            "ToolButton13", QStringLiteral("Установить график по выбранной точке"),
            [](QPainter& p) {
                g::Pen(p, g::kRed);
                p.drawLine(QPointF(10, 2), QPointF(10, 18));
                SineGlyph(p, 1, g::kBlue);
            },
            [this] { ChooseProbeMode(); }),
        item(
            "ToolButton15", QStringLiteral("О программе"),
            [](QPainter& p) { g::Text(p, QRectF(2, 2, 16, 16), QStringLiteral("?"), g::kBlue, 14); },
            [this] { ShowAbout(); }),
    };
}

void TForm1::BuildEndGroups() {
    const auto group = [this](const char* name, const QString& title, int x, QComboBox*& combo, QPushButton*& button,
                              int index) {
        auto* box = Named(new QGroupBox(title, this), name);
        box->setGeometry(x, 0, 329, 65);
        combo = Named(new QComboBox(box), index == 1 ? "ComboBox1" : "ComboBox2");
        combo->addItems({QStringLiteral("Конец жестко прикреплен"), QStringLiteral("Конец свободен")});
        combo->setGeometry(10, 26, 200, 22);
        button = Named(new QPushButton(QStringLiteral("Периодичность"), box), index == 1 ? "Button1" : "Button2");
        button->setGeometry(220, 24, 100, 25);
        return box;
    };
    GroupBox1 = group("GroupBox1", QStringLiteral("Условие на левом конце"), 8, ComboBox1, Button1, 1);
    GroupBox2 = group("GroupBox2", QStringLiteral("Условие на правом конце"), 342, ComboBox2, Button2, 2);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    const auto place = [this](QDialog* d, QGroupBox* box) {
        const QRect g = frameGeometry();
        d->move(g.left() + box->x() + 10,
                static_cast<int>(platform::Round(g.top() + g.height() / 2.0L - d->height() / 2.0L)));
        ExecDialog(d);
    };
    connect(Button1, &QPushButton::clicked, this, [this, place] { place(FormGU1.get(), GroupBox1); });
    connect(Button2, &QPushButton::clicked, this, [this, place] { place(FormGU2.get(), GroupBox2); });
}

void TForm1::ComboBox1Change() { Button1->setVisible(ComboBox1->currentIndex() == 0); }
void TForm1::ComboBox2Change() { Button2->setVisible(ComboBox2->currentIndex() == 0); }

void TForm1::MakeDialogs() {
    FormGU1 = std::make_unique<TFormGU>(QStringLiteral("Левая граница"));
    FormGU2 = std::make_unique<TFormGU>(QStringLiteral("Правая граница"));
    ParametersForm = std::make_unique<TParametersForm>();
    HistoryForm = std::make_unique<THistoryForm>(QStringLiteral("500"));
    DrawPeriodForm = std::make_unique<TDrawPeriodForm>();
    DistributionForm =
        std::make_unique<TDistributionForm>(QStringLiteral("Локальное возмущение струны"),
                                            QStringLiteral("Тип возмущения:"), QStringLiteral("Предельное значение:"));
    ValueForm = std::make_unique<TValueForm>();
    NumberExtrForm = std::make_unique<TNumberExtrForm>();
    AboutProgramForm =
        std::make_unique<platform::TAboutProgramForm>(std::vector<std::string>{"Колебания ", "струны"}, "Версия 1.02");
    OperationForm = std::make_unique<TOperationForm>(*this);
}

void TForm1::SetStartConditions() {
    THistoryValues h;
    RunGuarded([&] { h = HistoryForm->Read(); });
    if (!h.Save) h = {false, 500, 300};
    M.SetDefaultConditions(h);
    G.MinValueX = 0;
    G.MaxValueX = M.Dlina;
}

TBoundaryValues TForm1::ReadBoundary() {
    TBoundaryValues v;
    v.Left.Kind = ComboBox1->currentIndex() == 1 ? 4 : 1;
    v.Right.Kind = ComboBox2->currentIndex() == 1 ? 4 : 1;
    FormGU1->ReadLaw(v.Left);
    FormGU2->ReadLaw(v.Right);
    v.History = HistoryForm->Read();
    return v;
}

void TForm1::ReleaseModeButtons() {
    SetToolDown("ToolButton3", false);
    SetToolDown("ToolButton14", false);
    SetToolDown("ToolButton18", false);
}

void TForm1::ChooseSineMode() {
    CancelMouseMode();
    CursorType = 2;
    SetToolDown("ToolButton14", true);
}

void TForm1::ChooseTriangleMode() {
    CancelMouseMode();
    CursorType = 4;
    SetToolDown("ToolButton18", true);
}

void TForm1::ValueModeClick(int x) {
    ValueForm->EnterValue = false;
    Exec(ValueForm.get());
    if (ValueForm->EnterValue) {
        Extended value = 0;
        try {
            value = platform::StrToFloat(platform::FromQ(ValueForm->Edit1->text()));
        } catch (const std::exception& e) {
            // The profile stays and so does the mode.
            platform::ShowException(e);
            return;
        }
        if (CursorType == 2)
            M.DistributionLength2(value, Fraction(x), M.NumberX);
        else
            M.DistributionLength3(value, Fraction(x), M.NumberX);
    }
    DrawPicture();
    CancelMouseMode();
}

void TForm1::SineCommand(bool add) {
    CancelMouseMode();
    if (FirstPaint) return;
    NumberExtrForm->EnterValue = false;
    Exec(NumberExtrForm.get());
    if (!NumberExtrForm->EnterValue) return;
    RunGuarded([&] {
        const auto number = platform::StrToInt(platform::FromQ(NumberExtrForm->Edit1->text()));
        const Extended value = platform::StrToFloat(platform::FromQ(NumberExtrForm->Edit2->text()));
        if (add)
            M.AdditionalDistributionLength1(value, M.NumberX, static_cast<int>(number));
        else
            M.DistributionLength1(value, M.NumberX, static_cast<int>(number));
        DrawPicture();
    });
}

}  // namespace calstring
