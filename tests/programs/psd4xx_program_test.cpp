// psd4xx-periph whole on the simulated PSD4xx: a loaded image programmed area by area
// and read back, the device check that refuses a secured or failed part before any area
// is touched, and the image that secures the part.
#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "psd/psd4_types.hpp"
#include "sim/chips/periph/psd4xx.hpp"

namespace {

using frame_test::shows;

constexpr const char* kLoad = "2img.bin\rB\r1\r";

struct Psd4Run {
  explicit Psd4Run(const std::string& part = "", std::uint32_t eprom_bytes = 0x8000) : in(run.dir.path()) {
    run.keys.set_idle_polls(10'000'000);
    std::mt19937 random(7);
    image.assign(psd::kAcrStart + psd::kAcrBytes, '\xFF');
    for (std::uint32_t a = 0; a < 0x8000; ++a) image[a] = char(random() & 0xFF);
    for (std::uint32_t o = 0; o < psd::kZpldBytes; ++o) image[psd::kZpldStart + o] = char(random() & 0xFF);
    for (std::uint32_t o = 0; o < psd::kAcrBytes; ++o) image[psd::kAcrStart + o] = char(random() & 0xFF);
    image[psd::kAcrStart + psd::kSecurityOffset] |= char(psd::kSecurityBit);
    run.dir.write("img.bin", image);
    std::string error;
    auto model = sim::chips::make_psd4xx(eprom_bytes, part, error);
    if (!part.empty() && part != "psd4xx:-") {
      EXPECT_TRUE(model) << error;
    }
    if (model) run.programmer.plug(std::move(model));
  }
  void run_keys(const std::string& keys) {
    run.keys.text(keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
  void write_image() { run.dir.write("img.bin", image); }

  frame_test::ProgramRun run{"psd4xx-periph"};
  std::string image;
  frame_test::InDirectory in;
};

TEST(Psd4xxProgram, ProgramThenReadBringsTheImageBack) {
  Psd4Run p;
  p.run_keys(std::string(kLoad) + "PY");
  const char* lines[] = {"EPROM Program................. [ OK ]", "       Verify................. [ OK ]",
                         "ZPLD Program.................. [ OK ]", "       Verify................. [ OK ]",
                         "ACR Program................... [ OK ]", "       Verify................. [ OK ]"};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(shows(p.run, 15 + i, lines[i])) << p.run.row_text(15 + i);
  EXPECT_TRUE(shows(p.run, 11, "Buffer Name  EPROM   ZPLD    ACR  "));
  EXPECT_TRUE(shows(p.run, 13, "   End Addr  07FFF   20A27   2104B"));
  p.run.expect_unpowered();

  Psd4Run r;
  r.run_keys(std::string(kLoad) + "PY\x1bRY\x1b" "CY");
  EXPECT_TRUE(shows(r.run, 15, "Compare ok"));
  for (std::uint32_t a = 0; a < 0x8000; ++a) ASSERT_EQ(r.buffer(a), std::uint8_t(r.image[a])) << a;
  EXPECT_EQ(r.buffer(psd::kZpldStart + 33), 0x00) << "a don't-care byte reads 0";
}

TEST(Psd4xxProgram, TheDeviceCheckRefusesBeforeAnyArea) {
  struct Case {
    const char* part;
    std::uint32_t bytes;
    const char* type_keys;
    const char* keys;
    int row;
    const char* line;
  };
  for (const Case& c : {Case{"psd4xx:blank+secured", 0x8000, "", "BY", 14, "Device has been secured !"},
                        Case{"psd4xx:blank+secured", 0x8000, "", "CY", 14, "Device has been secured !"},
                        Case{"psd4xx:blank+id=fc", 0x20000, "T08\r\r", "PY", 15, "Device Failed !"},
                        Case{"psd4xx:blank+id=fc", 0x20000, "T08\r\r", "RY", 18, "Device failed !"},
                        Case{"psd4xx:-", 0x8000, "", "VY", 18, "Device Failed !"}}) {
    SCOPED_TRACE(std::string(c.part) + " " + c.keys);
    Psd4Run p(c.part, c.bytes);
    p.run_keys(std::string(c.type_keys) + c.keys);
    EXPECT_TRUE(shows(p.run, c.row, c.line)) << p.run.row_text(c.row);
    EXPECT_TRUE(shows(p.run, c.row + 1, std::string(30, ' ')));
    p.run.expect_latches_idle();
  }
}

TEST(Psd4xxProgram, AnImageWithTheSecurityBitClearSecuresThePart) {
  Psd4Run p;
  p.image[psd::kAcrStart + psd::kSecurityOffset] = char(0xFE);
  p.write_image();
  p.run_keys(std::string(kLoad) + "PY\x1b" "BY");
  EXPECT_TRUE(shows(p.run, 14, "Device has been secured !"));
}

}  // namespace
