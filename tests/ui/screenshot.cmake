# Installs a bundled season on a fresh drive root, starts the desktop program on
# it with --screenshot (and --window when given) and checks the picture was saved.
file(REMOVE_RECURSE ${ROOT})
file(REMOVE ${OUT})
# SEASON (a year and a league, or a year alone for the whole season) and
# LEAGUE_DIR (its folder) name another bundled season than 1927's American League.
if(NOT DEFINED SEASON)
  set(SEASON "1927;AL")
  set(LEAGUE_DIR BB1927AmericanLeague)
endif()
execute_process(COMMAND ${SIM} --drive-root ${ROOT} install-season ${SEASON} RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "the season was not installed")
endif()
set(window_args)
if(DEFINED WINDOW)
  # A window of the season's own days: the installed season is opened.
  set(window_args --league "C:\\vantrel-data\\baseball\\Seasons\\${LEAGUE_DIR}" --window ${WINDOW})
endif()
if(DEFINED EXTRA)
  # More of the program's options, comma-separated.
  string(REPLACE "," ";" extra_args "${EXTRA}")
  list(APPEND window_args ${extra_args})
endif()
if(DEFINED LOCKED)
  # Another run holds the program folder's lock (flock holds it while it runs
  # the program): the window is refused at once, as a headless writer is.
  execute_process(COMMAND flock ${ROOT}/C/Halvar/Program.lock ${DESKTOP} --drive-root ${ROOT} --screenshot ${OUT}
                  RESULT_VARIABLE shot ERROR_VARIABLE said TIMEOUT 120)
  if(NOT shot EQUAL 5 OR EXISTS ${OUT} OR NOT said MATCHES "is in use by another run")
    message(FATAL_ERROR "a second writer was not refused (${shot}): ${said}")
  endif()
  file(REMOVE_RECURSE ${ROOT})
  return()
endif()
if(DEFINED CUT)
  # Two days played, the schedule cut on a record boundary to CUT bytes among
  # its played games is whole to its loader: the start-up weighs it against
  # the scores and names it, the run refuses the league with what to do and
  # ends with exit 3 before any window, and the file is left as it was cut.
  set(league_dir ${ROOT}/C/vantrel-data/baseball/Seasons/BB1927AmericanLeague)
  execute_process(COMMAND ${SIM} --drive-root ${ROOT} autoplay --days 2 RESULT_VARIABLE played OUTPUT_QUIET)
  if(NOT played EQUAL 0)
    message(FATAL_ERROR "the season's first days were not played")
  endif()
  execute_process(COMMAND truncate -s ${CUT} ${league_dir}/SKED.SKD RESULT_VARIABLE cut)
  file(COPY_FILE ${league_dir}/SKED.SKD ${ROOT}/SKED.cut)
  execute_process(COMMAND ${DESKTOP} --drive-root ${ROOT} --screenshot ${OUT}
                          --league "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague"
                  RESULT_VARIABLE shot ERROR_VARIABLE said TIMEOUT 120)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${league_dir}/SKED.SKD ${ROOT}/SKED.cut RESULT_VARIABLE changed)
  if(NOT cut EQUAL 0 OR NOT shot EQUAL 3 OR EXISTS ${OUT} OR NOT changed EQUAL 0
     OR NOT said MATCHES "The schedule file .*SKED.SKD is damaged: it has [0-9]+ games played, but the scores of [0-9]+ league games"
     OR NOT said MATCHES "SKED.SKD is damaged and has been left as it is"
     OR NOT said MATCHES "The league .*BB1927AmericanLeague has not been opened: .*SKED.SKD is damaged.*Put back a copy")
    message(FATAL_ERROR "a cut schedule was not named (${shot}, changed ${changed}): ${said}")
  endif()
  file(REMOVE_RECURSE ${ROOT})
  return()
endif()
if(DEFINED DRIVE_FILE)
  # The data drive file names a drive the machine lacks: the start-up repairs
  # it and tells so, and the picture run answers that box as the headless
  # program does (on stderr) and goes on to its picture.
  file(WRITE ${ROOT}/C/Halvar/Vantrel-Baseball-Drive "${DRIVE_FILE}\r\n")
  execute_process(COMMAND ${DESKTOP} --drive-root ${ROOT} --screenshot ${OUT}
                  RESULT_VARIABLE shot ERROR_VARIABLE said TIMEOUT 60)
  file(READ ${ROOT}/C/Halvar/Vantrel-Baseball-Drive drive)
  if(NOT shot EQUAL 0 OR NOT EXISTS ${OUT} OR NOT drive MATCHES "\"C:\""
     OR NOT said MATCHES "The data drive file C:.Halvar.Vantrel-Baseball-Drive was repaired when it was loaded")
    message(FATAL_ERROR "the repaired drive file's run did not end with its picture (${shot}, drive ${drive}): ${said}")
  endif()
  file(REMOVE_RECURSE ${ROOT})
  return()
endif()
set(run_env)
if(DEFINED SCREEN)
  # A screen of SCREEN (WIDTHxHEIGHT) pixels in place of the offscreen platform's own.
  string(REPLACE "x" ";" screen_size "${SCREEN}")
  list(GET screen_size 0 screen_width)
  list(GET screen_size 1 screen_height)
  file(WRITE ${ROOT}/screen.json "{ \"synchronousWindowSystem\": true, \"windowFrameMargins\": false, \"screens\": [ { \"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": ${screen_width}, \"height\": ${screen_height}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
  set(run_env ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen:configfile=${ROOT}/screen.json)
endif()
execute_process(COMMAND ${run_env} ${DESKTOP} --drive-root ${ROOT} --screenshot ${OUT} ${window_args} RESULT_VARIABLE shot TIMEOUT 120)
if(NOT shot EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "halvar --screenshot failed (${shot})")
endif()
if(DEFINED SIZE)
  # The window as large as it opens (WIDTHxHEIGHT): the picture's own header says.
  file(READ ${OUT} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  # A height given as "any" leaves it to the fonts (a panel's natural height).
  string(REPLACE "xany" "x${height}" wanted "${SIZE}")
  if(NOT "${width}x${height}" STREQUAL "${wanted}")
    message(FATAL_ERROR "the window opened at ${width}x${height}, not ${SIZE}")
  endif()
endif()
if(DEFINED MIN_WIDTH)
  # At least as wide as the window's design, and inside its screen.
  file(READ ${OUT} header OFFSET 16 LIMIT 4 HEX)
  math(EXPR width "0x${header}")
  if(width LESS MIN_WIDTH OR width GREATER screen_width)
    message(FATAL_ERROR "the window opened ${width} wide, not ${MIN_WIDTH} to ${screen_width}")
  endif()
endif()
file(SIZE ${OUT} size)
if(size LESS 1000)
  message(FATAL_ERROR "the picture is only ${size} bytes")
endif()
file(REMOVE_RECURSE ${ROOT})
