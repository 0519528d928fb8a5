#pragma once
// The PHD48N22-7 programmable decoder, one part: 73 product terms of 96 input lines,
// fuse t x 96 + j. A link is reached by a row code on latch E0 bits 0-6 and a column
// code on latch E4 bits 0-6, blown by strobed Vop pulses on pin 9 under VHH on pin 31
// (up to five, each followed by a sense) and sensed on E1 bit 4 (high: blown). Row
// code 50h with column code 65h is the security link.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/buffer.hpp"
#include "fuselink/engine.hpp"
#include "port/port.hpp"

namespace phd48n22 {

inline constexpr int kTerms = 73, kLines = 96;
inline constexpr std::uint32_t kFuses = kTerms * kLines;
inline constexpr int kAttempts = 5;

// The row code of term t (0-72), then the security row's; the column code of line j
// (0-95), then the security column's.
const std::array<std::uint8_t, kTerms + 1>& row_codes();
const std::array<std::uint8_t, kLines + 1>& column_codes();
// The row code of a term and the column code of a line; nothing outside the array.
std::optional<std::uint8_t> row_code(int term);
std::optional<std::uint8_t> column_code(int line);

// The operations over the work image (the device side of the buffer). Results: 0, or
// 1 with err_term and err_fuse naming the link.
class PhdLinks final : public fuselink::FuseAccess {
 public:
  PhdLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work);

  // The links blown, then every link sensed against the image.
  int progop();
  void readop();
  int verifyop();
  int blankop();
  // 0 when the part no longer verifies after the security pulse.
  int secureop();

  int err_term = 0, err_fuse = 0;
  long pulses_given() const { return pulses_; }

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;

 private:
  void power_up();
  void power_off();
  void mode_on();
  void vhh(bool on);
  void pulse();
  bool sense();
  void put_codes(std::uint8_t row, std::uint8_t column);
  void fail_at(std::uint32_t fuse);

  port::Port& port_;
  const console::Buffer& buffer_;
  console::Buffer& work_;
  std::vector<fuselink::FuseSite> order_;
  bool vhh_per_attempt_ = false;
  long pulses_ = 0;
};

}  // namespace phd48n22
