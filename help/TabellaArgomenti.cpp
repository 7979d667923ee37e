#include "TabellaArgomenti.h"

namespace zepa {

const std::vector<Argomento>& TabellaArgomenti() {
    static const std::vector<Argomento> tabella{
        {"h_Sorgente", "Sorgente d'emissione"},
        {"h_GradoEmissione", "Grado di emissione", "h_GradoEmissioneAncora",
         "Ulteriori informazioni sul grado di emissione"},
        {"h_Ventilazione", "Efficacia della ventilazione"},
        {"h_disponibilità", "Disponibilità della ventilazione"},
        {"h_TAmbiente", "Temperatura ambiente"},
        {"h_ConcentrazioneIniziale", "Concentrazione Iniziale"},
        {argomentoGenerali, "Informazioni generali"},
        {argomentoIstruzioni, "Brevi cenni all'utilizzo di ZEPA"},
        {"h_AreaForo", "Area del foro d'emissione"},
        {"h_EmissioniStrutturali", "EmissioniStrutturali", "h_EmissioniStrutturaliAppGas",
         "EmissioniStrutturali - apparecchi a gas"},
        {"h_PressioneAssoluta", "Pressione assoluta nella tubazione"},
        {"h_liquido_ne", "Liquido che non evapora nell'emissione"},
        {"h_TempoEmissione", "Tempo d'emissione"},
        {"h_pozza", "Profondità della pozza"},
        {"h_LuogoChiuso", "Informazioni sul calcolo del ricambio d'aria"},
        {"h_ImpostazioniSistema", "Impostazioni di sistema"},
        // The blank at the end of this title is the window's own.
        {"h_estensionesfgeom", "Estensione sferica - calcolo geometrico "},
        {"h_estensionesfBGT", "Estensione sferica - calcolo secondo BGT SHA1"},
        {"h_estensionecilson", "Estensione cilindrica - regime sonico"},
        {"h_estensionecilsubson", "Estensione cilindrica - regime subsonico"},
        {"h_estensione_lne", "Calcolo dell'estensione per liquido che non evapora nell'emissione"},
        {argomentoRevisioni, "Revisioni di ZEPA"},
    };
    return tabella;
}

const Argomento* CercaArgomento(std::string_view nome) {
    for (const Argomento& a : TabellaArgomenti())
        if (a.nome == nome) return &a;
    return nullptr;
}

}  // namespace zepa
