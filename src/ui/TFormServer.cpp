/*
 * Builds the server window over a shared team composition and keeps the two in step. A click on an
 * arrow turns the selected rows of a list into row numbers and hands them to the composition; the
 * lists themselves are changed only when the window is redrawn. The composition's `changement`
 * hook triggers that redraw; the constructor sets it and the destructor clears it. OK closes the
 * dialog only if the composition confirms the teams.
 */
#include "ui/TFormServer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "net/CompositionDesEquipes.h"
#include "ui/Texte.h"

namespace {

// The values run on from 5376 in the order written, so ID_JOUEURS_CONNECTES is 5377 and ID_ANNULER
// is 5385. An entry inserted in the middle would shift the texts of those after it.
enum IdTexte {
    ID_TITRE = 5376,
    ID_JOUEURS_CONNECTES,
    ID_JOUEURS_DISPONIBLES,
    ID_EQUIPE_1,
    ID_EQUIPE_2,
    ID_AJOUTE,
    ID_RETIRE,
    ID_NOTE_FIREWALL,
    ID_OK,
    ID_ANNULER,
};

// Walks the rows from the top, so the ranks come out ascending whatever the order in which they
// were clicked: rows 2 and 0 give {0, 2}. With nothing selected the result is empty.
std::vector<int> rangsChoisis(const QListWidget& liste) {
    std::vector<int> rangs;
    for (int rang = 0; rang < liste.count(); ++rang)
        if (liste.item(rang)->isSelected()) rangs.push_back(rang);
    return rangs;
}

// Adding contenu to the box's layout makes it a child of the box, so a list first created on the
// dialog moves into its group and is freed with it.
QGroupBox* groupe(const QString& titre, QWidget* contenu, QWidget* parent) {
    auto* boite = new QGroupBox(titre, parent);
    auto* disposition = new QVBoxLayout(boite);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addWidget(contenu);
    return boite;
}

}  // namespace

// The composition is kept by reference and must outlive the window, since the destructor still
// writes to it.
TFormServer::TFormServer(CompositionDesEquipes& composition, QWidget* parent)
    : QDialog(parent),
      TreeViewJoueurs(new QTreeWidget(this)),
      ListBoxJoueursDisponibles(new QListWidget(this)),
      ListBoxEquipe1(new QListWidget(this)),
      ListBoxEquipe2(new QListWidget(this)),
      ButtonAJouteEq1(new QPushButton(qtexte(ID_AJOUTE), this)),
      ButtonResetEq1(new QPushButton(qtexte(ID_RETIRE), this)),
      ButtonAjouteEq2(new QPushButton(qtexte(ID_AJOUTE), this)),
      ButtonResetEq2(new QPushButton(qtexte(ID_RETIRE), this)),
      LabelNoticePortFirewall(new QLabel(qtexte(ID_NOTE_FIREWALL), this)),
      ButtonOk(new QPushButton(qtexte(ID_OK), this)),
      ButtonCancel(new QPushButton(qtexte(ID_ANNULER), this)),
      composition_(composition) {
    setWindowTitle(qtexte(ID_TITRE));
    TreeViewJoueurs->setHeaderHidden(true);
    TreeViewJoueurs->setFont(QFont(QStringLiteral("Courier New")));
    TreeViewJoueurs->setFrameShape(QFrame::NoFrame);
    TreeViewJoueurs->setSelectionMode(QAbstractItemView::NoSelection);
    // Extended selection lets one click on an arrow move several players.
    for (QListWidget* liste : {ListBoxJoueursDisponibles, ListBoxEquipe1, ListBoxEquipe2})
        liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LabelNoticePortFirewall->setWordWrap(true);
    // The arrows need little room; the teams' lists take the rest, for names such as
    // "Pierre (autre joueur)" to show whole.
    for (QPushButton* fleche : {ButtonAJouteEq1, ButtonResetEq1, ButtonAjouteEq2, ButtonResetEq2})
        fleche->setFixedWidth(fleche->fontMetrics().horizontalAdvance(fleche->text()) + 24);

    // Each team's list spans two rows, with the add button beside the upper one and the remove
    // button beside the lower: team 1 on rows 0 and 1, team 2 on rows 2 and 3.
    auto* equipes = new QGridLayout;
    equipes->addWidget(groupe(qtexte(ID_EQUIPE_1), ListBoxEquipe1, this), 0, 0, 2, 1);
    equipes->addWidget(ButtonAJouteEq1, 0, 1);
    equipes->addWidget(ButtonResetEq1, 1, 1);
    equipes->addWidget(groupe(qtexte(ID_EQUIPE_2), ListBoxEquipe2, this), 2, 0, 2, 1);
    equipes->addWidget(ButtonAjouteEq2, 2, 1);
    equipes->addWidget(ButtonResetEq2, 3, 1);
    equipes->addWidget(LabelNoticePortFirewall, 4, 0, 1, 2);
    equipes->setColumnStretch(0, 1);

    auto* bas = new QHBoxLayout;
    bas->addWidget(groupe(qtexte(ID_JOUEURS_DISPONIBLES), ListBoxJoueursDisponibles, this), 1);
    bas->addLayout(equipes, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);

    auto* disposition = new QVBoxLayout(this);
    // Stretches of 1 and 2 give the connected players about a third of the spare height and the
    // lists below two thirds.
    disposition->addWidget(groupe(qtexte(ID_JOUEURS_CONNECTES), TreeViewJoueurs, this), 1);
    disposition->addLayout(bas, 2);
    disposition->addLayout(boutons);
    resize(485, 444);

    using Liste = CompositionDesEquipes::Liste;
    // The ranks are read at the moment of the click. Both add buttons take them from the available
    // players; each remove button takes them from its own team's list.
    connect(ButtonAJouteEq1, &QPushButton::clicked, this,
            [this] { composition_.ajouteAEquipe(Liste::Equipe1, rangsChoisis(*ListBoxJoueursDisponibles)); });
    connect(ButtonAjouteEq2, &QPushButton::clicked, this,
            [this] { composition_.ajouteAEquipe(Liste::Equipe2, rangsChoisis(*ListBoxJoueursDisponibles)); });
    connect(ButtonResetEq1, &QPushButton::clicked, this,
            [this] { composition_.retireDeEquipe(Liste::Equipe1, rangsChoisis(*ListBoxEquipe1)); });
    connect(ButtonResetEq2, &QPushButton::clicked, this,
            [this] { composition_.retireDeEquipe(Liste::Equipe2, rangsChoisis(*ListBoxEquipe2)); });
    // A refused confirmation leaves the dialog open. The result 1 equals QDialog::Accepted;
    // cancelling gives 2, which differs from the 0 that Escape produces.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        if (composition_.confirme()) done(1);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
    // Set once the widgets exist, because the redraw touches the lists and the tree. The direct
    // call that follows shows what the composition already holds.
    composition_.changement = [this] { rafraichit(); };
    rafraichit();
}

// The hook captures this window, so it must be emptied before the composition, which lives longer,
// can call it again.
TFormServer::~TFormServer() { composition_.changement = nullptr; }

// Rebuilds the lists from nothing, so a row's number on screen is its rank in the composition's
// list, which the button handlers rely on. The selection is lost on the way.
void TFormServer::rafraichit() {
    using Liste = CompositionDesEquipes::Liste;
    const std::pair<QListWidget*, Liste> listes[] = {
        {ListBoxJoueursDisponibles, Liste::Disponibles}, {ListBoxEquipe1, Liste::Equipe1}, {ListBoxEquipe2, Liste::Equipe2}};
    for (const auto& [vue, liste] : listes) {
        vue->clear();
        for (const auto& entree : composition_.liste(liste)) vue->addItem(qtexte(entree.nom));
    }
    TreeViewJoueurs->clear();
    for (const auto& [joueur, noeud] : composition_.noeuds()) {
        // An entry whose node is null has no name or identifier to show and gets no row.
        if (!noeud) continue;
        // Naming the tree, then this item, as parent both inserts the new items and hands over
        // their ownership; the next clear() frees them.
        auto* haut = new QTreeWidgetItem(TreeViewJoueurs, {qtexte(noeud->nom)});
        new QTreeWidgetItem(haut, {qtexte(noeud->identifiant)});
        haut->setExpanded(true);
    }
}
