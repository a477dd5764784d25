# The tab order dialog and the About box join the forms library, with the
# pictures they keep as data and the maker's lines of the About box.
set(tababout_dir ${CMAKE_CURRENT_LIST_DIR})
include(${tababout_dir}/res/pictures.cmake)
vornel_embed_pictures(${CMAKE_CURRENT_BINARY_DIR}/dlgpictures.cpp
  ProductPicture=aboutlogo.bmp ArrowUpPicture=tabup.bmp ArrowDownPicture=tabdown.bmp)
target_sources(vornel_forms PRIVATE
  ${tababout_dir}/UTabord.cpp ${tababout_dir}/tabordlist.cpp
  ${tababout_dir}/UAbout.cpp ${tababout_dir}/aboutmem.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/dlgpictures.cpp)

# Who makes this build: the copyright line, the home page and the e-mail
# address (a mail link such as "mailto:someone@example.org") of the About box.
set(VORNEL_ABOUT_COPYRIGHT "Copyright (C) Tavrelix authors" CACHE STRING
    "The About box's copyright line")
set(VORNEL_ABOUT_HOMEPAGE "Tavrelix home page" CACHE STRING
    "The About box's home page address")
set(VORNEL_ABOUT_MAIL "Tavrelix e-mail" CACHE STRING
    "The About box's e-mail address, written as a mail link")
# Public, so that the tests compare the box with the same settings.
target_compile_definitions(vornel_forms PUBLIC
  "VORNEL_ABOUT_COPYRIGHT=\"${VORNEL_ABOUT_COPYRIGHT}\""
  "VORNEL_ABOUT_HOMEPAGE=\"${VORNEL_ABOUT_HOMEPAGE}\""
  "VORNEL_ABOUT_MAIL=\"${VORNEL_ABOUT_MAIL}\"")
