#pragma once
// The operations of mcu-87c552 on the variant steps: program, read, verify and blank
// check over the zone (bytes decoded through the key table, words as they are), lock
// bits in the MCS-51 and the Siemens forms with the lock read, the 89CE558's security
// byte and erase, the key table, the Dallas option register and the signature. Every
// operation fills the steps from the selected row first and ends in initio. The data
// lines are released before the part's outputs are enabled.

#include <cstdint>
#include <functional>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "mcu552/steps.hpp"
#include "mcu_eprom/engine.hpp"

namespace mcu552 {

inline constexpr int kOk = 0, kFailed = 1;
// The key table of this program: 128 bytes, the 32- or 64-byte key repeated.
inline constexpr int kKeyHeld = 128;
// The COUNTER field of the TARGET ZONE panel.
inline constexpr int kCounterRow = 5, kCounterColumn = 72;

struct SignatureLine {
  std::uint16_t address;
  std::uint8_t value;
};

class Device {
 public:
  Device(port::Port& port, console::Console& console);

  // progop, readop, verifyop, blankop: 0, or 1 with resultadr the device address.
  int progop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
             const mcs51_encryption::KeyTable& key);
  int readop(const Selected& t, const mcu_eprom::Zone& zone, console::Buffer& buffer,
             const mcs51_encryption::KeyTable& key);
  int verifyop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
               const mcs51_encryption::KeyTable& key);
  int blankop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  std::uint32_t resultadr() const { return resultadr_; }

  // lockbitop_552(n), n 1 to 3.
  void lockbit(const Selected& t, int n);
  // lockread_552: 0 none, 1 lock bit 1, 2 lock bit 2, 3 both.
  int lockread(const Selected& t);
  void security(const Selected& t);
  void encrypt(const Selected& t, const mcs51_encryption::KeyTable& key);
  void erase(const Selected& t);
  std::uint8_t option_read(const Selected& t);
  // false when the register does not read back as written.
  bool option_prog(const Selected& t, std::uint8_t value);
  std::vector<SignatureLine> sigread(const Selected& t);

  // The reads of compare and display: powered as readop, one decoded byte or word an
  // address (class 4: the counter is reset and stepped to the address), power-down.
  void read_begin(const Selected& t);
  std::uint16_t read_next(std::uint32_t address, const mcs51_encryption::KeyTable& key);
  void read_end();

  VariantSteps& steps() { return steps_; }

 private:
  // type_setup_552; false (nothing driven) for a row outside the variant tables.
  bool set_up(const Selected& t) { return steps_.type_setup(t); }
  std::uint16_t read_unit();
  int progop_8(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
               const mcs51_encryption::KeyTable& key);
  int progop_c164(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  // The read walks: each unit read (decoded for bytes) handed to `each`.
  using UnitCheck = std::function<bool(std::uint32_t address, std::uint32_t unit_index, std::uint16_t raw)>;
  int read_walk(const Selected& t, const mcu_eprom::Zone& zone, std::uint32_t units, const UnitCheck& each);
  void power_read(const Selected& t);

  VariantSteps steps_;
  mcu_eprom::Engine engine_;
  std::uint32_t resultadr_ = 0;
  bool philips_release_ = false;
  std::uint32_t counter_at_ = 0;  // class 4: where the part's counter stands during read_next
};

// The buffer's byte or word i.
std::uint16_t unit_of(const console::Buffer& buffer, bool word, std::uint32_t i);
std::uint32_t units_in(const console::Buffer& buffer, bool word);

}  // namespace mcu552
