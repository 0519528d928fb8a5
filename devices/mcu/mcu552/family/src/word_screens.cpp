// Compare and display of a 16-bit type: whole words by word address. The byte types keep
// the set's own screens.

#include <cstdio>

#include "operations/abort_poll.hpp"
#include "operations/flows.hpp"
#include "operations/listings.hpp"
#include "operations/sequence.hpp"
#include "run_state.hpp"

namespace mcu552_family {
namespace {

using operations::OperationScreen;

constexpr int kColumn = 41;

int read_word(device::Module& device, std::uint32_t word_address) {
  const int low = device.read_byte(2 * word_address);
  const int high = device.read_byte(2 * word_address + 1);
  if (low < 0 || low > 0xFF || high < 0 || high > 0xFF) return device::kNoAnswer;
  return low | high << 8;
}

// compare_manu_552 in words: each differing word against the buffer's word. Returns
// false when differences took the whole screen.
bool compare_words(OperationScreen& screen, const operations::CompareDesc& compare) {
  operations::Desk& desk = screen.desk();
  device::Module& device = desk.device;
  screen.running(compare.running_row, kColumn, compare.running);
  operations::DifferenceList list(screen, "%05lX:%04hX-(%05lX:%04hX) , ", 0);
  const operations::Zone z = desk.zone();
  bool stopped = false, answered = true;
  std::uint32_t device_address = z.devstart;
  if (device.read_begin(0) == 0) {
    operations::AbortPoll poll(desk);
    for (std::uint32_t b = z.bufstart; b <= z.bufend; ++b, ++device_address) {
      if (b % 256 == 0 && poll.intrup()) {
        stopped = true;
        break;
      }
      const int word = read_word(device, device_address);
      if (word < 0) {
        answered = false;
        break;
      }
      const unsigned expected = desk.buffer_byte(2 * b) | desk.buffer_byte(2 * b + 1) << 8;
      if (unsigned(word) != expected && !list.add(device_address, unsigned(word), b, expected)) {
        stopped = true;
        break;
      }
    }
  } else {
    answered = false;
  }
  device.read_end();
  if (list.any()) {
    operations::press_any_key(screen, compare.after_differences);
    return false;
  }
  screen.finished(compare.running_row, kColumn, compare.running);
  const int row = compare.running_row + 1;
  if (!answered) {
    screen.error_text(row, kColumn, "Error while accessing Device!");
    screen.errbeep();
  } else if (stopped) {
    char text[32];
    std::snprintf(text, sizeof text, "Compare stop at %05lX", static_cast<unsigned long>(device_address));
    screen.error_text(row, kColumn, text);
    screen.errbeep();
  } else {
    screen.put(row, kColumn, compare.ok_text, operations::kWindowAttr);
    screen.success();
  }
  return true;
}

// dspmas_manu_552 in words: 8 words a line by word address, each "low-high ".
void display_words(operations::Desk& desk, const operations::ScreenEntry& entry) {
  OperationScreen screen(desk, entry.desc.window);
  operations::clear_full_screen(screen);
  const operations::ListingDesc& listing = entry.listing;
  if (screen.adaptor_ok(listing.wrong_adaptor_row, listing.wrong_adaptor, entry.desc.adaptor, 0)) {
    screen.console().vid_printf("%s", listing.header.c_str());
    operations::DumpForm form = listing.form;
    form.byte = "%02hX-";
    form.odd_byte = "%02hX ";
    form.separator = "-- ";
    form.address_shift = 1;
    form.chars_column = 60;
    const operations::Zone z = desk.zone();
    if (desk.device.read_begin(0) == 0)
      operations::dump_lines(screen, form, 2 * z.bufstart, 2 * z.bufend + 1, 2 * z.devstart,
                             [&desk](std::uint32_t a) { return desk.device.read_byte(a); });
    desk.device.read_end();
  }
  operations::press_any_key(screen, listing.end_text);
}

}  // namespace

void use_word_forms(operations::ScreenSet& set, std::function<bool()> word_type) {
  for (operations::ScreenEntry& e : set.screens) {
    if (e.screen != operations::Screen::Compare && e.screen != operations::Screen::Display) continue;
    operations::ScreenEntry bytes = e;
    e.flow = operations::Flow::Own;
    e.own = [bytes, word_type](operations::Desk& desk) {
      if (!word_type()) return operations::run_screen(desk, bytes);
      if (bytes.screen == operations::Screen::Display) return display_words(desk, bytes);
      operations::screen_loop(desk, bytes.desc,
                              [&bytes](OperationScreen& screen) { return compare_words(screen, bytes.compare); });
    };
  }
}

}  // namespace mcu552_family
