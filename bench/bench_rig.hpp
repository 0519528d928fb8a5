#pragma once
// The bench a device benchmark runs on: the simulated programmer with its part in the
// socket and the deliverable's port at 0x2E0; with a screen, also a headless machine and
// the deliverable's console in its video mode. Built in that order, torn down in reverse.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/screen_profile.hpp"
#include "gang_rig.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "port/port.hpp"
#include "program_desk.hpp"
#include "program_port.hpp"
#include "program_forms.hpp"
#include "shell/console_key_input.hpp"
#include "sim/programmer.hpp"

namespace bench_rig {

// The programmer's config with the deliverable's DAC offsets; the plain config for a
// deliverable without pin drivers.
inline sim::SimConfig dac_offsets(std::string_view deliverable) {
  return gang_rig::config(program_port::profile(deliverable));
}

// The headless operator in front of the console.
struct Screen {
  long idle_polls = platform::HeadlessFrontEnd::kDefaultIdlePolls;
  std::string_view typed;  // keys waiting in the script
  bool operator_keys = false;  // the port's operator checks read the console's keys
};

struct Options {
  sim::SimConfig config{};
  std::optional<Screen> screen;  // none: the driver runs on the port alone
  bool init_pins = false;        // the pin drivers set to their idle levels
};

inline const Options kScreen{.screen = Screen{}};

// Seeded bytes, drawn from `random`.
inline std::vector<std::uint8_t> random_bytes(std::size_t n, std::mt19937& random) {
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = std::uint8_t(random());
  return bytes;
}

inline std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::mt19937 random(1);
  return random_bytes(n, random);
}

// Fuse-map characters '1' and '0', drawn from `random`.
inline std::vector<std::uint8_t> random_fuses(std::size_t n, std::mt19937& random) {
  std::vector<std::uint8_t> fuses(n);
  for (auto& f : fuses) f = std::uint8_t(random() & 1 ? '1' : '0');
  return fuses;
}

// A socket of the type a case picks, and the pulse time its first part took.
struct PickedSocket {
  std::unique_ptr<sim::ChipModel> socket;
  std::function<std::uint64_t()> pulse_ns;
};

template <class Socket>
PickedSocket picked(std::unique_ptr<Socket> socket) {
  const Socket* held = socket.get();
  return {std::move(socket), [held] { return held->chip(0)->pulse_ns(); }};
}

// Part: the model plugged in; the rig keeps a reference of its own type.
template <class Part>
class Rig {
 public:
  Rig(std::string_view deliverable, std::unique_ptr<Part> chip, const Options& options = {})
      : programmer(options.config), part(plugged(programmer, std::move(chip))) {
    if (options.screen)
      desk_.emplace(deliverable, program_desk::Operator{options.screen->idle_polls, options.screen->typed});
    port_ = program_port::make(deliverable, programmer);
    port_->io.set_base(0x2E0);
    if (options.init_pins) port_->pins.initio();
    if (options.screen && options.screen->operator_keys) {
      key_input_.emplace(desk_->console);
      port_->checks.set_keys(&*key_input_);
    }
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  sim::SimulatedProgrammer programmer;
  Part& part;

  port::Port& port() { return *port_; }
  // Only on a rig with a screen.
  console::Console& console() { return desk_.value().console; }
  platform::HeadlessFrontEnd& keys() { return desk_.value().keys; }
  platform::Machine& machine() { return desk_.value().machine; }

 private:
  static Part& plugged(sim::SimulatedProgrammer& programmer, std::unique_ptr<Part> chip) {
    if (!chip) throw std::invalid_argument("no part to plug in");
    Part& held = *chip;
    programmer.plug(std::move(chip));
    return held;
  }

  std::optional<program_desk::Desk> desk_;
  std::unique_ptr<port::Port> port_;
  std::optional<shell::ConsoleKeyInput> key_input_;
};

}  // namespace bench_rig
