#pragma once
// The 97C100 in its parallel programming mode: the address on latches E0 and E1, the
// data on E4, the mode code on E3 bits 0-3, Vpp on pin 17, the program pulse on pin 21,
// pin 24 the part's run line, VCC on pin 32. Every array operation and the key table
// check the signature (30h = 15h, 31h = A0h) first and refuse another part before any
// programming voltage. Reads, verify, compare and display undo the key table, blank
// check does not. Every operation ends in the common power-down.

#include <cstdint>
#include <span>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/type_tables.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"

namespace c100 {

struct TypeRow {
  const char* name;
  std::uint32_t size;
  std::uint16_t reserved;  // 0
};

inline constexpr int kMakerCount = 1;
std::span<const device::MakerEntry<TypeRow>> makers();

inline constexpr int kKeyBytes = 64;
inline constexpr int kOk = 0, kFailed = 1, kWrongDevice = 2;
inline constexpr std::uint8_t kSignature[2] = {0x15, 0xA0};
inline constexpr std::uint16_t kSignatureAddress = 0x30;
// The COUNTER field of the TARGET ZONE panel.
inline constexpr int kCounterRow = 5, kCounterColumn = 73;

// The mode codes on pins 28..25.
enum class Mode : std::uint8_t { Signature = 0x0, Read = 0x3, Code = 0x7, Key = 0x5, Lock1 = 0xF, Lock2 = 0xC };

class Device {
 public:
  Device(port::Port& port, console::Console& console) : port_(port), engine_(port, console) {}

  // sigcheck_c100: 0 for a 97C100, kWrongDevice for anything else.
  int sigcheck();
  // progop, verifyop, blankop, readop: 0; 1 a byte that failed at resultadr, or ESC;
  // kWrongDevice before any programming voltage.
  int progop(const mcu_eprom::Zone& zone, const console::Buffer& buffer, const mcs51_encryption::KeyTable& key);
  int verifyop(const mcu_eprom::Zone& zone, const console::Buffer& buffer, const mcs51_encryption::KeyTable& key);
  int blankop(const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  int readop(const mcu_eprom::Zone& zone, console::Buffer& buffer, const mcs51_encryption::KeyTable& key);
  // The 64 key bytes; 0, or kWrongDevice. Not read back: the part never shows them.
  int encryptop(const mcs51_encryption::KeyTable& key);
  // Lock bit 1 or 2; the part shows no lock status, so nothing is read back.
  void lockbit(int n);
  std::uint32_t resultadr() const { return resultadr_; }

  // The reads of compare and display: the signature checked (kWrongDevice: nothing is
  // powered), then the part powered for reading; one decoded byte an address; power-down.
  int read_begin();
  std::uint8_t read_next(std::uint32_t address, const mcs51_encryption::KeyTable& key);
  void read_end() { power_down(); }

 private:
  void power_up(Mode mode, int vpp_code);
  void power_down();
  void set_mode(Mode mode);
  void set_address(std::uint32_t address);
  void write_data(std::uint8_t value);
  std::uint8_t read_data();
  void pulse25();
  void vpp_on();
  void vpp_off();
  int read_walk(const mcu_eprom::Zone& zone, std::uint32_t buffer_length, const mcu_eprom::Engine::ByteCheck& each,
                const mcs51_encryption::KeyTable* key);

  port::Port& port_;
  mcu_eprom::Engine engine_;
  std::uint32_t resultadr_ = 0;
};

}  // namespace c100
