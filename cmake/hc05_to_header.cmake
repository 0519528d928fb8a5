# BIN -> HEADER: the bytes of one assembled 68HC05 image as a constexpr array. With
# CHECKSUM_FROM set, one byte is appended that makes the bytes from that offset on sum to
# 00h (the loaders check it before they answer).
file(READ ${BIN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(DEFINED CHECKSUM_FROM AND NOT CHECKSUM_FROM STREQUAL "")
  set(sum 0)
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${CHECKSUM_FROM} ${last})
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR sum "(${sum} + 0x${byte}) % 256")
  endforeach()
  math(EXPR check "(256 - ${sum}) % 256" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" check "${check}")
  string(LENGTH "${check}" check_digits)
  if(check_digits EQUAL 1)
    set(check "0${check}")
  endif()
  string(TOLOWER "${check}" check)
  string(APPEND hex "${check}")
  math(EXPR size "${size} + 1")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(source_name ${SOURCE} NAME)
file(WRITE ${HEADER} "#pragma once\n// Assembled from ${source_name}; do not edit.\n#include <array>\n#include <cstdint>\n\n"
     "namespace ${NAMESPACE} {\ninline constexpr std::uint16_t ${NAME}_origin = ${ORIGIN};\n"
     "inline constexpr std::array<std::uint8_t, ${size}> ${NAME}{${bytes}};\n}  // namespace ${NAMESPACE}\n")
