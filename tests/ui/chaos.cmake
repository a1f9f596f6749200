# The chaos player: random input into the real windows with the books
# checked after every event. CHAOS_EVENTS=N plays longer, CHAOS_SEED=S
# replays a run.
quintok_ui_test(chaos_tests ${CMAKE_CURRENT_SOURCE_DIR}/chaos_test.cpp)
