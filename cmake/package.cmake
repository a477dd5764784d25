# The release package for Windows authors: `--target package` writes
# vornel-<version>-win32.zip (or -win64): the two programs, a starter menu
# file that is present and writable so that the first edits are saved, and the
# guide that the pop-up item "お読み下さい" opens.
if(NOT WIN32)
  return()
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VORNEL_PACKAGE_SYSTEM win64)
else()
  set(VORNEL_PACKAGE_SYSTEM win32)
endif()
set(VORNEL_PACKAGE_NAME vornel-${PROJECT_VERSION}-${VORNEL_PACKAGE_SYSTEM})

# The starter menu: UTF-8 in the source, UTF-8 with a byte-order mark and CR LF
# in the package, so that an author can write text of any language into it.
set(package_src ${CMAKE_SOURCE_DIR}/package)
set(VORNEL_STARTER_MENU ${CMAKE_BINARY_DIR}/package/Vornel.dat)
add_custom_command(OUTPUT ${VORNEL_STARTER_MENU}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/menu-dat --utf8 ${package_src}/Vornel.ini ${VORNEL_STARTER_MENU}
  DEPENDS ${package_src}/Vornel.ini ${CMAKE_SOURCE_DIR}/scripts/menu-dat
  VERBATIM)
add_custom_target(vornel_starter_menu ALL DEPENDS ${VORNEL_STARTER_MENU})

install(TARGETS Vornel glyforge RUNTIME DESTINATION . COMPONENT package)
install(FILES ${VORNEL_STARTER_MENU} ${package_src}/vornel.html DESTINATION . COMPONENT package
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vornel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${VORNEL_PACKAGE_NAME})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
# Unpacked, the archive gives one folder named like itself.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_ALL package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vornel menu launcher and GLYFORGE icon converter")
include(CPack)
