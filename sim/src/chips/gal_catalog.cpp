#include "sim/chips/gal_catalog.hpp"

#include <charconv>
#include <string>
#include <vector>

namespace sim::chips {

namespace {

struct Needs {
  int vpp_mv, program_ms, erase_ms;
};

// What the parts' data sheets ask for each algorithm code.
std::optional<Needs> needs_of(GalFamily family, int algorithm) {
  switch (algorithm) {
    case 0:
    case 1: return Needs{15700, 80, 100};
    case 2: return Needs{16400, 10, 100};
    case 3: return Needs{14500, 40, 100};
    case 4: return Needs{14000, 80, 100};
    case 5:
      // The 16V8 parts of this code carry their values in signature bytes 4-6 (see
      // gal_part); the 20V8 parts program as code 4.
      return family == GalFamily::V16 ? Needs{16000, 10, 100} : Needs{14000, 80, 100};
    default: return std::nullopt;
  }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

template <typename T>
std::optional<T> number(std::string_view text, int radix) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool apply_flag(GalPart& part, GalFamily family, std::string_view flag) {
  const std::size_t eq = flag.find('=');
  const std::string_view key = flag.substr(0, eq);
  const std::string_view value = eq == std::string_view::npos ? std::string_view{} : flag.substr(eq + 1);
  if (flag == "secured") {
    part.secured = true;
    return true;
  }
  if (key == "algo") {
    auto code = number<int>(value, 10);
    if (!code || *code < 0 || *code > 127) return false;
    // Keeps the device code and the flags given so far.
    GalPart fresh = gal_part(family, GalGeneration::First, *code);
    fresh.signature[2] = part.signature[2];
    fresh.secured = part.secured;
    fresh.stuck = std::move(part.stuck);
    part = std::move(fresh);
    return true;
  }
  if (key == "code") {
    auto code = number<std::uint8_t>(value, 16);
    if (!code) return false;
    part.signature[2] = *code;
    return true;
  }
  if (key == "sig") {
    if (value.size() != 16) return false;
    for (std::size_t k = 0; k < 8; ++k) {
      auto byte = number<std::uint8_t>(value.substr(2 * k, 2), 16);
      if (!byte) return false;
      part.signature[k] = *byte;
    }
    return true;
  }
  if (key == "stuck") {
    const std::vector<std::string_view> at = split(value, '.');
    if (at.size() != 2) return false;
    auto row = number<int>(at[0], 10);
    auto bit = number<int>(at[1], 10);
    if (!row || !bit) return false;
    part.stuck.emplace_back(*row, *bit);
    return true;
  }
  return false;
}

std::optional<std::optional<GalPart>> socket_part(GalFamily family, std::string_view text) {
  if (text == "-") return std::optional<GalPart>{};
  const std::vector<std::string_view> words = split(text, '+');
  GalPart part;
  if (words[0] == "first") part = gal_part(family, GalGeneration::First);
  else if (words[0] == "a") part = gal_part(family, GalGeneration::A);
  else return std::nullopt;
  for (std::size_t i = 1; i < words.size(); ++i)
    if (!apply_flag(part, family, words[i])) return std::nullopt;
  return std::optional<GalPart>{std::move(part)};
}

}  // namespace

GalPart gal_part(GalFamily family, GalGeneration generation, int algorithm) {
  const bool v16 = family == GalFamily::V16;
  GalPart p;
  p.input_lines = v16 ? 32 : 40;
  const Needs needs = needs_of(family, algorithm).value_or(*needs_of(family, 2));
  p.vpp_mv = needs.vpp_mv;
  p.program_ms = needs.program_ms;
  p.erase_ms = needs.erase_ms;
  p.signature[1] = std::uint8_t(algorithm & 0x7F);
  p.signature[2] = generation == GalGeneration::A ? (v16 ? 0x1A : 0x3A) : (v16 ? 0x00 : 0x20);
  if (v16 && algorithm == 5) {
    // Erase index 3 (100 ms), pulse index 3 (10 ms), Vpp index 22 (16.0 V).
    p.signature[4] = 0x6C;
    p.signature[5] = 0x80;
    p.signature[6] = 0x05;
  }
  return p;
}

GalPart gal_part(GalFamily family, GalGeneration generation) {
  return gal_part(family, generation, generation == GalGeneration::A ? 2 : 1);
}

std::unique_ptr<GalGang> make_gal_gang(std::string_view name) {
  const std::size_t colon = name.find(':');
  const std::string_view family_name = name.substr(0, colon);
  GalFamily family;
  if (family_name == "gal16v8") family = GalFamily::V16;
  else if (family_name == "gal20v8") family = GalFamily::V20;
  else return nullptr;
  const GalWiring wiring = family == GalFamily::V16 ? gal16v8_gang_wiring() : gal20v8_gang_wiring();

  GangParts parts;
  if (colon == std::string_view::npos) {
    parts.fill(gal_part(family, GalGeneration::First));
    return std::make_unique<GalGang>(wiring, parts);
  }
  const std::vector<std::string_view> sockets = split(name.substr(colon + 1), ',');
  if (sockets.size() > std::size_t(kGangSockets)) return nullptr;
  for (std::size_t s = 0; s < sockets.size(); ++s) {
    auto part = socket_part(family, sockets[s]);
    if (!part) return nullptr;
    parts[s] = std::move(*part);
  }
  return std::make_unique<GalGang>(wiring, parts);
}

std::unique_ptr<ChipModel> make_gal_chip(std::string_view name) { return make_gal_gang(name); }

}  // namespace sim::chips
