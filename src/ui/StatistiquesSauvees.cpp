/*
 * Reads and writes the statistics file through one private reader, lit, which touches its argument
 * only when the record is intact. connues_ is the shared reference point: charge sets it, and
 * sauveSiChangees measures the new games against it and moves it forward after a successful write.
 */
#include "ui/StatistiquesSauvees.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/EcritureSure.h"

namespace {

// A record of four integers takes a few dozen bytes: anything much longer is not one.
constexpr std::uintmax_t TAILLE_MAX = 4096;

}  // namespace

StatistiquesSauvees::Lecture StatistiquesSauvees::lit(Statistiques& statistiques) const {
    std::error_code erreur;
    if (!std::filesystem::exists(fichier_, erreur)) return Lecture::Absent;
    // The size is checked before reading, so a huge file is never loaded into memory.
    bool intact = std::filesystem::is_regular_file(fichier_, erreur) && std::filesystem::file_size(fichier_, erreur) <= TAILLE_MAX;
    std::string texte;
    if (intact) {
        std::ifstream flux(fichier_, std::ios::binary);
        texte.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
        intact = static_cast<bool>(flux) || flux.eof();
    }
    Statistiques lues;
    if (intact) {
        try {
            intact = lues.charge(texte);
        } catch (const std::exception&) {
            intact = false;
        }
    }
    if (!intact) return Lecture::Endommage;
    statistiques = lues;
    return Lecture::Intact;
}

bool StatistiquesSauvees::charge(Statistiques& statistiques) {
    statistiques = Statistiques();
    connues_ = Statistiques();
    // An absent file counts as success: the statistics are then the fresh ones set above.
    if (fichier_.empty() || lit(statistiques) != Lecture::Endommage) {
        connues_ = statistiques;
        return true;
    }
    std::error_code erreur;
    std::filesystem::rename(fichier_, fichierEndommage(), erreur);
    return false;
}

bool StatistiquesSauvees::sauveSiChangees(Statistiques& statistiques) {
    if (fichier_.empty()) return false;
    if (statistiques.texte() == connues_.texte()) return true;
    // Without a readable file, what this program last knew of it.
    Statistiques somme = connues_;
    // The result can be ignored: an absent or damaged file leaves the copy of connues_ in place.
    lit(somme);
    // With 10 games known, 12 now in the file and 11 here, the sum is 13.
    somme.ajouteDepuis(connues_, statistiques);
    try {
        ecritFichierSurement(fichier_, somme.texte());
    } catch (const ErreurDEcriture& erreurDEcriture) {
        erreur_ = erreurDEcriture.what();
        return false;
    }
    erreur_.clear();
    connues_ = somme;
    statistiques = somme;
    return true;
}
