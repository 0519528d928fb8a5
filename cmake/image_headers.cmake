# What the build-time assemblies of CPU images share: the assembler's include directory,
# the rows of an IMAGES list, and the interface library holding the headers made from them.

# include_flags, the assembler's option for the include directory <dir> (JOINED: -I<dir>,
# one word; SEPARATE: -I and <dir>), and includes, the .inc files there; both empty
# without a directory.
macro(image_includes dir form)
  set(include_flags)
  set(includes)
  if(${dir})
    get_filename_component(include_dir ${${dir}} ABSOLUTE)
    if("${form}" STREQUAL "JOINED")
      set(include_flags -I${include_dir})
    else()
      set(include_flags -I ${include_dir})
    endif()
    file(GLOB includes ${include_dir}/*.inc)
  endif()
endmacro()

# out_dir, the folder of <target>'s headers (made here), headers (empty) and last, the
# last index of the list <rows>.
macro(image_rows_start target rows)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_include/${target})
  file(MAKE_DIRECTORY ${out_dir})
  set(headers)
  list(LENGTH ${rows} image_count)
  math(EXPR last "${image_count} - 1")
endmacro()

# name, source (absolute) and origin of the row at <index> of the list <rows>, with work,
# its scratch folder, and header, the header it becomes.
macro(image_row target rows index)
  math(EXPR image_source "${index} + 1")
  math(EXPR image_origin "${index} + 2")
  list(GET ${rows} ${index} name)
  list(GET ${rows} ${image_source} source)
  list(GET ${rows} ${image_origin} origin)
  get_filename_component(source ${source} ABSOLUTE)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}_work/${name})
  set(header ${out_dir}/${name}.hpp)
endmacro()

# The interface library <target> whose include directory holds the headers given, made
# before anything that links it.
function(image_header_library target)
  add_custom_target(${target}_assemble DEPENDS ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/${target}_include)
  add_dependencies(${target} ${target}_assemble)
endfunction()
