#include "CompilazioneModelli.h"

#include <algorithm>

#include "CartellaXlsx.h"

namespace zepa {

EsitoScrittura ScriviCartella(const QString& modello, const std::vector<Cella>& celle, int fogli,
                              const QString& destinazione, char separatore, std::string& errore, bool estendiTabella) {
    // "modello illeggibile" and the part: the user learns which file to
    // replace and why, never gets a workbook no reader opens.
    const std::unique_ptr<CartellaXlsx> cartella = CartellaXlsx::Apri(modello, errore);
    if (!cartella) {
        errore = "modello illeggibile: " + errore;
        return EsitoScrittura::ModelloIllegibile;
    }
    for (int f = 1; f <= fogli; ++f) {
        if (std::string motivo = cartella->MotivoFoglio(f); !motivo.empty()) {
            errore = "modello illeggibile: " + modello.toStdString() + ": " + motivo;
            return EsitoScrittura::ModelloIllegibile;
        }
    }
    if (estendiTabella) {
        for (int f = 1; f <= fogli; ++f) {
            int ultima = primaRigaFoglioDati;
            for (const Cella& c : celle)
                if (c.foglio == f) ultima = std::max(ultima, c.riga);
            const int preparate = cartella->UltimaRiga(f);
            for (int r = std::max(preparate + 1, primaRigaFoglioDati + 1); r <= ultima; ++r)
                cartella->CopiaFormatoRiga(f, primaRigaFoglioDati, r);
        }
    }
    for (const Cella& c : celle) {
        if (!cartella->Imposta(c.foglio, c.riga, c.colonna, c.testo, separatore)) {
            errore = "modello illeggibile: " + modello.toStdString() + ": cella " +
                     CartellaXlsx::NomeCella(c.riga, c.colonna) + " del foglio " + std::to_string(c.foglio) +
                     " non scrivibile";
            return EsitoScrittura::ModelloIllegibile;
        }
    }
    if (!cartella->Salva(destinazione, errore)) return EsitoScrittura::SalvataggioFallito;
    return EsitoScrittura::Riuscita;
}

EsitoScrittura ScriviFoglioDati(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                                char separatore, std::string& errore) {
    return ScriviCartella(modello, CelleFoglioDati(caso), 2, destinazione, separatore, errore);
}

EsitoScrittura ScriviFoglioDatiProgetto(const std::vector<CasoCalcolo>& casi, const QString& modello,
                                        const QString& destinazione, char separatore, std::string& errore) {
    return ScriviCartella(modello, CelleFoglioDatiProgetto(casi), 2, destinazione, separatore, errore, true);
}

EsitoScrittura ScriviReportGas(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                               char separatore, std::string& errore) {
    return ScriviCartella(modello, CelleReportGas(caso), 3, destinazione, separatore, errore);
}

EsitoScrittura ScriviReportLiquido(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                                   char separatore, std::string& errore) {
    return ScriviCartella(modello, CelleReportLiquido(caso, separatore), 3, destinazione, separatore, errore);
}

}  // namespace zepa
