# The .COM program's entry: DOS loads it at offset 0x100 of one segment that
# holds the program, its data, its heap and its stack (CS = DS = ES = SS),
# with SP near the top of the segment. The code the compiler makes for real
# mode still addresses memory through 32-bit registers, so their upper halves
# must be zero.
  .code16gcc
  .section .text.start, "ax"
  .globl _start
_start:
  cld
  movzwl %sp, %esp
  xorl %ebp, %ebp
  # The uninitialised data lie past the end of the file: zero them.
  movl $__bss_start, %edi
  movl $__bss_end, %ecx
  subl %edi, %ecx
  xorl %eax, %eax
  rep stosb
  calll DosMain
  # The exit status goes back to DOS (function 4Ch), where ERRORLEVEL reads it.
  movb $0x4C, %ah
  int $0x21
