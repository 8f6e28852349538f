// Where a window goes when it is centred over another rectangle: centred,
// then moved the least needed to keep it inside the work area.
#pragma once

#include <windows.h>

POINT CentredOrigin(const RECT& over, SIZE size, const RECT& work_area);
