"""A real spreadsheet program reads the workbooks zepa-calcola writes: headless
LibreOffice Calc converts every sheet to CSV after its recalculation, and the
mapped values and the templates' formulas must read right."""
import argparse
import csv
import glob
import os
import subprocess
import sys
import tempfile


def esegui(comando):
    r = subprocess.run(comando, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("fallito: %s\n%s%s" % (" ".join(comando), r.stdout, r.stderr))
    return r.stdout


def risultati(uscita):
    return dict(riga.split("=", 1) for riga in uscita.splitlines() if "=" in riga)


def colonna(nome):
    n = 0
    for ch in nome:
        n = n * 26 + ord(ch) - 64
    return n - 1


def cella(fogli, foglio, nome):
    lettere = "".join(ch for ch in nome if ch.isalpha())
    riga = int("".join(ch for ch in nome if ch.isdigit())) - 1
    righe = fogli[foglio]
    if riga >= len(righe) or colonna(lettere) >= len(righe[riga]):
        return ""
    return righe[riga][colonna(lettere)]


def numero(testo):
    return float(testo.replace(",", "."))


def main():
    p = argparse.ArgumentParser()
    for a in ("--calcola", "--soffice", "--modelli", "--esempi"):
        p.add_argument(a, required=True)
    a = p.parse_args()
    errori = []

    def uguale(atteso, letto, dove):
        if atteso != letto:
            errori.append("%s: atteso %r, letto %r" % (dove, atteso, letto))

    def vicino(atteso, letto, dove):
        try:
            if abs(numero(letto) - atteso) > 1e-9 * max(1.0, abs(atteso)):
                errori.append("%s: atteso %r, letto %r" % (dove, atteso, letto))
        except ValueError:
            errori.append("%s: atteso il numero %r, letto %r" % (dove, atteso, letto))

    with tempfile.TemporaryDirectory() as d:
        casi = {}
        for nome, esempio in (("gas", "gas-propano.caso"), ("liquido", "liquido-toluene.caso")):
            uscita = esegui([a.calcola, "--separatore", ".", "--modelli", a.modelli,
                             "--foglio-dati", os.path.join(d, "foglio_%s.xlsx" % nome),
                             "--report", os.path.join(d, "report_%s.xlsx" % nome),
                             os.path.join(a.esempi, esempio)])
            casi[nome] = risultati(uscita)
        cartelle = sorted(glob.glob(os.path.join(d, "*.xlsx")))
        # A private profile: the user's own settings play no part, and no
        # other LibreOffice holds it.
        profilo = "file://" + os.path.join(d, "profilo")
        filtro = "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1"
        esegui([a.soffice, "-env:UserInstallation=" + profilo, "--headless", "--convert-to", filtro,
                "--outdir", d] + cartelle)

        def leggi(base, nomi):
            fogli = {}
            for i, n in enumerate(nomi, 1):
                percorso = os.path.join(d, "%s-%s.csv" % (base, n))
                if not os.path.exists(percorso):
                    errori.append("manca %s" % percorso)
                    fogli[i] = []
                    continue
                with open(percorso, encoding="utf-8") as f:
                    fogli[i] = list(csv.reader(f))
            return fogli

        report = ["Dati di ingresso", "Emissione", "Classificazione"]
        for nome, caso in casi.items():
            # A zone that fills its closed place has no extent on the
            # deliverables: they say so in words.
            locale = "esteso a tutto il locale" in caso.get("T_desc0", "")

            def estensione(dove, letto):
                if locale:
                    uguale("tutto il locale", letto, dove)
                else:
                    vicino(numero(caso["T_estensione"]), letto, dove)

            fd = leggi("foglio_%s" % nome, ["Sostanze", "Sorgenti"])
            uguale(caso["T_zona"], cella(fd, 2, "AE10"), nome + " foglio dati AE10")
            estensione(nome + " foglio dati AI10", cella(fd, 2, "AI10"))
            vicino(numero(caso["T_portata"]), cella(fd, 2, "L10"), nome + " foglio dati L10")
            # The template's own formula counts the filled rows.
            vicino(1, cella(fd, 2, "AK5"), nome + " foglio dati AK5")
            uguale("Portata di emissione", cella(fd, 2, "L6"), nome + " foglio dati L6")

            rp = leggi("report_%s" % nome, report)
            uguale(caso["T_zona"], cella(rp, 3, "B26"), nome + " report B26")
            vicino(numero(caso["T_Vz"]), cella(rp, 3, "F11"), nome + " report F11")
            rigaPortata, rigaT, rigaEstensione = ("G14", "E26", "P33") if nome == "gas" else ("L17", "E28", "M35")
            vicino(numero(caso["T_portata"]), cella(rp, 2, rigaPortata), nome + " report " + rigaPortata)
            # Formulas of the template, recalculated on the new values.
            vicino(numero(caso["T_portata"]) * 3600,
                   cella(rp, 2, "O14" if nome == "gas" else "L18"), nome + " report portata oraria")
            vicino(numero(caso["T_T"]) / 60, cella(rp, 2, "L26" if nome == "gas" else "L28"),
                   nome + " report minuti")
            estensione(nome + " report K28 (" + rigaEstensione + ")", cella(rp, 3, "K28"))
    if errori:
        sys.exit("\n".join(errori))
    print("LibreOffice legge i fogli di calcolo come attesi")


if __name__ == "__main__":
    main()
