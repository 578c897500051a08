# The commands CI runs are the README's: both found there, the first
# installing the one package list the way a newcomer does.
execute_process(COMMAND "${SOURCE}/.ci/run" --commands WORKING_DIRECTORY "${SOURCE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CI finds not the README's commands: ${err}")
endif()
# The commands hold semicolons: read as lines of text, not as a list.
string(REGEX MATCH "^[^\n]*" first "${out}")
string(REGEX MATCH "\n[^\n]*" tests "${out}")
string(FIND "${first}" "apt-get install -y $(cat .ci/packages)" install)
string(FIND "${first}" "--no-install-recommends" bare)
if(install EQUAL -1 OR NOT bare EQUAL -1)
  message(FATAL_ERROR "the README's first command installs not .ci/packages with what it recommends: ${first}")
endif()
string(FIND "${tests}" "ctest --test-dir build" runs)
if(runs EQUAL -1)
  message(FATAL_ERROR "the README's test command runs no tests: ${out}")
endif()
