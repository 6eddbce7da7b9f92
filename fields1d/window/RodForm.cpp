#include "fields1d/window/RodForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Numbers.h"
#include "platform/qt/QtPlatform.h"

namespace calrod {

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
}  // namespace

TParametersForm::TParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Параметры"));
    setFixedSize(360, 340);
    const char* captions[] = {"Длина, м", "Теплопроводность, Вт/(м K)", "Теплоемкость, Дж/(кг K)", "Плотность, кг/м^3",
                              "Начальная температура, K"};
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int k = 0; k < 5; ++k) {
        const std::string ln = "Label" + std::to_string(k + 1), en = "Edit" + std::to_string(k + 1);
        *labels[k] = MakeLabel(this, ln.c_str(), QString::fromUtf8(captions[k]), 12, 14 + 30 * k);
        *edits[k] = MakeEdit(this, en.c_str(), QString(), 220, 12 + 30 * k);
    }
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Параметры вычислительного алгоритма"), this), "GroupBox1");
    GroupBox1->setGeometry(8, 164, 344, 126);
    RadioButton1 =
        Named(new QRadioButton(QStringLiteral("Задать количество шагов дискретизации"), GroupBox1), "RadioButton1");
    RadioButton1->setGeometry(10, 20, 320, 20);
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Задать шаг дискретизации"), GroupBox1), "RadioButton2");
    RadioButton2->setGeometry(10, 42, 320, 20);
    Label6 = MakeLabel(GroupBox1, "Label6", QStringLiteral("Количество шагов"), 10, 70);
    Edit6 = MakeEdit(GroupBox1, "Edit6", QString(), 212, 68);
    Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("Шаг по времени"), 10, 98);
    Edit7 = MakeEdit(GroupBox1, "Edit7", QString(), 212, 96);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Ok"), 95, 302);
    Button3 = MakeButton(this, "Button3", QStringLiteral("Отмена"), 190, 302);
    connect(RadioButton1, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Количество шагов")); });
    connect(RadioButton2, &QRadioButton::clicked, this,
            [this] { Label6->setText(QStringLiteral("Шаг дискретизации")); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (Button2Click()) accept();
    });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TParametersForm::Fill(const TRodModel& m) {
    Model = const_cast<TRodModel*>(&m);
    Edit1->setText(Num(m.Dlina));
    Edit2->setText(Num(m.Lambda));
    Edit3->setText(Num(m.c));
    Edit4->setText(Num(m.ro));
    Edit5->setText(Num(m.T0));
    Edit6->setText(RadioButton1->isChecked() ? platform::ToQ(platform::IntToStr(m.NumberX)) : Num(m.dx));
    Edit7->setText(Num(m.dt));
}

bool TParametersForm::Button2Click() {
    if (!Model) return false;
    try {
        TGeneralValues v;
        v.Dlina = platform::StrToFloat(Text(Edit1));
        v.Lambda = platform::StrToFloat(Text(Edit2));
        v.c = platform::StrToFloat(Text(Edit3));
        v.ro = platform::StrToFloat(Text(Edit4));
        v.T0 = platform::StrToFloat(Text(Edit5));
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

TOperationForm::TOperationForm(TForm1& main, QWidget* parent) : QWidget(parent, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("В начале работы"));
    setFixedSize(420, 520);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ToQColor(0xF0F0FF));
    setPalette(pal);
    const auto styled = [](QLabel* l, const QColor& c, bool bold, bool underline) {
        QFont f = l->font();
        f.setBold(bold);
        f.setUnderline(underline);
        if (bold) f.setPixelSize(13);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
        l->adjustSize();
    };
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
    int y = 10;
    for (int k = 0; k < 10; ++k) {
        const std::string name = "Label" + std::to_string(k + 1);
        styled(MakeLabel(this, name.c_str(), QString::fromUtf8(intro[k]), 10, y), Qt::blue, true, false);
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
    int number = 11;
    for (int t = 0; t < 4; ++t) {
        const std::string dash = "Label" + std::to_string(22 + t);
        styled(MakeLabel(this, dash.c_str(), QStringLiteral(" - "), 4, y), platform::ToQColor(0x140EAA), false, false);
        for (const char* line : tasks[t]) {
            auto* l = new platform::TClickLabel(QString::fromUtf8(line), this);
            l->setObjectName(QStringLiteral("Label%1").arg(number++));
            l->move(22, y);
            l->MakeLink();
            styled(l, platform::ToQColor(0x140EAA), false, true);
            l->OnClick = [this, t] { main_.SetOperationTask(t + 1); };
            Tasks.push_back(l);
            y += 18;
        }
        y += 10;
    }
}

TForm1::TForm1(QWidget* parent) : TFieldForm(M, parent) { resize(679, 693); }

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
            "ToolButton4", QStringLiteral("Период обновления графика температуры"),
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
                g::Pen(p, g::kBlue);
                p.drawLine(QPointF(10, 2), QPointF(10, 18));
                g::Pen(p, g::kRed);
                p.drawLine(QPointF(2, 14), QPointF(18, 6));
            },
            [this] { ChooseProbeMode(); }),
        item(
            "ToolButton15", QStringLiteral("О программе"),
            [](QPainter& p) { g::Text(p, QRectF(2, 2, 16, 16), QStringLiteral("?"), g::kBlue, 14); },
            [this] { ShowAbout(); }),
    };
}

void TForm1::BuildEndGroups() {
    const QStringList kinds = {QStringLiteral("Температура"), QStringLiteral("Тепловой поток"),
                               QStringLiteral("Темп-ра и коэф. теплопередачи"),
                               QStringLiteral("Адиабатическое условие")};
    const auto group = [&](int end, int x) {
        const bool left = end == 1;
        auto* box = Named(
            new QGroupBox(left ? QStringLiteral("Условие на левом конце") : QStringLiteral("Условие на правом конце"),
                          this),
            left ? "GroupBox1" : "GroupBox2");
        box->setGeometry(x, 0, 329, 110);
        auto* combo = Named(new QComboBox(box), left ? "ComboBox1" : "ComboBox2");
        combo->addItems(kinds);
        combo->setGeometry(8, 20, 205, 22);
        auto* button = Named(new QPushButton(QStringLiteral("Периодичность"), box), left ? "Button1" : "Button2");
        button->setGeometry(220, 18, 100, 25);
        QLabel* first = MakeLabel(box, left ? "Label1" : "Label3", QStringLiteral("Температура"), 8, 52);
        QLineEdit* value = MakeEdit(box, left ? "Edit1" : "Edit3", QString(), 190, 50, 80);
        QLabel* unit = MakeLabel(box, left ? "Label5" : "Label7", QStringLiteral("K"), 276, 52);
        QLabel* second = MakeLabel(box, left ? "Label2" : "Label4", QStringLiteral("Коэффициент теплопередачи"), 8, 80);
        QLineEdit* alfa = MakeEdit(box, left ? "Edit2" : "Edit4", QString(), 190, 78, 80);
        QLabel* unit2 = MakeLabel(box, left ? "Label6" : "Label8",
                                  left ? QStringLiteral("Вт/(K м^2)") : QStringLiteral("Вт/(Kм^2)"), 276, 80);
        if (left) {
            GroupBox1 = box, ComboBox1 = combo, Button1 = button;
            Label1 = first, Edit1 = value, Label5 = unit, Label2 = second, Edit2 = alfa, Label6 = unit2;
        } else {
            GroupBox2 = box, ComboBox2 = combo, Button2 = button;
            Label3 = first, Edit3 = value, Label7 = unit, Label4 = second, Edit4 = alfa, Label8 = unit2;
        }
    };
    group(1, 8);
    group(2, 342);
    ShowEndKind(1, 0);
    ShowEndKind(2, 0);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    const auto place = [this](QDialog* d, QGroupBox* box) {
        const QRect r = frameGeometry();
        d->move(r.left() + box->x() + 10,
                static_cast<int>(platform::Round(r.top() + r.height() / 2.0L - d->height() / 2.0L)));
        ExecDialog(d);
    };
    connect(Button1, &QPushButton::clicked, this, [this, place] { place(FormGU1.get(), GroupBox1); });
    connect(Button2, &QPushButton::clicked, this, [this, place] { place(FormGU2.get(), GroupBox2); });
}

void TForm1::ShowEndKind(int end, int item) {
    const bool left = end == 1;
    QLabel* first = left ? Label1 : Label3;
    QLabel* unit = left ? Label5 : Label7;
    QLineEdit* value = left ? Edit1 : Edit3;
    QWidget* second[] = {left ? Label2 : Label4, left ? static_cast<QWidget*>(Edit2) : Edit4, left ? Label6 : Label8};
    QPushButton* button = left ? Button1 : Button2;
    first->setText(item == 1 ? QStringLiteral("Тепловой поток") : QStringLiteral("Температура"));
    first->adjustSize();
    unit->setText(item == 1 ? QStringLiteral("Вт/м^2") : QStringLiteral("K"));
    unit->adjustSize();
    const bool shown = item != 3;
    for (QWidget* w : std::initializer_list<QWidget*>{first, unit, value, button}) w->setVisible(shown);
    for (QWidget* w : second) w->setVisible(item == 2);
}

void TForm1::ComboBox1Change() { ShowEndKind(1, ComboBox1->currentIndex()); }
void TForm1::ComboBox2Change() { ShowEndKind(2, ComboBox2->currentIndex()); }

void TForm1::MakeDialogs() {
    FormGU1 = std::make_unique<TFormGU>(QStringLiteral("Левая граница"));
    FormGU2 = std::make_unique<TFormGU>(QStringLiteral("Правая граница"));
    ParametersForm = std::make_unique<TParametersForm>();
    HistoryForm = std::make_unique<THistoryForm>(QStringLiteral("1500"));
    DrawPeriodForm = std::make_unique<TDrawPeriodForm>();
    DistributionForm =
        std::make_unique<TDistributionForm>(QStringLiteral("Локальное распределение температуры"),
                                            QStringLiteral("Тип распределения:"), QStringLiteral("Температура:"));
    AboutProgramForm =
        std::make_unique<platform::TAboutProgramForm>(std::vector<std::string>{"Тепловой", "стержень"}, "Версия 1.02");
    OperationForm = std::make_unique<TOperationForm>(*this);
}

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
    THistoryValues h{false, 1500, 300};
    M.SetDefaultConditions(h);
    G.MinValueX = 0;
    G.MaxValueX = M.Dlina;
    RunGuarded([this] { M.SetBoundaryConditions(ReadBoundary()); });
}

TBoundaryValues TForm1::ReadBoundary() {
    TBoundaryValues v;
    const auto end = [](QComboBox* combo, QLineEdit* value, QLineEdit* alfa, TFormGU* law, TEndValues& e) {
        e.Kind = combo->currentIndex() + 1;
        if (e.Kind <= 3) e.Value = platform::StrToFloat(platform::FromQ(value->text()));
        if (e.Kind == 3) e.Alfa = platform::StrToFloat(platform::FromQ(alfa->text()));
        law->ReadLaw(e);
    };
    end(ComboBox1, Edit1, Edit2, FormGU1.get(), v.Left);
    end(ComboBox2, Edit3, Edit4, FormGU2.get(), v.Right);
    v.History = HistoryForm->Read();
    return v;
}

void TForm1::SetOperationTask(int task) {
    if (FirstPaint) return;
    const TBoundaryValues v = TRodModel::TaskBoundaryValues(task, {});
    const auto put = [](QComboBox* combo, QLineEdit* value, QLineEdit* alfa, TFormGU* law, const TEndValues& e) {
        combo->setCurrentIndex(e.Kind - 1);
        if (e.Kind <= 3) value->setText(platform::ToQ(platform::FloatToStr(e.Value)));
        if (e.Kind == 3) alfa->setText(platform::ToQ(platform::FloatToStr(e.Alfa)));
        law->CheckBox1->setChecked(false);
    };
    put(ComboBox1, Edit1, Edit2, FormGU1.get(), v.Left);
    put(ComboBox2, Edit3, Edit4, FormGU2.get(), v.Right);
    ShowEndKind(1, ComboBox1->currentIndex());
    ShowEndKind(2, ComboBox2->currentIndex());
    if (task == 3 || task == 4) {
        LeftValue = 0.3L;
        RightValue = 0.7L;
        SetDistribution1(450);
    }
}

}  // namespace calrod
