/*
 * Builds GAL26CV12 models out of the 22V10 chip and gang, with a different row layout and its own
 * programming values. A description is parsed into flags, the flags into a part, and the part goes
 * into the first socket of an otherwise empty gang. For algorithm 5 the pulse widths and Vpp are
 * decoded from the three PES bytes, which the signature also shows.
 */
#include "sim/chips/pld/gal26cv12.hpp"

#include <array>
#include <optional>
#include <string>

#include "sim/part_description.hpp"

namespace sim::chips {

namespace {

// The data sheet's PES tables: erase width, program pulse width (ms) and Vpp (0.1 V).
constexpr std::array<int, 7> kEraseMs{10, 25, 50, 100, 200, 400, 800};
constexpr std::array<int, 14> kPulseMs{0, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200};
constexpr int kVppTableSize = 31, kVppFirst = 50, kVppStep = 5, kMvPerStep = 100;

std::optional<Gal22v10Part> socket_part(const PartDescription& d) {
  if (d.kind != "lattice") return std::nullopt;
  int algorithm = 0;
  std::optional<std::uint8_t> shown_maker;
  std::array<std::uint8_t, 3> pes{0x0C, 0x00, 0x00};
  for (const auto& [key, value] : d.flags) {
    if (key == "pes") {
      const auto n = parse_number(value, 16);
      // Exactly six digits, two per byte, first byte first: 6C8005 becomes 6C, 80, 05.
      if (!n || value.size() != 6 || *n < 0) return std::nullopt;
      pes = {std::uint8_t(*n >> 16), std::uint8_t(*n >> 8), std::uint8_t(*n)};
      continue;
    }
    const auto n = parse_number(value, key == "maker" ? 16 : 10);
    if (!n || *n < 0 || *n > (key == "maker" ? 0xFF : 127)) return std::nullopt;
    if (key == "algo") algorithm = int(*n);
    else if (key == "maker") shown_maker = std::uint8_t(*n);
    else return std::nullopt;
  }
  std::uint8_t device = kGal26cv12Device;
  std::optional<Gal22v10Part> part = with_faults(gal26cv12_part(algorithm, device, pes), d.faults, device);
  if (!part) return std::nullopt;
  part->signature[2] = device;
  if (shown_maker) part->signature[3] = *shown_maker;
  return part;
}

}  // namespace

Gal22v10Part gal26cv12_part(int algorithm, std::uint8_t device, std::array<std::uint8_t, 3> pes) {
  // Code 5 starts from the values of code 0 (16400 mV, 10 ms, 100 ms erase), which stay in force
  // for any PES index outside its table.
  Gal22v10Part p = gal22v10_part(k22v10Lattice, algorithm == 5 ? 0 : algorithm, device);
  p.rows = kGal26cv12Rows;
  if (algorithm == 0) p.vpp_mv = 16500;
  // Set again because the base part was built with code 0 when the algorithm is 5.
  p.signature[1] = std::uint8_t(algorithm & 0x7F);
  p.signature[4] = pes[0];
  p.signature[5] = pes[1];
  p.signature[6] = pes[2];
  if (algorithm != 5) return p;
  // Two of the indexes straddle bytes. 6C 80 05 gives erase 3 (100 ms), pulse 3 (10 ms) and Vpp 5
  // * 4 + 2 = 22, which is (50 + 5 * 22) * 100 = 16000 mV.
  const int erase = pes[0] >> 2 & 0x07, pulse = (pes[0] >> 5 & 0x07) | (pes[1] & 1) << 3;
  const int vpp = (pes[2] & 0x07) << 2 | (pes[1] >> 6 & 0x03);
  if (erase < int(kEraseMs.size())) p.erase_ms = kEraseMs[std::size_t(erase)];
  if (pulse < int(kPulseMs.size())) p.program_ms = kPulseMs[std::size_t(pulse)];
  if (vpp < kVppTableSize) p.vpp_mv = (kVppFirst + kVppStep * vpp) * kMvPerStep;
  return p;
}

std::unique_ptr<ChipModel> make_gal26cv12_chip(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "gal26cv12") return nullptr;
  const auto parts = socket_parts<Gal22v10Part, 1>(*d, gal26cv12_part(0), socket_part);
  if (!parts) return nullptr;
  // The three sockets left empty have their data out pins released by the gang.
  return std::make_unique<Gal22v10Gang>(Gal22v10Wiring{}, std::array<std::optional<Gal22v10Part>, 4>{(*parts)[0]});
}

}  // namespace sim::chips
