#include "max5000/types.hpp"

#include <algorithm>

namespace max5000 {
namespace {

using B = BlockTable;
using I = IdTable;
using A = IdPlaces;

constexpr DeviceTypeEntry kAltera[] = {
    {"EPM5016", "MAX/EPM5016/-PL", 0, B::T5016, I::I5016, A::A1, 0x0000},
    {"EPM5032", "MAX/EPM5032/-PL", 1, B::T5032, I::I5032, A::A1, 0x0000},
    {"EPM5064", "MAX50B", 2, B::T5064, I::I5064, A::A2, 0x1080},
    {"EPM5128", "MAX50C/-PG", 3, B::T5128, I::I5128, A::A3, 0x1680},
    {"EPM5192", "MAX50E/EPM5192-PG", 4, B::T5192, I::I5192, A::A3, 0x3380},
    {"EPM5130(PLCC84)", "EPM5130-PL", 5, B::T5130, I::I5130, A::A3, 0xC3D8},
    {"EPM5130(PGA100)", "EPM5130-PG", 6, B::T5130, I::I5130, A::A3, 0xC3D8},
    {"EPM5128A", "EPM5128A-PL", 7, B::T5128, I::I5128A, A::A4, 0x1680},
    {"EPM5192(NEW ID)", "EPM5192A-PL", 8, B::T5192, I::I5192A, A::A5, 0x3380},
};
constexpr DeviceTypeEntry kCypress[] = {
    {"CY7C344", "MAX/EPM5032/-PL", 1, B::T5032, I::I5032, A::A1, 0x0000},
    {"CY7C343", "MAX50B", 2, B::T5064, I::I5064, A::A2, 0x1080},
    {"CY7C342", "MAX50C/-PG", 3, B::T5128, I::I5128, A::A3, 0x1680},
    {"CY7C341", "MAX50E/EPM5192-PG", 4, B::T5192, I::I5192, A::A3, 0x3380},
    {"CY7C346(PLCC84)", "EPM5130-PL", 5, B::T5130, I::I5130, A::A3, 0xC3D8},
    {"CY7C346(PGA100)", "EPM5130-PG", 6, B::T5130, I::I5130, A::A3, 0xC3D8},
    {"CY7C342B", "EPM5128A-PL", 7, B::T5128, I::I5128A, A::A4, 0x1680},
};

struct Span {
  std::uint16_t first, count;
};
// The 25 column groups and three row blocks of the large arrays.
constexpr Span kG25[] = {{0, 9},   {9, 1},   {16, 9},  {25, 1},  {32, 9},  {48, 9},  {64, 9},
                         {73, 1},  {80, 9},  {89, 1},  {96, 9},  {112, 9}, {128, 9}, {144, 9},
                         {160, 9}, {169, 1}, {176, 9}, {185, 1}, {192, 9}, {208, 9}, {224, 9},
                         {233, 1}, {240, 9}, {249, 1}, {322, 1}};
constexpr Span kR3[] = {{0, 48}, {64, 32}, {128, 48}};
constexpr Span kG3[] = {{448, 8}, {464, 8}, {480, 8}};
constexpr Span kG17[] = {{0, 10},   {16, 10},  {32, 9},   {48, 9},   {64, 10},  {80, 10},
                         {96, 9},   {112, 9},  {128, 9},  {144, 9},  {160, 10}, {176, 10},
                         {192, 9},  {208, 9},  {224, 10}, {240, 10}, {322, 1}};
constexpr Span kR4[] = {{0, 32}, {64, 40}, {128, 32}, {192, 48}};

template <typename Groups, typename Rows, typename MaskOf>
void cross(std::vector<BlockEntry>& t, const Groups& groups, const Rows& rows, std::uint16_t flags, MaskOf mask_of) {
  for (const Span& g : groups)
    for (const Span& r : rows) t.push_back({g.first, r.first, g.count, r.count, mask_of(g.first), flags});
}

std::vector<BlockEntry> small_array(std::uint16_t mask, std::uint16_t first_rows) {
  return {{0, 0, 40, first_rows, mask, 0}, {0, 160, 40, 8, mask, 0}, {0, 173, 40, 1, mask, 0},
          {0, 176, 40, 8, mask, 0},        {0, 189, 40, 1, mask, 0}, {40, 255, 1, 1, 0x0F, 0},
          {255, 254, 1, 1, 0xFF, 0}};
}

std::vector<BlockEntry> large_array(std::uint16_t mask, std::uint16_t narrow, std::initializer_list<std::uint16_t> narrow_columns,
                                    std::initializer_list<Span> tail_rows, std::uint16_t flags) {
  std::vector<BlockEntry> t;
  cross(t, kG25, kR3, flags, [&](std::uint16_t c) {
    for (std::uint16_t n : narrow_columns)
      if (n == c) return narrow;
    return mask;
  });
  cross(t, kG3, tail_rows, flags, [&](std::uint16_t) { return mask; });
  return t;
}

SiliconId text_id(std::string_view text, std::uint16_t revision) {
  SiliconId id{};
  for (std::size_t i = 0; i < 8 && i < text.size(); ++i) id[i] = std::uint8_t(text[i]);
  id[8] = revision;
  return id;
}

std::vector<SiliconId> text_ids(std::initializer_list<std::pair<std::string_view, std::uint16_t>> list) {
  std::vector<SiliconId> ids;
  for (const auto& [text, revision] : list) ids.push_back(text_id(text, revision));
  return ids;
}

std::vector<SiliconId> code_ids(SiliconId words, std::initializer_list<std::uint16_t> revisions) {
  std::vector<SiliconId> ids;
  for (std::uint16_t r : revisions) {
    words[8] = r;
    ids.push_back(words);
  }
  return ids;
}

}  // namespace

std::span<const DeviceTypeEntry> type_table(Maker maker) {
  if (maker == Maker::Altera) return kAltera;
  return kCypress;
}

std::optional<DeviceTypeEntry> device_type(Maker maker, int typno) {
  if (maker != Maker::Altera && maker != Maker::Cypress) return std::nullopt;
  const auto table = type_table(maker);
  if (typno < 0 || std::size_t(typno) >= table.size()) return std::nullopt;
  return table[std::size_t(typno)];
}

std::vector<BlockEntry> block_table(BlockTable t) {
  switch (t) {
    case B::T5016: return small_array(0x0F, 64);
    case B::T5032: return small_array(0xFF, 128);
    case B::T5064: return large_array(0x0F, 0x05, {169, 185}, {{256, 46}, {448, 46}}, 0);
    case B::T5128: return large_array(0xFF, 0x99, {9, 25, 73}, {{256, 48}, {320, 42}, {384, 42}, {448, 48}}, 0);
    case B::T5192:
      return large_array(0x0FFF, 0x0861, {9, 25, 73, 89},
                         {{256, 48}, {320, 40}, {384, 40}, {448, 40}, {512, 40}, {576, 48}}, 1);
    case B::T5130: {
      std::vector<BlockEntry> r;
      cross(r, kG17, kR4, 0, [](std::uint16_t) { return std::uint16_t(0xFF); });
      constexpr Span tail[] = {{256, 48}, {320, 48}, {384, 48}, {448, 48}};
      cross(r, kG3, tail, 0, [](std::uint16_t) { return std::uint16_t(0xFF); });
      return r;
    }
  }
  return {};
}

bool wide_cells(BlockTable t) {
  const auto table = block_table(t);
  return !table.empty() && (table.front().flags & 1) != 0;
}

std::vector<SiliconId> accepted_ids(IdTable t) {
  switch (t) {
    case I::I5016: return text_ids({{"ALTERA89", 1}, {"ALTERA89", 0}});
    case I::I5032:
      return text_ids({{"ALTERA88", 3}, {"ALTERA88", 4}, {"ALTERA88", 5}, {"ALTERA88", 6}, {"ALTERA88", 130},
                       {"ALTERA89", 3}, {"ALTERA89", 4}, {"ALTERA89", 5}, {"ALTERA89", 6}, {"ALTERA89", 130}});
    case I::I5064: return code_ids({0x04, 0x01, 0x04, 0x0C, 0x05, 0x04, 0x05, 0x02, 0}, {1, 2, 3});
    case I::I5128:
      return text_ids({{"ALTERA88", 3}, {"ALTERA90", 4}, {"ALTERA89", 3}, {"ALTERA88", 7}, {"ALTERA89", 7},
                       {"ALTERA90", 5}});
    case I::I5192: return code_ids({0x601, 0x638, 0x658, 0x611, 0x646, 0x405, 0x0E1, 0x1C0, 0}, {0, 1, 2, 3});
    case I::I5130: return text_ids({{"ALTERA90", 0}, {"ALTERA90", 1}, {"ALTERA90", 2}});
    case I::I5128A: return text_ids({{"ALTERA92", 2}});
    case I::I5192A: return text_ids({{"ALTERA94", 0}, {"ALTERA94", 1}});
  }
  return {};
}

std::vector<IdPlace> id_places(IdPlaces a) {
  auto column_ff = [](std::uint16_t first, std::uint16_t ninth) {
    std::vector<IdPlace> p;
    for (std::uint16_t r = first; r < first + 8; ++r) p.push_back({r, 0xFF});
    p.push_back({ninth, 0xFF});
    return p;
  };
  switch (a) {
    case A::A1: return column_ff(0xF0, 0xF8);
    case A::A2:
      return {{0x44, 0x140}, {0x44, 0x141}, {0x44, 0x143}, {0x60, 0x143}, {0x60, 0x141},
              {0x60, 0x140}, {0x48, 0x140}, {0x48, 0x141}, {0x48, 0x143}};
    case A::A3:
      return {{0x48, 0x140}, {0x48, 0x141}, {0x60, 0x141}, {0x44, 0x141}, {0x44, 0x140},
              {0x44, 0x143}, {0x60, 0x143}, {0x60, 0x140}, {0x48, 0x143}};
    case A::A4: return column_ff(0xF0, 0xF9);
    case A::A5: return column_ff(0x1F0, 0x1F9);
  }
  return {};
}

std::string_view adaptor_shown(const DeviceTypeEntry& type, int cooperation) {
  if (cooperation == 2 && type.adaptor == "MAX50B") return "MAX-50B";
  if (cooperation == 2 && type.adaptor == "MAX50C") return "MAX-50C";
  return type.adaptor;
}

std::string pof_name(Maker maker, const DeviceTypeEntry& type) {
  std::string_view name = type.name;
  if (type.devclass == 7 || type.devclass == 8) {
    for (const DeviceTypeEntry& t : type_table(maker))
      if (t.devclass == type.devclass - 4) name = t.name;
  }
  const auto package = name.find('(');
  return std::string(name.substr(0, std::min<std::size_t>(package, 7)));
}

}  // namespace max5000
