#pragma once
// Answers to modal dialogs a test expects: each waits for its dialog at most
// until the test ends, so that none answers a dialog of a later test.
#include <functional>

class QWidget;

namespace testsupport {

// Runs `act` on the next shown modal widget it takes (it returns false to
// leave one alone, and is asked again about the next).
void WhenModal(std::function<bool(QWidget&)> act);

// Cancels the answers still waiting for their dialogs; how many there were.
int CancelModalAnswers();

}  // namespace testsupport
