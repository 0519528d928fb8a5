#pragma once
// Bipolar fuse-link parts, one in the socket: every link is addressed by latch bits,
// sensed on an output and blown, one at a time, by a pulse at its programming levels.
// A link blows after its number of pulses of at least the form's width; a blown link
// never comes back. Three forms, each a table of pins, codes and voltage windows:
//
// PHD48N22 (`phd48n22`, on its adaptor, which feeds the part's VCC from the VCC supply):
//   row code on pins 1-7, column code on pins 33-39 (the part's code tables: 73 product
//   terms, 96 input lines; row code 50h with column code 65h is the security link).
//   VHH (8.25-9.25 V) on pin 31 enables the part; a strobe (pin 21) low for 10 us to
//   60 us (four times the driver's 10 us) with pins 17 and 10 high and Vop 14.7-15.7 V on pin 9 is a blow pulse; a
//   strobe low with pin 17 low senses: pin 13 is pulled low while the link is intact.
// NS bipolar PAL (`pal16l8d`: 64 x 32 links, `pal20l8d`: 64 x 40): VCC on pins 40 and 30
//   (4.5-6.0 V); row address bits 0-1 on pins 12-13 and 2-6 on pins 29-25, column
//   bits 0-5 on pins 14-19 (row 65 with column 0 is the security link). With Vop
//   (10.5-11.5 V) on pin 21 pin 22 is pulled low while the link is intact. With VHH
//   11.2-12.3 V on pin 32, one attempt line k (pins 2-5) high and a rising edge on
//   pin 1, the adaptor gives the link a pulse of 0.7 + 0.3k ms.
// TICPAL16L8 (`ticpal16l8`): VCC on pin 32; input line on pins 15-19, term on pins
//   12-14; output k is selected by pin 8 - k low and driven by data pin 29 - k high.
//   Vop (12.5-13.5 V) on pin 21 blows the selected links for as long as they are
//   driven (0.9 ms to four times the algorithm's pulse: 1.0 ms, or after a link that
//   blew on pulse a + 1 the extra pulse of 1.0 ms + 3a x 1.9 ms); Vop on pin 11 senses:
//   the data pins of the blown links of the addressed line and term are pulled low. A sensed link is read at the VHH level on
//   pin 30 (a weak link reads blown only from 4.65 V). Vop on pins 21 and 11 together
//   for 50-100 ms with input line 20 addressed blows the security link.
//
// A secured part senses every link blown. DEVPROG_SIM_CHIP names: the model name,
// or MODEL:KIND+FLAGS with KIND `blank` or `programmed` (every link blown) and the
// shared faults stuck=TERM.LINE (a link that never blows), slow=TERM.LINE (blows on its
// second pulse only), pulse=MS (every link needs pulses of MS ms), secured; the
// model's own weak=TERM.LINE (a link that blows but reads blown only at a high VHH)
// and pulses=K (every link needs K pulses).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

enum class FuseLinkScheme : std::uint8_t { Phd48n22, NsPal, Ticpal };

struct FuseLinkForm;
const FuseLinkForm* fuse_link_form(std::string_view model);

// One pulse the part took as a blow pulse on a link (fuse -1: the security link).
struct FusePulse {
  int fuse = 0;
  std::uint64_t width_ns = 0;
};

struct FuseLinkFaults {
  std::vector<int> stuck, slow, weak;  // fuse numbers
  std::uint64_t pulse_ns = 0;          // 0: the form's width
  int pulses = 1;                      // pulses a link needs
  bool secured = false;
  bool programmed = false;
};

class FuseLinkPart final : public ChipModel {
 public:
  FuseLinkPart(const FuseLinkForm& form, FuseLinkFaults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  int fuse_count() const;
  bool blown(int fuse) const { return blown_.at(std::size_t(fuse)); }
  int pulses(int fuse) const { return pulses_.at(std::size_t(fuse)); }
  bool secured() const { return secured_; }
  const std::vector<FusePulse>& pulse_log() const { return log_; }
  // Senses made while a link was addressed.
  long senses() const { return senses_; }
  FuseLinkScheme scheme() const;

 private:
  struct Pulse {
    std::uint64_t start_ns = 0;
    int fuse = -2;  // -2: nothing addressed, -1: the security link
    std::vector<int> fuses;  // Ticpal: every link driven
    int min_mv = 0, max_mv = 0;
  };
  void check_rules(const SocketLevels& l, std::uint64_t now);
  void phd(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void ns(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void tic(Socket& socket, const SocketLevels& l, std::uint64_t now);
  PulseRule tic_blow_rule(const std::vector<int>& fuses) const;
  void blow(int fuse, std::uint64_t width_ns);
  bool reads_blown(int fuse, int vhh_mv) const;
  void count_sense(bool sense, int address);
  void forward_breaches(Socket& socket);

  const FuseLinkForm& form_;
  FuseLinkFaults faults_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::vector<bool> blown_;
  std::vector<int> pulses_;
  std::vector<FusePulse> log_;
  std::optional<Pulse> pulse_;
  std::optional<Pulse> security_;  // Ticpal: pins 21 and 11 together
  bool trigger_high_ = false;
  bool sensing_ = false;
  int sensed_address_ = -3;
  bool secured_ = false;
  long senses_ = 0;
};

// The link a fault's TERM.LINE names, nothing where the part has none.
using LinkAt = std::function<std::optional<int>(int term, int line)>;
// The faults of a single-socket fuse-link description (blank or programmed, the shared
// faults, weak=TERM.LINE and pulses=K), or nothing with `error`.
std::optional<FuseLinkFaults> link_faults(const ModelDescription& model, const LinkAt& fuse_of, std::string& error);

// The part a DEVPROG_SIM_CHIP text describes, or null (`error` says why).
std::unique_ptr<FuseLinkPart> make_fuse_link_part(std::string_view description, std::string& error);
// A blank part of the model.
std::unique_ptr<FuseLinkPart> blank_fuse_link_part(std::string_view model);

}  // namespace sim::chips
