#pragma once
// The fourteen MAX 7000E image layouts: where each fuse-image bit lives in the part.
// A layout is a family's constants and an ordered list of sections; the program engine
// and the read engine walk the same list (engine.hpp), so every layout programs and
// reads the same bits. Notation: p chain position 0-79, g chain group (p = 5g), d data
// line, k column group 0-3, s slot 0-8 of T9 = (15, 14, 12, 10, 8, 6, 4, 2, 0).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace max7000e {

inline constexpr std::array<int, 9> kT9{15, 14, 12, 10, 8, 6, 4, 2, 0};

enum class LayoutId : std::uint8_t {
  Epm7160eEnhanced,
  Epm7160Compatibility,
  Epm7128eEnhancedOlder,
  Epm7128CompatibilityOlder,
  Epm7128s,
  Epm7128eEnhancedNewer,
  Epm7128CompatibilityNewer,
  Epm7192eOlder,
  Epm7192Older,
  Epm7256eEnhanced,
  Epm7256Compatibility,
  Epm7192s,
  Epm7192eNewer,
  Epm7192Newer,
};
inline constexpr int kLayouts = 14;
std::string_view layout_name(LayoutId id);

struct DeviceFamily {
  int data_lines;                           // D
  std::vector<std::vector<int>> line_data;  // the data lines of each address line (L lines)
  std::array<int, 4> code_base;             // K0..K3: K + code for k 0, 1; K - code for 2, 3
  int code_limit;                           // M
  int code_width;                           // W
  std::array<int, 4> fifth_columns;         // F0..F3
  std::array<int, 4> global_columns;        // G0..G3
  std::array<int, 4> global_bases;          // the code-pulse bases of k 0..3
  int line_a, line_b;                       // the global data lines A and B
  int line_of(int d) const;
};

// --- sections

// Rows of every line; full blocks cover the 80 positions, sparse ones the 16 groups.
struct RowBlock {
  std::vector<int> rows;
  bool full = true;
  std::uint32_t base = 0, stride = 0, stride_d = 0;  // bit = base + i + stride x (p or g) + stride_d x d
  std::optional<int> inverted;                        // the row index whose cells program for 1
};
// Code entries of W bits (most significant first), per d, k, s at column K(k) +- code.
struct CodeBlock {
  std::uint32_t first = 0;
  int entry_stride = 0;  // E
};
// The fifth bit of each code entry (bit W of the entry), at column F(k).
struct FifthBitBlock {
  std::uint32_t first = 0;
  int entry_stride = 0;
};
// One code entry pulsed at base +- code.
struct CodePulse {
  std::uint32_t first = 0;
  int base = 0, sign = 1, data_line = 0, position = 5;
  std::optional<std::uint8_t> wide_bits;  // else the layout's
};
// Cells of one column at one position; pulsed always or only when the (single) bit is 0.
struct ColumnPulse {
  int column = 0, position = 5;
  std::vector<std::pair<int, std::uint32_t>> cells;  // data line, image bit
  bool always = false;
  bool single_word = false;  // read with the single-word pass
  bool ones_word = true;     // epm7128e-7160e: the all-ones data word before the pulse
  std::optional<std::uint8_t> wide_bits;
};
// Rows of every line; data line d's cells at the groups of its slot table.
struct PackageRows {
  std::vector<int> rows;
  std::vector<std::vector<int>> slots;  // per data line
  std::uint32_t base = 0;
  bool read_by_data_line = false;
  std::uint32_t bit(int row_index, int d, int s) const;
};
// Columns of the native layouts, the cells at the T9 groups of every data line.
struct ColumnMatrix {
  struct Column {
    int column, k, j;
  };
  std::vector<Column> columns;
  std::uint32_t base = 0;
  int per_group = 0;  // N
  std::uint32_t bit(const Column& c, int s, int d) const;
};
// Cells programmed on every run, never read: a row on one line or a column.
struct FixedPulse {
  struct Cell {
    int position, data_line;
    std::optional<std::uint32_t> inverted_bit;  // programmed when this image bit is 1
  };
  std::optional<std::pair<int, int>> row;  // row, line
  std::optional<int> column;
  std::vector<Cell> cells;
  std::optional<std::uint8_t> wide_bits;
};
// The read's Vhh step after the main row block (48, 20 ms).
struct VhhDrop {};

using Section = std::variant<RowBlock, CodeBlock, FifthBitBlock, CodePulse, ColumnPulse, PackageRows, ColumnMatrix,
                             FixedPulse, VhhDrop>;

struct Layout {
  LayoutId id;
  bool wide = false;      // an epm7192e-7256e layout
  bool newer = false;     // for the newer silicon (108-stage chains)
  DeviceFamily family;
  std::uint32_t bits = 0;  // image length
  int read_vhh = 64;       // Vhh of the read's power-up
  bool read_vhh_pin = false;
  std::uint8_t wide_bits = 0xF0;  // epm7192e-7256e: the chain bits of a pulse, where a section names none
  std::vector<Section> sections;
};

// The layout for a package: `variant` is typno for the EPM7160 and EPM7256E layouts,
// pof_type for the EPM7128 ones (0, 1: 84-pin; 2, 3: 100-pin), unused elsewhere.
Layout make_layout(LayoutId id, int variant);

}  // namespace max7000e
