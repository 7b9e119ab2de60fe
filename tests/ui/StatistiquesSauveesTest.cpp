/*
 * Checks the file that keeps the player's statistics between runs: loading, saving only after a
 * change, merging with another program's games, and setting a damaged file aside. A Statistiques
 * object holds the counts and a StatistiquesSauvees object ties them to a path, so a second pair
 * on the same path plays the part of a later or parallel run. The fixture gives each test an empty
 * folder and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "events/Statistiques.h"
#include "support/Fichiers.h"
#include "ui/StatistiquesSauvees.h"

namespace fs = std::filesystem;

namespace {

class StatistiquesSauveesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an interrupted run may have left, since a leftover file would be loaded in
        // place of fresh statistics.
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    // Declared before fichier_, whose initialiser uses it.
    const fs::path dossier_ = dossierDuTest();
    const std::string fichier_ = (dossier_ / "statistiques.txt").string();
};

}  // namespace

TEST_F(StatistiquesSauveesTest, KeptBetweenRunsAndWrittenOnlyWhenTheyChange) {
    Statistiques statistiques;
    StatistiquesSauvees premiere(fichier_);
    ASSERT_TRUE(premiere.charge(statistiques)) << "no file yet: fresh statistics";
    EXPECT_EQ(statistiques.getPartiesJouees(), 0);
    statistiques.ajouteResultat(-35, false);
    statistiques.ajouteResultat(120, true);
    ASSERT_TRUE(premiere.sauveSiChangees(statistiques));
    // With the file gone, a needless write would show: the file would be back after the next call.
    fs::remove(fichier_);
    EXPECT_TRUE(premiere.sauveSiChangees(statistiques));
    EXPECT_FALSE(fs::exists(fichier_)) << "unchanged statistics are not written again";

    statistiques.ajouteResultat(10, true);
    ASSERT_TRUE(premiere.sauveSiChangees(statistiques));
    Statistiques relues;
    StatistiquesSauvees suivante(fichier_);
    ASSERT_TRUE(suivante.charge(relues));
    EXPECT_EQ(relues.texte(), statistiques.texte());
    // The three results add up: -35 + 120 + 10 = 95.
    EXPECT_EQ(relues.getTotalPoints(), 95);
    EXPECT_EQ(relues.getPartiesJouees(), 3);
    EXPECT_EQ(relues.getPartiesGagnees(), 2);

    StatistiquesSauvees sansDossier((dossier_ / "absent" / "statistiques.txt").string());
    EXPECT_FALSE(sansDossier.sauveSiChangees(relues)) << "a folder that does not exist: the write fails";
    EXPECT_NE(sansDossier.erreur(), "") << "and says why";
    std::filesystem::create_directories(dossier_ / "absent");
    EXPECT_TRUE(sansDossier.sauveSiChangees(relues)) << "the next change tries again";
    EXPECT_EQ(sansDossier.erreur(), "");
}

// Two programs running side by side, each counting its own games: the file keeps the games of
// both, and each program's statistics become the sum at its next save.
TEST_F(StatistiquesSauveesTest, TwoProgramsRunningTogetherKeepEachOthersGames) {
    // One game of 100 points is the common base that both programs load.
    Statistiques debut;
    debut.ajouteResultat(100, true);
    ASSERT_TRUE(StatistiquesSauvees(fichier_).sauveSiChangees(debut));

    Statistiques premier, second;
    StatistiquesSauvees fichierDuPremier(fichier_), fichierDuSecond(fichier_);
    ASSERT_TRUE(fichierDuPremier.charge(premier));
    ASSERT_TRUE(fichierDuSecond.charge(second));
    premier.ajouteResultat(-40, false);
    ASSERT_TRUE(fichierDuPremier.sauveSiChangees(premier));
    second.ajouteResultat(25, true);
    second.ajouteResultat(5, true);
    ASSERT_TRUE(fichierDuSecond.sauveSiChangees(second));
    // The second program never saw the first one's loss, so its save must add it: 1 + 1 + 2 = 4
    // games and 100 - 40 + 25 + 5 = 90 points.
    EXPECT_EQ(second.getPartiesJouees(), 4);
    EXPECT_EQ(second.getPartiesGagnees(), 3);
    EXPECT_EQ(second.getTotalPoints(), 90);
    // The first program now picks up the second one's two games in turn: 90 + 10 = 100 points over
    // five games.
    premier.ajouteResultat(10, true);
    ASSERT_TRUE(fichierDuPremier.sauveSiChangees(premier));
    EXPECT_EQ(premier.getPartiesJouees(), 5);

    Statistiques relues;
    ASSERT_TRUE(StatistiquesSauvees(fichier_).charge(relues));
    EXPECT_EQ(relues.texte(), premier.texte());
    EXPECT_EQ(relues.getTotalPoints(), 100);
    EXPECT_EQ(relues.getPartiesGagnees(), 4);
}

// Whatever the file holds, the program starts with fresh statistics and says so once: the file
// is set aside, and the next start finds none.
TEST_F(StatistiquesSauveesTest, ADamagedFileStartsAfreshAndIsToldOnce) {
    // The literals are split after \xA6 because a hex escape would otherwise swallow the digits
    // that follow it.
    const std::string contenus[] = {
        "",
        "n'importe quoi",
        "{12\xA6" "3\xA6" "2\xA6" "0\xA6}",             // wrong check value
        "{12\xA6" "3\xA6",                               // a record that never closes
        "{-35\xA6" "1\xA6" "5\xA6" "-29\xA6}",          // more games won than played
        std::string(100000, '{'),
    };
    for (const std::string& contenu : contenus) {
        SCOPED_TRACE(contenu.substr(0, 30));
        ecritFichier(fichier_, contenu);
        Statistiques statistiques;
        // A result is put in first, so the comparison below proves that a failed load empties the
        // object.
        statistiques.ajouteResultat(7, true);
        StatistiquesSauvees sauvees(fichier_);
        EXPECT_FALSE(sauvees.charge(statistiques));
        EXPECT_EQ(statistiques.texte(), Statistiques().texte());
        EXPECT_FALSE(fs::exists(fichier_));
        EXPECT_EQ(litFichier(sauvees.fichierEndommage()), contenu);
        EXPECT_TRUE(StatistiquesSauvees(fichier_).charge(statistiques)) << "told once";
    }
    // The last damaged file was set aside, which leaves the path free for a folder.
    fs::create_directories(fichier_);
    Statistiques statistiques;
    EXPECT_FALSE(StatistiquesSauvees(fichier_).charge(statistiques)) << "a folder in the file's place";
}
