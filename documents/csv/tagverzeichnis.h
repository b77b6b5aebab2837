#pragma once
// Reads a fixed set of tags from data strings, each string in a single pass.
// A record holds some hundred tags per section; looking each of them up with
// DatenAusString would search the whole string once per tag. The values are
// those DatenAusString gives: the text between the first opening and the
// first closing tag of the name, empty when the tag is missing or that
// closing tag does not follow. Tag names hold no "<" or ">" and do not begin
// with "/", as all of the program's names.
//
// Strings of one kind (the same section of every record) are best read with
// one Tagverzeichnis: it learns in which order their tags follow each other
// and mostly finds the next tag by that guess, without a lookup.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <utility>
#include <vector>

class Tagverzeichnis {
public:
    // The names that can be read; each is found again by its place.
    explicit Tagverzeichnis(const QList<QByteArray>& namen);

    // The place of a name given to the constructor, -1 for any other.
    int platz(QByteArrayView name) const;

    // Finds the tags of `datenstring`, which replaces the string read before.
    void lesen(const QByteArray& datenstring);

    // The value of the tag at `platz` in the string last read; a view into
    // that string, valid until the next call of lesen.
    QByteArrayView wert(int platz) const;

    // A tag name as key, with a hash quicker than Qt's own for these short
    // names: every tag that is not guessed is looked up by it.
    struct Name {
        QByteArrayView text;
        bool operator==(const Name&) const = default;
    };

private:
    // Pointers into m_daten, null while not found.
    struct Fundstellen {
        const char* wert = nullptr;     // just after the first "<name>"
        const char* schluss = nullptr;  // start of the first "</name>"
    };
    // The place of any name met so far; a name met for the first time gets
    // the next free place after the names asked for.
    int ortDesNamens(QByteArrayView name);

    // Per place, what reading needs of it side by side: the closing tag to
    // compare with (its name is the same bytes after "</"), and the guess
    // for the opening tag that follows.
    struct Ort {
        const char* schluss;  // "</name>"
        qsizetype laenge;     // of the name
        // Strings of the same kind hold their tags mostly in the same order,
        // with a few tags more or less in between: the place of the opening
        // tag that followed this one when it was last met, -1 unknown.
        int nachfolger = -1;
        // The place that holds this name's values: its own, or for a name
        // asked for twice the first of its places.
        int werteplatz;
    };
    // The closing tags of the names asked for, then those of the other names
    // met in the strings read; they own the bytes the keys and places point
    // to, and neither of them changes a byte once written.
    QByteArray m_schluesse;
    QList<QByteArray> m_weitereSchluesse;
    QHash<Name, int> m_plaetze;
    qsizetype m_gefragt;  // the places below are those of the names asked for
    QByteArray m_daten;   // shared with the caller's string, never changed
    std::vector<Fundstellen> m_fund;  // by place of any name met
    std::vector<Ort> m_orte;          // by place of any name met
    // A name asked for at more than one place: each later place with the
    // first, whose values it takes after each string read.
    std::vector<std::pair<int, int>> m_doppelt;
    int m_erster = -1;  // the place of the first opening tag of the string read before
};

size_t qHash(Tagverzeichnis::Name name, size_t seed = 0) noexcept;
