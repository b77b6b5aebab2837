#pragma once
// The build's settings: links, mail addresses and the footer notice of the
// profiles. Header-only, so that the windowless documents can use them too.

namespace Einstellungen {

// Entry 1 of the link list: opened by the menu entry "Version".
inline constexpr const char* VersionLink = "https://www.example.org/quendra/kontakt";
// Entry 2 of the link list: opened by "Feedback" and the feedback question.
inline constexpr const char* FeedbackLink = "https://www.example.org/quendra/kontakt";

// Footer of every profile page; the leading sign is written as \'a9 in RTF.
inline constexpr const char* Fusszeile = "\u00A9 Arbeitskreis Quendra, Musterstadt 2018";

}  // namespace Einstellungen
