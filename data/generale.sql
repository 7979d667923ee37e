-- Project header: the first row is the header of every new project.

INSERT INTO "GENERALE" ("Società", "Impianto", "Data", "Revisione", "Esecutore") VALUES
('Raffineria Esempio S.p.A.', 'Unità di distillazione U-100', '15/01/2025', '0', 'Ing. Mario Rossi');
