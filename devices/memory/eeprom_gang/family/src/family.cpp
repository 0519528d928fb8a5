// eeprom-28c256's family: the type set-up over the maker tables, the engine as the
// module, four parts of the selected type on the simulated adaptor, the gang screens.

#include "eeprom_gang_family/family.hpp"

#include "device/port_control.hpp"
#include "eeprom_gang_family/menus.hpp"
#include "eprom_gang_family/menu_frame.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/memory/eeprom_gang.hpp"

namespace eeprom_gang_family {
namespace {

using eeprom_gang::TypeChoice;

class GangTables final : public device::MakerTypeTables {
 public:
  device::MakerTableForm form() const override { return device::MakerTableForm::Counted; }
  int maker_count() const override { return int(eeprom_gang::makers().size()); }
  const char* maker_name(int maker) const override {
    const auto m = eeprom_gang::makers();
    return maker >= 0 && maker < int(m.size()) ? m[std::size_t(maker)].name : nullptr;
  }
  int type_count(int maker) const override {
    const auto m = eeprom_gang::makers();
    return maker >= 0 && maker < int(m.size()) ? int(m[std::size_t(maker)].types.size()) : 0;
  }

 protected:
  const char* row_name(int maker, int type) const override {
    const eeprom_gang::TypeEntry* e = eeprom_gang::type_entry(maker, type);
    return e ? e->name : nullptr;
  }
};

// feedstat_ops: the selected row, the zone of the whole device. A name without data is
// accepted as a selection and left without a row: every operation refuses it.
class GangSetup final : public shell::TypeSetup {
 public:
  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& c) override {
    const eeprom_gang::TypeEntry* e = eeprom_gang::type_entry(c.selection.mfgno, c.selection.typno);
    if (!e) {
      choice_.reset();
      name_ = "";
      return false;
    }
    name_ = e->name;
    choice_ = eeprom_gang::type_choice(c.selection.mfgno, c.selection.typno);
    if (choice_) shell::zone_from_type(c.zones, eeprom_gang::type_size(choice_->row));
    return true;
  }
  std::string field(std::string_view name) const override {
    if (name == "vpp") return choice_ ? eeprom_gang::kVppTab[std::size_t(choice_->row.vpp_index)] : "";
    return {};
  }
  std::string row_note(int maker, int type) const override {
    const eeprom_gang::TypeEntry* e = eeprom_gang::type_entry(maker, type);
    return e && e->row ? eeprom_gang::kVppTab[std::size_t(e->row->vpp_index)] : "";
  }
  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [](int m, int t) {
      const eeprom_gang::TypeEntry* e = eeprom_gang::type_entry(m, t);
      return e && e->row ? eeprom_gang::row_faults(*e->row) : std::vector<std::string>{};
    });
  }
  const std::optional<TypeChoice>& choice() const { return choice_; }
  const char* name() const { return name_; }

 private:
  GangTables tables_;
  std::optional<TypeChoice> choice_;
  const char* name_ = "";
};

// The module: the programmer control; the screens drive the engine themselves.
class GangModule final : public device::PortControl {
 public:
  GangModule(port::Port& port, console::Console& console)
      : PortControl(port), engine_(port, memory_screen::printed(console)) {}
  int operate(device::Op, const device::OpArgument&) override { return device::kRefused; }
  int read_begin(int) override { return device::kRefused; }
  eeprom_gang::GangEngine& engine() { return engine_; }

 private:
  eeprom_gang::GangEngine engine_;
};

class GangFamily final : public programs::SetupFamily<GangSetup> {
 public:
  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.main_size = 512 * 1024;  // the largest type
    p.main_fill = shell::BlankFill::Erased;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<GangModule>(*p.port(), p.console());
    module->engine().type = [this] { return choice(); };
    menus_.emplace(GangMenus{p, module->engine(), [this] { return choice(); },
                             [this] { return setup_ ? setup_->name() : ""; },
                             [this, &p] { return partless_.holds(p.selection()); }, {}});
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    std::unique_ptr<sim::ChipModel> part = made_part(s, description);
    // A name without data is refused by its own lines, part or not.
    partless_.note(s, description, part != nullptr || !eeprom_gang::type_choice(s.mfgno, s.typno));
    return part;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return gang_screens([this] { return menus_ ? &*menus_ : nullptr; });
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

 private:
  static std::unique_ptr<sim::ChipModel> made_part(const device::Selection& s, std::string_view description) {
    if (!description.empty()) return sim::chips::make_eeprom_gang(description);
    const std::optional<TypeChoice> t = eeprom_gang::type_choice(s.mfgno, s.typno);
    if (!t) return nullptr;
    const std::optional<std::string_view> model = model_of(*t);
    return model ? sim::chips::make_eeprom_gang(*model) : nullptr;
  }
  std::optional<TypeChoice> choice() const { return setup_ ? setup_->choice() : std::nullopt; }

  mutable std::optional<GangMenus> menus_;
  eprom_gang_family::PartlessType partless_;
};

}  // namespace

std::optional<std::string_view> model_of(const TypeChoice& type) {
  struct Model {
    const char* maker;
    const char* name;
    const char* model;
  };
  static constexpr Model kModels[] = {
      {"ATMEL", "AT28C256/HC256/L", "at28c256"}, {"ATMEL", "AT28C64/X/HC64/L/PC64", "at28c64"},
      {"ATMEL", "AT28C16/HC16/L", "at28c16"},    {"ATMEL", "AT29C040", "at29c040"},
      {"AMD", "28F256", "28f256"},               {"AMD", "28F010", "28f010"},
      {"AMD", "29F010", "29f010"},               {"DALLAS", "DS1630Y/AB", "ds1630y"},
      {"XICOR", "X2004/I/M/X20C04", "x2004"},   {"SST", "28EE011(29EE010)", "sst29ee010"},
      {"INTEL", "28F001BX-B", "28f001bx-b"},    {"INTEL", "28F001BX-T", "28f001bx-t"},
      {"ATMEL", "AT29C256", "at29c256"},         {"XICOR", "X28C512/C512I", "x28c512"},
      {"AMD", "29F040", "am29f040"},             {"SGS-THOMSON", "MK48Z02B/12B", "mk48z02"},
      {"DALLAS", "DS1645Y/AB", "ds1645y"},       {"SGS-THOMSON", "MK48Z512/Y", "mk48z512"},
      {"ATMEL", "AT29C020", "at29c020"},
      {"ATMEL", "AT28C17", "at28c17"},           {"ATMEL", "AT28C64B", "at28c64b"},
      {"ATMEL", "AT29C010/MC010", "at29c010a"},  {"ATMEL", "AT29C512", "at29c512"},
      {"ATMEL", "AT29C257", "at29c257"},         {"MICROCHIP", "28C17A/HC17", "28c17a"},
      {"MICROCHIP", "28C64/A", "28c64a"},        {"CATALYST", "CAT28C16A/AI", "cat28c16a"},
      {"CATALYST", "CAT28C17A/AI", "cat28c17a"}, {"CATALYST", "CAT28C64B/BI", "cat28c64b"},
      {"CATALYST", "CAT28C65B/BI", "cat28c65b"}, {"CATALYST", "CAT28C256/I", "cat28c256"},
      {"CATALYST", "CAT28F010/I", "cat28f010"},  {"AMD", "28F020", "am28f020"},
      {"INTEL", "28F020", "i28f020"},            {"INTEL", "28F010/A28F010", "i28f010"},
      {"INTEL", "28F512/A28F512", "i28f512"},    {"DALLAS", "DS1220AB/AD/DS1642", "ds1220"},
      {"DALLAS", "DS1225AB/AD/D/E/Y", "ds1225"}, {"DALLAS", "DS1230Y/AB", "ds1230"},
      {"DALLAS", "DS1245Y/AB", "ds1245"},        {"SGS-THOMSON", "M28F101", "m28f101"},
      {"SGS-THOMSON", "MK48Z08/18", "m48z08"},   {"SGS-THOMSON", "M28C64C", "m28c64c"},
      {"HITACHI", "HN58C256", "hn58c256"},       {"WINBOND", "W29EE011", "w29ee011"},
      {"TI", "TMS28F010", "tms28f010"},         {"AMD", "28F512", "am28f512"},
      {"CATALYST", "CAT28F512/I", "cat28f512"},  {"CATALYST", "CAT28F020/I", "cat28f020"},
      {"SGS-THOMSON", "M28F512", "m28f512"},     {"HITACHI", "HN58C65", "hn58c65"},
      {"DALLAS", "DS1243Y/DS1643", "ds1243y"},   {"MICROCHIP", "28C04A", "28c04a"},
      {"MICROCHIP", "28C16A/HC16", "28c16a"},
  };
  for (const Model& m : kModels)
    if (std::string_view(type.maker_name) == m.maker && std::string_view(type.name) == m.name) return m.model;
  return std::nullopt;
}

std::unique_ptr<programs::Family> eeprom_gang_family() { return std::make_unique<GangFamily>(); }

}  // namespace eeprom_gang_family
