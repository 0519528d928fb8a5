#include "plsi/types.hpp"

#include <algorithm>
#include <array>

namespace plsi {

namespace {

constexpr std::array<PlsiTypeRow, kTypeCount + 1> kTypes{{
    {"pLSI1016", 80, 80, 96, 80, 1, 0x01, 0xC0, 0, 0},
    {"pLSI1016E", 80, 80, 110, 80, 1, 0x0B, 0xC1, 1, 0},
    {"pLSI2032", 40, 40, 102, 40, 1, 0x15, 0xBD, 2, 0},
    {"pLSI1032", 160, 160, 108, 160, 1, 0x03, 0xC6, 0, 2},
    {"pLSI1032E", 160, 160, 134, 160, 1, 0x0D, 0xC7, 1, 2},
    {"pLSI1024", 120, 120, 102, 120, 1, 0x02, 0xC3, 0, 1},
    {"pLSI1024E", 120, 120, 122, 120, 1, 0x0C, 0xC4, 1, 1},
    {"pLSI2064", 80, 80, 118, 80, 1, 0x12, 0xB3, 1, 2},
    {"ispLSI1016", 80, 80, 96, 80, 0, 0x01, 0xC0, 0, 0},
    {"ispLSI1016E", 80, 80, 110, 80, 0, 0x0B, 0xC1, 1, 0},
    {"ispLSI2032", 40, 40, 102, 40, 0, 0x15, 0xBD, 2, 0},
    {"ispLSI1032", 160, 160, 108, 160, 0, 0x03, 0xC6, 0, 2},
    {"ispLSI1032E", 160, 160, 134, 160, 0, 0x0D, 0xC7, 1, 2},
    {"ispLSI1024", 120, 120, 102, 120, 0, 0x02, 0xC3, 0, 1},
    {"ispLSI1024E", 120, 120, 122, 120, 0, 0x0C, 0xC4, 1, 1},
    {"ispLSI2064", 80, 80, 118, 80, 0, 0x12, 0xB3, 1, 2},
    {"pLSI1048", 240, 240, 120, 240, 1, 0x04, 0xC9, 0, 3},
    {"ispLSI1048", 240, 240, 120, 240, 0, 0x04, 0xC9, 0, 3},
    {"pLSI1048C", 240, 240, 156, 240, 1, 0x05, 0xCA, 0, 4},
    {"ispLSI1048C", 240, 240, 156, 240, 0, 0x05, 0xCA, 0, 4},
    {"pLSI1048E", 240, 240, 158, 240, 1, 0x0E, 0xCB, 1, 4},
    {"ispLSI1048E", 240, 240, 158, 240, 0, 0x0E, 0xCB, 1, 4},
    {"pLSI2096", 120, 120, 134, 240, 1, 0x13, 0xB6, 1, 4},
    {"ispLSI2096", 120, 120, 134, 240, 0, 0x13, 0xB6, 1, 4},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr device::MakerEntry<PlsiTypeRow> kMakers[] = {{"LATTICE", kTypes}};

}  // namespace

device::TypeTables<PlsiTypeRow> type_tables() { return device::TypeTables<PlsiTypeRow>::counted(kMakers, 1); }

const PlsiTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

}  // namespace plsi
