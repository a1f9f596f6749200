# The dice roller window and the die faces.
quintok_ui_test(roller_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/roller_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/drawdie_test.cpp
)
quintok_add_gtest(roller_tests CASE_TIMEOUT 60 TIMEOUT 300)
