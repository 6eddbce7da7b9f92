/*
 * Builds the player's window and ties it to the player: toolbar clicks, timer ticks and chosen
 * files become calls on player_, run through Command. After the call, ShowState copies the
 * player's state back to the timer, the buttons and the picture, so the player decides what they
 * show. The player loads frames into frames_, and DrawPicture paints them onto the paint box's
 * canvas. ArrangeControls makes that canvas anew when its size changes.
 */
#include "clipvue/MainForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <exception>
#include <system_error>

#include "clipvue/ParametersForm.h"
#include "platform/qt/QtPlatform.h"

namespace clipvue {

namespace fs = std::filesystem;

// Creates the widgets first and calls ShowState last, because that uses the timer, the toolbar
// buttons and the paint box. The widgets have Qt parents, which delete them with the window.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Проигрыватель видеороликов"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    std::map<std::string, QWidget*> built;
    platform::BuildToolBar(*ToolBar1, ToolLayout(), commands_, built);
    // at throws if the name was not built, so the names here have to match those in ToolLayout.
    // The cast is unchecked and suits tool buttons only.
    const auto button = [&](const char* name) { return static_cast<QToolButton*>(built.at(name)); };
    ToolButton1 = button("ToolButton1");
    ToolButton2 = button("ToolButton2");
    ToolButton4 = button("ToolButton4");
    ToolButton5 = button("ToolButton5");
    ToolButton6 = button("ToolButton6");
    ToolButton7 = button("ToolButton7");
    ToolButton19 = button("ToolButton19");
    ToolButton9 = button("ToolButton9");
    ToolButton11 = button("ToolButton11");
    ToolButton12 = button("ToolButton12");
    ToolButton13 = button("ToolButton13");
    ToolButton14 = button("ToolButton14");
    ToolButton15 = button("ToolButton15");
    ToolButton16 = button("ToolButton16");
    ToolButton18 = button("ToolButton18");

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
    PaintBox1->Background = platform::ToQColor(PanelColor);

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
    // The bundled clips lie in the suite's Examples; the dialog starts there
    // until the user goes elsewhere (it then keeps the folder of the choice).
    const fs::path here = fs::current_path();
    const fs::path clips = here.parent_path() / "Examples" / "Clips";
    std::error_code missing;
    // With the error code, is_directory returns false for a missing folder instead of throwing,
    // and the dialog starts in the current one.
    OpenDialog1->setDirectory(platform::ToQ(fs::is_directory(clips, missing) ? clips : here));

    ParametersForm = new TParametersForm(this);

    resize(886, 598);
    ShowState();
}

TForm1::~TForm1() = default;

// The handlers and the condition capture this and run later, so opened reads filmOpened_ when it
// is asked, not while the toolbar is being built.
platform::TToolLayout TForm1::ToolLayout() {
    // Until a clip has opened only "Открыть" works.
    const auto opened = [this] { return filmOpened_; };
    const auto button = [&](const char* name, const char* hint, TToolGlyph glyph, std::function<void()> handler,
                            bool checkable = false) {
        platform::TToolItem item;
        item.Name = name;
        item.Hint = QString::fromUtf8(hint);
        item.Glyph = ToolGlyph(glyph);
        item.Checkable = checkable;
        item.Action = {std::move(handler), opened};
        return item;
    };
    const auto layout = [this](int code) { return [this, code] { SetLayout(code); }; };
    using platform::ToolSeparator;
    platform::TToolLayout items = {
        button("ToolButton1", "Открыть", TToolGlyph::Open, [this] { ToolButton1Click(); }),
        button("ToolButton2", "Открыть дополнительно", TToolGlyph::OpenAdditional, [this] { ToolButton2Click(); }),
        ToolSeparator("ToolButton3"),
        button("ToolButton4", "Вертикальное расположение роликов", TToolGlyph::Column, layout(FilmsInColumn), true),
        button("ToolButton5", "Горизонтальное расположение роликов", TToolGlyph::Row, layout(FilmsInRow), true),
        button("ToolButton6", "Расположение роликов 2 на 2", TToolGlyph::Grid2x2, layout(Films2x2), true),
        button("ToolButton7", "Расположение роликов 3 на 2", TToolGlyph::Grid3x2, layout(Films3x2), true),
        button("ToolButton19", "Расположение роликов 2 на 3", TToolGlyph::Grid2x3, layout(Films2x3), true),
        ToolSeparator("ToolButton8"),
        button("ToolButton9", "Параметры воспроизведения", TToolGlyph::Parameters, [this] { ToolButton9Click(); }),
        ToolSeparator("ToolButton10"),
        button("ToolButton11", "Старт", TToolGlyph::Play, [this] { ToolButton11Click(); }),
        button("ToolButton12", "Пауза", TToolGlyph::Pause, [this] { ToolButton12Click(); }),
        button("ToolButton13", "Остановка", TToolGlyph::Stop, [this] { ToolButton13Click(); }),
        button("ToolButton14", "Предыдущий кадр", TToolGlyph::PreviousFrame, [this] { ToolButton14Click(); }),
        button("ToolButton15", "Последующий кадр", TToolGlyph::NextFrame, [this] { ToolButton15Click(); }),
        button("ToolButton16", "Обратное воспроизведение", TToolGlyph::PlayBackward, [this] { ToolButton16Click(); }),
        ToolSeparator("ToolButton17"),
        button(
            "ToolButton18", "Цикличное воспроизведение", TToolGlyph::Repeat, [this] { ToolButton18Click(); }, true),
    };
    // The exception is made by position: "Открыть" must stay first in the list, or it would wait
    // for an opened clip like the others.
    items.front().Action.Available = {};
    return items;
}

std::array<std::pair<QToolButton*, int>, 5> TForm1::LayoutButtons() const {
    return {{{ToolButton4, FilmsInColumn},
             {ToolButton5, FilmsInRow},
             {ToolButton6, Films2x2},
             {ToolButton7, Films3x2},
             {ToolButton19, Films2x3}}};
}

// The state is shown after a failure too, since a command may have changed the player before it
// threw: Stop, for one, clears the timer flag and resets the frame number before it loads.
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
    // Starting a running timer would begin its wait again, so a click during play would delay the
    // next frame; start is called only on an idle timer.
    if (s.TimerEnabled && !Timer1->isActive())
        Timer1->start();
    else if (!s.TimerEnabled && Timer1->isActive())
        Timer1->stop();

    commands_.Refresh();

    // A checkable button flips itself when clicked, so the marks are set again from the player's
    // state, and at most one layout code matches.
    for (const auto& [button, code] : LayoutButtons()) button->setChecked(s.TypeFilmsMap == code);
    ToolButton18->setChecked(s.RepeatPlay);
    DrawPicture();
}

// The flag is set only if the player did not throw, and before Command reaches ShowState, whose
// Refresh then sees it.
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

// ActPar is cleared first because the dialog object is reused, and closing it by Esc or the title
// bar does not run Button2Click; the mark of an earlier "Ok" would count again.
void TForm1::ToolButton9Click() {
    platform::CenterOn(ParametersForm, this);
    ParametersForm->ActPar = false;
    const TPlayerState& s = player_.State();
    ParametersForm->SetParameters(s.NumberSecondKadrs, s.RazrPeriodKadrs, s.RazrKadrs);
    // exec runs its own event loop, so ticks still arrive and a running clip plays on behind the
    // dialog.
    ParametersForm->exec();
    if (ParametersForm->ActPar)
        Command([this] {
            // The player takes the thinning flag before the period, the dialog's SetParameters
            // takes it after. int and bool convert silently, so the compiler need not catch a
            // mix-up.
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
// When Tick ends the play it clears TimerEnabled, and the ShowState inside Command then stops the
// timer.
void TForm1::Timer1Timer() {
    Command([this] { player_.Tick(); });
}

void TForm1::DrawPicture() {
    // The whole picture is drawn afresh, so a clip that closed or moved
    // leaves nothing behind.
    QImage& canvas = PaintBox1->Canvas;
    if (!canvas.isNull()) {
        // The qualifier is needed: inside the class the plain name finds the member, which takes
        // no canvas.
        clipvue::PictureClean(canvas);
        DrawFilms(canvas, frames_, player_.State().NumberFilms, player_.State().TypeFilmsMap);
    }
    PaintBox1->update();
}

// The grey lasts until the next ShowState, which draws the open clips again.
void TForm1::PictureClean() {
    if (!PaintBox1->Canvas.isNull()) clipvue::PictureClean(PaintBox1->Canvas);
    PaintBox1->update();
}

void TForm1::ArrangeControls() {
    // The panel fills the client area under the toolbar but for a one-pixel
    // margin; the paint box fills the panel.
    const QSize client = centralWidget()->size();
    // A client area of 800 x 600 gives a panel of 798 x 598 at 1, 1; max keeps a tiny window from
    // giving negative sizes.
    Panel1->setGeometry(1, 1, std::max(client.width() - 2, 0), std::max(client.height() - 2, 0));
    PaintBox1->setGeometry(0, 0, Panel1->width(), Panel1->height());
    if (PaintBox1->Canvas.size() != PaintBox1->size()) {
        // A new QImage has undefined pixels, so the drawing must follow at once. An empty size
        // gives a null image, which the drawing methods skip.
        PaintBox1->Canvas = PaintBox1->size().isEmpty() ? QImage() : QImage(PaintBox1->size(), QImage::Format_RGB32);
        DrawPicture();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) ArrangeControls();
    return QMainWindow::eventFilter(watched, event);
}

// Closing hides the window and need not destroy it, so a running timer would go on ticking; Pause
// run through Command stops it.
void TForm1::closeEvent(QCloseEvent* event) {
    Command([this] { player_.Pause(); });
    QMainWindow::closeEvent(event);
}

}  // namespace clipvue
