#include "console/jedec_profile.hpp"

#include <array>
#include <utility>

namespace console::jedec {
namespace {

JedecProfile character(std::uint64_t extent) {
  JedecProfile p;
  p.extent = extent;
  return p;
}

JedecProfile packed(std::uint64_t bytes, bool start_ones) {
  JedecProfile p;
  p.form = FuseForm::Packed;
  p.extent = bytes;
  p.reader.start_ones = start_ones;
  return p;
}

std::optional<JedecProfile> packed_program(std::string_view name) {
  if (name == "mach-cpld") {
    JedecProfile p = packed(20480, false);
    p.reader.f1_to_fuse_count_less_e = true;
    p.reader.e_field = true;
    p.reader.u_field = UserField::RightAligned;
    p.reader.check_fuse_checksum = false;
    p.line_ends = LineEnds::Lf;
    return p;
  }
  if (name == "atf1500-cpld") {
    JedecProfile p = packed(16384, true);
    p.reader.f0_clears = true;
    p.reader.k_field = true;
    p.reader.u_field = UserField::SignatureFuses;
    p.reader.check_fuse_checksum = false;
    return p;
  }
  if (name == "cy7c370-cpld") {
    JedecProfile p = packed(8192, false);
    p.reader.k_field = true;
    p.reader.u_field = UserField::UserCodeByte;
    p.reader.check_fuse_checksum = false;
    return p;
  }
  if (name == "pz5032-cpld") return packed(0, true);
  if (name == "plsi-cpld") {
    JedecProfile p = packed(0, true);
    p.reader.u_field = UserField::SignatureArea;
    return p;
  }
  return std::nullopt;
}

// Character-image programs by image extent.
constexpr std::array<std::pair<std::string_view, std::uint64_t>, 21> kCharacterPrograms{{
    {"cy7c361-pld", 7168},    {"phd48n22-pld", 8192},   {"gal16v8-pld", 16384},  {"gal20v8-pld", 16384},
    {"gal26cv12-pld", 16384}, {"palce16v8-pld", 16384}, {"palce20v8-pld", 16384}, {"peel22cv10", 16384},
    {"ep1210-epld", 16384},   {"pal16l8d-pal", 16384},  {"pls105-fpls", 16384},  {"pls100-fpla", 16384},
    {"plhs473-pla", 16384},   {"cy7c330-pld", 17408},   {"mapl-pld", 22528},     {"gal22v10-pld", 25600},
    {"epx780-cpld", 35840},   {"ep1810-epld", 43008},   {"ep324-epld", 51200},   {"pml2852-pld", 61440},
    {"pml2552-pld", 61440},
}};

bool writes_binary_mode(std::string_view name) {
  return name == "cy7c330-pld" || name == "cy7c361-pld" || name == "cpld-mach5";
}

}  // namespace

std::optional<JedecProfile> jedec_profile_for(std::string_view name) {
  if (auto p = packed_program(name)) return p;
  for (const auto& [program, extent] : kCharacterPrograms) {
    if (program != name) continue;
    JedecProfile p = character(extent);
    p.reader.stop_at_extent = name == "peel22cv10" || name == "mapl-pld";
    if (writes_binary_mode(name)) p.line_ends = LineEnds::Lf;
    if (name == "gal16v8-pld" || name == "gal20v8-pld" || name == "palce16v8-pld") p.body = gal_v8_body;
    return p;
  }
  return std::nullopt;
}

// The type rows' counts: inputs, product terms, XOR, UES, AC1, PTD, SYN, AC0.
std::optional<FuseGeometry> v8_geometry_for(std::string_view deliverable) {
  if (deliverable == "gal16v8-pld" || deliverable == "palce16v8-pld")
    return gal_v8_geometry("", 32, 64, 8, 64, 8, 64, 1, 1);
  if (deliverable == "gal20v8-pld" || deliverable == "palce20v8-pld")
    return gal_v8_geometry("", 40, 64, 8, 64, 8, 64, 1, 1);
  return std::nullopt;
}

}  // namespace console::jedec
