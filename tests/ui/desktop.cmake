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
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)

# The build installed into a fresh prefix and packed into an archive, then
# checked and started. Every install writes the build's install manifest, so
# these tests take turns.
add_executable(install_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/install_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui_test_main.cpp
)
target_link_libraries(install_tests PRIVATE quintok_ui Qt6::Svg GTest::gtest)
target_compile_definitions(install_tests PRIVATE
  QUINTOK_CMAKE_COMMAND="${CMAKE_COMMAND}"
  QUINTOK_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
  QUINTOK_BUILD_DIR="${PROJECT_BINARY_DIR}"
  QUINTOK_DESKTOP_ID="${QUINTOK_DESKTOP_ID}"
  QUINTOK_INSTALL_MANDIR="${CMAKE_INSTALL_MANDIR}")
add_dependencies(install_tests quintok quintok_icon_files)
gtest_discover_tests(install_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RESOURCE_LOCK quintok_install TIMEOUT 300)

# The Debian package: made once into a folder of the build by the first test
# below, then checked, linted, unpacked and started by the package tests. The
# sanitizer build skips them, saying why: its program is instrumented, and the
# normal build checks the same packaging.
set(QUINTOK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/debian-package)
add_executable(package_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/package_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui_test_main.cpp
)
target_link_libraries(package_tests PRIVATE Qt6::Widgets GTest::gtest)
target_compile_definitions(package_tests PRIVATE
  QUINTOK_PACKAGE_DIR="${QUINTOK_PACKAGE_DIR}"
  QUINTOK_VERSION="${PROJECT_VERSION}"
  QUINTOK_DESKTOP_ID="${QUINTOK_DESKTOP_ID}"
  $<$<BOOL:${QUINTOK_SANITIZE}>:QUINTOK_SANITIZED>)
if(QUINTOK_SANITIZE)
  gtest_discover_tests(package_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
else()
  add_test(NAME DebianPackage.IsMadeByCPack
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
            -G DEB -B ${QUINTOK_PACKAGE_DIR})
  set_tests_properties(DebianPackage.IsMadeByCPack PROPERTIES
    FIXTURES_SETUP debian_package RESOURCE_LOCK quintok_install TIMEOUT 300)
  gtest_discover_tests(package_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES FIXTURES_REQUIRED debian_package TIMEOUT 300)
endif()

# The windows on other desktops: a font set with DejaVu only, two monitors of
# mixed scale, dark and light palettes. The executable's own main sets up the
# fonts and the screens before the application starts.
add_executable(desktops_tests ${CMAKE_CURRENT_SOURCE_DIR}/desktops_test.cpp)
target_link_libraries(desktops_tests PRIVATE quintok_ui Qt6::Test GTest::gtest)
gtest_discover_tests(desktops_tests DISCOVERY_MODE PRE_TEST TIMEOUT 60)
