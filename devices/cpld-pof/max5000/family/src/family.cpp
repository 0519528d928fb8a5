#include <array>
#include <vector>

#include "id_menus/id_menus.hpp"
#include "max5000/module.hpp"
#include "max5000_family/family.hpp"
#include "max5000_family/pof_bindings.hpp"
#include "max5000_family/service_menus.hpp"
#include "programs/family_frame.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/cpld-pof/max5000.hpp"
#include "sim/chips/cpld-pof/max5000_command.hpp"
#include "max5000_family/operation_screens.hpp"

namespace max5000_family {
namespace {

using max5000::Maker;

// The part a fresh socket holds for the selected type: the part of its class.
const char* blank_part(int maker, int typno) {
  const auto type = (maker == 0 || maker == 1) ? max5000::device_type(Maker(maker), typno) : std::nullopt;
  if (!type) return "-";
  static constexpr std::array<const char*, max5000::kClassCount> kByClass{
      "epm5016", "epm5032", "epm5064", "epm5128", "epm5192", "epm5130l", "epm5130p", "epm5128a", "epm5192a"};
  if (type->devclass == 7 && maker == 1) return "cy7c342b";
  return kByClass[std::size_t(type->devclass)];
}

// The type menu's rows: the names of each maker's records.
struct MenuRow {
  const char* name;
};
std::vector<MenuRow> menu_rows(Maker maker) {
  std::vector<MenuRow> rows;
  for (const max5000::DeviceTypeEntry& t : max5000::type_table(maker)) rows.push_back({t.name.data()});
  rows.push_back({nullptr});
  return rows;
}

// The run's switches the main menu shows.
struct MenuView {
  const max5000::DriverSwitches* switches = nullptr;
};

class PofImageSetup final : public shell::TypeSetup {
 public:
  PofImageSetup(int cooperation, MenuView view)
      : altera_(menu_rows(Maker::Altera)),
        cypress_(menu_rows(Maker::Cypress)),
        makers_{{{.name = "ALTERA", .types = altera_}, {.name = "CYPRESS", .types = cypress_}}},
        tables_(device::TypeTables<MenuRow>::counted(makers_, 2)),
        cooperation_(cooperation),
        view_(view) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [](int maker, int typno) {
      const auto type = max5000::device_type(Maker(maker), typno);
      return type ? max5000::type_faults(*type) : std::vector<std::string>{"no record"};
    });
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const auto type = (c.selection.mfgno == 0 || c.selection.mfgno == 1)
                          ? max5000::device_type(Maker(c.selection.mfgno), c.selection.typno)
                          : std::nullopt;
    if (!type) return false;
    maker_ = Maker(c.selection.mfgno);
    type_ = *type;
    if (c.buffer) {
      const std::string name = max5000::pof_name(maker_, type_);
      max5000::lay_empty_image(type_, name, *c.buffer);
      const auto sums = pof_image::pof_checksums(*c.buffer, max5000::image_form(), name);
      c.zones.bufstart = c.zones.devstart = 0;
      c.zones.bufend = c.zones.devend = sums.end;
    }
    return true;
  }
  std::string adaptor_name() const override { return std::string(max5000::adaptor_shown(type_, cooperation_)); }
  void menu_state(shell::MenuState& state) const override {
    if (!view_.switches) return;
    state.device_switch = view_.switches->check_id_off;
    state.device_note = id_menus::vmarg_note(view_.switches->vmarg_default, view_.switches->vmarg_code);
  }

 private:
  std::vector<MenuRow> altera_, cypress_;
  std::array<device::MakerEntry<MenuRow>, 2> makers_;
  device::TypeTables<MenuRow> tables_;
  int cooperation_;
  MenuView view_;
  Maker maker_ = Maker::Altera;
  max5000::DeviceTypeEntry type_ = max5000::type_table(Maker::Altera).front();
};

class Max5000Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<PofImageSetup>(1, MenuView{}); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    return std::make_unique<PofImageSetup>(cooperation_, MenuView{&switches_});
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    cooperation_ = p.port()->edition.Cooperation;
    auto module = std::make_unique<max5000::Max5000Module>(*p.port(), p.buffers().main, p.buffers().second);
    follow_program(*module, p);
    module->service_key = [this, &p](std::uint16_t key) { return service_key(p, key); };
    module->console = &p.console();
    module_ = module.get();
    module_->switches = switches_;
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    const std::string_view name = description.empty() ? blank_part(s.mfgno, s.typno) : description;
    if (auto cell_part = sim::chips::make_max5000_chip(name)) return cell_part;
    return sim::chips::make_max5000_command_chip(name);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::pof_set({max5000_family::add_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { fit_pof_desk(program, desk); }

  void bind_own_screens(shell::Program& program) override {
    bind_pof_image_screens(
        program, {[this] { return module_ != nullptr; }, [this] { return module_->pof_checksums(); },
                  [this, &program] {
                    return module_->type() ? max5000::data_checksum(program.buffers().main, *module_->type()) : 0;
                  },
                  [this](std::span<const std::uint8_t> file) { return module_->load(file); }});
  }

 private:
  bool service_key(shell::Program& p, std::uint16_t key) {
    if (!module_) return false;
    if (!switch_key(module_->switches, key) && !run_service_menu(p, *module_, key)) return false;
    switches_ = module_->switches;
    return true;
  }

  int cooperation_ = 1;
  max5000::DriverSwitches switches_;      // what the main menu shows
  max5000::Max5000Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> max5000_family() { return std::make_unique<Max5000Family>(); }

}  // namespace max5000_family
