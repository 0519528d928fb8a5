#include "max7000_family/service_menus.hpp"

#include <cstdio>
#include <string>

#include "id_menus/id_menus.hpp"

namespace max7000_family {
namespace {

using max7000::Driver;
using max7000::Group;

using id_menus::format;
using id_menus::kError;
using id_menus::MenuWindow;

// READ ID. steps 1 to 3: the check in mode 1, the nine ID words with the raw bytes of
// chains 0 and 1, the codes the last good check left.
bool read_and_show_id(MenuWindow& w, max7000::Max7000Module& m) {
  max7000::RowChainEngine& e = *m.engine();
  w.busy(12, "Read ID. now...");
  max7000::IdWords words{};
  const bool match = e.power_up_check_id(1, words) == 0;
  w.done(12, "Read ID. now...");
  const Driver& d = e.driver();
  for (int i = 0; i < 9; ++i) {
    const unsigned word = words[std::size_t(i)];
    const char shown = word >= 32 && word < 127 ? char(word) : ' ';
    w.put(13 + i, 41,
          format(" %02hX(%c)   %02hX  %02hX", std::uint16_t(word), shown, d.read[0][std::size_t(i)], d.read[1][std::size_t(i)]));
  }
  w.put(13, 57, format("Tbe = %2d ms", d.timing.tbe_ms));
  w.put(14, 57, format("Tpg = %2d ms", d.timing.tpg_ms));
  w.put(15, 57, format("Vpg = %s", max7000::kVpgNames[std::size_t(d.timing.vpg & 7)]));
  return match;
}

id_menus::IdRead id_read(max7000::Max7000Module& m) {
  return {[&m](MenuWindow& w) { return read_and_show_id(w, m); }};
}

// The column test: the pattern shifted into both chains on pins 9 and 10 with the clock
// on pin 29, then read back from the outputs on E1h bits 4 and 5.
void chain_loop_test(port::Port& port, const std::array<std::uint8_t, 10>& pattern, max7000::ChainBits& read) {
  read = {};
  auto clock = [&] {
    port.io.change_shadow(0xE3, 0xEF, 0x10), port.io.write_latch(0xE3), port.delays.dly01m();
    port.io.change_shadow(0xE3, 0xEF, 0), port.io.write_latch(0xE3), port.delays.dly01m();
  };
  for (int i = 0; i < 80; ++i) {
    const bool one = pattern[std::size_t(i / 8)] >> (i % 8) & 1;
    port.io.change_shadow(0xE1, 0xFC, one ? 0x03 : 0);
    port.io.write_latch(0xE1);
    port.delays.dly01m();
    clock();
  }
  for (int i = 0; i < 80; ++i) {
    const std::uint8_t pins = port.io.read_index(0xE1);
    if (pins & 0x10) max7000::set_bit(read, 0, i);
    if (pins & 0x20) max7000::set_bit(read, 1, i);
    clock();
  }
}

// Answer 1: the clock count after which both chain outputs read 1, or nothing.
std::optional<int> shift_register_length(Driver& d) {
  port::Port& port = d.port();
  auto write = [&](std::uint8_t code, std::uint8_t keep, std::uint8_t set) {
    port.io.change_shadow(code, keep, set);
    port.io.write_latch(code);
    port.delays.dly01m();
  };
  if (d.group() == Group::Epm7032) {
    write(0xE1, 0xFC, 0);
    for (int i = 0; i < 200; ++i) d.shift_clock();
    write(0xE1, 0xFC, 0x03);
    for (int i = 0; i < 200; ++i) {
      d.shift_clock();
      if ((d.read_chain_pins() & 0x30) == 0x30) return i;
      port.delays.dly01m();
    }
    return std::nullopt;
  }
  const bool nibble = d.group() == Group::Epm7064;
  const std::uint8_t keep = nibble ? 0xF0 : 0x00;
  write(0xE1, keep, nibble ? 0x0A : 0xAA);
  for (int i = 0; i < 200; ++i) d.shift_clock();
  write(0xE1, keep, nibble ? 0x0F : 0xFF);
  write(0xE4, 0xDF, 0);
  std::optional<int> length;
  for (int i = 0; i < 200 && !length; ++i) {
    write(0xE4, 0xDF, 0x20);
    write(0xE1, keep, nibble ? 0x05 : 0x55);
    d.shift_clock();
    write(0xE1, keep, nibble ? 0x0F : 0xFF);
    write(0xE4, 0xDF, 0);
    // 55h on the outputs of the part's chains (the EPM7096 has six).
    const std::uint8_t pins = d.read_chain_pins();
    const auto chains = std::uint8_t((1u << d.chains()) - 1);
    if (nibble ? (pins >> 4) == 0x5 : (pins & chains) == (0x55 & chains)) length = i;
  }
  write(0xE4, 0xDF, 0x20);
  return length;
}

void test_mode_menu(shell::Program& p, max7000::Max7000Module& m) {
  MenuWindow w(p.console(), m, "   TEST MODE :");
  console::Console& c = w.console();
  Driver& d = m.engine()->driver();
  while (const auto key = w.prompt("Ready to test (1(bits)/2(col)/<CR>)? ", "12")) {
    d.power_on_max7000();
    c.waitms(200);
    d.vhh_read_on(max7000::kReadVhh);
    c.waitms(200);
    if (*key == '1') {
      w.busy(12, "Test now...");
      const auto length = shift_register_length(d);
      w.done(12, "Test now...");
      if (!length) {
        c.errbeep();
      } else {
        w.put(13, 41, format("Shift register %2d bit", *length));
        w.module().ledon();
        c.echo_putch(0x07);
      }
    } else {
      constexpr std::array<std::uint8_t, 10> kPattern{0x21, 0x84, 0x10, 0x42, 0x08, 0x21, 0x84, 0x10, 0x42, 0x08};
      max7000::ChainBits read{};
      chain_loop_test(d.port(), kPattern, read);
      bool differs = false;
      for (std::size_t i = 0; i < 10; ++i) {
        w.put(12 + int(i), 41, format("%02hX   %02hX  %02hX", std::uint16_t(kPattern[i]), std::uint16_t(read[0][i]), std::uint16_t(read[1][i])));
        differs = differs || read[0][i] != kPattern[i] || read[1][i] != kPattern[i];
      }
      if (differs) w.put(22, 41, "Test Error !", kError);
      else w.put(22, 41, "Test Ok !");
    }
    d.work_off();
  }
}

void prog_id_menu(shell::Program& p, max7000::Max7000Module& m) {
  MenuWindow w(p.console(), m, "   PROG ID. :");
  while (w.prompt("Ready to prog (Y/<CR>)? ", "Yy")) {
    int result = max7000::kIdError;
    if (read_and_show_id(w, m)) {
      w.put(22, 41, "  Press any key to programming !  ");
      m.buttonhit();
      result = m.engine()->rewrite_id_row();
      w.put(22, 41, std::string(38, ' '));
    }
    if (result == 0) w.success(22, "  Ok !  ");
    else w.failure(22, "  ID code ERROR !  ");
  }
}

}  // namespace

bool run_service_menu(shell::Program& program, max7000::Max7000Module& module, std::uint16_t key) {
  module.follow_selection();
  if (!module.engine()) return false;
  switch (key) {
    case 'I': id_menus::read_id_menu(program.console(), module, id_read(module)); return true;
    case 'L': id_menus::loop_read_id_menu(program.console(), module, id_read(module)); return true;
    case 'H': id_menus::short_test_menu(program.console(), module, module.engine()->driver().port(), 40); return true;
    case 'X': test_mode_menu(program, module); return true;
    case 'J':
      if (module.program() != max7000::Program::Epm7000) return false;
      prog_id_menu(program, module);
      return true;
    default: return false;
  }
}

}  // namespace max7000_family
