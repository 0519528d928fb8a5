#include <array>

#include "hc705k1/module.hpp"
#include "hc705k1_loader_images/j1a_mor_prog.hpp"
#include "hc705k1_loader_images/j1a_mor_read.hpp"
#include "hc705k1_loader_images/j1a_program.hpp"
#include "hc705k1_loader_images/j1a_read.hpp"
#include "hc705k1_loader_images/j1a_verify.hpp"
#include "hc705k1_loader_images/k1_mor_prog.hpp"
#include "hc705k1_loader_images/k1_mor_read.hpp"
#include "hc705k1_loader_images/k1_pcode_prog.hpp"
#include "hc705k1_loader_images/k1_pcode_read.hpp"
#include "hc705k1_loader_images/k1_program.hpp"
#include "hc705k1_loader_images/k1_read.hpp"
#include "hc705k1_loader_images/k1_verify.hpp"
#include "hc705k1_loader_images/vectors.hpp"

namespace hc705k1 {
namespace {

// A loader as the RAM holds it at 0100h-01FFh: the assembled bytes, FFh after them.
template <std::size_t N>
constexpr std::array<std::uint8_t, kLoaderBytes> loader_image(const std::array<std::uint8_t, N>& bytes) {
  static_assert(N <= kLoaderBytes, "a loader holds 256 bytes at most");
  std::array<std::uint8_t, kLoaderBytes> m{};
  for (std::size_t i = 0; i < kLoaderBytes; ++i) m[i] = i < N ? bytes[i] : 0xFF;
  return m;
}

constexpr std::array<std::array<std::uint8_t, kLoaderBytes>, 7> kK1{
    loader_image(images::k1_program),   loader_image(images::k1_verify),     loader_image(images::k1_read),
    loader_image(images::k1_mor_prog),  loader_image(images::k1_mor_read),   loader_image(images::k1_pcode_prog),
    loader_image(images::k1_pcode_read)};
constexpr std::array<std::array<std::uint8_t, kLoaderBytes>, 5> kJ1a{
    loader_image(images::j1a_program), loader_image(images::j1a_verify), loader_image(images::j1a_read),
    loader_image(images::j1a_mor_prog), loader_image(images::j1a_mor_read)};
static_assert(images::vectors.size() == kVectorBytes);

}  // namespace

std::span<const std::uint8_t> loader(Group group, Loader which) {
  const auto i = std::size_t(which);
  if (group == Group::K1) return kK1[i];
  return i < kJ1a.size() ? std::span<const std::uint8_t>(kJ1a[i]) : std::span<const std::uint8_t>{};
}

std::span<const std::uint8_t> vectors(Group) { return images::vectors; }

}  // namespace hc705k1
