#include "max7000e/layout.hpp"

#include <algorithm>

namespace max7000e {
namespace {

using Slots = std::vector<int>;
const Slots kS6a{0, 2, 7, 8, 10, 15}, kS6b{2, 5, 7, 10, 13, 15}, kS8a{2, 4, 5, 7, 10, 12, 13, 15},
    kS8b{0, 2, 4, 7, 8, 10, 12, 15}, kS8c{0, 2, 5, 7, 8, 10, 13, 15}, kS10{0, 2, 4, 5, 7, 8, 10, 12, 13, 15},
    kS12{0, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15};
const std::vector<int> kR12{96, 92, 90, 94, 91, 100, 89, 99, 95, 93, 101, 98};
const std::vector<int> kN12{89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};

std::vector<int> r14() {
  auto r = kR12;
  r.insert(r.end(), {97, 102});
  return r;
}
std::vector<int> n14() {
  auto r = kN12;
  r.insert(r.end(), {101, 106});
  return r;
}
std::vector<int> run(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}
std::vector<std::vector<int>> even_lines(int lines, int d) {
  std::vector<std::vector<int>> out(static_cast<std::size_t>(lines));
  for (int i = 0; i < d; ++i) out[std::size_t(i / (d / lines))].push_back(i);
  return out;
}

DeviceFamily epm7160() {
  return {10, even_lines(2, 10), {50, 33, 32, 15}, 15, 4, {49, 48, 17, 16}, {17, 49, 48, 16}, {32, 50, 33, 15}, 1, 8};
}
DeviceFamily epm7128() {
  return {8, even_lines(2, 8), {44, 29, 28, 13}, 13, 4, {43, 42, 15, 14}, {15, 43, 42, 14}, {28, 44, 29, 13}, 1, 6};
}
DeviceFamily epm7192(bool newer) {
  return {12,
          newer ? even_lines(2, 12) : std::vector<std::vector<int>>{{1, 2, 4}, {0, 3, 5}, {6, 8, 11}, {7, 9, 10}},
          {59, 39, 38, 18},
          18,
          5,
          {58, 57, 20, 19},
          {20, 58, 57, 19},
          {38, 59, 39, 18},
          3,
          8};
}
DeviceFamily epm7256() {
  return {16, even_lines(4, 16), {77, 51, 50, 24}, 24, 5, {76, 75, 26, 25}, {26, 76, 75, 25}, {50, 77, 51, 24}, 5, 9};
}

enum class Kind : std::uint8_t { Compatibility, Enhanced, Native };

// Slot tables by data line: `first` for the listed lines, `other` for the rest.
std::vector<Slots> slots_by_line(int d, const Slots& other, const std::vector<int>& listed = {},
                                 const Slots& first = {}) {
  std::vector<Slots> out;
  for (int i = 0; i < d; ++i)
    out.push_back(std::find(listed.begin(), listed.end(), i) != listed.end() ? first : other);
  return out;
}

// Fixed pulses on rows of every line: per line, (positions, data lines) groups.
using CellGroups = std::vector<std::pair<std::vector<int>, std::vector<int>>>;
void fixed_rows(std::vector<Section>& out, const std::vector<int>& rows, const std::vector<CellGroups>& per_line,
                std::optional<std::uint8_t> wide_bits = std::nullopt) {
  for (int row : rows)
    for (std::size_t l = 0; l < per_line.size(); ++l) {
      FixedPulse f;
      f.row = std::pair{row, int(l)};
      for (const auto& [positions, lines] : per_line[l])
        for (int p : positions)
          for (int d : lines) f.cells.push_back({p, d, std::nullopt});
      f.wide_bits = wide_bits;
      out.push_back(std::move(f));
    }
}
// The same positions with every data line of each line.
std::vector<CellGroups> all_lines_at(const DeviceFamily& f, const std::vector<int>& positions) {
  std::vector<CellGroups> out;
  for (const auto& lines : f.line_data) out.push_back({{positions, lines}});
  return out;
}
void fixed_columns(std::vector<Section>& out, const std::vector<std::pair<int, std::vector<int>>>& columns,
                   std::optional<std::uint8_t> wide_bits = std::nullopt) {
  for (const auto& [c, lines] : columns) {
    FixedPulse f;
    f.column = c;
    for (int d : lines) f.cells.push_back({5, d, std::nullopt});
    f.wide_bits = wide_bits;
    out.push_back(std::move(f));
  }
}
std::vector<int> positions_of(const Slots& groups) {
  std::vector<int> p;
  for (int g : groups) p.push_back(5 * g);
  return p;
}

// The single-bit pulses of data line B: (column, position) each, from `first`.
void single_bits(std::vector<Section>& out, std::uint32_t& first, int line_b,
                 const std::vector<std::pair<int, int>>& cells, bool ones_word = true) {
  for (auto [column, position] : cells) {
    ColumnPulse c;
    c.column = column, c.position = position, c.cells = {{line_b, first++}};
    c.single_word = true, c.ones_word = ones_word;
    out.push_back(std::move(c));
  }
}

struct Shape {
  LayoutId id;
  DeviceFamily family;
  Kind kind;
  bool wide, newer;
  std::vector<int> package_rows;
  std::vector<Slots> package_slots;
  std::uint32_t package_base;
  bool by_data_line;
};

Layout assemble(const Shape& s) {
  const DeviceFamily& f = s.family;
  const int D = f.data_lines, W = f.code_width;
  const std::uint32_t X = 7040u * std::uint32_t(D);
  Layout l;
  l.id = s.id, l.wide = s.wide, l.newer = s.newer, l.family = f;
  const bool newer_7128 = !s.wide && s.newer;
  l.read_vhh = newer_7128 ? 0 : 64;
  l.read_vhh_pin = s.wide || (!s.wide && !s.newer && s.id != LayoutId::Epm7160eEnhanced &&
                              s.id != LayoutId::Epm7160Compatibility);
  auto& out = l.sections;
  out.push_back(RowBlock{run(1, 88), true, 0, 88, 7040, std::nullopt});
  if (l.read_vhh == 64) out.push_back(VhhDrop{});
  std::uint32_t after = 0;  // the first bit after the blocks before the package rows
  if (s.kind == Kind::Native) {
    out.push_back(RowBlock{run(89, 101), false, X, 13, 208, std::nullopt});
    const int N = D == 8 ? 14 : 19;
    const int replaced_k0 = D == 8 ? 57 : 77, k0_to = D == 8 ? 43 : 58, k3_to = D == 8 ? 14 : 19;
    auto column = [&](int k, int j) {
      const auto& K = f.code_base;
      switch (k) {
        case 0: return K[0] + j == replaced_k0 ? k0_to : K[0] + j;
        case 1: return K[1] + j;
        case 2: return K[2] - j;
        default: return j == K[3] ? k3_to : K[3] - j;
      }
    };
    ColumnMatrix m;
    m.base = X + 208u * std::uint32_t(D), m.per_group = N;
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < N; ++j) m.columns.push_back({column(k, j), k, j});
    out.push_back(m);
    const std::uint32_t start = m.base + 36u * std::uint32_t(N * D);
    struct List {
      int number, line, k;
    };
    const List lists[] = {{0, f.line_a, 2}, {1, f.line_a, 0}, {3, f.line_a, 1},
                          {5, f.line_a, 3}, {2, f.line_b, 0}, {4, f.line_b, 1}};
    for (const List& list : lists)
      for (int j = 0; j < N; ++j) {
        ColumnPulse c;
        c.column = column(list.k, j), c.position = 5;
        c.cells = {{list.line, start + std::uint32_t(N * list.number + j)}};
        c.single_word = s.wide && list.line == f.line_b;
        out.push_back(std::move(c));
      }
    after = start + 6u * std::uint32_t(N);
  } else {
    const bool enhanced = s.kind == Kind::Enhanced;
    const int rows = enhanced ? 14 : 12;
    const auto sparse = s.newer ? (enhanced ? n14() : kN12) : (enhanced ? r14() : kR12);
    out.push_back(RowBlock{sparse, false, X, std::uint32_t(rows), std::uint32_t(16 * rows), 11});
    const int E = enhanced ? W + 1 : W;
    const std::uint32_t C = X + std::uint32_t(16 * rows * D);
    out.push_back(CodeBlock{C, E});
    after = C + std::uint32_t(36 * D * E);
    if (enhanced) {
      out.push_back(FifthBitBlock{C, E});
      const std::uint32_t G = after;
      struct Entry {
        int k, line;
      };
      const Entry entries[] = {{0, f.line_a}, {1, f.line_a}, {1, f.line_b}, {2, f.line_a}, {2, f.line_b}, {3, f.line_a}};
      auto entry_bit = [&](int e) { return G + std::uint32_t((W + 1) * e); };
      for (int e : {0, 1, 3, 5, 2, 4}) {
        const Entry& en = entries[e];
        CodePulse c{entry_bit(e), f.global_bases[std::size_t(en.k)], (en.k == 0 || en.k == 3) ? -1 : 1, en.line, 5, std::nullopt};
        if (s.id == LayoutId::Epm7256eEnhanced && (e == 2 || e == 4)) c.wide_bits = 0xF0;
        out.push_back(c);
      }
      const std::vector<std::vector<std::pair<int, int>>> column_cells{
          {{f.line_a, 0}}, {{f.line_a, 1}, {f.line_b, 2}}, {{f.line_a, 3}, {f.line_b, 4}}, {{f.line_a, 5}}};
      for (int k = 0; k < 4; ++k) {
        ColumnPulse c;
        c.column = f.global_columns[std::size_t(k)], c.position = 5, c.always = true;
        for (auto [line, e] : column_cells[std::size_t(k)]) c.cells.push_back({line, entry_bit(e) + std::uint32_t(W)});
        out.push_back(std::move(c));
      }
      after = G + std::uint32_t(6 * (W + 1));
    }
  }
  PackageRows p{s.package_rows, s.package_slots, s.package_base, s.by_data_line};
  out.push_back(p);
  std::uint32_t q = p.base + std::uint32_t(p.rows.size() * p.slots[0].size() * std::size_t(D));
  (void)after;
  if (s.kind == Kind::Enhanced) {
    single_bits(out, q, f.line_b, {{6, 5}, {7, 5}, {8, 5}});
  } else if (s.kind == Kind::Native) {
    single_bits(out, q, f.line_b, {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {1, 5}, {2, 5}, {5, 5}, {10, 5}, {22, 5}, {23, 5}, {27, 5}});
    std::vector<std::pair<int, int>> second;
    for (int c = 6; c <= 21; ++c) second.push_back({c, 15});
    single_bits(out, q, f.line_b, second, s.wide);
  }
  l.bits = q;
  return l;
}

// The 7160E/7128E fixed rows of one package, per line.
std::vector<CellGroups> rows_7160e(int typno) {
  if (typno == 4 || typno == 5)
    return {{{{0, 40}, {2, 3, 4}}, {{20, 60}, {0, 1, 2, 3, 4}}, {{25, 65}, {0, 1}}},
            {{{0, 40}, {5, 6, 7}}, {{20, 60}, {5, 6, 7, 8, 9}}, {{25, 65}, {8, 9}}}};
  if (typno == 6) return {{{{0, 40}, {3, 4}}, {{20, 60}, {0, 1, 2}}}, {{{0, 40}, {5, 6}}, {{20, 60}, {7, 8, 9}}}};
  return {};
}
std::vector<CellGroups> rows_7128e(bool pin84) {
  if (pin84)
    return {{{{0, 40}, {0, 2}}, {{15, 55}, {0, 1, 2, 3}}, {{25, 65}, {1, 3}}},
            {{{0, 40}, {5, 7}}, {{15, 55}, {4, 5, 6, 7}}, {{25, 65}, {4, 6}}}};
  return {{{{15, 55}, {0, 1, 2, 3}}}, {{{15, 55}, {4, 5, 6, 7}}}};
}

}  // namespace

int DeviceFamily::line_of(int d) const {
  for (std::size_t l = 0; l < line_data.size(); ++l)
    if (std::find(line_data[l].begin(), line_data[l].end(), d) != line_data[l].end()) return int(l);
  return 0;
}

std::uint32_t PackageRows::bit(int row_index, int d, int s) const {
  const std::uint32_t rows_n = std::uint32_t(rows.size());
  return base + std::uint32_t(row_index) + rows_n * std::uint32_t(slots[0].size()) * std::uint32_t(d) +
         rows_n * std::uint32_t(s);
}

std::uint32_t ColumnMatrix::bit(const Column& c, int s, int d) const {
  const std::uint32_t n = std::uint32_t(per_group);
  return base + 9 * n * std::uint32_t(c.k) + std::uint32_t(c.j) + n * std::uint32_t(s) + 36 * n * std::uint32_t(d);
}

std::string_view layout_name(LayoutId id) {
  constexpr std::string_view names[kLayouts] = {
      "EPM7160E Enhanced", "EPM7160 Compatibility", "EPM7128E Enhanced, older silicon",
      "EPM7128 Compatibility, older silicon", "EPM7128S", "EPM7128E Enhanced, newer silicon",
      "EPM7128 Compatibility, newer silicon", "EPM7192E, older silicon", "EPM7192 (no E), older silicon",
      "EPM7256E Enhanced", "EPM7256 Compatibility", "EPM7192S image", "EPM7192E, newer silicon",
      "EPM7192 (no E), newer silicon"};
  return names[std::size_t(id)];
}

Layout make_layout(LayoutId id, int variant) {
  using L = LayoutId;
  const bool pin84_7128 = variant == 0 || variant == 1;
  const auto slots_7128 = pin84_7128 ? slots_by_line(8, kS8b, {0, 2, 5, 7}, kS8a) : slots_by_line(8, kS10);
  std::vector<Section> fixed;
  Layout l;
  switch (id) {
    case L::Epm7160eEnhanced: {
      const auto slots = variant == 4   ? slots_by_line(10, kS6b, {0, 1, 8, 9}, kS6a)
                         : variant == 6 ? slots_by_line(10, kS8a, {0, 1, 2, 7, 8, 9}, kS8c)
                                        : slots_by_line(10, kS10);
      l = assemble({id, epm7160(), Kind::Enhanced, false, false, run(103, 105), slots, 74470, true});
      fixed_rows(fixed, {103, 104}, rows_7160e(variant));
      break;
    }
    case L::Epm7160Compatibility: {
      const bool pin84 = variant == 5;
      const auto slots = pin84 ? slots_by_line(10, kS6b, {0, 1, 8, 9}, kS6a) : slots_by_line(10, kS10);
      l = assemble({id, epm7160(), Kind::Compatibility, false, false, run(103, 104), slots, 73760, true});
      if (pin84) fixed_rows(fixed, {103, 104}, rows_7160e(4));
      fixed_columns(fixed, {{5, {1}}, {22, {1}}, {43, {1, 8}}, {60, {1, 8}}, {6, {8}}});
      break;
    }
    case L::Epm7128eEnhancedOlder:
      l = assemble({id, epm7128(), Kind::Enhanced, false, false, run(103, 105), slots_7128, 59582, true});
      fixed_rows(fixed, {103, 104}, rows_7128e(pin84_7128));
      break;
    case L::Epm7128CompatibilityOlder:
      l = assemble({id, epm7128(), Kind::Compatibility, false, false, run(103, 104), slots_7128, 59008, true});
      fixed_rows(fixed, {103, 104}, rows_7128e(pin84_7128));
      fixed_columns(fixed, {{5, {1}}, {20, {1}}, {37, {1, 6}}, {52, {1, 6}}, {6, {6}}});
      break;
    case L::Epm7128s:
      l = assemble({id, epm7128(), Kind::Native, false, true, run(102, 107), slots_by_line(8, kS12), 62100, false});
      break;
    case L::Epm7128eEnhancedNewer: {
      l = assemble({id, epm7128(), Kind::Enhanced, false, true, run(102, 104), slots_7128, 59582, true});
      // Row 105 of each line carries the inverted row (index 11) at the S12 groups.
      const std::uint32_t X = 56320;
      for (int line = 0; line < 2; ++line) {
        FixedPulse f;
        f.row = std::pair{105, line};
        for (int g : kS12)
          for (int d : l.family.line_data[std::size_t(line)])
            f.cells.push_back({5 * g, d, X + 11 + 14u * std::uint32_t(g) + 224u * std::uint32_t(d)});
        fixed.push_back(std::move(f));
      }
      fixed_rows(fixed, {102, 103}, rows_7128e(pin84_7128));
      fixed_columns(fixed, {{27, {6}}});
      break;
    }
    case L::Epm7128CompatibilityNewer:
      l = assemble({id, epm7128(), Kind::Compatibility, false, true, run(102, 103), slots_7128, 59008, true});
      fixed_rows(fixed, {102, 103}, rows_7128e(pin84_7128));
      fixed_rows(fixed, {105}, all_lines_at(l.family, positions_of(kS12)));
      fixed_columns(fixed, {{5, {1}}, {20, {1}}, {37, {1, 6}}, {52, {1, 6}}, {6, {6}}, {27, {6}}});
      break;
    case L::Epm7192eOlder:
      l = assemble({id, epm7192(false), Kind::Enhanced, true, false, run(103, 105), slots_by_line(12, kS10), 89796, true});
      fixed_rows(fixed, {103, 104}, all_lines_at(l.family, {5, 15, 30, 45, 55, 70}));
      break;
    case L::Epm7192Older:
      l = assemble({id, epm7192(false), Kind::Compatibility, true, false, run(103, 104), slots_by_line(12, kS10), 88944, true});
      fixed_rows(fixed, {103, 104}, all_lines_at(l.family, {5, 15, 30, 45, 55, 70}));
      fixed_columns(fixed, {{6, {3, 8}}, {26, {3}}, {51, {3, 8}}, {71, {3, 8}}});
      break;
    case L::Epm7256eEnhanced: {
      std::vector<int> positions{5, 15, 30, 45, 55, 70};
      if (variant == 6) positions.insert(positions.end(), {25, 65});
      l = assemble({id, epm7256(), Kind::Enhanced, true, false, run(103, 105),
                    slots_by_line(16, variant == 6 ? kS8b : kS10), 119716, false});
      fixed_rows(fixed, {103, 104}, all_lines_at(l.family, positions));
      l.wide_bits = 0;
      break;
    }
    case L::Epm7256Compatibility:
      l = assemble({id, epm7256(), Kind::Compatibility, true, false, run(103, 104), slots_by_line(16, kS10), 118592, false});
      fixed_rows(fixed, {103, 104}, all_lines_at(l.family, {5, 15, 30, 45, 55, 70}), 0);
      fixed_columns(fixed, {{8, {5}}, {34, {5}}, {67, {5, 9}}, {93, {5, 9}}}, 0);
      break;
    case L::Epm7192s:
      l = assemble({id, epm7192(true), Kind::Native, true, true, run(102, 107), slots_by_line(12, kS10), 95298, false});
      break;
    case L::Epm7192eNewer:
      l = assemble({id, epm7192(true), Kind::Enhanced, true, true, run(102, 104), slots_by_line(12, kS10), 89796, false});
      fixed_columns(fixed, {{27, {8}}}, 0);
      break;
    case L::Epm7192Newer:
      l = assemble({id, epm7192(true), Kind::Compatibility, true, true, run(102, 103), slots_by_line(12, kS10), 88944, false});
      fixed_rows(fixed, {105}, all_lines_at(l.family, {0, 10, 20, 25, 35, 40, 50, 60, 65, 75}));
      fixed_columns(fixed, {{6, {3, 8}}, {26, {3}}, {51, {3, 8}}, {71, {3, 8}}});
      fixed_columns(fixed, {{27, {8}}}, 0);
      break;
  }
  l.sections.insert(l.sections.end(), std::make_move_iterator(fixed.begin()), std::make_move_iterator(fixed.end()));
  return l;
}

}  // namespace max7000e
