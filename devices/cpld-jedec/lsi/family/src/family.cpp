#include "lsi_family/family.hpp"

#include <cctype>

#include "lsi/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/menu_presets.hpp"
#include "sim/chips/cpld-jedec/isp_lsi.hpp"
#include "lsi/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"
#include "device/row_rules.hpp"

namespace lsi_family {
namespace {

class LsiSetup final : public shell::TypeSetup {
 public:
  explicit LsiSetup(const lsi::LsiProgram& program) : tables_(lsi::type_tables(program)) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = lsi::LsiTypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"a half row or the rows empty", [](const Row& r) { return r.high > 0 && r.low > 0 && r.rows > 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override { return tables_.valid(c.selection.mfgno, c.selection.typno); }

 private:
  device::TypeTables<lsi::LsiTypeRow> tables_;
};

class LsiFamily final : public programs::Family {
 public:
  explicit LsiFamily(const lsi::LsiProgram& program) : program_(program) {}

  shell::TypeSetupFactory type_setup() const override {
    // Made apart from this family object: the program's row is static.
    return [program = &program_] { return std::make_unique<LsiSetup>(*program); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<lsi::LsiModule>(
        lsi::LsiContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection(), program_});
    module_ = module.get();
    p.target_zone().type_facts = [this](shell::ZoneLimits& limits) {
      limits.fuse_count = lsi::geometry(lsi::type_row(program_, limits.type)).fuses();
    };
    return module;
  }

  // A blank part of the selected type on the pair's adaptor.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    const std::string name =
        description.empty() ? part_model(lsi::type_row(program_, s.typno).name) : std::string(description);
    return sim::chips::make_isp(name, sim::chips::kIspPairWiring, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::fuse_map_set({operations::fuse_map_members::op_result_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<lsi::LsiModule>(program, module_,
                                                      [](lsi::LsiModule& m) { return m.last_address(); });
  }

 private:
  const lsi::LsiProgram& program_;
  lsi::LsiModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::string part_model(std::string_view type_name) {
  std::string name;
  for (char c : type_name) name += char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

shell::ProgramProfile lsi_profile(std::string_view deliverable) {
  shell::ProgramProfile p = shell::small_jedec_profile(std::string(deliverable));
  p.menu = shell::pld_gang_menu("A. Auto(B&P&V&S)");
  p.menu.redraw_after = "1247DT";
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.browser = console::silent_tail_header_browser();
  p.port = lsi::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::BiosSingleMono;
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::fuse_map_load_form();
  p.screen.banner = shell::fixed_banner("ADAPTOR: -{name}  {version}\n");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

std::unique_ptr<programs::Family> lsi_family(std::string_view deliverable) {
  const lsi::LsiProgram* program = lsi::lsi_program(deliverable);
  if (!program) return nullptr;
  return std::make_unique<LsiFamily>(*program);
}

}  // namespace lsi_family
