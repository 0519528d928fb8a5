#pragma once
// The device module of hc705c-mcu: the 68HC705C family's EPROM (the 68HC805C4's EEPROM)
// through the part's bootstrap firmware (hc705_boot, the c wiring). Each operation powers
// the part, sends its loader while the part is held in its download mode, restarts it in
// its run mode and exchanges bytes with the loader. The buffer holds the user's image,
// the device image what a read gave, both at the part's addresses. Results: 0; 1 a later
// failure (a byte that did not come, a wrong answer; a program failure at
// `fail_address()`); 3 the loader was not taken. The part is powered down on every path.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"
#include "hc705_boot/link.hpp"

namespace hc705c {

struct Range {
  std::uint16_t first, last;
};

enum class Extra : std::uint8_t { None, Secure, Erase };

struct TypeRow {
  int number;
  const char* name;
  std::uint32_t size;
  const char* vpp_label;
  std::uint16_t vop;
  std::uint8_t blank;  // also the erased value of the maps
  std::span<const Range> skipped;  // by the compares, beside 0050h-00FFh
  std::span<const Range> map;      // set to the erased value, beside 0000h-001Fh and 0050h-00FFh
  bool clears_3ff1_bit7;           // the buffer's mask also clears bit 7 of 3FF1h
  Extra extra;                     // key S or key E
  bool guarded;                    // the security check runs before each operation
  bool auto_secures;
};

inline constexpr int kTypeCount = 8;
inline constexpr int kFailed = 1, kNotTaken = 3;

const TypeRow& type_row(int n);
std::span<const TypeRow> type_rows();
// What is wrong with the rows: no EPROM or Vpp label, a Vpp above the family's limit.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);

// The loaders by operation; `types` the type numbers each serves.
enum class Operation : std::uint8_t { Read, Program, Secure, Erase, SecurityCheck };
struct Loader {
  std::string_view name;
  Operation operation;
  std::span<const int> types;
  std::span<const std::uint8_t> bytes;
};
std::span<const Loader> loaders();
const Loader* find_loader(int type, Operation operation);

// Whether the compares look at the address.
bool compared(const TypeRow& row, std::uint32_t address);

class Hc705cModule final : public device::PortControl {
 public:
  Hc705cModule(port::Port& port, std::function<int()> type, console::Buffer& buffer, console::Buffer& image,
               std::function<void(std::uint32_t)> show_address = {})
      : PortControl(port),
        link_(port, hc705_boot::kCWiring),
        type_(std::move(type)),
        buffer_(buffer),
        image_(image),
        show_(std::move(show_address)) {}

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }

  int readop();       // the whole part into the device image
  int progop();       // 0020h to the end from the buffer, each byte checked
  int secureop();
  int eraseop();      // type 3
  int sec_check();    // 0 when the running part answers
  // The security check where the type has it: false when the part may be secured.
  bool guard() { return !row().guarded || sec_check() == 0; }

  void image_fill();                 // the device image 0000h-3FFFh with the erased value
  void read_to_buffer();             // the device image into the buffer, the map applied
  void mask_image() { apply_map(image_); }
  void mask_buffer();                // the map and, for types 6 and 7, bit 7 of 3FF1h cleared
  // The first compared address where `expected` and the device image differ, if any.
  std::optional<std::uint32_t> first_difference(const std::function<std::uint8_t(std::uint32_t)>& expected) const;

  std::uint32_t fail_address() const { return fail_address_; }
  const TypeRow& row() const { return type_row(type_()); }
  hc705_boot::Link& link() { return link_; }

 private:
  struct Session;
  void power_up(std::uint16_t vop, std::uint16_t vcc, bool vop_before_release);
  void power_down(Operation op);
  bool send_loader(Operation op);
  void apply_map(console::Buffer& target) const;

  hc705_boot::Link link_;
  std::function<int()> type_;
  console::Buffer& buffer_;
  console::Buffer& image_;
  std::function<void(std::uint32_t)> show_;
  std::uint32_t fail_address_ = 0x20;
};

}  // namespace hc705c
