// The division list of parallel mode (`.dvn`): the input as the list. A
// list is refused with one of the suite's errors or gives three counts that
// read back the same once written.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "platform/TextFile.h"
#include "solver/control/SolverParameterFiles.h"

using fuzzsupport::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzsupport::WriteInput("split.dvn", data, size);
    solver::TDivisionList read;
    if (fuzzsupport::Refused([&] { read = solver::ReadDivisionList(file); })) return 0;
    platform::TextWriter w;
    for (const int count : {read.X, read.Y, read.Z}) w.WriteInt(count);
    w.SaveTo("again.dvn");
    Require(solver::ReadDivisionList("again.dvn") == read, "the counts written back read otherwise");
    return 0;
}
