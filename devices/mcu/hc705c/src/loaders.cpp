/*
 * Ties each operation and type number to the loader image sent to the part. The module's
 * send_loader() asks find_loader() for its row, and a null result there ends the operation before
 * any byte goes out.
 */
#include "hc705c/module.hpp"
#include "hc705c_loader_images/erase_805c4.hpp"
#include "hc705c_loader_images/program_805c4.hpp"
#include "hc705c_loader_images/program_c8.hpp"
#include "hc705c_loader_images/program_c9.hpp"
#include "hc705c_loader_images/read_c.hpp"
#include "hc705c_loader_images/sec_check.hpp"
#include "hc705c_loader_images/secure_c8.hpp"
#include "hc705c_loader_images/secure_c9a.hpp"

namespace hc705c {
namespace {

constexpr int kAll[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kC8[] = {0, 4, 5};
constexpr int kC9[] = {1, 2};
constexpr int kC9a[] = {6, 7};
constexpr int k805c4[] = {3};
// These must match the rows marked `guarded`: a guarded type without this loader would fail every
// security check.
constexpr int kGuarded[] = {0, 4};

// Types 6 and 7 have a row of their own but share the image of program_c8.
constexpr Loader kLoaders[] = {
    {"read", Operation::Read, kAll, images::read_c},
    {"program_c8", Operation::Program, kC8, images::program_c8},
    {"program_c9", Operation::Program, kC9, images::program_c9},
    {"program_c9a", Operation::Program, kC9a, images::program_c8},
    {"program_805c4", Operation::Program, k805c4, images::program_805c4},
    {"secure_c8", Operation::Secure, kC8, images::secure_c8},
    {"secure_c9a", Operation::Secure, kC9a, images::secure_c9a},
    {"erase_805c4", Operation::Erase, k805c4, images::erase_805c4},
    {"sec_check", Operation::SecurityCheck, kGuarded, images::sec_check},
};

}  // namespace

std::span<const Loader> loaders() { return kLoaders; }

// The first match wins; a type without the operation, such as type 0 with Erase, gives null.
const Loader* find_loader(int type, Operation operation) {
  for (const Loader& l : kLoaders) {
    if (l.operation != operation) continue;
    for (int t : l.types)
      if (t == type) return &l;
  }
  return nullptr;
}

}  // namespace hc705c
