# Compiling a target's source files together as one: they include the same
# Qt and test framework headers and instantiate the same templates, which are
# then parsed and compiled once rather than once a file. The files still
# compile on their own (QUINTOK_UNITY=OFF, e.g. to rebuild one file of a
# library quickly while working on it).
option(QUINTOK_UNITY "Compile each library's and test executable's files together as one" ON)

function(quintok_unity)
  if(QUINTOK_UNITY)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
endfunction()
