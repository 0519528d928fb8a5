#pragma once
// An operation screen on a headless machine with scripted keys, the deliverable's port
// layer on the simulated programmer, and a device module whose operations answer
// scripted results and record what they were called with.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "operations/abort_poll.hpp"
#include "operations/sets.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "platform/port_trace.hpp"
#include "programs/registry.hpp"
#include "port/port.hpp"
#include "device/port_control.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"
#include "program_port.hpp"
#include "program_forms.hpp"

namespace ops_test {

using operations::Screen;
using device::Op;

inline platform::BiosKey k(char c) { return platform::key_for_char(std::uint8_t(c)); }
inline constexpr platform::BiosKey kEsc = platform::keys::Esc;
inline constexpr platform::BiosKey kCr = platform::keys::Enter;
inline const platform::BiosKey kLf{0x0A, 0x1C};

// The programmer control of the port layer; operations answer from a script.
class ScriptedModule final : public device::PortControl {
 public:
  struct Call {
    Op op;
    device::OpArgument argument;
  };

  explicit ScriptedModule(port::Port& port) : PortControl(port) {}

  std::uint16_t buttonhit() override {
    if (on_buttonhit) on_buttonhit();
    ++buttonhits;
    return PortControl::buttonhit();
  }
  int check_pac() override { return pac ? *pac : PortControl::check_pac(); }

  int operate(Op op, const device::OpArgument& argument) override {
    calls.push_back({op, argument});
    if (on_call) on_call(calls.back());
    if (answer) return answer(calls.back());
    auto& queue = results[op];
    if (queue.empty()) return 0;
    const int r = queue.front();
    queue.pop_front();
    return r;
  }
  std::uint32_t resultadr() const override { return failing ? failing() : failing_address; }
  void report_result(int row, int column, int code) override { reports.push_back({row, column, code}); }

  int read_begin(int part) override {
    read_parts.push_back(part);
    if (on_read_begin) on_read_begin();
    return read_begin_result;
  }
  int read_byte(std::uint32_t address) override {
    read_addresses.push_back(address);
    return device_byte ? device_byte(address) : 0xFF;
  }
  void read_end() override { ++read_ends; }

  // The calls of the device operations, the copies and the size read left out.
  std::vector<Call> operations() const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op != Op::ToWork && c.op != Op::FromWork && c.op != Op::SizeRead) out.push_back(c);
    return out;
  }
  void script(Op op, std::initializer_list<int> codes) { results[op].insert(results[op].end(), codes); }

  std::vector<Call> calls;
  std::map<Op, std::deque<int>> results;
  std::function<void(const Call&)> on_call;
  std::function<int(const Call&)> answer;  // replaces the script
  std::function<std::uint32_t()> failing;
  std::function<void()> on_buttonhit;
  int buttonhits = 0;
  std::optional<int> pac;
  std::uint32_t failing_address = 0x1234;
  struct Report {
    int row, column, code;
  };
  std::vector<Report> reports;
  int read_begin_result = 0;
  std::function<void()> on_read_begin;
  std::function<int(std::uint32_t)> device_byte;
  std::vector<int> read_parts;
  std::vector<std::uint32_t> read_addresses;
  int read_ends = 0;
};

struct BenchOptions {
  sim::SimConfig sim{};
  bool monochrome = false;
};

struct Bench {
  explicit Bench(std::string_view deliverable, BenchOptions options = {})
      : name(deliverable),
        console(machine, test_support::screen_profile_of(deliverable), {},
                console::ConsoleServices{}),
        programmer(options.sim),
        trace(programmer),
        port(program_port::make(deliverable, trace)),
        device(*port),
        desk(console, device, &port->checks),
        set(programs::family_for(deliverable)->operation_screens().value()) {
    machine.attach(&keys);
    port->io.set_base(0x2E0);
    auto& bios = machine.video_bios();
    bios.set_mode(bios.video_mode());
    if (options.monochrome) console.vid_bw = 1;
    console.get_video_mode();
    if (options.monochrome) console.apply_vid_bw();
    desk.PROGRAMMER = port->edition.PROGRAMMER;
    desk.current_zone = [this] { return zone; };
    desk.ReadBuffer = [this](std::uint32_t a) -> std::uint16_t { return a < buffer.size() ? buffer[a] : 0xFF; };
    desk.typno = [this] { return typno; };
    desk.target_zone = [this](int flag) { panel_refreshes.push_back(flag); };
    desk.stat_zone = [this] { ++status_redraws; };
  }
  ~Bench() { machine.attach(nullptr); }

  // Runs the screen until it returns, or until the key script has run out (the screen
  // is then waiting at a prompt): true when it returned.
  bool run(Screen screen) {
    try {
      EXPECT_TRUE(operations::run_screen(desk, set, screen)) << name;
      return true;
    } catch (const platform::KeysExhausted&) {
      return false;
    }
  }

  std::string text(int row, int column, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += char(machine.screen_cell(row, column + i).character);
    return s;
  }
  std::string row_text(int row, int first = 0, int last = 79) const { return text(row, first, last - first + 1); }
  std::uint8_t attr(int row, int column) const { return machine.screen_cell(row, column).attribute; }
  // The supplies, levels and switches as initio leaves them.
  void expect_latches_idle() const {
    for (int code = 0xE5; code <= 0xF6; ++code)
      if (code != 0xEF) {
        EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << std::hex << code;
      }
  }
  // Latch writes since the trace was last cleared, the LED latch left out.
  std::vector<platform::LatchAccess> writes_but_led() const {
    std::vector<platform::LatchAccess> out;
    for (const auto& a : platform::latch_accesses(trace.transfers(), 0x2E0))
      if (a.kind != platform::LatchAccess::Kind::Read && a.code != 0xF7) out.push_back(a);
    return out;
  }

  std::string name;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console;
  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  platform::TracingPortBus trace;
  std::unique_ptr<port::Port> port;
  ScriptedModule device;
  operations::Desk desk;
  operations::ScreenSet set;
  operations::Zone zone{0, 0xFF, 0};
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(0x10000, 0xFF);
  int typno = 0;
  std::vector<int> panel_refreshes;
  int status_redraws = 0;
};

}  // namespace ops_test
