-- States of the substance at the release. The calculation covers the first
-- two; the others can be chosen and are refused when the release data are
-- asked for.

INSERT INTO "STATO SOSTANZA" ("Stato") VALUES
('gas o vapore in singola fase'),
('liquido o gas liquefatto refrigerato che non evapora nell''emissione'),
('liquido che evapora nell''emissione'),
('gas liquefatto in pressione'),
('miscela bifase gas-liquido');
