#pragma once
#include <QImage>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <utility>

#include "clipvue/FrameBitmaps.h"
#include "clipvue/Player.h"
#include "clipvue/ToolIcons.h"
#include "platform/qt/WindowKit.h"

class QFileDialog;
class QFrame;
class QTimer;
class QToolBar;
class QToolButton;

namespace clipvue {

class TParametersForm;

// The drawing area: shows its `Canvas`, which the main window draws.
using platform::TPaintBox;

// The clip player's window: a toolbar over a grey panel on which the clips
// play. It turns clicks and timer ticks into commands on the player and
// shows the frame slots by the layout.
class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const TClipPlayer& Player() const { return player_; }
    const TFrameBitmaps& Frames() const { return frames_; }

    // Commands: each shows its error in the standard error box and leaves
    // the window usable.
    void OpenOneFilm(const std::filesystem::path& header);
    void OpenAdditionalFilm(const std::filesystem::path& header);
    void SetLayout(int typeFilmsMap);
    void ToolButton1Click();   // "Открыть"
    void ToolButton2Click();   // "Открыть дополнительно"
    void ToolButton9Click();   // "Параметры воспроизведения"
    void ToolButton11Click();  // "Старт"
    void ToolButton12Click();  // "Пауза"
    void ToolButton13Click();  // "Остановка"
    void ToolButton14Click();  // "Предыдущий кадр"
    void ToolButton15Click();  // "Последующий кадр"
    void ToolButton16Click();  // "Обратное воспроизведение"
    void ToolButton18Click();  // "Цикличное воспроизведение"
    void Timer1Timer();

    // Draws the open clips' frames on the grey panel by the layout.
    void DrawPicture();
    // Fills the paint box with grey.
    void PictureClean();
    // Lays out the panel and the paint box in the client area.
    void ArrangeControls();

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QToolButton* ToolButton7;
    QToolButton* ToolButton19;
    QToolButton* ToolButton9;
    QToolButton* ToolButton11;
    QToolButton* ToolButton12;
    QToolButton* ToolButton13;
    QToolButton* ToolButton14;
    QToolButton* ToolButton15;
    QToolButton* ToolButton16;
    QToolButton* ToolButton18;
    QFrame* Panel1;
    TPaintBox* PaintBox1;
    QTimer* Timer1;
    QFileDialog* OpenDialog1;
    TParametersForm* ParametersForm;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // The toolbar's buttons, what each does and when.
    platform::TToolLayout ToolLayout();
    // The layout buttons and the layout each chooses.
    std::array<std::pair<QToolButton*, int>, 5> LayoutButtons() const;
    // Runs a command on the player, then shows the new state; an error is
    // shown only after the timer has followed the player, so a tick that
    // failed does not tick again behind its message box.
    void Command(const std::function<void()>& action);
    void ShowState();
    // Asks for a header; empty when cancelled.
    std::filesystem::path AskHeader();

    TFrameBitmaps frames_;
    TClipPlayer player_{frames_};
    platform::TCommandTable commands_;
    bool filmOpened_ = false;
};

}  // namespace clipvue
