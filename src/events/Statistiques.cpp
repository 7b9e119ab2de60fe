/*
 * Keeps running totals of points, games played and games won, and stores them as four numbers, the
 * last being a check value computed from the other three. Additions go through ajouteBorne, which
 * stops at the 32-bit limits. charge recomputes the check value and either takes the whole record
 * or resets all three counts to zero.
 */
#include "events/Statistiques.h"

#include <algorithm>
#include <limits>

#include "format/SpacesSeparatedString.h"

namespace {

constexpr std::int64_t MODULE_DE_CONTROLE = 39;

// A loaded record may hold any values that pass the check; counting one more game must not
// overflow.
std::int32_t ajouteBorne(std::int32_t valeur, std::int64_t ajout) {
    // The sum is made in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(valeur + ajout, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void Statistiques::ajouteResultat(std::int32_t difference, bool gagne) {
    totalPoints_ = ajouteBorne(totalPoints_, difference);
    partiesJouees_ = ajouteBorne(partiesJouees_, 1);
    if (gagne) partiesGagnees_ = ajouteBorne(partiesGagnees_, 1);
}

// Adds what changed between two states of the counts, so the games already in the earlier state
// are not counted twice.
void Statistiques::ajouteDepuis(const Statistiques& avant, const Statistiques& apres) {
    // Widened before the subtraction, because the difference of two 32-bit values may not fit in
    // 32 bits.
    totalPoints_ = ajouteBorne(totalPoints_, std::int64_t{apres.totalPoints_} - avant.totalPoints_);
    partiesJouees_ = ajouteBorne(partiesJouees_, std::int64_t{apres.partiesJouees_} - avant.partiesJouees_);
    partiesGagnees_ = ajouteBorne(partiesGagnees_, std::int64_t{apres.partiesGagnees_} - avant.partiesGagnees_);
}

std::int32_t Statistiques::valeurDeControle(std::int32_t totalPoints, std::int32_t partiesJouees,
                                            std::int32_t partiesGagnees) {
    const std::int64_t somme = std::int64_t{totalPoints} + partiesJouees + partiesGagnees;
    // The remainder takes the sign of the sum: 120, 5 and 3 give 128 and so 11, while -50, 3 and 1
    // give -46 and so -7.
    return static_cast<std::int32_t>(somme % MODULE_DE_CONTROLE);
}

std::string Statistiques::texte() const {
    SpacesSeparatedString ecrivain;
    ecrivain.addInt(totalPoints_);
    ecrivain.addInt(partiesJouees_);
    ecrivain.addInt(partiesGagnees_);
    ecrivain.addInt(valeurDeControle(totalPoints_, partiesJouees_, partiesGagnees_));
    return ecrivain.toString();
}

bool Statistiques::charge(const std::string& texte) {
    SpacesSeparatedString lecteur(texte);
    const std::int32_t total = lecteur.getInt();
    const std::int32_t jouees = lecteur.getInt();
    const std::int32_t gagnees = lecteur.getInt();
    const std::int32_t controle = lecteur.getInt();
    // The point total may be negative, but the counts may not, and there cannot be more games won
    // than played.
    const bool intact = controle == valeurDeControle(total, jouees, gagnees) && jouees >= 0 && gagnees >= 0 &&
                        gagnees <= jouees;
    totalPoints_ = intact ? total : 0;
    partiesJouees_ = intact ? jouees : 0;
    partiesGagnees_ = intact ? gagnees : 0;
    return intact;
}
