# BIN -> HEADER: the bytes of one assembled 68HC11 image as a constexpr array.
file(READ ${BIN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(source_name ${SOURCE} NAME)
file(WRITE ${HEADER} "#pragma once\n// Assembled from ${source_name}; do not edit.\n#include <array>\n#include <cstdint>\n\n"
     "namespace ${NAMESPACE} {\ninline constexpr std::uint16_t ${NAME}_origin = ${ORIGIN};\n"
     "inline constexpr std::array<std::uint8_t, ${size}> ${NAME}{${bytes}};\n}  // namespace ${NAMESPACE}\n")
