#pragma once
// A 68HC705K1 or 68HC705J1A on the hc705k1-mcu adaptor, with the adaptor's 2 KB RAM.
//
// The adaptor: the RAM works on VCC at socket pin 31 (4.5-5.5 V) and forgets without
// it; the programmer reaches it through address pins 1-11 (pins 12-13 unconnected),
// data pins 33-40, /OE pin 26 and /WE pin 27 (a write takes the data last on the bus
// while /WE is low; with /OE low and /WE high the RAM drives the data pins).
// The part: VDD from socket pin 32 (4.5-5.5 V), IRQ/VPP on pin 30 (17.5 V at most), the
// 68HC05 core (sim/chips/toolkit/m6805_core) at a 2 MHz bus clock. Its bootstrap firmware starts
// when the part leaves reset with 9 V or more on IRQ/VPP and the mode pins at their
// levels, and runs the loader through the reset vector in the adaptor RAM's last two
// bytes; the adaptor's address and data multiplexers, as the firmware sets them up,
// show the RAM to the core at 0800h-0FFFh.
//  - K1: reset pin 25 (low holds the part), mode pins 17 high, 18 and 19 low. RAM
//    00E0h-00FFh; EPROM (erased 00h) 0200h-03EFh and 03F8h-03FFh, the mask option
//    register (MOR) at 0017h; the 64-bit personality EPROM (PEPROM, erased 0) through
//    PEBSR 0Eh (the bit: byte x 8 + bit) and PESCR 0Fh (bit 7 the selected bit, bit 5
//    PEPGM the programming pulse). Port A (00h, DDRA 04h) is wired to pins 1-8, port
//    B bits 0-1 (01h, DDRB 05h) to pins 9-10. The core may write the RAM while pin 24
//    is low.
//  - J1A: leaves reset when VDD comes up (its power-on reset), mode pins 17 and 19 low,
//    18 high. RAM 00C0h-00FFh; EPROM 0300h-07CFh and 07F8h-07FFh, the MOR at 07F1h. Port
//    B bits 0-1 wired to pins 21-22. The core may write the RAM while pin 15 is high and
//    pin 16 low.
// EPROM and MOR: EPROG 18h, ELAT bit 2 (a write into the array latches address and
// data), EPGM bit 0 the pulse (the K1's MOR: MPGM bit 1); a pulse or PEPGM counts when
// it lasts 4 ms or more with IRQ/VPP at 15.5-17.0 V throughout. The part's outputs pull
// the pins they drive against the programmer's latch.
//
// DEVPROG_SIM_CHIP names: mc68hc705k1, mc68hc705j1a; the shared fault stuck=ADDR.BIT,
// and the model's own ramfault=ADDR (that RAM byte reads back inverted) and silent (the
// firmware never starts the loader).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/adaptor_sram.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/m6805_core.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class K1Group : std::uint8_t { K1, J1A };

struct K1Faults {
  std::vector<Cell> stuck;  // row = CPU address
  std::optional<std::uint32_t> ram_fault;
  bool silent = false;
};

class Hc705k1Part final : public ChipModel, private M6805Bus {
 public:
  Hc705k1Part(K1Group group, K1Faults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  K1Group group() const { return group_; }
  // The EPROM (and MOR) byte at a CPU address; 00h where the part has none.
  std::uint8_t eprom(std::uint16_t address) const;
  std::uint8_t mor() const { return eprom(mor_address()); }
  std::uint8_t personality(int byte) const { return std::uint8_t(peprom_.read(std::uint32_t(byte))); }
  // Test set-up: a byte as if programmed before.
  void preset(std::uint16_t address, std::uint8_t value);
  void preset_personality(int byte, std::uint8_t value);
  const AdaptorSram& ram() const { return ram_; }
  const M6805Core& core() const { return core_; }
  // How often the firmware started a loader.
  int runs() const { return runs_; }
  int eprom_pulses() const { return pulses_; }

 private:
  std::uint8_t read(std::uint16_t address) override;
  void write(std::uint16_t address, std::uint8_t value) override;
  bool in_eprom(std::uint16_t a) const;
  std::uint16_t mor_address() const { return group_ == K1Group::K1 ? 0x0017 : 0x07F1; }
  bool ram_writable() const;
  void eprog(std::uint8_t value);
  void pescr(std::uint8_t value);
  bool pulse_counts(std::uint64_t since) const;
  void power(Socket& socket, bool adaptor_on, bool part_on);
  void try_start(const SocketLevels& l, std::uint64_t now);
  void advance(Socket& socket, std::uint64_t now);
  void programmer_bus(Socket& socket, const SocketLevels& l);
  void drive_ports(Socket& socket);
  void forward_breaches(Socket& socket);

  K1Group group_;
  K1Faults faults_;
  M6805Core core_;
  RulesChecker rules_;
  AdaptorSram ram_;
  EpromCells cells_, peprom_;
  std::optional<SocketLevels> levels_;
  std::size_t forwarded_ = 0;
  bool adaptor_on_ = false, part_on_ = false, running_ = false, held_ = true;
  bool stop_reported_ = false;
  std::uint64_t cpu_ns_ = 0;
  std::vector<std::uint8_t> cpu_ram_;
  std::uint8_t regs_[0x20] = {};
  int vpp_mv_ = 0, vpp_min_mv_ = 0, vpp_max_mv_ = 0;
  struct Latched {
    std::uint16_t address;
    std::uint8_t data;
  };
  std::optional<Latched> latched_;
  std::optional<std::uint64_t> pulse_since_, pe_since_;
  int runs_ = 0, pulses_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705k1Part> make_hc705k1_part(std::string_view description);

}  // namespace sim::chips
