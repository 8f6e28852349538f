/*
 * Centres a window over a rectangle one axis at a time, then clamps the result into the work area.
 */
#include "app/framework/centring.h"

#include <algorithm>

namespace {

LONG Centred(LONG low, LONG high, LONG extent, LONG work_low, LONG work_high) {
  LONG origin = low + (high - low - extent) / 2;
  origin = std::min(origin, work_high - extent);
  // Applied last, so a window larger than the work area keeps its top left corner visible.
  return std::max(origin, work_low);
}

}  // namespace

POINT CentredOrigin(const RECT& over, SIZE size, const RECT& work_area) {
  return {Centred(over.left, over.right, size.cx, work_area.left, work_area.right),
          Centred(over.top, over.bottom, size.cy, work_area.top, work_area.bottom)};
}
