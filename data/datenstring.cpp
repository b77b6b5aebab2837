#include "data/datenstring.h"

namespace {
QByteArray oeffnend(const QByteArray& name) { return '<' + name + '>'; }
QByteArray schliessend(const QByteArray& name) { return "</" + name + '>'; }

// The position of the first tag ("<" up to the next ">" with no "<" between)
// at or after `von`; the string's size when none follows. A "<" that opens
// no tag (only a foreign file holds one) belongs to the value.
qsizetype naechsterTag(const QByteArray& d, qsizetype von)
{
    qsizetype a = d.indexOf('<', von);
    if (a < 0)
        return d.size();
    // The first ">" after `a` is also the first after each later "<" that
    // stands before it, so a run of "<" costs one search for it, not one each.
    const qsizetype z = d.indexOf('>', a + 1);
    if (z < 0)
        return d.size();
    for (qsizetype b = d.indexOf('<', a + 1); b >= 0 && b < z; b = d.indexOf('<', a + 1))
        a = b;
    return a;
}
}

QByteArray DatenInString(const QByteArray& datenstring, const QByteArray& name, const QByteArray& wert)
{
    QByteArray w = wert;
    w.replace('<', '[').replace('>', ']');

    const QByteArray auf = oeffnend(name);
    const QByteArray zu = schliessend(name);
    qsizetype p = datenstring.indexOf(auf);
    QByteArray d;
    if (p < 0) {
        p = datenstring.size();
        d = datenstring + auf + w + zu;
    } else {
        // A value never holds a tag, so the old value ends at the first tag
        // after the opening one. In a string this operation built that is the
        // value's own closing tag, and the value is replaced in place.
        const qsizetype wertAnfang = p + auf.size();
        const qsizetype ende = naechsterTag(datenstring, wertAnfang);
        if (ende < datenstring.size() && QByteArrayView(datenstring).sliced(ende).startsWith(zu))
            d = datenstring.left(wertAnfang) + w + datenstring.mid(ende);
        else
            // Damaged string: the tag is not closed before the next tag (or
            // not at all). The closing tag is put where the old value ends, so
            // every later tag keeps its value and writing again does not grow.
            d = datenstring.left(wertAnfang) + w + zu + datenstring.mid(ende);
    }

    // A stray closing tag before the opening one would be taken as the end of
    // the value by every reader. It stays where it stands, written as a
    // value's "<" and ">" are: nothing before the opening tag moves, so no
    // other tag is joined or split, and one pass over the string does it.
    char* roh = d.data();
    const QByteArrayView vorDemTag(roh, p);
    for (qsizetype c = vorDemTag.indexOf(zu); c >= 0; c = vorDemTag.indexOf(zu, c + zu.size())) {
        roh[c] = '[';
        roh[c + zu.size() - 1] = ']';
    }
    return d;
}

QByteArray DatenAusString(const QByteArray& datenstring, const QByteArray& name)
{
    const QByteArray auf = oeffnend(name);
    const qsizetype p = datenstring.indexOf(auf);
    if (p < 0)
        return {};
    const qsizetype c = datenstring.indexOf(schliessend(name));
    const qsizetype anfang = p + auf.size();
    const qsizetype n = c - anfang;
    if (n <= 0)
        return {};
    return datenstring.mid(anfang, n);
}

bool LiestSichAls(const QByteArray& d, const QString& name, const QString& wert)
{
    QString w = wert;
    w.replace(QLatin1Char('<'), QLatin1Char('[')).replace(QLatin1Char('>'), QLatin1Char(']'));
    return DatenAusStringText(d, name) == w;
}

QByteArray DatenInStringText(const QByteArray& d, const QString& name, const QString& wert)
{
    const QByteArray n = name.toUtf8();
    if (d.contains(oeffnend(n)) && LiestSichAls(d, name, wert))
        return d;
    return DatenInString(d, n, wert.toUtf8());
}
