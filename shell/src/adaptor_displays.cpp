// The adaptor line, prompt and reminder presets that programs build their displays from.

#include "shell/adaptor_display.hpp"

namespace shell {

AdaptorPromptForm adaptor_prompt_form(std::string text) {
  AdaptorPromptForm p;
  p.text = std::move(text);
  return p;
}

AdaptorLineForm adaptor_line_form(int row, int column, std::string text) {
  AdaptorLineForm l;
  l.row = row;
  l.column = column;
  l.text = std::move(text);
  return l;
}

AdaptorPromptForm mono_prompt_form(std::string text) {
  AdaptorPromptForm p = adaptor_prompt_form(std::move(text));
  p.mono_attribute = true;
  return p;
}

AdaptorDisplayOptions followed_line(int row, int column, std::string text) {
  AdaptorDisplayOptions o;
  o.line = adaptor_line_form(row, column, std::move(text));
  o.line_at_redraw = o.line_after_type = true;
  return o;
}

AdaptorDisplayOptions with_type_prompt(AdaptorDisplayOptions o, AdaptorPromptForm prompt, PromptLook look) {
  o.prompt = std::move(prompt);
  o.prompt_after_type = look;
  return o;
}

AdaptorDisplayOptions adaptor_reminder(std::string text, std::uint8_t colour, std::uint8_t mono) {
  AdaptorDisplayOptions o;
  AdaptorPromptForm p = mono_prompt_form(std::move(text));
  p.steady = colour;
  p.steady_mono = mono;
  o.prompt = p;
  o.prompt_at_redraw = true;
  return o;
}

AdaptorDisplayOptions prompt_cleared_on_leave(std::string text, std::uint8_t leave_attribute, int leave_last) {
  AdaptorDisplayOptions o;
  o.prompt = adaptor_prompt_form(std::move(text));
  o.prompt_after_type = PromptLook::Steady;
  o.on_leave = PromptOnLeave::Clear;
  o.leave_last = leave_last;
  o.leave_attribute = leave_attribute;
  return o;
}

}  // namespace shell
