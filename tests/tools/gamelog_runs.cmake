# The real spread of runs read from a small game log: each club's variance
# about its own mean pooled over the clubs, the shares of team games by runs
# (ten or more in one share), the innings from the line scores (an inning not
# batted left out, a run count of two digits in brackets, a comma inside a
# quoted field no separator), the league's own games only, and a clear refusal
# of a season without a game log.
function(expect_figures league expected)
  execute_process(COMMAND sh ${SCRIPT} 1999 "${league}" ${LOGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gamelog_runs 1999 '${league}' failed: ${err}")
  endif()
  foreach(line IN LISTS expected)
    string(FIND "${out}" "${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "gamelog_runs 1999 '${league}': no line '${line}' in:\n${out}")
    endif()
  endforeach()
endfunction()

# NL: AAA scores 1, 5, 2 (squares 8.667 about 2.667), BBB 3, 0, 12 (78 about
# 5); (8.667 + 78) / (2 + 2). The game against the AL club is not the NL's.
expect_figures(NL "RunsVar\t21.66667;G(R=0)\t0.16667;G(R=2)\t0.16667;G(R=4)\t0.00000;G(R=7)\t0.00000;G(R>=10)\t0.16667")
# 53 innings batted (the home side's 9th of the first game was not): 46 without
# a run, the ten-run inning among the 3 or more. Five clubs batted all nine.
expect_figures(NL "Inn(R=0)\t0.86792;Inn(R=1)\t0.03774;Inn(R=2)\t0.05660;Inn(R>=3)\t0.03774;InnCorr\t-0.03108")
# Every game: AAA adds 7 (22.75 about 3.75); CCC's one game adds no freedom.
expect_figures("" "RunsVar\t20.15000;G(R=7)\t0.25000;G(R>=10)\t0.12500;Inn(R=0)\t0.85915;InnCorr\t-0.05876")

execute_process(COMMAND sh ${SCRIPT} 1998 NL ${LOGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "no game log")
  message(FATAL_ERROR "a season without a game log was not refused: ${rc} ${err}")
endif()
execute_process(COMMAND sh ${SCRIPT} 1999 XL ${LOGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "an unknown league was not refused")
endif()
