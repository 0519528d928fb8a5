#pragma once
// Class sequences a test or benchmark supplies for the XC7200/XC7300 class tables: the
// table's leading groups, then every class up to its count in class order. They fit
// the table's facts; they are not the parts' layout.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "xc7200/class_tables.hpp"

namespace xc7200_sequences {

// The groups of the ID bytes and the security bits, which a sequence gives a class whose
// mask covers every bit (the part's signature and security cells are no image bits).
inline const std::vector<std::uint32_t>& special_groups() {
  static const std::vector<std::uint32_t> groups{0x46, 0x4E, 0x5E, 0x7C, 0xA6, 0xBE, 0x800, 0xBFF};
  return groups;
}

inline std::vector<std::uint8_t> fitting_sequence(const xc7200::ClassTable& table) {
  std::map<std::uint8_t, std::uint32_t> left;
  for (const auto& [c, n] : table.counts) left[c] = n;
  std::vector<int> s(table.groups, -1);
  for (std::size_t g = 0; g < table.leading.size(); ++g) {
    s[g] = table.leading[g];
    --left[table.leading[g]];
  }
  std::uint8_t covering = 0;
  for (std::uint8_t c = 0; c < table.masks.size(); ++c)
    if (left[c] > 16 && std::all_of(table.masks[c].begin(), table.masks[c].end(), [](std::uint16_t m) {
          return (m & 0xFF) == 0xFF && (m == 0xFF || m == 0xFFFF);
        })) {
      covering = c;
      break;
    }
  for (std::uint32_t g : special_groups())
    if (g < s.size() && s[g] < 0) {
      s[g] = covering;
      --left[covering];
    }
  auto next = left.begin();
  std::vector<std::uint8_t> out;
  for (int& c : s) {
    if (c < 0) {
      while (next->second == 0) ++next;
      c = next->first;
      --next->second;
    }
    out.push_back(std::uint8_t(c));
  }
  return out;
}

inline xc7200::ClassSequences all_sequences() {
  xc7200::ClassSequences sequences;
  for (int id = 0; id <= int(xc7200::TableId::Xc73108); ++id) {
    const auto& table = xc7200::class_table(xc7200::TableId(id));
    sequences.supply(table.id, fitting_sequence(table));
  }
  return sequences;
}

// The bits a simulated part does not store, laid out as the sequence says.
inline std::function<std::uint16_t(std::uint32_t)> unstored_bits(xc7200::TableId id) {
  auto sequence = std::make_shared<std::vector<std::uint8_t>>(fitting_sequence(xc7200::class_table(id)));
  return [id, sequence](std::uint32_t a) {
    return xc7200::ImageMasks(xc7200::class_table(id), *sequence).mask(a);
  };
}

}  // namespace xc7200_sequences
