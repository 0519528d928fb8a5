// The PIC serial engine's 14-bit column on simulated PIC16 parts of three socket
// layouts: program words, IDs and the configuration word, the data EEPROM of the
// PIC16C84, its self-timed writes and erase, the tries and over-programming.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "pic16/port_profile.hpp"
#include "pic_serial/engine.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"

namespace {

using pic_serial::SerialEngine;
using port::DelayId;
using port::LatchLine;
using port::ttl_pin;

// The lines of a layout: serial clock and data, the VCC enable, the VPP pin's TTL and
// VOP-enable bits.
struct Layout {
  int clock_pin, data_pin;
  LatchLine vcc_enable, vpp_ttl, vpp_enable;
  int writes_per_level;
};
const Layout kLayout18{27, 28, {0xEE, 0x08}, {0xE0, 0x10}, {0xE8, 0x10}, 3};
const Layout kLayout30{33, 34, {0xED, 0x40}, {0xE0, 0x20}, {0xE8, 0x20}, 1};
const Layout kLayout40{39, 40, {0xEE, 0x04}, {0xE2, 0x80}, {0xEA, 0x80}, 1};

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, const Layout& l)
      : device_rig::Rig("pic16-mcu", {.part = chip, .port_profile = pic16::port_profile()}), layout(l) {
    pic_serial::CorePolicy policy = pic_serial::fourteen_bit_policy(part->part().eeprom);
    policy.writes_per_level = l.writes_per_level;
    engine = std::make_unique<SerialEngine>(
        *port,
        pic_serial::SerialLines{.clock = {ttl_pin(l.clock_pin)}, .data = {ttl_pin(l.data_pin)}, .data_in = ttl_pin(l.data_pin)},
        policy);
  }
  // VCC and VOP set, 1 ms, VDD on, 200 ms, VPP on, 200 ms: the counter on word 0.
  void power_on() {
    engine->lines_low();
    port->pins.setvcc(125);
    port->pins.setvop(125);
    port->delays.waitms(1);
    port->lines.raise(layout.vcc_enable);
    port->delays.waitms(200);
    port->lines.raise(layout.vpp_ttl);
    port->lines.raise(layout.vpp_enable);
    port->delays.waitms(200);
  }
  void power_off() {
    port->delays.waitms(1);
    port->lines.lower(layout.vpp_ttl);
    port->lines.lower(layout.vpp_enable);
    port->delays.waitms(100);
    port->pins.disvcc();
    port->delays.waitms(100);
    port->pins.setvop(0);
    port->pins.setvcc(0);
    port->delays.waitms(500);
    port->pins.initio();
  }
  pic_serial::PulseUnit unit() {
    return [this] { port->delays.run(DelayId::dly01m); };
  }

  Layout layout;
  sim::chips::Pic16SerialChip* part = part_as<sim::chips::Pic16SerialChip>();
  std::unique_ptr<SerialEngine> engine;
};

// Words, then the IDs after load configuration and the configuration word 7 increments
// on (10 pulses, no reads), read back in a second power cycle; every layout.
TEST(PicSerialFourteenBit, WordsIdsAndConfigurationProgramAndReadBackOnEveryLayout) {
  struct Case {
    const char* chip;
    const Layout* layout;
  };
  for (const Case& c : {Case{"pic16c84", &kLayout18}, Case{"pic16c73", &kLayout30}, Case{"pic16c74", &kLayout40}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, *c.layout);
    std::mt19937 random(7);
    std::vector<std::uint16_t> words(64);
    for (auto& w : words) w = std::uint16_t(random() & 0x3FFF);
    r.power_on();
    for (std::uint16_t w : words) {
      const pic_serial::WordResult result = r.engine->program_word(w, r.unit());
      EXPECT_TRUE(result.programmed);
      EXPECT_EQ(result.tries, 1);
      r.engine->increment();
    }
    r.engine->load_configuration();
    for (std::uint16_t id : {0x01, 0x22, 0x43, 0x7F}) {
      EXPECT_TRUE(r.engine->program_word(std::uint16_t(id | 0x3F80), r.unit(), 0x7F).programmed);
      r.engine->increment();
    }
    r.engine->increment(3);
    r.engine->load(0x3FF9);
    for (int i = 0; i < 10; ++i) r.engine->pulse(1, r.unit());
    EXPECT_EQ(r.engine->read(), 0x3FF9);
    r.power_off();
    EXPECT_FALSE(r.part->programming_mode());

    r.power_on();
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_TRUE(r.engine->verify_word(words[i], 0x3FFF)) << i;
      r.engine->increment();
    }
    EXPECT_TRUE(r.engine->blank_word(0x3FFF)) << "the first word not programmed";
    r.engine->load_configuration();
    EXPECT_EQ(r.engine->read() & 0x7F, 0x01);
    r.engine->increment(7);
    EXPECT_EQ(r.engine->read(), 0x3FF9);
    r.power_off();
    for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(r.part->word(std::uint32_t(i)), words[i]) << i;
    EXPECT_EQ(r.part->word(0x2003), 0x3FFF);
  }
}

// An EPROM word that takes the 25th try gets 75 units of over-programming after a new
// load; one that takes at once 3 units, as the part measures the last pulse.
TEST(PicSerialFourteenBit, OverProgrammingIsThreeUnitsForEveryTry) {
  struct Case {
    const char* chip;
    int tries, units;
  };
  for (const Case& c : {Case{"pic16c74", 1, 3}, Case{"pic16c74+pulses=25", 25, 75}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, kLayout40);
    r.power_on();
    const pic_serial::WordResult result = r.engine->program_word(0x0000, r.unit());
    r.power_off();
    EXPECT_TRUE(result.programmed);
    EXPECT_EQ(result.tries, c.tries);
    EXPECT_EQ(r.part->pulses_ended(), c.tries + 1);
    // The unit waits and the frame of end programming.
    EXPECT_NEAR(double(r.part->last_pulse_ns()) / 100'000.0, c.units, 0.5);
  }
  Rig stuck("pic16c74+stuck=0.3", kLayout40);
  stuck.power_on();
  const pic_serial::WordResult failed = stuck.engine->program_word(0x0000, stuck.unit());
  stuck.power_off();
  EXPECT_FALSE(failed.programmed);
  EXPECT_EQ(failed.tries, 25);
  EXPECT_EQ(stuck.part->pulses_ended(), 25) << "no over-programming after the last try failed";
}

// The PIC16C84 writes itself in 10 ms after begin programming, with no end programming;
// its data EEPROM takes load data memory; commands 1 and 7 before begin programming
// erase the whole part; a protected part reads 0000h.
TEST(PicSerialFourteenBit, ThePic16c84WritesItselfAndErasesWithStepsOneAndSeven) {
  Rig r("pic16c84+secured", kLayout18);
  r.power_on();
  EXPECT_EQ(r.engine->read(), 0x0000) << "protected";
  r.engine->load_configuration();
  r.engine->increment(7);
  r.engine->command(pic_serial::Command::EraseStepA);
  r.engine->command(pic_serial::Command::EraseStepB);
  r.engine->pulse(0, r.unit());
  r.engine->command(pic_serial::Command::EraseStepA);
  r.engine->command(pic_serial::Command::EraseStepB);
  r.power_off();
  EXPECT_EQ(r.part->configuration(), 0x3FFF);

  r.power_on();
  EXPECT_TRUE(r.engine->program_word(0x1234, r.unit()).programmed);
  r.engine->increment();
  for (std::uint8_t b : {0x5A, 0xA5}) {
    r.engine->load_data_memory(b);
    r.engine->pulse(0, r.unit());
    EXPECT_EQ(r.engine->read_data_memory(), b);
    r.engine->increment();
  }
  // A read before the write's 10 ms cuts it.
  r.engine->load(0x0000);
  r.engine->command(pic_serial::Command::BeginProgramming);
  r.port->delays.waitms(2);
  EXPECT_EQ(r.engine->read(), 0x3FFF);
  r.power_off();
  EXPECT_EQ(r.part->word(0), 0x1234);
  EXPECT_EQ(r.part->data_byte(1), 0x5A);
  EXPECT_EQ(r.part->data_byte(2), 0xA5);
  for (std::uint8_t c : r.part->commands()) EXPECT_NE(c, 14) << "no end programming";
}

}  // namespace
