/*
 * Turns a textual model description into a gang of 16V8 or 20V8 parts. Each socket's flags choose
 * a generation, an algorithm code and perhaps a whole signature; gal_part() sets the voltage and
 * pulse widths from the code, and a given signature may then replace them. Faults are applied last
 * and checked against the cells the part has. A failure gives null, with the reason in the error
 * string for callers that pass one.
 */
#include "sim/chips/pld/gal_catalog.hpp"

#include "sim/part_description.hpp"

namespace sim::chips {

namespace {

struct Needs {
  int vpp_mv, program_ms, erase_ms;
};

// What the parts' data sheets ask for each algorithm code; the NS parts have a column
// of their own for codes 3 and 4.
std::optional<Needs> needs_of(GalFamily family, int algorithm, bool ns) {
  switch (algorithm) {
    case 0:
    case 1: return Needs{15700, 80, 100};
    case 2: return Needs{16400, 10, 100};
    case 3: return ns ? Needs{15500, 10, 100} : Needs{14500, 40, 100};
    case 4: return ns ? Needs{15000, 40, 100} : Needs{14000, 80, 100};
    case 5:
      // The 16V8 parts of this code carry their values in signature bytes 4-6 (see
      // gal_part); the 20V8 parts program as code 4.
      return family == GalFamily::V16 ? Needs{16000, 10, 100} : needs_of(family, 4, ns);
    default: return std::nullopt;
  }
}

// The 16V8 parts of code 5 carry their erase pulse, programming pulse and Vpp in
// signature bytes 4-6; nothing for indexes beyond the data sheet's tables.
std::optional<Needs> signature_needs(const std::array<std::uint8_t, 8>& sig) {
  // Eight entries, so the three-bit erase index can't run past the end. The pulse index has four
  // bits and can, as 14 or 15, and is checked below.
  constexpr std::array<int, 8> kErase{10, 25, 50, 100, 200, 400, 800, 0};
  constexpr std::array<int, 14> kPulse{0, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200};
  const unsigned erase = (sig[4] >> 2) & 0x07;
  // The fourth pulse bit sits in the next byte, and Vpp is split the same way. Bytes 88 41 04 give
  // erase 2 (50 ms), pulse 8 + 4 = 12 (100 ms) and Vpp 16 + 1 = 17 (13500 mV).
  const unsigned pulse = 8u * (sig[5] & 0x01) + (sig[4] >> 5);
  const unsigned vpp = 4u * (sig[6] & 0x07) + (sig[5] >> 6);
  if (pulse >= kPulse.size() || vpp > 30) return std::nullopt;
  return Needs{5000 + 500 * int(vpp), kPulse[pulse], kErase[erase]};
}

// The cells a stuck or slow fault names must be the part's: the array rows, the user
// signature after them and the architecture row.
bool cells_exist(const GalPart& part, const std::vector<std::pair<int, int>>& cells, std::string_view fault,
                 std::string& error) {
  for (const auto& [row, bit] : cells) {
    // The fuse map serves as the test: a cell without a fuse number, such as one in the signature
    // row, can't be named in a fault.
    if (gal_cell_fuse(part, row, bit)) continue;
    error = std::string(fault) + "=" + std::to_string(row) + "." + std::to_string(bit) + ": no such cell; rows 0-" +
            std::to_string(part.input_lines) + " hold bits 0-" + std::to_string(kGalRowBits - 1) + ", row " +
            std::to_string(kGalArchRow) + " bits 0-" + std::to_string(kGalArchBits - 1);
    return false;
  }
  return true;
}

std::optional<GalPart> socket_part(GalFamily family, const PartDescription& d, std::string& error) {
  GalGeneration generation;
  if (d.kind == "first") generation = GalGeneration::First;
  else if (d.kind == "a") generation = GalGeneration::A;
  else {
    error = "kind \"" + d.kind + "\": first, a or - expected";
    return std::nullopt;
  }
  // The default code follows the generation; an algo flag replaces it wherever it stands among the
  // flags.
  int algorithm = generation == GalGeneration::A ? 2 : 1;
  bool ns = false;
  std::optional<std::array<std::uint8_t, 8>> signature;
  for (const auto& [key, value] : d.flags) {
    // With a value, as in ns=1, the flag falls through to the error at the end of the chain.
    if (key == "ns" && value.empty()) {
      ns = true;
    } else if (key == "algo") {
      auto code = parse_number(value, 10);
      if (!code || *code < 0 || *code > 127) {
        error = "algo=" + value + ": an algorithm code 0-127 expected";
        return std::nullopt;
      }
      algorithm = int(*code);
    } else if (key == "sig") {
      std::array<std::uint8_t, 8> bytes{};
      // The signature is set on the eighth good byte alone, so a wrong length or a digit that
      // doesn't parse leaves it empty and ends in the error below.
      for (std::size_t k = 0; k < 8 && value.size() == 16; ++k) {
        auto byte = parse_number(std::string_view(value).substr(2 * k, 2), 16);
        if (!byte) break;
        bytes[k] = std::uint8_t(*byte);
        if (k == 7) signature = bytes;
      }
      if (!signature) {
        error = "sig=" + value + ": 16 hex digits expected";
        return std::nullopt;
      }
    } else {
      error = "\"" + key + (value.empty() ? "" : "=" + value) +
              "\": not a V8 part's flag (algo=N, ns, sig=16 hex digits, id, stuck, slow, pulse, secured)";
      return std::nullopt;
    }
  }
  GalPart part = gal_part(family, generation, algorithm, ns);
  if (signature) {
    // The given bytes replace the whole signature, algorithm byte included, but the voltage and
    // widths still follow the algo flag. The exception is a 16V8 whose byte 1 says code 5: its own
    // bytes 4-6 decide, unless an index is outside the tables.
    part.signature = *signature;
    if (family == GalFamily::V16 && (part.signature[1] & 0x7F) == 5)
      if (const std::optional<Needs> needs = signature_needs(part.signature)) {
        part.vpp_mv = needs->vpp_mv;
        part.program_ms = needs->program_ms;
        part.erase_ms = needs->erase_ms;
      }
  }
  std::uint8_t shown = part.signature[2];
  std::optional<GalPart> faulty = with_faults(part, d.faults, shown);
  if (!faulty) {
    error = "id=HH: the device code is a byte";
    return std::nullopt;
  }
  // Faults are checked once the part is complete, because the rows that exist depend on its input
  // lines: row 40 is the user signature of a 20V8 but no array row of a 16V8.
  if (!cells_exist(*faulty, faulty->stuck, "stuck", error) || !cells_exist(*faulty, faulty->slow, "slow", error))
    return std::nullopt;
  // Written after the faults, so a changed device code also overrides byte 2 of a given signature.
  faulty->signature[2] = shown;
  return faulty;
}

}  // namespace

GalPart gal_part(GalFamily family, GalGeneration generation, int algorithm, bool ns) {
  const bool v16 = family == GalFamily::V16;
  GalPart p;
  p.input_lines = v16 ? 32 : 40;
  p.generation = generation;
  // Codes above 5 program like code 2, which has an entry for both families, so the dereference
  // can't fail. The signature still shows the code asked for.
  const Needs needs = needs_of(family, algorithm, ns).value_or(*needs_of(family, 2, ns));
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

std::unique_ptr<GalGang> make_gal_gang(std::string_view name, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d) return nullptr;
  GalFamily family;
  if (d->model == "gal16v8") family = GalFamily::V16;
  else if (d->model == "gal20v8") family = GalFamily::V20;
  else {
    error = "no V8 gang model " + d->model + " (gal16v8, gal20v8)";
    return nullptr;
  }
  // Checked before socket_parts(), whose result has room for kGangSockets parts.
  if (d->sockets.size() > kGangSockets) {
    error = "four sockets at most";
    return nullptr;
  }
  const GalWiring wiring = family == GalFamily::V16 ? gal16v8_gang_wiring() : gal20v8_gang_wiring();

  const std::optional<GangParts> parts =
      socket_parts<GalPart, kGangSockets>(*d, gal_part(family, GalGeneration::First),
                                          [family, &error](const PartDescription& p) { return socket_part(family, p, error); });
  return parts ? std::make_unique<GalGang>(wiring, *parts) : nullptr;
}

std::unique_ptr<GalGang> make_gal_gang(std::string_view name) {
  // For callers that want just null on failure; the text is thrown away.
  std::string error;
  return make_gal_gang(name, error);
}

std::unique_ptr<ChipModel> make_gal_chip(std::string_view name, std::string& error) { return make_gal_gang(name, error); }

std::unique_ptr<ChipModel> make_gal_chip(std::string_view name) { return make_gal_gang(name); }

}  // namespace sim::chips
