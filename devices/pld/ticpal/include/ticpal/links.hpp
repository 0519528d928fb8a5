#pragma once
// TI TICPAL16L8-55 family fuse-link PALs, one part: 2048 links, fuse 32p + c for product
// term p and input line c; term p is term j = p % 8 of output k = p / 8, which travels
// on data bit 7 - k. A link is reached by the input line (E1 bits 6-7, E2 bits 0-2),
// the term (E1 bits 3-5) and its output (latch E0 = the complement of the output mask,
// the mask on the data word); blown by Vop on pin 21, up to 25 pulses and then one
// extra pulse that grows with the pulses it needed; sensed through the data pins with
// Vop on pin 11, at the VHH level on pin 30.

#include <array>
#include <cstdint>
#include <vector>

#include "console/buffer.hpp"
#include "fuselink/engine.hpp"
#include "port/port.hpp"

namespace ticpal {

inline constexpr std::uint32_t kFuses = 2048;
inline constexpr int kColumns = 32, kRows = 64;
inline constexpr int kAttempts = 25;
inline constexpr std::array<const char*, 4> kTypes{"TICPAL16L8-55", "TICPAL16R8-55", "TICPAL16R6-55",
                                                   "TICPAL16R4-55"};

// The VHH codes of the sense levels: 0 base, 1 verify pass 1, 2 verify pass 2 and read.
inline constexpr std::array<std::uint16_t, 3> kLevelVhh{84, 125, 75};
inline constexpr std::uint16_t kBlownSenseVhh = 110;

class TicpalLinks final : public fuselink::FuseAccess {
 public:
  TicpalLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work);

  int progop();
  // Level 0, 1 or 2 (kLevelVhh); another level reads at level 0.
  void readop(int level);
  int verifyop(int level);
  int blankop();
  int secureop();

  int err_term = 0, err_line = 0;

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;
  void extra_pulse(int attempt) override;

 private:
  void power_up(std::uint16_t vhh);
  void power_down();
  void set_address(int line);
  void set_term(int term);
  void data_word(std::uint8_t value);
  void pulse(std::uint8_t mask, int extend_rounds);
  void fail_at(std::uint32_t fuse);

  port::Port& port_;
  const console::Buffer& buffer_;
  console::Buffer& work_;
  std::vector<fuselink::FuseSite> order_;
  std::uint8_t mask_ = 0x80;
  std::uint16_t sense_vhh_ = kLevelVhh[0];
  int line_ = -1, term_ = -1;
};

}  // namespace ticpal
