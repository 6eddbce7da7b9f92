#pragma once
// Counts the global operator new of a test program that links
// CountingNew.cpp (the quorvane_test_counting_new library), so a test can
// show that a hot loop allocates nothing.

namespace testsupport {

// Starts counting from zero, once every helper of the step pool runs.
void StartCountingAllocations();
// Stops counting; returns how many allocations there were since the start.
long StopCountingAllocations();

}  // namespace testsupport
