#pragma once
// The protocol strategy of the V8 gang module: how one kind of part on the four-socket
// gang adaptor has its signatures checked and its fuse rows written and read. The
// module runs every operation over one; the GAL16V8/20V8 row-serial protocol is
// GalDriver (driver.hpp), and other kinds of part plug in beside it.

#include <array>

#include "device/socket_results.hpp"
#include "gal16v8/types.hpp"
#include "gal16v8/variant.hpp"

namespace gal16v8 {

inline constexpr int kSockets = 4;

// sockstat values.
inline constexpr int kUsable = 0, kFailedCompare = 1, kRefused = 2;

class GangProtocol {
 public:
  virtual ~GangProtocol() = default;

  // Each answers 2 when the operation must stop (the parts are powered down and the
  // reason reported), else 0. Programming shifts image 0 of the work buffer into every
  // usable socket; a read checks the signatures of sockets 0 to `last` and fills image
  // s of the work buffer from socket s.
  virtual int program(const FuseLayout& layout, device::SocketResults& results) = 0;
  virtual int read(const FuseLayout& layout, int last, device::SocketResults& results) = 0;
  virtual int erase(device::SocketResults& results) = 0;
  virtual int secure(device::SocketResults& results) = 0;
  // Whether the last read could read back the fuses of this kind.
  virtual bool read_back(ErrorKind) const { return true; }

  // Set by each signature check: usable, refused or absent; a compare marks a failure.
  std::array<int, kSockets> sockstat{kRefused, kRefused, kRefused, kRefused};
};

}  // namespace gal16v8
