#include "sim/chips/gal.hpp"

#include <algorithm>

namespace sim::chips {

GalChip::GalChip(GalPart part) : part_(std::move(part)), secured_(part_.secured) {
  rows_.resize(64);
  for (int r = 0; r <= part_.input_lines; ++r) rows_[std::size_t(r)].assign(kGalRowBits, true);
  rows_[kGalArchRow].assign(kGalArchBits, true);
  auto& signature = rows_[kGalSignatureRow];
  signature.resize(kGalRowBits);
  for (int b = 0; b < kGalRowBits; ++b) signature[std::size_t(b)] = part_.signature[std::size_t(b / 8)] >> (b % 8) & 1;
}

int GalChip::row_bits(int row) const {
  return row >= 0 && row < int(rows_.size()) ? int(rows_[std::size_t(row)].size()) : 0;
}

bool GalChip::cell(int row, int bit) const {
  return bit >= 0 && bit < row_bits(row) && rows_[std::size_t(row)][std::size_t(bit)];
}

bool GalChip::is_stuck(int row, int bit) const {
  return std::find(part_.stuck.begin(), part_.stuck.end(), std::pair{row, bit}) != part_.stuck.end();
}

std::optional<bool> GalChip::update(const GalLines& lines, std::uint64_t now_ns) {
  watch_levels(lines);
  powered_ = lines.vcc_mv >= kGalVccMinMv && lines.vcc_mv <= kGalVccMaxMv;
  const bool edit = powered_ && lines.edit_mv >= kGalEditMinMv;
  if (!edit) {
    // Leaving edit mode ends a pulse unfinished and loses the shift register.
    edit_ = false;
    pulse_.reset();
    shift_.fill(false);
    return std::nullopt;
  }
  if (!edit_) {
    // Edges count from the levels found on entry.
    edit_ = true;
    sclk_ = lines.sclk;
    stb_ = lines.stb;
  }
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, lines.edit_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, lines.edit_mv);
  }
  if (stb_ && !lines.stb) strobe_fell(lines, now_ns);
  if (!stb_ && lines.stb) strobe_rose(now_ns);
  stb_ = lines.stb;
  if (!sclk_ && lines.sclk) shift(lines.sdin, lines.row);
  sclk_ = lines.sclk;
  return shift_[0];
}

void GalChip::watch_levels(const GalLines& lines) {
  const bool edit_over = lines.edit_mv > part_.vpp_mv + kGalEditOverMv;
  if (edit_over && !edit_over_)
    violations_.push_back({GalViolation::Kind::EditOver, lines.row, 0, lines.edit_mv});
  edit_over_ = edit_over;
  const bool vcc_over = lines.vcc_mv > kGalVccAbsMaxMv;
  if (vcc_over && !vcc_over_) violations_.push_back({GalViolation::Kind::VccOver, lines.row, 0, lines.vcc_mv});
  vcc_over_ = vcc_over;
}

void GalChip::strobe_fell(const GalLines& lines, std::uint64_t now_ns) {
  if (lines.pv) pulse_ = Pulse{lines.row, now_ns, lines.edit_mv, lines.edit_mv};
  else load(lines.row);
}

void GalChip::strobe_rose(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  const int need_ms = p.row == kGalEraseRow ? part_.erase_ms : part_.program_ms;
  using Kind = GalViolation::Kind;
  if (width < std::uint64_t(need_ms) * 1'000'000) {
    violations_.push_back({Kind::ShortPulse, p.row, width, p.min_mv});
    return;
  }
  if (p.min_mv < part_.vpp_mv - kGalVppToleranceMv) {
    violations_.push_back({Kind::LowVpp, p.row, width, p.min_mv});
    return;
  }
  if (p.max_mv > part_.vpp_mv + kGalVppToleranceMv) {
    violations_.push_back({Kind::HighVpp, p.row, width, p.max_mv});
    return;
  }
  ++pulses_;
  pulse_ns_ += width;
  if (p.row == kGalEraseRow) erase();
  else if (p.row == kGalSecurityRow) secured_ = true;
  else write_row(p.row);
}

void GalChip::load(int row) {
  shift_.fill(false);
  const int n = row_bits(row);
  const bool hidden = secured_ && row < part_.input_lines;
  for (int b = 0; b < n; ++b) shift_[std::size_t(b)] = hidden || rows_[std::size_t(row)][std::size_t(b)];
}

void GalChip::shift(bool sdin, int row) {
  const int n = row_bits(row) > 0 ? row_bits(row) : kGalRowBits;
  for (int b = 0; b + 1 < n; ++b) shift_[std::size_t(b)] = shift_[std::size_t(b + 1)];
  shift_[std::size_t(n - 1)] = sdin;
}

void GalChip::write_row(int row) {
  if (row == kGalSignatureRow) return;  // read only
  const int n = row_bits(row);
  for (int b = 0; b < n; ++b) {
    // A programmed cell stays programmed until the bulk erase.
    if (!shift_[std::size_t(b)] && !is_stuck(row, b)) rows_[std::size_t(row)][std::size_t(b)] = false;
  }
}

void GalChip::erase() {
  for (int r = 0; r < int(rows_.size()); ++r) {
    if (r == kGalSignatureRow) continue;
    std::fill(rows_[std::size_t(r)].begin(), rows_[std::size_t(r)].end(), true);
  }
  secured_ = false;
}

}  // namespace sim::chips
