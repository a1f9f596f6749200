# The information and options window: its five views, the options editor and
# the clearing of the top ten, the real name prompt and the words for what
# the files report.
quintok_ui_test(info_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/info_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/prompts_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/storagewords_test.cpp
)
quintok_add_gtest(info_tests CASE_TIMEOUT 60 TIMEOUT 300)
