# A room is one static library: every .cpp under <room>/src, headers under <room>/include.
function(suite_room name)
  cmake_parse_arguments(ROOM "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(room_sources)
    add_library(${name} STATIC ${room_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} PUBLIC ${ROOM_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${ROOM_DEPS})
  endif()
endfunction()

# One GoogleTest executable per room: every .cpp under tests/<room>/. The files named
# by ALONE go into test_<room>_alone, whose tests run with no other test beside them
# (they talk to real peers over pseudo-terminals and time out under a loaded machine).
function(suite_room_tests room)
  cmake_parse_arguments(T "" "" "DEPS;ALONE" ${ARGN})
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  set(alone_sources)
  foreach(name ${T_ALONE})
    list(REMOVE_ITEM test_sources ${CMAKE_CURRENT_SOURCE_DIR}/${room}/${name})
    list(APPEND alone_sources ${CMAKE_CURRENT_SOURCE_DIR}/${room}/${name})
  endforeach()
  suite_test_executable(test_${room} "${test_sources}" "${T_DEPS}" ${room} FALSE)
  if(alone_sources)
    suite_test_executable(test_${room}_alone "${alone_sources}" "${T_DEPS}" ${room} TRUE)
  endif()
endfunction()

function(suite_test_executable target sources deps room alone)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${deps} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support ${CMAKE_CURRENT_SOURCE_DIR}/${room})
  # Parameterized tests are named by their index or their name generator, never by
  # the printed bytes of their parameter.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES RUN_SERIAL ${alone}
               ENVIRONMENT "SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUITE_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# Every subfolder of the current folder that has a CMakeLists.txt, its engines/ first.
function(suite_subfolders)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/engines/CMakeLists.txt)
    add_subdirectory(engines)
  endif()
  file(GLOB subfolders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder ${subfolders})
    if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt AND NOT folder MATCHES "/engines$")
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
