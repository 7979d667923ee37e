#!/usr/bin/python3
"""The classification drawing read by readers that are not our own.

A plant layout is written with ezdxf; the test plant's drawing is written over
it as PDF, SVG and DXF (scrivi_planimetria_prova); then:
- ezdxf reads the DXF back: units metres, the layers, every zone circle with
  the source's position and extent (1E-6), the labels and the title block;
- LibreOffice Draw converts the DXF to PDF (headless);
- pdftotext finds the legend, the title block and the table in our PDF;
- the SVG parses and holds one source symbol per positioned source.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

errori = []


def verifica(condizione, messaggio):
    if not condizione:
        errori.append(messaggio)


def sfondo(percorso):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (55, 0), (55, 32), (0, 32)], close=True)
    msp.add_line((15, 0), (15, 32))
    msp.add_circle((48, 5), 3.0)
    msp.add_arc((20, 20), 2.0, 0, 90)
    msp.add_text("Serbatoio TK-501", dxfattribs={"height": 0.6}).set_placement((45, 9))
    # A block's own lines are no part of the plant until inserted: left out.
    blocco = doc.blocks.new(name="SIMBOLO")
    blocco.add_line((0, 0), (1000, 1000))
    doc.saveas(percorso)


def dxf(cartella, attesi):
    doc = ezdxf.readfile(os.path.join(cartella, "planimetria.dxf"))
    verifica(doc.dxfversion >= "AC1015", "versione DXF " + doc.dxfversion)
    verifica(doc.header.get("$INSUNITS") == 6, "$INSUNITS non 6: %r" % doc.header.get("$INSUNITS"))
    strati = {l.dxf.name for l in doc.layers}
    for nome in ["ZONA_0", "ZONA_1", "ZONA_2", "ZONA_0_INVILUPPO", "ZONA_1_INVILUPPO", "ZONA_2_INVILUPPO",
                 "ZONA_TUTTO_IL_LOCALE", "SORGENTI", "ETICHETTE", "LOCALI", "TABELLA_SORGENTI", "CARTIGLIO",
                 "SFONDO"]:
        verifica(nome in strati, "manca lo strato " + nome)
    msp = doc.modelspace()
    cerchi = {}
    for c in msp.query("CIRCLE"):
        cerchi.setdefault(c.dxf.layer, []).append((c.dxf.center.x, c.dxf.center.y, c.dxf.radius))
    disegnate = 0
    for s in attesi["sorgenti"]:
        if "x" not in s:
            continue
        simboli = [c for c in cerchi.get("SORGENTI", []) if abs(c[0] - s["x"]) < 1e-6 and abs(c[1] - s["y"]) < 1e-6]
        verifica(len(simboli) >= 1, "nessun simbolo per " + s["sigla"])
        if not s["classificata"] or s["tuttoIlLocale"] or "livello" not in s or s["raggio"] <= 0:
            continue
        strato = "ZONA_%d" % s["livello"]
        trovati = [c for c in cerchi.get(strato, []) if abs(c[0] - s["x"]) <= 1e-6 and abs(c[1] - s["y"]) <= 1e-6
                   and abs(c[2] - s["raggio"]) <= 1e-6]
        verifica(len(trovati) == 1, "%s: %d cerchi su %s con centro (%g, %g) e raggio %g" %
                 (s["sigla"], len(trovati), strato, s["x"], s["y"], s["raggio"]))
        disegnate += 1
    verifica(sum(len(v) for k, v in cerchi.items() if re.fullmatch(r"ZONA_\d", k)) == disegnate,
             "cerchi di zona in più: %r" % {k: len(v) for k, v in cerchi.items()})
    # Envelopes: arcs or circles, and one hatch per zone type present.
    for livello in range(3):
        if any(s.get("livello") == livello and "x" in s and not s["tuttoIlLocale"] for s in attesi["sorgenti"]):
            strato = "ZONA_%d_INVILUPPO" % livello
            verifica(len(msp.query('ARC CIRCLE[layer=="%s"]' % strato)) > 0, "inviluppo vuoto " + strato)
            verifica(len(msp.query('HATCH[layer=="%s"]' % strato)) >= 1, "nessun tratteggio su " + strato)
    # Every place's outline on LOCALI, vertex by vertex; a source whose zone
    # fills its place drawn as that place (outline and hatch on its zone's
    # layer), never as a circle.
    def poligoni(strato):
        return [[(p[0], p[1]) for p in e.get_points("xy")] for e in msp.query('LWPOLYLINE[layer=="%s"]' % strato)]

    def stesso(a, b):
        return len(a) == len(b) and all(abs(p[0] - q[0]) <= 1e-6 and abs(p[1] - q[1]) <= 1e-6 for p, q in zip(a, b))

    locali = {l["area"]: [tuple(v) for v in l["vertici"]] for l in attesi["locali"]}
    verifica(len(locali) >= 2, "meno di due locali nell'impianto di prova")
    for area, vertici in locali.items():
        trovati = [p for p in poligoni("LOCALI") if stesso(p, vertici)]
        verifica(len(trovati) == 1, "%s: %d contorni su LOCALI con i vertici %r" % (area, len(trovati), vertici))
    interi = [s for s in attesi["sorgenti"] if s["tuttoIlLocale"] and "locale" in s and "x" in s]
    verifica(len(interi) >= 1, "nessuna sorgente estesa a tutto il locale con il contorno")
    for s in interi:
        strato = "ZONA_%d" % s["livello"]
        verifica(any(stesso(p, locali[s["locale"]]) for p in poligoni(strato)),
                 "%s: il locale %s non è disegnato su %s" % (s["sigla"], s["locale"], strato))
        verifica(len(msp.query('HATCH[layer=="%s"]' % strato)) >= 1, "%s: nessun tratteggio su %s" % (s["sigla"], strato))
        verifica(not any(abs(c[0] - s["x"]) <= 1e-6 and abs(c[1] - s["y"]) <= 1e-6
                         for k, v in cerchi.items() if k.startswith("ZONA_") for c in v),
                 "%s: cerchio di zona per una zona estesa a tutto il locale" % s["sigla"])
    testi = [t.dxf.text for t in msp.query("TEXT")]
    etichette = [t.dxf.text for t in msp.query('TEXT[layer=="ETICHETTE"]')]
    for s in attesi["sorgenti"]:
        if "x" in s:
            verifica(any(e.split(" ")[0] == s["sigla"] for e in etichette), "etichetta mancante " + s["sigla"])
    # Characters beyond the code page come as \U+XXXX.
    tutti = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), "\n".join(testi))
    for atteso in ["LEGENDA", "Società", "Impianto", "Revisione", "Esecutore", "CEI 31-35", "Scala",
                   "Tenuta pompa di carica P-102", "Serbatoio TK-501", "Quota [m]"]:
        verifica(atteso in tutti, "testo DXF mancante: " + atteso)
    # Nothing of a block's definition reached the plant.
    verifica(not any(l.dxf.end.x > 900 for l in msp.query('LINE[layer=="SFONDO"]')), "linea di un blocco nello sfondo")


def libreoffice(soffice, cartella):
    uscita = os.path.join(cartella, "lo")
    os.makedirs(uscita, exist_ok=True)
    with tempfile.TemporaryDirectory() as profilo:
        r = subprocess.run([soffice, "-env:UserInstallation=file://" + profilo, "--headless", "--convert-to", "pdf",
                            "--outdir", uscita, os.path.join(cartella, "planimetria.dxf")],
                           capture_output=True, text=True, timeout=300)
    pdf = os.path.join(uscita, "planimetria.pdf")
    verifica(r.returncode == 0 and os.path.isfile(pdf) and os.path.getsize(pdf) > 1000,
             "LibreOffice non ha convertito il DXF: %s %s" % (r.stdout, r.stderr))


def pdf(cartella, attesi):
    r = subprocess.run(["pdftotext", "-layout", os.path.join(cartella, "planimetria.pdf"), "-"],
                       capture_output=True, text=True)
    verifica(r.returncode == 0, "pdftotext: " + r.stderr)
    testo = re.sub(r"\s+", " ", r.stdout)
    for atteso in ["LEGENDA", "zona 0", "zona 1", "zona 2", "Società", "Impianto", "Disegno", "Data", "Revisione",
                   "Esecutore", "CEI 31-35:1999", "Scala", "1:%d" % attesi["scala"], "Sigla", "Descrizione",
                   "Sostanza", "Grado", "Zona", "Est. orizz.", "Quota", "NOTE", "senza posizione",
                   "non classificata", "tutto il locale"]:
        verifica(atteso in testo, "PDF senza «%s»" % atteso)
    for s in attesi["sorgenti"]:
        verifica(re.search(r"\b%s\b" % s["sigla"], testo) is not None, "PDF senza la sigla " + s["sigla"])


def svg(cartella, attesi):
    radice = ET.parse(os.path.join(cartella, "planimetria.svg")).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    # The source symbol is the one circle of its size (0.9 mm = 9 user units).
    simboli = [e for e in radice.iter() if e.tag in (ns + "circle", ns + "ellipse")
               and abs(float(e.get("r", e.get("rx", "0"))) - 9) < 0.01]
    posizionate = sum(1 for s in attesi["sorgenti"] if "x" in s)
    verifica(len(simboli) == posizionate, "SVG: %d simboli, %d sorgenti posizionate" % (len(simboli), posizionate))
    # Each place's outline, at its place on the first sheet (0.1 mm).
    carta = attesi["carta"]
    tracciati = []
    for e in radice.iter():
        if e.tag in (ns + "path", ns + "polygon"):
            numeri = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", e.get("d", e.get("points", "")))]
            tracciati.append(list(zip(numeri[0::2], numeri[1::2])))
    for l in attesi["locali"]:
        attesi_svg = [(carta["x0"] + x * carta["passo"], carta["y0"] - y * carta["passo"]) for x, y in l["vertici"]]
        verifica(any(len(t) >= len(attesi_svg) and all(abs(p[0] - q[0]) < 0.05 and abs(p[1] - q[1]) < 0.05
                                                       for p, q in zip(t, attesi_svg)) for t in tracciati),
                 "SVG senza il contorno del locale " + l["area"])


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--scrivi", required=True)
    a.add_argument("--soffice")
    a = a.parse_args()
    with tempfile.TemporaryDirectory() as cartella:
        pianta = os.path.join(cartella, "pianta.dxf")
        sfondo(pianta)
        r = subprocess.run([a.scrivi, cartella, "--sfondo", pianta], capture_output=True, text=True)
        if r.returncode != 0:
            print("scrivi_planimetria_prova: " + r.stderr)
            return 1
        with open(os.path.join(cartella, "attesi.json"), encoding="utf-8") as f:
            attesi = json.load(f)
        dxf(cartella, attesi)
        pdf(cartella, attesi)
        svg(cartella, attesi)
        if a.soffice:
            libreoffice(a.soffice, cartella)
    for e in errori:
        print("ERRORE: " + e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
