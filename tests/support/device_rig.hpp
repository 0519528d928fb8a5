#pragma once
// The rig a device test drives its part on, for any program: the simulated programmer
// with the program's DAC offsets and the part a description names in its socket (the
// text DEVPROG_SIM_CHIP takes, made by the program's own family), the breach check, the
// program's port at 0x2E0, a headless machine and operator, the program's console in its
// video mode, and a buffer. Built in that order, torn down in reverse: a breach still in
// the programmer's log when the rig ends fails the test.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "breach_check.hpp"
#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/selection.hpp"
#include "gang_rig.hpp"
#include "platform/port_trace.hpp"
#include "platform/video.hpp"
#include "port/port.hpp"
#include "program_desk.hpp"
#include "program_port.hpp"
#include "programs/registry.hpp"
#include "sim/chip_model.hpp"
#include "sim/programmer.hpp"
#include "stretched_bus.hpp"

namespace device_rig {

inline constexpr std::uint16_t kBase = 0x2E0;

struct Options {
  // The part: "MODEL", "MODEL+FLAG...", or with `sockets` one description a socket.
  std::string part;
  // One description a socket position, TEXTOOL 1 first ("-": empty): "part:S1,S2,...".
  std::vector<std::string> sockets;
  // A part the test made itself, plugged in place of a description.
  std::unique_ptr<sim::ChipModel> model;
  // The type selected when the family makes the part.
  int maker = 0, type = 0;
  // Changes to the programmer's config, made after the program's DAC offsets.
  std::function<void(sim::SimConfig&)> configure;
  // The port layer; none: the program's.
  std::optional<port::PortProfile> port_profile;
  bool record = false;        // every port transfer recorded (trace())
  std::uint64_t stretch = 1;  // every wait the driver times lasts this many times as long
  program_desk::Operator op{.idle_polls = 1'000'000'000};
  bool init_pins = false;  // the pin drivers set to their idle levels
  std::size_t buffer_size = 0x10000;
  std::uint8_t fill = 0xFF;
  platform::FarPtr buffer_at{0x2000, 0};
};

// The description a rig's options name.
inline std::string description(const Options& options) {
  std::string text = options.part;
  for (std::size_t s = 0; s < options.sockets.size(); ++s) text += (s ? "," : ":") + options.sockets[s];
  return text;
}

// The part the program's family makes of `text` for the type, failing the test (and
// giving nothing) when it refuses it.
inline std::unique_ptr<sim::ChipModel> described_part(std::string_view program, std::string_view text,
                                                      int maker, int type) {
  std::unique_ptr<programs::Family> family = programs::family_for(program);
  if (!family) throw std::invalid_argument("no program named " + std::string(program));
  device::Selection selection;
  selection.mfgno = std::int16_t(maker);
  selection.typno = std::int16_t(type);
  std::string error;
  std::unique_ptr<sim::ChipModel> part = family->described_part(selection, text, error);
  if (!part) ADD_FAILURE() << program << " makes no part of \"" << text << "\": " << error;
  return part;
}

// Every latch from `first` to `last` back at 00h, as a driver leaves the programmer idle.
inline void expect_idle(const sim::SimulatedProgrammer& programmer, int first, int last) {
  for (int code = first; code <= last; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code;
}

class Rig {
 public:
  explicit Rig(std::string_view program, Options options = {})
      : programmer(config(program, options)),
        desk(program, options.op),
        machine(desk.machine),
        keys(desk.keys),
        console(desk.console),
        buffer(std::vector<std::uint8_t>(options.buffer_size, options.fill), options.buffer_at) {
    if (options.record) tracing_.emplace(programmer);
    platform::PortBus* bus = tracing_ ? static_cast<platform::PortBus*>(&*tracing_) : &programmer;
    if (options.stretch != 1) bus = &stretched_.emplace(*bus, options.stretch);
    port = std::make_unique<port::Port>(options.port_profile ? *options.port_profile : program_port::profile(program),
                                        *bus);
    port->io.set_base(kBase);
    std::unique_ptr<sim::ChipModel> part = std::move(options.model);
    const std::string text = description(options);
    if (!part && !text.empty()) part = described_part(program, text, options.maker, options.type);
    if (part) programmer.plug(std::move(part));
    if (options.init_pins) port->pins.initio();
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // The part in the socket as its model's type; null when it holds none of that type.
  template <class Part>
  Part* part_as() const {
    return dynamic_cast<Part*>(programmer.chip());
  }
  // The transfers recorded; only on a rig made with `record`.
  platform::TracingPortBus& trace() { return tracing_.value(); }
  const platform::TracingPortBus& trace() const { return tracing_.value(); }
  // The latch writes recorded from latch access `from` on, as (latch, value).
  std::vector<std::pair<std::uint8_t, std::uint8_t>> latch_writes(std::size_t from = 0) const {
    const std::vector<platform::LatchAccess> all = platform::latch_accesses(trace().transfers(), kBase);
    std::vector<std::pair<std::uint8_t, std::uint8_t>> writes;
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write) writes.emplace_back(all[i].code, all[i].value);
    return writes;
  }
  std::size_t latch_accesses() const { return platform::latch_accesses(trace().transfers(), kBase).size(); }
  // The breaches so far, taken from the log (the rig fails on any left in it).
  std::vector<sim::Breach> take_breaches() { return programmer.breaches().take(); }

  sim::SimulatedProgrammer programmer;

 private:
  breach_check::BreachCheck breaches_fail_{programmer};
  std::optional<platform::TracingPortBus> tracing_;
  std::optional<stretched_bus::StretchedBus> stretched_;

  static sim::SimConfig config(std::string_view program, const Options& options) {
    sim::SimConfig c = gang_rig::config(options.port_profile ? *options.port_profile : program_port::profile(program));
    c.base = kBase;
    if (options.configure) options.configure(c);
    return c;
  }

 public:
  std::unique_ptr<port::Port> port;
  program_desk::Desk desk;
  platform::Machine& machine;
  platform::HeadlessFrontEnd& keys;
  console::Console& console;
  console::Buffer buffer;
};

}  // namespace device_rig
