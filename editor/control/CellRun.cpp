/*
 * Drives the automaton through its host, either in a loop that redraws at a chosen period or one
 * step at a time.
 */
#include "editor/control/CellRun.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace editor {

bool TCellRun::CellRun(const std::string& periodText) {
    std::int64_t period = platform::StrToInt(periodText);
    if (period < 0) period = -period;
    if (period == 0) {
        platform::ShowMessage(kZeroDrawPeriodMessage);
        return false;
    }
    // The loop's step function reads this member each time, so a nested Run changes the running
    // loop's period.
    period_ = period;
    RunLoop(
        [this](std::int64_t counter) {
            host_.Step();
            if (counter % period_ != 0) return false;
            host_.Redraw();
            return true;
        },
        [this] { host_.ServeMessages(); },
        // A step of a small plane takes microseconds.
        16);
    return true;
}

void TCellRun::SingleStep() {
    host_.Step();
    host_.Redraw();
}

}  // namespace editor
