# Each library sees only its own headers and those of the libraries it links:
# its public include folder, in the build tree, holds a link to its own source
# folder and nothing else. The rules therefore cannot include a storage or
# window header (nor Qt, which they do not link), and storage cannot include a
# window header, by accident: the compiler stops at the include. Sources keep
# naming headers by folder ("game/card.h").
function(quintok_public_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC RESULT failed)
    if(failed)
      # A file system without symbolic links: the whole source tree is the
      # include folder, as before, and the layers are kept by review alone.
      message(STATUS "No link for ${folder}'s headers (${failed}); every folder is visible to ${target}")
      set(root ${PROJECT_SOURCE_DIR})
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
