#include "config_menu.hpp"

#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace programs::pic12c5xx_mcu {
namespace {

using pic12c5xx::ConfigImage;
using pic12c5xx::ConfigOp;
using pic12c5xx::Oscillator;

constexpr std::uint16_t kEscape = 27;
constexpr int kMenuTop = 12, kMenuBottom = 24, kPromptRow = 23;
constexpr std::uint8_t kBoxColour = 0x1F, kMenuColour = 0x3F;

void text(console::Console& c, int row, int column, std::string_view s) {
  c.vid_display(row, column, "%.*s", int(s.size()), s.data());
}

void show_config_bits(console::Console& c, const ConfigImage& image) {
  c.clscrn(1, 0, 11, 39);
  c.window2(1, 0, 11, 39);
  c.put_color(1, 0, 11, 39, kBoxColour);
  text(c, 1, 6, " Configuration Bit Setting ");
  constexpr std::array<const char*, 4> kOscillators = {"LP", "XT", "IntRC", "ExtRC"};
  text(c, 3, 1, " Current Oscillator Selection :");
  text(c, 3, 33, kOscillators[std::size_t(image.oscillator())]);
  text(c, 5, 1, "      Watchdog :");
  text(c, 5, 18, image.watchdog() ? "Enabled" : "Disabled");
  text(c, 7, 1, "      Memory   :");
  text(c, 7, 18, image.unprotected() ? "Unprotected" : "Protected");
  if (image.mclr_pin()) {
    text(c, 9, 1, "      MCLR     :");
    text(c, 9, 18, "MCLR pin enabled");
  } else {
    text(c, 9, 1, "  MCLR :");
    text(c, 9, 10, "Internally connected to Vdd");
  }
}

void draw_menu(console::Console& c, const ConfigImage& image) {
  show_config_bits(c, image);
  c.clscrn(kMenuTop, 0, kMenuBottom, 79);
  c.window2(kMenuTop, 0, kMenuBottom, 79);
  c.put_color(kMenuTop, 0, kMenuBottom, 79, kMenuColour);
  text(c, kMenuTop, 29, " Configuration option ");
  constexpr std::array<const char*, 7> kCommands = {"1. Edit ID",           "3. Read ID",
                                                    "4. Program ID",        "5. Read Configuration",
                                                    "6. Program Configuration", "7. Enter Configuration",
                                                    "Q. Exit"};
  constexpr std::array<const char*, 10> kOptions = {
      "A : LP oscillator",  "B : XT oscillator",    "C : IntRC oscillator", "D : ExtRC oscillator",
      "E : WDT enabled",    "F : WDT disabled",     "G : MCLR pin enabled", "H : MCLR internally connected to Vdd",
      "K : Code Memory Unprotected", "L : Code Memory Protected"};
  for (std::size_t i = 0; i < kCommands.size(); ++i) text(c, kMenuTop + 1 + int(i), 3, kCommands[i]);
  for (std::size_t i = 0; i < kOptions.size(); ++i) text(c, kMenuTop + 1 + int(i), 38, kOptions[i]);
}

void clear_prompt(console::Console& c) { c.clscrn(kPromptRow, 1, kPromptRow, 78); }

// Each character that is not a blank is the next ID's hex digit (other characters 0).
void edit_id(console::Console& c, ConfigImage& image) {
  clear_prompt(c);
  text(c, kPromptRow, 2, "Please input new ID code (ID0 ID1 ID2 ID3) : ");
  std::array<char, 9> line{};
  const int count = c.getline(line, 8);
  if (count == 0 || (count == 1 && line[0] == char(kEscape))) return;
  std::size_t id = 0;
  for (int i = 0; i < count && id < image.ids.size(); ++i) {
    if (line[std::size_t(i)] == ' ') continue;
    const int digit = c.asc2hex(line[std::size_t(i)]);
    image.ids[id++] = std::uint8_t(digit < 0 ? 0 : digit & 0x0F);
  }
}

void enter_config(console::Console& c, ConfigImage& image) {
  clear_prompt(c);
  text(c, kPromptRow, 2, "Please input new Configuration : ");
  std::array<char, 4> line{};
  const int count = c.getline(line, 3);
  if (count == 0 || (count == 1 && line[0] == char(kEscape))) return;
  image.config = std::uint8_t(c.htou(line.data()) & pic12c5xx::kConfigMask);
}

struct SubScreen {
  const char* title;
  const char* question;
  const char* running;
  ConfigOp op;
  bool reads;  // the result is not shown: "OK !"
};

void sub_screen(console::Console& c, const SubScreen& s, const ConfigMenuHooks& hooks) {
  for (;;) {
    c.clscrn(19, 1, 23, 78);
    text(c, 19, 3, s.title);
    text(c, 20, 3, s.question);
    const std::uint16_t key = c.getkey();
    if (key != 'y' && key != 'Y') return;
    text(c, 21, 3, s.running);
    const std::optional<int> code = hooks.operate ? hooks.operate(s.op) : std::nullopt;
    if (!code) {
      text(c, 22, 3, device::kRefusedText);
      c.errbeep();
    } else if (s.reads || *code == pic12c5xx::kConfigProgramPassed) {
      text(c, 22, 3, "OK !");
      c.echo_putch(0x07);
      if (s.reads && hooks.apply) hooks.apply();
    } else {
      text(c, 22, 3, *code == pic12c5xx::kIdProgramError ? "ID code program error" : "Configuration program error");
      c.errbeep();
    }
  }
}

}  // namespace

void show_id_config(console::Console& c, const ConfigImage& image) {
  c.clscrn(8, 40, 11, 79);
  c.window2(8, 40, 11, 79);
  c.put_color(8, 40, 11, 79, kBoxColour);
  text(c, 8, 45, "Device ID & Configuration bytes");
  c.vid_display(9, 41, "ID0 ID1 ID2 ID3 : %02hX %02hX %02hX %02hX", static_cast<unsigned short>(image.ids[0]),
                static_cast<unsigned short>(image.ids[1]), static_cast<unsigned short>(image.ids[2]),
                static_cast<unsigned short>(image.ids[3]));
  c.vid_display(10, 41, " Configuration  : %02hX", static_cast<unsigned short>(image.config));
}

void config_manu(console::Console& c, ConfigImage& image, const ConfigMenuHooks& hooks) {
  constexpr SubScreen kReadId{" READ ID CODE ", "ready to read (y/n)?", "ID code reading now... ", ConfigOp::ReadIds,
                              true};
  constexpr SubScreen kProgramId{" PROGRAM ID CODE ", "ready to program (y/n)?", "ID code programming now... ",
                                 ConfigOp::ProgramIds, false};
  constexpr SubScreen kReadConfig{" READ CONFIGURATION ", "ready to read (y/n)?", "Configuration reading now... ",
                                  ConfigOp::ReadConfig, true};
  constexpr SubScreen kProgramConfig{" PROGRAM CONFIGURATION ", "ready to program (y/n)?",
                                     "Configuration programming now... ", ConfigOp::ProgramConfigOnly, false};
  draw_menu(c, image);
  for (;;) {
    clear_prompt(c);
    text(c, kPromptRow, 2, "Select function?");
    const std::uint16_t raw = c.getkey();
    const int key = raw < 0x80 ? std::toupper(raw) : raw;
    switch (key) {
      case 'Q':
      case kEscape: return;
      case 'A': image.set_oscillator(Oscillator::LP); break;
      case 'B': image.set_oscillator(Oscillator::XT); break;
      case 'C': image.set_oscillator(Oscillator::IntRC); break;
      case 'D': image.set_oscillator(Oscillator::ExtRC); break;
      case 'E': image.set_bit(pic12c5xx::kWatchdogBit, true); break;
      case 'F': image.set_bit(pic12c5xx::kWatchdogBit, false); break;
      case 'G': image.set_bit(pic12c5xx::kMclrBit, true); break;
      case 'H': image.set_bit(pic12c5xx::kMclrBit, false); break;
      case 'K': image.set_bit(pic12c5xx::kProtectionBit, true); break;
      case 'L': image.set_bit(pic12c5xx::kProtectionBit, false); break;
      case '1': edit_id(c, image); break;
      case '7': enter_config(c, image); break;
      case '3': sub_screen(c, kReadId, hooks); break;
      case '4': sub_screen(c, kProgramId, hooks); break;
      case '5': sub_screen(c, kReadConfig, hooks); break;
      case '6': sub_screen(c, kProgramConfig, hooks); break;
      default: continue;
    }
    if ((key < '3' || key > '6') && hooks.apply) hooks.apply();
    draw_menu(c, image);
  }
}

}  // namespace programs::pic12c5xx_mcu
