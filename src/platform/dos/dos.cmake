# The DOS .COM: the core's sources, the same list as the host build's
# (generated ones included), with the DOS platform, compiled by the system
# g++ as 16-bit real-mode code. -m16 is 32-bit code with operand and address
# prefixes, so the .COM needs a 386. Included from the top level, so that the
# core's generated sources are known here.
set(DOS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/dos)
set(DOS_LINKER_SCRIPT ${DOS_DIR}/dos.ld)
set(DOS_ELF fm-lukija-com.elf)

add_executable(fm-lukija.com
    ${CORE_SOURCES}
    src/platform/dos/direct_console.cpp
    src/platform/dos/dos_exit.cpp
    src/platform/dos/environment.cpp
    src/platform/dos/keyboard.cpp
    src/platform/dos/memory.cpp
    src/platform/dos/ports.cpp
    src/platform/dos/probe_wait.cpp
    src/platform/dos/standard_output.cpp
    src/platform/dos/startup.cpp
    src/platform/dos/wait.cpp
)
target_include_directories(fm-lukija.com PRIVATE src)
# No libgcc for 16-bit code: a 64-bit division in the core fails the link.
# Stack slots of 4 bytes are all that the 386 needs.
set(DOS_TARGET_OPTIONS -m16 -march=i386 -Os -ffreestanding -nostdlib -fno-pie -fno-pic)
target_compile_options(fm-lukija.com PRIVATE ${DOS_TARGET_OPTIONS}
    -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-threadsafe-statics
    -fno-stack-protector -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections)
target_link_options(fm-lukija.com PRIVATE ${DOS_TARGET_OPTIONS} -static -no-pie
    -T ${DOS_LINKER_SCRIPT} -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,--print-memory-usage)
set_target_properties(fm-lukija.com PROPERTIES OUTPUT_NAME ${DOS_ELF} LINK_DEPENDS ${DOS_LINKER_SCRIPT})
add_custom_command(TARGET fm-lukija.com POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} -O binary ${DOS_ELF} fm-lukija.com
    COMMAND ${CMAKE_COMMAND} -D COM_FILE=fm-lukija.com -P ${DOS_DIR}/print_size.cmake
    BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/fm-lukija.com
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
