// Draws every character code and attribute and shows the BIOS word of each key, to
// look at the terminal front end by eye (and from tmux).
//   F1 bell   F2 monochrome set   F3 PC-98 screen   F4 shell   Esc Esc quit
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/terminal.hpp"

namespace {

using platform::Machine;

constexpr std::uint8_t kPc98Normal = 0xE1;

// Writes a cell into the IBM page and into the PC-98 planes.
void put(Machine& m, int row, int column, std::uint8_t character, std::uint8_t attribute,
         std::uint8_t pc98_attribute = kPc98Normal) {
  const std::uint32_t cell = std::uint32_t(row * 160 + column * 2);
  m.video_memory().write(0xB8000 + cell, character);
  m.video_memory().write(0xB8000 + cell + 1, attribute);
  m.video_memory().write(0xA0000 + cell, character);
  m.video_memory().write(0xA0000 + cell + 1, 0);
  m.video_memory().write(0xA0000 + cell + 0x2000, pc98_attribute);
}

void text(Machine& m, int row, int column, const std::string& s, std::uint8_t attribute = 0x07) {
  for (char c : s) put(m, row, column++, std::uint8_t(c), attribute);
}

void draw(Machine& m) {
  text(m, 0, 0, "platform-screen-check: code page, attributes and keys", 0x1F);
  for (int code = 0; code < 256; ++code) put(m, 2 + code / 16, (code % 16) * 2, std::uint8_t(code), 0x07);
  for (int attribute = 0; attribute < 256; ++attribute) {
    put(m, 2 + attribute / 16, 34 + attribute % 16, 'X', std::uint8_t(attribute), std::uint8_t(attribute));
  }
  text(m, 2, 52, "rows: background 0-F");
  text(m, 3, 52, "columns: foreground 0-F");
  text(m, 4, 52, "rows 8-F blink");
  text(m, 22, 0, "F1 bell  F2 monochrome  F3 PC-98  F4 shell  Esc Esc quit", 0x70);
}

void show_key(Machine& m, platform::BiosKey key, int count) {
  char line[64];
  std::snprintf(line, sizeof line, "key %4d: %04Xh   ", count, unsigned(key.word()));
  text(m, 20, 0, line, 0x0E);
  m.video_bios().set_cursor(0, 20, 20);
}

}  // namespace

int main() {
  Machine machine;
  auto opening = platform::TerminalFrontEnd::open();
  if (!opening) return platform::report_refused_terminal(opening);
  machine.attach(opening.terminal.get());
  draw(machine);
  int count = 0;
  bool escape_pending = false;
  try {
    for (;;) {
      platform::BiosKey key = machine.keyboard().bios_read();
      show_key(machine, key, ++count);
      if (key == platform::keys::Esc) {
        if (escape_pending) break;
        escape_pending = true;
        continue;
      }
      escape_pending = false;
      if (key == platform::keys::F1) machine.stdout_put('\a');
      if (key == platform::keys::F2) machine.set_monochrome(!machine.monochrome());
      if (key == platform::keys::F3) {
        machine.set_kind(machine.kind() == platform::MachineKind::Pc98 ? platform::MachineKind::IbmPc
                                                                        : platform::MachineKind::Pc98);
      }
      if (key == platform::keys::F4) {
        opening.terminal->suspend();
        const char* shell = std::getenv("SHELL");
        int status = std::system(shell ? shell : "sh");
        (void)status;
        opening.terminal->resume();
      }
    }
  } catch (const platform::TerminationRequested& request) {
    machine.attach(nullptr);
    opening.terminal.reset();
    std::printf("ended by signal %d\n", request.signal);
    return 0;
  }
  machine.attach(nullptr);
  opening.terminal.reset();
  std::printf("%d keys\n", count);
  return 0;
}
