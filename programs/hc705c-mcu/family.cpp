// hc705c-mcu: the MOTOROLA table of eight C-family types, the bootstrap module with its
// device image, a blank part of the selected type in the simulated socket unless
// DEVPROG_SIM_CHIP names one, and the operation windows. Types 0 and 4 run the security
// check before every operation that talks to the part; a part that may be secured is
// told and never sent the operation's loader.

#include "hc705c/module.hpp"
#include "hc705_boot/progress.hpp"
#include "operations/listings.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/hc705c.hpp"
#include "shell/screen_text.hpp"
#include "sram_selfprog_screens/window.hpp"
#include "type_lines.hpp"
#include "device/row_rules.hpp"

namespace programs::hc705c_mcu {
namespace {

using hc705c::Hc705cModule;
using sram_selfprog_screens::Steps;

device::TypeTables<hc705c::TypeRow> c_tables() {
  static const device::MakerEntry<hc705c::TypeRow> kMakers[] = {{"MOTOROLA", hc705c::type_rows()}};
  return device::TypeTables<hc705c::TypeRow>::counted(kMakers, 1);
}

// The simulated part of each type row.
constexpr const char* kParts[] = {"mc68hc705c8",  "mc68hc705c9",  "mc68hc705d9",  "mc68hc805c4",
                                  "mc68hc705c8a", "mc68hc705c4a", "mc68hc705c9a", "mc68hc705c12a"};

class CSetup final : public shell::TypeSetup {
 public:
  CSetup() : tables_(c_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return hc705c::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (c.selection.mfgno != 0 || c.selection.typno < 0 || c.selection.typno >= hc705c::kTypeCount) return false;
    const hc705c::TypeRow& row = hc705c::type_row(c.selection.typno);
    type_ = row.number;
    shell::zone_from_type(c.zones, row.size);
    return true;
  }
  // The buffer preset with the type's blank byte (a modified one only when the user says
  // so); the auto line's tail and the S or E line rewritten for the type (the menu is not
  // redrawn after T).
  void type_chosen(shell::TypeSetupContext& c, console::Console& console) override {
    const std::uint8_t blank = hc705c::type_row(type_).blank;
    if (c.buffer && shell::fill_confirmed(console, *c.buffer, blank, 19, 41)) {
      c.buffer->fill(blank);
      c.buffer->mark_unmodified();
      c.refilled = true;
    }
    shell::MenuState state;
    menu_state(state);
    shell::write_text(console, 15, 25, auto_tail(state));
    shell::write_text(console, 18, 0, extra_line(state));
  }
  std::string field(std::string_view name) const override { return name == "vpp" ? hc705c::type_row(type_).vpp_label : ""; }
  void menu_state(shell::MenuState& state) const override { state.type_class = type_; }
  int type() const { return type_; }

 private:
  device::TypeTables<hc705c::TypeRow> tables_;
  int type_ = 0;
};

constexpr const char* kSecured = "SEC bit maybe set already !";
constexpr const char* kTransmit = "Transmit error !";

// The step's text running at `row`; the guard of types 0 and 4 first. False (the guard's
// text at row + 1) when the part may be secured.
bool guarded_step(Steps& s, Hc705cModule& m, int row, const char* text) {
  s.running(row, text);
  if (m.guard()) return true;
  s.finished(row, text);
  s.error(row + 1, kSecured);
  return false;
}

// The part read into the device image, filled with the erased value first.
int read_image(Hc705cModule& m) {
  m.image_fill();
  return m.readop();
}

void read_steps(Steps& s, Hc705cModule& m, operations::Desk& desk) {
  if (!guarded_step(s, m, 13, "Reading now... ")) return;
  const int r = read_image(m);
  s.finished(13, "Reading now... ");
  if (r == hc705c::kNotTaken) {
    s.error(14, kTransmit);
  } else if (r != 0) {
    s.error(14, "Read error !");
  } else {
    // Only a read that ran to its end replaces the buffer.
    s.ok(14, "Read ok !");
    s.screen().bel();
    m.read_to_buffer();
    if (desk.target_zone) desk.target_zone(1);
  }
}

// A blank check from `row`: the erase of the 68HC805C4 first where `erase_first`.
bool blank_steps(Steps& s, Hc705cModule& m, int row, bool in_auto) {
  const bool erase_first = in_auto && m.row().extra == hc705c::Extra::Erase;
  const char* text = in_auto ? (erase_first ? "Erase now..." : "Blank checking now...") : "Blank checking now... ";
  if (erase_first) s.running(row, text);
  const int erased = erase_first ? m.eraseop() : 0;
  if (!guarded_step(s, m, row, text)) return false;
  const int r = erased != 0 ? erased : read_image(m);
  s.finished(row, text);
  if (r != 0) {
    s.error(row + 1, in_auto ? "Blank check error at 0020 !" : "Blank check error at 0020 !");
    return false;
  }
  const std::uint8_t blank = m.row().blank;
  if (const auto at = m.first_difference([blank](std::uint32_t) { return blank; })) {
    s.error(row + 1,
            !in_auto ? "Blank check error at %04hX !" : erase_first ? "Erase error ! at %04hX" : "Blank check error ! at %04hX",
            *at);
    return false;
  }
  s.ok(row + 1, erase_first ? "Erase ok !" : "Blank check ok !");
  return true;
}

void verify_steps(Steps& s, Hc705cModule& m, operations::Desk& desk) {
  if (!guarded_step(s, m, 13, "Verifying now... ")) return;
  const int r = read_image(m);
  s.finished(13, "Verifying now... ");
  if (r == hc705c::kNotTaken) return s.error(14, kTransmit);
  if (r != 0) return s.error(14, "Verify error ! at %04lX", 0x20);
  if (const auto at = m.first_difference([&desk](std::uint32_t a) { return std::uint8_t(desk.buffer_byte(a)); }))
    return s.error(14, "Verify error ! at %04lX", *at);
  s.ok(14, "Verify ok !");
  s.success();
}

bool program_steps(Steps& s, Hc705cModule& m, int row, const char* text) {
  if (!guarded_step(s, m, row, text)) return false;
  const int r = m.progop();
  s.finished(row, text);
  if (r == hc705c::kNotTaken) {
    s.error(row + 1, kTransmit);
    return false;
  }
  if (r != 0) {
    s.error(row + 1, "Program error at %04lX !", m.fail_address());
    return false;
  }
  s.ok(row + 1, "Program and verify ok !");
  return true;
}

void secure_steps(Steps& s, Hc705cModule& m, int row) {
  if (!guarded_step(s, m, row, "Security now ...")) return;
  const int r = m.secureop();
  s.finished(row, "Security now ...");
  if (r == 0) {
    s.ok(row + 1, "Security ok");
    s.success();
  } else {
    s.error(row + 1, r == hc705c::kNotTaken ? kTransmit : "Security error !");
  }
}

void erase_steps(Steps& s, Hc705cModule& m) {
  s.running(13, "Erase now ...");
  const int erased = m.eraseop();
  const int r = erased != 0 ? erased : read_image(m);
  s.finished(13, "Erase now ...");
  const std::uint8_t blank = m.row().blank;
  if (r != 0 || m.first_difference([blank](std::uint32_t) { return blank; })) return s.error(14, "Erase error !");
  s.ok(14, "Erase ok !");
  s.success();
}

void auto_steps(Steps& s, Hc705cModule& m) {
  if (!blank_steps(s, m, 13, true)) return;
  if (!program_steps(s, m, 15, "Programing and verifying now... ")) return;
  if (m.row().auto_secures) return secure_steps(s, m, 17);
  s.success();
}

// D: the part read into the device image and listed over the zone.
void display_device(operations::Desk& desk, Hc705cModule& m) {
  operations::OperationScreen screen(desk, operations::upper_right(11, 23, 44));
  console::Console& c = screen.console();
  operations::clear_full_screen(screen);
  c.vid_printf("Please wait !");
  screen.bel();
  if (!m.guard()) {
    c.vid_printf("\n%s", kSecured);
    screen.errbeep();
    return operations::press_any_key(screen);
  }
  if (read_image(m) != 0) {
    c.vid_printf("\nRead  error !");
    screen.errbeep();
    return operations::press_any_key(screen);
  }
  operations::clear_full_screen(screen);
  c.vid_printf("Press <ESC> to terminate display ");
  operations::DumpForm form;
  form.address = "%04hX  ";
  form.separator = "- ";
  form.line_pause_ms = 20;
  const operations::Zone zone = desk.zone();
  operations::dump_lines(screen, form, zone.bufstart, zone.bufend, zone.bufstart & ~std::uint32_t{15},
                         [&desk](std::uint32_t a) { return desk.image_byte ? int(desk.image_byte(a)) : 0xFF; });
  operations::press_any_key(screen);
}

// C: the part read, its map applied, and listed against the buffer where they differ.
void compare_steps(Steps& s, Hc705cModule& m, operations::Desk& desk) {
  constexpr const char* kText = "Comparing now...";
  if (!guarded_step(s, m, 13, kText)) return;
  const int r = read_image(m);
  s.finished(13, "Comparing now... ");
  if (r != 0) return s.error(14, r == hc705c::kNotTaken ? kTransmit : "Read error !");
  m.mask_image();
  operations::DifferenceList list(s.screen(), "%04lX:%02hX - (%04lX:%02hX) , ", 0, "Error at :  Buff:data - (Dev:data)\n");
  for (std::uint32_t a = 0; a < m.row().size; ++a) {
    const unsigned device = desk.image_byte ? desk.image_byte(a) : 0xFF, buffer = desk.buffer_byte(a);
    if (device != buffer && !list.add(a, buffer, a, device)) break;
  }
  if (list.any()) return operations::press_any_key(s.screen(), "\n\nPress any key to back to main menu\n");
  s.ok(14, "Compare ok");
  s.screen().bel();
}

class CFamily final : public SetupFamily<CSetup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto type = [this] { return setup_ ? setup_->type() : 0; };
    // Each address of the program stream at row 7, column 72 before it is sent.
    auto show = hc705_boot::address_shower(p.console(), 7, 72);
    auto module = std::make_unique<Hc705cModule>(*p.port(), type, p.buffers().main, p.buffers().second, show);
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc705c_part(description);
    if (s.mfgno != 0 || s.typno < 0 || s.typno >= hc705c::kTypeCount) return nullptr;
    return sim::chips::make_hc705c_part(kParts[s.typno]);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set;
    set.name = "hc705c";
    using Run = void (*)(Steps&, Hc705cModule&, operations::Desk&);
    const auto add = [&](operations::Screen screen, const char* title, const char* prompt, Run steps) {
      set.screens.push_back(sram_selfprog_screens::own_screen(
          screen, title, prompt, {.title_column = 44},
          [this, steps](operations::OperationScreen& screen, operations::Desk& desk) {
            if (!module_) return;
            Steps s(screen);
            steps(s, *module_, desk);
          }));
    };
    using operations::Screen;
    add(Screen::Read, " READ : ", "Ready to read (Y/<CR>)?", read_steps);
    add(Screen::Blank, " BLANK : ", "Ready to check (Y/<CR>)?", [](Steps& s, Hc705cModule& m, operations::Desk&) {
      if (blank_steps(s, m, 13, false)) s.success();
    });
    add(Screen::Verify, " VERIFY : ", "Ready to verify (Y/<CR>)?", verify_steps);
    add(Screen::Program, " PROGRAM : ", "Ready to program (Y/<CR>)?", [](Steps& s, Hc705cModule& m, operations::Desk&) {
      if (program_steps(s, m, 13, "Programing and Verifying now... ")) s.success();
    });
    add(Screen::Security, " Secure Device : ", "Ready to secure (Y/<CR>)?",
        [](Steps& s, Hc705cModule& m, operations::Desk&) { secure_steps(s, m, 13); });
    add(Screen::Erase, " ERASE : ", "Ready to erase (Y/<CR>)?",
        [](Steps& s, Hc705cModule& m, operations::Desk&) { erase_steps(s, m); });
    add(Screen::Auto, " AUTO : ", "Ready to start (Y/<CR>)?",
        [](Steps& s, Hc705cModule& m, operations::Desk&) { auto_steps(s, m); });
    add(Screen::Compare, " COMPARE : ", "Ready to compare (Y/<CR>)?", compare_steps);
    operations::ScreenEntry display;
    display.screen = Screen::Display;
    display.flow = operations::Flow::Own;
    display.own = [this](operations::Desk& desk) {
      if (module_) display_device(desk, *module_);
    };
    set.screens.push_back(std::move(display));
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
    desk.image_byte = [&program](std::uint32_t a) { return program.buffers().second.ReadBuffer(a); };
  }

  // The map on the buffer after every file load and when the buffer editor closes.
  void bind_own_screens(shell::Program& program) override {
    for (const shell::MenuAction action : {shell::MenuAction::Load, shell::MenuAction::Edit}) {
      shell::Program::MenuHandler frame = program.menu(action);
      program.set_menu(action, [this, frame](shell::Program& p) {
        if (frame) frame(p);
        if (module_) module_->mask_buffer();
      });
    }
  }

 private:
  Hc705cModule* module_ = nullptr;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<CFamily>(); }

}  // namespace programs::hc705c_mcu
