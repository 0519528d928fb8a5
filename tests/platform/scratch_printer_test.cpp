#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cerrno>
#include <fstream>

#include "platform/printer.hpp"
#include "platform/scratch_files.hpp"

namespace {

namespace fs = std::filesystem;

struct Scratch {
  Scratch() {
    root = fs::temp_directory_path() / ("scratch-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~Scratch() { fs::remove_all(root); }
  platform::EnvLookup env() const { return platform::environment_from({{"XDG_RUNTIME_DIR", root.string()}}); }
  std::string read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
  inline static int n = 0;
};

mode_t mode_of(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(ScratchFiles, TheDirectoryIsTheUsersOwnAndFilesAreMadeExclusivelyForThisRun) {
  Scratch s;
  EXPECT_EQ(platform::user_scratch_path(s.env()), (s.root / "devprog").string());
  EXPECT_EQ(platform::user_scratch_path(platform::environment_from({})), "/tmp/devprog-" + std::to_string(::geteuid()));
  auto directory = platform::user_scratch_directory(s.env());
  const platform::FreeSpace free = directory->free_space();
  ASSERT_FALSE(free.error) << free.error->message;
  EXPECT_GT(free.bytes, 0u);
  EXPECT_EQ(mode_of(s.root / "devprog"), 0700u);

  platform::ScratchCreation made = directory->create("A.TMP");
  ASSERT_TRUE(made.file);
  EXPECT_EQ(mode_of(s.root / "devprog" / "A.TMP"), 0600u);
  const std::uint8_t bytes[] = {1, 2, 3};
  ASSERT_FALSE(made.file->write_at(10, bytes));
  std::uint8_t back[3] = {};
  ASSERT_FALSE(made.file->read_at(10, back));
  EXPECT_EQ(back[2], 3);
  std::uint8_t past[4] = {};
  EXPECT_TRUE(made.file->read_at(11, past));  // past the end of the file

  platform::ScratchCreation again = directory->create("A.TMP");
  EXPECT_FALSE(again.file);
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->number, EEXIST);
  EXPECT_FALSE(made.file->remove());
  EXPECT_FALSE(fs::exists(s.root / "devprog" / "A.TMP"));
}

TEST(ScratchFiles, ANameThatNoLongerNamesTheFileIsNotDeleted) {
  Scratch s;
  auto directory = platform::user_scratch_directory(s.env());
  platform::ScratchCreation made = directory->create("B.TMP");
  ASSERT_TRUE(made.file);
  const fs::path path = s.root / "devprog" / "B.TMP";
  fs::remove(path);
  std::ofstream(path) << "someone else's";
  EXPECT_FALSE(made.file->remove());
  EXPECT_EQ(s.read(path), "someone else's");
}

// A killed run leaves its file unlocked: the next run makes it again. A file a live run
// holds, or one this suite did not make, is left alone.
TEST(ScratchFiles, AFileAKilledRunLeftIsMadeAgain) {
  Scratch s;
  auto directory = platform::user_scratch_directory(s.env());
  ASSERT_FALSE(directory->free_space().error);
  const fs::path dir = s.root / "devprog";
  struct Case {
    const char* name;
    mode_t mode;
    bool made;
  } cases[] = {{"KILLED.TMP", 0600, true}, {"OTHER.TMP", 0644, false}};
  for (const Case& c : cases) {
    std::ofstream(dir / c.name) << "left behind";
    ASSERT_EQ(::chmod((dir / c.name).c_str(), c.mode), 0);
    platform::ScratchCreation made = directory->create(c.name);
    EXPECT_EQ(bool(made.file), c.made) << c.name;
    if (made.file) {
      EXPECT_EQ(fs::file_size(dir / c.name), 0u);
      EXPECT_FALSE(made.file->remove());
    } else {
      EXPECT_EQ(made.error->number, EEXIST);
      EXPECT_EQ(s.read(dir / c.name), "left behind");
    }
  }
}

TEST(ScratchFiles, ADirectoryOfAnotherUserOrOpenToOthersIsRefused) {
  Scratch s;
  fs::create_directory(s.root / "devprog");
  ::chmod((s.root / "devprog").c_str(), 0777);
  EXPECT_TRUE(platform::user_scratch_directory(s.env())->free_space().error);
  EXPECT_TRUE(platform::user_scratch_directory(s.env())->create("C.TMP").error);
  EXPECT_TRUE(fs::is_empty(s.root / "devprog"));
  if (::geteuid() == 0) {
    ::chmod((s.root / "devprog").c_str(), 0700);
    ASSERT_EQ(::chown((s.root / "devprog").c_str(), 65534, 65534), 0);
    const platform::FreeSpace free = platform::user_scratch_directory(s.env())->free_space();
    ASSERT_TRUE(free.error);
    EXPECT_NE(free.error->message.find("owned by another user"), std::string::npos);
  }
  fs::remove(s.root / "devprog");
  fs::create_directory_symlink(s.root, s.root / "devprog");
  EXPECT_TRUE(platform::user_scratch_directory(s.env())->free_space().error);
}

TEST(Printer, UnsetOrUnopenableIsNotReady) {
  Scratch s;
  auto env = platform::environment_from({{"DEVPROG_LPT2", ""}, {"DEVPROG_LPT3", (s.root / "none" / "x").string()}});
  for (int port = 0; port < 3; ++port) {
    platform::PrinterOpening p = platform::open_printer(env, port, true);
    EXPECT_FALSE(p.stream) << port;
    EXPECT_TRUE(p.error) << port;
  }
  EXPECT_FALSE(platform::open_printer(platform::environment_from({{"DEVPROG_LPT1", "|  "}}), 0, true).stream);
}

TEST(Printer, AFilePrinterGetsTheTextModeStreamAtItsEnd) {
  Scratch s;
  const fs::path file = s.root / "lpt1.prn";
  std::ofstream(file) << "old\n";
  auto env = platform::environment_from({{"DEVPROG_LPT1", file.string()}});
  platform::PrinterOpening p = platform::open_printer(env, 0, true);
  ASSERT_TRUE(p.stream);
  EXPECT_FALSE(p.stream->write("a\nb\r\n"));
  EXPECT_FALSE(p.stream->close());
  EXPECT_EQ(s.read(file), "old\na\r\nb\r\r\n");
  platform::PrinterOpening device = platform::open_printer(platform::environment_from({{"DEVPROG_LPT1", "/dev/null"}}), 0, false);
  ASSERT_TRUE(device.stream);
  EXPECT_FALSE(device.stream->write("x\n"));
  EXPECT_FALSE(device.stream->close());
}

TEST(Printer, ACommandPrinterAndACommandThatFails) {
  Scratch s;
  const fs::path file = s.root / "out";
  auto env = platform::environment_from({{"DEVPROG_LPT1", "|cat > '" + file.string() + "'"}, {"DEVPROG_LPT2", "|exit 3"}});
  platform::PrinterOpening p = platform::open_printer(env, 0, true);
  ASSERT_TRUE(p.stream);
  EXPECT_FALSE(p.stream->write("line\n"));
  EXPECT_FALSE(p.stream->close());
  EXPECT_EQ(s.read(file), "line\r\n");
  platform::PrinterOpening failing = platform::open_printer(env, 1, true);
  ASSERT_TRUE(failing.stream);
  ::usleep(100000);  // gone before the first write: the write fails, the program goes on
  const std::string big(1 << 16, 'x');
  failing.stream->write(big);
  EXPECT_TRUE(failing.stream->close());
}

// A FIFO printer is not ready while no one reads it (the open never waits for a reader)
// and prints while a reader holds it open.
TEST(Printer, AFifoPrintsOnlyWhileItHasAReader) {
  Scratch s;
  const fs::path fifo = s.root / "lpt.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto env = platform::environment_from({{"DEVPROG_LPT1", fifo.string()}});
  // In a child, so that an open that waits fails the test instead of hanging it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(20);
    const platform::PrinterOpening p = platform::open_printer(env, 0, true);
    ::_exit(!p.stream && p.error && p.error->number == ENXIO ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the open did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::PrinterOpening p = platform::open_printer(env, 0, true);
  ASSERT_TRUE(p.stream);
  EXPECT_FALSE(p.stream->write("a\n"));
  EXPECT_FALSE(p.stream->close());
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 3);
  EXPECT_EQ(std::string(got), "a\r\n");
  ::close(reader);
}

}  // namespace
