/*
 * Shows a card table and keeps the view in step with its model. The table and its central pile
 * call back into the view through their changement functions; a refresh then rebinds the four seat
 * panels, copies the texts, asks for the master's advice and chooses what fills the middle. That
 * middle cell holds either the pile or, between two deals, the hands of the deal just ended with
 * the coach's lines. Coach and advice answer later through signals, which run the same placement
 * again. Positions are computed in classic pixels and converted by the scale that disposition
 * sets, so that scale must be current before anything is placed.
 */
#include "ui/VueTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "players/Joueur.h"
#include "models/PanelDeCartesRamassees.h"
#include "table/Table.h"
#include "ui/CoachDeLaDonne.h"
#include "platform/AppelAuJeu.h"
#include "ui/SuggestionDuMaitre.h"
#include "ui/Texte.h"
#include "models/HistoriqueDesDonnes.h"
#include "rules/Siege.h"
#include "platform/TableDesTextes.h"
#include "ui/VueCartesRamassees.h"
#include "ui/VueMainsDeLaDonne.h"
#include "ui/VuePanelJoueur.h"
#include "ui/VueTasCentral.h"

namespace {

// In classic pixels, and a minimum: a text that wraps gets a taller label.
constexpr int HAUTEUR_LIGNE = 15;
// In logical pixels; the bitmap itself has more when the screen is dense.
constexpr int COTE_TRAME = 128;
constexpr int TOP_ETAT = 4;

// Numbers of entries in the text table. An entry without a value follows the one before it, so
// ID_ANALYSE_IMPOSSIBLE is 3971 and ID_LE_MAITRE_JOUERAIT is 3978; an entry inserted in the middle
// would shift the others onto wrong texts.
enum IdTexte {
    ID_DERNIER_PLI = 3954,
    ID_MAINS_DE_LA_DONNE = 3955,
    ID_POINTS_DE_LA_DONNE = 3956,
    ID_DONNE_ET_JEU_PARFAIT = 3966,
    ID_JEU_PARFAIT_NON_CALCULE = 3967,
    ID_ANALYSE_EN_COURS = 3970,
    ID_ANALYSE_IMPOSSIBLE,
    ID_RIEN_DE_MIEUX,
    ID_PERTES_FACE_AU_MAITRE,
    ID_PERTE,
    ID_CARTE_DU_MAITRE,
    ID_CARTES_NON_JUGEES,
    ID_LE_MAITRE_REFLECHIT,
    ID_LE_MAITRE_JOUERAIT,
    ID_LE_MAITRE_CHOISIRAIT = 3981,
    ID_LE_MAITRE_CHIBRERAIT,
};

// The costliest cards the coach lists: more would crowd out the hands.
constexpr std::size_t NB_PERTES_MONTREES = 3;

// All nine tricks played: a game that ended in the middle of a deal has nothing to solve.
bool estEntiere(const HistoriqueDesDonnes::Donne& donne) {
    // The size is tested first, so back() is never called on an empty list; the ninth trick must
    // also have a winner, since it may be recorded while still under way.
    return donne.plis.size() == 9 && donne.plis.back().gagnant >= 0;
}

// Where the table stands between two deals or after the game, when the deal that ended is over.
bool estEntreLesDonnes(int etat) {
    // Relies on the numeric order of the game states: a state added to the enumeration inside
    // either range counts as between two deals here.
    return (etat >= EvenementDeJeu::AttendEnregistrementSettings && etat <= EvenementDeJeu::AttendDistribue4) ||
           etat >= EvenementDeJeu::Vide_Avant_Fin;
}

// A fine grain laid over the green, so the table reads as cloth rather than as a flat colour; a
// grain of the screen's own pixels, also on a high-density screen.
QPixmap trameDuFeutre(double dpr) {
    // Counted in device pixels: at a ratio of 1.5 the side is 192, and the ratio set on the image
    // brings it back to 128 logical pixels.
    const int cote = static_cast<int>(COTE_TRAME * dpr);
    QImage trame(cote, cote, QImage::Format_ARGB32_Premultiplied);
    trame.setDevicePixelRatio(dpr);
    // The seed is fixed, so the grain is identical each time it is built and the cloth does not
    // change when the bitmap is made again.
    QRandomGenerator graine(1953);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            // From 0 to 17 out of 255: the grain only tints the gradient below it, lighter or
            // darker with equal chance.
            const int alpha = static_cast<int>(graine.bounded(18));
            const bool clair = graine.bounded(2) == 0;
            trame.setPixelColor(x, y, clair ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
        }
    return QPixmap::fromImage(trame);
}

// The coach's lines for a deal: its state while it works, then the cards where the user's team
// lost the most against the master's choice.
QStringList lignesDuCoach(const CoachDeLaDonne& coach, int numero, const Table& table) {
    // Only a finished critique goes on to the list below; a deal the coach knows nothing of gives
    // no line at all, not even a heading.
    switch (coach.etatCritique(numero)) {
        case CoachDeLaDonne::Etat::Inconnu: return {};
        case CoachDeLaDonne::Etat::EnCours: return {qtexte(ID_ANALYSE_EN_COURS)};
        case CoachDeLaDonne::Etat::Abandonne: return {qtexte(ID_ANALYSE_IMPOSSIBLE)};
        case CoachDeLaDonne::Etat::Connu: break;
    }
    const std::optional<Maitre_Critique::Bilan> bilan = coach.critique(numero);
    if (!bilan) return {};
    QStringList lignes{qtexte(bilan->ecarts.empty() ? ID_RIEN_DE_MIEUX : ID_PERTES_FACE_AU_MAITRE)};
    // Takes the first entries in the order the coach gives them; nothing is sorted here, so the
    // costliest must already come first.
    for (std::size_t k = 0; k < std::min(bilan->ecarts.size(), NB_PERTES_MONTREES); ++k) {
        const Maitre_Critique::Ecart& ecart = bilan->ecarts[k];
        // Two lines for each loss: the trick, the player, the card and its cost, then the card the
        // master preferred.
        lignes << qtexte(formate(ID_PERTE, ecart.pli, table.nomDuJoueur(ecart.siege), ecart.jouee->getNom(), ecart.perte))
               << qtexte(formate(ID_CARTE_DU_MAITRE, ecart.conseillee->getNom()));
    }
    if (bilan->nonJugees > 0) lignes << qtexte(formate(ID_CARTES_NON_JUGEES, bilan->nonJugees));
    return lignes;
}

QFont policeDesLignes(const Echelle& echelle) {
    QFont police(QStringLiteral("DejaVu Sans Condensed"));
    police.setPixelSize(echelle.police(12));
    return police;
}

// The cards of the deal in the order they were played: the tricks whose four cards are down, then
// those of the trick under way from the seat that led it.
std::vector<std::uint8_t> cartesDansLOrdre(const HistoriqueDesDonnes::Donne& donne, const Partie& partie) {
    // Tags are gathered in playing order, not seat order, because the order tells who led and who
    // followed.
    std::vector<std::uint8_t> tags;
    // A missing card is skipped, so the result may be shorter than the number of cards played.
    const auto ajoute = [&tags](const Carte* carte) {
        if (carte) tags.push_back(static_cast<std::uint8_t>(carte->getTag()));
    };
    // With 14 cards played, three tricks are complete and two cards belong to the fourth. The
    // smaller of the two counts keeps the index inside the tricks recorded.
    const std::size_t plisFinis = std::min<std::size_t>(partie.nbCartesJouees() / 4, donne.plis.size());
    // The mask wraps the seat around the table: a trick led by seat 3 is read 3, 0, 1, 2.
    for (std::size_t numero = 0; numero < plisFinis; ++numero)
        for (int k = 0; k < 4; ++k) ajoute(donne.plis[numero].cartes[(donne.plis[numero].premier + k) & 3]);
    // The remainder comes from the game itself rather than from the history; it is zero just after
    // a complete trick, and the loop then adds nothing.
    for (unsigned k = 0; k < partie.nbCartesJouees() % 4; ++k)
        ajoute(partie.getCarteJoueePar((partie.getJoueurQuiACommence() + static_cast<int>(k)) & 3));
    return tags;
}

}  // namespace

// Creates each widget once, with the view as parent, so Qt deletes them with it. No table is
// followed yet: pile, hands and score boxes start hidden until setTable and the refreshes show
// them.
VueTable::VueTable(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    tas_ = new VueTasCentral(this);
    for (int i = 0; i < NB_HISTORIQUE; ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        const int alpha = i == 0 ? 255 : 175 - 9 * i;
        label->setStyleSheet(i == 0 ? QStringLiteral("color: #ffffff; font-weight: bold;")
                                    : QStringLiteral("color: rgba(220, 235, 220, %1);").arg(alpha));
        label->setFont(policeDesLignes(echelle_));
        historique_[i] = label;
    }
    labelEtat_ = new QLabel(this);
    labelEtat_->setAlignment(Qt::AlignCenter);
    labelEtat_->setWordWrap(true);
    labelEtat_->setFont(policeDesLignes(echelle_));
    labelEtat_->setStyleSheet(QStringLiteral("color: #ffe680; font-weight: bold;"));
    labelConseil_ = new QLabel(this);
    labelConseil_->setAlignment(Qt::AlignCenter);
    labelConseil_->setWordWrap(true);
    labelConseil_->setFont(policeDesLignes(echelle_));
    labelConseil_->setStyleSheet(QStringLiteral("color: #a8e6ff; font-style: italic;"));
    for (auto& panel : panels_) {
        panel = new VuePanelJoueur(this);
        // The user's hand is asked for a card after the table has told its change.
        connect(panel, &VuePanelJoueur::modeleChange, this, &VueTable::suitSuggestion);
    }
    for (auto& ramassees : ramassees_) {
        ramassees = new VueCartesRamassees(this);
        ramassees->hide();
        connect(ramassees, &VueCartesRamassees::clique, this, &VueTable::montreDernierPli);
    }
    tas_->hide();
    mains_ = new VueMainsDeLaDonne(this);
    mains_->hide();
    coach_ = new CoachDeLaDonne(this);
    connect(coach_, &CoachDeLaDonne::evaluee, this, &VueTable::suitMainsDeLaDonne);
    // The hands of the deal give way to a trick shown again, so they must be reconsidered once
    // that trick is hidden.
    connect(tas_, &VueTasCentral::pliCache, this, &VueTable::suitMainsDeLaDonne);
    suggestion_ = new SuggestionDuMaitre(this);
    connect(suggestion_, &SuggestionDuMaitre::changement, this, &VueTable::montreSuggestion);
}

// The callbacks given to the table capture this view; they are removed here, or a table that
// outlives the view would call into a destroyed object.
VueTable::~VueTable() { setTable(nullptr); }

// The table followed until now must still exist, since its callbacks are cleared and its panels
// released first. A null table is allowed and leaves the view empty.
void VueTable::setTable(Table* table) {
    if (table_) {
        table_->changement = nullptr;
        table_->tasCentral().changement = nullptr;
        for (VuePanelJoueur* panel : panels_) panel->delie();
    }
    table_ = table;
    // Forgets which record was read: another table could have the same number of events and the
    // same state, and its history would be taken for the old one.
    historiqueLu_ = {0, -1};
    // The coach files its answers by deal number, and those numbers start again with another
    // table.
    coach_->oublie();
    suggestion_->oublie();
    tas_->setModele(table ? &table->tasCentral() : nullptr);
    for (int equipe = 0; equipe < 2; ++equipe) {
        ramassees_[equipe]->setModele(table ? &table->panelRamassees(equipe) : nullptr);
        ramassees_[equipe]->setVisible(table != nullptr);
    }
    if (table_) {
        table_->changement = [this] { rafraichit(); };
        // The trick's cards leave the pile for a score box, and the scores change with them.
        table_->tasCentral().changement = [this] {
            tas_->rafraichit();
            for (VueCartesRamassees* ramassees : ramassees_) ramassees->update();
        };
    }
    rafraichit();
}

// Brings the whole view up to date, with or without a table. The panels come first because the
// advice is framed in them, and the signal goes last so that its listeners find the view already
// refreshed.
void VueTable::rafraichit() {
    suitPanels();
    labelEtat_->setText(table_ ? qtexte(table_->labelEtat()) : QString());
    for (int i = 0; i < NB_HISTORIQUE; ++i)
        historique_[i]->setText(table_ ? qtexte(table_->labelsHistorique()[i]) : QString());
    tas_->rafraichit();
    suitSuggestion();
    suitMainsDeLaDonne();
    for (VueCartesRamassees* ramassees : ramassees_) ramassees->update();
    emit changement();
}

// Reads the event record again only when it may have changed. A new reading replaces the deals in
// place, so pointers and references into them should not be kept across a change of the table.
const HistoriqueDesDonnes& VueTable::historique() {
    if (!table_) {
        donnes_ = HistoriqueDesDonnes();
        return donnes_;
    }
    // The number of events alone would not do: the final scores are added according to the state,
    // which may move on without a new event.
    const std::pair<std::size_t, int> lu{table_->listeDesEvenements().enregistrement().size(), table_->etatJeu()};
    if (lu == historiqueLu_) return donnes_;
    historiqueLu_ = lu;
    std::optional<std::array<std::int32_t, 2>> scoresFinaux;
    if (table_->etatJeu() >= EvenementDeJeu::Vide_Avant_Fin)
        scoresFinaux = std::array<std::int32_t, 2>{table_->scoreEquipe(0), table_->scoreEquipe(1)};
    donnes_.lit(table_->listeDesEvenements().enregistrement(), scoresFinaux);
    return donnes_;
}

// Answers false when there is no collected trick to show, and then leaves the display as it was.
bool VueTable::montreDernierPli() {
    if (!table_) return false;
    const HistoriqueDesDonnes::Pli* pli = historique().dernierPliRamasse();
    if (!pli || pli->gagnant < 0) return false;
    tas_->montrePli(*pli, qtexte(formate(ID_DERNIER_PLI, table_->nomDuJoueur(pli->gagnant))));
    suitMainsDeLaDonne();
    return true;
}

// The order matters: the first step decides whether the hands are visible and how many lines the
// coach has, and both placements depend on that height.
void VueTable::suitMainsDeLaDonne() {
    montreMainsDeLaDonne();
    placeMains();
    placeTextes();
}

void VueTable::montreMainsDeLaDonne() {
    // Once the next deal is dealt, the coach's answers could no longer be shown: its work stops
    // and leaves the machine to the players.
    if (table_ && !estEntreLesDonnes(table_->etatJeu())) coach_->oublie();
    const HistoriqueDesDonnes::Donne* donne = nullptr;
    // A trick shown again takes precedence over the hands, as both use the same place.
    if (table_ && estEntreLesDonnes(table_->etatJeu()) && !tas_->pliMontre())
        donne = historique().derniereDonneTerminee();
    mains_->setVisible(donne != nullptr);
    tas_->setVisible(table_ != nullptr && donne == nullptr);
    if (!donne) {
        // Must come before the return, otherwise confirmations held for the previous deal would
        // stay held after its hands are gone.
        retientConfirmations(false);
        return;
    }
    // The table has not changed since the first call, so the same deals come back unread and the
    // pointer donne still points into them.
    const auto& donnes = historique().donnes();
    // Cards still in the panels belong to the last deal only; added to an earlier one they would
    // give a false hand.
    const bool derniere = donne == &donnes.back();
    std::array<VueMainsDeLaDonne::Main, 4> mains;
    for (int rang = 0; rang < 4; ++rang) {
        const int siege = VueMainsDeLaDonne::ORDRE_DES_SIEGES[rang];
        VueMainsDeLaDonne::Main& main = mains[rang];
        main.nom = qtexte(table_->nomDuJoueur(siege));
        main.cartes = donne->cartesJouees[siege];
        // A game that ended in the middle of its deal leaves the cards not played in the hands.
        if (Joueur* joueur = table_->getJoueur(siege); derniere && joueur)
            for (const Carte& carte : joueur->panel().cartes()) main.cartes.insert(carte);
        const int equipe = siege::equipe(siege);
        // Points are written beside ranks 0 and 2 only. The second number is what the team scored
        // beyond its cards: a total of 120 with 90 in cards shows 90 and 30.
        if (rang % 2 == 0)
            main.points = qtexte(formate(ID_POINTS_DE_LA_DONNE, donne->pointsCartes[equipe],
                                         (*donne->points)[equipe] - donne->pointsCartes[equipe]));
    }
    // Deals are numbered from 1, so the first in the list is number 1; the coach uses this same
    // number for its answers.
    const int numero = static_cast<int>(donne - donnes.data()) + 1;
    // The request is repeated at each refresh with the same number. A deal broken off, or a table
    // where the user has no player, is not sent to the coach.
    if (Joueur* utilisateur = table_->getJoueur(table_->siegeDeLUtilisateur()); estEntiere(*donne) && utilisateur)
        coach_->evalue(numero, *donne, siege::equipe(utilisateur->identification()),
                       table_->optionsDePartie().getTypeDePartie(), utilisateur->options().getDepartAtoutPlusHaut());
    std::string titre = formate(ID_MAINS_DE_LA_DONNE, numero);
    if (const auto parfaits = coach_->resultat(numero))
        titre = formate(ID_DONNE_ET_JEU_PARFAIT, numero, (*parfaits)[0], (*parfaits)[1]);
    else if (coach_->etat(numero) == CoachDeLaDonne::Etat::Abandonne)
        titre = formate(ID_JEU_PARFAIT_NON_CALCULE, numero);
    mains_->montre(qtexte(titre), mains, lignesDuCoach(*coach_, numero, *table_));
    // Either of the two computations is enough to hold the confirmations; the coach's signal
    // brings the code back here to release them.
    retientConfirmations(coach_->etat(numero) == CoachDeLaDonne::Etat::EnCours ||
                         coach_->etatCritique(numero) == CoachDeLaDonne::Etat::EnCours);
}

// The deal is not confirmed for the user before he could read the coach's answer about it.
void VueTable::retientConfirmations(bool retenues) {
    for (VuePanelJoueur* vue : panels_)
        if (PanelDeJoueur* panel = vue->modele()) panel->retientConfirmation(retenues);
}


void VueTable::placeMains() {
    const int w = classique_.width();
    const int h = classique_.height();
    // The extra height moves the top up and leaves the bottom in place: with h = 600 and 40 more,
    // the box goes from 170–370 to 130–370 and never covers the score boxes below.
    const int enPlus = mains_->isVisible() ? mains_->hauteurDuCoach() : 0;
    mains_->place(QRect(w / 3, h / 3 - 30 - enPlus, w / 3, h / 3 + enPlus), echelle_);
}

// The situation is handed over again at once, so the switch also applies to a request already
// waiting.
void VueTable::setConseilsDuMaitre(bool actifs) {
    suggestion_->setActive(actifs);
    suitSuggestion();
}

void VueTable::suitSuggestion() { suggestion_->suit(situationDeLUtilisateur()); }

// A seat of this computer whose hand waits for a card, or whose trump area waits for a choice:
// what its player knows then.
std::optional<SuggestionDuMaitre::Situation> VueTable::situationDeLUtilisateur() {
    if (!table_) return std::nullopt;
    const int etat = table_->etatJeu();
    const bool atout = etat == EvenementDeJeu::AttendAtout || etat == EvenementDeJeu::AttendAtoutChibre;
    if (!atout && (!table_->partie() || !EvenementDeJeu::estEtatCarte(etat))) return std::nullopt;
    const int choisit = table_->joueurDoitChoisirAtout();
    // For a card it is the seat next to play; once the choice has been passed on it is the partner
    // of the seat that had it, otherwise that seat itself.
    const int siege = !atout                                      ? table_->partie()->noDuProchainAJouer()
                      : etat == EvenementDeJeu::AttendAtoutChibre ? siege::partenaire(choisit)
                                                                  : choisit;
    Joueur* joueur = table_->getJoueur(siege);
    if (!joueur || !joueur->panel().estComplet()) return std::nullopt;
    const TypeDePartie& typeDePartie = table_->optionsDePartie().getTypeDePartie();
    if (atout) {
        if (!joueur->panel().atoutAttendu()) return std::nullopt;
        StatusAtout demande;
        demande.estChibre = etat == EvenementDeJeu::AttendAtoutChibre;
        // The first pair identifies the question. A card request uses the number of cards played,
        // never below zero, so -1 and -2 keep the two trump questions apart from it and from each
        // other.
        return SuggestionDuMaitre::Situation{{table_->compteurDonnes(), demande.estChibre ? -2 : -1},
                                             siege,
                                             joueur->getMain(),
                                             Maitre_CeQuiAEteVu{choisit, typeDePartie, {}, {}},
                                             joueur->options().getDepartAtoutPlusHaut(),
                                             std::nullopt,
                                             demande};
    }
    if (!joueur->panel().zoneCartesActive()) return std::nullopt;
    const auto& donnes = historique().donnes();
    // Guards the back() that follows, as the history may hold no deal yet.
    if (donnes.empty()) return std::nullopt;
    const HistoriqueDesDonnes::Donne& donne = donnes.back();
    const Partie& partie = *table_->partie();
    return SuggestionDuMaitre::Situation{{static_cast<int>(donnes.size()), static_cast<int>(partie.nbCartesJouees())},
                                         siege,
                                         joueur->getMain(),
                                         Maitre_CeQuiAEteVu{choisit, typeDePartie, donne.annoncesMontrees, cartesDansLOrdre(donne, partie)},
                                         joueur->options().getDepartAtoutPlusHaut(),
                                         partie,
                                         StatusAtout()};
}

// Under the status line and framed in the hand, the texts placed again around the line; then the
// hands of the deal.
void VueTable::montreSuggestion() {
    // Stays empty when there is no advice, which clears the previous text and gives the label no
    // height.
    QString texte;
    if (suggestion_->etat() == SuggestionDuMaitre::Etat::EnCours)
        texte = qtexte(ID_LE_MAITRE_REFLECHIT);
    else if (const Carte* carte = suggestion_->carte())
        texte = qtexte(formate(ID_LE_MAITRE_JOUERAIT, carte->getNom()));
    else if (const auto& atout = suggestion_->atout())
        texte = atout->estChoisi ? qtexte(formate(ID_LE_MAITRE_CHOISIRAIT, nomAtout(atout->atout)))
                                 : qtexte(ID_LE_MAITRE_CHIBRERAIT);
    labelConseil_->setText(texte);
    // All four hands are set, not just the one advised, so that a frame left in another hand
    // disappears.
    for (int siege = 0; siege < 4; ++siege)
        panels_[siege]->zoneCartes()->setCarteConseillee(siege == suggestion_->siege() ? suggestion_->carte() : nullptr);
    suitMainsDeLaDonne();
}

void VueTable::setConfirmationAutomatique(bool active) {
    // Kept as well as passed on: suitPanels gives it to the panels that are bound later.
    confirmationAutomatique_ = active;
    for (VuePanelJoueur* vue : panels_)
        if (PanelDeJoueur* panel = vue->modele()) panel->setConfirmationAutomatique(active);
}

// Players come and go with the registrations and the starts of the table: a panel is followed
// again when its seat holds another one, or one that nobody follows yet.
void VueTable::suitPanels() {
    bool lies = false;
    for (int siege = 0; siege < 4; ++siege) {
        Joueur* joueur = table_ ? table_->getJoueur(siege) : nullptr;
        PanelDeJoueur* panel = joueur ? &joueur->panel() : nullptr;
        VuePanelJoueur* vue = panels_[siege];
        // Comparing addresses is not enough: the panel of a new player may lie where the old one
        // was, and only its empty callback shows that it still has to be bound.
        if (panel == vue->modele() && (!panel || panel->changement)) continue;
        vue->lie(panel);
        lies = true;
        if (panel) panel->setConfirmationAutomatique(confirmationAutomatique_);
    }
    // A new panel may share its column with the one beside it: both are laid out again.
    if (lies) placePanels();
}

void VueTable::placePanels() {
    for (int siege = 0; siege < 4; ++siege) {
        // The two panels of a column: seats 0 and 1 on the left, 3 and 2 on the right.
        const PanelDeJoueur* voisin = panels_[siege ^ 1]->modele();
        panels_[siege]->place(classique_.width(), classique_.height(), echelle_, voisin && voisin->estComplet());
    }
}

void VueTable::rechargeImages() {
    for (VuePanelJoueur* panel : panels_) panel->rechargeImages();
    tas_->update();
    mains_->update();
    for (VueCartesRamassees* ramassees : ramassees_) ramassees->update();
}

void VueTable::resizeEvent(QResizeEvent*) { disposition(); }

void VueTable::keyPressEvent(QKeyEvent* event) {
    PanelDeJoueur* panel = nullptr;
    // When several panels wait for the user, the last in seat order receives the key.
    for (VuePanelJoueur* vue : panels_) {
        PanelDeJoueur* modele = vue->modele();
        if (modele && modele->estComplet() &&
            (modele->zoneCartesActive() || modele->boutonActionActif() || modele->atoutAttendu()))
            panel = modele;
    }
    // A key not used here goes to the base class, which lets it travel on to the parent widget.
    if (!panel) return QWidget::keyPressEvent(event);
    AppelAuJeu appel;
    const int touche = event->key();
    const auto& boutons = panel->boutonsAtout();
    if (touche == Qt::Key_Left || touche == Qt::Key_Right)
        panel->choisitCarteVoisine(touche == Qt::Key_Right ? 1 : -1);
    else if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space)
        panel->valideAuClavier();
    else if (touche == Qt::Key_0)
        panel->cliqueChibre();
    else if (touche >= Qt::Key_1 && touche < Qt::Key_1 + static_cast<int>(boutons.size()))
        panel->cliqueAtout(static_cast<Atout>(boutons[touche - Qt::Key_1].tag));
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

// Runs at each change of size. The scale is computed first because everything after it converts
// with it, and the fonts are set before the final refresh, which measures the texts to place them.
void VueTable::disposition() {
    echelle_ = Echelle::pour(size());
    classique_ = echelle_.classique(size());
    const int w = classique_.width();
    const int h = classique_.height();
    tas_->place(QRect(w / 3, h / 3 - 30, w / 3, h / 3), echelle_);
    for (QLabel* label : historique_) label->setFont(policeDesLignes(echelle_));
    labelEtat_->setFont(policeDesLignes(echelle_));
    labelConseil_->setFont(policeDesLignes(echelle_));
    placePanels();
    // The bottom edge of the pile, h/3 - 30 + h/3: 370 for a height of 600. Team 1 has its box at
    // the left end of the middle third, team 0 at the right end.
    const int topRamassees = 2 * h / 3 - 30;
    for (VueCartesRamassees* ramassees : ramassees_) ramassees->setEchelle(echelle_);
    ramassees_[1]->move(echelle_.point(w / 3, topRamassees));
    ramassees_[0]->move(echelle_.point(2 * w / 3 - PanelDeCartesRamassees::LARGEUR, topRamassees));
    rafraichit();
}

// Above the pile, or above the hands of the deal with the coach's lines.
QRect VueTable::rectColonne() const {
    const int w = classique_.width();
    const int enPlus = mains_->isVisible() ? mains_->hauteurDuCoach() : 0;
    // Ends where the box below begins: 170 classic pixels for a height of 600, or 130 when the
    // coach's lines take 40.
    return echelle_.rect(w / 3, 0, w / 3, classique_.height() / 3 - 30 - enPlus);
}

void VueTable::placeTextes() {
    const QRect colonne = rectColonne();
    // The height the text needs once wrapped to the column; the 10000 only leaves room to wrap. An
    // empty text takes none, so the advice moves up when there is no status.
    const auto hauteurPour = [&](const QLabel* label) {
        if (label->text().isEmpty()) return 0;
        const int texte = label->fontMetrics()
                              .boundingRect(QRect(0, 0, colonne.width(), 10000), Qt::TextWordWrap, label->text())
                              .height();
        return std::max(echelle_.px(HAUTEUR_LIGNE), texte + 1);
    };
    const int hauteurEtat = hauteurPour(labelEtat_);
    labelEtat_->setGeometry(colonne.left(), echelle_.px(TOP_ETAT), colonne.width(), hauteurEtat);
    labelEtat_->setVisible(hauteurEtat > 0);
    const int hauteurConseil = hauteurPour(labelConseil_);
    labelConseil_->setGeometry(colonne.left(), echelle_.px(TOP_ETAT) + hauteurEtat, colonne.width(), hauteurConseil);
    labelConseil_->setVisible(hauteurConseil > 0);
    const int haut = echelle_.px(TOP_ETAT) + hauteurEtat + hauteurConseil;
    // QRect::bottom() is the last row inside the rectangle, hence the one added to get the edge.
    int bas = colonne.bottom() + 1;
    for (QLabel* label : historique_) {
        // An empty history line still takes one line of height, so the others keep their places.
        const int hauteur = std::max(hauteurPour(label), echelle_.px(HAUTEUR_LIGNE));
        const bool place = bas - hauteur >= haut;
        label->setVisible(place);
        if (!place) {
            // Closes the column: once a line does not fit, no later one can, even a shorter one,
            // and the history shows no gap. With 110 pixels free and lines of 15, seven are shown.
            bas = haut;
            continue;
        }
        label->setGeometry(colonne.left(), bas - hauteur, colonne.width(), hauteur);
        bas -= hauteur;
    }
}

void VueTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRadialGradient lumiere(QPointF(width() / 2.0, height() / 2.5), std::max(width(), height()) * 0.75);
    lumiere.setColorAt(0, QColor(0x17, 0x7a, 0x3a));
    lumiere.setColorAt(0.6, QColor(0x0f, 0x5e, 0x2c));
    lumiere.setColorAt(1, QColor(0x08, 0x3b, 0x1b));
    p.fillRect(rect(), lumiere);
    // Built at the first painting and again when the view moves to a screen of another density,
    // where the old grain would be scaled and blurred.
    if (feutre_.isNull() || feutre_.devicePixelRatio() != devicePixelRatioF()) feutre_ = trameDuFeutre(devicePixelRatioF());
    p.drawTiledPixmap(rect(), feutre_);
}
