/*
 * Joins a simulated adaptor and card, chosen by the card string, to a card engine that tests call
 * directly. Tests load the main or attribute buffer, take a row from the tables and pass both to
 * the engine, then inspect the simulated card through view. Progress text that the engine displays
 * is collected in shown, and a queued ESC reaches the engine through the port's key checks.
 */
#pragma once
// A card engine on the simulated memory-card adaptor with a card of a given kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "eprom32_rig.hpp"
#include "memory_card/engine.hpp"
#include "memory_card/port_profile.hpp"
#include "memory_card/types.hpp"
#include "port/pin_driver_profile.hpp"
#include "sim/chips/memory/memory_card.hpp"

namespace memory_card_test {

struct CardRig : device_rig::Rig {
  explicit CardRig(const std::string& card, std::uint32_t buffer_bytes = 0x100000)
      : device_rig::Rig("memory-card", {.part = card,
                                        .port_profile = memory_card::port_profile(),
                                        .op = {},
                                        .init_pins = true,
                                        .buffer_size = buffer_bytes}),
        attribute(std::vector<std::uint8_t>(memory_card::kAttributeBufferSize, 0xFF), {0x6000, 0}),
        engine(*port, {[this](int row, int column, const char* format, std::uint32_t value) {
                         char text[16];
                         // The value is widened to unsigned long, so the engine's format must use
                         // a long conversion such as %lX.
                         std::snprintf(text, sizeof text, format, static_cast<unsigned long>(value));
                         shown.push_back(text);
                         (void)row, (void)column;
                       },
                       nullptr}) {}

  // The row of maker m, type t.
  const memory_card::CardRow& row(int m, int t) const { return *tables.tables().row(m, t); }
  // ESC waiting at the next poll of the keyboard.
  void press_esc() {
    // The port is given the address of script, so the keys live in the rig and not in a local
    // variable.
    script.keys = {0x1B};
    port->checks.set_keys(&script);
  }
  void load(std::uint32_t at, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }

  eprom32_test::ScriptKeys script;
  console::Buffer attribute;
  memory_card::CardTables tables;
  // Declared before engine, so it exists before the callback can run and outlives the engine that
  // holds the callback.
  std::vector<std::string> shown;
  memory_card::CardEngine engine;
  sim::chips::MemoryCard* view = part_as<sim::chips::MemoryCard>();
};

// Makers by index.
inline constexpr int kAmd = 0, kEpson = 1, kFuji = 2, kFujitsu = 3, kIntel = 4, kMitsubishi = 5, kCarry = 14;

}  // namespace memory_card_test
