#pragma once
// A program's form of the model test, the start-button wait and the adaptor check.

#include <cstdint>
#include <string_view>

namespace port {

struct Tm300Profile {
  bool pins_high_first = false;    // FFh to latches E0h-E4h before the test
  std::uint8_t f6_value = 0x0F;    // written to latch F6h with 91h to E7h
  bool ext_never_tm300 = false;    // the extended kind is never the earlier model
  bool restore_vcc = false;        // setvcc 0 and 100 ms before the closing initio
  friend bool operator==(const Tm300Profile&, const Tm300Profile&) = default;
};

enum class ButtonForm : std::uint8_t {
  Sampling,      // one press test
  KeyFiltered,   // pending keys, accepting Y, y, CR, ESC and `extra_keys`, then the press test
  KeyAny,        // any pending key, then the press test; a press gives 'Y'
  KeyPending,    // any pending or pushed-back key, then the press test
  PressRelease,  // a set reading followed by a clear one, no read bound
};

struct ButtonProfile {
  ButtonForm form = ButtonForm::Sampling;
  bool led_off = false;               // LED off before returning
  std::uint16_t press_result = 'y';
  std::string_view extra_keys = {};   // KeyFiltered: further accepted keys
  bool ef_before_tm300_read = false;  // 01h to latch EFh before the earlier model's input
  bool initio_after = false;          // initio after the LED is off (KeyPending)
  bool tm300_settle = false;          // PressRelease: dly10m before each earlier-model read
  bool two_readers = false;           // PressRelease: argument picks the key reader; pushed-back
                                      // key returned at once; flag not cleared on entry
  std::uint16_t release_reads = 999;  // press test: reads after the first within which it must be let go
  bool later_model_input = false;     // press test: index E7h bit 0 whatever the model
  bool has_waitbutton = false;
  bool waitbutton_restores_ef = false;  // earlier model: latch EFh from its shadow, 100 ms
  friend bool operator==(const ButtonProfile&, const ButtonProfile&) = default;
};

enum class PacForm : std::uint8_t {
  Stub,          // always 0
  ExtKindRead,   // reads register 00h on the extended kind, else 0
  AlwaysRead,    // reads register 00h whatever the kind
};

struct PacProfile {
  PacForm form = PacForm::Stub;
  bool keep_start_result = false;  // the first result is kept for initio
  friend bool operator==(const PacProfile&, const PacProfile&) = default;
};

struct OperatorProfile {
  Tm300Profile tm300;
  ButtonProfile button;
  PacProfile pac;
  friend bool operator==(const OperatorProfile&, const OperatorProfile&) = default;
};

// The press test with the later wait for the button.
ButtonProfile waiting_button();
// The waiting button with latch EFh set before the earlier model's input and restored by
// the wait.
ButtonProfile ef_waiting_button();
// Pending keys filtered (Y, y, CR, ESC and `extra_keys`), then the press test.
ButtonProfile key_filtered_button(std::string_view extra_keys = {});
// Any pending key, then the press test; a press gives 'Y'.
ButtonProfile key_any_button();
// Any pending or pushed-back key, then the press test; the LED off, latch EFh set before
// the earlier model's input, initio after.
ButtonProfile key_pending_initio_button();

}  // namespace port
