#include "console/dos_shell.hpp"

#include <vector>

#include "screen_text.hpp"

namespace console {
namespace {

std::string with_name(std::string_view format, const std::string& name) {
  std::string text(format);
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

bool separates(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

std::vector<std::string> command_words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size() && words.size() < kMaxCommandWords) {
    while (i < text.size() && separates(text[i])) ++i;
    const std::size_t first = i;
    while (i < text.size() && !separates(text[i])) ++i;
    if (i > first) words.emplace_back(text.substr(first, i - first));
  }
  return words;
}

std::vector<std::pair<std::string, std::string>> exit_in_any_case() {
  std::vector<std::pair<std::string, std::string>> functions;
  const std::string_view word = "exit";
  for (unsigned upper = 1; upper < 1u << word.size(); ++upper) {
    std::string name(word);
    for (std::size_t i = 0; i < name.size(); ++i)
      if (upper & 1u << i) name[i] = char(name[i] - 'a' + 'A');
    functions.emplace_back("BASH_FUNC_" + name + "%%", "() { exit \"$@\"; }");
  }
  return functions;
}

std::string DosShell::user_shell() const {
  for (const char* name : {"COMSPEC", "SHELL"})
    if (auto value = env_(name); value && !value->empty()) return *value;
  return "/bin/sh";
}

void DosShell::print(std::string_view text) { detail::print(console_, text); }

void DosShell::message(std::string_view text) {
  print(text);
  if (options_.beep_after_messages) console_.errbeep();
}

platform::ChildEnd DosShell::run_on_terminal(platform::ChildRequest request) {
  platform::Machine& machine = console_.machine();
  platform::FrontEnd* front_end = machine.front_end();
  machine.present();
  if (front_end) front_end->suspend();
  platform::ChildEnd end = platform::run_child(request);
  if (front_end) front_end->resume();
  return end;
}

void DosShell::dir_manu() {
  const std::string comspec = user_shell();
  console_.put_color(0, 0, 24, 79, 0x07);
  console_.clscrn(0, 0, 24, 79);
  console_.locate(0, 0);
  print(options_.banner);
  if (options_.banner_then_row1) console_.locate(1, 0);

  platform::ChildRequest request;
  request.program = comspec;
  request.args = {comspec};
  request.search_path = options_.start == ShellStart::ThroughInterpreter;
  request.environment = exit_in_any_case();
  request.environment.emplace_back("PROMPT", kPromptSetting);
  request.notice = std::string(options_.banner);
  platform::ChildEnd end = run_on_terminal(request);
  if (options_.redetect_after_child) console_.get_video_mode();

  switch (end.start) {
    case platform::ChildStart::Ran:
      return;
    case platform::ChildStart::NotFound:
      print(with_name(options_.not_found, comspec));
      print(options_.after_not_found);
      break;
    case platform::ChildStart::NoMemory:
      print(options_.no_memory);
      print(options_.after_no_memory);
      break;
    case platform::ChildStart::Failed:
      if (!options_.key_after_any_failure) return;
      break;
  }
  console_.getkey();
}

void DosShell::shell(std::string_view text) {
  if (options_.command == CommandRun::None) return;
  const std::vector<std::string> words = command_words(text);
  if (words.empty()) {
    message(options_.unknown_command);
    return;
  }
  if (options_.newline_before_run) print("\n");

  constexpr std::size_t kScreenBytes = 25 * 80 * 2;
  std::vector<std::uint8_t> kept;
  if (options_.keep_screen) {
    kept.resize(kScreenBytes);
    console_.savescrn(0, 25, 0, 80, kept);
  }

  platform::ChildRequest request;
  if (options_.command == CommandRun::Interpreter) {
    request = platform::command_line_request(std::string(text));
  } else {
    request.program = words.front();
    request.args = words;
  }
  const platform::ChildEnd end = run_on_terminal(request);
  if (options_.keep_screen) console_.restscrn(0, 25, 0, 80, kept);
  if (end.start != platform::ChildStart::Ran) message(options_.not_started);

  if (options_.after != CommandAfter::Nothing) console_.get_video_mode();
  if (options_.after == CommandAfter::ClearScreen) {
    console_.clscrn(0, 0, 24, 79);
    console_.put_color(0, 0, 24, 79, 0x3F);
    console_.locate(0, 0);
  }
}

}  // namespace console
