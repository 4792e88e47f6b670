# Runs a fuzz target from its seed corpus as a test:
#   cmake -D PROGRAM=target -D "OPTIONS=-flag=value;..." -D CORPUS=folder -D SEEDS=folder -P RunSeededFuzzTarget.cmake
# CORPUS takes what the run finds (libFuzzer writes into the first folder it is given) and is
# emptied first, so that each run starts from the seeds alone and never writes among them.
if(NOT IS_DIRECTORY "${SEEDS}")
  message(FATAL_ERROR "No seed corpus at ${SEEDS}: build the fuzz_all target")
endif()
file(REMOVE_RECURSE "${CORPUS}")
file(MAKE_DIRECTORY "${CORPUS}")
execute_process(COMMAND "${PROGRAM}" ${OPTIONS} "${CORPUS}" "${SEEDS}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()
