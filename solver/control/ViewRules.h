#pragma once
// Rules of the file and view commands of the solver's main window that need
// no widget: the names the save commands write, the zoom by the mouse wheel
// and the bounds of the zoom and the scroll.
#include <string>

#include "platform/Paths.h"

namespace solver {

// The name a save command writes is the platform's.
using platform::WithExtension;

// A zoom within 1..kMaxZoom.
int ClampZoom(int zoom);

// One notch of the mouse wheel: a positive delta (turned away from the
// user) counts `cf` down, any other up; three notches one way change the
// zoom by one (in at -3, out at 3, within 1..kMaxZoom) and reset `cf`.
// Returns the new zoom.
int WheelZoom(int& cf, int delta, int zoom);
// The same within lowest..highest (the editors' zoom steps).
int WheelZoom(int& cf, int delta, int zoom, int lowest, int highest);

// The first shown column (or row) of a section of `count` cells: from 0 to
// count - 1, so that the picture never scrolls past the section's end.
int ClampOffset(int offset, int count);

}  // namespace solver
