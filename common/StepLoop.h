#pragma once
// The run loop of the programs that step their model as fast as the machine
// allows inside the Start handler and hand the window its drawing between
// steps. The message queue is served after every drawing and otherwise every
// couple of milliseconds: serving it after each of a million cheap steps
// would cost more than the steps.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace common {

class TStepLoop {
public:
    // Cleared by Pause (or by closing the window) between two steps.
    bool Action = false;

    bool Running() const { return running_; }
    // Steps the loop has run since its start (or restart).
    std::int64_t StepCounter() const { return counter_; }

    // Steps until Action is cleared. `step(counter)` advances the model one
    // step and returns true when it drew something; `serve()` hands control
    // to the message queue. The clock is read every `checkEvery` steps.
    // A call while a loop runs does not nest: the running loop goes on with
    // a fresh counter, as a new start would.
    template <class Step, class Serve>
    void RunLoop(Step&& step, Serve&& serve, int checkEvery) {
        if (running_) {
            restart_ = true;
            Action = true;
            return;
        }
        using Clock = std::chrono::steady_clock;
        constexpr auto servePeriod = std::chrono::milliseconds(2);
        running_ = true;
        restart_ = false;
        Action = true;
        counter_ = 0;
        struct Guard {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{running_};
        checkEvery = std::max(checkEvery, 1);
        auto served = Clock::now();
        int sinceCheck = 0;
        do {
            ++counter_;
            bool doServe = step(counter_);
            if (!doServe && ++sinceCheck >= checkEvery) {
                sinceCheck = 0;
                doServe = Clock::now() - served >= servePeriod;
            }
            if (doServe) {
                serve();
                served = Clock::now();
                if (restart_) {
                    restart_ = false;
                    counter_ = 0;
                }
            }
        } while (Action);
    }

private:
    bool running_ = false;
    bool restart_ = false;
    std::int64_t counter_ = 0;
};

}  // namespace common
