// hc711-mcu: the MOTOROLA table (each type fixing its zone and adaptor), the bootstrap
// module with its device image, a blank part of the selected type in the simulated
// socket unless DEVPROG_SIM_CHIP names one, the operation screens and the program's own
// windows (O, G, A, D, C).
#include <array>

#include "hc11_screens/screen_parts.hpp"
#include "hc711/module.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "menu_types.hpp"
#include "screens.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"
#include "hc11_screens/operation_screens.hpp"
#include "device/row_rules.hpp"

namespace programs::hc711_mcu {
namespace {

// The simulated part of each type.
constexpr std::array<const char*, hc711::kTypeCount> kParts{
    "mc68hc711e9", "mc68hc711d3", "mc68hc711k4", "mc68hc11e9",   "mc68hc711e9", "mc68hc711k4",
    "mc68hc711e20", "mc68s711e9", "mc68s711e9",  "mc68hc11f1",   "mc68hc711ka4", "mc68hc711ka4",
};

// The type set-up: the device zone and the buffer zone are the type's own addresses.
class Hc711Setup final : public shell::TypeSetup {
 public:
  Hc711Setup() : tables_(hc711::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<hc711::TypeRow> kRules[] = {
        {"end empty or beyond the address space", [](const hc711::TypeRow& r) { return r.end > 0 && r.end <= 0x10000; }},
    };
    return device::rule_faults<hc711::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const std::optional<hc711::TypeRow> row = hc711::type_row(c.selection.typno);
    if (!row || c.selection.mfgno != 0) return false;
    row_ = row;
    type_ = c.selection.typno;
    c.zones.bufstart = c.zones.devstart = row->first;
    c.zones.bufend = c.zones.devend = row->end - 1;
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  void menu_state(shell::MenuState& state) const override { state.type_class = type_; }
  std::optional<hc711::TypeRow> row() const { return row_; }
  int type() const { return type_; }

 private:
  device::TypeTables<hc711::TypeRow> tables_;
  std::optional<hc711::TypeRow> row_;
  int type_ = 0;
};

class Hc711Family final : public SetupFamily<Hc711Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    program_ = &p;
    auto row = [this] { return hc711::type_row(type()); };
    auto zone = [&p] { return hc711::Zone{p.zones().devstart, p.zones().devend}; };
    auto module = std::make_unique<hc711::Hc711Module>(*p.port(), row, zone, p.buffers().main, p.buffers().second);
    module->set_command([this](std::uint16_t key) { return command(key); });
    module_ = module.get();
    screens_.emplace(Hc711Screens{*module_, p.buffers().main, p.buffers().second, [this] { return type(); },
                                  [this](std::optional<int> t) { switch_type(t); }});
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc11_bootstrap_part(description);
    if (s.typno < 0 || s.typno >= hc711::kTypeCount) return nullptr;
    return sim::chips::make_hc11_bootstrap_part(kParts[std::size_t(s.typno)]);
  }
  // Every type's part: the 68HC11 EEPROM types' names give no model's word.
  std::vector<std::string> model_words() const override { return {kParts.begin(), kParts.end()}; }

  std::optional<operations::ScreenSet> operation_screens() const override {
    const auto own = [this](void (*run)(operations::Desk&, const Hc711Screens&)) {
      return [this, run](operations::Desk& desk) {
        if (screens_) run(desk, *screens_);
      };
    };
    return operations::with_own_screens(hc11_screens::boot_screens(hc11_screens::BootScreens::Hc711),
                                        {{operations::Screen::Auto, own(auto_run)},
                                         {operations::Screen::Display, own(display_device)},
                                         {operations::Screen::Compare, own(compare_device)}});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { fit_zone_panels(program, desk); }

 private:
  int type() const { return override_ ? *override_ : setup_ ? setup_->type() : 0; }

  // O for the EPROM types of a part with EEPROM, G for every type but 1.
  bool command(std::uint16_t key) {
    if (!screens_) return false;
    if (key == 'O' && combined_type(type())) {
      program_all(own_desk(), *screens_);
    } else if (key == 'G' && type() != 1) {
      config_menu(own_desk(), *screens_);
    } else {
      return false;
    }
    return true;
  }

  // The module and the zones on another type, or back on the selected one.
  void switch_type(std::optional<int> t) {
    override_ = t;
    if (const std::optional<hc711::TypeRow> row = hc711::type_row(type())) {
      shell::ZoneGlobals& z = program_->zones();
      z.bufstart = z.devstart = row->first;
      z.bufend = z.devend = row->end - 1;
    }
  }

  operations::Desk& own_desk() {
    if (!desk_) desk_ = hc11_screens::own_desk(*program_, *module_, [this] { return type(); });
    return *desk_;
  }

  shell::Program* program_ = nullptr;
  hc711::Hc711Module* module_ = nullptr;
  std::optional<int> override_;  // the combined sequence's EEPROM type
  std::unique_ptr<operations::Desk> desk_;
  std::optional<Hc711Screens> screens_;  // made with the module
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Hc711Family>(); }

}  // namespace programs::hc711_mcu
