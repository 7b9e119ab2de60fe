/*
 * Plays a seat by handing each decision to the platform's background port in two halves. The first
 * half runs the search on a shared work object holding the inputs, the generator and the result;
 * the second takes the generator back, writes the analysis and delivers the choice. Between
 * decisions, the event methods record the cards played and the melds announced, which the next
 * card decision passes to the search. The trump choice uses the hand and the variant but not these
 * records.
 */
#include "ai/Maitre_Joueur.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "ai/AI_Joueur.h"
#include "ai/Maitre_ChoixAtout.h"
#include "ai/Maitre_Solveur.h"
#include "platform/Assertion.h"
#include "platform/TableDesTextes.h"
#include "rules/OptionsDePartie.h"
#include "rules/Partie.h"

namespace {

enum IdTexte {
    ID_ECHANTILLONS = 3843,
    ID_VALEUR_CARTE = 3844,
    ID_VOTES = 3845,
    ID_DONNES_PONDEREES = 3846,
    ID_ECHANTILLONS_QUI_VOTENT = 3902,
    ID_CROYANCES = 3903,
    ID_CHOIX_ATOUT = 3904,
    ID_ECART_MOYEN = 3905,
    ID_CHIBRE = 1024,
};

constexpr unsigned BITS_TABLE = 19;

// The searches receive this function as their clock, so their time comes from the platform's port.
std::chrono::steady_clock::time_point horloge() { return Plateforme::courante().maintenant(); }

std::string nombre(double valeur) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", valeur);
    return texte;
}

}  // namespace

// The player and both halves of a task hold this through shared pointers, so the solver and the
// flag still exist when a task outlives the player.
struct Maitre_Joueur::Atelier {
    Maitre_Solveur solveur{BITS_TABLE};
    std::atomic<bool> abandon{false};
};

Maitre_Joueur::Maitre_Joueur(const ContexteJoueur& contexte)
    : JoueurCalculateur(contexte, "Maitre_Joueur"), atelier_(std::make_shared<Atelier>()) {}

// Raises the flag without waiting for the task: the search was given the same flag, and the second
// half checks it before it touches the player.
Maitre_Joueur::~Maitre_Joueur() { atelier_->abandon = true; }

void Maitre_Joueur::choisitAtout(StatusAtout statusAtout, CarteSet cartesEnMain) {
    const Instant debut = maintenant();
    struct Travail {
        Maitre_ChoixAtout choix;
        KnuthRandom aleatoire;
        Maitre_ChoixAtout::Resultat resultat;
    };
    // What the search needs is gathered here, before the task starts, so that the background half
    // never reads the player's fields.
    auto travail = std::make_shared<Travail>(
        Travail{Maitre_ChoixAtout(statusAtout, cartesEnMain, noJoueur_, typeDePartie_), aleatoire_, {}});
    const std::shared_ptr<Atelier> atelier = atelier_;
    Plateforme::courante().enArrierePlan(
        [travail, atelier] {
            travail->resultat = travail->choix.choisit(travail->aleatoire, atelier->solveur, atelier->abandon, horloge);
        },
        [this, travail, atelier, debut] {
            if (atelier->abandon) return;
            // Taken back before the answer is delivered, so that the next decision goes on from
            // where this search left the sequence.
            aleatoire_ = travail->aleatoire;
            montre(travail->resultat);
            remetAtout(travail->resultat.status, debut);
        });
}

void Maitre_Joueur::montre(const Maitre_ChoixAtout::Resultat& resultat) {
    if (resultat.arretDeSecurite) ++arretsDeSecurite_;
    analyse_->videProjections();
    analyse_->ajouteLigne(formate(ID_CHOIX_ATOUT, resultat.echantillons, resultat.travail));
    // Without a sample there is no mean to show, and the divisions below would be by zero.
    if (resultat.echantillons == 0) return;
    // Modes count from 1. The result holds sums over the samples: a sum of 45 over 10 samples is
    // shown as 4.5.
    for (int mode = 1; mode <= typeDePartie_.getNbAtoutsPossibles(); ++mode)
        analyse_->ajouteLigne(formate(ID_ECART_MOYEN, nomAtout(mode), nombre(resultat.ecarts[mode] / resultat.echantillons)));
    if (resultat.chibrePossible)
        analyse_->ajouteLigne(formate(ID_ECART_MOYEN, texte(ID_CHIBRE), nombre(resultat.ecartChibre / resultat.echantillons)));
}

void Maitre_Joueur::choisitCarte(const Partie& partie, int joueurDoitChoisirAtout, CarteSet cartesEnMain) {
    const Instant debut = maintenant();
    struct Travail {
        Maitre_Reflexion reflexion;
        KnuthRandom aleatoire;
        Maitre_Reflexion::Resultat resultat;
    };
    auto travail = std::make_shared<Travail>(Travail{
        Maitre_Reflexion(partie, noJoueur_, cartesEnMain, vu(joueurDoitChoisirAtout), options_.getDepartAtoutPlusHaut()),
        aleatoire_, {}});
    const std::shared_ptr<Atelier> atelier = atelier_;
    Plateforme::courante().enArrierePlan(
        [travail, atelier] {
            travail->resultat = travail->reflexion.reflechit(travail->aleatoire, atelier->solveur, atelier->abandon, horloge);
        },
        [this, travail, atelier, debut] {
            // Set on the program's thread, by the destructor: `this` is gone.
            if (atelier->abandon) return;
            aleatoire_ = travail->aleatoire;
            // The inner call fills in the analysis and returns the card, so the reasoning is
            // already written when the card is delivered.
            remetCarte(montre(travail->reflexion, travail->resultat), debut);
        });
}

const Carte& Maitre_Joueur::montre(const Maitre_Reflexion& reflexion, const Maitre_Reflexion::Resultat& resultat) {
    TW_ASSERT(!reflexion.jouables().empty(), "Maitre_Joueur");
    const CarteSet jouables = reflexion.jouables();
    const Carte& choix = Carte::parTag(static_cast<unsigned>(resultat.choix));
    // A forced card has nothing to explain: the analysis keeps what it showed before.
    if (jouables.size() == 1) return choix;
    if (resultat.arretDeSecurite) ++arretsDeSecurite_;
    analyse_->videProjections();
    // After a vote, each card shows how many samples chose it; otherwise each shows its mean value
    // and how widely it varied.
    if (resultat.parVote) {
        analyse_->ajouteLigne(formate(ID_ECHANTILLONS_QUI_VOTENT, resultat.echantillons));
        for (const Carte& carte : jouables)
            analyse_->ajouteLigne(formate(ID_VOTES, carte.getNom(), resultat.votes[carte.getTag()], resultat.echantillons));
    } else {
        analyse_->ajouteLigne(formate(ID_ECHANTILLONS, resultat.echantillons, resultat.travail));
        const int multiplicateur = reflexion.partie().getMultiplicateur();
        for (const Carte& carte : jouables) {
            const unsigned tag = carte.getTag();
            if (resultat.echantillons == 0) break;
            const double moyenne = resultat.somme[tag] / resultat.echantillons;
            // The deviation comes from the running sums: values 60 and 80 give a mean of 70 and a
            // mean square of 5000, so the root of 5000 - 4900, which is 10. Rounding can bring the
            // difference just below zero, hence the floor before the root.
            const double ecart = std::sqrt(std::max(0.0, resultat.carres[tag] / resultat.echantillons - moyenne * moyenne));
            analyse_->ajouteLigne(formate(ID_VALEUR_CARTE, carte.getNom(), nombre(moyenne * multiplicateur),
                                          nombre(ecart * multiplicateur)));
            // The results are in points before the multiplier, which is applied only for display:
            // with a multiplier of 2, a value of 70 is plotted at 140.
            AnalyseJoueur::Serie& serie = analyse_->ajouteProjection(carte.getNom(), 257 * multiplicateur);
            for (const int valeur : resultat.valeurs[tag]) serie.push_back({double(valeur * multiplicateur), 1.0, ""});
        }
    }
    // Covers both branches above, and keeps the division by the number of samples in the charts
    // from being by zero.
    if (resultat.echantillons == 0) return choix;
    analyse_->ajouteLigne(formate(ID_DONNES_PONDEREES, resultat.donnesDistinctes, resultat.donnesImaginees));
    analyse_->ajouteLigne(texte(ID_CROYANCES));
    montreCroyances(resultat.tenues, resultat.echantillons);
    return choix;
}

void Maitre_Joueur::montreCroyances(const std::array<std::array<int, 36>, 4>& tenues, int echantillons) {
    for (int couleur = Carte::Trefle; couleur <= Carte::Coeur; ++couleur) {
        AnalyseJoueur::GraphiqueCouleur& graphique = analyse_->graphique(couleur);
        for (int siege = 0; siege < 4; ++siege) {
            AnalyseJoueur::Serie& serie = graphique.series[static_cast<unsigned>(siege)];
            // Emptied first, so that the chart is replaced and not extended. A card the seat held
            // in 30 of 120 samples is then drawn at 0.25.
            serie.clear();
            for (int position = Carte::Six; position <= Carte::As; ++position) {
                const unsigned tag = Carte::tagDe(Carte::Couleur(couleur), Carte::Position(position));
                serie.push_back({double(position), double(tenues[siege][tag]) / echantillons, nomPosition(position)});
            }
        }
    }
    analyse_->distributionModifiee();
}

Maitre_CeQuiAEteVu Maitre_Joueur::vu(int joueurDoitChoisirAtout) const {
    return {joueurDoitChoisirAtout, typeDePartie_, annoncees_, cartesJouees_};
}

void Maitre_Joueur::confirmeAnnonces() { confirmeAnnoncesPlusTard(); }

// The order matters: Maitre_Indices replays this list from the first card and ignores it when it
// does not lead to the deal as it stands.
void Maitre_Joueur::carteJouee(const Carte& carte, const Partie&) { cartesJouees_.push_back(static_cast<std::uint8_t>(carte.getTag())); }

void Maitre_Joueur::annonceFaite(int joueurNo, const Annonces& annonces) {
    // A union, so that a second call for the same seat adds to its melds instead of replacing
    // them.
    annoncees_[joueurNo & 3] = annoncees_[joueurNo & 3] | annonces.cartes();
}

void Maitre_Joueur::mainDeJoueur(CarteSet, int) {}

// A new hand starts a new record; cards left from the previous deal would spoil the replay. The
// melds are emptied separately, when a deal is asked for.
void Maitre_Joueur::recoitCartes(CarteSet) { cartesJouees_.clear(); }

void Maitre_Joueur::demandeDistribue(const InfoDemande& demande) {
    // Done before the base class handles the request, so that nothing it sets off meets the melds
    // of the previous deal.
    annoncees_ = {};
    Joueur::demandeDistribue(demande);
}

std::unique_ptr<Joueur> creeJoueurDeRace5(const ContexteJoueur& contexte) {
    if (contexte.options.getNiveau() == OptionsDePartie::NIVEAU_MAITRE) return std::make_unique<Maitre_Joueur>(contexte);
    return creeAIJoueur(contexte);
}
