// The history screen forms the programs start from.

#include "console/file_history.hpp"

namespace console {

HistoryScreenForm short_header_history(int digits, std::string closing) {
  HistoryScreenForm f;
  f.header = kShortHistoryHeader;
  f.digits = digits;
  f.closing = std::move(closing);
  return f;
}

HistoryScreenForm low16_history(std::string closing) {
  HistoryScreenForm f = short_header_history(4, std::move(closing));
  f.low16 = true;
  return f;
}

HistoryScreenForm rows_history() {
  HistoryScreenForm f;
  f.layout = HistoryScreenForm::Layout::Rows;
  f.header = "Start  End          File name";
  f.digits = 4;
  f.separator = " - ";
  f.closing = "  Press any key to continue ....";
  return f;
}

}  // namespace console
