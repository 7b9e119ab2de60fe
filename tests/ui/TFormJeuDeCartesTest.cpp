/*
 * Drives the main window through start-up, new games, saving, opening, network menus and display
 * options. Command lines go in through the constructor and timer_Timer() acts on them, either
 * called directly or reached through the event loop. The fixture replaces computer players with
 * ones that answer at once and the options dialog with a function; other dialogs are replaced
 * where a test needs them, and message boxes are answered by quandModalOuvert, prepared before the
 * call that opens them. Language, settings and the player factory outlive a window, so the tests
 * set them first or restore them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Exception.h"
#include "platform/TableDesTextes.h"
#include "players/FabriqueDeJoueurs.h"
#include "players/JoueurSansMemoire.h"
#include "rules/TypeDePartie.h"
#include "ui/PlateformeQt.h"
#include "ui/Langue.h"
#include "ui/ReponseModale.h"
#include "ui/TFormJeuDeCartes.h"
#include "ui/Texte.h"
#include <QPlainTextEdit>
#include <QToolButton>

#include "ui/ImagesCartes.h"
#include "ui/VuePanelJoueur.h"
#include "ui/VueMainsDeLaDonne.h"
#include "ui/VueTable.h"
#include "support/Fichiers.h"

namespace {

// A computer seat that answers every request at once with the plainest choice, so that the
// main window's games run without the real computer players.
class JoueurAutomatique : public JoueurSansMemoire {
public:
    explicit JoueurAutomatique(const ContexteJoueur& contexte) : JoueurSansMemoire(contexte), typeDePartie_(contexte.typeDePartie) {}

    void choisitAtout(StatusAtout, CarteSet) override {
        StatusAtout status;
        status.estChoisi = true;
        status.atout = Atout::Trefle;
        status.multiplicateur = typeDePartie_.getMultiplicateur(Atout::Trefle);
        // Each answer hands back noDemande_ and is given inside the request itself, so a run of
        // computer turns completes without the event loop.
        choixAtoutFait(status, noDemande_);
    }
    void annonce(CarteSet main) override { annoncesFaites(Annonces(main), noDemande_); }
    void choisitCarte(const Partie& partie, int, CarteSet main) override {
        // Takes the first playable card, which supposes that at least one card of the hand can be
        // played.
        cartePosee(*partie.cartesJouables(main).begin(), noDemande_);
    }
    void distribue() override {
        // The hook is emptied before it runs, so a deal requested from inside it does not run it
        // again.
        if (const auto action = std::exchange(pendantLaDemande, nullptr)) action();
        distributionConfirmee(noDemande_);
    }
    void finDePartie(bool, bool) override { finDePartieConfirmee(noDemande_); }
    void ramasseTas() override { tasRamasse(noDemande_); }
    void confirmeAnnonces() override { annoncesConfirmees(noDemande_); }

    // Run once, the next time the table asks a seat to deal: while a request is in progress.
    static inline std::function<void()> pendantLaDemande;

private:
    // A reference into the context's data: the game type must outlive the player.
    const TypeDePartie& typeDePartie_;
};

std::unique_ptr<Joueur> creeJoueurAutomatique(const ContexteJoueur& contexte) {
    return std::make_unique<JoueurAutomatique>(contexte);
}

// Installs the Qt platform and the automatic players around each test, and builds windows whose
// options dialog is already answered.
class TFormJeuDeCartesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Plateforme::installe(&plateforme_);
        // The real factory is kept so that TearDown can put it back, as the registration is
        // global.
        precedente_ = fabriquePour(OptionsDuJoueur::AI);
        enregistreFabrique(OptionsDuJoueur::AI, creeJoueurAutomatique);
    }
    void TearDown() override {
        // The hook may hold references to locals of the test that has just ended.
        JoueurAutomatique::pendantLaDemande = nullptr;
        enregistreFabrique(OptionsDuJoueur::AI, precedente_);
        // The installed pointer refers to a member of the fixture, so it is withdrawn before that
        // member is destroyed.
        Plateforme::installe(nullptr);
    }

    std::unique_ptr<TFormJeuDeCartes> fenetre(QStringList arguments) {
        auto f = std::make_unique<TFormJeuDeCartes>(std::move(arguments));
        // Stands in for the modal dialog: it counts the calls and picks the beginner level, which
        // tests can recognise in the players.
        f->dialogues().optionsDePartie = [this](OptionsDePartie& options) {
            ++dialoguesDOptions_;
            options.setNiveau(OptionsDePartie::NIVEAU_DEBUTANT);
        };
        plateforme_.setFenetre(f.get());
        return f;
    }

    // A window whose start-up started nothing (an unknown option): the test starts the games.
    std::unique_ptr<TFormJeuDeCartes> fenetreSansPartie() {
        auto f = fenetre({"trumpwise", "-rien"});
        // The unknown option is reported by an exception, and the window stays usable without a
        // table.
        EXPECT_THROW(f->timer_Timer(), Exception);
        return f;
    }

    PlateformeQt plateforme_;
    FabriqueJoueur precedente_ = nullptr;
    int dialoguesDOptions_ = 0;
};

TEST_F(TFormJeuDeCartesTest, SansArgumentUneNouvellePartieLocaleCommenceApresLeDialogueDOptions) {
    auto f = fenetre({"trumpwise"});
    EXPECT_EQ(f->windowTitle(), "Trumpwise");
    // The start comes from the event loop, not from the constructor, so the title above is still
    // the initial one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->table() != nullptr; }, 2000));
    Table& table = *f->table();
    EXPECT_EQ(dialoguesDOptions_, 1);
    EXPECT_EQ(f->windowTitle(), qtexte(2));
    EXPECT_EQ(table.etatJeu(), EvenementDeJeu::AttendDistribue1);
    EXPECT_EQ(table.getJoueur(0)->options().getRace(), OptionsDuJoueur::Humain);
    EXPECT_EQ(table.getJoueur(2)->options().nom(), texte(3584));
    EXPECT_EQ(table.getJoueur(1)->options().nom(), texte(2816));
    EXPECT_EQ(table.getJoueur(3)->options().nom(), texte(2817));
    // The level picked in the dialog goes to the opponents, seats 1 and 3. The partner at seat 2
    // is an expert all the same.
    EXPECT_EQ(table.getJoueur(1)->options().getNiveau(), OptionsDePartie::NIVEAU_DEBUTANT);
    EXPECT_EQ(table.getJoueur(2)->options().getNiveau(), OptionsDePartie::NIVEAU_EXPERT);
    EXPECT_EQ(table.getJoueur(3)->options().getAppels(), table.getJoueur(1)->options().getAppels());
    // The human's panel on screen must show the very panel object of seat 0, not a copy.
    EXPECT_EQ(f->vueTable()->vuePanel(0)->modele(), &table.getJoueur(0)->panel());
    EXPECT_TRUE(f->action("Hbergerunepartie1")->isEnabled());
    EXPECT_FALSE(f->action("Dconnecter1")->isEnabled());
}

TEST_F(TFormJeuDeCartesTest, UneLigneDeCommandeInvalideMontreLUsageSansCommencerDePartie) {
    auto f = fenetre({"trumpwise", "-French"});
    try {
        f->timer_Timer();
        FAIL() << "the usage text is an error";
    } catch (const Exception& erreur) {
        // Only the start of the message is compared; the rest of the usage text may change freely.
        EXPECT_EQ(std::string(erreur.what()).rfind("La ligne de commande 'trumpwise -French' n'est pas valide.", 0), 0u)
            << erreur.what();
    }
    EXPECT_EQ(f->table(), nullptr);
    EXPECT_EQ(dialoguesDOptions_, 0);
}

TEST_F(TFormJeuDeCartesTest, LesMenusReseauNeLaissentQueLaConnection) {
    auto f = fenetreSansPartie();
    f->menusReseau();
    EXPECT_FALSE(f->action("Hbergerunepartie1")->isEnabled());
    EXPECT_FALSE(f->action("Joindreunepartieclient1")->isEnabled());
    EXPECT_TRUE(f->action("Dconnecter1")->isEnabled());
    f->menusLocaux();
    EXPECT_TRUE(f->action("Joindreunepartieclient1")->isEnabled());
    EXPECT_FALSE(f->action("Dconnecter1")->isEnabled());
}

// Joining a host from the command line gives the menus of a network game, as the menu's "join"
// does: the user can disconnect, and cannot host or join another game over this one.
TEST_F(TFormJeuDeCartesTest, RejoindreDepuisLaLigneDeCommandeDonneLesMenusReseau) {
    // A bare listener is enough: it accepts the connection and never speaks the game's protocol,
    // so the menus must change without an answer from the host.
    QTcpServer hote;
    ASSERT_TRUE(hote.listen(QHostAddress::LocalHost, 0));
    auto f = fenetre({"trumpwise", "-client", QStringLiteral("127.0.0.1:%1").arg(hote.serverPort())});
    f->timer_Timer();
    ASSERT_NE(f->table(), nullptr);
    EXPECT_TRUE(hote.waitForNewConnection(2000));
    EXPECT_TRUE(f->action("Dconnecter1")->isEnabled());
    EXPECT_FALSE(f->action("Hbergerunepartie1")->isEnabled());
}

TEST_F(TFormJeuDeCartesTest, UneNouvellePartiePendantUneDemandeEstRefusee) {
    auto f = fenetreSansPartie();
    QString avertissement;
    Table* pendant = nullptr;
    // Runs while the table is asking a seat to deal, the moment at which replacing the game would
    // pull the table from under its own call.
    JoueurAutomatique::pendantLaDemande = [&] {
        quandModalOuvert<QMessageBox>([&](QMessageBox& boite) { avertissement = boite.text(); });
        pendant = f->table();
        f->Nouvellepartie1Click();
    };
    f->Nouvellepartie1Click();
    EXPECT_EQ(avertissement, qtexte(3650));
    ASSERT_NE(pendant, nullptr);
    EXPECT_EQ(f->table(), pendant) << "the game in progress stays";
    // Still one: the refusal came before the options dialog was shown a second time.
    EXPECT_EQ(dialoguesDOptions_, 1);
}

TEST_F(TFormJeuDeCartesTest, UnePartieEntameeNEstAbandonneeQueSurConfirmation) {
    auto f = fenetreSansPartie();
    f->Nouvellepartie1Click();
    // The deal marks the game as modified, and that is what makes the next "new game" ask for
    // confirmation.
    QTest::mouseClick(f->vueTable()->vuePanel(0)->boutonAction(), Qt::LeftButton);  // deal
    Table* entamee = f->table();
    ASSERT_TRUE(entamee->estModifiee());

    QString question;
    // First answer, Cancel: the same table must remain.
    quandModalOuvert<QMessageBox>([&](QMessageBox& boite) {
        question = boite.text();
        boite.button(QMessageBox::Cancel)->click();
    });
    f->Nouvellepartie1Click();
    EXPECT_EQ(question, qtexte(3648));
    EXPECT_EQ(f->table(), entamee);

    quandModalOuvert<QMessageBox>([&](QMessageBox& boite) { boite.button(QMessageBox::Ok)->click(); });
    f->Nouvellepartie1Click();
    EXPECT_NE(f->table(), entamee);
    EXPECT_EQ(f->table()->etatJeu(), EvenementDeJeu::AttendDistribue1);
}

TEST_F(TFormJeuDeCartesTest, SauverEcritLaPartieQuOuvrirRejoue) {
    auto f = fenetreSansPartie();
    f->Nouvellepartie1Click();
    QTest::mouseClick(f->vueTable()->vuePanel(0)->boutonAction(), Qt::LeftButton);
    const int etat = f->table()->etatJeu();
    // The process number keeps test runs going on at the same time from sharing the file.
    const QString fichier = QDir::temp().filePath(QStringLiteral("trumpwise-ui-%1.jss").arg(QCoreApplication::applicationPid()));
    f->dialogues().fichierASauver = [&](const QString&) { return fichier; };
    f->Sauvegarder1Click();
    EXPECT_FALSE(f->table()->estModifiee());

    f->dialogues().fichierAOuvrir = [&](const QString&) { return fichier; };
    QString question;
    quandModalOuvert<QMessageBox>([&](QMessageBox& boite) {
        question = boite.text();
        // "No" declines the film, and the game is then brought straight to its saved state.
        boite.button(QMessageBox::No)->click();
    });
    f->Ouvrir1Click();
    EXPECT_EQ(question, qtexte(1538)) << "a file of more than ten lines offers the film";
    EXPECT_EQ(f->table()->etatJeu(), etat);
    QFile::remove(fichier);
}

// "Sauver" writes a game back to the file it came from or was saved to, and asks a name for any
// other game: a new game, even one with the same players at the same table, never overwrites the
// file of the one before, nor does a game started after a file that could not be read. The
// dialogs open in the folder of the last game file, kept for the next runs.
TEST_F(TFormJeuDeCartesTest, SauverNEcritQueDansLeFichierDeLaPartie) {
    // A folder remembered by an earlier run would change the first proposal checked below.
    QSettings(QStringLiteral("Trumpwise"), QStringLiteral("Trumpwise")).remove(QStringLiteral("DossierDesParties"));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("soirée.jss"));
    auto f = fenetreSansPartie();
    // What each dialog was offered is recorded: the number of entries tells how often a name was
    // asked, and the entries tell which folder was proposed.
    QStringList propositions, dossiersOuverts;
    f->dialogues().fichierASauver = [&](const QString& proposition) {
        propositions << proposition;
        return fichier;
    };
    f->dialogues().fichierAOuvrir = [&](const QString& dossierOuvert) {
        dossiersOuverts << dossierOuvert;
        return fichier;
    };
    const auto entame = [&] {
        QTest::mouseClick(f->vueTable()->vuePanel(0)->boutonAction(), Qt::LeftButton);  // deal
        ASSERT_TRUE(f->table()->estModifiee());
    };

    f->Nouvellepartie1Click();
    entame();
    // The working answer is set aside while a failing one takes its place.
    const auto choix = f->dialogues().fichierASauver;
    f->dialogues().fichierASauver = [&](const QString& proposition) {
        propositions << proposition;
        // The folder "absent" does not exist, so the write fails and must raise an error.
        return dossier.filePath(QStringLiteral("absent/partie.jss"));
    };
    EXPECT_THROW(f->Sauvegarder1Click(), Exception);
    ASSERT_EQ(propositions.size(), 1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no remembered folder, the proposal is the documents folder, or the home folder if that
    // one does not exist.
    EXPECT_EQ(propositions[0], QFileInfo(documents).isDir() ? documents : QDir::homePath());
    f->dialogues().fichierASauver = choix;
    f->Sauvegarder1Click();
    ASSERT_EQ(propositions.size(), 2) << "a file that could not be written is asked again";
    EXPECT_FALSE(f->table()->estModifiee());
    f->Sauvegarder1Click();
    EXPECT_EQ(propositions.size(), 2) << "the same game goes back to its file";

    f->Nouvellepartie1Click();
    entame();
    // An empty name means the user cancelled; nothing is written and the game stays modified.
    f->dialogues().fichierASauver = [&](const QString& proposition) {
        propositions << proposition;
        return QString();
    };
    f->Sauvegarder1Click();
    ASSERT_EQ(propositions.size(), 3) << "a new game asks for its file";
    // The proposal is now the folder of "soirée.jss", where the last successful save went.
    EXPECT_EQ(propositions[2], dossier.path());
    EXPECT_TRUE(f->table()->estModifiee());

    // The new window plays the next run. It is built before the old one is destroyed, and it has
    // its own dialogs, so the answers are given again.
    f = fenetreSansPartie();
    f->dialogues().fichierASauver = [&](const QString& proposition) {
        propositions << proposition;
        return QString();
    };
    f->dialogues().fichierAOuvrir = [&](const QString& dossierOuvert) {
        dossiersOuverts << dossierOuvert;
        return fichier;
    };
    quandModalOuvert<QMessageBox>([](QMessageBox& boite) { boite.button(QMessageBox::No)->click(); });
    f->Ouvrir1Click();
    EXPECT_EQ(dossiersOuverts, QStringList{dossier.path()}) << "the next run opens where the last game was saved";
    Table& table = *f->table();
    // Plays on in the opened game, so that the save has something new to write.
    QTest::mouseClick(f->vueTable()->vuePanel(0)->boutonAction(), Qt::LeftButton);
    f->Sauvegarder1Click();
    EXPECT_EQ(propositions.size(), 3) << "an opened game goes back to its file";

    // Starts a game directly on the same Table object, which shows that the file belongs to the
    // game and not to the table.
    table.commencePartie(Table::RejoueMemesJoueurs, OptionsDePartie::Inchangee, "");
    f->Sauvegarder1Click();
    ASSERT_EQ(propositions.size(), 4) << "another game of the same players asks for its file";
    EXPECT_EQ(propositions[3], dossier.path());

    QFile abime(fichier);
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write("pas une partie\r\n");
    abime.close();
    // The empty action leaves the box open, and the helper then closes it.
    quandModalOuvert<QMessageBox>([](QMessageBox&) {});  // the file cannot be opened
    f->Ouvrir1Click();
    f->Sauvegarder1Click();
    // The failed opening must not tie the game to the unreadable file. A name is asked instead,
    // the empty answer cancels, and the file's content is unchanged below.
    EXPECT_EQ(propositions.size(), 5) << "nothing is written over a file that could not be read";
    ASSERT_TRUE(abime.open(QIODevice::ReadOnly));
    EXPECT_EQ(abime.readAll(), QByteArray("pas une partie\r\n"));
}

// After a German session, "-english" brings the French cards with the English texts, and the
// hints of the table read in English at once, not at the next start.
TEST_F(TFormJeuDeCartesTest, LaLangueDeLaLigneDeCommandeChangeCartesEtConseils) {
    // Gives the window a German past, so the French cards below can come only from "-english".
    ASSERT_TRUE(langue::choisit(QStringLiteral("DEU")));
    auto f = fenetre({"trumpwise", "-english"});
    f->timer_Timer();
    // String 5 of the table holds the code of the loaded language.
    EXPECT_EQ(texte(5), "ENU");
    EXPECT_EQ(f->styleCartes(), StyleCartes::Francaises);
    EXPECT_EQ(ImagesCartes::instance().style(), StyleCartes::Francaises);
    EXPECT_TRUE(f->action("Francaises1")->isChecked());
    QPlainTextEdit* information = f->vueTable()->vuePanel(0)->information();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->placeholderText(), qtexte(2562));
    EXPECT_TRUE(information->placeholderText().startsWith("Double-click"));
    EXPECT_EQ(f->vueTable()->vuePanel(0)->boutonChibre()->text(), qtexte(2563));
    // The window goes before the language changes back. The choice is global, and the other tests
    // compare French texts.
    f.reset();
    langue::choisit(QStringLiteral("FRA"));
}

}  // namespace

// A game file of three deals, opened: the hands of the third deal wait in the middle of the
// table for the next one to be dealt, and the View menu's score sheet lists the three deals.
TEST_F(TFormJeuDeCartesTest, UnePartieOuverteMontreSesMainsEtSaFeuilleDeMarque) {
    const auto lignes = lignesDuFichier(litFichier(std::filesystem::path(TRUMPWISE_FIXTURES_DIR) / "partie-standard.jss"));
    std::string troisDonnes;
    int settings = 0;
    for (const std::string& ligne : lignes) {
        troisDonnes += ligne + "\r\n";
        // Copying stops just after the fourth settings record, where the file holds three deals
        // and the table waits for the next.
        if (ligne.find("EnregistrementSettingsPartie") != std::string::npos && ++settings == 4) break;
    }
    const std::filesystem::path fichier = cheminTemporaire("trois-donnes.jss");
    ecritFichier(fichier, troisDonnes);

    auto f = fenetreSansPartie();
    f->dialogues().fichierAOuvrir = [&](const QString&) { return QString::fromStdString(fichier.string()); };
    quandModalOuvert<QMessageBox>([](QMessageBox& boite) { boite.button(QMessageBox::No)->click(); });
    f->Ouvrir1Click();
    // The file can go at once: what follows reads only the game already loaded.
    std::filesystem::remove(fichier);
    ASSERT_EQ(f->table()->etatJeu(), EvenementDeJeu::AttendDistribue1);
    ASSERT_FALSE(f->vueTable()->vueMains()->isHidden());
    EXPECT_EQ(f->vueTable()->vueMains()->texte(0), qtexte(formate(3955, 3)));

    std::vector<LigneDeMarque> feuille;
    std::array<std::string, 2> equipes;
    // Takes the place of the score sheet window and keeps what it would have shown.
    f->dialogues().feuilleDeMarque = [&](const std::vector<LigneDeMarque>& l, const std::array<std::string, 2>& e) {
        feuille = l;
        equipes = e;
    };
    f->action("FeuilleDeMarque1")->trigger();
    ASSERT_EQ(feuille.size(), 3u);
    EXPECT_EQ(feuille[2].donne, "3");
    EXPECT_FALSE(feuille[2].totaux[0].empty());
    // Partners sit opposite each other, so the first team is made of seats 0 and 2.
    EXPECT_EQ(equipes[0], f->table()->nomDuJoueur(0) + " & " + f->table()->nomDuJoueur(2));
    EXPECT_EQ(f->action("DernierPli1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    f->menusReseau();
    EXPECT_TRUE(f->action("FeuilleDeMarque1")->isEnabled()) << "the View menu stays in a network game";
}

// A damaged statistics file never stops the start: fresh statistics, one box that says why.
TEST_F(TFormJeuDeCartesTest, DesStatistiquesEndommageesRepartentDeZeroEtLeDisentUneFois) {
    const std::filesystem::path fichier = cheminTemporaire("statistiques.txt");
    ecritFichier(fichier, "{12\xA6" "3\xA6" "2\xA6" "0\xA6}");
    auto f = fenetre({"trumpwise", "-rien"});
    f->setFichierDeStatistiques(QString::fromStdString(fichier.string()));
    // The damaged file already counts as fresh statistics here, but the box that says so comes
    // only with timer_Timer().
    EXPECT_EQ(f->statistiques().getPartiesJouees(), 0);
    QString message;
    // The box is closed by the helper inside timer_Timer(), which then reaches the unknown option
    // and throws.
    quandModalOuvert<QMessageBox>([&](QMessageBox& boite) { message = boite.text(); });
    EXPECT_THROW(f->timer_Timer(), Exception) << "then the command line goes on as always";
    EXPECT_EQ(message, qtexte(formate(3964, fichier.string())));
    EXPECT_FALSE(std::filesystem::exists(fichier));
    // The window must be gone before the file is removed, or its last save would put the file
    // back.
    f.reset();  // the fresh statistics are written when the window goes
    std::filesystem::remove(fichier);
    // The damaged content was set aside under this name.
    std::filesystem::remove(fichier.string() + ".endommage");
}

TEST_F(TFormJeuDeCartesTest, UnDossierDesDonneesInutilisableEstDitAuDemarrage) {
    auto f = fenetre({"trumpwise", "-rien"});
    // Given before the start, and told by a box from timer_Timer() before the command line is
    // handled.
    f->setDossierDesDonneesInutilisable(QStringLiteral("/lecture-seule/Trumpwise"));
    QStringList messages;
    quandModalOuvert<QMessageBox>([&](QMessageBox& boite) { messages << boite.text(); });
    EXPECT_THROW(f->timer_Timer(), Exception) << "then the command line goes on as always";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], qtexte(formate(3985, "/lecture-seule/Trumpwise")));
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Trumpwise ne peut pas \u00e9crire dans le dossier")));
}

// The master's advice is a display option of the View menu, off until the user asks for it and
// then remembered for the next runs.
TEST_F(TFormJeuDeCartesTest, LesConseilsDuMaitreSontUneOptionRetenue) {
    QSettings reglages(QStringLiteral("Trumpwise"), QStringLiteral("Trumpwise"));
    // Removes a choice kept by an earlier run, so the first window shows the default.
    reglages.remove(QStringLiteral("ConseilsDuMaitre"));
    {
        auto f = fenetreSansPartie();
        QAction* conseils = f->action("ConseilsDuMaitre1");
        ASSERT_NE(conseils, nullptr);
        EXPECT_EQ(conseils->text(), qtexte(3979));
        EXPECT_EQ(conseils->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        EXPECT_FALSE(conseils->isChecked());
        EXPECT_FALSE(f->vueTable()->suggestion()->active());
        // Triggering the action switches the advice on at once and stores the choice, which the
        // second window reads when it is built.
        conseils->trigger();
        EXPECT_TRUE(f->vueTable()->suggestion()->active());
    }
    auto f = fenetreSansPartie();
    EXPECT_TRUE(f->action("ConseilsDuMaitre1")->isChecked());
    EXPECT_TRUE(f->vueTable()->suggestion()->active());
    // Switching it off again also leaves the stored option off for the tests that follow.
    f->action("ConseilsDuMaitre1")->trigger();
    EXPECT_FALSE(f->vueTable()->suggestion()->active());
    reglages.sync();
    // The default given here is true, so a missing key would fail the check: false must really
    // have been stored. The sync above first brings in what the window wrote through its own
    // settings object.
    EXPECT_FALSE(reglages.value(QStringLiteral("ConseilsDuMaitre"), true).toBool());
}
