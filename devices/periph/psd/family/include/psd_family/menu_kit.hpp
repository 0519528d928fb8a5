#pragma once
// What the two PSD programs' families share beside the step menu: step tables as rows of
// a routine and its texts, the operation screens of a menus object, the desk's target
// zone, type names for the frame's tables, and the five-digit address text.

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "psd_family/step_menu.hpp"
#include "shell/program_profile.hpp"

namespace psd_family {

// The save and load screens of both programs: the zone's save form from row 11 with
// five-digit questions, binary and Intel HEX loads (Intel HEX read by lines).
void psd_file_screens(shell::ProgramProfile& p);

template <class Routine>
struct StepRow {
  Routine routine;
  const char* progress;
  const char* ok;
  const char* error;
  const char* progress_done = "";
};

// The steps of a table, each calling `call(routine)`; `stoppable` marks the routines
// whose result 1 is a stop with Esc.
template <class Routine, class Call, class Stoppable>
std::vector<AreaStep> steps_of(std::span<const StepRow<Routine>> rows, Call call, Stoppable stoppable) {
  std::vector<AreaStep> steps;
  for (const StepRow<Routine>& row : rows) {
    AreaStep s{[call, routine = row.routine] { return call(routine); }, row.progress, row.ok, row.error,
               row.progress_done};
    s.stoppable = stoppable(row.routine);
    steps.push_back(std::move(s));
  }
  return steps;
}

// The operation keys' screens, each running its member of `menus`.
template <class Menus>
operations::ScreenSet own_screens(const char* name, Menus& menus,
                                  std::span<const std::pair<operations::Screen, void (Menus::*)(operations::Desk&)>> entries) {
  operations::ScreenSet set;
  set.name = name;
  for (const auto& [screen, run] : entries) {
    operations::ScreenEntry e;
    e.screen = screen;
    e.flow = operations::Flow::Own;
    e.own = [&menus, run = run](operations::Desk& d) { (menus.*run)(d); };
    set.screens.push_back(std::move(e));
  }
  return set;
}

// The desk's TARGET ZONE: flag 1 computes the checksum again.
inline void fit_target_zone(shell::Program& program, operations::Desk& desk) {
  desk.target_zone = [&program](int flag) {
    if (flag) program.zones().change_flag = 1;
    program.target_zone().target_zone(flag, program.zones(), program.buffers().main);
  };
}

// The names of type rows as the frame's tables read them (a name ends its row's text).
struct TypeName {
  const char* name;
};
template <std::size_t N, class Row>
std::array<TypeName, N> type_names(std::span<const Row> rows) {
  std::array<TypeName, N> n{};
  for (std::size_t i = 0; i < N && i < rows.size(); ++i) n[i].name = rows[i].name.data();
  return n;
}

inline std::string hex5(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%05lX", static_cast<unsigned long>(value));
  return text;
}

// The buffer of a run, all of it.
inline std::span<std::uint8_t> whole_buffer(shell::Program& program) {
  console::Buffer& b = program.buffers().main;
  return b.bytes(0, b.BufferLength());
}

}  // namespace psd_family
