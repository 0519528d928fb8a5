// The editor forms several programs share.

#include <utility>

#include "shell/zone_editor.hpp"

namespace shell {

ZoneEditorOptions looping_zone_editor(int field_size, AddressLimit limit, bool esc_leaves) {
  ZoneEditorOptions o;
  o.field_size = field_size;
  o.limit = limit;
  o.esc_leaves = esc_leaves;
  return o;
}

ZoneEditorOptions below_buffer_zone_editor(int field_size, bool device_start) {
  ZoneEditorOptions o = looping_zone_editor(field_size, AddressLimit::BufferLast, true);
  o.device_start_field = device_start;
  o.final_prompt = "Or press <ESC> to back to main menu. ";
  return o;
}

ZoneEditorOptions four_digit_zone_editor(bool device_start) {
  ZoneEditorOptions o = looping_zone_editor(5, AddressLimit::Fixed, true);
  o.device_start_field = device_start;
  return o;
}

ZoneEditorOptions single_pass_zone_editor(std::string title) {
  ZoneEditorOptions o;
  o.form = ZoneEditorForm::SinglePass;
  o.field_size = 5;
  o.limit = AddressLimit::Fixed;
  o.esc_leaves = true;
  o.title = std::move(title);
  return o;
}

}  // namespace shell
