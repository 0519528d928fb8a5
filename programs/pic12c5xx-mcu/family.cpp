// pic12c5xx-mcu: the PIC12C508/509 tables and decoder, the module over the serial engine,
// a blank part of the selected type in the simulated socket, the operation screens, the
// PIC load screen, the configuration and ID menu and box, the zone's 12-bit checksum.
#include <cctype>

#include "config_menu.hpp"
#include "pic12c5xx/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/mcu/pic12c5xx.hpp"
#include "screens.hpp"

namespace programs::pic12c5xx_mcu {
namespace {

using pic12c5xx::ConfigImage;
using pic12c5xx::Working;

// The type decoder: working values, the default zone, the erased configuration and IDs.
class Pic12Setup final : public shell::TypeSetup {
 public:
  Pic12Setup() : tables_(pic12c5xx::tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return pic12c5xx::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    const pic12c5xx::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    const std::optional<Working> w = row ? pic12c5xx::decode(*row) : std::nullopt;
    if (!w) return false;
    working_ = *w;
    vpp_index_ = row->vpp_index, vcc_index_ = row->vcc_index;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = 0, z.devstart = 0;
    z.devend = w->last_word;
    z.bufend = 2 * w->last_word + 1;
    z.Sizes = w->last_word + 1;
    if (c.buffer) pic12c5xx::config_blank(image_, w->id_start(), *c.buffer);
    return true;
  }
  std::string field(std::string_view name) const override {
    if (name == "vpp") return pic12c5xx::kVppNames[vpp_index_];
    if (name == "vcp") return pic12c5xx::kVcpNames[vcc_index_];
    return {};
  }
  std::string adaptor_name() const override { return pic12c5xx::kAdaptorNames[working_.adaptor]; }
  void status_drawn(console::Console& console) override { show_id_config(console, image_); }

  const Working& working() const { return working_; }
  ConfigImage& image() { return image_; }

 private:
  device::TypeTables<pic12c5xx::TypeRow> tables_;
  ConfigImage image_;  // the configuration fields and IDs, from one type selection to the next
  Working working_;
  std::size_t vpp_index_ = 5, vcc_index_ = 5;
};

class Pic12Family final : public SetupFamily<Pic12Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    pic12c5xx::ModuleInputs inputs;
    inputs.working = [this] { return working(); };
    inputs.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return pic12c5xx::WalkZone{z.bufstart, z.bufend, z.devstart, z.devend};
    };
    inputs.buffer = &p.buffers().main;
    inputs.image = &image();
    auto module = std::make_unique<pic12c5xx::Pic12Module>(*p.port(), p.console(), std::move(inputs));
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    const auto model = [](std::string name) {
      for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      return name;
    };
    return described_or_selected(s, description, sim::chips::make_pic12c5xx_chip, model);
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return pic12_screens(); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
    desk.device_option = [this] { return int(image().oscillator()); };
  }

  void bind_own_screens(shell::Program& program) override {
    shell::ProgramZone& zone = program.target_zone();
    zone.limits().device_sum = [this, &program] {
      const Working w = working();
      return pic12c5xx::pic12_checksum(program.buffers().main, w.id_start(), program.zones().bufend, image());
    };
    zone.after_editor = [this, &program] { show_id_config(program.console(), image()); };
    bind_pic_load_screen(
        program, [this, &program] { pic12c5xx::config_from_buf(program.buffers().main, working().id_start(), image()); },
        [this] { return working().bytes_per_word(); });
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) { configuration_menu(p); });
  }

 private:
  Working working() const { return setup_ ? setup_->working() : Working{}; }

  void configuration_menu(shell::Program& p) {
    ConfigMenuHooks hooks;
    hooks.operate = [this](pic12c5xx::ConfigOp op) -> std::optional<int> {
      if (!module_) return std::nullopt;
      return module_->operate(device::Op::Security, device::Selector{int(op)});
    };
    hooks.apply = [this, &p] {
      pic12c5xx::config_to_buf(image(), working().id_start(), p.buffers().main);
      redraw_zone_panels(p);
      show_id_config(p.console(), image());
    };
    config_manu(p.console(), image(), hooks);
  }

  ConfigImage& image() { return setup_ ? setup_->image() : spare_image_; }

  ConfigImage spare_image_;  // only while no type set-up is bound
  pic12c5xx::Pic12Module* module_ = nullptr;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Pic12Family>(); }

}  // namespace programs::pic12c5xx_mcu
