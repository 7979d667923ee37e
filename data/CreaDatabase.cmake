# Builds one SQLite database from SQL sources, run as
#   cmake -DSQLITE3=... -DDESTINAZIONE=... -DSORGENTI=a.sql|b.sql -P CreaDatabase.cmake
# The database is written under a temporary name in the same folder and renamed
# over the target only when every source went through: an interrupted or failed
# build never leaves a half-filled template where the program would copy it.

foreach(var SQLITE3 DESTINAZIONE SORGENTI)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "CreaDatabase.cmake: manca -D${var}")
  endif()
endforeach()

string(REPLACE "|" ";" elenco "${SORGENTI}")
set(provvisorio "${DESTINAZIONE}.tmp")
file(REMOVE "${provvisorio}" "${provvisorio}-journal")

foreach(sorgente IN LISTS elenco)
  # -bail stops at the first failing statement and makes the exit status
  # report it; a row that does not load must fail the build.
  execute_process(
    COMMAND "${SQLITE3}" -bail "${provvisorio}"
    INPUT_FILE "${sorgente}"
    RESULT_VARIABLE esito
    OUTPUT_VARIABLE uscita
    ERROR_VARIABLE errore)
  if(NOT esito EQUAL 0)
    file(REMOVE "${provvisorio}" "${provvisorio}-journal")
    message(FATAL_ERROR "${sorgente}: sqlite3 ha restituito ${esito}\n${errore}${uscita}")
  endif()
endforeach()

file(RENAME "${provvisorio}" "${DESTINAZIONE}")
