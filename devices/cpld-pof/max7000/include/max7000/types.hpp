#pragma once
// The MAX 7000 type tables of epm7032-cpld and epm7000-cpld, their accepted silicon IDs
// and the block tables that tie every fuse bit of the POF image to one cell of a row:
// the row it lies in, the chain that carries it and its shift position (0..79).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace max7000 {

enum class Program : std::uint8_t { Epm7032, Epm7000 };
// Every per-type pin protocol goes by the group.
enum class Group : std::uint8_t { Epm7032, Epm7128, Epm7064, Epm7096 };

inline constexpr int kPositions = 80;
inline constexpr int kMaxChains = 8;
inline constexpr int kIdRow = 124, kSecurityRow = 116, kInvertedRow = 97;
inline constexpr int kCodeTableStart = 98;  // a block whose row codes come from the row-code table
inline constexpr std::array<int, 12> kRowCodeTable{98, 91, 88, 89, 90, 96, 93, 92, 95, 99, 94, 97};
// The positions of the 16-bit rows.
inline constexpr std::array<int, 16> kP16{0, 9, 10, 19, 20, 29, 30, 39, 40, 49, 50, 59, 60, 69, 70, 79};

// An accepted silicon ID: the eight characters of the ID text and the revision.
struct AcceptedId {
  std::array<std::uint16_t, 9> words{};
};
AcceptedId accepted_id(std::string_view text, int revision);

struct TypeRow {
  const char* name;
  std::uint32_t size;  // fuse count B
  const char* adaptor;
  Group group;
  int field_width;     // w: bits of an encoded field (epm7000-cpld)
  int chains;
};
std::span<const TypeRow> type_rows(Program p);
// The accepted IDs of a type (none outside the table); only ID words 6 to 8 are compared
// in epm7000-cpld.
std::span<const AcceptedId> accepted_ids(Program p, int typno);
int encoded_rows(Group g);  // R: rows of an encoded block

// A cell: image bit offset and shift position; width > 1 for the fields of an encoded
// block (width bits from the offset, most significant first).
struct Cell {
  std::uint32_t offset = 0;
  int position = 0;
  int width = 1;
};
struct ChainBlock {
  std::uint32_t base = 0;
  std::vector<Cell> cells;
};
struct Block {
  int rows = 0;
  int start_code = 0;  // kCodeTableStart: the row-code table
  std::vector<ChainBlock> chains;
  bool encoded() const { return start_code >= 128 && rows <= 40; }
  int code(int r) const { return start_code == kCodeTableStart ? kRowCodeTable[std::size_t(r)] : start_code + r; }
};
// The block tables of a type, in walk order.
std::vector<Block> block_tables(Program p, int typno);

}  // namespace max7000
