# Helpers shared by every test folder.
#
# vornel_add_gtest(<target> SOURCES ... [LIBS ...] [FIXTURES ...]
#                  [ENVIRONMENT VAR=VALUE] [SERIAL])
#   Builds a GoogleTest executable and registers its tests. In the Windows
#   builds the tests run under Wine and need the shared Wine session that the
#   "wine" fixture starts and stops; SERIAL keeps focus-dependent tests apart.
#   FIXTURES names further ctest fixtures the tests need; ENVIRONMENT sets one
#   variable for them (a Wine prefix variant, say). In the Windows
#   builds a test of the launcher runs the launcher's own run-time
#   replacements (vornel_use_runtime), as Vornel.exe does; a folder whose tests
#   are not the launcher's sets VORNEL_TEST_RUNTIME off.
#
# Each test case is a ctest test of its own, except where VORNEL_TEST_PER_PROGRAM
# is on: then each program is one ctest test that runs all its cases in one
# process. Under Wine every process start costs about 0.3 s, which per case
# makes the Windows suites several times slower; scripts/test turns it on.
option(VORNEL_TEST_PER_PROGRAM "One ctest test per GoogleTest program" OFF)

function(vornel_add_gtest target)
  cmake_parse_arguments(arg "SERIAL" "ENVIRONMENT" "SOURCES;LIBS;FIXTURES" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING AND VORNEL_TEST_RUNTIME)
    vornel_use_runtime(${target})
  endif()
  set(props TIMEOUT 300)
  if(CMAKE_CROSSCOMPILING)
    list(APPEND props FIXTURES_REQUIRED wine)
  endif()
  if(arg_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(arg_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  if(VORNEL_TEST_PER_PROGRAM)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES ${props})
    set_property(TEST ${target} APPEND PROPERTY FIXTURES_REQUIRED ${arg_FIXTURES})
  else()
    if(arg_FIXTURES)
      # A list value goes through the discovery script as one escaped text.
      list(REMOVE_ITEM props FIXTURES_REQUIRED wine)
      set(fixtures ${arg_FIXTURES})
      if(CMAKE_CROSSCOMPILING)
        list(APPEND fixtures wine)
      endif()
      list(JOIN fixtures "\\;" fixtures)
      list(APPEND props FIXTURES_REQUIRED "${fixtures}")
    endif()
    # The cases carry names of their own: the parameter's bytes would only
    # widen every line of ctest's report.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         NO_PRETTY_VALUES PROPERTIES ${props})
  endif()
endfunction()

# vornel_add_test(<name> COMMAND ...) registers a plain command test; under the
# Windows builds it too joins the Wine session fixture.
function(vornel_add_test name)
  cmake_parse_arguments(arg "SERIAL" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set(props TIMEOUT 300)
  if(CMAKE_CROSSCOMPILING)
    list(APPEND props FIXTURES_REQUIRED wine)
  endif()
  if(arg_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  set_tests_properties(${name} PROPERTIES ${props})
endfunction()

if(CMAKE_CROSSCOMPILING)
  set(wine_run "${CMAKE_SOURCE_DIR}/scripts/wine-run")
  add_test(NAME wine.start COMMAND ${wine_run} --build ${CMAKE_BINARY_DIR} --start)
  add_test(NAME wine.stop COMMAND ${wine_run} --build ${CMAKE_BINARY_DIR} --stop)
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endif()

# vornel_wine_fixture(<fixture> ENVIRONMENT VAR=VALUE) starts and stops the
# session of a Wine prefix variant (scripts/wine-run reads the variable: a
# DPI, CD-ROM drives), for the tests that run with the same variable set.
function(vornel_wine_fixture fixture)
  cmake_parse_arguments(arg "" "ENVIRONMENT" "" ${ARGN})
  get_property(known GLOBAL PROPERTY vornel_wine_fixtures)
  if(fixture IN_LIST known)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY vornel_wine_fixtures ${fixture})
  add_test(NAME ${fixture}.start COMMAND ${wine_run} --build ${CMAKE_BINARY_DIR} --start)
  add_test(NAME ${fixture}.stop COMMAND ${wine_run} --build ${CMAKE_BINARY_DIR} --stop)
  set_tests_properties(${fixture}.start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 300
                       ENVIRONMENT "${arg_ENVIRONMENT}")
  set_tests_properties(${fixture}.stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60
                       ENVIRONMENT "${arg_ENVIRONMENT}")
endfunction()

# vornel_add_dpi_test(<name> DPI <n> COMMAND ... [SERIAL]) runs a command under
# Wine on a screen of n pixels per inch, in the prefix and session of that
# DPI, which the fixture "wine.dpi<n>" starts and stops.
function(vornel_add_dpi_test name)
  cmake_parse_arguments(arg "SERIAL" "DPI" "COMMAND" ${ARGN})
  set(fixture wine.dpi${arg_DPI})
  vornel_wine_fixture(${fixture} ENVIRONMENT WINE_RUN_DPI=${arg_DPI})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED ${fixture}
                       ENVIRONMENT WINE_RUN_DPI=${arg_DPI})
  if(arg_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
