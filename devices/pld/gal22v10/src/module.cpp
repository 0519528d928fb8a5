#include "gal22v10/module.hpp"

#include <cstdio>

#include "gal22v10/gal_driver.hpp"
#include "gal22v10/palce_driver.hpp"

namespace gal22v10 {

std::vector<std::vector<CompareFuse>> compare_passes(const Geometry& g, bool verify) {
  std::vector<std::vector<CompareFuse>> passes(3);
  for (int t = 0; t < g.term_count; ++t)
    for (int l = 0; l < g.term_len; ++l) passes[0].push_back({FuseKind::Array, t * g.term_len + l, t, l});
  const int cells = g.arch_count / 2;
  if (verify) {
    for (int odd = 0; odd < 2; ++odd)
      for (int c = 0; c < cells; ++c) passes[1].push_back({FuseKind::Architecture, g.arch_base() + 2 * c + odd, c});
  } else {
    for (int i = 0; i < g.arch_count; ++i) passes[1].push_back({FuseKind::Architecture, g.arch_base() + i, i / 2});
  }
  for (int b = 0; b < g.ues_count; ++b) passes[2].push_back({FuseKind::Ues, g.ues_base() + b, b});
  return passes;
}

device::ErrorBox error_at_22v10(const CompareFuse& f) {
  auto line = [](const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  switch (f.kind) {
    case FuseKind::Array:
      return {16, 0, {" Error at:", line(" Product term:%02d", f.term), line(" Input   line:%02d", f.line)}};
    case FuseKind::Architecture:
      return {16, 2, {" Error at:", "XOR fuse of", line("MACRO CELL NO.%d", f.term + 1)}};
    case FuseKind::Ues: return {13, 2, {" Error at: ", "UES fuse of ", line(" BIT NO.%d ", f.term)}};
  }
  return {};
}

Module::Module(ModuleContext context) : pld_gang::GangEntryPoints(context.port), c_(context) {}

std::unique_ptr<GangDriver> Module::driver() const {
  if (maker() == kLattice || maker() == kNs) return std::make_unique<GalDriver>(c_.port, maker(), c_.work);
  const int type = c_.selection.typno;
  if (maker() == kAmd && type >= 0 && type <= int(AmdType::HQ5))
    return std::make_unique<PalceDriver>(c_.port, AmdType(type), c_.work);
  return nullptr;
}

void Module::bell() { c_.console.machine().stdout_put('\a'); }

int Module::progop(device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  spared_ = {};
  if (d->program(results) == 2) return 2;
  for (int s = 0; s < kSockets; ++s)
    if (d->sockstat[std::size_t(s)] == kUsable) results.ok(s);
  bell();
  return 0;
}

int Module::readop(int last, device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  return d->read(last == 0 ? 0 : kSockets - 1, results);
}

template <class Want>
void Module::compare_sockets(GangDriver& d, bool verify, device::SocketResults& results, Want want) {
  const Geometry g = geometry();
  for (const std::vector<CompareFuse>& pass : compare_passes(g, verify)) {
    for (int s = 0; s < kSockets; ++s) {
      if (d.sockstat[std::size_t(s)] != kUsable) continue;
      const std::uint32_t image = std::uint32_t(s * g.fuse_count());
      for (const CompareFuse& f : pass) {
        if (c_.work.ReadBuffer(image + std::uint32_t(f.fuse)) != want(f.fuse)) {
          d.sockstat[std::size_t(s)] = kFailed;
          results.error_box(s, error_at_22v10(f));
          break;
        }
      }
    }
  }
  for (int s = 0; s < kSockets; ++s)
    if (d.sockstat[std::size_t(s)] == kUsable) results.ok(s);
}

namespace {

int count_of(const GangDriver& d, int status) {
  int n = 0;
  for (int s : d.sockstat) n += s == status;
  return n;
}

}  // namespace

int Module::blankop(device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  spared_ = {};
  if (d->read(kSockets - 1, results) == 2) return 2;
  compare_sockets(*d, false, results, [](int) { return std::uint16_t('1'); });
  if (count_of(*d, kFailed)) return 1;
  return count_of(*d, kUsable) ? 0 : 2;
}

int Module::verifyop(device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  if (d->read(kSockets - 1, results) == 2) return 2;
  compare_sockets(*d, true, results, [this](int fuse) { return c_.buffer.ReadBuffer(std::uint32_t(fuse)); });
  for (int s = 0; s < kSockets; ++s) spared_[std::size_t(s)] = d->sockstat[std::size_t(s)] == kFailed;
  const int failed = count_of(*d, kFailed);
  if (failed == kSockets) return 2;
  if (failed) return 1;
  return count_of(*d, kUsable) ? 0 : 2;
}

int Module::securityop(device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  const Geometry g = geometry();
  // A secured part reads its array all '1', as a blank one does: only a part whose array
  // holds a programmed cell can prove its security. The others are not secured.
  if (d->read(kSockets - 1, results) == 2) return 2;
  SocketMask spared = spared_, unproven{};
  for (int s = 0; s < kSockets; ++s) {
    if (d->sockstat[std::size_t(s)] != kUsable || spared[std::size_t(s)]) continue;
    const std::uint32_t image = std::uint32_t(s * g.fuse_count());
    bool programmed = false;
    for (int n = 0; n < g.arch_base() && !programmed; ++n) programmed = c_.work.ReadBuffer(image + std::uint32_t(n)) != '1';
    unproven[std::size_t(s)] = spared[std::size_t(s)] = !programmed;
  }
  bool any = false;
  for (int s = 0; s < kSockets; ++s) any = any || (d->sockstat[std::size_t(s)] == kUsable && !spared[std::size_t(s)]);
  int result = 2;
  if (any && d->secure(results, spared) != 2 && d->read(kSockets - 1, results) != 2) {
    std::array<int, kSockets> checked = d->sockstat;
    for (int s = 0; s < kSockets; ++s)
      if (unproven[std::size_t(s)]) checked[std::size_t(s)] = kFailed;
    result = pld_gang::read_back_ones(c_.work, checked, g.fuse_count(), g.arch_base(), spared, results);
  }
  for (int s = 0; s < kSockets; ++s)
    if (unproven[std::size_t(s)]) results.error_box(s, {16, 0, {"blank: unchecked"}});
  return result;
}

int Module::eraseop(device::SocketResults& results) {
  const auto d = driver();
  if (!d) return device::kRefused;
  if (d->erase(results) == 2 || d->read(kSockets - 1, results) == 2) return 2;
  return pld_gang::read_back_ones(c_.work, d->sockstat, geometry().fuse_count(), geometry().fuse_count(), {}, results);
}

void Module::extrow_get() { pld_gang::copy_images(c_.buffer, c_.work, std::uint32_t(kSockets * geometry().fuse_count())); }

void Module::extrow_put() { pld_gang::copy_images(c_.work, c_.buffer, std::uint32_t(kSockets * geometry().fuse_count())); }

}  // namespace gal22v10
