# The program as a desktop citizen.

# Spoken names, a turn played from the keyboard, and the program's icon.
quintok_ui_test(desktop_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/icon_test.cpp
)

# The windows on a screen scaled by two; the executable's own main sets the
# scale before the application starts.
add_executable(scaled_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/scaled_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/scaled_main.cpp
)
target_link_libraries(scaled_tests PRIVATE quintok_ui Qt6::Test GTest::gtest)
gtest_discover_tests(scaled_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
