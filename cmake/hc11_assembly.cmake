# 68HC11 programs assembled at build time (binutils-m68hc1x): each source is assembled,
# linked at its origin and turned into a C++ header holding its bytes.
find_program(M68HC11_AS m68hc11-as)
find_program(M68HC11_LD m68hc11-ld)
find_program(M68HC11_OBJCOPY m68hc11-objcopy)
if(NOT M68HC11_AS OR NOT M68HC11_LD OR NOT M68HC11_OBJCOPY)
  message(FATAL_ERROR "m68hc11-as, m68hc11-ld and m68hc11-objcopy are needed to assemble the 68HC11 "
                      "bootstrap ROM and loaders: install the Debian package binutils-m68hc1x")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/image_headers.cmake)
set(HC11_LINK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/hc11_link.ld)
set(HC11_TO_HEADER ${CMAKE_CURRENT_LIST_DIR}/hc11_to_header.cmake)

# hc11_images(<target> NAMESPACE <ns> [INCLUDE <dir>] IMAGES <name> <source> <origin> ...): an interface
# library whose include directory holds <target>/<name>.hpp for each image, with
# `<ns>::<name>` the bytes and `<ns>::<name>_origin` the load address.
function(hc11_images target)
  cmake_parse_arguments(H "" "NAMESPACE;INCLUDE" "IMAGES" ${ARGN})
  image_includes(H_INCLUDE SEPARATE)
  image_rows_start(${target} H_IMAGES)
  foreach(i RANGE 0 ${last} 3)
    image_row(${target} H_IMAGES ${i})
    add_custom_command(
      OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${M68HC11_AS} ${include_flags} -o ${work}/${name}.o ${source}
      COMMAND ${M68HC11_LD} -T ${HC11_LINK_SCRIPT} -Ttext=${origin} -e ${origin} -o ${work}/${name}.elf ${work}/${name}.o
      COMMAND ${M68HC11_OBJCOPY} -O binary ${work}/${name}.elf ${work}/${name}.bin
      COMMAND ${CMAKE_COMMAND} -DBIN=${work}/${name}.bin -DHEADER=${header} -DNAME=${name}
              -DNAMESPACE=${H_NAMESPACE} -DORIGIN=${origin} -DSOURCE=${source} -P ${HC11_TO_HEADER}
      DEPENDS ${source} ${includes} ${HC11_LINK_SCRIPT} ${HC11_TO_HEADER}
      COMMENT "Assembling ${name} (68HC11)"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  image_header_library(${target} ${headers})
endfunction()
