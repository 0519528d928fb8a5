// pic16-mcu: the 26 types and their decoder, the module over the serial engine and the
// parallel bus, a blank part of the selected type in the simulated socket, the operation
// screens, the PIC load screen with its configuration file, the status box, the zone's
// checksum by the configuration rules, the zone editor with the data-memory start, the
// byte swap and the configuration, ID code and serial-number menu.
#include <array>
#include <cstdio>
#include <cctype>

#include "id_config_menu.hpp"
#include "pic16/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "programs/word_zone_menus.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic16c5x.hpp"
#include "screens.hpp"

namespace programs::pic16_mcu {
namespace {

using pic16::IdConfig;
using pic16::Working;

constexpr std::uint8_t kAdaptorColour = 0x70;

// The type decoder: working values, the zone, the IDs and configuration kept to the type.
class Pic16Setup final : public shell::TypeSetup {
 public:
  Pic16Setup() : tables_(pic16::tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return pic16::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (c.selection.mfgno != 0) return false;
    const pic16::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    const std::optional<Working> w = row ? pic16::decode(*row, c.selection.typno) : std::nullopt;
    if (!w) return false;
    working_ = *w;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = 0, z.devstart = 0;
    z.bufend = z.devend = row->bytes - 1;
    z.Sizes = row->bytes;
    pic16::limit(values_, working_);
    return true;
  }
  std::string adaptor_name() const override { return std::string(working_.adaptor()); }
  // The status box with the adaptor to use at row 3, on the main screen as after a type
  // selection.
  void status_drawn(console::Console& console) override {
    text(console, 3, 0, working_.adaptor_line());
    console.put_color(3, 4, 3, 4 + 33, kAdaptorColour);
    show_status_box(console, {working_, values_, serial_numbering && serial_numbering(), data_start});
  }
  // A type chosen in the type menu: the IDs at their maximum, the configuration erased.
  void type_chosen(shell::TypeSetupContext&, console::Console& console) override {
    pic16::reset(values_, working_);
    status_drawn(console);
  }

  const Working& working() const { return working_; }
  IdConfig& values() { return values_; }

  std::function<bool()> serial_numbering;
  std::uint32_t data_start = 0xD000;  // the data memory's image in the buffer

 private:
  device::TypeTables<pic16::TypeRow> tables_;
  Working working_;
  IdConfig values_;
};

// The simulated part a type name stands for: "PIC 16C84/LC84" is pic16c84.
std::string model_name(std::string_view type) {
  std::string name;
  for (char c : type) {
    if (c == '/') break;
    if (c != ' ') name += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

std::unique_ptr<sim::ChipModel> make_part(std::string_view description) {
  if (auto serial = sim::chips::make_pic16_serial_chip(description)) return serial;
  return sim::chips::make_pic16c5x_chip(description);
}

class Pic16Family final : public SetupFamily<Pic16Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    if (setup_) setup_->serial_numbering = [&p] { return p.settings_extras().serial == 1; };
    pic16::ModuleInputs inputs;
    inputs.working = [this] { return working(); };
    inputs.zone = [this, &p] {
      const shell::ZoneGlobals& z = p.zones();
      return pic16::Zone{z.bufstart, z.bufend, data_start()};
    };
    inputs.buffer = &p.buffers().main;
    inputs.values = &values();
    inputs.progress = [&p](std::uint32_t at) {
      formatted(p.console(), 5, 73, "%04hX", static_cast<unsigned short>(at));
    };
    inputs.serial_numbering = [&p] { return p.settings_extras().serial == 1; };
    inputs.serial_stepped = [&p] { p.device_selection().stat_zone(); };
    auto module = std::make_unique<pic16::Pic16Module>(*p.port(), std::move(inputs));
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return described_or_selected(s, description, make_part, model_name);
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return pic16_screens(); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
    // Compare: the data memory's image after the words, listed by the byte's index in the part.
    desk.data_zone = [this]() -> std::optional<operations::Zone> {
      const std::uint32_t bytes = working().data_bytes;
      if (bytes == 0) return std::nullopt;
      return operations::Zone{data_start(), data_start() + bytes - 1, 0};
    };
  }

  void bind_own_screens(shell::Program& program) override {
    program.target_zone().limits().device_sum = [this, &program] {
      const shell::ZoneGlobals& z = program.zones();
      const std::uint16_t sum = pic16::checksum(program.buffers().main, z.bufstart, z.bufend, working(), values());
      if (loaded_.pic_class == 1) pic16::ids_from_checksum(sum, values());
      return sum;
    };
    formats::pic::TypeHooks types;
    types.select_type = [&program](int type) {
      if (type >= 0 && type < pic16::kTypeCount) program.device_selection().choose_type(type);
    };
    types.config_mask = [this] { return working().config_mask(); };
    bind_pic_load_screen(
        program, [this, &program] { take_loaded_values(program); }, [] { return std::uint8_t(2); },
        PicLoadValues{&loaded_, types});
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) { configuration_menu(p); });
    program.set_menu(shell::MenuAction::TargetZone, [this](shell::Program& p) {
      std::uint32_t data = data_start();
      word_zone_editor(p, working().data_bytes ? &data : nullptr);
      if (setup_) setup_->data_start = data;
    });
    program.set_menu(shell::MenuAction::WordSwap, [](shell::Program& p) { word_swap_menu(p); });
  }

 private:
  Working working() const { return setup_ ? setup_->working() : Working{}; }
  IdConfig& values() { return setup_ ? setup_->values() : spare_values_; }
  std::uint32_t data_start() const { return setup_ ? setup_->data_start : 0xD000; }

  // The values a load gave (the configuration file's, then the image's), to the type's widths.
  void take_loaded_values(shell::Program& p) {
    IdConfig& v = values();
    for (std::size_t i = 0; i < v.ids.size(); ++i) v.ids[i] = loaded_.ID[i];
    v.config = loaded_.config_low;
    pic16::limit(v, working());
    redraw_zone_panels(p);
  }

  void configuration_menu(shell::Program& p) {
    IdConfigMenuHooks hooks;
    hooks.operate = [this](pic16::PicOp op) -> std::optional<int> {
      if (!module_) return std::nullopt;
      return module_->operate(device::Op::Security, device::Selector{int(op)});
    };
    hooks.serial_numbering = [&p] { return p.settings_extras().serial == 1; };
    hooks.set_serial_numbering = [&p](bool on) { p.settings_extras().serial = on ? 1 : 0; };
    hooks.redraw = [&p] { redraw_zone_panels(p); };
    hooks.adaptor_ok = [this] { return !module_ || module_->check_pac() == 0; };
    idconfig_manu(p.console(), working(), values(), hooks);
  }

  IdConfig spare_values_;            // only while no type set-up is bound
  formats::pic::IdConfig loaded_;    // what the last load gave, with the loader's class
  pic16::Pic16Module* module_ = nullptr;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Pic16Family>(); }

}  // namespace programs::pic16_mcu
