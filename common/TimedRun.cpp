/*
 * Times one run from construction to destruction and gives its seconds per unit to the path choice
 * or the thread choice, never both.
 */
#include "common/TimedRun.h"

namespace common::step {

// A run that times a path takes `most` threads, leaving the thread choice unasked. count_ reads
// choosing_ and timingPath_, so both must be declared before it.
TimedRun::TimedRun(ThreadChoice& threads, KernelPathChoice* paths, std::size_t units, int most)
    : threads_(threads),
      paths_(paths),
      units_(units),
      choosing_(Threads() == 0 && most > 1),
      timingPath_(paths && paths->Timing()),
      path_(paths ? paths->Next() : KernelPath::Automatic),
      count_(!choosing_ || timingPath_ ? most : threads.Threads(most)),
      limit_(choosing_ ? count_ : 0),
      scope_(path_),
      start_(std::chrono::steady_clock::now()) {}

TimedRun::~TimedRun() {
    if (units_ == 0 || !(timingPath_ || choosing_)) return;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
    const double perUnit = took.count() / static_cast<double>(units_);
    if (timingPath_)
        paths_->Record(path_, perUnit);
    else
        threads_.Took(count_, perUnit);
}

}  // namespace common::step
