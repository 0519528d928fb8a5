#pragma once
// The MAX 5000 device module of max5000-cpld: the selected type's image in the buffer,
// the driver and the operations of its device class (cell by cell for classes 0 to 6,
// over the region shadow for classes 7 and 8), the result line of a failing cell, the
// switches of the engineering mode and the Vmarg entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "max5000/driver.hpp"
#include "max5000/operations.hpp"
#include "max5000/region_operations.hpp"
#include "max5000/region_shadow.hpp"
#include "max5000/types.hpp"

namespace max5000 {

// A Vmarg entry in hundredths of a volt: the level code (entry / 6), or nothing for an
// entry above 2550 or one that is not a whole number of at most five digits.
std::optional<int> vmarg_code_of(std::string_view entry);

class Max5000Module final : public device::PortControl {
 public:
  Max5000Module(port::Port& port, console::Buffer& buffer, console::Buffer& display);

  // The selection the frame holds; every operation follows it first.
  std::function<std::pair<int, int>()> selected;  // maker, type
  void select(int maker, int typno);
  const std::optional<DeviceTypeEntry>& type() const { return type_; }
  Maker maker() const { return maker_; }

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return ops_ ? ops_->err_addr() : 0; }
  // Code 22: "ERROR at col=%04d, " and, 19 columns further, "row=%04d !!" over 30
  // columns of the error colour.
  void report_result(int row, int column, int code) override;
  console::Console* console = nullptr;  // where report_result writes
  const RegionOperations* region_operations() const { return region_ops_ ? &*region_ops_ : nullptr; }
  bool device_command(std::uint16_t key) override { return service_key && service_key(key); }
  std::function<bool(std::uint16_t key)> service_key;

  // A POF file checked and loaded; a refused file leaves the buffer as it was.
  LoadResult load(std::span<const std::uint8_t> file);
  pof_image::PofChecksum pof_checksums();
  std::string pof_name() const;

  DriverSwitches switches;
  // The engineering mode's target zone, read at each operation.
  std::function<std::optional<CellZone>()> zone;
  // Nothing for a selection outside the tables.
  Driver* driver() { return driver_ ? &*driver_ : nullptr; }
  void follow_selection();

 private:
  console::Buffer& buffer_;
  console::Buffer& display_;
  Maker maker_ = Maker::Altera;
  int typno_ = -1;
  std::optional<DeviceTypeEntry> type_;
  std::optional<Driver> driver_;
  std::optional<CellOperations> ops_;
  std::unique_ptr<RegionMap> map_;
  std::vector<std::uint8_t> shadow_;  // the physical array of classes 7 and 8, for the run
  std::optional<RegionOperations> region_ops_;
};

}  // namespace max5000
