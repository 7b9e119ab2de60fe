/*
 * Runs a game as a loop around etatJeu_. commencePartie empties the table and prepares the event
 * list, then demandeProchaineAction advances the state and asks whoever must act. The answer is an
 * event: traiteEvenement checks it against the state, tells the player concerned and passes it to
 * the handler that changes the table. Events of a file take the same path in replay mode, which
 * leaves out the continuous saving and the pumping of window messages. With a server or client
 * present, transmetEvenement passes events on to the network.
 */
#include "table/Table.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Assertion.h"
#include "platform/TableDesTextes.h"
#include "platform/Windows1252.h"
#include "players/FabriqueDeJoueurs.h"
#include "players/Joueur.h"
#include "rules/TypeDePartie.h"
#include "events/Statistiques.h"
#include "rules/Siege.h"

namespace {

// Texts of the string table used here.
enum IdTexte {
    ID_VISIONNAGE = 3332,
    ID_ATTEND_INSCRIPTION = 3333,
    ID_DOIT_JOUER = 3334,
    ID_LA_PLUS_HAUTE_PREND = 3335,
    ID_LA_PLUS_BASSE_PREND = 3336,
    ID_DOIT_CONFIRMER_RAMASSER = 3337,
    ID_DOIT_CONFIRMER_DISTRIBUER = 3338,
    ID_DOIT_CHOISIR_ATOUT = 3339,
    ID_A_CHIBRE = 3340,
    ID_DOIT_CONFIRMER_ANNONCES = 3345,
    ID_RESEAU_PAS_DISPONIBLE = 3604,
    ID_PARTIE_NON_OUVERTE = 3622,
    ID_PARTIE_RESEAU_EN_COURS = 3328,
    ID_TITRE_AVERTISSEMENT = 3329,
    ID_REPRISE_IMPOSSIBLE = 3983,
    ID_TITRE_ERREUR = 3809,
};


// Clears a flag when the scope ends, also by an exception.
class MakeBoolFalseOnDestroy {
public:
    // The guard keeps a reference, so the flag must outlive it. Copying is forbidden because the
    // copy's end would clear the flag too early.
    explicit MakeBoolFalseOnDestroy(bool& drapeau) : drapeau_(drapeau) {}
    ~MakeBoolFalseOnDestroy() { drapeau_ = false; }
    MakeBoolFalseOnDestroy(const MakeBoolFalseOnDestroy&) = delete;
    MakeBoolFalseOnDestroy& operator=(const MakeBoolFalseOnDestroy&) = delete;

private:
    bool& drapeau_;
};

}  // namespace

Table::Table(Statistiques& statistiques, const FenetreDeJeu* fenetre)
    : fenetre_(fenetre), statistiques_(statistiques), listeDesEvenements_(*this) {
    // Both timers capture this, which is why the destructor stops them before it empties the
    // table.
    timerNouvellePartie_ = Plateforme::courante().creeMinuterie([this] { offreNouvellePartie(); });
    timerRepriseEnEchec_ = Plateforme::courante().creeMinuterie([this] {
        timerRepriseEnEchec_->arrete();
        Plateforme::courante().information(repriseEnEchec_, texte(ID_TITRE_ERREUR));
    });
}

Table::~Table() {
    timerNouvellePartie_->arrete();
    timerRepriseEnEchec_->arrete();
    videTable();
}

// Brings the table back to Depart, but leaves the options, the event list, the file name and the
// network objects alone. commencePartie clears or reuses those according to its mode;
// RejoueMemesJoueurs needs the old list for its players.
void Table::videTable() {
    for (auto& joueur : joueur_) joueur.reset();
    labelsHistorique_.fill("");
    partie_.reset();
    panelsRamassees_[0].vide();
    panelsRamassees_[1].vide();
    tasCentral_.vide();
    totalEquipe_ = {};
    pointsAnnoncesEquipe_ = {};
    joueurDoitChoisirAtout_ = -10;
    etatJeu_ = EvenementDeJeu::Depart;
    donneTerminee_ = false;
    repriseApresChargement_ = false;
    finJoueeIci_ = false;
    statistiquesCorrompuesDites_ = false;
    signaleChangement();
}

// The meaning of texte depends on the mode and connection: the file to load, the name of a new
// game, or what a client connects to. An Exception thrown in the try block is shown to the user
// and leaves the table empty in Depart, so callers learn of a failure from etatJeu() and not from
// an exception.
void Table::commencePartie(ModeDemarrage mode, OptionsDePartie::Connection connection, const std::string& texte) {
    ++partiesCommencees_;
    // The game this one replaces is given up: only the game being resumed keeps its file.
    if (mode != ChargeFichier || texte != fichierDeReprise_) oublieLaReprise();
    try {
        videTable();
        TW_ASSERT(etatJeu_ == EvenementDeJeu::Depart, "Table");
        if (connection == OptionsDePartie::ServeurTCP || connection == OptionsDePartie::ServeurDirectPlay)
            knuthRandom_.resemeHorloge();
        switch (mode) {
            case ChargeFichier:
                // charge applies the file's events before demandeProchaineAction runs below, so
                // the state must already be the one that accepts the registration of the game
                // type. The other modes leave Depart through that call.
                etatJeu_ = EvenementDeJeu::InscriptionTypeDePartie;
                nomFichier_ = texte;
                listeDesEvenements_.vide();
                // The parameter hides the string table function of the same name, hence the
                // leading colons.
                labelEtat_ = ::texte(ID_VISIONNAGE);
                signaleChangement();
                listeDesEvenements_.charge(texte);
                labelEtat_.clear();
                partieModifiee_ = false;
                // Set only after charge: the first call of demandeSelonEtat consumes the flag, and
                // a request made during the replay would use it up.
                repriseApresChargement_ = true;
                break;
            case RejoueMemesJoueurs:
                listeDesEvenements_.recommenceAvecMemesJoueurs();
                break;
            case NouvellePartie:
            case NouvellePartieClient:
                nomFichier_ = texte;
                listeDesEvenements_.vide();
                break;
        }
        // The transport comes before the first request, because demandeSelonEtat looks at server_
        // and client_ to decide who registers the game.
        creeTransport(connection, texte);
        demandeProchaineAction(ModeRejeu::Normal);
    } catch (const Exception& erreur) {
        // What went wrong in the user's words, for a file with its name first; never the bare
        // name of an error class.
        Plateforme::courante().erreur(mode == ChargeFichier ? formate(ID_PARTIE_NON_OUVERTE, nomDeFichierEnTexte(texte)) + "\n" + erreur.what() : erreur.what());
        labelEtat_.clear();
        videTable();
        listeDesEvenements_.vide();
    }
}

// An empty factory means that this kind of network is not available; the exception is reported by
// commencePartie. Local and Inchangee create nothing, so a following game with Inchangee keeps the
// connection it has.
void Table::creeTransport(OptionsDePartie::Connection connection, const std::string& texte) {
    const auto creeClient = [&](const FabriqueDeTransports::Client& fabrique) {
        TW_ASSERT(client_ == NULL, "Table");
        if (!fabrique) throw Exception(::texte(ID_RESEAU_PAS_DISPONIBLE));
        client_ = fabrique(listeDesEvenements_);
        client_->connecte(texte);
    };
    const auto creeServeur = [&](const FabriqueDeTransports::Serveur& fabrique) {
        TW_ASSERT(server_ == NULL, "Table");
        if (!fabrique) throw Exception(::texte(ID_RESEAU_PAS_DISPONIBLE));
        server_ = fabrique(listeDesEvenements_, optionsDePartie_);
    };
    switch (connection) {
        case OptionsDePartie::ClientTCP: creeClient(transports_.client); return;
        case OptionsDePartie::ServeurTCP: creeServeur(transports_.serveur); return;
        case OptionsDePartie::ClientDirectPlay: creeClient(transports_.clientSession); return;
        case OptionsDePartie::ServeurDirectPlay: creeServeur(transports_.serveurSession); return;
        default: return;
    }
}

// The player is not created here: the registration goes through the event list, and
// traiteInscriptionJoueur creates the player when the event is applied. numero is the state that
// awaits it, InscriptionJoueur_0 plus the seat; verifieEvenementAttendu refuses another.
void Table::inscritJoueur(const OptionsDuJoueur& options, int numero) {
    listeDesEvenements_.ajoute(
        EvenementDeJeu(TypeEvenement::InscriptionJoueur, options.save(), EvenementDeJeu::Table, numero));
}

// The order matters: the check comes first, then the player concerned is told, then the table's
// handler runs. The check has made sure that the seat is occupied, so the result of getJoueur is
// used without a test.
void Table::traiteEvenement(const EvenementDeJeu& evenement, const std::string& description, ModeRejeu mode) {
    afficheMessage(description, mode);
    // Tested after afficheMessage, which may process window messages and so let the window be
    // closed in the meantime. The event is then dropped.
    if (!fenetreVisible()) return;
    verifieEvenementAttendu(evenement);
    const int numero = evenement.getNoEvenement();
    const std::string& donnees = evenement.getDonnees();
    switch (evenement.getType()) {
        case TypeEvenement::RamasseTas:
            getJoueur(evenement.getIntervenant())->tasRamasse(numero);
            traiteRamasseTas(mode);
            return;
        case TypeEvenement::AjouteCarte: {
            // A parameter that names no card was refused by the check, so the pointer can be
            // dereferenced.
            const Carte* carte = EvenementDeJeu::carteDuParametre(donnees);
            getJoueur(evenement.getIntervenant())->cartePosee(*carte, numero);
            traiteCarte(carte, evenement.getNoJoueur());
            return;
        }
        case TypeEvenement::Distribue:
            // A choice of trump is only accepted while partie_ is empty, so the confirmations of
            // the deal clear it.
            partie_.reset();
            getJoueur(evenement.getIntervenant())->distributionConfirmee(numero);
            traiteDistribue();
            return;
        case TypeEvenement::ChoisitAtout: {
            StatusAtout status;
            status.load(donnees);
            getJoueur(evenement.getIntervenant())->choixAtoutFait(status, numero);
            traiteChoixAtout(status, evenement.getNoJoueur());
            return;
        }
        case TypeEvenement::Annonce: {
            const Annonces annonces(donnees);
            getJoueur(evenement.getIntervenant())->annoncesFaites(annonces, numero);
            traiteAnnonce(annonces, evenement.getNoJoueur());
            return;
        }
        case TypeEvenement::ConfirmationAnnonce:
            getJoueur(evenement.getIntervenant())->annoncesConfirmees(numero);
            traiteConfirmationAnnonce();
            return;
        case TypeEvenement::FinDePartie:
            getJoueur(evenement.getIntervenant())->finDePartieConfirmee(numero);
            traiteFinDePartie();
            return;
        case TypeEvenement::EnregistrementSettingsPartie:
            traiteSettings(donnees, mode);
            return;
        case TypeEvenement::InscriptionJoueur:
            traiteInscriptionJoueur(donnees);
            return;
        case TypeEvenement::InscriptionTypeDePartie:
            traiteInscriptionTypeDePartie(donnees);
            return;
        case TypeEvenement::Message: {
            // A message can arrive before all the seats are filled: the sender's name may then be
            // empty, and empty seats are skipped.
            const std::string ligne = nomDuJoueur(evenement.getNoJoueur()) + "->" + donnees;
            for (auto& joueur : joueur_)
                if (joueur) joueur->afficheMessage(ligne);
            return;
        }
        default:
            throw Exception(TEXTE_EVENEMENT_INVALIDE);
    }
}

// The options are loaded into a local first, so a record that fails to load leaves the current
// ones in place.
void Table::traiteInscriptionTypeDePartie(const std::string& donnees) {
    TW_ASSERT(etatJeu_ == EvenementDeJeu::InscriptionTypeDePartie, "Table");
    OptionsDePartie options;
    options.load(donnees);
    optionsDePartie_ = options;
    estConcours_ = optionsDePartie_.getTypePartie() == OptionsDePartie::Concours;
    // Kept for the competition: after the first half passeAEtatSuivant loads this state again, so
    // the same deals come back for the exchanged hands.
    etatRandomInitial_ = knuthRandom_.save();
    if (estConcours_) {
        compteurDonnes_ = 0;
        distributionInversee_ = false;
        pointsPourGagner_ = PanelDeCartesRamassees::SCORE_MAXI_CONCOURS;
    } else {
        pointsPourGagner_ = optionsDePartie_.getTypeDePartie().getScoreMaxi();
    }
}

void Table::traiteInscriptionJoueur(const std::string& donnees) {
    TW_ASSERT(etatJeu_ == EvenementDeJeu::InscriptionJoueur_0 || etatJeu_ == EvenementDeJeu::InscriptionJoueur_1 ||
                  etatJeu_ == EvenementDeJeu::InscriptionJoueur_2 || etatJeu_ == EvenementDeJeu::InscriptionJoueur_3,
              "Table");
    // The seat follows from the state, not from the event's data: InscriptionJoueur_2 creates the
    // player of seat 2.
    const int joueurNo = etatJeu_ - EvenementDeJeu::InscriptionJoueur_0;
    TW_ASSERT(joueur_[joueurNo] == NULL, "Table");
    OptionsDuJoueur optionsJoueur;
    optionsJoueur.load(donnees);
    // The context carries the variant, so the game type must be registered before the players. The
    // boolean after it tells whether the game is played over a network.
    const ContexteJoueur contexte{jeu_,  knuthRandom_, optionsJoueur, listeDesEvenements_,
                                  joueurNo, optionsDePartie_.getTypeDePartie(), server_ || client_, montreTout_,
                                  *this, tasCentral_};
    joueur_[joueurNo] = creeJoueur(contexte);
}

// A client sends only what arises on its side, from the table or a local player; sending the rest
// would return the host's events to it. The server passes on every event and tells whether it
// arose locally.
void Table::transmetEvenement(const EvenementDeJeu& evenement) {
    if (!server_ && !client_) return;
    const bool local = evenement.getIntervenant() == EvenementDeJeu::Table ||
                       (joueur_[evenement.getNoJoueur()] && joueur_[evenement.getNoJoueur()]->estLocal());
    if (server_)
        server_->envoie(evenement.save(), local);
    else if (local)
        client_->envoie(evenement.save());
}

// Advances by one state and makes the request that belongs to it. The semaphore covers the advance
// but not the request, which can lead to new events; etat is therefore a copy, unaffected if
// etatJeu_ moves on meanwhile.
void Table::demandeProchaineAction(ModeRejeu mode) {
    if (!fenetreVisible()) return;
    int etat = 0;
    {
        VerrouSemaphore verrou(semaphore_);
        passeAEtatSuivant(mode);
        etat = etatJeu_;
        demandeEnCours_ = true;
    }
    MakeBoolFalseOnDestroy finDeDemande(demandeEnCours_);
    const InfoDemande demande(etat, mode);
    // Before the fourth confirmation of the deal there is no play to lose. Network games and
    // replays leave the flag as it is.
    if (!estRejeu(mode) && !server_ && !client_) partieModifiee_ = etat > EvenementDeJeu::AttendDistribue4;
    // Saved before the player is asked, so the file is up to date if the program ends while
    // waiting for the answer.
    if (!estRejeu(mode)) sauvegardeEnContinu(etat);
    demandeSelonEtat(etat, demande);
    // The normal path clears the flag under the semaphore; finDeDemande covers an exception from
    // the request.
    VerrouSemaphore verrou(semaphore_);
    demandeEnCours_ = false;
}

// Describes a round in which the four seats confirm in turn, seat s in state premierEtat + s. The
// member pointer lets demandeTour serve the deal, the melds and the tricks alike.
struct Table::TourDeConfirmations {
    int premierEtat;
    int texteAttente;  // "<name> must confirm ..."
    void (Joueur::*demande)(const InfoDemande&);
};

std::optional<Table::TourDeConfirmations> Table::tourDeConfirmations(int etat) {
    if (etat >= EvenementDeJeu::AttendDistribue1 && etat <= EvenementDeJeu::AttendDistribue4)
        return TourDeConfirmations{EvenementDeJeu::AttendDistribue1, ID_DOIT_CONFIRMER_DISTRIBUER,
                                   &Joueur::demandeDistribue};
    if (etat >= EvenementDeJeu::AttendConfirmationAnnonces1 && etat <= EvenementDeJeu::AttendConfirmationAnnonces4)
        return TourDeConfirmations{EvenementDeJeu::AttendConfirmationAnnonces1, ID_DOIT_CONFIRMER_ANNONCES,
                                   &Joueur::demandeConfirmationAnnonces};
    // Each trick has its own four states, so the first is computed: in the state of seat 2 it is
    // etat - 2.
    if (EvenementDeJeu::estEtatRamasseTas(etat))
        return TourDeConfirmations{etat - EvenementDeJeu::siegeDuRamasseTas(etat), ID_DOIT_CONFIRMER_RAMASSER,
                                   &Joueur::demandeRamasseTas};
    return std::nullopt;
}

// Asks all the remaining seats at once, each with the number of its own state and not the current
// one. If depuis is premierEtat + 2, seats 2 and 3 are asked.
void Table::demandeTour(const TourDeConfirmations& tour, int depuis, const InfoDemande& demande) {
    for (int siege = depuis - tour.premierEtat; siege < 4; ++siege) {
        afficheMessage(formate(tour.texteAttente, nomDuJoueur(siege)), demande.mode());
        (joueur_[siege].get()->*tour.demande)(InfoDemande(tour.premierEtat + siege, demande.mode()));
    }
}

void Table::demandeSelonEtat(int etat, const InfoDemande& demande) {
    const bool rejeu = demande.estRejeu();
    const auto montre = [&](const std::string& texte) { afficheMessage(texte, demande.mode()); };
    // Read and cleared in one step, so only the first request after a load counts as a resumption.
    const bool reprise = std::exchange(repriseApresChargement_, false);
    if (const auto tour = tourDeConfirmations(etat)) {
        // The first state of a round has already asked all four seats, so the next three ask
        // nothing. After a load those requests no longer exist: if the file holds two
        // confirmations, the round starts again at seat 2.
        if (etat == tour->premierEtat || reprise) demandeTour(*tour, etat, demande);
        return;
    }
    if (etat == EvenementDeJeu::InscriptionTypeDePartie) {
        // In a replay the registration comes from the file, and for a client from the host; adding
        // one here would double it. The settings below follow the same rule.
        if (rejeu || client_) return;
        // The composition of the teams adds the four registrations, which wait for the options.
        if (server_ && server_->demarre() != 1) {
            // No registration is added in this case, so the table stays in this state without a
            // pending request.
            server_.reset();
            return;
        }
        listeDesEvenements_.ajoute(EvenementDeJeu(TypeEvenement::InscriptionTypeDePartie, optionsDePartie_.save(),
                                                      EvenementDeJeu::Table, EvenementDeJeu::InscriptionTypeDePartie));
    } else if (etat >= EvenementDeJeu::InscriptionJoueur_0 && etat <= EvenementDeJeu::InscriptionJoueur_3) {
        // The seat has no player yet, so the message gives its number instead of a name.
        montre(formate(ID_ATTEND_INSCRIPTION, etat - EvenementDeJeu::InscriptionJoueur_0));
    } else if (etat == EvenementDeJeu::AttendEnregistrementSettings) {
        // The current values go out as an event and come back through traiteSettings, which puts
        // them in the record from which a replay or a client takes the deal.
        if (!rejeu && !client_)
            listeDesEvenements_.ajoute(EvenementDeJeu(TypeEvenement::EnregistrementSettingsPartie, settings().save(),
                                                      EvenementDeJeu::Table, EvenementDeJeu::AttendEnregistrementSettings));
    } else if (etat == EvenementDeJeu::AttendAtout) {
        montre(formate(ID_DOIT_CHOISIR_ATOUT, nomDuJoueur(joueurDoitChoisirAtout_)));
        // The empty status means neither chosen nor passed. The index is a valid seat by now:
        // finDistribution has turned it to this deal's player.
        joueur_[joueurDoitChoisirAtout_]->demandeChoixAtout(StatusAtout(), demande);
    } else if (etat == EvenementDeJeu::AttendAtoutChibre) {
        const int partenaire = siege::partenaire(joueurDoitChoisirAtout_);
        montre(formate(ID_A_CHIBRE, nomDuJoueur(joueurDoitChoisirAtout_), nomDuJoueur(partenaire)));
        StatusAtout chibre;
        chibre.estChibre = true;
        // Only the partner is asked, with chibre already set in the status on which the answer is
        // based.
        joueur_[partenaire]->demandeChoixAtout(chibre, demande);
    } else if (etat >= EvenementDeJeu::AttendAnnonce1 && etat <= EvenementDeJeu::AttendAnnonce4) {
        joueur_[prochainJoueur()]->demandeAnnonce(demande);
    } else if (EvenementDeJeu::estEtatCarte(etat)) {
        const int joueur = prochainJoueur();
        montre(formate(ID_DOIT_JOUER, nomDuJoueur(joueur)));
        const Atout atout = partie_->atout();
        // Written again for each card; a mode other than these two clears the label.
        tasCentral_.setLabelAtout(atout == Atout::HautEnBas   ? texte(ID_LA_PLUS_HAUTE_PREND)
                                  : atout == Atout::BasEnHaut ? texte(ID_LA_PLUS_BASSE_PREND)
                                                              : std::string());
        joueur_[joueur]->demandeCarte(*partie_, joueurDoitChoisirAtout_, demande);
    } else if (etat == EvenementDeJeu::AttendFinDePartie1) {
        // Asks all four players at once, so AttendFinDePartie2 to 4 pass through this chain
        // without a request.
        demandeFinDePartie(demande);
    } else if (etat == EvenementDeJeu::Vide_Avant_Fin || etat > EvenementDeJeu::AttendFinDePartie4) {
        // Vide_Avant_Fin is only a stepping stone: traiteRamasseTas sets it and the next advance
        // leaves it, so it must not be reached here.
        throw Exception("Erreur interne: La boucle \xE0 \xE9v\xE8nements ne traite pas tous les cas");
    }
}

// Melds start from the player whose turn it was to choose trump, even when the partner chose after
// a chibre: AttendAnnonce3 is that seat shifted by 2. For the cards, partie_ knows who is next.
int Table::prochainJoueur() const {
    TW_ASSERT(partie_.has_value(), "Table");
    TW_ASSERT(etatJeu_ >= EvenementDeJeu::AttendAnnonce1, "Table");
    TW_ASSERT(etatJeu_ < EvenementDeJeu::Tour9_AttendRamasseTas4, "Table");
    if (etatJeu_ >= EvenementDeJeu::AttendAnnonce1 && etatJeu_ <= EvenementDeJeu::AttendAnnonce4)
        return siege::decale(joueurDoitChoisirAtout_, etatJeu_ - EvenementDeJeu::AttendAnnonce1);
    const int result = partie_ ? partie_->noDuProchainAJouer() : 0;
    return siege::verifie(result);
}

// Gives null for an empty seat as well as for a number outside 0 to 3.
Joueur* Table::getJoueur(int intervenant) const {
    TW_ASSERT(intervenant < EvenementDeJeu::Table, "Table");
    return intervenant >= 0 && intervenant < 4 ? joueur_[intervenant].get() : nullptr;
}

// An empty name stands for a missing player, so messages can be built before the seats are filled.
std::string Table::nomDuJoueur(int noJoueur) const {
    const Joueur* joueur = noJoueur >= 0 && noJoueur < 4 ? joueur_[noJoueur].get() : nullptr;
    return joueur ? joueur->nom() : std::string();
}

// The first local human seat, or 0 if there is none, as with four computer players.
// demandeFinDePartie uses it to choose the team from whose side the statistics are counted.
int Table::siegeDeLUtilisateur() const {
    for (int siege = 0; siege < 4; ++siege)
        if (joueur_[siege] && joueur_[siege]->estLocal() && joueur_[siege]->options().getRace() == OptionsDuJoueur::Humain)
            return siege;
    return 0;
}

// False for an empty seat or a number out of range too, so false does not mean that the player is
// local.
bool Table::estSiegeDistant(int noJoueur) const {
    return noJoueur >= 0 && noJoueur < 4 && joueur_[noJoueur] && !joueur_[noJoueur]->estLocal();
}

// A card is judged only for the player whose turn it is, against that player's hand; otherwise the
// answer is Invalide and the rules are not consulted.
StatusCarteJouee Table::statutCarte(const Carte* carte, int noJoueur) const {
    TW_ASSERT(etatJeu_ < EvenementDeJeu::Tour9_AttendRamasseTas4, "Table");
    TW_ASSERT(etatJeu_ >= EvenementDeJeu::Tour1_AttendCarte1, "Table");
    if (!carte || !partie_ || !joueur_[siege::verifie(noJoueur)] || partie_->noDuProchainAJouer() != noJoueur)
        return StatusCarteJouee::Invalide;
    return partie_->carteEstRefusee(*carte, noJoueur, joueur_[noJoueur]->getMain());
}

void Table::afficheMessage(const std::string& texte, ModeRejeu mode) {
    if (texte.empty()) return;
    // Shifts from the end towards the start, so that no line is overwritten before it is copied;
    // the oldest one drops out.
    for (std::size_t i = labelsHistorique_.size() - 1; i > 0; --i) labelsHistorique_[i] = labelsHistorique_[i - 1];
    labelsHistorique_[0] = texte;
    signaleChangement();
    // Window code can run inside this call, so a caller must not assume that the window is still
    // open afterwards. A replay goes through its events without this pause.
    if (!estRejeu(mode)) Plateforme::courante().traiteMessagesEnAttente();
}

void Table::metAJourScores() {
    // Between deals and before trump is chosen there is no partie_: the points and the multiplier
    // show as 0, while melds and totals stay visible.
    const int multiplicateur = partie_ ? partie_->getMultiplicateur() : 0;
    for (int equipe = 0; equipe < 2; ++equipe)
        panelsRamassees_[equipe].affichePoints(partie_ ? partie_->getPointsEquipe(equipe) : 0,
                                               pointsAnnoncesEquipe_[equipe], totalEquipe_[equipe], multiplicateur);
}

// The name and the flag change only after the write: if it throws, the game still counts as
// modified and keeps its old name.
void Table::sauve(const std::string& nomFichier) {
    if (nomFichier.empty()) return;
    listeDesEvenements_.sauve(nomFichier);
    nomFichier_ = nomFichier;
    partieModifiee_ = false;
}

void Table::sauvegardeEnContinu(int etat) {
    // While the next deal is being prepared nothing is written, and the file stays at the last
    // state saved in the previous deal.
    if (fichierDeReprise_.empty() || etat <= EvenementDeJeu::AttendDistribue4) return;
    // A game won is nothing to resume, even while its players still look at its end: it is
    // counted in the statistics already.
    if (etat >= EvenementDeJeu::Vide_Avant_Fin) return oublieLaReprise();
    try {
        listeDesEvenements_.sauve(fichierDeReprise_);
    } catch (const Exception& erreur) {
        // The game goes on, and the file keeps the last state that could be written. The user is
        // told once, not after every event: he can still save the game himself elsewhere. The
        // box waits for the event loop, out of the work on the event.
        if (!repriseEnEchec_.empty()) return;
        // The text also serves as the mark that the user has been told, so it must not be cleared
        // before the timer has shown it.
        repriseEnEchec_ = formate(ID_REPRISE_IMPOSSIBLE, erreur.what());
        timerRepriseEnEchec_->demarre(1, false);
    }
}

// An empty name means that no continuous saving was asked for. A file that is missing or cannot be
// removed is ignored.
void Table::oublieLaReprise() {
    std::error_code sansFichier;
    if (!fichierDeReprise_.empty()) std::filesystem::remove(fichierDeReprise_, sansFichier);
}

// Applies to the players present at once. Later ones receive montreTout_ through their context,
// and finDistribution applies it again to each new hand.
void Table::basculeAffichageDebug() {
    montreTout_ = !montreTout_;
    for (auto& joueur : joueur_) {
        if (!joueur) continue;
        if (montreTout_)
            joueur->montreTout();
        else
            joueur->cacheTout();
    }
    signaleChangement();
}

// Returns whether closing may go on. The user is asked only while a connection is up and the game
// has not reached its end; a refusal leaves the connection untouched.
bool Table::confirmeFermeture() {
    const bool connecte = (server_ && server_->estConnecte()) || (client_ && client_->estConnecte());
    if (connecte && etatJeu_ != EvenementDeJeu::Vide_Avant_NouvellePartie &&
        !Plateforme::courante().avertissement(texte(ID_PARTIE_RESEAU_EN_COURS), texte(ID_TITRE_AVERTISSEMENT)))
        return false;
    deconnecte();
    return true;
}

// Each transport is stopped before it is destroyed. Without a network both blocks are skipped, but
// the generator and the status label are still reset.
void Table::deconnecte() {
    if (server_) {
        server_->arrete();
        server_.reset();
    }
    if (client_) {
        client_->arrete();
        client_.reset();
    }
    knuthRandom_.reinitialise();
    labelEtat_.clear();
    signaleChangement();
}

void Table::signaleChangement() const {
    // The callback is optional, so a table without a listener works too.
    if (changement) changement();
}
