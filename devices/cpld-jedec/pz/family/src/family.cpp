#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "pz_family/family.hpp"
#include "sim/chips/cpld-jedec/pz.hpp"

namespace pz_family {
namespace {

// The zone is the packed bytes of the type's fuses; the adaptor by the row; the menu's
// lines and keys follow the device class.
class PzSetup final : public shell::TypeSetup {
 public:
  PzSetup() : tables_(pz::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& c) override {
    const int type = c.selection.typno;
    if (!tables_.row(c.selection.mfgno, type)) return false;
    type_ = type;
    shell::zone_from_type(c.zones, (pz::jedec_fuses(pz::type_row(type)) + 7) / 8);
    return true;
  }
  std::string adaptor_name() const override { return pz::type_row(type_).adaptor; }
  std::vector<std::string> row_faults() const override { return pz::row_faults(tables_); }
  void menu_state(shell::MenuState& state) const override { state.type_class = pz::type_row(type_).device_class; }

 private:
  device::TypeTables<pz::PzTypeRow> tables_;
  int type_ = 0;
};

void type_facts(shell::ZoneLimits& limits) {
  const pz::PzTypeRow& row = pz::type_row(limits.type);
  limits.kind = row.device_class;
  limits.fuse_count = pz::jedec_fuses(row);
}

// The blank part of a class, by the name its DEVPROG_SIM_CHIP description takes.
const char* part_name(int device_class) {
  switch (device_class) {
    case 0: return "pz3032";
    case 1: return "pz3064";
    default: return "pz3128";
  }
}

class PzFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<PzSetup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<pz::PzModule>(
        pz::PzContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.target_zone().type_facts = type_facts;
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_pz(description, error);
    return sim::chips::make_pz(part_name(pz::type_row(s.typno).device_class), error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return pz_screens([this] { return module_; });
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<pz::PzModule>(program, module_,
                                                    [](pz::PzModule& m) { return m.last_address(); });
  }

 private:
  pz::PzModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> pz_family() { return std::make_unique<PzFamily>(); }

}  // namespace pz_family
