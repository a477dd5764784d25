# The launcher: the forms in a library of their own (the in-process tests link
# it too) and Vornel.exe, which holds only the main routine and the resources.
set(app_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(vornel_forms STATIC
  ${app_dir}/shellservices.cpp
  ${app_dir}/UMain.cpp
  ${app_dir}/UMainIni.cpp
  ${app_dir}/UMainStart.cpp)
# Each dialog unit joins this library with target_sources(vornel_forms ...).
target_sources(vornel_forms PRIVATE ${app_dir}/DeBtn.cpp)
target_sources(vornel_forms PRIVATE ${app_dir}/Deform.cpp)
include(${app_dir}/tababout.cmake)
target_include_directories(vornel_forms PUBLIC ${app_dir})
target_link_libraries(vornel_forms PUBLIC vornel_launch vornel_core vornel_toolkit shell32)
vornel_cp932(vornel_forms)

add_executable(Vornel WIN32 ${app_dir}/Vornel.cpp ${app_dir}/res/Vornel.rc)
set_target_properties(Vornel PROPERTIES
  OUTPUT_NAME Vornel
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
target_link_libraries(Vornel PRIVATE vornel_forms)
target_link_options(Vornel PRIVATE -municode -Wl,--gc-sections -s)
vornel_cp932(Vornel)

# The release program is small: optimised for size, unused code dropped.
foreach(target Vornel vornel_forms vornel_launch vornel_toolkit vornel_core)
  target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections)
endforeach()
