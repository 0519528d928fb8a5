#include "gal26cv12/module.hpp"

#include <cstdio>
#include <string>

#include "gal26cv12/lattice_driver.hpp"
#include "gal26cv12/p24_driver.hpp"
#include "gal26cv12/p26_driver.hpp"

namespace gal26cv12 {

namespace {

constexpr std::uint8_t kError = 0x4F;
constexpr int kRefuseRow = 22, kRefuseColumn = 41;

std::string formatted(const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::vector<CompareFuse> compare_order(Layout layout, const Geometry& g) {
  std::vector<CompareFuse> order;
  for (int t = 0; t < g.term_count; ++t)
    for (int l = 0; l < g.term_len; ++l) order.push_back({t * g.term_len + l, kArrayFuse, t, l});
  switch (layout) {
    case Layout::Palce24v10:
      for (int i = 0; i < g.arch_count; ++i) order.push_back({g.arch_base() + i, kSlSgFuse, i});
      for (int b = 0; b < g.ptd_count; ++b) order.push_back({g.ptd_base() + b, kPtdFuse, b});
      break;
    case Layout::Gal26cv12:
      for (int odd = 0; odd < 2; ++odd)
        for (int c = 0; c < g.arch_count / 2; ++c)
          order.push_back({g.arch_base() + 2 * c + odd, odd ? kSynFuse : kXorFuse, c});
      break;
    case Layout::Palce26v12:
      for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 12; ++c) order.push_back({g.arch_base() + 12 * s + c, kSFuse, s, c});
      break;
  }
  for (int b = 0; b < g.ues_count; ++b) order.push_back({g.ues_base() + b, kUesFuse, b});
  return order;
}

void error_at_26cv12(console::Console& c, int row, int column, int code, int term, int fuse) {
  const auto paint = [&](int first, int last, int width) {
    c.put_color(row + first, column, row + last, column + width - 1, kError);
  };
  const auto put = [&](int r, const std::string& text) { c.attrib(row + r, column, text, std::uint16_t(kError)); };
  switch (code) {
    case kArrayFuse:
      paint(0, 2, 20);
      put(0, "  Error at");
      put(1, formatted("  Product term : %03d", term));
      put(2, formatted("  Input   line : %02d", fuse));
      return;
    case kSlSgFuse:
      paint(1, 2, 24);
      if (term >= 20) {
        put(1, term == 20 ? "  Error at SG0 fuse" : "  Error at SG1 fuse");
        return;
      }
      put(1, term < 10 ? "  Error at SL0x fuse of" : "  Error at SL1x fuse of");
      put(2, formatted("  MACRO CELL NO. %d", term < 10 ? 9 - term : 19 - term));
      return;
    case kUesFuse:
    case kPtdFuse:
      paint(1, 2, 23);
      put(1, code == kUesFuse ? "  Error at UES fuse of" : "  Error at PTD fuse of");
      put(2, formatted("  BIT NO. %d", term));
      return;
    case kXorFuse:
    case kSynFuse:
      paint(1, 2, 23);
      put(1, code == kXorFuse ? "  Error at XOR fuse of" : "  Error at SYN fuse of");
      put(2, formatted("  MACRO CELL NO. %d", term + 1));
      return;
    case kSFuse:
      paint(1, 2, 23);
      put(1, formatted("  Error at S%d fuse of", term));
      put(2, formatted("  MACRO CELL NO. %d", fuse + 1));
      return;
    default: return;
  }
}

Module::Module(ModuleContext context) : PortControl(context.port), c_(context) {}

std::unique_ptr<Driver> Module::driver() {
  const std::optional<SelectedType> t = type();
  if (!t) return nullptr;
  DriverContext d{c_.port, c_.work, *t, [this](const char* text) {
                    if (quietsig_) return;
                    c_.console.locate(kRefuseRow, kRefuseColumn);
                    c_.console.attrib(kRefuseRow, kRefuseColumn, text, std::uint16_t(kError));
                  }};
  switch (t->layout) {
    case Layout::Gal26cv12: return std::make_unique<LatticeDriver>(std::move(d));
    case Layout::Palce26v12: return std::make_unique<P26Driver>(std::move(d));
    case Layout::Palce24v10: return std::make_unique<P24Driver>(std::move(d));
  }
  return nullptr;
}

int Module::progop() {
  const auto d = driver();
  return d ? d->progop() : device::kRefused;
}

int Module::readop() {
  const auto d = driver();
  return d ? d->readop() : device::kRefused;
}

int Module::quiet_readop() {
  quietsig_ = true;
  const int result = readop();
  quietsig_ = false;
  return result;
}

int Module::securityop() {
  const auto d = driver();
  return d ? d->secureop() : device::kRefused;
}

int Module::eraseop() {
  const auto d = driver();
  return d ? d->eraseop() : device::kRefused;
}

int Module::compare(bool verify) {
  const int read = readop();
  if (read != 0) return read;
  const SelectedType t = *type();
  for (const CompareFuse& f : compare_order(t.layout, t.geometry)) {
    const auto n = std::uint32_t(f.fuse);
    const std::uint16_t want = verify ? c_.buffer.ReadBuffer(n) : std::uint16_t('1');
    if (c_.work.ReadBuffer(n) == want) continue;
    err_term = f.term;
    err_fuse = f.line;
    return f.code;
  }
  return 0;
}

int Module::verifyop26() { return compare(true); }
int Module::blankop26() { return compare(false); }

void Module::copy(bool to_work) {
  const std::optional<SelectedType> t = type();
  if (!t) return;
  console::Buffer& from = to_work ? c_.buffer : c_.work;
  console::Buffer& to = to_work ? c_.work : c_.buffer;
  for (std::uint32_t n = 0; n < std::uint32_t(t->geometry.fuse_count()); ++n) to.WriteToBuffer(std::uint8_t(from.ReadBuffer(n)), n);
}

int Module::operate(device::Op op, const device::OpArgument&) {
  switch (op) {
    case device::Op::Program: return progop();
    case device::Op::Read: return readop();
    case device::Op::Verify: return verifyop26();
    case device::Op::Blank: return blankop26();
    case device::Op::Security: return securityop();
    case device::Op::Erase: return eraseop();
    case device::Op::ToWork:
    case device::Op::FromWork: copy(op == device::Op::ToWork); return 0;
    default: return device::kNoOperation;
  }
}

void Module::report_result(int row, int column, int code) { error_at_26cv12(c_.console, row, column, code, err_term, err_fuse); }

}  // namespace gal26cv12
