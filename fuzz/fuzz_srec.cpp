// S-record reader under every form of the deliverables.
#include "console/srec_reader.hpp"
#include "reader_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr console::SrecForm kForms[] = {{}, console::kSrecLines, console::kSrecLinesWrapBelowStart,
                                                 console::kSrecLinesAbsolute};
  const reader_fuzz::Input in = reader_fuzz::split(data, size);
  const auto form = kForms[in.choice % 4];
  console::Buffer b = reader_fuzz::buffer(in.size);
  console::BufferSink sink(b);
  if (in.choice & 0x80) sink.fill_before_data(0x00, in.size - 1);
  console::MemorySource source(in.file);
  const auto r = console::motorolahex(form, source, sink, in.start, in.size - 1);
  reader_fuzz::check(r, in.size, form.absolute_64k);
  return 0;
}
