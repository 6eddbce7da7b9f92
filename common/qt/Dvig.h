#pragma once
// The rotatable 3-D view every 3-D window of the suite derives from: the
// figure of `TDvigFigure` drawn into an off-screen bitmap in one of four
// modes (points, edges, edges and faces, faces in depth order) and copied
// into the paint box; dragging turns or pans it, the wheel zooms, a right
// click without movement opens the parameters dialog.
#include <QImage>
#include <QWidget>
#include <vector>

#include "common/Dvig3D.h"
#include "platform/Color.h"
#include "platform/qt/Canvas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QGroupBox;
class QDialog;

namespace common {

class TFormDvig;

// The paint box: keeps what was copied into it (a pan draws over it).
class TDvigPaintBox : public QWidget {
public:
    explicit TDvigPaintBox(TFormDvig& owner, QWidget* parent);
    QImage Shown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TFormDvig& owner_;
};

class TFormDvig : public QWidget, public TDvigFigure {
public:
    explicit TFormDvig(QWidget* parent = nullptr);
    ~TFormDvig() override;

    // Drawing state.
    QImage b;
    platform::TColor BackColor = platform::clWhite;
    platform::TColor DrawColor = platform::clBlack;
    int LineTol = 1;
    int DrawMove = 2;  // 1 points, 2 edges, 11 edges and faces, 3 faces
    int Grid = 8;
    bool DrawMoveRectangles = false;
    bool NewPicture = true;
    bool DrawGeneralLines = true;
    int HeightUpMenu = 29;
    int Ymax = 0;
    // Mouse and pan.
    int xm = 0, ym = 0;
    bool mdown = false;
    int MouseButton = 0;
    int CursorType = 1;
    int DrawX = 0, DrawY = 0, DrawX_OnDown = 0, DrawY_OnDown = 0;
    int zm = 0;
    // Vector settings of the descendants and the dialog.
    bool VctDrawing = false;
    int Frequency_X = 1, Frequency_Y = 1, Frequency_Z = 1;
    Extended VectorScale = 0.02, MinVectorScale = 0.1;
    int OldFrequency_X = 1, OldFrequency_Y = 1, OldFrequency_Z = 1;
    Extended OldVectorScale = 0.02, OldMinVectorScale = 0.1;
    bool AllGeometricBounds = true;
    // The arrow settings the arrows were last built with.
    void KeepVectorSettings() {
        OldVectorScale = VectorScale;
        OldMinVectorScale = MinVectorScale;
        OldFrequency_X = Frequency_X;
        OldFrequency_Y = Frequency_Y;
        OldFrequency_Z = Frequency_Z;
    }

    TDvigPaintBox* PaintBox1 = nullptr;

    int NumX() const { return RazmerX; }
    int NumY() const { return RazmerY; }
    void SetNumX(int w);
    void SetNumY(int h);

    void SetDvigParameters(int dt, int c, int pt);
    void DrawPicture();
    void DrawPovorotPoints();
    void DrawPovorotLines();
    void DrawPovorotLinesRectangles();
    void DrawPovorotRectangles();
    // The zoom that makes the figure, turned as it stands, fill `fill` of
    // the paint box along its tighter side (unchanged for an empty figure).
    void FitToWindow(Extended fill = 0.8);
    // The next picture of a figure fits it to the window first: set when the
    // window opens and when a descendant builds a new figure.
    void FitAtNextPicture() { fitPending_ = true; }
    bool FitPending() const { return fitPending_; }
    // The figure was fitted to the window, and not zoomed since.
    bool StillFitted() const { return fitted_ && Zoom == fittedZoom_; }
    // Sets `NewPicture` and draws.
    void RenderAnew() {
        NewPicture = true;
        DrawPicture();
    }

    // The six operations for descendants, in this order.
    virtual void DrawAdditioanalFigures() {}
    virtual void MouseMoveHook(int, int) {}
    virtual void MouseDownHook(int, int, int) {}
    virtual void MouseUpHook(int, int, int) {}
    virtual void InitializeParametersForm() {}
    virtual void ShowParametersForm() {}
    // After the parameters dialog applied its settings: a vector view
    // rebuilds its arrows here.
    virtual void ParametersApplied() {}
    // Around the figure's lines in the line mode (the figure already
    // rotated), and the lines' colour: for marks drawn under or over them.
    virtual void BeforeFigureLines() {}
    virtual void AfterFigureLines() {}
    virtual platform::TColor FigureLineColor() const { return DrawColor; }
    // Whether an arrow of set 3, dx by dy pixels on the screen, gets its
    // head (a view may leave the heads of short arrows out).
    virtual bool ShowsArrowHead(int /*dx*/, int /*dy*/) const { return true; }
    // Shows the parameters dialog for this view (what a descendant's
    // `ShowParametersForm` does).
    void OpenParametersForm();

    // Paint-box events (button: 1 left, 2 right, 3 middle).
    void PaintBox1MouseDown(int button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(int button, int X, int Y);
    // One wheel event of `delta` eighths of a degree.
    void FormMouseWheel(int delta);
    void FormPaint();
    void FormResize();

    // Saves the bitmap; ".bmp" is added when missing. False with a message
    // when the file cannot be written.
    bool SavePicture(const std::string& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

    platform::TCanvas cv;

private:
    int RazmerX = 400, RazmerY = 400;
    int wheelRest_ = 0;
    bool painted_ = false;
    bool fitPending_ = false;
    bool fitted_ = false;
    Extended fittedZoom_ = 0;
    void StartPicture();
    void CopyToPaintBox(int x, int y);
    void DrawEdge(const std::vector<TPoint3D>& pts, const TLine& l);
    void DrawSetLabels();
    void LabelOut(int x, int y, const std::string& text);
    void DrawSetEdges(bool arrowHeads);
    void DrawFigureRectangle(int n);
    void DrawAdditionalRectangle(int k, int n);
    void FillFace(const std::vector<TPoint3D>& pts, const TRectangle3D& r);
    // Projections of the rotated points, reused between renders.
    std::vector<TScreenPoint> proj_;
};

// The parameters dialog, applied to the view that opened it.
class TDvigParamForm : public QWidget {
public:
    explicit TDvigParamForm(QWidget* parent = nullptr);
    TFormDvig* Target = nullptr;

    bool prspv = true;
    int MinPosition = 0, MaxPosition = 0;
    QRadioButton* RadioGroup1[3]{};
    QRadioButton* RadioGroup2[2]{};
    QRadioButton* RadioGroup3[2]{};
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;

    // Sets the observer range from the target's figure and shows the
    // target's observer distance on the track bar.
    void Attach(TFormDvig* target);
    void SetPerspective(bool on);
    void CheckBox1Click();
    void TrackBar1Change();
    // Checks every field, then applies all; false (with a message) leaves
    // the view untouched.
    bool Button1Click();
};

// The dialog all views share, made on first use.
TDvigParamForm* DvigParamForm();

}  // namespace common
