#include "mapl/types.hpp"

#include <algorithm>

namespace mapl {

namespace {

constexpr std::array<MaplTypeRow, kTypeCount + 1> kTypes{{
    {.name = "MAPL 128", .w = {112, 128, 232, 137, 0, 0, 0, 0, 0, 0, 0, 128}},
    {.name = "MAPL 144", .w = {112, 128, 232, 153, 0, 0, 0, 0, 0, 0, 0, 128}},
    {.name = "MAPL 244", .w = {118, 128, 0, 0, 70, 20, 48, 76, 64, 89, 387, 128}},
    {.name = nullptr, .w = {}},
}};

constexpr device::MakerEntry<MaplTypeRow> kMakers[] = {{.name = "NS", .types = kTypes}};

}  // namespace

device::TypeTables<MaplTypeRow> type_tables() { return device::TypeTables<MaplTypeRow>::counted(kMakers, 1); }

const MaplTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

Regions regions(int type) {
  const auto& w = type_row(type).w;
  Regions r;
  r.array = {0, w[1], w[0]};
  const auto next = [](const Region& before, int rows, int width) { return Region{before.end(), rows, width}; };
  // The global fuses: a row of 58 for each of blocks 4-7.
  r.global = next(r.array, w[2] ? 4 : 0, w[2] / 4);
  r.arch = next(r.global, 1, w[3]);
  r.fpla_ctrl = next(r.arch, w[5], w[4]);
  r.pal_and = next(r.fpla_ctrl, w[7], w[6]);
  r.ilmc = next(r.pal_and, 1, w[8]);
  r.imux = next(r.ilmc, 1, w[9]);
  r.plmc = next(r.imux, 1, w[10]);
  r.ues = next(r.plmc, 1, w[11]);
  return r;
}

std::uint32_t fuse_count(int type) {
  const Regions r = regions(type);
  return type == kMapl128 ? r.ues.end() : r.ues.start;
}

}  // namespace mapl
