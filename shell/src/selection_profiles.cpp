#include "shell/device_selection.hpp"
#include "shell/selection_menu_forms.hpp"

namespace shell {

namespace {

struct RenameRow {
  std::string_view deliverable;
  AdaptorRename rename;
};

constexpr RenameRow kAdaptorRenames[] = {
    {"tms320e-dsp", {2, "TMS320E", "PLCC-320"}},
};

}  // namespace

SelectionProfile selection_profile(std::string_view deliverable, TypeSetupFactory type_setup) {
  SelectionProfile p;
  p.type_setup = std::move(type_setup);
  if (auto m = selection_menus_for(deliverable)) {
    p.maker_menu = std::move(m->maker);
    p.type_menu = std::move(m->type);
    p.maker_apply = m->maker_apply;
    p.sets_change_flag = m->sets_change_flag;
  }
  p.status = status_zone_for(deliverable);
  p.adaptor = adaptor_display_for(deliverable);
  for (const RenameRow& r : kAdaptorRenames)
    if (r.deliverable == deliverable) p.adaptor_renames.push_back(r.rename);
  return p;
}

}  // namespace shell
