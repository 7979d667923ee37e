"""Reads an xlsx workbook with openpyxl, a reader that is not ZEPA's own, and
prints what the tests check as JSON: every non-empty cell of every sheet with
its type, value and look, the merged ranges, the print setup, and, from the
package itself, whether rows and cells stand in order, the workbook's
recalculation flag and a digest of every part."""
import hashlib
import json
import re
import sys
import zipfile

import openpyxl


def colonna(nome):
    n = 0
    for ch in re.match(r"[A-Z]+", nome).group(0):
        n = n * 26 + ord(ch) - 64
    return n


def ordine(xml):
    """True when the rows and, within each row, the cells stand in order."""
    ultima = 0
    for riga in re.finditer(r"<(?:\w+:)?row\b[^>]*?\br=\"(\d+)\"[^>]*?(?:/>|>(.*?)</(?:\w+:)?row>)", xml, re.S):
        r = int(riga.group(1))
        if r <= ultima:
            return False
        ultima = r
        ultimaC = 0
        for c in re.finditer(r"<(?:\w+:)?c\b[^>]*?\br=\"([A-Z]+)(\d+)\"", riga.group(2) or ""):
            if int(c.group(2)) != r:
                return False
            cc = colonna(c.group(1))
            if cc <= ultimaC:
                return False
            ultimaC = cc
    return True


def main():
    percorso = sys.argv[1]
    wb = openpyxl.load_workbook(percorso)
    uscita = {"fogli": wb.sheetnames, "celle": {}, "fusioni": {}, "stampa": {}}
    for i, ws in enumerate(wb.worksheets, 1):
        for riga in ws.iter_rows():
            for c in riga:
                if c.value is None:
                    continue
                v = c.value
                tipo = {"n": "numero", "s": "testo", "f": "formula"}.get(c.data_type, c.data_type)
                if isinstance(v, bool):
                    tipo = "booleano"
                uscita["celle"]["%d!%s" % (i, c.coordinate)] = {
                    "tipo": tipo,
                    "valore": v if isinstance(v, (int, float, str)) else str(v),
                    "grassetto": bool(c.font.b),
                    "sfondo": str(c.fill.fgColor.rgb) if c.fill and c.fill.fill_type else "",
                    "bordo": str(c.border.left.style or ""),
                    "formato": c.number_format,
                }
        uscita["fusioni"][str(i)] = sorted(str(r) for r in ws.merged_cells.ranges)
        uscita["stampa"][str(i)] = {
            "orientamento": ws.page_setup.orientation,
            "carta": ws.page_setup.paperSize,
            "larghezzaB": ws.column_dimensions["B"].width,
        }
    with zipfile.ZipFile(percorso) as z:
        uscita["parti"] = {n: hashlib.sha1(z.read(n)).hexdigest() for n in z.namelist()}
        uscita["ordine"] = all(
            ordine(z.read(n).decode("utf-8")) for n in z.namelist() if n.startswith("xl/worksheets/sheet")
        )
        cartella = z.read("xl/workbook.xml").decode("utf-8")
        uscita["ricalcolo"] = bool(re.search(r"fullCalcOnLoad=\"(1|true)\"", cartella))
        uscita["valoriFormule"] = any(
            re.search(r"</(?:\w+:)?f>\s*<(?:\w+:)?v>", z.read(n).decode("utf-8"))
            for n in z.namelist()
            if n.startswith("xl/worksheets/sheet")
        )
    json.dump(uscita, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
