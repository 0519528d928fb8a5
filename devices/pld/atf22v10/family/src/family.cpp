#include "atf22v10_family/family.hpp"

#include "atf22v10/editors.hpp"
#include "atf22v10/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/pld/isp_gal.hpp"
#include "atf22v10_family/screens.hpp"
#include "device/row_rules.hpp"

namespace atf22v10_family {
namespace {

namespace jedec = formats::jedec;
using atf22v10::Layout;

// The zone is the type's fuse count; the menu's class is the maker (E acts for LATTICE)
// and its switch the ISP type (S and the auto's security step for the ispGAL22V10).
class AtfSetup final : public shell::TypeSetup {
 public:
  AtfSetup() : tables_(atf22v10::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = atf22v10::TypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no array columns or rows", [](const Row& r) { return r.acols > 0 && r.arows > 0; }},
        {"no adaptor", [](const Row& r) { return r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const atf22v10::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    adaptor_ = row->adaptor;
    maker_ = c.selection.mfgno;
    isptype_ = atf22v10::isptype(c.selection);
    shell::zone_from_type(c.zones, atf22v10::selected_layout(c.selection).fuse_count);
    return true;
  }
  std::string adaptor_name() const override { return adaptor_; }
  void menu_state(shell::MenuState& state) const override {
    state.type_class = maker_;
    state.device_switch = isptype_ == atf22v10::kIspGal22v10;
  }

 private:
  device::TypeTables<atf22v10::TypeRow> tables_;
  std::string adaptor_;
  int maker_ = 0, isptype_ = 0;
};

class AtfFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<AtfSetup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<atf22v10::AtfModule>(
        atf22v10::AtfContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // A blank part of the ISP type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_isp_gal(description, error);
    return sim::chips::make_isp_gal(atf22v10::isptype(s) == atf22v10::kIspGds18 ? "ispgds18" : "ispgal22v10", error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return atf22v10_screens();
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.device_option = [&program] { return atf22v10::isptype(program.selection()); };
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    const Layout l = atf22v10::selected_layout(program.selection());
    jedec::FuseGeometry f;
    f.type_name = l.row.name;
    f.fuse_count = l.fuse_count;
    f.row_length = std::uint64_t(l.row.acols);
    f.row_count = std::uint64_t(l.row.arows);
    return f;
  }
  jedec::BodyWriter body_writer() override {
    return [this](std::string& out, const jedec::FuseImage& image, const jedec::FuseGeometry& g) {
      if (module_) cpld_kit::layout_body(out, image, g, atf22v10::jedec_layout(module_->layout()));
    };
  }

  void bind_own_screens(shell::Program& program) override {
    // The ATF16V8B mode types' fixed fuses go into the buffer whenever the sum is made.
    program.target_zone().type_facts = [&program](shell::ZoneLimits& limits) {
      const device::Selection& s = program.selection();
      console::Buffer& b = program.buffers().main;
      atf22v10::preset_v8_arch(b.bytes(0, b.BufferLength()), s.mfgno, s.typno);
      limits.fuse_count = atf22v10::selected_layout(s).fuse_count;
    };
    program.set_menu(shell::MenuAction::Edit, [this](shell::Program& p) {
      if (!module_) return;
      module_->fuse_manu();
      p.target_zone().target_zone(1, p.zones(), p.buffers().main);
    });
    program.set_menu(shell::MenuAction::DisplayBuffer, [this](shell::Program&) {
      if (module_) module_->display_buffer();
    });
    program.set_menu(shell::MenuAction::DisplayDevice, [this](shell::Program&) {
      if (module_) module_->display_device();
    });
    // The ATV750B's security fuse is never loaded blown.
    programs::bind_bounded_jedec_files(
        program, [&program] { return std::uint64_t(atf22v10::selected_layout(program.selection()).fuse_count); },
        [&program](std::span<std::uint8_t> map, console::FuseMapLoad& load) {
          const device::Selection& s = program.selection();
          const std::uint32_t fuse = atf22v10::kAtv750bSecurityFuse;
          if (s.mfgno != atf22v10::kAtmel || s.typno != atf22v10::kAtv750b || map.size() <= fuse || map[fuse] != '1')
            return;
          map[fuse] = '0';
          load.notes = {"Security Fuse (14394)      ", "         is changed to '0'."};
        });
  }

 private:
  atf22v10::AtfModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> atf22v10_family() { return std::make_unique<AtfFamily>(); }

}  // namespace atf22v10_family
