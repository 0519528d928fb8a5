#pragma once
// Maker and type selection of one run: the program's tables and type set-up, the maker
// and type menus, the status zone and the adaptor line and prompt, over the selection
// and the zone globals.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/main_menu.hpp"
#include "device/selection.hpp"
#include "shell/selection_menu.hpp"
#include "shell/status_zone.hpp"
#include "shell/type_setup.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

// What a maker choice does to the type.
enum class MakerApply : std::uint8_t {
  RememberedType,  // the old maker keeps the current type, the new maker's type becomes current
  TypeZero,        // the type becomes 0
  RecordOnly,      // the maker is recorded and nothing else is done (the type menu uses it)
};

// An adaptor name that one edition (the edition block's Cooperation) shows as another.
struct AdaptorRename {
  int cooperation = 0;
  std::string_view from, to;
};

struct SelectionProfile {
  TypeSetupFactory type_setup;  // empty: one maker with one type and nothing to set up
  std::optional<SelectionMenuForm> maker_menu;
  std::optional<SelectionMenuForm> type_menu;
  MakerApply maker_apply = MakerApply::RememberedType;
  bool sets_change_flag = false;  // every choice sets change_flag (the panel computes again)
  std::optional<StatusZoneLayout> status;
  std::optional<AdaptorDisplayOptions> adaptor;
  std::vector<AdaptorRename> adaptor_renames;
};

class DeviceSelection {
 public:
  using TargetZone = std::function<void(int)>;

  DeviceSelection(const SelectionProfile& profile, console::Console& console, device::Selection& selection,
                  ZoneGlobals& zones, std::string version);

  // The target-zone panel, redrawn after the status zone (argument 1: compute the checksum).
  void set_target_zone(TargetZone drawer) { target_zone_ = std::move(drawer); }
  // The main buffer, for the set-ups that preset it.
  void set_buffer(console::Buffer* buffer) { buffer_ = buffer; }

  const MakerTypeTables* tables() const { return setup_ ? &setup_->tables() : nullptr; }
  // The edition of the run (its Cooperation word), for the adaptor names it renames.
  void set_cooperation(int cooperation) { cooperation_ = cooperation; }
  // The run's own set-up in place of the one the profile made.
  void use_setup(std::unique_ptr<TypeSetup> setup) { setup_ = std::move(setup); }
  std::vector<int> type_counts() const;

  // The type set-up of the current selection; false when the selection names no row.
  bool type_setup();
  // The type set-up's starting selection, before the settings are read.
  void first_selection();
  void stat_zone();
  // The texts of the selection's fields ({maker}, {type}, {name}, {version}, ...).
  std::string field(std::string_view name) const;
  std::string adaptor_name() const;
  int adaptor_key() const;
  void menu_state(MenuState& state) const;

  // Main screen: after the colours the adaptor line and the reminder where the program
  // draws them at every redraw; after the menu the status and target zones.
  void banner_area();
  void main_screen_zones();

  // The menus of keys M and T; without a form they do nothing.
  void mfg_manu();
  void typ_manu();
  bool has_maker_menu() const { return profile_.maker_menu.has_value(); }
  bool has_type_menu() const { return profile_.type_menu.has_value(); }
  // A type chosen in a device module's own type menu: the set-up, the zone and the lines.
  void choose_type(int type) { apply_type(type); }

 private:
  void apply_maker(int maker);
  void apply_type(int type);
  void refresh();
  FieldText fields() const;

  const SelectionProfile& profile_;
  console::Console& console_;
  device::Selection& selection_;
  ZoneGlobals& zones_;
  std::string version_;
  std::unique_ptr<TypeSetup> setup_;
  std::optional<AdaptorDisplay> adaptor_;
  TargetZone target_zone_;
  console::Buffer* buffer_ = nullptr;
  int last_page_ = 0;
  int cooperation_ = 0;
};

}  // namespace shell
