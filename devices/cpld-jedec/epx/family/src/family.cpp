#include "epx/jedec.hpp"
#include "epx/module.hpp"
#include "epx/types.hpp"
#include "epx_family/family.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/epx.hpp"
#include "epld_family/screens.hpp"

namespace epx_family {
namespace {

namespace jedec = formats::jedec;

// The classic EPLD prompt frames with the ERASE screen: the erase, " Erase  Ok" and the
// blank check after it; an erase that did not finish says so and ends there.
operations::ScreenSet screen_set() {
  using operations::Outcome;
  operations::ScreenSet set = epld_family::epld_screens("epx780-cpld");
  set.name = "EPX";
  // READ's failures from row 15; AUTO copies the map in before the blank check and
  // again before programming, not after the blank check; D lists the part as
  // ep1810-epld does.
  for (operations::ScreenEntry& e : set.screens) {
    if (e.screen == operations::Screen::Read) e.desc.steps.front().report.outcomes.back().row = 15;
    if (e.screen == operations::Screen::Auto) e.desc.steps.front().after.clear();
    if (e.screen != operations::Screen::Display) continue;
    e.listing.fuse_line = "L%05u ";
    e.listing.wrap_after = 70;
    e.listing.continuation = "       ";
    e.listing.read_error_code = epx::kWrongDevice;
    e.listing.pause_before_ms = 1000;
    e.listing.read_error = " Device error & can't display device content ! ";
  }
  for (operations::ScreenEntry& e : set.screens) {
    if (e.screen != operations::Screen::Program) continue;
    operations::ScreenEntry erase = e;
    erase.screen = operations::Screen::Erase;
    erase.desc.title = "  ERASE :  ";
    erase.desc.prompt_op = -1;
    erase.desc.prompt = "Ready to Erase (Y/<CR>)?";
    operations::Step wipe = e.desc.steps.front();
    wipe.text = {"Erase array fuses now... ", "Erase array fuses now..."};
    wipe.op = device::Op::Erase;
    wipe.before.clear();
    Outcome failed = operations::any_failure("");
    failed.device_report = true;
    wipe.report.outcomes = {operations::ok_text(" Erase  Ok"), failed};
    operations::Step blank = wipe;
    blank.row = 14;
    blank.text = {"Blank array fuses now... ", "Blank array fuses now..."};
    blank.op = device::Op::Blank;
    blank.before = {device::Op::ToWork};
    blank.report.outcomes = {operations::ok_text("  Ok"), failed};
    erase.desc.steps = {wipe, blank};
    set.screens.push_back(erase);
    break;
  }
  return set;
}

// The zone is the type's fuse total; the adaptor of its row.
class EpxSetup final : public shell::TypeSetup {
 public:
  explicit EpxSetup(std::function<void()> chosen) : tables_(epx::type_tables()), chosen_(std::move(chosen)) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return epx::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    const epx::EpxTypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    adaptor_ = row->adaptor;
    shell::zone_from_type(c.zones, epx::geometry(row->class_).total());
    if (chosen_) chosen_();
    return true;
  }
  std::string adaptor_name() const override { return epx::adaptor_name(adaptor_); }

 private:
  device::TypeTables<epx::EpxTypeRow> tables_;
  std::function<void()> chosen_;
  int adaptor_ = 0;
};

// The simulated part of a type: by its class, the 132-pin packages their own.
const char* model_of(const device::Selection& s) {
  const epx::EpxTypeRow* row = epx::type_tables().row(s.mfgno, s.typno);
  if (!row) return nullptr;
  switch (row->class_) {
    case epx::Class::Fx780: return s.typno == 9 ? "epx780q" : "epx780";
    case epx::Class::Fx740Pl44: return "epx740";
    case epx::Class::Fx740Pl68: return "epx740-68";
    default: return s.typno == 11 ? "epx880q" : "epx880";
  }
}

epx::Class class_of(shell::Program& p) {
  const epx::EpxTypeRow* row = epx::type_tables().row(p.selection().mfgno, p.selection().typno);
  return row ? row->class_ : epx::Class::Fx780;
}

class EpxFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [this] { return std::make_unique<EpxSetup>([this] {
      if (module_) module_->type_selected();
    }); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<epx::EpxModule>(
        epx::EpxContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_epx(description, error);
    const char* model = model_of(s);
    return model ? sim::chips::blank_epx(*sim::chips::epx_kind(model)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return screen_set(); }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel, and the device display's view of the work buffer: each CFB's
  // product terms (ESC ends that CFB's) and its macro-cell and CFB architecture fuses,
  // then the USE region.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.fuse_map = [&program] {
      const epx::Geometry g = epx::geometry(class_of(program));
      operations::FuseMapView view;
      for (int c = 0; c < g.cfbs; ++c) {
        const std::uint32_t base = epx::kCfbFuses * std::uint32_t(c);
        view.blocks.push_back({base, epx::kInputs, epx::kTerms,
                               {{base + epx::kMacroFirst, epx::kMacroFuses}, {base + epx::kCfbArchFirst, epx::kCfbArchFuses}}});
      }
      view.sections.push_back({g.use_first(), g.use_count()});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    return epx::fuse_geometry(epx::geometry(class_of(program)));
  }
  jedec::BodyWriter body_writer() override { return epx::body_writer(); }

  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [&program](shell::ZoneLimits& limits) {
      const epx::Geometry g = epx::geometry(class_of(program));
      limits.fuse_count = g.total();
      // The type row's words: terms, inputs, the file-only line, macro-cell and CFB
      // architecture fuses, USE fuses, the 2-fuse line, CFBs.
      limits.geometry = {epx::kTerms, epx::kInputs, 75, epx::kMacroFuses, epx::kCfbArchFuses, g.use_count(), 2,
                         std::uint32_t(g.cfbs)};
    };
    programs::bind_bounded_jedec_files(program, [&program] { return epx::geometry(class_of(program)).total(); });
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program&) {
      if (module_) module_->internal_menu();
    });
    program.set_menu(shell::MenuAction::Edit, [this](shell::Program&) {
      if (module_) module_->fuse_menu();
    });
  }

 private:
  epx::EpxModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> epx_family() { return std::make_unique<EpxFamily>(); }

}  // namespace epx_family
