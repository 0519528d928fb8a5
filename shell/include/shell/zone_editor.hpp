#pragma once
// The target-zone editor (main-menu key Z): buffer start, buffer end and device start
// typed in hexadecimal, checked against the program's limits and stored in the working
// zone, in the looping form of most programs, the word form of the 12-bit PIC program
// and the single-pass form.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "shell/target_zone.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

enum class ZoneEditorForm : std::uint8_t {
  Looping,     // asks the fields until a leaving key; a refused value is asked again
  Word,        // pic12c5xx-mcu: two buffer bytes a device word
  SinglePass,  // one pass a key; a refused value keeps the field
};

// The largest buffer start and end the editor takes.
enum class AddressLimit : std::uint8_t {
  BuffSize,    // up to buff_size
  BufferLast,  // below the buffer's size
  BufferUnits, // below the buffer's size in units: words for a 16-bit type
  Fixed,       // up to fixed_last
};

enum class ZoneRounding : std::uint8_t {
  None,
  Even16Bit,      // 16-bit types: every value rounded down to even
  Flash29f1610,   // as Even16Bit; type 47: start and device start to 128-byte pages, end to its page's end
};

struct ZoneEditorOptions {
  ZoneEditorForm form = ZoneEditorForm::Looping;
  int field_size = 6;          // getline takes field_size - 1 characters
  int start_field_size = 0;    // 0: field_size
  bool device_start_field = true;
  AddressLimit limit = AddressLimit::BuffSize;
  std::uint32_t fixed_last = 0xFFFF;
  bool device_start_checked = true;  // below the type's size; else taken as entered
  ZoneRounding rounding = ZoneRounding::None;
  bool esc_leaves = false;     // ESC as well as CR and LF leaves after a pass
  int top = 10;                // first row of the window (the title sits on it)
  std::string title = "  TARGET ZONE : ";
  std::array<std::string, 3> prompts{"Buffer start addr.: ", "Buffer end   addr.: ", "Device start addr.: "};
  std::string final_prompt = "Or press <CR> to back to main menu.";
  std::uint8_t prompt_mono = 0, prompt_colour = 0;  // 0, 0: plain prompts
};

// What the editor works on.
struct ZoneEditorContext {
  console::Console& console;
  ZoneGlobals& zone;
  const ZoneLimits& limits;
  std::uint32_t BufferLength = 0;
  std::function<void()> redraw;       // the target zone, with a computation
  std::function<void()> after_leave;  // pic12c5xx-mcu: the ID and configuration box
};

void modzone_manu(const ZoneEditorOptions& options, ZoneEditorContext& context);

// --- presets
ZoneEditorOptions looping_zone_editor(int field_size, AddressLimit limit, bool esc_leaves);
// Start and end below the buffer size, the device start (when asked) below the type's
// size; ESC leaves after a pass.
ZoneEditorOptions below_buffer_zone_editor(int field_size, bool device_start = true);
// Start and end up to FFFFh; with or without the device-start field.
ZoneEditorOptions four_digit_zone_editor(bool device_start);
ZoneEditorOptions single_pass_zone_editor(std::string title);

}  // namespace shell
