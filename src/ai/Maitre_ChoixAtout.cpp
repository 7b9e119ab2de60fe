/*
 * Chooses a trump mode, or passes the choice, by adding up estimated point differences over random
 * deals. Each round deals the unseen cards, has the solver estimate every mode on that deal, and
 * adds the results only if all modes were finished. The sums are then compared, first between
 * modes and then with the sum for passing. The solver's node count, the clock and the abandon flag
 * can each end the loop early.
 */
#include "ai/Maitre_ChoixAtout.h"

#include <bit>

#include "ai/AI_ChoixAtout.h"
#include "ai/Maitre_ArretDeSecurite.h"
#include "ai/Maitre_ModeleDeJeu.h"
#include "ai/Maitre_Solveur.h"
#include "rules/KnuthRandom.h"
#include "rules/TypeDePartie.h"

Maitre_ChoixAtout::Maitre_ChoixAtout(StatusAtout status, CarteSet main, int moi, const TypeDePartie& typeDePartie)
    : status_(status), main_(main), moi_(moi & 3), typeDePartie_(typeDePartie) {}

std::array<CarteSet, 4> Maitre_ChoixAtout::tireMains(KnuthRandom& aleatoire) const {
    if (!status_.estChibre) return tireMainsAuHasard(aleatoire);
    // The partner who passed the choice holds a hand that says so: a deal is kept as often as a
    // hand like the one it gives the partner is passed (the model of play's chance of a chibre).
    constexpr int PRECISION = 1 << 30;
    while (true) {
        const std::array<CarteSet, 4> mains = tireMainsAuHasard(aleatoire);
        const double proba = Maitre_ModeleDeJeu::probaChibre(mains[(moi_ + 2) & 3], typeDePartie_);
        // With a probability of 0.25, the draw must fall below a quarter of PRECISION, so about
        // one such deal in four is kept and the others are dealt again.
        if (aleatoire.tire(PRECISION) < proba * PRECISION) return mains;
    }
}

std::array<CarteSet, 4> Maitre_ChoixAtout::tireMainsAuHasard(KnuthRandom& aleatoire) const {
    std::array<std::uint8_t, 36> cartes;
    int n = 0;
    // Each turn takes the lowest set bit as a card tag and then clears it. The hand must hold nine
    // cards for 27 to remain, which the dealing below relies on.
    for (std::uint64_t reste = CarteSet::complet().masque() & ~main_.masque(); reste; reste &= reste - 1)
        cartes[n++] = static_cast<std::uint8_t>(std::countr_zero(reste));
    // A shuffle from the end: each card is swapped with one at or before its place, and i + 1 lets
    // it stay where it is.
    for (int i = n - 1; i > 0; --i) std::swap(cartes[i], cartes[aleatoire.tire(i + 1)]);
    std::array<std::uint64_t, 4> mains{};
    // The other seats follow in order from the next one: for seat 2, cards 0 to 8 go to seat 3, 9
    // to 17 to seat 0 and 18 to 26 to seat 1.
    mains[moi_] = main_.masque();
    // Nine cards to each of the three other seats.
    for (int i = 0; i < n; ++i) mains[(moi_ + 1 + i / 9) & 3] |= std::uint64_t{1} << cartes[i];
    std::array<CarteSet, 4> result;
    for (int siege = 0; siege < 4; ++siege) result[siege] = CarteSet::depuisMasque(mains[siege]);
    return result;
}

Maitre_ChoixAtout::Resultat Maitre_ChoixAtout::choisit(KnuthRandom& aleatoire, Maitre_Solveur& solveur,
                                                       const std::atomic<bool>& abandon, Horloge horloge) const {
    Resultat resultat;
    resultat.chibrePossible = !status_.estChibre;
    // The seat that had the choice first leads the first trick, whoever makes trump.
    const int premier = status_.estChibre ? (moi_ + 2) & 3 : moi_;
    const int nbModes = typeDePartie_.getNbAtoutsPossibles();
    const auto debut = horloge();
    // Building this resets the solver's counter, so the work reported at the end is that of this
    // decision alone.
    const Maitre_ArretDeSecurite arret(solveur, TRAVAIL_MAX, abandon, horloge, debut,
                                       std::chrono::milliseconds(ARRET_DE_SECURITE_MS));
    StatusAtout chibre;
    chibre.estChibre = true;
    while (resultat.echantillons < ECHANTILLONS_MAX && !solveur.interrompu()) {
        const std::array<CarteSet, 4> mains = tireMains(aleatoire);
        // Indexed by the mode's value, starting at 1, so the variant may have at most 7 modes.
        std::array<double, 8> ecarts{};
        for (int mode = 1; mode <= nbModes && !solveur.interrompu(); ++mode) {
            const Atout atout = static_cast<Atout>(mode);
            const auto position = Maitre_PositionOuverte::depart(atout, mains, premier);
            const int total = Maitre_Solveur::pointsRestants(position);
            const int equipe0 = solveur.valeurEstimee(position, PLIS_ESTIMES);
            // The estimate is for seats 0 and 2; an odd seat takes the rest of the total.
            const int pourMoi = moi_ % 2 == 0 ? equipe0 : total - equipe0;
            const int handicap = atout == Atout::ZigZag ? HANDICAP_ZIGZAG : 0;
            // Our points less theirs: 100 out of 157 gives 43. A handicap of 60 turns that into
            // -17, and a multiplier of 3 makes it -51.
            ecarts[mode] = double(2 * pourMoi - total - handicap) * typeDePartie_.getMultiplicateur(atout);
        }
        // A deal not weighed for every mode would favour some of them: it is left out.
        if (solveur.interrompu()) break;
        for (int mode = 1; mode <= nbModes; ++mode) resultat.ecarts[mode] += ecarts[mode];
        // Passing does not change who leads, so the value already found for the mode the partner
        // would pick serves here without another search.
        if (resultat.chibrePossible)
            resultat.ecartChibre += ecarts[valeur(AI_ChoixAtout::choisit(chibre, mains[(moi_ + 2) & 3], typeDePartie_).atout)];
        ++resultat.echantillons;
    }
    resultat.travail = solveur.noeuds();
    resultat.arretDeSecurite = arret.horsDelai();
    if (resultat.echantillons == 0 || abandon.load(std::memory_order_relaxed)) {
        resultat.status = AI_ChoixAtout::choisit(status_, main_, typeDePartie_);
        return resultat;
    }
    StatusAtout& status = resultat.status;
    status = status_;
    // The sums cover the same deals and compare directly. With nothing chosen yet, mode 1 is taken
    // even if its sum is negative; on a tie the earlier mode stays.
    for (int mode = 1; mode <= nbModes; ++mode)
        if (!status.estChoisi || resultat.ecarts[mode] > resultat.ecarts[valeur(status.atout)]) {
            status.atout = static_cast<Atout>(mode);
            status.estChoisi = true;
        }
    // Passing must be strictly better than the best mode. It then clears the mode picked above,
    // leaving the choice to the partner.
    if (resultat.chibrePossible && resultat.ecartChibre > resultat.ecarts[valeur(status.atout)]) {
        status.estChibre = true;
        status.estChoisi = false;
        status.atout = Atout::Invalide;
    }
    status.multiplicateur = typeDePartie_.getMultiplicateur(status.atout);
    return resultat;
}
