#include "port/operator_checks.hpp"

#include "platform/keyboard.hpp"

namespace port {

void OperatorChecks::check_tm300() {
  const Tm300Profile& t = profile_.tm300;
  if (t.pins_high_first)
    for (std::uint8_t g = 0; g < 5; ++g) io_.load_latch(std::uint8_t(latch::kTtl + g), 0xFF);
  io_.out_latch(latch::kVccDac, 0x91);
  io_.out_latch(0xF6, t.f6_value);
  pins_.delays().waitms(100);
  const std::uint8_t v = io_.read_index(0xE1);
  io_.is_tm300 = (v | 0x5D) != 0x5D;
  if (t.ext_never_tm300 && io_.extended_kind()) io_.is_tm300 = 0;
  if (t.restore_vcc) {
    pins_.setvcc(0);
    pins_.delays().waitms(100);
  }
  pins_.initio();
}

bool OperatorChecks::press_test() {
  if (earlier_input() && profile_.button.ef_before_tm300_read)
    io_.out_latch(latch::kOtherEnable, 0x01);
  const std::uint8_t mask = button_mask();
  if ((io_.read_index(button_index()) & mask) != mask) return false;
  for (int reads = 0; reads < profile_.button.release_reads; ++reads)
    if ((io_.DATA__RD() & mask) != mask) return true;
  return false;
}

bool OperatorChecks::accepted(std::uint16_t key) const {
  if (key == 'Y' || key == 'y' || key == keycode::kEnter || key == keycode::kEsc) return true;
  return key <= 0xFF && profile_.button.extra_keys.find(char(key)) != std::string_view::npos;
}

void OperatorChecks::idle() {
  if (keys_) keys_->wait_for_key(platform::kKeyPollInterval);
}

std::uint16_t OperatorChecks::finish(std::uint16_t result) {
  if (profile_.button.led_off) pins_.ledoff();
  if (profile_.button.initio_after) pins_.initio();
  return result;
}

std::uint16_t OperatorChecks::press_and_release(int reader) {
  const ButtonProfile& b = profile_.button;
  if (!b.two_readers) {
    key_flag = 0;
    reader = 0;
  }
  const std::uint8_t mask = button_mask();
  bool pressed = false;
  for (;;) {
    if (b.two_readers && key_flag) {
      key_flag = 0;
      return finish(read_key(reader));
    }
    if (key_pending()) return finish(read_key(reader));
    if (b.tm300_settle && io_.is_tm300) pins_.delays().dly10m();
    const bool set = (io_.read_index(button_index()) & mask) == mask;
    if (set)
      pressed = true;
    else if (pressed)
      return finish(b.press_result);
    idle();
  }
}

std::uint16_t OperatorChecks::buttonhit(int reader) {
  const ButtonProfile& b = profile_.button;
  switch (b.form) {
    case ButtonForm::Sampling:
      return press_test() ? finish(b.press_result) : 0;
    case ButtonForm::PressRelease:
      return press_and_release(reader);
    case ButtonForm::KeyFiltered:
    case ButtonForm::KeyAny:
    case ButtonForm::KeyPending:
      break;
  }
  for (;;) {
    if (b.form == ButtonForm::KeyPending && (key_pending() || key_flag)) {
      key_flag = 0;
      return finish(read_key(0));
    }
    if (b.form != ButtonForm::KeyPending && key_pending()) {
      const std::uint16_t key = read_key(0);
      if (b.form == ButtonForm::KeyAny || accepted(key)) return finish(key);
    }
    if (press_test()) return finish(b.press_result);
    idle();
  }
}

std::uint16_t OperatorChecks::waitbutton() {
  std::uint16_t result = 0;
  for (;;) {
    const std::uint16_t hit = buttonhit();
    if (hit != 0) {
      result = profile_.button.form == ButtonForm::Sampling ? 'y' : hit;
      break;
    }
    if (key_pending() || key_flag) {
      key_flag = 0;
      result = read_key(0);
      break;
    }
    idle();
  }
  pins_.ledoff();
  if (profile_.button.waitbutton_restores_ef && io_.is_tm300) {
    io_.write_latch(latch::kOtherEnable);
    pins_.delays().waitms(100);
  }
  return result;
}

int OperatorChecks::check_pac() {
  const PacProfile& p = profile_.pac;
  if (p.form == PacForm::Stub) return 0;
  if (p.form == PacForm::ExtKindRead && !io_.extended_kind()) return 0;
  const int result = io_.read_index(latch::kAdaptor) == 1 ? 0 : 1;
  if (p.keep_start_result && !pac_kept_) {
    pac_kept_ = true;
    io_.pac_wrong_at_start = result == 1;
  }
  return result;
}

int OperatorChecks::chk_key() {
  if (!key_pending() || key_flag) return 0;
  const std::uint16_t key = read_key(0);
  if (key == keycode::kEsc) return 1;
  keys_->push_back(key);
  key_flag = 1;
  return 0;
}

}  // namespace port
