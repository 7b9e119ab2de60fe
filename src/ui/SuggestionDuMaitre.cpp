/*
 * Follows the user's turn through suit, hands the situation to a background job and announces the
 * answer by changement. Each job is given its own abandon flag, so a new moment, oublie or the
 * destructor can disown it without touching the job that comes next.
 */
#include "ui/SuggestionDuMaitre.h"

#include "ai/Maitre_Conseil.h"
#include "ui/TravailDeFond.h"

SuggestionDuMaitre::SuggestionDuMaitre(QObject* parent)
    : QObject(parent), abandon_(std::make_shared<std::atomic<bool>>(false)) {}

SuggestionDuMaitre::~SuggestionDuMaitre() { abandon_->store(true); }

void SuggestionDuMaitre::setActive(bool active) {
    active_ = active;
    if (!active) oublie();
}

void SuggestionDuMaitre::abandonne() {
    abandon_->store(true);
    // A new flag rather than the old one lowered: lowering it could bring the disowned job back to
    // life.
    abandon_ = std::make_shared<std::atomic<bool>>(false);
}

void SuggestionDuMaitre::oublie() {
    abandonne();
    const bool change = etat_ != Etat::Aucune;
    etat_ = Etat::Aucune;
    situation_.reset();
    carte_ = nullptr;
    atout_.reset();
    if (change) emit changement();
}

void SuggestionDuMaitre::suit(const std::optional<Situation>& situation) {
    if (!active_ || !situation) return oublie();
    // The same key is the same moment, so the work or answer already there is kept.
    if (situation_ && situation_->cle == situation->cle) return;
    abandonne();
    situation_ = situation;
    etat_ = Etat::EnCours;
    carte_ = nullptr;
    atout_.reset();
    struct Conseil {
        const Carte* carte = nullptr;
        std::optional<StatusAtout> atout;
    };
    // The job captures a copy of the situation, since situation_ may be replaced while it runs.
    lanceTravailDeFond<Conseil>(
        abandon_,
        [situation = *situation](const std::atomic<bool>& abandon) {
            Maitre_Conseil maitre(situation.departAtoutPlusHaut);
            if (situation.partie) return Conseil{maitre.carte(*situation.partie, situation.main, situation.vu, abandon), {}};
            return Conseil{nullptr, maitre.atout(situation.demandeAtout, situation.main, situation.siege,
                                                 situation.vu.typeDePartie, abandon)};
        },
        [this](const Conseil& conseil) {
            // An empty answer changes nothing: the state stays EnCours.
            if (!conseil.carte && !conseil.atout) return;
            etat_ = Etat::Connue;
            carte_ = conseil.carte;
            atout_ = conseil.atout;
            emit changement();
        });
    emit changement();
}
