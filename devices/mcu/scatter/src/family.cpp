#include "scatter/family.hpp"

#include <cctype>
#include <string_view>

#include "sim/chips/mcu/scatter_mcu.hpp"

namespace scatter {
namespace {

std::string model_of(const char* type_name) {
  std::string name;
  for (const char* c = type_name; *c && *c != '/'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += char(std::tolower(static_cast<unsigned char>(*c)));
  return name;
}

}  // namespace

std::unique_ptr<programs::Family> scatter_family(std::string deliverable, const mcu_eprom_family::McuTables& tables,
                                                 mcu_eprom_family::ModuleMaker make,
                                                 mcu_eprom_family::ScreenMaker screens,
                                                 std::span<const char* const> models) {
  auto part = [tables, models](std::string_view description,
                               const mcu_eprom_family::McuRow* row) -> std::unique_ptr<sim::ChipModel> {
    if (!description.empty()) return sim::chips::make_scatter_mcu(description);
    if (!row) return nullptr;
    // The run holds its own copy of the rows: the type is found by its name.
    for (const auto& maker : tables.makers)
      for (std::size_t index = 0; index < maker.types.size() && index < models.size(); ++index)
        if (maker.types[index].name && std::string_view(maker.types[index].name) == row->name)
          return sim::chips::make_scatter_mcu(models[index]);
    return sim::chips::make_scatter_mcu(model_of(row->name));
  };
  return mcu_eprom_family::eprom_style_family(std::move(deliverable), tables, std::move(make), std::move(screens),
                                              part, {}, std::vector<std::string>(models.begin(), models.end()));
}

}  // namespace scatter
