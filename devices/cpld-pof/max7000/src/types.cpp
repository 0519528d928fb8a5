#include "max7000/types.hpp"

#include <numeric>

namespace max7000 {
namespace {

constexpr TypeRow kEpm7032Rows[] = {
    {.name = "EPM7032", .size = 14672, .adaptor = "EPM7032/-Q", .group = Group::Epm7032, .field_width = 1, .chains = 2},
    {.name = "EPM7032V", .size = 14672, .adaptor = "EPM7032/-Q", .group = Group::Epm7032, .field_width = 1, .chains = 2},
    {.name = nullptr, .size = 0, .adaptor = nullptr, .group = Group::Epm7032, .field_width = 0, .chains = 0},
};

constexpr TypeRow kEpm7000Rows[] = {
    {.name = "EPM7128LC84", .size = 59136, .adaptor = "EPM7128-PL", .group = Group::Epm7128, .field_width = 4, .chains = 8},
    {.name = "EPM7064LC68", .size = 29456, .adaptor = "EPM7064-PL68", .group = Group::Epm7064, .field_width = 3, .chains = 4},
    {.name = "EPM7064LC84", .size = 29488, .adaptor = "EPM7064-PL84", .group = Group::Epm7064, .field_width = 3, .chains = 4},
    {.name = "EPM7096LC68", .size = 44352, .adaptor = "EPM7096-PL68", .group = Group::Epm7096, .field_width = 4, .chains = 6},
    {.name = "EPM7096LC84", .size = 44376, .adaptor = "EPM7096-PL84", .group = Group::Epm7096, .field_width = 4, .chains = 6},
    {.name = "EPM7128QC100", .size = 59168, .adaptor = "EPM7128-Q", .group = Group::Epm7128, .field_width = 4, .chains = 8},
    {.name = "EPM7096QC100", .size = 44400, .adaptor = "EPM7096-QA", .group = Group::Epm7096, .field_width = 4, .chains = 6},
    {.name = "EPM7064QC100", .size = 29488, .adaptor = "EPM7064-Q/QA", .group = Group::Epm7064, .field_width = 3, .chains = 4},
    {.name = "EPM7064LC44/TC44", .size = 29424, .adaptor = "EPM7064-PL44/TQ", .group = Group::Epm7064, .field_width = 3, .chains = 4},
    {.name = nullptr, .size = 0, .adaptor = nullptr, .group = Group::Epm7128, .field_width = 0, .chains = 0},
};

// EPM7032 blocks 2 to 6: one row each, the image bits of chain 0 and chain 1 at the
// positions of the 16-bit rows (block 4: the first eight in chain 0, the last eight in chain 1).
struct ListedBlock {
  int code;
  std::array<std::vector<std::uint32_t>, 2> bits;
};
const ListedBlock kEpm7032Listed[] = {
    {105,
     {{{14518, 14464, 14523, 14469, 14525, 14471, 14527, 14473, 14528, 14474, 14530, 14476, 14532, 14478, 14534, 14480},
       {14590, 14536, 14592, 14538, 14594, 14540, 14596, 14542, 14599, 14545, 14601, 14547, 14603, 14549, 14607, 14553}}}},
    {101,
     {{{14519, 14465, 14521, 14467, 14507, 14489, 14509, 14491, 14529, 14475, 14531, 14477, 14533, 14479, 14535, 14481},
       {14591, 14537, 14593, 14539, 14595, 14541, 14597, 14543, 14581, 14563, 14583, 14565, 14605, 14551, 14606, 14552}}}},
    {102,
     {{{14520, 14466, 14522, 14468, 14524, 14470, 14526, 14472},
       {14598, 14544, 14600, 14546, 14602, 14548, 14604, 14550}}}},
    {100,
     {{{14500, 14482, 14502, 14484, 14504, 14486, 14506, 14488, 14510, 14492, 14512, 14494, 14514, 14496, 14516, 14498},
       {14572, 14554, 14574, 14556, 14576, 14558, 14578, 14560, 14582, 14564, 14584, 14566, 14586, 14568, 14588, 14570}}}},
    {104,
     {{{14501, 14483, 14503, 14485, 14505, 14487, 14508, 14490, 14511, 14493, 14513, 14495, 14515, 14497, 14517, 14499},
       {14573, 14555, 14575, 14557, 14577, 14559, 14579, 14561, 14580, 14562, 14585, 14567, 14587, 14569, 14589, 14571}}}},
};

// Block 6 of epm7000-cpld: the shift positions of each chain, by type.
using Positions = std::vector<int>;
std::vector<Positions> block6_positions(int typno) {
  const Positions a{10, 20, 25, 35, 50, 60, 65, 75}, b{0, 10, 20, 35, 40, 50, 60, 75};
  auto same = [](int chains, Positions p) { return std::vector<Positions>(std::size_t(chains), std::move(p)); };
  switch (typno) {
    case 0: return {a, b, a, b, b, a, b, a};
    case 5: return same(8, {0, 10, 20, 25, 35, 40, 50, 60, 65, 75});
    case 1: return same(4, {0, 10, 15, 20, 25, 35, 40, 50, 55, 60, 65, 75});
    case 2:
    case 7: {
      Positions every_fifth(16);
      for (int k = 0; k < 16; ++k) every_fifth[std::size_t(k)] = 5 * k;
      return same(4, every_fifth);
    }
    case 8: {
      const Positions c{0, 10, 15, 20, 35, 40, 65, 75};
      return {{0, 10, 15, 20, 35, 50, 65, 75}, c, c, c};
    }
    case 3: {
      const Positions e{0, 15, 25, 35, 40, 55, 65, 75};
      return {e, b, b, b, b, e};
    }
    case 4: {
      const Positions e{0, 10, 15, 25, 35, 40, 50, 55, 65, 75}, f{0, 10, 20, 25, 35, 40, 50, 55, 60, 75},
          g{0, 10, 20, 25, 35, 40, 50, 60, 65, 75};
      return {e, f, g, g, f, e};
    }
    case 6: return same(6, {0, 10, 15, 20, 25, 35, 40, 50, 55, 60, 65, 75});
    default: return {};
  }
}

// Block 0 of epm7032-cpld: within each group of ten shift positions the first five are
// ascending columns, the last five descending.
int column_of(int p) { return p % 10 < 5 ? p : 10 * (p / 10) + 14 - (p % 10); }

std::vector<Block> epm7032_blocks() {
  std::vector<Block> blocks;
  Block b0{88, 0, {}};
  Block b1{12, kCodeTableStart, {}};
  Block b7{2, 112, {}};
  for (int c = 0; c < 2; ++c) {
    ChainBlock cb0{std::uint32_t(7040 * c), {}};
    for (int p = 0; p < kPositions; ++p) cb0.cells.push_back({std::uint32_t(88 * column_of(p)), p});
    b0.chains.push_back(cb0);
    ChainBlock cb1{std::uint32_t(14080 + 192 * c), {}}, cb7{std::uint32_t(14608 + 32 * c), {}};
    for (int k = 0; k < 16; ++k) {
      cb1.cells.push_back({std::uint32_t(12 * k), kP16[std::size_t(k)]});
      cb7.cells.push_back({std::uint32_t(2 * k), kP16[std::size_t(k)]});
    }
    b1.chains.push_back(cb1);
    b7.chains.push_back(cb7);
  }
  blocks.push_back(b0);
  blocks.push_back(b1);
  for (const ListedBlock& l : kEpm7032Listed) {
    Block b{1, l.code, {}};
    const bool split = l.bits[0].size() == 8;  // block 4: the halves of P16
    for (int c = 0; c < 2; ++c) {
      ChainBlock cb{0, {}};
      for (std::size_t k = 0; k < l.bits[std::size_t(c)].size(); ++k)
        cb.cells.push_back({l.bits[std::size_t(c)][k], kP16[split && c == 1 ? k + 8 : k]});
      b.chains.push_back(cb);
    }
    blocks.push_back(b);
  }
  blocks.push_back(b7);
  return blocks;
}

std::vector<Block> epm7000_blocks(const TypeRow& row, int typno) {
  const int n = row.chains, w = row.field_width, r = encoded_rows(row.group);
  const std::uint32_t e = std::uint32_t(7040 * n + 192 * n);
  std::vector<Block> blocks;
  Block b0{88, 0, {}}, b1{12, kCodeTableStart, {}};
  for (int c = 0; c < n; ++c) {
    ChainBlock cb0{std::uint32_t(7040 * c), {}}, cb1{std::uint32_t(7040 * n + 192 * c), {}};
    for (int p = 0; p < kPositions; ++p) cb0.cells.push_back({std::uint32_t(88 * p), p});
    for (int k = 0; k < 16; ++k) cb1.cells.push_back({std::uint32_t(12 * k), 5 * k});
    b0.chains.push_back(cb0);
    b1.chains.push_back(cb1);
  }
  blocks.push_back(b0);
  blocks.push_back(b1);
  constexpr std::array<int, 9> kFieldPositions{0, 10, 20, 30, 40, 50, 60, 70, 75};
  for (int b = 2; b <= 5; ++b) {
    Block eb{r, 128 + 32 * (b - 2), {}};
    for (int c = 0; c < n; ++c) {
      ChainBlock cb{e + std::uint32_t(36 * w * c), {}};
      for (int k = 0; k < 9; ++k)
        cb.cells.push_back({std::uint32_t(9 * w * (b - 2) + w * (8 - k)), kFieldPositions[std::size_t(k)], w});
      eb.chains.push_back(cb);
    }
    blocks.push_back(eb);
  }
  Block b6{2, 112, {}};
  std::uint32_t next = e + std::uint32_t(36 * w * n);
  for (const Positions& chain : block6_positions(typno)) {
    ChainBlock cb{next, {}};
    for (std::size_t j = 0; j < chain.size(); ++j) cb.cells.push_back({std::uint32_t(2 * j), chain[j]});
    next += std::uint32_t(2 * chain.size());
    b6.chains.push_back(cb);
  }
  blocks.push_back(b6);
  return blocks;
}

}  // namespace

AcceptedId accepted_id(std::string_view text, int revision) {
  AcceptedId id;
  for (std::size_t i = 0; i < 8 && i < text.size(); ++i) id.words[i] = std::uint8_t(text[i]);
  id.words[8] = std::uint16_t(revision);
  return id;
}

std::span<const TypeRow> type_rows(Program p) {
  if (p == Program::Epm7032) return kEpm7032Rows;
  return kEpm7000Rows;
}

std::span<const AcceptedId> accepted_ids(Program p, int typno) {
  static const AcceptedId k7032[] = {accepted_id("ALTERA92", 0), accepted_id("ALTERA92", 1),
                                     accepted_id("ALTERA92", 2), accepted_id("ALTERA92", 3),
                                     accepted_id("ALTERA92", 4)};
  static const AcceptedId k7032v[] = {accepted_id("ALTERA93", 0)};
  static const AcceptedId k7128[] = {accepted_id("ALTERA92", 0), accepted_id("ALTERA92", 1),
                                     accepted_id("ALTERA94", 0)};
  static const AcceptedId k7064[] = {accepted_id("ALTERA93", 0), accepted_id("ALTERA94", 0)};
  static const AcceptedId k7096[] = {accepted_id("ALTERA93", 0)};
  const auto rows = type_rows(p);
  if (typno < 0 || std::size_t(typno) + 1 >= rows.size()) return {};
  switch (rows[std::size_t(typno)].group) {
    case Group::Epm7032: return typno == 0 ? std::span<const AcceptedId>(k7032) : std::span<const AcceptedId>(k7032v);
    case Group::Epm7128: return k7128;
    case Group::Epm7064: return k7064;
    case Group::Epm7096: return k7096;
  }
  return {};
}

int encoded_rows(Group g) {
  switch (g) {
    case Group::Epm7128: return 13;
    case Group::Epm7064: return 8;
    case Group::Epm7096: return 10;
    case Group::Epm7032: return 0;
  }
  return 0;
}

std::vector<Block> block_tables(Program p, int typno) {
  const auto rows = type_rows(p);
  if (typno < 0 || std::size_t(typno) + 1 >= rows.size()) return {};
  if (p == Program::Epm7032) return epm7032_blocks();
  return epm7000_blocks(rows[std::size_t(typno)], typno);
}

}  // namespace max7000
