#pragma once
// The gang EEPROM engine on the simulated programmer with eeprom-28c256's port layer,
// four parts of a type on the adaptor, a headless screen and a buffer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "eeprom_gang/engine.hpp"
#include "eeprom_gang/port_profile.hpp"
#include "eprom32_rig.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/eeprom_gang.hpp"

namespace eeprom_gang_test {

using eprom32_test::kBase;

// Maker and type index of a name in the tables.
inline std::pair<int, int> find_type(const char* maker, const char* name) {
  const auto makers = eeprom_gang::makers();
  for (std::size_t m = 0; m < makers.size(); ++m) {
    if (std::string_view(makers[m].name) != maker) continue;
    for (std::size_t t = 0; t < makers[m].types.size(); ++t)
      if (std::string_view(makers[m].types[t].name) == name) return {int(m), int(t)};
  }
  ADD_FAILURE() << maker << " " << name;
  return {0, 0};
}

struct Rig : device_rig::Rig {
  // The type by maker and name; the parts by a description of the simulated adaptor.
  Rig(const char* maker, const char* name, const std::string& chips)
      : device_rig::Rig("eeprom-28c256", {.part = chips,
                                          .port_profile = eeprom_gang::port_profile(),
                                          .record = true,
                                          .op = {},
                                          .buffer_size = 0x80000}),
        engine(*port, memory_screen::printed(console)) {
    const auto [m, t] = find_type(maker, name);
    choice = eeprom_gang::type_choice(m, t);
    EXPECT_TRUE(choice) << name;
    engine.type = [this] { return choice; };
  }

  void load(const std::vector<std::uint8_t>& bytes, std::uint32_t at = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }
  sim::chips::MemoryChip& chip(int s) { return *view->chip(s); }
  std::uint8_t cell(int s, std::uint32_t a) { return chip(s).cell(a); }
  std::size_t accesses() const { return platform::latch_accesses(trace().transfers(), kBase).size(); }
  // The values written to latch `code` since access `from`.
  std::vector<int> written(int code, std::size_t from = 0) const {
    std::vector<int> v;
    const auto all = platform::latch_accesses(trace().transfers(), kBase);
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write && all[i].code == code) v.push_back(all[i].value);
    return v;
  }
  std::vector<eprom32_test::TimedAccess> timed_accesses() const { return eprom32_test::timed_accesses(trace()); }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  bool idle() const { return eprom32_test::latches_idle(programmer); }
  eeprom_gang::SocketRecord& record() { return engine.record(); }

  eeprom_gang::GangEngine engine;
  std::optional<eeprom_gang::TypeChoice> choice;
  sim::chips::EepromGang* view = part_as<sim::chips::EepromGang>();
};

}  // namespace eeprom_gang_test
