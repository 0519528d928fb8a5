#pragma once
// The device module of hc705b5-mcu: the 68HC705B5 family's EPROM, EEPROM and option
// register through the part's bootstrap firmware and a loader (hc705_boot), from the
// adaptor's loader memory (types 0-3) or through its USART (types 4-6). The buffer holds
// the user's image and the device image what blank check, verify, compare and dump read,
// both at the part's addresses. Results: 0; 1 a link failure (a wait timed out, no 55h,
// a loader-memory byte that did not read back: `load_error()` its offset); 2 a wrong byte
// at `fail_address()`. The part is powered down on every path.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device/type_tables.hpp"
#include "hc705_boot/boot_module.hpp"
#include "hc705_boot/loaders.hpp"

namespace hc705b5 {

struct Range {
  std::uint16_t first, last;
};

struct TypeRow {
  int number;
  const char* name;
  std::uint32_t size;
  const char* vpp_label;
  std::uint8_t blank;
  std::uint32_t first, last;  // the stream range
  std::uint16_t vop_program;  // program and erase
  std::uint8_t mode_bits;     // latch E2h bits 7-6 while the loader runs
  std::uint8_t config;        // the configuration byte
  hc705_boot::Path path;
  bool erasable;              // key E
  bool combined;              // key O: its EEPROM row follows
  std::span<const Range> unimplemented;  // set to the blank byte by the masks
  std::uint8_t optr_erased;
};

inline constexpr int kTypeCount = 7;
inline constexpr int kLinkFailure = 1, kWrongByte = hc705_boot::kWrongByte;

const TypeRow& type_row(int n);
std::span<const TypeRow> type_rows();
// What is wrong with the rows: a stream range reversed or beyond the part, no Vpp label,
// a program Vop above the family's programming level.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);
// The second (device) zone of a type: from the first address it programs.
std::uint32_t device_zone_start(const TypeRow& row);
// The type's memory: the whole 32 KB buffer filled with its blank byte.
void fill_for_type(const TypeRow& row, console::Buffer& buffer);

class Hc705b5Module final : public hc705_boot::BootModule {
 public:
  Hc705b5Module(port::Port& port, std::function<int()> type, console::Buffer& buffer, console::Buffer& image,
                std::function<void(std::uint32_t)> show_address = {})
      : BootModule(port, hc705_boot::kB5Wiring, buffer, image, std::move(show_address)), type_(std::move(type)) {}

  // DeviceCheck with Key 'R', 'P' or 'E': the loader memory filled for that operation
  // (types 0-3; the others load nothing and give 0); non-zero with the failing offset as
  // `resultadr`. Read (into the buffer, then the mask), Blank, Verify, Program, Erase.
  int operate(device::Op op, const device::OpArgument& argument) override;

  // Into the buffer (target 1) or the device image (2); the mask follows in `operate`.
  int load(hc705_boot::Operation op);
  int readop(int target);
  int progop();
  int eraseop();
  void mask_buffer() { mask(buffer_); }
  void mask_image() { mask(image_); }
  // The option register into image byte 0100h; its program with the echo checked.
  int optr_read();
  int optr_prog(std::uint8_t value);

  // The loader-memory offset that did not read back, after a failed bootload.
  std::optional<int> load_error() const { return load_error_; }
  const TypeRow& row() const { return type_row(type_()); }
  console::Buffer& image() { return image_; }
  // The program's own main-menu keys (G, O), handed on from the frame.
  void set_command(std::function<bool(std::uint16_t)> command) { command_ = std::move(command); }
  bool device_command(std::uint16_t key) override { return command_ && command_(key); }

 private:
  bool bootload(hc705_boot::Operation op);
  void power_up_memory(std::uint16_t vop, bool erase_waits);
  void power_up_usart(std::uint16_t vop);
  bool sync_memory(const hc705_boot::BoundedWait& w);
  bool sync_usart(bool programmer_first, const hc705_boot::BoundedWait& w);
  // The session of one operation, up to the running loader's 55h; false on a link failure
  // (the part already powered down when the loader memory failed).
  bool open(hc705_boot::Operation op, bool programming);
  void erase_boot();
  void work_off();
  int stream_program(std::uint32_t first, std::uint32_t last, const std::function<std::uint8_t(std::uint32_t)>& byte_at,
                     port::DelayId after_byte, bool only_when_not_blank);
  int read_back() override;
  std::uint32_t last_compared() const override { return row().last; }
  bool skipped(std::uint32_t address) const override;
  std::uint8_t blank_byte() const override { return row().blank; }
  void mask(console::Buffer& target);
  std::uint16_t vop(bool programming) const;

  std::function<int()> type_;
  std::function<bool(std::uint16_t)> command_;
  std::optional<int> load_error_;
  std::optional<hc705_boot::Operation> loaded_;  // the loader memory holds its loader, VCC on
};

}  // namespace hc705b5
