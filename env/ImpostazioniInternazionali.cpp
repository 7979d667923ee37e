#include "ImpostazioniInternazionali.h"

#include <array>
#include <utility>

namespace zepa {

namespace {

// Names a desktop set to Italian gives the languages its users are likely to
// run; the start of the name is what the check compares.
constexpr std::array<std::pair<QLocale::Language, const char*>, 32> nomiItaliani{{
    {QLocale::Italian, "Italiano"},   {QLocale::English, "Inglese"},
    {QLocale::French, "Francese"},    {QLocale::German, "Tedesco"},
    {QLocale::Spanish, "Spagnolo"},   {QLocale::Portuguese, "Portoghese"},
    {QLocale::Dutch, "Olandese"},     {QLocale::Swedish, "Svedese"},
    {QLocale::Danish, "Danese"},      {QLocale::NorwegianBokmal, "Norvegese"},
    {QLocale::Finnish, "Finlandese"}, {QLocale::Greek, "Greco"},
    {QLocale::Polish, "Polacco"},     {QLocale::Russian, "Russo"},
    {QLocale::Czech, "Ceco"},         {QLocale::Hungarian, "Ungherese"},
    {QLocale::Turkish, "Turco"},      {QLocale::Romanian, "Rumeno"},
    {QLocale::Croatian, "Croato"},    {QLocale::Slovenian, "Sloveno"},
    {QLocale::Slovak, "Slovacco"},    {QLocale::Japanese, "Giapponese"},
    {QLocale::Chinese, "Cinese"},     {QLocale::Korean, "Coreano"},
    {QLocale::Arabic, "Arabo"},       {QLocale::Hebrew, "Ebraico"},
    {QLocale::Catalan, "Catalano"},   {QLocale::Bulgarian, "Bulgaro"},
    {QLocale::Ukrainian, "Ucraino"},  {QLocale::Serbian, "Serbo"},
    {QLocale::Albanian, "Albanese"},  {QLocale::Lithuanian, "Lituano"},
}};

constexpr int lunghezzaLingua = 7;

}  // namespace

char ImpostazioniInternazionali::separatore() const {
    if (T_CodiceSeparatoreDecimale == "44") return ',';
    return '.';
}

QString NomeLingua(QLocale::Language lingua) {
    for (const auto& [l, nome] : nomiItaliani)
        if (l == lingua) return QString::fromUtf8(nome);
    return QLocale::languageToString(lingua);
}

ImpostazioniInternazionali VerificaImpostazioniInternazionali(const QLocale& locale, Ambiente& ambiente) {
    ImpostazioniInternazionali r;

    // A locale that gives no separator is read as the blank the system query
    // leaves behind, so the check sees "32" and never takes it for a comma.
    QString separatore = locale.decimalPoint();
    if (separatore.isEmpty()) separatore = QStringLiteral(" ");
    r.T_CodiceSeparatoreDecimale = std::to_string(separatore.at(0).unicode());
    if (separatore == QLatin1String(","))
        r.T_SeparatoreDecimale = "Virgola";
    else if (separatore == QLatin1String("."))
        r.T_SeparatoreDecimale = "Punto";
    else
        r.T_SeparatoreDecimale = "Non definito";

    r.T_Internazionale = NomeLingua(locale.language()).left(lunghezzaLingua).toStdString();

    const bool inadatta = (r.T_Internazionale == "Inglese" && r.T_CodiceSeparatoreDecimale == "44") ||
                          (r.T_Internazionale == "Italian" && r.T_CodiceSeparatoreDecimale == "46");
    if (inadatta) {
        ambiente.messaggio(
            "Attenzione, la configurazione internazionale del computer non è adatta per l'esecuzione di ZEPA.\n"
            "La configurazione corrente è:\n"
            "lingua utilizzata:   " +
                r.T_Internazionale +
                "\n"
                "separatore decimale: " +
                r.T_SeparatoreDecimale +
                "\n"
                "Per modificare le impostazioni in Windows 95/98: \n"
                "selezionare Risorse del Computer -> Pannello di Controllo -> Impostazioni Internazionali\n"
                "\n"
                "Il programma non verrà terminato ma i calcoli eseguiti non saranno attendibili!",
            Icona::Errore);
    }
    return r;
}

}  // namespace zepa
