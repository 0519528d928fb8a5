#pragma once
// The XC7236, XC7272 and XC7300 EPLDs and the XC73108 in their parallel programming
// mode, each on its adaptor. Address on pins 1-16, data on pins 33-40 (the XC73108's
// bits 8-11 on pins 25-28). The XC7236, XC7300 and XC73108 latch a mode code from pins
// 17, 18, 19 and 21 on a high pulse of pin 22 (14h: read and program, 15h: read); with
// the read strobe low and the program strobe high the part drives the addressed word,
// and a low program strobe with the read strobe high and Vop at the programming level
// on the Vop pin clears the cells whose data bit is 0. The XC7272 has no mode code: pin
// 22 is its strobe, pin 21 low enables its output. Bits the part does not store read
// back at random and never program; the ID bytes are fixed; the security bits are
// cells of the image.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Xc7200Kind : std::uint8_t {
  Xc7236, Xc7236A, Xc7272, Xc7272A, Xc7354, Xc7336, Xc7318, Xc7372, Xc7336A, Xc7318A, Xc7336Q,
  Xc73108, Xc7372OnXc73108,
};

// The adaptor a part sits on: the one of xc7200-epld or the XC73108 adaptor.
enum class Xc7200Adaptor : std::uint8_t { Xc7200, Xc73108 };

struct Xc7200Part {
  Xc7200Kind kind = Xc7200Kind::Xc7336;
  // The bits of each address the part does not store (nothing: every bit is a cell).
  std::function<std::uint16_t(std::uint32_t address)> unstored;
  std::optional<std::uint16_t> id;  // the byte at the kind's variant ID address
  std::vector<Cell> stuck, slow;
  int slow_pulses = 2;              // the pulses a slow cell needs
  bool secured = false;
  bool programmed = false;          // every cell programmed
};

struct Xc7200Facts {
  const char* name;
  std::uint32_t words;
  int width;                    // 8, or 12 for the XC73108
  int vop_pin;
  int program_mv;               // the programming level the part takes
  std::map<std::uint32_t, std::uint16_t> id;  // fixed ID words
  std::uint32_t variant_id;     // the ID address that tells the part's variant
  std::vector<std::pair<std::uint32_t, std::uint16_t>> security;  // address, security bits
};
const Xc7200Facts& xc7200_facts(Xc7200Kind kind);

// Supply on pin 31, 4.25-5.5 V (at most 7.0 V); Vop at most 14.5 V and a programming
// level from 11.0 V, 10 ms after the supply and gone 5 ms before it goes; program
// pulses 0.15 ms to 10 ms at the kind's level +-0.6 V; every other pin at most 7.0 V.
inline constexpr int kXc7200PulseToleranceMv = 600;
inline constexpr std::uint64_t kXc7200MinPulseNs = 150'000, kXc7200MaxPulseNs = 10'000'000;
sim::PartRules xc7200_rules();

class Xc7200Chip final : public ChipModel {
 public:
  explicit Xc7200Chip(Xc7200Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Xc7200Part& part() const { return part_; }
  const Xc7200Facts& facts() const { return facts_; }
  // The word as stored (unstored bits as 1).
  std::uint16_t word(std::uint32_t address) const;
  bool secured() const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  // The times the supply came into its window.
  int power_ups() const { return power_ups_; }
  // Pulses at each address.
  const std::map<std::uint32_t, int>& pulses_at() const { return pulses_at_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  std::uint16_t unstored(std::uint32_t address) const;
  std::uint16_t shown(std::uint32_t address);
  void end_pulse(std::uint64_t now_ns);

  Xc7200Part part_;
  const Xc7200Facts& facts_;
  WordBusPins bus_;
  std::uint64_t logic_pins_ = 0;  // the logic-level pins the rules watch
  CellStore cells_;
  RulesChecker rules_;
  std::uint64_t noise_ = 0x9E3779B97F4A7C15ull;
  bool powered_ = false;
  std::optional<std::uint32_t> mode_;
  bool strobe_ = false, program_ = true;
  struct Pulse {
    std::uint32_t address, data;
    std::uint64_t start_ns;
    int max_mv;
  };
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0, power_ups_ = 0;
  std::map<std::uint32_t, int> pulses_at_;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names on an adaptor: "xc7236", "xc7236a", "xc7272",
// "xc7272a", "xc7354", "xc7336", "xc7318", "xc7372", "xc7336a", "xc7318a", "xc7336q",
// "xc73108" (a blank part), or one of them with ":" and one description ("blank" or
// "programmed", the shared faults id=HH, stuck=, slow=, secured, and pulses=N: the
// pulses a slow cell needs); nullptr with `error` for another text.
std::unique_ptr<Xc7200Chip> make_xc7200(std::string_view description, Xc7200Adaptor adaptor, std::string& error);
std::unique_ptr<Xc7200Chip> blank_xc7200(Xc7200Kind kind);

}  // namespace sim::chips
