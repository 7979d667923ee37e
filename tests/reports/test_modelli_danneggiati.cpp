// A damaged workbook template, one part missing or garbage at a time: the
// run fails with "modello illeggibile" and the part named, in zepa-calcola
// and in the window alike, and nothing is left under the output's name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <sstream>

#include "AmbienteRegistrato.h"
#include "BancoFinestra.h"
#include "CartellaXlsx.h"
#include "CasiReport.h"
#include "LibreriaZip.h"
#include "Rapporti.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

// A copy of the template with one part removed (nullopt) or replaced.
bool Guasta(const QString& modello, const QString& copia, const char* parte, const std::optional<std::string>& nuovo) {
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(copia);
    if (!QFile::copy(modello, copia)) return false;
    // The copy keeps the source's permissions; giving the owner write access lets zip_close
    // rewrite the archive.
    QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::string motivo;
    // libzip is reached through the same runtime-loaded table the program uses; if it cannot be
    // loaded, false makes the calling assertion fail.
    const LibreriaZip* lz = LibreriaZip::Carica(motivo);
    if (!lz) return false;
    int errore = 0;
    zip_t* z = lz->zip_open(QFile::encodeName(copia).constData(), 0, &errore);
    if (!z) return false;
    // A part that is not in the archive gives a negative index, so ok is false and nothing is
    // changed.
    const zip_int64_t i = lz->zip_name_locate(z, parte, 0);
    bool ok = i >= 0;
    if (ok && !nuovo) ok = lz->zip_delete(z, static_cast<zip_uint64_t>(i)) == 0;
    if (ok && nuovo) {
        // With the last argument 0 libzip does not free the buffer, so nuovo must outlive
        // zip_close; it does, since it refers to an entry of the static guasti array.
        zip_source_t* s = lz->zip_source_buffer(z, nuovo->data(), nuovo->size(), 0);
        ok = s && lz->zip_file_replace(z, static_cast<zip_uint64_t>(i), s, 0) == 0;
        // A source that the replace did not take is still the caller's and is freed here; after a
        // successful replace the archive owns it.
        if (!ok && s) lz->zip_source_free(s);
    }
    if (!ok) {
        // zip_discard closes without writing any of the pending changes.
        lz->zip_discard(z);
        return false;
    }
    // Deletion and replacement are only written to disk here, so a failed close reports failure.
    return lz->zip_close(z) == 0;
}

struct Guasto {
    const char* parte;
    std::optional<std::string> contenuto;  // nullopt: the part is missing
    // The named part can differ from the damaged one: an empty shared-strings table is reported
    // against xl/worksheets/sheet1.xml, and a missing sheet2.xml as "foglio 2".
    const char* nominata;                  // the part the message names
};

const Guasto guasti[] = {
    {"[Content_Types].xml", std::nullopt, "[Content_Types].xml"},
    {"[Content_Types].xml", "non è xml <", "[Content_Types].xml"},
    {"xl/sharedStrings.xml", std::nullopt, "xl/sharedStrings.xml"},
    {"xl/sharedStrings.xml", "\x01\x02 garbage", "xl/sharedStrings.xml"},
    // Well formed but empty: every caption of the sheets points nowhere.
    {"xl/sharedStrings.xml",
     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"0\" uniqueCount=\"0\"/>",
     "xl/worksheets/sheet1.xml"},
    {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"x", "xl/worksheets/sheet1.xml"},
    {"xl/worksheets/sheet2.xml", std::nullopt, "foglio 2"},
    {"xl/_rels/workbook.xml.rels", std::nullopt, "xl/_rels/workbook.xml.rels"},
    {"xl/_rels/workbook.xml.rels", "<<<", "xl/_rels/workbook.xml.rels"},
    {"xl/workbook.xml", "niente", "xl/workbook.xml"},
    {"xl/styles.xml", "<styleSheet", "xl/styles.xml"},
};

// Gives, for example, "xl/styles.xml illeggibile" or "xl/sharedStrings.xml mancante" for the
// failure messages.
std::string Descrivi(const Guasto& g) { return std::string(g.parte) + (g.contenuto ? " illeggibile" : " mancante"); }

TEST(ModelliDanneggiati, IlLettoreNominaLaParte) {
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("modello.xlsx"));
    for (const Guasto& g : guasti) {
        ASSERT_TRUE(Guasta(QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx"), copia, g.parte, g.contenuto)) << Descrivi(g);
        std::string errore;
        const std::unique_ptr<CartellaXlsx> c = CartellaXlsx::Apri(copia, errore);
        std::string motivo = errore;
        // The reason is the error from Apri when the workbook does not open, otherwise that of the
        // first of sheets 1 to 3 whose MotivoFoglio is not empty.
        if (c)
            for (int n = 1; n <= 3 && motivo.empty(); ++n) motivo = c->MotivoFoglio(n);
        EXPECT_NE(motivo.find(g.nominata), std::string::npos) << Descrivi(g) << ": " << motivo;
    }
    // The sound template reads whole.
    std::string errore;
    const auto sano = CartellaXlsx::Apri(QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx"), errore);
    ASSERT_NE(sano, nullptr) << errore;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(sano->MotivoFoglio(n), "") << n;
}

TEST(ModelliDanneggiati, ZepaCalcolaFallisceENominaLaParte) {
    QTemporaryDir dir;
    const QString modelli = dir.filePath(QStringLiteral("modelli"));
    ASSERT_TRUE(QDir().mkpath(modelli));
    for (const char* m : {"zepa.xlsx", "zepa_SC.xlsx", "ZEPA_LIQ_NE.xlsx"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/") + QLatin1String(m),
                                modelli + QLatin1Char('/') + QLatin1String(m)));
    const QString uscita = dir.filePath(QStringLiteral("uscita.xlsx"));
    // Each round damages a template in place inside the copied template directory, always starting
    // again from the sound copy, and puts the sound file back at the end.
    for (const char* modello : {"zepa.xlsx", "zepa_SC.xlsx"}) {
        const QString percorso = modelli + QLatin1Char('/') + QLatin1String(modello);
        const QString sano = dir.filePath(QStringLiteral("sano.xlsx"));
        QFile::remove(sano);
        ASSERT_TRUE(QFile::copy(percorso, sano));
        // zepa.xlsx is read by the data-sheet command; zepa_SC.xlsx is read by the report of the
        // gas case passed.
        const bool foglioDati = QLatin1String(modello) == QLatin1String("zepa.xlsx");
        for (const Guasto& g : guasti) {
            ASSERT_TRUE(Guasta(sano, percorso, g.parte, g.contenuto)) << modello << " " << Descrivi(g);
            const EsitoStrumento u =
                Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--modelli"), modelli,
                        QLatin1String(foglioDati ? "--foglio-dati" : "--report"), uscita,
                        QStringLiteral(ZEPA_ESEMPI "/gas-propano.caso")});
            EXPECT_NE(u.codice, 0) << modello << " " << Descrivi(g);
            EXPECT_NE(u.err.find("modello illeggibile"), std::string::npos) << u.err;
            EXPECT_NE(u.err.find(g.nominata), std::string::npos) << modello << " " << Descrivi(g) << u.err;
            // The output is never created by the test itself, so finding it missing shows the
            // failed run left nothing under its name.
            EXPECT_FALSE(QFileInfo::exists(uscita)) << modello << " " << Descrivi(g);
        }
        QFile::remove(percorso);
        ASSERT_TRUE(QFile::copy(sano, percorso));
    }
}

class FinestraMuta : public FinestraAssente {};

TEST(ModelliDanneggiati, LaFinestraDiceLoStesso) {
    QTemporaryDir dir;
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    ASSERT_TRUE(inst.PreparaCartella());
    const QString sano = dir.filePath(QStringLiteral("sano.xlsx"));
    ASSERT_TRUE(QFile::copy(inst.ModelloFoglioDati(), sano));
    const CasoCalcolo caso = GasCalcolato(',');
    for (const Guasto& g : guasti) {
        // The installation's own data-sheet template is damaged, starting from the sound copy each
        // round.
        ASSERT_TRUE(Guasta(sano, inst.ModelloFoglioDati(), g.parte, g.contenuto)) << Descrivi(g);
        AmbienteRegistrato ambiente;
        FinestraMuta finestra;
        AperturaRegistrata apertura;
        // The Rapporti object lives only for this call; messages and their codes are collected in
        // ambiente and file openings in apertura.
        Rapporti(caso, ambiente, finestra, inst, ',', apertura).CompilaFoglioDati();
        ASSERT_EQ(ambiente.messaggi().size(), 1u) << Descrivi(g);
        EXPECT_NE(ambiente.messaggi()[0].find("modello illeggibile"), std::string::npos) << ambiente.messaggi()[0];
        EXPECT_NE(ambiente.messaggi()[0].find(g.nominata), std::string::npos) << ambiente.messaggi()[0];
        // One failure must give exactly one message and exactly one code, "083-00-000".
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"083-00-000"});
        EXPECT_TRUE(apertura.aperti.empty());
        EXPECT_FALSE(QFileInfo::exists(inst.FoglioDatiSalvato())) << Descrivi(g);
    }
}

}  // namespace
}  // namespace zepa::test
