#include "gal16v8/v8_gang_module.hpp"

#include <cstdio>

namespace gal16v8 {

std::vector<std::vector<FuseElement>> compare_categories(const FuseLayout& f) {
  std::vector<std::vector<FuseElement>> c(6);
  for (int p = 0; p < f.terms; ++p)
    for (int l = 0; l < f.cols; ++l) c[0].push_back({ErrorKind::Array, p * f.cols + l, p, l});
  for (int n = 0; n < f.xorn; ++n) c[1].push_back({ErrorKind::Xor, f.xorbase + n, n + 1});
  for (int b = 0; b < f.uesn; ++b) c[2].push_back({ErrorKind::Ues, f.uesbase + b, b});
  for (int n = 0; n < f.ac1n; ++n) c[3].push_back({ErrorKind::Ac1, f.ac1base + n, n + 1});
  for (int p = 0; p < f.ptdn; ++p) c[4].push_back({ErrorKind::Ptd, f.ptdbase + p, p});
  c[5].push_back({ErrorKind::Syn, f.syn});
  c[5].push_back({ErrorKind::Ac0, f.ac0});
  return c;
}

device::ErrorBox error_box(const std::array<BoxText, 7>& boxes, const FuseElement& e) {
  const BoxText& box = boxes[std::size_t(e.kind)];
  device::ErrorBox shown{box.width, box.offset, {}};
  for (int i = 0; i < box.lines; ++i) {
    const int value = e.kind == ErrorKind::Array && i == 2 ? e.second : e.first;
    char text[32];
    std::snprintf(text, sizeof text, box.text[std::size_t(i)], value);
    shown.lines.emplace_back(text);
  }
  return shown;
}

V8GangModule::V8GangModule(GangContext context, GangProtocol& protocol, std::array<BoxText, 7> boxes,
                           device::TypeTables<V8TypeRow> tables)
    : pld_gang::GangEntryPoints(context.port),
      c_(context),
      protocol_(protocol),
      boxes_(boxes),
      tables_(std::move(tables)) {}

FuseLayout V8GangModule::layout() const { return selected_layout(tables_, c_.selection); }

void V8GangModule::bell() { c_.console.machine().stdout_put('\a'); }

int V8GangModule::progop(device::SocketResults& results) {
  if (protocol_.program(layout(), results) == 2) return 2;
  for (int s = 0; s < kSockets; ++s)
    if (protocol_.sockstat[std::size_t(s)] == kUsable) results.ok(s);
  bell();
  return 0;
}

int V8GangModule::readop(int last, device::SocketResults& results) {
  return protocol_.read(layout(), last == 0 ? 0 : kSockets - 1, results);
}

template <class Want>
int V8GangModule::compare_sockets(const FuseLayout& f, device::SocketResults& results, Want want) {
  auto& stat = protocol_.sockstat;
  // A row the protocol could not read back: none of its fuses can pass.
  auto unread = [this](const FuseElement& e) { return !protocol_.read_back(e.kind); };
  for (const std::vector<FuseElement>& category : compare_categories(f)) {
    for (int s = 0; s < kSockets; ++s) {
      if (stat[std::size_t(s)] != kUsable) continue;
      const std::uint32_t image = std::uint32_t(s * f.fusecount);
      for (const FuseElement& e : category) {
        if (unread(e) || c_.work.ReadBuffer(image + std::uint32_t(e.fuse)) != want(e.fuse)) {
          stat[std::size_t(s)] = kFailedCompare;
          results.error_box(s, error_box(boxes_, e));
          break;
        }
      }
    }
  }
  bool failed = false;
  for (int s = 0; s < kSockets; ++s) {
    if (stat[std::size_t(s)] == kUsable) results.ok(s);
    failed = failed || stat[std::size_t(s)] == kFailedCompare;
  }
  return failed ? 3 : 0;
}

int V8GangModule::verifyop(device::SocketResults& results) {
  const FuseLayout f = layout();
  if (protocol_.read(f, kSockets - 1, results) == 2) return 2;
  return compare_sockets(f, results, [this](int fuse) { return c_.buffer.ReadBuffer(std::uint32_t(fuse)); });
}

int V8GangModule::blankop(device::SocketResults& results) {
  const FuseLayout f = layout();
  if (protocol_.read(f, kSockets - 1, results) == 2) return 2;
  return compare_sockets(f, results, [](int) { return std::uint16_t('1'); });
}

int V8GangModule::eraseop(device::SocketResults& results) {
  const FuseLayout f = layout();
  if (protocol_.erase(results) == 2 || protocol_.read(f, kSockets - 1, results) == 2) return 2;
  return pld_gang::read_back_ones(c_.work, protocol_.sockstat, f.fusecount, f.fusecount, {}, results);
}

int V8GangModule::securityop(device::SocketResults& results) {
  const FuseLayout f = layout();
  if (protocol_.secure(results) == 2 || protocol_.read(f, kSockets - 1, results) == 2) return 2;
  return pld_gang::read_back_ones(c_.work, protocol_.sockstat, f.fusecount, f.array_fuses(), {}, results);
}

void V8GangModule::extrow_get() { pld_gang::copy_images(c_.buffer, c_.work, std::uint32_t(kSockets * layout().fusecount)); }

void V8GangModule::extrow_put() { pld_gang::copy_images(c_.work, c_.buffer, std::uint32_t(kSockets * layout().fusecount)); }

}  // namespace gal16v8
