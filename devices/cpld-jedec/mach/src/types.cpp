#include "mach/types.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace mach {

namespace {

constexpr std::array<MachTypeRow, kTypeCount + 1> kTypes{{
    {"MACH130", 52, 72, 144, 4, 0, 0, 61, 0, 1, -1},
    {"MACH230", 52, 70, 128, 8, 0, 0, 61, 0, 1, -1},
    {"MACH120", 52, 56, 108, 4, 0, 0, 61, 0, 1, -1},
    {"MACH220", 52, 54, 96, 8, 0, 0, 61, 0, 1, -1},
    {"MACH435", 66, 99, 228, 8, 0, 0, 80, 1, 1, 0},
    {"MACH445/Q", 66, 99, 228, 8, 1, 32, 80, 1, 1, 1},
    {"MACH131", 52, 72, 144, 4, 64, 0, 65, 0, 1, -1},
    {"MACH231", 64, 70, 128, 8, 128, 0, 74, 0, 1, -1},
    {"MACH355/Q", 66, 107, 228, 6, 1, 32, 80, 1, 1, 1},
    {"MACH465/Q", 68, 216, 456, 8, 1, 32, 82, 1, 1, 2},
    {"MACH221", 52, 54, 96, 8, 96, 0, 61, 0, 0, -1},
    {"MACH231SP", 64, 70, 128, 8, 128, 0, 74, 1, 1, -1},
    {"MACH231/1", 64, 70, 128, 8, 128, 0, 74, 1, 1, -1},
    {"MACHLV436", 66, 99, 228, 8, 72, 0, 80, 1, 1, 0},
    {"MACH436", 66, 99, 228, 8, 72, 0, 80, 1, 1, 0},
    {"MACHLV446", 66, 99, 228, 8, 73, 32, 80, 1, 1, 1},
    {"MACH446", 66, 99, 228, 8, 73, 32, 80, 1, 1, 1},
    {"MACHLV466", 68, 216, 456, 8, 145, 32, 82, 1, 1, 2},
    {"MACH466", 68, 216, 456, 8, 145, 32, 82, 1, 1, 2},
    {"MACH131SP", 52, 72, 144, 4, 64, 0, 62, 1, 1, -1},
    {"MACH131/1", 52, 72, 144, 4, 64, 0, 62, 1, 1, -1},
    {"MACH221SP", 52, 54, 96, 8, 96, 0, 62, 1, 1, -1},
    {"MACH221/1", 52, 54, 96, 8, 96, 0, 62, 1, 1, -1},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr std::array<const char*, kTypeCount> kAdaptors{
    "-MACH1    ", "-MACH1    ", "-MACH2    ", "-MACH2    ", "-MACH435  ", "-MACH445  ", "-MACH1    ", "-MACH1    ",
    "-MACH355-Q", "-MACH465-Q", "-MACH2    ", "-MACH445  ", "-MACH1    ", "-MACH435  ", "-MACH435  ", "-MACH445  ",
    "-MACH445  ", "-MACH465-Q", "-MACH465-Q", "-MACH445  ", "-MACH1    ", "",           ""};

struct IdRow {
  int type;
  std::uint32_t first, second;  // second 0: one pattern
};
constexpr IdRow kIds[] = {
    {5, 0x07568003, 0x0756A003}, {8, 0x071B8003, 0x075BA003}, {15, 0x0756C003, 0}, {16, 0x17568003, 0},
    {9, 0x07608003, 0},          {17, 0x0760C003, 0},         {18, 0x17608003, 0}, {11, 0x070F8003, 0},
    {19, 0x074F8003, 0},         {21, 0x070A8003, 0},
};

}  // namespace

device::TypeTables<MachTypeRow> type_tables() {
  return device::TypeTables<MachTypeRow>::single("AMD", kTypes, kTypeCount);
}

const MachTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Group group_of(int type) {
  switch (type) {
    case 0: case 2: case 6: return Group::Parallel4;
    case 1: case 3: case 7: case 10: return Group::Parallel8;
    case 11: case 12: case 19: case 20: case 21: case 22: return Group::InSystem;
    case 4: case 13: case 14: return Group::Mach435;
    case 9: case 17: case 18: return Group::Mach465;
    default: return Group::Mach445;
  }
}

bool hidden_type(int type) { return (type >= 13 && type <= 16) || type == 21 || type == 22; }

const char* adaptor_name(int type) { return kAdaptors[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Geometry geometry(int type) {
  const MachTypeRow& r = type_row(type);
  Geometry g;
  g.cols = r.cols;
  g.rows = r.rows;
  g.archfuses = r.archfuses;
  g.blocks = r.blocks;
  g.efuses = r.efuses;
  g.ucbits = r.ucbits;
  g.addrlen = r.addrlen;
  g.series = r.series;
  g.array_fuses = std::uint32_t(r.cols * r.rows);
  g.block_size = g.array_fuses + std::uint32_t(r.archfuses);
  g.qf = std::uint32_t(r.blocks) * g.block_size;
  g.total = g.qf + std::uint32_t(r.efuses);
  g.buffer_fuses = g.total + std::uint32_t(r.ucbits);
  g.low_voltage = std::strncmp(r.name, "MACHLV", 6) == 0;
  return g;
}

std::uint32_t array_fuse(const Geometry& g, int block, int row, int column) {
  const std::uint32_t base = std::uint32_t(block) * g.block_size;
  if (g.series == 2 && row >= 126) return base + kSeries2SecondRows + std::uint32_t((row - 126) * g.cols + column);
  return base + std::uint32_t(row * g.cols + column);
}

std::uint32_t arch_fuse(const Geometry& g, int block, int k) {
  const std::uint32_t base = std::uint32_t(block) * g.block_size;
  if (g.series == 2) return base + (k < 228 ? kSeries2FirstArch + std::uint32_t(k) : kSeries2SecondArch + std::uint32_t(k - 228));
  return base + g.array_fuses + std::uint32_t(k);
}

std::vector<std::uint32_t> idcodes(int type) {
  for (const IdRow& r : kIds)
    if (r.type == type) return r.second ? std::vector<std::uint32_t>{r.first, r.second} : std::vector<std::uint32_t>{r.first};
  return {};
}

bool idcode_matches(int type, std::uint32_t id) {
  const std::vector<std::uint32_t> patterns = idcodes(type);
  return patterns.empty() || std::find(patterns.begin(), patterns.end(), id) != patterns.end();
}

}  // namespace mach
