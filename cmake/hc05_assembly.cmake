# 68HC05 programs assembled at build time (sdcc's sdas6808 and sdld6808; only 6805 opcodes
# are used, and the 6805 model refuses the others): each source is assembled, linked at its
# origin, turned into a binary by srec_cat and into a C++ header holding its bytes.
find_program(SDAS6808 sdas6808)
find_program(SDLD6808 sdld6808)
find_program(SREC_CAT srec_cat)
include(${CMAKE_CURRENT_LIST_DIR}/image_headers.cmake)
set(HC05_TO_HEADER ${CMAKE_CURRENT_LIST_DIR}/hc05_to_header.cmake)
if(NOT SDAS6808 OR NOT SDLD6808 OR NOT SREC_CAT)
  message(FATAL_ERROR "sdas6808, sdld6808 and srec_cat are needed to assemble the 68HC05 loaders "
                      "and test programs: install the Debian packages sdcc and srecord")
endif()

# hc05_images(<target> NAMESPACE <ns> [INCLUDE <dir>] [CHECKSUM] IMAGES <name> <source> <origin>
# <checksum from> ...): an interface library whose include directory holds <target>/<name>.hpp
# for each image, with `<ns>::<name>` the bytes and `<ns>::<name>_origin` the load address. A
# source's code is in area CODE, linked at <origin>. With CHECKSUM each image row has a fourth
# item: the offset from which the appended checksum byte counts. With TAIL one FFh follows
# the checksum, outside the sum (a last byte the receiver may lose).
function(hc05_images target)
  cmake_parse_arguments(H "CHECKSUM;TAIL" "NAMESPACE;INCLUDE" "IMAGES" ${ARGN})
  set(step 3)
  if(H_CHECKSUM)
    set(step 4)
  endif()
  image_includes(H_INCLUDE JOINED)
  image_rows_start(${target} H_IMAGES)
  foreach(i RANGE 0 ${last} ${step})
    image_row(${target} H_IMAGES ${i})
    set(checksum_from "")
    if(H_CHECKSUM)
      math(EXPR c "${i} + 3")
      list(GET H_IMAGES ${c} checksum_from)
    endif()
    add_custom_command(
      OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${SDAS6808} ${include_flags} -o ${work}/${name}.rel ${source}
      COMMAND ${SDLD6808} -n -b CODE=${origin} -i ${work}/${name}.ihx ${work}/${name}.rel
      COMMAND ${SREC_CAT} ${work}/${name}.ihx -intel -offset -${origin} -o ${work}/${name}.bin -binary
      COMMAND ${CMAKE_COMMAND} -DBIN=${work}/${name}.bin -DHEADER=${header} -DNAME=${name}
              -DNAMESPACE=${H_NAMESPACE} -DORIGIN=${origin} -DSOURCE=${source}
              -DCHECKSUM_FROM=${checksum_from} -DTAIL=${H_TAIL} -P ${HC05_TO_HEADER}
      DEPENDS ${source} ${includes} ${HC05_TO_HEADER}
      COMMENT "Assembling ${name} (68HC05)"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  image_header_library(${target} ${headers})
endfunction()
