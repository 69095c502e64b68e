# Prints the two figures of a .COM that must not be read as one. The file is
# what DOS loads, against the 64 KiB of a segment. The segment in use is the
# file's image with the zeroed data and the stack above it, against what the
# linker script leaves them between the PSP and the top of the segment; the
# link has already failed if they did not fit. The symbols are the linker
# script's.
file(SIZE ${COM_FILE} file_bytes)
math(EXPR file_percent "${file_bytes} * 100 / 65536")
message("${COM_FILE}: file ${file_bytes} bytes, ${file_percent} % of 64 KiB")

execute_process(COMMAND ${NM} ${ELF_FILE} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
foreach(symbol __segment_start __segment_end __bss_start __bss_end __stack_bottom __stack_top)
    if(NOT symbols MATCHES "([0-9a-f]+) [A-Za-z] ${symbol}\n")
        message(FATAL_ERROR "${ELF_FILE} has no ${symbol}")
    endif()
    set(${symbol} 0x${CMAKE_MATCH_1})
endforeach()
math(EXPR used_bytes "${__stack_top} - ${__segment_start}")
math(EXPR room_bytes "${__segment_end} - ${__segment_start}")
math(EXPR used_percent "${used_bytes} * 100 / ${room_bytes}")
math(EXPR zeroed_bytes "${__bss_end} - ${__bss_start}")
math(EXPR stack_bytes "${__stack_top} - ${__stack_bottom}")
message("${COM_FILE}: segment in use ${used_bytes} of ${room_bytes} bytes, ${used_percent} %: "
        "the file's image, ${zeroed_bytes} bytes of zeroed data and a ${stack_bytes}-byte stack")
