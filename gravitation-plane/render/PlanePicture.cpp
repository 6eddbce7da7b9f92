#include "gravitation-plane/render/PlanePicture.h"

namespace gravplane {}  // namespace gravplane
