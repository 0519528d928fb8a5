#pragma once
// The single-socket 8051-family parts of the 87C552 adaptors, each on its adaptor's pins.
//
// Standard 87C5x parts (and the 5-V flash 89CE558, the XA, 87C51GB/SL and DS87C530 parts)
// are the MCS-51 core of sim/chips/mcu/mcs51.hpp: A0-A7 on pins 1-8, A8-A13 on pins 21-26,
// A14 and A15 on pins 14 and 15; P0 on pins 39 (P0.0) to 32; P2.6 pin 27, P2.7 pin 28,
// P3.6 pin 16, P3.7 pin 17, P3.3 pin 13 (the FX-core output gate), ALE/PROG pin 30,
// EA/Vpp pin 31, VCC pin 40. The parts of the shared adaptor 3 answer only while its
// select pins 18 and 19 are at their levels.
//
// 20-pin parts (97C1051, 97C2051) keep their address in an internal counter: RST/Vpp on
// pin 31, the counter clock on pin 10. The counter goes to 0 when RST rises while the
// clock is high and the clock falls next; after that every inversion of the clock is
// one step. P2.6 on pin 13, P2.7 on pin 14, P3.6 on pin 15, P3.7 on pin 17; signature
// at counter positions 0 and 1.
//
// Siemens OTP parts (C505CA, C504, C505L, C515C) have a multiplexed address on pins
// 21-28: the high byte is latched while the strobe pin 14 goes high and low, then the
// low byte follows on the same pins. The mode is set by pins 10 and 11 (PMSEL, high
// high: code; low high: lock bits; high low: signature); the part reads out while pin
// 13 is low and programs on a pulse of pin 30 with Vpp on pin 31. The programming mode
// is entered when pin 12 falls while pin 10 is high and pin 11 low, with VCC up. Lock
// bits are the data FEh, FDh, FCh (bits 1, 1 and 2, 1 to 3) written at FFFFh; the
// signature is at FCh-FEh.
//
// The C164CI OTP is 16 bits wide: the byte address of a word on pins 1-16 (bit 0 is 0),
// data D0-D7 on pins 25-32 and D8-D15 on pins 33-40, Vpp on pin 21, the program pulse on
// pin 23 (active low), read-out while pin 22 is low. Its supply is switched by the
// adaptor (VCC enable EEh bit 7). After power-up it takes the command word 001Eh on the
// rising edge of pin 19; a word is programmed only while P3.7 (pin 17) is low.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/mcu/mcs51.hpp"

namespace sim::chips {

enum class Mcu552Kind : std::uint8_t { Standard, Counter, Siemens, WordOtp };

// One part's data: its core (byte parts), its kind, its select pins on adaptor 3.
struct Mcu552Part {
  Mcu552Kind kind = Mcu552Kind::Standard;
  Mcs51Part core;
  std::optional<std::pair<bool, bool>> select;  // pins 18 and 19 on adaptor 3
  std::uint32_t words = 0;                      // WordOtp: the word count
};

// The Siemens part's and the word part's view, for tests.
struct Mcu552View {
  const Mcs51Core* core = nullptr;           // Standard and Counter kinds
  const EpromCells* cells = nullptr;         // Siemens and WordOtp kinds
  std::array<bool, 3> locks{};               // Siemens lock bits
  int pulses = 0;                            // counted program pulses (every kind)
  int refused = 0;
  int last_vpp_mv = 0;
  std::uint32_t last_address = 0;            // of the last counted pulse
  int pulses_at_last = 0;                    // at that address
  int program_vcc_mv = 0, read_vcc_mv = 0;   // Standard kind: VCC at the last code pulse and read-out
};

class Mcu552Chip : public ChipModel {
 public:
  virtual Mcu552View view() const = 0;
  virtual const Mcu552Part& part() const = 0;
};

// The parts by chip-model name, <maker><type> in lower case, letters and digits only
// ("philips87c552", "lgsemicon97c2051", "siemensc505ca4e", "siemensc164ci8em"), in the
// grammar of sim/part_description.hpp (one part, kind blank); faults: stuck=ADDRESS.BIT,
// slow=ADDRESS.BIT, pulse=MS, id=HH (the second signature byte). Nothing for a name it
// does not know or a description it cannot read.
std::unique_ptr<Mcu552Chip> make_mcu552_part(std::string_view description);
std::optional<Mcu552Part> mcu552_part(std::string_view name);
std::vector<std::string> mcu552_names();

}  // namespace sim::chips
