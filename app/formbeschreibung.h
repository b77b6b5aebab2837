#pragma once
// The main window's form description: every named control of TForm1 with its
// kind, parent, initial properties and event bindings, as one table read once
// when the window is created; and the names of all TForm1 event handlers that
// the table and the window itself bind.

#include <cstddef>

#include "ui/formbeschreibung.h"

// Rows in parent-before-child order; a parent "" is the window's scrollable
// client area.
extern const ui::Steuerelement Formbeschreibung[];
extern const std::size_t FormbeschreibungAnzahl;

// Every handler name bound by a row or by the window, sorted by byte value.
extern const char* const HandlerNamen[];
extern const std::size_t HandlerNamenAnzahl;

// The window itself.
inline constexpr const char* FensterTitel = "Quendra 2018";
inline constexpr const char* FensterOnCreate = "FormCreate";
inline constexpr const char* FensterOnActivate = "FormActivate";
inline constexpr const char* FensterOnResize = "FormResize";
inline constexpr const char* FensterOnCloseQuery = "FormCloseQuery";
