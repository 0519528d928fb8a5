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
  return {.label = label, .sectors = sectors, .second = second, .start = start, .end = end, .own_range = true};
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
      {W, {{.label = "BOOT (00000-03FFF)    erase"}, {.label = "PARA (04000-05FFF)    erase"}, {.label = "PARA (06000-07FFF)    erase"},
           {.label = "MAIN (08000-1FFFF)    erase"}, {.label = "MAIN (20000-3FFFF)    erase"}, {.label = "ALL  (00000-3FFFF)    erase"}}},
      {W, {{.label = "BOOT (3C000-3FFFF)    erase"}, {.label = "PARA (3A000-3BFFF)    erase"}, {.label = "PARA (38000-39FFF)    erase"},
           {.label = "MAIN (20000-37FFF)    erase"}, {.label = "MAIN (00000-1FFFF)    erase"}, {.label = "ALL  (00000-3FFFF)    erase"}}},
      {W, {{.label = "BOOT (00000-03FFF)    erase"}, {.label = "PARA (04000-05FFF)    erase"}, {.label = "PARA (06000-07FFF)    erase"},
           {.label = "MAIN (08000-1FFFF)    erase"}, own("MAIN (10000-3FFFF)    erase", 0x10000, 0x1FFFF),
           {.label = "MAIN (40000-5FFFF)    erase"}, {.label = "MAIN (60000-7FFFF)    erase"}, {.label = "ALL  (00000-7FFFF)    erase"}}},
      {W, {{.label = "BOOT (7C000-7FFFF)    erase"}, {.label = "PARA (7A000-7BFFF)    erase"}, {.label = "PARA (78000-79FFF)    erase"},
           {.label = "MAIN (60000-77FFF)    erase"}, {.label = "MAIN (40000-5FFFF)    erase"}, {.label = "MAIN (20000-3FFFF)    erase"},
           {.label = "MAIN (00000-1FFFF)    erase"}, {.label = "ALL  (00000-7FFFF)    erase"}}},
      {B, {{.label = "    (00000-1FFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (20000-3FFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "    (40000-5FFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (60000-7FFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "    (80000-9FFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (A0000-BFFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "    (C0000-DFFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (E0000-FFFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {B, {{.label = "BOOT (00000-03FFF)    erase"}, {.label = "PARA (04000-05FFF)    erase"}, {.label = "PARA (06000-07FFF)    erase"},
           {.label = "MAIN (08000-1FFFF)    erase"}, {.label = "MAIN (20000-3FFFF)    erase"}, {.label = "ALL  (00000-3FFFF)    erase"}}},
      {B, {{.label = "BOOT (3C000-3FFFF)    erase"}, {.label = "PARA (3A000-3BFFF)    erase"}, {.label = "PARA (38000-39FFF)    erase"},
           {.label = "MAIN (20000-37FFF)    erase"}, {.label = "MAIN (00000-1FFFF)    erase"}, {.label = "ALL  (00000-3FFFF)    erase"}}},
      {B, {{.label = "BOOT (00000-03FFF)    erase"}, {.label = "PARA (04000-05FFF)    erase"}, {.label = "PARA (06000-07FFF)    erase"},
           {.label = "MAIN (08000-1FFFF)    erase"}, {.label = "MAIN (20000-3FFFF)    erase"}, {.label = "MAIN (40000-5FFFF)    erase"},
           {.label = "MAIN (60000-7FFFF)    erase"}, {.label = "ALL  (00000-7FFFF)    erase"}}},
      {B, {{.label = "BOOT (7C000-7FFFF)    erase"}, {.label = "PARA (7A000-7BFFF)    erase"}, {.label = "PARA (78000-79FFF)    erase"},
           {.label = "MAIN (60000-77FFF)    erase"}, {.label = "MAIN (40000-5FFFF)    erase"}, {.label = "MAIN (20000-3FFFF)    erase"},
           {.label = "MAIN (00000-1FFFF)    erase"}, {.label = "ALL  (00000-7FFFF)    erase"}}},
      {W, {{.label = "   (000000-03FFFF)    erase", .sectors = 4, .second = 0x8000}, {.label = "   (040000-07FFFF)    erase", .sectors = 4, .second = 0x8000},
           {.label = "   (080000-0BFFFF)    erase", .sectors = 4, .second = 0x8000}, {.label = "   (0C0000-0FFFFF)    erase", .sectors = 4, .second = 0x8000},
           {.label = "   (100000-13FFFF)    erase", .sectors = 4, .second = 0x8000}, {.label = "   (140000-17FFFF)    erase", .sectors = 4, .second = 0x8000},
           {.label = "   (180000-1BFFFF)    erase", .sectors = 4, .second = 0x8000}, {.label = "   (1C0000-1FFFFF)    erase", .sectors = 4, .second = 0x8000},
           {.label = "ALL(000000-1FFFFF)    erase", .sectors = 0}}},
      {W, {{.label = "   (000000-07FFFF)     erase", .sectors = 8, .second = 0x8000}, {.label = "   (080000-0FFFFF)     erase", .sectors = 8, .second = 0x8000},
           {.label = "   (100000-17FFFF)     erase", .sectors = 8, .second = 0x8000}, {.label = "   (180000-1FFFFF)     erase", .sectors = 8, .second = 0x8000},
           {.label = "   (200000-27FFFF)     erase", .sectors = 8, .second = 0x8000}, {.label = "   (280000-2FFFFF)     erase", .sectors = 8, .second = 0x8000},
           {.label = "   (300000-37FFFF)     erase", .sectors = 8, .second = 0x8000}, {.label = "   (380000-3FFFFF)     erase", .sectors = 8, .second = 0x8000},
           {.label = "ALL(000000-3FFFFF)     erase"}}},
      {W, {{.label = "BOOT(00000-03FFF)     erase"}, {.label = "    (04000-07FFF)     erase", .sectors = 2, .second = 0x1000}, {.label = "    (08000-1FFFF)     erase"},
           {.label = "    (20000-3FFFF)     erase"}, {.label = "    (40000-5FFFF)     erase"}, {.label = "    (60000-7FFFF)     erase"},
           {.label = "    (80000-BFFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (C0000-FFFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {W, {{.label = "    (00000-3FFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (40000-7FFFF)     erase", .sectors = 2, .second = 0x10000},
           {.label = "    (80000-9FFFF)     erase"}, {.label = "    (A0000-BFFFF)     erase"}, {.label = "    (C0000-DFFFF)     erase"},
           {.label = "    (E0000-F7FFF)     erase"}, {.label = "    (F8000-FBFFF)     erase", .sectors = 2, .second = 0x1000}, {.label = "BOOT(FC000-FFFFF)     erase"},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {B, {{.label = "BOOT(00000-03FFF)     erase"}, {.label = "    (04000-07FFF)     erase", .sectors = 2, .second = 0x2000}, {.label = "    (08000-1FFFF)     erase"},
           {.label = "    (20000-3FFFF)     erase"}, {.label = "    (40000-5FFFF)     erase"}, {.label = "    (60000-7FFFF)     erase"},
           {.label = "    (80000-BFFFF)     erase", .sectors = 2, .second = 0x20000}, {.label = "    (C0000-FFFFF)     erase", .sectors = 2, .second = 0x20000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {B, {{.label = "    (00000-3FFFF)     erase", .sectors = 2, .second = 0x20000}, {.label = "    (40000-7FFFF)     erase", .sectors = 2, .second = 0x20000},
           {.label = "    (80000-9FFFF)     erase"}, {.label = "    (A0000-BFFFF)     erase"}, {.label = "    (C0000-DFFFF)     erase"},
           {.label = "    (E0000-F7FFF)     erase"}, {.label = "    (F8000-FBFFF)     erase", .sectors = 2, .second = 0x2000}, {.label = "BOOT(FC000-FFFFF)     erase"},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {W, {{.label = "    (00000-0FFFF)     erase"}, {.label = "    (10000-17FFF)     erase"}, {.label = "    (18000-19FFF)     erase"},
           {.label = "    (1A000-1BFFF)     erase"}, {.label = "    (1C000-1FFFF)     erase"}, {.label = "ALL (00000-1FFFF)     erase"}}},
      {W, {{.label = "    (00000-03FFF)     erase"}, {.label = "    (04000-05FFF)     erase"}, {.label = "    (06000-07FFF)     erase"},
           {.label = "    (08000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "ALL (00000-1FFFF)     erase"}}},
      {W, {{.label = "    (00000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"},
           {.label = "    (30000-37FFF)     erase"}, {.label = "    (38000-39FFF)     erase"}, {.label = "    (3A000-3BFFF)     erase"},
           {.label = "    (3C000-3FFFF)     erase"}, {.label = "ALL (00000-3FFFF)     erase"}}},
      {W, {{.label = "    (00000-03FFF)     erase"}, {.label = "    (04000-05FFF)     erase"}, {.label = "    (06000-07FFF)     erase"},
           {.label = "    (08000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"},
           {.label = "    (30000-3FFFF)     erase"}, own("ALL (00000-1FFFF)     erase", 0, 0x1FFFF)}},
      {W, {{.label = "    (00000-1FFFF)     erase", .sectors = 2, .second = 0x8000}, {.label = "    (20000-3FFFF)     erase", .sectors = 2, .second = 0x18000},
           {.label = "    (40000-4FFFF)     erase"}, {.label = "    (50000-5FFFF)     erase"}, {.label = "    (60000-6FFFF)     erase"},
           {.label = "    (70000-77FFF)     erase"}, {.label = "    (78000-7BFFF)     erase", .sectors = 2, .second = 0x3D000}, {.label = "    (7C000-7FFFF)     erase"},
           {.label = "ALL (00000-7FFFF)     erase"}}},
      {W, {{.label = "    (00000-03FFF)     erase"}, {.label = "    (04000-07FFF)     erase", .sectors = 2, .second = 0x3000}, {.label = "    (08000-0FFFF)     erase"},
           {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"}, {.label = "    (30000-3FFFF)     erase"},
           {.label = "    (40000-5FFFF)     erase", .sectors = 2, .second = 0x28000}, {.label = "    (60000-7FFFF)     erase", .sectors = 2, .second = 0x38000},
           {.label = "ALL (00000-3FFFF)     erase"}}},
      {B, {{.label = "   (000000-03FFFF)    erase", .sectors = 4, .second = 0x10000}, {.label = "   (040000-07FFFF)    erase", .sectors = 4, .second = 0x10000},
           {.label = "   (080000-0BFFFF)    erase", .sectors = 4, .second = 0x10000}, own("   (0c0000-FFFFFF)    erase", 0xC0000, 0xFFFFF, 4, 0x10000),
           {.label = "   (100000-13FFFF)    erase", .sectors = 4, .second = 0x10000}, {.label = "   (140000-17FFFF)    erase", .sectors = 4, .second = 0x10000},
           {.label = "   (180000-1BFFFF)    erase", .sectors = 4, .second = 0x10000}, {.label = "   (1C0000-1FFFFF)    erase", .sectors = 4, .second = 0x10000},
           {.label = "ALL(000000-1FFFFF)    erase", .sectors = 0, .second = 0x10000}}},
      {W, {{.label = "  (00000-0FFFF)"}, {.label = "  (10000-1FFFF)"}, {.label = "  (20000-2FFFF)"}, {.label = "  (30000-3FFFF)"}, {.label = "  (40000-4FFFF)"},
           {.label = "  (50000-5FFFF)"}, {.label = "  (60000-6FFFF)"}, {.label = "  (70000-7FFFF)"}, {.label = "  (80000-8FFFF)"}, {.label = "  (90000-9FFFF)"},
           {.label = "  (A0000-AFFFF)"}, {.label = "  (B0000-BFFFF)"}, {.label = "  (C0000-CFFFF)"}, {.label = "  (D0000-DFFFF)"}, {.label = "  (E0000-EFFFF)"},
           {.label = "  (F0000-F7FFF)"}, {.label = "  (F8000-F9FFF)"}, {.label = "  (FA000-FBFFF)"}, {.label = "  (FC000-FFFFF)"}, {.label = "  (00000-FFFFF)ALL", .sectors = 0}}},
      {W, {{.label = "  (00000-03FFF)"}, {.label = "  (04000-05FFF)"}, {.label = "  (06000-07FFF)"}, {.label = "  (08000-0FFFF)"}, {.label = "  (10000-1FFFF)"},
           {.label = "  (20000-2FFFF)"}, {.label = "  (30000-3FFFF)"}, {.label = "  (40000-4FFFF)"}, {.label = "  (50000-5FFFF)"}, {.label = "  (60000-6FFFF)"},
           {.label = "  (70000-7FFFF)"}, {.label = "  (80000-8FFFF)"}, {.label = "  (90000-9FFFF)"}, {.label = "  (A0000-AFFFF)"}, {.label = "  (B0000-BFFFF)"},
           {.label = "  (C0000-CFFFF)"}, {.label = "  (D0000-DFFFF)"}, {.label = "  (E0000-EFFFF)"}, {.label = "  (F0000-FFFFF)"}, {.label = "  (00000-FFFFF)ALL", .sectors = 0}}},
      {B, {{.label = "    (00000-1FFFF)     erase", .sectors = 2, .second = 0x10000}, {.label = "    (20000-3FFFF)     erase", .sectors = 2, .second = 0x30000},
           {.label = "    (40000-4FFFF)     erase"}, {.label = "    (50000-5FFFF)     erase"}, own("    (60000-6FFFF)     erase", 0x60000, 0x67FFF),
           {.label = "    (70000-77FFF)     erase"}, {.label = "    (78000-7BFFF)     erase", .sectors = 2, .second = 0x7A000}, {.label = "    (7C000-7FFFF)     erase"},
           {.label = "ALL (00000-7FFFF)     erase"}}},
      {B, {{.label = "    (00000-03FFF)     erase"}, {.label = "    (04000-07FFF)     erase", .sectors = 2, .second = 0x6000}, {.label = "    (08000-0FFFF)     erase"},
           {.label = "    (10000-1FFFF)     erase"}, own("    (20000-2FFFF)     erase", 0x20000, 0x27FFF), {.label = "    (30000-3FFFF)     erase"},
           {.label = "    (40000-5FFFF)     erase", .sectors = 2, .second = 0x50000}, {.label = "    (60000-7FFFF)     erase", .sectors = 2, .second = 0x70000},
           {.label = "ALL (00000-7FFFF)     erase"}}},
      {B, {{.label = "    (00000-2FFFF)     erase", .sectors = 3, .second = 0x10000}, {.label = "    (30000-5FFFF)     erase", .sectors = 3, .second = 0x10000},
           {.label = "    (60000-8FFFF)     erase", .sectors = 3, .second = 0x10000}, {.label = "    (90000-AFFFF)     erase", .sectors = 2, .second = 0xA0000},
           {.label = "    (B0000-CFFFF)     erase", .sectors = 2, .second = 0xC0000}, {.label = "    (D0000-EFFFF)     erase", .sectors = 2, .second = 0xE0000},
           {.label = "    (F0000-F9FFF)     erase", .sectors = 2, .second = 0xF8000}, {.label = "    (FA000-FFFFF)     erase", .sectors = 2, .second = 0xFC000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {B, {{.label = "    (00000-05FFF)     erase", .sectors = 2, .second = 0x4000}, {.label = "    (06000-0FFFF)     erase", .sectors = 2, .second = 0x8000},
           {.label = "    (10000-2FFFF)     erase", .sectors = 2, .second = 0x20000}, {.label = "    (30000-4FFFF)     erase", .sectors = 2, .second = 0x40000},
           {.label = "    (50000-6FFFF)     erase", .sectors = 2, .second = 0x60000}, {.label = "    (70000-9FFFF)     erase", .sectors = 3, .second = 0x10000},
           {.label = "    (A0000-CFFFF)     erase", .sectors = 3, .second = 0x10000}, {.label = "    (D0000-FFFFF)     erase", .sectors = 3, .second = 0x10000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {B, {{.label = "    (00000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"},
           {.label = "    (30000-37FFF)     erase"}, {.label = "    (38000-39FFF)     erase"}, {.label = "    (3A000-3BFFF)     erase"},
           {.label = "    (3C000-3FFFF)     erase"}, own("ALL (00000-7FFFF)     erase", 0, 0x3FFFF)}},
      {B, {{.label = "    (00000-03FFF)     erase"}, {.label = "    (04000-05FFF)     erase"}, {.label = "    (06000-07FFF)     erase"},
           {.label = "    (08000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"},
           {.label = "    (30000-3FFFF)     erase"}, own("ALL (00000-7FFFF)     erase", 0, 0x3FFFF)}},
      {B, {{.label = "    (00000-0FFFF)     erase", .sectors = 4, .second = 0x4000}, {.label = "    (10000-1FFFF)     erase", .sectors = 4, .second = 0x4000},
           {.label = "    (20000-2FFFF)     erase", .sectors = 4, .second = 0x4000}, {.label = "    (30000-3FFFF)     erase", .sectors = 4, .second = 0x4000},
           {.label = "    (40000-4FFFF)     erase", .sectors = 4, .second = 0x4000}, {.label = "    (50000-5FFFF)     erase", .sectors = 4, .second = 0x4000},
           {.label = "    (60000-6FFFF)     erase", .sectors = 4, .second = 0x4000}, {.label = "    (70000-7FFFF)     erase", .sectors = 4, .second = 0x4000},
           {.label = "ALL (00000-7FFFF)     erase", .sectors = 0}}},
      {W, {{.label = "    (00000-0FFFF)     erase"}, {.label = "    (10000-1FFFF)     erase"}, {.label = "    (20000-2FFFF)     erase"},
           {.label = "    (30000-3FFFF)     erase"}, {.label = "    (40000-4FFFF)     erase"}, {.label = "    (50000-5FFFF)     erase"},
           {.label = "    (60000-6FFFF)     erase"}, {.label = "    (70000-7FFFF)     erase"}, {.label = "ALL (00000-7FFFF)     erase", .sectors = 0}}},
      {W, {{.label = "    (00000-1FFFF)     erase", .sectors = 2, .second = 0x8000}, {.label = "    (20000-3FFFF)     erase", .sectors = 2, .second = 0x8000},
           {.label = "    (40000-5FFFF)     erase", .sectors = 2, .second = 0x8000}, {.label = "    (60000-7FFFF)     erase", .sectors = 2, .second = 0x8000},
           {.label = "    (80000-9FFFF)     erase", .sectors = 2, .second = 0x8000}, {.label = "    (A0000-BFFFF)     erase", .sectors = 2, .second = 0x8000},
           {.label = "    (C0000-DFFFF)     erase", .sectors = 2, .second = 0x8000}, {.label = "    (E0000-FFFFF)     erase", .sectors = 2, .second = 0x8000},
           {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      // The MX29F8100 and MX29F1610 tables: one 64K-word sector a row, and two.
      {W, {{.label = "    (00000-1FFFF)     erase"}, {.label = "    (20000-3FFFF)     erase"}, {.label = "    (40000-5FFFF)     erase"},
           {.label = "    (60000-7FFFF)     erase"}, {.label = "    (80000-9FFFF)     erase"}, {.label = "    (A0000-BFFFF)     erase"},
           {.label = "    (C0000-DFFFF)     erase"}, {.label = "    (E0000-FFFFF)     erase"}, {.label = "ALL (00000-FFFFF)     erase", .sectors = 0}}},
      {W, {{.label = "   (000000-03FFFF)    erase", .sectors = 2, .second = 0x10000}, {.label = "   (040000-07FFFF)    erase", .sectors = 2, .second = 0x10000},
           {.label = "   (080000-0BFFFF)    erase", .sectors = 2, .second = 0x10000}, {.label = "   (0C0000-0FFFFF)    erase", .sectors = 2, .second = 0x10000},
           {.label = "   (100000-13FFFF)    erase", .sectors = 2, .second = 0x10000}, {.label = "   (140000-17FFFF)    erase", .sectors = 2, .second = 0x10000},
           {.label = "   (180000-1BFFFF)    erase", .sectors = 2, .second = 0x10000}, {.label = "   (1C0000-1FFFFF)    erase", .sectors = 2, .second = 0x10000},
           {.label = "ALL(000000-1FFFFF)    erase", .sectors = 0}}},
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
