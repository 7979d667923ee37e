-- Grades of release with the safety factor k applied to the LEL.
-- The zone rules know exactly these three keys. Sources: FONTI.md.

INSERT INTO "GRADO EMISSIONE" ("Grado di emissione", "Fattore di Sicurezza") VALUES
('continuo', 0.25),
('primo', 0.25),
('secondo', 0.5);
