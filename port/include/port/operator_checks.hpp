#pragma once
// The operator services of a device module: the programmer model test, the start
// button (with the keyboard beside it) and the adaptor check.

#include <chrono>
#include <cstdint>

#include "port/operator_profile.hpp"
#include "port/pin_driver.hpp"

namespace port {

// The keyboard services the button waits use.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // A key waits (a pushed-back key is not seen here).
  virtual bool key_pending() = 0;
  // Waits for and takes a key; reader 1 is the program's second key reader.
  virtual std::uint16_t read_key(int reader) = 0;
  // Puts a key back in front of the input.
  virtual void push_back(std::uint16_t key) = 0;
  // Sleeps until a key waits or limit has passed.
  virtual void wait_for_key(std::chrono::milliseconds limit) {}
};

namespace keycode {
inline constexpr std::uint16_t kEnter = 0x0D;
inline constexpr std::uint16_t kEsc = 0x1B;
}  // namespace keycode

class OperatorChecks {
 public:
  // A button held for this many reads is not a press.
  static constexpr int kHeldReads = 1000;

  OperatorChecks(PinDriver& pins, const OperatorProfile& profile)
      : pins_(pins), io_(pins.io()), profile_(profile) {}

  // Without keys the waits watch the button alone.
  void set_keys(KeyInput* keys) { keys_ = keys; }

  // Sets is_tm300 and leaves every latch idle.
  void check_tm300();
  // A key, the press result, or 0 (sampling form, nothing pressed). The reader argument
  // counts only in the forms that take one.
  std::uint16_t buttonhit(int reader = 0);
  // The sampling form's wait: 'y' for a press or the key read; LED off on return.
  std::uint16_t waitbutton();
  // 0 adaptor accepted or not tested, 1 wrong adaptor.
  int check_pac();
  int check_PAC() { return check_pac(); }
  // 1 when ESC was pressed; any other key is pushed back for the next button wait.
  int chk_key();

  // The pending-key flag: a key was pushed back by the abort poll.
  std::uint16_t key_flag = 0;

  const OperatorProfile& profile() const { return profile_; }

 private:
  bool key_pending() { return keys_ && keys_->key_pending(); }
  // The end of a round of a wait that found nothing.
  void idle();
  std::uint16_t read_key(int reader) { return keys_ ? keys_->read_key(reader) : 0; }
  bool accepted(std::uint16_t key) const;
  bool earlier_input() const { return io_.is_tm300 && !profile_.button.later_model_input; }
  std::uint8_t button_index() const { return earlier_input() ? 0xE4 : 0xE7; }
  std::uint8_t button_mask() const { return earlier_input() ? 0x80 : 0x01; }
  // One press test: pushed and released within the profile's reads after the first.
  bool press_test();
  std::uint16_t finish(std::uint16_t result);
  std::uint16_t press_and_release(int reader);

  PinDriver& pins_;
  PortState& io_;
  OperatorProfile profile_;
  KeyInput* keys_ = nullptr;
  bool pac_kept_ = false;
};

}  // namespace port
