#include "atv/module_5000.hpp"
#include "atv_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/atv5000.hpp"
#include "atv_family/operation_screens.hpp"

namespace atv_family {
namespace {

// The zone is the packed bytes of the type's layout.
class Atv5000Setup final : public shell::TypeSetup {
 public:
  Atv5000Setup() : tables_(atv::atv5000_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return atv::atv5000_row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.row(c.selection.mfgno, c.selection.typno)) return false;
    shell::zone_from_type(c.zones, (atv::layout_5000(atv::fixed_layout(c.selection.mfgno, c.selection.typno)).fuses + 7) / 8);
    return true;
  }

 private:
  device::TypeTables<atv::Atv5000TypeRow> tables_;
};

class Atv5000Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Atv5000Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<atv::Atv5000Module>(
        atv::AtvContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type's layout, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_atv5000(description, error);
    sim::chips::Atv5000Part part;
    if (atv::fixed_layout(s.mfgno, s.typno)) part.kind = sim::chips::Atv5000Kind::FixedLayout;
    return std::make_unique<sim::chips::Atv5000Chip>(part);
  }

  // The shared PLV screens, the READ window under this program's own title.
  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set = operations::pof_set({add_screens});
    if (set)
      for (operations::ScreenEntry& e : set->screens)
        if (e.screen == operations::Screen::Read) e.desc.title = " READ data from device :";
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::Security, [this](shell::Program&) {
      if (module_) module_->security_screen(atv::SecurityScreen::FuseBlow);
    });
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<atv::Atv5000Module>(program, module_, [](atv::Atv5000Module& m) {
      return (m.layout().fuses + 7) / 8 - 1;
    });
  }

 private:
  atv::Atv5000Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> plv5000_family() { return std::make_unique<Atv5000Family>(); }

}  // namespace atv_family
