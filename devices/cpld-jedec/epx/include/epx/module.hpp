#pragma once
// The device module of epx780-cpld: the operations of the frame's screens over the
// driver, the copies between the main and the work buffer, the ERASE operation and the
// result report; a type whose identification is never checked says so on its first
// operation.

#include <cstdint>
#include <span>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"
#include "epx/driver.hpp"

namespace epx {

struct EpxContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;  // the main buffer's fuse image
  console::Buffer& work;    // the work buffer
  const device::Selection& selection;
};

class EpxModule final : public device::PortControl {
 public:
  explicit EpxModule(EpxContext context);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;

  // The identification check on again, and the unchecked-type note due again.
  void type_selected();
  void fuse_menu();
  void internal_menu();
  EpxDriver& driver() { return driver_; }
  Geometry geometry() const { return driver_.geometry(); }
  std::span<std::uint8_t> work() const { return fuses(c_.work); }
  std::span<std::uint8_t> buffer() const { return fuses(c_.buffer); }
  console::Console& console() { return c_.console; }
  const device::Selection& selection() const { return c_.selection; }

 private:
  std::span<std::uint8_t> fuses(console::Buffer& b) const;
  void note_unchecked();

  EpxContext c_;
  EpxDriver driver_;
  bool noted_ = false;
};

}  // namespace epx
