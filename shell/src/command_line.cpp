#include "shell/command_line.hpp"

#include <algorithm>

#include "console/buffer_structures.hpp"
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
  const std::optional<port::PortProfile> port = port::port_profile(profile.name);
  if (port && !port->words.Version.empty()) return std::string(port->words.Version);
  if (auto version = version_in(profile.screen.banner.adaptor_line)) return *version;
  return "(no version)";
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

constexpr std::string_view kVariables =
    "Environment (see README.md for the values):\n"
    "  DEVPROG_PORT            sim (default), ioport[:BASE] or ppdev[:DEVICE]\n"
    "  DEVPROG_PORT_TRACE      a file that gets every port transfer with its time\n"
    "  DEVPROG_SIM_PROGRAMMER, DEVPROG_SIM_BASE, DEVPROG_SIM_MODEL, DEVPROG_SIM_ADAPTOR,\n"
    "  DEVPROG_SIM_BUTTON, DEVPROG_SIM_CHIP\n"
    "                          the simulated programmer and the part in its socket\n"
    "  DEVPROG_DRIVE_A .. DEVPROG_DRIVE_Z   directories that stand for DOS drives\n"
    "  DEVPROG_LPT1 .. DEVPROG_LPT3         printers of the buffer listing\n"
    "  DEVPROG_COM1            the serial line of the JEDEC transfer\n";

}  // namespace

std::string usage_text(const ProgramProfile& profile) {
  const std::string& name = profile.name;
  std::string text = "Usage: " + name + (takes_bw(profile) ? " [/BW]" : "") + "\n       " + name +
                     " --help | --version\n\n";
  text += name + " drives the universal device programmer, or the simulated one that is the default,\n"
                 "as a full-screen program in a terminal of at least 80x25.";
  if (takes_bw(profile)) text += " /BW draws it in monochrome.";
  text += "\n\nKeys of the main menu:\n";
  for (const MenuLine& line : profile.menu.lines) {
    const std::string shown = trimmed(line.text);
    if (shown.empty() || shown.front() == '-') continue;
    text += "  " + shown + "\n";
  }
  text += "\n";
  text += kVariables;
  text += "\nFiles, in the directory the program starts in: " + name +
          ".dat (its settings) and prgcfg.dat (the I/O base shared by the programs, updated when it exists).\n";
  if (console::disk_buffer_for(name))
    text += "Disk buffers: <program>.<drive>.BUFF.TMP in $XDG_RUNTIME_DIR/devprog or /tmp/devprog-<uid>.\n";
  return text;
}

std::optional<CommandLineAnswer> answer_command_line(const ProgramProfile& profile,
                                                     std::span<const std::string_view> args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") return CommandLineAnswer{0, usage_text(profile), {}};
    if (arg == "--version") return CommandLineAnswer{0, profile.name + " " + version_of(profile) + "\n", {}};
    if (takes_bw(profile) && is_bw(arg)) continue;
    return CommandLineAnswer{2, {}, profile.name + ": unknown argument \"" + std::string(arg) + "\" (try --help)\n"};
  }
  return std::nullopt;
}

}  // namespace shell
