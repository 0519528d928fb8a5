#include "word_eprom42_family/family.hpp"

namespace programs::_27c800_eprom {

std::unique_ptr<Family> family() {
  return word_eprom42_family::eprom42_family(
      {word_eprom42::makers_27c800(), word_eprom42::UpperLines::A19Pair, true, 5});
}

}  // namespace programs::_27c800_eprom
