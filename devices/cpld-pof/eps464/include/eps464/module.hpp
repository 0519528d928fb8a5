#pragma once
// The EPS464 device module of eps464-pld: the image in the buffer, the driver and the
// cell operations of the one type, the switches of the engineering mode.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "eps464/driver.hpp"
#include "eps464/operations.hpp"
#include "eps464/types.hpp"

namespace eps464 {

class Eps464Module final : public device::PortControl {
 public:
  Eps464Module(port::Port& port, console::Buffer& buffer, console::Buffer& display);

  // The selection the frame holds; every operation follows it first.
  std::function<std::pair<int, int>()> selected;  // maker, type
  void select(int maker, int typno);
  void follow_selection();
  const std::optional<TypeRecord>& type() const { return type_; }

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return ops_ ? ops_->err_addr() : 0; }
  bool device_command(std::uint16_t key) override { return service_key && service_key(key); }
  std::function<bool(std::uint16_t key)> service_key;

  // A POF file checked and loaded; a refused file leaves the buffer as it was.
  max5000::LoadResult load(std::span<const std::uint8_t> file);
  pof_image::PofChecksum pof_checksums();
  std::uint16_t data_checksum() const;

  max5000::DriverSwitches switches;
  // The engineering mode's target zone, read at each operation.
  std::function<std::optional<max5000::CellZone>()> zone;
  // Nothing for a selection outside the table.
  Driver* driver() { return driver_ ? &*driver_ : nullptr; }

 private:
  console::Buffer& buffer_;
  console::Buffer& display_;
  std::pair<int, int> selection_{-1, -1};
  std::optional<TypeRecord> type_;
  std::optional<Driver> driver_;
  std::optional<CellOperations> ops_;
};

}  // namespace eps464
