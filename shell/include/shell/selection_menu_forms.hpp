#pragma once
// The forms of the maker and type menus: one preset per program group, the differences
// of single programs, and the lookup by deliverable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/device_selection.hpp"
#include "shell/selection_menu.hpp"

namespace shell {

// Maker menus.
SelectionMenuForm table_maker_form();          // tms370-mcu
SelectionMenuForm full_width_table_maker_form();  // pic12c5xx-mcu, nm95-eeprom
SelectionMenuForm one_column_maker_form();     // max5000-cpld and its group
SelectionMenuForm full_width_maker_form();     // eprom-32pin
SelectionMenuForm literal_maker_form(std::vector<std::string> lines);  // gal16v8-pld
SelectionMenuForm name_array_maker_form();     // pml2852-pld
SelectionMenuForm formatted_maker_form();      // 87c51-mcu

// Type menus.
SelectionMenuForm tms370_type_form();
SelectionMenuForm eprom32_type_form();
SelectionMenuForm epm7032_type_form();
SelectionMenuForm gal16v8_type_form();
SelectionMenuForm upd71p301_type_form();

struct SelectionMenus {
  std::optional<SelectionMenuForm> maker;
  std::optional<SelectionMenuForm> type;
  MakerApply maker_apply = MakerApply::RememberedType;
  bool sets_change_flag = false;
};

// The menus of a deliverable: either form may be absent (no maker menu, or a type menu
// that belongs to the device module).
std::optional<SelectionMenus> selection_menus_for(std::string_view deliverable);

}  // namespace shell
