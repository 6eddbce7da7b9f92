#pragma once
// The physical quantities of the whole suite are 80-bit extended reals.
namespace platform {
using Extended = long double;
}
using platform::Extended;
