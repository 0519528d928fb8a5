#pragma once
// fuse_error_cfb: the failure report of every EPX flow, by result code, from a screen
// row and column (the wrong-part line at row 22, column 41).

#include "console/console.hpp"
#include "epx/driver.hpp"

namespace epx {

void fuse_error_cfb(console::Console& console, int row, int column, int code, const Failure& failure);

}  // namespace epx
