#pragma once
// The MAX 7000 device module of epm7032-cpld and epm7000-cpld: the POF image of the
// selected type in the buffer, the operations over the row-chain engine, clear_image,
// and what the silicon-ID and test menus drive.

#include <cstdint>
#include <functional>
#include <span>
#include <memory>
#include <optional>
#include <string_view>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "max7000/driver.hpp"
#include "max7000/engine.hpp"
#include "max7000/types.hpp"
#include "pof_image/pof_image.hpp"

namespace max7000 {

// The POF image form of a program (its header template and load check).
pof_image::ImageForm image_form(Program p);
// The type set-up's steps on the buffer: zero_image, the data packet, pof_header.
void lay_empty_image(Program p, int typno, console::Buffer& buffer);
// The row of a type, or nothing outside the table.
const TypeRow* type_row(Program p, int typno);

class Max7000Module final : public device::PortControl {
 public:
  Max7000Module(port::Port& port, Program program, console::Buffer& buffer, console::Buffer& display);

  Program program() const { return program_; }
  void select(int typno);
  int typno() const { return typno_; }
  // The selection the frame holds; every operation and menu follows it first.
  std::function<int()> selected_type;
  void follow_selection() {
    if (selected_type && selected_type() != typno_) select(selected_type());
  }
  const TypeRow* row() const { return type_row(program_, typno_); }

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return engine_ ? std::uint32_t(engine_->failing_row()) : 0; }
  bool device_command(std::uint16_t key) override { return service_key && service_key(key); }

  // The keys of the engineering mode, answered by the family's menus.
  std::function<bool(std::uint16_t key)> service_key;

  // A POF file's bytes loaded from offset 0 and checked: true when the buffer took them;
  // a refused file leaves the buffer as it was.
  bool load_pof(std::span<const std::uint8_t> file);
  pof_image::PofChecksum pof_checksums();
  void clear_image();

  bool check_id_off = false;
  // Nothing when the selection is outside the tables.
  RowChainEngine* engine() { return engine_ ? &*engine_ : nullptr; }
  Driver* driver() { return driver_ ? &*driver_ : nullptr; }
  bool debug_mode() { return port().edition.DEBUG_MODE & 1; }

  // Shown on each retry of the program loop while the engineering mode is on.
  std::function<void(int attempt, int code)> show_retry;

 private:
  int run(device::Op op, const device::OpArgument& argument);

  Program program_;
  console::Buffer& buffer_;
  console::Buffer& display_;
  pof_image::ImageForm form_;
  int typno_ = -1;
  std::optional<Driver> driver_;
  std::optional<RowChainEngine> engine_;
};

}  // namespace max7000
