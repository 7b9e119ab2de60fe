/*
 * Reads a launch file or a link into the same map of keys and values, which lit() then checks in
 * one place. A link's first part becomes the "mode" key and its query gives the rest; a file gives
 * one key per line. A line or pair without '=' makes the whole text unreadable, while keys that
 * lit() does not ask for are ignored.
 */
#include "net/LancementDeSession.h"

#include <algorithm>
#include <map>

#include "net/AdresseEtPort.h"
#include "net/MessageDeDecouverte.h"
#include "platform/Windows1252.h"

namespace {

const std::string SCHEMA_LIEN = "trumpwise:";

std::string sansBlancsAutour(const std::string& texte) {
    const auto debut = texte.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(" \t\r") - debut + 1);
}

int valeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like; a broken escape makes the whole link unreadable.
std::optional<std::string> decodePourcents(const std::string& texte) {
    std::string resultat;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '%') {
            resultat += texte[i] == '+' ? ' ' : texte[i];
            continue;
        }
        // Two characters must follow the '%': "%2" at the end of the text is refused, while "%20"
        // gives 2 * 16 + 0 = 32, a space.
        if (i + 2 >= texte.size()) return std::nullopt;
        const int fort = valeurHexa(texte[i + 1]);
        const int faible = valeurHexa(texte[i + 2]);
        if (fort < 0 || faible < 0) return std::nullopt;
        resultat += static_cast<char>(fort * 16 + faible);
        i += 2;
    }
    return resultat;
}

using Champs = std::map<std::string, std::string>;

std::optional<Champs> champsDuFichier(const std::string& texte) {
    Champs champs;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        // A missing newline gives npos, the largest value, which min turns into the end of the
        // text; debut then becomes size + 1 and the loop ends.
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        const std::string ligne = sansBlancsAutour(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t egal = ligne.find('=');
        if (egal == std::string::npos) return std::nullopt;
        // The split is at the first '=', so a value may contain others; a repeated key keeps its
        // last value.
        champs[sansBlancsAutour(ligne.substr(0, egal))] = sansBlancsAutour(ligne.substr(egal + 1));
    }
    return champs;
}

std::optional<Champs> champsDuLien(const std::string& lien) {
    std::string reste = lien.substr(SCHEMA_LIEN.size());
    while (reste.rfind("/", 0) == 0) reste.erase(0, 1);
    const std::size_t question = reste.find('?');
    // Without a '?', question is npos and the whole rest is the mode.
    Champs champs{{"mode", reste.substr(0, question)}};
    if (question == std::string::npos) return champs;
    const std::string requete = reste.substr(question + 1);
    std::size_t debut = 0;
    while (debut <= requete.size()) {
        const std::size_t fin = std::min(requete.find('&', debut), requete.size());
        const std::string paire = requete.substr(debut, fin - debut);
        debut = fin + 1;
        if (paire.empty()) continue;
        const std::size_t egal = paire.find('=');
        if (egal == std::string::npos) return std::nullopt;
        const auto valeur = decodePourcents(paire.substr(egal + 1));
        if (!valeur) return std::nullopt;
        // Only the value is decoded, the key is taken as written; a "mode" in the query replaces
        // the one set above.
        champs[paire.substr(0, egal)] = *valeur;
    }
    return champs;
}

}  // namespace

std::optional<LancementDeSession> LancementDeSession::lit(const std::string& texte) {
    if (texte.size() > LONGUEUR_MAXI) return std::nullopt;
    const std::string nettoye = sansBlancsAutour(texte);
    const auto champs = nettoye.rfind(SCHEMA_LIEN, 0) == 0 ? champsDuLien(nettoye) : champsDuFichier(texte);
    if (!champs) return std::nullopt;
    const auto valeur = [&](const char* cle) {
        const auto it = champs->find(cle);
        // A missing key reads as empty text, which the checks below judge like an empty value.
        return it == champs->end() ? std::string() : it->second;
    };
    LancementDeSession lancement;
    const std::string mode = valeur("mode");
    if (mode == "host") lancement.mode = Mode::Heberge;
    else if (mode != "join") return std::nullopt;
    // The name as the sessions announce it, in the game's encoding.
    lancement.nomSession = depuisUtf8(valeur("session"));
    // The length is measured after the conversion, so the limit applies to the name in the game's
    // encoding, not to its UTF-8 bytes.
    if (lancement.nomSession.empty() || lancement.nomSession.size() > decouverte::LONGUEUR_NOM_MAXI) return std::nullopt;
    // An empty address is accepted here and gives an empty host with the default port.
    const auto adresse = AdresseEtPort::lit(valeur("address"), decouverte::PORT);
    if (!adresse) return std::nullopt;
    lancement.hote = adresse->hote;
    lancement.port = adresse->port;
    const bool hoteAttendu = lancement.mode == Mode::Rejoint;
    // Joining needs a host and hosting must not name one: ":4001" is refused for a join (true ==
    // true) and accepted for a host (true == false).
    if (lancement.hote.empty() == hoteAttendu) return std::nullopt;
    return lancement;
}
