#pragma once
// The hidden Internal Use menu of the COP8 programs (X then z): <1> switches the device
// check before every operation, <2> shows the part's identification.

#include <functional>
#include <string>

#include "console/console.hpp"

namespace cop8 {

struct InternalUse {
  std::string display_label;            // "<2> Display ..."
  std::function<bool()> id_check;
  std::function<void(bool on)> set_id_check;  // with the zone the new state asks for
  std::function<void()> display_id;     // rows 17-21 from column 42
};

void internal_manu(console::Console& console, const InternalUse& menu);

}  // namespace cop8
