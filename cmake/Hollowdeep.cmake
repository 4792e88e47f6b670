# hd_library(NAME DEPENDS ...): a static library of every .cpp in the calling folder.
# A folder that has no sources yet becomes an interface library, so later folders can
# name it before it holds code.
function(hd_library name)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPENDS})
  endif()
endfunction()

# hd_test_folder(FOLDER DEPENDS ...): one GoogleTest program of every .cpp in tests/FOLDER.
function(hd_test_folder folder)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" exe "hd_tests_${folder}")
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE hd_test_support ${A_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  # gtest_discover_tests flattens a PROPERTIES list, so an ENVIRONMENT of several
  # variables arrives as one; the tests' environment is set by running them through env.
  set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;SDL_AUDIODRIVER=dummy;HOLLOWDEEP_NO_MESSAGE_BOX=1;HOLLOWDEEP_SOURCE_DIR=${PROJECT_SOURCE_DIR};HOLLOWDEEP_BINARY_DIR=${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
