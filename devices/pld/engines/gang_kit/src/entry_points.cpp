#include "pld_gang/entry_points.hpp"

namespace pld_gang {

int GangEntryPoints::operate(device::Op op, const device::OpArgument& argument) {
  using device::Op;
  device::UnshownResults unshown;
  const device::SocketRow* row = std::get_if<device::SocketRow>(&argument);
  device::SocketResults& results = row && row->results ? *row->results : unshown;
  switch (op) {
    case Op::Program: return progop(results);
    case Op::Verify: return verifyop(results);
    case Op::Blank: return blankop(results);
    case Op::Erase: return eraseop(results);
    case Op::Security: return securityop(results);
    case Op::Read: return readop(0, results);
    case Op::ToWork: extrow_get(); return 0;
    case Op::FromWork: extrow_put(); return 0;
    default: return device::kNoOperation;
  }
}

int read_back_ones(const console::Buffer& work, const std::array<int, 4>& sockstat, int image_size, int count,
                   const std::array<bool, 4>& spared, device::SocketResults& results) {
  bool any_passed = false;
  for (std::size_t s = 0; s < sockstat.size(); ++s) {
    if (sockstat[s] != 0) continue;
    const std::uint32_t image = std::uint32_t(int(s) * image_size);
    bool ones = !spared[s];
    for (int n = 0; n < count && ones; ++n) ones = work.ReadBuffer(image + std::uint32_t(n)) == '1';
    if (ones) {
      results.ok(int(s));
      any_passed = true;
    } else {
      results.failed(int(s));
    }
  }
  return any_passed ? 0 : 2;
}

void copy_images(const console::Buffer& from, console::Buffer& to, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) to.WriteToBuffer(from.ReadBuffer(i), i);
}

}  // namespace pld_gang
