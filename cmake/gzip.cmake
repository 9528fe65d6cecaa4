# Compresses INPUT into OUTPUT the way Debian wants documentation
# compressed: best compression, no name or time stamp in the header, so the
# result is the same in every build.
#   cmake -DGZIP=<gzip> -DINPUT=<file> -DOUTPUT=<file.gz> -P gzip.cmake

cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND "${GZIP}" -9 -n -c "${INPUT}"
    OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${INPUT} failed: ${status}")
endif()
