# vornel_add_fuzzer(<name> SOURCES <file>... [INCLUDES <dir>...] [DEFINES <def>...]
#                   [OPTIONS <flag>...] SEEDS <dir> [RUNS <n>])
#
# Builds <name>, a libFuzzer program, from SOURCES (one of them defines
# LLVMFuzzerTestOneInput) with clang++ and AddressSanitizer and
# UndefinedBehaviorSanitizer, and registers the test "<name>.seeds": a short
# run, from a fixed random seed, of RUNS inputs (default 10000) grown from the
# seed corpus. New inputs go to a scratch corpus in the build folder; the seed
# folder is only read. A crash leaves its input beside the scratch corpus.
#
# Only in the native build and only when clang++ is found: the native compiler
# is g++, which has no libFuzzer, so the fuzzer is compiled by custom commands
# of its own and shares no flags with the rest of the build.
#
# A longer run by hand: build/<dir>/.../<name> -max_total_time=600 <scratch> <seeds>

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED VORNEL_FUZZ_PROGRAM)
  # Script mode, the test's body: a fresh scratch corpus, then the run.
  file(REMOVE_RECURSE ${VORNEL_FUZZ_SCRATCH})
  file(MAKE_DIRECTORY ${VORNEL_FUZZ_SCRATCH})
  execute_process(COMMAND ${VORNEL_FUZZ_PROGRAM} -seed=1 -runs=${VORNEL_FUZZ_RUNS}
                          -artifact_prefix=${VORNEL_FUZZ_SCRATCH}-
                          ${VORNEL_FUZZ_SCRATCH} ${VORNEL_FUZZ_SEEDS}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${VORNEL_FUZZ_PROGRAM} failed: ${status}")
  endif()
  return()
endif()

function(vornel_add_fuzzer name)
  cmake_parse_arguments(arg "" "SEEDS;RUNS" "SOURCES;INCLUDES;DEFINES;OPTIONS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  find_program(VORNEL_FUZZ_CXX NAMES clang++ clang++-14)
  if(NOT VORNEL_FUZZ_CXX)
    message(STATUS "clang++ not found: fuzzer ${name} not built")
    return()
  endif()
  if(NOT arg_RUNS)
    set(arg_RUNS 10000)
  endif()

  set(flags -std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=undefined
            -Wall -Wextra ${arg_OPTIONS})
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND flags -I${dir})
  endforeach()
  foreach(def IN LISTS arg_DEFINES)
    list(APPEND flags -D${def})
  endforeach()

  set(objects "")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}.dir)
  foreach(src IN LISTS arg_SOURCES)
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(base ${src} NAME_WE)
    string(MD5 tag ${src})
    string(SUBSTRING ${tag} 0 8 tag)
    set(object ${dir}/${base}-${tag}.o)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${VORNEL_FUZZ_CXX} ${flags} -fsanitize=fuzzer-no-link,address,undefined
              -MD -MF ${object}.d -c ${src} -o ${object}
      DEPENDS ${src}
      DEPFILE ${object}.d
      COMMENT "Compiling ${base} for the fuzzer ${name}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(program ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${program}
    COMMAND ${VORNEL_FUZZ_CXX} -fsanitize=fuzzer,address,undefined ${objects} -o ${program}
    DEPENDS ${objects}
    COMMENT "Linking the fuzzer ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${program})

  get_filename_component(seeds ${arg_SEEDS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name}.seeds
           COMMAND ${CMAKE_COMMAND} -DVORNEL_FUZZ_PROGRAM=${program} -DVORNEL_FUZZ_RUNS=${arg_RUNS}
                   -DVORNEL_FUZZ_SEEDS=${seeds}
                   -DVORNEL_FUZZ_SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  set_tests_properties(${name}.seeds PROPERTIES TIMEOUT 300)
endfunction()
