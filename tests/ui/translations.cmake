# The windows in each language the program speaks, and the translation
# sources kept complete.

quintok_ui_test(translations_tests ${CMAKE_CURRENT_SOURCE_DIR}/translations_test.cpp)
target_compile_definitions(translations_tests PRIVATE
  QUINTOK_GAME_EXECUTABLE="$<TARGET_FILE:quintok>")
add_dependencies(translations_tests quintok)
quintok_add_gtest(translations_tests CASE_TIMEOUT 60 TIMEOUT 300)

# A text added to the windows without its translations, or a translation
# left behind by a text that is gone, fails here.
string(REPLACE ";" "|" ts_files "${QUINTOK_TS_FILES}")
string(REPLACE ";" "|" sources "${QUINTOK_TRANSLATED_SOURCES}")
string(REPLACE ";" "|" options "${QUINTOK_LUPDATE_OPTIONS}")
add_test(NAME Translations.LupdateFindsNothingUntranslatedOrObsolete
  COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DINCLUDE_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/lupdate-check
    "-DTS_FILES=${ts_files}" "-DSOURCES=${sources}" "-DOPTIONS=${options}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/check_translations.cmake)
set_tests_properties(Translations.LupdateFindsNothingUntranslatedOrObsolete PROPERTIES TIMEOUT 120)
