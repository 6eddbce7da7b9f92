#pragma once
// The chain program's main window: two tool bars, the chain picture and
// three diagrams stacked under them, the dialogs, the start panel and the
// plot windows the run loop feeds.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "mechanics/oscivel-chain/model/ChainModel.h"
#include "mechanics/oscivel-chain/model/ChainPlots.h"
#include "mechanics/oscivel-chain/render/ChainPicture.h"
#include "mechanics/oscivel-chain/window/ChainDialogs.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/WindowKit.h"

class QLabel;

namespace chain {

class TForm1 : public QWidget, public TChainRunHost {
public:
    // `plots` makes the plot windows (the program's, or a test's).
    explicit TForm1(IChainPlotFactory& plots, QWidget* parent = nullptr);
    ~TForm1() override;
    void Initialise();

    TChainModel Model;
    TChainPicture Picture;
    TChainPlots Plots;
    bool FirstPaint = true;
    std::filesystem::path StartPath;

    platform::TToolPanel *ToolBar1 = nullptr, *ToolBar2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    platform::TPaintBox *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr, *PaintBox4 = nullptr;
    // The chain and its diagrams together, under the tool bars: the part
    // other windows may cover (it draws nothing and takes no clicks).
    QWidget* DiagramArea = nullptr;
    std::map<std::string, QWidget*> Built;
    platform::TCommandTable Commands;
    QWidget* Tool(const std::string& name) const;

    std::unique_ptr<TColebElementForm> ColebElementForm;
    std::unique_ptr<TInitialParametersForm> InitialParametersForm;
    std::unique_ptr<TElementMassForm> ElementMassForm;
    std::unique_ptr<TNumberElementForm> NumberElementForm;
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TSetSmechOfElementsForm> SetSmechOfElementsForm;
    std::unique_ptr<TOperationForm> OperationForm;
    std::unique_ptr<platform::TAboutProgramForm> AboutProgramForm;

    // How a modal dialog is shown; tests replace it.
    std::function<int(QDialog*)> ExecDialog;

    void DrawPicture() override;
    void DrawGrafics() override;
    void ServeMessages() override;
    void DrawChain();
    void DrawDiagram(TDiagramKind kind);
    void ArrangeControls();
    void SetChainCaption();

    // Commands.
    void StartCalculation();
    void PauseCalculation() { Model.Action = false; }
    void StopCalculation();
    void ShowSystemParameters();
    void ShowDisplacements();
    // Buttons 5 to 10: an element (or link) number, then its plot.
    void AskPlot(int DataTp);
    void ShowRangeDialog(int mode);
    void ToggleDiagram(TDiagramKind kind);
    void ToggleWall(bool left);
    void ShowWallDialog(bool left);
    void ShowElementDialog();
    void ShowDrawPeriod();
    void ShowAbout();
    void FitDiagram(TDiagramKind kind);
    void ScaleDiagram(TDiagramKind kind, bool taller);
    void SetDiagramStyle(TDiagramKind kind, int style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    platform::TPaintBox* DiagramBox(TDiagramKind kind) const;
    int Exec(QDialog* d);
    void Guarded(const std::function<void()>& f);
    std::vector<platform::TToolItem> ToolLayout1();
    std::vector<platform::TToolItem> ToolLayout2();
    void SetToolDown(const std::string& name, bool down);
    void SyncWallButtons();
    bool ready_ = false;
    bool closing_ = false;
};

}  // namespace chain
