#include "epx/jedec.hpp"

#include <cstdio>

namespace epx {

namespace jedec = console::jedec;

namespace {

void field(std::string& out, const jedec::FuseImage& image, std::uint64_t first, std::uint64_t count) {
  char number[32];
  std::snprintf(number, sizeof number, "L%05llu ", static_cast<unsigned long long>(first));
  out += number;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i && i % 70 == 0) out += "\n       ";
    out += image.fuse(first + i) ? '1' : '0';
  }
  out += "*\n";
}

}  // namespace

jedec::FuseGeometry fuse_geometry(const Geometry& g) {
  jedec::FuseGeometry f;
  f.fuse_count = g.total();
  f.row_length = kInputs;
  f.row_count = kTerms;
  return f;
}

jedec::BodyWriter body_writer() {
  return [](std::string& out, const jedec::FuseImage& image, const jedec::FuseGeometry& g) {
    char qf[24];
    std::snprintf(qf, sizeof qf, "QF%llu*\n", static_cast<unsigned long long>(g.fuse_count));
    out += qf;
    const std::uint64_t cfbs = g.fuse_count / (kCfbFuses + 75);
    for (std::uint64_t c = 0; c < cfbs; ++c) {
      const std::uint64_t base = kCfbFuses * c;
      for (std::uint64_t t = 0; t < kTerms; ++t) field(out, image, base + t * kInputs, kInputs);
      field(out, image, base + kArrayFuses, 75);
      field(out, image, base + kMacroFirst, kMacroFuses);
      field(out, image, base + kCfbArchFirst, kCfbArchFuses);
      field(out, image, base + kCfbArchFirst + kCfbArchFuses, 2);
    }
    field(out, image, kCfbFuses * cfbs, 75 * cfbs);
  };
}

}  // namespace epx
