# GLYFORGE for MS-DOS: the converter's own sources, compiled by the host's GCC
# as code for a 386 or later in real mode (-m16), with no C library, and
# linked as a .COM program (com.ld): one 64 KB segment for code, data, heap
# and stack. Its platform half is the DOS services over INT 21h (dos/).
set(dos_dir ${CMAKE_CURRENT_SOURCE_DIR}/dos)
add_executable(glyforge_dos
  ${dos_dir}/start.S ${dos_dir}/main_dos.cpp ${dos_dir}/dosapi.cpp ${dos_dir}/dosheap.cpp
  ${dos_dir}/runtime.cpp
  stdconsole_dos.cpp filestream_dos.cpp dosname.cpp
  messages.cpp iconname.cpp glyforge.cpp codepage.cpp
  bmpformat.cpp streams.cpp filestream.h pixelcopy.cpp rle.cpp conversion.cpp)
set(dos_flags -m16 -march=i386 -Os -ffreestanding -fno-pic -fno-pie -fno-stack-protector
    -fcf-protection=none -fno-asynchronous-unwind-tables -fno-unwind-tables
    -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections)
target_compile_options(glyforge_dos PRIVATE ${dos_flags}
  $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti;-fno-threadsafe-statics;-fno-use-cxa-atexit;-fexec-charset=CP932>)
# No C++ library to link: its templates are instantiated here.
target_compile_definitions(glyforge_dos PRIVATE GLYFORGE_DOS _GLIBCXX_EXTERN_TEMPLATE=0)
target_include_directories(glyforge_dos PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_options(glyforge_dos PRIVATE -m16 -nostdlib -static -no-pie -Wl,--gc-sections
  -Wl,-T,${dos_dir}/com.ld -Wl,-Map,${CMAKE_CURRENT_BINARY_DIR}/GLYFORGE.map)
set_target_properties(glyforge_dos PROPERTIES OUTPUT_NAME GLYFORGE SUFFIX .COM
                      LINK_DEPENDS ${dos_dir}/com.ld)
