#include "gal16v8/module.hpp"

namespace gal16v8 {

GalModule::GalModule(GangContext context, GalVariant variant, device::TypeTables<V8TypeRow> tables)
    : GalModule(context, std::make_unique<GalDriver>(context.port, variant, context.selection, context.work), variant,
                std::move(tables)) {}

GalModule::GalModule(GangContext context, std::unique_ptr<GalDriver> driver, const GalVariant& variant,
                     device::TypeTables<V8TypeRow> tables)
    : V8GangModule(context, *driver, variant.boxes, std::move(tables)), driver_(std::move(driver)) {}

std::unique_ptr<GalModule> make_gal_module(std::string_view deliverable, GangContext context) {
  auto variant = gal_variant(deliverable);
  auto tables = type_tables(deliverable);
  if (!variant || !tables) return nullptr;
  return std::make_unique<GalModule>(context, std::move(*variant), std::move(*tables));
}

}  // namespace gal16v8
