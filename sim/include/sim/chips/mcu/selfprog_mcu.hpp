#pragma once
// MCUs whose bootstrap firmware programs their EPROM from an external memory, on the
// adaptors that give them an SRAM as that memory (sim/chips/toolkit/adaptor_sram.hpp).
// Released from reset in the firmware's mode, with the supplies at their levels, the part
// reads the SRAM (clocking the adaptor's counter itself where there is one), programs its
// EPROM where the programming level stands throughout, compares it, and reports on its
// status lines once its work is done. Each byte that is not the erased value takes the
// part's programming time (byte=US); every byte a compare time (0.1 ms, 50 us, 25 us).
//
// The mc68705-mcu adaptors (VDD from socket pins 1 and 5, 4.5-5.5 V, 7.0 V at most):
//  - MC68705R3/U3/R5/U5 (4 KB) and P3/P5 (2 KB): reset pin 6 (low: reset); bootstrap
//    select pin 9 at 9-15 V (VHH); VPP pin 10, 20.0-22.5 V to program (23 V at most).
//    The SRAM is counter-addressed: clock pin 31 (a step on each rising edge), reset
//    pin 32 (high); the programmer has it while pin 26 is high and pin 25 low, the part
//    while pin 25 is high and pin 26 low. The firmware programs every byte with what the
//    data lines show, then compares: "programmed" (pin 29) and then "verified" (pin 30)
//    go low. Erased cells read 00h.
//  - MC68HC705C8 (8 KB): reset pin 8; VPP pin 7, 13.0-15.5 V to program (16 V at
//    most); mode on pins 17-19 (0 program and verify, 4 verify, 5 secure). The SRAM is
//    addressed by pins 9-16 and 25-29 (13 bits). "programmed" (pin 23) goes low when the
//    programming is done (at once in the verify mode), "verified" (pin 4) when the
//    compare passes; a compare that fails holds the failing address on pins 9-16 and
//    25-29. The secure mode sets the security bit; a secured part shows "programmed"
//    but never programs or passes a compare, and holds address 0000h.
// Both adaptors: OE pin 21, WE pin 22 (active low), data pins 33-40. While the part runs
// the SRAM drives the data lines for it; the lines read as the SRAM AND the
// programmer's latch (a programmer that holds them at 00h makes the part see 00h).
//
// The hc705bd3-mcu adaptor: MC68HC705BD3, EPROM at 2000h-3EFFh and 3FF0h-3FFFh, erased
// FFh. VDD from pins 30-32; reset pin 27; VPP pin 28, 12.5-14.5 V to program (16 V at
// most); bootstrap select pin 29 at 3.5-6.0 V; mode on pins 1-4 (08h program and
// verify, 09h verify, 02h dump). The SRAM is counter-addressed: clock pin 9, reset
// pin 10; the programmer has it while pin 25 is high and pin 26 low, the part while pin
// 26 is high and pin 25 low; OE pin 17, WE pin 18. The firmware first checks the 16
// bytes after the 4000h of the image (80h, 40h, ... 01h, 7Fh, BFh, ... FEh). Coded
// status on pins 23 and 21: done 23 low; failed 23 high and 21 low; busy both high. The
// dump writes the part's memory into the SRAM (00h outside the EPROM).
//
// DEVPROG_SIM_CHIP names: mc68705r3, mc68705u3, mc68705r5, mc68705u5, mc68705p3,
// mc68705p5, mc68hc705c8, mc68hc705c8a, mc68hc705bd3; the shared faults stuck=ADDR.BIT
// and secured (the 68HC705 parts), and the model's own sramfault=OFFSET (that SRAM cell
// reads back inverted), silent (the part never reports) and byte=US (40 ms, 1 ms, 0.5 ms).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/adaptor_sram.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class SelfprogFirmware : std::uint8_t { Mc68705, Hc705c8, Hc705bd3 };

struct SelfprogKind {
  SelfprogFirmware firmware = SelfprogFirmware::Mc68705;
  std::uint32_t bytes = 0x1000;  // the part's addresses 0 to bytes - 1
  // The EPROM's ranges [first, last] among them.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> eprom;
};

struct SelfprogFaults {
  std::vector<Cell> stuck;
  std::optional<std::uint32_t> sram_fault;
  bool secured = false;
  bool silent = false;
  std::optional<std::uint64_t> byte_us;
};

class SelfprogMcuChip final : public ChipModel {
 public:
  SelfprogMcuChip(SelfprogKind kind, const SelfprogFaults& faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(cells_.read(address)); }
  const EpromCells& cells() const { return cells_; }
  const AdaptorSram& sram() const { return sram_; }
  bool secured() const { return secured_; }
  // How often the firmware was started, and in which mode (the mode pins' value).
  const std::vector<int>& runs() const { return runs_; }
  // The simulated time the firmware took for its last program run, in ns.
  std::uint64_t last_program_ns() const { return last_program_ns_; }

 private:
  enum class Job : std::uint8_t { Program, Verify, Secure, Dump };
  struct Run {
    Job job;
    std::uint64_t start_ns, program_end_ns, end_ns;
    std::vector<std::uint8_t> image;  // what the part read, by address
    bool level_held = true;           // the programming level stood throughout
    bool trailer_ok = true;
    bool finished = false;
    std::optional<std::uint32_t> failed_at;
  };

  bool in_eprom(std::uint32_t address) const;
  bool programmer_side(const SocketLevels& l) const;
  bool part_side(const SocketLevels& l) const;
  bool running_conditions(const SocketLevels& l) const;
  int vpp_mv(const SocketLevels& l) const;
  bool vpp_programming(const SocketLevels& l) const;
  void sram_access(Socket& socket, const SocketLevels& l);
  void start(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void advance(std::uint64_t now);
  void stop(std::uint64_t now);
  void program_bytes(const Run& run, std::uint64_t until_ns);
  void outputs(Socket& socket, std::uint64_t now);
  void check_rules(const SocketLevels& l, std::uint64_t now, Socket& socket);

  SelfprogKind kind_;
  EpromCells cells_;
  AdaptorSram sram_;
  AddressCounter counter_;
  RulesChecker rules_;
  bool silent_;
  std::uint64_t byte_ns_, compare_ns_;
  bool secured_;
  std::optional<SocketLevels> levels_;
  bool reset_high_ = false;
  bool we_low_ = false;
  std::uint32_t we_address_ = 0;
  std::optional<Run> run_;
  std::vector<int> runs_;
  std::uint64_t last_program_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<SelfprogMcuChip> make_selfprog_chip(std::string_view description);

}  // namespace sim::chips
