// hc705k1-mcu: the 68HC705K1 and J1A types, the adaptor-RAM loader module, a blank part
// of the selected group in the simulated socket, the operation screens, the auto
// sequence with serial numbering, the MOR and personality menus and the personality box
// under the target zone. The buffer's scratch ranges (loaders, mailboxes, data-area
// copies) are cleared whenever a screen closes and before the checksum.
#include <cstdio>
#include <string>

#include "hc705k1/module.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/hc705k1.hpp"
#include "sram_selfprog_screens/window.hpp"
#include "device/row_rules.hpp"

namespace programs::hc705k1_mcu {
namespace {

using hc705k1::Group;
using hc705k1::K1Module;
using operations::OperationScreen;

constexpr std::uint16_t kEsc = 0x1B, kReturn = 0x0D, kLineFeed = 0x0A;
// The chip models of the two groups: types 0 and 1 the K1, the others the J1A.
constexpr const char* kK1Model = "mc68hc705k1";
constexpr const char* kJ1aModel = "mc68hc705j1a";

class K1Setup final : public shell::TypeSetup {
 public:
  K1Setup() : tables_(hc705k1::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<hc705k1::TypeRow> kRules[] = {
        {"no EPROM", [](const hc705k1::TypeRow& r) { return r.size > 0; }},
    };
    return device::rule_faults<hc705k1::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const hc705k1::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    typno_ = c.selection.typno;
    shell::zone_from_type(c.zones, row->size);
    return true;
  }
  void menu_state(shell::MenuState& state) const override { state.type_class = typno_; }

 private:
  device::TypeTables<hc705k1::TypeRow> tables_;
  int typno_ = 0;
};

// What the run keeps of the personality code, and whether the last auto run got through
// its personality steps.
struct Personality {
  hc705k1::Pcode code{};
  bool serial = false;
  bool completed = false;
};

std::string hex_byte(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

class K1Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<K1Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    program_ = &p;
    hc705k1::ModuleInputs in;
    in.typno = [&p] { return p.selection().typno; };
    in.command = [this](std::uint16_t key) { return command(key); };
    auto module = std::make_unique<K1Module>(*p.port(), std::move(in), p.buffers().main);
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc705k1_part(description);
    return sim::chips::make_hc705k1_part(s.typno <= 1 ? kK1Model : kJ1aModel);
  }
  std::vector<std::string> model_words() const override { return {kK1Model, kJ1aModel}; }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set;
    set.name = "hc705k1";
    const auto add = [&](operations::Screen screen, const char* title, const char* prompt,
                         void (K1Family::*steps)(sram_selfprog_screens::Steps&, operations::Desk&)) {
      operations::ScreenEntry e = sram_selfprog_screens::own_screen(
          screen, title, prompt, {.title_column = 45},
          [this, steps](OperationScreen& s, operations::Desk& desk) {
            if (!module_) return;
            sram_selfprog_screens::Steps st(s);
            (const_cast<K1Family*>(this)->*steps)(st, desk);
          });
      e.own = [own = std::move(e.own), this](operations::Desk& desk) {
        own(desk);
        const_cast<K1Family*>(this)->leave_screen();
      };
      set.screens.push_back(std::move(e));
    };
    add(operations::Screen::Program, " PROGRAM : ", "Ready to program (Y/<CR>)?", &K1Family::program_steps);
    add(operations::Screen::Blank, " BLANK CHECK device : ", "Ready to check (Y/<CR>)?", &K1Family::blank_steps);
    add(operations::Screen::Verify, " Verify with Buffer : ", "Ready to verify (Y/<CR>)?", &K1Family::verify_steps);
    add(operations::Screen::Read, " READ device : ", "Ready to read (Y/<CR>)?", &K1Family::read_steps);
    add(operations::Screen::Compare, " COMPARE : ", "Ready to compare (Y/<CR>)?", &K1Family::compare_steps);
    operations::ScreenEntry a;
    a.screen = operations::Screen::Auto;
    a.flow = operations::Flow::Own;
    a.own = [this](operations::Desk& desk) { const_cast<K1Family*>(this)->auto_screen(desk); };
    set.screens.push_back(std::move(a));
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    if (shell::TargetZonePanel* panel = program.target_zone().panel())
      panel->after_draw = [this](const shell::ZoneLimits&) { personality_zone(); };
    program.target_zone().before_checksum = [this](shell::ZoneGlobals&) { scratch_clear(); };
  }

 private:
  K1Module& m() { return *module_; }
  Group group() const { return module_ ? module_->group() : Group::K1; }
  console::Console& console() { return program_->console(); }

  // The buffer's scratch ranges to 00h; the MOR byte stays.
  void scratch_clear() {
    if (!program_) return;
    console::Buffer& b = program_->buffers().main;
    const auto clear = [&b](std::uint32_t first, std::uint32_t last, std::uint32_t keep) {
      for (std::uint32_t a = first; a <= last && a < b.BufferLength(); ++a)
        if (a != keep) b.WriteToBuffer(0x00, a);
    };
    if (group() == Group::K1) {
      clear(0x0000, 0x01FF, 0x0017);
      clear(0x03F0, 0x03F7, 0x10000);
    } else {
      clear(0x0000, 0x02FF, 0x10000);
      clear(0x07D0, 0x07EF, 0x10000);
      clear(0x07F0, 0x07F7, 0x07F1);
    }
  }

  // The desk of the menus and the personality box, which the main menu opens.
  operations::Desk& own_desk() {
    if (!desk_) {
      port::Port* port = program_->port();
      desk_ = std::make_unique<operations::Desk>(program_->console(), *program_->device(), port ? &port->checks : nullptr);
      fit_zone_panels(*program_, *desk_);
    }
    return *desk_;
  }

  void leave_screen() {
    scratch_clear();
    if (program_) own_desk().target_zone(0);
  }

  // A character key as itself, an extended key as its scan code x 256.
  std::uint16_t read_key() {
    const std::uint16_t word = console().read_key();
    return (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
  }

  std::uint8_t buffer_byte(std::uint32_t a) { return std::uint8_t(program_->buffers().main.ReadBuffer(a)); }

  // The personality box under the target zone (K1 group).
  void personality_zone() {
    if (!program_ || !program_->device() || group() != Group::K1) return;
    OperationScreen box(own_desk(), operations::WindowDesc{7, 10, 40, 79, 48});
    box.open(" Personality Eprom code ");
    std::string bytes = "00-07:";
    for (std::uint8_t v : personality_.code) bytes += hex_byte(v) + "  ";
    box.put(8, 41, bytes, operations::kWindowAttr);
    box.put(9, 41, "*SERIAL : ", operations::kWindowAttr);
    box.put(9, 51, personality_.serial ? "ON " : "OFF", personality_.serial ? operations::kTitleAttr : operations::kWindowAttr);
  }

  // A load at `row`; false after a failed load (its text one row below).
  bool load_step(sram_selfprog_screens::Steps& s, char op, int row, const char* ok_text) {
    s.running(row, "Loading data now...");
    const int r = m().load_sram(op);
    s.finished(row, "Loading data now...");
    if (r != hc705k1::kPass) {
      s.error(row + 1, "Load data error ! at %04hX", m().fail_address());
      return false;
    }
    s.ok(row + 1, ok_text);
    return true;
  }

  // A run at `row`, its result one row below.
  bool run_step(sram_selfprog_screens::Steps& s, int row, const char* text, int result, const char* ok,
                const char* error) {
    s.finished(row, text);
    if (result != hc705k1::kPass) {
      s.error(row + 1, error);
      return false;
    }
    s.ok(row + 1, ok);
    s.success();
    return true;
  }

  void program_steps(sram_selfprog_screens::Steps& s, operations::Desk&) {
    if (!load_step(s, 'P', 13, "load data ok")) return;
    s.running(15, "Programming & Verifying now...");
    run_step(s, 15, "Programming & Verifying now...", m().progop(), "Program & verify ok !", "Program error ! ");
  }

  void blank_steps(sram_selfprog_screens::Steps& s, operations::Desk&) {
    if (!load_step(s, 'B', 13, "load data ok")) return;
    s.running(15, "Blank checking now...");
    run_step(s, 15, "Blank checking now...", m().blankop(), "Blank check ok !", "Blank check error ! ");
  }

  void verify_steps(sram_selfprog_screens::Steps& s, operations::Desk&) {
    if (!load_step(s, 'V', 13, "Load data ok")) return;
    s.running(15, "Verifying now ...");
    run_step(s, 15, "Verifying now ...", m().verifyop(), "Verify ok !", "Verify error ! ");
  }

  void read_steps(sram_selfprog_screens::Steps& s, operations::Desk& desk) {
    if (!load_step(s, 'R', 13, "load data ok")) return;
    s.running(15, "Reading now...");
    if (run_step(s, 15, "Reading now...", m().readop(), "Read ok !", "Read error !")) desk.target_zone(1);
  }

  void compare_steps(sram_selfprog_screens::Steps& s, operations::Desk& desk) {
    s.running(13, "Comparing now...");
    if (m().load_sram('R') != hc705k1::kPass) {
      s.finished(13, "Comparing now...");
      s.error(14, "Load data error ! at %04hX", m().fail_address());
      return;
    }
    std::vector<std::uint8_t> image;
    const int r = m().read_device(image);
    s.finished(13, "Comparing now...");
    if (r != hc705k1::kPass) {
      s.error(14, "Read error !");
      return;
    }
    std::vector<std::uint32_t> differences;
    for (std::uint32_t a = hc705k1::layout(group()).data_first; a < image.size(); ++a)
      if (buffer_byte(a) != image[a]) differences.push_back(a);
    if (differences.empty()) {
      s.ok(14, " OK !");
      s.success();
      return;
    }
    s.screen().errbeep();
    list_differences(differences, image);
    desk.target_zone(0);
  }

  // The differences full-screen, ESC ending the list.
  void list_differences(const std::vector<std::uint32_t>& differences, const std::vector<std::uint8_t>& image) {
    console::Console& c = console();
    c.clscrn(0, 0, 24, 79);
    c.locate(0, 0);
    c.vid_puts("Error at :  Buff:data - (Dev:data)\n");
    c.vid_puts("Press <ESC> to terminate display\n");
    for (std::uint32_t a : differences) {
      char entry[40];
      std::snprintf(entry, sizeof entry, "%04lX:%02hX - (%04lX:%02hX) , ", static_cast<unsigned long>(a),
                    static_cast<unsigned short>(buffer_byte(a)), static_cast<unsigned long>(a),
                    static_cast<unsigned short>(image[a]));
      c.vid_puts(entry);
      if (c.kb_hit() && read_key() == kEsc) return;
    }
    c.vid_puts("\n\nPress any key to back to main menu\n");
    read_key();
  }

  // One step of the auto and its " OK !" or " Error ! " right after the text.
  bool auto_result(OperationScreen& screen, int row, int column, const std::string& text, bool ok) {
    screen.finished(row, column, {text});
    const int at = column + int(text.size());
    if (!ok) {
      screen.error_text(row, at, " Error ! ");
      screen.errbeep();
      return false;
    }
    screen.put(row, at, " OK !", operations::kWindowAttr);
    return true;
  }

  bool pcode_matches() {
    for (std::size_t i = 0; i < hc705k1::kPcodeBytes; ++i)
      if (buffer_byte(hc705k1::kPcodeFirst + std::uint32_t(i)) != personality_.code[i]) return false;
    return true;
  }
  bool pcode_blank() {
    for (std::size_t i = 0; i < hc705k1::kPcodeBytes; ++i)
      if (buffer_byte(hc705k1::kPcodeFirst + std::uint32_t(i)) != 0) return false;
    return true;
  }
  std::uint8_t mailbox_byte() { return buffer_byte(hc705k1::layout(group()).mailbox); }
  std::uint8_t mor_byte() { return buffer_byte(hc705k1::layout(group()).mor_buffer); }

  void auto_run(OperationScreen& screen) {
    const auto wait = [this](int ms) { console().waitms(ms); };
    const auto error = [&screen](int row, const std::string& text) {
      screen.error_text(row + 1, 1, text);
      screen.errbeep();
    };
    const char* blank = "Blank checking now...";
    screen.running(13, 1, {blank});
    int r = m().load_sram('B');
    if (r != hc705k1::kPass) {
      screen.finished(13, 1, {blank});
      error(13, screen.format_address("Load data error ! at %04hX", m().fail_address()).data());
      return;
    }
    r = m().blankop();
    screen.finished(13, 1, {blank});
    if (r != hc705k1::kPass) return error(13, "Blank check error ! ");
    screen.put(14, 1, "Blank check ok !", operations::kWindowAttr);
    wait(1300);
    const char* programming = "Programming & Verifying now...";
    screen.running(15, 1, {programming});
    r = m().load_sram('P');
    if (r != hc705k1::kPass) {
      screen.finished(15, 1, {programming});
      error(15, screen.format_address("Load data error ! at %04hX", m().fail_address()).data());
      return;
    }
    r = m().progop();
    screen.finished(15, 1, {programming});
    if (r != hc705k1::kPass) return error(15, "Program error ! ");
    screen.put(16, 1, "Program & verify ok !", operations::kWindowAttr);
    wait(1300);
    screen.running(17, 1, {"Blank checking MOR now..."});
    if (!auto_result(screen, 17, 1, "Blank checking MOR now...", m().mor_read() == hc705k1::kPass && mailbox_byte() == 0))
      return;
    const std::uint8_t mor = mor_byte();
    wait(1300);
    const bool k1 = group() == Group::K1;
    const std::string mor_text = k1 ? "Programming MOR now..." : "Programming & Verifying MOR now...";
    screen.running(19, 1, {mor_text});
    if (!auto_result(screen, 19, 1, mor_text, m().mor_prog(mor) == hc705k1::kPass)) return;
    if (!k1) {
      screen.success();
      return;
    }
    wait(600);
    screen.running(21, 1, {"Verifying MOR now..."});
    if (!auto_result(screen, 21, 1, "Verifying MOR now...", m().mor_read() == hc705k1::kPass && mailbox_byte() == mor))
      return;
    wait(600);
    screen.running(13, 40, {"Blank checking PEPROM code now ..."});
    if (!auto_result(screen, 13, 40, "Blank checking PEPROM code now ...",
                     m().pcode_read() == hc705k1::kPass && pcode_blank()))
      return;
    wait(600);
    screen.running(15, 40, {"Programming PEPROM code now..."});
    if (!auto_result(screen, 15, 40, "Programming PEPROM code now...", m().pcode_prog(personality_.code) == hc705k1::kPass))
      return;
    wait(600);
    screen.running(17, 40, {"Verifying PEPROM code now..."});
    if (!auto_result(screen, 17, 40, "Verifying PEPROM code now...", m().pcode_read() == hc705k1::kPass && pcode_matches()))
      return;
    screen.success();
    personality_.completed = true;
  }

  void auto_screen(operations::Desk& desk) {
    OperationScreen screen(desk, operations::WindowDesc{11, 23, 0, 79, 36, operations::TitleForm::Attribute, true});
    screen.open(" AUTO : ");
    for (;;) {
      if (group() == Group::K1 && personality_.serial && personality_.completed) {
        personality_.code = hc705k1::serial_next(personality_.code);
        personality_.completed = false;
      }
      personality_zone();
      const operations::Answer a = screen.ask("Ready to start (Y/<CR>)?");
      if (a == operations::Answer::Leave) break;
      if (a != operations::Answer::Go) continue;
      screen.ledoff();
      screen.clear_work();
      if (module_) auto_run(screen);
      scratch_clear();
    }
    screen.close();
    leave_screen();
  }

  // G and E (the K1 group) from the main menu.
  bool command(std::uint16_t key) {
    if (!module_) return false;
    if (key == 'G') {
      option_manu(own_desk());
    } else if (key == 'E' && group() == Group::K1) {
      personality_manu(own_desk());
    } else {
      return false;
    }
    leave_screen();
    return true;
  }

  // A menu key: the digit, or 0 to leave (CR, LF, ESC); Y and y and other keys are ignored.
  int menu_key(OperationScreen& screen, const char* prompt, char last) {
    for (;;) {
      screen.show_prompt(prompt);
      const std::uint16_t key = screen.wait_key();
      if (key == kReturn || key == kLineFeed || key == kEsc) return 0;
      if (key >= '1' && key <= last) {
        screen.echo(key);
        return key - '0';
      }
    }
  }

  // One menu step at (row, 41) with its " OK !" or " Error ! " after it.
  bool menu_result(OperationScreen& screen, int row, const std::string& text, bool ok) {
    return auto_result(screen, row, 41, text, ok);
  }

  void option_manu(operations::Desk& desk) {
    OperationScreen screen(desk, operations::upper_right(11, 23, 45));
    screen.open(" Mask Option Register : ");
    console::Buffer& b = program_->buffers().main;
    const std::uint32_t mor_at = hc705k1::layout(group()).mor_buffer;
    std::uint8_t value = mor_byte();
    const auto show = [&] {
      screen.put(13, 41, " 1 : Edit MOR Register", operations::kWindowAttr);
      screen.put(14, 41, " 2 : Program MOR Register", operations::kWindowAttr);
      screen.put(15, 41, " 3 : Read MOR Register", operations::kWindowAttr);
      screen.put(16, 41, " 4 : Blank check MOR Register", operations::kWindowAttr);
      screen.put(13, 72, "Regs", operations::kWindowAttr);
      screen.put(14, 73, hex_byte(value), operations::kWindowAttr);
    };
    show();
    for (;;) {
      const int choice = menu_key(screen, "Select which number (1/2/3/4/<CR>)?", '4');
      if (choice == 0) break;
      screen.clear_rows(17, 22);
      if (choice == 1) {
        screen.put(18, 41, "Input MOR Register value : ", operations::kWindowAttr);
        console().locate(18, 68);
        char line[8] = {};
        const int n = console().getline(line, 4);
        if (n > 0 && line[0] != char(kEsc)) {
          value = std::uint8_t(console().htou(std::string_view(line, std::size_t(n))));
          b.WriteToBuffer(value, mor_at);
          desk.target_zone(0);
        }
      } else if (choice == 2) {
        const bool k1 = group() == Group::K1;
        const std::string text = k1 ? "Programming now..." : "Programming & Verifying now...";
        screen.running(18, 41, {text});
        if (menu_result(screen, 18, text, m().mor_prog(value) == hc705k1::kPass) && k1) {
          screen.running(19, 41, {"Verifying now..."});
          if (menu_result(screen, 19, "Verifying now...", m().mor_read() == hc705k1::kPass && mailbox_byte() == value))
            screen.success();
        } else if (!k1) {
          screen.success();
        }
      } else if (choice == 3) {
        screen.running(18, 41, {"Reading now..."});
        const bool ok = m().mor_read() == hc705k1::kPass;
        value = ok ? mailbox_byte() : 0x00;
        menu_result(screen, 18, "Reading now...", ok);
        b.WriteToBuffer(value, mor_at);
        scratch_clear();
        desk.target_zone(0);
      } else {
        screen.running(18, 41, {"Blank checking now..."});
        menu_result(screen, 18, "Blank checking now...", m().mor_read() == hc705k1::kPass && mailbox_byte() == 0);
      }
      show();
    }
    screen.close();
  }

  // The code's bytes on `row` from column 1, two characters and a space each.
  void show_code(OperationScreen& screen, int row) {
    std::string text = " ";
    for (std::uint8_t v : personality_.code) text += hex_byte(v) + " ";
    screen.put(row, 1, text, operations::kWindowAttr);
  }

  void edit_code(OperationScreen& screen) {
    screen.put(17, 1, " 0 0 0 0 0 0 0 0 ", operations::kWindowAttr);
    screen.put(18, 1, " 0 1 2 3 4 5 6 7 ", operations::kWindowAttr);
    show_code(screen, 19);
    console().locate(20, 2);
    char line[18] = {};
    const int n = console().getline(line, 18);
    if (n > 0 && line[0] != char(kEsc)) {
      for (int i = 0; i < n && i < 16; ++i) {
        const char ch = line[i] >= 'a' && line[i] <= 'f' ? char(line[i] - 'a' + 'A') : line[i];
        const int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (digit < 0) continue;
        std::uint8_t& byte = personality_.code[std::size_t(i / 2)];
        byte = i % 2 == 0 ? std::uint8_t((byte & 0x0F) | digit << 4) : std::uint8_t((byte & 0xF0) | digit);
      }
    }
    show_code(screen, 19);
  }

  void serial_switch(OperationScreen& screen) {
    for (;;) {
      screen.put(17, 1, "Set serial number : ", operations::kWindowAttr);
      screen.put(17, 21, "ON ", personality_.serial ? operations::kTitleAttr : operations::kWindowAttr);
      screen.put(18, 21, "OFF", personality_.serial ? operations::kWindowAttr : operations::kTitleAttr);
      screen.put(20, 1, "Note : press UP,DOWN to select", operations::kWindowAttr);
      const std::uint16_t key = read_key();
      if (key == kEsc || key == kReturn) return;
      if (key == console().options().EXT_CURUP || key == console().options().EXT_CURDN)
        personality_.serial = !personality_.serial;
    }
  }

  void personality_manu(operations::Desk& desk) {
    OperationScreen screen(desk, operations::WindowDesc{8, 23, 0, 79, 5, operations::TitleForm::Attribute, true});
    screen.open("   Program Personality Eprom code : ");
    const auto show = [&] {
      screen.put(10, 1, " 1 : Edit Personality Eprom code", operations::kWindowAttr);
      screen.put(11, 1, " 2 : Program Personality Eprom code", operations::kWindowAttr);
      screen.put(12, 1, " 5 : Set serial number ON or OFF", operations::kWindowAttr);
      screen.put(10, 36, "   3 : Read Personality Eprom code", operations::kWindowAttr);
      screen.put(11, 36, "   4 : Blank check Personality Eprom code", operations::kWindowAttr);
    };
    show();
    for (;;) {
      const int choice = menu_key(screen, "Select which number (1/2/3/4/5/<CR>)?", '5');
      if (choice == 0) break;
      screen.clear_rows(14, 22);
      show();
      if (choice == 1) {
        edit_code(screen);
      } else if (choice == 2) {
        screen.running(15, 1, {"Programming PEPROM code now..."});
        if (auto_result(screen, 15, 1, "Programming PEPROM code now...", m().pcode_prog(personality_.code) == hc705k1::kPass)) {
          screen.running(16, 1, {"Verifying PEPROM code now..."});
          if (auto_result(screen, 16, 1, "Verifying PEPROM code now...", m().pcode_read() == hc705k1::kPass && pcode_matches()))
            screen.success();
        }
      } else if (choice == 3) {
        screen.running(15, 1, {"Reading PEPROM code now..."});
        const bool ok = m().pcode_read() == hc705k1::kPass;
        if (auto_result(screen, 15, 1, "Reading PEPROM code now...", ok))
          for (std::size_t i = 0; i < hc705k1::kPcodeBytes; ++i)
            personality_.code[i] = buffer_byte(hc705k1::kPcodeFirst + std::uint32_t(i));
      } else if (choice == 4) {
        screen.running(15, 1, {"Blank checking PEPROM code now..."});
        auto_result(screen, 15, 1, "Blank checking PEPROM code now...", m().pcode_read() == hc705k1::kPass && pcode_blank());
      } else {
        serial_switch(screen);
      }
      scratch_clear();
    }
    screen.close();
    personality_zone();
  }

  shell::Program* program_ = nullptr;
  std::unique_ptr<operations::Desk> desk_;
  K1Module* module_ = nullptr;  // the run's module, made once the port is open
  Personality personality_;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<K1Family>(); }

}  // namespace programs::hc705k1_mcu
