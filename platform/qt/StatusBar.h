#pragma once
#include <QFrame>
#include <initializer_list>
#include <string>
#include <vector>

class QLabel;

namespace platform {

// A status bar made of numbered panels laid side by side from the left, as
// the programs' status bars are described: panel n shows one text, in its
// given width or wider when the text needs it (a value is shown whole).
// A bar narrower than its panels takes their room beyond their texts, each
// giving up the same share of it, so the texts stay whole while they fit;
// narrower still, the widest panel (a caption) is cut, then the last ones.
class StatusBar : public QFrame {
public:
    StatusBar(std::initializer_list<int> widths, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Setting a panel that does not exist does nothing; reading one gives "".
    void SetPanelText(int panel, const std::string& text);
    std::string PanelText(int panel) const;
    QLabel* Panel(int panel) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QLabel*> panels_;
    // The width panel `i`'s text needs, with its margins, frame and gap.
    int Needed(std::size_t i) const;
    // The panels' widths as given; `widths_` grows with their texts.
    std::vector<int> given_;
    std::vector<int> widths_;
};

}  // namespace platform
