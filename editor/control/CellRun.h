#pragma once
// The automaton's run loop, Stop and single step, as the main window's
// three tool buttons use them; no Qt.
#include <cstdint>
#include <string>

#include "common/StepLoop.h"

namespace editor {

// What the loop asks of its window.
class TCellRunHost {
public:
    virtual ~TCellRunHost() = default;
    // One automaton step of the region.
    virtual void Step() = 0;
    // The picture of the step: every section rebuilt and drawn, and the
    // automaton's 3-D view refreshed when it is visible.
    virtual void Redraw() = 0;
    // One pass of the message queue.
    virtual void ServeMessages() = 0;
};

// Shown instead of a run with a drawing period of 0.
inline constexpr const char* kZeroDrawPeriodMessage =
    "Период отрисовки должен быть целым числом, не равным нулю";

class TCellRun : public common::TStepLoop {
public:
    explicit TCellRun(TCellRunHost& host) : host_(host) {}

    // Run: converts the drawing-period text (a text that is no integer
    // raises platform::ConvertError, and no step runs; a negative period
    // counts as its magnitude; 0 is refused with kZeroDrawPeriodMessage),
    // then steps until Stop, redrawing every period-th step. The queue is
    // served after each redraw and every couple of milliseconds. A Run
    // while the loop runs starts no second loop: the running one takes the
    // new period and counts from 0. False when it did not run.
    bool CellRun(const std::string& periodText);
    // Stop: the loop ends after its current step.
    void Stop() { Action = false; }
    // Single step: one step and its picture, whatever the period.
    void SingleStep();

    std::int64_t DrawPeriod() const { return period_; }

private:
    TCellRunHost& host_;
    std::int64_t period_ = 10;
};

}  // namespace editor
