#include "mcs96/types.hpp"

#include <array>

namespace mcs96 {
namespace {

using mcu_eprom_family::McuRow;

// size: end + 1 - 2000h; vpp: the code itself (the Vpp table lists the three codes).
constexpr std::array<McuRow, 26> kTypes{{
    {"8795BH", 0x2000, 1, 0, 25, "-8798                   "},
    {"8796BH", 0x2000, 1, 0, 25, "-8796PGA/PLCC           "},
    {"8797BH", 0x2000, 1, 0, 25, "-8796PGA/PLCC           "},
    {"8797JF", 0x4000, 1, 0, 25, "-8796PGA/PLCC           "},
    {"8798", 0x2000, 2, 0, 25, "-8798                   "},
    {"87C196KB", 0x2000, 0, 0, 25, "-8796PGA/PLCC/87C196KC-Q"},
    {"87C196KC", 0x4000, 0, 0, 5, "-8796PGA/PLCC/87C196KC-Q"},
    {"87C196KQ", 0x3000, 0, 0, 25, "-87C196KR               "},
    {"87C196JQ", 0x3000, 0, 0, 25, "-87C196JR               "},
    {"87C196KR", 0x4000, 0, 0, 25, "-87C196KR               "},
    {"87C196JR", 0x4000, 0, 0, 25, "-87C196JR               "},
    {"87C198/87C194", 0x2000, 1, 0, 25, "-87C198/87C196KC-Q      "},
    {"87C196MC", 0x4000, 0, 0, 5, "-87C196MC/-Q            "},
    {"87C/L196KD", 0x8000, 0, 0, 5, "-8796PGA/PLCC/87C196KC-Q"},
    {"87C196KT", 0x8000, 0, 0, 25, "-87C196KR               "},
    {"87C196KS", 0x8000, 0, 0, 25, "-87C196KR               "},
    {"87C196NT", 0x8000, 0, 0, 25, "-87C196NT               "},
    {"87C196NQ", 0x8000, 0, 0, 25, "-87C196NT               "},
    {"8796JC", 0x3000, 1, 0, 25, "-8796PGA/PLCC           "},
    {"87C196MD", 0x4000, 0, 0, 5, "-87C196MC/-Q            "},
    {"87C196CA", 0x8000, 0, 0, 5, "-87C196CA-PL            "},
    {"87C196MH", 0x8000, 0, 0, 5, "-87C196MC/-Q            "},
    {"87C196JT", 0x8000, 0, 0, 25, "-87C196JR               "},
    {"87C196JV", 0xC000, 0, 0, 25, "-87C196JR               "},
    {"87C196CB", 0xE000, 0, 0, 25, "-87C196CB-PL            "},
    {},
}};
constexpr std::array<bool, 25> kUprom{false, false, false, false, false, false, true,  true,  true,
                                      true,  true,  false, true,  false, false, false, false, false,
                                      false, true,  true,  true,  false, false, false};
constexpr std::array<int, 25> kTypeClasses{0, 0, 0, 0, 0, 0, kUpromClass, kUpromClass, kUpromClass,
                                           kUpromClass, kUpromClass, 0, kUpromClass, 0, 0, 0, 0, 0,
                                           0, kUpromClass, kUpromClass, kUpromClass, 0, 0, 0};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{"INTEL", kTypes}}};
constexpr std::array<const char*, 3> kVppNames{"12.5V", "12.8V", "12.7V"};
constexpr std::array<std::uint16_t, 3> kVppCodes{125, 128, 127};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{125};

constexpr std::array<std::uint32_t, 25> kZoneStarts = [] {
  std::array<std::uint32_t, 25> starts{};
  starts.fill(kEpromStart);
  return starts;
}();

bool in_group_a(int type) { return type <= 5 || type == 11 || type == 18; }
bool nmos(int type) { return type <= 4 || type == 18; }

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vcc = {kVccNames, kVccCodes};
  t.zone_start = kEpromStart;
  t.zone_starts = kZoneStarts;
  t.type_classes = kTypeClasses;
  // Compare as verify: not the reserved windows, nor the high byte of the word at 2018h
  // (the buffer's byte stands in for it).
  t.compare_skips = [](int typno, std::uint32_t a) {
    const std::optional<Selected> s = select(typno);
    return !s || s->reserved(a) || a == 0x2019;
  };
  return t;
}

std::optional<Selected> select(int type) {
  if (type < 0 || type >= int(kTypes.size()) - 1) return std::nullopt;
  Selected s;
  s.type = type;
  s.row = &kTypes[std::size_t(type)];
  s.vpp = kVppCodes[s.row->vpp];
  s.uprom = kUprom[std::size_t(type)];
  s.pulses = s.row->pulse_limit;
  s.group_a = in_group_a(type);
  s.nmos_status = nmos(type);
  if (nmos(type)) {
    s.windows[0] = {0x201A, 0x201F};
    s.windows[1] = {0x2030, 0x207F};
    s.window_count = 2;
  } else if (type == 5 || type == 11) {
    s.windows[0] = {0x2040, 0x207F};
    s.window_count = 1;
  } else {
    s.windows[0] = {0x205E, 0x207F};
    s.window_count = 1;
  }
  return s;
}

}  // namespace mcs96
