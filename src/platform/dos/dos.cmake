# DOS programs, compiled by the system g++ as 16-bit real-mode code: the
# program as an MZ .EXE (exe.ld), and the DOSBox tests' small tool as a .COM
# linked flat at 0x100 (com.ld). -m16 is 32-bit code with operand and
# address prefixes, so they need a 386. There is no libgcc for such code: a
# 64-bit division fails the link. Stack slots of 4 bytes are all that the
# 386 needs. Link-time optimisation drops and merges across the core's files
# what a 64 KiB code or data segment cannot afford to hold twice.
set(DOS_PRINT_SEGMENTS ${CMAKE_CURRENT_LIST_DIR}/print_segments.cmake)
set(DOS_TARGET_OPTIONS -m16 -march=i386 -Os -flto -mregparm=3 -ffreestanding -nostdlib -fno-pie -fno-pic)

# Makes NAME (for example fm-lukija.exe) in the current binary folder from
# the sources that follow, linked by the script SCRIPT. The target NAME.elf
# links NAME.elf, which keeps the symbols; the target named NAME with its
# dots as hyphens (fm-lukija-exe) makes NAME from it, as its own output, so
# that a missing or older program is made again. A target of the file's own
# name would clash with the file in the build's make rules, and CMake takes a
# dependency on a file named *.exe for one on the target of its stem (the
# host program): the target depends on a stamp beside the file instead.
# Further commands for the program's output may follow in the list REPORT.
function(add_dos_program name script report)
    add_executable(${name}.elf ${ARGN})
    target_compile_definitions(${name}.elf PRIVATE FM_LUKIJA_DOS)
    target_compile_options(${name}.elf PRIVATE ${DOS_TARGET_OPTIONS}
        -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-threadsafe-statics
        -fno-stack-protector -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections)
    target_link_options(${name}.elf PRIVATE ${DOS_TARGET_OPTIONS} -static -no-pie -T ${script}
        -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments)
    set_target_properties(${name}.elf PROPERTIES LINK_DEPENDS ${script})
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp
        COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${name}.elf> ${name}
        ${report}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${name}.elf ${DOS_PRINT_SEGMENTS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        VERBATIM)
    string(REPLACE "." "-" target ${name})
    add_custom_target(${target} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
endfunction()

function(add_dos_com name)
    add_dos_program(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/com.ld "" ${ARGN})
endfunction()

# An .EXE: its sources, one of them defining dos_main, with the start-up
# added. Its build prints the room left in each of its segments. The
# start-up's assembly measures its sections, which the assembler can do only
# in a file of its own, outside the link-time optimisation.
set(DOS_STARTUP_SOURCE ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
function(add_dos_exe name)
    add_dos_program(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/exe.ld
        "COMMAND;${CMAKE_COMMAND};-D;EXE_FILE=${name};-D;ELF_FILE=$<TARGET_FILE:${name}.elf>;-D;NM=${CMAKE_NM};-P;${DOS_PRINT_SEGMENTS}"
        ${DOS_STARTUP_SOURCE} ${ARGN})
    set_source_files_properties(${DOS_STARTUP_SOURCE} PROPERTIES COMPILE_OPTIONS -fno-lto)
    target_include_directories(${name}.elf PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The program: the core's sources, the same list as the host build's
# (generated ones included, which is why this is included from the top
# level), with code page 437 for texts that are not UTF-8, and the DOS
# platform.
add_dos_exe(fm-lukija.exe
    ${CORE_SOURCES}
    ${CODE_PAGE_437_SOURCE}
    src/platform/dos/command_line.cpp
    src/platform/dos/ctrl_break.cpp
    src/platform/dos/direct_console.cpp
    src/platform/dos/dos_exit.cpp
    src/platform/dos/environment.cpp
    src/platform/dos/keyboard.cpp
    src/platform/dos/large_table.cpp
    src/platform/dos/main.cpp
    src/platform/dos/memory.cpp
    src/platform/dos/ports.cpp
    src/platform/dos/probe_wait.cpp
    src/platform/dos/standard_output.cpp
    src/platform/dos/text_file.cpp
    src/platform/dos/wait.cpp
)
