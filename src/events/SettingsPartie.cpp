/*
 * Converts the settings of a deal to and from one space-separated record. The fields have no names
 * in the text, so load must read them in exactly the order save writes them. load fills and checks
 * a temporary object and moves it into this one as its last step, which is why an exception from a
 * check leaves the current settings untouched.
 */
#include "events/SettingsPartie.h"

#include <utility>

#include "platform/Exception.h"
#include "format/SpacesSeparatedString.h"
#include "rules/KnuthRandom.h"
#include "events/Statistiques.h"

namespace {

// An empty field is returned only where the caller allows it; otherwise the field must begin with
// the string start mark. Emptiness is tested first because front() needs at least one character.
std::string litEnregistrement(SpacesSeparatedString& lecteur, const char* champ, bool peutEtreVide) {
    std::string enregistrement = lecteur.getString();
    if (enregistrement.empty() && peutEtreVide) return enregistrement;
    if (enregistrement.empty() || enregistrement.front() != SpacesSeparatedString::STRING_START)
        throw ErreurDeFormat("Deal settings: the " + std::string(champ) + " is not a record");
    return enregistrement;
}

// Both bounds are accepted values.
std::int32_t litDansIntervalle(SpacesSeparatedString& lecteur, const char* champ, std::int32_t minimum,
                               std::int32_t maximum) {
    const std::int32_t valeur = lecteur.getInt();
    if (valeur < minimum || valeur > maximum)
        throw ErreurDeValeur("Deal settings: the " + std::string(champ) + " " + std::to_string(valeur) +
                             " is outside " + std::to_string(minimum) + " to " + std::to_string(maximum));
    return valeur;
}

}  // namespace

void SettingsPartie::load(const std::string& texte) {
    SpacesSeparatedString lecteur(texte);
    SettingsPartie lu;
    lu.joueurDoitChoisirAtout = lecteur.getInt();
    // Accepts seats 0 to 3 and the special value -10, which lies outside that range and so cannot
    // go through litDansIntervalle.
    if (lu.joueurDoitChoisirAtout != PREMIER_A_DETERMINER && (lu.joueurDoitChoisirAtout < 0 || lu.joueurDoitChoisirAtout > 3))
        throw ErreurDeValeur("Deal settings: seat " + std::to_string(lu.joueurDoitChoisirAtout) + " does not exist");
    lu.etatRandom = litEnregistrement(lecteur, "random generator state", false);
    KnuthRandom::verifie(lu.etatRandom);
    lu.totalEq1 = litDansIntervalle(lecteur, "team 1 total", 0, TOTAL_MAX);
    lu.totalEq2 = litDansIntervalle(lecteur, "team 2 total", 0, TOTAL_MAX);
    lu.statistiques = litEnregistrement(lecteur, "statistics", false);
    // A tampered statistics record is not an error of the event: loading it resets the counts.
    static_cast<void>(Statistiques().charge(lu.statistiques));
    // Must be known before the next field, since it selects the range of the deal count: 0 to 7 in
    // a competition, -1 to 100000 otherwise. Any number but 0 reads as true.
    lu.estConcours = lecteur.getInt() != 0;
    // A competition has eight deals, and every one of them starts again from the generator's
    // state at the start of the game.
    lu.compteurDonnes = lu.estConcours ? litDansIntervalle(lecteur, "deal count", 0, NB_DONNES_CONCOURS - 1)
                                       : litDansIntervalle(lecteur, "deal count", -1, COMPTEUR_DONNES_MAX);
    lu.distributionInversee = lecteur.getInt() != 0;
    // Only a standard game may leave this record empty, and an empty one skips the generator's
    // check.
    lu.etatRandomInitial = litEnregistrement(lecteur, "initial random generator state", !lu.estConcours);
    if (!lu.etatRandomInitial.empty()) KnuthRandom::verifie(lu.etatRandomInitial);
    *this = std::move(lu);
}

// A field added or moved here needs the same change in load, and makes records already written
// unreadable or misread.
std::string SettingsPartie::save() const {
    SpacesSeparatedString ecrivain;
    ecrivain.addInt(joueurDoitChoisirAtout);
    ecrivain.addString(etatRandom);
    ecrivain.addInt(totalEq1);
    ecrivain.addInt(totalEq2);
    ecrivain.addString(statistiques);
    ecrivain.addInt(estConcours ? 1 : 0);
    ecrivain.addInt(compteurDonnes);
    ecrivain.addInt(distributionInversee ? 1 : 0);
    ecrivain.addString(etatRandomInitial);
    return ecrivain.toString();
}
