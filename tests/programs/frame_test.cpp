/*
 * Runs whole programs headless on scripted keys and checks what the frame around them does:
 * screens, settings files, options, key echo and the ways a run can end. A script without a quit
 * ends in KeysExhausted and leaves the screen readable, while a quitting one clears the screen and
 * returns a RunResult. Settings files have to be written to the scratch directory before the run
 * starts, since the run reads them from there. The port tests build the Program by hand through
 * QuitRun, because ProgramRun always supplies a bus or an opener of its own.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

TEST(Frame, Tms370MainScreenAtItsRowsAndColours) {
  ProgramRun run("tms370-mcu");
  run.keys.text("Q");
  ASSERT_EQ(run.start().exit_code, 0);
  // The screen as it stood before the quit cleared it is gone: run again without Q.
  ProgramRun shown("tms370-mcu");
  // No keys at all: the run stops at its first prompt with the main screen complete.
  EXPECT_THROW(shown.start(), platform::KeysExhausted);
  // The last column is inclusive, so the 22 characters of this title are columns 0 to 21.
  EXPECT_EQ(shown.row_text(0, 0, 21), "Universal   Programmer");
  EXPECT_EQ(shown.row_text(1, 0, 14), "MODEL: PC Based");
  EXPECT_EQ(shown.row_text(2, 0, 7), "Adaptor:");
  EXPECT_EQ(shown.row_text(2, 32, 36), "V3.00");
  EXPECT_EQ(shown.row_text(4, 0, 37), "------------  Main Menu  -------------");
  EXPECT_EQ(shown.row_text(14, 0, 34), "P. Program         A. Auto(B&E&P&V)");
  EXPECT_EQ(shown.row_text(16, 0, 26), "C. Compare         E. Erase");
  EXPECT_EQ(shown.row_text(19, 0, 37), std::string(38, '-'));
  EXPECT_EQ(shown.row_text(20, 0, 28), "Buffer size      :  64K bytes");
  EXPECT_EQ(shown.row_text(21, 0, 18), "Starting address at");
  EXPECT_EQ(shown.row_text(24, 0, 17), "Select function ? ");
  // A text attribute holds the background in its high digit and the foreground in its low one:
  // 0x7E is yellow on light grey.
  EXPECT_EQ(shown.attribute(0, 0), 0x7E);
  EXPECT_EQ(shown.attribute(0, 50), 0x1F);  // the status zone
  EXPECT_EQ(shown.attribute(4, 0), 0x3F);
  EXPECT_EQ(shown.attribute(24, 0), 0x1F);
  EXPECT_EQ(shown.attribute(24, 50), 0x7F);
}

// Each program's buffer lines at its row, whatever its screen layer (the box-table layer
// writes vid_display's format raw, so the values are formatted before it).
TEST(Frame, BufferLinesOfEveryProgramAtTheirRows) {
  // Programs that share a row and a size line are listed in one string, separated by blanks, and
  // each of them gets a run of its own.
  struct Case {
    const char* programs;
    int row;
    const char* size_line;
  };
  const Case cases[] = {
      {"tms370-mcu pic12c5xx-mcu", 20, "Buffer size      :  64K bytes"},
      {"nm95-eeprom", 20, "Buffer size      :   1K bytes"},
      {"87c751-mcu 87c196-mcu cy7c27x-prom cop8sa-mcu 82hs-prom hc705c-mcu 97c100-mcu cop87l-mcu mb7100-prom "
       "eprom-emulator mc68701-mcu hd63701-mcu hc705bd3-mcu mc68705-mcu pic-17c75x pic16-mcu",
       20, "Allocation buffer size : 64K Bytes"},
      {"87c51-mcu", 21, "Allocation buffer size : 64K Bytes"},
      {"epm7128e-7160e epm7192e-7256e hc705b5-mcu", 20, "Allocation buffer size : 32K Bytes"},
      {"hc705l-mcu hc705sr3-mcu hc711-mcu", 20, "Allocation buffer size : 128K Bytes"},
      {"xc73108-epld", 19, "Allocation buffer size : 128K Bytes"},
      {"hc705k1-mcu", 20, "Allocation buffer size : 16K Bytes"},
      {"68hc811-mcu", 20, "Allocation buffer size : 66K Bytes"},
      {"hc711g5-mcu", 20, "Allocation buffer size : 90K Bytes"},
      {"psd3xx-periph", 21, "Allocation buffer size : 129K Bytes"},
      {"psd4xx-periph", 21, "Allocation buffer size : 140K Bytes"},
      {"upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram", 20, "Allocation buffer size : 64K bytes"},
      {"plv2500-pld", 20, "Allocation buffer size : 70K bytes"},
      {"plv5000-pld", 20, "Allocation buffer size : 40K bytes"},
      {"cdp18u42-prom", 20, "Allocation buffer size : 256 bytes"},
      {"st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu "
       "hd4074418-mcu upd71p301-mcu",
       20, "Allocation buffer size : 64K Bytes"},
      {"h8-otp-mcu", 20, "Allocation buffer size : 128K Bytes"},
      {"27c512-gang", 21, "Allocation buffer size : 256K Bytes"},
      {"pic17c4x-mcu", 20, "Allocation buffer size :  128K Bytes"},
  };
  for (const Case& c : cases) {
    std::istringstream names(c.programs);
    for (std::string program; names >> program;) {
      ProgramRun shown(program);
      EXPECT_THROW(shown.start(), platform::KeysExhausted);
      const std::string size = c.size_line;
      // Reads one column past the text and expects a blank there, so a longer line that merely
      // begins with the right text fails.
      EXPECT_EQ(shown.row_text(c.row, 0, int(size.size())), size + " ") << program;
      // Both lines clear of the prompt row.
      EXPECT_EQ(shown.row_text(c.row + 1, 0, 28), "Starting address at 2000:0000") << program;
      // A percent sign left anywhere on the screen would be a format conversion that was written
      // out unfilled.
      for (int row = 0; row < 25; ++row) EXPECT_EQ(shown.row_text(row).find('%'), std::string::npos) << program << " row " << row;
    }
  }
}

// With neither file present the program writes its own with default values, but the shared
// prgcfg.dat is not created.
TEST(Frame, QuitWithoutSettingsFilesWritesDefaultsAndNoSharedFile) {
  ProgramRun run("tms370-mcu");
  run.keys.text("q");  // lower case acts as upper case
  shell::RunResult r = run.start();
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.end, shell::RunEnd::Quit);
  // The first line is the port index as a hex digit; E is what the program falls back on when no
  // file gives one.
  EXPECT_EQ(run.dir.read("tms370-mcu.dat"), "E\n0\n0\n0\n");
  EXPECT_FALSE(run.dir.read("prgcfg.dat"));
  run.expect_latches_idle();
  EXPECT_EQ(run.row_text(0), std::string(80, ' '));
  // Light grey on black, the plain text colour: quitting resets the attributes as well as the
  // characters.
  EXPECT_EQ(run.attribute(10, 10), 0x07);
}

TEST(Frame, CtrlQKeepsTheProgramFileAndRewritesTheSharedOneWhole) {
  ProgramRun run("tms370-mcu");
  run.dir.write("tms370-mcu.dat", "3\n0\n0\n0\n");
  run.dir.write("prgcfg.dat", "1F\n");  // out of range: the program's line 1 stands
  run.keys.key(platform::ctrl_key('Q'));
  shell::RunResult r = run.start();
  EXPECT_EQ(r.end, shell::RunEnd::QuitKeepSettings);
  EXPECT_EQ(run.dir.read("tms370-mcu.dat"), "3\n0\n0\n0\n");
  // The index in force, 3, replaces the unusable 1F. The new text is one byte shorter than the
  // old, so a write that did not truncate the file would leave a stray newline behind.
  EXPECT_EQ(run.dir.read("prgcfg.dat"), "3\n");
}

// Buffers are allocated before the port is touched or any settings are saved, so a failure there
// must leave no transfer, no program file and an unchanged shared file.
TEST(Frame, AllocationFailureEndsBeforeTheProgrammerOrAnySettingsFile) {
  for (const char* name : {"tms370-mcu", "gal16v8-pld"}) {
    ProgramRun run(name);
    run.dir.write("prgcfg.dat", "5\n");
    // Has to be set before the run: transfers() reports a failure of its own when nothing was
    // recorded, so an empty list would prove nothing.
    run.record_transfers = true;
    shell::HeapAllocator nothing_free(std::uint64_t{0});
    shell::RunResult r = run.start({}, &nothing_free);
    EXPECT_EQ(r.exit_code, 1) << name;
    EXPECT_EQ(r.message, "\nmemory size not enough\n") << name;
    EXPECT_TRUE(run.transfers().empty()) << name;
    EXPECT_FALSE(run.dir.read(std::string(name) + ".dat")) << name;
    EXPECT_EQ(run.dir.read("prgcfg.dat"), "5\n") << name;
  }
}

// The option must match as a whole, slash included, with case ignored: /BWX and BW both leave the
// colour mode on.
TEST(Frame, BwOptionInAnyCaseSelectsMonochrome) {
  struct Case {
    const char* arg;
    bool mono;
  } cases[] = {{"/BW", true}, {"/bw", true}, {"/bW", true}, {"/Bw", true}, {"/BWX", false}, {"BW", false}};
  for (const Case& c : cases) {
    ProgramRun run("tms370-mcu");
    run.keys.text("Q");
    // The first argument is the program's name, as in argv, so the option goes second.
    run.start({"tms370-mcu", c.arg});
    EXPECT_EQ(run.program->console().vid_mod == 0, c.mono) << c.arg;
  }
}

TEST(Frame, KeysOutsideTheTableAndControlKeysLeaveTheScreen) {
  ProgramRun run("gal16v8-pld");
  // ESC comes last on purpose, after two keys that the menu does not offer; the intact menu rows
  // show that none of the three opened anything.
  run.keys.text("6C").key(platform::keys::Esc);  // 6 and C are not offered
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  // The last key was ESC: gal16v8-pld echoes it; the menu is still there.
  EXPECT_EQ(run.row_text(3, 0, 37), "------------  Main Menu  -------------");
  EXPECT_EQ(run.row_text(5, 0, 27), "2. Load JEDEC file to buffer");
}

TEST(Frame, EchoRules) {
  using shell::EchoRule;
  // The rows probe where the rules differ: ESC is dropped by AllButCrLfEsc but echoed by
  // AllButCrLf. 0x4800 is an extended key, whose low byte is zero, so it has no character to echo.
  struct Case {
    EchoRule rule;
    std::uint16_t key;
    bool echoed;
  } cases[] = {
      {EchoRule::AllButCrLfEsc, 0x0D, false}, {EchoRule::AllButCrLfEsc, 0x0A, false},
      {EchoRule::AllButCrLfEsc, 0x1B, false}, {EchoRule::AllButCrLfEsc, 'x', true},
      {EchoRule::AllButCrLfEsc, 0x4800, false}, {EchoRule::AllButCrLf, 0x1B, true},
      {EchoRule::AllButCrLf, 0x0D, false},     {EchoRule::DigitsCapitals, '0', false},
      {EchoRule::DigitsCapitals, 'a', false},  {EchoRule::DigitsCapitals, 'Q', true},
      {EchoRule::LettersDigits, '*', false},   {EchoRule::LettersDigits, 'q', true},
      {EchoRule::PrintableOnly, 0x11, false},  {EchoRule::PrintableOnly, '*', true},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::echoes(c.rule, c.key), c.echoed) << int(c.rule) << " " << c.key;
}

TEST(Frame, Eprom32pinCtrlCEndsWithoutSettingsAndLeavesTheProgrammerIdle) {
  ProgramRun run("eprom-32pin", 0x2E0);
  run.dir.write("eprom-32pin.dat", "2\n0\n0\n1\n0\n");
  // Inside the type menu, not only at the main prompt.
  run.keys.text("T").key(platform::ctrl_key('C'));
  shell::RunResult r = run.start();
  EXPECT_EQ(r.end, shell::RunEnd::CtrlC);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(run.dir.read("eprom-32pin.dat"), "2\n0\n0\n1\n0\n");
  run.expect_latches_idle();
  EXPECT_EQ(run.row_text(0), std::string(80, ' '));
}

// This program goes on reading after Ctrl-C, so the Q behind it ends the run, with Quit and not
// CtrlC as the result.
TEST(Frame, CtrlCIsAnOrdinaryKeyWithoutAHandler) {
  ProgramRun run("tms370-mcu");
  run.keys.key(platform::ctrl_key('C')).text("Q");
  EXPECT_EQ(run.start().end, shell::RunEnd::Quit);
}

TEST(Frame, TerminationRunsTheQuitPathWithoutSettings) {
  ProgramRun run("gal16v8-pld");
  // The signal arrives with the T menu open, so termination has to work from inside a menu too.
  run.keys.text("T").terminate(SIGTERM);
  shell::RunResult r = run.start();
  EXPECT_EQ(r.end, shell::RunEnd::Signal);
  // The shell convention for death by signal: SIGTERM is 15, which gives 143.
  EXPECT_EQ(r.exit_code, 128 + SIGTERM);
  EXPECT_FALSE(run.dir.read("gal16v8-pld.dat"));
  run.expect_latches_idle();
}

}  // namespace

namespace {

// tms370-mcu in a fresh settings directory, quitting at once, given no port.
struct QuitRun {
  // Starts from an empty environment, so variables set on the developer's machine cannot change
  // the result. Neither a bus nor an opener is set here; each test adds what it needs before
  // building its Program, and writes any settings file before run().
  QuitRun() {
    keys.text("Q");
    machine.attach(&keys);
    env.env = platform::environment_from({});
    env.settings_directory = dir.path();
  }
  frame_test::ScratchDir dir;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  shell::ProgramEnvironment env;
};

TEST(Frame, TheSimulatedProgrammerStaysAtTheDefaultBaseWhateverTheSettingsChoose) {
  QuitRun run;
  run.dir.write("tms370-mcu.dat", "A\n0\n0\n");  // index 10: 2A0h
  run.env.open_bus = backends::open_program_port;
  shell::Program program(*programs::profile_for("tms370-mcu"), run.machine, run.env);
  programs::bind(program);
  EXPECT_EQ(program.run({}).exit_code, 0);
  // The program follows its settings file to 2A0h, while the simulator stays at 2E0h. The run
  // still exits with 0 although no programmer answers at the chosen address.
  EXPECT_EQ(program.io().ioadr(), 0x2A0);
  EXPECT_FALSE(program.port()->io.bus().programmer_present(0x2A0));
  EXPECT_TRUE(program.port()->io.bus().programmer_present(0x2E0));
}

// The run chooses no backend: given neither a bus nor an opener, it opens nothing.
TEST(Frame, ARunGivenNoPortIsRefused) {
  // The opener is left empty on purpose; the other QuitRun tests set open_program_port.
  QuitRun run;
  shell::Program program(*programs::profile_for("tms370-mcu"), run.machine, run.env);
  programs::bind(program);
  const shell::RunResult r = program.run({});
  EXPECT_EQ(r.end, shell::RunEnd::Refused);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.message, "no programmer port\n");
  EXPECT_EQ(program.port(), nullptr);
}

// A setting that cannot be used ends the run before its first screen with a message that
// ends its line, so the shell's prompt does not land behind it.
TEST(Frame, ARefusedSettingEndsItsMessageWithOneNewline) {
  const std::pair<const char*, const char*> settings[] = {
      {"DEVPROG_PORT", "foo"}, {"DEVPROG_SIM_CHIP", "bogus"}, {"DEVPROG_SIM_BASE", "zz"}};
  for (const auto& [name, value] : settings) {
    SCOPED_TRACE(name);
    // A fresh directory and environment for each setting, so one refusal cannot influence the
    // next.
    QuitRun run;
    run.env.env = platform::environment_from({{name, value}});
    run.env.open_bus = backends::open_program_port;
    shell::Program program(*programs::profile_for("pic16-mcu"), run.machine, run.env);
    programs::bind(program);
    const shell::RunResult r = program.run({});
    EXPECT_EQ(r.end, shell::RunEnd::Refused);
    EXPECT_EQ(r.exit_code, 1);
    // Guards the index below: with fewer than two characters, size() - 2 would wrap round to a
    // huge value.
    ASSERT_GE(r.message.size(), 2u);
    EXPECT_EQ(r.message.back(), '\n');
    EXPECT_NE(r.message[r.message.size() - 2], '\n') << r.message;
  }
}

}  // namespace

namespace {

TEST(Frame, AnUnexpectedErrorLeavesTheProgrammerIdleAndSaysWhat) {
  frame_test::ProgramRun run("tms370-mcu");
  run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Program, [](shell::Program& q) {
      // Raises two supplies before throwing, so that the idle latches checked afterwards prove a
      // real shutdown and not merely an untouched programmer.
      q.device()->setvcc(125);
      q.device()->setvop(125);
      throw std::runtime_error("disk on fire");
    });
  };
  run.keys.text("P");
  shell::RunResult r = run.start();
  // The run catches the exception itself: start() returns normally, with the text of the exception
  // inside the message.
  EXPECT_EQ(r.end, shell::RunEnd::Failed);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.message.find("disk on fire"), std::string::npos);
  run.expect_latches_idle();
  // A failed run saves no settings, unlike a normal quit, which would have created this file.
  EXPECT_FALSE(run.dir.read("tms370-mcu.dat"));
}

}  // namespace
