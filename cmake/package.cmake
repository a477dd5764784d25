# The release package for Windows authors: `--target package` writes
# vornel-<version>-win32.zip (or -win64): the two programs, GLYFORGE for
# MS-DOS in a folder dos/ of its own, a starter menu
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

# Signing, when the author has a certificate: a PKCS#12 file and the file
# holding its password, or a PEM certificate (with its chain) and key (and the
# key's password file, if it has one); a time-stamp server keeps a signature
# valid after its certificate expires. Only file names reach the cache: the
# password stays in its file, which osslsigncode reads itself.
set(VORNEL_SIGN_PKCS12 "" CACHE FILEPATH "PKCS#12 file that signs the packaged programs")
set(VORNEL_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File holding the password of VORNEL_SIGN_PKCS12 or VORNEL_SIGN_KEY")
set(VORNEL_SIGN_CERT "" CACHE FILEPATH "PEM certificate (and chain) that signs the packaged programs")
set(VORNEL_SIGN_KEY "" CACHE FILEPATH "PEM private key of VORNEL_SIGN_CERT")
set(VORNEL_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server for the signatures")
set(osslsigncode osslsigncode)
if(VORNEL_SIGN_PKCS12 AND (VORNEL_SIGN_CERT OR VORNEL_SIGN_KEY))
  message(FATAL_ERROR "Sign with VORNEL_SIGN_PKCS12 or with VORNEL_SIGN_CERT and VORNEL_SIGN_KEY, not both")
elseif(VORNEL_SIGN_PKCS12 AND NOT VORNEL_SIGN_PASSWORD_FILE)
  message(FATAL_ERROR "VORNEL_SIGN_PKCS12 needs VORNEL_SIGN_PASSWORD_FILE, the file holding its password")
elseif((VORNEL_SIGN_CERT AND NOT VORNEL_SIGN_KEY) OR (VORNEL_SIGN_KEY AND NOT VORNEL_SIGN_CERT))
  message(FATAL_ERROR "VORNEL_SIGN_CERT and VORNEL_SIGN_KEY go together")
elseif(VORNEL_SIGN_TIMESTAMP_URL AND NOT (VORNEL_SIGN_PKCS12 OR VORNEL_SIGN_CERT))
  message(FATAL_ERROR "VORNEL_SIGN_TIMESTAMP_URL without a certificate to sign with")
endif()
if(VORNEL_SIGN_PKCS12 OR VORNEL_SIGN_CERT)
  foreach(file IN ITEMS VORNEL_SIGN_PKCS12 VORNEL_SIGN_PASSWORD_FILE VORNEL_SIGN_CERT VORNEL_SIGN_KEY)
    if(${file} AND NOT EXISTS "${${file}}")
      message(FATAL_ERROR "${file}: no file ${${file}}")
    endif()
  endforeach()
  find_program(VORNEL_OSSLSIGNCODE osslsigncode REQUIRED)
  set(osslsigncode ${VORNEL_OSSLSIGNCODE})
  message(STATUS "The package signs its programs with ${VORNEL_SIGN_PKCS12}${VORNEL_SIGN_CERT}")
endif()

# GLYFORGE for MS-DOS, built by the host's compiler in a build folder of its
# own (the dos preset's configuration). Kept apart in the archive: Windows'
# command prompt would start a GLYFORGE.COM before the GLYFORGE.EXE beside it,
# and 64-bit Windows cannot run a 16-bit program.
include(ExternalProject)
set(VORNEL_DOS_PROGRAM ${CMAKE_BINARY_DIR}/dos/converter/GLYFORGE.COM)
ExternalProject_Add(glyforge_dos_program
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/dos
  CMAKE_ARGS -DGLYFORGE_DOS=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc
             -DCMAKE_CXX_COMPILER=g++
  # A build of its own, not a part of the outer make's job server.
  BUILD_COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS
                ${CMAKE_COMMAND} --build <BINARY_DIR> --target glyforge_dos
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${VORNEL_DOS_PROGRAM})

# What goes into the archive, for the package step and for the tests that
# package again or sign.
set(VORNEL_PACKAGE_CONFIG ${CMAKE_BINARY_DIR}/package/package.json)
file(GENERATE OUTPUT ${VORNEL_PACKAGE_CONFIG} CONTENT "{
  \"name\": \"${VORNEL_PACKAGE_NAME}\",
  \"source\": \"${CMAKE_SOURCE_DIR}\",
  \"files\": [\"$<TARGET_FILE:Vornel>\", \"$<TARGET_FILE:glyforge>\",
            \"${VORNEL_STARTER_MENU}\", \"${package_src}/vornel.html\",
            \"${package_src}/vornel.en.html\",
            [\"${VORNEL_DOS_PROGRAM}\", \"dos/GLYFORGE.COM\"]],
  \"osslsigncode\": \"${osslsigncode}\",
  \"sign\": {\"pkcs12\": \"${VORNEL_SIGN_PKCS12}\", \"password_file\": \"${VORNEL_SIGN_PASSWORD_FILE}\",
           \"cert\": \"${VORNEL_SIGN_CERT}\", \"key\": \"${VORNEL_SIGN_KEY}\",
           \"timestamp_url\": \"${VORNEL_SIGN_TIMESTAMP_URL}\"}
}
")

# Not CPack: its archive takes each file's time and attributes from the disk,
# and two builds of one commit must give the same bytes. scripts/make-package
# writes dist/NAME.zip, one folder NAME, and dist/SHA256SUMS.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# A build folder that CPack once configured keeps its config file, and CMake
# then holds the target name "package" for CPack.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-package
          --config ${VORNEL_PACKAGE_CONFIG} --dist ${CMAKE_BINARY_DIR}/dist
  COMMENT "The release archive ${VORNEL_PACKAGE_NAME}.zip and SHA256SUMS"
  VERBATIM)
add_dependencies(package Vornel glyforge vornel_starter_menu glyforge_dos_program)
