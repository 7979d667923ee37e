-- Effectiveness of the ventilation with the factor f that divides the
-- ventilation actually available (1 = ideal, 5 = impeded). Sources: FONTI.md.

INSERT INTO "FATTORE EFFICACIA" ("Descrizione", "Fattore Efficacia") VALUES
('ventilazione efficace, flusso d''aria libero (f = 1)', 1),
('ventilazione buona, pochi ostacoli (f = 2)', 2),
('ventilazione media, ostacoli moderati (f = 3)', 3),
('ventilazione ridotta, molti ostacoli (f = 4)', 4),
('ventilazione impedita o fortemente ostacolata (f = 5)', 5);
