# Runs lupdate over the program's sources into a copy of each translation
# source and fails when any copy has an entry that is unfinished (a text
# without its translation, or one marked unfinished), obsolete or vanished
# (a translation whose text the code no longer has). The sources in
# translations/ stay untouched.
# Expects LUPDATE, INCLUDE_DIR, WORK_DIR, and TS_FILES, SOURCES and OPTIONS
# as lists joined with "|".
foreach(list TS_FILES SOURCES OPTIONS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
# Obsolete entries are kept in the copies, so that a text gone from the code
# shows up here rather than being dropped quietly.
list(REMOVE_ITEM OPTIONS -no-obsolete)
execute_process(
  COMMAND "${LUPDATE}" -I "${INCLUDE_DIR}" ${OPTIONS} ${SOURCES} -ts ${copies}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()
message(STATUS "${output}")
set(faults)
foreach(copy IN LISTS copies)
  file(READ "${copy}" text)
  get_filename_component(name "${copy}" NAME)
  # Each message whose translation is typed unfinished, obsolete or vanished.
  string(REGEX MATCHALL "<source>[^<]*(<[^/][^<]*)*</source>[ \n]*<translation type=\"(unfinished|obsolete|vanished)\"[^>]*>"
         bad "${text}")
  foreach(entry IN LISTS bad)
    string(REGEX REPLACE "\n[ ]*<translation type=\"([a-z]+)\".*" " [\\1]" entry "${entry}")
    string(APPEND faults "\n  ${name}: ${entry}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "translations left to do:${faults}")
endif()
