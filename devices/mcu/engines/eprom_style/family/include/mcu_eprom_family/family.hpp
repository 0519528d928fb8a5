#pragma once
// What the EPROM-style MCU programs offer a run: the type set-up over their tables (the
// row's voltage indices looked up in the program's level tables), the module made with
// the selected type's setting and the zone, a blank part of the selected type in the
// simulated socket unless DEVPROG_SIM_CHIP names one, the program's operation screens
// and the TARGET ZONE panel of the desk.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/module.hpp"
#include "device/row_rules.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"
#include "programs/family_frame.hpp"
#include "shell/type_setup.hpp"
#include "sim/chip_model.hpp"

namespace mcu_eprom_family {

// A type row: name, size, the voltage indices, the pulse limit, the adaptor name
// (nullptr: none is known, the adaptor line stays blank) and, where a program has
// several pulse algorithms, the row's (a speed menu changes the run's copy of the row).
struct McuRow {
  const char* name;
  std::uint32_t size;
  std::uint16_t vpp;
  std::uint16_t vcc;
  std::uint16_t pulse_limit;
  const char* adaptor;
  std::uint16_t algorithm = 0;
};

// A row's vpp or vcc index where no source gives the part's levels: the set-up finds
// no level and the type is refused by name.
inline constexpr std::uint16_t kLevelsNotKnown = 0xFFFF;

struct LevelTable {
  std::span<const char* const> names;
  std::span<const std::uint16_t> codes;
};

// The level tables most of these programs share: Vpp "", 25V, 21V, 12.5V, 12.75V, 13.0V,
// 13.5V, 12V, 11.5V, 11.75V (codes 50 ... 118); Vcc 4.75V, 5.0V, 5.25V, 6.0V, 6.25V, 6.0V,
// 5.5V, 6.5V (codes 119 ... 163).
LevelTable common_vpp_levels();
LevelTable common_vcc_levels();

struct McuTables {
  std::span<const device::MakerEntry<McuRow>> makers;
  int maker_count = 1;
  LevelTable vpp, vcc;
  const char* blank_bit = "";  // the maker's blank-bit value as the status zone shows it
  // The Vcc index the type set-up takes when the row's Vpp index is this one (-1: the
  // row's own Vcc index).
  int vcc_index_for_vpp = -1;
  int vcc_index = 0;
  // The zone's buffer and device start (the type set-up's zone runs from here to the
  // row's size - 1).
  std::uint32_t zone_start = 0;
  // Each type's own zone start, in table order, where the types differ (the zone then
  // runs from it to start + size - 1, the buffer's end no further than the buffer's).
  std::span<const std::uint32_t> zone_starts;
  // Each type's device start where it is not its buffer start, in table order.
  std::span<const std::uint32_t> device_starts;
  // The status zone's speed field by the row's algorithm.
  std::span<const char* const> speed_names;
  // The device's own size where it is not the buffer's (words of a part whose buffer
  // holds several bytes a word): the device end is size - 1.
  std::uint32_t device_size = 0;
  // The device image (the second buffer block) holds the part from this address: the
  // display screen lists it.
  std::optional<std::uint32_t> image_origin;
  // The bits of a byte the compare screen checks (the HMCS400's 5-bit cells: 1Fh).
  std::uint8_t compare_mask = 0xFF;
  // Device addresses of a type that the compare screen leaves out (the ST62's reserved set).
  std::function<bool(int typno, std::uint32_t address)> compare_skips;
  // The adaptor prompt's key of each type, in table order (empty: the type index).
  std::span<const int> adaptor_keys;
  // The menu's type class of each type (its lines and keys by type), in table order.
  std::span<const int> type_classes;
  // The module draws lines of its own after the status lines (the ST62T/E65B's option
  // byte box), and every read redraws them.
  bool module_status = false;
  // The most a row's Vpp level may be, in millivolts (0: not checked), and the program's
  // own rules of a sound row.
  int vpp_limit_mv = 0;
  std::span<const device::RowRule<McuRow>> rules;
};

// A module's own lines of the status zone, drawn with the selected type's index.
using StatusDrawer = std::function<void(console::Console&, int typno)>;

// The type set-up of a run: it keeps the run's own copy of the type rows.
class McuSetup final : public shell::TypeSetup {
 public:
  explicit McuSetup(const McuTables& tables);
  McuSetup(const McuSetup&) = delete;
  McuSetup& operator=(const McuSetup&) = delete;
  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& context) override;
  std::string field(std::string_view name) const override;
  // The programming-voltage name the type lists print beside a row's name.
  std::string row_note(int maker, int type) const override;
  std::string adaptor_name() const override;
  void menu_state(shell::MenuState& state) const override;
  int adaptor_key(const device::Selection& s) const override;
  void status_drawn(console::Console& console) override;
  std::vector<std::string> row_faults() const override;
  mcu_eprom::TypeSetting setting() const { return setting_; }
  const McuRow* row(int maker, int type) const { return tables_.row(maker, type); }
  void set_status_drawer(StatusDrawer drawer) { status_drawer_ = std::move(drawer); }
  // The run's copy of the selected row takes this algorithm (the constant tables keep theirs).
  void set_algorithm(const device::Selection& s, std::uint16_t algorithm);

 private:
  McuTables data_;
  std::vector<std::vector<McuRow>> rows_;  // the run's copy, one table a maker
  std::vector<device::MakerEntry<McuRow>> makers_;
  device::TypeTables<McuRow> tables_;
  mcu_eprom::TypeSetting setting_;
  const char* adaptor_ = nullptr;
  StatusDrawer status_drawer_;
};

// What a program's module is made from.
struct ModuleInputs {
  port::Port& port;
  console::Console& console;
  std::function<mcu_eprom::TypeSetting()> setting;
  std::function<mcu_eprom::Zone()> zone;
  console::Buffer& buffer;
  console::Buffer* image = nullptr;  // the second buffer block, where the program has one
  std::function<void(StatusDrawer)> draws_status = {};  // a module hands its status lines here
};
using ModuleMaker = std::function<std::unique_ptr<device::Module>(const ModuleInputs&)>;
// The simulated part of a DEVPROG_SIM_CHIP text, or (empty text) a blank part of the selected
// row (null: none); by default the byte-EPROM MCU parts.
using PartMaker = std::function<std::unique_ptr<sim::ChipModel>(std::string_view description, const McuRow* row)>;
// The screens a program draws itself, bound with the run's type set-up.
using OwnScreens = std::function<void(shell::Program&, McuSetup&)>;

// The program's operation screens, made with its name.
using ScreenMaker = std::function<operations::ScreenSet(std::string_view deliverable)>;

// `models`: the chip-model words --help lists, where the part maker's are not the type
// names' (empty: the model name of each type row).
std::unique_ptr<programs::Family> eprom_style_family(std::string deliverable, const McuTables& tables,
                                                     ModuleMaker make, ScreenMaker screens, PartMaker part = {},
                                                     OwnScreens own = {}, std::vector<std::string> models = {});

}  // namespace mcu_eprom_family
