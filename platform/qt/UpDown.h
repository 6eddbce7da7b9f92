#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// The pair of arrows beside an integer edit: each click moves the number in
// the edit by one within [Min, Max] (so do the Up and Down keys in the
// edit). A text that is not a number steps from the last position. What is
// typed is not checked here: the dialog checks its fields on confirmation.
class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetAssociate(QLineEdit* edit);
    void SetRange(int min, int max);
    // Sets the position (brought into the range) and writes it into the edit.
    void SetPosition(int position);
    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void StepBy(int steps);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* edit_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

}  // namespace platform
