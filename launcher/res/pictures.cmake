# The dialogs' pictures live in the program as data, the way a form keeps its
# pictures with its definition: each bitmap file of this folder becomes a byte
# array of a generated source. Editing a bitmap re-runs the configuration.
function(vornel_embed_pictures out_source)
  set(text "// Generated from launcher/res by pictures.cmake.\n#include \"core/dlgpictures.h\"\n")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 function)
    list(GET pair 1 file)
    set(path ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND text "std::span<const unsigned char> ${function}() {\n"
           "  static constexpr unsigned char bytes[] = {${bytes}};\n"
           "  return bytes;\n}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out_source} CONTENT "${text}" @ONLY)
endfunction()
