// Every program of the suite, started with DEVPROG_SIM_CHIP unset, finds for every type
// of every maker the part its run puts in the simulated socket: a chip model, and on a
// gang adaptor a part in each of its four sockets; or the type is refused by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "catalog/list.hpp"
#include "platform/port_trace.hpp"
#include "frame_fixture.hpp"
#include "suite_docs.hpp"
#include "sim/chips/memory/eeprom_gang.hpp"
#include "sim/chips/memory/eprom16_gang.hpp"
#include "sim/chips/memory/eprom27_gang.hpp"
#include "sim/chips/memory/eprom32_gang.hpp"
#include "sim/chips/memory/eprom_split_gang.hpp"
#include "sim/chips/pld/gal22v10.hpp"
#include "sim/chips/pld/gal_gang.hpp"
#include "sim/chips/mcu/mcs48.hpp"
#include "sim/chips/mcu/mcs51.hpp"
#include "sim/chips/pld/palce_v8.hpp"
#include "sim/chips/pld/peel18cv8.hpp"
#include "sim/chips/pld/peel22cv10.hpp"
#include "sim/chips/mcu/upd75p.hpp"

namespace {

using frame_test::ProgramRun;

// The sockets of a gang adaptor that hold a part; nothing for a model of another kind.
template <class Gang>
std::optional<int> filled_sockets(const sim::ChipModel& model) {
  const auto* gang = dynamic_cast<const Gang*>(&model);
  if (!gang) return std::nullopt;
  int filled = 0;
  for (int s = 0; s < 4; ++s) {
    if constexpr (requires { gang->chip(s); })
      filled += gang->chip(s) != nullptr;
    else if constexpr (requires { gang->cells(s); })
      filled += gang->cells(s) != nullptr;
    else
      filled += gang->part(s) != nullptr;
  }
  return filled;
}

std::optional<int> gang_sockets(const sim::ChipModel& model) {
  using namespace sim::chips;
  for (const auto probe : {filled_sockets<Eprom32Gang>, filled_sockets<Eprom27Gang>, filled_sockets<Eprom16Gang>,
                           filled_sockets<EpromSplitGang>, filled_sockets<EepromGang>, filled_sockets<Upd75pGang>,
                           filled_sockets<Mcs48Gang>, filled_sockets<Mcs51Gang>, filled_sockets<GalGang>,
                           filled_sockets<Gal22v10Gang>, filled_sockets<PalceV8Gang>, filled_sockets<Peel22cv10Gang>,
                           filled_sockets<Peel18cv8Gang>})
    if (const std::optional<int> n = probe(model)) return n;
  return std::nullopt;
}

// The name of a type, blanks at its end taken off.
std::string trimmed(const char* name) {
  std::string n = name ? name : "";
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

// A type with no simulated part is refused by name on the simulator: every operation
// answers these lines before it sets a level, and a document lists the name (its family's
// guide, as the README and the simulator manual are read too). A type
// without programming data is refused by name on any programmer.
constexpr std::string_view kNoPart = "No simulated part for", kNoData = "No programming data for";

const std::string& docs_text() {
  static const std::string text = [] {
    std::string all;
    for (const suite_docs::Doc& doc : suite_docs::user_docs()) all += doc.text + "\n";
    return all;
  }();
  return text;
}

// Types the guides list as refused: every operation answers this text (none: the type
// menu refuses the row), the socket may stay empty.
struct Refused {
  std::string_view program;
  int maker, type;
  std::string_view text;
};
constexpr Refused kRefused[] = {
    {"eprom-32pin", 4, 2, "Type setting out of its table !"},
    {"tmp47p20x-mcu", 0, 0, "Type size not known: refused"},
    {"tmp47p20x-mcu", 0, 1, "Type size not known: refused"},
    {"upd75p-mcu", 0, 24, ""},
};

// The sockets a type uses where its adaptor has four but the type fewer.
struct FewerSockets {
  std::string_view program;
  int first_type, last_type, sockets;
};
constexpr FewerSockets kFewer[] = {
    {"gal26cv12-pld", 0, 99, 1},  // one socket
    {"upd75p-mcu", 9, 12, 1},     // group B
};

int sockets_used(std::string_view program, int type) {
  for (const FewerSockets& f : kFewer)
    if (f.program == program && type >= f.first_type && type <= f.last_type) return f.sockets;
  return 4;
}

const Refused* refusal(std::string_view program, int maker, int type) {
  for (const Refused& r : kRefused)
    if (r.program == program && r.maker == maker && r.type == type) return &r;
  return nullptr;
}

// The screen holds the text somewhere.
bool on_screen(const ProgramRun& run, std::string_view text) {
  for (int row = 0; row < 25; ++row)
    if (run.row_text(row).find(text) != std::string::npos) return true;
  return false;
}

// The blank check of the selected type, answered Y: what it shows.
void blank_check(ProgramRun& run) {
  const shell::Program::MenuHandler blank = run.program->menu(shell::MenuAction::Blank);
  if (!blank) return;
  run.keys.text("Y");
  try {
    blank(*run.program);
  } catch (const platform::KeysExhausted&) {
  }
}

// What each type of a program lacks in its socket ("" for none).
struct Socketless {
  std::string program;
  int maker, type;
  std::string name, missing;
};

std::vector<Socketless> socketless_types(std::string_view deliverable) {
  ProgramRun run{std::string(deliverable)};
  sim::ChipFactory socket_part;
  run.opens_own_bus = true;
  run.open_bus = [&socket_part](const platform::EnvLookup& env, const shell::PortRequest& request) {
    socket_part = request.chip_factory;
    return backends::open_program_port(env, request);
  };
  std::vector<Socketless> missing;
  const shell::RunResult started = [&run] {
    try {
      return run.start();
    } catch (const platform::KeysExhausted&) {
      return shell::RunResult{};
    }
  }();
  if (started.end == shell::RunEnd::Refused || !socket_part) {
    missing.push_back({std::string(deliverable), 0, 0, "", "no simulated programmer: " + started.message});
    return missing;
  }
  shell::Program& p = *run.program;
  const device::MakerTypeTables* tables = p.device_selection().tables();
  const std::vector<int> counts = p.device_selection().type_counts();
  for (int maker = 0; maker < int(counts.size()); ++maker)
    for (int type = 0; type < counts[std::size_t(maker)]; ++type) {
      p.selection().mfgno = maker;
      p.selection().typno = type;
      if (!p.device_selection().type_setup()) continue;  // a row that cannot be selected
      p.replug_simulated_part();
      const std::string maker_name = trimmed(tables ? tables->maker_name(maker) : "");
      const std::string name = trimmed(tables ? tables->type_name(maker, type) : "");
      std::string why;
      if (const Refused* r = refusal(deliverable, maker, type)) {
        if (r->text.empty()) continue;
        blank_check(run);
        if (!on_screen(run, r->text)) why = "not refused with \"" + std::string(r->text) + "\"";
        frame_test::expect_supplies_off(run);
      } else if (std::string error; const std::unique_ptr<sim::ChipModel> part = socket_part("", error)) {
        if (const std::optional<int> n = gang_sockets(*part); n && *n != sockets_used(deliverable, type))
          why = std::to_string(*n) + " of " + std::to_string(sockets_used(deliverable, type)) + " sockets filled";
      } else {
        blank_check(run);
        const bool no_part = on_screen(run, kNoPart);
        if (!(no_part || on_screen(run, kNoData)) || !on_screen(run, name + ":"))
          why = "an empty socket without the refusal by name" + (error.empty() ? "" : ": " + error);
        else if (no_part && docs_text().find("\"" + name + "\"") == std::string::npos)
          why = "refused, but no guide lists \"" + name + "\"";
        frame_test::expect_supplies_off(run);
      }
      if (!why.empty()) missing.push_back({std::string(deliverable), maker, type, maker_name + " " + name, why});
    }
  return missing;
}

TEST(DefaultSockets, EveryTypeOfEveryProgramFindsItsPartInTheSocket) {
  int programs = 0;
  for (const std::string_view name : catalog::kDeliverables) {
    if (!programs::profile_for(name)) continue;
    ++programs;
    for (const Socketless& s : socketless_types(name))
      ADD_FAILURE() << s.program << " maker " << s.maker << " type " << s.type << " (" << s.name << "): " << s.missing;
  }
  EXPECT_EQ(programs, 103);
}

// A type without a simulated part, opened as a user's run opens the simulator: every
// operation screen names the refusal at its place and switches no level and no supply
// onto a pin (the enable latches E8h to EFh stay 0).
TEST(DefaultSockets, ATypeWithoutASimulatedPartIsRefusedByNameBeforeAnyLevelIsSet) {
  struct Held {
    std::unique_ptr<platform::PortBus> simulator;
    platform::TracingPortBus* trace = nullptr;
    std::uint16_t base = 0;
  };
  const struct {
    std::string_view program, select, name;
    std::vector<std::pair<std::string_view, std::pair<int, int>>> screens;  // keys, (row, column)
  } cases[] = {
      {"eeprom-28c256", "M00\r\rT00\r\r", "2817A:",  // AMD 2817A: data, no part
       {{"PY", {16, 1}}, {"AY", {15, 1}}, {"VY", {12, 41}}, {"BY", {12, 41}}, {"R1", {12, 41}}, {"C1", {12, 41}},
        {"D1", {12, 41}}}},
      {"eprom-27c512", "M04\r\rT00\r\r", "CY7C261:",
       {{"PY", {12, 41}}, {"AY", {12, 41}}, {"VY", {12, 41}}, {"BY", {12, 41}}, {"R1", {12, 41}}, {"C1", {12, 41}},
        {"D1", {12, 41}}, {"HY", {12, 41}}}},
  };
  for (const auto& c : cases)
    for (const auto& [keys, at] : c.screens) {
      SCOPED_TRACE(std::string(c.program) + " " + std::string(keys));
      Held held;
      ProgramRun run{std::string(c.program)};
      run.opens_own_bus = true;
      run.open_bus = [&held](const platform::EnvLookup& env, const shell::PortRequest& request) {
        shell::OpenedPort port = backends::open_program_port(env, request);
        held.simulator = std::move(port.bus);
        auto trace = std::make_unique<platform::TracingPortBus>(*held.simulator);
        held.trace = trace.get();
        held.base = request.base;
        port.bus = std::move(trace);
        return port;
      };
      run.keys.text(std::string(c.select) + std::string(keys));
      EXPECT_THROW(run.start(), platform::KeysExhausted);
      const auto [row, column] = at;
      EXPECT_EQ(run.row_text(row, column, column + int(kNoPart.size()) - 1), kNoPart);
      EXPECT_EQ(run.row_text(row + 1, column, column + int(c.name.size()) - 1), c.name);
      ASSERT_TRUE(held.trace);
      int levels = 0;
      for (const platform::LatchAccess& a : platform::latch_accesses(held.trace->transfers(), held.base))
        levels += a.kind == platform::LatchAccess::Kind::Write && a.code >= 0xE8 && a.code <= 0xEF && a.value != 0;
      EXPECT_EQ(levels, 0) << "a level or the supply was switched onto a pin";
    }
}

}  // namespace
