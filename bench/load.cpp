// Loading a 16 MiB image from an Intel HEX file and from an S-record file into the
// buffer, each beside srec_cat converting the same file to a binary image in the same
// run. Reports both times and how many times faster our load is.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "console/hex_reader.hpp"
#include "console/srec_reader.hpp"

namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kImage = 16u << 20;

class Files {
 public:
  Files() : dir_(fs::temp_directory_path() / ("bench-load-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    std::mt19937 random(1);
    std::string image(kImage, '\0');
    for (char& c : image) c = char(random());
    std::ofstream(dir_ / "image.bin", std::ios::binary) << image;
  }
  ~Files() { fs::remove_all(dir_); }
  fs::path path(const char* name) const { return dir_ / name; }

  // Seconds srec_cat takes for the command, or a negative value when it failed.
  double run(const std::string& command) const {
    const auto begin = std::chrono::steady_clock::now();
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    return status == 0 ? took.count() : -1;
  }

 private:
  fs::path dir_;
};

template <class Load>
void compare(benchmark::State& state, const std::string& write_option, const std::string& read_option,
             const char* file, Load load) {
  Files files;
  const std::string made = files.path(file).string();
  const std::string image = files.path("image.bin").string();
  if (files.run("srec_cat " + image + " -binary -o " + made + " " + write_option) < 0) {
    state.SkipWithError("srec_cat is not installed (Debian package srecord)");
    return;
  }
  const double tool = files.run("srec_cat " + made + " " + read_option + " -o " + files.path("back.bin").string() + " -binary");
  console::Buffer buffer(std::vector<std::uint8_t>(kImage, 0), platform::FarPtr{0x2000, 0});
  double ours = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    console::FileSource source(made);
    console::BufferSink sink(buffer);
    const console::LoadResult r = load(source, sink);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(took.count());
    ours += took.count();
    if (r.end != kImage - 1 || r.problem.kind != console::LoadProblemKind::None)
      state.SkipWithError("the load did not give the whole image");
  }
  ours /= double(state.iterations());
  state.counters["file_MiB"] = double(fs::file_size(made)) / (1 << 20);
  state.counters["ours_s"] = ours;
  state.counters["srec_cat_s"] = tool;
  state.counters["times_faster"] = tool / ours;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kImage);
}

void IntelHex16MiB(benchmark::State& state) {
  const auto form = *console::intel_hex_form_for("flash-28f400");
  compare(state, "-intel", "-intel", "image.hex", [&](console::ByteSource& s, console::LoadSink& sink) {
    return console::intelhex(form, s, sink, 0, kImage - 1);
  });
}

void Srec16MiB(benchmark::State& state) {
  const auto form = *console::srec_form_for("tms370-mcu");
  compare(state, "-motorola -execution-start-address=0", "-motorola", "image.s37", [&](console::ByteSource& s, console::LoadSink& sink) {
    return console::motorolahex(form, s, sink, 0, kImage - 1);
  });
}

BENCHMARK(IntelHex16MiB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Srec16MiB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
