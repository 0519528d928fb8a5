// Entry of every deliverable: the terminal, the program's run, the terminal given back.

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/backend.hpp"
#include "platform/machine.hpp"
#include "platform/terminal.hpp"
#include "programs/binding.hpp"
#include "programs/help_facts.hpp"
#include "programs/registry.hpp"
#include "shell/command_line.hpp"
#include "shell/program.hpp"

int main(int argc, char** argv) {
  const std::string_view name = programs::deliverable().name;
  const shell::ProgramProfile* profile = programs::profile_for(name);
  if (!profile) {
    std::cerr << name << ": no profile\n";
    return 2;
  }
  std::vector<std::string_view> args(argv, argv + argc);
  // --help's chip models are found by making a part of each, so only when it is asked.
  shell::HelpFacts facts;
  if (std::find(args.begin() + std::min<std::ptrdiff_t>(argc, 1), args.end(), "--help") != args.end())
    if (const std::unique_ptr<programs::Family> family = programs::family_for(name))
      facts = programs::help_facts(*family, name);
  if (auto answer = shell::answer_command_line(*profile, args, facts)) {
    std::cout << answer->out << std::flush;
    std::cerr << answer->err << std::flush;
    return answer->exit_code;
  }

  auto opening = platform::TerminalFrontEnd::open();
  if (!opening) return platform::report_refused_terminal(opening);

  platform::Machine machine;
  machine.attach(opening.terminal.get());
  shell::RunResult result;
  {
    shell::ProgramEnvironment environment;
    environment.open_bus = backends::open_program_port;
    shell::Program program(*profile, machine, std::move(environment));
    programs::bind(program);
    result = program.run(args);
  }
  machine.attach(nullptr);
  opening.terminal.reset();
  // Said after the terminal is given back, on standard error.
  if (!result.message.empty()) std::cerr << result.message << std::flush;
  return result.exit_code;
}
