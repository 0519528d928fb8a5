#include "cy7c361_family/family.hpp"

#include <algorithm>

#include "cy7c361/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/menu_presets.hpp"
#include "sim/chips/cpld-jedec/cy7c361.hpp"
#include "device/row_rules.hpp"

namespace cy7c361_family {
namespace {

namespace jedec = formats::jedec;
using cy7c361::kFuses;

class Cy361Setup final : public shell::TypeSetup {
 public:
  Cy361Setup() : tables_(cy7c361::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = cy7c361::TypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"an input or output array empty", [](const Row& r) { return r.input_columns > 0 && r.input_rows > 0 && r.output_columns > 0 && r.output_rows > 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.row(c.selection.mfgno, c.selection.typno)) return false;
    shell::zone_from_type(c.zones, kFuses);
    return true;
  }

 private:
  device::TypeTables<cy7c361::TypeRow> tables_;
};

class Cy361Family final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Cy361Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<cy7c361::Cy361Module>(*p.port(), p.console(), p.buffers().main, p.buffers().second);
    module_ = module.get();
    return module;
  }

  // A blank part, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection&, std::string_view description,
                                                 std::string& error) override {
    return sim::chips::make_cy7c361_part(description.empty() ? "cy7c361" : description, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::fuse_map_set({operations::fuse_map_members::module_reported_screens});
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel; the device display's view of the work copy: the input array
  // by rows, then the output rows and the architecture rows.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.fuse_map = [&program] {
      operations::FuseMapView view;
      view.row_length = cy7c361::kInputColumns;
      view.rows = cy7c361::kInputRows;
      view.blocks.push_back({cy7c361::kOutputStart, cy7c361::kOutputColumns, cy7c361::kOutputRows, {}});
      view.blocks.push_back(
          {cy7c361::kArchStart, cy7c361::kArchWidth, cy7c361::kArchFuses / cy7c361::kArchWidth, {}});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  jedec::FuseGeometry geometry(shell::Program&) const override {
    jedec::FuseGeometry f;
    f.type_name = "CY7C361";
    f.fuse_count = kFuses;
    f.row_length = cy7c361::kInputColumns;
    f.row_count = cy7c361::kInputRows;
    for (int r = 0; r < cy7c361::kOutputRows; ++r)
      f.groups.push_back({cy7c361::kOutputStart + std::uint32_t(r * cy7c361::kOutputColumns), std::uint64_t(cy7c361::kOutputColumns)});
    for (int r = 0; r < cy7c361::kArchFuses / cy7c361::kArchWidth; ++r)
      f.groups.push_back({cy7c361::kArchStart + std::uint32_t(r * cy7c361::kArchWidth), std::uint64_t(cy7c361::kArchWidth)});
    return f;
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }

  void add_editors(shell::Program&, console::fuse::EditorHooks& hooks) override {
    if (module_) module_->add_editors(hooks);
  }

  void bind_own_screens(shell::Program& program) override {
    // The checksum's words: the input array, then the output array and the
    // architecture fuses as sections, so that it covers every fuse of the file.
    static_assert(cy7c361::kInputColumns * cy7c361::kInputRows + cy7c361::kOutputColumns * cy7c361::kOutputRows +
                      cy7c361::kArchFuses == int(kFuses));
    program.target_zone().type_facts = [](shell::ZoneLimits& limits) {
      limits.fuse_count = kFuses;
      limits.geometry = {std::uint32_t(cy7c361::kInputColumns), std::uint32_t(cy7c361::kInputRows),
                         std::uint32_t(cy7c361::kOutputColumns * cy7c361::kOutputRows),
                         std::uint32_t(cy7c361::kArchFuses)};
    };
    programs::bind_bounded_jedec_files(program, [] { return std::uint64_t(kFuses); });
  }

 private:
  cy7c361::Cy361Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> cy7c361_family() { return std::make_unique<Cy361Family>(); }

// The JEDEC PLD menu without its type, maker and erase lines.
shell::ProgramProfile cy7c361_profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("cy7c361-pld");
  p.menu = shell::fuse_link_menu();
  std::erase_if(p.menu.lines, [](const shell::MenuLine& l) { return l.text.starts_with("T. Type select"); });
  p.menu.keys = shell::common_keys("12347BDPARVSQ");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(7168, 7168, shell::BlankFill::FuseIntact, shell::BlankFill::FuseIntact);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(7168);
  p.jedec->line_ends = formats::jedec::LineEnds::Lf;
  return p;
}

}  // namespace cy7c361_family
