# tools/dev start builds the program and what it loads or starts when it
# runs, and no test or benchmark; tools/dev test builds everything. Run with
# -DSOURCE_DIR=<source folder> -DBUILD_DIR=<Ninja build folder>
# -DNINJA=<ninja> -DWORK_DIR=<folder of its own>.

# What tools/dev asks of cmake, in a folder with stand-ins for cmake, ctest
# and dpkg-query (every package installed), and with a program that only
# says it started: nothing is installed, built or run.
file(REMOVE_RECURSE ${WORK_DIR})
set(fakes ${WORK_DIR}/bin)
set(calls ${WORK_DIR}/calls.txt)
file(WRITE ${fakes}/cmake "#!/bin/sh\necho \"cmake $*\" >> '${calls}'\n")
file(WRITE ${fakes}/ctest "#!/bin/sh\necho \"ctest $*\" >> '${calls}'\n")
file(WRITE ${fakes}/dpkg-query "#!/bin/sh\necho 'install ok installed'\n")
file(WRITE ${WORK_DIR}/build/halvick "#!/bin/sh\necho \"started $*\" >> '${calls}'\n")
file(CHMOD ${fakes}/cmake ${fakes}/ctest ${fakes}/dpkg-query ${WORK_DIR}/build/halvick
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(dev_calls command expected)
    file(REMOVE ${calls})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${fakes}:$ENV{PATH}"
                            HALVICK_BUILD_DIR=${WORK_DIR}/build
                            bash ${SOURCE_DIR}/tools/dev ${command} --opened
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    file(READ ${calls} made)
    if(NOT result EQUAL 0 OR NOT made STREQUAL expected)
        message(FATAL_ERROR "tools/dev ${command} (exit ${result}) ran:\n${made}\nexpected:\n${expected}${said}")
    endif()
endfunction()

set(configure "cmake -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo\n")
dev_calls(start "${configure}cmake --build ${WORK_DIR}/build --target halvick\nstarted --opened\n")
# Two jobs for each core nproc counts, which are only the cores this run may
# use (its CPU affinity, OMP_NUM_THREADS), unlike cmake's own count.
execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
math(EXPR jobs "${cores} * 2")
dev_calls(test "${configure}cmake --build ${WORK_DIR}/build\nctest --output-on-failure -j ${jobs}\n")
file(REMOVE_RECURSE ${WORK_DIR})

# What building the program's target takes in this build: the program, its
# fonts and pictures, the web helper and the network module, and nothing of
# the tests or benchmarks.
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t commands halvick
                RESULT_VARIABLE result OUTPUT_VARIABLE steps ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja -t commands halvick failed: ${said}")
endif()
foreach(needed
        "-o halvick "
        "make_board_fonts.py"
        "halvick_make_images ${BUILD_DIR}/Resources"
        "-o halvick_webhost "
        "-o libhalvick_network.so ")
    string(FIND "${steps}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "building the program does not build what it runs with: no step has \"${needed}\"")
    endif()
endforeach()
foreach(unneeded
        "${SOURCE_DIR}/tests/" "${SOURCE_DIR}/bench/" "${BUILD_DIR}/tests/" "${BUILD_DIR}/bench/"
        " tests/" " bench/")
    string(FIND "${steps}" "${unneeded}" at)
    if(NOT at EQUAL -1)
        math(EXPR from "${at} - 200")
        if(from LESS 0)
            set(from 0)
        endif()
        string(SUBSTRING "${steps}" ${from} 400 around)
        message(FATAL_ERROR "building the program builds a test or benchmark too:\n...${around}...")
    endif()
endforeach()
string(REGEX MATCHALL "\n" lines "${steps}")
list(LENGTH lines count)
message(STATUS "tools/dev start builds ${count} steps")
