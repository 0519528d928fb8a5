// The compare screens: the device read against the buffer zone, each difference listed.
#include <algorithm>
#include <cctype>

#include "operations/flows.hpp"
#include "operations/listings.hpp"
#include "operations/reporters.hpp"
#include "operations/sequence.hpp"

namespace operations {

namespace {

struct Walk {
  OperationScreen& screen;
  const CompareDesc& desc;
  DifferenceList& list;
  char key;  // 'Y', or 'E' / 'O' for the even or odd buffer bytes
};

constexpr int kEscaped = -1;  // ESC ended the list or the walk

// One compare of a zone of the part; 0 no difference, 1 differences listed, kEscaped,
// or the code that ended it (kNoAnswer when the part did not answer). `words`: 16-bit
// device words against byte pairs of the buffer.
int compare_zone(const Walk& w, int part, const Zone& z, bool words) {
  Desk& desk = w.screen.desk();
  device::Module& device = desk.device;
  const int ready = device.read_begin(part);
  if (ready != 0) {
    device.read_end();
    return ready;
  }
  const std::uint32_t step = w.key == 'E' || w.key == 'O' ? 2 : (words ? 2 : 1);
  std::uint32_t b = z.bufstart + (w.key == 'O' ? 1 : 0);
  std::uint32_t device_address = z.devstart;
  AbortPoll poll(desk);
  int code = 0;
  for (; b <= z.bufend && code == 0; b += step, ++device_address) {
    if (w.desc.poll_every_256 && b % 256 == 0 && poll.intrup()) {
      code = kEscaped;
      break;
    }
    const int bytes = words ? 2 : 1;
    for (int i = 0; i < bytes && code == 0; ++i) {
      const std::uint32_t at = words ? 2 * device_address + std::uint32_t(i) : device_address;
      const int value = device.read_byte(at);
      if (value == device::kNoAnswer) {
        code = value;
        break;
      }
      const unsigned mask = desk.compare_mask ? desk.compare_mask(at) : 0xFF;
      const unsigned byte_mask = words && i == 1 ? mask & w.desc.high_byte_mask : mask;
      const std::uint32_t buffer_address = b + std::uint32_t(i);
      const unsigned device_value = unsigned(value) & byte_mask, buffer_value = desk.buffer_byte(buffer_address) & byte_mask;
      if (device_value == buffer_value) continue;
      const bool own_entry = std::size_t(i) < w.desc.word_entries.size();
      const std::string& entry = own_entry ? w.desc.word_entries[std::size_t(i)] : w.desc.entry;
      const std::uint32_t listed_at = own_entry ? device_address : at;
      const bool listed = w.desc.buffer_first
                              ? w.list.add_formatted(entry, buffer_address, buffer_value, listed_at, device_value)
                              : w.list.add_formatted(entry, listed_at, device_value, buffer_address, buffer_value);
      if (!listed) code = kEscaped;
    }
    if (words && code == 0 && esc_waiting(w.screen)) code = kEscaped;
  }
  if (code == 0 && desk.control_word) {
    if (const std::optional<ControlWord> cw = desk.control_word(); cw && cw->device != cw->expected)
      w.list.add_formatted("%04lX:%04X - (%04lX:%04X) , ", cw->address, cw->device, cw->address, cw->expected);
  }
  device.read_end();
  if (code == kEscaped && !w.list.any()) return kEscaped;
  return code != 0 && code != kEscaped ? code : (w.list.any() ? 1 : 0);
}

// The working zone, then, while nothing differs, the part's second memory (read as part 1).
int compare_memories(const Walk& w) {
  Desk& desk = w.screen.desk();
  const int code = compare_zone(w, 0, desk.zone(), w.desc.words);
  if (code != 0 || !w.desc.with_data_zone || !desk.data_zone) return code;
  const std::optional<Zone> data = desk.data_zone();
  return data ? compare_zone(w, 1, *data, false) : code;
}

void set_part(Desk& desk, int part) {
  desk.parts.Choice = part;
  if (desk.parts.GetMargine) desk.parts.GetMargine();
}

// compareop_new1, and compareop_new2 for the EPROM part of a type with both parts.
int compare_parts(const Walk& w) {
  Desk& desk = w.screen.desk();
  TwoParts& parts = desk.parts;
  const int saved = parts.Choice;
  set_part(desk, parts.RomType == 1 ? 1 : 0);
  int code = compare_zone(w, 0, desk.zone(), w.desc.words);
  if (code == kEscaped) code = 0;  // the EPROM part follows an ESC before any difference too
  if (code == 0 && parts.RomType == 2) {
    set_part(desk, 1);
    code = compare_zone(w, 1, desk.zone(), w.desc.words);
  }
  parts.Choice = saved;
  return code;
}

const StepText& running_text(const CompareDesc& desc, char key) {
  for (const KeyTexts& k : desc.key_texts)
    if (k.key == key && !k.texts.empty()) return k.texts.front();
  return desc.running;
}

}  // namespace

void compare_screen(Desk& desk, const ScreenEntry& entry) {
  const ScreenDesc& desc = entry.desc;
  const CompareDesc& cmp = entry.compare;
  screen_loop(desk, desc, [&](OperationScreen& screen) {
    const char key = char(std::toupper(screen.key() & 0xFF));
    const StepText& text = running_text(cmp, key);
    screen.running(cmp.running_row, 41, text);
    DifferenceList list(screen, cmp.entry, cmp.line_pause_ms, cmp.header);
    const Walk walk{screen, cmp, list, key};
    int code = cmp.by_parts ? compare_parts(walk) : compare_memories(walk);
    if (code == kEscaped) code = 0;  // ESC before any difference: a compare without differences
    if (list.any()) {
      if (code == device::kNoAnswer && !cmp.no_answer_listed.empty())
        screen.console().vid_printf("%s", cmp.no_answer_listed.c_str());
      press_any_key(screen, cmp.after_differences);
      return false;  // the main menu redraws the whole screen
    }
    screen.finished(cmp.running_row, 41, text);
    const auto covered = std::find_if(cmp.failures.outcomes.begin(), cmp.failures.outcomes.end(),
                                      [code](const Outcome& o) { return o.covers(code); });
    if (code != 0 && code != device::kRefused && covered != cmp.failures.outcomes.end()) {
      if (code == device::kNoAnswer && !cmp.no_answer_first.empty()) {
        screen.put(cmp.running_row + 1, 41, cmp.no_answer_first, kWindowAttr);
        screen.console().waitms(std::uint16_t(cmp.no_answer_ms));
      }
      show_result(screen, cmp.running_row, cmp.failures, code);
      return true;
    }
    if (code != 0) {
      screen.error_text(cmp.running_row + 1, 41,
                        code == device::kRefused ? device::kRefusedText : "Error while accessing Device!");
      screen.errbeep();
      return true;
    }
    screen.put(cmp.running_row + 1, 41, cmp.ok_text, kWindowAttr);
    screen.success();
    if (cmp.panels_after_ok) {
      if (desk.stat_zone) desk.stat_zone();
      desk.refresh_panel();
    }
    return true;
  });
}

}  // namespace operations
