#!/usr/bin/env python3
"""Writes the documents of data/txt/ that the pages open with the shell, as PDFs of A4 pages,
from the texts below. Run it after changing a text: the test txt_documents_test fails while a
shipped PDF differs from what this script writes.

A text's first line is its title; a line starting with "- " is a list item; an empty line
separates paragraphs. The PDFs use the standard Helvetica fonts with the Windows-1252 encoding
and hold no date, so the same text always gives the same file, and every byte of it is ASCII
(other characters are written as octal escapes).

    scripts/make_txt_documents.py [FOLDER]     (default: data/txt of the tree)
"""
import os
import sys
import textwrap

PAGE_WIDTH, PAGE_HEIGHT = 595, 842  # A4 in points
MARGIN = 56
SIZE, TITLE_SIZE = 10, 14
LEADING = 14
COLUMNS = 92  # characters of a line of Helvetica 10 within the margins


def escaped(text):
    out = []
    for byte in text.encode("cp1252"):
        ch = chr(byte)
        if ch in "\\()":
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return "".join(out)


def lines_of(text):
    """(font, size, indent, text) per printed line; None for an empty line."""
    paragraphs = text.rstrip("\n").split("\n")
    title, rest = paragraphs[0], paragraphs[1:]
    printed = [("F2", TITLE_SIZE, 0, title), None]
    for line in rest:
        if not line.strip():
            printed.append(None)
            continue
        item = line.startswith("- ")
        body = line[2:] if item else line
        wrapped = textwrap.wrap(body, COLUMNS - (3 if item else 0)) or [""]
        for i, part in enumerate(wrapped):
            prefix = ("- " if i == 0 else "  ") if item else ""
            printed.append(("F1", SIZE, 0, prefix + part))
    return printed


def pages_of(printed):
    per_page = (PAGE_HEIGHT - 2 * MARGIN) // LEADING
    return [printed[i:i + per_page] for i in range(0, len(printed), per_page)]


def content(page):
    ops = ["BT"]
    y = PAGE_HEIGHT - MARGIN
    for line in page:
        if line is not None:
            font, size, indent, text = line
            ops.append("/%s %d Tf 1 0 0 1 %d %d Tm (%s) Tj" % (font, size, MARGIN + indent, y, escaped(text)))
        y -= LEADING
    ops.append("ET")
    return "\n".join(ops) + "\n"


def pdf(text):
    pages = pages_of(lines_of(text))
    objects = []  # bodies, object n at index n - 1
    objects.append("<< /Type /Catalog /Pages 2 0 R >>")
    kids = " ".join("%d 0 R" % (5 + 2 * i) for i in range(len(pages)))
    objects.append("<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, len(pages)))
    for name in ("Helvetica", "Helvetica-Bold"):
        objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>" % name)
    for i, page in enumerate(pages):
        stream = content(page)
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] "
                       "/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents %d 0 R >>"
                       % (PAGE_WIDTH, PAGE_HEIGHT, 6 + 2 * i))
        objects.append("<< /Length %d >>\nstream\n%sendstream" % (len(stream), stream))
    out = "%PDF-1.4\n"
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += "%d 0 obj\n%s\nendobj\n" % (n, body)
    xref = len(out)
    out += "xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += "".join("%010d 00000 n \n" % o for o in offsets)
    out += "trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


# The import dialog's "Übernahmekriterien": which nodes of a space-frame model it offers, and as
# which connection types; the rules of connection/pemo/pemo_node_checks_types.cpp in words.
CRITERIA = """Kriterien der Datenübernahme von ZV-PEMO nach ZV-ZARN
Der Übernahmedialog bietet nur Knoten an, an denen sich eine Verbindung der Bibliothek bilden lässt, und zu jedem Knoten die Verbindungstypen, die zu ihm passen. Betrachtet werden die Holzstäbe des Knotens: Stäbe mit einem Querschnitt der Art 206 (Rechteck) aus einem Holzwerkstoff der Materialdatenbank. Andere Stäbe (Stahl, Beton) zählen nicht. Ein Knoten ohne Holzstab oder ohne passenden Typ wird nicht angeboten.

Allgemein gilt:
- Richtungen und Winkel der Stäbe werden dem Modell entnommen; waagerecht heißt Neigung genau 0, senkrecht Neigung 90°.
- Gelenke und Auflager werden nach ihren Bedingungen beurteilt: eine Richtung ist gehalten, wenn ihr Wert kleiner als 0 ist.
- Die Nutzungsklasse ist die größte der beteiligten Materialien.
- Ein Knoten kann mehrere Typen bekommen; die Liste zeigt sie in der Reihenfolge H1, H2, H3, H4, H5, H6, H7, H8, H9, H10.

ZV-ZARN/H1 Aufhängung (nicht bei Trägerrosten):
- genau drei Holzstäbe: zwei waagerechte, unverdrehte Stäbe auf einer Linie mit gleichem Querschnitt und Material, dazu ein senkrechter Stab;
- die beiden Balkenteile ohne Gelenk oder starr angeschlossen; der senkrechte Stab gelenkig angeschlossen, in Längsrichtung gehalten;
- die Breite des senkrechten Stabes (bei gedrehtem Stab seine Höhe) gleich der Breite des Balkens.

ZV-ZARN/H2 Blatt, ZV-ZARN/H4 Lasche, ZV-ZARN/H5 Schlitzblech (Stoß im Stabzug):
- zwei Holzstäbe, die einander durch den Knoten fortsetzen, in einer Ebene (bei mehr Stäben werden die gelenkig angeschlossenen weggelassen);
- gleiches Material, gleicher Querschnitt (oder Breite und Höhe vertauscht, wenn genau einer der Querschnitte gedreht ist);
- Gelenke am Knoten in ux, uy, uz und rx starr und in ry oder rz starr.

ZV-ZARN/H5 Schlitzblech am Auflager:
- genau ein waagerechter, unverdrehter Holzstab, am Knoten ohne Gelenk oder in allen Richtungen starr;
- der Knoten ist gelagert; die gehaltenen Verdrehungen des Lagers bestimmen die Art des Anschlusses.

ZV-ZARN/H3 Dübelkreis (nicht bei Trägerrosten):
- Stütze und Riegel aus Brettschichtholz (Holzart "BS"), Breite mindestens 35 cm;
- genau eine senkrechte Stütze; der Riegel liegt in ihrer Ebene und schließt mit ihr am oberen Stützenende einen Winkel zwischen 90° und 180° ein (ausschließlich);
- Gelenke am Anschluss, wenn vorhanden, in allen Richtungen starr.

ZV-ZARN/H6 Versatz:
- zwei bis vier Holzstäbe in einer Ebene: ein oder zwei Hauptstäbe ohne Gelenk auf einer Linie, mit gleichem Querschnitt und Material, und ein oder zwei Streben;
- die Streben gelenkig angeschlossen, in Längsrichtung gehalten und um ry frei drehbar;
- der Winkel zwischen Strebe und Hauptstab ist kein Vielfaches von 90°.

ZV-ZARN/H7 Balkenauflager (Formteil, Zapfen):
- drei waagerechte, unverdrehte Holzstäbe: zwei Hauptträger auf einer Linie mit gleichem Querschnitt und Material, dazu ein Nebenträger im rechten Winkel (Formteil: auf 1° genau, Zapfen: auf 3° genau);
- die Hauptträger ohne Gelenk oder starr angeschlossen; der Nebenträger gelenkig, in vertikaler Richtung gehalten;
- Formteil nur nach EC5; Zapfen nach EC5 nur mit dem deutschen nationalen Anhang; Zapfen nach DIN 1052 Neu nur bei Querschnitten mit Höhe zu Breite von 1,5 bis 2,5.

ZV-ZARN/H7 Balkenauflager (Querpr., Ausgekl. Aufl.):
- ein waagerechter, unverdrehter Holzstab, für die Querpressung auch zwei gleiche Stäbe, die einander über dem Auflager fortsetzen; nicht waagerechte Stäbe (Stützen) werden weggelassen;
- der Knoten ist gelagert und in vertikaler Richtung gehalten;
- nicht nach DIN 1052 und SIA 265; ausgeklinktes Auflager nur nach EC5.

ZV-ZARN/H8 Dachdetails (First):
- zwei Sparren in einer Ebene mit gleicher Breite, deren andere Enden tiefer liegen als der Knoten;
- am Knoten ein Gelenk, das um ry (im räumlichen Modell auch um rz) frei drehbar ist.

ZV-ZARN/H8 Dachdetails (Kehlb.):
- genau drei Holzstäbe: ein waagerechter Kehlbalken, gelenkig angeschlossen und um ry frei drehbar, und ein Sparren, der ohne Gelenk gerade durch den Knoten läuft (zwei Teile mit gleichem Querschnitt und Material) und mit dem Kehlbalken in einer Ebene liegt.

ZV-ZARN/H9 Stützenfuß (Formteil, Querpr.):
- genau ein senkrechter Holzstab, der vom Knoten nicht nach unten führt, auf einem gelagerten Knoten; ein Koordinatensystem des Knotens ist nicht gedreht;
- Formteil: das Lager hält die vertikale Verschiebung und lässt rx und ry frei;
- nicht nach DIN 1052 und SIA 265.

ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel:
- genau ein Holzstab, der an einem gelagerten Knoten endet;
- nur nach DIN 1052 Neu, EC5 oder mit dem deutschen nationalen Anhang.
"""

DOCUMENTS = {"FAQ Kriterien Datenübernahme PEMO nach ZARN.pdf": CRITERIA}


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: make_txt_documents.py [FOLDER]")
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    folder = sys.argv[1] if len(sys.argv) == 2 else os.path.join(root, "data", "txt")
    os.makedirs(folder, exist_ok=True)
    for name, text in DOCUMENTS.items():
        with open(os.path.join(folder, name), "w", encoding="ascii", newline="\n") as target:
            target.write(pdf(text))


if __name__ == "__main__":
    main()
