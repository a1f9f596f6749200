# The program as a desktop citizen.

# Spoken names, a turn played from the keyboard, and the program's icon.
quintok_ui_test(desktop_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/icon_test.cpp
)
quintok_add_gtest(desktop_tests CASE_TIMEOUT 60 TIMEOUT 300)

# The windows on a screen scaled by two; the executable's own main sets the
# scale before the application starts.
add_executable(scaled_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/scaled_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/scaled_main.cpp
)
target_link_libraries(scaled_tests PRIVATE quintok_ui Qt6::Test GTest::gtest)
quintok_pch(quintok_ui_test_main USERS scaled_tests)
quintok_add_gtest(scaled_tests CASE_TIMEOUT 60 TIMEOUT 300)

# The build installed into a fresh prefix and packed into an archive, then
# checked and started. Every install writes the build's install manifest, so
# these tests take turns.
add_executable(install_tests ${CMAKE_CURRENT_SOURCE_DIR}/install_test.cpp
  $<TARGET_OBJECTS:quintok_ui_test_main>)
target_link_libraries(install_tests PRIVATE quintok_ui Qt6::Svg Qt6::Test GTest::gtest)
quintok_pch(quintok_ui_test_main USERS install_tests)
target_compile_definitions(install_tests PRIVATE
  QUINTOK_CMAKE_COMMAND="${CMAKE_COMMAND}"
  QUINTOK_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
  QUINTOK_BUILD_DIR="${PROJECT_BINARY_DIR}"
  QUINTOK_DESKTOP_ID="${QUINTOK_DESKTOP_ID}"
  QUINTOK_INSTALL_MANDIR="${CMAKE_INSTALL_MANDIR}")
add_dependencies(install_tests quintok quintok_icon_files)
quintok_add_gtest(install_tests CASE_TIMEOUT 300 TIMEOUT 600
  PROPERTIES RESOURCE_LOCK quintok_install)

# The Debian package: made once into a folder of the build by the first test
# below, then checked, linted, unpacked and started by the package tests.
# The sanitizer build has none of this: a package of the instrumented program
# would depend on the sanitizer runtimes and is nothing anyone installs, and
# the normal build checks the same packaging.
if(NOT QUINTOK_SANITIZE)
  set(QUINTOK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/debian-package)
  add_executable(package_tests ${CMAKE_CURRENT_SOURCE_DIR}/package_test.cpp
    $<TARGET_OBJECTS:quintok_ui_test_main>)
  target_link_libraries(package_tests PRIVATE quintok_ui Qt6::Test GTest::gtest)
  quintok_pch(quintok_ui_test_main USERS package_tests)
  target_compile_definitions(package_tests PRIVATE
    QUINTOK_PACKAGE_DIR="${QUINTOK_PACKAGE_DIR}"
    QUINTOK_VERSION="${PROJECT_VERSION}"
    QUINTOK_DESKTOP_ID="${QUINTOK_DESKTOP_ID}")
  add_test(NAME DebianPackage.IsMadeByCPack
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
            -G DEB -B ${QUINTOK_PACKAGE_DIR})
  set_tests_properties(DebianPackage.IsMadeByCPack PROPERTIES
    FIXTURES_SETUP debian_package RESOURCE_LOCK quintok_install TIMEOUT 300 COST 40)
  quintok_add_gtest(package_tests CASE_TIMEOUT 300 TIMEOUT 600
    PROPERTIES FIXTURES_REQUIRED debian_package)
endif()

# The windows on other desktops: a font set with DejaVu only, two monitors of
# mixed scale, dark and light palettes. The executable's own main sets up the
# fonts and the screens before the application starts.
add_executable(desktops_tests ${CMAKE_CURRENT_SOURCE_DIR}/desktops_test.cpp)
target_link_libraries(desktops_tests PRIVATE quintok_ui Qt6::Test GTest::gtest GTest::gmock)
quintok_pch(quintok_ui_test_main USERS desktops_tests)
quintok_add_gtest(desktops_tests CASE_TIMEOUT 60 TIMEOUT 300)
