# The expert's tables as the windows get them, and the roller's hints.
quintok_ui_test(hint_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/experttables_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hint_test.cpp
)
# One case computes the whole collective table; it starts first.
quintok_add_gtest(hint_tests CASE_TIMEOUT 300 TIMEOUT 600 PROPERTIES COST 20)
