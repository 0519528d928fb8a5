#include "palce_v8/module.hpp"

#include "gal16v8/variant.hpp"

namespace palce_v8 {

namespace {

using gal16v8::row16;
using gal16v8::row20;
using gal16v8::V8TypeRow;

constexpr V8TypeRow kEnd{};
constexpr std::array<const char*, 1> kMakers{"AMD"};
constexpr std::array<V8TypeRow, 3> k16{row16("PALCE16V8H/Q/4/5"), row16("PALCE16V8Z"), kEnd};
constexpr std::array<V8TypeRow, 2> k20{row20("PALCE20V8H/Q/4/5"), kEnd};
constexpr std::array<std::span<const V8TypeRow>, 1> k16Tables{k16};
constexpr std::array<std::span<const V8TypeRow>, 1> k20Tables{k20};
constexpr std::array<std::int16_t, 1> k16Counts{2}, k20Counts{1};

// The error boxes are those of the GAL program of the same package.
std::optional<std::array<gal16v8::BoxText, 7>> boxes(std::string_view deliverable) {
  const auto gal = gal16v8::gal_variant(deliverable == "palce16v8-pld" ? "gal16v8-pld" : "gal20v8-pld");
  return gal ? std::optional(gal->boxes) : std::nullopt;
}

}  // namespace

std::optional<device::TypeTables<V8TypeRow>> type_tables(std::string_view deliverable) {
  using Tables = device::TypeTables<V8TypeRow>;
  if (deliverable == "palce16v8-pld") return Tables::parallel(kMakers, k16Tables, k16Counts);
  if (deliverable == "palce20v8-pld") return Tables::parallel(kMakers, k20Tables, k20Counts);
  return std::nullopt;
}

PalceModule::PalceModule(gal16v8::GangContext context, std::unique_ptr<PalceDriver> driver,
                         std::array<gal16v8::BoxText, 7> boxes, device::TypeTables<V8TypeRow> tables)
    : V8GangModule(context, *driver, boxes, std::move(tables)), driver_(std::move(driver)) {}

std::unique_ptr<PalceModule> make_palce_module(std::string_view deliverable, gal16v8::GangContext context) {
  auto variant = palce_variant(deliverable);
  auto tables = type_tables(deliverable);
  if (!variant || !tables) return nullptr;
  auto driver = std::make_unique<PalceDriver>(context.port, std::move(*variant), context.selection, context.work);
  return std::make_unique<PalceModule>(context, std::move(driver), *boxes(deliverable), std::move(*tables));
}

}  // namespace palce_v8
