#include "pic16/types.hpp"

#include <array>

namespace pic16 {
namespace {

constexpr TypeRow row(const char* name, std::uint32_t words, int kind, int layout, int config_kind, int data) {
  return TypeRow{.name = name, .bytes = 2 * words, .unused = 3, .kind = std::uint8_t(kind), .layout = std::uint8_t(layout), .config_kind = std::uint8_t(config_kind),
                 .data_bytes = std::uint16_t(data)};
}

constexpr std::array<TypeRow, kTypeCount + 1> kTypes = {{
    row("PIC 16C54", 512, 0, 18, 0, 0),      row("PIC 16C56", 1024, 0, 18, 0, 0),
    row("PIC 16C55", 512, 0, 28, 1, 0),      row("PIC 16C57", 2048, 0, 28, 1, 0),
    row("PIC 16C71", 1024, 1, 18, 0, 0),     row("PIC 16C84/LC84", 1024, 1, 18, 0, 64),
    row("PIC 16C64", 2048, 1, 40, 3, 0),     row("MTA81010 ", 512, 2, 28, 2, 128),
    row("PIC 16C58A", 2048, 0, 18, 0, 0),    row("PIC 16C74", 4096, 1, 40, 3, 0),
    row("PIC 16C61", 1024, 1, 18, 0, 0),     row("PIC 16C65 ", 4096, 1, 40, 4, 0),
    row("PIC 16C620", 1024, 1, 18, 5, 0),    row("PIC 16C621", 1024, 1, 18, 6, 0),
    row("PIC 16C622", 1024, 1, 18, 7, 0),    row("PIC 16C73", 4096, 1, 30, 4, 0),
    row("PIC 16C62", 2048, 1, 30, 4, 0),     row("PIC 16C63", 4096, 1, 30, 4, 0),
    row("MTA85401 ", 512, 2, 20, 8, 128),    row("MTA85402 ", 512, 2, 20, 8, 256),
    row("MTA85411 ", 512, 2, 20, 9, 128),    row("MTA85412 ", 512, 2, 20, 9, 256),
    row("MTA85801 ", 2048, 2, 20, 8, 128),   row("MTA85802 ", 2048, 2, 20, 8, 256),
    row("MTA85811 ", 2048, 2, 20, 9, 128),   row("MTA85812 ", 2048, 2, 20, 9, 256),
    {},
}};

constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers = {{{.name = "MICROCHIP", .types = kTypes}}};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::uint8_t Working::config_mask() const {
  if (parallel()) return 0x0F;
  return config_kind == 0 ? 0x1F : 0x7F;
}

std::string_view Working::adaptor() const {
  switch (config_kind) {
    case 1: return "PIC16";
    case 2: return "MTA81010";
    case 3: case 4: return "PIC17";
    case 8: case 9: return "MTA85xxx";
    default: return "PIC16C54";
  }
}

std::string Working::adaptor_line() const {
  std::string line = "    Please use Adaptor -" + std::string(adaptor());
  line.resize(39, ' ');
  return line;
}

std::uint32_t Working::id_walk() const {
  if (type == kPic16C54 || type == kPic16C55) return 511 + 2;
  if (type == kPic16C56) return 1023 + 2;
  return 2047 + 2;
}

std::optional<Working> decode(const TypeRow& row, int type) {
  if (row.kind > 2 || row.config_kind > 9) return std::nullopt;
  if (row.layout != 18 && row.layout != 20 && row.layout != 28 && row.layout != 30 && row.layout != 40)
    return std::nullopt;
  Working w;
  w.type = type;
  w.kind = Kind(row.kind);
  w.layout = row.layout;
  w.config_kind = row.config_kind;
  w.words = row.bytes / 2;
  w.data_bytes = row.data_bytes;
  return w;
}

}  // namespace pic16
