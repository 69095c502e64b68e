# DOS .COM programs, compiled by the system g++ as 16-bit real-mode code and
# linked flat at 0x100. -m16 is 32-bit code with operand and address
# prefixes, so they need a 386. There is no libgcc for such code: a 64-bit
# division fails the link. Stack slots of 4 bytes are all that the 386 needs.
set(DOS_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/dos.ld)
set(DOS_PRINT_SIZE ${CMAKE_CURRENT_LIST_DIR}/print_size.cmake)
set(DOS_TARGET_OPTIONS -m16 -march=i386 -Os -ffreestanding -nostdlib -fno-pie -fno-pic)

# Makes NAME (for example fm-lukija.com) in the current binary folder from
# the sources that follow; NAME.elf keeps the symbols.
function(add_dos_com name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE ${DOS_TARGET_OPTIONS}
        -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-threadsafe-statics
        -fno-stack-protector -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections)
    target_link_options(${name} PRIVATE ${DOS_TARGET_OPTIONS} -static -no-pie -T ${DOS_LINKER_SCRIPT}
        -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,--print-memory-usage)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name}.elf LINK_DEPENDS ${DOS_LINKER_SCRIPT})
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} -O binary ${name}.elf ${name}
        COMMAND ${CMAKE_COMMAND} -D COM_FILE=${name} -P ${DOS_PRINT_SIZE}
        BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        VERBATIM)
endfunction()

# The program: the core's sources, the same list as the host build's
# (generated ones included, which is why this is included from the top
# level), with code page 437 for texts that are not UTF-8, and the DOS
# platform.
add_dos_com(fm-lukija.com
    ${CORE_SOURCES}
    ${CODE_PAGE_437_SOURCE}
    src/platform/dos/command_line.cpp
    src/platform/dos/ctrl_break.cpp
    src/platform/dos/direct_console.cpp
    src/platform/dos/dos_exit.cpp
    src/platform/dos/environment.cpp
    src/platform/dos/keyboard.cpp
    src/platform/dos/memory.cpp
    src/platform/dos/ports.cpp
    src/platform/dos/probe_wait.cpp
    src/platform/dos/standard_output.cpp
    src/platform/dos/startup.cpp
    src/platform/dos/text_file.cpp
    src/platform/dos/wait.cpp
)
target_include_directories(fm-lukija.com PRIVATE src)
