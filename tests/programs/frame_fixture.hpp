#pragma once
// A program run headless on the simulated programmer, in a fresh settings directory.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "platform/port_trace.hpp"
#include "backends/backend.hpp"
#include "programs/binding.hpp"
#include "programs/registry.hpp"
#include "shell/program.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"

namespace frame_test {

class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("frame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::optional<std::string> read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
  inline static int counter_ = 0;
};

// The test works in this directory while the object lives (typed file names land there).
struct InDirectory {
  explicit InDirectory(const std::filesystem::path& p) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~InDirectory() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

// A bus that hands every transfer on to another and keeps the value last written to each
// latch of the programmer at `base` (a select at base, the data at base + 2).
class Forwarding final : public platform::PortBus {
 public:
  Forwarding(platform::PortBus& to, std::uint16_t base, std::array<std::uint8_t, 256>& latches)
      : to_(to), base_(base), latches_(latches) {}
  void out(std::uint16_t port, std::uint8_t value) override {
    if (port == base_) selected_ = value;
    else if (port == base_ + 2 && selected_) latches_[*selected_] = value;
    to_.out(port, value);
  }
  std::uint8_t in(std::uint16_t port) override { return to_.in(port); }
  void out_direct(std::uint16_t port, std::uint8_t value) override {
    if (port == base_) selected_ = value;
    to_.out_direct(port, value);
  }
  bool programmer_present(std::uint16_t base) override { return to_.programmer_present(base); }
  platform::Clock& clock() override { return to_.clock(); }

 private:
  platform::PortBus& to_;
  std::uint16_t base_;
  std::array<std::uint8_t, 256>& latches_;
  std::optional<std::uint8_t> selected_;
};

// One headless run of a deliverable.
struct ProgramRun {
  explicit ProgramRun(const std::string& deliverable, std::uint16_t base = 0x2E0)
      : ProgramRun(programs::profile_for(deliverable), base) {}
  explicit ProgramRun(const shell::ProgramProfile* custom, std::uint16_t base = 0x2E0)
      : profile(custom),
        programmer(sim_config(custom, base)),
        trace(programmer) {
    machine.attach(&keys);
  }

  // The simulator as the program opens it: at the base, with the program's DAC offsets.
  static sim::SimConfig sim_config(const shell::ProgramProfile* profile, std::uint16_t base) {
    sim::SimConfig c;
    if (profile) c = backends::with_dac_offsets(c, profile->port.pins.voltages);
    c.base = base;
    return c;
  }

  shell::RunResult start(std::vector<std::string_view> args = {},
                         shell::BlockAllocator* allocator = nullptr) {
    if (args.empty()) args.push_back(profile->name);
    // A program that opens its own simulator is checked by it: any breach ends the run.
    if (opens_own_bus) environment.try_emplace("DEVPROG_SIM_BREACH", "stop");
    shell::ProgramEnvironment env;
    env.env = platform::environment_from(environment);
    env.settings_directory = dir.path();
    env.allocator = allocator;
    trace.set_recording(record_transfers);
    env.bus = opens_own_bus ? nullptr : &trace;
    env.open_bus = [this](const platform::EnvLookup& lookup, const shell::PortRequest& request) {
      shell::OpenedPort port = open_bus ? open_bus(lookup, request) : backends::open_program_port(lookup, request);
      if (!port) return port;
      own_bus = std::move(port.bus);
      own_trace = std::make_unique<platform::TracingPortBus>(*own_bus);
      own_trace->set_recording(record_transfers);
      own_base = request.base;
      port.bus = std::make_unique<Forwarding>(*own_trace, request.base, own_latches);
      return port;
    };
    program = std::make_unique<shell::Program>(*profile, machine, env);
    if (family)
      programs::bind(*program, family());
    else
      programs::bind(*program);
    if (before_run) before_run(*program);
    return program->run(args);
  }

  std::string row_text(int row, int first = 0, int last = 79) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  // The port transfers of the run (of the bus it opened itself, if it did); a test that
  // reads them sets record_transfers before the run.
  const std::vector<platform::PortTransfer>& transfers() const {
    if (!record_transfers) ADD_FAILURE() << "the run kept no port transfers: set record_transfers";
    return own_trace ? own_trace->transfers() : trace.transfers();
  }
  std::uint8_t attribute(int row, int column) const { return machine.screen_cell(row, column).attribute; }

  // Every latch as initio leaves it.
  void expect_latches_idle() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code;
    EXPECT_FALSE(programmer.led_on());
  }
  // The same after a success, which leaves the LED on.
  void expect_unpowered() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code;
  }

  const shell::ProgramProfile* profile;
  ScratchDir dir;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  platform::TracingPortBus trace;
  // The bus the program opened itself and its trace (null until it opens one); the
  // program holds only a forwarder, so both outlive its run.
  std::unique_ptr<platform::PortBus> own_bus;
  std::unique_ptr<platform::TracingPortBus> own_trace;
  std::uint16_t own_base = 0;
  std::array<std::uint8_t, 256> own_latches{};  // the value last written to each latch of that bus
  std::unique_ptr<shell::Program> program;
  // The family the run binds instead of the deliverable's (a family given rows of the test's own).
  std::function<std::unique_ptr<programs::Family>()> family;
  bool opens_own_bus = false;  // the program opens the simulator from its environment, as a user's run does
  bool record_transfers = false;  // on: the run keeps its port transfers (memory grows with every one)
  shell::PortOpener open_bus;  // how it opens it (empty: as the executables do)
  std::function<void(shell::Program&)> before_run;  // e.g. extra menu handlers
  std::map<std::string, std::string, std::less<>> environment;  // what the program's environment holds
};

// A row of a framed window from its left border to its right one: blanks between the two
// single-line borders, each text at its screen column.
inline std::string framed_row(int left, int right, const std::vector<std::pair<int, std::string>>& texts) {
  std::string row(std::size_t(right - left + 1), ' ');
  row.front() = row.back() = '\xB3';
  for (const auto& [column, text] : texts) row.replace(std::size_t(column - left), text.size(), text);
  return row;
}

// The text at (row, 41), the operation window's first column, over its own width.
inline bool shows(const ProgramRun& run, int row, const std::string& text) {
  return run.row_text(row, 41, 41 + int(text.size()) - 1) == text;
}

// Every supply and switch latch off after the run (the LED tells the last result).
// A run that opened its own simulator is judged by the last value it wrote to each
// latch (a latch never written is still 0).
inline void expect_supplies_off(const ProgramRun& run) {
  for (int code = 0xE5; code <= 0xF5; ++code)
    EXPECT_EQ(run.own_trace ? run.own_latches[std::size_t(code)] : run.programmer.latch(std::uint8_t(code)), 0x00)
        << code;
}

// The main buffer's first `count` cells filled when the keys reach this point (the DOS
// shell key, 1, does it).
inline void fill_buffer_here(ProgramRun& run, std::function<char(std::size_t)> cell, std::size_t count) {
  run.before_run = [cell, count](shell::Program& p) {
    p.set_menu(shell::MenuAction::DosShell, [cell, count](shell::Program& q) {
      for (std::size_t i = 0; i < count; ++i) q.buffers().main.WriteToBuffer(std::uint8_t(cell(i)), std::uint32_t(i));
    });
  };
  run.keys.text("1");
}


// Every buffer of a run and the checksum of its target zone, computed afresh.
struct RunState {
  std::vector<std::vector<std::uint8_t>> buffers;
  std::uint16_t checksum = 0;
  bool operator==(const RunState&) const = default;
};

inline RunState state_of(shell::Program& p) {
  RunState s;
  // The checksum first: the frame's checksum step may lay a header or pack a map.
  p.zones().change_flag = 1;
  p.target_zone().target_zone(1, p.zones(), p.buffers().main);
  s.checksum = p.zones().Checksum;
  auto bytes_of = [](const console::Buffer& b) {
    std::vector<std::uint8_t> v(b.BufferLength());
    for (std::uint32_t a = 0; a < v.size(); ++a) v[a] = std::uint8_t(b.ReadBuffer(a));
    return v;
  };
  shell::AllocatedBuffers& b = p.buffers();
  for (const console::Buffer* x : {&b.main, &b.second, &b.attribute}) s.buffers.push_back(bytes_of(*x));
  for (const console::Buffer& x : b.extra) s.buffers.push_back(bytes_of(x));
  return s;
}

// The DOS shell key, 1, pressed here: `prepare` (if any) runs, then the run's state is
// kept in `state`.
inline void keep_state_here(ProgramRun& run, RunState& state, std::function<void(shell::Program&)> prepare = {}) {
  run.before_run = [&state, prepare](shell::Program& p) {
    p.set_menu(shell::MenuAction::DosShell, [&state, prepare](shell::Program& q) {
      if (prepare) prepare(q);
      state = state_of(q);
    });
  };
  run.keys.text("1");
}

// `text` somewhere from (row, 41) down to row 22.
inline bool shows_below(const ProgramRun& run, int row, const std::string& text) {
  for (int r = row; r <= 22; ++r)
    if (run.row_text(r, 41, 79).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace frame_test
