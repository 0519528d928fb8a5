#pragma once
// The two-port latch protocol: a latch select code to the base port, then data to or
// from base + 2; the shadow of every write-only latch, kept private (device modules move
// pins through port/latch_lines.hpp); the reset hooks and the strobed printer-port
// transfers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/port_bus.hpp"
#include "port/edition_block.hpp"

namespace port {

// Latch select codes and read indices.
namespace latch {
inline constexpr std::uint8_t kAdaptor = 0x00;  // read: adaptor identity (kind 2)
inline constexpr std::uint8_t kRegister1 = 0x01;
inline constexpr std::uint8_t kTtl = 0xE0;      // + group 0..4
inline constexpr std::uint8_t kVopDac = 0xE5;
inline constexpr std::uint8_t kVhhDac = 0xE6;
inline constexpr std::uint8_t kVccDac = 0xE7;
inline constexpr std::uint8_t kVopEnable = 0xE8;  // + group
inline constexpr std::uint8_t kVccEnable = 0xED;  // + 0..1
inline constexpr std::uint8_t kOtherEnable = 0xEF;
inline constexpr std::uint8_t kVhhEnable = 0xF0;   // + group
inline constexpr std::uint8_t kVhhEnableC = 0xF5;  // + 0..1
inline constexpr std::uint8_t kOther1 = 0xF7;
inline constexpr std::uint8_t kLedBit = 0x08;      // other1 bit 3
inline constexpr std::uint8_t kStatus = 0xE7;       // read: bit 1 the over-current line
inline constexpr std::uint8_t kOvercurrent = 0x02;
}  // namespace latch

// Which word marks the programmer kind with the extended latches, and its value.
enum class KindWord : std::uint8_t { PROGRAMMER, Computer, mach_kind };
struct KindTest {
  KindWord word = KindWord::PROGRAMMER;
  std::uint16_t value = 2;
  bool operator()(const EditionBlock& words) const;
};

// The port state of one program: port variables, shadows and the bus.
class PortState {
 public:
  PortState(platform::PortBus& bus, const EditionBlock& words, KindTest ext_kind = {})
      : ext_kind(ext_kind), bus_(bus), words_(words) {}
  PortState(const PortState&) = delete;
  PortState& operator=(const PortState&) = delete;

  // Sets ioadr, idport = ioadr and dataport = ioadr + 2.
  void set_base(std::uint16_t base);

  void ID__WR(std::uint8_t code) { bus_.out(idport, code); }
  void DATA__WR(std::uint8_t value) { bus_.out(dataport, value); }
  std::uint8_t DATA__RD() { return bus_.in(dataport); }
  // Latch accesses made back to back (port/latch_run.hpp builds them).
  void latch_transfer(std::span<platform::LatchTransfer> run) { bus_.latch_transfer(idport, dataport, run); }

  // Pin n (1 to 40) high or low in the TTL latches; false, and no transfer, for other n.
  bool PIN_HI(int n) { return set_pin(n, true); }
  bool PIN_LOW(int n) { return set_pin(n, false); }
  // A byte on pins 1 to 8.
  void DATA_SET(std::uint8_t v);

  void RESET_ALL() { bus_.out_direct(std::uint16_t(ioadr + 2), 0x00); }
  void reset_printer() { bus_.out_direct(std::uint16_t(ioadr + 2), 0xE4); }
  // 2 when the extended-latch kind is attached and DEBUG_MODE is not 1, else 0.
  int PAC_CHECK() const;

  void LPT_ID__WR(std::uint8_t code);
  void LPT_DATA__WR(std::uint8_t value);
  std::uint8_t LPT_DATA__RD();

  // The shadow of a latch select code; nothing for latches without one here.
  std::optional<std::uint8_t> shadow(std::uint8_t code) const {
    if (const std::uint8_t* s = slot_in(shadows_, code)) return *s;
    return std::nullopt;
  }
  // A shadow changed without a transfer (AND keep, then OR set), as a routine does
  // before it writes the latch; false for a latch without a shadow.
  bool change_shadow(std::uint8_t code, std::uint8_t keep, std::uint8_t set) {
    std::uint8_t* s = slot_in(shadows_, code);
    if (!s) return false;
    *s = std::uint8_t((*s & keep) | set);
    return true;
  }
  bool set_shadow(std::uint8_t code, std::uint8_t value) { return change_shadow(code, 0, value); }
  // The idle shadows, without a transfer: TTL latches FFh; Vop, VHH and VCC switches,
  // DACs and the other-enable latch 0 (other1 and register 01h keep theirs).
  void reset_shadows();
  // Select, then load: the shadow rule in its parts (one call to the bus for the pair).
  void out_latch(std::uint8_t code, std::uint8_t value) { bus_.latch_out(idport, dataport, code, value); }
  // Shadow (if any), then latch.
  void load_latch(std::uint8_t code, std::uint8_t value) {
    if (std::uint8_t* s = slot_in(shadows_, code)) *s = value;
    out_latch(code, value);
  }
  // From the shadow, or a change of bits in it; false, and no transfer, for a latch
  // without a shadow. Inline, as every line a driver moves comes through here.
  bool write_latch(std::uint8_t code) { return change_latch(code, 0xFF, 0); }
  bool set_latch_bits(std::uint8_t code, std::uint8_t mask) { return change_latch(code, 0xFF, mask); }
  bool clear_latch_bits(std::uint8_t code, std::uint8_t mask) { return change_latch(code, std::uint8_t(~mask), 0); }
  std::uint8_t read_index(std::uint8_t index) { return bus_.latch_in(idport, dataport, index); }

  platform::PortBus& bus() { return bus_; }
  const EditionBlock& words() const { return words_; }
  // The programmer kind with the extended latches (PROGRAMMER 2 unless the deliverable
  // keeps its own word).
  const KindTest ext_kind;
  bool extended_kind() const { return ext_kind(words_); }

  std::uint16_t ioadr = 0;
  std::uint16_t idport = 0;
  std::uint16_t dataport = 2;

  // Set by the model test: the earlier programmer model is attached.
  std::uint8_t is_tm300 = 0;
  // The adaptor test at start-up found the wrong adaptor (set where the check keeps its first result).
  bool pac_wrong_at_start = false;

 private:
  // The shadow of every write-only latch.
  struct Shadows {
    std::array<std::uint8_t, 5> TTLODAT{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::uint8_t vopdat = 0;
    std::uint8_t vhhdat = 0;
    std::uint8_t vccdat = 0;
    std::array<std::uint8_t, 5> VOPEN{};
    std::array<std::uint8_t, 2> vccen{};
    std::uint8_t otheren = 0;
    std::array<std::uint8_t, 5> vhhen{};
    std::array<std::uint8_t, 2> vhhenc{};
    std::uint8_t other1 = 0;
    std::uint8_t gnd_01 = 0;
  };

  // Inline, so a constant code comes down to its member.
  template <class S>
  static auto slot_in(S& s, std::uint8_t code) -> decltype(&s.other1) {
    if (code == latch::kRegister1) return &s.gnd_01;
    if (code >= 0xE0 && code <= 0xE4) return &s.TTLODAT[code - 0xE0];
    if (code >= 0xE8 && code <= 0xEC) return &s.VOPEN[code - 0xE8];
    if (code >= 0xF0 && code <= 0xF4) return &s.vhhen[code - 0xF0];
    switch (code) {
      case latch::kVopDac: return &s.vopdat;
      case latch::kVhhDac: return &s.vhhdat;
      case latch::kVccDac: return &s.vccdat;
      case 0xED: return &s.vccen[0];
      case 0xEE: return &s.vccen[1];
      case latch::kOtherEnable: return &s.otheren;
      case 0xF5: return &s.vhhenc[0];
      case 0xF6: return &s.vhhenc[1];
      case latch::kOther1: return &s.other1;
      default: return nullptr;
    }
  }
  bool change_latch(std::uint8_t code, std::uint8_t keep, std::uint8_t set) {
    std::uint8_t* s = slot_in(shadows_, code);
    if (!s) return false;
    *s = std::uint8_t((*s & keep) | set);
    out_latch(code, *s);
    return true;
  }
  bool set_pin(int n, bool high);
  std::uint16_t printer_register(int offset) const;

  Shadows shadows_;

  platform::PortBus& bus_;
  const EditionBlock& words_;
};

}  // namespace port
