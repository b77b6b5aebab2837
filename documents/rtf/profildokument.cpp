#include "documents/rtf/profildokument.h"

#include "data/datenstring.h"

QByteArray RtfWert(const QByteArray& utf8)
{
    QByteArray aus;
    aus.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\\' || c == '{' || c == '}')
            aus += '\\';
        aus += c;
    }
    return aus;
}

QByteArray RtfWert(const QString& text) { return RtfWert(text.toUtf8()); }

QByteArray RtfWertFlach(const QByteArray& utf8)
{
    QByteArray flach = utf8;
    return RtfWert(flach.replace("\r\n", "; "));
}

QByteArray RtfWertFlach(const QString& text) { return RtfWertFlach(text.toUtf8()); }

void RtfKopfSchreiben(RtfZeilen&, Profilart) {}
void TaetigkeitsbeschreibungSchreiben(RtfZeilen&, Profilart, const Taetigkeitsprofil&, const Formtexte&) {}
void ProfilkopfSchreiben(RtfZeilen&, Profilart, const Taetigkeitsprofil&, const Formtexte&) {}
void AbschlussSchreiben(RtfZeilen&, const Taetigkeitsprofil&, const Formtexte&) {}
QByteArray SonderzeichenErsetzen(const QByteArray& zeile) { return zeile; }

QByteArray RtfDokumentFertigstellen(const RtfZeilen& zeilen)
{
    QByteArray aus;
    for (const QByteArray& z : zeilen)
        aus += SonderzeichenErsetzen(z) + "\r\n";
    return aus;
}

void WeitereMerkmaleUmstellen(Taetigkeitsprofil&, const QStringList&) {}
QByteArray WeitereMerkmaleBemerkung(const Taetigkeitsprofil&, const QStringList&) { return {}; }

QByteArray ProfilDokumentErstellen(Profilart art, const Taetigkeitsprofil& profil, const Formtexte& texte,
                                   const ProfilRumpf& rumpf)
{
    RtfZeilen zeilen;
    RtfKopfSchreiben(zeilen, art);
    TaetigkeitsbeschreibungSchreiben(zeilen, art, profil, texte);
    ProfilkopfSchreiben(zeilen, art, profil, texte);
    if (rumpf)
        rumpf(zeilen);
    AbschlussSchreiben(zeilen, profil, texte);
    return RtfDokumentFertigstellen(zeilen);
}

Schreibergebnis ProfilDokumentSchreiben(const QString& pfad, Profilart art, const Taetigkeitsprofil& profil,
                                        const Formtexte& texte, const ProfilRumpf& rumpf)
{
    return DateiSicherSchreiben(pfad, ProfilDokumentErstellen(art, profil, texte, rumpf));
}
