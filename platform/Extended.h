#pragma once
// The physical quantities of the whole suite: IEEE binary64. The files carry
// 15 significant digits, which a double holds exactly, and double arithmetic
// vectorises.
namespace platform {
using Extended = double;
}
using platform::Extended;
