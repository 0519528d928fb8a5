#include "pz/types.hpp"

#include <algorithm>
#include <array>

#include "device/row_rules.hpp"

namespace pz {

namespace {

constexpr const char* kPl44 = "-PZ5000-PL44/Q44";
constexpr const char* kPl84 = "-PZ5064-PL84";

constexpr std::array<PzTypeRow, kTypeCount + 1> kTypes{{
    {.name = "PZ3032", .vpp_code = 120, .vcc_code = 122, .cells = 255, .blocks = 2, .fuses_per_block = 10134, .user_per_block = 120, .globals = 1, .device_class = 0, .menu_variant = MenuVariant::Both, .adaptor = kPl44},
    {.name = "PZ5032", .vpp_code = 120, .vcc_code = 122, .cells = 255, .blocks = 2, .fuses_per_block = 10134, .user_per_block = 120, .globals = 1, .device_class = 0, .menu_variant = MenuVariant::Both, .adaptor = kPl44},
    {.name = "PZ3064(PL44)", .vpp_code = 120, .vcc_code = 122, .cells = 256, .blocks = 4, .fuses_per_block = 10150, .user_per_block = 160, .globals = 1, .device_class = 1, .menu_variant = MenuVariant::Both, .adaptor = kPl44},
    {.name = "PZ5064(PL44)", .vpp_code = 120, .vcc_code = 122, .cells = 256, .blocks = 4, .fuses_per_block = 10150, .user_per_block = 160, .globals = 1, .device_class = 1, .menu_variant = MenuVariant::Both, .adaptor = kPl44},
    {.name = "PZ3064(PL84)", .vpp_code = 120, .vcc_code = 122, .cells = 256, .blocks = 4, .fuses_per_block = 10150, .user_per_block = 160, .globals = 1, .device_class = 1, .menu_variant = MenuVariant::Both, .adaptor = kPl84},
    {.name = "PZ5064(PL84)", .vpp_code = 120, .vcc_code = 122, .cells = 256, .blocks = 4, .fuses_per_block = 10150, .user_per_block = 160, .globals = 1, .device_class = 1, .menu_variant = MenuVariant::Both, .adaptor = kPl84},
    {.name = "PZ3128", .vpp_code = 120, .vcc_code = 122, .cells = 257, .blocks = 8, .fuses_per_block = 10150, .user_per_block = 200, .globals = 2, .device_class = 2, .menu_variant = MenuVariant::Both, .adaptor = kPl84},
    {.name = "PZ5128", .vpp_code = 120, .vcc_code = 122, .cells = 257, .blocks = 8, .fuses_per_block = 10150, .user_per_block = 200, .globals = 2, .device_class = 2, .menu_variant = MenuVariant::Both, .adaptor = kPl84},
    {.name = nullptr, .vpp_code = 0, .vcc_code = 0, .cells = 0, .blocks = 0, .fuses_per_block = 0, .user_per_block = 0, .globals = 0, .device_class = 0, .menu_variant = MenuVariant::Security, .adaptor = nullptr},
}};

constexpr device::MakerEntry<PzTypeRow> kMakers[] = {{.name = "PHILIPS", .types = kTypes}};

// Kind 1: sub-range starts and their base cells, by class.
constexpr std::array<std::uint32_t, 10> kKind1Starts{480, 880, 1680, 2480, 3280, 3680, 4080, 4880, 5680, 6480};
constexpr std::array<std::array<int, 10>, 3> kB1{{
    {12, 32, 62, 92, 122, 135, 155, 185, 215, 245},
    {12, 32, 62, 92, 122, 136, 156, 186, 216, 246},
    {12, 32, 62, 92, 122, 137, 157, 187, 217, 247},
}};
constexpr std::uint32_t kKind2First = 6880, kKind3First = 9440;
constexpr std::array<int, 16> kB2Class0{22, 28, 52, 58, 82, 88, 112, 118, 145, 151, 175, 181, 205, 211, 235, 241};
constexpr std::array<int, 16> kB3Class0{26, 27, 56, 57, 86, 87, 116, 117, 149, 150, 179, 180, 209, 210, 239, 240};

// Kind 3: sub-range starts; the bit of a q is q raised past the sub-range's missing bit.
constexpr std::array<std::uint32_t, 6> kKind3Starts{9440, 9552, 9632, 9744, 9840, 9952};

int kind3_bit(int s, int q) {
  switch (s) {
    case 0: return q > 1 ? q + 1 : q;
    case 2: return q > 3 ? q + 1 : q;
    case 3: return q > 2 ? q + 2 : q;
    case 4: return q > 0 ? q + 1 : q;
    default: return q;
  }
}

// The last eight entries of B2 and B3 move up by the class.
int upper_half_cell(const std::array<int, 16>& table, int device_class, int i) {
  return table[std::size_t(i)] + (i >= 8 ? device_class : 0);
}

struct Kind4Groups {
  std::array<int, 8> a_bases, b_bases;
  std::vector<int> a_offsets, b_offsets;
};

Kind4Groups kind4_groups(int device_class) {
  const std::vector<int> a0{10, 3, 6, 7, 4, 5, 9, 8, 2, 0, 1}, b0{0, 7, 4, 3, 6, 5, 1, 2, 8, 10, 9};
  const std::vector<int> a1{11, 3, 6, 7, 8, 4, 5, 10, 9, 2, 0, 1}, b1{0, 8, 5, 4, 3, 7, 6, 1, 2, 9, 11, 10};
  switch (device_class) {
    case 0: return {{12, 42, 72, 102, 135, 165, 195, 225}, {31, 61, 91, 121, 154, 184, 214, 244}, a0, b0};
    case 1: return {{12, 42, 72, 102, 136, 166, 196, 226}, {30, 60, 90, 120, 154, 184, 214, 244}, a1, b1};
    default: return {{12, 42, 72, 102, 137, 167, 197, 227}, {30, 60, 90, 120, 155, 185, 215, 245}, a1, b1};
  }
}

// A cell pair of kinds 0-2: two cells a line of 80 fuses, 40 columns.
CellPlace paired(int block, int base_cell, std::uint32_t g) {
  return {block, base_cell + 2 * int(g / 80) + int(g % 2), int((g % 80) / 2)};
}

constexpr std::array<int, 2> kHalves0[2] = {{0}, {1}};
constexpr std::array<int, 2> kHalves1[2] = {{0, 2}, {1, 3}};
constexpr std::array<int, 4> kHalves2[2] = {{1, 2, 7, 6}, {0, 3, 4, 5}};

}  // namespace

device::TypeTables<PzTypeRow> type_tables() { return device::TypeTables<PzTypeRow>::counted(kMakers, 1); }

std::vector<std::string> row_faults(const device::TypeTables<PzTypeRow>& tables) {
  using R = PzTypeRow;
  static constexpr device::IndexRule<R> kIndices[] = {
      {"device class", [](const R& r) -> unsigned { return unsigned(r.device_class); }, kDeviceClasses},
  };
  static constexpr device::RowRule<R> kRules[] = {
      {"menu variant not a named one",
       [](const R& r) { return r.menu_variant >= MenuVariant::Security && r.menu_variant <= MenuVariant::Both; }},
      {"no blocks or cells", [](const R& r) { return r.blocks > 0 && r.cells > 0; }},
  };
  // 12 V: the programming level of every type of the family.
  const device::LevelRule<R> levels[] = {{"Vpp", [](const R& r) { return device::vop_mv(r.vpp_code); }, 12000}};
  return device::row_faults<R>(tables, kIndices, kRules, levels);
}

const PzTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

std::uint32_t jedec_fuses(const PzTypeRow& r) {
  return (r.fuses_per_block + std::uint32_t(r.user_per_block)) * std::uint32_t(r.blocks) + std::uint32_t(r.globals);
}

std::uint32_t image_bytes(const PzTypeRow& r) { return std::uint32_t(r.blocks * r.cells * kRecordBytes); }

namespace {

std::vector<int> make_kind4_cells(int device_class) {
  std::vector<int> cells{6, 7, 8, 9, 10, 11};
  const Kind4Groups g = kind4_groups(device_class);
  for (std::size_t j = 0; j < 8; ++j) {
    for (int o : g.a_offsets) cells.push_back(g.a_bases[j] + o);
    for (int o : g.b_offsets) cells.push_back(g.b_bases[j] + o);
  }
  return cells;
}

const std::vector<int>& kind4_table(int device_class) {
  static const std::array<std::vector<int>, 3> tables{make_kind4_cells(0), make_kind4_cells(1), make_kind4_cells(2)};
  return tables[std::size_t(std::clamp(device_class, 0, 2))];
}

}  // namespace

std::optional<CellPlace> place_of(const PzTypeRow& r, std::uint32_t fuse) {
  const std::uint32_t F = r.fuses_per_block, U = std::uint32_t(r.user_per_block);
  const std::uint32_t blocks = std::uint32_t(r.blocks);
  const int c = std::clamp(r.device_class, 0, 2);
  if (fuse < blocks * F) {
    const int block = int(fuse / F);
    const std::uint32_t f = fuse % F;
    if (f < kKind1Starts[0]) return paired(block, 0, f);
    if (f < kKind2First) {
      std::size_t s = kKind1Starts.size() - 1;
      while (f < kKind1Starts[s]) --s;
      return paired(block, kB1[std::size_t(c)][s], f - kKind1Starts[s]);
    }
    if (f < kKind3First) {
      const std::uint32_t i = (f - kKind2First) / 160;
      return paired(block, upper_half_cell(kB2Class0, c, int(i)), (f - kKind2First) % 160);
    }
    if (f < kKind4First) {
      int s = 0;
      while (f >= kKind3Starts[std::size_t(s + 1)]) ++s;
      const int q = int((f - kKind3Starts[std::size_t(s)]) / 16);
      return CellPlace{block, upper_half_cell(kB3Class0, c, int(f % 16)), 8 * s + kind3_bit(s, q)};
    }
    const std::vector<int>& cells = kind4_table(c);
    const std::uint32_t i = f - kKind4First;
    if (i >= cells.size()) return std::nullopt;
    return CellPlace{block, cells[i], 40};
  }
  fuse -= blocks * F;
  if (fuse < blocks * U) {
    const std::uint32_t i = fuse % U;
    return CellPlace{int(fuse / U), 132 + int(i / 40), int(i % 40)};
  }
  fuse -= blocks * U;
  if (fuse < std::uint32_t(r.globals)) return CellPlace{c == 2 ? 3 : 1, int(fuse) + 1, 40};
  return std::nullopt;
}

std::optional<std::size_t> DeviceImage::byte_of(int block, int cell, int column) const {
  if (block < 0 || block >= row_.blocks || cell < 0 || cell >= row_.cells || column < 0 || column >= kColumns)
    return std::nullopt;
  const std::size_t at = std::size_t(kRecordBytes) * std::size_t(block * row_.cells + cell) + std::size_t(column / 8);
  if (at >= bytes_.size()) return std::nullopt;
  return at;
}

bool DeviceImage::get(int block, int cell, int column) const {
  const std::optional<std::size_t> at = byte_of(block, cell, column);
  return !at || (bytes_[*at] >> (column % 8) & 1);
}

void DeviceImage::set(int block, int cell, int column, bool value) {
  const std::optional<std::size_t> at = byte_of(block, cell, column);
  if (!at) return;
  const auto bit = std::uint8_t(1u << (column % 8));
  bytes_[*at] = value ? std::uint8_t(bytes_[*at] | bit) : std::uint8_t(bytes_[*at] & ~bit);
}

void DeviceImage::fill(bool value) {
  const std::size_t n = std::min<std::size_t>(bytes_.size(), image_bytes(row_));
  std::fill_n(bytes_.begin(), n, value ? 0xFF : 0x00);
}

void jedec_to_image(const FuseBits& map, DeviceImage& image) {
  image.fill(true);
  const std::uint32_t n = jedec_fuses(image.row());
  for (std::uint32_t f = 0; f < n; ++f)
    if (const std::optional<CellPlace> p = place_of(image.row(), f)) image.set(p->block, p->cell, p->column, map.get(f));
}

void image_to_jedec(const DeviceImage& image, FuseBits map) {
  const std::uint32_t n = jedec_fuses(image.row());
  for (std::uint32_t f = 0; f < n; ++f)
    if (const std::optional<CellPlace> p = place_of(image.row(), f)) map.set(f, image.get(p->block, p->cell, p->column));
}

std::span<const int> half_blocks(int device_class, int half) {
  const std::size_t h = half == 0 ? 0 : 1;
  switch (device_class) {
    case 0: return {kHalves0[h].data(), 1};
    case 1: return kHalves1[h];
    default: return kHalves2[h];
  }
}

std::uint8_t column_address(int column, int half) {
  const auto gray = std::uint8_t(column ^ (column >> 1));
  return std::uint8_t(gray + (half == 1 ? 0x40 : 0));
}

std::vector<int> kind4_cells(int device_class) { return kind4_table(device_class); }

int security_position(int device_class) { return device_class == 2 ? 514 : 0; }

}  // namespace pz
