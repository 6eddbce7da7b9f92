#pragma once
// The start of a solver program: the application, the main window made by
// the program (the gas solver's or a variant of it), then the windows that
// serve it, each handed to the main window before the message loop starts.
#include <functional>
#include <memory>
#include <string>

#include "solver/window/Unit1.h"

namespace solver {

class TVectorForm;
class TManagerUstanovlForm;

// What a variant program makes in place of the gas solver's windows; the
// defaults are the gas solver's.
class TSolverProgramVariant {
public:
    virtual ~TSolverProgramVariant() = default;
    virtual std::unique_ptr<TVectorForm> NewVectorForm(TForm1& host) const;
    // The steady-state manager; `charts` is the window its buttons caption.
    virtual std::unique_ptr<TManagerUstanovlForm> NewManagerUstanovlForm(TForm1& host, QWidget& charts) const;
    // The cell scanner's line count.
    virtual int ScanerLines() const { return 16; }
    // Called when every window is made, before the main window gets them.
    virtual void AdjustForms(TForm1& /*form*/, TSolverForms& /*forms*/) {}
};

// Every window the program makes besides its main window, handed to the
// main window as the program starts; tests make them the same way.
class TSolverProgramWindows {
public:
    TSolverProgramWindows(TForm1& main, TSolverProgramVariant& program);
    ~TSolverProgramWindows();
    TSolverProgramWindows(const TSolverProgramWindows&) = delete;
    TSolverProgramWindows& operator=(const TSolverProgramWindows&) = delete;
    const TSolverForms& Forms() const;

private:
    struct TWindows;
    std::unique_ptr<TWindows> w_;
};

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow,
                     TSolverProgramVariant* variant = nullptr);

}  // namespace solver
