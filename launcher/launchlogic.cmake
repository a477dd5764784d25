# The launcher window's portable rules: the tab-order placing, the click on a
# command button, the read-me and the save at close. Built in every preset and
# tested natively.
set(launch_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(vornel_launch STATIC
  ${launch_dir}/closing.cpp
  ${launch_dir}/ioerror.cpp
  ${launch_dir}/launch.cpp
  ${launch_dir}/taborder.cpp)
target_include_directories(vornel_launch PUBLIC ${launch_dir})
target_link_libraries(vornel_launch PUBLIC vornel_core)
vornel_cp932(vornel_launch)
