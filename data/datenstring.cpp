#include "data/datenstring.h"

namespace {
QByteArray oeffnend(const QByteArray& name) { return '<' + name + '>'; }
QByteArray schliessend(const QByteArray& name) { return "</" + name + '>'; }
}

QByteArray DatenInString(const QByteArray& datenstring, const QByteArray& name, const QByteArray& wert)
{
    QByteArray w = wert;
    w.replace('<', '[').replace('>', ']');

    const QByteArray auf = oeffnend(name);
    const QByteArray zu = schliessend(name);
    const qsizetype p = datenstring.indexOf(auf);
    if (p < 0)
        return datenstring + auf + w + zu;

    const qsizetype wertAnfang = p + auf.size();
    qsizetype c = datenstring.indexOf(zu);
    if (c < wertAnfang) {
        // Damaged string: the first closing tag is missing or stands before the
        // opening one. Take the first closing tag after the opening tag as the
        // end of the old value. Without one, the old value ends where the next
        // tag begins (a value never holds "<"): the closing tag is put there,
        // so every later tag is kept and writing again does not grow.
        c = datenstring.indexOf(zu, wertAnfang);
        if (c < 0) {
            const qsizetype naechsterTag = datenstring.indexOf('<', wertAnfang);
            const QByteArray rest = naechsterTag < 0 ? QByteArray() : datenstring.mid(naechsterTag);
            return datenstring.left(wertAnfang) + w + zu + rest;
        }
    }
    return datenstring.left(wertAnfang) + w + datenstring.mid(c);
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
