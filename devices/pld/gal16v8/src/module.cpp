#include "gal16v8/module.hpp"

#include "gal16v8/screen_text.hpp"

namespace gal16v8 {

namespace {
int ok_column(int s) { return 67 - 17 * s; }
}  // namespace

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

GalModule::GalModule(GalContext context, GalVariant variant, device::TypeTables<V8TypeRow> tables)
    : device::PortControl(context.port),
      c_(context),
      variant_(std::move(variant)),
      tables_(std::move(tables)),
      driver_(c_.port, c_.console, variant_, c_.selection, c_.work) {}

FuseLayout GalModule::layout() const {
  const V8TypeRow* row = tables_.row(c_.selection.mfgno, c_.selection.typno);
  return fuse_layout(row ? *row : *tables_.row(0, 0));
}

void GalModule::bell() { c_.console.machine().stdout_put('\a'); }

void GalModule::ok_at(int row, int s) { put_text(c_.console, row, ok_column(s), " OK ", kWindow); }

int GalModule::progop_gal(int row) {
  if (driver_.program_gal(layout()) == 2) return 2;
  for (int s = 0; s < kSockets; ++s)
    if (driver_.sockstat[std::size_t(s)] == kUsable) ok_at(row, s);
  bell();
  return 0;
}

int GalModule::readop_gal(int last) { return driver_.read_gal(layout(), last == 0 ? 0 : kSockets - 1); }

template <class Want>
int GalModule::compare_sockets(const FuseLayout& f, int row, Want want) {
  auto& stat = driver_.sockstat;
  // Without an order the architecture row was neither written nor read: none of its
  // fuses can pass.
  const bool arch_unread = driver_.arch_order() == ArchOrder::None;
  auto unread = [arch_unread](const FuseElement& e) {
    return arch_unread && e.kind != ErrorKind::Array && e.kind != ErrorKind::Ues;
  };
  for (const std::vector<FuseElement>& category : compare_categories(f)) {
    for (int s = 0; s < kSockets; ++s) {
      if (stat[std::size_t(s)] != kUsable) continue;
      const std::uint32_t image = std::uint32_t(s * f.fusecount);
      for (const FuseElement& e : category) {
        if (unread(e) || c_.work.ReadBuffer(image + std::uint32_t(e.fuse)) != want(e.fuse)) {
          stat[std::size_t(s)] = kFailedCompare;
          error_at_gal(s, e, row);
          break;
        }
      }
    }
  }
  bool failed = false;
  for (int s = 0; s < kSockets; ++s) {
    if (stat[std::size_t(s)] == kUsable) ok_at(row, s);
    failed = failed || stat[std::size_t(s)] == kFailedCompare;
  }
  return failed ? 3 : 0;
}

int GalModule::verifyop_gal(int row) {
  const FuseLayout f = layout();
  if (driver_.read_gal(f, kSockets - 1) == 2) return 2;
  return compare_sockets(f, row, [this](int fuse) { return c_.buffer.ReadBuffer(std::uint32_t(fuse)); });
}

int GalModule::blankop_gal(int row) {
  const FuseLayout f = layout();
  if (driver_.read_gal(f, kSockets - 1) == 2) return 2;
  return compare_sockets(f, row, [](int) { return std::uint16_t('1'); });
}

int GalModule::all_ones(const FuseLayout& f, int count, int row) {
  bool any_passed = false;
  for (int s = 0; s < kSockets; ++s) {
    if (driver_.sockstat[std::size_t(s)] != kUsable) continue;
    const std::uint32_t image = std::uint32_t(s * f.fusecount);
    bool ones = true;
    for (int n = 0; n < count && ones; ++n) ones = c_.work.ReadBuffer(image + std::uint32_t(n)) == '1';
    if (ones) {
      ok_at(row, s);
      any_passed = true;
    } else {
      put_text(c_.console, row, 65 - 17 * s, "failed !", kError);
    }
  }
  return any_passed ? 0 : 2;
}

int GalModule::eraseop_gal(int row) {
  const FuseLayout f = layout();
  if (driver_.erase_gal() == 2 || driver_.read_gal(f, kSockets - 1) == 2) return 2;
  return all_ones(f, f.fusecount, row);
}

int GalModule::securityop_gal(int row) {
  const FuseLayout f = layout();
  if (driver_.security_gal() == 2 || driver_.read_gal(f, kSockets - 1) == 2) return 2;
  return all_ones(f, f.array_fuses(), row);
}

void GalModule::extrow_get() {
  const std::uint32_t n = std::uint32_t(kSockets * layout().fusecount);
  for (std::uint32_t i = 0; i < n; ++i) c_.work.WriteToBuffer(c_.buffer.ReadBuffer(i), i);
}

void GalModule::extrow_put() {
  const std::uint32_t n = std::uint32_t(kSockets * layout().fusecount);
  for (std::uint32_t i = 0; i < n; ++i) c_.buffer.WriteToBuffer(c_.work.ReadBuffer(i), i);
}

int GalModule::operate(device::Op op, const device::OpArgument& argument) {
  using device::Op;
  const int row = device::argument_value<device::SocketRow>(argument, 14);
  switch (op) {
    case Op::Program: return progop_gal(row);
    case Op::Verify: return verifyop_gal(row);
    case Op::Blank: return blankop_gal(row);
    case Op::Erase: return eraseop_gal(row);
    case Op::Security: return securityop_gal(row);
    case Op::Read: {
      if (argument != device::OpArgument{kDisplayRead}) return readop_gal(device::argument_value<device::SocketRow>(argument, 0));
      driver_.quietsig = true;
      const int result = readop_gal(0);
      driver_.quietsig = false;
      return result;
    }
    case Op::ToWork: extrow_get(); return 0;
    case Op::FromWork: extrow_put(); return 0;
    default: return device::kNoOperation;
  }
}

std::unique_ptr<GalModule> make_gal_module(std::string_view deliverable, GalContext context) {
  auto variant = gal_variant(deliverable);
  auto tables = type_tables(deliverable);
  if (!variant || !tables) return nullptr;
  return std::make_unique<GalModule>(context, std::move(*variant), std::move(*tables));
}

}  // namespace gal16v8
