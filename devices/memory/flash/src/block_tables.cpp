// The 33 block tables of the 28F/29F types and the two of the MX types (34, 35), each row as its label, its sector count and
// its `second` value; start and end come from the label's range (halved on word tables)
// except where a row covers another range than its label shows.
#include <cstdio>
#include <string_view>

#include "flash/types.hpp"

namespace flash {
namespace {

struct Row {
  const char* label;
  int sectors = 1;
  std::uint32_t second = 0;
  std::uint32_t start = 0, end = 0;  // device units, when the label does not give them
  bool own_range = false;
};
struct TableText {
  BlockUnit unit;
  std::vector<Row> rows;
};

Row own(const char* label, std::uint32_t start, std::uint32_t end, int sectors = 1, std::uint32_t second = 0) {
  return {label, sectors, second, start, end, true};
}

// The range "(start-end)" of a label, in bytes.
void label_range(std::string_view label, std::uint32_t& start, std::uint32_t& end) {
  const auto open = label.find('(');
  unsigned long a = 0, b = 0;
  std::sscanf(std::string(label.substr(open + 1)).c_str(), "%lx-%lx", &a, &b);
  start = std::uint32_t(a);
  end = std::uint32_t(b);
}

constexpr BlockUnit W = BlockUnit::Word, B = BlockUnit::Byte;

std::vector<TableText> texts() {
  return {
      {W, {{"BOOT (00000-03FFF)    erase"}, {"PARA (04000-05FFF)    erase"}, {"PARA (06000-07FFF)    erase"},
           {"MAIN (08000-1FFFF)    erase"}, {"MAIN (20000-3FFFF)    erase"}, {"ALL  (00000-3FFFF)    erase"}}},
      {W, {{"BOOT (3C000-3FFFF)    erase"}, {"PARA (3A000-3BFFF)    erase"}, {"PARA (38000-39FFF)    erase"},
           {"MAIN (20000-37FFF)    erase"}, {"MAIN (00000-1FFFF)    erase"}, {"ALL  (00000-3FFFF)    erase"}}},
      {W, {{"BOOT (00000-03FFF)    erase"}, {"PARA (04000-05FFF)    erase"}, {"PARA (06000-07FFF)    erase"},
           {"MAIN (08000-1FFFF)    erase"}, own("MAIN (10000-3FFFF)    erase", 0x10000, 0x1FFFF),
           {"MAIN (40000-5FFFF)    erase"}, {"MAIN (60000-7FFFF)    erase"}, {"ALL  (00000-7FFFF)    erase"}}},
      {W, {{"BOOT (7C000-7FFFF)    erase"}, {"PARA (7A000-7BFFF)    erase"}, {"PARA (78000-79FFF)    erase"},
           {"MAIN (60000-77FFF)    erase"}, {"MAIN (40000-5FFFF)    erase"}, {"MAIN (20000-3FFFF)    erase"},
           {"MAIN (00000-1FFFF)    erase"}, {"ALL  (00000-7FFFF)    erase"}}},
      {B, {{"    (00000-1FFFF)     erase", 2, 0x10000}, {"    (20000-3FFFF)     erase", 2, 0x10000},
           {"    (40000-5FFFF)     erase", 2, 0x10000}, {"    (60000-7FFFF)     erase", 2, 0x10000},
           {"    (80000-9FFFF)     erase", 2, 0x10000}, {"    (A0000-BFFFF)     erase", 2, 0x10000},
           {"    (C0000-DFFFF)     erase", 2, 0x10000}, {"    (E0000-FFFFF)     erase", 2, 0x10000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {B, {{"BOOT (00000-03FFF)    erase"}, {"PARA (04000-05FFF)    erase"}, {"PARA (06000-07FFF)    erase"},
           {"MAIN (08000-1FFFF)    erase"}, {"MAIN (20000-3FFFF)    erase"}, {"ALL  (00000-3FFFF)    erase"}}},
      {B, {{"BOOT (3C000-3FFFF)    erase"}, {"PARA (3A000-3BFFF)    erase"}, {"PARA (38000-39FFF)    erase"},
           {"MAIN (20000-37FFF)    erase"}, {"MAIN (00000-1FFFF)    erase"}, {"ALL  (00000-3FFFF)    erase"}}},
      {B, {{"BOOT (00000-03FFF)    erase"}, {"PARA (04000-05FFF)    erase"}, {"PARA (06000-07FFF)    erase"},
           {"MAIN (08000-1FFFF)    erase"}, {"MAIN (20000-3FFFF)    erase"}, {"MAIN (40000-5FFFF)    erase"},
           {"MAIN (60000-7FFFF)    erase"}, {"ALL  (00000-7FFFF)    erase"}}},
      {B, {{"BOOT (7C000-7FFFF)    erase"}, {"PARA (7A000-7BFFF)    erase"}, {"PARA (78000-79FFF)    erase"},
           {"MAIN (60000-77FFF)    erase"}, {"MAIN (40000-5FFFF)    erase"}, {"MAIN (20000-3FFFF)    erase"},
           {"MAIN (00000-1FFFF)    erase"}, {"ALL  (00000-7FFFF)    erase"}}},
      {W, {{"   (000000-03FFFF)    erase", 4, 0x8000}, {"   (040000-07FFFF)    erase", 4, 0x8000},
           {"   (080000-0BFFFF)    erase", 4, 0x8000}, {"   (0C0000-0FFFFF)    erase", 4, 0x8000},
           {"   (100000-13FFFF)    erase", 4, 0x8000}, {"   (140000-17FFFF)    erase", 4, 0x8000},
           {"   (180000-1BFFFF)    erase", 4, 0x8000}, {"   (1C0000-1FFFFF)    erase", 4, 0x8000},
           {"ALL(000000-1FFFFF)    erase", 0}}},
      {W, {{"   (000000-07FFFF)     erase", 8, 0x8000}, {"   (080000-0FFFFF)     erase", 8, 0x8000},
           {"   (100000-17FFFF)     erase", 8, 0x8000}, {"   (180000-1FFFFF)     erase", 8, 0x8000},
           {"   (200000-27FFFF)     erase", 8, 0x8000}, {"   (280000-2FFFFF)     erase", 8, 0x8000},
           {"   (300000-37FFFF)     erase", 8, 0x8000}, {"   (380000-3FFFFF)     erase", 8, 0x8000},
           {"ALL(000000-3FFFFF)     erase"}}},
      {W, {{"BOOT(00000-03FFF)     erase"}, {"    (04000-07FFF)     erase", 2, 0x1000}, {"    (08000-1FFFF)     erase"},
           {"    (20000-3FFFF)     erase"}, {"    (40000-5FFFF)     erase"}, {"    (60000-7FFFF)     erase"},
           {"    (80000-BFFFF)     erase", 2, 0x10000}, {"    (C0000-FFFFF)     erase", 2, 0x10000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {W, {{"    (00000-3FFFF)     erase", 2, 0x10000}, {"    (40000-7FFFF)     erase", 2, 0x10000},
           {"    (80000-9FFFF)     erase"}, {"    (A0000-BFFFF)     erase"}, {"    (C0000-DFFFF)     erase"},
           {"    (E0000-F7FFF)     erase"}, {"    (F8000-FBFFF)     erase", 2, 0x1000}, {"BOOT(FC000-FFFFF)     erase"},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {B, {{"BOOT(00000-03FFF)     erase"}, {"    (04000-07FFF)     erase", 2, 0x2000}, {"    (08000-1FFFF)     erase"},
           {"    (20000-3FFFF)     erase"}, {"    (40000-5FFFF)     erase"}, {"    (60000-7FFFF)     erase"},
           {"    (80000-BFFFF)     erase", 2, 0x20000}, {"    (C0000-FFFFF)     erase", 2, 0x20000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {B, {{"    (00000-3FFFF)     erase", 2, 0x20000}, {"    (40000-7FFFF)     erase", 2, 0x20000},
           {"    (80000-9FFFF)     erase"}, {"    (A0000-BFFFF)     erase"}, {"    (C0000-DFFFF)     erase"},
           {"    (E0000-F7FFF)     erase"}, {"    (F8000-FBFFF)     erase", 2, 0x2000}, {"BOOT(FC000-FFFFF)     erase"},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {W, {{"    (00000-0FFFF)     erase"}, {"    (10000-17FFF)     erase"}, {"    (18000-19FFF)     erase"},
           {"    (1A000-1BFFF)     erase"}, {"    (1C000-1FFFF)     erase"}, {"ALL (00000-1FFFF)     erase"}}},
      {W, {{"    (00000-03FFF)     erase"}, {"    (04000-05FFF)     erase"}, {"    (06000-07FFF)     erase"},
           {"    (08000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"ALL (00000-1FFFF)     erase"}}},
      {W, {{"    (00000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"},
           {"    (30000-37FFF)     erase"}, {"    (38000-39FFF)     erase"}, {"    (3A000-3BFFF)     erase"},
           {"    (3C000-3FFFF)     erase"}, {"ALL (00000-3FFFF)     erase"}}},
      {W, {{"    (00000-03FFF)     erase"}, {"    (04000-05FFF)     erase"}, {"    (06000-07FFF)     erase"},
           {"    (08000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"},
           {"    (30000-3FFFF)     erase"}, own("ALL (00000-1FFFF)     erase", 0, 0x1FFFF)}},
      {W, {{"    (00000-1FFFF)     erase", 2, 0x8000}, {"    (20000-3FFFF)     erase", 2, 0x18000},
           {"    (40000-4FFFF)     erase"}, {"    (50000-5FFFF)     erase"}, {"    (60000-6FFFF)     erase"},
           {"    (70000-77FFF)     erase"}, {"    (78000-7BFFF)     erase", 2, 0x3D000}, {"    (7C000-7FFFF)     erase"},
           {"ALL (00000-7FFFF)     erase"}}},
      {W, {{"    (00000-03FFF)     erase"}, {"    (04000-07FFF)     erase", 2, 0x3000}, {"    (08000-0FFFF)     erase"},
           {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"}, {"    (30000-3FFFF)     erase"},
           {"    (40000-5FFFF)     erase", 2, 0x28000}, {"    (60000-7FFFF)     erase", 2, 0x38000},
           {"ALL (00000-3FFFF)     erase"}}},
      {B, {{"   (000000-03FFFF)    erase", 4, 0x10000}, {"   (040000-07FFFF)    erase", 4, 0x10000},
           {"   (080000-0BFFFF)    erase", 4, 0x10000}, own("   (0c0000-FFFFFF)    erase", 0xC0000, 0xFFFFF, 4, 0x10000),
           {"   (100000-13FFFF)    erase", 4, 0x10000}, {"   (140000-17FFFF)    erase", 4, 0x10000},
           {"   (180000-1BFFFF)    erase", 4, 0x10000}, {"   (1C0000-1FFFFF)    erase", 4, 0x10000},
           {"ALL(000000-1FFFFF)    erase", 0, 0x10000}}},
      {W, {{"  (00000-0FFFF)"}, {"  (10000-1FFFF)"}, {"  (20000-2FFFF)"}, {"  (30000-3FFFF)"}, {"  (40000-4FFFF)"},
           {"  (50000-5FFFF)"}, {"  (60000-6FFFF)"}, {"  (70000-7FFFF)"}, {"  (80000-8FFFF)"}, {"  (90000-9FFFF)"},
           {"  (A0000-AFFFF)"}, {"  (B0000-BFFFF)"}, {"  (C0000-CFFFF)"}, {"  (D0000-DFFFF)"}, {"  (E0000-EFFFF)"},
           {"  (F0000-F7FFF)"}, {"  (F8000-F9FFF)"}, {"  (FA000-FBFFF)"}, {"  (FC000-FFFFF)"}, {"  (00000-FFFFF)ALL", 0}}},
      {W, {{"  (00000-03FFF)"}, {"  (04000-05FFF)"}, {"  (06000-07FFF)"}, {"  (08000-0FFFF)"}, {"  (10000-1FFFF)"},
           {"  (20000-2FFFF)"}, {"  (30000-3FFFF)"}, {"  (40000-4FFFF)"}, {"  (50000-5FFFF)"}, {"  (60000-6FFFF)"},
           {"  (70000-7FFFF)"}, {"  (80000-8FFFF)"}, {"  (90000-9FFFF)"}, {"  (A0000-AFFFF)"}, {"  (B0000-BFFFF)"},
           {"  (C0000-CFFFF)"}, {"  (D0000-DFFFF)"}, {"  (E0000-EFFFF)"}, {"  (F0000-FFFFF)"}, {"  (00000-FFFFF)ALL", 0}}},
      {B, {{"    (00000-1FFFF)     erase", 2, 0x10000}, {"    (20000-3FFFF)     erase", 2, 0x30000},
           {"    (40000-4FFFF)     erase"}, {"    (50000-5FFFF)     erase"}, own("    (60000-6FFFF)     erase", 0x60000, 0x67FFF),
           {"    (70000-77FFF)     erase"}, {"    (78000-7BFFF)     erase", 2, 0x7A000}, {"    (7C000-7FFFF)     erase"},
           {"ALL (00000-7FFFF)     erase"}}},
      {B, {{"    (00000-03FFF)     erase"}, {"    (04000-07FFF)     erase", 2, 0x6000}, {"    (08000-0FFFF)     erase"},
           {"    (10000-1FFFF)     erase"}, own("    (20000-2FFFF)     erase", 0x20000, 0x27FFF), {"    (30000-3FFFF)     erase"},
           {"    (40000-5FFFF)     erase", 2, 0x50000}, {"    (60000-7FFFF)     erase", 2, 0x70000},
           {"ALL (00000-7FFFF)     erase"}}},
      {B, {{"    (00000-2FFFF)     erase", 3, 0x10000}, {"    (30000-5FFFF)     erase", 3, 0x10000},
           {"    (60000-8FFFF)     erase", 3, 0x10000}, {"    (90000-AFFFF)     erase", 2, 0xA0000},
           {"    (B0000-CFFFF)     erase", 2, 0xC0000}, {"    (D0000-EFFFF)     erase", 2, 0xE0000},
           {"    (F0000-F9FFF)     erase", 2, 0xF8000}, {"    (FA000-FFFFF)     erase", 2, 0xFC000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {B, {{"    (00000-05FFF)     erase", 2, 0x4000}, {"    (06000-0FFFF)     erase", 2, 0x8000},
           {"    (10000-2FFFF)     erase", 2, 0x20000}, {"    (30000-4FFFF)     erase", 2, 0x40000},
           {"    (50000-6FFFF)     erase", 2, 0x60000}, {"    (70000-9FFFF)     erase", 3, 0x10000},
           {"    (A0000-CFFFF)     erase", 3, 0x10000}, {"    (D0000-FFFFF)     erase", 3, 0x10000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      {B, {{"    (00000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"},
           {"    (30000-37FFF)     erase"}, {"    (38000-39FFF)     erase"}, {"    (3A000-3BFFF)     erase"},
           {"    (3C000-3FFFF)     erase"}, own("ALL (00000-7FFFF)     erase", 0, 0x3FFFF)}},
      {B, {{"    (00000-03FFF)     erase"}, {"    (04000-05FFF)     erase"}, {"    (06000-07FFF)     erase"},
           {"    (08000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"},
           {"    (30000-3FFFF)     erase"}, own("ALL (00000-7FFFF)     erase", 0, 0x3FFFF)}},
      {B, {{"    (00000-0FFFF)     erase", 4, 0x4000}, {"    (10000-1FFFF)     erase", 4, 0x4000},
           {"    (20000-2FFFF)     erase", 4, 0x4000}, {"    (30000-3FFFF)     erase", 4, 0x4000},
           {"    (40000-4FFFF)     erase", 4, 0x4000}, {"    (50000-5FFFF)     erase", 4, 0x4000},
           {"    (60000-6FFFF)     erase", 4, 0x4000}, {"    (70000-7FFFF)     erase", 4, 0x4000},
           {"ALL (00000-7FFFF)     erase", 0}}},
      {W, {{"    (00000-0FFFF)     erase"}, {"    (10000-1FFFF)     erase"}, {"    (20000-2FFFF)     erase"},
           {"    (30000-3FFFF)     erase"}, {"    (40000-4FFFF)     erase"}, {"    (50000-5FFFF)     erase"},
           {"    (60000-6FFFF)     erase"}, {"    (70000-7FFFF)     erase"}, {"ALL (00000-7FFFF)     erase", 0}}},
      {W, {{"    (00000-1FFFF)     erase", 2, 0x8000}, {"    (20000-3FFFF)     erase", 2, 0x8000},
           {"    (40000-5FFFF)     erase", 2, 0x8000}, {"    (60000-7FFFF)     erase", 2, 0x8000},
           {"    (80000-9FFFF)     erase", 2, 0x8000}, {"    (A0000-BFFFF)     erase", 2, 0x8000},
           {"    (C0000-DFFFF)     erase", 2, 0x8000}, {"    (E0000-FFFFF)     erase", 2, 0x8000},
           {"ALL (00000-FFFFF)     erase", 0}}},
      // The MX29F8100 and MX29F1610 tables: one 64K-word sector a row, and two.
      {W, {{"    (00000-1FFFF)     erase"}, {"    (20000-3FFFF)     erase"}, {"    (40000-5FFFF)     erase"},
           {"    (60000-7FFFF)     erase"}, {"    (80000-9FFFF)     erase"}, {"    (A0000-BFFFF)     erase"},
           {"    (C0000-DFFFF)     erase"}, {"    (E0000-FFFFF)     erase"}, {"ALL (00000-FFFFF)     erase", 0}}},
      {W, {{"   (000000-03FFFF)    erase", 2, 0x10000}, {"   (040000-07FFFF)    erase", 2, 0x10000},
           {"   (080000-0BFFFF)    erase", 2, 0x10000}, {"   (0C0000-0FFFFF)    erase", 2, 0x10000},
           {"   (100000-13FFFF)    erase", 2, 0x10000}, {"   (140000-17FFFF)    erase", 2, 0x10000},
           {"   (180000-1BFFFF)    erase", 2, 0x10000}, {"   (1C0000-1FFFFF)    erase", 2, 0x10000},
           {"ALL(000000-1FFFFF)    erase", 0}}},
  };
}

std::vector<BlockTable> build() {
  std::vector<BlockTable> tables;
  for (const TableText& t : texts()) {
    BlockTable table;
    table.unit = t.unit;
    table.marks_in_label = t.rows.size() == 20;
    for (const Row& r : t.rows) {
      BlockEntry e;
      e.label = r.label;
      e.sectors = r.sectors;
      e.second = r.second;
      if (r.own_range) {
        e.start = r.start;
        e.end = r.end;
      } else {
        label_range(e.label, e.start, e.end);
        if (t.unit == BlockUnit::Word) {
          e.start /= 2;
          e.end /= 2;
        }
      }
      table.rows.push_back(std::move(e));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace

const BlockTable* block_table(int number) {
  static const std::vector<BlockTable> tables = build();
  if (number < 1 || number > int(tables.size())) return nullptr;
  return &tables[std::size_t(number - 1)];
}

}  // namespace flash
