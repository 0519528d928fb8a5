// The settings layouts and the deliverables that use them.

#include <algorithm>
#include <array>

#include "catalog/deliverables.hpp"
#include "shell/settings_layout.hpp"

namespace shell {
namespace {

enum class Layout : std::uint8_t { L3J, L3P, L3S, L3T, L3F, L3N, L4, L3R, L43, L4S, L5, L5Z, L5W, L2 };

enum Variation : std::uint16_t {
  kNone = 0,
  kNoSharedRead = 1 << 0,
  kNoSharedWrite = 1 << 1,
  kSharedNewline = 1 << 2,
  kNeedsProgram = 1 << 3,  // shared file written only after the program file
  kOptionPerMaker = 1 << 4,
  kThreeLinesWritten = 1 << 5,
  kOptionUnused = 1 << 6,
  kIgnoreSelection = 1 << 7,
  kTypeIntoFirstMaker = 1 << 8,
};

struct LayoutRow {
  std::string_view deliverable;
  Layout layout;
  std::uint16_t variation = kNone;
  ValueRange option{};
};

constexpr std::array kRows = {
    // L3-J
    LayoutRow{"mapl-pld", Layout::L3J}, LayoutRow{"gal22v10-pld", Layout::L3J},
    LayoutRow{"gal26cv12-pld", Layout::L3J}, LayoutRow{"gal16v8-pld", Layout::L3J},
    LayoutRow{"gal20v8-pld", Layout::L3J}, LayoutRow{"peel22cv10", Layout::L3J},
    LayoutRow{"palce16v8-pld", Layout::L3J, kTypeIntoFirstMaker},
    LayoutRow{"palce20v8-pld", Layout::L3J, kIgnoreSelection},
    LayoutRow{"lsi3000-cpld", Layout::L3J}, LayoutRow{"lsi2000-cpld", Layout::L3J},
    LayoutRow{"lsi1000-cpld", Layout::L3J}, LayoutRow{"ep1810-epld", Layout::L3J},
    LayoutRow{"pls105-fpls", Layout::L3J}, LayoutRow{"pls100-fpla", Layout::L3J},
    LayoutRow{"ep1210-epld", Layout::L3J, kIgnoreSelection},
    LayoutRow{"ep324-epld", Layout::L3J}, LayoutRow{"plhs473-pla", Layout::L3J},
    LayoutRow{"pal16l8d-pal", Layout::L3J}, LayoutRow{"ticpal16l8", Layout::L3J},
    LayoutRow{"phd48n22-pld", Layout::L3J}, LayoutRow{"pml2852-pld", Layout::L3J},
    LayoutRow{"pml2552-pld", Layout::L3J}, LayoutRow{"plsi-cpld", Layout::L3J},
    LayoutRow{"hc711-mcu", Layout::L3J}, LayoutRow{"68hc811-mcu", Layout::L3J},
    LayoutRow{"epx780-cpld", Layout::L3J, kNoSharedRead},
    // L3-P
    LayoutRow{"max5000-cpld", Layout::L3P}, LayoutRow{"eps464-pld", Layout::L3P},
    LayoutRow{"epm7000-cpld", Layout::L3P}, LayoutRow{"epm7032-cpld", Layout::L3P},
    LayoutRow{"upd75p-mcu", Layout::L3P}, LayoutRow{"h8-otp-mcu", Layout::L3P},
    LayoutRow{"82hs-prom", Layout::L3P}, LayoutRow{"upd78p-mcu", Layout::L3P},
    LayoutRow{"tms320e-dsp", Layout::L3P}, LayoutRow{"x2212-novram", Layout::L3P},
    LayoutRow{"eprom-emulator", Layout::L3P}, LayoutRow{"cdp18u42-prom", Layout::L3P},
    LayoutRow{"plv2500-pld", Layout::L3P}, LayoutRow{"plv5000-pld", Layout::L3P},
    LayoutRow{"tmp47p20x-mcu", Layout::L3P}, LayoutRow{"hd647180-mcu", Layout::L3P},
    LayoutRow{"hd4074-mcu", Layout::L3P}, LayoutRow{"hd6475208-mcu", Layout::L3P},
    LayoutRow{"hd4074418-mcu", Layout::L3P}, LayoutRow{"cpld-mach5", Layout::L3P},
    LayoutRow{"mach-cpld", Layout::L3P}, LayoutRow{"st62t-mcu", Layout::L3P},
    LayoutRow{"atf1500-cpld", Layout::L3P}, LayoutRow{"cy7c330-pld", Layout::L3P},
    LayoutRow{"atf22v10-pld", Layout::L3P, kNeedsProgram},
    LayoutRow{"peel18cv8", Layout::L3P}, LayoutRow{"cy7c361-pld", Layout::L3P},
    LayoutRow{"cy7c27x-prom", Layout::L3P},
    LayoutRow{"cy7c370-cpld", Layout::L3P, kNoSharedWrite},
    // L3-S
    LayoutRow{"epm7128e-7160e", Layout::L3S}, LayoutRow{"epm7192e-7256e", Layout::L3S},
    LayoutRow{"hc705b5-mcu", Layout::L3S}, LayoutRow{"xc7200-epld", Layout::L3S},
    LayoutRow{"hc705k1-mcu", Layout::L3S}, LayoutRow{"xc73108-epld", Layout::L3S},
    LayoutRow{"97c100-mcu", Layout::L3S}, LayoutRow{"hc705l-mcu", Layout::L3S},
    LayoutRow{"hc705sr3-mcu", Layout::L3S}, LayoutRow{"hc711g5-mcu", Layout::L3S},
    LayoutRow{"cpld-xc9500", Layout::L3S}, LayoutRow{"hc705bd3-mcu", Layout::L3S},
    // L3-T
    LayoutRow{"cop8sa-mcu", Layout::L3T}, LayoutRow{"87c51-mcu", Layout::L3T, kNeedsProgram},
    LayoutRow{"cop87l-mcu", Layout::L3T}, LayoutRow{"87c196-mcu", Layout::L3T},
    LayoutRow{"mc68705-mcu", Layout::L3T}, LayoutRow{"psd3xx-periph", Layout::L3T},
    LayoutRow{"psd4xx-periph", Layout::L3T}, LayoutRow{"hc705c-mcu", Layout::L3T},
    LayoutRow{"mb7100-prom", Layout::L3T},
    // L3-F
    LayoutRow{"tms370-mcu", Layout::L3F}, LayoutRow{"pic12c5xx-mcu", Layout::L3F},
    LayoutRow{"nm95-eeprom", Layout::L3F},
    LayoutRow{"pz5032-cpld", Layout::L3F, kThreeLinesWritten},
    // L3-N
    LayoutRow{"upd71p301-mcu", Layout::L3N},
    // L4
    LayoutRow{"mc68701-mcu", Layout::L4, kNone, {0, 2}},
    LayoutRow{"hd63701-mcu", Layout::L4, kOptionPerMaker, {0, 4}},
    LayoutRow{"z86e40-mcu", Layout::L4, kOptionPerMaker | kSharedNewline, {0, 4}},
    LayoutRow{"8748-mcu", Layout::L4, kOptionPerMaker | kSharedNewline, {0, 4}},
    LayoutRow{"m34250-mcu", Layout::L4, kOptionPerMaker | kSharedNewline, {0, 4}},
    LayoutRow{"27c512-gang", Layout::L4, kSharedNewline, {0, 8}},
    // L3-R
    LayoutRow{"pic-17c75x", Layout::L3R}, LayoutRow{"pic16-mcu", Layout::L3R},
    // L4-3
    LayoutRow{"pic17c4x-mcu", Layout::L43, kOptionPerMaker, {0, 4}},
    LayoutRow{"87c751-mcu", Layout::L43, kOptionUnused | kNeedsProgram},
    // L4-S
    LayoutRow{"mcu-87c552", Layout::L4S},
    // L5
    LayoutRow{"eprom-32pin", Layout::L5, kNeedsProgram, {1, 4}},
    LayoutRow{"eprom16-40pin", Layout::L5, kNone, {0, 11}},
    LayoutRow{"eprom-27c512", Layout::L5, kSharedNewline, {0, 8}},
    LayoutRow{"tmp47p-mcu", Layout::L5, kSharedNewline | kNeedsProgram, {0, 8}},
    LayoutRow{"memory-card", Layout::L5, kNone, {0, 10}},
    // L5-Z
    LayoutRow{"flash-28f400", Layout::L5Z}, LayoutRow{"eeprom-28c256", Layout::L5Z},
    LayoutRow{"flash-29f1610", Layout::L5Z},
    // L5-W: the speed is taken back only when it is 0
    LayoutRow{"27c800-eprom", Layout::L5W, kNone, {0, 0}},
    LayoutRow{"27c160-eprom", Layout::L5W, kNone, {0, 0}},
    // L2
    LayoutRow{"dram-simm-test", Layout::L2, kNeedsProgram},
};

// The programs that remember one type per maker.
constexpr std::array<std::string_view, 59> kTypePerMaker = {
    "epm7128e-7160e", "epm7192e-7256e", "cpld-mach5",    "mcu-87c552",    "pic-17c75x",
    "mach-cpld",      "hc711-mcu",      "hc705b5-mcu",   "pic16-mcu",     "xc7200-epld",
    "hc705k1-mcu",    "mapl-pld",       "cop8sa-mcu",    "ep1810-epld",   "xc73108-epld",
    "87c51-mcu",      "pls105-fpls",    "gal22v10-pld",  "68hc811-mcu",   "st62t-mcu",
    "gal26cv12-pld",  "atf1500-cpld",   "cy7c370-cpld",  "pic17c4x-mcu",  "cy7c330-pld",
    "97c100-mcu",     "cop87l-mcu",     "epx780-cpld",   "87c751-mcu",    "hc705l-mcu",
    "87c196-mcu",     "8748-mcu",       "cy7c27x-prom",  "gal16v8-pld",   "mc68701-mcu",
    "gal20v8-pld",    "m34250-mcu",     "hc705sr3-mcu",  "peel22cv10",    "hd63701-mcu",
    "atf22v10-pld",   "palce16v8-pld",  "palce20v8-pld", "ep1210-epld",   "mc68705-mcu",
    "hc711g5-mcu",    "pml2852-pld",    "pml2552-pld",   "lsi3000-cpld",  "ep324-epld",
    "pls100-fpla",    "lsi2000-cpld",   "lsi1000-cpld",  "peel18cv8",     "plhs473-pla",
    "cy7c361-pld",    "pal16l8d-pal",   "ticpal16l8",    "phd48n22-pld",
};

using L = SettingsLine;

SettingsLayout preset(Layout layout) {
  SettingsLayout s;
  s.read_lines = {L::Io, L::Maker, L::Type};
  s.written_lines = s.read_lines;
  switch (layout) {
    case Layout::L3J:
      s.order = WriteOrder::SharedFirst;
      break;
    case Layout::L3P:
      break;
    case Layout::L3S:
      s.order = WriteOrder::SharedFirst;
      s.shared_newline = false;
      break;
    case Layout::L3T:
      s.shared_newline = false;
      break;
    case Layout::L3F:
      s.written_lines = {L::Io, L::Maker, L::Type, L::Zero};
      break;
    case Layout::L3N:
      s.shared_read = false;
      s.shared_written = false;
      break;
    case Layout::L4:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option};
      s.shared_newline = false;
      break;
    case Layout::L3R:
      s.serial_file = true;
      s.shared_newline = false;
      break;
    case Layout::L43:
      s.read_lines = {L::Io, L::Maker, L::Type, L::Option};
      s.shared_newline = false;
      break;
    case Layout::L4S:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Structure};
      s.lower_case_line = 3;
      s.shared_newline = false;
      break;
    case Layout::L5:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option, L::Structure};
      s.shared_newline = false;
      break;
    case Layout::L5Z:
      s.read_lines = {L::Io, L::Maker, L::Type, L::Unused, L::Structure};
      s.written_lines = {L::Io, L::Maker, L::Type, L::Zero, L::Structure};
      s.structure_range = {1, 5};
      break;
    case Layout::L5W:
      s.read_lines = s.written_lines = {L::Io, L::Maker, L::Type, L::Option, L::Structure};
      s.shared_newline = false;
      break;
    case Layout::L2:
      s.read_lines = s.written_lines = {L::Io, L::Maker};
      break;
  }
  return s;
}

void apply(SettingsLayout& s, const LayoutRow& row) {
  const std::uint16_t v = row.variation;
  s.option_range = row.option;
  if (v & kNoSharedRead) s.shared_read = false;
  if (v & kNoSharedWrite) s.shared_written = false;
  if (v & kSharedNewline) s.shared_newline = true;
  if (v & kNeedsProgram) s.shared_needs_program = true;
  if (v & kOptionPerMaker) s.option_per_maker = true;
  if (v & kThreeLinesWritten) s.written_lines.resize(3);
  if (v & kOptionUnused) s.read_lines.back() = L::Unused;
  if (v & kIgnoreSelection) s.selection = SelectionOnRead::Ignore;
  if (v & kTypeIntoFirstMaker) s.selection = SelectionOnRead::TypeIntoFirstMaker;
}

}  // namespace

std::optional<SettingsLayout> settings_layout_for(std::string_view deliverable) {
  const LayoutRow* row = catalog::find_deliverable_row<LayoutRow>(kRows, deliverable);
  if (!row) return std::nullopt;
  SettingsLayout layout = preset(row->layout);
  apply(layout, *row);
  layout.type_per_maker = std::find(kTypePerMaker.begin(), kTypePerMaker.end(), deliverable) !=
                          kTypePerMaker.end();
  return layout;
}

}  // namespace shell
