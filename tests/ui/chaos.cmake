# The chaos player: random input into the real windows with the books
# checked after every event. CHAOS_EVENTS=N plays longer, CHAOS_SEED=S
# replays a run. A few thousand events take seconds, but many times that
# in the sanitizer build on a busy machine.
add_executable(chaos_tests ${CMAKE_CURRENT_SOURCE_DIR}/chaos_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui_test_main.cpp)
target_link_libraries(chaos_tests PRIVATE quintok_ui Qt6::Test GTest::gtest)
gtest_discover_tests(chaos_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
