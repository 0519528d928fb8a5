// The load screen, the browser and the history through whole program runs.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "frame_fixture.hpp"

namespace {

namespace keys = platform::keys;
using frame_test::InDirectory;
using frame_test::ProgramRun;


std::string image_of(std::size_t size) {
  std::mt19937 random{unsigned(size)};
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(random());
  return bytes;
}

// Writes image.bin and runs the tool command (%in, %out) to make name.
void make(const ProgramRun& run, const std::string& image, const std::string& command, const std::string& name) {
  run.dir.write("image.bin", image);
  std::string c = command;
  const std::string in = (run.dir.path() / "image.bin").string(), out = (run.dir.path() / name).string();
  c.replace(c.find("%in"), 3, in);
  c.replace(c.find("%out"), 4, out);
  ASSERT_EQ(std::system(c.c_str()), 0) << c;
}

std::string buffer_bytes(ProgramRun& run, std::uint32_t first, std::uint32_t count) {
  auto bytes = run.program->buffers().main.bytes(first, count);
  return std::string(bytes.begin(), bytes.end());
}

void start_until_keys_run_out(ProgramRun& run) { EXPECT_THROW(run.start(), platform::KeysExhausted); }

TEST(LoadScreen, Tms370PicksASegmentHexFileInTheBrowserAndLoadsIt) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  const std::string image = image_of(60000);
  make(run, image, "srec_cat %in -binary -offset 0x10000 -o %out -intel -address-length=3", "image.hex");
  // 2, Tab to the browser, Down to image.hex (after image.bin), Enter; Intel, segment 1000, fill 00h.
  run.keys.text("2").keys({keys::Tab, keys::Down, keys::Enter}).text("I1000\r1");
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(11, 41, 48), "  LOAD :");
  ProgramRun before("tms370-mcu");
  start_until_keys_run_out(before);
  EXPECT_EQ(run.row_text(2, 54, 64), "TARGET ZONE");  // redrawn after the load
  EXPECT_NE(run.row_text(5, 61, 64), before.row_text(5, 61, 64));
  EXPECT_EQ(run.row_text(5, 61, 64).find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(run.row_text(13, 41, 60), "File name: image.hex");
  EXPECT_EQ(run.row_text(14, 41, 78), "<B>in,<I>ntel HEX,<M>otorola S HEX : I");
  EXPECT_EQ(run.row_text(15, 41, 68), "File start seg.(0000) : 1000");
  EXPECT_EQ(run.row_text(17, 41, 64), "Ok !   END ADDR. : 0EA5F");
  EXPECT_EQ(run.row_text(18, 41, 60), std::string(20, ' '));  // no warning
  EXPECT_EQ(run.row_text(20, 41, 65), "Press any key to continue");
  EXPECT_EQ(run.row_text(1, 1, 38), "C:\\*.*" + std::string(32, ' '));
  EXPECT_EQ(run.row_text(3, 8, 36), "image.bin     60000  " + run.row_text(3, 29, 36));
  EXPECT_EQ(run.row_text(4, 8, 16), "image.hex");
  EXPECT_TRUE(buffer_bytes(run, 0, 60000) == image);
  EXPECT_EQ(buffer_bytes(run, 60000, 5536), std::string(5536, '\0'));
}

TEST(LoadScreen, Tms370HistoryListsTheLoadsOldestFirst) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  make(run, image_of(256), "srec_cat %in -binary -o %out -intel -address-length=2", "a.hex");
  make(run, image_of(300), "srec_cat %in -binary -offset 0x100 -execution-start-address=0 -o %out -motorola", "b.s19");
  // Intel at segment 0; the S-records from 100h; a missing file; then key 6.
  run.keys.text("2a.hex\rI\r3 ").text("b.s19\rM100\r3 ").text("none.hex\rI\r1\r").text("6");
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(0, 0, 30), "Start    End          File name");
  EXPECT_EQ(run.row_text(1, 0, 20), "00000---000FF : a.hex");
  EXPECT_EQ(run.row_text(2, 0, 20), "00100---0012B : b.s19");
  EXPECT_EQ(run.row_text(3, 0, 15), "00000---00000 : ");
  EXPECT_EQ(run.row_text(22, 0, 29), "Press any key to continue ....");
}

TEST(LoadScreen, Tms370TellsMissingEmptyAndForeignFiles) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  run.dir.write("empty.hex", "");
  run.dir.write("image.bin", image_of(4096));
  run.dir.write("sub/x.hex", ":00000001FF\n");
  using namespace std::string_literals;
  run.dir.write("nul.hex", "\0\0:0100000011EE\n:00000001FF\n"s);
  run.dir.write("nul.s19", "S1040000112A\n\0S9030000FC\n"s);
  run.dir.write("end.s19", "S9030000FC\n");
  ASSERT_EQ(::mkfifo((run.dir.path() / "fifo.hex").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", run.dir.path() / "zero.hex");
  struct Case {
    std::string keys;
    int row;
    std::string text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"none.hex\rI\r1", 17, "FILE NOT FOUND !"},
           {"sub\rI\r1", 17, "FILE NOT FOUND !"},  // a directory is no file
           {"/dev/zero\rI\r1", 17, "FILE NOT FOUND !"},  // nor a device
           {"empty.hex\rI\r1", 17, "NO VALID RECORD IN FILE !"},
           {"image.bin\rM\r2", 17, "NO VALID RECORD IN FILE !"},
           {"fifo.hex\rI\r1", 17, "FILE NOT FOUND !"},  // would block the open
           {"zero.hex\rI\r1", 17, "FILE NOT FOUND !"},  // would never end
           {"nul.hex\rI\r2", 18, "Warnning : binary bytes in file"},
           {"nul.s19\rM\r2", 18, "Warnning : binary bytes in file"},
           {"end.s19\rM\r2", 17, "NO VALID RECORD IN FILE !"},  // an end record alone
       }) {
    ProgramRun r("tms370-mcu");
    InDirectory there(run.dir.path());
    r.keys.text("2" + c.keys);
    start_until_keys_run_out(r);
    EXPECT_EQ(r.row_text(c.row, 41, 40 + int(c.text.size())), c.text) << c.keys;
    EXPECT_EQ(buffer_bytes(r, 0, 16), std::string(16, '\0')) << c.keys;  // the buffer as it was
  }
}

TEST(LoadScreen, Tms370RefusesABinaryLoadAddressAtTheBufferSize) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  run.dir.write("image.bin", image_of(16));
  run.keys.text("2image.bin\rB10000\r6");  // the screen ends; 6 shows the history
  start_until_keys_run_out(run);
  EXPECT_GE(run.keys.bells(), 3);
  EXPECT_EQ(run.row_text(1, 0, 15), "00000---00000 : ");
  EXPECT_EQ(buffer_bytes(run, 0, 16), std::string(16, '\0'));
}

TEST(LoadScreen, Tms370WarnsOfDataBeyondTheBufferAndOfBadRecords) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  run.dir.write("wide.hex", ":02FFFF00AABBFF\n:0100000011EE\n:02001000GG00FF\n:00000001FF\n");
  run.keys.text("2wide.hex\rI\r3");
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(17, 41, 64), "Ok !   END ADDR. : 0FFFF");
  EXPECT_EQ(run.row_text(18, 41, 71), "Warnning : line 3 bad HEX digit");
  EXPECT_EQ(run.row_text(19, 42, 74), "Some HEX codes are out of range !");
  EXPECT_EQ(buffer_bytes(run, 0, 1), "\x11");
  EXPECT_EQ(buffer_bytes(run, 0xFFFF, 1), "\xAA");
  EXPECT_EQ(buffer_bytes(run, 0x10, 16), std::string(16, '\0'));
}

TEST(LoadScreen, EscapeAndAnEmptyNameLeaveWithoutLoading) {
  for (const std::string& typed : {std::string("\x1b"), std::string("\r"), std::string("x.hex\r\x1b")}) {
    ProgramRun run("tms370-mcu");
    InDirectory here(run.dir.path());
    run.keys.text("2" + typed + "6");
    start_until_keys_run_out(run);
    EXPECT_EQ(run.row_text(1, 0, 15), "00000---00000 : ") << typed;  // no history entry
  }
}

TEST(LoadScreen, Eprom32pinLoadsSRecordsWithTheScanCodeBrowser) {
  ProgramRun run("eprom-32pin");
  InDirectory here(run.dir.path());
  const std::string image = image_of(40000);
  make(run, image, "srec_cat %in -binary -offset 0x20000 -o %out -motorola -address-length=4 -crlf", "image.s37");
  run.dir.write("other.txt", "text");
  // Tab, F1 with the mask *.s37, Enter on the one file; M, start 20000, fill FFh.
  run.keys.text("2").key(keys::Tab).key(keys::F1).text("*.s37\r").key(keys::Enter).text("M20000\r2");
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(1, 8, 36), "C:\\*.s37" + std::string(21, ' '));
  EXPECT_EQ(run.row_text(3, 8, 16), "image.s37");
  EXPECT_EQ(run.row_text(4, 8, 16), std::string(9, ' '));
  EXPECT_EQ(run.row_text(15, 41, 74), "File start addr.[00000000] : 20000");
  EXPECT_EQ(run.row_text(17, 41, 64), "Ok !   END ADDR. :  9C3F");
  EXPECT_TRUE(buffer_bytes(run, 0, 40000) == image);
  EXPECT_EQ(buffer_bytes(run, 40000, 16), std::string(16, '\xFF'));
  // The zone panel, redrawn after the load: the byte sum of its zone 00000-1FFFF.
  std::uint32_t sum = 0xFF * (0x20000 - 40000);
  for (char c : image) sum += std::uint8_t(c);
  char shown[8];
  std::snprintf(shown, sizeof shown, "%04X", sum & 0xFFFF);
  EXPECT_EQ(run.row_text(5, 46, 62), "end   addr.:1FFFF");
  EXPECT_EQ(run.row_text(6, 59, 62), shown);
}

TEST(DirBrowser, EmptyDirectoryDrivesAndPaging) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());
  std::filesystem::create_directories(run.dir.path() / "empty");
  for (int i = 0; i < 30; ++i) run.dir.write("f" + std::to_string(100 + i) + ".hex", "");
  // Into "empty" and on its "." and ".." back to the root, then PgDn twice over the
  // directory and the 30 files; Q is no drive and re-reads C.
  run.keys.text("2").key(keys::Tab).keys({keys::Enter, keys::Enter, keys::Down, keys::Enter});
  run.keys.keys({keys::Down, keys::Down, keys::PgDn, keys::PgDn}).text("q");
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(1, 1, 10), "C:\\*.*    ");
  EXPECT_EQ(run.row_text(3, 8, 36), std::string("empty         <DIR>  ") + run.row_text(3, 29, 36));
  EXPECT_EQ(run.attribute(3, 8), 0x1F);  // highlighted: curp 0 after the drive re-read
  EXPECT_EQ(run.row_text(4, 8, 14), "f100.he");
  EXPECT_EQ(run.row_text(23, 0, 69), "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:Files");
}

TEST(DirBrowser, AnEmptyDriveShowsTheNotFoundLineAndEnterDoesNothing) {
  ProgramRun run("tms370-mcu");
  InDirectory here(run.dir.path());  // nothing in it yet: no settings file before quit
  run.keys.text("2").keys({keys::Tab, keys::Enter, keys::Down, keys::PgDn, keys::End});
  start_until_keys_run_out(run);
  EXPECT_EQ(run.row_text(3, 8, 23), "File not found !");
  EXPECT_EQ(run.attribute(3, 8), 0x4F);
  EXPECT_EQ(run.row_text(4, 8, 36), std::string(29, ' '));
  EXPECT_EQ(run.row_text(23, 0, 10), "Command:Tab");  // still in the browser
}

// The load and save screens are the forms of the program's own profile: a profile
// without them binds neither key, a changed form shows its change.
TEST(LoadScreen, KeysTwoAndThreeOpenTheProfilesForms) {
  shell::ProgramProfile profile = *programs::profile_for("tms370-mcu");
  profile.load_screen->title = "  FETCH:";
  profile.save_screen->title = "STORE FILE";
  ProgramRun changed(&profile);
  changed.keys.text("2");
  start_until_keys_run_out(changed);
  EXPECT_EQ(changed.row_text(11, 41, 48), "  FETCH:");
  ProgramRun saving(&profile);
  saving.keys.text("3");
  start_until_keys_run_out(saving);
  EXPECT_EQ(saving.row_text(12, 55, 64), "STORE FILE");

  profile.load_screen.reset();
  profile.save_screen.reset();
  for (const char* key : {"2", "3"}) {
    ProgramRun none(&profile);
    none.keys.text(key);
    start_until_keys_run_out(none);
    EXPECT_EQ(none.row_text(11, 41, 48), "        ") << key;
    EXPECT_EQ(none.row_text(12, 55, 64), std::string(10, ' ')) << key;
  }
}

// A file type a load screen offers always has its reader in the program's profile.
TEST(LoadScreen, EveryTypeAProgramOffersHasItsReader) {
  for (const shell::ProgramProfile* p : programs::all_profiles()) {
    if (!p->load_screen || p->load_screen->fuse_map) continue;
    for (char type : p->load_screen->types) {
      if (type == 'B') { EXPECT_TRUE(p->binary_form) << p->name; }
      if (type == 'I') { EXPECT_TRUE(p->intel_hex_form) << p->name; }
      if (type == 'M') { EXPECT_TRUE(p->srec_form) << p->name; }
    }
  }
}

}  // namespace
