/*
 * Turns a compact text table of memory cards into one table of rows per maker, and answers
 * questions about a single row. The CardTables constructor goes through the groups maker by maker,
 * cuts each rows string into entries, packs the group's values into a CardRow and puts it at the
 * number written in its entry. Row names point into strings that CardTables holds, so they are
 * linked only when a maker's list of names is complete. The CardRow accessors unpack the same
 * bytes and fall back to a fixed result on an index out of range, while row_faults states the
 * limits of those indexes as rules.
 */
#include <array>
#include <cstdlib>
#include <string_view>

#include "memory_card/types.hpp"

#include "device/row_rules.hpp"

namespace memory_card {
namespace {

// One record per group of rows with equal values: the maker, kind, sub-kind, pulse
// index, VPP and VCP indexes, attribute size index (0: none), write-protect sense,
// block count and size, sector index, and the rows as "NN NAME SIZE" joined by ", ".
struct Group {
  // Compared as text with the entries of kMakers. A spelling that is not in that list drops the
  // whole group without a message, because the constructor only picks up groups whose maker it is
  // looking for.
  const char* maker;
  // Decides, through read_only() and erasable(), how a row is classed, so a group must not mix
  // kinds even when its other values agree.
  CardKind kind;
  // Splits one kind further. For OtpRom it decides whether the row counts as read-only, and
  // row_faults has a rule that accepts just five values.
  CardSubKind sub_kind;
  // Indexes, not volts, times or bytes. The constructor packs vpp and vcp into the two halves of
  // one byte and attribute into the low half of another, so those three must stay below 16. An
  // attribute of 16 would land on the write-protect bit.
  std::uint8_t pulse, vpp, vcp, attribute;
  // Becomes bit 0x10 of the row's attribute byte, next to the attribute size index and independent
  // of it. A group can set it with attribute 0, which gives 0x10.
  bool write_protect;
  // Needs 16 bits, since the table goes up to 640 blocks. Zero stands in the groups that give no
  // count.
  std::uint16_t block_count;
  // In bytes and needs more than 16 bits, as 0x20000 shows. In the FUJITSU block groups count
  // times size gives the card size: 16 * 0x20000 is 2M and 128 * 0x20000 is 16M.
  std::uint32_t block_size;
  // Must stay below kSectorLimits.size(), which row_faults has a rule for. The AMD SectorErase
  // groups use 1 and the other groups use 0.
  std::uint8_t sector;
  // The exact separators matter: the parser cuts entries at a comma plus one blank, takes the
  // number up to the first blank and the size after the last one. A trailing blank in an entry
  // would leave an empty size, which size_index cannot take.
  const char* rows;
};

using S = CardSubKind;

// The order of groups does not set the order of rows; the number in front of each name does. The
// first three EPSON groups, for example, interleave as 00, 01, 02, 03 because they differ just in
// attribute. Within one maker the numbers must run from 0 without gaps or repeats, across all of
// its groups, or the constructor leaves a slot at its default or overwrites a row. A card added to
// a maker therefore takes that maker's next free number, in whichever group has its values.
const Group kGroups[] = {
    {.maker = "AMD", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 AmC001FLKA 1M, 01 AmC002FLKA 2M, 02 AmC004FLKA 4M"},
    {.maker = "AMD", .kind = CardKind::Flash, .sub_kind = S::SectorErase, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 1,
     .rows = "03 AmC001AFLKA 1M, 04 AmC002AFLKA 2M, 05 AmC004AFLKA 4M"},
    {.maker = "AMD", .kind = CardKind::FiveVoltFlash, .sub_kind = S::SectorErase, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 1,
     .rows = "06 AmC004DFLKA 4M, 07 AmC008DFLKA 8M, 08 AmC020DFLKA 20M"},
    {.maker = "EPSON", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 3, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 AWB065SD20 64K, 03 AWB0129SD20 128K, 06 AWB0257SD20 256K, 09 AWB0513SD20 512K, 12 AWB0101SD20 1M, 15 AWB0201SD20 2M, 18 LWB065SD20 64K, 21 LWB0129SD20 128K, 24 LWB0257SD20 256K, 27 LWB0513SD20 512K, 30 LWB0101SD20 1M"},
    {.maker = "EPSON", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 1, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "01 AWB065SD30 64K, 04 AWB0129SD30 128K, 07 AWB0257SD30 256K, 10 AWB0513SD30 512K, 13 AWB0101SD30 1M, 16 AWB0201SD30 2M, 19 LWB065SD30 64K, 22 LWB0129SD30 128K, 25 LWB0257SD30 256K, 28 LWB0513SD30 512K, 31 LWB0101SD30 1M"},
    {.maker = "EPSON", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "02 AWB065SD40 64K, 05 AWB0129SD40 128K, 08 AWB0257SD40 256K, 11 AWB0513SD40 512K, 14 AWB0101SD40 1M, 17 AWB0201SD40 2M, 20 LWB065SD40 64K, 23 LWB0129SD40 128K, 26 LWB0257SD40 256K, 29 LWB0513SD40 512K, 32 LWB0101SD40 1M"},
    {.maker = "EPSON", .kind = CardKind::OtpRom, .sub_kind = S::ReadOnly, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 3, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "33 OWB65SDX0 64K, 35 OWB129SDX0 128K, 37 OWB257SDX0 256K, 39 OWB513SDX0 512K, 41 OWB101SDX0 1M, 43 OWB201SDX0 2M"},
    {.maker = "EPSON", .kind = CardKind::OtpRom, .sub_kind = S::ReadOnly, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "34 OWB65SDY0 64K, 36 OWB129SDY0 128K, 38 OWB257SDY0 256K, 40 OWB513SDY0 512K, 42 OWB101SDY0 1M, 44 OWB201SDY0 2M"},
    {.maker = "EPSON", .kind = CardKind::OtpRom, .sub_kind = S::Plain, .pulse = 1, .vpp = 3, .vcp = 3, .attribute = 3, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "45 BWB65SDX0 64K, 47 BWB129SDX0 128K, 49 BWB257SDX0 256K, 51 BWB513SDX0 512K, 53 BWB101SDX0 1M, 55 BWB201SDX0 2M"},
    {.maker = "EPSON", .kind = CardKind::OtpRom, .sub_kind = S::Plain, .pulse = 1, .vpp = 3, .vcp = 3, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "46 BWB65SDY0 64K, 48 BWB129SDY0 128K, 50 BWB257SDY0 256K, 52 BWB513SDY0 512K, 54 BWB101SDY0 1M, 56 BWB201SDY0 2M"},
    {.maker = "EPSON", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 3, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "57 KWB257SDX0 256K, 59 KWB513SDX0 512K, 61 KWB101SDX0 1M, 63 KWB201SDX0 2M, 65 KWB401SDX0 4M, 67 KWB801SDX0 8M"},
    {.maker = "EPSON", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "58 KWB257SDY0 256K, 60 KWB513SDY0 512K, 62 KWB101SDY0 1M, 64 KWB201SDY0 2M, 66 KWB401SDY0 4M, 68 KWB801SDY0 8M"},
    {.maker = "EPSON", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 3, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "69 HWB257SDX0 256K, 71 HWB513SDX0 512K, 73 HWB101SDX0 1M, 75 HWB201SDX0 2M, 77 HWB401SDX0 4M"},
    {.maker = "EPSON", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "70 HWB257SDY0 256K, 72 HWB513SDY0 512K, 74 HWB101SD/ESY0 1M, 76 HWB201SDY0 2M, 78 HWB401SDY0 4M"},
    {.maker = "FUJI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 SC9013-22H0 256K, 01 SC9013-42H0 512K, 02 SC9013-82H0 1M, 03 SC9013-162H0 2M"},
    {.maker = "FUJI", .kind = CardKind::OtpRom, .sub_kind = S::ReadOnly, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "04 SC9005-22H0 256K, 05 SC9005-42H0 512K, 06 SC9005-82H0 1M, 07 SC9005-162H0 2M"},
    {.maker = "FUJI", .kind = CardKind::OtpRom, .sub_kind = S::SectorErase, .pulse = 2, .vpp = 2, .vcp = 2, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "08 SC9011-22H0 256K, 09 SC9011-42H0 512K, 10 SC9011-82H0 1M, 11 SC9011-162H0 2M"},
    {.maker = "FUJI", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "12 SC9006-82H0 1M, 13 SC9006-162H0 2M"},
    {.maker = "FUJI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "14 SC9008-22H0 256K, 15 SC9008-42H0 512K, 16 SC9008-82H0 1M, 17 SC9008-162H0 2M, 18 SC9015-22H0 512K, 19 SC9015-42H0 1M, 20 SC9015-82H0 2M, 21 SC9015-162H0 4M"},
    {.maker = "FUJITSU", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 MB98A90601 64K, 01 MB98A90602 64K, 03 MB98A90701 128K, 04 MB98A90702 128K, 06 MB98A90801 256K, 07 MB98A90802 256K, 09 MB98A90901 512K, 10 MB98A90902 512K, 12 MB98A91021 1M, 13 MB98A91022 1M, 15 MB98A91121 2M, 16 MB98A91122 2M, 60 MB98A90611 64K, 61 MB98A90612 64K, 63 MB98A90711 128K, 64 MB98A90712 128K, 66 MB98A90811 256K, 67 MB98A90812 256K, 69 MB98A90911 512K, 70 MB98A90912 512K"},
    {.maker = "FUJITSU", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "02 MB98A90603 64K, 05 MB98A90703 128K, 08 MB98A90803 256K, 11 MB98A90903 512K, 14 MB98A91023 1M, 17 MB98A91123 2M, 62 MB98A90613 64K, 65 MB98A90713 128K, 68 MB98A90813 256K, 71 MB98A90913 512K"},
    {.maker = "FUJITSU", .kind = CardKind::Eprom, .sub_kind = S::Embedded, .pulse = 3, .vpp = 2, .vcp = 2, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "18 MB98A608A 256K, 19 MB98A609A 512K, 20 MB98A610A 1M"},
    {.maker = "FUJITSU", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "21 MB98A80811 256K, 22 MB98A80812 256K, 24 MB98A80911 512K, 25 MB98A80912 512K, 27 MB98A81011 1M, 28 MB98A81012 1M, 30 MB98A81111 2M, 31 MB98A81112 2M, 33 MB98A80921 512K, 34 MB98A80922 512K, 36 MB98A81021 1M, 37 MB98A81022 1M, 39 MB98A81121 2M, 40 MB98A81122 2M, 42 MB98A81221 4M, 43 MB98A81222 4M, 88 MB98A81041 1M, 89 MB98A81042 1M"},
    {.maker = "FUJITSU", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "23 MB98A80813 256K, 26 MB98A80913 512K, 29 MB98A81013 1M, 32 MB98A81113 2M, 35 MB98A80923 512K, 38 MB98A81023 1M, 41 MB98A81123 2M, 44 MB98A81223 4M, 90 MB98A81043 1M"},
    {.maker = "FUJITSU", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "45 MB98A51011 1M, 46 MB98A51012 1M, 48 MB98A51111 2M, 49 MB98A51112 2M, 51 MB98A51211 4M, 52 MB98A51212 4M, 54 MB98A51311 8M, 55 MB98A51312 8M, 57 MB98A51411 16M, 58 MB98A51412 16M"},
    {.maker = "FUJITSU", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 5, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "47 MB98A51013 1M, 50 MB98A51113 2M, 53 MB98A51213 4M, 56 MB98A51313 8M, 59 MB98A51413 16M"},
    {.maker = "FUJITSU", .kind = CardKind::OtpRom, .sub_kind = S::Embedded, .pulse = 3, .vpp = 2, .vcp = 2, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "72 MB98A60811 256K, 73 MB98A60812 256K, 75 MB98A60911 512K, 76 MB98A60912 512K, 78 MB98A61011 1M, 79 MB98A61012 1M, 81 MB98A61111 2M, 82 MB98A61112 2M"},
    {.maker = "FUJITSU", .kind = CardKind::OtpRom, .sub_kind = S::Embedded, .pulse = 3, .vpp = 2, .vcp = 2, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "74 MB98A60813 256K, 77 MB98A60913 512K, 80 MB98A61013 1M, 83 MB98A61113 2M"},
    {.maker = "FUJITSU", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 16, .block_size = 0x20000, .sector = 0,
     .rows = "84 MB98A81132 2M"},
    {.maker = "FUJITSU", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 32, .block_size = 0x20000, .sector = 0,
     .rows = "85 MB98A81232 4M"},
    {.maker = "FUJITSU", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 64, .block_size = 0x20000, .sector = 0,
     .rows = "86 MB98A81332 8M"},
    {.maker = "FUJITSU", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 128, .block_size = 0x20000, .sector = 0,
     .rows = "87 MB98A81432 16M"},
    {.maker = "INTEL", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 iMC001FLKA 1M, 01 iMC002FLKA 2M, 02 iMC004FLKA 4M"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 16, .block_size = 0x20000, .sector = 0,
     .rows = "03 iMC002FLSA 2M"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 32, .block_size = 0x20000, .sector = 0,
     .rows = "04 iMC004FLSA 4M, 07 iMC004FLSP 4M"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 160, .block_size = 0x20000, .sector = 0,
     .rows = "05 iMC010FLSA 10M"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 320, .block_size = 0x20000, .sector = 0,
     .rows = "06 iMC020FLSA 20M, 08 iMC020FLSP 20M"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 640, .block_size = 0x20000, .sector = 0,
     .rows = "09 iMC040FLSP 0x27FFFFA"},
    {.maker = "INTEL", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x20000, .sector = 0,
     .rows = "10 iFD005P2SA 5M, 11 iFD010P2SA 10M"},
    {.maker = "MITSUBISHI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 MF365A-J1DATxx 64K, 01 MF3129-J1DATxx 128K, 02 MF3257-J1DATxx 256K, 03 MF3513-J1DATxx 512K, 04 MF31M1-J1DATxx 1M, 11 MF365A-L5DATxx 64K, 12 MF3129-L5DATxx 128K, 13 MF3257-L5DATxx 256K, 14 MF3513-L5DATxx 512K, 15 MF31M1-L5DATxx 1M, 16 MF32M1-L6DATxx 2M"},
    {.maker = "MITSUBISHI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "05 MF365A-L2DATxx 64K, 06 MF3129-L2DATxx 128K, 07 MF3257-L2DATxx 256K, 08 MF3513-L2DATxx 512K, 09 MF31M1-L2DATxx 1M, 10 MF32M1-L2DATxx 2M, 17 MF365A-L9DATxx 64K, 18 MF3129-L9DATxx 128K, 19 MF3257-L9DATxx 256K, 20 MF3513-L9DATxx 512K, 21 MF31M1-L9DATxx 1M, 22 MF32M1-L9DATxx 2M, 23 MF365A-LCDATxx 64K, 24 MF3129-LCDATxx 128K, 25 MF3257-LCDATxx 256K, 26 MF3513-LCDATxx 512K, 27 MF31M1-LCDATxx 1M, 28 MF32M1-LCDATxx 2M"},
    {.maker = "MITSUBISHI", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "29 MF71M1-G1DATxx 1M, 30 MF72M1-G1DATxx 2M, 31 MF74M1-G1DATxx 4M, 32 MF78M1-G1DATxx 8M, 33 MF716M-G1DATxx 16M, 34 MF7513-G3DATxx 512K, 35 MF71M1-G5DATxx 1M, 36 MF72M1-G5DATxx 2M, 37 MF74M1-G5DATxx 4M, 38 MF78M1-G5DATxx 8M, 39 MF716M-G5DATxx 16M, 40 MF7513-G7DATxx 512K"},
    {.maker = "MITSUBISHI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "41 MF8257-G1EATxx 256K, 42 MF8513-G1EATxx 512K, 43 MF81M1-G1EATxx 1M, 44 MF82M1-G1EATxx 2M, 45 MF84M1-G1EATxx 4M, 51 MF8257-G5EATxx 256K, 52 MF8513-G5EATxx 512K, 53 MF81M1-G5EATxx 1M, 54 MF82M1-G5EATxx 2M, 55 MF84M1-G5EATxx 4M, 66 MF81M1-GBDAT01 1M, 67 MF82M1-GBDAT01 2M"},
    {.maker = "MITSUBISHI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "46 MF8257-G4EATxx 256K, 47 MF8513-G4EATxx 512K, 48 MF81M1-G4EATxx 1M, 49 MF82M1-G4EATxx 2M, 50 MF84M1-G4EATxx 4M"},
    {.maker = "MITSUBISHI", .kind = CardKind::OtpRom, .sub_kind = S::PageProgram, .pulse = 2, .vpp = 2, .vcp = 2, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "56 MF4257-G1EATxx 256K, 57 MF4257-G5EATxx 256K, 58 MF4513-G1EATxx 512K, 59 MF4513-G5EATxx 512K, 60 MF41M1-G1EATxx 1M, 61 MF41M1-G5EATxx 1M, 62 MF42M1-G1EATxx 2M, 63 MF42M1-G5EATxx 2M, 64 MF44M1-G1EATxx 4M, 65 MF44M1-G5EATxx 4M"},
    {.maker = "MITSUBISHI", .kind = CardKind::ScanFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "68 MF82M1-G7DATxx 2M, 69 MF84M1-G7DATxx 4M, 70 MF88M1-G7DATxx 8M, 71 MF810M-G7DATxx 10M, 72 MF816M-G7DATxx 16M, 73 MF820M-G7DATxx 20M"},
    {.maker = "PRETEC", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 JA-0064SRMxxFx 64K, 01 JA-0128SRMxxFx 128K, 02 JA-0256SRMxxFx 256K, 03 JA-0512SRMxxFx 512K, 04 JA-1024SRMxxFx 1M, 05 JA-2048SRMxxFx 2M"},
    {.maker = "PRETEC", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "06 JA-0256FLAxxFx 256K, 07 JA-0512FLAxxFx 512K, 08 JA-1024FLAxxFx 1M, 09 JA-2048FLAxxFx 2M, 10 JA-4096FLAxxFx 4M"},
    {.maker = "PRETEC", .kind = CardKind::OtpRom, .sub_kind = S::SectorErase, .pulse = 2, .vpp = 2, .vcp = 2, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "11 JA-0256OTPxxFx 256K, 12 JA-0512OTPxxFx 512K, 13 JA-1024OTPxxFx 1M, 14 JA-2048OTPxxFx 2M, 15 JA-4096OTPxxFx 4M"},
    {.maker = "PRETEC", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "16 JA-0512MSKxxFx 512K, 17 JA-1024MSKxxFx 1M, 18 JA-2048MSKxxFx 2M, 19 JA-4096MSKxxFx 4M"},
    {.maker = "FUJISOKU", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 JS64G3-C 64K, 01 JS128G3-C 128K, 02 JS256G3-C-13 256K, 03 JS512G3-C-13 512K, 04 JS1024G3-C-13 1M, 05 JS64H3-C 64K, 06 JS128H3-C 128K, 07 JS256H3-C-13 256K, 08 JS512H3-C-13 512K, 09 JS1024H3-C-13 1M"},
    {.maker = "FUJISOKU", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "10 JF256A3-B-02 256K, 11 JF512A3-B-03 512K, 12 JF1024A3-B-03 1M, 13 JF2048A3-B-03 2M"},
    {.maker = "FUJISOKU", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "14 JM1024A3-A 1M, 15 JM2048A3-A 2M, 16 JM4096A3-A 4M"},
    {.maker = "ICCI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 ICCINT256S-xxx 256K, 01 ICCINT512S-xxx 512K, 02 ICCINT1MS-xxx 1M, 03 ICCINT2MS-xxx 2M"},
    {.maker = "ICCI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "04 ICCINT256F-xxx 256K, 05 ICCINT512F-xxx 512K, 06 ICCINT1MF-xxx 1M, 07 ICCINT2MF-xxx 2M, 08 ICCINT4MF-xxx 4M"},
    {.maker = "ICCI", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "09 ICCINT1MM-xxx 1M, 10 ICCINT2MM-xxx 2M, 11 ICCINT4MM-xxx 4M, 12 ICCINT8MM-xxx 8M, 13 ICCINT16MM-xxx 16M"},
    {.maker = "TOSHIBA", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 TH6S16256 256K, 01 TH6S16512 512K, 02 TH6S16010 1M, 03 TH6S16020 2M"},
    {.maker = "TOSHIBA", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "04 TH6M16256 256K, 05 TH6M16512 512K, 06 TH6M16010 1M, 07 TH6M16020 2M, 08 TH6M16040 4M, 09 TH6M16080 8M"},
    {.maker = "OUPIIN", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 9009-68S256 256K, 01 9009-68S512 512K, 02 9009-68S1MB 1M"},
    {.maker = "OUPIIN", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "03 9009-68F256 256K, 04 9009-68F512 512K, 05 9009-68F1MB 1M, 06 9009-68F2MB 2M"},
    {.maker = "SUMITOMO", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 SMC-256FJ-NA 256K, 01 SMC-512FJ-NA 512K, 02 SMC-01MFJ-NA 1M, 03 SMC-02MFJ-NA 2M, 04 SMC-04MFJ-NA 4M"},
    {.maker = "SUMITOMO", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "05 SMC-256FJ-05E 256K, 06 SMC-512FJ-05E 512K, 07 SMC-01MFJ-05E 1M, 08 SMC-02MFJ-05E 2M, 09 SMC-04MFJ-05E 4M"},
    {.maker = "PANASONIC", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 BN-064HMCE 64K, 02 BN-128HMCE 128K, 04 BN-256HMCE 256K, 06 BN-512HMCE 512K, 08 BN-01MHMCE 1M, 10 BN-02MHMCE 2M, 12 BN-04MHMCE 4M, 13 BN-04MHMCDE 4M"},
    {.maker = "PANASONIC", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "01 BN-064HMCCE 64K, 03 BN-128HMCCE 128K, 05 BN-256HMCCE 256K, 07 BN-512HMCCE 512K, 09 BN-01MHMCCE 1M, 11 BN-02MHMCCE 2M"},
    {.maker = "PANASONIC", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "14 BN-256HFRE 256K, 16 BN-511HFRE 512K, 18 BN-512HFRE 512K, 20 BN-01MHFRE 1M, 22 BN-011HFRE 1M, 24 BN-02MHFRE 2M, 26 BN-021HFRE 2M, 28 BN-04MHFRE 4M"},
    {.maker = "PANASONIC", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 2, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "15 BN-256HFRCE 256K, 17 BN-511HFRCE 512K, 19 BN-512HFRCE 512K, 21 BN-01MHFRCE 1M, 23 BN-011HFRCE 1M, 25 BN-02MHFRCE 2M, 27 BN-021HFRCE 2M, 29 BN-04MHFRCE 4M"},
    {.maker = "PANASONIC", .kind = CardKind::OtpRom, .sub_kind = S::ReadOnly, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "30 BN-064HTE 64K, 31 BN-128HTE 128K, 32 BN-256HTE 256K, 33 BN-512HTE 512K, 34 BN-01MHTE 1M, 35 BN-02MHTE 2M, 36 BN-04MHTE 4M"},
    {.maker = "PANASONIC", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "37 BN-064HRE 64K, 38 BN-128HRE 128K, 39 BN-256HRE 256K, 40 BN-512HRE 512K, 41 BN-01MHRE 1M, 42 BN-02MHRE 2M, 43 BN-04MHRE 4M, 44 BN-08MHRE 8M, 45 BN-16MHRE 16M"},
    {.maker = "OKI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 MTC8212816-xx0A1 128K, 01 MTC8225616-xx0A1 256K, 02 MTC8225716-xx0A1 256K, 05 MTC8251216-xx0A1 512K, 06 MTC8251316-xx0A1 512K, 09 MTC8201M16-xx0A1 1M, 12 MTC821M216-xx0A1 1280K, 15 MTC821M516-xx0A1 1536K"},
    {.maker = "OKI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "03 MTC8225716-xx0B1 256K, 07 MTC8251316-xx0B1 512K, 10 MTC8201M16-xx0B1 1M, 13 MTC821M216-xx0B1 1280K, 16 MTC821M516-xx0B1 1536K"},
    {.maker = "OKI", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 3, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "04 MTC8225716-xx0G1 256K, 08 MTC8251316-xx0G1 512K, 11 MTC8201M16-xx0G1 1M, 14 MTC821M216-xx0G1 1280K, 17 MTC821M516-xx0G1 1536K"},
    {.maker = "OKI", .kind = CardKind::MaskRom, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = false, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "18 MTC8351216-xxxxx 512K, 19 MTC8301M16-xxxxx 1M, 20 MTC8302M16-xxxxx 2M"},
    {.maker = "OKI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "21 MTC8625616-xx0A2 256K, 23 MTC8651216-xx0A2 512K, 25 MTC8601M16-xx0A2 1M, 27 MTC8602M16-xx0A2 2M"},
    {.maker = "OKI", .kind = CardKind::Flash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 5, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "22 MTC8625616-xx0B2/C2 256K, 24 MTC8651216-xx0B2/C2 512K, 26 MTC8601M16-xx0B2/C2 1M, 28 MTC8602M16-xx0B2/C2 2M"},
    {.maker = "CARRY", .kind = CardKind::Sram, .sub_kind = S::Plain, .pulse = 0, .vpp = 0, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 0, .block_size = 0x0, .sector = 0,
     .rows = "00 MCAS0064 64K, 01 MCAS0128 128K, 02 MCAS0512 512K, 03 MCAS1024 1M, 04 MCAS2048 2M"},
    {.maker = "CARRY", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 16, .block_size = 0x20000, .sector = 0,
     .rows = "05 MCBF2048K2 2M"},
    {.maker = "CARRY", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 32, .block_size = 0x20000, .sector = 0,
     .rows = "06 MCBF4096K2 4M"},
    {.maker = "CARRY", .kind = CardKind::BlockFlash, .sub_kind = S::Plain, .pulse = 0, .vpp = 1, .vcp = 0, .attribute = 0, .write_protect = true, .block_count = 64, .block_size = 0x20000, .sector = 0,
     .rows = "07 MCBF8192K2 8M"},
};

// This order is the order of makers_ and of entries_, so moving a name changes the index of each
// maker after it. A maker listed here without any group would still get an entry, holding a single
// default row.
constexpr const char* kMakers[] = {"AMD",      "EPSON",  "FUJI",     "FUJITSU", "INTEL",
                                   "MITSUBISHI", "PRETEC", "FUJISOKU", "ICCI",    "TOSHIBA",
                                   "OUPIIN",   "SUMITOMO", "PANASONIC", "OKI",   "CARRY"};

// The names that end in one blank.
struct Padded {
  // Must be spelled as in kMakers, since the constructor passes that text to padded().
  std::string_view maker;
  // The number written in the entry, not its place in the group. It has to be changed here as well
  // if a card is renumbered.
  int row;
};
// With {"ICCI", 2} the entry "02 ICCINT1MS-xxx 1M" gets the name "02. ICCINT1MS-xxx" followed by
// one blank, while ICCI row 1 gets no blank. Code that compares names has to allow for that last
// character.
constexpr Padded kPadded[] = {{"EPSON", 0}, {"EPSON", 1}, {"EPSON", 2}, {"EPSON", 18}, {"EPSON", 19},
                              {"EPSON", 20}, {"ICCI", 2},  {"ICCI", 3},  {"ICCI", 6},   {"ICCI", 7},
                              {"ICCI", 8}};

// Both parts have to match because numbering starts again at 0 for each maker: row 2 is padded for
// EPSON and ICCI but not for AMD.
bool padded(std::string_view maker, int row) {
  for (const Padded& p : kPadded)
    if (p.maker == maker && p.row == row) return true;
  // Not being listed is the normal case and leaves the name as it was parsed.
  return false;
}

// "1M", "64K", "1280K" or "0x27FFFFA" as a size index; nothing for a size not in the table.
std::optional<std::uint8_t> size_index(std::string_view size) {
  // Held in 64 bits, so that the parsed number and the shift below have room well beyond the sizes
  // used in the table.
  std::uint64_t bytes = 0;
  // The hexadecimal form gives a plain byte count without a suffix. It serves sizes that K or M
  // cannot express: 0x27FFFFA is 41943034 bytes, 6 less than 40M and not a multiple of 1024.
  if (size.starts_with("0x")) {
    // The copy into a std::string is needed because strtoull reads up to a terminating zero, which
    // a string_view into the middle of a longer text does not have.
    bytes = std::strtoull(std::string(size.substr(2)).c_str(), nullptr, 16);
  } else {
    // The last character is taken as the suffix and cut off. The text must not be empty, because
    // the next line reads that last character with back().
    bytes = std::strtoull(std::string(size.substr(0, size.size() - 1)).c_str(), nullptr, 10);
    // M shifts by 20 and any other suffix counts as K and shifts by 10. So "1M" becomes 1048576
    // and "1280K" becomes 1280 * 1024 = 1310720.
    bytes <<= size.back() == 'M' ? 20 : 10;
  }
  // Only an exact byte count matches; there is no rounding to the nearest size. The position found
  // is stored in eight bits, so kCardSizes must stay short enough for that, with 0xFF left free
  // for the constructor's unknown size.
  for (std::size_t i = 0; i < kCardSizes.size(); ++i)
    if (kCardSizes[i] == bytes) return std::uint8_t(i);
  // The constructor turns this into index 0xFF, so an unknown size does not stop the table from
  // being built.
  return std::nullopt;
}

}  // namespace

// Here size_index is the row's own field, which hides the parsing function of the same name above.
// An index past the table, such as the 0xFF of an unknown size, gives 0 bytes, so a caller that
// divides by the size or loops over it must expect 0.
std::uint32_t CardRow::size() const { return size_index < kCardSizes.size() ? kCardSizes[size_index] : 0; }

// Gives the attribute memory size in bytes, or 0 both for a row without attribute memory and for
// an index past the table.
std::uint32_t CardRow::attribute_size() const {
  // The low four bits hold the index; the upper bits carry flags and would push it out of range.
  // An attribute byte of 0x95 gives index 5.
  const unsigned index = attribute & 0x0F;
  // The has_attribute() test is needed besides the range check, because index 0 is within the
  // table's range yet stands for no attribute memory in the groups.
  return has_attribute() && index < kAttributeSizes.size() ? kAttributeSizes[index] : 0;
}

// Looks up the code for the VPP index kept in the low half of voltages. The caller gets a code
// from the table in either case and cannot tell a fallback from a real index 2.
int CardRow::vpp_code() const {
  // For a voltages byte of 0x01, which the Flash groups with vpp 1 and vcp 0 produce, this gives
  // 1.
  const unsigned i = voltages & 0x0F;
  // An index past the table uses entry 2, so kVppLevels must keep at least three entries, and
  // reordering it changes the fallback too.
  return i < kVppLevels.size() ? kVppLevels[i].code : kVppLevels[2].code;
}

// Same scheme as vpp_code() for the upper half of voltages, but with entry 0 as the fallback.
int CardRow::vcp_code() const {
  // Shifting down drops the VPP half. A byte of 0x33, as in the EPSON OtpRom rows 45 to 56, gives
  // 3 here and 3 for VPP.
  const unsigned i = voltages >> 4;
  return i < kVcpLevels.size() ? kVcpLevels[i].code : kVcpLevels[0].code;
}

// True for each mask ROM, but for an OTP ROM only with the ReadOnly sub-kind. EPSON row 33 is
// therefore read-only, while row 45, also OtpRom but Plain, is not.
bool CardRow::read_only() const {
  return card_kind() == CardKind::MaskRom || (card_kind() == CardKind::OtpRom && sub_kind == CardSubKind::ReadOnly);
}

// True for the four flash kinds alone. False does not mean read-only: Sram and Eprom rows are
// false both here and in read_only(). A new flash kind has to be added to this list or it will be
// treated as not erasable.
bool CardRow::erasable() const {
  const CardKind k = card_kind();
  return k == CardKind::Flash || k == CardKind::BlockFlash || k == CardKind::ScanFlash || k == CardKind::FiveVoltFlash;
}

// Translates a row's pulse index into a delay of the port. Index 0 is a real entry, dly50u, and
// not a mark for no pulse, so rows whose groups merely leave pulse at 0 also get a delay; the kind
// of card has to be checked separately.
std::optional<port::DelayId> pulse_delay(int pulse_index) {
  using port::DelayId;
  // The position in this list is the pulse index stored in the groups, so entries may be added at
  // the end but not reordered: pulse 3 of the Embedded groups means dly05m. If kCardPulses grows
  // without a new entry here, the missing places are silently filled with the zero value of
  // DelayId.
  constexpr std::array<DelayId, kCardPulses> kPulses = {DelayId::dly50u, DelayId::dly01m, DelayId::dly02m,
                                                       DelayId::dly05m, DelayId::dly1m,  DelayId::dly2m,
                                                       DelayId::dly3m,  DelayId::dly5m,  DelayId::dly10m};
  // The negative test has to come before the cast to std::size_t, which would turn -1 into a huge
  // index.
  if (pulse_index < 0 || pulse_index >= int(kPulses.size())) return std::nullopt;
  // The index is known to lie between 0 and the last entry at this point.
  return kPulses[std::size_t(pulse_index)];
}

// Gives the text for a kind and never a null pointer as long as the list is full; a value outside
// the list gives an empty string. Several kinds share "FLASH MEMORY", so the text cannot be used
// to get back to the kind.
const char* kind_name(CardKind kind) {
  // The place in the list is the numeric value of the CardKind, so both must be kept in the same
  // order. Raising kCardKinds without adding a name would leave a null pointer at the end.
  constexpr std::array<const char*, kCardKinds> kNames = {"SRAM",         "OTP ROM",      "MASK ROM",
                                                         "FLASH MEMORY", "EEPEOM",       "EPROM",
                                                         "FLASH MEMORY", "FLASH MEMORY", "FLASH"};
  // The enum may hold a number that is none of its named values, for instance from a damaged row,
  // so it is checked as a plain int before it is used as an index.
  const int k = int(kind);
  return k >= 0 && k < int(kNames.size()) ? kNames[std::size_t(k)] : "";
}

// Hands the row limits to device::row_faults and returns its list of texts. It is the counterpart
// of the quiet fallbacks in size(), attribute_size(), vpp_code() and vcp_code(), which hide a bad
// index from their callers.
std::vector<std::string> row_faults(const device::TypeTables<CardRow>& tables) {
  // Each rule has a label, a way to get the index out of the row and the number of entries the
  // index must stay below. Packed fields are unpacked with the same masks and shifts as in the
  // accessors, so a change to the packing has to be made in both places and in the constructor.
  // The 0xFF of an unknown size is meant for the "size" rule.
  static constexpr device::IndexRule<CardRow> kRules[] = {
      {"size", [](const CardRow& r) -> unsigned { return r.size_index; }, kCardSizes.size()},
      {"vpp", [](const CardRow& r) -> unsigned { return r.voltages & 0x0Fu; }, kVppLevels.size()},
      {"vcp", [](const CardRow& r) -> unsigned { return r.voltages >> 4; }, kVcpLevels.size()},
      {"kind", [](const CardRow& r) -> unsigned { return std::uint8_t(r.kind); }, kCardKinds},
      {"pulse", [](const CardRow& r) -> unsigned { return r.pulse_index; }, kCardPulses},
      {"attribute size", [](const CardRow& r) -> unsigned { return r.attribute & 0x0Fu; }, kAttributeSizes.size()},
      {"sector", [](const CardRow& r) -> unsigned { return r.sector_index; }, kSectorLimits.size()},
  };
  // For checks that are not a simple upper limit. The function returns true for a row that is in
  // order.
  static constexpr device::RowRule<CardRow> kRowRules[] = {
      {"sub-kind no routine has", [](const CardRow& r) {
         using S = CardSubKind;
         // Compares with each named value in turn, so the rule does not depend on the numbers
         // behind the enum. A new sub-kind must be added to this list before rows may use it.
         for (const S s : {S::Plain, S::SectorErase, S::Embedded, S::PageProgram, S::ReadOnly})
           if (r.sub_kind == s) return true;
         // Reached when the stored value is none of the five above.
         return false;
       }},
  };
  return device::row_faults<CardRow>(tables, kRules, kRowRules);
}

// Builds the rows and names of each maker once, at construction. Parsing yields the rows in group
// order, so they are first collected with their numbers and then placed in a second pass, which
// also links the names.
CardTables::CardTables() {
  // Sized once before the loop, so the reference to a Maker taken below stays valid and makers_[m]
  // belongs to kMakers[m].
  makers_.resize(std::size(kMakers));
  // Scans the whole group table again for each maker, so a maker's groups need not stand next to
  // each other.
  for (std::size_t m = 0; m < std::size(kMakers); ++m) {
    Maker& maker = makers_[m];
    // Holds the number of each entry beside its row until the count is known, since the row vector
    // is sized from that count.
    std::vector<std::pair<int, CardRow>> numbered;
    for (const Group& g : kGroups) {
      // The string_view makes this a comparison of whole texts rather than of pointers, so "FUJI"
      // does not pick up the groups of "FUJITSU" or "FUJISOKU".
      if (std::string_view(g.maker) != kMakers[m]) continue;
      std::string_view rows = g.rows;
      // Takes one entry off the front on each turn. An empty rows string adds nothing.
      while (!rows.empty()) {
        // The last entry has no separator after it, so this is npos there and the next line takes
        // all that is left.
        const std::size_t comma = rows.find(", ");
        const std::string_view entry = rows.substr(0, comma);
        // Skips the comma and the blank. After the last entry the view must be emptied explicitly,
        // because npos + 2 would wrap round to 1 and the loop would go on with a piece of the same
        // entry.
        rows = comma == std::string_view::npos ? std::string_view{} : rows.substr(comma + 2);
        // In "00 AmC001FLKA 1M" the blanks are at 2 and 13, so the name is the 13 - 2 - 1 = 10
        // characters from position 3. Searching from both ends would let a name contain blanks of
        // its own.
        const std::size_t first = entry.find(' '), last = entry.rfind(' ');
        // atoi reads decimal even with a leading zero, so "08" is 8. Text without digits would
        // give 0 and compete with the real row 0.
        const int number = std::atoi(std::string(entry.substr(0, first)).c_str());
        // Uses the number as written, keeping its leading zero: "08 SC9011-22H0 256K" becomes "08.
        // SC9011-22H0".
        std::string name = std::string(entry.substr(0, first)) + ". " +
                           std::string(entry.substr(first + 1, last - first - 1));
        // Must come before the name is moved into the vector below.
        if (padded(kMakers[m], number)) name += ' ';
        // 0xFF marks a size that kCardSizes does not contain; size() then reports 0 for the row.
        const std::uint8_t size = size_index(entry.substr(last + 1)).value_or(0xFF);
        // Bit 0x80 is set when there is an attribute size index, the low four bits are that index
        // and 0x10 is write protection. Attribute 5 with write protection gives 0x95, attribute 3
        // without it 0x83, and attribute 0 with it 0x10.
        const std::uint8_t attribute = std::uint8_t((g.attribute ? 0x80 | g.attribute : 0) | (g.write_protect ? 0x10 : 0));
        // Names and numbered grow together, one element each per entry, so the same position in
        // both means the same card. The second pass relies on that.
        maker.names.push_back(std::move(name));
        // The name stays null for now: adding further names can move the strings in memory, and a
        // pointer taken here could be left dangling. VCP goes into the upper half of voltages and
        // VPP into the lower, so vcp 2 with vpp 2 gives 0x22.
        numbered.push_back({number, CardRow{.name = nullptr, .size_index = size, .voltages = std::uint8_t(g.vcp << 4 | g.vpp), .kind = g.kind, .sub_kind = g.sub_kind,
                                            .pulse_index = g.pulse, .attribute = attribute, .block_size = g.block_size, .block_count = g.block_count, .sector_index = g.sector}});
      }
    }
    // Rows in their number's order; the names stay where they are (the vector is complete).
    maker.rows.resize(numbered.size() + 1, CardRow{});
    // The row vector has one element more than there are cards, and the last one is left as a
    // default CardRow to close the list. INTEL has 12 cards, so rows 0 to 11 are filled and row 12
    // stays at its default.
    for (std::size_t i = 0; i < numbered.size(); ++i) {
      // Here i is the place in parsing order and number the place in the finished table; the two
      // differ as soon as a maker's groups interleave.
      const auto [number, row] = numbered[i];
      // Keeps a wrong number from writing outside the vector or over the closing row. The card is
      // then left out, and the slot nobody claimed remains a default row.
      if (number < 0 || std::size_t(number) >= numbered.size()) continue;
      // Copies the row with its null name, so the name has to be set after this and not before. If
      // a number occurs twice, the later entry wins.
      maker.rows[std::size_t(number)] = row;
      // The name is looked up by i, not by number, as names keep the parsing order. The pointer
      // stays good only while the strings in maker.names are neither changed nor moved.
      maker.rows[std::size_t(number)].name = maker.names[i].c_str();
    }
    // Done after the rows are placed and named, so that the entry is made from finished rows. The
    // maker's name is a string literal and lives as long as the program.
    entries_.push_back({kMakers[m], maker.rows});
  }
  // Closes the list with a null maker name and no rows, which makes 16 entries for 15 makers. A
  // loop over entries_ must stop at the null name or skip it before using it as text.
  entries_.push_back({nullptr, {}});
}

}  // namespace memory_card
