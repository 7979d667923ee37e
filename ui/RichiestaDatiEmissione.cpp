/*
 * Sends the release-data request to the dialog for gas or liquid, or warns and marks L_stato as
 * wrong.
 */
#include "RichiestaDatiEmissione.h"

#include "Esegui.h"

namespace zepa {

void RichiediDatiEmissione(FinestraPrincipale& finestra, const RichiestaEmissione& dati,
                           const ApriDialogoEmissione& apri) {
    const bool supportato = dati.stato == statoGas || dati.stato == statoLiquido;
    if (supportato && apri && apri(dati)) return;
    // With a supported state and no opener this returns silently; an opener returning false falls
    // through to the warning.
    if (supportato && !apri) return;
    finestra.ambiente().messaggio(
        dati.stato + "\nLo stato della sostanza prescelto non è supportato.\nSelezionare un differente stato!",
        Icona::Avviso);
    finestra.coloraEtichetta("L_stato", ColoreEtichetta::Errato);
}

}  // namespace zepa
