// A workbook template as the reports read it: the bytes become the .xlsx file,
// which is opened, filled as a template is filled, saved under another name
// and opened again. A damaged file must be refused with a reason or give a
// copy that reads back as the original did, never a crash.

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "EsercizioCartella.h"

namespace {

std::string cartella;
QString ingresso, uscita;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartella = zepa::fuzz::CartellaDiLavoro();
    ingresso = QString::fromStdString(cartella + "/modello.xlsx");
    uscita = QString::fromStdString(cartella + "/copia.xlsx");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    {
        std::ofstream f(cartella + "/modello.xlsx", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(n));
        if (!f.flush()) std::abort();
    }
    zepa::fuzz::Esercita(ingresso, uscita, true);
    return 0;
}
