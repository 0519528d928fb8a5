#pragma once
// The family of 27c160-eprom and 27c800-eprom: the type set-up over the program's rows
// (the zone counts words for the word-wide types, bytes for the byte-wide one), the
// counter-adaptor module, a blank part of the selected type, and the menus, device
// display and compare. 27c160-eprom drives one socket; 27c800-eprom shows the four
// socket rows of its adaptor but drives socket 1 only: the read enables of sockets 2 to
// 4 are not known, so they are never read or counted.

#include <memory>
#include <string>

#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"
#include "word_eprom42/engine.hpp"
#include "word_eprom42/types.hpp"

namespace word_eprom42_family {

struct Program42 {
  word_eprom42::Eprom42Makers makers;
  word_eprom42::UpperLines upper = word_eprom42::UpperLines::A19A20;
  bool socket_rows = false;  // 27c800-eprom: the four "No%d:" rows
  int address_digits = 6;    // the display's and the compare's addresses
};

std::unique_ptr<programs::Family> eprom42_family(const Program42& program);

// The main screen and menu: the four-socket EPROM frame with C, Z and 8, and the
// program line blank (P and A doing nothing) for a read-only type.
shell::ProgramProfile eprom42_profile(const std::string& deliverable);
// The status zone: maker, speed, the type line given, and the fixed supplies while the
// type is not read-only.
shell::StatusZoneLayout status_layout(const char* type_text);

}  // namespace word_eprom42_family
