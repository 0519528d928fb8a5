#pragma once
// A card engine on the simulated memory-card adaptor with a card of a given kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/backend.hpp"
#include "breach_check.hpp"
#include "console/buffer.hpp"
#include "console/console.hpp"
#include "eprom32_rig.hpp"
#include "memory_card/engine.hpp"
#include "memory_card/port_profile.hpp"
#include "memory_card/types.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "port/pin_driver_profile.hpp"
#include "port/port.hpp"
#include "sim/chips/memory/memory_card.hpp"
#include "sim/programmer.hpp"
#include "program_forms.hpp"

namespace memory_card_test {

struct CardRig {
  explicit CardRig(const std::string& card, std::uint32_t buffer_bytes = 0x100000)
      : programmer(backends::with_dac_offsets({}, memory_card::port_profile().pins.voltages)),
        console(machine, test_support::screen_profile_of("memory-card")),
        port(std::make_unique<port::Port>(memory_card::port_profile(), programmer)),
        buffer(std::vector<std::uint8_t>(buffer_bytes, 0xFF), {0x2000, 0}),
        attribute(std::vector<std::uint8_t>(memory_card::kAttributeBufferSize, 0xFF), {0x6000, 0}),
        engine(*port, {[this](int row, int column, const char* format, std::uint32_t value) {
                         char text[16];
                         std::snprintf(text, sizeof text, format, static_cast<unsigned long>(value));
                         shown.push_back(text);
                         (void)row, (void)column;
                       },
                       nullptr}) {
    machine.attach(&keys);
    console.get_video_mode();
    port->io.set_base(eprom32_test::kBase);
    std::string error;
    auto part = sim::chips::make_memory_card(card, error);
    EXPECT_TRUE(part) << card << ": " << error;
    view = part.get();
    programmer.plug(std::move(part));
    port->pins.initio();
  }
  ~CardRig() { machine.attach(nullptr); }

  // The row of maker m, type t.
  const memory_card::CardRow& row(int m, int t) const { return *tables.tables().row(m, t); }
  // ESC waiting at the next poll of the keyboard.
  void press_esc() {
    script.keys = {0x1B};
    port->checks.set_keys(&script);
  }
  void load(std::uint32_t at, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  eprom32_test::ScriptKeys script;
  console::Console console;
  std::unique_ptr<port::Port> port;
  console::Buffer buffer, attribute;
  memory_card::CardTables tables;
  std::vector<std::string> shown;
  memory_card::CardEngine engine;
  sim::chips::MemoryCard* view = nullptr;
};

// Makers by index.
inline constexpr int kAmd = 0, kEpson = 1, kFuji = 2, kFujitsu = 3, kIntel = 4, kMitsubishi = 5, kCarry = 14;

}  // namespace memory_card_test
