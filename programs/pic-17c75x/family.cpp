// pic-17c75x: the PIC16C923/924 and PIC17C752/756 tables and decoder, the module of both
// cores, a blank part of the selected type in the simulated socket, the operation screens,
// the PIC load screen with the configuration and ID image at 4000h, the status box, the
// zone's checksum by the core's rules, the configuration menus, the zone editor and the
// byte swap.
#include <cctype>

#include "menus.hpp"
#include "pic17/pic17c75x.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "programs/word_zone_menus.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"
#include "pic17_family/screens.hpp"

namespace programs::pic_17c75x {
namespace {

using pic17::Values75;
using pic17::Working75;

// The type decoder: the zone in buffer bytes, the values kept to what the part holds.
class Setup75 final : public shell::TypeSetup {
 public:
  Setup75() : tables_(pic17::pic17c75x_tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return pic17::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (c.selection.mfgno != 0) return false;
    const pic17::Type75Row* row = tables_.row(c.selection.mfgno, c.selection.typno);
    const std::optional<Working75> w = row ? pic17::decode75(*row) : std::nullopt;
    if (!w) return false;
    working_ = *w;
    name_ = row->name;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = 0, z.devstart = 0;
    z.bufend = z.devend = row->bytes - 1;
    z.Sizes = row->bytes;
    values_.fuses = 0xFF;
    for (std::uint8_t& id : values_.ids)
      if (id & 0x80) id = 0x0F;
    if (values_.repeated > 63) erase_config();
    return true;
  }
  std::string adaptor_name() const override { return pic17::kAdaptors75[std::size_t(working_.adaptor)]; }
  void menu_state(shell::MenuState& state) const override { state.type_class = working_.parallel ? 1 : 0; }
  // The status box, and the 14-bit types' configuration and IDs into the buffer image.
  void status_drawn(console::Console& console) override {
    show_status_box(console, {working_.parallel, name_, values_, serial_numbering && serial_numbering()});
    if (!working_.parallel && buffer) pic17::id_image(*buffer, values_);
  }
  void type_chosen(shell::TypeSetupContext&, console::Console& console) override {
    values_.ids.fill(0x0F);
    erase_config();
    values_.fuses = 0xFF;
    status_drawn(console);
  }

  const Working75& working() const { return working_; }
  Values75& values() { return values_; }

  std::function<bool()> serial_numbering;
  console::Buffer* buffer = nullptr;  // the main buffer, for the image at 4000h

 private:
  void erase_config() {
    values_.config = 0xFF;
    values_.repeated = 0x3F;
  }

  device::TypeTables<pic17::Type75Row> tables_;
  Working75 working_;
  std::string name_;
  Values75 values_;
};

// "PIC 16C924" is the simulated part pic16c924.
std::string model_name(std::string_view type) {
  std::string name;
  for (char c : type)
    if (c != ' ') name += char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::unique_ptr<sim::ChipModel> make_part(std::string_view description) {
  if (auto serial = sim::chips::make_pic16_serial_chip(description)) return serial;
  return sim::chips::make_pic17_chip(description);
}

class Family75 final : public SetupFamily<Setup75> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (setup_) {
      setup_->serial_numbering = [&p] { return p.settings_extras().serial == 1; };
      setup_->buffer = &p.buffers().main;
    }
    if (!p.port() || !setup_) return nullptr;
    pic17::Module75Inputs inputs;
    inputs.working = [this] { return setup_->working(); };
    inputs.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return pic17::Zone75{z.bufstart, z.bufend, z.devstart};
    };
    inputs.buffer = &p.buffers().main;
    inputs.values = &setup_->values();
    inputs.progress = [&p](std::uint32_t at) { formatted(p.console(), 5, 73, "%04hX", static_cast<unsigned short>(at)); };
    inputs.serial_step = [this, &p] { serial_step(p); };
    auto module = std::make_unique<pic17::Pic17c75xModule>(*p.port(), std::move(inputs));
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return described_or_selected(s, description, make_part, model_name);
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return pic17_family::pic17c75x_screens(); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
    // The 14-bit core keeps six bits of each word's high byte.
    desk.compare_mask = [this](std::uint32_t address) -> std::uint8_t {
      return !parallel() && (address & 1) ? 0x3F : 0xFF;
    };
  }

  void bind_own_screens(shell::Program& program) override {
    program.target_zone().limits().device_sum = [this, &program] {
      const shell::ZoneGlobals& z = program.zones();
      if (!setup_) return std::uint32_t(0);
      return pic17::checksum(program.buffers().main, z.bufstart, z.bufend, parallel(), setup_->values());
    };
    formats::pic::TypeHooks types;
    types.select_type = [this, &program](int type) {
      if (setup_ && setup_->tables().valid(0, type)) program.device_selection().choose_type(type);
    };
    bind_pic_load_screen(
        program, [this, &program] { take_loaded_values(program); }, [] { return std::uint8_t(2); },
        PicLoadValues{&loaded_, types});
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) { configuration_menu(p); });
    program.set_menu(shell::MenuAction::TargetZone, [](shell::Program& p) { word_zone_editor(p); });
    program.set_menu(shell::MenuAction::WordSwap, [](shell::Program& p) { word_swap_menu(p); });
  }

 private:
  bool parallel() const { return setup_ && setup_->working().parallel; }

  void serial_step(shell::Program& p) {
    if (!setup_ || p.settings_extras().serial != 1) return;
    pic17::serial_step(setup_->values());
    p.device_selection().stat_zone();
  }

  // The IDs and configuration a load gave, with the decoder's limits.
  void take_loaded_values(shell::Program& p) {
    if (!setup_) return;
    Values75& v = setup_->values();
    for (std::size_t i = 0; i < v.ids.size(); ++i) v.ids[i] = loaded_.ID[i] & 0x80 ? 0x0F : loaded_.ID[i];
    v.config = loaded_.config_low;
    v.repeated = loaded_.config_high;
    if (v.repeated > 63) {
      v.config = 0xFF;
      v.repeated = 0x3F;
    }
    redraw_zone_panels(p);
  }

  void configuration_menu(shell::Program& p) {
    if (!setup_) return;
    MenuHooks hooks;
    hooks.module = module_;
    hooks.serial_numbering = [&p] { return p.settings_extras().serial == 1; };
    hooks.set_serial_numbering = [&p](bool on) { p.settings_extras().serial = on ? 1 : 0; };
    hooks.serial_step = [this, &p] { serial_step(p); };
    hooks.redraw = [&p] { redraw_zone_panels(p); };
    if (parallel())
      fuses_menu(p.console(), setup_->values(), hooks);
    else
      config_options_menu(p.console(), setup_->values(), hooks);
  }

  formats::pic::IdConfig loaded_;  // what the last load gave, with the loader's class
  pic17::Pic17c75xModule* module_ = nullptr;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Family75>(); }

}  // namespace programs::pic_17c75x
