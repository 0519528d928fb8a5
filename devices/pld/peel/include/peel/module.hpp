#pragma once
// The device module of peel22cv10 and peel18cv8: the programmer control of every
// module, the selected type's layout and the program's driver. The programs' own
// four-socket screens call the driver; the frame's operation codes are not theirs.

#include <memory>

#include "device/port_control.hpp"
#include "peel/cv10_driver.hpp"
#include "peel/cv8_driver.hpp"
#include "peel/layout.hpp"

namespace peel {

// What the screens ask of either driver, with the socket records it leaves.
class GangDriver {
 public:
  virtual ~GangDriver() = default;
  virtual void program(const Layout& l) = 0;
  virtual void read(const Layout& l, int socket) = 0;
  virtual void verify(const Layout& l) = 0;
  virtual void blank(const Layout& l, bool skip) = 0;
  virtual void erase(const Layout& l) = 0;
  virtual void secure(const Layout& l) = 0;
  virtual const SocketRecords& records() const = 0;
};

class PeelModule final : public device::PortControl {
 public:
  PeelModule(port::Port& port, Program program, const console::Buffer& map, console::Buffer& work);

  int operate(device::Op, const device::OpArgument&) override { return device::kRefused; }

  Program program() const { return program_; }
  GangDriver& driver() { return *driver_; }

 private:
  Program program_;
  std::unique_ptr<GangDriver> driver_;
};

}  // namespace peel
