#include "solver/window/Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "platform/qt/FileDialog.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "solver/window/SolverIcons.h"

namespace solver {

namespace {

constexpr const char* kCaption = "Quorvane Газодинамический симулятор Solver";
constexpr int kClientWidth = 858;
constexpr int kClientHeight = 584;
constexpr int kColumnWidth = 131;  // the right-hand column
constexpr int kToolBar1Height = 31;
constexpr int kToolBar3Width = 32;

// Properties that mark a control: it carries a command, the command is
// built, the state asks for it to be enabled.
constexpr const char* kCommand = "quorvaneCommand";
constexpr const char* kBound = "quorvaneBound";
constexpr const char* kWanted = "quorvaneWanted";

void MarkCommand(QObject* control) {
    control->setProperty(kCommand, true);
    control->setProperty(kWanted, true);
}

const QColor kStartScreenHeading(255, 255, 255);
const QColor kStartScreenLink(120, 200, 255);
const QColor kStartScreenDisabled(110, 110, 110);

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    client_->installEventFilter(this);

    BuildMenu();
    BuildToolBars();

    Panel1 = new QFrame(client_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->OnPaint = [this](QPainter& p) { PaintPicture(p); };
    PaintBox2 = new TPaintBox(client_);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->OnPaint = [this](QPainter& p) { PaintSketch(p); };
    PaintBox2->resize(kColumnWidth, 148);

    BuildSideGroups(client_);
    BuildStartScreen();

    StatusBar1 = new platform::StatusBar({240, 50, 50, 50, 50, 70, 50, 40, 100, 50, 100, 2}, client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    StatusBar1->SetPanelText(0, "Размер расчетной области (X, Y, Z)");
    StatusBar1->SetPanelText(5, "Масштаб");
    StatusBar1->SetPanelText(7, "Шаг");
    StatusBar1->SetPanelText(9, "Время");

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    OpenDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Open, "OpenDialog1", "Фйлы *.lpd|*.lpd", this);
    SaveDialog1 = new platform::FileDialog(platform::FileDialog::Kind::Save, "SaveDialog1", "", this);

    // Commands built here; the rest wait for their windows and commands.
    Bind(ToolButton(1), [this] { OpenRegionDialog(); });
    Bind(MenuItem("N2"), [this] { OpenRegionDialog(); });
    Bind(Label(18), [this] { OpenRegionDialog(); });
    Bind(MenuItem("N3"), [this] { close(); });
    Bind(ToolButton(15), [this] { StartCalculation(); });
    Bind(ToolButton(16), [this] { StopCalculation(); });
    Bind(ToolButton(17), [this] { ToolButton17Click(); });
    Bind(ToolButton(27), [this] { ReturnToInitialState(); });
    Bind(MenuItem("N28"), [this] { ReturnToInitialState(); });
    Bind(ToolButton(42), [this] { FitWholeRegion(); });
    Bind(MenuItem("N7"), [this] { ShowCalculationCycleDialog(); });
    Bind(MenuItem("N31"), [this] { ShowCalcParametersDialog(); });
    Bind(MenuItem("N8"), [this] { N8Click(); });
    Bind(MenuItem("N13"), [this] { ShowIntegrationSteps(); });
    Bind(MenuItem("N26"), [this] { ChangeTimeStep(); });
    Bind(MenuItem("N35"), [this] { ShowNumberCells(); });
    Bind(MenuItem("N53"), [this] { N53Click(); });
    Bind(MenuItem("N54"), [this] { SetOveragedFields(); });
    Bind(MenuItem("N56"), [this] { DisableVelocityCalculation(); });
    Bind(MenuItem("N57"), [this] { EnableVelocityCalculation(); });
    Bind(MenuItem("N67"), [this] { SetPressureField(); });
    ToolButton(15)->setCheckable(true);
    for (int n : {4, 5}) ToolButton(n)->setCheckable(true);
    ToolButton(56)->setCheckable(true);
    BuildFileAndViewCommands();

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() {
    // The renderer refers to this window; it goes first.
    Timer1->stop();
}

void TForm1::SetForms(const TSolverForms& forms) {
    Forms = forms;
    RefreshAvailability();
}

// ---------------------------------------------------------------- building

QToolButton* TForm1::AddButton(TToolPanel* bar, int number, const char* hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("ToolButton%1").arg(number));
    const QString text = QString::fromUtf8(hint);
    button->setToolTip(text);
    button->setText(text);
    button->setIcon(SolverToolIcon(number));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    MarkCommand(button);
    bar->AddItem(button);
    toolItems_[static_cast<std::size_t>(number)] = button;
    return button;
}

void TForm1::AddSeparator(TToolPanel* bar, int number) {
    const std::string name = "ToolButton" + std::to_string(number);
    QWidget* line = MakeToolSeparator(name.c_str(), bar == ToolBar3, bar);
    bar->AddItem(line);
    toolItems_[static_cast<std::size_t>(number)] = line;
}

void TForm1::BuildToolBars() {
    ToolBar1 = new TToolPanel(false, client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    const std::pair<int, const char*> bar1[] = {
        {1, "Открыть"},
        {2, "Сохранить"},
        {27, "Вернуться к изначальному состоянию"},
        {28, "Сохранить картинку"},
        {3, nullptr},
        {4, "Просмотр ячеек/ измерение расстояний"},
        {5, "Перетаскивание области"},
        {6, "Увеличение / уменьшение "},
        {7, "Пролистывание сечений"},
        {8, "Увеличение масштаба рамкой "},
        {9, "Вертикальное сечение "},
        {10, "Горизонтальное сечение "},
        {11, "Произвольное сечение "},
        {14, nullptr},
        {15, "Запустить расчет"},
        {16, "Остановить расчет"},
        {17, "Один расчетный шаг"},
        {18, nullptr},
        {19, "Длина векторов / минимальный вектор"},
        {20, "Частота векторов"},
        {29, "Длина / частота векторов"},
        {30, "Линия векторов"},
        {31, "Прямоугольная область векторов"},
        {32, "Смещение фазы разрежения векторов "},
        {34, "Перемещение областей векторов"},
        {26, nullptr},
        {21, "Интервал шкалы: верхняя / нижняя граница "},
        {22, "Частота шкалы"},
        {23, "График по секущей линии"},
        {24, "Трехмерный график"},
        {12, "Растянуть шкалу по выделенной области"},
        {25, "Перемещение областей графиков"},
        {13, ""},
        {33, "Отобразить вектора во всей области"},
    };
    for (const auto& [n, hint] : bar1) hint ? (void)AddButton(ToolBar1, n, hint) : AddSeparator(ToolBar1, n);
    // Kept hidden at all times: it offers no command.
    toolItems_[13]->setProperty(kCommand, false);

    ToolBar2 = new TToolPanel(false, client_);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    AddButton(ToolBar2, 35, "Контрольный график");
    AddButton(ToolBar2, 57, "Контрольный график P, T, R");
    AddButton(ToolBar2, 58, "Контрольный график P, T, R, V");
    AddButton(ToolBar2, 59, "График в фазовом пространстве");
    AddButton(ToolBar2, 36, "Контрольная гистограмма");

    ToolBar3 = new TToolPanel(true, client_);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    const std::pair<int, const char*> bar3[] = {
        {39, "Линии координат курсора"},
        {40, "Линии сетки"},
        {56, "Отображение шкалы"},
        {41, "Предыдущее сечение "},
        {42, "Показать всю область"},
        {43, "Задать масштаб"},
        {44, "Трехмерный вид"},
        {37, "Трехмерная плоскость векторов"},
        {38, "Трехмерный вид с векторами текущего сечения"},
        {45, "Растянуть шкалу по видимой области"},
        {46, "Растянуть шкалу по текущему сечению"},
        {47, "Растянуть шкалу по трехмерной области"},
        {52, "Графики статистик"},
        {53, "Графики установления"},
        {54, "Визуализация координат статистик"},
        {55, "Обновить"},
        {48, ""},
        {49, ""},
        {50, ""},
        {51, ""},
    };
    for (const auto& [n, hint] : bar3) AddButton(ToolBar3, n, hint);
    for (int n = 48; n <= 51; ++n) toolItems_[static_cast<std::size_t>(n)]->setProperty(kCommand, false);

    ToolBar4 = new TToolPanel(false, client_);
    ToolBar4->setObjectName(QStringLiteral("ToolBar4"));
    AddButton(ToolBar4, 60, "Показать все открытые окна графиков");
    AddButton(ToolBar4, 61, "Графики справа, один под другим");
    AddButton(ToolBar4, 62, "Графики снизу, один возле другого");
    AddButton(ToolBar4, 63, "Графики снизу, один под другим");
    AddButton(ToolBar4, 64, "Закрыть все окна графиков");
    AddButton(ToolBar4, 65, "Упорядочить графики во всеь экран");
    AddButton(ToolBar4, 66, "Дополнить и упорядочить одномерные графики");
    AddButton(ToolBar4, 67, "Дополнить и упорядочить трехмерные графики");

    ToolBar5 = new TToolPanel(false, client_);
    ToolBar5->setObjectName(QStringLiteral("ToolBar5"));
    AddButton(ToolBar5, 69, "Установить границы сохранения сечений");
    AddButton(ToolBar5, 70, "Убрать границы сохранения сечений");
    AddSeparator(ToolBar5, 68);
}

QAction* TForm1::AddItem(QMenu* menu, const char* name, const char* caption) {
    auto* item = new QAction(QString::fromUtf8(caption), menu);
    item->setObjectName(QString::fromLatin1(name));
    menu->addAction(item);
    menuItems_[name] = item;
    return item;
}

QMenu* TForm1::AddSubmenu(QMenu* menu, const char* name, const char* caption) {
    QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    menuItems_[name] = sub->menuAction();
    return sub;
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto top = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        menuItems_[name] = m->menuAction();
        return m;
    };
    // An item with a command of its own.
    const auto item = [&](QMenu* m, const char* name, const char* caption) { MarkCommand(AddItem(m, name, caption)); };
    // An item without a command (hidden, or a heading).
    const auto plain = [&](QMenu* m, const char* name, const char* caption, bool visible) {
        AddItem(m, name, caption)->setVisible(visible);
    };
    const auto separator = [&](QMenu* m, const char* name) {
        QAction* s = m->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        menuItems_[name] = s;
    };

    QMenu* file = top("N1", "Файл");
    item(file, "N2", "Открыть...               F3");
    item(file, "N6", "Сохранить ");
    item(file, "N5", "Сохранить как ...");
    separator(file, "N25");
    item(file, "N32", "Автозагрузка...");
    item(file, "N24", "Автосохранение...");
    separator(file, "N19");
    item(file, "N20", "Загрузить поле...");
    plain(file, "N10", "Загрузить поле из файла .lpd...", false);
    QMenu* fieldText = AddSubmenu(file, "N11", "Загрузить поле из текста");
    fieldText->menuAction()->setVisible(false);
    plain(fieldText, "N22", "Алгоритм загрузки", true);
    plain(fieldText, "N48", "Загрузить...", true);
    item(file, "N66", "Загрузить сечение...");
    QMenu* lpd1 = AddSubmenu(file, "lpd1", "Загрузить файл .lpd из текста");
    plain(lpd1, "N49", "Алгоритм загрузки", true);
    item(lpd1, "N50", "Загрузить...");
    separator(file, "N51");
    item(file, "N21", "Сохранить поле...");
    QMenu* fieldSave = AddSubmenu(file, "N60", "Сохранить поле в текст");
    fieldSave->menuAction()->setVisible(false);
    plain(fieldSave, "N61", "Алгоритм сохранения", true);
    plain(fieldSave, "N62", "Сохранить...", true);
    item(file, "N30", "Сохранить сечение...");
    QMenu* sectionSave = AddSubmenu(file, "N63", "Сохранить сечение в текст");
    sectionSave->menuAction()->setVisible(false);
    plain(sectionSave, "N64", "Алгоритм сохранения", true);
    plain(sectionSave, "N65", "Сохранить...", true);
    QMenu* lpd2 = AddSubmenu(file, "lpd2", "Сохранить файл .lpd в текст");
    item(lpd2, "N29", "Алгоритм сохранения");
    item(lpd2, "N34", "Сохранить...");
    separator(file, "N27");
    item(file, "N68", "Список загрузки...");
    separator(file, "N38");
    item(file, "N3", "Выход");

    QMenu* parameters = top("N4", "Параметры");
    item(parameters, "N7", "Расчетный цикл...             F7");
    item(parameters, "N31", "Параметры вычислений...");
    item(parameters, "N8", "Тепловые константы...");
    plain(parameters, "N14", "Режим вычислений...", false);
    item(parameters, "N13", "Шаги интегрирования");
    item(parameters, "N26", "Изменить шаг по времени");
    separator(parameters, "N39");
    item(parameters, "N17", "Общие параметры отрисовки...     F8");
    item(parameters, "N9", "Параметры отрисовки сечения...   ПКМ");
    item(parameters, "N69", "Параметры контрольных графиков...");

    QMenu* service = top("N15", "Сервис");
    item(service, "F51", "Координаты курсора                    F5");
    item(service, "F61", "Линии сетки                                    F6");
    separator(service, "N55");
    item(service, "N53", "Начать осреднение...");
    item(service, "N54", "Установить осредненные поля...");
    separator(service, "N58");
    item(service, "N56", "Отключить вычисление скоростей");
    item(service, "N57", "Включить вычисление скоростей");
    separator(service, "N59");
    item(service, "N67", "Установить поле давления");
    item(service, "N28", "Перейти к начальному состоянию");

    QMenu* statistics = top("N33", "Статистика");
    item(statistics, "N23", "Параметры статистики...");
    item(statistics, "N12", "Показать статистику...");
    separator(statistics, "N40");
    item(statistics, "N36", "Загрузить параметры статистики");
    item(statistics, "N37", "Сохранить параметры статистики");
    item(statistics, "N52", "Визуализация параметров статистики");
    separator(statistics, "N47");
    item(statistics, "N45", "Загрузить данные статистики");
    item(statistics, "N46", "Сохранить данные статистики");
    separator(statistics, "N41");
    item(statistics, "N18", "Параметры установления...");
    item(statistics, "N16", "Показать графики установления");
    separator(statistics, "N42");
    item(statistics, "N35", "Количество ячеек...");

    QMenu* about = top("N43", "Справка");
    item(about, "N44", "О программе...");

    QMenu* help = top("N70", "Помощь");
    QMenu* express = AddSubmenu(help, "N71", "Экспресс видеокурс на примерах");
    item(express, "N75", "Моделирование ударной волны");
    item(express, "N76", "Взаимодействие ударной волны с твердым телом");
    item(express, "N77", "Моделирование течения в канале");
    item(express, "N78", "Дозвуковое обтекание");
    item(express, "N79", "Сверхзвуковое обтекание");
    item(express, "N80", "Трехмерный обдув");
    item(express, "N81", "Создание видеороликов");
    QMenu* course = AddSubmenu(help, "N72", "Полный видеокурс");
    item(course, "N82", "Начало работы и обзор кнопок");
    item(course, "N83", "Работа с файлами и запуск расчетов ");
    item(course, "N84", "Настройка двумерного скалярного изображения");
    item(course, "N86", "Настройка двумерного векторного изображения");
    item(course, "N85", "Работа с графиками по секущей линии");
    item(course, "N87", "Трехмерные графики");
    item(course, "N88", "Работа с трехмерным изображением");
    item(course, "N89", "Графики по контрольным областям");
    item(course, "N90", "Создание видеороликов");
    QMenu* examples = AddSubmenu(help, "N73", "Интересные примеры моделирования");
    item(examples, "N91", "Сверхзвуковое обтекание");
    item(examples, "N92", "Сверхзвуковые струи");
    item(examples, "N93", "Ударные волны");
    item(examples, "N94", "Глушение звука");
    item(examples, "N95", "Нестационарное обтекание предметов");
    item(examples, "N96", "Течения в каналах");
    item(examples, "N97", "Сверхзвуковые течения в трубах");
    item(examples, "N106", "Упрощенное моделирование \"взрыв вулкана\"");
    QMenu* tasks = AddSubmenu(help, "N74", "Задания для самостоятельного выполнения");
    item(tasks, "N98", "Сверхзвуковое обтекание");
    item(tasks, "N99", "Сверхзвуковые струи");
    item(tasks, "N100", "Упрощенное моделирование \"взрыв вулкана\"");
    item(tasks, "N101", "Ударные волны и защита от них");
    item(tasks, "N102", "Глушение звука");
    item(tasks, "N103", "Обтекание предметов разной формы");
    item(tasks, "N104", "Течения в каналах");
    item(tasks, "N105", "Сверхзвуковые течения в трубах");
}

void TForm1::BuildSideGroups(QWidget* client) {
    GroupBox1 = new QGroupBox(QStringLiteral("Сечения"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, kToolBar1Height + 1, kColumnWidth, 99);
    QPushButton* buttons[3];
    QLineEdit* edits[3];
    platform::UpDown* updowns[3];
    const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const int y = 18 + 26 * i;
        buttons[i] = new QPushButton(QString::fromLatin1(axes[i]), GroupBox1);
        buttons[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        buttons[i]->setGeometry(8, y, 30, 23);
        MarkCommand(buttons[i]);
        edits[i] = new QLineEdit(QStringLiteral("1"), GroupBox1);
        edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits[i]->setGeometry(46, y + 1, 55, 21);
        updowns[i] = new platform::UpDown(GroupBox1);
        updowns[i]->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
        updowns[i]->setGeometry(101, y + 1, 16, 21);
        updowns[i]->SetRange(1, 100);
        updowns[i]->SetAssociate(edits[i]);
        MarkCommand(updowns[i]);
    }
    Button1 = buttons[0], Button2 = buttons[1], Button3 = buttons[2];
    Edit1 = edits[0], Edit2 = edits[1], Edit3 = edits[2];
    UpDown1 = updowns[0], UpDown2 = updowns[1], UpDown3 = updowns[2];

    GroupBox2 = new QGroupBox(QStringLiteral("Тип отрисовки"), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 133, kColumnWidth, 130);
    const char* kinds[7] = {"Скорость",  "Температура",     "Давление",         "Плотность",
                            "Тип ячеек", "Модуль скорости", "Проекции скорости"};
    for (int i = 0; i < 7; ++i) {
        auto* label = new TClickLabel(QString::fromUtf8(kinds[i]), GroupBox2);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(10, 18 + 15 * i, kColumnWidth - 14, 15);
        label->setCursor(Qt::PointingHandCursor);
        MarkCommand(label);
        labels_[static_cast<std::size_t>(i + 1)] = label;
    }
}

void TForm1::BuildStartScreen() {
    const auto add = [&](int number, const char* text, int x, int y, bool link) {
        auto* label = new TClickLabel(QString::fromUtf8(text), Panel1);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        QFont f = label->font();
        f.setPointSize(link ? 10 : 11);
        f.setBold(!link);
        label->setFont(f);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, link ? kStartScreenLink : kStartScreenHeading);
        p.setColor(QPalette::Disabled, QPalette::WindowText, kStartScreenDisabled);
        label->setPalette(p);
        label->move(x, y);
        label->adjustSize();
        if (link) {
            label->MakeLink();
            MarkCommand(label);
        }
        labels_[static_cast<std::size_t>(number)] = label;
    };
    add(8, "Возможные операции:", 40, 20, false);
    add(18, "Открыть...", 70, 46, true);
    add(17, "Загрузить сечение...", 70, 70, true);
    add(10, "Список загрузки...", 70, 94, true);
    add(19, "Готовые расчетные области:", 40, 130, false);
    const char* examples[6] = {
        "Перетекание газа из сосуда в сосуд",  "Ударная волна",      "Камера глушителя",
        "Сверхзвуковое истечение из форсунки", "Обтекание предмета", "Течение в канале с двойным поворотом"};
    for (int i = 0; i < 6; ++i) add(20 + i, examples[i], 70, 156 + 24 * i, true);
    add(26, "Интересные примеры моделирования в интернете", 40, 310, false);
    const char* videos[8] = {"Сверхзвуковое обтекание",
                             "Сверхзвуковые струи",
                             "Ударные волны",
                             "Глушение звука",
                             "Упрощенное моделирование \"взрыв вулкана\"",
                             "Нестационарное обтекание предметов",
                             "Течение в каналах",
                             "Сверхзвуковые течения в трубах"};
    for (int i = 0; i < 8; ++i) add(27 + i, videos[i], 70, 336 + 24 * i, true);
}

// ---------------------------------------------------------------- commands and their state

void TForm1::Bind(QToolButton* button, std::function<void()> command) {
    button->setProperty(kBound, true);
    connect(button, &QToolButton::clicked, this, std::move(command));
}

void TForm1::Bind(QAction* item, std::function<void()> command) {
    item->setProperty(kBound, true);
    connect(item, &QAction::triggered, this, std::move(command));
}

void TForm1::Bind(TClickLabel* label, std::function<void()> command) {
    label->setProperty(kBound, true);
    label->OnClick = std::move(command);
}

void TForm1::MarkBound(QObject* control) { control->setProperty(kBound, true); }

bool TForm1::Available(const QObject* control) const {
    if (!control->property(kCommand).toBool()) return true;
    if (!control->property(kBound).toBool()) return false;
    // Commands that show a window wait until the program has made it.
    const std::string name = control->objectName().toStdString();
    if (name == "N7") return Forms.ParametersForm != nullptr;
    if (name == "N31") return Forms.CalcParametersForm != nullptr;
    if (name == "N8") return Forms.TemperatureConstForm != nullptr;
    if (name == "N13") return Forms.ShowConstForm != nullptr;
    if (name == "N26" || name == "N67") return Forms.EditValueForm != nullptr;
    if (name == "N35") return Forms.InformationForm != nullptr;
    if (name == "N53") return Forms.OveragingForm != nullptr;
    // File, view and help commands that show a window.
    if (name == "N21" || name == "N30") return Forms.SaveFieldForm != nullptr;
    if (name == "N29") return Forms.AlgorithmInformationForm != nullptr;
    if (name == "N44") return Forms.AboutProgramForm != nullptr;
    if (name == "N68" || name == "Label10") return Forms.ListFileViewForm != nullptr;
    if (name == "N17") return Forms.ParOtrisovForm != nullptr;
    if (name == "ToolButton43") return Forms.EditValueForm != nullptr;
    return true;
}

void TForm1::Enable(QObject* control, bool on) {
    if (!control) return;
    control->setProperty(kWanted, on);
    const bool enabled = on && Available(control);
    if (auto* a = qobject_cast<QAction*>(control))
        a->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(control))
        w->setEnabled(enabled);
}

void TForm1::RefreshAvailability() {
    const auto refresh = [this](QObject* control) {
        if (control && control->property(kCommand).toBool()) Enable(control, control->property(kWanted).toBool());
    };
    for (QWidget* w : toolItems_) refresh(w);
    for (const auto& [name, item] : menuItems_) refresh(item);
    for (TClickLabel* l : labels_) refresh(l);
    for (QObject* o : std::initializer_list<QObject*>{Button1, Button2, Button3, UpDown1, UpDown2, UpDown3}) refresh(o);
}

void TForm1::ShowButton(int number, bool on) {
    if (QWidget* w = toolItems_[static_cast<std::size_t>(number)]) w->setVisible(on);
}

QToolButton* TForm1::ToolButton(int number) const {
    if (number < 1 || number > 70) return nullptr;
    return qobject_cast<QToolButton*>(toolItems_[static_cast<std::size_t>(number)]);
}

QAction* TForm1::MenuItemN(int number) const {
    char name[16];
    std::snprintf(name, sizeof name, "N%d", number);
    return MenuItem(name);
}

QAction* TForm1::MenuItem(const std::string& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

TClickLabel* TForm1::Label(int number) const {
    return number >= 0 && number < static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(number)]
                                                                    : nullptr;
}

std::string TForm1::StatusText(int panel) const { return StatusBar1->PanelText(panel); }

// ---------------------------------------------------------------- properties of the form

void TForm1::SetTypeTask(std::uint8_t value) {
    TSolverMainWindow::SetTypeTask(value);
    const char* filter = nullptr;
    switch (value) {
        case 1:
            filter = "Файлы *.lpd|*.lpd";
            break;
        case 2:
            filter = "Файлы *.lps|*.lps";
            break;
        case 3:
            filter = "Файлы *.lpr|*.lpr";
            break;
    }
    if (!filter) return;
    OpenDialog1->SetFilter(filter);
    SaveDialog1->SetFilter(filter);
}

void TForm1::SetLoaded(bool value) {
    LoadedRegion = value;
    if (value) {
        if (TGraphSection* g = GraphSection()) g->LoadRegion = true;
        for (int n : {8, 18, 17, 10, 19}) {
            Label(n)->hide();
            Label(n)->setEnabled(false);
        }
        for (int n = 20; n <= 34; ++n) {
            Label(n)->hide();
            Label(n)->setEnabled(false);
        }
        const bool onlyView = RegimeOnlyView;
        // A viewed field or section offers the quantities its file holds.
        const bool viewed = RegimeOnlyView || SectionRegime;
        const bool quantity[8] = {false, DrawParLoad.Vel, DrawParLoad.Temp,  DrawParLoad.Press, DrawParLoad.Dens,
                                  true,  DrawParLoad.Abs, DrawParLoad.Proect};
        for (int n = 1; n <= 7; ++n) Enable(Label(n), !viewed || quantity[n]);
        for (QObject* o : std::initializer_list<QObject*>{Button1, Button2, Button3, UpDown1, UpDown2, UpDown3})
            Enable(o, true);
        for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setEnabled(true);
        // A plane region has no section choice (its group stays hidden).
        const bool threeD = TypeDimmensionTask() == 2;
        GroupBox1->setVisible(threeD);
        GroupBox2->show();
        ToolBar2->show();
        for (int n : {35, 36, 57, 58}) ShowButton(n, true);
        for (int n = 2; n <= 65; ++n) Enable(MenuItemN(n), true);
        Enable(MenuItem("lpd1"), true);
        Enable(MenuItem("lpd2"), true);
        for (int n :
             {2,  3,  4,  5,  6,  8,  9,  10, 12, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
              33, 34, 39, 40, 41, 42, 43, 45, 46, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69})
            ShowButton(n, true);
        for (int n : {15, 16, 17}) ShowButton(n, !onlyView);
        for (int n : {7, 11, 37, 38, 44, 47}) ShowButton(n, threeD);
        PaintBox2->setVisible(threeD);
        // A viewed field or section is not a calculation file to reload.
        const bool reloadable = !RegimeOnlyView && !SectionRegime;
        Enable(ToolButton(27), reloadable);
        Enable(MenuItem("N28"), reloadable);
        if (Forms.TpTskForm) Forms.TpTskForm->DisableTaskChoice();
        return;
    }
    for (int n = 1; n <= 7; ++n) Enable(Label(n), false);
    for (QObject* o : std::initializer_list<QObject*>{Button1, Button2, Button3, UpDown1, UpDown2, UpDown3})
        Enable(o, false);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setEnabled(false);
    GroupBox1->hide();
    GroupBox2->hide();
    ToolBar2->hide();
    for (int n :
         {5,  6,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35,
          36, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65})
        Enable(MenuItemN(n), false);
    Enable(MenuItem("lpd2"), false);
    for (int n = 2; n <= 56; ++n) ShowButton(n, false);
    for (int n = 60; n <= 70; ++n) ShowButton(n, false);
}

void TForm1::UpDateCaption() {
    std::string shown = RegionName;
    if (!PathRegionName) {
        const auto pos = shown.find_last_of("\\/");
        if (pos != std::string::npos) shown = shown.substr(pos + 1);
    }
    setWindowTitle(platform::ToQ(std::string(kCaption) + " - " + shown));
}

std::string TForm1::SectionNumberText(int section) const {
    switch (section) {
        case 8:
            return platform::FromQ(Edit1->text());
        case 9:
            return platform::FromQ(Edit2->text());
        case 10:
            return platform::FromQ(Edit3->text());
        default:
            return {};
    }
}

int TForm1::PaintBoxWidth() const { return PaintBox1->width(); }
int TForm1::PaintBoxHeight() const { return PaintBox1->height(); }

void TForm1::ShowZoom(int zoom) { StatusBar1->SetPanelText(6, std::to_string(zoom)); }

void TForm1::UpdateToolCursor() {
    switch (TypeMouse) {
        case 15:
        case 244:
        case 228:
            PaintBox1->setCursor(Qt::SizeAllCursor);
            break;
        case 240:
        case 241:
        case 129:
        case 130:
            PaintBox1->setCursor(Qt::CrossCursor);
            break;
        default:
            PaintBox1->setCursor(Qt::ArrowCursor);
            break;
    }
}

// ---------------------------------------------------------------- layout and painting

void TForm1::ArrangeControls() {
    const int W = client_->width();
    const int H = client_->height();
    const int statusHeight = StatusBar1->height();
    ToolBar1->setGeometry(0, 0, W, kToolBar1Height);
    ToolBar3->setGeometry(0, kToolBar1Height + 1, kToolBar3Width, std::max(0, H - kToolBar1Height - statusHeight - 2));
    StatusBar1->setGeometry(0, H - statusHeight, W, statusHeight);

    const int pictureHeight = std::max(0, H - kToolBar1Height - statusHeight - 3);
    Panel1->setGeometry(kToolBar3Width, kToolBar1Height + 1, std::max(0, W - kToolBar3Width - GroupBox1->width() - 3),
                        pictureHeight);
    // The picture fills the inside of its panel, so that no part of it (the
    // legend at its right edge) lies under the right-hand column.
    const int frame = Panel1->frameWidth();
    PaintBox1->setGeometry(frame, frame, std::max(0, Panel1->width() - 2 * frame),
                           std::max(0, Panel1->height() - 2 * frame));
    PaintBox1->lower();

    GroupBox1->move(W - GroupBox1->width() - 1, GroupBox1->y());
    GroupBox2->move(W - GroupBox2->width() - 1, GroupBox2->y());
    int top = GroupBox2->y() + GroupBox2->height() + 2;
    for (TToolPanel* bar : {ToolBar2, ToolBar4, ToolBar5}) {
        bar->setGeometry(W - kColumnWidth - 1, top, kColumnWidth, TToolPanel::kButtonHeight * 2);
        bar->setFixedHeight(std::max(TToolPanel::kButtonHeight, bar->Arrange()));
        top = bar->y() + bar->height() + 2;
    }
    PaintBox2->move(W - GroupBox1->width() - 1, H - statusHeight - PaintBox2->height() - 3);
    ToolBar1->Arrange();
    ToolBar3->Arrange();
}

void TForm1::PaintPicture(QPainter& painter) {
    // The renderer keeps what the paint box shows: the visible part of the
    // picture with the axis triad and the measuring overlays.
    painter.fillRect(PaintBox1->rect(), Qt::black);
    const TGraphSection* g = GraphSection();
    if (Loaded() && g && !g->PaintBox.isNull()) painter.drawImage(0, 0, g->PaintBox);
}

void TForm1::PaintSketch(QPainter& painter) {
    painter.fillRect(PaintBox2->rect(), palette().window());
    const TGraphSection* g = GraphSection();
    if (g && !g->SmallPaintBox.isNull()) painter.drawImage(0, 0, g->SmallPaintBox);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        ArrangeControls();
        RequestFormPaint();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    closing_ = false;
    RequestFormPaint();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RequestFormPaint();
}

void TForm1::RequestFormPaint() {
    if (paintPending_) return;
    paintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        paintPending_ = false;
        FormPaint();
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A running calculation ends after its current step.
    closing_ = true;
    SetAction(false);
    Timer1->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace solver
