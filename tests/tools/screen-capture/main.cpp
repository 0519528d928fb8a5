// screen-capture DIR [PROGRAM...]: DIR/<program>/<keys>.txt for each program (all without
// names), each screen's rows as text followed by their attributes in hex.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/list.hpp"
#include "frame_fixture.hpp"

namespace {

void write_screen(const frame_test::ProgramRun& run, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int row = 0; row < 25; ++row) out << run.row_text(row) << '\n';
  for (int row = 0; row < 25; ++row) {
    char hex[3];
    for (int c = 0; c < 80; ++c) {
      std::snprintf(hex, sizeof hex, "%02X", run.attribute(row, c));
      out << hex;
    }
    out << '\n';
  }
}

void capture(const std::string& program, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  // Every key but 1, which opens the DOS shell.
  std::vector<std::string> scripts{""};
  for (char k = 'A'; k <= 'Z'; ++k) scripts.push_back(std::string(1, k) + "Y");
  for (char k = '2'; k <= '9'; ++k) scripts.push_back(std::string(1, k) + "Y");
  for (const std::string& keys : scripts) {
    frame_test::ProgramRun run(program);
    run.keys.text(keys);
    std::string end = "keys";
    try {
      run.start();
      end = "ended";
    } catch (const platform::KeysExhausted&) {
    } catch (const std::exception& e) {
      end = std::string("threw ") + e.what();
    }
    write_screen(run, dir / ((keys.empty() ? std::string("main") : keys) + ".txt"));
    std::ofstream(dir / ((keys.empty() ? std::string("main") : keys) + ".txt"), std::ios::app) << end << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen-capture DIR [PROGRAM...]\n");
    return 2;
  }
  const std::filesystem::path top = argv[1];
  std::vector<std::string> programs;
  for (int i = 2; i < argc; ++i) programs.emplace_back(argv[i]);
  if (programs.empty())
    for (std::string_view name : catalog::kDeliverables) programs.emplace_back(name);
  int running = 0, failed = 0;
  auto reap = [&] {
    int status = 0;
    ::wait(&status);
    --running;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  };
  for (const std::string& program : programs) {
    if (running == 6) reap();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::alarm(300);
      capture(program, top / program);
      std::_Exit(0);
    }
    ++running;
  }
  while (running > 0) reap();
  if (failed) std::fprintf(stderr, "%d programs did not finish\n", failed);
  return failed ? 1 : 0;
}
