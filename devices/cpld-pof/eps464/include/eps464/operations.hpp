#pragma once
// The EPS464 cell operations over the tag-7 image: program with its tries and
// over-programming pulse, the four configuration cells, read, verify, blank check and
// the security fuse. Results: 0 done, 1 no accepted silicon ID, 2 a cell failed at
// err_addr.

#include <cstdint>
#include <optional>

#include "console/buffer.hpp"
#include "eps464/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/operate.hpp"

namespace eps464 {

inline constexpr int kTries = 100;

class CellOperations : public max5000::ZonedOperations {
 public:
  explicit CellOperations(Driver& driver) : d_(driver) {}

  int progop(const console::Buffer& image);
  int readop(console::Buffer& image);
  int verifyop(const console::Buffer& image);
  int blankop(const console::Buffer& image);
  int securityop();

  std::uint32_t err_addr() const { return err_addr_; }

 private:
  // Pulses `value` into the addressed cell until it reads back under `mask`, then the
  // over-programming pulse; false after kTries.
  bool program_cell(std::uint16_t value, std::uint16_t mask);
  std::uint8_t read_cell(const max5000::Cell& c);
  int fail(std::uint32_t offset);

  Driver& d_;
  std::uint32_t err_addr_ = 0;
};

}  // namespace eps464
