# Builds season databases in a staging folder and copies them into the game folder.
#   cmake -DTOOL=<reviz-tool> -DSOURCE=<data/game> -DSEED=<seed league> -DWORK=<staging folder>
#         -DGAME=<game folder> -DYEARS=<2020,2019 | 2020..1951> [-DSTAMP=<file>] -P BuildDatabases.cmake
# The staging folder is a fresh copy of our data files with the seed league as its
# "Databases/Universe-2019.dat" (the builder takes its city table from it) and an empty
# career file "BrxFame.dat" (a new game's set-up reads one). make-stats writes
# the statistics files there, build-databases builds the years newest first and writes the
# historical statistics report; the databases ("universe-<year>.dat") and draft classes
# ("rookies-<year>.dat") are then copied into the game folder's Databases/, the 2019 one under
# the built-in league's name "Universe-2019.dat". The tools' output stays in the staging
# folder (make-stats.txt, build-databases.txt) beside the report and any ratings exports.
foreach(var TOOL SOURCE SEED WORK GAME YEARS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildDatabases.cmake: ${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK})
file(MAKE_DIRECTORY ${WORK}/Databases)
file(COPY_FILE ${SEED} ${WORK}/Databases/Universe-2019.dat)
execute_process(COMMAND head -c 23552 /dev/zero OUTPUT_FILE ${WORK}/BrxFame.dat RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not write ${WORK}/BrxFame.dat")
endif()

function(run_tool log)
  execute_process(COMMAND ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_FILE ${WORK}/${log} ERROR_FILE ${WORK}/${log}.err)
  if(NOT status EQUAL 0)
    file(READ ${WORK}/${log}.err err)
    message(FATAL_ERROR "reviz-tool ${ARGV1} failed (${status}); see ${WORK}/${log}\n${err}")
  endif()
endfunction()

string(TIMESTAMP started "%s")
run_tool(make-stats.txt make-stats --seed 1 --out ${WORK})
run_tool(build-databases.txt build-databases --root ${WORK} --years ${YEARS} --seed 1)
string(TIMESTAMP finished "%s")

# Every year must have saved its database without a message nobody would read.
file(STRINGS ${WORK}/build-databases.txt saved REGEX "^saved: ")
file(STRINGS ${WORK}/build-databases.txt unsaved REGEX "^saved: 0$")
if(NOT saved OR unsaved)
  message(FATAL_ERROR "build-databases did not save every year; see ${WORK}/build-databases.txt")
endif()

file(MAKE_DIRECTORY ${GAME}/Databases)
file(GLOB built LIST_DIRECTORIES false ${WORK}/Databases/*)
set(count 0)
foreach(path ${built})
  get_filename_component(name ${path} NAME)
  string(TOLOWER ${name} lower)
  if(NOT lower MATCHES "^(universe|rookies)-[0-9][0-9][0-9][0-9]\\.dat$")
    continue()
  endif()
  if(lower STREQUAL "universe-2019.dat")
    set(name "Universe-2019.dat")
  endif()
  file(COPY_FILE ${path} ${GAME}/Databases/${name} ONLY_IF_DIFFERENT)
  math(EXPR count "${count} + 1")
endforeach()
math(EXPR seconds "${finished} - ${started}")
message(STATUS "Season databases ${YEARS}: ${count} files copied into ${GAME}/Databases (${seconds} s)")
if(DEFINED STAMP)
  file(WRITE ${STAMP} "${YEARS}\n")
endif()
