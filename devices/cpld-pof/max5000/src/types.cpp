#include "max5000/types.hpp"

#include <algorithm>

namespace max5000 {
namespace {

using B = BlockTable;
using I = IdTable;
using A = IdPlaces;

constexpr DeviceTypeEntry kAltera[] = {
    {.name = "EPM5016", .adaptor = "MAX/EPM5016/-PL", .devclass = 0, .blocks = B::T5016, .ids = I::I5016, .id_places = A::A1, .checksum_offset = 0x0000},
    {.name = "EPM5032", .adaptor = "MAX/EPM5032/-PL", .devclass = 1, .blocks = B::T5032, .ids = I::I5032, .id_places = A::A1, .checksum_offset = 0x0000},
    {.name = "EPM5064", .adaptor = "MAX50B", .devclass = 2, .blocks = B::T5064, .ids = I::I5064, .id_places = A::A2, .checksum_offset = 0x1080},
    {.name = "EPM5128", .adaptor = "MAX50C/-PG", .devclass = 3, .blocks = B::T5128, .ids = I::I5128, .id_places = A::A3, .checksum_offset = 0x1680},
    {.name = "EPM5192", .adaptor = "MAX50E/EPM5192-PG", .devclass = 4, .blocks = B::T5192, .ids = I::I5192, .id_places = A::A3, .checksum_offset = 0x3380},
    {.name = "EPM5130(PLCC84)", .adaptor = "EPM5130-PL", .devclass = 5, .blocks = B::T5130, .ids = I::I5130, .id_places = A::A3, .checksum_offset = 0xC3D8},
    {.name = "EPM5130(PGA100)", .adaptor = "EPM5130-PG", .devclass = 6, .blocks = B::T5130, .ids = I::I5130, .id_places = A::A3, .checksum_offset = 0xC3D8},
    {.name = "EPM5128A", .adaptor = "EPM5128A-PL", .devclass = 7, .blocks = B::T5128, .ids = I::I5128A, .id_places = A::A4, .checksum_offset = 0x1680},
    {.name = "EPM5192(NEW ID)", .adaptor = "EPM5192A-PL", .devclass = 8, .blocks = B::T5192, .ids = I::I5192A, .id_places = A::A5, .checksum_offset = 0x3380},
};
constexpr DeviceTypeEntry kCypress[] = {
    {.name = "CY7C344", .adaptor = "MAX/EPM5032/-PL", .devclass = 1, .blocks = B::T5032, .ids = I::I5032, .id_places = A::A1, .checksum_offset = 0x0000},
    {.name = "CY7C343", .adaptor = "MAX50B", .devclass = 2, .blocks = B::T5064, .ids = I::I5064, .id_places = A::A2, .checksum_offset = 0x1080},
    {.name = "CY7C342", .adaptor = "MAX50C/-PG", .devclass = 3, .blocks = B::T5128, .ids = I::I5128, .id_places = A::A3, .checksum_offset = 0x1680},
    {.name = "CY7C341", .adaptor = "MAX50E/EPM5192-PG", .devclass = 4, .blocks = B::T5192, .ids = I::I5192, .id_places = A::A3, .checksum_offset = 0x3380},
    {.name = "CY7C346(PLCC84)", .adaptor = "EPM5130-PL", .devclass = 5, .blocks = B::T5130, .ids = I::I5130, .id_places = A::A3, .checksum_offset = 0xC3D8},
    {.name = "CY7C346(PGA100)", .adaptor = "EPM5130-PG", .devclass = 6, .blocks = B::T5130, .ids = I::I5130, .id_places = A::A3, .checksum_offset = 0xC3D8},
    {.name = "CY7C342B", .adaptor = "EPM5128A-PL", .devclass = 7, .blocks = B::T5128, .ids = I::I5128A, .id_places = A::A4, .checksum_offset = 0x1680},
};

struct Span {
  std::uint16_t first, count;
};
// The 25 column groups and three row blocks of the large arrays.
constexpr Span kG25[] = {{.first = 0, .count = 9},   {.first = 9, .count = 1},   {.first = 16, .count = 9},  {.first = 25, .count = 1},  {.first = 32, .count = 9},  {.first = 48, .count = 9},  {.first = 64, .count = 9},
                         {.first = 73, .count = 1},  {.first = 80, .count = 9},  {.first = 89, .count = 1},  {.first = 96, .count = 9},  {.first = 112, .count = 9}, {.first = 128, .count = 9}, {.first = 144, .count = 9},
                         {.first = 160, .count = 9}, {.first = 169, .count = 1}, {.first = 176, .count = 9}, {.first = 185, .count = 1}, {.first = 192, .count = 9}, {.first = 208, .count = 9}, {.first = 224, .count = 9},
                         {.first = 233, .count = 1}, {.first = 240, .count = 9}, {.first = 249, .count = 1}, {.first = 322, .count = 1}};
constexpr Span kR3[] = {{.first = 0, .count = 48}, {.first = 64, .count = 32}, {.first = 128, .count = 48}};
constexpr Span kG3[] = {{.first = 448, .count = 8}, {.first = 464, .count = 8}, {.first = 480, .count = 8}};
constexpr Span kG17[] = {{.first = 0, .count = 10},   {.first = 16, .count = 10},  {.first = 32, .count = 9},   {.first = 48, .count = 9},   {.first = 64, .count = 10},  {.first = 80, .count = 10},
                         {.first = 96, .count = 9},   {.first = 112, .count = 9},  {.first = 128, .count = 9},  {.first = 144, .count = 9},  {.first = 160, .count = 10}, {.first = 176, .count = 10},
                         {.first = 192, .count = 9},  {.first = 208, .count = 9},  {.first = 224, .count = 10}, {.first = 240, .count = 10}, {.first = 322, .count = 1}};
constexpr Span kR4[] = {{.first = 0, .count = 32}, {.first = 64, .count = 40}, {.first = 128, .count = 32}, {.first = 192, .count = 48}};

template <typename Groups, typename Rows, typename MaskOf>
void cross(std::vector<BlockEntry>& t, const Groups& groups, const Rows& rows, std::uint16_t flags, MaskOf mask_of) {
  for (const Span& g : groups)
    for (const Span& r : rows) t.push_back({g.first, r.first, g.count, r.count, mask_of(g.first), flags});
}

std::vector<BlockEntry> small_array(std::uint16_t mask, std::uint16_t first_rows) {
  return {{.first_column = 0, .first_row = 0, .columns = 40, .rows = first_rows, .mask = mask, .flags = 0}, {.first_column = 0, .first_row = 160, .columns = 40, .rows = 8, .mask = mask, .flags = 0}, {.first_column = 0, .first_row = 173, .columns = 40, .rows = 1, .mask = mask, .flags = 0},
          {.first_column = 0, .first_row = 176, .columns = 40, .rows = 8, .mask = mask, .flags = 0},        {.first_column = 0, .first_row = 189, .columns = 40, .rows = 1, .mask = mask, .flags = 0}, {.first_column = 40, .first_row = 255, .columns = 1, .rows = 1, .mask = 0x0F, .flags = 0},
          {.first_column = 255, .first_row = 254, .columns = 1, .rows = 1, .mask = 0xFF, .flags = 0}};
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
    case B::T5064: return large_array(0x0F, 0x05, {169, 185}, {{.first = 256, .count = 46}, {.first = 448, .count = 46}}, 0);
    case B::T5128: return large_array(0xFF, 0x99, {9, 25, 73}, {{.first = 256, .count = 48}, {.first = 320, .count = 42}, {.first = 384, .count = 42}, {.first = 448, .count = 48}}, 0);
    case B::T5192:
      return large_array(0x0FFF, 0x0861, {9, 25, 73, 89},
                         {{.first = 256, .count = 48}, {.first = 320, .count = 40}, {.first = 384, .count = 40}, {.first = 448, .count = 40}, {.first = 512, .count = 40}, {.first = 576, .count = 48}}, 1);
    case B::T5130: {
      std::vector<BlockEntry> r;
      cross(r, kG17, kR4, 0, [](std::uint16_t) { return std::uint16_t(0xFF); });
      constexpr Span tail[] = {{.first = 256, .count = 48}, {.first = 320, .count = 48}, {.first = 384, .count = 48}, {.first = 448, .count = 48}};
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
      return {{.row = 0x44, .column = 0x140}, {.row = 0x44, .column = 0x141}, {.row = 0x44, .column = 0x143}, {.row = 0x60, .column = 0x143}, {.row = 0x60, .column = 0x141},
              {.row = 0x60, .column = 0x140}, {.row = 0x48, .column = 0x140}, {.row = 0x48, .column = 0x141}, {.row = 0x48, .column = 0x143}};
    case A::A3:
      return {{.row = 0x48, .column = 0x140}, {.row = 0x48, .column = 0x141}, {.row = 0x60, .column = 0x141}, {.row = 0x44, .column = 0x141}, {.row = 0x44, .column = 0x140},
              {.row = 0x44, .column = 0x143}, {.row = 0x60, .column = 0x143}, {.row = 0x60, .column = 0x140}, {.row = 0x48, .column = 0x143}};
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
