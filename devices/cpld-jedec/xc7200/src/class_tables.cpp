/*
 * Describes, for each class table, which bits of a device image count, and turns an address into
 * the mask of bits to ignore. Addresses are cut into groups of 16; a sequence gives one class
 * number per group, and the class gives 16 masks, one per address. The tables are built in, while
 * the sequences are handed in through ClassSequences::supply, which keeps only one that fits its
 * table. ImageMasks joins table and sequence, and its lookup leans on that check for its class
 * numbers.
 */
#include "xc7200/class_tables.hpp"

#include <sstream>
#include <string_view>

namespace xc7200 {

namespace {

// "F0*5 FF*3 ..." : each value, or a value repeated; 16 entries.
Mask mask(std::string_view text) {
  // Starts as zeros, so a text with fewer than 16 entries would leave masks that ignore nothing;
  // the texts below each add up to 16, as in 5+3+5+3.
  Mask m{};
  std::size_t n = 0;
  std::istringstream in{std::string(text)};
  std::string token;
  while (in >> token && n < m.size()) {
    const std::size_t star = token.find('*');
    const auto value = std::uint16_t(std::stoul(token.substr(0, star), nullptr, 16));
    // A token without a star counts once. The inner loop also stops at 16, so a repeat that is too
    // large is cut off and cannot write past the mask.
    const std::size_t repeat = star == std::string::npos ? 1 : std::stoul(token.substr(star + 1));
    for (std::size_t i = 0; i < repeat && n < m.size(); ++i) m[n++] = value;
  }
  return m;
}

std::vector<Mask> masks(std::initializer_list<std::string_view> texts) {
  std::vector<Mask> v;
  for (std::string_view t : texts) v.push_back(mask(t));
  return v;
}

// Shared by the XC7336 and XC7336A tables. A class number is a position in this list, so inserting
// or moving an entry changes the meaning of the counts, the leading classes and the sequences of
// both.
const std::vector<Mask>& xc7336_masks() {
  static const std::vector<Mask> m = masks({
      "FF*16", "FF*8 F0*5 FF*3", "F0*5 FF*3 F0*5 FF*3", "F0*5 FF*3 F0 FF F0*4 FF*2", "F0*5 FF*3 F0*4 FF*4",
      "FF F0*4 FF*3 F0*4 FF*4", "F0*5 FF*3 F0 FF*7", "F0 F0 FF F0 F0 FF*4 F0*3 FF*4", "F0*16", "F0*8 FF*8",
  });
  return m;
}

// The push order must follow the numeric order of TableId, because class_table uses the id as an
// index. In each table the counts add up to the number of groups, for A 240+48+43+550+2+1+70+70 =
// 1024; otherwise no sequence could pass check_sequence.
std::vector<ClassTable> make_tables() {
  std::vector<ClassTable> t;
  t.push_back({TableId::A, "A", 1024, {{0, 240}, {1, 48}, {2, 43}, {3, 550}, {4, 2}, {5, 1}, {6, 70}, {7, 70}},
               {0, 1, 0, 0, 0, 0, 2, 3},
               masks({"F0*5 FF*3 F0*5 FF*3", "F0 F0 FF*6 F0*5 FF*3", "F0*5 FF*3 F0*4 FF*4", "FF*16",
                      "F0 FF*8 F0*3 FF*4", "F0*5 FF*3 F0*3 FF*5", "E0*7 F0*9", "F0*5 FF*11"})});
  // Class 6 has a mask but no count, so its expected count is 0 and a sequence that uses it is
  // refused.
  t.push_back({TableId::B, "B", 4096,
               {{0, 1}, {1, 3506}, {2, 1}, {3, 1}, {4, 1}, {5, 27}, {7, 252}, {8, 42}, {9, 126}, {10, 12}, {11, 1},
                {12, 126}},
               {0, 1, 1, 1, 2, 1, 1, 1, 3, 1, 1, 1, 4, 5, 1, 1, 1},
               masks({"3C 3C 3C 2C 2C 2C 2C 24 FF*8", "FF*16", "24*8 FF*8", "24*7 04 FF*8", "04*4 00*4 FF*8",
                      "00*8 FF*8", "00*4 FF*12", "00*16", "00*9 FF*7", "00*5 FF*11", "7F*8 FF*8", "7F*4 FF*12",
                      "7F*12 FF*4"})});
  t.push_back({TableId::Xc7354, "XC7354", 2048,
               {{0, 48}, {1, 48}, {2, 192}, {3, 46}, {4, 1496}, {5, 2}, {6, 108}, {7, 108}},
               {0, 1, 2, 2, 2, 2, 3, 4},
               masks({"C3*5 FF*3 C3*5 FF*3", "C3 C3 FF*6 C0*5 FF*3", "C0*5 FF*3 C0*5 FF*3", "C3*5 FF*3 C3*4 FF*4",
                      "FF*16", "C3 C3 FF*7 C3*3 FF*4", "C0*16", "C0*5 FC*3 FF*8"})});
  t.push_back({TableId::Xc7336, "XC7336", 1024,
               {{0, 624}, {1, 48}, {2, 144}, {3, 48}, {4, 11}, {5, 7}, {6, 1}, {7, 1}, {8, 70}, {9, 70}},
               {0, 1, 2, 2, 2, 3, 4, 0, 0, 1},
               xc7336_masks()});
  // Differs from XC7336 by one group: class 0 has 623 instead of 624 and class 4 has 12 instead of
  // 11. Only the counts tell the two sequences apart.
  t.push_back({TableId::Xc7336A, "XC7336A", 1024,
               {{0, 623}, {1, 48}, {2, 144}, {3, 48}, {4, 12}, {5, 7}, {6, 1}, {7, 1}, {8, 70}, {9, 70}},
               {0, 1, 2, 2, 2, 3, 4, 0, 0, 1},
               xc7336_masks()});
  t.push_back({TableId::Xc7372, "XC7372", 2048,
               {{0, 48}, {1, 48}, {2, 144}, {3, 48}, {4, 46}, {5, 1462}, {6, 126}, {7, 126}},
               {0, 1, 2, 2, 2, 3, 4, 5},
               masks({"03*5 FF*3 03*5 FF*3", "03 03 FF*6 00*5 FF*3", "00*5 FF*3 00*5 FF*3",
                      "00*5 FF*3 00 03 00 00 00 FC FF FF", "03*5 FF*3 03*4 FF*4", "FF*16", "00*16",
                      "00*5 FC*3 FF*8"})});
  t.push_back({TableId::Xc73108, "XC73108", 4096,
               {{0, 48}, {1, 48}, {2, 192}, {3, 44}, {4, 3366}, {5, 2}, {6, 198}, {7, 198}},
               {0, 1, 2, 2, 2, 2, 3, 4},
               masks({"F003*5 FFFF*3 F003*5 FFFF*3", "F003*2 FFFF*6 F000*5 FFFF*3", "F000*5 FFFF*3 F000*5 FFFF*3",
                      "F003*5 FFFF*3 F003*4 FFFF*4", "FFFF*16", "F003 F003 FFFF F003 F003 FFFF*4 F003*3 FFFF*4",
                      "F000*16", "F000*5 FFFC*3 FFFF*8"})});
  return t;
}

}  // namespace

// Built on the first call and kept; an id beyond the last table makes at() throw.
const ClassTable& class_table(TableId id) {
  static const std::vector<ClassTable> tables = make_tables();
  return tables.at(std::size_t(id));
}

// Returns an empty string for a sequence that fits, otherwise the first mismatch found. The size
// is tested first, so that the leading groups can be indexed.
std::string check_sequence(const ClassTable& table, std::span<const std::uint8_t> sequence) {
  const std::string name = std::string("class table ") + table.name;
  if (sequence.size() != table.groups)
    return name + ": " + std::to_string(sequence.size()) + " groups, not " + std::to_string(table.groups);
  for (std::size_t i = 0; i < table.leading.size(); ++i)
    if (sequence[i] != table.leading[i]) return name + ": group " + std::to_string(i) + " is not of its class";
  std::vector<std::uint32_t> seen(table.masks.size(), 0);
  for (std::uint8_t c : sequence) {
    // Must come before the increment, since the class number indexes seen here and the mask list
    // later.
    if (c >= seen.size()) return name + ": no class " + std::to_string(c);
    ++seen[c];
  }
  // Classes not listed in counts keep an expected count of 0.
  std::vector<std::uint32_t> want(table.masks.size(), 0);
  for (const auto& [c, n] : table.counts) want[c] = n;
  for (std::size_t c = 0; c < want.size(); ++c)
    if (seen[c] != want[c])
      return name + ": class " + std::to_string(c) + " has " + std::to_string(seen[c]) + " groups, not " +
             std::to_string(want[c]);
  return {};
}

// A refused sequence leaves an earlier one for the same id in place; an accepted one replaces it.
std::string ClassSequences::supply(TableId id, std::vector<std::uint8_t> sequence) {
  std::string error = check_sequence(class_table(id), sequence);
  if (error.empty()) sequences_[id] = std::move(sequence);
  return error;
}

const std::vector<std::uint8_t>* ClassSequences::find(TableId id) const {
  const auto it = sequences_.find(id);
  return it == sequences_.end() ? nullptr : &it->second;
}

// Address 0x4E2 lies in group 78 at entry 2, so the result is entry 2 of the class named by
// sequence byte 78. Past the end of the sequence all bits are ignored.
std::uint16_t ImageMasks::mask(std::uint32_t address) const {
  const std::uint32_t group = address / 16;
  if (group >= sequence_->size()) return 0xFFFF;
  return table_->masks[(*sequence_)[group]][address % 16];
}

}  // namespace xc7200
