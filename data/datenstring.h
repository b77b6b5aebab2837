#pragma once
// The tagged text of one record section: "<name>value</name>" one after the
// other, UTF-8, no separators. Positions and lengths are in bytes.

#include <QByteArray>
#include <QString>

// Writes `wert` under `name`: "<" and ">" in the value become "[" and "]".
// Replaces the value of the first occurrence of the tag, or appends the tag.
// In a string from a damaged file the old value ends at the first tag after
// the opening tag, as a value never holds one: a closing tag missing there is
// put there, so that every other tag keeps its value. A stray closing tag of
// the name before the opening one stays where it stands, written as a value's
// brackets are ("</name>" becomes "[/name]"), so that no other byte moves.
// Whatever the damage, the written value reads back, writing it again changes
// nothing, and every other tag that read a value without "<" or ">" (the
// empty one too) reads it still.
QByteArray DatenInString(const QByteArray& datenstring, const QByteArray& name, const QByteArray& wert);

// Reads the value of the first occurrence of the tag; empty when the tag is
// missing or its first closing tag does not follow the opening one.
QByteArray DatenAusString(const QByteArray& datenstring, const QByteArray& name);

// True when the tag reads as `wert` would be stored ("<" and ">" as "[" and
// "]"); a missing tag reads as the empty text.
bool LiestSichAls(const QByteArray& d, const QString& name, const QString& wert);

// For the callers that hold tag names and values as QString. A value that
// already reads so leaves the string as it is, so stored bytes that are not
// valid UTF-8 (an older file's Latin-1 "M\xFCller") survive every store that
// does not change them.
QByteArray DatenInStringText(const QByteArray& d, const QString& name, const QString& wert);
inline QString DatenAusStringText(const QByteArray& d, const QString& name)
{
    return QString::fromUtf8(DatenAusString(d, name.toUtf8()));
}
