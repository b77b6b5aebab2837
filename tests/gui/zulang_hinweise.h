#pragma once
// The notices of the text limit among the boxes a test saw, as strings, so
// that gtest prints them readably when they differ.

#include "ui/testdialoge.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

using Texte = std::vector<std::string>;

inline Texte texte(std::initializer_list<QString> liste)
{
    Texte t;
    for (const QString& s : liste)
        t.push_back(s.toStdString());
    return t;
}

inline Texte zuLangHinweise(const ui::TestDialoge& dialoge)
{
    Texte t;
    for (const auto& box : dialoge.gezeigt)
        if (box.art == ui::TestDialoge::Art::Nachricht && box.text.startsWith(QStringLiteral("Der Text ist zu lang")))
            t.push_back(box.text.toStdString());
    return t;
}
