#pragma once
// The device module of a four-socket PLD gang program as the gang screens call it: the
// entry points with each socket's result, and the copies of the four socket images
// between the buffer and the work buffer. operate() maps the screens' operations on them.

#include <array>
#include <cstdint>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "device/socket_results.hpp"

namespace pld_gang {

class GangEntryPoints : public device::PortControl {
 public:
  using device::PortControl::PortControl;

  virtual int progop(device::SocketResults& results) = 0;
  virtual int verifyop(device::SocketResults& results) = 0;
  virtual int blankop(device::SocketResults& results) = 0;
  virtual int eraseop(device::SocketResults& results) = 0;
  virtual int securityop(device::SocketResults& results) = 0;
  // TEXTOOL 1 alone (last 0) or every socket through the signature check.
  virtual int readop(int last, device::SocketResults& results) = 0;
  virtual void extrow_get() = 0;
  virtual void extrow_put() = 0;

  // The gang steps pass their row's socket results (none: nothing is shown). A read
  // checks TEXTOOL 1 alone; the display's read (row below 0) shows no socket lines.
  int operate(device::Op op, const device::OpArgument& argument) override;
  int read_begin(int) override { return device::kNoAnswer; }
  int read_byte(std::uint32_t) override { return device::kNoAnswer; }
};

// The read-back check after an erase or a security pulse: the first `count` fuses of
// the image of each socket at status 0 (image s at s x image_size of the work buffer)
// must all read '1'; " OK " or "failed !" for each, a spared socket failed unread.
// 0 when one passed, else 2.
int read_back_ones(const console::Buffer& work, const std::array<int, 4>& sockstat, int image_size, int count,
                   const std::array<bool, 4>& spared, device::SocketResults& results);

// The first `count` bytes of one buffer into the other.
void copy_images(const console::Buffer& from, console::Buffer& to, std::uint32_t count);

}  // namespace pld_gang
