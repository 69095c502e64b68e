# Runs speak-trace with ARGUMENTS on the bytes of INPUT and compares what it
# prints with EXPECTED, byte for byte; the trace is kept in ACTUAL. With
# FM_LUKIJA_REMAKE_GOLDENS set in the environment (make goldens), the trace
# becomes EXPECTED instead.
separate_arguments(ARGUMENTS UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${TOOL} ${ARGUMENTS} INPUT_FILE ${INPUT} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "speak-trace ${ARGUMENTS} < ${INPUT} ended with ${status}")
endif()
if(DEFINED ENV{FM_LUKIJA_REMAKE_GOLDENS})
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${ACTUAL} ${EXPECTED})
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL} RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
    message(FATAL_ERROR "speak-trace ${ARGUMENTS} < ${INPUT}: the trace differs from ${EXPECTED}")
endif()
