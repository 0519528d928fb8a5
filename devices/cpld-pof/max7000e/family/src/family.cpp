#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "max7000e/module.hpp"
#include "max7000e_family/family.hpp"
#include "platform/files.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/save_menu.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/cpld-pof/max7000e.hpp"
#include "max7000e_family/screens.hpp"

namespace max7000e_family {
namespace {

using max7000e::Program;
constexpr std::uint64_t kMaxPofBytes = 1 << 20;

Program program_of(const std::string& deliverable) {
  return deliverable == "epm7128e-7160e" ? Program::Epm7128e7160e : Program::Epm7192e7256e;
}

device::TypeTables<max7000e::TypeRow> tables_of(Program p) {
  const auto rows = max7000e::type_rows(p);
  return device::TypeTables<max7000e::TypeRow>::single("ALTERA", rows, int(rows.size()));
}

// The silicon a fresh socket holds for the selected row.
const char* blank_part(Program p, int typno) {
  if (p == Program::Epm7128e7160e) return typno >= 4 && typno <= 8 ? "epm7160e" : typno >= 9 ? "epm7128s" : "epm7128e";
  return typno >= 4 ? "epm7256e" : "epm7192e";
}

class Max7000eFamily final : public programs::Family {
 public:
  explicit Max7000eFamily(std::string deliverable)
      : deliverable_(std::move(deliverable)), program_(program_of(deliverable_)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [p = program_] { return std::make_unique<shell::ZoneFromTypeSetup<max7000e::TypeRow>>(tables_of(p), max7000e::row_faults); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    p.buffers().main.fill(0x00);
    p.buffers().second.fill(0x00);
    max7000e::ZoneAccess zone{[&p] { return p.zones().bufend; },
                              [&p](std::uint32_t end) { p.zones().bufend = p.zones().devend = end; }};
    auto module = std::make_unique<max7000e::Max7000eModule>(*p.port(), program_, p.buffers().main,
                                                             p.buffers().second, std::move(zone));
    module->select(p.selection().typno);
    module->show_text = [&p](int row, int column, const std::string& text) { p.console().attrib(row, column, text, 0x3F); };
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return sim::chips::make_max7000e_chip(description.empty() ? blank_part(program_, s.typno) : description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return max7000e_screens(deliverable_);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    // The device dump lists the image the read left in the second block.
    desk.image_byte = [&program](std::uint32_t a) { return program.buffers().second.ReadBuffer(a); };
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::Type, [this](shell::Program& p) { type_window(p); });
    // The frame's load screen, browser and history, with the POF reader.
    programs::bind_file_menus(program, [this, &program](const std::filesystem::path& file) -> console::FuseMapLoad {
      max7000e::PofLoad load;
      const platform::FileContents contents = platform::read_whole_file(file, kMaxPofBytes);
      if (contents.ok() && module_) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.bytes.data());
        load = module_->load_pof(std::span<const std::uint8_t>(bytes, contents.bytes.size()));
      }
      if (!load.ok()) return {false, std::string(max7000e::pof_load_text(load))};
      return {true, {}, program.zones().bufend};
    });
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) { read_idcode_window(p); });
    shell::SaveBinding save;
    save.file = [this](shell::Program&) -> std::optional<std::string> {
      if (!module_) return std::nullopt;
      const auto image = module_->save_pof();
      if (!image) return std::nullopt;
      return std::string(image->begin(), image->end());
    };
    shell::install_save_menu(program, save);
  }

 private:
  void chosen(shell::Program& p, int typno) {
    p.device_selection().choose_type(typno);
    if (module_) module_->select(typno);
    p.replug_simulated_part();
    p.target_zone().target_zone(1, p.zones(), p.buffers().main);
  }

  void adaptor_lines(shell::Program& p) {
    const auto rows = max7000e::type_rows(program_);
    const auto& row = rows[std::size_t(std::clamp<int>(p.selection().typno, 0, int(rows.size()) - 1))];
    console::Console& c = p.console();
    const std::string version = program_ == Program::Epm7128e7160e ? "V3.11" : (p.selection().typno >= 6 ? "V3.02" : "V3.03");
    std::string name(row.adaptor);
    if (program_ == Program::Epm7128e7160e) name.resize(16, ' ');
    else name += ' ';
    c.attrib(2, 0, "ADAPTOR: " + name + version, 0x07);
    std::string reminder = "   Please use Adaptor " + std::string(row.adaptor) + "    ";
    if (row.adaptor == std::string_view("-EPM7128E-QA/-Q")) reminder = " Please use Adaptor -EPM7128E-QA/-Q   ";
    c.attrib(3, 0, reminder, 0xCF);
  }

  // TYPE SELECT: epm7128e-7160e lists its rows in two columns and reads a number;
  // epm7192e-7256e lists them in the right half and reads one key.
  void type_window(shell::Program& p) {
    console::Console& c = p.console();
    const auto rows = max7000e::type_rows(program_);
    const bool first = program_ == Program::Epm7128e7160e;
    const int left = first ? 0 : 40;
    c.clscrn(10, left, 23, 79);
    c.drawbox(10, left, 23, 79, 0);
    c.put_color(10, left, 23, 79, 63);
    c.attrib(10, first ? 31 : 45, " TYPE SELECT : ", 31);
    c.attrib(21, first ? 2 : 41, first ? "  <CR> back to main menu." : "<CR> back to main menu.", 63);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      char text[48];
      if (first) {
        std::snprintf(text, sizeof text, "%02d.%s", int(i), rows[i].name);
        c.attrib(i < 7 ? 11 + int(i) : 11 + int(i) - 7, i < 7 ? 2 : 42, text, 63);
      } else {
        std::snprintf(text, sizeof text, "%X.%s", unsigned(i), rows[i].name);
        c.attrib(11 + int(i), 41, text, 63);
      }
    }
    for (;;) {
      c.clscrn(22, first ? 41 : 57, 22, 78);
      c.attrib(22, first ? 1 : 41, "SELECT NUMBER ? ", 63);
      c.locate(22, first ? 17 : 57);
      int value = -1;
      if (first) {
        std::array<char, 4> line{};
        const int n = c.getline(line, 4);
        if (n <= 0) break;
        char* end = nullptr;
        const std::string text(line.data(), std::size_t(n));
        const long v = std::strtol(text.c_str(), &end, 10);
        value = end && *end == '\0' ? int(v) : -1;
        c.clscrn(22, 17, 22, 18);
      } else {
        std::uint16_t key = c.getkey();
        if (key == '\r' || key == '\n' || key == 0x1B) break;
        if (key >= 'a' && key <= 'z') key = std::uint16_t(key - 'a' + 'A');
        c.echo_putch(std::uint8_t(key));
        value = key >= '0' && key <= '9' ? key - '0' : key >= 'A' && key <= 'F' ? key - 'A' + 10 : 255;
      }
      if (value >= 0 && value < int(rows.size())) chosen(p, value);
      adaptor_lines(p);
    }
    c.clscrn(11, 40, 23, 79);
    c.put_color(11, 40, 23, 79, 127);
  }

  // READ IDCODE (epm7128e-7160e, key I while the service flag is set).
  void read_idcode_window(shell::Program& p) {
    if (!module_ || program_ != Program::Epm7128e7160e) return;
    console::Console& c = p.console();
    c.clscrn(11, 40, 23, 79);
    c.drawbox(11, 40, 23, 79, 0);
    c.put_color(11, 40, 23, 79, 63);
    c.attrib(11, 44, " READ IDCODE : ", 31);
    for (;;) {
      c.attrib(12, 41, "Ready to read (Y/<CR>)?", 63);
      const std::uint16_t key = module_->buttonhit();
      if (key == '\r' || key == '\n' || key == 0x1B) {
        module_->ledoff();
        c.clscrn(11, 40, 23, 79);
        c.put_color(11, 40, 23, 79, 127);
        return;
      }
      if (key != 'Y' && key != 'y') continue;
      module_->ledoff();
      c.clscrn(13, 41, 22, 78);
      c.attrib(13, 41, "Reading IDcode now... ", 175);
      const int r = module_->read_idcode();
      c.attrib(13, 41, "Reading IDcode now... ", 63);
      show_idcode(c);
      if (r == 0) {
        c.attrib(14, 41, "IDcode ok !", 63);
        c.echo_putch(0x07);
        module_->ledon();
      } else {
        c.attrib(14, 41, "IDcode error !", 79);
        c.getkey();
      }
    }
  }

  void show_idcode(console::Console& c) {
    static constexpr const char* kVpg[] = {"11.25V", "11.50V", "11.75V", "12.00V", "12.25V", "12.50V", "12.75V", "13.00V"};
    static constexpr const char* kTbe[] = {"10ms", "20ms", "30ms", "40ms", "60ms", "100ms", "200ms", "500ms"};
    static constexpr const char* kTpg[] = {"2ms",  "4ms",  "6ms",  "8ms",  "10ms", "12ms", "14ms",  "16ms",
                                           "18ms", "20ms", "22ms", "24ms", "26ms", "28ms", "30ms",  "34ms",
                                           "36ms", "38ms", "40ms", "44ms", "48ms", "52ms", "56ms",  "60ms",
                                           "66ms", "72ms", "80ms", "90ms", "100ms", "130ms", "160ms", "200ms"};
    const auto& w = module_->idcode();
    char text[32];
    for (int i = 0; i < 4; ++i) {
      std::snprintf(text, sizeof text, "%02X ", unsigned(w[std::size_t(i)] >> 8));
      c.attrib(20, 41 + 6 * i, text, 63);
      std::snprintf(text, sizeof text, "%02X ", unsigned(w[std::size_t(i)] & 0xFF));
      c.attrib(20, 44 + 6 * i, text, 63);
    }
    std::snprintf(text, sizeof text, "ID:%02x", unsigned(w[4] & 0x1F));
    c.attrib(20, 65, text, 63);
    const std::string decoded = std::string("Vpg=") + kVpg[(w[4] >> 5) & 7] + " Tbe=" + kTbe[(w[4] >> 13) & 7] +
                                " Tpg=" + kTpg[(w[4] >> 8) & 0x1F] + " ";
    c.attrib(21, 41, decoded, 63);
  }

  std::string deliverable_;
  Program program_;
  max7000e::Max7000eModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> max7000e_family(const std::string& deliverable) {
  return std::make_unique<Max7000eFamily>(deliverable);
}

}  // namespace max7000e_family
