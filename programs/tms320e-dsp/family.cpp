#include "scatter/family.hpp"
#include "scatter/tms320e.hpp"
#include "scatter/screens.hpp"

namespace programs::tms320e_dsp {

std::unique_ptr<Family> family() {
  return scatter::scatter_family("tms320e-dsp", tms320e::tables(), tms320e::make_module, scatter::tms320e_screens,
                                 tms320e::model_names());
}

}  // namespace programs::tms320e_dsp
