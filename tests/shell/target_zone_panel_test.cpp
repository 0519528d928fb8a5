#include <gtest/gtest.h>

#include <vector>

#include "programs/registry.hpp"
#include "shell/target_zone_panel.hpp"
#include "zone_rig.hpp"

namespace {

using namespace shell;
using zone_test::ZoneRig;

console::Buffer buffer_of(std::vector<std::uint8_t> bytes) { return console::Buffer(std::move(bytes), {0x2000, 0}); }

TargetZonePanel panel_for(ZoneRig& rig, const char* name) {
  const ProgramProfile* profile = programs::profile_for(name);
  if (!profile || !profile->zone_panel) throw std::invalid_argument(name);
  return TargetZonePanel(rig.con, *profile->zone_panel, profile->checksum);
}

TEST(FormatField, KeepsTheTextAroundOneConversion) {
  EXPECT_EQ(format_field("Buffer start addr.: %04lX", 0x1F00), "Buffer start addr.: 1F00");
  EXPECT_EQ(format_field("%04hX", 0x12345), "2345");
  EXPECT_EQ(format_field(" %04hX", 0xA), " 000A");
  EXPECT_EQ(format_field("%05lX", 0x7FFFF), "7FFFF");
  EXPECT_EQ(format_field("%04X", 0x12345), "12345");
  EXPECT_EQ(format_field("%04hX  (POF)", 0xBEEF), "BEEF  (POF)");
  EXPECT_EQ(format_field("no value", 5), "no value");
}

TEST(PanelA, ShowsTheSpanOfBothAreasAndTheirSum) {
  ZoneRig rig("tms370-mcu");
  std::vector<std::uint8_t> bytes(0x10000, 0);
  bytes[0x1F00] = 0x11;
  bytes[0x7FFF] = 0x22;
  const console::Buffer b = buffer_of(bytes);
  ZoneGlobals z;
  z.bufstart_EE = z.devstart_EE = 0x1F00;
  z.bufend_EE = z.devend_EE = 0x1FFF;
  z.bufstart_E = z.devstart_E = 0x7000;
  z.bufend_E = z.devend_E = 0x7FFF;
  z.RomType = 2;
  TargetZonePanel panel = panel_for(rig, "tms370-mcu");
  EXPECT_TRUE(panel.target_zone(1, z, {}, b));
  EXPECT_EQ(rig.text(2, 54, 11), "TARGET ZONE");
  EXPECT_EQ(rig.text(3, 41, 24), "Buffer start addr.: 1F00");
  EXPECT_EQ(rig.text(4, 41, 24), "       end   addr.: 7FFF");
  EXPECT_EQ(rig.text(6, 41, 24), "Device start addr.: 1F00");
  EXPECT_EQ(rig.text(5, 41, 24), "       Check Sum  : 0033");
  EXPECT_EQ(rig.text(5, 71, 7), "COUNTER");
  EXPECT_EQ(rig.text(6, 72, 4), "0000");
  EXPECT_EQ(rig.attr(3, 45), 0x1F);
  EXPECT_EQ(rig.attr(5, 61), 0x1F);  // the blinking WAIT is steady again
  EXPECT_EQ(z.bufstart, 0x7000u);    // the working zone is the EPROM area now

  // Argument 0 shows the stored value.
  z.Checksum = 0xABCD;
  EXPECT_FALSE(panel.target_zone(0, z, {}, b));
  EXPECT_EQ(rig.text(5, 61, 4), "ABCD");
}

TEST(PanelB, ComputesOnlyAfterAChangeAndWarnsOfAShortBuffer) {
  ZoneRig rig("eprom-32pin");
  std::vector<std::uint8_t> bytes(0x10000, 0x01);
  console::Buffer b = buffer_of(bytes);
  ZoneGlobals z;
  z.bufend = 0xFFFF;
  z.devend = 0x1FFFF;
  z.buff_size = 0xFFFF;
  z.change_flag = 1;
  TargetZonePanel panel = panel_for(rig, "eprom-32pin");
  EXPECT_TRUE(panel.target_zone(0, z, {}, b));
  EXPECT_EQ(z.change_flag, 0);
  EXPECT_EQ(rig.text(3, 52, 11), "TARGET ZONE");
  EXPECT_EQ(rig.text(4, 41, 22), "Buff start addr.:00000");
  EXPECT_EQ(rig.text(5, 41, 22), "     end   addr.:0FFFF");
  EXPECT_EQ(rig.text(6, 41, 27), "BYTE Check Sum  : 0000     ");  // 10000h x 01h wraps to 0
  EXPECT_EQ(rig.text(7, 41, 22), "Dev  start addr.:00000");
  EXPECT_EQ(rig.text(8, 41, 22), "Dev  end   addr.:1FFFF");
  EXPECT_EQ(rig.text(4, 64, 15), "Buff not enough");
  EXPECT_EQ(rig.text(8, 72, 5), "00000");
  EXPECT_EQ(panel.checksum(), 0x10000u);

  b.WriteToBuffer(0x05, 0);  // written without the flag: the stored sum stays
  EXPECT_FALSE(panel.target_zone(1, z, {}, b));
  EXPECT_EQ(rig.text(6, 58, 5), " 0000");
  z.change_flag = 1;
  panel.target_zone(0, z, {}, b);
  EXPECT_EQ(rig.text(6, 58, 5), " 0004");

  z.devend = 0xFFFF;  // the device fits
  panel.target_zone(0, z, {}, b);
  EXPECT_NE(rig.text(4, 64, 15), "Buff not enough");

  panel.show_counter(0x1234);
  EXPECT_EQ(rig.text(8, 72, 5), "01234");
}

TEST(PanelL, ShowsTheFuseChecksumAtEveryDraw) {
  ZoneRig rig("gal16v8-pld");
  std::vector<std::uint8_t> bytes(16384, '0');
  bytes[0] = '1';
  bytes[2193] = '1';  // AC0: bit 1 of the last byte
  const console::Buffer b = buffer_of(bytes);
  ZoneGlobals z;
  TargetZonePanel panel = panel_for(rig, "gal16v8-pld");
  EXPECT_TRUE(panel.target_zone(0, z, {}, b));
  EXPECT_EQ(rig.text(4, 41, 21), "          TARGET ZONE");
  EXPECT_EQ(rig.text(5, 41, 18), "  Check Sum : 0003");
}

TEST(PanelP4, LabelsNibbleAndByteTypes) {
  ZoneRig rig("82hs-prom");
  const console::Buffer b = buffer_of({0x12, 0x34});
  ZoneGlobals z;
  z.bufend = 1;
  ZoneLimits l;
  TargetZonePanel panel = panel_for(rig, "82hs-prom");
  panel.target_zone(0, z, l, b);
  EXPECT_EQ(rig.text(7, 41, 24), "BYTE   Check Sum  : 0046");
  l.nibble = true;
  panel.target_zone(0, z, l, b);
  EXPECT_EQ(rig.text(7, 41, 24), "NIBBLE Check Sum  : 0006");
}

TEST(PanelG, WidensItsAddressesForAZonePastFFFFh) {
  ZoneRig rig("h8-otp-mcu");
  const console::Buffer b = buffer_of(std::vector<std::uint8_t>(0x20000, 0));
  ZoneGlobals z;
  z.bufend = 0xFFFF;
  TargetZonePanel panel = panel_for(rig, "h8-otp-mcu");
  panel.target_zone(1, z, {}, b);
  EXPECT_EQ(rig.text(6, 41, 24), "       end   addr.: FFFF");
  EXPECT_EQ(rig.text(8, 72, 4), "0000");
  z.bufend = 0x10000;
  panel.target_zone(1, z, {}, b);
  EXPECT_EQ(rig.text(6, 41, 25), "       end   addr.: 10000");
  EXPECT_EQ(rig.text(7, 41, 25), "       Check  Sum :  0000");
  EXPECT_EQ(rig.text(8, 72, 5), "00000");
}

TEST(PanelH, ShowsThePofEndCrcAndDataSum) {
  ZoneRig rig("max5000-cpld");
  std::vector<std::uint8_t> image(256, 0);
  image[46] = 8;  // the CRC packet right after the header
  image[48] = 2;
  const console::Buffer b = buffer_of(image);
  ZoneGlobals z;
  TargetZonePanel panel = panel_for(rig, "max5000-cpld");
  panel.target_zone(1, z, {}, b);
  EXPECT_EQ(rig.text(5, 41, 24), "       end   addr.: 0035");
  const std::uint16_t crc = crc16_x25(std::span(image.data(), 52));
  EXPECT_EQ(rig.text(6, 41, 31), " CRC   Check Sum  : " + format_field("%04hX", crc) + "  (POF)");
  EXPECT_EQ(rig.text(7, 41, 34), " DATA  Check Sum  : 0000  (DEVICE)");
  EXPECT_EQ(b.ReadBuffer(52), 0);  // drawing writes no CRC into the image
}

TEST(PanelLayouts, EveryProgramOfTheTablesHasOneInItsProfile) {
  for (const char* name : {"tms370-mcu", "pic12c5xx-mcu", "eprom-32pin", "eprom16-40pin", "27c160-eprom",
                           "upd75p-mcu", "eeprom-28c256", "flash-29f1610", "27c512-gang", "m34250-mcu", "mb7100-prom",
                           "cy7c27x-prom", "hc705c-mcu", "hc711-mcu", "xc73108-epld", "hc705k1-mcu", "st62t-mcu",
                           "87c196-mcu", "cop8sa-mcu", "eprom-emulator", "hd4074-mcu", "eps464-pld", "memory-card",
                           "psd4xx-periph", "tmp47p-mcu", "plv5000-pld", "pz5032-cpld", "cy7c361-pld", "cpld-mach5"})
    EXPECT_TRUE(programs::profile_for(name)->zone_panel) << name;
  EXPECT_FALSE(programs::profile_for("dram-simm-test")->zone_panel);
}

}  // namespace
