/* A .COM program: a flat image loaded at offset 0x100 of its segment. Code,
   data, heap and stack share that one 64 KB segment; the heap runs from the
   end of the uninitialised data to below the stack (dosheap.cpp). */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)
__psp = 0;
SECTIONS {
  . = 0x100;
  .text : { *(.text.start) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .init_array : {
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  }
  .data : { *(.data .data.*) }
  __bss_start = .;
  .bss : { *(.bss .bss.*) *(COMMON) }
  __bss_end = .;
  /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) *(.fini_array*) *(.dtors*) }
}
/* The program needs room for its heap and stack within the segment. */
ASSERT(__bss_end <= 0xA000, "the program no longer leaves room for its heap and stack")
