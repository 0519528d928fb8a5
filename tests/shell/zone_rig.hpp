/*
 * Scripted keys go in through the attached front end, and what a program shows is read back from
 * the machine's screen cells.
 */
#pragma once
// A program's console on a headless machine with scripted keys, for the zone screens.

#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "program_forms.hpp"

namespace zone_test {

struct ZoneRig {
  explicit ZoneRig(std::string_view deliverable)
      : con(machine, profile(deliverable)) {
    machine.attach(&keys);
    auto& bios = machine.video_bios();
    bios.set_mode(bios.video_mode());
    // A returned value means the console refused the screen, so setup ends here with its message.
    if (auto refused = con.get_video_mode()) throw std::runtime_error(refused->message);
  }
  // This body runs before the members are destroyed, so con and machine go after attach(nullptr).
  ~ZoneRig() { machine.attach(nullptr); }

  static console::ScreenProfile profile(std::string_view deliverable) {
    return test_support::screen_profile_of(deliverable);
  }

  std::string text(int row, int column, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += char(machine.screen_cell(row, column + i).character);
    return s;
  }
  std::uint8_t attr(int row, int column) const { return machine.screen_cell(row, column).attribute; }

  // Construction follows this order: con is built from machine, which must therefore be declared
  // above it.
  platform::HeadlessFrontEnd keys;
  platform::Machine machine;
  console::Console con;
};

inline platform::BiosKey k(char c) { return platform::key_for_char(std::uint8_t(c)); }

}  // namespace zone_test
