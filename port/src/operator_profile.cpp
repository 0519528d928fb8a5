#include "port/operator_profile.hpp"

namespace port {

ButtonProfile waiting_button() { return {.form = ButtonForm::Sampling, .has_waitbutton = true}; }

ButtonProfile ef_waiting_button() {
  return {.form = ButtonForm::Sampling, .ef_before_tm300_read = true, .has_waitbutton = true,
          .waitbutton_restores_ef = true};
}

ButtonProfile key_filtered_button(std::string_view extra_keys) {
  return {.form = ButtonForm::KeyFiltered, .extra_keys = extra_keys};
}

ButtonProfile key_any_button() { return {.form = ButtonForm::KeyAny, .press_result = 'Y'}; }

ButtonProfile key_pending_initio_button() {
  return {.form = ButtonForm::KeyPending, .led_off = true, .ef_before_tm300_read = true, .initio_after = true};
}

}  // namespace port
