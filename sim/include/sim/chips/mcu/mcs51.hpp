#pragma once
// MCS-51 microcontrollers with an EPROM, OTP or flash code memory in their programming
// mode, four of them on the gang adaptor. Every line of the adaptor is common to the
// four sockets except P2.7, which each socket has on its own programmer pin (socket 1
// on pin 28, sockets 2 to 4 on pins 10, 11 and 12); P2.7 is both the socket's output
// enable (low: the part drives P0) and a mode bit.
//
// The part's pins: A0-A7 on P1 (pins 1-8), A8-A13 on P2.0-P2.5 (pins 21-26), A14 on
// P3.4 (pin 14) for 32-KB parts; data on P0 (P0.0 pin 39 ... P0.7 pin 32); the mode
// pins P2.6 (27), P2.7, P3.6 (16), P3.7 (17); ALE/PROG (30), active low; EA/Vpp (31);
// VCC (40). The modes, as (P2.6, P2.7, P3.6, P3.7):
//   0 1 1 1  program code          0 0 1 1  verify code (outputs)
//   0 1 0 1  program key table     0 0 0 0  read signature (outputs)
//   1 1 1 1  program lock bit 1    1 1 0 0  program lock bit 2
//   1 0 1 0  program lock bit 3    1 0 0 0  chip erase (flash parts)
//   0 1 0 0  program the option register (parts that have one, at FCh)
//   0 0 0 1  read the lock-bit status (parts that show it)
// A program mode acts on ALE/PROG pulses of the part's width under its Vpp window;
// a cell goes from 1 to 0 only, after the pulses it needs. A code byte d at address a
// comes out as NOT(d XOR key[a mod key length]); the key is all 1s when blank. Lock
// bit 1 stops further programming, lock bit 2 stops the verify (outputs FFh). Parts
// of the FX core drive their outputs only while P3.3 (pin 13) is low. A flash part's
// chip erase is a PROG pulse in its mode with Vpp held 10 ms from the pulse's start.
// The programmer driving a data pin low while a part drives it high is a breach.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

inline constexpr int kMcs51Sockets = 4;
inline constexpr std::array<int, kMcs51Sockets> kMcs51EnablePins{28, 10, 11, 12};

enum class Mcs51Target : std::uint8_t { Code, Key, Lock1, Lock2, Lock3, Erase, Option };
inline constexpr int kMcs51Targets = 7;

// What one part's data sheet gives.
struct Mcs51Part {
  std::string name;                   // the chip-model name
  EpromPart code;                     // size, pulse width, pulses a cell needs, Vpp window, faults
  int key_bytes = 0;                  // 0, 32 or 64
  int lock_bits = 2;
  int lock_vpp_min_mv = 0, lock_vpp_max_mv = 0;  // the lock bits' own window (0: the code's)
  int vcc_min_mv = 4500, vcc_max_mv = 5500;
  int vpp_on_mv = kEpromProgrammingMv;  // from this level on, EA/Vpp is at a programming level
  bool fx_core = false;               // outputs only with P3.3 low
  bool flash = false;                 // chip erase
  bool option_register = false;       // at FCh
  bool lock_status = false;           // the lock-bit status read
  std::array<std::uint8_t, 2> signature{0xFF, 0xFF};  // at signature_address and the next
  std::uint16_t signature_address = 0x30;
  std::uint64_t erase_hold_ns = 10'000'000;  // a chip erase: mode and Vpp held this long from the pulse
  int erase_mode = 0b1000;                   // its mode as (P2.6, P2.7, P3.6, P3.7) from bit 3 down
  std::uint64_t vpp_order_ns = 1'000'000;    // Vpp only this long after the supply is up, gone this long before it falls
  std::uint16_t third_address = 0;    // 60h or 32h (0: none)
  std::uint8_t third = 0xFF;
  bool locked = false;                // every lock bit programmed
};

// What the part saw of one kind of program pulse: the pulses that counted, their
// total, the Vpp of the last one.
struct Mcs51Pulses {
  int counted = 0, refused = 0;
  std::uint64_t ns = 0;
  int last_vpp_mv = 0;
};

// The part's lines as a front end decodes them from its adaptor's pins.
struct Mcs51Lines {
  int vcc_mv = 0, vpp_mv = 0, logic_mv = 0;  // the supply, EA/Vpp, the highest logic pin
  bool p26 = false, p27 = false, p36 = false, p37 = false;
  bool outputs_gated = false;  // the FX core's P3.3 is high: no outputs
  bool prog_low = false;       // ALE/PROG
  std::uint32_t address = 0;
  std::uint8_t data = 0xFF;    // P0 as the programmer drives it
};

class Mcs51Core {
 public:
  explicit Mcs51Core(Mcs51Part part);

  // The part's answer to its lines: its outputs when it drives P0.
  std::optional<std::uint8_t> step(const Mcs51Lines& lines, std::uint64_t now);

  // The levels of the socket as socket s's part sees them; its outputs when it drives P0.
  std::optional<std::uint8_t> update(const SocketLevels& l, std::uint64_t now, int s);
  void forward_breaches(Socket& socket, int s);

  const Mcs51Part& part() const { return part_; }
  std::uint8_t code(std::uint32_t address) const { return std::uint8_t(code_.read(address)); }
  std::uint8_t key(int i) const { return std::uint8_t(key_.read(std::uint32_t(i))); }
  std::uint8_t option() const { return std::uint8_t(option_.read(0)); }
  bool lock_bit(int n) const { return locks_[std::size_t(n - 1)]; }
  const Mcs51Pulses& pulses(Mcs51Target t) const { return seen_[std::size_t(t)]; }
  // The counted code pulses at one address.
  int code_pulses_at(std::uint32_t address) const;
  bool erased() const { return erases_ > 0; }
  const RulesChecker& rules() const { return rules_; }

 private:
  std::optional<Mcs51Target> program_mode(int mode) const;
  std::optional<std::uint8_t> output(int mode, std::uint32_t address) const;
  std::uint32_t address(const SocketLevels& l) const;
  void end_pulse(std::uint64_t now);
  PulseRule rule(Mcs51Target t) const;

  Mcs51Part part_;
  EpromCells code_, key_, option_;
  std::array<bool, 3> locks_{};
  std::array<int, 3> lock_pulses_{};
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  struct Pulse {
    Mcs51Target target;
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint8_t data;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  std::optional<std::uint64_t> erase_since_;  // an erase pulse ended; Vpp must stay
  int erases_ = 0;
  std::array<Mcs51Pulses, kMcs51Targets> seen_{};
  std::unordered_map<std::uint32_t, int> code_pulses_;
};

class Mcs51Gang final : public ChipModel {
 public:
  explicit Mcs51Gang(std::array<std::optional<Mcs51Part>, kMcs51Sockets> parts);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  // The part in socket s + 1; nullptr for an empty socket.
  const Mcs51Core* part(int s) const { return cores_[std::size_t(s)] ? &*cores_[std::size_t(s)] : nullptr; }

 private:
  std::array<std::optional<Mcs51Core>, kMcs51Sockets> cores_;
  std::optional<SocketLevels> levels_;
  std::array<bool, kMcs51Sockets> contention_{};
};

// The parts by chip-model name, <maker><type> in lower case, letters and digits only
// ("intel87c51fa", "philips87c528", "atmelat89clv51"), in the grammar of
// sim/part_description.hpp:
//   NAME                 four blank parts
//   NAME:S1,S2,S3,S4     one a socket, socket 1 first; "-" an empty socket
// Kind: blank. Faults: stuck=ADDRESS.BIT, slow=ADDRESS.BIT, pulse=MS, id=HH (the byte
// at 31h), locked; its own: passes=N (every cell needs N times the pulses), 5v (an
// Atmel part programmed at 5 V: 05h at 32h), notblank=HHHH (that address holds 00h).
// Nothing for a name it does not know or a description it cannot read.
std::unique_ptr<Mcs51Gang> make_mcs51_gang(std::string_view description);
// Where an MCS-51 part keeps a description's shared faults: id= the second signature
// byte, the code array's cells and pulse, secured its lock bits.
FaultPlaces mcs51_fault_places(Mcs51Part& p);
// A blank part with the faults and flags of one part's description (kind blank);
// nothing for a description it cannot take.
std::optional<Mcs51Part> mcs51_described(Mcs51Part blank, const PartDescription& d);
// The blank part of a chip-model name, nothing for a name it does not know.
std::optional<Mcs51Part> mcs51_part(std::string_view name);
std::vector<std::string> mcs51_names();

}  // namespace sim::chips
