-- Header of the example project esempio.zpr (the template has none).

INSERT INTO "GENERALE" ("Società", "Impianto", "Data", "Revisione", "Esecutore") VALUES
('Raffineria Esempio S.p.A.', 'Unità di distillazione U-100', '15/01/2025', '0', 'Ing. Mario Rossi');
