#pragma once
// Where an operation of a classic EPLD driver failed, for its result report.

#include <cstdint>

namespace epld {

struct Failure {
  std::uint32_t err_pos = 0;   // product term, macro cell (from 1) or bit
  std::uint32_t err_sub = 0;   // input line or fuse within the cell
  std::uint32_t err_fuse = 0;  // fuse number
};

}  // namespace epld
