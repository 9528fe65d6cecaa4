# run(<command> [<argument>...]): runs a command, its output shown, and
# fails the script with the command line when it does not exit 0.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "failed (${status}): ${shown}")
    endif()
endfunction()
