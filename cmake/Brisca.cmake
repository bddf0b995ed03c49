# Shared flags: warnings on, and the build must stay free of them.
set(BRISCA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wno-missing-field-initializers)

# brisca_library(<name> <folder> [DEPENDS libs...])
# Builds every source of <folder> (not recursive) into one static library.
function(brisca_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
  add_library(${name} STATIC ${_src})
  # The moc step does not notice a header that appears after the first build:
  # when the source list changes, its stamp goes, so it runs again.
  set(_lista "${CMAKE_CURRENT_BINARY_DIR}/${name}_fontes.txt")
  set(_anterior "")
  if(EXISTS "${_lista}")
    file(READ "${_lista}" _anterior)
  endif()
  if(NOT _anterior STREQUAL "${_src}")
    file(WRITE "${_lista}" "${_src}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${BRISCA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# brisca_test(<name> <folder> [DEPENDS libs...])
# One test executable per library and one CTest entry for it: the cases of an
# executable share the databases it builds once, which keeps the run short.
function(brisca_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${BRISCA_WARNINGS}
    -include "${CMAKE_SOURCE_DIR}/tests/support/ImpressaoQt.h")
  target_link_libraries(${name} PRIVATE brisca_testsupport ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
