# Program folders and the program entries made of them at configure time.
#
# A program folder (programs/<name>/) holds profile.cpp and family.cpp, which define
# programs::<name as a C identifier>::profile() and ::family(), and a CMakeLists.txt of
# one line, suite_program(DEPS <the family's library>). It becomes the library
# program_<name>; nothing else names it.
function(suite_program)
  cmake_parse_arguments(P "" "" "DEPS" ${ARGN})
  get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(program_${name} STATIC ${sources})
  target_link_libraries(program_${name} PUBLIC program_frame ${P_DEPS})
endfunction()

# Every subfolder of `dir` with a CMakeLists.txt, as program folders; their names in `out`.
function(suite_program_folders dir out)
  file(GLOB folders LIST_DIRECTORIES true ${dir}/*)
  set(names)
  foreach(folder ${folders})
    if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
      get_filename_component(name ${folder} NAME)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The entries of the named programs (program_entries()), as an object library linked with
# exactly those programs' libraries and the lookups of programs/registry.hpp
# (program_registry, compiled once). DELIVERABLE <name>: the entries also say which of them
# the executable is (deliverable(), what programs/main.cpp runs).
function(suite_program_registry target)
  cmake_parse_arguments(R "" "DELIVERABLE" "" ${ARGN})
  set(declarations "")
  set(rows "")
  set(deliverable "")
  set(index 0)
  foreach(name ${R_UNPARSED_ARGUMENTS})
    string(MAKE_C_IDENTIFIER ${name} id)
    string(APPEND declarations "namespace programs::${id} {\nshell::ProgramProfile profile();\nstd::unique_ptr<Family> family();\n}  // namespace programs::${id}\n")
    string(APPEND rows "      {\"${name}\", &${id}::profile, &${id}::family},\n")
    if(name STREQUAL R_DELIVERABLE)
      set(deliverable "\nconst ProgramEntry& deliverable() { return program_entries()[${index}]; }\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(R_DELIVERABLE AND NOT deliverable)
    message(FATAL_ERROR "${target}: ${R_DELIVERABLE} is not among its programs")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_entries.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp @ONLY)
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC program_registry)
  foreach(name ${R_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PUBLIC program_${name})
  endforeach()
endfunction()
