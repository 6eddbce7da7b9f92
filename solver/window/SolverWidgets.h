#pragma once
// Small widgets of the solver's main window.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

namespace solver {

// A drawing area whose picture the window paints through `OnPaint`.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that reacts to a click (the start-screen links, the draw-type
// labels). A disabled label ignores clicks.
class TClickLabel : public QLabel {
public:
    TClickLabel(const QString& text, QWidget* parent = nullptr);
    std::function<void()> OnClick;
    // Underlined, with the hand cursor.
    void MakeLink();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A tool bar of fixed-size buttons that wraps its row at its width (or,
// vertical, puts one button a row); hidden buttons take no place.
class TToolPanel : public QWidget {
public:
    TToolPanel(bool vertical, QWidget* parent = nullptr);
    void AddItem(QWidget* item);
    // Lays the visible items out; returns the height they need.
    int Arrange();
    static constexpr int kButtonWidth = 27;
    static constexpr int kButtonHeight = 26;
    static constexpr int kSeparatorWidth = 8;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool vertical_;
    std::vector<QWidget*> items_;
};

// The separator item of a tool panel.
QWidget* MakeToolSeparator(const char* name, bool vertical, QWidget* parent);

}  // namespace solver
