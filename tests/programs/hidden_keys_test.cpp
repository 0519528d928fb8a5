#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;
using shell::MenuAction;

// tms370-mcu's menu with the hidden sequences of other programs switched on.
shell::ProgramProfile with_hidden_keys(shell::XPrefix x_prefix) {
  shell::ProgramProfile p = *programs::profile_for("tms370-mcu");
  p.menu.service_sequence = true;
  p.menu.x_prefix = x_prefix;
  return p;
}

struct Counted {
  int program = 0, internal = 0, signature = 0;
  void install(shell::Program& program_run) {
    program_run.set_menu(MenuAction::Program, [this](shell::Program&) { ++program; });
    program_run.set_menu(MenuAction::InternalMenu, [this](shell::Program&) { ++internal; });
    program_run.set_menu(MenuAction::SignatureRead, [this](shell::Program&) { ++signature; });
  }
};

TEST(HiddenKeys, ServiceSequenceTogglesTheServiceFlagAndPushesBackOtherKeys) {
  shell::ProgramProfile profile = with_hidden_keys(shell::XPrefix::None);
  struct Case {
    const char* typed;
    int debug_mode;
    int programs;
  } cases[] = {
      {"UIuQ", 1, 0},    // toggled
      {"UIuUIuQ", 0, 0}, // toggled back
      {"UPQ", 0, 1},     // P after U is the next command
      {"UIPQ", 0, 1},    // P after I too
      {"UiuQ", 0, 0},    // I must be upper case; i goes back and does nothing
  };
  for (const Case& c : cases) {
    ProgramRun run(&profile);
    Counted counted;
    run.before_run = [&](shell::Program& p) { counted.install(p); };
    run.keys.text(c.typed);
    EXPECT_EQ(run.start().end, shell::RunEnd::Quit) << c.typed;
    EXPECT_EQ(run.program->port()->edition.DEBUG_MODE & 1, c.debug_mode) << c.typed;
    EXPECT_EQ(counted.program, c.programs) << c.typed;
  }
}

TEST(HiddenKeys, XPrefixForms) {
  struct Case {
    shell::XPrefix form;
    const char* typed;
    int internal, signature, programs;
  } cases[] = {
      {shell::XPrefix::InternalMenu, "XzQ", 1, 0, 0},
      {shell::XPrefix::InternalMenu, "XpQ", 0, 0, 1},      // dispatched as if typed alone
      {shell::XPrefix::InternalMenuOnly, "XpQ", 0, 0, 0},  // ignored
      {shell::XPrefix::SignatureRead, "XyQ", 0, 1, 0},
      {shell::XPrefix::SignatureRead, "XpQ", 0, 0, 1},
  };
  for (const Case& c : cases) {
    shell::ProgramProfile profile = with_hidden_keys(c.form);
    ProgramRun run(&profile);
    Counted counted;
    run.before_run = [&](shell::Program& p) { counted.install(p); };
    run.keys.text(c.typed);
    EXPECT_EQ(run.start().end, shell::RunEnd::Quit) << c.typed;
    EXPECT_EQ(counted.internal, c.internal) << c.typed;
    EXPECT_EQ(counted.signature, c.signature) << c.typed;
    EXPECT_EQ(counted.program, c.programs) << c.typed;
  }
}

}  // namespace
