#pragma once

#include <string>
#include <string_view>

// Inside the core every text is 8-bit Windows-1252 (game files, the wire, the string table).
// These two conversions are the only crossing to and from Unicode.
std::string versUtf8(std::string_view windows1252);
// Characters that Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string depuisUtf8(std::string_view utf8);
// Whether the bytes are well-formed UTF-8 holding at least one character beyond ASCII: text in
// Windows-1252 almost never is (a letter or sign of the upper half stands alone there).
bool estUtf8(std::string_view texte);
// A file's name as the system takes it (its bytes: UTF-8 here), to be shown inside a text.
inline std::string nomDeFichierEnTexte(std::string_view nomNatif) { return depuisUtf8(nomNatif); }
