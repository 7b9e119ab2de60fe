/*
 * Takes the lines of stored reference games, damages, cuts or converts them, writes them to a
 * folder of the test's own and loads them with charge. A file is handled as a vector of lines
 * whose index 0 is the version; an event is changed by parsing its line, replacing its data and
 * saving it again, so that the rest of the line stays as it was. charge gives back the error text
 * or an empty string, and the tests go on to check the table's state, the boxes shown and the
 * recorded event lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ai/AI_Joueur.h"
#include "events/ErreurDeFichier.h"
#include "events/SettingsPartie.h"
#include "platform/TableDesTextes.h"
#include "platform/Windows1252.h"
#include "players/FabriqueDeJoueurs.h"
#include "rules/KnuthRandom.h"
#include "support/Fichiers.h"
#include "support/PartieDeQuatreHumains.h"

namespace fs = std::filesystem;

// Game files travel: mailed, kept for years, edited by hand, written by other computers. Each one
// either loads and plays on, or is refused with one message that says on which line and why,
// the table left without a game and the file untouched.
namespace {

// The line end follows the last line too: {"3", "x"} gives "3\r\nx\r\n". An empty vector gives an
// empty file.
std::string joint(const std::vector<std::string>& lignes, const std::string& finDeLigne = "\r\n") {
    std::string contenu;
    for (const std::string& ligne : lignes) contenu += ligne + finDeLigne;
    return contenu;
}

// Each call reads the file again and returns a separate vector, so a test can damage its lines
// without touching the stored reference.
std::vector<std::string> reference(const char* nom) {
    return lignesDuFichier(litFichier(fs::path(TRUMPWISE_FIXTURES_DIR) / nom));
}

// The indexes (0 = version line) of the lines whose event is of a kind.
std::vector<std::size_t> lignesDuType(const std::vector<std::string>& lignes, TypeEvenement type) {
    // The search starts at 1 because the version line cannot be parsed as an event. The indexes
    // come out in file order, which lets callers take [0] as the first event of a kind and back()
    // as the last.
    std::vector<std::size_t> trouvees;
    for (std::size_t i = 1; i < lignes.size(); ++i)
        if (EvenementDeJeu(lignes[i]).getType() == type) trouvees.push_back(i);
    return trouvees;
}

// The settings go through load and save, while type, player and event number are carried over. The
// new line is therefore well formed and differs only in what change does, so a refusal is due to
// that value.
std::string avecSettings(const std::string& ligne, const std::function<void(SettingsPartie&)>& change) {
    const EvenementDeJeu evenement(ligne);
    SettingsPartie settings;
    settings.load(evenement.getDonnees());
    change(settings);
    return EvenementDeJeu(evenement.getType(), settings.save(), evenement.getIntervenant(), evenement.getNoEvenement())
        .save();
}

// The data go in as given, without passing through SettingsPartie, so a case can hold text that no
// settings object produced.
std::string avecDonnees(const std::string& ligne, const std::string& donnees) {
    const EvenementDeJeu evenement(ligne);
    return EvenementDeJeu(evenement.getType(), donnees, evenement.getIntervenant(), evenement.getNoEvenement()).save();
}

class FichiersDePartout : public ::testing::Test {
protected:
    fs::path dossier = dossierDuTest();
    void SetUp() override { fs::create_directories(dossier); }
    void TearDown() override { fs::remove_all(dossier); }

    // Loads the file (quickly, no new game at the end); returns the error shown, or empty.
    std::string charge(PartieDeQuatreHumains& partie, const fs::path& chemin) {
        // The first answer declines the film, the second declines another game.
        partie.plateforme.reponses = {false, false};
        partie.table.commencePartie(Table::ChargeFichier, OptionsDePartie::Local, chemin.string());
        // The first error box ends the call here. A refused load leaves the table without players,
        // so the loop below, which needs all four, must not be reached.
        for (const auto& boite : partie.plateforme.boites)
            if (boite.genre == "erreur") return boite.texte;
        for (int siege = 0; siege < 4; ++siege) partie.joueur(siege).panel().place(900, 700);
        return {};
    }
};

}  // namespace

TEST_F(FichiersDePartout, ImpossibleFilesAreRefusedOnTheirFirstBadLine) {
    const std::vector<std::string> standard = reference("partie-standard.jss");
    const std::vector<std::string> concours = reference("partie-concours.jss");
    const std::vector<std::size_t> settings = lignesDuType(standard, TypeEvenement::EnregistrementSettingsPartie);
    const std::vector<std::size_t> cartes = lignesDuType(standard, TypeEvenement::AjouteCarte);
    // With at least three settings lines, settings[1] and settings.back() are different lines: one
    // is in the middle of the game, the other opens its last deal.
    ASSERT_GE(settings.size(), 3u);
    const std::size_t deuxiemeCarte = cartes[1];
    const std::size_t deuxiemesSettings = settings[1];
    const std::size_t premiersSettingsConcours = lignesDuType(concours, TypeEvenement::EnregistrementSettingsPartie)[0];

    struct Cas {
        const char* nom;
        std::vector<std::string> lignes;
        std::size_t ligneFautive;  // index, 0 = version line
        int raison;
    };
    std::vector<Cas> cas;
    // The lines are taken by value and moved into the case, so each case owns its own damaged copy
    // and the reference stays whole for the next one.
    const auto ajoute = [&](const char* nom, std::vector<std::string> lignes, std::size_t ligne, int raison) {
        cas.push_back({nom, std::move(lignes), ligne, raison});
    };
    {
        // The same card played twice in the first deal, long before the last one.
        auto lignes = standard;
        // Only the data are copied from the first card event. Player and event number remain those
        // of the second, so the repeated card is the one thing wrong.
        lignes[deuxiemeCarte] = avecDonnees(lignes[deuxiemeCarte], EvenementDeJeu(lignes[cartes[0]]).getDonnees());
        ajoute("carteDejaJouee", lignes, deuxiemeCarte, 3607);
    }
    {
        auto lignes = standard;
        // Totals must follow from the deal before. Adding 100 to one team gives a value that is in
        // range but that the deals already read cannot explain.
        lignes[deuxiemesSettings] = avecSettings(lignes[deuxiemesSettings], [](SettingsPartie& s) { s.totalEq1 += 100; });
        ajoute("totauxSansSuite", lignes, deuxiemesSettings, 3610);
    }
    {
        auto lignes = standard;
        // The inserted line lands just behind the last settings, at settings.back() + 1, which is
        // the index expected to be refused. Passing an element of the same vector to insert is
        // allowed: the standard library has to cope with the elements moving.
        lignes.insert(lignes.begin() + static_cast<long>(settings.back()) + 1, lignes[2]);
        ajoute("inscriptionApresLaDerniereDonne", lignes, settings.back() + 1, 3607);
    }
    {
        auto lignes = standard;
        // 3000 is a marker that can be found in the saved text. The next line swaps its 4
        // characters for 2147483647, the largest 32-bit integer, so the value reaches the file
        // without any SettingsPartie having held it.
        lignes[settings[0]] = avecSettings(lignes[settings[0]], [](SettingsPartie& s) { s.totalEq1 = 3000; });
        lignes[settings[0]].replace(lignes[settings[0]].find("3000"), 4, "2147483647");
        ajoute("totalAuxLimites", lignes, settings[0], 3606);
    }
    {
        auto lignes = standard;
        // Same marker method for the deal counter, here with the 5 characters of 99999.
        lignes[settings[0]] = avecSettings(lignes[settings[0]], [](SettingsPartie& s) { s.compteurDonnes = 99999; });
        lignes[settings[0]].replace(lignes[settings[0]].find("99999"), 5, "2147483647");
        ajoute("compteurAuxLimites", lignes, settings[0], 3606);
    }
    {
        auto lignes = concours;
        // The settings now contradict the competition that the rest of the file describes,
        // although each value is in range by itself.
        lignes[premiersSettingsConcours] =
            avecSettings(lignes[premiersSettingsConcours], [](SettingsPartie& s) { s.estConcours = false; });
        ajoute("concoursAvecSettingsStandard", lignes, premiersSettingsConcours, 3610);
    }
    {
        auto lignes = concours;
        const std::string& ligne = lignes[premiersSettingsConcours];
        const std::string initial = SettingsPartie([&] {
                                        SettingsPartie s;
                                        s.load(EvenementDeJeu(ligne).getDonnees());
                                        return s;
                                    }()).etatRandomInitial;
        std::string sansInitial = EvenementDeJeu(ligne).getDonnees();
        // rfind takes the last occurrence, because the same generator state may also stand earlier
        // in the data as etatRandom. The separators around it stay, so the field is present but
        // empty.
        sansInitial.replace(sansInitial.rfind(initial), initial.size(), "");
        // ligne refers to the element being assigned. That works because avecDonnees returns a
        // finished new string before the old one is overwritten.
        lignes[premiersSettingsConcours] = avecDonnees(ligne, sansInitial);
        ajoute("concoursSansGenerateurInitial", lignes, premiersSettingsConcours, 3605);
    }
    {
        // The end acknowledged and a chat line: never in a file, the table would wait for nothing.
        auto lignes = standard;
        // The events are written with '|' to keep them readable, and the loop below turns each one
        // into the A6 byte that separates fields in a file.
        for (const char* fin : {"{FinDePartie_v3.1|Ok|0|94|}", "{FinDePartie_v3.1|Ok|2|95|}",
                                "{FinDePartie_v3.1|Ok|1|96|}", "{FinDePartie_v3.1|Ok|3|97|}",
                                "{Message_v3.1|salut|0|99|}"}) {
            std::string ligne = fin;
            for (char& c : ligne)
                if (c == '|') c = '\xA6';
            lignes.push_back(ligne);
        }
        // Five lines are added, and the refusal is expected on the first of them. Its index is the
        // old line count, standard.size().
        ajoute("finEtMessage", lignes, standard.size(), 3608);
    }
    {
        auto lignes = standard;
        // The literal is also split before Bernard, since B and e are hex digits and would be
        // drawn into the escape.
        lignes[3] = avecDonnees(lignes[3], "{1\xA6" "1\xA6" "Bernard\xA6" "1\xA6" "0\xA6" "9\xA6" "2\xA6" "0\xA6}");
        ajoute("raceInconnue", lignes, 3, 3606);
    }

    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const fs::path chemin = dossier / (std::string(k.nom) + ".jss");
        const std::string contenu = joint(k.lignes);
        ecritFichier(chemin, contenu);
        PartieDeQuatreHumains partie;
        const ErreurDeFichier attendue(k.ligneFautive + 1, k.raison);
        // The whole text is compared: the sentence naming the file, a line break, then the line
        // number and reason from ErreurDeFichier. A refusal for another reason or on a later line
        // fails here.
        EXPECT_EQ(charge(partie, chemin), formate(3622, chemin.string()) + "\n" + attendue.what());
        EXPECT_EQ(partie.table.etatJeu(), EvenementDeJeu::Depart);
        EXPECT_FALSE(partie.table.getJoueur(0));
        EXPECT_EQ(litFichier(chemin), contenu);
    }
}

// Whether to watch the game is asked only of a file whose every line is an event.
TEST_F(FichiersDePartout, AFileThatCannotBeReadIsRefusedBeforeTheFilmIsOffered) {
    std::vector<std::string> lignes = reference("partie-standard.jss");
    lignes[40] = "pas un evenement";
    const fs::path chemin = dossier / "abimee.jss";
    ecritFichier(chemin, joint(lignes));
    PartieDeQuatreHumains partie;
    EXPECT_EQ(charge(partie, chemin), formate(3622, chemin.string()) + "\n" + ErreurDeFichier(41, 3605).what());
    // One box means the error came alone; a question put first would have made two.
    ASSERT_EQ(partie.plateforme.boites.size(), 1u);
    EXPECT_EQ(partie.table.etatJeu(), EvenementDeJeu::Depart);
}

// The statistics a file carries are its own: damaged, they are said once, not at every deal.
TEST_F(FichiersDePartout, DamagedStatisticsInAFileAreSaidOnce) {
    std::vector<std::string> lignes = reference("partie-standard.jss");
    const std::vector<std::size_t> settings = lignesDuType(lignes, TypeEvenement::EnregistrementSettingsPartie);
    ASSERT_GE(settings.size(), 3u);
    // Every settings line is damaged, so a warning for each deal would show at least three boxes
    // where one is expected.
    for (const std::size_t i : settings)
        lignes[i] = avecSettings(lignes[i], [](SettingsPartie& s) { s.statistiques = "{5\xA6" "0\xA6" "0\xA6" "0\xA6}"; });
    const fs::path chemin = dossier / "statistiques.jss";
    ecritFichier(chemin, joint(lignes));
    PartieDeQuatreHumains partie;
    EXPECT_EQ(charge(partie, chemin), "");
    int fois = 0;
    for (const auto& boite : partie.plateforme.boites) fois += boite.texte == texte(3808);
    EXPECT_EQ(fois, 1);
    // The damaged statistics stay in the record as they were read, so saving the game would not
    // alter these lines.
    EXPECT_EQ(partie.table.listeDesEvenements().enregistrement(), lignes);
}

TEST_F(FichiersDePartout, FoldersAndHugeFilesAreNamedForWhatTheyAre) {
    PartieDeQuatreHumains dansUnDossier;
    EXPECT_EQ(charge(dansUnDossier, dossier),
              formate(3622, dossier.string()) + "\n'" + dossier.string() + "' est un dossier et non un fichier de partie.");
    const fs::path enorme = dossier / "enorme.jss";
    ecritFichier(enorme, "3\r\n");
    // Growing the file to one byte over the limit avoids building that much content in memory.
    fs::resize_file(enorme, TAILLE_MAXI_FICHIER_DE_PARTIE + 1);
    PartieDeQuatreHumains trop;
    EXPECT_EQ(charge(trop, enorme),
              formate(3622, enorme.string()) + "\nLe fichier '" + enorme.string() +
                  "' est trop grand pour \xEAtre un fichier de partie.");
    EXPECT_EQ(trop.table.etatJeu(), EvenementDeJeu::Depart);
}

// The system names files in UTF-8; a name inside a message is shown with its accents, in the
// game's own encoding, whether the file could not be opened or not be written.
TEST_F(FichiersDePartout, NamesWithAccentsKeepThemInTheMessages) {
    // The two bytes C3 A9 are é in UTF-8, as the file system gets it; montre holds the single byte
    // E9, the same letter in Windows-1252, as the message must show it.
    const fs::path ete = dossier / "\xC3\xA9t\xC3\xA9";
    fs::create_directories(ete);
    const std::string montre = dossier.string() + "/\xE9t\xE9";
    PartieDeQuatreHumains partie;
    EXPECT_EQ(charge(partie, ete),
              formate(3622, montre) + "\n'" + montre + "' est un dossier et non un fichier de partie.");
    // The folder "absent" is never created, so sauve has to throw. Reaching ADD_FAILURE means it
    // returned normally.
    try {
        partie.table.sauve((ete / "absent" / "partie.jss").string());
        ADD_FAILURE() << "saved into a folder that does not exist";
    } catch (const Exception& erreur) {
        // rfind from position 0 that gives 0 is a test for a prefix. The last argument of the
        // message is left empty, so whatever reason follows the file name is not compared.
        EXPECT_EQ(std::string(erreur.what()).rfind(formate(3603, montre + "/absent/partie.jss", ""), 0), 0u)
            << erreur.what();
    }
}

// Line ends of other systems, a byte-order mark, blanks and empty lines left by an editor, and
// the whole file converted to UTF-8.
TEST_F(FichiersDePartout, FilesEditedElsewhereLoadAsTheyWereWritten) {
    std::vector<std::string> lignes = reference("partie-concours.jss");
    // The accent makes the encodings differ: E9 here becomes C3 A9 in the UTF-8 variants, and each
    // A6 separator becomes C2 A6.
    lignes[2].replace(lignes[2].find("Anne"), 4, "Zo\xE9");
    std::vector<std::string> avecBlancs = lignes;
    // Blanks go after the version and around an event, and an empty line goes between two events.
    // None of them may count as content.
    avecBlancs[0] = "3 ";
    avecBlancs[5] = "\t" + avecBlancs[5] + "  ";
    avecBlancs.insert(avecBlancs.begin() + 9, "");
    // The last variant has no byte-order mark, so its encoding can be told only from the bytes
    // themselves.
    const std::pair<const char*, std::string> variantes[] = {
        {"cr", joint(lignes, "\r")},
        {"lf", joint(lignes, "\n")},
        {"bom", "\xEF\xBB\xBF" + joint(lignes)},
        {"blancs", joint(avecBlancs) + "\r\n"},
        {"utf8 bom", "\xEF\xBB\xBF" + versUtf8(joint(lignes))},
        {"utf8", versUtf8(joint(lignes))},
    };
    for (const auto& [nom, contenu] : variantes) {
        SCOPED_TRACE(nom);
        const fs::path chemin = dossier / (std::string(nom) + ".jss");
        ecritFichier(chemin, contenu);
        PartieDeQuatreHumains partie;
        EXPECT_EQ(charge(partie, chemin), "");
        EXPECT_EQ(partie.table.etatJeu(), EvenementDeJeu::AttendFinDePartie1);
        // The comparison is with the clean Windows-1252 lines for every variant, so blanks, marks
        // and UTF-8 must be gone from the record and not merely tolerated while reading.
        EXPECT_EQ(partie.table.listeDesEvenements().enregistrement(), lignes);
    }
}

// A host saves its game with the records of the remote seats; at this computer alone nobody
// plays them, so computer players take them and the game goes on.
TEST_F(FichiersDePartout, AGameOfANetworkHostGoesOnWithComputerPlayersInTheRemoteSeats) {
    std::vector<std::string> lignes = reference("partie-standard.jss");
    // Cutting the game at 120 lines leaves something to play after loading.
    lignes.resize(120);
    // Player lines start at index 2, so indexes 3 and 5 are seats 1 and 3, the two checked below.
    lignes[3] = avecDonnees(lignes[3], OptionsDuJoueur("Bernard", true, 1, true, OptionsDuJoueur::Humain, 0).save());
    lignes[5] = avecDonnees(lignes[5], OptionsDuJoueur("Daniel", true, 1, true, OptionsDuJoueur::Humain, 0).save());
    const fs::path chemin = dossier / "hote.jss";
    ecritFichier(chemin, joint(lignes));
    // Factories are registered for the whole process. The current one is kept so that later tests
    // get it back.
    const FabriqueJoueur precedente = fabriquePour(OptionsDuJoueur::AI);
    enregistreFabrique(OptionsDuJoueur::AI, creeAIJoueur);
    // The destructor restores the factory on every way out, including the early return of the
    // ASSERT below.
    struct Remet {
        FabriqueJoueur fabrique;
        ~Remet() { enregistreFabrique(OptionsDuJoueur::AI, fabrique); }
    } remet{precedente};
    PartieDeQuatreHumains partie;
    ASSERT_EQ(charge(partie, chemin), "");
    // Only the kind of player changes: both seats become local and are played by the computer, but
    // the name from the file stays.
    EXPECT_TRUE(partie.joueur(1).estLocal() && partie.joueur(3).estLocal());
    EXPECT_EQ(partie.joueur(1).options().getRace(), OptionsDuJoueur::AI);
    EXPECT_EQ(partie.joueur(1).nom(), "Bernard");
    for (int garde = 0; garde < 2000000 && partie.table.etatJeu() != EvenementDeJeu::Vide_Avant_NouvellePartie;
         ++garde)
        if (!partie.agit()) partie.plateforme.avance(1);
    EXPECT_EQ(partie.table.etatJeu(), EvenementDeJeu::Vide_Avant_NouvellePartie);
}

// Every value at the end of its range: the deal cycle goes on without overflow (the tests also
// run under UndefinedBehaviorSanitizer), and what the program then writes it reads again.
TEST_F(FichiersDePartout, SettingsAtTheLimitsOfTheirRangesPlayOnAndAreWrittenReadably) {
    const std::vector<std::string> lignes = reference("partie-standard.jss");
    const std::size_t premiersSettings = lignesDuType(lignes, TypeEvenement::EnregistrementSettingsPartie)[0];
    // The inner lambda copies total, because it is still used after extremes has returned.
    const auto extremes = [](std::int32_t total) {
        return [total](SettingsPartie& s) {
            // The generator state is loaded from text so that its fields can be put at their ends
            // directly, -2147483648 being the smallest 32-bit integer. save then gives the form
            // that the settings carry.
            KnuthRandom generateur(true);
            generateur.load(std::string("{") + std::to_string(KnuthRandom::MAX_SIZE) + "\xA6" + "-2147483648\xA6" +
                            std::to_string(KnuthRandom::NB_DONNES_MAX) + "\xA6}");
            s.etatRandom = generateur.save();
            s.totalEq1 = total;
            s.totalEq2 = total;
            s.compteurDonnes = SettingsPartie::COMPTEUR_DONNES_MAX;
        };
    };
    // With totals of 0 the game goes on and a whole deal can be played; with TOTAL_MAX both teams
    // are past the winning score, so the game runs to its end.
    for (const std::int32_t total : {0, SettingsPartie::TOTAL_MAX}) {
        SCOPED_TRACE(total);
        // The + 1 keeps the first settings line itself, which becomes the last line of debut and
        // is the one rewritten next.
        std::vector<std::string> debut(lignes.begin(), lignes.begin() + static_cast<long>(premiersSettings) + 1);
        debut.back() = avecSettings(debut.back(), extremes(total));
        const fs::path chemin = dossier / "limites.jss";
        ecritFichier(chemin, joint(debut));
        PartieDeQuatreHumains partie;
        ASSERT_EQ(charge(partie, chemin), "");
        partie.joueJusqua(total == 0 ? EvenementDeJeu::Tour1_AttendCarte1 : EvenementDeJeu::Vide_Avant_NouvellePartie);
        if (total == 0) {
            // One whole deal, so that the next settings are written with the counts at their ends.
            while (partie.table.listeDesEvenements().enregistrement().size() < 80 + debut.size()) partie.agit();
            // Going on to the next AttendDistribue1 completes the deal. The counter was already at
            // its maximum and must stay there instead of growing by one.
            partie.joueJusqua(EvenementDeJeu::AttendDistribue1);
            EXPECT_EQ(partie.table.compteurDonnes(), SettingsPartie::COMPTEUR_DONNES_MAX);
        } else {
            EXPECT_EQ(partie.table.etatJeu(), EvenementDeJeu::Vide_Avant_NouvellePartie);
        }
        const fs::path ecrit = dossier / "ecrit.jss";
        // The program's own output is the real check: values pushed to their ends must still be
        // accepted by the reader, with the same event lines.
        partie.table.sauve(ecrit.string());
        PartieDeQuatreHumains relue;
        EXPECT_EQ(charge(relue, ecrit), "");
        EXPECT_EQ(relue.table.listeDesEvenements().enregistrement(), partie.table.listeDesEvenements().enregistrement());
    }
}
