# The score table window, and the built game started as a process.
quintok_ui_test(scoretable_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/scoretable_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/seats_test.cpp
)
target_link_libraries(scoretable_tests PRIVATE quintok_history_ui)
target_compile_definitions(scoretable_tests PRIVATE
  QUINTOK_GAME_EXECUTABLE="$<TARGET_FILE:quintok>")
add_dependencies(scoretable_tests quintok)
quintok_add_gtest(scoretable_tests CASE_TIMEOUT 60 TIMEOUT 300)
