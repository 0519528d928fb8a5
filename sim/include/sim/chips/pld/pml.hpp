#pragma once
// The PML2852 and PML2552 programmable macro logic parts, one in the socket. The array
// is reached sixteen fuses at a time: a 5-bit row code on pins 33-37 and a column code
// on pins 32, 28-25 (its bits 11, 7-4) and 24-21 (bits 3-0) address a word; its data
// bits 0-15 sit on pins 1-16. VCC on pin 29; pin 31 is the programming pin, at VCC and
// at VHH while programming.
//
// With pin 18 high and VHH (12.5-13.5 V) on pin 31, pin 17 low for 10 ms or more blows
// every fuse of the addressed word whose data pin is low; the word 0000h at row code
// 14h blows the security cell. With pin 18 low the part shows the addressed word on
// pins 1-16: an intact fuse leaves its pin high, a blown one pulls it low. A secured
// part shows every fuse blown.
//
// Scan test: pin 30 high puts the part into scan mode; once it has been clocked 72 times
// on pin 19 (falling edges), it shows its scan answer on pins 1-8 while pins 39 and 35
// are low (PML2852 E3h, PML2552 33h). Scan mode runs at 4.0-5.5 V.
//
// DEVPROG_SIM_CHIP: `pml2852` or `pml2552`, or MODEL:KIND+FLAGS with KIND `blank` or
// `programmed` and the shared faults stuck=WORD.BIT, slow=WORD.BIT (WORD = row code
// times 1000h plus the column code: 0x2063 is the first word of the array), pulse=MS,
// secured and id=HH (a bad chip's scan answer).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct PmlForm {
  const char* model;
  std::uint8_t scan_answer;
};
const PmlForm* pml_form(std::string_view model);

// A word's address as the part decodes it.
constexpr std::uint32_t pml_word(int row_code, int column_code) {
  return std::uint32_t(row_code) << 12 | std::uint32_t(column_code);
}
inline constexpr int kPmlSecurityRow = 0x14;

struct PmlFaults {
  std::vector<Cell> stuck, slow;  // WORD.BIT
  std::uint64_t pulse_ns = 0;     // 0: 10 ms
  bool secured = false;
  bool programmed = false;        // every word reads 0000h
  std::optional<std::uint8_t> scan_answer;
};

class PmlPart final : public ChipModel {
 public:
  PmlPart(const PmlForm& form, PmlFaults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  // The blown bits of a word (bit set: blown).
  std::uint16_t blown(std::uint32_t word) const;
  bool secured() const { return secured_; }
  // The pulses that kept the rules, by word, in order.
  struct Pulse {
    std::uint32_t word;
    std::uint16_t data;
  };
  const std::vector<Pulse>& pulse_log() const { return log_; }
  std::uint64_t pulse_ns() const { return pulse_total_ns_; }

 private:
  struct Pending {
    std::uint64_t start_ns;
    std::uint32_t word;
    std::uint16_t data;
    int min_mv, max_mv;
  };
  void program(std::uint32_t word, std::uint16_t data, std::uint64_t width_ns);
  void forward_breaches(Socket& socket);

  const PmlForm& form_;
  PmlFaults faults_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::unordered_map<std::uint32_t, std::uint16_t> blown_;
  std::unordered_map<std::uint64_t, int> pulses_;  // word * 16 + bit
  std::optional<Pending> pulse_;
  std::vector<Pulse> log_;
  std::uint64_t pulse_total_ns_ = 0;
  bool secured_ = false;
  bool clock_high_ = false;
  int scan_clocks_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null (`error` says why).
std::unique_ptr<PmlPart> make_pml_part(std::string_view description, std::string& error);
std::unique_ptr<PmlPart> blank_pml_part(std::string_view model);

}  // namespace sim::chips
