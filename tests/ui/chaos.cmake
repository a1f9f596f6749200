# The chaos player: random input into the real windows with the books
# checked after every event, from a fixed seed whose run must reach every
# part of the game. CHAOS_EVENTS=N plays longer, CHAOS_SEED=S plays another
# run. Its six thousand events take seconds, but many times that in the
# sanitizer build on a busy machine.
quintok_ui_test(chaos_tests ${CMAKE_CURRENT_SOURCE_DIR}/chaos_test.cpp)
quintok_add_gtest(chaos_tests CASE_TIMEOUT 300 TIMEOUT 330)
