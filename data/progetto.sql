-- Example sources of release of the example project esempio.zpr. Every value is the
-- text the user would type; numbers are integers or exponent forms without a
-- decimal separator, so that they read the same on a system with a decimal
-- comma and on one with a decimal point. NULL: field not given.
-- Closed places: "Ricambi d'aria" = "Portata d'aria" / "Volume d'aria".

INSERT INTO "PROGETTO" ("Sorgente", "Area", "Disegno", "Sostanza", "Stato", "Sorgente Tipo", "Livello Suolo", "Grado d'emissione", "Fattore di sicurezza", "Ricambi d'aria", "Portata d'aria", "Volume d'aria", "Luogo", "Ventilazione descrizione", "Ventilazione fattore efficacia", "Ventilazione disponibilità", "Temperatura ambiente", "Concentrazione media", "Portata sf", "Pressione", "Temperatura d'efflusso", "FlagTeffTa", "Estensione tipo", "Portata del liquido", "Altezza del liquido", "Altezza del foro", "Pressione sul liquido", "Tempo di permanenza", "Profondità della pozza", "Temperatura lne") VALUES
-- Gas, release computed from pressure and temperature, open place.
('Flangia dell''aspirazione compressore K-101', 'U-100 compressione gas', 'P&ID 100-001', 'gas naturale', 'gas o vapore in singola fase', 'flangia con guarnizione in fibra compressa', 'No', 'secondo', '5E-01', '3E-02', NULL, NULL, 'aperto', 'ventilazione buona, pochi ostacoli (f = 2)', '2', 'buona', '303', '100', NULL, '5E+05', '293', 'Sì', 'forma sferica BGT SHA1', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
-- Liquid, release computed from the heads and the pressure, open place: the
-- seal 0,5 m above the bottom of the tank, under 3 m of liquid.
('Tenuta pompa di carica P-102', 'U-100 pompe di carica', 'P&ID 100-002', 'benzina', 'liquido o gas liquefatto refrigerato che non evapora nell''emissione', 'pompa con tenuta meccanica singola', 'Sì', 'secondo', '5E-01', '3E-02', NULL, NULL, 'aperto', 'ventilazione efficace, flusso d''aria libero (f = 1)', '1', 'adeguata', '303', '100', NULL, NULL, NULL, 'Sì', 'forma sferica', NULL, '3', '5E-01', '6E+05', '3600', '5e-3', '303'),
-- Liquid, release rate typed, closed place (4 m3/s of fresh air in 2000 m3).
('Drenaggio serbatoio di servizio S-201', 'Sala pompe', 'P&ID 200-010', 'toluene', 'liquido o gas liquefatto refrigerato che non evapora nell''emissione', 'drenaggio', 'Sì', 'primo', '25E-02', '2E-03', '4', '2000', 'chiuso', 'ventilazione buona, pochi ostacoli (f = 2)', '2', 'buona', '298', '100', NULL, NULL, NULL, 'No', 'forma sferica', '5E-02', NULL, NULL, NULL, '3600', '5e-3', '293'),
-- Gas, release computed, closed place (10 m3/s of fresh air in 1000 m3).
('Stelo valvola XV-301 in cabina compressori idrogeno', 'Cabina K-301', 'P&ID 300-004', 'idrogeno', 'gas o vapore in singola fase', 'stelo valvola di processo', 'No', 'secondo', '5E-01', '10E-03', '10', '1000', 'chiuso', 'ventilazione buona, pochi ostacoli (f = 2)', '2', 'buona', '303', '100', NULL, '2E+06', '313', 'Sì', 'forma cilindrica flusso sonico', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
-- Gas, release rate typed, open place.
('Punto di campionamento SC-401 linea propano', 'U-400 stoccaggio GPL', 'P&ID 400-007', 'propano', 'gas o vapore in singola fase', 'punto di campionamento', 'Sì', 'primo', '25E-02', '3E-02', NULL, NULL, 'aperto', 'ventilazione buona, pochi ostacoli (f = 2)', '2', 'adeguata', '303', '100', '1E-03', NULL, NULL, 'Sì', 'forma cilindrica flusso sub-sonico', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
-- Gas, continuous release typed, open place.
('Sfiato serbatoio di metanolo TK-501', 'Parco serbatoi', 'P&ID 500-003', 'metanolo', 'gas o vapore in singola fase', 'sfiato', 'No', 'continuo', '25E-02', '3E-02', NULL, NULL, 'aperto', 'ventilazione efficace, flusso d''aria libero (f = 1)', '1', 'buona', '303', '100', '2E-03', NULL, NULL, 'Sì', 'forma sferica', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
