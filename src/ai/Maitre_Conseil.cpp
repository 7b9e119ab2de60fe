/*
 * Answers questions about a card or a trump choice with the master's own reasoning, run on a
 * solver kept between calls. The clock it hands over returns the same instant each time, so the
 * elapsed time stays zero and the search ends by its other limits or by the abandon flag.
 */
#include "ai/Maitre_Conseil.h"

#include "ai/Maitre_ChoixAtout.h"
#include "ai/Maitre_Reflexion.h"
#include "rules/KnuthRandom.h"
#include "rules/Partie.h"

namespace {

constexpr unsigned BITS_TABLE = 19;

// The safety stop is for a player the table waits for: nobody waits on advice.
std::chrono::steady_clock::time_point horlogeArretee() { return {}; }

}  // namespace

Maitre_Conseil::Maitre_Conseil(bool departAtoutPlusHaut) : solveur_(BITS_TABLE), departAtoutPlusHaut_(departAtoutPlusHaut) {}

const Carte* Maitre_Conseil::carte(const Partie& partie, CarteSet main, const Maitre_CeQuiAEteVu& vu,
                                   const std::atomic<bool>& abandon) {
    const Maitre_Reflexion reflexion(partie, partie.noDuProchainAJouer(), main, vu, departAtoutPlusHaut_);
    if (reflexion.jouables().empty()) return nullptr;
    // Built anew for each question, so the draws do not depend on questions asked before.
    KnuthRandom aleatoire(true);
    const int choix = reflexion.reflechit(aleatoire, solveur_, abandon, horlogeArretee).choix;
    // Null therefore means either no playable card or an abandoned request.
    if (abandon.load()) return nullptr;
    return &Carte::parTag(static_cast<unsigned>(choix));
}

std::optional<StatusAtout> Maitre_Conseil::atout(const StatusAtout& status, CarteSet main, int siege,
                                                 const TypeDePartie& typeDePartie, const std::atomic<bool>& abandon) {
    KnuthRandom aleatoire(true);
    const StatusAtout choix =
        Maitre_ChoixAtout(status, main, siege, typeDePartie).choisit(aleatoire, solveur_, abandon, horlogeArretee).status;
    // Once abandoned, choisit falls back on the evaluation-based choice; that is not passed off as
    // the master's advice.
    if (abandon.load()) return std::nullopt;
    return choix;
}
