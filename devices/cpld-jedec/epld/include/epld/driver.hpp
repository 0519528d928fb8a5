#pragma once
// What the module asks of each classic EPLD driver: its five entries over the work
// buffer's character fuse image (the main buffer for verify's compare) and where the
// last one failed. A driver without a security cell answers device::kNoOperation.

#include <cstdint>
#include <span>

#include "epld/failure.hpp"

namespace epld {

class EpldDriver {
 public:
  virtual ~EpldDriver() = default;
  virtual int progop(std::span<const std::uint8_t> work) = 0;
  virtual int readop(std::span<std::uint8_t> work) = 0;
  virtual int verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) = 0;
  virtual int blankop(std::span<std::uint8_t> work) = 0;
  virtual int secure() = 0;
  virtual const Failure& failure() const = 0;
};

}  // namespace epld
