#pragma once
// The PLS100/101/82S100/82S101 FPLA: 48 product terms of 32 AND links (input h's two
// columns 2h, addressed with the input low, and 2h + 1, input high, while every other
// input is held at VHH) and 8 OR links, then 8 polarity links (fuses 1920-1927). AND
// links are blown on VCC at pin 34 with the term on E2 bits 0-5; OR links with VHH on
// the output's pin and the term on E1 bits 0-5, sensed through the outputs against the
// polarity; polarity links unpowered with Vop on the output. Up to ten pulses a link.

#include <cstdint>
#include <span>
#include <vector>

#include "console/buffer.hpp"
#include "fuselink/engine.hpp"
#include "port/port.hpp"

namespace pls100 {

inline constexpr int kTerms = 48, kWidth = 40, kAndColumns = 32, kOutputs = 8;
inline constexpr std::uint32_t kPolarity = 1920, kFuses = 1928;
inline constexpr int kAttempts = 10;
inline constexpr int kArrayLink = 1, kPolarityLink = 2;
// The shortest pulse the pulses timed only by port writes are given.
inline constexpr std::uint64_t kPulseFloorNs = 10'000;
// Level codes: VHH on the later and the earlier programmer model, Vop, VCC.
inline constexpr std::uint16_t kVhh = 165, kVhhEarlierModel = 173, kVop = 175, kVcc = 125;

// The operations over the work image. Results: 0, 1 (array link: err_term, err_fuse the
// column) or 2 (polarity link: err_fuse the output).
class Pls100Links final : public fuselink::FuseAccess {
 public:
  Pls100Links(port::Port& port, console::Buffer& work);

  int progop();
  void readop();
  int verifyop();
  int blankop();

  int err_term = 0, err_fuse = 0;
  long pulses_given() const { return pulses_; }

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;

 private:
  enum class Pass : std::uint8_t { Polarity, And, Or };
  void frame_on();
  void frame_off();
  void setup();
  void power(bool on);
  void vcc(bool on);
  void and_setup();
  void and_done();
  void select_input(int column, bool on);
  void and_pulse();
  bool and_read();
  void polarity_pulse(int output);
  void release_outputs();
  std::uint8_t read_outputs();
  void select_e8_times(int n);
  void enter(Pass pass);
  void leave_and_pass();
  std::uint8_t polarity_of(const console::Buffer* image) const;
  int fail(const fuselink::FuseSite& site);
  int compare(const console::Buffer* expected);

  port::Port& port_;
  console::Buffer& work_;
  std::vector<fuselink::FuseSite> polarity_sites_, and_sites_, or_sites_;
  Pass pass_ = Pass::Polarity;
  const fuselink::FuseSite* site_ = nullptr;
  int selected_column_ = -1, term_ = -1;
  std::uint8_t polarity_ = 0;  // the polarity the OR links are sensed against
  long pulses_ = 0;
};

}  // namespace pls100
