#include "shell/device_selection.hpp"
#include "shell/selection_menu_forms.hpp"

namespace shell {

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
  return p;
}

}  // namespace shell
