#pragma once
// The 87C75x parts in programming mode, which have no address bus: the mode goes as a
// byte on latch E1 with the strobes of E0 bits 5 and 4, every address as two bytes on
// E1 (the high byte strobed by E2 bit 6; the 87C054/055 adaptor has A8-A15 on E0 and
// E4 instead), the data on E3 (the 87C752/749 adaptor splits it over E3 and E4), five
// 50 us pulses on pin 22 under Vpp on pin 21. Four wiring groups, one adaptor each.
// The 87C054/055 have no cells at 4000h-BFFFh: every walk skips them, a read stores
// 00h there. Reads, verify, compare and display undo the key table, blank check does
// not. Every operation ends in the power-down.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/type_tables.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"

namespace c75x {

// The adaptor's wiring: where the data and the high address lines go.
enum class WiringGroup : std::uint16_t { Standard = 0, SplitData = 1, DirectHigh = 2, Wide = 3 };
inline constexpr WiringGroup kSplitData = WiringGroup::SplitData, kDirectHigh = WiringGroup::DirectHigh,
                             kWide = WiringGroup::Wide;

struct TypeRow {
  const char* name;
  std::uint32_t size;
  std::uint16_t vpp;        // setvop code, 0.1 V
  std::uint16_t table;      // encryption-table bytes (0: none)
  std::uint16_t lock_bits;  // 0 or 2
  WiringGroup group;
  const char* adaptor;      // the group's adaptor
};

inline constexpr int kMakerCount = 1;
std::span<const device::MakerEntry<TypeRow>> makers();
// What is wrong with the rows: a wiring group, encryption table or lock bits the module
// does not have, an EPROM empty or beyond 64K, no adaptor, a Vpp above the family's limit.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);
// The selected row; nullptr outside the table.
const TypeRow* row(int maker, int type);

inline constexpr int kKeyHeld = 32;
inline constexpr int kOk = 0, kFailed = 1;
// The COUNTER field of the TARGET ZONE panel.
inline constexpr int kCounterRow = 5, kCounterColumn = 73;
inline constexpr std::array<std::uint16_t, 2> kSignatureAddresses{0x3030, 0x3131};

// The 87C054/055's missing cells.
constexpr bool in_hole(const TypeRow& t, std::uint32_t a) { return t.group == kDirectHigh && a >= 0x4000 && a <= 0xBFFF; }
// The lock status byte: bit 7 lock bit 1, bit 6 lock bit 2 programmed.
inline constexpr std::uint8_t kLock1Programmed = 0x80, kLock2Programmed = 0x40;

class Device {
 public:
  Device(port::Port& port, console::Console& console) : port_(port), engine_(port, console) {}

  // progop, verifyop, blankop, readop: 0; 1 a byte that failed at resultadr, or ESC.
  int progop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
             const mcs51_encryption::KeyTable& key);
  int verifyop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
               const mcs51_encryption::KeyTable& key);
  int blankop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer);
  int readop(const TypeRow& t, const mcu_eprom::Zone& zone, console::Buffer& buffer,
             const mcs51_encryption::KeyTable& key);
  // Lock bit 1 or 2 (no read-back: lockread tells).
  void lockbit(const TypeRow& t, int n);
  // lockread_751: the status byte, the 87C542's complement undone.
  std::uint8_t lockread(const TypeRow& t);
  // enc_read_751: the 16 table bytes of the part into the key (raw, both halves).
  void enc_read(const TypeRow& t, mcs51_encryption::KeyTable& key);
  // encryptop: the table's bytes, not read back.
  void encryptop(const TypeRow& t, const mcs51_encryption::KeyTable& key);
  // sigread_751: the bytes at 3030h and 3131h.
  std::array<std::uint8_t, 2> sigread(const TypeRow& t);
  std::uint32_t resultadr() const { return resultadr_; }

  // The reads of compare and display: the part powered for reading; one decoded byte an
  // address (00h in the hole); power-down.
  void read_begin(const TypeRow& t);
  std::uint8_t read_next(const TypeRow& t, std::uint32_t address, const mcs51_encryption::KeyTable& key);
  void read_end() { power_down(); }

 private:
  enum Mode : int { CodeMode = 0, TableMode = 1, Lock1Mode = 2, Lock2Mode = 3, SignatureMode = 4 };
  static Mode code_mode(const TypeRow& t) { return t.group == kDirectHigh ? SignatureMode : CodeMode; }

  void power_up(const TypeRow& t);
  void power_down();
  void setmode(const TypeRow& t, Mode m);
  void setadr(const TypeRow& t, std::uint32_t a);
  void wrdata(const TypeRow& t, std::uint8_t d);
  void release(const TypeRow& t);
  std::uint8_t rddata(const TypeRow& t);
  void pulses5();
  void vpp_on();
  void vpp_off();
  // The read walk of read, verify and blank check: power-up, code mode, each byte (the
  // hole's counters with nothing read), power-down.
  int read_walk(const TypeRow& t, const mcu_eprom::Zone& zone, std::uint32_t buffer_length,
                const std::function<bool(std::uint32_t, std::uint32_t, std::uint8_t)>& each,
                const std::function<bool(std::uint32_t)>& hole);

  port::Port& port_;
  mcu_eprom::Engine engine_;
  std::uint32_t resultadr_ = 0;
};

}  // namespace c75x
