# The menu data core: the INI engine, the menu model and its file, integer text
# and the path rules. Portable; the file operations have one small source per
# platform.
set(core_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(vornel_core STATIC
  ${core_dir}/cp932text.cpp
  ${core_dir}/inifile.cpp
  ${core_dir}/inttext.cpp
  ${core_dir}/menudata.cpp
  ${core_dir}/paths.cpp
  $<IF:$<BOOL:${WIN32}>,${core_dir}/fileio_win32.cpp,${core_dir}/fileio_posix.cpp>)
target_include_directories(vornel_core PUBLIC ${core_dir})
vornel_cp932(vornel_core)
