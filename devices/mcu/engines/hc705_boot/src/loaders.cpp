/*
 * Holds the table that maps a part type and an operation to loader code, and searches it. Images
 * for the loader memory are padded to 256 bytes at compile time, while those sent through the
 * USART keep their own length, as each of their bytes costs a transfer. Table rows hold spans
 * only, over constant arrays that live as long as the program, so a returned row stays valid and
 * is not the caller's to free.
 */
#include "hc705_boot/loaders.hpp"

#include <array>

#include "hc705_loader_images/read_b5.hpp"
#include "hc705_loader_images/read_b16.hpp"
#include "hc705_loader_images/program_b5.hpp"
#include "hc705_loader_images/program_805b6.hpp"
#include "hc705_loader_images/program_b16.hpp"
#include "hc705_loader_images/program_b16ee.hpp"
#include "hc705_loader_images/erase_mem.hpp"
#include "hc705_loader_images/optr_read_mem.hpp"
#include "hc705_loader_images/optr_prog_b5.hpp"
#include "hc705_loader_images/optr_prog_mem.hpp"
#include "hc705_loader_images/read_x32.hpp"
#include "hc705_loader_images/read_ser_ee.hpp"
#include "hc705_loader_images/program_x32.hpp"
#include "hc705_loader_images/program_ser_ee.hpp"
#include "hc705_loader_images/erase_ser.hpp"
#include "hc705_loader_images/optr_read_ser.hpp"
#include "hc705_loader_images/optr_prog_ser.hpp"

namespace hc705_boot {
namespace {

// A loader-memory image: the assembled bytes, FFh through the rest of the 256.
template <std::size_t N>
constexpr std::array<std::uint8_t, 256> memory_image(const std::array<std::uint8_t, N>& bytes) {
  // A longer loader stops the build here; otherwise the loop below would silently drop its tail.
  static_assert(N <= 256, "a loader-memory loader holds 256 bytes at most");
  std::array<std::uint8_t, 256> m{};
  // For a 100-byte loader, m[0] to m[99] are its bytes and m[100] to m[255] are FFh. The full 256
  // matter because Link::bootload takes a span of exactly that size and compares every byte on
  // reading back.
  for (std::size_t i = 0; i < 256; ++i) m[i] = i < N ? bytes[i] : 0xFF;
  return m;
}

constexpr auto k_read_b5 = memory_image(images::read_b5);
constexpr auto k_read_b16 = memory_image(images::read_b16);
constexpr auto k_program_b5 = memory_image(images::program_b5);
constexpr auto k_program_805b6 = memory_image(images::program_805b6);
constexpr auto k_program_b16 = memory_image(images::program_b16);
constexpr auto k_program_b16ee = memory_image(images::program_b16ee);
constexpr auto k_erase_mem = memory_image(images::erase_mem);
constexpr auto k_optr_read_mem = memory_image(images::optr_read_mem);
constexpr auto k_optr_prog_b5 = memory_image(images::optr_prog_b5);
constexpr auto k_optr_prog_mem = memory_image(images::optr_prog_mem);

// Each list is the set of types one row serves. Within an operation the lists must not overlap, as
// the search would never reach the later row for a shared type.
constexpr int kTypes0_1[] = {0, 1};
constexpr int kTypes2_3[] = {2, 3};
constexpr int kTypes0[] = {0};
constexpr int kTypes1[] = {1};
constexpr int kTypes2[] = {2};
constexpr int kTypes3[] = {3};
constexpr int kTypes0_2_3[] = {0, 2, 3};
constexpr int kTypes1_2_3[] = {1, 2, 3};
constexpr int kTypes4[] = {4};
constexpr int kTypes5[] = {5};
constexpr int kTypes6[] = {6};
constexpr int kTypes4_5[] = {4, 5};

// Each type from 0 to 6 has one row for each of the five operations; types 0 to 3 use the loader
// memory and 4 to 6 the USART. A new type needs a row, or a place in a list, for each operation it
// supports. Several rows may share one image: both loader-memory erase rows point to k_erase_mem,
// and types 5 and 6 read with the same bytes, so a change to such an image reaches all of its
// types.
constexpr Loader kLoaders[] = {
    {"read_b5", Operation::Read, kTypes0_1, Path::LoaderMemory, k_read_b5},
    {"read_b16", Operation::Read, kTypes2_3, Path::LoaderMemory, k_read_b16},
    {"program_b5", Operation::Program, kTypes0, Path::LoaderMemory, k_program_b5},
    {"program_805b6", Operation::Program, kTypes1, Path::LoaderMemory, k_program_805b6},
    {"program_b16", Operation::Program, kTypes2, Path::LoaderMemory, k_program_b16},
    {"program_b16ee", Operation::Program, kTypes3, Path::LoaderMemory, k_program_b16ee},
    {"erase_805b6", Operation::Erase, kTypes1, Path::LoaderMemory, k_erase_mem},
    {"erase_mem", Operation::Erase, kTypes0_2_3, Path::LoaderMemory, k_erase_mem},
    {"optr_read_b5", Operation::OptrRead, kTypes0, Path::LoaderMemory, k_optr_read_mem},
    {"optr_prog_b5", Operation::OptrProgram, kTypes0, Path::LoaderMemory, k_optr_prog_b5},
    {"optr_read_mem", Operation::OptrRead, kTypes1_2_3, Path::LoaderMemory, k_optr_read_mem},
    {"optr_prog_mem", Operation::OptrProgram, kTypes1_2_3, Path::LoaderMemory, k_optr_prog_mem},
    {"read_x32", Operation::Read, kTypes4, Path::Usart, images::read_x32},
    {"read_x32ee", Operation::Read, kTypes5, Path::Usart, images::read_ser_ee},
    {"read_05b6", Operation::Read, kTypes6, Path::Usart, images::read_ser_ee},
    {"program_x32", Operation::Program, kTypes4, Path::Usart, images::program_x32},
    {"program_x32ee", Operation::Program, kTypes5, Path::Usart, images::program_ser_ee},
    {"program_05b6", Operation::Program, kTypes6, Path::Usart, images::program_ser_ee},
    {"erase_x32", Operation::Erase, kTypes4_5, Path::Usart, images::erase_ser},
    {"erase_05b6", Operation::Erase, kTypes6, Path::Usart, images::erase_ser},
    {"optr_read_x32", Operation::OptrRead, kTypes4_5, Path::Usart, images::optr_read_ser},
    {"optr_prog_x32", Operation::OptrProgram, kTypes4_5, Path::Usart, images::optr_prog_ser},
    {"optr_read_05b6", Operation::OptrRead, kTypes6, Path::Usart, images::optr_read_ser},
    {"optr_prog_05b6", Operation::OptrProgram, kTypes6, Path::Usart, images::optr_prog_ser},
};

}  // namespace

std::span<const Loader> b5_loaders() { return kLoaders; }

// The first row matching both operation and type wins. Type 5 with Erase passes over the two
// loader-memory erase rows, whose lists are {1} and {0, 2, 3}, and returns erase_x32, listed for
// {4, 5}.
const Loader* find_b5_loader(int type, Operation operation) {
  for (const Loader& l : kLoaders) {
    if (l.operation != operation) continue;
    for (int t : l.types)
      if (t == type) return &l;
  }
  // Reached for a type in no list, such as 7 or a negative number, so callers must test the
  // pointer before using its path or bytes.
  return nullptr;
}

}  // namespace hc705_boot
