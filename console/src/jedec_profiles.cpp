#include "console/jedec_profile.hpp"

#include "catalog/names.hpp"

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

// Packed-image programs.
struct PackedRow {
  catalog::Names names;
  JedecProfile (*make)();
};

constexpr PackedRow kPackedPrograms[] = {
    {.names = "mach-cpld",
     .make =
         [] {
           JedecProfile p = packed(20480, false);
           p.reader.f1_to_fuse_count_less_e = true;
           p.reader.e_field = true;
           p.reader.u_field = UserField::RightAligned;
           p.reader.check_fuse_checksum = false;
           p.line_ends = LineEnds::Lf;
           return p;
         }},
    {.names = "atf1500-cpld",
     .make =
         [] {
           JedecProfile p = packed(16384, true);
           p.reader.f0_clears = true;
           p.reader.k_field = true;
           p.reader.u_field = UserField::SignatureFuses;
           p.reader.check_fuse_checksum = false;
           return p;
         }},
    {.names = "cy7c370-cpld",
     .make =
         [] {
           JedecProfile p = packed(8192, false);
           p.reader.k_field = true;
           p.reader.u_field = UserField::UserCodeByte;
           p.reader.check_fuse_checksum = false;
           return p;
         }},
    {.names = "pz5032-cpld", .make = [] { return packed(0, true); }},
    {.names = "plsi-cpld",
     .make =
         [] {
           JedecProfile p = packed(0, true);
           p.reader.u_field = UserField::SignatureArea;
           return p;
         }},
};

// Character-image programs by image extent.
struct CharacterRow {
  catalog::Names names;
  std::uint64_t extent;
};

constexpr CharacterRow kCharacterPrograms[] = {
    {.names = "cy7c361-pld", .extent = 7168},
    {.names = "phd48n22-pld", .extent = 8192},
    {.names = "gal16v8-pld gal20v8-pld gal26cv12-pld palce16v8-pld palce20v8-pld peel22cv10 peel18cv8 ep1210-epld "
              "pal16l8d-pal ticpal16l8 pls105-fpls pls100-fpla plhs473-pla atf22v10-pld",
     .extent = 16384},
    {.names = "cy7c330-pld", .extent = 17408},
    {.names = "mapl-pld", .extent = 22528},
    {.names = "gal22v10-pld", .extent = 25600},
    {.names = "epx780-cpld", .extent = 35840},
    {.names = "ep1810-epld", .extent = 43008},
    {.names = "ep324-epld", .extent = 51200},
    {.names = "pml2852-pld pml2552-pld", .extent = 61440},
};

constexpr catalog::Names kStopsAtExtent = "peel22cv10 peel18cv8 mapl-pld";
constexpr catalog::Names kWritesBinaryMode = "cy7c330-pld cy7c361-pld cpld-mach5";

}  // namespace

std::optional<JedecProfile> jedec_profile_for(std::string_view name) {
  if (const PackedRow* row = catalog::first_row(kPackedPrograms, name)) return row->make();
  const CharacterRow* row = catalog::first_row(kCharacterPrograms, name);
  if (!row) return std::nullopt;
  JedecProfile p = character(row->extent);
  p.reader.stop_at_extent = kStopsAtExtent.contains(name);
  if (kWritesBinaryMode.contains(name)) p.line_ends = LineEnds::Lf;
  return p;
}

}  // namespace console::jedec
