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
# Every game: AAA adds 7 (22.75 about 3.75), CCC 7 and 3 (8 about 5); DDD's
# one game and the Federal League's two clubs add no freedom: (22.75 + 78 + 8) / (3 + 2 + 1).
expect_figures("" "RunsVar\t18.12500;G(R=7)\t0.16667;G(R>=10)\t0.08333;Inn(R=0)\t0.83178;InnCorr\t-0.05029")
# The games' shapes. The AL game went ten innings (by its visiting line score),
# was won at home by one run, was 2-3 after eight and left 6 and 9 on base.
expect_figures(AL "XInn/G\t1.00000;HomeW/G\t1.00000;OneRun/G\t1.00000;Tie8/G\t0.00000;LOB/G\t7.50000")
# The NL's three: one home win, none by one run; visiting runs 1, 5, 12
# against home runs 3, 0, 2 go against each other.
expect_figures(NL "Scoreless/G\t0.16667;XInn/G\t0.00000;HomeW/G\t0.33333;OneRun/G\t0.00000;RunsCorr\t-0.17637")
# Both leagues: the five games, the one between the leagues with them, not the
# Federal League's (kept by ""); the 7-7 game is a tie, neither a home win nor
# one by one run.
expect_figures(BOTH "RunsVar\t18.12500;G(R=7)\t0.20000;XInn/G\t0.20000;HomeW/G\t0.40000;OneRun/G\t0.20000;LOB/G\t1.50000")
expect_figures("" "XInn/G\t0.16667;HomeW/G\t0.33333;OneRun/G\t0.33333")

execute_process(COMMAND sh ${SCRIPT} 1998 NL ${LOGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "no game log")
  message(FATAL_ERROR "a season without a game log was not refused: ${rc} ${err}")
endif()
execute_process(COMMAND sh ${SCRIPT} 1999 XL ${LOGS} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "an unknown league was not refused")
endif()
