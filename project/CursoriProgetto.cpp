#include "CursoriProgetto.h"

#include <optional>
#include <utility>

#include "BancaDati.h"

namespace zepa {

CursoriProgetto::CursoriProgetto(CasoCalcolo& caso, char separatore)
    : T_Sostanza(QStringLiteral("SOSTANZE"), QStringLiteral("Sostanza"), separatore),
      t_stato(QStringLiteral("STATO SOSTANZA"), QStringLiteral("Stato"), separatore),
      t_sorgente(QStringLiteral("TIPO SORGENTE"), QStringLiteral("Tipo"), separatore),
      t_GradoEmissione(QStringLiteral("GRADO EMISSIONE"), QStringLiteral("Grado di emissione"), separatore),
      t_fattoreEfficaciaDescrizione(QStringLiteral("FATTORE EFFICACIA"), QStringLiteral("Descrizione"), separatore),
      caso_(caso),
      separatore_(separatore) {
    T_Sostanza.setObjectName(QStringLiteral("T_Sostanza"));
    t_stato.setObjectName(QStringLiteral("t_stato"));
    t_sorgente.setObjectName(QStringLiteral("t_sorgente"));
    t_GradoEmissione.setObjectName(QStringLiteral("t_GradoEmissione"));
    t_fattoreEfficaciaDescrizione.setObjectName(QStringLiteral("t_fattoreEfficaciaDescrizione"));

    collega(T_Sostanza, "T_Sostanza",
            {{"T_sostanzaaaa", QStringLiteral("Sostanza")},
             {"t_MassaMolecolare", QStringLiteral("Massa molecolare")},
             {"T_CpCv", QStringLiteral("Rapporto Cp/Cv")},
             {"T_LEL", QStringLiteral("LEL")},
             {"T_LELp", QStringLiteral("LEL %")},
             {"T_composizione", QStringLiteral("Composizione")},
             {"T_Tinfiammabilità", QStringLiteral("Temperatura di infiammabilità")},
             {"T_Tebollizione", QStringLiteral("Temperatura di ebollizione")},
             {"T_TensioneVapore", QStringLiteral("Tensione di vapore")},
             {"T_densità", QStringLiteral("Densità relativa")},
             {"T_DensAsso", QStringLiteral("Densità assoluta")},
             {"T_Taccensione", QStringLiteral("Temperatura di accensione")},
             {"T_Gruppo", QStringLiteral("Gruppo e Classe")}});
    collega(t_stato, "t_stato", {{"T_statoooo", QStringLiteral("Stato")}});
    collega(t_sorgente, "t_sorgente",
            {{"T_sorgenteeee", QStringLiteral("Tipo")},
             {"T_sorgenteeeeee", QStringLiteral("AreaForo")},
             {"T_sorgenteeeeeeeeee", QStringLiteral("CoefficienteFlusso")},
             {"T_DescrizioneTipoSorgente", QStringLiteral("Descrizione")}});
    collega(t_GradoEmissione, "t_GradoEmissione",
            {{"T_gradoEmissioneeee", QStringLiteral("Grado di emissione")},
             {"T_FattoreSicurezza", QStringLiteral("Fattore di Sicurezza")}});
    collega(t_fattoreEfficaciaDescrizione, "t_fattoreEfficaciaDescrizione",
            {{"T_fattoreefficaciadescrizioneeee", QStringLiteral("Descrizione")},
             {"T_FattoreEfficacia", QStringLiteral("Fattore Efficacia")}});
}

void CursoriProgetto::collega(CursoreRecord& cursore, std::string campoDidascalia, std::vector<Legame> legami) {
    QStringList colonne;
    for (const Legame& l : legami) colonne << l.colonna;
    colonneLegate_.emplace_back(&cursore, std::move(colonne));
    QObject::connect(&cursore, &CursoreRecord::rigaInCambio, &cursore, [this] { caso_.AzzeraRisultati(); });
    QObject::connect(&cursore, &CursoreRecord::rigaCambiata, &cursore,
                     [this, &cursore, campoDidascalia = std::move(campoDidascalia), legami = std::move(legami)] {
                         for (const Legame& l : legami) caso_.imposta(l.campo, cursore.valore(l.colonna));
                         caso_.imposta(campoDidascalia, cursore.didascalia());
                     });
}

std::array<CursoreRecord*, 5> CursoriProgetto::inOrdineDiCollegamento() {
    return {&t_GradoEmissione, &t_fattoreEfficaciaDescrizione, &t_sorgente, &t_stato, &T_Sostanza};
}

bool CursoriProgetto::Riapri(const QString& file) {
    return Riapri(file, [this, &file](const QString& tabella, QString* errore) {
        return LeggiTabella(file, tabella, separatore_, errore);
    });
}

bool CursoriProgetto::Riapri(const QString& file, const LettoreTabella& leggi, QString* errore) {
    for (CursoreRecord* c : inOrdineDiCollegamento()) {
        QString motivo;
        std::optional<RigheTabella> letto = leggi(c->tabella(), &motivo);
        if (!c->RiapriDa(file, std::move(letto), motivo)) {
            if (errore != nullptr) *errore = c->errore();
            return false;
        }
        // A bound field without its column would silently stay empty.
        for (const auto& [cursore, colonne] : colonneLegate_) {
            if (cursore != c) continue;
            for (const QString& colonna : colonne) {
                if (c->haColonna(colonna)) continue;
                if (errore != nullptr) {
                    *errore = QStringLiteral("colonna \"%1\" assente nella tabella %2").arg(colonna, c->tabella());
                }
                return false;
            }
        }
    }
    return true;
}

QString CursoriProgetto::DifettoDelleTabelle(const QString& file) const {
    for (const auto& [cursore, colonne] : colonneLegate_) {
        const QString& tabella = cursore->tabella();
        QString errore;
        // The separator does not matter: only names and row counts are looked at.
        const std::optional<RigheTabella> r = LeggiTabella(file, tabella, ',', &errore);
        if (!r) {
            if (errore.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
                return QStringLiteral("manca la tabella %1").arg(tabella);
            return QStringLiteral("la tabella %1 non si può leggere (%2)").arg(tabella, errore);
        }
        QStringList richieste = colonne;
        richieste.prepend(cursore->colonnaChiave());
        for (const QString& colonna : richieste)
            if (r->indiceColonna(colonna) < 0)
                return QStringLiteral("nella tabella %1 manca la colonna \"%2\"").arg(tabella, colonna);
        if (r->righe.empty()) return QStringLiteral("la tabella %1 è vuota").arg(tabella);
    }
    return {};
}

CursoreRecord* CursoriProgetto::perLista(std::string_view listaCaso) {
    for (auto& [nome, cursore] : liste()) {
        if (nome == listaCaso) return cursore;
    }
    return nullptr;
}

std::vector<std::pair<std::string, CursoreRecord*>> CursoriProgetto::liste() {
    return {{"cmb_Sostanza", &T_Sostanza},
            {"cmb_Stato", &t_stato},
            {"cmb_Sorgente", &t_sorgente},
            {"cmb_GradoEmissione", &t_GradoEmissione},
            {"cmb_Ventilazione", &t_fattoreEfficaciaDescrizione}};
}

}  // namespace zepa
