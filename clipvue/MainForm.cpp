#include "clipvue/MainForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <exception>

#include "clipvue/ParametersForm.h"
#include "platform/qt/QtPlatform.h"

namespace clipvue {

namespace fs = std::filesystem;

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(PanelColor));
    if (!Canvas.isNull()) painter.drawImage(0, 0, Canvas);
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Проигрыватель видеороликов"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    ToolButton1 = AddButton("ToolButton1", QStringLiteral("Открыть"), TToolGlyph::Open, [this] { ToolButton1Click(); });
    ToolButton2 = AddButton("ToolButton2", QStringLiteral("Открыть дополнительно"), TToolGlyph::OpenAdditional,
                            [this] { ToolButton2Click(); });
    AddSeparator("ToolButton3");
    ToolButton4 = AddButton("ToolButton4", QStringLiteral("Вертикальное расположение роликов"), TToolGlyph::Column,
                            [this] { SetLayout(FilmsInColumn); });
    ToolButton5 = AddButton("ToolButton5", QStringLiteral("Горизонтальное расположение роликов"), TToolGlyph::Row,
                            [this] { SetLayout(FilmsInRow); });
    ToolButton6 = AddButton("ToolButton6", QStringLiteral("Расположение роликов 2 на 2"), TToolGlyph::Grid2x2,
                            [this] { SetLayout(Films2x2); });
    ToolButton7 = AddButton("ToolButton7", QStringLiteral("Расположение роликов 3 на 2"), TToolGlyph::Grid3x2,
                            [this] { SetLayout(Films3x2); });
    ToolButton19 = AddButton("ToolButton19", QStringLiteral("Расположение роликов 2 на 3"), TToolGlyph::Grid2x3,
                             [this] { SetLayout(Films2x3); });
    AddSeparator("ToolButton8");
    ToolButton9 = AddButton("ToolButton9", QStringLiteral("Параметры воспроизведения"), TToolGlyph::Parameters,
                            [this] { ToolButton9Click(); });
    AddSeparator("ToolButton10");
    ToolButton11 =
        AddButton("ToolButton11", QStringLiteral("Старт"), TToolGlyph::Play, [this] { ToolButton11Click(); });
    ToolButton12 =
        AddButton("ToolButton12", QStringLiteral("Пауза"), TToolGlyph::Pause, [this] { ToolButton12Click(); });
    ToolButton13 =
        AddButton("ToolButton13", QStringLiteral("Остановка"), TToolGlyph::Stop, [this] { ToolButton13Click(); });
    ToolButton14 = AddButton("ToolButton14", QStringLiteral("Предыдущий кадр"), TToolGlyph::PreviousFrame,
                             [this] { ToolButton14Click(); });
    ToolButton15 = AddButton("ToolButton15", QStringLiteral("Последующий кадр"), TToolGlyph::NextFrame,
                             [this] { ToolButton15Click(); });
    ToolButton16 = AddButton("ToolButton16", QStringLiteral("Обратное воспроизведение"), TToolGlyph::PlayBackward,
                             [this] { ToolButton16Click(); });
    AddSeparator("ToolButton17");
    ToolButton18 = AddButton("ToolButton18", QStringLiteral("Цикличное воспроизведение"), TToolGlyph::Repeat,
                             [this] { ToolButton18Click(); });
    for (QToolButton* b : {ToolButton4, ToolButton5, ToolButton6, ToolButton7, ToolButton19, ToolButton18})
        b->setCheckable(true);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->installEventFilter(this);
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette grey = Panel1->palette();
    grey.setColor(QPalette::Window, platform::ToQColor(PanelColor));
    Panel1->setPalette(grey);
    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(player_.TimerInterval());
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
    OpenDialog1->setNameFilter(QStringLiteral("Заголовочные файлы роликов *.phf (*.phf)"));
    OpenDialog1->setDirectory(platform::ToQ(fs::current_path()));

    ParametersForm = new TParametersForm(this);

    resize(886, 598);
    ShowState();
}

TForm1::~TForm1() = default;

QToolButton* TForm1::AddButton(const char* name, const QString& hint, TToolGlyph glyph, std::function<void()> click) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ToolIcon(glyph));
    button->setText(hint);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    ToolBar1->addWidget(button);
    buttons_.push_back(button);
    connect(button, &QToolButton::clicked, this, std::move(click));
    return button;
}

void TForm1::AddSeparator(const char* name) {
    QAction* separator = ToolBar1->addSeparator();
    if (QWidget* w = ToolBar1->widgetForAction(separator)) w->setObjectName(QString::fromLatin1(name));
}

void TForm1::Command(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        ShowState();
        platform::ShowException(e);
        return;
    }
    ShowState();
}

void TForm1::ShowState() {
    const TPlayerState& s = player_.State();
    // A new interval restarts a running timer, so it is set only when it changes.
    if (Timer1->interval() != player_.TimerInterval()) Timer1->setInterval(player_.TimerInterval());
    if (s.TimerEnabled && !Timer1->isActive())
        Timer1->start();
    else if (!s.TimerEnabled && Timer1->isActive())
        Timer1->stop();

    // Until a clip has opened only "Открыть" works.
    for (QToolButton* b : buttons_)
        if (b != ToolButton1) b->setEnabled(filmOpened_);

    const std::pair<QToolButton*, int> layouts[] = {{ToolButton4, FilmsInColumn},
                                                    {ToolButton5, FilmsInRow},
                                                    {ToolButton6, Films2x2},
                                                    {ToolButton7, Films3x2},
                                                    {ToolButton19, Films2x3}};
    for (const auto& [button, code] : layouts) button->setChecked(s.TypeFilmsMap == code);
    ToolButton18->setChecked(s.RepeatPlay);
    DrawPicture();
}

void TForm1::OpenOneFilm(const fs::path& header) {
    Command([&] {
        player_.OpenOneFilm(header);
        filmOpened_ = true;
    });
}

void TForm1::OpenAdditionalFilm(const fs::path& header) {
    Command([&] {
        if (player_.OpenAdditionalFilm(header)) filmOpened_ = true;
    });
}

void TForm1::SetLayout(int typeFilmsMap) {
    // A refused layout still puts the buttons back as they were.
    Command([&] { player_.SetLayout(typeFilmsMap); });
}

fs::path TForm1::AskHeader() {
    if (OpenDialog1->exec() != QDialog::Accepted) return {};
    const QStringList files = OpenDialog1->selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return {};
    return platform::PathFromQ(files.front());
}

void TForm1::ToolButton1Click() {
    if (const fs::path header = AskHeader(); !header.empty()) OpenOneFilm(header);
}

void TForm1::ToolButton2Click() {
    if (const fs::path header = AskHeader(); !header.empty()) OpenAdditionalFilm(header);
}

void TForm1::ToolButton9Click() {
    platform::CenterOn(ParametersForm, this);
    ParametersForm->ActPar = false;
    const TPlayerState& s = player_.State();
    ParametersForm->SetParameters(s.NumberSecondKadrs, s.RazrPeriodKadrs, s.RazrKadrs);
    ParametersForm->exec();
    if (ParametersForm->ActPar)
        Command([this] {
            player_.SetParameters(ParametersForm->NumbSecondKadrs, ParametersForm->RazrKdr, ParametersForm->RazrPerKdr);
        });
}

void TForm1::ToolButton11Click() {
    Command([this] { player_.Start(); });
}
void TForm1::ToolButton12Click() {
    Command([this] { player_.Pause(); });
}
void TForm1::ToolButton13Click() {
    Command([this] { player_.Stop(); });
}
void TForm1::ToolButton14Click() {
    Command([this] { player_.PreviousFrame(); });
}
void TForm1::ToolButton15Click() {
    Command([this] { player_.NextFrame(); });
}
void TForm1::ToolButton16Click() {
    Command([this] { player_.Reverse(); });
}
void TForm1::ToolButton18Click() {
    Command([this] { player_.ToggleRepeat(); });
}
void TForm1::Timer1Timer() {
    Command([this] { player_.Tick(); });
}

void TForm1::DrawPicture() {
    // The whole picture is drawn afresh, so a clip that closed or moved
    // leaves nothing behind.
    QImage& canvas = PaintBox1->Canvas;
    if (!canvas.isNull()) {
        clipvue::PictureClean(canvas);
        DrawFilms(canvas, frames_, player_.State().NumberFilms, player_.State().TypeFilmsMap);
    }
    PaintBox1->update();
}

void TForm1::PictureClean() {
    if (!PaintBox1->Canvas.isNull()) clipvue::PictureClean(PaintBox1->Canvas);
    PaintBox1->update();
}

void TForm1::ArrangeControls() {
    // The panel fills the client area under the toolbar but for a one-pixel
    // margin; the paint box fills the panel.
    const QSize client = centralWidget()->size();
    Panel1->setGeometry(1, 1, std::max(client.width() - 2, 0), std::max(client.height() - 2, 0));
    PaintBox1->setGeometry(0, 0, Panel1->width(), Panel1->height());
    if (PaintBox1->Canvas.size() != PaintBox1->size()) {
        PaintBox1->Canvas = PaintBox1->size().isEmpty() ? QImage() : QImage(PaintBox1->size(), QImage::Format_RGB32);
        DrawPicture();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) ArrangeControls();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Command([this] { player_.Pause(); });
    QMainWindow::closeEvent(event);
}

}  // namespace clipvue
