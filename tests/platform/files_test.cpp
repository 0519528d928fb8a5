#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "platform/files.hpp"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::size_t entries() const {
    return std::size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(FilesTest, WriteCreatesAndReplacesWholeFilesKeepingTheMode) {
  const fs::path file = dir_ / "a.dat";
  ASSERT_FALSE(platform::write_file_atomically(file, std::string_view("FFFF\n")));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_FALSE(platform::write_file_atomically(file, std::string_view("E")));

  const platform::FileContents read = platform::read_whole_file(file, 4096);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.bytes, "E");
  struct stat st{};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(FilesTest, FailedWriteLeavesTheTargetAndNoNewFile) {
  const fs::path target = dir_ / "sub";
  fs::create_directory(target);
  auto error = platform::write_file_atomically(target, std::string_view("x"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find(target.string()), std::string::npos);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(entries(), 1u);

  EXPECT_EQ(platform::write_file_atomically(dir_ / "missing" / "a.dat", std::string_view("x"))->number,
            ENOENT);
}

TEST_F(FilesTest, ReadAndWritabilityErrorsNameTheFileAndTheReason) {
  const platform::FileContents missing = platform::read_whole_file(dir_ / "none.dat", 4096);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->number, ENOENT);
  EXPECT_NE(missing.error->message.find("none.dat: "), std::string::npos);

  EXPECT_EQ(platform::check_file_writable(dir_ / "none.dat")->number, ENOENT);
  EXPECT_EQ(platform::read_whole_file(dir_, 4096).error->number, EISDIR);
}

// Every kind of name a settings file or a load may meet: only a regular file within the
// bound is read, and nothing blocks (a FIFO with no writer would block an open, a
// device would never end).
TEST_F(FilesTest, WholeFileReadsTakeOnlyRegularFilesWithinTheirBound) {
  std::ofstream(dir_ / "small") << "E\n";
  std::ofstream(dir_ / "big") << std::string(4097, '0');
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero-link");
  fs::create_symlink(dir_ / "small", dir_ / "small-link");
  struct Case {
    fs::path path;
    int error;  // 0: read
  };
  const Case cases[] = {
      {dir_ / "small", 0},       {dir_ / "small-link", 0},     {dir_ / "big", EFBIG},
      {dir_ / "fifo", EINVAL},   {"/dev/zero", EINVAL},        {dir_ / "zero-link", EINVAL},
      {"/dev/null", EINVAL},     {dir_, EISDIR},               {dir_ / "none", ENOENT},
  };
  for (const Case& c : cases) {
    const platform::FileContents read = platform::read_whole_file(c.path, 4096);
    EXPECT_EQ(read.ok() ? 0 : read.error->number, c.error) << c.path;
    if (c.error == 0) {
      EXPECT_EQ(read.bytes, "E\n") << c.path;
    } else {
      EXPECT_TRUE(read.bytes.empty()) << c.path;
      EXPECT_NE(read.error->message.find(c.path.string()), std::string::npos) << c.path;
    }
    const platform::OpenedFile opened = platform::open_regular_file(c.path);
    EXPECT_EQ(opened.file != nullptr, c.error == 0 || c.error == EFBIG) << c.path;
    if (opened.file) std::fclose(opened.file);
  }
  // A settings check never opens a device either.
  EXPECT_EQ(platform::check_file_writable(dir_ / "fifo")->number, EINVAL);
  EXPECT_EQ(platform::check_file_writable("/dev/null")->number, EINVAL);
}

std::string contents_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every kind of target a save may meet: what the save screen is told, what a save does
// to it, and what is left.
TEST_F(FilesTest, SavesKeepWhatTheyReplace) {
  using Kind = platform::SaveTargetKind;
  using platform::SpecialFiles;

  EXPECT_EQ(platform::inspect_save_target(dir_ / "none"), Kind::Missing);
  EXPECT_EQ(platform::inspect_save_target(dir_), Kind::Other);

  // A read-only file is told as such; replaced when asked, it keeps its mode.
  const fs::path read_only = dir_ / "ro.bin";
  std::ofstream(read_only) << "old";
  ASSERT_EQ(::chmod(read_only.c_str(), 0444), 0);
  EXPECT_EQ(platform::inspect_save_target(read_only), Kind::ReadOnly);
  ASSERT_FALSE(platform::write_file_atomically(read_only, std::string_view("new"), SpecialFiles::WriteInto));
  EXPECT_EQ(contents_of(read_only), "new");
  struct stat st{};
  ASSERT_EQ(::stat(read_only.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);

  // A live link: its target is replaced, the link stays a link.
  const fs::path target = dir_ / "target.bin";
  const fs::path link = dir_ / "link.bin";
  std::ofstream(target) << "old";
  fs::create_symlink("target.bin", link);
  EXPECT_EQ(platform::inspect_save_target(link), Kind::Regular);
  ASSERT_FALSE(platform::write_file_atomically(link, std::string_view("new"), SpecialFiles::WriteInto));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents_of(target), "new");

  // A dangling link is asked about; the save creates the file it names.
  const fs::path dangling = dir_ / "dangling.bin";
  fs::create_symlink("later.bin", dangling);
  EXPECT_EQ(platform::inspect_save_target(dangling), Kind::DanglingLink);
  ASSERT_FALSE(platform::write_file_atomically(dangling, std::string_view("x"), SpecialFiles::WriteInto));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(contents_of(dir_ / "later.bin"), "x");

  // A FIFO: written into while a reader is there, refused without one, never replaced.
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(platform::inspect_save_target(fifo), Kind::Special);
  EXPECT_EQ(platform::write_file_atomically(fifo, std::string_view("x"), SpecialFiles::WriteInto)->number, ENXIO);
  EXPECT_EQ(platform::write_file_atomically(fifo, std::string_view("x"))->number, EINVAL);
  {
    std::string read;
    std::thread reader([&] { read = contents_of(fifo); });
    // The reader's open may come after the first attempt; the write never blocks.
    std::optional<platform::FileError> error;
    for (int i = 0; i < 2000; ++i) {
      error = platform::write_file_atomically(fifo, std::string_view("fifo data"), SpecialFiles::WriteInto);
      if (!error || error->number != ENXIO) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(error);
    reader.join();
    EXPECT_EQ(read, "fifo data");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));

  // A character device is written into, never replaced by a file.
  EXPECT_EQ(platform::inspect_save_target("/dev/null"), Kind::Special);
  EXPECT_FALSE(platform::write_file_atomically("/dev/null", std::string_view("x"), SpecialFiles::WriteInto));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // Temporary files a killed save left are removed by the next save of that name only.
  const fs::path saved = dir_ / "a.hex";
  std::ofstream(dir_ / ".a.hex.0badf00d.new") << "left";
  std::ofstream(dir_ / ".b.hex.0badf00d.new") << "other name";
  std::ofstream(dir_ / ".a.hex.notours.new") << "not a temporary name";
  ASSERT_FALSE(platform::write_file_atomically(saved, std::string_view("data")));
  EXPECT_FALSE(fs::exists(dir_ / ".a.hex.0badf00d.new"));
  EXPECT_TRUE(fs::exists(dir_ / ".b.hex.0badf00d.new"));
  EXPECT_TRUE(fs::exists(dir_ / ".a.hex.notours.new"));
  EXPECT_EQ(contents_of(saved), "data");
}

// A FIFO whose reader goes away is a write error (EPIPE), never the end of the program;
// one whose reader takes nothing more is waited for only while keep_waiting says so.
TEST_F(FilesTest, AFifoWhoseReaderLeavesOrStopsReadingEndsTheWrite) {
  using platform::SpecialFiles;
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string image(1 << 20, 'x');  // more than a pipe holds
  for (bool leaves : {true, false}) {
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    int asked = 0;
    const platform::KeepWaiting keep_waiting = [&] {
      ++asked;
      if (!leaves) return asked < 3;
      ::close(reader);
      reader = -1;
      return true;
    };
    const std::optional<platform::FileError> error =
        platform::write_file_atomically(fifo, image, SpecialFiles::WriteInto, keep_waiting);
    ASSERT_TRUE(error) << leaves;
    EXPECT_EQ(error->number, leaves ? EPIPE : ECANCELED) << error->message;
    EXPECT_EQ(asked, leaves ? 1 : 3);
    if (reader >= 0) ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), 1u);
  }
}

}  // namespace
