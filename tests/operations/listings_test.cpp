// The display and compare screens of the POF, 7000E, gang, fuse-map and MCU sets.
#include <gtest/gtest.h>

#include "bench.hpp"

namespace {

using namespace ops_test;

TEST(Displays, PofReadsTheImageAndListsItWithBufferAddresses) {
  Bench b("epm7032-cpld");
  b.zone = {0x10005, 0x10012, 0};
  b.desk.image_byte = [](std::uint32_t a) -> std::uint16_t { return a == 0x10005 ? 0x41 : 0xAB; };
  b.device.script(Op::Read, {1, 0});
  b.keys.text("yy");
  EXPECT_FALSE(b.run(Screen::Display));  // at the final key
  ASSERT_EQ(b.device.calls.size(), 3u);
  EXPECT_EQ(b.device.calls[0].op, Op::ImageClear);
  EXPECT_EQ(b.device.calls[1].argument, device::OpArgument{device::Image{1}});  // into the display image
  EXPECT_EQ(b.row_text(0, 0, 31), "Press <ESC> to terminate display");
  EXPECT_EQ(b.text(2, 0, 57), "10000  ABABABABAB41ABAB--ABABABABABABABAB.....A..........");
  EXPECT_EQ(b.text(3, 0, 7), "10010  ");
  EXPECT_EQ(b.text(5, 0, 25), "Press any key to continue");
}

TEST(Displays, PofReadFailureAsksAgain) {
  Bench b("epm7032-cpld");
  b.device.script(Op::Read, {1});
  b.keys.text("y");
  EXPECT_FALSE(b.run(Screen::Display));
  EXPECT_EQ(b.text(13, 41, 15), "ID code ERROR !");
  EXPECT_EQ(b.text(12, 41, 15), "Reading now... ");
}

TEST(Displays, Max7000EListsTheCompareImageOrTellsAReadingError) {
  Bench b("epm7128e-7160e");
  b.zone = {0, 0x0F, 0};
  b.desk.image_byte = [](std::uint32_t) -> std::uint16_t { return 0x30; };
  EXPECT_FALSE(b.run(Screen::Display));
  EXPECT_EQ(b.device.calls.at(0).argument, device::OpArgument{device::Image{2}});
  EXPECT_EQ(b.device.calls.at(1).op, Op::ZoneEnd);
  EXPECT_EQ(b.text(1, 0, 72), "0000  30 30 30 30 30 30 30 30 - 30 30 30 30 30 30 30 30 0000000000000000");

  Bench failed("epm7128e-7160e");
  failed.device.script(Op::Read, {2});
  EXPECT_FALSE(failed.run(Screen::Display));
  EXPECT_EQ(failed.text(0, 2, 16), " Reading error !");
  EXPECT_EQ(failed.attr(0, 18), 0x4F);
  EXPECT_EQ(failed.text(1, 0, 29), " Press any key to continue...");

  Bench wrong("epm7128e-7160e");
  wrong.device.pac = 1;
  EXPECT_FALSE(wrong.run(Screen::Display));
  EXPECT_EQ(wrong.text(0, 0, 34), " The PAC inserted is not correct !");
  EXPECT_EQ(wrong.attr(0, 33), 0x4F);
  EXPECT_TRUE(wrong.device.calls.empty());
}

TEST(Displays, McuListsTheDeviceFromTheZone) {
  Bench b("upd71p301-mcu");
  b.zone = {0x20, 0x2F, 0x800};
  b.device.device_byte = [](std::uint32_t a) { return int(a & 0xFF); };
  EXPECT_FALSE(b.run(Screen::Display));
  EXPECT_EQ(b.text(0, 0, 31), "Press <ESC> to stop displaying ");
  EXPECT_EQ(b.text(1, 0, 8), "0800  00");
  EXPECT_EQ(b.device.read_ends, 1);

  Bench wrong("upd71p301-mcu");
  wrong.device.pac = 1;
  EXPECT_FALSE(wrong.run(Screen::Display));
  EXPECT_EQ(wrong.text(0, 0, 34), "The PAC inserted is not correct ! ");
  EXPECT_EQ(wrong.text(1, 0, 25), "Press any key to continue");
  EXPECT_TRUE(wrong.device.read_parts.empty());
}

// D of both XC7200 programs: the window while the part is checked, then the zone read
// from the device; a wrong part, a refused step and a wrong adaptor list nothing.
TEST(Displays, Xc7200ListsTheDeviceAfterTheWindowOrSaysWhyNot) {
  struct Case {
    const char* program;
    std::uint32_t first;
    const char* line;
  };
  for (const Case& c : {Case{"xc7200-epld", 0x20, "0020  20 21 22 23 24 25 26 27 - 28 29 2A 2B 2C 2D 2E 2F  !\"#$%&'()*+,-./"},
                        Case{"xc73108-epld", 0x10040, "10040  40 41 42 43 44 45 46 47 - 48 49 4A 4B 4C 4D 4E 4F @ABCDEFGHIJKLMNO"}}) {
    Bench b(c.program);
    b.zone = {c.first + 5, c.first + 0x12, 0};
    b.device.device_byte = [](std::uint32_t a) { return int(a & 0xFF); };
    std::string title, wait;
    b.device.on_read_begin = [&] {
      title = b.text(10, 45, 18);
      wait = b.text(11, 41, 14);
    };
    EXPECT_FALSE(b.run(Screen::Display));
    EXPECT_EQ(title, " Display buffer : ") << c.program;
    EXPECT_EQ(wait, " Please wait. ");
    EXPECT_EQ(b.row_text(0, 0, 29), "Press <ESC> to stop displaying");
    EXPECT_EQ(b.text(1, 0, int(std::string_view(c.line).size())), c.line);
    EXPECT_EQ(b.device.read_addresses.front(), c.first);
    EXPECT_EQ(b.device.read_addresses.size(), 32u);
    EXPECT_EQ(b.text(3, 0, 25), "Press any key to continue");
    EXPECT_EQ(b.device.read_ends, 1);
  }

  Bench wrong_part("xc7200-epld");
  wrong_part.device.read_begin_result = 2;
  EXPECT_FALSE(wrong_part.run(Screen::Display));
  EXPECT_EQ(wrong_part.text(0, 0, 47), " Device error & can't display device content ! ");
  EXPECT_EQ(wrong_part.attr(0, 1), 0x4F);
  EXPECT_TRUE(wrong_part.device.read_addresses.empty());
  EXPECT_EQ(wrong_part.device.read_ends, 1);

  Bench no_table("xc73108-epld");
  no_table.device.read_begin_result = 5;
  EXPECT_FALSE(no_table.run(Screen::Display));
  ASSERT_EQ(no_table.device.reports.size(), 1u);
  EXPECT_EQ(no_table.device.reports[0].row, 0);
  EXPECT_EQ(no_table.device.reports[0].code, 5);

  Bench wrong("xc73108-epld");
  wrong.device.pac = 1;
  EXPECT_FALSE(wrong.run(Screen::Display));
  EXPECT_EQ(wrong.text(0, 0, 33), "The PAC inserted is not correct !");
  EXPECT_TRUE(wrong.device.read_parts.empty());
}

TEST(Displays, Cop87lLimitsTheListingToTheSizeReadAndRedrawsThePanels) {
  Bench b("cop87l-mcu");
  b.desk.PROGRAMMER = 2;
  b.desk.set_device_end = [&](std::uint32_t end) { b.zone.bufend = end; };
  b.device.script(Op::SizeRead, {1024});
  b.zone = {0, 0xFFFF, 0};
  b.keys.text(" ");
  EXPECT_TRUE(b.run(Screen::Display));
  EXPECT_EQ(b.device.read_addresses.size(), 1024u);
  EXPECT_EQ(b.status_redraws, 1);
  EXPECT_EQ(b.panel_refreshes, std::vector<int>{1});
}

TEST(Displays, GangListsTheDeviceFusesInJedecForm) {
  Bench b("gal16v8-pld");
  b.desk.fuse_map = [] {
    operations::FuseMapView v;
    v.row_length = 4;
    v.rows = 2;
    v.sections = {{100, 3}};
    v.fuse = [](std::uint32_t f) { return f % 2 ? '1' : '0'; };
    return v;
  };
  EXPECT_FALSE(b.run(Screen::Display));
  EXPECT_EQ(b.device.calls.at(0).argument, device::OpArgument{device::SocketRow{-1}});  // no per-socket report
  EXPECT_EQ(b.row_text(0, 0, 31), "Press <ESC> to terminate display");
  EXPECT_EQ(b.row_text(1, 0, 37), "Display device content by JEDEC format");
  EXPECT_EQ(b.text(2, 0, 12), "L00000 0101*");
  EXPECT_EQ(b.text(3, 0, 12), "L00004 0101*");
  EXPECT_EQ(b.text(4, 0, 11), "L00100 010*");
  EXPECT_EQ(b.text(5, 0, 25), "Press any key to continue");

  Bench failed("gal16v8-pld");
  failed.device.script(Op::Read, {2});
  EXPECT_FALSE(failed.run(Screen::Display));
  EXPECT_EQ(failed.text(0, 0, 45), "Device error & can't display device content !");
}

TEST(Displays, Ep324WrapsLongRowsAndTakesANonZeroReadAsDone) {
  Bench b("ep324-epld");
  b.desk.fuse_map = [] {
    operations::FuseMapView v;
    v.row_length = 64;
    v.rows = 1;
    v.fuse = [](std::uint32_t) { return '1'; };
    return v;
  };
  b.device.script(Op::Read, {1});
  EXPECT_FALSE(b.run(Screen::Display));
  EXPECT_EQ(b.text(2, 0, 67), "L00000 " + std::string(60, '1'));
  EXPECT_EQ(b.text(3, 0, 12), "L00060 1111*");

  Bench failed("ep324-epld");
  EXPECT_FALSE(failed.run(Screen::Display));  // a read giving 0 failed
  EXPECT_EQ(failed.text(0, 0, 47), " Device error & can't display device content ! ");
}

// A part of blocks: each block's rows, then its sections; ESC ends the rows of the block
// being listed, the later blocks are listed whole.
TEST(Displays, JedecListingOfBlocksStopsOnlyTheRowsOfTheBlockEscapeMet) {
  Bench b("ep1810-epld");
  b.desk.fuse_map = [] {
    operations::FuseMapView v;
    v.blocks = {{0, 2, 3, {{6, 1}}}, {10, 2, 3, {{16, 1}}}};
    v.sections = {{20, 3}};
    v.fuse = [](std::uint32_t f) { return f % 2 ? '1' : '0'; };
    return v;
  };
  b.keys.typed_ahead(kEsc);
  EXPECT_FALSE(b.run(Screen::Display));
  const char* lines[] = {"L00000 01*", "L00006 0*", "L00010 01*", "L00012 01*",  "L00014 01*",
                         "L00016 0*",  "L00020 010*", "Press any key to continue"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b.text(2 + i, 0, int(std::string_view(lines[i]).size())), lines[i]) << i;
}

TEST(Displays, Cop87lBufferListing) {
  Bench b("cop87l-mcu");
  b.zone = {0x1000, 0x100F, 0};
  b.buffer[0x1000] = 0x7E;
  EXPECT_FALSE(b.run(Screen::BufferListing));
  EXPECT_EQ(b.text(0, 0, 32), "Press <ESC> to terminate display");
  EXPECT_EQ(b.text(2, 0, 9), "1000  7E ");
}

TEST(Compares, Upd71p301PollsEvery256AddressesAndPushesOtherKeysBack) {
  Bench b("upd71p301-mcu");
  b.zone = {0, 0x2FF, 0};
  bool typed = false;
  b.device.device_byte = [&](std::uint32_t a) {
    if (a == 0x10 && !typed) b.keys.typed_ahead(k('y'));
    typed = typed || a == 0x10;
    return 0xFF;
  };
  b.keys.text("y");
  EXPECT_FALSE(b.run(Screen::Compare));
  // The pushed-back 'y' answered the next prompt: two compares of the whole zone.
  EXPECT_EQ(b.device.read_addresses.size(), 2u * 0x300);
  EXPECT_EQ(b.text(13, 41, 6), " OK ! ");

  Bench esc("upd71p301-mcu");
  esc.zone = {0, 0x2FF, 0};
  esc.device.device_byte = [&](std::uint32_t a) {
    if (a == 0x10) esc.keys.typed_ahead(kEsc);
    return 0xFF;
  };
  esc.keys.text("y");
  EXPECT_FALSE(esc.run(Screen::Compare));
  EXPECT_EQ(esc.device.read_addresses.size(), 0x100u);  // ended at address 100h
  EXPECT_EQ(esc.text(13, 41, 6), " OK ! ");  // stopped before a difference: OK
}

TEST(Compares, Mb7100OddBytesAgainstConsecutiveDeviceAddresses) {
  Bench b("mb7100-prom");
  b.zone = {0x100, 0x107, 0x40};
  for (std::uint32_t a = 0x100; a <= 0x107; ++a) b.buffer[a] = std::uint8_t(a);
  b.device.device_byte = [](std::uint32_t a) { return a == 0x41 ? 0x00 : int(0x100 + 2 * (a - 0x40) + 1) & 0xFF; };
  b.keys.text("o ");
  EXPECT_TRUE(b.run(Screen::Compare));
  EXPECT_EQ(b.device.read_addresses, (std::vector<std::uint32_t>{0x40, 0x41, 0x42, 0x43}));
  EXPECT_EQ(b.text(3, 0, 22), "0041:00 - (0103:03) , ");

  Bench nibble("mb7100-prom");
  nibble.zone = {0, 0, 0};
  nibble.buffer[0] = 0xA5;
  nibble.desk.compare_mask = [](std::uint32_t) { return std::uint8_t(0x0F); };
  nibble.device.device_byte = [](std::uint32_t) { return 0x05; };
  nibble.keys.text("y");
  EXPECT_FALSE(nibble.run(Screen::Compare));
  EXPECT_EQ(nibble.text(13, 41, 10), "Compare ok");
}

TEST(Compares, Cy7c27xComparesWordsAndTheControlWord) {
  Bench b("cy7c27x-prom");
  b.zone = {0, 3, 0};
  b.buffer[0] = 0x11;
  b.buffer[1] = 0x22;
  b.buffer[2] = 0x33;
  b.buffer[3] = 0x44;
  b.device.device_byte = [](std::uint32_t a) { return a == 3 ? 0x00 : 0x11 * int(a + 1); };
  b.desk.control_word = [] { return std::optional<operations::ControlWord>{{0x8000, 0x1234, 0x1235}}; };
  b.keys.text("y ");
  EXPECT_TRUE(b.run(Screen::Compare));
  EXPECT_EQ(b.device.read_addresses, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(b.text(3, 0, 48), "0003:00 - (0003:44) , 8000:1234 - (8000:1235) , ");
}

TEST(Compares, Pic16ListsTheDataMemoryAfterEqualWords) {
  Bench b("pic16-mcu");
  b.zone = {0, 3, 0};
  for (std::uint32_t a = 0xD000; a < 0xD004; ++a) b.buffer[a] = 0x12;
  b.desk.data_zone = [] { return std::optional<operations::Zone>{{0xD000, 0xD003, 0}}; };
  b.device.device_byte = [&](std::uint32_t a) {
    if (b.device.read_parts.back() == 0) return a % 2 ? 0x3F : 0xFF;  // the blank words the buffer holds
    return a == 2 ? 0x00 : 0x12;
  };
  b.keys.text("y ");
  EXPECT_TRUE(b.run(Screen::Compare));
  EXPECT_EQ(b.device.read_parts, (std::vector<int>{0, 1}));
  EXPECT_EQ(b.row_text(1, 0, 31), "Press <ESC> to terminate display");
  EXPECT_EQ(b.text(2, 0, 33), std::string(32, '-') + " ");
  EXPECT_EQ(b.text(3, 0, 22), "0002:00 - (D002:12) , ");

  // Words that differ end the compare before the data memory.
  Bench words("pic16-mcu");
  words.zone = {0, 3, 0};
  words.desk.data_zone = b.desk.data_zone;
  words.device.device_byte = [](std::uint32_t) { return 0x00; };
  words.keys.text("y ");
  EXPECT_TRUE(words.run(Screen::Compare));
  EXPECT_EQ(words.device.read_parts, (std::vector<int>{0}));
}

TEST(Compares, Z86e40AndCop87lOkTexts) {
  Bench z("z86e40-mcu");
  z.keys.text("y");
  z.run(Screen::Compare);
  EXPECT_EQ(z.text(13, 41, 16), "Comparing now...");
  EXPECT_EQ(z.text(14, 41, 10), "Compare ok");

  Bench c("cop87l-mcu");
  c.keys.text("y");
  c.run(Screen::Compare);
  EXPECT_EQ(c.text(15, 41, 10), "Compare ok");
  EXPECT_EQ(c.status_redraws, 1);
  EXPECT_EQ(c.text(11, 54, 10), " COMPARE :");  // centred on the frame
}

}  // namespace
