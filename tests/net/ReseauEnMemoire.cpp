/*
 * Carries bytes between links of one process, with a timer of the platform in place of sockets.
 * envoie hands a receipt to transporte, which draws its faults, and expedie queues what remains
 * through planifie; livreLesEcheances then runs whatever is due. Connections, closings and errors
 * use the same queue, so observers hear of them only from the timer. Shared vivant_ flags let a
 * queued action notice that its link is gone.
 */
#include "net/ReseauEnMemoire.h"

#include <algorithm>

#include "platform/Exception.h"

ReseauEnMemoire::~ReseauEnMemoire() { *vivant_ = false; }

std::unique_ptr<LienSortant> ReseauEnMemoire::nouveauLien() { return std::make_unique<LienEnMemoire>(*this); }

std::unique_ptr<Ecoute> ReseauEnMemoire::nouvelleEcoute() { return std::make_unique<EcouteEnMemoire>(*this); }

void ReseauEnMemoire::coupe() {
    for (LienEnMemoire* lien : liens_) {
        if (!lien->ouvert_) continue;
        lien->pair_ = nullptr;
        lien->signaleFermeture();
    }
}

void ReseauEnMemoire::echoue(const std::string& message) {
    for (LienEnMemoire* lien : liens_) {
        if (!lien->ouvert_) continue;
        lien->pair_ = nullptr;
        lien->signaleErreur(message);
    }
}

std::int64_t ReseauEnMemoire::maintenant() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Plateforme::courante().maintenant().time_since_epoch())
        .count();
}

void ReseauEnMemoire::planifie(std::function<void()> action, int delaiMs) {
    const Livraison livraison{maintenant() + delaiMs, ordre_++, std::move(action)};
    // Equal due times keep the order of planning. At time 100, a delay of 30 and then one of 5
    // give 130 and 105: the second goes in front and the timer is restarted for 5 ms.
    const auto place = std::upper_bound(enRoute_.begin(), enRoute_.end(), livraison, [](const auto& a, const auto& b) {
        return a.echeance < b.echeance || (a.echeance == b.echeance && a.ordre < b.ordre);
    });
    enRoute_.insert(place, livraison);
    if (!minuterie_) minuterie_ = Plateforme::courante().creeMinuterie([this] { livreLesEcheances(); });
    minuterie_->demarre(static_cast<int>(std::max<std::int64_t>(enRoute_.front().echeance - maintenant(), 0)), false);
}

void ReseauEnMemoire::livreLesEcheances() {
    // An action may destroy the network; this copy of the flag outlives it and ends the loop
    // before any member is touched.
    auto vivant = vivant_;
    while (!enRoute_.empty() && enRoute_.front().echeance <= maintenant()) {
        // Taken off the queue before it runs, since the action may plan deliveries of its own.
        const auto action = std::move(enRoute_.front().action);
        enRoute_.pop_front();
        ++livraisons;
        action();
        if (!*vivant) return;
    }
    if (!enRoute_.empty())
        minuterie_->demarre(static_cast<int>(std::max<std::int64_t>(enRoute_.front().echeance - maintenant(), 0)), false);
}

void ReseauEnMemoire::transporte(LienEnMemoire& destination, const std::string& octets) {
    if (espion) espion(octets);
    std::uniform_real_distribution<double> tirage(0.0, 1.0);
    if (tirage(aleatoire_) < defauts.perte) return;
    const int copies = tirage(aleatoire_) < defauts.duplication ? 2 : 1;
    for (int copie = 0; copie < copies; ++copie) {
        // A link holds back one receipt at a time, until one with other bytes is sent to it; a
        // second copy of the same receipt does not release it.
        if (!destination.retenu_ && tirage(aleatoire_) < defauts.desordre) {
            destination.retenu_ = octets;
            continue;
        }
        const int nbMorceaux =
            std::min<int>(std::uniform_int_distribution<int>(1, std::max(defauts.morceaux, 1))(aleatoire_),
                          static_cast<int>(octets.size()));
        std::size_t debut = 0;
        for (int morceau = 0; morceau < nbMorceaux; ++morceau) {
            // The last piece takes the remainder: 10 bytes in 3 pieces travel as 3, 3 and 4.
            const std::size_t fin = morceau + 1 == nbMorceaux ? octets.size() : debut + octets.size() / nbMorceaux;
            expedie(destination, octets.substr(debut, fin - debut), defauts.delaiMs);
            debut = fin;
        }
        if (destination.retenu_ && *destination.retenu_ != octets) {
            expedie(destination, *destination.retenu_, defauts.delaiMs);
            destination.retenu_.reset();
        }
    }
}

void ReseauEnMemoire::expedie(LienEnMemoire& destination, const std::string& octets, int delaiMs) {
    LienEnMemoire* cible = &destination;
    planifie(
        [cible, vivant = cible->vivant_, octets] {
            if (*vivant && cible->ouvert_ && cible->observateur()) cible->observateur()->recoit(*cible, octets);
        },
        delaiMs);
}

ReseauEnMemoire::LienEnMemoire::LienEnMemoire(ReseauEnMemoire& reseau) : reseau_(reseau) {
    reseau_.liens_.push_back(this);
}

// Closes first so that the peer is told, then voids the deliveries still queued. This uses the
// network, which must outlive its links.
ReseauEnMemoire::LienEnMemoire::~LienEnMemoire() {
    ferme();
    *vivant_ = false;
    reseau_.liens_.erase(std::find(reseau_.liens_.begin(), reseau_.liens_.end(), this));
}

void ReseauEnMemoire::LienEnMemoire::envoie(const std::string& octets) {
    if (ouvert_ && pair_) reseau_.transporte(*pair_, octets);
}

void ReseauEnMemoire::LienEnMemoire::ferme() {
    if (!ouvert_) return;
    ouvert_ = false;
    // Both ends forget each other at once, so neither sends to the other again, but the peer
    // counts as open until the notice reaches it.
    LienEnMemoire* pair = pair_;
    pair_ = nullptr;
    if (!pair) return;
    pair->pair_ = nullptr;
    pair->signaleFermeture();
}

void ReseauEnMemoire::LienEnMemoire::signaleFermeture() {
    reseau_.planifie(
        [this, vivant = vivant_] {
            // Checked on arrival: a link that closed itself meanwhile, or already had a notice, is
            // told nothing.
            if (!*vivant || !ouvert_) return;
            ouvert_ = false;
            if (observateur()) observateur()->lienFerme(*this);
        },
        reseau_.defauts.delaiMs);
}

void ReseauEnMemoire::LienEnMemoire::signaleErreur(const std::string& message) {
    reseau_.planifie(
        [this, vivant = vivant_, message] {
            if (!*vivant || !ouvert_) return;
            ouvert_ = false;
            if (observateur()) observateur()->erreurDeLien(*this, message);
        },
        reseau_.defauts.delaiMs);
}

// The address is ignored; the port alone finds the listener.
void ReseauEnMemoire::LienEnMemoire::connecte(const std::string&, std::uint16_t port) {
    const auto ecoute = reseau_.ecoutes_.find(port);
    if (ecoute == reseau_.ecoutes_.end()) {
        reseau_.planifie(
            [this, vivant = vivant_] {
                if (*vivant && observateur_) observateur_->erreurDeLien(*this, "Connection refused");
            },
            1);
        return;
    }
    auto accepte = std::make_unique<LienEnMemoire>(reseau_);
    accepte->pair_ = this;
    accepte->ouvert_ = true;
    pair_ = accepte.get();
    ouvert_ = true;
    EcouteEnMemoire* cote = ecoute->second;
    auto* lienAccepte = accepte.release();
    reseau_.planifie(
        [this, vivant = vivant_, cote, lienAccepte] {
            // A std::function must be copyable, so the accepted end travels as a raw pointer and
            // is owned again here. If listening has stopped, it is destroyed when this action
            // ends, and the connecting side hears of a closing after lienEtabli.
            std::unique_ptr<Lien> lien(lienAccepte);
            if (cote->estOuverte() && cote->observateur()) cote->observateur()->nouveauLien(std::move(lien));
            if (*vivant && ouvert_ && observateur_) observateur_->lienEtabli(*this);
        },
        reseau_.defauts.delaiMs);
}

void ReseauEnMemoire::EcouteEnMemoire::ouvre(std::uint16_t port) {
    if (port != 0 && reseau_.ecoutes_.count(port)) throw Exception("Address already in use");
    // Port 0 takes the next number of a counter: the first such listener gets 40000, the next
    // 40001.
    port_ = port != 0 ? port : reseau_.prochainPort_++;
    reseau_.ecoutes_[port_] = this;
}

void ReseauEnMemoire::EcouteEnMemoire::ferme() {
    // Port 0 marks a closed listener, so closing twice changes nothing.
    if (port_ == 0) return;
    reseau_.ecoutes_.erase(port_);
    port_ = 0;
}
