#include "TabellaSorgenti.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "CartellaXlsx.h"
#include "LibreriaZip.h"
#include "Numeri.h"
#include "TestoCsv.h"

namespace zepa {

namespace {

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

std::string Xml(const QString& testo) {
    std::string s;
    for (const char c : testo.toStdString()) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default:
            // Control characters other than tab and line breaks have no place in XML.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
            s += c;
        }
    }
    return s;
}

std::string Foglio(const std::vector<QStringList>& righe, const std::vector<bool>& numeriche, char separatore) {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
        "state=\"frozen\"/></sheetView></sheetViews><sheetData>";
    for (std::size_t r = 0; r < righe.size(); ++r) {
        x += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (qsizetype c = 0; c < righe[r].size(); ++c) {
            const QString& t = righe[r].at(c);
            if (t.isEmpty()) continue;
            const std::string nome = CartellaXlsx::NomeCella(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
            const bool numerica =
                r > 0 && static_cast<std::size_t>(c) < numeriche.size() && numeriche[static_cast<std::size_t>(c)];
            if (numerica) {
                if (const std::optional<double> v = LeggiNumero(t.toStdString(), separatore)) {
                    char buf[32];
                    const auto fine = std::to_chars(buf, buf + sizeof buf, *v).ptr;
                    x += "<c r=\"" + nome + "\"><v>" + std::string(buf, fine) + "</v></c>";
                    continue;
                }
            }
            x += "<c r=\"" + nome + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + Xml(t) + "</t></is></c>";
        }
        x += "</row>";
    }
    x += "</sheetData></worksheet>";
    return x;
}

bool ScriviXlsx(const QString& file, const std::vector<QStringList>& righe, const std::vector<bool>& numeriche,
                char separatore, QString* errore) {
    // Before anything is made on disk: without the library no file is begun.
    std::string motivo;
    const LibreriaZip* lz = LibreriaZip::Carica(motivo);
    if (!lz) {
        Imposta(errore, QString::fromStdString(motivo));
        return false;
    }
    const std::map<std::string, std::string> parti{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Sorgenti\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", Foglio(righe, numeriche, separatore)},
    };
    // A temporary file beside the target, renamed over it once complete.
    QTemporaryFile temporaneo(QFileInfo(file).absolutePath() + QStringLiteral("/.zepa-XXXXXX.xlsx"));
    if (!temporaneo.open()) {
        Imposta(errore, temporaneo.errorString());
        return false;
    }
    temporaneo.close();
    int codice = 0;
    zip_t* zip = lz->zip_open(QFile::encodeName(temporaneo.fileName()).constData(), ZIP_TRUNCATE, &codice);
    if (zip == nullptr) {
        Imposta(errore, QStringLiteral("impossibile scrivere %1").arg(temporaneo.fileName()));
        return false;
    }
    for (const auto& [nome, contenuto] : parti) {
        zip_source_t* s = lz->zip_source_buffer(zip, contenuto.data(), contenuto.size(), 0);
        if (s == nullptr || lz->zip_file_add(zip, nome.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            if (s != nullptr) lz->zip_source_free(s);
            Imposta(errore, QString::fromUtf8(lz->zip_strerror(zip)));
            lz->zip_discard(zip);
            return false;
        }
    }
    if (lz->zip_close(zip) != 0) {
        Imposta(errore, QString::fromUtf8(lz->zip_strerror(zip)));
        lz->zip_discard(zip);
        return false;
    }
    if (std::rename(QFile::encodeName(temporaneo.fileName()).constData(), QFile::encodeName(file).constData()) != 0) {
        Imposta(errore, QStringLiteral("impossibile scrivere %1").arg(file));
        return false;
    }
    temporaneo.setAutoRemove(false);
    return true;
}

}  // namespace

std::optional<std::vector<QStringList>> LeggiTabellaSorgenti(const QString& file, char separatore, QString* errore) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Imposta(errore, QStringLiteral("impossibile aprire %1: %2").arg(file, f.errorString()));
        return std::nullopt;
    }
    const QByteArray dati = f.readAll();
    if (dati.startsWith("PK\x03\x04")) {
        std::string motivo;
        const std::unique_ptr<CartellaXlsx> cartella = CartellaXlsx::Apri(file, motivo);
        if (!cartella) {
            Imposta(errore, QString::fromStdString(motivo));
            return std::nullopt;
        }
        const std::vector<std::vector<std::string>> valori = cartella->Valori(1, separatore, &motivo);
        if (!cartella->HaFoglio(1)) {
            Imposta(errore, QString::fromStdString(motivo));
            return std::nullopt;
        }
        std::vector<QStringList> righe;
        for (const auto& r : valori) {
            QStringList riga;
            bool vuota = true;
            for (const std::string& c : r) {
                riga << QString::fromStdString(c);
                vuota = vuota && QString::fromStdString(c).trimmed().isEmpty();
            }
            if (!vuota) righe.push_back(riga);
        }
        return righe;
    }
    return LeggiCsv(DecodificaTesto(dati), errore);
}

bool ScriviTabellaSorgenti(const QString& file, const std::vector<QStringList>& righe,
                           const std::vector<bool>& numeriche, char separatore, QString* errore) {
    if (file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return ScriviXlsx(file, righe, numeriche, separatore, errore);
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        Imposta(errore, f.errorString());
        return false;
    }
    const QChar sep = separatore == ',' ? QLatin1Char(';') : QLatin1Char(',');
    QByteArray dati("\xEF\xBB\xBF");
    for (const QStringList& r : righe) dati += RigaCsv(r, sep).toUtf8();
    if (f.write(dati) != dati.size() || !f.commit()) {
        Imposta(errore, f.errorString());
        return false;
    }
    return true;
}

}  // namespace zepa
