# Prints the room left in each segment of the .EXE, from the linker script's
# symbols: the code segment; the large tables' segments; the data segment,
# whose constants and data are in the file and whose zeroed data and stack
# lie above them. The link has already failed if one of them overflowed.
# The lines of the segments go to EXE_FILE.segments as well, for the bench.
execute_process(COMMAND ${NM} ${ELF_FILE} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
function(symbol name)
    if(NOT symbols MATCHES "([0-9a-f]+) [A-Za-z] ${name}\n")
        message(FATAL_ERROR "${ELF_FILE} has no ${name}")
    endif()
    math(EXPR value 0x${CMAKE_MATCH_1})
    set(${name} ${value} PARENT_SCOPE)
endfunction()
foreach(name __code_end __code_room __tables_end __tables_room __data_room __bss_start __bss_end
             __stack_bottom __stack_top)
    symbol(${name})
endforeach()

file(WRITE ${EXE_FILE}.segments "")
function(report segment used room detail)
    math(EXPR free "${room} - ${used}")
    set(line "${EXE_FILE}: ${segment} ${used} of ${room} bytes in use, ${free} free${detail}")
    message("${line}")
    file(APPEND ${EXE_FILE}.segments "${line}\n")
endfunction()
file(SIZE ${EXE_FILE} file_bytes)
message("${EXE_FILE}: file ${file_bytes} bytes")
report("code segment" ${__code_end} ${__code_room} "")
report("tables' segments" ${__tables_end} ${__tables_room} "")
math(EXPR zeroed "${__bss_end} - ${__bss_start}")
math(EXPR stack "${__stack_top} - ${__stack_bottom}")
report("data segment" ${__stack_top} ${__data_room} ": ${zeroed} bytes of zeroed data and a ${stack}-byte stack")
