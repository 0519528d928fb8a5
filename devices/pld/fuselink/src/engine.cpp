#include "fuselink/engine.hpp"

namespace fuselink {

BlowResult blow_links(FuseAccess& access, std::span<const FuseSite> order, const console::Buffer& image,
                      const BlowPolicy& policy) {
  BlowResult result;
  for (const FuseSite& site : order) {
    if (image.ReadBuffer(site.fuse) != kBlown) continue;
    access.address(site);
    if (policy.sense_first && access.senses_blown()) continue;
    bool blown = false;
    int attempt = 0;
    while (!blown && attempt < policy.attempts) {
      ++attempt;
      ++result.pulses;
      access.blow(attempt);
      blown = access.senses_blown();
    }
    if (!blown) {
      result.failed = site;
      return result;
    }
    if (policy.extra_pulse) access.extra_pulse(attempt);
  }
  return result;
}

void sense_links(FuseAccess& access, std::span<const FuseSite> order, console::Buffer& image) {
  for (const FuseSite& site : order) {
    access.address(site);
    image.WriteToBuffer(access.senses_blown() ? kBlown : kIntact, site.fuse);
  }
}

std::optional<FuseSite> first_mismatch(FuseAccess& access, std::span<const FuseSite> order,
                                       const console::Buffer* expected) {
  for (const FuseSite& site : order) {
    access.address(site);
    const bool want = expected && expected->ReadBuffer(site.fuse) == kBlown;
    if (access.senses_blown() != want) return site;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> first_difference(const console::Buffer& a, const console::Buffer& b, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i)
    if (a.ReadBuffer(i) != b.ReadBuffer(i)) return i;
  return std::nullopt;
}

std::optional<std::uint32_t> first_not(const console::Buffer& image, std::uint32_t count, std::uint8_t value) {
  for (std::uint32_t i = 0; i < count; ++i)
    if (image.ReadBuffer(i) != value) return i;
  return std::nullopt;
}

void copy_fuses(const console::Buffer& from, console::Buffer& to, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) to.WriteToBuffer(from.ReadBuffer(i), i);
}

}  // namespace fuselink
