#!/usr/bin/env python3
"""Draws the pictures of the main window into resources/bilder/.

kopf1.png  990 x 111  left part of the header (the program's title)
kopf2.png  200 x 111  right part of the header (the publisher's mark)
pfeil.png   14 x 14   the arrow beside the current step of the step column
logo1.png  131 x 60, logo2.png 146 x 60, logo3.png 116 x 60, logo4.png 168 x 60:
           the four partner organisations on the home, procedure and imprint pages

All names are fictional. Needs Pillow (Debian: python3-pil) and the DejaVu
fonts; run it again only when a picture is to change.
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ZIEL = Path(__file__).resolve().parent.parent / "resources" / "bilder"
SCHRIFTEN = Path("/usr/share/fonts/truetype/dejavu")

ROT = (180, 24, 28)        # the program's accent colour ($001C18B4)
DUNKELROT = (120, 14, 20)
GRAU = (102, 102, 102)     # the colour of the step labels
HELLGRAU = (236, 236, 236)
PETROL = (0, 86, 103)
WEISS = (255, 255, 255)


def schrift(groesse, fett=False):
    name = "DejaVuSans-Bold.ttf" if fett else "DejaVuSans.ttf"
    return ImageFont.truetype(str(SCHRIFTEN / name), groesse)


def verlauf(breite, hoehe, links, rechts):
    bild = Image.new("RGB", (breite, hoehe))
    zeichnen = ImageDraw.Draw(bild)
    for x in range(breite):
        t = x / max(1, breite - 1)
        farbe = tuple(round(a + (b - a) * t) for a, b in zip(links, rechts))
        zeichnen.line([(x, 0), (x, hoehe)], fill=farbe)
    return bild


def kopf1():
    bild = verlauf(990, 111, DUNKELROT, ROT)
    z = ImageDraw.Draw(bild)
    # Three bars of a small chart: the mark of the program.
    for i, breite in enumerate((20, 36, 28)):
        z.rounded_rectangle([30, 28 + i * 20, 30 + breite, 40 + i * 20], radius=4, fill=WEISS)
    z.text((84, 22), "Quendra 2018", font=schrift(34, fett=True), fill=WEISS)
    z.text((86, 68), "Anforderungen, Belastungen und Gefährdungen von Tätigkeiten erfassen",
           font=schrift(15), fill=(250, 225, 225))
    z.line([(0, 108), (990, 108)], fill=WEISS, width=1)
    return bild


def kopf2():
    bild = Image.new("RGB", (200, 111), HELLGRAU)
    z = ImageDraw.Draw(bild)
    z.ellipse([20, 30, 70, 80], outline=ROT, width=5)
    z.ellipse([36, 46, 54, 64], fill=ROT)
    z.text((82, 36), "Arbeitskreis", font=schrift(14), fill=GRAU)
    z.text((82, 54), "Quendra", font=schrift(18, fett=True), fill=ROT)
    z.line([(0, 108), (200, 108)], fill=ROT, width=3)
    return bild


def pfeil():
    # Drawn four times larger and scaled down for smooth edges.
    gross = Image.new("RGBA", (56, 56), (0, 0, 0, 0))
    ImageDraw.Draw(gross).polygon([(8, 4), (52, 28), (8, 52), (20, 28)], fill=ROT + (255,))
    return gross.resize((14, 14), Image.LANCZOS)


def logo(breite, zeilen, farbe, zeichen):
    bild = Image.new("RGB", (breite, 60), WEISS)
    z = ImageDraw.Draw(bild)
    zeichen(z, farbe)
    y = 30 - 8 * len(zeilen)
    for text, fett in zeilen:
        z.text((52, y), text, font=schrift(12 if fett else 11, fett), fill=farbe if fett else GRAU)
        y += 16
    return bild


def kreis(z, farbe):
    z.ellipse([8, 12, 44, 48], outline=farbe, width=4)
    z.ellipse([20, 24, 32, 36], fill=farbe)


def quadrate(z, farbe):
    for dx, dy in ((0, 0), (18, 0), (0, 18)):
        z.rectangle([8 + dx, 12 + dy, 24 + dx, 28 + dy], fill=farbe)
    z.rectangle([26, 30, 42, 46], outline=farbe, width=3)


def dreieck(z, farbe):
    z.polygon([(26, 10), (46, 48), (6, 48)], outline=farbe, width=4)
    z.line([(26, 26), (26, 40)], fill=farbe, width=4)


def wellen(z, farbe):
    for i in range(3):
        z.arc([6, 8 + i * 12, 46, 32 + i * 12], start=200, end=340, fill=farbe, width=4)


def main():
    ZIEL.mkdir(parents=True, exist_ok=True)
    bilder = {
        "kopf1.png": kopf1(),
        "kopf2.png": kopf2(),
        "pfeil.png": pfeil(),
        "logo1.png": logo(131, [("Arbeitskreis", False), ("Quendra", True)], ROT, kreis),
        "logo2.png": logo(146, [("Institut", False), ("Musterstadt", True), ("Arbeitsanalyse", False)],
                          PETROL, quadrate),
        "logo3.png": logo(116, [("Quendra", True), ("Netzwerk", False)], GRAU, dreieck),
        "logo4.png": logo(168, [("Fachstelle", False), ("Arbeitsschutz", True), ("Musterland", False)],
                          (40, 90, 160), wellen),
    }
    for name, bild in bilder.items():
        bild.save(ZIEL / name, optimize=True)
        print(f"{name}: {bild.width} x {bild.height}")


if __name__ == "__main__":
    main()
