/*
 * Runs the main window: it builds the menus, keeps the user's settings and owns the Table that
 * plays the current game. Ways of starting a game pass through nouvelleTable, which retires the
 * old table and prepares a fresh one, before the game itself begins. Handlers open their dialogs
 * through the function slots of dialogues_, and the network ends reach the same window through
 * FenetresDuReseau. A handler can run while a call of an older table is still on the stack, so
 * retired tables wait in abandonnees_ until AppelAuJeu reports no call in progress.
 */
#include "ui/TFormJeuDeCartes.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QShortcut>
#include <cstdlib>
#include <utility>

#include "platform/AppelAuJeu.h"
#include "platform/Assertion.h"
#include "platform/Exception.h"
#include "platform/Plateforme.h"
#include "platform/TableDesTextes.h"
#include "platform/Windows1252.h"
#include "net/CompositionDesEquipes.h"
#include "net/FenetresReseau.h"
#include "net/qt/ClientSocket.h"
#include "net/qt/DPClient.h"
#include "net/qt/DPServer.h"
#include "net/qt/ServerSocket.h"
#include "ui/DPConnect.h"
#include "ui/Echelle.h"
#include "ui/Icone.h"
#include "ui/Langue.h"
#include "ui/TFormAPropos.h"
#include "ui/TFormClient.h"
#include "ui/TFormServer.h"
#include "ui/TFormEventsTable.h"
#include "ui/TFormFeuilleDeMarque.h"
#include "ui/TFormOptionsDePartie.h"
#include "ui/TFormOptionsDuJoueur.h"
#include "ui/TFormStatistiques.h"
#include "players/SiegesDePartieLocale.h"
#include "table/RepriseDePartie.h"
#include "ui/Texte.h"
#include "ui/VueTable.h"

namespace {

constexpr int LARGEUR_CLIENT = 792;
constexpr int HAUTEUR_CLIENT = 554;

// The main window's texts in the string table.
enum IdTexte {
    ID_TITRE_VERSION = 2,
    ID_CODE_CARTES = 5,
    ID_USAGE = 3589,
    ID_DIRECTPLAY_ECHOUE = 3590,
    ID_FICHIER_ILLISIBLE = 3601,
    ID_PARTIE_PERDUE = 3648,
    ID_TITRE_PARTIE_PERDUE = 3649,
    ID_ATTENDRE_JOUEURS = 3650,
    ID_TITRE_ATTENDRE = 3651,
    // The names without a number continue from here, up to ID_FILTRE_PARTIES at 4369. A name
    // inserted in the middle would shift all those after it, up to the next explicit number, away
    // from their texts.
    ID_MENU_FICHIERS = 4352,
    ID_NOUVELLE_PARTIE,
    ID_OUVRIR,
    ID_SAUVER,
    ID_SAUVER_SOUS,
    ID_QUITTER,
    ID_MENU_CONNECTION,
    ID_HEBERGER,
    ID_JOINDRE,
    ID_DECONNECTER,
    ID_MENU_OPTIONS,
    ID_STYLE_CARTES,
    ID_FRANCAISES,
    ID_SUISSE_ALLEMANDES,
    ID_A_PROPOS,
    ID_STATISTIQUES,
    ID_JOUEUR,
    ID_FILTRE_PARTIES,
    ID_TITRE_ERREUR = 3809,
    ID_MENU_AFFICHAGE = 3950,
    ID_DERNIER_PLI,
    ID_FEUILLE_DE_MARQUE,
    ID_CONFIRMATION_AUTOMATIQUE,
    ID_STATISTIQUES_ENDOMMAGEES = 3964,
    ID_CONSEILS_DU_MAITRE = 3979,
    ID_STATISTIQUES_NON_ENREGISTREES = 3984,
    ID_DOSSIER_DES_DONNEES_INUTILISABLE = 3985,
};

// The user's choices kept between runs, beside the language.
const char* const CLE_CONFIRMATION_AUTOMATIQUE = "ConfirmationAutomatique";
const char* const CLE_CONSEILS_DU_MAITRE = "ConseilsDuMaitre";
const char* const CLE_DOSSIER_DES_PARTIES = "DossierDesParties";

// The organisation and application names are given here, so the settings do not depend on names
// set for the whole application. Each call makes a short-lived object, whose changes are written
// out at the latest when it is destroyed.
QSettings reglages() { return QSettings(QStringLiteral("Trumpwise"), QStringLiteral("Trumpwise")); }

// Where the file dialogs open: the folder of the last game opened or saved, else the user's
// documents, else the home folder; never the folder the program happened to start in.
QString dossierDesParties() {
    const QString retenu = reglages().value(QString::fromLatin1(CLE_DOSSIER_DES_PARTIES)).toString();
    // The remembered folder may have been removed or be on a drive that is absent now, so it is
    // checked before use and the next choice is tried instead.
    if (!retenu.isEmpty() && QFileInfo(retenu).isDir()) return retenu;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

struct ItemDeMenu {
    const char* nom;
    int idTexte;
};

// Ties each action's object name to its text. Actions are created with an empty label and traduit
// walks this table to fill them, so an item missing here would stay blank in the menu. The names
// must match those given in creeMenus.
const ItemDeMenu ITEMS[] = {
    {"Nouvellepartie1", ID_NOUVELLE_PARTIE},   {"Ouvrir1", ID_OUVRIR},
    {"Sauvegarder1", ID_SAUVER},               {"Sauversous1", ID_SAUVER_SOUS},
    {"Quitter1", ID_QUITTER},                  {"Hbergerunepartie1", ID_HEBERGER},
    {"Joindreunepartieclient1", ID_JOINDRE},   {"Dconnecter1", ID_DECONNECTER},
    {"Francaises1", ID_FRANCAISES},            {"SuisseAllemandes1", ID_SUISSE_ALLEMANDES},
    {"Apropos1", ID_A_PROPOS},                 {"Scores1", ID_STATISTIQUES},
    {"JoueurNometnivau1", ID_JOUEUR},          {"DernierPli1", ID_DERNIER_PLI},
    {"FeuilleDeMarque1", ID_FEUILLE_DE_MARQUE}, {"ConfirmationAutomatique1", ID_CONFIRMATION_AUTOMATIQUE},
    {"ConseilsDuMaitre1", ID_CONSEILS_DU_MAITRE},
};

// The table takes file names as std::string; encodeName gives the bytes that Qt uses for the local
// file system.
std::string nomDeFichierNatif(const QString& nom) { return QFile::encodeName(nom).toStdString(); }

}  // namespace

// Each table sees the window through its own link, cut when the table is dropped: a dropped
// table whose call is still running stops consuming and asking at once.
class TFormJeuDeCartes::LienFenetre : public FenetreDeJeu {
public:
    explicit LienFenetre(const TFormJeuDeCartes& fenetre) : fenetre_(fenetre) {}
    bool estVisible() const override { return actif_ && fenetre_.estVisible(); }
    void coupe() { actif_ = false; }

private:
    const TFormJeuDeCartes& fenetre_;
    // Goes from true to false once and is not set back: a new table gets a new link.
    bool actif_ = true;
};

// The network ends reach the windows through the main window: the user's record for the player
// options, the server window, the progress window and the menus.
class TFormJeuDeCartes::FenetresDuReseau : public FenetresReseau {
public:
    explicit FenetresDuReseau(TFormJeuDeCartes& fenetre) : fenetre_(fenetre) {}
    // The dialog edits the window's own record, which is then copied to the caller whatever the
    // result. With no dialog installed the record is passed on as it stands, with the result 1.
    int optionsDuJoueur(OptionsDuJoueur& options) override {
        const auto& dialogue = fenetre_.dialogues_.optionsDuJoueur;
        const int resultat = dialogue ? dialogue(fenetre_.optionsUtilisateur_) : 1;
        options = fenetre_.optionsUtilisateur_;
        return resultat;
    }
    int composeEquipes(CompositionDesEquipes& composition) override {
        // With no dialog installed the composition is left untouched and the result is 2.
        return fenetre_.dialogues_.composeEquipes ? fenetre_.dialogues_.composeEquipes(composition) : 2;
    }
    void montreProgression(bool montre) override {
        // Created on the first request and kept as a child of the main window; later calls show or
        // hide the same one.
        if (!fenetre_.progression_) fenetre_.progression_ = new TFormtClientDurantConnection(&fenetre_);
        fenetre_.progression_->setVisible(montre);
    }
    void menusLocaux() override { fenetre_.menusLocaux(); }

private:
    TFormJeuDeCartes& fenetre_;
};

// The order of the steps matters: the menus must exist before traduit fills them, and have their
// texts before the menu bar's height is measured for the window's size. The saved settings come
// after both the view and the actions they are applied to. No game starts here; that is left to
// the timer.
TFormJeuDeCartes::TFormJeuDeCartes(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)), fenetresReseau_(std::make_unique<FenetresDuReseau>(*this)) {
    setWindowTitle(QStringLiteral("Trumpwise"));
    setWindowIcon(iconeDuProgramme());
    vueTable_ = new VueTable(this);
    vueTable_->setMinimumSize(Echelle::TAILLE_MINIMUM);
    setCentralWidget(vueTable_);
    vueTable_->setFocus();
    creeMenus();
    traduit();
    resize(LARGEUR_CLIENT, HAUTEUR_CLIENT + menuBar()->sizeHint().height());
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());

    // The default dialogs. The code that uses these slots tests each one first, so an empty slot
    // means that the dialog is skipped, not that the call fails.
    dialogues_.optionsDePartie = [this](OptionsDePartie& options) { options = TFormOptionsDePartie::choisit(this, options); };
    dialogues_.optionsDuJoueur = [this](OptionsDuJoueur& options) {
        // One dialog for the session: a name once typed is offered again.
        if (!optionsDuJoueur_) optionsDuJoueur_ = new TFormOptionsDuJoueur(this);
        return optionsDuJoueur_->edite(options);
    };
    dialogues_.composeEquipes = [this](CompositionDesEquipes& composition) {
        return TFormServer(composition, this).exec();
    };
    dialogues_.adresseDuServeur = [this] {
        // The dialog lives on the stack, so its text is copied out before it goes. An empty string
        // stands for a cancelled dialog as well as an empty field, and in both cases no connection
        // is started.
        TFormClient client(this);
        return client.exec() == 1 ? client.EditIpNumber->text() : QString();
    };
    dialogues_.statistiques = [this](Statistiques& statistiques) { TFormStatistiques(statistiques, this).exec(); };
    dialogues_.feuilleDeMarque = [this](const std::vector<LigneDeMarque>& lignes,
                                        const std::array<std::string, 2>& equipes) {
        TFormFeuilleDeMarque(lignes, equipes, this).exec();
    };
    dialogues_.aPropos = [this] { TFormAbout(this).exec(); };
    dialogues_.evenements = [this](ListeDesEvenements& liste, bool montre) {
        if (!evenements_) evenements_ = new TFormEventsTable(this);
        // The list is set before the window is shown, so that showing it draws this list and not
        // the one of an earlier table.
        evenements_->observe(&liste);
        evenements_->setVisible(montre);
    };
    dialogues_.fichierAOuvrir = [this](const QString& dossier) {
        QFileDialog dialogue(this, QString(), dossier, qtexte(ID_FILTRE_PARTIES));
        dialogue.setFileMode(QFileDialog::ExistingFile);
        dialogue.setDefaultSuffix(QStringLiteral("jss"));
        // value(0) gives an empty string if the selection is empty, the same answer as for a
        // cancelled dialog.
        return dialogue.exec() == QDialog::Accepted ? dialogue.selectedFiles().value(0) : QString();
    };
    dialogues_.fichierASauver = [this](const QString& proposition) {
        QFileDialog dialogue(this, QString(), proposition, qtexte(ID_FILTRE_PARTIES));
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setDefaultSuffix(QStringLiteral("jss"));
        return dialogue.exec() == QDialog::Accepted ? dialogue.selectedFiles().value(0) : QString();
    };

    connect(vueTable_, &VueTable::changement, this, &TFormJeuDeCartes::sauveStatistiques);
    const bool automatique = reglages().value(QString::fromLatin1(CLE_CONFIRMATION_AUTOMATIQUE), false).toBool();
    // setChecked does not emit triggered, so the menu handler does not run: the view has to be
    // told separately, and the setting is not written back. The same holds for the advice setting
    // below.
    action("ConfirmationAutomatique1")->setChecked(automatique);
    vueTable_->setConfirmationAutomatique(automatique);
    const bool conseils = reglages().value(QString::fromLatin1(CLE_CONSEILS_DU_MAITRE), false).toBool();
    action("ConseilsDuMaitre1")->setChecked(conseils);
    vueTable_->setConseilsDuMaitre(conseils);

    auto* debug = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), this);
    connect(debug, &QShortcut::activated, this, &TFormJeuDeCartes::basculeAffichageDebug);

    // The timer can fire only once the event loop runs, so the start-up work, which may open
    // dialogs or throw, happens outside the constructor.
    timer_.setSingleShot(true);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &TFormJeuDeCartes::timer_Timer);
    timer_.start();
}

// The view and the events window let go of the table before it is destroyed, since both hold
// pointers to it or to its event list. The retired tables go here too, while the window they look
// at through their links still exists.
TFormJeuDeCartes::~TFormJeuDeCartes() {
    vueTable_->setTable(nullptr);
    if (evenements_) evenements_->observe(nullptr);
    table_.reset();
    abandonnees_.clear();
    // The table's view goes with the window's children, after this window's members: what it
    // still signals then must not reach them.
    disconnect(vueTable_, nullptr, this, nullptr);
}

// Gives null for an unknown name. Most callers use the result without a test, so a name changed in
// creeMenus must be changed in them as well.
QAction* TFormJeuDeCartes::action(const char* nom) const { return findChild<QAction*>(QString::fromLatin1(nom)); }

void TFormJeuDeCartes::creeMenus() {
    // Creates an item with an object name for action() and no text yet. The AppelAuJeu object
    // lives as long as the handler runs, which keeps detruitPartiesAbandonnees from destroying a
    // table that the handler, or a dialog opened by it, has just replaced.
    const auto item = [this](QMenu* menu, const char* nom, void (TFormJeuDeCartes::*gestionnaire)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(nom));
        connect(action, &QAction::triggered, this, [this, gestionnaire] {
            AppelAuJeu appel;
            (this->*gestionnaire)();
        });
        return action;
    };
    menuFichiers_ = menuBar()->addMenu(QString());
    item(menuFichiers_, "Nouvellepartie1", &TFormJeuDeCartes::Nouvellepartie1Click)->setShortcut(QKeySequence::New);
    menuFichiers_->addSeparator();
    item(menuFichiers_, "Ouvrir1", &TFormJeuDeCartes::Ouvrir1Click)->setShortcut(QKeySequence::Open);
    item(menuFichiers_, "Sauvegarder1", &TFormJeuDeCartes::Sauvegarder1Click)->setShortcut(QKeySequence::Save);
    item(menuFichiers_, "Sauversous1", &TFormJeuDeCartes::Sauversous1Click);
    menuFichiers_->addSeparator();
    // Goes through close, so leaving by the menu meets the same questions in closeEvent as closing
    // the window.
    QAction* quitter = menuFichiers_->addAction(QString(), this, &QWidget::close);
    quitter->setObjectName(QStringLiteral("Quitter1"));
    quitter->setShortcut(QKeySequence::Quit);

    menuConnection_ = menuBar()->addMenu(QString());
    item(menuConnection_, "Hbergerunepartie1", &TFormJeuDeCartes::Hbergerunepartie1Click);
    item(menuConnection_, "Joindreunepartieclient1", &TFormJeuDeCartes::Joindreunepartieclient1Click);
    menuConnection_->addSeparator();
    item(menuConnection_, "Dconnecter1", &TFormJeuDeCartes::Dconnecter1Click)->setEnabled(false);

    menuOptions_ = menuBar()->addMenu(QString());
    menuStyle_ = menuOptions_->addMenu(QString());
    // An action group is exclusive by default: checking one style unchecks the other.
    groupeStyle_ = new QActionGroup(this);
    QAction* francaises = item(menuStyle_, "Francaises1", &TFormJeuDeCartes::Cartesfranaises1Click);
    QAction* suisses = item(menuStyle_, "SuisseAllemandes1", &TFormJeuDeCartes::Cartessuisseallemandes1Click);
    for (QAction* style : {francaises, suisses}) {
        style->setCheckable(true);
        groupeStyle_->addAction(style);
    }
    francaises->setChecked(true);
    menuOptions_->addSeparator();
    item(menuOptions_, "Scores1", &TFormJeuDeCartes::Scores1Click);
    item(menuOptions_, "JoueurNometnivau1", &TFormJeuDeCartes::JoueurNometnivau1Click);
    menuOptions_->addSeparator();
    item(menuOptions_, "ConfirmationAutomatique1", &TFormJeuDeCartes::ConfirmationAutomatique1Click)->setCheckable(true);

    // Available in network games too: it only shows what the table already knows.
    menuAffichage_ = menuBar()->addMenu(QString());
    item(menuAffichage_, "DernierPli1", &TFormJeuDeCartes::DernierPli1Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    item(menuAffichage_, "FeuilleDeMarque1", &TFormJeuDeCartes::FeuilleDeMarque1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QAction* conseils = item(menuAffichage_, "ConseilsDuMaitre1", &TFormJeuDeCartes::ConseilsDuMaitre1Click);
    conseils->setCheckable(true);
    conseils->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    // An action placed directly on the menu bar, not a menu. menusReseau walks the bar's actions,
    // so it disables this one too.
    aPropos_ = menuBar()->addAction(QString());
    aPropos_->setObjectName(QStringLiteral("Apropos1"));
    connect(aPropos_, &QAction::triggered, this, [this] { Apropos1Click(); });
}

// The texts of the menus, again after each change of language.
void TFormJeuDeCartes::traduit() {
    menuFichiers_->setTitle(qtexte(ID_MENU_FICHIERS));
    menuConnection_->setTitle(qtexte(ID_MENU_CONNECTION));
    menuOptions_->setTitle(qtexte(ID_MENU_OPTIONS));
    menuStyle_->setTitle(qtexte(ID_STYLE_CARTES));
    menuAffichage_->setTitle(qtexte(ID_MENU_AFFICHAGE));
    // A name without an action is skipped.
    for (const ItemDeMenu& item : ITEMS)
        if (QAction* a = action(item.nom)) a->setText(qtexte(item.idTexte));
}

// ---- Start-up ----

void TFormJeuDeCartes::timer_Timer() {
    // Runs once. The menus and card style are set and any data problem is told before the command
    // line is read, because most of its cases start a game and return straight away.
    timer_.stop();
    menusLocaux();
    appliqueStyleDeLaLangue();
    signaleProblemesDesDonnees();
    const LigneDeCommande ligne = LigneDeCommande::analyse(arguments_);
    switch (ligne.action) {
        case LigneDeCommande::Action::Serveur: Hbergerunepartie1Click(); return;
        case LigneDeCommande::Action::Client: rejoins(depuisQt(ligne.argument)); return;
        case LigneDeCommande::Action::Fichier:
            ouvre(ligne.argument);
            return;
        case LigneDeCommande::Action::Allemand:
        case LigneDeCommande::Action::Francais:
        case LigneDeCommande::Action::Anglais:
            // A language given on the command line is applied first; the start then goes on as for
            // a plain launch, with the interrupted game if it can be resumed, else a new one.
            choisitLangue(ligne.langue());
            appliqueStyleDeLaLangue();
            [[fallthrough]];
        case LigneDeCommande::Action::NouvellePartie:
            if (!reprendPartieInterrompue()) Nouvellepartie1Click();
            return;
        case LigneDeCommande::Action::ServeurDirectPlay: ServerDirectPlay1Click(); return;
        case LigneDeCommande::Action::ClientDirectPlay: ClientDirectPlay1Click(); return;
        case LigneDeCommande::Action::LanceParLobby:
            // lanceParLobby takes the place of heberge or chercheEtRejoint, so the game is started
            // directly by the commence methods, without the session dialogs.
            switch (dpConnect().lanceParLobby(ligne.argument)) {
                case DPConnect::Heberge: commenceServeurDirectPlay(); return;
                case DPConnect::Rejoint: commenceClientDirectPlay(); return;
                case DPConnect::Echec: throw Exception(texte(ID_DIRECTPLAY_ECHOUE));
            }
            return;
        case LigneDeCommande::Action::Invalide: throw Exception(formate(ID_USAGE, depuisQt(ligne.texteComplet)));
    }
}

// Fills the statistics shared by all later tables. If loading fails, the file's name is kept for
// signaleProblemesDesDonnees; an empty name means there is nothing to tell. It has to be called
// before the start-up timer fires for the message to appear at launch.
void TFormJeuDeCartes::setFichierDeStatistiques(const QString& fichier) {
    statistiquesSauvees_ = StatistiquesSauvees(QFile::encodeName(fichier).toStdString());
    statistiquesEndommagees_ = statistiquesSauvees_.charge(statistiques_) ? QString() : fichier;
}

// Told once, before the first game. A damaged statistics file is set aside and the next one is
// whole.
void TFormJeuDeCartes::signaleProblemesDesDonnees() {
    const auto signale = [](QString& chemin, int idTexte) {
        if (chemin.isEmpty()) return;
        // exchange empties the path while reading it, so a second call finds nothing left to tell.
        const std::string message = formate(idTexte, depuisQt(std::exchange(chemin, QString())));
        Plateforme::courante().information(message, texte(ID_TITRE_ERREUR));
    };
    signale(dossierInutilisable_, ID_DOSSIER_DES_DONNEES_INUTILISABLE);
    signale(statistiquesEndommagees_, ID_STATISTIQUES_ENDOMMAGEES);
}

// A file that cannot be written is told once a run: the next changes try again in silence. The
// box waits for the event loop, out of the table's work that changed the statistics.
void TFormJeuDeCartes::sauveStatistiques() {
    // Stops here if the save succeeded, if it returned false without an error text, or if a
    // failure was already told in this run.
    if (statistiquesSauvees_.sauveSiChangees(statistiques_) || statistiquesSauvees_.erreur().empty() ||
        ecritureDesStatistiquesSignalee_)
        return;
    ecritureDesStatistiquesSignalee_ = true;
    const std::string message = formate(ID_STATISTIQUES_NON_ENREGISTREES,
                                        nomDeFichierEnTexte(statistiquesSauvees_.fichier()), statistiquesSauvees_.erreur());
    // The message is captured by value because the box opens after this method has returned. With
    // the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [message] { Plateforme::courante().information(message, texte(ID_TITRE_ERREUR)); });
}

// The resumed game needs a table to go into, so a fresh one is made even if nothing is resumed. A
// false result tells the caller to start a new game instead.
bool TFormJeuDeCartes::reprendPartieInterrompue() {
    nouvelleTable();
    return offreDeReprendre(*table_, fichierDeReprise_);
}

// The German texts come with the Swiss-German cards, the others with the French ones: a
// language chosen after a German session does not keep the German suits under French names.
void TFormJeuDeCartes::appliqueStyleDeLaLangue() {
    const bool suisses = texte(ID_CODE_CARTES) == "GER";
    // Checking the action only moves the mark in the menu; the handler called below is what
    // changes the images.
    action(suisses ? "SuisseAllemandes1" : "Francaises1")->setChecked(true);
    if (suisses)
        Cartessuisseallemandes1Click();
    else
        Cartesfranaises1Click();
}

// The file named in the message is built from the code: "GER" gives "ger.txt". After a failure the
// menus and the table are still redrawn, with whatever texts are then in force.
void TFormJeuDeCartes::choisitLangue(const QString& code) {
    if (!langue::choisit(code)) {
        const QString chemin = code.toLower() + QStringLiteral(".txt");
        Plateforme::courante().erreur(formate(ID_FICHIER_ILLISIBLE, depuisQt(chemin)));
    }
    traduit();
    vueTable_->rafraichit();
}

// ---- Menus ----

void TFormJeuDeCartes::menusLocaux() {
    // Enables each entry of the menu bar, then sets the three connection items as they are when no
    // network game runs.
    for (QAction* menu : menuBar()->actions()) menu->setEnabled(true);
    action("Hbergerunepartie1")->setEnabled(true);
    action("Joindreunepartieclient1")->setEnabled(true);
    action("Dconnecter1")->setEnabled(false);
}

// The counterpart of menusLocaux. Only the connection and display menus stay open, so the menus
// for files and options are out of reach during a network game, and disconnecting replaces hosting
// and joining.
void TFormJeuDeCartes::menusReseau() {
    for (QAction* menu : menuBar()->actions())
        menu->setEnabled(menu == menuConnection_->menuAction() || menu == menuAffichage_->menuAction());
    action("Hbergerunepartie1")->setEnabled(false);
    action("Joindreunepartieclient1")->setEnabled(false);
    action("Dconnecter1")->setEnabled(true);
}

// Tells whether the current game may be dropped. A table waiting for an answer refuses with a
// message. No table, an unmodified one or one still before its first game needs no question.
// Otherwise the user's answer to the warning decides.
bool TFormJeuDeCartes::peutAbandonnerPartie() {
    if (table_ && table_->demandeEnCours()) {
        Plateforme::courante().avertissement(texte(ID_ATTENDRE_JOUEURS), texte(ID_TITRE_ATTENDRE));
        return false;
    }
    if (!table_ || !table_->estModifiee() || table_->etatJeu() == EvenementDeJeu::Vide_Avant_NouvellePartie)
        return true;
    return Plateforme::courante().avertissement(texte(ID_PARTIE_PERDUE), texte(ID_TITRE_PARTIE_PERDUE));
}

// The old table may still be inside one of its calls (a message box, a replay pause): it is cut
// from the window at once and destroyed once that call has returned.
void TFormJeuDeCartes::nouvelleTable() {
    // The view and the events window are detached first, while the old table is certainly still
    // there.
    vueTable_->setTable(nullptr);
    if (evenements_) {
        evenements_->observe(nullptr);
        evenements_->hide();
    }
    if (table_) {
        // What the old table still does until it is destroyed is no longer the game in progress.
        table_->sauvegardeEnContinuDans({});
        lien_->coupe();
        // The link is kept together with its table, which was given a plain pointer to it and may
        // still use it until it is destroyed.
        abandonnees_.emplace_back(std::move(lien_), std::move(table_));
        QTimer::singleShot(0, this, &TFormJeuDeCartes::detruitPartiesAbandonnees);
    }
    lien_ = std::make_unique<LienFenetre>(*this);
    table_ = std::make_unique<Table>(statistiques_, lien_.get());
    // The new table has no file yet, so "Sauver" will ask for one.
    nomFichierSauve_.clear();
    // The old table stopped its continuous save above, so the two tables do not write to the same
    // file.
    table_->sauvegardeEnContinuDans(fichierDeReprise_);
    // These four functions only say how to make a network end: hosting and joining by socket, then
    // hosting and joining by session. Nothing is opened here, and a local game does not create the
    // DPConnect object. They capture this window, so a table must not use them after the window is
    // gone.
    table_->setTransports(
        {[this](ListeDesEvenements& liste, const OptionsDePartie& options) {
             return std::make_unique<ServerSocket>(liste, options, *fenetresReseau_);
         },
         [this](ListeDesEvenements& liste) { return std::make_unique<ClientSocket>(liste, *fenetresReseau_); },
         [this](ListeDesEvenements& liste, const OptionsDePartie& options) {
             return std::make_unique<DPServer>(dpConnect().session(), liste, options, *fenetresReseau_);
         },
         [this](ListeDesEvenements& liste) {
             return std::make_unique<DPClient>(dpConnect().session(), dpConnect().rejointe().port, liste,
                                               *fenetresReseau_);
         }});
    vueTable_->setTable(table_.get());
}

void TFormJeuDeCartes::detruitPartiesAbandonnees() {
    // A dialog opened by a handler runs its own event loop, in which this timer can fire while the
    // old table is still on the stack. It then tries again every 50 ms until no call is left.
    if (AppelAuJeu::profondeur() > 0) {
        QTimer::singleShot(50, this, &TFormJeuDeCartes::detruitPartiesAbandonnees);
        return;
    }
    abandonnees_.clear();
}

void TFormJeuDeCartes::Nouvellepartie1Click() {
    menusLocaux();
    if (!peutAbandonnerPartie()) return;
    nouvelleTable();
    // The dialog edits the window's own copy, so the choices made here are offered again for the
    // next game.
    if (dialogues_.optionsDePartie) dialogues_.optionsDePartie(optionsDePartie_);
    table_->setOptionsDePartie(optionsDePartie_);
    setWindowTitle(qtexte(ID_TITRE_VERSION));

    const auto sieges = siegesDePartieLocale(optionsUtilisateur_, optionsDePartie_, static_cast<unsigned>(std::rand()));
    // Starting the game or seating a player may let the user start another one, which replaces
    // table_. The loop compares the pointers before each seat and stops when they differ, so no
    // player of this game is seated at a later table. Seats 0 to 3 are entered with the numbers 2
    // to 5.
    Table* table = table_.get();
    table->commencePartie(Table::NouvellePartie, OptionsDePartie::Local, "");
    for (int siege = 0; siege < 4 && table == table_.get(); ++siege) table->inscritJoueur(sieges[siege], 2 + siege);
}

void TFormJeuDeCartes::Ouvrir1Click() {
    menusLocaux();
    if (!peutAbandonnerPartie()) return;
    // A cancelled dialog and a missing one both give an empty name, and the current game is then
    // kept: the new table is made only in ouvre.
    const QString fichier = dialogues_.fichierAOuvrir ? dialogues_.fichierAOuvrir(dossierDesParties()) : QString();
    if (fichier.isEmpty()) return;
    ouvre(fichier);
}

// Also used for a file named on the command line. nouvelleTable forgets the previous file, so the
// new one has to be associated after it.
void TFormJeuDeCartes::ouvre(const QString& fichier) {
    nouvelleTable();
    retiensDossierDe(fichier);
    table_->commencePartie(Table::ChargeFichier, OptionsDePartie::Local, nomDeFichierNatif(fichier));
    // A file that could not be read leaves no game, and "Sauver" must not write over it.
    if (table_->etatJeu() != EvenementDeJeu::Depart) associeFichier(fichier);
}

void TFormJeuDeCartes::Sauversous1Click() {
    // A game that has its file is offered that same file; any other starts from the folder alone,
    // with no name proposed.
    const QString proposition = fichierAssocie() ? nomFichierSauve_ : dossierDesParties();
    const QString fichier = dialogues_.fichierASauver ? dialogues_.fichierASauver(proposition) : QString();
    if (fichier.isEmpty() || !table_) return;
    table_->sauve(nomDeFichierNatif(fichier));
    // Only a file written to: after a failure "Sauver" asks again where to save.
    retiensDossierDe(fichier);
    associeFichier(fichier);
}

void TFormJeuDeCartes::Sauvegarder1Click() {
    // fichierAssocie also checks that a table exists, so table_ can be used below without a test.
    if (!fichierAssocie()) {
        Sauversous1Click();
        return;
    }
    table_->sauve(nomDeFichierNatif(nomFichierSauve_));
}

// The path is made absolute, so a later change of the working folder does not send the save
// elsewhere. The count of games started is kept with it for fichierAssocie.
void TFormJeuDeCartes::associeFichier(const QString& fichier) {
    nomFichierSauve_ = QFileInfo(fichier).absoluteFilePath();
    partieDuFichier_ = table_->partiesCommencees();
}

// The file belongs to one game, not to the table. If it was associated when the count was 1 and
// the table then starts another game, the count is 2 and the link has lapsed: "Sauver" asks for a
// name and does not write over the earlier game.
bool TFormJeuDeCartes::fichierAssocie() const {
    return table_ && !nomFichierSauve_.isEmpty() && table_->partiesCommencees() == partieDuFichier_;
}

void TFormJeuDeCartes::retiensDossierDe(const QString& fichier) {
    reglages().setValue(QString::fromLatin1(CLE_DOSSIER_DES_PARTIES), QFileInfo(fichier).absolutePath());
}

// texte is the host's address when joining and empty when hosting. Inside this method it hides the
// function of the same name that reads the string table. The callers must have made the new table
// first.
void TFormJeuDeCartes::demarreReseau(OptionsDePartie::Connection connection, const std::string& texte) {
    table_->commencePartie(Table::NouvellePartie, connection, texte);
    // A connection that could not start leaves no game: the menus are those of a local game.
    if (table_->etatJeu() == EvenementDeJeu::Depart) menusLocaux();
}

void TFormJeuDeCartes::Hbergerunepartie1Click() {
    if (!peutAbandonnerPartie()) return;
    // The network menus are set before the start; demarreReseau puts the local ones back if no
    // game results.
    menusReseau();
    nouvelleTable();
    if (dialogues_.optionsDePartie) dialogues_.optionsDePartie(optionsDePartie_);
    table_->setOptionsDePartie(optionsDePartie_);
    demarreReseau(OptionsDePartie::ServeurTCP, "");
}

void TFormJeuDeCartes::Joindreunepartieclient1Click() {
    if (!peutAbandonnerPartie()) return;
    // The address is asked for before anything is replaced, so cancelling leaves the current game
    // and its menus as they were.
    const QString adresse = dialogues_.adresseDuServeur ? dialogues_.adresseDuServeur() : QString();
    if (adresse.isEmpty()) return;
    rejoins(depuisQt(adresse));
}

// Shared by the menu and the command line. It asks no question about the current game, so a caller
// that may have one must ask first.
void TFormJeuDeCartes::rejoins(const std::string& adresse) {
    menusReseau();
    nouvelleTable();
    demarreReseau(OptionsDePartie::ClientTCP, adresse);
}

void TFormJeuDeCartes::Dconnecter1Click() {
    // The table can refuse here, and the connection then stays as it is.
    if (!table_ || !table_->confirmeFermeture()) return;
    table_->deconnecte();
    // Tests the member itself, because dpConnect() would create the object just to release it.
    if (dpConnect_) dpConnect_->libere();
    menusLocaux();
}

// Made on first use, so a run without such sessions does not create it.
DPConnect& TFormJeuDeCartes::dpConnect() {
    if (!dpConnect_) dpConnect_ = std::make_unique<DPConnect>(this);
    return *dpConnect_;
}

// A session that could not be opened or joined starts no game: its failure was shown.
void TFormJeuDeCartes::ServerDirectPlay1Click() {
    if (!dpConnect().heberge(Plateforme::courante().nomDUtilisateur())) return;
    commenceServeurDirectPlay();
}

void TFormJeuDeCartes::ClientDirectPlay1Click() {
    if (dpConnect().chercheEtRejoint() != 1) return;
    commenceClientDirectPlay();
}

// The session is open by now: the transport made for the new table takes it from dpConnect(). The
// options are chosen before the game starts, as that transport receives them when it is created.
void TFormJeuDeCartes::commenceServeurDirectPlay() {
    nouvelleTable();
    if (dialogues_.optionsDePartie) dialogues_.optionsDePartie(optionsDePartie_);
    table_->setOptionsDePartie(optionsDePartie_);
    menusReseau();
    demarreReseau(OptionsDePartie::ServeurDirectPlay, "");
    // Has to come after the start: it reads the table's state to learn whether a game came out of
    // it.
    quitteSessionSansPartie();
}

void TFormJeuDeCartes::commenceClientDirectPlay() {
    nouvelleTable();
    menusReseau();
    // The session is joined already; the host's address only names it in a failure's message.
    demarreReseau(OptionsDePartie::ClientDirectPlay, dpConnect().rejointe().hote);
    quitteSessionSansPartie();
}

// A game that could not start keeps no session open: its players are told it ended.
void TFormJeuDeCartes::quitteSessionSansPartie() {
    if (table_->etatJeu() == EvenementDeJeu::Depart) dpConnect().libere();
}

// The images are shared through one instance, so the style must be set there before the view loads
// them again.
void TFormJeuDeCartes::appliqueStyle(StyleCartes style) {
    style_ = style;
    ImagesCartes::instance().setStyle(style);
    vueTable_->rechargeImages();
}

void TFormJeuDeCartes::Cartesfranaises1Click() { appliqueStyle(StyleCartes::Francaises); }
void TFormJeuDeCartes::Cartessuisseallemandes1Click() { appliqueStyle(StyleCartes::SuisseAllemandes); }
void TFormJeuDeCartes::Cartesfun1Click() { appliqueStyle(StyleCartes::Fun); }
void TFormJeuDeCartes::CartesXXx1Click() { appliqueStyle(StyleCartes::XXX); }

void TFormJeuDeCartes::Apropos1Click() {
    if (dialogues_.aPropos) dialogues_.aPropos();
}

void TFormJeuDeCartes::Scores1Click() {
    if (dialogues_.statistiques) dialogues_.statistiques(statistiques_);
}

void TFormJeuDeCartes::JoueurNometnivau1Click() {
    if (dialogues_.optionsDuJoueur) dialogues_.optionsDuJoueur(optionsUtilisateur_);
}

void TFormJeuDeCartes::DernierPli1Click() { vueTable_->montreDernierPli(); }

void TFormJeuDeCartes::FeuilleDeMarque1Click() {
    if (!table_ || !dialogues_.feuilleDeMarque) return;
    std::array<std::string, 4> noms;
    // The names are read in seat order, and both team names are made from the same four. The rows
    // come from the history kept by the view, not from the table.
    for (int siege = 0; siege < 4; ++siege) noms[siege] = table_->nomDuJoueur(siege);
    dialogues_.feuilleDeMarque(feuilleDeMarque(vueTable_->historique(), noms), {nomDEquipe(noms, 0), nomDEquipe(noms, 1)});
}

void TFormJeuDeCartes::ConfirmationAutomatique1Click() {
    // A checkable action has already changed state when triggered arrives, so isChecked gives the
    // new choice, which is saved and applied at once.
    const bool active = action("ConfirmationAutomatique1")->isChecked();
    reglages().setValue(QString::fromLatin1(CLE_CONFIRMATION_AUTOMATIQUE), active);
    vueTable_->setConfirmationAutomatique(active);
}

void TFormJeuDeCartes::ConseilsDuMaitre1Click() {
    const bool actifs = action("ConseilsDuMaitre1")->isChecked();
    reglages().setValue(QString::fromLatin1(CLE_CONSEILS_DU_MAITRE), actifs);
    vueTable_->setConseilsDuMaitre(actifs);
}

void TFormJeuDeCartes::basculeAffichageDebug() {
    if (!table_) return;
    AppelAuJeu appel;
    table_->basculeAffichageDebug();
    // The table switches its own display first; its new state then decides whether the events
    // window is shown or hidden. The list is passed each time because it belongs to the current
    // table.
    if (dialogues_.evenements) dialogues_.evenements(table_->listeDesEvenements(), table_->montreTout());
}

void TFormJeuDeCartes::closeEvent(QCloseEvent* event) {
    AppelAuJeu appel;
    // The loss of the game is asked about first, then the table has its own say. The second
    // question is skipped if the first is refused, and either refusal keeps the window open.
    if (!peutAbandonnerPartie() || (table_ && !table_->confirmeFermeture())) {
        event->ignore();
        return;
    }
    // Set only once closing is agreed, so a refused attempt does not mark the window as closed.
    fermee_ = true;
    event->accept();
}
