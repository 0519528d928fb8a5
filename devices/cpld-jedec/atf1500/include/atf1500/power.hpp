#pragma once
// The state both programming paths share, their result codes, and the power routines
// of both classes: supply and programming voltage on the class's pins and the way back
// to idle latches.

#include <cstdint>
#include <functional>
#include <optional>

#include "atf1500/types.hpp"
#include "cpld_kit/fuse_bits.hpp"
#include "port/port.hpp"

namespace atf1500 {

using cpld_kit::FuseBits;

inline constexpr int kOk = 0, kIdError = 1, kSecurityError = 2, kEraseError = 3, kArrayFuse = 4, kConfigFuse = 5,
                     kUserFuse = 6, kSleepFuse = 7, kUesCannotProgram = 8, kCannotSecure = 9, kBadSecure = 10,
                     kKeeperFuse = 11, kFailingFuse = 12, kProgrammingError = 13;
// A read or blank check of a part with the all-FFFFh signature that read every fuse at
// 1: an empty socket answers so too, and the result stands for nothing.
inline constexpr int kMaybeEmpty = 14;
// A blank check whose cells all read blank on a part whose security row reads secured.
inline constexpr int kSecuredPart = 15;

// The module's working state, cleared at start.
struct AtfState {
  bool id_check_off = false;  // the Internal Use menu's switch; never saved
  bool ues_locked = false;    // the ATF1500/L answered with the blank signature
  bool early_sig = false;     // signature entry 0 or 1: the other pulse times
  bool blank_signature = false;  // the last check matched the all-FFFFh entry
  std::uint32_t error_address = 0;
  // A line shown while an operation runs ("Security fuse and UES row are disabled").
  std::function<void(const char*)> notice;
};

class AtfPower {
 public:
  AtfPower(port::Port& port, int type) : port_(port), type_(type) {}
  void select(int type) { type_ = type; }
  int type() const { return type_; }
  bool test_port() const { return device_class(type_) == kClass1508; }

  void vcc_on_atf();
  void vop_on_atf();
  void vop_off_atf();
  void power_down_atf();

  port::Port& port() { return port_; }
  port::LatchLines& lines() { return port_.lines; }
  port::Delays& delays() { return port_.delays; }
  void waitms(int ms) { port_.delays.waitms(std::uint16_t(ms)); }

 private:
  port::Port& port_;
  int type_;
};

}  // namespace atf1500
