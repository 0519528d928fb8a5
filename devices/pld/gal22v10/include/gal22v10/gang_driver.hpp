#pragma once
// What the gal22v10-pld module asks of either 22V10 gang driver (the row-serial GAL
// driver of the LATTICE and NS parts, the walking-column PALCE driver of the AMD parts).
// Each operation powers the parts, checks every socket, sets sockstat, and powers them
// down on every path; a read fills image s of the work buffer from socket s.

#include <array>

#include "device/socket_results.hpp"
#include "gal22v10/geometry.hpp"

namespace gal22v10 {

// Sockets an operation must leave unchanged although their parts are accepted.
using SocketMask = std::array<bool, kSockets>;

class GangDriver {
 public:
  virtual ~GangDriver() = default;
  // Each: 2 when the signature or ID check stopped it, else 0.
  virtual int program(device::SocketResults& results) = 0;
  virtual int read(int last, device::SocketResults& results) = 0;  // sockets 0 to last
  // The security row of every accepted socket but the spared ones.
  virtual int secure(device::SocketResults& results, const SocketMask& spared) = 0;
  virtual int erase(device::SocketResults& results) = 0;

  std::array<int, kSockets> sockstat{kRefused, kRefused, kRefused, kRefused};
};

}  // namespace gal22v10
