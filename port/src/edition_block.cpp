#include "port/edition_block.hpp"

#include <array>

#include "catalog/names.hpp"
#include "port/delay_profile.hpp"

namespace port {
namespace {

struct EditionRow {
  catalog::Names names;
  std::uint8_t layout;
  std::string_view Version;
  AttributeOrder order = AttributeOrder::F1First;
};

constexpr auto kF1 = AttributeOrder::F1First;
constexpr auto kAttr = AttributeOrder::AttributesFirst;

constexpr EditionRow kEditions[] = {
    {"tms370-mcu", 1, "V3.00"},
    {"pic12c5xx-mcu", 1, "V3.03"},
    {"nm95-eeprom", 1, "V3.01"},
    {"max5000-cpld", 2, "V3.37", kF1},
    {"eps464-pld", 2, "V3.07", kF1},
    {"epm7000-cpld", 2, "V3.16", kF1},
    {"epm7032-cpld", 2, "V3.10", kF1},
    {"upd78p-mcu", 2, "V3.20", kF1},
    {"tms320e-dsp", 2, "V3.20", kF1},
    {"cdp18u42-prom", 2, "V3.08", kF1},
    {"plv2500-pld", 2, "V3.27", kF1},
    {"plv5000-pld", 2, "V3.17", kF1},
    {"flash-28f400", 2, "V3.33", kAttr},
    {"eeprom-28c256", 2, "V3.22", kAttr},
    {"flash-29f1610", 2, "V3.01", kAttr},
    {"upd75p-mcu", 2, "V3.25", kAttr},
    {"x2212-novram", 2, "V3.15", kAttr},
    {"pic-17c75x", 3, "V3.02"},
    {"pic16-mcu", 3, "V3.32"},
    {"82hs-prom", 3, "V3.08"},
    {"pic17c4x-mcu", 3, "V3.14"},
    {"mb7100-prom", 3, "V3.18"},
    {"eprom-emulator", 3, "V3.28"},
    {"mc68701-mcu", 3, "V3.22"},
    {"hd63701-mcu", 3, "V3.19"},
    {"ticpal16l8", 3, "V3.28"},
    {"dram-simm-test", 3, "V3.25"},
    {"pz5032-cpld", 4, "V3.02"},
    {"cop8sa-mcu", 5, "V3.01"},
    {"cop87l-mcu", 5, "V3.02"},
};

}  // namespace

DelayFactors stored_factors(FactorSet set) {
  switch (set) {
    case FactorSet::AllOnes: {
      DelayFactors f;
      f.fill(1);
      return f;
    }
    case FactorSet::Reference:
      return {1, 1, 1, 1, 1, 2, 3, 4, 4, 5, 9, 18, 26, 35, 43, 86, 171, 256, 341, 426};
    case FactorSet::CountOnly:
      break;
  }
  return {7,   14,   21,   28,   35,   70,    140,   200,   260,   350,
          700, 1400, 2000, 2600, 3200, 7000, 14000, 21000, 27000, 34000};
}

std::optional<EditionBlock> edition_block(std::string_view deliverable) {
  if (!catalog::first_row(kEditions, deliverable)) return std::nullopt;
  return stored_words(deliverable);
}

std::optional<EditionBlock> stored_words(std::string_view deliverable) {
  auto delays = delay_profile(deliverable);
  if (!delays) return std::nullopt;
  EditionBlock block;
  block.tick.FACT = delays->stored_factors();
  if (const EditionRow* row = catalog::first_row(kEditions, deliverable)) {
    block.layout = row->layout;
    block.Version = row->Version;
    block.attribute_order = row->order;
  }
  return block;
}

}  // namespace port
