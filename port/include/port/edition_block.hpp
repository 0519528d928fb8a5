#pragma once
// The edition block: the words that fix machine, edition and programmer kind, the
// console's key codes and attributes, the version text, and the tick words and delay
// factors of the delay set. One structure holds the words of every layout; a
// program without a block has layout 0 and only the tick words and factors.

#include <array>
#include <cstdint>
#include <string_view>

namespace port {

// The delay factors in memory order, FACT10U first.
inline constexpr int kFactorCount = 20;
using DelayFactors = std::array<std::uint16_t, kFactorCount>;

// TMHI, TMLO, the calibration flag, the count extension and the twenty factors.
struct TickWords {
  std::uint16_t TMHI = 0;
  std::uint16_t TMLO = 0;
  std::uint8_t CMPMFG = 0;
  std::uint16_t CNTHI = 0;
  DelayFactors FACT{};
};

// Where F1 sits among the attributes of layout 2.
enum class AttributeOrder : std::uint8_t { F1First, AttributesFirst };

struct EditionBlock {
  std::uint8_t layout = 0;  // 1 to 5; 0 = no block
  std::string_view Version;
  std::uint8_t TMPDATA1 = 0, TMPDATA2 = 0;
  std::uint16_t SYSCLK = 0;
  std::uint16_t DEBUG_MODE = 0;
  std::uint16_t adp_status = 0;
  std::uint16_t Cooperation = 1;
  std::uint16_t Computer = 1;    // 2 = NEC PC-98
  std::uint16_t PROGRAMMER = 1;  // 2 = extended latches and adaptor register
  std::uint16_t MachineType = 2;
  std::uint16_t PortType = 2;    // 1 = printer-port attachment
  // Key codes (scan code in the high byte).
  std::uint16_t EXT_CURUP = 0x4800, EXT_CURDN = 0x5000, EXT_CURLF = 0x4B00, EXT_CURRT = 0x4D00;
  std::uint16_t EXT_PGUP = 0x4900, EXT_PGDN = 0x5100, EXT_HOME = 0x4700, EXT_END = 0x4F00;
  std::uint16_t EXT_DEL = 0x5300, EXT_INS = 0x5200, F1 = 0x3B00;
  // Attributes of the direct-video family (layouts 1 and 2).
  std::uint8_t NORMAL = 0x07, HNORMAL = 0x0F, INVERSE = 0x70, FINVERSE = 0xF0;
  AttributeOrder attribute_order = AttributeOrder::F1First;
  // Attribute table of the box-table family (layouts 3 and 5): low byte the colour
  // attribute, bit 8 = inverse on a monochrome screen.
  std::array<std::uint16_t, 13> ColorSet{0x003F, 0x0107, 0x01AF, 0x003F, 0x001F, 0x011F, 0x01AF,
                                         0x0007, 0x0107, 0x004F, 0x014F, 0x007F, 0x007E};
  // Layout 4.
  std::uint16_t ioadrno = 14;
  std::array<std::uint16_t, 17> iotab{0x200, 0x210, 0x220, 0x230, 0x240, 0x250, 0x260, 0x270, 0x280,
                                      0x290, 0x2A0, 0x2B0, 0x2C0, 0x2D0, 0x2E0, 0x2F0, 0};
  std::uint16_t mach_kind = 2;  // 0 printer port, 1 NEC PC-98, 2 I/O card
  std::uint16_t edition = 0;
  TickWords tick;

  bool has_key_table() const { return layout == 3 || layout == 5; }
  bool has_attribute_table() const { return has_key_table(); }
  // The key table of layouts 3 and 5: Home, End, Left, Right, Up, Down, PgUp, PgDn, Del, Ins, F1.
  std::array<std::uint16_t, 11> key_tab() const {
    return {EXT_HOME, EXT_END, EXT_CURLF, EXT_CURRT, EXT_CURUP, EXT_CURDN,
            EXT_PGUP, EXT_PGDN, EXT_DEL,  EXT_INS,  F1};
  }
};

// A stored block of the given layout and version; its other words as the plain card
// programmer has them.
EditionBlock edition_words(std::uint8_t layout, std::string_view Version,
                           AttributeOrder order = AttributeOrder::F1First);

// Stored factor sets.
enum class FactorSet : std::uint8_t { AllOnes, Reference, CountOnly };
DelayFactors stored_factors(FactorSet set);

}  // namespace port
