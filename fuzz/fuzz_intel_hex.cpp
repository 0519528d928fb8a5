// Intel HEX reader under every form of the deliverables.
#include "console/hex_reader.hpp"
#include "reader_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr const char* kForms[] = {"tms370-mcu", "eprom-32pin", "eprom16-40pin", "flash-28f400",
                                           "87c51-mcu",  "87c751-mcu",  "97c100-mcu"};
  const reader_fuzz::Input in = reader_fuzz::split(data, size);
  const auto form = *console::intel_hex_form_for(kForms[in.choice % 7]);
  console::Buffer b = reader_fuzz::buffer(in.size);
  console::BufferSink sink(b);
  if (in.choice & 0x80) sink.fill_before_data(0xFF, in.size - 1);
  console::MemorySource source(in.file);
  const auto r = console::intelhex(form, source, sink, in.start >> 8, in.size - 1);
  reader_fuzz::check(r, in.size, form.absolute_64k);
  return 0;
}
