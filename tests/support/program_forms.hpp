#pragma once
// The console forms a program's profile gives it, for tests that build a console piece
// as that program does (the test executable links registry_for_tests).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "programs/registry.hpp"

namespace test_support {

inline const shell::ProgramProfile& program_profile(std::string_view program) {
  const shell::ProgramProfile* p = programs::profile_for(program);
  if (!p) throw std::invalid_argument("no program " + std::string(program));
  return *p;
}

template <class Form>
const Form& present(const std::optional<Form>& form, std::string_view program, const char* what) {
  if (!form) throw std::invalid_argument(std::string(program) + " has no " + what);
  return *form;
}

inline const console::ScreenProfile& screen_profile_of(std::string_view program) {
  return present(program_profile(program).screen_profile, program, "screen profile");
}

// The screen profile field of a program's profile; none for a name that is no program.
inline std::optional<console::ScreenProfile> program_screen(std::string_view program) {
  const shell::ProgramProfile* p = programs::profile_for(program);
  return p ? p->screen_profile : std::nullopt;
}

inline const console::BufferToolsOptions& buffer_tools_of(std::string_view program) {
  return present(program_profile(program).buffer_tools, program, "buffer tools");
}

inline const console::DiskBufferOptions& disk_buffer_of(std::string_view program) {
  return present(program_profile(program).disk_buffer, program, "disk buffer");
}

}  // namespace test_support
