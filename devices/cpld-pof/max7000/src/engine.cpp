#include "max7000/engine.hpp"

#include <algorithm>

#include "pof_image/pof_image.hpp"

namespace max7000 {
namespace {

constexpr int kTries = 10;

std::uint32_t field_value(const console::Buffer& image, std::uint32_t first, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = v << 1 | (pof_image::fuse_bit(image, first + std::uint32_t(i)) ? 1 : 0);
  return v;
}

void store_field(console::Buffer& image, std::uint32_t first, int width, std::uint32_t v) {
  for (int i = 0; i < width; ++i) pof_image::set_fuse_bit(image, first + std::uint32_t(i), v >> (width - 1 - i) & 1);
}

}  // namespace

EnginePolicy policy_of(Program p) {
  if (p == Program::Epm7032) return {false, 1, false};
  return {true, 2, true};
}

int RowChainEngine::power_up_check_id(int mode, IdWords& out) {
  driver_.power_on_max7000();
  if (check_id_off && mode == 0) {
    driver_.vop_to_vpg();
    driver_.timing = {10, 2, 0};
    return 0;
  }
  const Driver::IdRead id = driver_.read_id();
  out = id.words;
  const std::size_t first = policy_.compare_family_only ? 6 : 0;
  const bool match = std::any_of(ids_.begin(), ids_.end(), [&](const AcceptedId& a) {
    return std::equal(a.words.begin() + long(first), a.words.end(), id.words.begin() + long(first));
  });
  if (!match) {
    driver_.work_off();
    return -1;
  }
  driver_.timing = id.timing;
  driver_.vop_to_vpg();
  if (mode == 1) driver_.work_off();
  return 0;
}

std::vector<RowChainEngine::Row> RowChainEngine::rows() const {
  std::vector<Row> out;
  for (const Block& b : blocks_)
    for (int r = 0; r < b.rows; ++r) out.push_back({&b, r, b.code(r)});
  return out;
}

bool RowChainEngine::wants_programming(const Row& row, const Cell& cell, std::uint32_t base,
                                       const console::Buffer& image) const {
  if (row.block->encoded()) return field_value(image, base + cell.offset, cell.width) == std::uint32_t(row.r);
  const bool bit = pof_image::fuse_bit(image, cell.offset + base + std::uint32_t(row.r));
  return row.code == kInvertedRow ? bit : !bit;
}

void RowChainEngine::build(const Row& row, const console::Buffer& image, bool with_data) {
  driver_.mask = {};
  driver_.data = {};
  for (std::size_t c = 0; c < row.block->chains.size(); ++c) {
    const ChainBlock& cb = row.block->chains[c];
    for (const Cell& cell : cb.cells) {
      set_bit(driver_.mask, int(c), cell.position);
      if (with_data && !wants_programming(row, cell, cb.base, image)) set_bit(driver_.data, int(c), cell.position);
    }
  }
}

bool RowChainEngine::row_blank() const {
  for (int c = 0; c < driver_.chains(); ++c)
    for (std::size_t i = 0; i < 10; ++i)
      if (driver_.mask[std::size_t(c)][i] & ~driver_.read[std::size_t(c)][i]) return true;
  return false;
}

int RowChainEngine::row_verify() {
  for (int c = 0; c < driver_.chains(); ++c)
    for (std::size_t i = 0; i < 10; ++i) {
      auto& r = driver_.read[std::size_t(c)][i];
      r &= driver_.mask[std::size_t(c)][i];
      const std::uint8_t d = driver_.data[std::size_t(c)][i];
      if (r != d) return d > r ? 1 : -1;
    }
  return 0;
}

int RowChainEngine::progop(const console::Buffer& image) {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  int result = 0;
  for (const Row& row : rows()) {
    build(row, image, true);
    driver_.read_row(row.code);
    if (policy_.retry_skip_equal && row_verify() == 0) continue;
    if (row_blank()) {
      result = fail(kRowNotBlank, row.code);
      break;
    }
    const int tries = policy_.retry_skip_equal ? kTries : 1;
    bool good = false;
    for (int t = 0; t < tries && !good; ++t) {
      if (policy_.retry_skip_equal && show_retry) show_retry(t, row.code);
      driver_.program_row(row.code);
      driver_.read_row(row.code);
      good = row_verify() == 0;
    }
    if (!good) {
      result = fail(kRowFailed, row.code);
      break;
    }
  }
  driver_.work_off();
  return result;
}

int RowChainEngine::verifyop(const console::Buffer& image) {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  driver_.vhh_read_on(kReadVhh);
  int result = 0;
  for (const Row& row : rows()) {
    build(row, image, true);
    driver_.read_row(row.code);
    if (row_verify() != 0) {
      result = fail(kRowFailed, row.code);
      break;
    }
  }
  driver_.work_off();
  return result;
}

int RowChainEngine::blankop() {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  driver_.vhh_read_on(kReadVhh);
  int result = 0;
  const console::Buffer none;
  for (const Row& row : rows()) {
    build(row, none, false);
    driver_.read_row(row.code);
    if (row_blank()) {
      result = fail(kRowFailed, row.code);
      break;
    }
  }
  driver_.work_off();
  return result;
}

void RowChainEngine::store(const Row& row, int chain, const Cell& cell, std::uint32_t base,
                           console::Buffer& image) const {
  const bool reads_one = bit_at(driver_.read, chain, cell.position);
  if (row.block->encoded()) {
    const std::uint32_t first = base + cell.offset;
    if (!reads_one) store_field(image, first, cell.width, std::uint32_t(row.r));
    else if (row.r == 0) store_field(image, first, cell.width, (1u << cell.width) - 1);
    return;
  }
  pof_image::set_fuse_bit(image, cell.offset + base + std::uint32_t(row.r), row.code == kInvertedRow ? !reads_one : reads_one);
}

int RowChainEngine::readop(console::Buffer& image) {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  driver_.vhh_read_on(kReadVhh);
  for (const Row& row : rows()) {
    driver_.read_row(row.code);
    for (std::size_t c = 0; c < row.block->chains.size(); ++c)
      for (const Cell& cell : row.block->chains[c].cells) store(row, int(c), cell, row.block->chains[c].base, image);
  }
  driver_.work_off();
  return 0;
}

int RowChainEngine::securityop() {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  driver_.data = {};
  for (auto& m : driver_.mask) m.fill(0xFF);
  driver_.program_row(kSecurityRow);
  driver_.work_off();
  return 0;
}

int RowChainEngine::eraseop() {
  IdWords id{};
  if (power_up_check_id(0, id) != 0) return kIdError;
  driver_.read_row(kIdRow);
  driver_.data = driver_.read;
  for (auto& m : driver_.mask) m.fill(0xFF);
  for (int i = 0; i < policy_.erase_pulses; ++i) driver_.erase_pulse(driver_.timing.tbe_ms);
  driver_.program_row(kIdRow);
  driver_.read_row(kIdRow);
  // The ID row that did not read back as saved is the failing row.
  const int result = row_verify() == 0 ? 0 : fail(kRowFailed, kIdRow);
  driver_.work_off();
  return result;
}

int RowChainEngine::rewrite_id_row() {
  driver_.power_on_max7000();
  driver_.vop_to_vpg();
  driver_.data = driver_.read;
  for (auto& m : driver_.mask) m.fill(0xFF);
  driver_.erase_pulse(driver_.timing.tbe_ms);
  driver_.program_row(kIdRow);
  driver_.read_row(kIdRow);
  const int result = row_verify() == 0 ? 0 : fail(kRowFailed, kIdRow);
  driver_.work_off();
  return result;
}

}  // namespace max7000
