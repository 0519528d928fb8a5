#include <algorithm>

#include "console/load_screen.hpp"
#include "cpld_kit/jedec_layout.hpp"
#include "platform/files.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/save_menu.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "xc9500/image.hpp"
#include "xc9500/module.hpp"
#include "xc9500_family/family.hpp"
#include "xc9500_family/screens.hpp"
#include "device/row_rules.hpp"

namespace xc9500_family {
namespace {

namespace jedec = formats::jedec;
using xc9500::Xc9500TypeRow;

// feedstat_jed: the zone is the selected type's image; the adaptor of its row.
class Xc9500Setup final : public shell::TypeSetup {
 public:
  Xc9500Setup() : tables_(xc9500::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = Xc9500TypeRow;
    const device::IndexRule<Row> indices[] = {
        {"adaptor", [](const Row& r) -> unsigned { return r.adaptor; }, xc9500::adaptor_names().size()},
    };
    static constexpr device::RowRule<Row> kRules[] = {
        {"image smaller than its fuses", [](const Row& r) { return r.fuses > 0 && r.size >= (r.fuses + 7) / 8; }},
    };
    return device::row_faults<Row>(tables_, indices, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    row_ = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row_) return false;
    shell::zone_from_type(c.zones, row_->size);
    return true;
  }
  std::string adaptor_name() const override {
    const auto names = xc9500::adaptor_names();
    return row_ && row_->adaptor < names.size() ? names[row_->adaptor] : "";
  }

 private:
  device::TypeTables<Xc9500TypeRow> tables_;
  const Xc9500TypeRow* row_ = nullptr;
};

sim::chips::Xc9500Kind kind_of(xc9500::DeviceClass c) {
  switch (c) {
    case xc9500::DeviceClass::Xc9536: return sim::chips::Xc9500Kind::Xc9536;
    case xc9500::DeviceClass::Xc9572: return sim::chips::Xc9500Kind::Xc9572;
    case xc9500::DeviceClass::Xc95108: return sim::chips::Xc9500Kind::Xc95108;
  }
  return sim::chips::Xc9500Kind::Xc9572;
}

class Xc9500Family final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Xc9500Setup>(); };
  }

  // At start both buffers hold 00h and the image its fixed bits: every fuse blown.
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<xc9500::Xc9500Module>(xc9500::Xc9500Context{
        *p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.buffers().main.fill(0x00);
    p.buffers().second.fill(0x00);
    module_->set_fixed_fuses(0);
    p.target_zone().limits().device_sum = [this] { return module_->fuse_checksum(); };
    return module;
  }

  // A blank part of the selected type's class, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (description.empty()) return sim::chips::blank_xc9500(kind_of(xc9500::class_of(s.typno)));
    return sim::chips::make_xc9500(description, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return xc9500_screens();
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    jedec::FuseGeometry g;
    if (module_) {
      g.type_name = module_->row().name;
      g.fuse_count = module_->fuse_count();
    }
    return g;
  }
  jedec::BodyWriter body_writer() override { return cpld_kit::body_writer(xc9500::jedec_layout()); }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::Auto, [this](shell::Program&) {
      if (module_) module_->auto_manu();
    });
    program.set_menu(shell::MenuAction::Security, [this](shell::Program&) {
      if (module_) module_->security_manu();
    });
    program.set_menu(shell::MenuAction::Edit, [this](shell::Program& p) {
      if (!module_) return;
      module_->fuse_edit();
      p.target_zone().target_zone(1, p.zones(), p.buffers().main);
    });
    programs::bind_module_jedec_files<xc9500::Xc9500Module>(program, module_,
                                              [](xc9500::Xc9500Module& m) {
                                                return m.image_size() - 1;
                                              });
  }

 private:
  xc9500::Xc9500Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> xc9500_family() { return std::make_unique<Xc9500Family>(); }

}  // namespace xc9500_family
