// cop8sa-mcu: the National table, the COP8SA frame module, a blank part of the selected
// type in the simulated socket, the operation screens with the device check, key E (the
// ECON and UES screens) and the Internal Use menu (X, z).
#include <cctype>

#include "cop8/cop8sa.hpp"
#include "cop8/econ_ues.hpp"
#include "cop8/internal_use.hpp"
#include "cop8_family/operation_screens.hpp"
#include "device/row_rules.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/cop8sa.hpp"

namespace programs::cop8sa_mcu {
namespace {

// The zone is the program memory, ECON and the UES bytes: 0 to the type's zone end.
class Cop8saSetup final : public shell::TypeSetup {
 public:
  Cop8saSetup() : tables_(cop8::cop8sa_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<cop8::Cop8saRow> kRules[] = {
        {"no EPROM or no adaptor", [](const cop8::Cop8saRow& r) { return r.size > 0 && r.adaptor && *r.adaptor; }},
        {"zone beyond FFFFh", [](const cop8::Cop8saRow& r) { return r.zone_end() <= 0xFFFF; }},
    };
    return device::rule_faults<cop8::Cop8saRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const cop8::Cop8saRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    row_ = row;
    c.zones.bufstart = c.zones.devstart = 0;
    c.zones.bufend = c.zones.devend = row->zone_end();
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  const cop8::Cop8saRow* row() const { return row_; }
  const device::TypeTables<cop8::Cop8saRow>& typed_tables() const { return tables_; }

 private:
  device::TypeTables<cop8::Cop8saRow> tables_;
  const cop8::Cop8saRow* row_ = nullptr;
};

// The part's model name: the type's name in lower case up to its package.
std::string model_of(const cop8::Cop8saRow& row) {
  std::string model;
  for (const char* c = row.name; *c && *c != '('; ++c) model += char(std::tolower(static_cast<unsigned char>(*c)));
  return model;
}

class Cop8saFamily final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return [] { return std::make_unique<Cop8saSetup>(); }; }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Cop8saSetup>();
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    cop8::Cop8saInputs in;
    in.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return cop8::Cop8saZone{z.bufstart, z.bufend, z.devstart};
    };
    in.type = [this] { return setup_ ? setup_->row() : nullptr; };
    in.set_zone_end = [&p](std::uint32_t end) { p.zones().bufend = p.zones().devend = end; };
    auto module = std::make_unique<cop8::Cop8saModule>(*p.port(), p.console(), std::move(in), p.buffers().main);
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_cop8sa_chip(description);
    const cop8::Cop8saRow* row = setup_ ? setup_->typed_tables().row(s.mfgno, s.typno) : nullptr;
    return row ? sim::chips::make_cop8sa_chip(model_of(*row)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::mcu_set({cop8_family::add_cop8sa_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_zone_panels(program, desk);
    // The ECON byte's security bit and bit 7 are not compared.
    desk.compare_mask = [this](std::uint32_t device_address) {
      return std::uint8_t(module_ && device_address == module_->econ_address() ? 0x5F : 0xFF);
    };
    // AUTO ends with the security step only for a buffer whose ECON has the security bit.
    desk.device_option = [this, &program] {
      return module_ && (program.buffers().main.ReadBuffer(module_->econ_address()) & 0x20) ? 1 : 0;
    };
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) {
      if (!module_) return;
      cop8::econ_ues_manu(*module_, [&p] {
        p.device_selection().stat_zone();
        p.target_zone().target_zone(1, p.zones(), p.buffers().main);
      });
    });
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program& p) {
      if (!module_) return;
      cop8::InternalUse menu;
      menu.display_label = "<2> Display COP8SAXXX ID";
      menu.id_check = [this] { return module_->id_check(); };
      menu.set_id_check = [this](bool on) { module_->set_id_check(on); };
      menu.display_id = [this] { module_->show_id_cop8sa(); };
      cop8::internal_manu(p.console(), menu);
    });
  }

 private:
  Cop8saSetup* setup_ = nullptr;          // the run's, made when the family is bound
  cop8::Cop8saModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Cop8saFamily>(); }

}  // namespace programs::cop8sa_mcu
