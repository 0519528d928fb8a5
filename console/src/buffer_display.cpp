// The buffer display screen of the target zone and the byte swap of its words.

#include <cctype>

#include "console/buffer_tools.hpp"
#include "platform/keyboard.hpp"
#include "tool_text.hpp"

namespace console {
namespace {

using tool_text::print;
using tool_text::text_at;

constexpr std::uint32_t kLine = 16;
constexpr std::uint32_t kWordsPerRow = 8;

bool shown_as_dot(std::uint8_t c) { return c < 0x20 || c > 0x7E; }

}  // namespace

// Eight words from `word`, low byte first, the gap, then their 16 bytes as characters;
// words past the end of the buffer are blank.
void BufferTools::word_row_text(std::uint32_t word, std::string& out, std::string_view gap) const {
  const std::uint64_t words = buffer_.BufferLength() / 2;
  std::string chars;
  for (std::uint64_t w = word; w < std::uint64_t(word) + kWordsPerRow; ++w) {
    if (w >= words) {
      out += "      ";
      chars += "  ";
      continue;
    }
    const auto low = std::uint8_t(buffer_.ReadBuffer(std::uint32_t(2 * w)));
    const auto high = std::uint8_t(buffer_.ReadBuffer(std::uint32_t(2 * w + 1)));
    out += tool_text::format("%02hX-%02hX ", static_cast<unsigned short>(low), static_cast<unsigned short>(high));
    chars += shown_as_dot(low) ? '.' : char(low);
    chars += shown_as_dot(high) ? '.' : char(high);
  }
  out += gap;
  out += chars;
}

void BufferTools::dspbuf_manu() {
  const DisplayOptions& o = options_.display;
  console_.clscrn(0, 0, 24, 79);
  console_.put_color(0, 0, 24, 79, 0x3F);
  console_.locate(0, 0);
  print(console_, o.header);
  console_.waitms(o.first_wait_ms);
  const std::uint32_t length = units();
  std::vector<AddressRange32> areas;
  if (hooks_.zone_areas) areas = hooks_.zone_areas();
  if (!hooks_.zone_areas && length > 0) areas.push_back({0, length - 1});
  std::string text;
  for (const AddressRange32& area : areas) {
    if (area.first >= length) continue;
    const std::uint32_t last = std::min(area.last, length - 1);
    const std::uint64_t first = o.exact_start ? area.first : area.first / kLine * kLine;
    for (std::uint64_t address = first; address <= last; address += kLine) {
      if (o.word_wide) {
        const int digits = o.line.address_digits;
        text = tool_text::format("%0*lX  ", digits,
                                 static_cast<unsigned long>(address & tool_text::digit_mask(digits)));
        word_row_text(std::uint32_t(address), text);
        text += "\n        ";
        word_row_text(std::uint32_t(address + kWordsPerRow), text);
      } else {
        line_text(std::uint32_t(address), text, o.line, o.exact_start ? std::uint64_t(last) + 1 : length);
      }
      if (o.newline_first) print(console_, "\n");
      print(console_, text);
      if (!o.newline_first) print(console_, "\n");
      delay(o.line_wait_ms);
      if (esc_waiting()) break;
    }
  }
  print(console_, o.end);
  console_.getkey();
}

void BufferTools::swap_manu() {
  console_.clscrn(10, 40, 16, 79);
  console_.put_color(10, 40, 16, 79, 0x3F);
  console_.put_color(10, 45, 10, 60, 0x1F);
  text_at(console_, 10, 45, " SWAP to buffer ");
  text_at(console_, 12, 42, "Are you sure (Y/N) ?");
  std::uint16_t key = 0;
  for (;;) {
    if (hooks_.button && hooks_.button()) {
      key = 'Y';
      break;
    }
    if (console_.testkey()) {
      key = console_.getkey();
      break;
    }
    console_.machine().keyboard().wait_for_key(platform::kKeyPollInterval);
  }
  if (key < 0x100) key = std::uint16_t(std::toupper(key));
  if (key != 'Y') {
    console_.clscrn(10, 40, 16, 79);
    console_.put_color(10, 40, 16, 79, 0x7F);
    return;
  }
  print(console_, "Y");
  text_at(console_, 13, 42, "Swapping now...");
  console_.put_color2(13, 42, 13, 56, 0xAF, 0xF0);
  const std::uint32_t words = buffer_.BufferLength() / 2;
  std::vector<AddressRange32> areas;
  if (hooks_.zone_areas) areas = hooks_.zone_areas();
  if (!hooks_.zone_areas && words > 0) areas.push_back({0, words - 1});
  for (const AddressRange32& area : areas) {
    // Only words whose two bytes both lie in the buffer.
    for (std::uint64_t w = area.first; w <= area.last && w < words; ++w) {
      const auto low_address = std::uint32_t(2 * w), high_address = low_address + 1;
      const std::uint8_t low = std::uint8_t(buffer_.ReadBuffer(low_address));
      const std::uint8_t high = std::uint8_t(buffer_.ReadBuffer(high_address));
      write(low_address, high);
      write(high_address, low);
    }
  }
  text_at(console_, 14, 42, "Swap ok");
  console_.put_color(13, 42, 13, 56, 0x3F);
  console_.machine().stdout_put('\a');
  if (hooks_.redraw_target_zone) hooks_.redraw_target_zone();
  console_.clscrn(10, 40, 16, 79);
  console_.put_color(10, 40, 16, 79, 0x7F);
}

}  // namespace console
