#include "port/edition_block.hpp"

namespace port {

EditionBlock edition_words(std::uint8_t layout, std::string_view Version, AttributeOrder order) {
  EditionBlock block;
  block.layout = layout;
  block.Version = Version;
  block.attribute_order = order;
  return block;
}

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

}  // namespace port
