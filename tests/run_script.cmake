# Runs one end-to-end driver script against a fresh data folder and fails when any
# command of it failed. A first line "# args: ..." gives extra command-line arguments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  string(REPLACE "\${FIXTURES}" "${FIXTURES}" argline "${CMAKE_MATCH_1}")
  separate_arguments(extra UNIX_COMMAND "${argline}")
endif()
execute_process(
  COMMAND ${DRESSUP} --headless --data-dir ${WORK}/data --seed 1 ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/answers.jsonl "${out}")
file(WRITE ${WORK}/log.txt "${err}")
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*\"ok\":false[^\n]*" failures "${out}")
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${rc}):\n${failures}\nlog: ${WORK}/log.txt")
endif()
