#pragma once
// The PLHS473 PLA: 24 product terms of 62 links, then 11 polarity links (fuses
// 1488-1498, named X8 to X0, XB, XA). A link is reached by its term code on latch E1
// and its column code (from the part's table) on latch E4, blown by a Vop pulse on pin 5
// under VHH on pin 32 and sensed on E3 bit 3 (low: blown); two attempts a link, the
// second pulse five counts longer.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/buffer.hpp"
#include "fuselink/engine.hpp"
#include "port/port.hpp"

namespace plhs473 {

inline constexpr int kTerms = 24, kWidth = 62, kPolarityCount = 11;
inline constexpr std::uint32_t kPolarity = 1488, kFuses = 1499;
inline constexpr int kAttempts = 2;
inline constexpr int kArrayLink = 1, kPolarityLink = 4;
// securityop's result: the column code of the security link is not known, nothing was
// blown.
inline constexpr int kSecurityCodeMissing = 0x100;
// The shortest Vop pulse, and what one count of the longer pulse's loop adds to it.
inline constexpr std::uint64_t kPulseFloorNs = 10'000, kCountNs = 1'000;
inline constexpr int kLongerCounts = 5;
inline constexpr std::uint16_t kVhh = 148, kVop = 220, kVcc = 90;

// The column code of table entry k (0-61 the array's columns, 62-72 the polarity
// links); nothing past the table.
std::optional<std::uint8_t> column_code(int k);

// The operations over the work image. Results: 0, 1 (array link: err_term, err_fuse the
// column) or 4 (polarity link: err_fuse its index).
class Plhs473Links final : public fuselink::FuseAccess {
 public:
  Plhs473Links(port::Port& port, console::Buffer& work);

  int progop();
  void readop();
  int verifyop();
  int blankop();
  // Refused: kSecurityCodeMissing, with no level set.
  int securityop() const { return kSecurityCodeMissing; }

  int err_term = 0, err_fuse = 0;
  long pulses_given() const { return pulses_; }

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;

 private:
  void frame_on(bool vop);
  void frame_off();
  void power(bool on);
  void pulse(bool longer);
  bool read_bit();
  int fail(const fuselink::FuseSite& site);
  int compare(const console::Buffer* expected);

  port::Port& port_;
  console::Buffer& work_;
  std::vector<fuselink::FuseSite> array_sites_, polarity_sites_;
  bool after_blow_ = false;
  const fuselink::FuseSite* site_ = nullptr;
  long pulses_ = 0;
};

}  // namespace plhs473
