/*
 * Splits a typed address at its last colon into host and port.
 */
#include "net/AdresseEtPort.h"

#include <charconv>

std::optional<AdresseEtPort> AdresseEtPort::lit(const std::string& texte, std::uint16_t portParDefaut) {
    const std::size_t deuxPoints = texte.rfind(':');
    AdresseEtPort adresse{texte.substr(0, deuxPoints), portParDefaut};
    if (deuxPoints == std::string::npos) return adresse;
    const std::string chiffres = texte.substr(deuxPoints + 1);
    const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), adresse.port);
    // Refuses "h:" (no digits), "h:70000" (beyond 16 bits), "h:40x" (reading stops before the end)
    // and "h:0".
    if (erreur != std::errc() || fin != chiffres.data() + chiffres.size() || adresse.port == 0) return std::nullopt;
    return adresse;
}
