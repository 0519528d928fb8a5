#include <vector>

#include "eps464/module.hpp"
#include "eps464_family/family.hpp"
#include "eps464_family/service_menus.hpp"
#include "id_menus/id_menus.hpp"
#include "max5000_family/pof_bindings.hpp"
#include "programs/family_frame.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/cpld-pof/eps464.hpp"
#include "max5000_family/operation_screens.hpp"

namespace eps464_family {
namespace {

struct MenuRow {
  const char* name;
};

// The run's switches the main menu shows.
struct MenuView {
  const max5000::DriverSwitches* switches = nullptr;
};

// One maker with its one type; a selection lays the type's empty image.
class PofImageSetup final : public shell::TypeSetup {
 public:
  explicit PofImageSetup(MenuView view)
      : rows_{{eps464::eps464_type().name.data()}, {nullptr}},
        makers_{{{.name = "ALTERA", .types = rows_}}},
        tables_(device::TypeTables<MenuRow>::counted(makers_, 1)),
        view_(view) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [](int maker, int typno) {
      const auto type = eps464::device_type(maker, typno);
      return type ? eps464::type_faults(*type) : std::vector<std::string>{"no record"};
    });
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const auto type = eps464::device_type(c.selection.mfgno, c.selection.typno);
    if (!type) return false;
    if (c.buffer) {
      max5000::lay_empty_image(eps464::packet_layout(*type), type->name, *c.buffer);
      const auto sums = pof_image::pof_checksums(*c.buffer, max5000::image_form(), type->name);
      c.zones.bufstart = c.zones.devstart = 0;
      c.zones.bufend = c.zones.devend = sums.end;
    }
    return true;
  }
  std::string adaptor_name() const override { return std::string(eps464::eps464_type().adaptor); }
  void menu_state(shell::MenuState& state) const override {
    if (!view_.switches) return;
    state.device_switch = view_.switches->check_id_off;
    state.device_note = id_menus::vmarg_note(view_.switches->vmarg_default, view_.switches->vmarg_code);
  }

 private:
  std::vector<MenuRow> rows_;
  std::array<device::MakerEntry<MenuRow>, 1> makers_;
  device::TypeTables<MenuRow> tables_;
  MenuView view_;
};

class Eps464Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<PofImageSetup>(MenuView{}); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    return std::make_unique<PofImageSetup>(MenuView{&switches_});
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<eps464::Eps464Module>(*p.port(), p.buffers().main, p.buffers().second);
    max5000_family::follow_program(*module, p);
    module->service_key = [this, &p](std::uint16_t key) { return service_key(p, key); };
    module_ = module.get();
    module_->switches = switches_;
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (description.empty()) return eps464::device_type(s.mfgno, s.typno) ? sim::chips::make_eps464_chip("eps464") : nullptr;
    return sim::chips::make_eps464_chip(description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::pof_set({max5000_family::add_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    max5000_family::fit_pof_desk(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    max5000_family::bind_pof_image_screens(
        program, {[this] { return module_ != nullptr; }, [this] { return module_->pof_checksums(); },
                  [this] { return module_->data_checksum(); }, [this](std::span<const std::uint8_t> file) { return module_->load(file); }});
  }

 private:
  bool service_key(shell::Program& p, std::uint16_t key) {
    if (!module_) return false;
    if (!max5000_family::switch_key(module_->switches, key) && !run_service_menu(p, *module_, key)) return false;
    switches_ = module_->switches;
    return true;
  }

  max5000::DriverSwitches switches_;          // what the main menu shows
  eps464::Eps464Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> eps464_family() { return std::make_unique<Eps464Family>(); }

}  // namespace eps464_family
