# Fails when a linker map names the C++ library's object of throwing
# functions: the program then holds two definitions' worth of intent, and the
# next innocent change can make the link fail.
file(STRINGS ${MAP} lines REGEX "\\(functexcept\\.o\\)")
if(lines)
  list(GET lines 0 first)
  message(FATAL_ERROR "${PROGRAM} links the library's own throwing functions "
                      "(launcher/runtime replaces them all):\n  ${first}")
endif()
