// Every loader's contract on the simulated parts: the download through the bootstrap
// ROM, the stream the loader speaks, and the part's memories after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hc11_boot/loaders.hpp"
#include "hc11_link_rig.hpp"

namespace {

using hc11_boot::LinkResult;
using sim::chips::Hc11BootstrapPart;

std::uint8_t pattern(std::uint32_t a) { return std::uint8_t(a * 7 + 3); }

enum class Stream { Read, Program, EpromProgram, OneReply, Nothing };

struct Contract {
  const char* loader;
  const char* chip;
  Stream stream;
  std::uint16_t first = 0;
  std::uint16_t count = 0;
  std::function<void(Hc11BootstrapPart&)> before;
  // Checks the part and what the stream received.
  std::function<void(const Hc11BootstrapPart&, const std::vector<std::uint8_t>&)> after;
};

const hc11_boot::Loader* named(std::string_view name) {
  for (const hc11_boot::Loader& l : hc11_boot::loaders())
    if (l.name == name) return &l;
  return nullptr;
}

std::vector<std::uint8_t> run(hc11_rig::LinkRig& r, const Contract& c) {
  const hc11_boot::Loader* loader = named(c.loader);
  EXPECT_TRUE(loader);
  if (!loader) return {};
  const bool writes = c.stream != Stream::Read && std::string_view(c.loader).find("read") == std::string_view::npos;
  std::vector<std::uint8_t> got;
  hc11_boot::PoweredSession session(r.link, {.programming_level = writes});
  EXPECT_TRUE(r.link.sync());
  EXPECT_TRUE(r.link.download(loader->bytes));
  if (writes) {
    r.port->delays.dly05m();
    r.link.vop_on();
    r.port->delays.waitms(50);
  }
  auto next = [](std::uint32_t a) { return a + 1; };
  const std::uint32_t last = std::uint32_t(c.first) + c.count - 1;
  switch (c.stream) {
    case Stream::Read:
      EXPECT_EQ(r.link.read_stream(c.first, last, next, [&](std::uint32_t, std::uint8_t b) { got.push_back(b); }),
                LinkResult::Ok);
      break;
    case Stream::Program:
    case Stream::EpromProgram:
      EXPECT_EQ(r.link.program_stream(c.first, last, next, pattern), LinkResult::Ok);
      if (c.stream == Stream::EpromProgram) { EXPECT_TRUE(r.link.receive(r.link.profile().rxrdy_program)); }
      break;
    case Stream::OneReply:
      if (auto b = r.link.receive(r.link.profile().rxrdy_program)) got.push_back(*b);
      break;
    case Stream::Nothing: r.port->delays.waitms(20); break;
  }
  return got;
}

void expect_pattern(const Hc11BootstrapPart& p, std::uint16_t first, int count) {
  int wrong = 0;
  for (int i = 0; i < count; ++i) wrong += p.memory(std::uint16_t(first + i)) != pattern(std::uint32_t(first + i));
  EXPECT_EQ(wrong, 0);
}

void fill(Hc11BootstrapPart& p, std::uint16_t first, int count) {
  for (int i = 0; i < count; ++i) p.preset(std::uint16_t(first + i), pattern(std::uint32_t(first + i)));
}

std::vector<std::uint8_t> pattern_of(std::uint16_t first, int count) {
  std::vector<std::uint8_t> v;
  for (int i = 0; i < count; ++i) v.push_back(pattern(std::uint32_t(first + i)));
  return v;
}

// An erase contract: the array (and CONFIG) of the part read erased.
auto erased(std::uint16_t first, int count) {
  return [=](const Hc11BootstrapPart& p, const std::vector<std::uint8_t>& got) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(p.memory(std::uint16_t(first + i)), 0xFF) << first + i;
    for (std::uint8_t b : got) EXPECT_EQ(b, 0xFF);
  };
}
auto programmed(std::uint16_t first, int count) {
  return [=](const Hc11BootstrapPart& p, const std::vector<std::uint8_t>&) { expect_pattern(p, first, count); };
}
auto sent(std::uint16_t first, int count) {
  return [=](const Hc11BootstrapPart&, const std::vector<std::uint8_t>& got) { EXPECT_EQ(got, pattern_of(first, count)); };
}
auto config_reads(std::uint8_t config, std::vector<std::uint8_t> replies) {
  return [=](const Hc11BootstrapPart& p, const std::vector<std::uint8_t>& got) {
    EXPECT_EQ(p.config(), config);
    EXPECT_EQ(got, replies);
  };
}
auto filled(std::uint16_t first, int count) {
  return [=](Hc11BootstrapPart& p) { fill(p, first, count); };
}
auto config_set(std::uint8_t v) {
  return [=](Hc11BootstrapPart& p) { p.preset_config(v); };
}

std::vector<Contract> contracts() {
  return {
      {"eeprom_program_e", "mc68hc711e9", Stream::Program, 0xB600, 512, {}, programmed(0xB600, 512)},
      {"eeprom_read_e", "mc68hc711e9", Stream::Read, 0xB600, 512, filled(0xB600, 512), sent(0xB600, 512)},
      {"eeprom_erase_e", "mc68hc11e9", Stream::OneReply, 0, 0, filled(0xB600, 512), erased(0xB600, 512)},
      {"eeprom_program_k", "mc68hc711k4", Stream::Program, 0x0D80, 640, {}, programmed(0x0D80, 640)},
      {"eeprom_read_k", "mc68hc711ka4", Stream::Read, 0x0D80, 640, filled(0x0D80, 640), sent(0x0D80, 640)},
      {"eeprom_erase_k", "mc68hc711k4", Stream::OneReply, 0, 0, filled(0x0D80, 640), erased(0x0D80, 640)},
      {"eeprom_program_f1", "mc68hc11f1", Stream::Program, 0xFE00, 512, {}, programmed(0xFE00, 512)},
      {"eeprom_read_f1", "mc68hc11f1", Stream::Read, 0xFE00, 512, filled(0xFE00, 512), sent(0xFE00, 512)},
      {"eeprom_erase_f1", "mc68hc11f1", Stream::Nothing, 0, 0, filled(0xFE00, 512), erased(0xFE00, 512)},
      {"eprom_read_e20", "mc68hc711e20", Stream::Read, 0x9000, 64, filled(0x9000, 64), sent(0x9000, 64)},
      {"eprom_read_s711e9", "mc68s711e9", Stream::Read, 0xD000, 64, filled(0xD000, 64), sent(0xD000, 64)},
      {"eprom_read_ka4", "mc68hc711ka4", Stream::Read, 0xA000, 64, filled(0xA000, 64), sent(0xA000, 64)},
      {"eprom_program_s711e9", "mc68s711e9", Stream::EpromProgram, 0xD000, 64, {}, programmed(0xD000, 64)},
      {"eprom_program_e20", "mc68hc711e20", Stream::EpromProgram, 0x9000, 64, {}, programmed(0x9000, 64)},
      {"eprom_program_ka4", "mc68hc711ka4", Stream::EpromProgram, 0xA000, 64, {}, programmed(0xA000, 64)},
      {"config_read_e", "mc68hc711e9", Stream::OneReply, 0, 0, config_set(0x0D), config_reads(0x0D, {0x0D})},
      {"config_read_k", "mc68hc711k4", Stream::OneReply, 0, 0, config_set(0xAD), config_reads(0xAD, {0xAD})},
      {"config_program_e", "mc68hc711e20", Stream::Program, 0x103F, 1, {}, config_reads(pattern(0x103F) & 0x0F, {})},
      {"config_program_k", "mc68hc711ka4", Stream::Program, 0x003F, 1, {}, config_reads(pattern(0x003F), {})},
      {"config_program_f1", "mc68hc11f1", Stream::Program, 0x103F, 1, {}, config_reads(pattern(0x103F) | 0xF0, {})},
      {"config_erase_e", "mc68hc711e9", Stream::OneReply, 0, 0, config_set(0x0C), config_reads(0x0F, {0x0F})},
      {"config_erase_k", "mc68hc711k4", Stream::OneReply, 0, 0, config_set(0x48), config_reads(0xFF, {0xFF})},
      {"config_erase_f1", "mc68hc11f1", Stream::Nothing, 0, 0, config_set(0x0C), config_reads(0xFF, {})},
      {"read_811e2", "mc68hc811e2", Stream::Read, 0xF800, 2048, filled(0xF800, 2048), sent(0xF800, 2048)},
      {"read_11a8", "mc68hc11a8", Stream::Read, 0xB600, 512, filled(0xB600, 512), sent(0xB600, 512)},
      {"program_811e2", "mc68hc811e2", Stream::Program, 0xF800, 2048, {}, programmed(0xF800, 2048)},
      {"program_11a8", "mc68hc11a8", Stream::Program, 0xB600, 512, {}, programmed(0xB600, 512)},
      {"erase_811e2", "mc68hc811e2", Stream::OneReply, 0, 0, filled(0xF800, 2048), erased(0xF800, 2048)},
      {"erase_11a8", "mc68hc11a8", Stream::OneReply, 0, 0, filled(0xB600, 512), erased(0xB600, 512)},
      {"config_read_811", "mc68hc811e2", Stream::OneReply, 0, 0, config_set(0x5A), config_reads(0x5A, {0x5A})},
      {"config_program_811", "mc68hc811e2", Stream::Program, 0x103F, 1, {}, config_reads(pattern(0x103F), {})},
      {"config_erase_811", "mc68hc811e2", Stream::OneReply, 0, 0, config_set(0x08), config_reads(0xFF, {0xFF})},
  };
}

class LoaderContract : public testing::TestWithParam<Contract> {};

TEST_P(LoaderContract, DownloadStreamAndMemoriesAfter) {
  const Contract& c = GetParam();
  const hc11_boot::Loader* loader = named(c.loader);
  ASSERT_TRUE(loader);
  hc11_rig::LinkRig r(c.chip, loader->program == hc11_boot::Program::Hc811);
  if (c.before) c.before(*r.part);
  const std::vector<std::uint8_t> got = run(r, c);
  c.after(*r.part, got);
  EXPECT_FALSE(r.part->core().stopped()) << *r.part->core().stopped();
  r.expect_unpowered();
}

INSTANTIATE_TEST_SUITE_P(EveryLoader, LoaderContract, testing::ValuesIn(contracts()),
                         [](const testing::TestParamInfo<Contract>& info) { return std::string(info.param.loader); });

TEST(Loaders, EveryLoaderIsInTheContractTableOnce) {
  std::vector<std::string> names;
  for (const Contract& c : contracts()) names.emplace_back(c.loader);
  for (const hc11_boot::Loader& l : hc11_boot::loaders())
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string(l.name)), 1) << l.name;
  EXPECT_EQ(names.size(), hc11_boot::loaders().size());
}

}  // namespace

namespace {

// A part that never answers the sync, and one whose echo comes back wrong: the session
// ends there, and the power-down leaves every supply off.
TEST(BootstrapLink, NoSyncAnswerAndAWrongEchoEndTheSession) {
  for (const bool hc811 : {false, true}) {
    SCOPED_TRACE(hc811 ? "68hc811-mcu" : "hc711-mcu");
    {
      hc11_rig::LinkRig r(hc811 ? "mc68hc811e2+nosync" : "mc68hc711e9+nosync", hc811);
      {
        hc11_boot::PoweredSession session(r.link, {});
        EXPECT_FALSE(r.link.sync());
      }
      r.expect_unpowered();
    }
    {
      // The part's first character is its break; the fifth the echo of the loader's fourth byte.
      hc11_rig::LinkRig r(hc811 ? "mc68hc811e2+noise=5" : "mc68hc711e9+noise=5", hc811);
      {
        hc11_boot::PoweredSession session(r.link, {});
        ASSERT_TRUE(r.link.sync());
        EXPECT_FALSE(r.link.download(hc11_boot::loaders().front().bytes));
        EXPECT_EQ(r.part->usart().sent(), 1u + 4u) << "the sync and four loader bytes, then nothing";
      }
      r.expect_unpowered();
    }
  }
}

}  // namespace
