-- The placeholder holds only the five reference tables: the record cursors
-- reopen their tables in it while the working copy is replaced.

DROP TABLE "GENERALE";
DROP TABLE "PROGETTO";
