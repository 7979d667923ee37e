-- Tables of a project database (template ZEPA.ZPR, working copy, placeholder).
-- Names keep their blanks, accents, apostrophes, "%" and "/" because the
-- program addresses them by these exact names; they are always double-quoted.
-- Plain rowid tables: the lists show rows in insertion order, and lookups take
-- the first match in that order. No UNIQUE or NOT NULL: the table editors may
-- write duplicates or empty cells, which the program must then handle itself.
-- Physical quantities are REAL so that the editors sort them numerically; the
-- stored sources keep the user's texts unchanged, hence TEXT.

CREATE TABLE "SOSTANZE" (
    "Sostanza"                      TEXT,
    "Composizione"                  TEXT,
    "Temperatura di infiammabilità" REAL,
    "Densità relativa"              REAL,
    "Densità assoluta"              REAL,
    "Massa molecolare"              REAL,
    "LEL %"                         REAL,
    "LEL"                           REAL,
    "Temperatura di ebollizione"    REAL,
    "Tensione di vapore"            REAL,
    "Temperatura di accensione"     REAL,
    "Gruppo e Classe"               TEXT,
    "Rapporto Cp/Cv"                REAL
);

CREATE TABLE "TIPO SORGENTE" (
    "Tipo"               TEXT,
    "Descrizione"        TEXT,
    "AreaForo"           REAL,
    "CoefficienteFlusso" REAL
);

CREATE TABLE "GRADO EMISSIONE" (
    "Grado di emissione"   TEXT,
    "Fattore di Sicurezza" REAL
);

CREATE TABLE "STATO SOSTANZA" (
    "Stato" TEXT
);

CREATE TABLE "FATTORE EFFICACIA" (
    "Descrizione"       TEXT,
    "Fattore Efficacia" REAL
);

CREATE TABLE "GENERALE" (
    "Società"   TEXT,
    "Impianto"  TEXT,
    "Data"      TEXT,
    "Revisione" TEXT,
    "Esecutore" TEXT
);

CREATE TABLE "PROGETTO" (
    "Sorgente"                       TEXT,
    "Area"                           TEXT,
    "Disegno"                        TEXT,
    "Sostanza"                       TEXT,
    "Stato"                          TEXT,
    "Sorgente Tipo"                  TEXT,
    "Livello Suolo"                  TEXT,
    "Grado d'emissione"              TEXT,
    "Fattore di sicurezza"           TEXT,
    "Ricambi d'aria"                 TEXT,
    "Portata d'aria"                 TEXT,
    "Volume d'aria"                  TEXT,
    "Luogo"                          TEXT,
    "Ventilazione descrizione"       TEXT,
    "Ventilazione fattore efficacia" TEXT,
    "Ventilazione disponibilità"     TEXT,
    "Temperatura ambiente"           TEXT,
    "Concentrazione media"           TEXT,
    "Portata sf"                     TEXT,
    "Pressione"                      TEXT,
    "Temperatura d'efflusso"         TEXT,
    "FlagTeffTa"                     TEXT,
    "Estensione tipo"                TEXT,
    "Portata del liquido"            TEXT,
    "Altezza del liquido"            TEXT,
    "Altezza del foro"               TEXT,
    "Pressione sul liquido"          TEXT,
    "Tempo di permanenza"            TEXT,
    "Profondità della pozza"         TEXT,
    "Temperatura lne"                TEXT
);
