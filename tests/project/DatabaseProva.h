#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "FileProva.h"

namespace zepa::test {

// Small project databases for the tests, made through Qt SQL with the exact
// table and column names the program uses.
struct TabellaProva {
    QString nome;
    std::vector<std::pair<QString, QString>> colonne;  // name, SQL type
};
using SchemaProva = std::vector<TabellaProva>;

// The seven tables, every column.
SchemaProva SchemaCompleto();
SchemaProva SenzaTabella(SchemaProva schema, const QString& tabella);
SchemaProva SenzaColonna(SchemaProva schema, const QString& tabella, const QString& colonna);

using Riga = std::vector<std::pair<QString, QVariant>>;

// Creates the file (replacing nothing: it must not exist) with these tables.
void CreaDatabase(const QString& file, const SchemaProva& schema);
void Inserisci(const QString& file, const QString& tabella, const Riga& riga);
void EseguiSql(const QString& file, const QString& sql, const QVariantList& parametri = {});

// A stored source: every column given as text; the columns not named stay Null.
Riga SorgenteGas(const QString& descrizione);
Riga SorgenteLiquidoChiuso(const QString& descrizione);

// Reference rows (three substances, two computed states and one other, three
// source types, three grades, three effectiveness classes), one header row
// and two stored sources ("Flangia gas", "Drenaggio liquido").
void RigheDiRiferimento(const QString& file);
// A complete template with those rows.
void CreaModello(const QString& file);

// A pid that surely runs no program any more (a child that has ended and
// been reaped), for what a killed run left behind under its pid.
qint64 PidMorto();

}  // namespace zepa::test
