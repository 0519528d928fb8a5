#pragma once
// The adaptor line (row 2, beside the banner) and the adaptor prompt or reminder
// (row 3) that name the socket adaptor of the selected type, and when each is written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "shell/text_template.hpp"

namespace shell {

// One of several fixed texts, chosen by a key (type index, adaptor number or kind).
struct KeyedText {
  int first = 0, last = 0;
  std::string text;
};

// The keyed text whose range holds key, else fallback.
const std::string& keyed_text(const std::vector<KeyedText>& texts, int key, const std::string& fallback);

// Texts are templates with {name} (the adaptor name) and {version}.
struct AdaptorLineForm {
  int row = 2, column = 0;
  int blank = 0;  // blanks written from (row, column) first
  int clear_first = -1, clear_last = -1;  // cells of the row cleared first
  std::string text = "Adaptor:{name}";
  std::vector<KeyedText> by_key;  // fixed lines chosen by the key
};

enum class PromptLook : std::uint8_t { Steady, Blinking };

struct AdaptorPromptForm {
  int row = 3, column = 0;
  int area_first = 0, area_last = 38;  // the cells the prompt's attribute covers
  bool clear_area = false;             // the area is cleared before the text
  int blank = 0;                       // blanks written from (row, column) first
  bool attribute_after = false;        // the area takes its attribute after the text
  bool mono_attribute = false;         // monochrome screens get the mono attribute too
  std::uint8_t steady = 79, steady_mono = 112;
  std::uint8_t blinking = 207, blinking_mono = 240;
  std::string text = "Please use adaptor: {name}";
  std::string steady_text;         // the steady form's own text, where it differs
  std::vector<KeyedText> by_key;   // fixed texts chosen by the key; an empty text writes nothing
  int centred = 0;                 // the text centred in this many cells (0: as it is)
};

// What happens to the prompt when the type menu is left.
enum class PromptOnLeave : std::uint8_t { Keep, Steady, Clear };

struct AdaptorDisplayOptions {
  std::optional<AdaptorLineForm> line;
  bool line_at_redraw = false;    // every main-screen drawing
  bool line_after_maker = false;  // each accepted maker
  bool line_after_type = false;   // each accepted type
  std::optional<AdaptorPromptForm> prompt;
  bool prompt_at_redraw = false;  // the reminder of the main screen
  std::optional<PromptLook> prompt_after_type;
  bool prompt_after_maker = false;
  PromptOnLeave on_leave = PromptOnLeave::Keep;
  int leave_first = 0, leave_last = 38;  // Clear: the cells cleared and given leave_attribute
  std::uint8_t leave_attribute = 0x7E;
};

// The ChangeAdaptorName form: "Adaptor:%s" over line_blank blanks at (2, 0); "Please use
// adaptor: %s" over prompt_blank blanks at (3, 0), columns 0-38 in 4Fh; the line at every
// redraw, both after a type.
AdaptorDisplayOptions change_adaptor_name_form(int line_blank = 26, int prompt_blank = 36);

// The prompt form with its text, the line form at (row, column) with its text.
AdaptorPromptForm adaptor_prompt_form(std::string text);
AdaptorLineForm adaptor_line_form(int row, int column, std::string text);
// A prompt form whose attribute covers monochrome screens too.
AdaptorPromptForm mono_prompt_form(std::string text);
// The line at (row, column), written at every main-screen drawing and after each type.
AdaptorDisplayOptions followed_line(int row, int column, std::string text);
// The prompt written after each type, in the look given.
AdaptorDisplayOptions with_type_prompt(AdaptorDisplayOptions o, AdaptorPromptForm prompt, PromptLook look);
// A reminder at every main-screen drawing, in the program's highlighted attribute.
AdaptorDisplayOptions adaptor_reminder(std::string text, std::uint8_t colour = 0x4F, std::uint8_t mono = 0x70);
// A prompt written after each type change and cleared when the menu is left.
AdaptorDisplayOptions prompt_cleared_on_leave(std::string text, std::uint8_t leave_attribute, int leave_last = 38);

class AdaptorDisplay {
 public:
  AdaptorDisplay(console::Console& console, AdaptorDisplayOptions options)
      : console_(console), options_(std::move(options)) {}

  const AdaptorDisplayOptions& options() const { return options_; }

  // ChangeAdaptorName: mode 1 the line, mode 0 the prompt (steady); other modes nothing.
  void ChangeAdaptorName(int mode, const FieldText& fields, int key);
  void line(const FieldText& fields, int key);
  void prompt(PromptLook look, const FieldText& fields, int key);
  // After the type menu is left.
  void leave(const FieldText& fields, int key);

 private:
  console::Console& console_;
  AdaptorDisplayOptions options_;
};

}  // namespace shell
