#include "shell/command_line.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "console/buffer_structures.hpp"
#include "console/buffer_tools.hpp"
#include "port/port.hpp"

namespace shell {
namespace {

bool takes_bw(const ProgramProfile& profile) {
  return std::find(profile.start_up.begin(), profile.start_up.end(), StartStep::ScanBw) != profile.start_up.end();
}

bool is_bw(std::string_view arg) {
  return arg.size() == 3 && arg[0] == '/' && (arg[1] == 'B' || arg[1] == 'b') && (arg[2] == 'W' || arg[2] == 'w');
}

// "V3.37" in a text.
std::optional<std::string> version_in(std::string_view text) {
  for (std::size_t at = text.find('V'); at != std::string_view::npos; at = text.find('V', at + 1)) {
    std::size_t end = at + 1;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
    const std::string_view word = text.substr(at, end - at);
    if (word.size() >= 4 && word.find('.') != std::string_view::npos) return std::string(word);
  }
  return std::nullopt;
}

// The edition block's version, else the one the fixed banner's adaptor line carries.
std::string version_of(const ProgramProfile& profile) {
  if (!profile.port.words.Version.empty()) return std::string(profile.port.words.Version);
  if (auto version = version_in(profile.screen.banner.adaptor_line)) return *version;
  return "(no version)";
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The name of a key that has no line of its own in the menu.
std::string_view action_name(MenuAction action) {
  switch (action) {
    case MenuAction::DosShell: return "DOS shell";
    case MenuAction::Load: return "Load a file to the buffer";
    case MenuAction::Save: return "Save the buffer";
    case MenuAction::Edit: return "Edit the buffer";
    case MenuAction::IoBase: return "Change the I/O base address";
    case MenuAction::History: return "Loaded file history";
    case MenuAction::DisplayBuffer: return "Display the buffer";
    case MenuAction::Auto: return "Auto";
    case MenuAction::Blank: return "Blank check";
    case MenuAction::Compare: return "Compare";
    case MenuAction::DisplayDevice: return "Display the device";
    case MenuAction::Erase: return "Erase";
    case MenuAction::Program: return "Program";
    case MenuAction::Read: return "Read";
    case MenuAction::Verify: return "Verify";
    case MenuAction::LoopRead: return "Loop read";
    case MenuAction::Maker: return "Maker select";
    case MenuAction::Type: return "Type select";
    case MenuAction::TargetZone: return "Target zone";
    case MenuAction::Security: return "Security";
    case MenuAction::LockBit: return "Lock bit";
    case MenuAction::RcOscillator: return "RC oscillator option";
    case MenuAction::RamProtect: return "RAM protect option";
    case MenuAction::LoopVerify: return "Loop verify";
    case MenuAction::BufferStructure: return "Modify the buffer structure";
    case MenuAction::WordSwap: return "Swap the bytes of every word";
    case MenuAction::DeviceCommand: return "Device command";
    case MenuAction::BufferEditor: return "Byte editor of the buffer";
    case MenuAction::RedrawOnly: return "Redraw the screen";
    case MenuAction::InternalMenu: return "Internal menu";
    case MenuAction::SignatureRead: return "Signature read";
    case MenuAction::Quit: return "Quit";
    case MenuAction::QuitKeepSettings: return "Quit, the settings file kept";
    case MenuAction::None: break;
  }
  return {};
}

std::string key_name(std::uint16_t key) {
  if (key < 0x20) return "Ctrl-" + std::string(1, char('@' + key));
  return std::string(1, char(key));
}

bool key_character(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '.' || c == '*'; }

// The keys the menu lines name: "K. label" at the start of a line, after two blanks or,
// for a key of the menu, after one; the label up to the next such key.
std::vector<std::pair<char, std::string>> line_labels(const MainMenu& menu) {
  std::vector<std::pair<char, std::string>> labels;
  for (const MenuLine& line : menu.lines) {
    for (const std::string* text : {&line.text, &line.otherwise}) {
      const std::string& t = *text;
      std::vector<std::size_t> starts;
      for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const bool after_blanks = i == 0 || (i >= 2 && t[i - 1] == ' ' && t[i - 2] == ' ');
        // "S. Data protection Z. Target zone": after one blank, a key of the menu.
        const bool menu_key = i >= 1 && t[i - 1] == ' ' && i + 2 < t.size() && t[i + 2] == ' ' &&
                              std::any_of(menu.keys.begin(), menu.keys.end(),
                                          [&](const MenuKey& k) { return k.key == std::uint8_t(t[i]); });
        if (key_character(t[i]) && t[i + 1] == '.' && (after_blanks || menu_key)) starts.push_back(i);
      }
      for (std::size_t n = 0; n < starts.size(); ++n) {
        const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : t.size();
        labels.emplace_back(t[starts[n]], trimmed(std::string_view(t).substr(starts[n] + 2, end - starts[n] - 2)));
      }
    }
  }
  return labels;
}

// Entries "  KEY     label" two to a line in columns of 40, in order but for a short
// one that waits past a wider one for the next that fits beside it; a wider one alone.
void two_columns(std::string& text, const std::vector<std::pair<std::string, std::string>>& entries) {
  constexpr std::size_t kHalf = 40;
  std::string left;  // waits for an entry beside it
  for (const auto& [key, label] : entries) {
    std::string entry = "  " + key + std::string(key.size() < 8 ? 8 - key.size() : 1, ' ') + label;
    if (entry.size() > 2 * kHalf) entry.resize(2 * kHalf);
    if (entry.size() > kHalf) {
      text += entry + "\n";
    } else if (!left.empty()) {
      text += left + std::string(kHalf - left.size(), ' ') + entry + "\n";
      left.clear();
    } else if (entry.size() < kHalf) {
      left = entry;
    } else {
      text += entry + "\n";
    }
  }
  if (!left.empty()) text += left + "\n";
}

void keys_of(std::string& text, const MainMenu& menu) {
  const std::vector<std::pair<char, std::string>> labels = line_labels(menu);
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::uint16_t> listed;
  for (const MenuKey& k : menu.keys) {
    if (std::find(listed.begin(), listed.end(), k.key) != listed.end()) continue;
    listed.push_back(k.key);
    std::string label(action_name(k.action));
    for (const auto& [key, line_label] : labels)
      if (k.key >= 0x20 && key == char(k.key)) {
        label = line_label;
        break;
      }
    entries.emplace_back(key_name(k.key), label);
  }
  if (menu.ctrl_q_quits && std::find(listed.begin(), listed.end(), kCtrlQ) == listed.end())
    entries.emplace_back(key_name(kCtrlQ), std::string(action_name(MenuAction::QuitKeepSettings)));
  switch (menu.x_prefix) {
    case XPrefix::None: break;
    case XPrefix::InternalMenu:
    case XPrefix::InternalMenuOnly: entries.emplace_back("X, z", "Internal menu"); break;
    case XPrefix::SignatureRead: entries.emplace_back("X, y", "Signature read"); break;
  }
  if (menu.service_sequence) entries.emplace_back("U, I, u", "Service mode on or off");
  two_columns(text, entries);
}

// Words joined by blanks in lines of at most 80 columns, each line after the first
// indented.
void wrapped(std::string& text, std::string_view paragraph, std::string_view indent) {
  constexpr std::size_t kWidth = 80;
  std::string line;
  for (std::size_t at = 0; at < paragraph.size();) {
    const std::size_t blank = std::min(paragraph.find(' ', at), paragraph.size());
    const std::string_view word = paragraph.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      text += line + "\n";
      line = std::string(indent);
    } else if (!line.empty() && line != indent) {
      line += ' ';
    }
    line += word;
  }
  if (!line.empty() && line != indent) text += line + "\n";
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// The text with the first `shown` chip models listed, the rest left to the guide.
std::string usage_listing(const ProgramProfile& profile, const HelpFacts& facts, std::size_t shown) {
  const std::string& name = profile.name;
  std::string text = "Usage: " + name + (takes_bw(profile) ? " [/BW]" : "") + " | --help | --version" +
                     (takes_bw(profile) ? " (/BW: monochrome)" : "") + "\n";
  text += "Drives the device programmer or the simulated one (the default) in 80x25. Keys:\n";
  keys_of(text, profile.menu);
  std::string environment =
      "Environment: DEVPROG_PORT sim (default), ioport[:BASE] or ppdev[:DEVICE]; DEVPROG_PORT_TRACE a trace "
      "file; DEVPROG_SIM_PROGRAMMER, _BASE, _MODEL, _ADAPTOR, _BUTTON, _BREACH, _OVERCURRENT the simulator; "
      "DEVPROG_SIM_CHIP the part, MODEL[+FAULT...] or none";
  if (facts.chip_models.empty())
    environment += " (the models: the guide)";
  else
    environment += ", models: " +
                   joined({facts.chip_models.begin(), facts.chip_models.begin() + std::ptrdiff_t(shown)}) +
                   (shown < facts.chip_models.size() ? " (more: the guide)" : "");
  if (!facts.chip_faults.empty()) environment += ", faults: " + joined(facts.chip_faults);
  environment += "; DEVPROG_DRIVE_A.._Z DOS drives";
  if (profile.buffer_tools) environment += "; DEVPROG_LPT1.._3 printers";
  if (facts.serial_line) environment += "; DEVPROG_COM1 the JEDEC serial line";
  environment += ". Files: " + name + ".dat and prgcfg.dat where it starts";
  if (profile.disk_buffer) environment += "; buffers in $XDG_RUNTIME_DIR/devprog or /tmp/devprog-<uid>";
  wrapped(text, environment + ".", "  ");
  text += "Guide: the README's table of programs links " + name + "'s guide.\n";
  return text;
}

}  // namespace

std::string usage_text(const ProgramProfile& profile, const HelpFacts& facts) {
  constexpr std::size_t kLines = 24;
  std::string text;
  for (std::size_t shown = facts.chip_models.size();; --shown) {
    text = usage_listing(profile, facts, shown);
    if (shown <= 1 || std::size_t(std::count(text.begin(), text.end(), '\n')) <= kLines) return text;
  }
}

std::optional<CommandLineAnswer> answer_command_line(const ProgramProfile& profile,
                                                     std::span<const std::string_view> args,
                                                     const HelpFacts& facts) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") return CommandLineAnswer{0, usage_text(profile, facts), {}};
    if (arg == "--version") return CommandLineAnswer{0, profile.name + " " + version_of(profile) + "\n", {}};
    if (takes_bw(profile) && is_bw(arg)) continue;
    return CommandLineAnswer{2, {}, profile.name + ": unknown argument \"" + std::string(arg) + "\" (try --help)\n"};
  }
  return std::nullopt;
}

}  // namespace shell
