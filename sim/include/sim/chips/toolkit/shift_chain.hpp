#pragma once
// What the parts with a serial register have in common: the register itself (a rising
// clock edge shifts the data-in level in at one end, the other end drives data out), a
// strobe watcher that tells when a strobe begins and how long it was held, and the
// pins that join them to the socket. A part puts its own actions on the strobes: a
// commit writes the register into its cells, a load fills the register from them.

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {
class Socket;
}

namespace sim::chips {

class ShiftRegister {
 public:
  explicit ShiftRegister(int length);

  int length() const { return int(stages_.size()); }
  // The clock pin's level with the data-in level at that moment; a rising edge shifts.
  // True when it shifted.
  bool clock(bool level, bool data_in);
  // The stage next to data out: the bit the part drives there.
  bool out() const { return stage(0); }
  // Stage i, counted from data out.
  bool stage(int i) const;
  // Stages 0.. from bits[0]; stages past the bits keep their value.
  void load(const std::vector<bool>& bits);
  // Every stage at a level.
  void fill(bool level);
  // The `count` stages nearest data in, the one nearest data out first: after `count`
  // shifts, the bits in the order they were shifted.
  std::vector<bool> last(int count) const;
  std::uint64_t shifts() const { return shifts_; }

 private:
  std::vector<bool> stages_;  // a ring: stages_[(head_ + i) % n] is stage i
  std::size_t head_ = 0;
  bool clock_ = false;
  std::uint64_t shifts_ = 0;
};

// A strobe on a pin: when it became active and, at its end, how long it was held.
class StrobeWatch {
 public:
  explicit StrobeWatch(bool active_high) : active_high_(active_high) {}
  struct Change {
    bool began = false;
    std::optional<std::uint64_t> ended_after_ns;
  };
  Change update(bool pin_high, std::uint64_t now_ns);
  bool active() const { return active_; }
  std::uint64_t since_ns() const { return since_ns_; }
  void reset() { active_ = false; }

 private:
  bool active_high_;
  bool active_ = false;
  std::uint64_t since_ns_ = 0;
};

// The register's pins. Data out is a push-pull output, stronger than the programmer's
// latch; `drive_out` false lets it go.
struct ShiftPins {
  int data_in = 0, clock = 0, data_out = 0;
};
// The clock and data-in pins as the socket holds them; true when the register shifted.
bool follow_clock(ShiftRegister& reg, const Socket& socket, const ShiftPins& pins);
void drive_out(Socket& socket, const ShiftPins& pins, std::optional<bool> level);

}  // namespace sim::chips
