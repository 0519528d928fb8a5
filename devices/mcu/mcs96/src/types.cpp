#include "mcs96/types.hpp"

#include <array>

namespace mcs96 {
namespace {

using mcu_eprom_family::McuRow;

// The type groups of two parts each: one row, two names.
constexpr McuRow kBhPga{.name = nullptr, .size = 0x2000, .vpp = 1, .vcc = 0, .pulse_limit = 25, .adaptor = "-8796PGA/PLCC           "};
constexpr McuRow kMc{.name = nullptr, .size = 0x4000, .vpp = 0, .vcc = 0, .pulse_limit = 5, .adaptor = "-87C196MC/-Q            "};
constexpr McuRow kKr32K{.name = nullptr, .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196KR               "};
constexpr McuRow kNt{.name = nullptr, .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196NT               "};
using device::named;

// size: end + 1 - 2000h; vpp: the index of the level (the Vpp table lists the three codes).
constexpr std::array<McuRow, 26> kTypes{{
    {.name = "8795BH", .size = 0x2000, .vpp = 1, .vcc = 0, .pulse_limit = 25, .adaptor = "-8798                   "},
    named(kBhPga, "8796BH"),
    named(kBhPga, "8797BH"),
    {.name = "8797JF", .size = 0x4000, .vpp = 1, .vcc = 0, .pulse_limit = 25, .adaptor = "-8796PGA/PLCC           "},
    {.name = "8798", .size = 0x2000, .vpp = 2, .vcc = 0, .pulse_limit = 25, .adaptor = "-8798                   "},
    {.name = "87C196KB", .size = 0x2000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-8796PGA/PLCC/87C196KC-Q"},
    {.name = "87C196KC", .size = 0x4000, .vpp = 0, .vcc = 0, .pulse_limit = 5, .adaptor = "-8796PGA/PLCC/87C196KC-Q"},
    {.name = "87C196KQ", .size = 0x3000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196KR               "},
    {.name = "87C196JQ", .size = 0x3000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196JR               "},
    {.name = "87C196KR", .size = 0x4000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196KR               "},
    {.name = "87C196JR", .size = 0x4000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196JR               "},
    {.name = "87C198/87C194", .size = 0x2000, .vpp = 1, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C198/87C196KC-Q      "},
    named(kMc, "87C196MC"),
    {.name = "87C/L196KD", .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 5, .adaptor = "-8796PGA/PLCC/87C196KC-Q"},
    named(kKr32K, "87C196KT"),
    named(kKr32K, "87C196KS"),
    named(kNt, "87C196NT"),
    named(kNt, "87C196NQ"),
    {.name = "8796JC", .size = 0x3000, .vpp = 1, .vcc = 0, .pulse_limit = 25, .adaptor = "-8796PGA/PLCC           "},
    named(kMc, "87C196MD"),
    {.name = "87C196CA", .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 5, .adaptor = "-87C196CA-PL            "},
    {.name = "87C196MH", .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 5, .adaptor = "-87C196MC/-Q            "},
    {.name = "87C196JT", .size = 0x8000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196JR               "},
    {.name = "87C196JV", .size = 0xC000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196JR               "},
    {.name = "87C196CB", .size = 0xE000, .vpp = 0, .vcc = 0, .pulse_limit = 25, .adaptor = "-87C196CB-PL            "},
    {},
}};
constexpr std::array<bool, 25> kUprom{false, false, false, false, false, false, true,  true,  true,
                                      true,  true,  false, true,  false, false, false, false, false,
                                      false, true,  true,  true,  false, false, false};
constexpr std::array<int, 25> kTypeClasses{0, 0, 0, 0, 0, 0, kUpromClass, kUpromClass, kUpromClass,
                                           kUpromClass, kUpromClass, 0, kUpromClass, 0, 0, 0, 0, 0,
                                           0, kUpromClass, kUpromClass, kUpromClass, 0, 0, 0};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "INTEL", .types = kTypes}}};
constexpr std::array<const char*, 3> kVppNames{"12.5V", "12.8V", "12.7V"};
constexpr std::array<std::uint16_t, 3> kVppCodes{125, 128, 127};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{125};

constexpr std::array<std::uint32_t, 25> kZoneStarts = [] {
  std::array<std::uint32_t, 25> starts{};
  starts.fill(kEpromStart);
  return starts;
}();

// A row's EPROM: whole 16-bit words from 2000h, inside the buffer; its pulse train one
// the module gives (25 pulses, or 5).
constexpr device::RowRule<McuRow> kRules[] = {
    {"EPROM not whole words from 2000h inside the buffer",
     [](const McuRow& r) { return r.size > 0 && r.size % 2 == 0 && r.size <= kBufferLength - kEpromStart; }},
    {"pulse train neither 25 nor 5 pulses", [](const McuRow& r) { return r.pulse_limit == 25 || r.pulse_limit == 5; }},
    {"no adaptor", [](const McuRow& r) { return r.adaptor && *r.adaptor; }},
};
// 12.8 V: the programming level of the 8795BH class, the highest of the family's.
constexpr int kVppLimitMv = 12800;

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
  t.vpp_limit_mv = kVppLimitMv;
  t.rules = kRules;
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
