// cop87l-mcu: the National table, the COP87L three-line module, a blank part of the
// selected type in the simulated socket, the operation screens with the size read, key O
// (the memory size read) and the Internal Use menu (X, z).
#include <cctype>
#include <cstdio>

#include "cop8/cop87l.hpp"
#include "cop8/internal_use.hpp"
#include "cop8_family/operation_screens.hpp"
#include "device/row_rules.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/cop87l.hpp"

namespace programs::cop87l_mcu {
namespace {

class Cop87lSetup final : public shell::TypeSetup {
 public:
  Cop87lSetup() : tables_(cop8::cop87l_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<cop8::Cop87lRow> kRules[] = {
        {"no EPROM or no adaptor", [](const cop8::Cop87lRow& r) { return r.size > 0 && r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<cop8::Cop87lRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const cop8::Cop87lRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    row_ = row;
    c.zones.bufstart = c.zones.devstart = 0;
    c.zones.bufend = c.zones.devend = row->size - 1;
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  const cop8::Cop87lRow* row() const { return row_; }
  const device::TypeTables<cop8::Cop87lRow>& typed_tables() const { return tables_; }

 private:
  device::TypeTables<cop8::Cop87lRow> tables_;
  const cop8::Cop87lRow* row_ = nullptr;
};

// The part's model name: "cop87l80" or "cop87l88" from the type's name.
std::string model_of(const cop8::Cop87lRow& row) {
  std::string model;
  for (const char* c = row.name; *c && model.size() < 8; ++c) model += char(std::tolower(static_cast<unsigned char>(*c)));
  return model;
}

void redraw_panels(shell::Program& p) {
  p.device_selection().stat_zone();
  p.target_zone().target_zone(1, p.zones(), p.buffers().main);
}

// readsize_manu: the part's memory size read and made the zone's end.
void readsize_manu(shell::Program& program, cop8::Cop87lModule& module) {
  console::Console& con = program.console();
  constexpr std::uint8_t kWindow = 0x3F, kBlink = 0xBF, kError = 0x4F, kHighlight = 0x1F;
  con.window(11, 40, 23, 79);
  con.drawbox(11, 40, 23, 79, 0, " READ DEVICE EPROM SIZE:");
  con.clear_area(12, 41, 22, 78);
  con.put_color(12, 41, 22, 78, kWindow);
  for (;;) {
    con.clear_area(12, 41, 12, 78);
    con.attrib(12, 41, "Ready to read (Y/<CR>)?", kWindow);
    con.locate(12, 65);
    const std::uint16_t key = std::uint16_t(module.buttonhit() & 0xFF);
    if (key == '\r' || key == '\n' || key == 0x1B) break;
    if (key != 'Y' && key != 'y') continue;
    con.clear_area(13, 41, 22, 78);
    if (module.check_pac() != 0) {
      con.attrib(13, 41, "The PAC inserted is not correct !", kError);
      con.errbeep();
      continue;
    }
    con.attrib(13, 41, "Reading now...", kBlink);
    const std::uint32_t size = module.read_memsize();
    con.attrib(13, 41, "Reading now...", kWindow);
    con.attrib(14, 41, "Read ok", kWindow);
    con.machine().stdout_put('\a');
    module.ledon();
    char text[32];
    std::snprintf(text, sizeof text, "EPROM SIZE : %d K", int(size / 1024));
    con.attrib(16, 41, text, kHighlight);
    program.zones().devend = program.zones().bufend = size - 1;
    redraw_panels(program);
  }
  con.clscrn(11, 40, 23, 79);
}

class Cop87lFamily final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return [] { return std::make_unique<Cop87lSetup>(); }; }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Cop87lSetup>();
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    cop8::Cop87lInputs in;
    in.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return cop8::Cop87lZone{z.bufstart, z.bufend, z.devstart, z.devend};
    };
    in.type = [this] { return setup_ ? setup_->row() : nullptr; };
    in.set_device_end = [&p](std::uint32_t end) { p.zones().bufend = p.zones().devend = end; };
    auto module = std::make_unique<cop8::Cop87lModule>(*p.port(), p.console(), std::move(in), p.buffers().main);
    module_ = module.get();
    return module;
  }

  std::vector<std::string> model_words() const override {
    const device::TypeTables<cop8::Cop87lRow> tables = cop8::cop87l_tables();
    std::vector<std::string> words;
    for (int m = 0; m < tables.maker_count(); ++m)
      for (int t = 0; t < tables.type_count(m); ++t)
        if (const cop8::Cop87lRow* row = tables.row(m, t)) words.push_back(model_of(*row));
    return words;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_cop87l_chip(description);
    const cop8::Cop87lRow* row = setup_ ? setup_->typed_tables().row(s.mfgno, s.typno) : nullptr;
    return row ? sim::chips::make_cop87l_chip(model_of(*row)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::mcu_set({cop8_family::add_cop87l_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_zone_panels(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) {
      if (module_) readsize_manu(p, *module_);
    });
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program& p) {
      if (!module_) return;
      cop8::InternalUse menu;
      menu.display_label = "<2> Display COP 87LXX ID";
      menu.id_check = [this] { return module_->id_check(); };
      menu.set_id_check = [this](bool on) { module_->set_id_check(on); };
      menu.display_id = [this] { module_->show_id_cop87l(); };
      cop8::internal_manu(p.console(), menu);
    });
  }

 private:
  Cop87lSetup* setup_ = nullptr;           // the run's, made when the family is bound
  cop8::Cop87lModule* module_ = nullptr;   // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Cop87lFamily>(); }

}  // namespace programs::cop87l_mcu
