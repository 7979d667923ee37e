-- Types of source of release with the proposed hole area (m2) and coefficient
-- of flow. Areas of leaks (secondary grade) follow the usual tabulated hole
-- sizes for limited leaks; openings in normal operation (primary or
-- continuous grade) take the size of the opening itself. Sources: FONTI.md.

INSERT INTO "TIPO SORGENTE" ("Tipo", "Descrizione", "AreaForo", "CoefficienteFlusso") VALUES
('flangia con guarnizione in fibra compressa', 'Perdita da accoppiamento flangiato con guarnizione piana in fibra compressa o simile (emissione di secondo grado): foro equivalente 2,5 mm2.', 2.5E-06, 0.75),
('flangia con guarnizione spirometallica', 'Perdita da accoppiamento flangiato con guarnizione spirometallica (emissione di secondo grado): foro equivalente 0,25 mm2.', 2.5E-07, 0.75),
('flangia con giunto ad anello (RTJ)', 'Perdita da accoppiamento flangiato con giunto ad anello metallico (ring type joint) (emissione di secondo grado): foro equivalente 0,1 mm2.', 1.0E-07, 0.75),
('raccordo filettato', 'Perdita da giunzione filettata di tubazione o strumento (emissione di secondo grado): foro equivalente 0,25 mm2.', 2.5E-07, 0.75),
('raccordo a compressione di piccolo diametro', 'Perdita da raccordo a ogiva o a compressione di tubazioni di piccolo diametro fino a 50 mm (emissione di secondo grado): foro equivalente 0,1 mm2.', 1.0E-07, 0.75),
('stelo valvola di processo', 'Perdita dalla tenuta a premistoppa dello stelo di una valvola di intercettazione o di regolazione (emissione di secondo grado): foro equivalente 2,5 mm2.', 2.5E-06, 0.75),
('stelo valvola a basse emissioni', 'Perdita dalla tenuta dello stelo di una valvola con soffietto o con tenuta certificata a basse emissioni (emissione di secondo grado): foro equivalente 0,25 mm2.', 2.5E-07, 0.75),
('pompa con tenuta meccanica singola', 'Perdita dalla tenuta meccanica singola dell''albero di una pompa centrifuga (emissione di secondo grado): foro equivalente 2,5 mm2.', 2.5E-06, 0.75),
('pompa con tenuta meccanica doppia', 'Perdita dalla tenuta meccanica doppia dell''albero di una pompa centrifuga (emissione di secondo grado): foro equivalente 1 mm2.', 1.0E-06, 0.75),
('pompa con tenuta a baderna', 'Perdita dalla tenuta a baderna (premistoppa) dell''albero di una pompa (emissione di secondo grado): foro equivalente 5 mm2.', 5.0E-06, 0.75),
('compressore alternativo', 'Perdita dalla tenuta dello stelo di un compressore alternativo (emissione di secondo grado): foro equivalente 5 mm2.', 5.0E-06, 0.75),
('compressore centrifugo', 'Perdita dalla tenuta dell''albero di un compressore centrifugo (emissione di secondo grado): foro equivalente 2,5 mm2.', 2.5E-06, 0.75),
('punto di campionamento', 'Presa campione con valvola da 1/2" aperta durante il prelievo (emissione di primo grado): foro equivalente di diametro 2 mm, 3,14 mm2, a spigolo vivo.', 3.14E-06, 0.61),
('drenaggio', 'Valvola di drenaggio da 3/4" parzialmente aperta durante lo scarico (emissione di primo grado): foro equivalente di diametro 5 mm, 19,6 mm2, a spigolo vivo.', 1.96E-05, 0.61),
('sfiato', 'Sfiato in atmosfera DN 25 di apparecchio o serbatoio (emissione continua o di primo grado): bocchello aperto di 491 mm2.', 4.91E-04, 0.82),
('valvola di sicurezza', 'Trafilamento dalla sede di una valvola di sicurezza chiusa (emissione di secondo grado): 0,1 volte l''area dell''orifizio, qui orifizio API 526 "D" da 71 mm2.', 7.1E-06, 0.61),
('apertura di serbatoio', 'Portello di misura o di campionamento DN 150 sul tetto di un serbatoio atmosferico, aperto durante le operazioni (emissione di primo grado): 0,0177 m2.', 1.77E-02, 0.82);
