#include <gtest/gtest.h>

#include <filesystem>

#include "ai/AI_Joueur.h"
#include "players/FabriqueDeJoueurs.h"
#include "support/Fichiers.h"
#include "support/PartieDeQuatreHumains.h"

namespace {

// The user's statistics before the game: fifty games won by a hundred points each.
void cinquantePartiesGagnees(Statistiques& statistiques) {
    for (int partie = 0; partie < 50; ++partie) statistiques.ajouteResultat(100, true);
}

}  // namespace

// The statistics are the user's, kept by the program. A game file carries the statistics of the
// computer it was saved on: opening it neither puts those in place of the user's nor counts again
// a game that had ended; a game opened before its end and finished here counts once.
TEST(StatistiquesDeLUtilisateur, UnFichierNeLesRemplacePasEtUnePartieNeCompteQuUneFois) {
    const std::filesystem::path enCours = cheminTemporaire("statistiques-en-cours.jss");
    const std::filesystem::path finie = cheminTemporaire("statistiques-finie.jss");
    {
        PartieDeQuatreHumains partie(7);
        partie.plateforme.reponses = {false};  // no second game
        partie.demarre(OptionsDePartie());
        partie.joueJusqua(EvenementDeJeu::Tour5_AttendCarte1);
        partie.table.sauve(enCours.string());
        partie.joueJusqua(EvenementDeJeu::Vide_Avant_NouvellePartie);
        ASSERT_EQ(partie.statistiques.getPartiesJouees(), 1);
        partie.table.sauve(finie.string());
    }

    PartieDeQuatreHumains ouverteFinie(8);
    cinquantePartiesGagnees(ouverteFinie.statistiques);
    ouverteFinie.plateforme.reponses = {false};
    ouverteFinie.table.commencePartie(Table::ChargeFichier, OptionsDePartie::Local, finie.string());
    ouverteFinie.plateforme.avanceJusquAuRepos();
    EXPECT_EQ(ouverteFinie.statistiques.getPartiesJouees(), 50);
    EXPECT_EQ(ouverteFinie.statistiques.getPartiesGagnees(), 50);
    EXPECT_EQ(ouverteFinie.statistiques.getTotalPoints(), 5000);

    PartieDeQuatreHumains ouverteEnCours(9);
    cinquantePartiesGagnees(ouverteEnCours.statistiques);
    ouverteEnCours.plateforme.reponses = {false};
    ouverteEnCours.table.commencePartie(Table::ChargeFichier, OptionsDePartie::Local, enCours.string());
    ASSERT_EQ(ouverteEnCours.table.etatJeu(), EvenementDeJeu::Tour5_AttendCarte1);
    EXPECT_EQ(ouverteEnCours.statistiques.getPartiesJouees(), 50);
    ouverteEnCours.joueJusqua(EvenementDeJeu::Vide_Avant_NouvellePartie);
    const int difference = ouverteEnCours.table.scoreEquipe(0) - ouverteEnCours.table.scoreEquipe(1);
    EXPECT_EQ(ouverteEnCours.statistiques.getPartiesJouees(), 51);
    EXPECT_EQ(ouverteEnCours.statistiques.getPartiesGagnees(), difference >= 0 ? 51 : 50);
    EXPECT_EQ(ouverteEnCours.statistiques.getTotalPoints(), 5000 + difference);
    std::filesystem::remove(enCours);
    std::filesystem::remove(finie);
}

// A user sitting in the second team (seats 1 and 3) counts that team's points against the first.
TEST(StatistiquesDeLUtilisateur, ComptentDuCoteDeLEquipeDeLUtilisateur) {
    const FabriqueJoueur precedente = fabriquePour(OptionsDuJoueur::AI);
    enregistreFabrique(OptionsDuJoueur::AI, creeAIJoueur);
    {
        PartieDeQuatreHumains partie(3);
        partie.plateforme.reponses = {false};
        const auto ordinateur = [](const char* nom) { return OptionsDuJoueur(nom, true, 1, false, OptionsDuJoueur::AI, 0); };
        const auto humain = [](const char* nom) { return OptionsDuJoueur(nom, true, 1, false, OptionsDuJoueur::Humain, 2); };
        partie.demarre(OptionsDePartie(), {ordinateur("Alphonse"), humain("Bernard"), ordinateur("Gertrude"), humain("Daniel")});
        // The computer players take their time: a few seconds of the virtual clock per step.
        for (int pas = 0; pas < 1000 && partie.table.etatJeu() != EvenementDeJeu::Vide_Avant_NouvellePartie; ++pas)
            partie.joueJusqua(EvenementDeJeu::Vide_Avant_NouvellePartie);
        ASSERT_EQ(partie.table.etatJeu(), EvenementDeJeu::Vide_Avant_NouvellePartie);
        const int difference = partie.table.scoreEquipe(1) - partie.table.scoreEquipe(0);
        ASSERT_NE(difference, 0);
        EXPECT_EQ(partie.statistiques.getPartiesJouees(), 1);
        EXPECT_EQ(partie.statistiques.getTotalPoints(), difference);
        EXPECT_EQ(partie.statistiques.getPartiesGagnees(), difference > 0 ? 1 : 0);
    }
    enregistreFabrique(OptionsDuJoueur::AI, precedente);
}
