// psd3xx-periph whole on the simulated PSD3xx: a loaded image programmed area by area
// and read back, the stop with Esc, a failing step that ends the operation, the device
// display and compare, and key E's editors.
#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "platform/keyboard.hpp"
#include "psd/psd3_types.hpp"
#include "sim/chips/periph/psd3xx.hpp"

namespace {

using frame_test::shows;

constexpr const char* kLoad = "2img.bin\rB\r1\r";  // key 2: the binary file at 00000, unused bytes FFh

// A random image of a PSD301 as a user would load it; the PAD cells that are never
// programmed (the first 64) stay erased, SECA stays 1.
std::string psd301_image(unsigned seed) {
  std::mt19937 random(seed);
  std::string image(0x81E5, '\xFF');
  for (std::size_t a = 0; a < image.size(); ++a)
    if (a < 0x8000 || a >= 0x8040) image[a] = char(random() & 0xFF);
  image[0x81D3] = char(image[0x81D3] | psd::kSecaBit);
  return image;
}

struct Psd3Run {
  explicit Psd3Run(const std::string& part = "", unsigned seed = 5) : image(psd301_image(seed)), in(run.dir.path()) {
    run.keys.set_idle_polls(10'000'000);
    run.dir.write("img.bin", image);
    std::string error;
    auto model = sim::chips::make_psd3xx({0x8000, 448, 5}, part, error);
    EXPECT_TRUE(model) << error;
    run.programmer.plug(std::move(model));
  }
  void run_keys(const std::string& keys) {
    run.keys.text(keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
  // The loaded image as the buffer holds it: the bits that do not exist cleared.
  std::vector<std::uint8_t> masked() const {
    std::vector<std::uint8_t> b(0x20400, 0xFF);
    std::copy(image.begin(), image.end(), b.begin());
    psd::mask_cfg_bits(*psd::psd3_type(0, 0), b);
    return b;
  }

  frame_test::ProgramRun run{"psd3xx-periph"};
  std::string image;
  frame_test::InDirectory in;
};

TEST(Psd3xxProgram, ProgramShowsEveryAreaWithItsVerify) {
  Psd3Run p;
  p.run_keys(std::string(kLoad) + "PY");
  const char* lines[] = {"EPROM Program................. [ OK ]", "       Verify................. [ OK ]",
                         "PAD Program................... [ OK ]", "       Verify................. [ OK ]",
                         "PORT Program.................. [ OK ]", "       Verify................. [ OK ]",
                         "ACR Program................... [ OK ]", "       Verify................. [ OK ]"};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(shows(p.run, 15 + i, lines[i])) << p.run.row_text(15 + i);
  EXPECT_TRUE(shows(p.run, 11, "Buffer Name  EPROM   PAD   ACR    PORT"));
  EXPECT_TRUE(shows(p.run, 13, "   End Addr  07FFF  081BF 081D3  081E4"));
  p.run.expect_unpowered();
}

// The image programmed, the buffer laid blank again by the type menu, the device read
// back into it, then compared.
TEST(Psd3xxProgram, ReadBringsBackWhatWasProgrammedAndCompareAgrees) {
  Psd3Run p;
  p.run_keys(std::string(kLoad) + "PY\x1bT0\rRY");
  EXPECT_TRUE(shows(p.run, 18, "EPROM Read ................... [ OK ]"));
  EXPECT_TRUE(shows(p.run, 21, "PORT Read..................... [ OK ]"));
  const std::vector<std::uint8_t> want = p.masked();
  auto in_areas = [](std::uint32_t a) {
    return a < 0x8000 || (a >= 0x8040 && a <= 0x81BF) || (a >= 0x81D0 && a <= 0x81D3) || a >= 0x81E0;
  };
  for (std::uint32_t a = 0; a <= 0x81E4; ++a)
    if (in_areas(a)) { ASSERT_EQ(p.buffer(a), want[a]) << std::hex << a; }

  Psd3Run c;
  c.run_keys(std::string(kLoad) + "PY\x1b" "CY");
  EXPECT_TRUE(shows(c.run, 14, "Comparing now..."));
  EXPECT_TRUE(shows(c.run, 15, "Compare ok"));
}

TEST(Psd3xxProgram, LoadClearsTheBitsThatDoNotExist) {
  Psd3Run p;
  p.image.assign(0x81E5, '\xFF');
  p.run.dir.write("img.bin", p.image);
  p.run_keys(kLoad);
  for (std::uint32_t o = 0; o < 448; ++o) ASSERT_EQ(p.buffer(0x8000 + o), (o / 8) % 2 ? 0x03 : 0x07) << o;
  constexpr std::uint8_t kAcr[] = {0x07, 0x07, 0x0B, 0x07};
  for (std::uint32_t k = 0; k < 4; ++k) EXPECT_EQ(p.buffer(0x81D0 + k), kAcr[k]);
  EXPECT_EQ(p.buffer(0x81E3), 0xFF);
  EXPECT_EQ(p.buffer(0x81E4), 0x07);
}

TEST(Psd3xxProgram, EscDuringTheEpromReadEndsTheRead) {
  Psd3Run p;
  p.run.keys.text("RY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(p.run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(p.run, 18, "EPROM Reading now..."));
  EXPECT_TRUE(shows(p.run, 19, "Terminated by User !"));
  EXPECT_TRUE(shows(p.run, 20, std::string(20, ' '))) << "no PAD step";
  p.run.expect_latches_idle();
}

// A cell that never programs: the EPROM step fails at its address and no later area
// is programmed (the ACR, with SECA, least of all).
TEST(Psd3xxProgram, FirstFailingStepEndsTheProgram) {
  Psd3Run p("psd3xx:blank+stuck=16.0", 5);
  p.image[16] = char(p.image[16] & 0xFE);
  p.run.dir.write("img.bin", p.image);
  p.run_keys(std::string(kLoad) + "PY");
  EXPECT_TRUE(shows(p.run, 15, "EPROM Program Error at 00010")) << p.run.row_text(15);
  EXPECT_EQ(p.run.attribute(15, 41), 0x4F);
  EXPECT_TRUE(shows(p.run, 16, std::string(30, ' ')));
  EXPECT_GE(p.run.keys.bells(), 3);
  p.run.expect_unpowered();
}

// A blank PSD301 shows its real ACR bits, SECA included; bit 3 of byte 2 is kept
// inverted in the image as in the buffer.
TEST(Psd3xxProgram, DisplayListsEveryAreaWithTheRealAcrBits) {
  Psd3Run p;
  p.run_keys("D");
  EXPECT_EQ(p.run.row_text(22, 0, 55), "081D0  07 07 03 07 FF FF FF FF - FF FF FF FF FF FF FF FF");
  EXPECT_EQ(p.run.row_text(23, 0, 55), "081E0  FF FF FF FF 07 FF FF FF - FF FF FF FF FF FF FF FF");
  EXPECT_EQ(p.run.row_text(21, 0, 37), "081B0  07 07 07 07 07 07 07 07 - 03 03");
  EXPECT_EQ(p.run.row_text(24, 0, 24), "Press any key to continue");
}

// Two EPROM bytes differ from a blank part; an FFh image also programs the inverted ACR bit.
TEST(Psd3xxProgram, CompareListsTheDifferences) {
  Psd3Run p;
  p.image.assign(0x81E5, '\xFF');
  p.image[0x10] = 0x12;
  p.image[0x7FFF] = 0x00;
  p.run.dir.write("img.bin", p.image);
  p.run_keys(std::string(kLoad) + "CY");
  EXPECT_EQ(p.run.row_text(0, 0, 9), "Error at :");
  EXPECT_EQ(p.run.row_text(3, 0, 71), "00010:FF - (00010:12) , 07FFF:FF - (07FFF:00) , 00004:03 - (081D2:0B) , ");
  EXPECT_EQ(p.run.row_text(6, 0, 33), "Press any key to back to main menu");
}

TEST(Psd3xxEditor, AcrEditorWarnsBeforeSecaIsClearedAndRefusesMissingBits) {
  Psd3Run p;
  p.run_keys("E23" "05\r");
  EXPECT_TRUE(shows(p.run, 20, "Warnning! 81D3H bit1 (SECA) value = 0 "));
  EXPECT_TRUE(shows(p.run, 21, "         Device will be secured "));
  EXPECT_EQ(p.buffer(0x81D3), 0x05);
  const int bells = p.run.keys.bells();
  EXPECT_GE(bells, 1);

  Psd3Run q;
  q.run_keys("E23" "05\r" "07\r" "\r" "2" "0C\r" "0B\r");
  EXPECT_TRUE(shows(q.run, 20, std::string(38, ' '))) << "07 clears the warning";
  EXPECT_EQ(q.buffer(0x81D3), 0x07);
  EXPECT_EQ(q.buffer(0x81D2), 0x0B) << "0C refused, 0B taken";
  EXPECT_TRUE(shows(q.run, 17, "[ 2 ]     081D2H       0BH (00H-0BH)"));
}

TEST(Psd3xxEditor, PortEditorOffersTheBytesOfTheGroup) {
  Psd3Run p;
  p.run_keys("E3" "5" "4" "9\r" "6\r");
  EXPECT_TRUE(shows(p.run, 22, "address 081E4 value change : "));
  EXPECT_EQ(p.buffer(0x81E4), 0x06) << "9 refused, 6 stored";
  EXPECT_TRUE(shows(p.run, 19, "[ 4 ]     081E4         06 (00-07)"));
}

TEST(Psd3xxEditor, PadEditorTakesOnlyTheDigitsACellHolds) {
  Psd3Run p;
  using platform::keys::Right;
  // Cell 2 of the first row: '9' ignored, '5' stored; then to cell 9: '5' ignored.
  p.run.keys.text("E1").key(Right).key(Right).text("95");
  for (int i = 0; i < 6; ++i) p.run.keys.key(Right);
  p.run.keys.text("5").key(platform::BiosKey{0, 0x51});  // PgDn
  EXPECT_THROW(p.run.start(), platform::KeysExhausted);
  EXPECT_EQ(p.buffer(0x8002), 0x05);
  EXPECT_EQ(p.buffer(0x8009), 0x03);
  EXPECT_EQ(p.run.row_text(0, 0, 4), "08040");
  EXPECT_EQ(p.run.row_text(23, 0, 4), "081B0");
}

}  // namespace
