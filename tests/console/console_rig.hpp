#pragma once
// A program's console on a headless machine with scripted keys.

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "program_forms.hpp"

namespace console_test {

namespace keys = platform::keys;
using platform::BiosKey;

// A character key as a US keyboard gives it.
inline BiosKey k(char c) { return platform::key_for_char(std::uint8_t(c)); }

struct RigSetup {
  platform::VideoAdapterConfig adapter = platform::VideoAdapterConfig::vga_colour();
  bool pc98 = false;  // a PC-98 machine and edition
  console::ConsoleOptions options{};
};

inline RigSetup pc98_setup() {
  RigSetup s;
  s.pc98 = true;
  return s;
}

inline console::ScreenProfile profile_of(std::string_view deliverable) {
  return test_support::screen_profile_of(deliverable);
}

inline console::ConsoleOptions edition_for(const RigSetup& s) {
  console::ConsoleOptions o = s.options;
  if (s.pc98) {
    o.Computer = 2;
    o.PortKind = 1;
  }
  return o;
}

struct Rig {
  explicit Rig(std::string_view deliverable, RigSetup setup = {})
      : machine(setup.adapter, setup.pc98 ? platform::MachineKind::Pc98 : platform::MachineKind::IbmPc),
        con(machine, profile_of(deliverable), edition_for(setup),
            console::ConsoleServices{[this] { ++led_offs; }}) {
    machine.attach(&keys);
    auto& bios = machine.video_bios();
    bios.set_mode(bios.video_mode());  // blank pages, attribute 07h
    bios.select_page(setup.adapter.page);
    if (setup.pc98) con.ExtendCode = 0x1B;
  }
  ~Rig() { machine.attach(nullptr); }

  // Detection as at start-up; fails the test on a refusal.
  Rig& detected() {
    if (auto refused = con.get_video_mode()) throw std::runtime_error(refused->message);
    return *this;
  }

  std::string text(int row, int column, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += char(machine.screen_cell(row, column + i).character);
    return s;
  }
  std::uint8_t ch(int row, int column) const { return machine.screen_cell(row, column).character; }
  std::uint8_t attr(int row, int column) const { return machine.screen_cell(row, column).attribute; }
  // The byte after a cell's character: its attribute on the IBM PC, 00h on the PC-98.
  std::uint8_t second_byte(int row, int column) const {
    return machine.video_memory().read(con.char_adr(row, column) + 1);
  }
  void fill(int top, int left, int bottom, int right, char c, std::uint8_t attribute) {
    for (int r = top; r <= bottom; ++r)
      for (int col = left; col <= right; ++col) {
        machine.video_memory().write(con.char_adr(r, col), std::uint8_t(c));
        machine.video_memory().write(con.attr_adr(r, col), attribute);
      }
  }

  platform::HeadlessFrontEnd keys;
  platform::Machine machine;
  int led_offs = 0;
  console::Console con;
};

}  // namespace console_test
