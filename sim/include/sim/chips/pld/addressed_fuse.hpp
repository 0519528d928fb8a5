#pragma once
// Bipolar FPLS, FPLA and PLA parts, one in the socket: each link is reached through the
// part's own address codes, sensed on an output and blown by a pulse at its programming
// level; a blown link never comes back. Every form keeps the part's VCC pin on socket
// pin 32 (pin 34 for the PLS100 in its AND mode).
//
// Column-code forms (`pls105`: PLS104/105, `tib82s105`, `plus105`, `plus405`): product
//   term code on pins 33-40, column code on pins 1-7 (`pls105`, `tib82s105`) or 1-8
//   (PLUS). VHH on pin 32 (7.75-9.25 V) is the programming supply. With pin 9 high and
//   Vop on it, the enable pin high (pin 8, PLUS: pin 10) and the strobe (pin 10, PLUS:
//   pin 11) low for 5 us to 1 ms the addressed link blows; the strobe low without Vop
//   senses: pin 12 is pulled low while the link is intact. Vop windows: PLS 17.0-18.0 V,
//   TI 14.5-15.5 V, PLUS 13.8-14.8 V. PLS/TI PR(INIT)/OE link: blown by 9.5-11.5 V on
//   pin 11 (pin 11 high) under the programming supply; at VCC 4.5-5.5 V on pin 32 with
//   pin 11 low, pin 12 is pulled low once it is blown. PLUS parts have fixed links and
//   a security link (PLUS405: blown only with Vop on pin 6 as well).
// PLC415 (`plc415`): VCC 4.5-5.5 V on pin 32; VHH 12.25-13.25 V on pin 9 (pin 9 high)
//   enables programming. Select code on pins 33-38 and pin 2 (bit 6), group on pins
//   3-6, data bit 0 on pin 12, bits 1-7 on pins 24, 23, 22, 21, 19, 18, 17. A data pin
//   low and pin 1 low for 5-20 ms blow the link of that bit; pin 39 low shows the
//   group's links: a blown link's data pin is pulled low.
// PLHS473 (`plhs473`): VHH 8.2-9.2 V on pin 32 supplies it; term code on pins 9-16,
//   column code on pins 33-40; Vop 21.0-23.0 V on pin 5 (pin 7: the security link) for
//   5 us to 1 ms with pins 29 and 30 high and pin 1 taken low blows the link; pin 1 low
//   without Vop senses: pin 28 is pulled low once the link is blown.
// PLS100 (`pls100`): AND mode on VCC 4.5-5.5 V at pin 34: term on pins 17-22; the AND
//   column is the one input not held at VHH (inputs 0-7 on pins 9-16, 8-14 on pins 25-31,
//   15 on pin 7 held by Vop), its TTL level picking the even (low) or odd (high) column;
//   Vop 16.5-18.5 V on pin 1 with a Vop pulse on pin 5 blows it; Vop on pin 5 alone
//   senses: pin 24 is pulled low while the link is intact. Output mode on VHH 9.0-10.5 V
//   at pin 32: term on pins 9-14; the pulse with VHH on output pin 17 + j blows OR link
//   j; with pins 5 and 6 low the outputs show (OR link intact) XOR (polarity blown).
//   Polarity link i blows unpowered by Vop on output pin 17 + i.
//
// A secured part senses every link blown. DEVPROG_SIM_CHIP: the model name, or
// MODEL:KIND+FLAGS with KIND `blank` or `programmed` and the shared faults
// stuck=TERM.LINE, slow=TERM.LINE, pulse=MS, secured (TERM.LINE: a fuse of the JEDEC
// map by its row and column; rows past the array reach the option fuses behind it).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/pld/fuse_link.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class AddressedScheme : std::uint8_t { ColumnCodesA, ColumnCodesB, Plc415, Plhs473, Pls100 };

struct AddressedForm;
const AddressedForm* addressed_form(std::string_view model);

class AddressedFusePart final : public ChipModel {
 public:
  AddressedFusePart(const AddressedForm& form, FuseLinkFaults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  // The JEDEC map's fuses; cells past them are the part's fixed and security links.
  int fuse_count() const;
  bool blown(int fuse) const { return blown_.at(std::size_t(fuse)); }
  int pulses(int fuse) const { return pulses_.at(std::size_t(fuse)); }
  int fixed_blown() const;  // fixed links blown (PLUS parts)
  bool secured() const { return secured_; }
  const std::vector<FusePulse>& pulse_log() const { return log_; }
  AddressedScheme scheme() const;

 private:
  struct Pulse {
    std::uint64_t start_ns = 0;
    int cell = -1;
    int min_mv = 0, max_mv = 0;
    bool pin1_low = false;
  };
  void column_codes(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void plc(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void plhs(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void pls100(Socket& socket, const SocketLevels& l, std::uint64_t now);
  // A pulse on `rule_index`'s pin while `on`, over `cell`: begun, followed, or ended (and
  // kept to the rule: the cell takes it).
  void track(std::optional<Pulse>& pulse, bool on, int cell, int mv, std::uint64_t now, int rule_index,
             const PulseRule& rule);
  void blow(int cell, std::uint64_t width_ns);
  bool reads_blown(int cell) const;
  int cell_at(std::uint32_t key) const;
  void forward_breaches(Socket& socket);

  const AddressedForm& form_;
  FuseLinkFaults faults_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::vector<bool> blown_;
  std::vector<int> pulses_;
  std::vector<FusePulse> log_;
  std::optional<Pulse> pulse_, option_pulse_;
  bool secured_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null (`error` says why).
std::unique_ptr<AddressedFusePart> make_addressed_fuse_part(std::string_view description, std::string& error);
// A blank part of the model.
std::unique_ptr<AddressedFusePart> blank_addressed_fuse_part(std::string_view model);

// Any of the fuse-link programs' parts (the PML parts included), by the model its
// description names.
std::unique_ptr<ChipModel> make_link_part(std::string_view description, std::string& error);
std::unique_ptr<ChipModel> blank_link_part(std::string_view model);

}  // namespace sim::chips
