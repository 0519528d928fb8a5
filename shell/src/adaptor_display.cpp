#include "shell/adaptor_display.hpp"

#include "shell/screen_text.hpp"

namespace shell {

const std::string& keyed_text(const std::vector<KeyedText>& texts, int key, const std::string& fallback) {
  for (const KeyedText& t : texts)
    if (key >= t.first && key <= t.last) return t.text;
  return fallback;
}

AdaptorDisplayOptions change_adaptor_name_form(int line_blank, int prompt_blank) {
  AdaptorDisplayOptions o;
  AdaptorLineForm line;
  line.blank = line_blank;
  o.line = line;
  o.line_at_redraw = true;
  o.line_after_type = true;
  AdaptorPromptForm p;
  p.blank = prompt_blank;
  o.prompt = p;
  o.prompt_after_type = PromptLook::Steady;
  return o;
}

void AdaptorDisplay::ChangeAdaptorName(int mode, const FieldText& fields, int key) {
  if (mode == 1)
    line(fields, key);
  else if (mode == 0)
    prompt(PromptLook::Steady, fields, key);
}

void AdaptorDisplay::line(const FieldText& fields, int key) {
  if (!options_.line) return;
  const AdaptorLineForm& f = *options_.line;
  if (f.clear_first >= 0) console_.clscrn(f.row, f.clear_first, f.row, f.clear_last);
  write_blanked(console_, f.row, f.column, f.blank, expand(keyed_text(f.by_key, key, f.text), fields));
}

void AdaptorDisplay::prompt(PromptLook look, const FieldText& fields, int key) {
  if (!options_.prompt) return;
  const AdaptorPromptForm& f = *options_.prompt;
  const bool steady = look == PromptLook::Steady;
  const std::string& text =
      keyed_text(f.by_key, key, steady && !f.steady_text.empty() ? f.steady_text : f.text);
  if (text.empty()) return;
  auto colour = [&] {
    const std::uint8_t c = steady ? f.steady : f.blinking;
    const std::uint8_t m = steady ? f.steady_mono : f.blinking_mono;
    if (f.mono_attribute)
      console_.put_color2(f.row, f.area_first, f.row, f.area_last, c, m);
    else
      console_.put_color(f.row, f.area_first, f.row, f.area_last, c);
  };
  if (f.clear_area) console_.clscrn(f.row, f.area_first, f.row, f.area_last);
  if (!f.attribute_after) colour();
  std::string shown = expand(text, fields);
  if (f.centred > int(shown.size())) {
    const std::size_t room = std::size_t(f.centred) - shown.size();
    shown = std::string(room - room / 2, ' ') + shown + std::string(room / 2, ' ');
  }
  write_blanked(console_, f.row, f.column, f.blank, shown);
  if (f.attribute_after) colour();
}

void AdaptorDisplay::leave(const FieldText& fields, int key) {
  switch (options_.on_leave) {
    case PromptOnLeave::Keep:
      break;
    case PromptOnLeave::Steady:
      prompt(PromptLook::Steady, fields, key);
      break;
    case PromptOnLeave::Clear: {
      const int row = options_.prompt ? options_.prompt->row : 3;
      console_.clscrn(row, options_.leave_first, row, options_.leave_last);
      console_.put_color(row, options_.leave_first, row, options_.leave_last, options_.leave_attribute);
      break;
    }
  }
}

}  // namespace shell
