#include "word_eprom42_family/family.hpp"

namespace programs::_27c160_eprom {

std::unique_ptr<Family> family() {
  return word_eprom42_family::eprom42_family(
      {word_eprom42::makers_27c160(), word_eprom42::UpperLines::A19A20, false, 6});
}

}  // namespace programs::_27c160_eprom
