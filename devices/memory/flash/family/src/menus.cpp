// The flash programs' screens: the operation menus with their even and odd halves and
// the checks before them, both auto sequences, the block lists of erase, protection and
// lock bits, the byte swap and the ID screens.

#include "flash_family/menus.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "flash_family/menu_kit.hpp"

namespace flash_family {

using namespace kit;

void prog_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   PROGRAM :", "Ready to program (Y/Even/Odd/<CR>)? ", "YyEeOo"), [](Run& run, std::uint16_t key) {
    const std::string text = kProgramTexts.of(key);
    if (!run.ready(12, text, true)) return;
    const int p = run.m.engine.progop(char(key));
    run.done(12, text);
    if (run.refused(p, 13)) return;
    if (p != 0) return run.fail(13, formatted("Program error ! at %04lX ", run.m.engine.fail_address()));
    run.screen.put(13, kFirstColumn, " OK ! ", kFinished);
    const std::string verify = kVerifyAfterTexts.of(key);
    run.screen.running(14, kFirstColumn, StepText{verify});
    const int v = run.m.engine.verifyop(char(key));
    run.done(14, verify);
    if (v != 0) return run.fail(15, formatted("Verify error ! at %04lX ", run.m.engine.fail_address()));
    run.screen.put(15, kFirstColumn, " OK ! ", kFinished);
    run.ok();
  });
}

void read_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   READ to buffer :", "Ready to read (Y/Even/Odd/<CR>)? ", "YyEeOo"), [&desk](Run& run, std::uint16_t key) {
    const shell::ZoneGlobals& z = run.m.program.zones();
    if (z.bufend - z.bufstart >= run.m.program.buffers().main.BufferLength()) {
      run.screen.running(12, kFirstColumn, StepText{"Warning ! "});
      run.screen.bel();
      run.screen.put(13, kFirstColumn, "Buffer does not enough ! ", kFinished);
      run.screen.bel();
      run.screen.put(21, kFirstColumn, "press <CR> to back to main menu", kFinished);
      run.screen.bel();
      run.console().getkey();
      return;
    }
    const std::string text = Texts{"Reading now... ", "Reading to even buff. addr. ", "Reading to odd buff. addr. "}.of(key);
    if (!run.ready(12, text, true)) return;
    const int r = run.m.engine.readop(char(key));
    run.done(12, text);
    if (run.refused(r, 13) || r != 0) return;
    run.screen.put(13, kFirstColumn, " OK ! ", kFinished);
    run.ok();
    run.m.program.zones().change_flag = 1;
    desk.refresh_panel();
  });
}

void verify_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   VERIFY with buffer :", "Ready to verify (Y/Even/Odd/<CR>)? ", "YyEeOo"), [](Run& run, std::uint16_t key) {
    const std::string text = kVerifyTexts.of(key);
    if (!run.ready(12, text, false)) return;
    const int v = run.m.engine.verifyop(char(key));
    run.done(12, text);
    if (run.refused(v, 13)) return;
    if (v != 0) return run.fail(13, formatted("Verify error at %04lX", run.m.engine.fail_address()));
    run.screen.put(13, kFirstColumn, " OK !", kFinished);
    run.ok();
  });
}

void blank_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ", "Yy"), [](Run& run, std::uint16_t) {
    const std::string text = "Blank checking now...";
    if (!run.ready(12, text, true)) return;
    const int b = run.m.engine.blankop();
    run.done(12, text);
    if (run.refused(b, 13)) return;
    if (b != 0) return run.fail(13, formatted("Blank check error at %04lX", run.m.engine.fail_address()));
    run.screen.put(13, kFirstColumn, " OK !", kFinished);
    run.ok();
  });
}

void compare_manu(Desk& desk, FlashMenus& m) {
  const PromptSpec s = spec(m, "   COMPARE :", "Ready to compare (Y/Even/Odd/<CR>)? ", "YyEeOo");
  eprom_gang_family::prompt_loop(desk, s, [&m, &desk](OperationScreen& screen, std::uint16_t key) {
    flash::FlashState* st = m.state();
    if (!st) return false;
    Run run{m, screen, *st};
    const std::string text = Texts{"Comparing now...", "Comparing with even buff. addr.", "Comparing with odd buff. addr."}.of(key);
    if (!run.ready(12, text, false)) return false;
    eprom_gang_family::DifferenceForm form;
    form.entry_wait_ms = 0;
    form.line_wait_ms = 30;
    form.status = text;
    form.ok = " OK !";
    eprom_gang_family::Differences list(desk, screen, form);
    const int r = m.engine.compareop(char(key), [&list](const flash::Difference& d) {
      char entry[48];
      std::snprintf(entry, sizeof entry, "%06lX:%02hX - (%06lX:%02hX) , ", static_cast<unsigned long>(d.device_address),
                    static_cast<unsigned short>(d.device_byte), static_cast<unsigned long>(d.buffer_offset),
                    static_cast<unsigned short>(d.buffer_byte));
      return list.add(entry);
    });
    if (run.refused(r, 13)) return false;
    return list.finish();
  });
}

void dspmas_manu(Desk& desk, FlashMenus& m) {
  const PromptSpec s = spec(m, "   DISPLAY :", "Ready to display (Y/<CR>)? ", "Yy");
  eprom_gang_family::prompt_loop(desk, s, [&m, &desk](OperationScreen& screen, std::uint16_t) {
    flash::FlashState* st = m.state();
    if (!st) return false;
    Run run{m, screen, *st};
    if (m.engine.wrong_adaptor) {
      run.fail(12, operations::kWrongAdaptor);
      return false;
    }
    if (m.engine.checks(false) != 0) {
      run.fail(13, "ID code error !");
      return false;
    }
    console::Console& c = desk.console;
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, 0x3F);
    c.locate(0, 0);
    c.vid_puts("Press <ESC> to stop displaying\n");
    const bool word = st->word_wide();
    if (word) c.vid_puts("\nWORD WIDE data in LOW-HI byte order");
    std::string chars;
    int in_line = 0;
    bool stopped = false;
    std::uint32_t line_address = word ? m.program.zones().devstart / 2 : m.program.zones().devstart;
    const int per_line = word ? 8 : 16;
    m.engine.dspmasop([&](std::uint32_t, std::uint16_t cell) {
      if (in_line == 0 && (!word || chars.empty())) {
        c.vid_puts(formatted("\n%06lX  ", line_address & 0xFFFFFF));
        line_address += 16;
      }
      if (word) {
        c.vid_puts(formatted("%02lX-", cell & 0xFF) + formatted("%02lX ", cell >> 8));
        for (std::uint8_t b : {std::uint8_t(cell), std::uint8_t(cell >> 8)}) chars += b < 0x20 || b > 0x7E ? '.' : char(b);
      } else {
        c.vid_puts(formatted("%02lX ", cell));
        if (in_line == 7) c.vid_puts("--");
        chars += cell < 0x20 || cell > 0x7E ? '.' : char(cell);
      }
      if (++in_line < per_line) return true;
      in_line = 0;
      c.vid_puts(chars);
      if (word && chars.size() == 16) {
        chars.clear();
        c.vid_puts("\n        ");
        return true;
      }
      chars.clear();
      c.waitms(30);
      if (desk.keys.key_pending()) {
        if (desk.keys.read_key(0) == 0x1B) {
          stopped = true;
          return false;
        }
        c.vid_puts("\nPress any key to continue or <ESC> key to main menu");
        if (c.getkey() == 0x1B) {
          stopped = true;
          return false;
        }
      }
      return true;
    });
    if (!chars.empty()) c.vid_puts(chars);
    if (!stopped) {
      c.vid_puts("\nPress any key to main menu");
      c.getkey();
    }
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, operations::kClosedAttr);
    return true;
  });
}

// --- block lists -----------------------------------------------------------------------

namespace {

struct BlockList {
  const char* title;
  const char* prompt;
  const char* legend;
  flash::LabelForm form;
  std::array<std::uint8_t, flash::kMarks>* marks;
  int rows;
};

// A key of a block list: the cursor keys move the current row round the list, space
// toggles its mark (on the whole-device row it clears every row when that row was
// marked, else marks every row). Y ends the choice with Y, CR, LF and ESC with 0.
std::optional<std::uint16_t> list_key(std::uint16_t key, std::span<std::uint8_t> marks, int rows, int& current) {
  if (key == kCursorUp) current = current == 0 ? rows - 1 : current - 1;
  if (key == kCursorDown) current = current + 1 == rows ? 0 : current + 1;
  if (key == ' ') {
    if (current == rows - 1) {
      const std::uint8_t to = marks[std::size_t(current)] == 1 ? 0 : 1;
      std::fill(marks.begin(), marks.begin() + rows, to);
    } else {
      marks[std::size_t(current)] ^= 1;
    }
  }
  if (key == 'Y' || key == 'y') return 'Y';
  if (key == 0x0D || key == 0x0A || key == 0x1B) return 0;
  return std::nullopt;
}

// The block list of a window menu: the labels from row 12, the current row marked;
// space toggles (the whole-device row sets or clears every row). Returns the key that
// ended the choice: Y, or 0 for CR, LF and ESC.
std::uint16_t choose_blocks(OperationScreen& screen, flash::FlashState& s, std::span<std::uint8_t> marks, int rows,
                            flash::LabelForm form, int& current) {
  console::Console& c = screen.console();
  const int shown = std::min(rows, 9);
  for (;;) {
    flash::derive_whole_mark(marks, rows);
    flash::write_labels(s, form);
    const int top = std::clamp(current - shown + 1, 0, std::max(0, rows - shown));
    for (int i = 0; i < shown; ++i) {
      const int row = top + i;
      const std::string& label = s.labels[std::size_t(row)];
      operations::put_text(c, 12 + i, kFirstColumn, label, row == current ? operations::Attr{kMarked, 0x70} : kFinished);
    }
    // The BIOS word: the cursor keys come as their scan code x 256.
    if (const std::optional<std::uint16_t> end = list_key(c.read_key(), marks, rows, current)) return *end;
  }
}

void block_menu(Desk& desk, FlashMenus& m, const char* title, const char* prompt, const char* legend, flash::LabelForm form,
                const std::function<void(Run&)>& start) {
  flash::FlashState* st = m.state();
  OperationScreen screen(desk, operations::upper_right(9, 24, 45));
  screen.open(title);
  if (!st) {
    screen.put(11, kFirstColumn, kRefusedText, kFailed);
    screen.errbeep();
    screen.console().getkey();
    screen.close();
    return;
  }
  auto& marks = form == flash::LabelForm::Erase ? st->erase_marks : st->protect_marks;
  std::span<std::uint8_t> list = form == flash::LabelForm::Lock ? std::span<std::uint8_t>(st->lock_marks)
                                                                  : std::span<std::uint8_t>(marks);
  const int rows = std::min(st->block_count(), int(list.size()));
  int current = 0;
  for (;;) {
    screen.put(10, kFirstColumn, prompt, kFinished);
    screen.put(22, kFirstColumn, legend, operations::Attr{kMarked, 0x70});
    screen.put(23, kFirstColumn, "press <CR> to go to main menu", kFinished);
    if (choose_blocks(screen, *st, list, rows, form, current) == 0) break;
    screen.console().clscrn(11, kFirstColumn, 11, 78);
    Run run{m, screen, *st};
    start(run);
  }
  screen.ledoff();
  screen.close();
}

// --- the full-screen lists of the 20-row tables ------------------------------------------

// The labels in two columns of ten above the operation window, which takes rows 19-24
// with the prompt, the running text and the result in its left half (from column 2)
// and the legend in its right half (column 42).
inline constexpr int kListRow = 4, kListColumns[2] = {12, 48}, kPerColumn = 10;
inline constexpr int kWindowTop = 19, kPromptRow = 20, kRunRow = 21, kLeftColumn = 2, kLegendColumn = 42;

struct FullScreenList {
  const char* section;                // on the top rule
  const char* operation;              // the window's title
  const char* prompt;
  std::array<std::string, 4> legend;  // rows 20-23
};

void draw_labels(console::Console& c, flash::FlashState& s, int rows, int current) {
  for (int i = 0; i < rows; ++i) {
    const int column = kListColumns[i / kPerColumn];
    operations::put_text(c, kListRow + i % kPerColumn, column, s.labels[std::size_t(i)],
                         i == current ? operations::Attr{kMarked, 0x70} : kFinished);
  }
}

// select_blocks: the keys of list_key, the rows in order down the first column and on
// down the second.
std::uint16_t select_blocks(console::Console& c, flash::FlashState& s, std::span<std::uint8_t> marks, int rows,
                            flash::LabelForm form, int& current) {
  for (;;) {
    flash::derive_whole_mark(marks, rows);
    flash::write_labels(s, form);
    draw_labels(c, s, rows, current);
    if (const std::optional<std::uint16_t> end = list_key(c.read_key(), marks, rows, current)) return *end;
  }
}

// The whole screen: a double rule on row 0 with the section's name at column 24, the
// labels, the operation window. The main menu redraws the screen after it.
void full_screen_menu(Desk& desk, FlashMenus& m, flash::FlashState& st, const FullScreenList& list, flash::LabelForm form,
                      const std::function<void(Run&)>& start) {
  console::Console& c = desk.console;
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, operations::kWindowAttr.colour);
  operations::put_text(c, 0, 0, std::string(80, char(205)), kFinished);
  operations::put_text(c, 0, 24, list.section, kFinished);
  OperationScreen screen(desk, operations::WindowDesc{kWindowTop, 24, 0, 79, 27});
  screen.open(list.operation);
  for (int i = 0; i < 4; ++i) screen.put(kPromptRow + i, kLegendColumn, list.legend[std::size_t(i)], kFinished);
  auto& marks = form == flash::LabelForm::Erase ? st.erase_marks : st.protect_marks;
  const int rows = std::min(st.block_count(), int(marks.size()));
  int current = 0;
  for (;;) {
    screen.put(kPromptRow, kLeftColumn, list.prompt, kFinished);
    if (select_blocks(c, st, marks, rows, form, current) == 0) break;
    c.clscrn(kRunRow, 1, 23, kLegendColumn - 2);
    Run run{m, screen, st, kLeftColumn};
    start(run);
  }
  screen.ledoff();
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, operations::kClosedAttr);
}

std::string marked(const char* text) { return std::string(1, flash::kMarkCharacter) + text; }

void block_erase_manu(Desk& desk, FlashMenus& m, flash::FlashState& st) {
  const FullScreenList list{" Block data erase section ", " Erase operation: ", "Ready to erase (Y/<CR>)? ",
                            {marked(" : erase."), "  : non-erase.", "Press space to select erase status.",
                             "Press <CR> to go to main menu."}};
  full_screen_menu(desk, m, st, list, flash::LabelForm::Erase, [](Run& run) {
    if (!run.ready(kRunRow, "Erase now...", true)) return;
    const int r = run.m.engine.eraseop(false);
    run.done(kRunRow, "Erase now...");
    if (run.refused(r, kRunRow + 1)) return;
    if (r != 0) return run.fail(kRunRow + 1, formatted(" ERASE ERROR at %06lX !", run.m.engine.fail_address()));
    run.screen.put(kRunRow + 1, kLeftColumn, " OK !   ", kFinished);
    run.ok();
  });
}

void block_protect_manu(Desk& desk, FlashMenus& m, flash::FlashState& st) {
  const FullScreenList list{" Block data (un)protect section ", " (Un)Protect operation : ", "Ready to (un)protect (Y/<CR>)? ",
                            {marked(" : protect."), "  : unprotect.", "Press <CR> to go to main menu.",
                             "Press space to select protect status."}};
  full_screen_menu(desk, m, st, list, flash::LabelForm::Protect, [](Run& run) {
    if (!run.ready(kRunRow, "(Un)Protect now...", false)) return;
    const int r = run.m.command_sets->protectop('P');
    run.done(kRunRow, "(Un)Protect now...");
    if (run.refused(r, kRunRow + 1)) return;
    if (r != 0) return run.fail(kRunRow + 1, "Error ! ");
    run.screen.put(kRunRow + 1, kLeftColumn, " OK !   ", kFinished);
    run.ok();
  });
}

}  // namespace

void erase_manu(Desk& desk, FlashMenus& m) {
  if (flash::FlashState* st = m.state(); st && st->many_blocks) return block_erase_manu(desk, m, *st);
  block_menu(desk, m, "  EEPROM Erase:", "Ready to Erase (Y/<CR>)? ", "press space to select erase status",
             flash::LabelForm::Erase, [](Run& run) {
               if (!run.ready(11, "Erase now... ", true)) return;
               const int r = run.m.engine.eraseop(false);
               run.done(11, "Erase now... ");
               if (run.refused(r, 11)) return;
               if (r != 0) return run.fail(11, formatted(" ERASE ERROR at %06lX !", run.m.engine.fail_address()));
               run.screen.put(11, kFirstColumn, " OK !        ", kFinished);
               run.ok();
             });
}

namespace {

void protect_manu(Desk& desk, FlashMenus& m) {
  if (!m.command_sets) return;
  const flash::FlashState* st = m.state();
  if (st && st->protect_mode < 0) {
    OperationScreen screen(desk, operations::upper_right(9, 24, 45));
    screen.open("  DATA PROTECTION :  ");
    screen.put(11, kFirstColumn, "No data protection function !", kFinished);
    screen.put(12, kFirstColumn, "press key to go to main menu ", kFinished);
    screen.bel();
    screen.console().getkey();
    screen.close();
    return;
  }
  if (flash::FlashState* many = m.state(); many && many->many_blocks) return block_protect_manu(desk, m, *many);
  block_menu(desk, m, "  DATA PROTECTION :  ", "Ready to protect/unprotect (Y/<CR>)? ",
             "press space to select protect status", flash::LabelForm::Protect, [](Run& run) {
               if (!run.ready(11, "Protect/unprotect now...  ", false)) return;
               const int r = run.m.command_sets->protectop('P');
               run.done(11, "Protect/unprotect now...  ");
               if (run.refused(r, 11)) return;
               if (r != 0) return run.fail(11, "Error ! ");
               run.screen.put(11, kFirstColumn, " OK !   ", kFinished);
               run.ok();
             });
}

// --- auto ------------------------------------------------------------------------------

void auto_manu(Desk& desk, FlashMenus& m) {
  if (!m.command_sets) return;
  const flash::FlashState* st = m.state();
  const bool lockbits = st && st->lockbit_mode == 1;
  const bool protection = st && st->protect_mode >= 0;
  const bool u = lockbits || protection;
  PromptSpec s = spec(m, "   AUTO :", u ? "Ready to start (Y/U/Even/Odd/<CR>)? " : "Ready to start (Y/Even/Odd/<CR>)? ",
                      u ? "YyUuEeOo" : "YyEeOo");
  const auto labels = s.labels;
  s.labels = [labels, u, lockbits](OperationScreen& screen) {
    labels(screen);
    if (u) screen.put(22, kFirstColumn, lockbits ? "'U': No lockbit" : "'U': No protection", kFinished);
  };
  menu(desk, m, s, [lockbits, protection](Run& run, std::uint16_t key) {
    Steps step{run};
    const auto fixed = Steps::fixed;
    flash::FlashEngine& e = *run.m.command_sets;
    if (lockbits) {
      if (!run.ready(step.row, "Reset lockbit...", true)) return;
      if (!step("Reset lockbit...", [&] { return e.lock_clear('R'); }, " Ok !", fixed(" Error !"))) return;
    } else if (protection) {
      if (!run.ready(step.row, "Reset protection...", false)) return;
      if (!step("Reset protection...", [&] { return e.protectop('R'); }, " Ok !", fixed(" Error !"))) return;
    } else if (!run.ready(step.row, "Blank checking now... ", true)) {
      return;
    }
    if (!step.blank_or_erase(e)) return;
    const char mode = char(key == 'U' ? 'Y' : key);
    if (!step(kProgramTexts.of(key), [&] { return e.progop(mode); }, " OK ! ", Steps::at(e, "Program error at %04lX ")))
      return;
    if (!step(kVerifyTexts.of(key), [&] { return e.verifyop(mode); }, " OK ! ", Steps::at(e, "Verify error at %04lX ")))
      return;
    if (key != 'U' && lockbits &&
        !step("Lock now...    ", [&] { return e.lock_clear('P'); }, " Ok !      ", fixed(" Error !    ")))
      return;
    if (key != 'U' && protection &&
        !step("Protection now...  ", [&] { return e.protectop('P'); }, " Ok !        ", fixed(" Error !      ")))
      return;
    run.ok();
  });
}

}  // namespace

void lock_manu(Desk& desk, FlashMenus& m) {
  const flash::FlashState* st = m.state();
  if (!st || st->lockbit_mode != 1 || !m.command_sets) return;
  block_menu(desk, m, "  EEPROM Lock :", "Ready to lock (Y/<CR>)? ", "press space to select lockbit status",
             flash::LabelForm::Lock, [](Run& run) {
               if (!run.ready(11, "Lock/unlock now...", true)) return;
               const int r = run.m.command_sets->lock_clear('P');
               run.done(11, "Lock/unlock now...");
               if (run.refused(r, 11)) return;
               if (r != 0) return run.fail(11, "Error !            ");
               run.screen.put(11, kFirstColumn, " OK !              ", kFinished);
               run.ok();
             });
}

void swap_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   SWAP HIGH/LOW BYTE :", "Ready to swap (Y/<CR>)? ", "Yy"), [](Run& run, std::uint16_t) {
    run.screen.running(12, kFirstColumn, StepText{"Swapping..."});
    const shell::ZoneGlobals& z = run.m.program.zones();
    console::WordBuffer words(run.m.program.buffers().main);
    for (std::uint32_t a = z.bufstart; a + 1 <= z.bufend; a += 2) words.swap_bytes(a / 2);
    run.m.program.zones().change_flag = 1;
    run.done(12, "Swapping...");
    run.screen.put(13, kFirstColumn, " OK !", kFinished);
    run.ok();
  });
}

void readid_manu(Desk& desk, FlashMenus& m) {
  menu(desk, m, spec(m, "   READ ID. :", "Ready to read ID. (Y/<CR>)? ", "Yy"), [](Run& run, std::uint16_t) {
    run.screen.running(12, kFirstColumn, StepText{"Read ID. now... "});
    run.m.engine.id_check();
    run.done(12, "Read ID. now... ");
    run.screen.put(13, kFirstColumn, formatted("Mfgno = %02lX", run.m.engine.id_maker()), kFinished);
    run.screen.put(14, kFirstColumn, formatted("Typno = %02lX", run.m.engine.id_device()), kFinished);
  });
}

void readprot_manu(Desk& desk, FlashMenus& m) {
  const flash::FlashState* st = m.state();
  if (!st || !st->jedec() || !m.command_sets) return;
  PromptSpec s = spec(m, "   READ PROTECTION :", "Ready to read protection (Y/<CR>)? ", "Yy");
  s.window = operations::upper_right(10, 23, 45, operations::TitleForm::ColouredWidth);
  menu(desk, m, s, [&desk](Run& run, std::uint16_t) {
    run.screen.running(12, kFirstColumn, StepText{"Read protection now... "});
    run.m.command_sets->readprotop();
    run.done(12, "Read protection now... ");
    for (int i = 0; i < 8; ++i)
      run.screen.put(13 + i, kFirstColumn, formatted("Sector %1lu : ", i) + formatted("%1lu", run.s.protect_marks[std::size_t(i)]),
                     kFinished);
    desk.refresh_panel();
  });
}

void id_function_manu(Desk& desk, FlashMenus& m) {
  if (!m.command_sets) return;
  OperationScreen screen(desk, operations::upper_right(10, 23, 45));
  screen.open(" ID fountion : ");
  console::Console& c = screen.console();
  for (;;) {
    flash::FlashState* st = m.state();
    const bool on = st && st->check_id;
    screen.put(11, kFirstColumn, "1.Check ID : ", kFinished);
    screen.put(11, kFirstColumn + 13, on ? "ENABLE " : "DISABLE", operations::Attr{kMarked, 0x70});
    screen.put(12, kFirstColumn, "2.Display ID code : ", kFinished);
    screen.put(22, kFirstColumn, "Select ? ", kFinished);
    const std::uint16_t key = c.getkey();
    if (key == 0x0D || key == 0x0A || key == 0x1B) break;
    if (key == '1' && st) st->check_id = !st->check_id;
    if (key != '2') continue;
    if (!st || !st->check_id || !st->jedec()) {
      screen.put(14, kFirstColumn, "No ID code", kFinished);
      screen.errbeep();
      continue;
    }
    screen.running(13, kFirstColumn, StepText{"Reading now..."});
    m.command_sets->readid();
    screen.put(13, kFirstColumn, "              ", kFinished);
    screen.put(12, 61, formatted("MFG  : %lX", m.engine.id_maker()), kFinished);
    screen.put(13, 61, formatted("TYPE :%lX", m.engine.id_device()), kFinished);
    screen.bel();
  }
  screen.close();
}

operations::ScreenSet shared_flash_screens(std::string name, std::function<FlashMenus*()> menus) {
  using operations::Screen;
  return eprom_gang_family::own_screens<FlashMenus>(std::move(name), std::move(menus),
                                                    {{Screen::Program, prog_manu},
                                                     {Screen::Read, read_manu},
                                                     {Screen::Verify, verify_manu},
                                                     {Screen::Compare, compare_manu},
                                                     {Screen::Blank, blank_manu},
                                                     {Screen::Display, dspmas_manu},
                                                     {Screen::Erase, erase_manu}});
}

operations::ScreenSet flash_screens(std::function<FlashMenus*()> menus) {
  using operations::Screen;
  operations::ScreenSet set = shared_flash_screens("flash-28f400", menus);
  const operations::ScreenSet own = eprom_gang_family::own_screens<FlashMenus>(
      "flash-28f400", std::move(menus),
      {{Screen::Auto, auto_manu}, {Screen::Security, protect_manu}, {Screen::LockBit, lock_manu}});
  set.screens.insert(set.screens.end(), own.screens.begin(), own.screens.end());
  return set;
}

operations::Desk& program_desk(std::unique_ptr<operations::Desk>& desk, shell::Program& p,
                               const std::function<void(operations::Desk&)>& fit) {
  if (desk) return *desk;
  port::Port* port = p.port();
  desk = std::make_unique<operations::Desk>(p.console(), *p.device(), port ? &port->checks : nullptr);
  fit(*desk);
  return *desk;
}

}  // namespace flash_family
