// The family of memory-card: type set-up, module, simulated card and the operation
// menus of the main and the attribute memory.

#include "memory_card_family/family.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/buffer_image.hpp"
#include "console/save_screen.hpp"
#include "device/code.hpp"
#include "formats/binary_writer.hpp"
#include "memory_card/types.hpp"
#include "memory_card_family/module.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "operations/screen.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/buffer_menus.hpp"
#include "shell/save_menu.hpp"
#include "sim/chips/memory/memory_card.hpp"

namespace memory_card_family {
namespace {

using memory_card::CardResult;
using memory_card::CardRow;
using memory_card::CardZone;
using operations::Answer;
using operations::Attr;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;
using operations::TitleForm;
using operations::WindowDesc;

constexpr Attr kNormal{0x3F, 0x07}, kRunning{0xAF, 0xF0}, kAlarm{0x4F, 0x70};
constexpr int kMainTop = 11, kAttributeTop = 13, kColumn = 40;

// What the set-up, the module and the menus of one run share.
struct RunState {
  shell::Program* program = nullptr;
  const CardRow* row = nullptr;
  CardModule* module = nullptr;
  programs::AttributeLoad attribute_load;  // key L of the attribute menu

  CardZone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend};
  }
  // The selected row as the routines take it: the pulse index is the working one, line 4
  // of the settings file, which a maker or type selection sets from the row.
  CardRow working() const {
    CardRow r = *row;
    r.pulse_index = std::uint8_t(std::clamp<int>(program->settings_extras().option, 0, 0xFF));
    return r;
  }
  bool attribute_offered() const {
    return row && row->has_attribute() && program && program->buffers().attribute.BufferLength() > 0;
  }
};

class CardSetup final : public shell::TypeSetup {
 public:
  CardSetup(const memory_card::CardTables& tables, RunState* state) : tables_(tables.tables()), state_(state) {}

  const device::MakerTypeTables& tables() const override { return tables_; }

  bool set_up(shell::TypeSetupContext& c) override {
    const CardRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row || row->size() == 0) return false;
    row_ = row;
    shell::ZoneGlobals& z = c.zones;
    const std::uint32_t held = c.buffer ? c.buffer->BufferLength() : z.buff_size + 1;
    z.bufstart = z.devstart = 0;
    z.devend = row->size() - 1;
    z.bufend = held ? std::min(row->size() - 1, held - 1) : 0;
    if (state_) state_->row = row;
    return true;
  }

  std::string field(std::string_view name) const override {
    if (!row_) return {};
    if (name == "card") return memory_card::kind_name(row_->card_kind());
    if (name == "vpp") return memory_card::kVppLevels[std::min<std::size_t>(row_->voltages & 0x0F, 5)].name;
    if (name == "vcp") return memory_card::kVcpLevels[std::min<std::size_t>(row_->voltages >> 4, 4)].name;
    return {};
  }

  // The banner's adaptor line: what the last adaptor detection found.
  int adaptor_key(const device::Selection&) const override {
    return state_ && state_->module && state_->module->ic_card_adaptor ? 1 : 0;
  }

  std::vector<std::string> row_faults() const override { return memory_card::row_faults(tables_); }

  void menu_state(shell::MenuState& s) const override {
    s.RomType = row_ ? static_cast<int>(row_->kind) : 0;
    s.type_class = row_ ? device::code(row_->sub_kind) : 0;
    s.device_switch = state_ && state_->attribute_offered();
  }

 private:
  device::TypeTables<CardRow> tables_;
  RunState* state_;
  const CardRow* row_ = nullptr;
};

enum class Step { Blank, Read, Verify, Program };

struct StepForm {
  const char* title;
  int band_last;
  const char* prompt;
  const char* running;
  const char* ok;
};

constexpr StepForm kForms[] = {
    {"   BLANK CHECK device:", 66, "Ready to check (Y/<CR>)?", "Blank checking now... ", "Blank check ok"},
    {"   READ to buffer:", 62, "Ready to read (Y/<CR>)?", "Reading now... ", "Read ok"},
    {"   VERIFY with buffer:", 66, "Ready to check (Y/<CR>)?", "Verifying now... ", "Verify ok"},
    {"   PROGRAM :", 56, "Ready to program (Y/<CR>)?", "Programming now... ", "Program ok"},
};

std::string formatted(const char* format, std::uint32_t a, std::uint32_t b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<unsigned long>(a), static_cast<unsigned long>(b));
  return text;
}

struct CardMenus {
  RunState& state;
  memory_card::CardEngine& engine;
};

WindowDesc window(int top, int band_last) {
  WindowDesc w{top, 23, 39, 79, 45, TitleForm::Band};
  w.band_last = band_last;
  return w;
}

// The result line of a step; false when it was not a success.
bool result_line(OperationScreen& screen, int row, const CardResult& r, const char* ok, bool blank, int error_to) {
  switch (r.code) {
    case memory_card::kDone:
      screen.put(row, kColumn, ok, kNormal);
      return true;
    case memory_card::kError:
      if (blank)
        screen.error_text(row, kColumn, formatted("Blank check error at Dev:(%07lX)", r.device_address), error_to);
      else
        screen.error_text(row, kColumn, formatted("Error at  Buff:(%07lX) Dev:(%07lX)", r.buffer_address, r.device_address),
                          error_to);
      screen.errbeep();
      return false;
    case memory_card::kWriteProtected:
      screen.put(row, kColumn, "Device Write protected !", kAlarm);
      screen.errbeep();
      return false;
    case memory_card::kStopped:
      screen.error_text(row, kColumn, "Terminated by User !", 59);
      screen.bel();
      return false;
    default:
      screen.error_text(row, kColumn, r.refusal, 77);
      screen.errbeep();
      return false;
  }
}

// The prompt loop of one window: `answer` runs on Y or the start button.
void prompt_loop(Desk& desk, const WindowDesc& w, const char* title, const char* prompt,
                 const std::function<void(OperationScreen&)>& answer) {
  OperationScreen screen(desk, w);
  screen.open(title);
  for (;;) {
    const Answer a = screen.ask(prompt);
    if (a == Answer::Leave) {
      screen.close();
      return;
    }
    if (a == Answer::Again) continue;
    screen.clear_rows(w.top + 2, 22);
    if (!desk.device.check_pac()) answer(screen);
  }
}

void step_menu(Desk& desk, CardMenus& m, Step step, bool attribute) {
  const StepForm& f = kForms[int(step)];
  const int top = attribute ? kAttributeTop : kMainTop;
  prompt_loop(desk, window(top, f.band_last), f.title, f.prompt, [&](OperationScreen& screen) {
    if (!m.state.row) return;
    const CardRow working = m.state.working();
    const CardRow* row = &working;
    shell::Program& p = *m.state.program;
    screen.running(top + 2, kColumn, StepText{f.running});
    CardResult r;
    const CardZone z = m.state.zone();
    switch (step) {
      case Step::Blank: r = attribute ? m.engine.attribute_blank(*row) : m.engine.blank(*row, z); break;
      case Step::Read:
        r = attribute ? m.engine.attribute_read(*row, p.buffers().attribute) : m.engine.read(*row, z, p.buffers().main);
        break;
      case Step::Verify:
        r = attribute ? m.engine.attribute_verify(*row, p.buffers().attribute)
                      : m.engine.verify(*row, z, p.buffers().main);
        break;
      case Step::Program:
        r = attribute ? m.engine.attribute_program(*row, p.buffers().attribute)
                      : m.engine.program(*row, z, p.buffers().main, top);
        break;
    }
    screen.finished(top + 2, kColumn, StepText{f.running});
    int row_at = top + 3;
    if (step == Step::Read) {
      screen.running(top + 3, kColumn, StepText{"Calculating sum now..."});
      p.zones().change_flag = 1;
      if (!attribute) screen.desk().refresh_panel();
      screen.finished(top + 3, kColumn, StepText{"Calculating sum now..."});
      row_at = top + 4;
    }
    if (result_line(screen, row_at, r, f.ok, step == Step::Blank, step == Step::Blank ? 73 : 77)) screen.success();
  });
}

void blank_manu(Desk& d, CardMenus& m) { step_menu(d, m, Step::Blank, false); }
void read_manu(Desk& d, CardMenus& m) { step_menu(d, m, Step::Read, false); }
void verify_manu(Desk& d, CardMenus& m) { step_menu(d, m, Step::Verify, false); }
void prog_manu(Desk& d, CardMenus& m) {
  if (m.state.row && m.state.row->read_only()) return;
  step_menu(d, m, Step::Program, false);
}

void erase_manu(Desk& desk, CardMenus& m) {
  if (!m.state.row || !m.state.row->erasable()) return;
  prompt_loop(desk, window(kMainTop, 60), "   ERASE device: ", "Ready to rease (Y/<CR>)?", [&](OperationScreen& screen) {
    screen.running(13, kColumn, StepText{"Erase now..."});
    const CardResult r = m.engine.erase(m.state.working(), m.state.zone(), memory_card::EraseCaller::Menu);
    screen.finished(13, kColumn, StepText{"Erase now..."});
    if (r.code == memory_card::kDone) {
      screen.put(14, kColumn, "Erase ok", kNormal);
      screen.success();
    } else if (r.code == memory_card::kWriteProtected) {
      screen.put(14, kColumn, "Device Write protected !", kAlarm);
      screen.errbeep();
    } else if (r.code == memory_card::kRefused) {
      screen.error_text(14, kColumn, r.refusal, 77);
      screen.errbeep();
    } else {
      screen.error_text(14, kColumn, formatted("Error at Dev:(%07lX)", r.device_address), 60);
      screen.errbeep();
    }
  });
}

void auto_manu(Desk& desk, CardMenus& m) {
  const CardRow* row = m.state.row;
  if (!row || row->card_kind() == memory_card::CardKind::MaskRom ||
      (row->card_kind() == memory_card::CardKind::OtpRom && row->sub_kind == memory_card::CardSubKind::ReadOnly))
    return;
  prompt_loop(desk, window(kMainTop, 53), "   AUTO :", "Ready to start (Y/<CR>)?", [&](OperationScreen& screen) {
    shell::Program& p = *m.state.program;
    const CardRow working = m.state.working();
    const CardRow* row = &working;
    const CardZone z = m.state.zone();
    const bool erase = row->erasable();
    const char* first = erase ? "Erase now..." : "Blank checking now... ";
    screen.running(13, kColumn, StepText{first});
    CardResult r = erase ? m.engine.erase(*row, z, memory_card::EraseCaller::Auto) : m.engine.blank(*row, z);
    screen.finished(13, kColumn, StepText{first});
    if (r.code == memory_card::kError) {
      screen.error_text(14, kColumn, formatted("Error at Dev:(%07lX)", r.device_address), 77);
      screen.errbeep();
      return;
    }
    if (r.code != memory_card::kDone) {
      result_line(screen, 14, r, "", false, 77);
      return;
    }
    screen.put(14, kColumn, erase ? "Erase ok" : "Blank check ok", kNormal);
    screen.running(15, kColumn, StepText{"Programming now... "});
    r = m.engine.program(*row, z, p.buffers().main, 15);
    screen.finished(15, kColumn, StepText{"Programming now... "});
    if (!result_line(screen, 16, r, "Program ok", false, 77)) return;
    screen.running(17, kColumn, StepText{"Verifying now... "});
    r = m.engine.verify(*row, z, p.buffers().main);
    screen.finished(17, kColumn, StepText{"Verifying now... "});
    if (result_line(screen, 18, r, "Verify ok", false, 77)) screen.success();
  });
}

// Every difference listed on the whole screen, three a line.
void compare_manu(Desk& desk, CardMenus& m) {
  bool back = false;
  const WindowDesc w = window(kMainTop, 56);
  OperationScreen screen(desk, w);
  screen.open("   COMPARE :");
  while (!back) {
    const Answer a = screen.ask("Ready to compare (Y/<CR>)?");
    if (a == Answer::Leave) break;
    if (a == Answer::Again || !m.state.row) continue;
    screen.clear_rows(13, 16);
    screen.running(13, kColumn, StepText{"Comparing now... "});
    console::Console& c = desk.console;
    int in_line = 0;
    const memory_card::CompareEnd end =
        m.engine.compare(*m.state.row, m.state.zone(), m.state.program->buffers().main,
                         [&](const memory_card::CardDifference& d) {
                           if (!back) {
                             c.errbeep();
                             c.clscrn(0, 0, 24, 79);
                             c.locate(0, 0);
                             c.vid_puts("Error at : Buff:data(Dev:data)\n");
                             c.vid_puts("Press <ESC> to terminate display\n");
                             c.vid_puts("--------------------------------\n");
                             back = true;
                           }
                           char text[48];
                           std::snprintf(text, sizeof text, "%07lX:%02hX(%07lX:%02hX)  ",
                                         static_cast<unsigned long>(d.buffer_address),
                                         static_cast<unsigned short>(d.buffer_byte),
                                         static_cast<unsigned long>(d.device_address),
                                         static_cast<unsigned short>(d.card_byte));
                           c.vid_puts(text);
                           if (++in_line % 3 == 0) c.vid_puts("\n");
                           bool escape = false;
                           while (desk.keys.key_pending() && !escape) escape = desk.keys.read_key(0) == 0x1B;
                           return !escape;
                         });
    if (back) {
      c.vid_puts("\n\nPress any key to back to main menu\n");
      c.getkey();
      break;
    }
    screen.finished(13, kColumn, StepText{"Comparing now... "});
    if (end.stopped) {
      screen.error_text(14, kColumn, "Terminated by User !", 59);
      screen.bel();
    } else {
      screen.put(14, kColumn, "Compare ok", kNormal);
      screen.success();
    }
  }
  screen.close();
}

char printable(std::uint8_t b) { return b < 0x20 || b > 0x7E ? '.' : char(b); }

void dspmas_manu(Desk& desk, CardMenus& m) {
  console::Console& c = desk.console;
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, 0x3F);
  c.locate(0, 0);
  if (m.state.row) {
    c.vid_puts("Press <ESC> to stop displaying\n");
    c.waitms(2000);
    m.engine.display(*m.state.row, m.state.zone(), [&](std::uint32_t address, const int (&bytes)[16]) {
      std::string text = formatted("%07lX  ", address);
      std::string chars;
      for (int k = 0; k < 16; ++k) {
        char cell[12];
        if (bytes[k] < 0)
          std::snprintf(cell, sizeof cell, k == 7 ? "--  -  " : "-- ");
        else
          std::snprintf(cell, sizeof cell, k == 7 ? "%02hX  -  " : "%02hX ", static_cast<unsigned short>(bytes[k]));
        text += cell;
        chars += bytes[k] < 0 ? ' ' : printable(std::uint8_t(bytes[k]));
      }
      c.vid_puts("\n" + text + "  " + chars);
      bool escape = false;
      while (desk.keys.key_pending() && !escape) escape = desk.keys.read_key(0) == 0x1B;
      return !escape;
    });
  }
  c.vid_puts("\nPress any key to continue");
  c.getkey();
}

// Key I: the attribute memory's own menu over its own zone.
void attribute_zone(Desk& desk, RunState& state) {
  console::Console& c = desk.console;
  const std::uint32_t size = state.row ? state.row->attribute_size() : 0;
  const std::uint32_t end = size ? size - 1 : 0;
  c.clscrn(3, 39, 9, 79);
  c.put_color(0, 39, 9, 79, 0x1F);
  c.locate(2, 65);
  c.vid_puts(std::string(15, ' '));
  c.window(3, 39, 9, 79);
  operations::put_text(c, 3, 42, " TARGET ZONE ", {0x1E, 0x0F});
  operations::put_text(c, 3, 56, " < ATTRIBUTE MEMORY > ", {0x1E, 0x0F});
  operations::put_text(c, 4, 40, "Buff start addr. : 000000", {0x1F, 0x07});
  operations::put_text(c, 5, 40, formatted("     end   addr. : %07lX", end), {0x1F, 0x07});
  operations::put_text(c, 6, 40, "BYTE Check Sum   : ", {0x1F, 0x07});
  operations::put_text(c, 7, 40, "Dev  start addr. : 000000", {0x1F, 0x07});
  operations::put_text(c, 8, 40, formatted("Dev  end   addr. : %07lX", end), {0x1F, 0x07});
  std::uint16_t sum = 0;
  const console::Buffer& b = state.program->buffers().attribute;
  for (std::uint32_t i = 0; i < size && i < b.BufferLength(); ++i) sum = std::uint16_t(sum + b.ReadBuffer(i));
  char text[12];
  std::snprintf(text, sizeof text, " %04hX", static_cast<unsigned short>(sum));
  operations::put_text(c, 6, 60, text, {0x1F, 0x07});
}

// The screen rows first..last (all columns) kept while `run` covers them.
void around_rows(console::Console& c, int first, int last, const std::function<void()>& run) {
  std::vector<std::uint8_t> cells(std::size_t(last - first + 1) * 80 * 2);
  c.savescrn(first, last + 1, 0, 80, cells);
  run();
  c.restscrn(first, last + 1, 0, 80, cells);
}

// The attribute load keeps its zone to itself: the menu redraws it when the screen is back.
struct AttributeLoadZone final : console::LoadZone {};

void attribute_load(Desk& desk, RunState& state) {
  if (!state.attribute_load) return;
  console::Console& c = desk.console;
  around_rows(c, 0, 24, [&] {
    c.clscrn(10, 39, 24, 79);
    c.put_color(10, 39, 23, 79, 0x7F);
    AttributeLoadZone zone;
    state.attribute_load(*state.program, zone);
  });
}

// The save screen over the attribute memory: 0 to the type's attribute end.
void attribute_save(Desk& desk, RunState& state) {
  const std::optional<console::SaveScreenForm>& form = state.program->profile().save_screen;
  const std::uint32_t size = state.row->attribute_size();
  if (!form || size == 0) return;
  const console::Buffer& buffer = state.program->buffers().attribute;
  console::SaveContext context;
  context.BufferLength = std::min(size, buffer.BufferLength());
  context.proposed = {0, context.BufferLength - 1};
  context.writer = [&buffer, wait = console::escape_ends_wait(desk.console)](const std::filesystem::path& path,
                                                                               console::SaveRange range) {
    return console::save_outcome(formats::savebin(console::BufferView(buffer), path, range.start, range.end, wait).error);
  };
  context.ledoff = [&desk] { desk.device.ledoff(); };
  around_rows(desk.console, 10, 24, [&] { console::SaveScreen(desk.console, *form).save_manu(context); });
}

// The buffer editor on the attribute memory up to the type's attribute end, the whole
// screen kept around it.
void attribute_edit(console::Console& c, RunState& state) {
  const std::uint32_t size = std::min(state.row->attribute_size(), state.program->buffers().attribute.BufferLength());
  if (size == 0) return;
  around_rows(c, 0, 24, [&] { shell::edit_memory(*state.program, console::Memory::Attribute, size - 1); });
}

void attribute_menu(Desk& desk, CardMenus& m) {
  if (!m.state.attribute_offered()) return;
  console::Console& c = desk.console;
  c.clscrn(11, 0, 24, 79);
  c.window(11, 0, 24, 79);
  c.put_color(11, 0, 24, 79, 0x2F);
  operations::put_text(c, 11, 11, " Attribute Memory: ", {0x1F, 0x07});
  for (;;) {
    c.clscrn(13, 1, 23, 40);
    const std::pair<int, const char*> lines[] = {
        {13, "L. Load BIN or HEX file to buffer."}, {14, "S. Save buffer to disk."},
        {15, "E. Edit Attribute memory."},          {17, "B. Blank check device."},
        {18, "R. Read Attribute data to buffer."},  {19, "V. Verify with buffer."},
        {20, "P. Program device."},                 {22, "< CR > or < ESC > Back to main menu"}};
    for (const auto& [row, text] : lines) operations::put_text(c, row, 1, text, {0x2F, 0x07});
    attribute_zone(desk, m.state);
    operations::put_text(c, 23, 1, "Select function ? ", {0x2F, 0x07});
    c.locate(23, 19);
    std::uint16_t key = desk.keys.read_key(0);
    if (key == 0x0D || key == 0x0A || key == 0x1B) return;
    key &= 0xFF;
    if (key >= 'a' && key <= 'z') key = std::uint16_t(key - 'a' + 'A');
    if (key >= ' ' && key < 0x7F) c.display_ch(23, 19, std::uint8_t(key));
    const auto step = [&](Step s) { around_rows(c, 10, 24, [&] { step_menu(desk, m, s, true); }); };
    switch (key) {
      case 'B': step(Step::Blank); break;
      case 'R': step(Step::Read); break;
      case 'V': step(Step::Verify); break;
      case 'P': step(Step::Program); break;
      case 'L': attribute_load(desk, m.state); break;
      case 'S': attribute_save(desk, m.state); break;
      case 'E': attribute_edit(c, m.state); break;
      default: break;
    }
  }
}

operations::Desk& program_desk(std::unique_ptr<operations::Desk>& desk, shell::Program& p) {
  if (!desk) desk = std::make_unique<operations::Desk>(p.console(), *p.device(), p.port() ? &p.port()->checks : nullptr);
  return *desk;
}

class CardFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] {
      struct Owned final : shell::TypeSetup {
        memory_card::CardTables card_tables;
        CardSetup setup{card_tables, nullptr};
        const device::MakerTypeTables& tables() const override { return setup.tables(); }
        bool set_up(shell::TypeSetupContext& c) override { return setup.set_up(c); }
        std::string field(std::string_view name) const override { return setup.field(name); }
        std::vector<std::string> row_faults() const override { return setup.row_faults(); }
        void menu_state(shell::MenuState& s) const override { setup.menu_state(s); }
      };
      return std::make_unique<Owned>();
    };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<CardSetup>(tables_, &state_); }

  // 1 MB in memory (larger cards go to a buffer file) and the attribute memory's 16 KB.
  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.scheme = shell::AllocationScheme::DeviceModule;
    p.main_size = 0x100000;
    p.main_fill = shell::BlankFill::Erased;
    p.attribute_size = memory_card::kAttributeBufferSize;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    memory_card::CardScreen screen = memory_screen::characters(p.console());
    screen.text = [&p](int row, int column, const char* text, bool blinking) {
      operations::put_text(p.console(), row, column, text, blinking ? kRunning : kNormal);
    };
    auto module = std::make_unique<CardModule>(*p.port(), std::move(screen));
    state_.module = module.get();
    menus_.emplace(CardMenus{state_, module->engine()});
    module->command = [this, &p](std::uint16_t key) {
      if (key != 'I' || !menus_) return false;
      attribute_menu(program_desk(desk_, p), *menus_);
      return true;
    };
    return module;
  }

  std::vector<std::string> model_words() const override { return sim::chips::memory_card_models(); }

  // A blank card of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_memory_card(description, error);
    const CardRow* row = tables_.tables().row(s.mfgno, s.typno);
    if (!row) return nullptr;
    using memory_card::CardKind, memory_card::CardSubKind;
    using sim::chips::CardTech;
    sim::chips::MemoryCardType type;
    type.bytes = row->size();
    type.attribute_bytes = row->attribute_size();
    switch (row->card_kind()) {
      case CardKind::Sram: type.tech = CardTech::Sram; break;
      case CardKind::MaskRom: type.tech = CardTech::MaskRom; break;
      case CardKind::OtpRom:
        type.tech = row->sub_kind == CardSubKind::PageProgram ? CardTech::OtpPage
                    : row->sub_kind == CardSubKind::ReadOnly  ? CardTech::MaskRom
                                                               : CardTech::Eprom;
        break;
      case CardKind::Eprom: type.tech = CardTech::Eprom; break;
      case CardKind::Flash:
        type.tech = row->sub_kind == CardSubKind::Plain ? CardTech::PvFlash : CardTech::EmbeddedFlash;
        break;
      case CardKind::BlockFlash:
      case CardKind::ScanFlash: type.tech = CardTech::StatusFlash; break;
      case CardKind::FiveVoltFlash: type.tech = CardTech::FiveVoltFlash; break;
      default: return nullptr;
    }
    if (const auto pulse = memory_card::pulse_delay(row->pulse_index)) type.pulse_ns = port::nominal_ns(*pulse);
    if (type.tech == CardTech::OtpPage) type.pulse_ns = 200'000;
    return sim::chips::make_memory_card(type);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set;
    set.name = "memory-card";
    using operations::Screen;
    const std::pair<Screen, void (*)(Desk&, CardMenus&)> entries[] = {
        {Screen::Program, prog_manu}, {Screen::Read, read_manu},     {Screen::Auto, auto_manu},
        {Screen::Verify, verify_manu}, {Screen::Blank, blank_manu},  {Screen::Compare, compare_manu},
        {Screen::Display, dspmas_manu}, {Screen::Erase, erase_manu}};
    for (const auto& [screen, run] : entries) {
      operations::ScreenEntry e;
      e.screen = screen;
      e.flow = operations::Flow::Own;
      e.own = [this, run = run](Desk& d) {
        if (menus_) run(d, *menus_);
      };
      set.screens.push_back(std::move(e));
    }
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    state_.program = &program;
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    state_.program = &program;
    program.target_zone().type_facts = [this](shell::ZoneLimits& limits) {
      if (!state_.row) return;
      limits.kind = static_cast<int>(state_.row->kind);
      limits.type = device::code(state_.row->sub_kind);
    };
    shell::install_save_menu(program);
    state_.attribute_load = programs::bind_two_memory_file_menus(program);
    // A maker or type selection takes the pulse index of the row chosen.
    for (const shell::MenuAction action : {shell::MenuAction::Maker, shell::MenuAction::Type}) {
      shell::Program::MenuHandler frame = program.menu(action);
      if (!frame) continue;
      program.set_menu(action, [this, frame](shell::Program& p) {
        const device::Selection before = p.selection();
        frame(p);
        const device::Selection& after = p.selection();
        if (state_.row && (after.mfgno != before.mfgno || after.typno != before.typno))
          p.settings_extras().option = state_.row->pulse_index;
      });
    }
  }

 private:
  memory_card::CardTables tables_;
  RunState state_;
  mutable std::optional<CardMenus> menus_;
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<programs::Family> card_family() { return std::make_unique<CardFamily>(); }

}  // namespace memory_card_family
