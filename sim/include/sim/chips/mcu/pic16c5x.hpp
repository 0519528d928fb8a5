#pragma once
// A PIC16C5x part with a 12-bit core in its parallel programming mode, on the pic16-mcu
// adaptors of layouts 18 and 28; and the MTA parts, the same core with a 24C01 or 24C02
// serial data EEPROM beside it (layout 20 and 28 adaptors).
//
// Adaptor: VDD is the VCC switched onto socket pin 7, MCLR/VPP sits on pin 5; data bits
// 0-7 on pins 9-16, bits 8-11 on pins 25-28; the address clock on pin 17, the
// program/verify strobe on pin 18 (active low). The data EEPROM of an MTA part takes its
// supply from pin 1, its clock from pin 39 and its data line from pin 40.
// The part enters programming mode when MCLR rises to the programming level (12.0 V or
// more) while the supply is up and the clock is low; its counter then stands on the
// configuration word (FFFh). While the clock is high the part drives the word at the
// counter on the bus; the clock falling moves the counter one word on (FFFh to 0). The
// strobe falling takes the bus: all lines high is a verify (the part drives the word at
// the counter until the strobe rises), anything else starts a program pulse that ends
// when the strobe rises (VPP 12.25-13.25 V, VDD 4.75-5.75 V, 0.1-100 ms) and takes the
// word's zeros. Program memory from word 0, the four ID words at the end of it (MTA parts:
// at 800h), the configuration word's 4 bits at FFFh (bits 4-11 read 1). With the protect
// bit (configuration bit 3) at 0 a program word reads as the XOR of its three nibbles
// and no longer programs.
//
// DEVPROG_SIM_CHIP names: pic16c54, pic16c55, pic16c56, pic16c57, pic16c58a, mta81010,
// mta85401, mta85402, mta85411, mta85412, mta85801, mta85802, mta85811, mta85812, with
// the shared faults stuck=ADDR.BIT and secured (protect bit programmed), and the model's
// own pulses=K (each bit needs K pulses).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/mcu/serial_eeprom_24c.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kPic5xConfigAddress = 0xFFF;

struct Pic16c5xPart {
  std::uint32_t program_words = 512;
  std::uint32_t id_address = 512;
  std::uint32_t data_bytes = 0;  // the serial data EEPROM beside the core (0: none)
};

std::optional<Pic16c5xPart> pic16c5x_part(std::string_view name);

class Pic16c5xChip final : public ChipModel {
 public:
  Pic16c5xChip(Pic16c5xPart part, EpromPart cells, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Pic16c5xPart& part() const { return part_; }
  std::uint16_t word(std::uint32_t address) const { return cells_.read(address); }
  std::uint8_t configuration() const { return std::uint8_t(cells_.read(kPic5xConfigAddress) & 0x0F); }
  bool programming_mode() const { return mode_.has_value(); }
  int pulses() const { return cells_.pulses(); }
  const SerialEeprom24c* data_eeprom() const { return eeprom_ ? &*eeprom_ : nullptr; }

 private:
  struct Mode {
    std::uint32_t counter = kPic5xConfigAddress;
  };
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint16_t data;
    int min_mv, max_mv, vdd_min_mv, vdd_max_mv;
  };
  std::uint16_t read_word(std::uint32_t address) const;
  bool protected_word(std::uint32_t address) const;
  void end_pulse(std::uint64_t now);
  void forward_breaches(Socket& socket);

  Pic16c5xPart part_;
  EpromCells cells_;
  std::optional<SerialEeprom24c> eeprom_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<Mode> mode_;
  std::optional<Pulse> pulse_;
  bool clock_ = false, strobe_low_ = false, verifying_ = false, mclr_programming_ = false;
  int vdd_mv_ = 0, vpp_mv_ = 0;
};

std::unique_ptr<Pic16c5xChip> make_pic16c5x_chip(std::string_view description);

}  // namespace sim::chips
