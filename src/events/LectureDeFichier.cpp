/*
 * Turns the raw bytes of a game file into trimmed, numbered lines. litFichierDePartie refuses a
 * folder, an unreadable file or an oversized one, then reads the whole content and hands it to
 * lignesDeFichierDePartie. That function first converts the encoding, then cuts at line ends, so
 * the blanks and separators it tests are already in the game's own encoding.
 */
#include "events/LectureDeFichier.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/TableDesTextes.h"
#include "platform/Windows1252.h"
#include "events/ErreurDeFichier.h"

namespace {

constexpr int ID_FICHIER_ILLISIBLE = 3601;
constexpr int ID_FICHIER_EST_UN_DOSSIER = 3611;
constexpr int ID_FICHIER_TROP_GRAND = 3612;
constexpr const char* MARQUE_UTF8 = "\xEF\xBB\xBF";

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

std::string sansBlancsAutour(const std::string& ligne) {
    std::size_t debut = 0;
    std::size_t fin = ligne.size();
    while (debut < fin && estBlanc(ligne[debut])) ++debut;
    while (fin > debut && estBlanc(ligne[fin - 1])) --fin;
    return ligne.substr(debut, fin - debut);
}

// Game files are written in Windows-1252. One that an editor saved again in UTF-8 (with or
// without its byte-order mark) is read back into the game's encoding: names and texts keep their
// letters, and the field separator is found again.
std::string dansLEncodageDuJeu(std::string_view contenu) {
    // A search backwards from position 0 can match only at the start, so this is a prefix test.
    // The mark is three bytes long and would otherwise stay glued to the first line.
    if (contenu.rfind(MARQUE_UTF8, 0) == 0) contenu.remove_prefix(3);
    return estUtf8(contenu) ? depuisUtf8(contenu) : std::string(contenu);
}

}  // namespace

std::vector<LigneDeFichier> lignesDeFichierDePartie(const std::string& contenuDuFichier) {
    std::vector<LigneDeFichier> lignes;
    const std::string contenu = dansLEncodageDuJeu(contenuDuFichier);
    std::size_t numero = 1;
    std::string ligne;
    const auto termineLigne = [&] {
        std::string texte = sansBlancsAutour(ligne);
        if (!texte.empty()) lignes.push_back({numero, std::move(texte)});
        ligne.clear();
        ++numero;
    };
    for (std::size_t i = 0; i < contenu.size(); ++i) {
        const char c = contenu[i];
        if (c == '\r' || c == '\n') {
            // CR LF ends one line, not two; without this skip every number after the first line
            // would be too high.
            if (c == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
            termineLigne();
        } else {
            ligne += c;
        }
    }
    // Keeps a last line that has no line end.
    if (!ligne.empty()) termineLigne();
    return lignes;
}

std::vector<LigneDeFichier> litFichierDePartie(const std::string& nomFichier) {
    const std::string nom = nomDeFichierEnTexte(nomFichier);
    std::error_code erreur;
    // The error code overload returns false for a missing path, which file_size then reports as
    // unreadable.
    if (std::filesystem::is_directory(nomFichier, erreur))
        throw ErreurDeFichier(ID_FICHIER_EST_UN_DOSSIER, formate(ID_FICHIER_EST_UN_DOSSIER, nom));
    const std::uintmax_t taille = std::filesystem::file_size(nomFichier, erreur);
    if (erreur) throw ErreurDeFichier(ID_FICHIER_ILLISIBLE, formate(ID_FICHIER_ILLISIBLE, nom));
    if (taille > TAILLE_MAXI_FICHIER_DE_PARTIE)
        throw ErreurDeFichier(ID_FICHIER_TROP_GRAND, formate(ID_FICHIER_TROP_GRAND, nom));
    std::ifstream fichier(nomFichier, std::ios::binary);
    std::string contenu(std::istreambuf_iterator<char>(fichier), {});
    // A file that could not be opened leaves the stream failed without end of file, and is refused
    // here instead of passing for an empty one.
    if (!fichier && !fichier.eof()) throw ErreurDeFichier(ID_FICHIER_ILLISIBLE, formate(ID_FICHIER_ILLISIBLE, nom));
    return lignesDeFichierDePartie(contenu);
}
