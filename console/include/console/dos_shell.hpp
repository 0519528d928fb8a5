#pragma once
// The DOS shell of the main menu (`dir_manu`) and the buffer editor's command line
// (`shell`): a child program on the terminal, the screen given back afterwards.
//
// The shell is the user's: COMSPEC when set, else SHELL, else /bin/sh. The child gets
// the terminal itself (the front end is suspended around it), so the DOS console
// redirections ("CON", "< CON") have nothing left to do and are not passed on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "platform/child_process.hpp"
#include "platform/port_env.hpp"

namespace console {

// How the DOS shell starts the user's shell.
enum class ShellStart : std::uint8_t {
  Direct,              // the shell as named
  ThroughInterpreter,  // the shell's name as a command line gives it: a bare name is found along PATH
};

// How the editor's command line runs.
enum class CommandRun : std::uint8_t {
  None,         // the program's editor has no "." command
  Interpreter,  // the whole text through /bin/sh -c
  Direct,       // the first word is the program, the words its arguments (no PATH search)
};

// What the screen gets after an editor command.
enum class CommandAfter : std::uint8_t {
  ClearScreen,  // video detected again, the screen cleared in 3Fh, cursor at (0, 0)
  Redetect,     // video detected again, the screen as the child left it
  Nothing,
};

struct DosShellOptions {
  // --- dir_manu
  ShellStart start = ShellStart::Direct;
  std::string_view banner = "Type EXIT to return to Programmer menu";
  bool banner_then_row1 = false;     // the cursor goes to row 1, column 0 after the banner
  std::string_view not_found = "\n %s can't be found ";
  std::string_view no_memory = "\n NOT ENOUGH MEMORY TO EXECUTE DOS SHELL ";
  std::string_view after_not_found = "\n         Press any key to return... ";
  std::string_view after_no_memory = "\n         Press any key to return... ";
  bool key_after_any_failure = false;  // also after a start failure without a message
  bool redetect_after_child = false;   // the video mode detected again when the child ended

  // --- shell (the editor's "." command)
  CommandRun command = CommandRun::Direct;
  std::string_view unknown_command = "\nUnknown command\n";
  std::string_view not_started = "\nFile not found or Argument error\n";
  bool newline_before_run = true;
  CommandAfter after = CommandAfter::Nothing;
  bool keep_screen = false;           // the text screen copied away before and back after
  bool beep_after_messages = false;
};

// The options of a deliverable; nullopt for a name that is no deliverable. screen: the
// program's screen profile, whose family gives some texts (none: BIOS cursor).
std::optional<DosShellOptions> dos_shell_options_for(std::string_view deliverable,
                                                     const std::optional<ScreenProfile>& screen);
// Every name the difference rows mention.
std::vector<std::string_view> dos_shell_table_names();

inline constexpr const char* kPromptSetting = "$P$G$G";

// What the started shell is given beside PROMPT so that EXIT in any case ends it as exit
// does: bash functions in its environment for every spelling but "exit" itself (the
// user's start files are left as they are).
std::vector<std::pair<std::string, std::string>> exit_in_any_case();
inline constexpr std::size_t kMaxCommandWords = 15;

class DosShell {
 public:
  DosShell(Console& console, DosShellOptions options, platform::EnvLookup env)
      : console_(console), options_(options), env_(std::move(env)) {}

  // Main-menu key 1: the user's shell until it ends; the caller redraws its screen.
  void dir_manu();
  // The editor's ". Filename [argu1] ..." line, the text after the dot.
  void shell(std::string_view text);

  // The shell that dir_manu starts.
  std::string user_shell() const;
  const DosShellOptions& options() const { return options_; }

 private:
  platform::ChildEnd run_on_terminal(platform::ChildRequest request);
  void print(std::string_view text);
  void message(std::string_view text);

  Console& console_;
  DosShellOptions options_;
  platform::EnvLookup env_;
};

// The words of a command line: blanks, tabs and commas separate them; at most 15.
std::vector<std::string> command_words(std::string_view text);

}  // namespace console
