#include "DatabaseProva.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace zepa::test {

namespace {

QString Quota(const QString& nome) { return QLatin1Char('"') + nome + QLatin1Char('"'); }

template <typename Operazione>
void ConDatabase(const QString& file, Operazione operazione) {
    static int contatore = 0;
    const QString nome = QStringLiteral("prova_%1").arg(++contatore);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        // Fixtures need no durability, and syncing every statement makes the
        // tests slow on some disks.
        QSqlQuery(QStringLiteral("PRAGMA synchronous = OFF"), db);
        operazione(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

void Esegui(QSqlDatabase& db, const QString& sql, const QVariantList& parametri) {
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    for (const QVariant& p : parametri) q.addBindValue(p);
    if (!q.exec()) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

const QString T = QStringLiteral("TEXT");
const QString R = QStringLiteral("REAL");

}  // namespace

SchemaProva SchemaCompleto() {
    return {
        {"SOSTANZE",
         {{"Sostanza", T},
          {"Composizione", T},
          {"Temperatura di infiammabilità", R},
          {"Densità relativa", R},
          {"Densità assoluta", R},
          {"Massa molecolare", R},
          {"LEL %", R},
          {"LEL", R},
          {"Temperatura di ebollizione", R},
          {"Tensione di vapore", R},
          {"Temperatura di accensione", R},
          {"Gruppo e Classe", T},
          {"Rapporto Cp/Cv", R}}},
        {"TIPO SORGENTE", {{"Tipo", T}, {"Descrizione", T}, {"AreaForo", R}, {"CoefficienteFlusso", R}}},
        {"GRADO EMISSIONE", {{"Grado di emissione", T}, {"Fattore di Sicurezza", R}}},
        {"STATO SOSTANZA", {{"Stato", T}}},
        {"FATTORE EFFICACIA", {{"Descrizione", T}, {"Fattore Efficacia", R}}},
        {"GENERALE", {{"Società", T}, {"Impianto", T}, {"Data", T}, {"Revisione", T}, {"Esecutore", T}}},
        {"PROGETTO",
         {{"Sorgente", T},
          {"Area", T},
          {"Disegno", T},
          {"Sostanza", T},
          {"Stato", T},
          {"Sorgente Tipo", T},
          {"Livello Suolo", T},
          {"Grado d'emissione", T},
          {"Fattore di sicurezza", T},
          {"Ricambi d'aria", T},
          {"Portata d'aria", T},
          {"Volume d'aria", T},
          {"Luogo", T},
          {"Ventilazione descrizione", T},
          {"Ventilazione fattore efficacia", T},
          {"Ventilazione disponibilità", T},
          {"Temperatura ambiente", T},
          {"Concentrazione media", T},
          {"Portata sf", T},
          {"Pressione", T},
          {"Temperatura d'efflusso", T},
          {"FlagTeffTa", T},
          {"Estensione tipo", T},
          {"Portata del liquido", T},
          {"Altezza del liquido", T},
          {"Altezza del foro", T},
          {"Pressione sul liquido", T},
          {"Tempo di permanenza", T},
          {"Profondità della pozza", T},
          {"Temperatura lne", T}}},
    };
}

SchemaProva SenzaTabella(SchemaProva schema, const QString& tabella) {
    std::erase_if(schema, [&](const TabellaProva& t) { return t.nome == tabella; });
    return schema;
}

SchemaProva SenzaColonna(SchemaProva schema, const QString& tabella, const QString& colonna) {
    for (TabellaProva& t : schema) {
        if (t.nome == tabella) std::erase_if(t.colonne, [&](const auto& c) { return c.first == colonna; });
    }
    return schema;
}

void CreaDatabase(const QString& file, const SchemaProva& schema) {
    if (QFile::exists(file)) throw std::runtime_error("il file esiste già");
    ConDatabase(file, [&](QSqlDatabase& db) {
        for (const TabellaProva& t : schema) {
            QStringList colonne;
            for (const auto& [nome, tipo] : t.colonne) colonne << Quota(nome) + QLatin1Char(' ') + tipo;
            Esegui(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(Quota(t.nome), colonne.join(QStringLiteral(", "))),
                   {});
        }
    });
}

void Inserisci(const QString& file, const QString& tabella, const Riga& riga) {
    QStringList colonne, segnaposti;
    QVariantList valori;
    for (const auto& [nome, valore] : riga) {
        colonne << Quota(nome);
        segnaposti << QStringLiteral("?");
        valori << valore;
    }
    EseguiSql(file,
              QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Quota(tabella), colonne.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", "))),
              valori);
}

void EseguiSql(const QString& file, const QString& sql, const QVariantList& parametri) {
    ConDatabase(file, [&](QSqlDatabase& db) { Esegui(db, sql, parametri); });
}

Riga SorgenteGas(const QString& descrizione) {
    return {{"Sorgente", descrizione},
            {"Area", "Area A"},
            {"Disegno", "DIS-1"},
            {"Sostanza", "propano"},
            {"Stato", "gas o vapore in singola fase"},
            {"Sorgente Tipo", "flangia"},
            {"Livello Suolo", "No"},
            {"Grado d'emissione", "secondo"},
            {"Fattore di sicurezza", "0,7"},
            {"Ricambi d'aria", "0,03"},
            {"Luogo", "aperto"},
            {"Ventilazione descrizione", "buona"},
            {"Ventilazione fattore efficacia", "2,5"},
            {"Ventilazione disponibilità", "buona"},
            {"Temperatura ambiente", "303"},
            {"Concentrazione media", "100"},
            {"Pressione", "500000"},
            {"Temperatura d'efflusso", "293"},
            {"FlagTeffTa", "Sì"},
            {"Estensione tipo", "forma sferica"}};
}

Riga SorgenteLiquidoChiuso(const QString& descrizione) {
    return {{"Sorgente", descrizione},
            {"Area", "Sala pompe"},
            {"Disegno", "DIS-2"},
            {"Sostanza", "toluene"},
            {"Stato", "liquido o gas liquefatto refrigerato che non evapora nell'emissione"},
            {"Sorgente Tipo", "drenaggio"},
            {"Livello Suolo", "Sì"},
            {"Grado d'emissione", "primo"},
            {"Fattore di sicurezza", "0,25"},
            {"Ricambi d'aria", "0,001"},
            {"Portata d'aria", "2"},
            {"Volume d'aria", "2000"},
            {"Luogo", "chiuso"},
            {"Ventilazione descrizione", "media"},
            {"Ventilazione fattore efficacia", "3"},
            {"Ventilazione disponibilità", "adeguata"},
            {"Temperatura ambiente", "298"},
            {"Concentrazione media", "100"},
            {"FlagTeffTa", "No"},
            {"Estensione tipo", "forma sferica"},
            {"Portata del liquido", "0,05"},
            {"Tempo di permanenza", "3600"},
            {"Profondità della pozza", "0,005"},
            {"Temperatura lne", "293"}};
}

void RigheDiRiferimento(const QString& file) {
    auto sostanza = [&](const char* nome, const char* formula, double tinf, double densRel, QVariant densAss,
                        double massa, double lelp, double lel, double teb, double tv, double tacc, const char* gruppo,
                        double cpcv) {
        Inserisci(file, "SOSTANZE",
                  {{"Sostanza", nome},
                   {"Composizione", formula},
                   {"Temperatura di infiammabilità", tinf},
                   {"Densità relativa", densRel},
                   {"Densità assoluta", densAss},
                   {"Massa molecolare", massa},
                   {"LEL %", lelp},
                   {"LEL", lel},
                   {"Temperatura di ebollizione", teb},
                   {"Tensione di vapore", tv},
                   {"Temperatura di accensione", tacc},
                   {"Gruppo e Classe", gruppo},
                   {"Rapporto Cp/Cv", cpcv}});
    };
    sostanza("metano", "CH4", -188, 0.55, QVariant(), 16.04, 4.4, 0.029, -161.5, 0, 595, "IIA T1", 1.31);
    sostanza("propano", "C3H8", -104, 1.56, 500, 44.1, 2.1, 0.038, -42, 840000, 470, "IIA T1", 1.13);
    sostanza("toluene", "C7H8", 4, 3.18, 867, 92.14, 1.1, 0.042, 111, 2900, 535, "IIA T1", 1.09);

    Inserisci(file, "STATO SOSTANZA", {{"Stato", "gas o vapore in singola fase"}});
    Inserisci(file, "STATO SOSTANZA",
              {{"Stato", "liquido o gas liquefatto refrigerato che non evapora nell'emissione"}});
    Inserisci(file, "STATO SOSTANZA", {{"Stato", "gas liquefatto in pressione"}});

    Inserisci(file, "TIPO SORGENTE",
              {{"Tipo", "flangia"},
               {"Descrizione", "flangia con guarnizione"},
               {"AreaForo", 2.5e-6},
               {"CoefficienteFlusso", 0.8}});
    Inserisci(file, "TIPO SORGENTE",
              {{"Tipo", "drenaggio"},
               {"Descrizione", "valvola di drenaggio"},
               {"AreaForo", 5e-6},
               {"CoefficienteFlusso", 0.6}});
    Inserisci(
        file, "TIPO SORGENTE",
        {{"Tipo", "sfiato"}, {"Descrizione", "sfiato all'atmosfera"}, {"AreaForo", 1e-5}, {"CoefficienteFlusso", 0.6}});

    Inserisci(file, "GRADO EMISSIONE", {{"Grado di emissione", "continuo"}, {"Fattore di Sicurezza", 0.25}});
    Inserisci(file, "GRADO EMISSIONE", {{"Grado di emissione", "primo"}, {"Fattore di Sicurezza", 0.25}});
    Inserisci(file, "GRADO EMISSIONE", {{"Grado di emissione", "secondo"}, {"Fattore di Sicurezza", 0.5}});

    Inserisci(file, "FATTORE EFFICACIA", {{"Descrizione", "ottima"}, {"Fattore Efficacia", 1}});
    Inserisci(file, "FATTORE EFFICACIA", {{"Descrizione", "buona"}, {"Fattore Efficacia", 2}});
    Inserisci(file, "FATTORE EFFICACIA", {{"Descrizione", "media"}, {"Fattore Efficacia", 3}});

    Inserisci(file, "GENERALE",
              {{"Società", "Raffineria Nord S.p.A."},
               {"Impianto", "Topping 2"},
               {"Data", "12/03/2024"},
               {"Revisione", "A"},
               {"Esecutore", "ing. Rossi"}});

    Inserisci(file, "PROGETTO", SorgenteGas("Flangia gas"));
    Inserisci(file, "PROGETTO", SorgenteLiquidoChiuso("Drenaggio liquido"));
}

void CreaModello(const QString& file) {
    CreaDatabase(file, SchemaCompleto());
    RigheDiRiferimento(file);
}

qint64 PidMorto() {
    const pid_t figlio = fork();
    if (figlio == 0) _exit(0);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    return figlio;
}

}  // namespace zepa::test
