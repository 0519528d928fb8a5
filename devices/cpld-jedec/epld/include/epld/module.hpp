#pragma once
// The device module of a classic EPLD program: the operations of the frame's screens
// over its driver, the copies between the main and the work buffer (the fuse total of
// the type), and its result report.

#include <cstdint>
#include <memory>
#include <span>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"
#include "epld/driver.hpp"
#include "epld/geometry.hpp"

namespace epld {

struct EpldContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;  // the main buffer's fuse image
  console::Buffer& work;    // the work buffer
  const device::Selection& selection;
};

enum class ReportForm : std::uint8_t {
  ShowErrorAt,  // ep1810-epld
  OpResult,     // ep324-epld: every result, 4 is success
  OpErrorMsg,   // ep1210-epld, with its nothing-checked result
};

class EpldModule final : public device::PortControl {
 public:
  EpldModule(EpldContext context, std::unique_ptr<EpldDriver> driver, Geometry geometry, ReportForm form);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;

  const Geometry& geometry() const { return geometry_; }
  EpldDriver& driver() { return *driver_; }
  std::span<std::uint8_t> fuses(console::Buffer& b) const;
  std::span<std::uint8_t> work() const { return fuses(c_.work); }
  std::span<std::uint8_t> buffer() const { return fuses(c_.buffer); }
  console::Console& console() { return c_.console; }
  const device::Selection& selection() const { return c_.selection; }

 private:
  EpldContext c_;
  std::unique_ptr<EpldDriver> driver_;
  Geometry geometry_;
  ReportForm form_;
};

}  // namespace epld
