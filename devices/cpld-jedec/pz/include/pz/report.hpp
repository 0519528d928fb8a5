#pragma once
// error_report_pz: the text of one step's result below the step, with its attribute
// and sound; the failing logic block is printed as the side.

#include "console/console.hpp"
#include "pz/protocol.hpp"

namespace pz {

void error_report_pz(console::Console& console, int row, int column, int code, const PzFailure& failure);

}  // namespace pz
