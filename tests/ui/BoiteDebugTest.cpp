/*
 * Replaces the callbacks of a BoiteDebug with scripted ones: the first records the text and
 * returns a preset answer, the second says whether to keep waiting, the third throws to end the
 * wait. Two tests reach echec through TW_ASSERT, by installing a handler that forwards to it and
 * then putting the previous one back; the others call texte or echec directly.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <thread>

#include "platform/Assertion.h"
#include "platform/Exception.h"
#include "ui/BoiteDebug.h"

namespace {

struct FinDeLAttente {};

// The lambdas keep the raw pointers, so the caller's variables must outlive the box. With attentes
// null the wait condition is false at once.
BoiteDebug boiteQuiRepond(BoiteDebug::Reponse reponse, QString* texteMontre, int* attentes = nullptr,
                          int nbAttentes = 0) {
    return BoiteDebug(
        [=](const QString& texte) {
            *texteMontre = texte;
            return reponse;
        },
        [=] { return attentes && (*attentes)++ < nbAttentes; }, [] { throw FinDeLAttente{}; }, 0);
}

TEST(BoiteDebug, LeTexteNommeLExpressionLaSourceEtLaLigne) {
    EXPECT_EQ(BoiteDebug::texte("partie_ != NULL", "Table", 321), "Assertion failed: partie_ != NULL Table 321");
}

TEST(BoiteDebug, OuiContinueApresLeControle) {
    QString texte;
    const BoiteDebug boite = boiteQuiRepond(BoiteDebug::Reponse::Oui, &texte);
    const auto precedent = assertion::installe([&](const char* e, const char* s, int l) { boite.echec(e, s, l); });
    bool apres = false;
    TW_ASSERT(1 + 1 == 3, "Partie");
    apres = true;
    // The installed handler refers to boite and must be gone before boite leaves scope.
    assertion::installe(precedent);
    EXPECT_TRUE(apres);
    EXPECT_TRUE(texte.startsWith("Assertion failed: 1 + 1 == 3 Partie ")) << texte.toStdString();
}

// A background search has no window to show a box in: its failed check is written out and the
// search goes on.
TEST(BoiteDebug, UnControleEchoueHorsDuFilDeLaFenetreNOuvrePasDeBoite) {
    QString texte;
    const BoiteDebug boite = boiteQuiRepond(BoiteDebug::Reponse::Non, &texte);
    const auto precedent = assertion::installe([&](const char* e, const char* s, int l) { boite.echec(e, s, l); });
    bool apres = false;
    std::thread recherche([&] {
        TW_ASSERT(1 + 1 == 3, "Maitre_Solveur");
        apres = true;
    });
    // Joining first makes apres and texte readable here and keeps the handler installed until the
    // thread's check has failed.
    recherche.join();
    assertion::installe(precedent);
    EXPECT_TRUE(apres);
    EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();
}

TEST(BoiteDebug, NonLanceLExceptionBreak) {
    QString texte;
    const BoiteDebug boite = boiteQuiRepond(BoiteDebug::Reponse::Non, &texte);
    try {
        boite.echec("etatJeu_ == EvenementDeJeu::Depart", "Table", 12);
        FAIL() << "No ends the failed operation";
    } catch (const Exception& erreur) {
        EXPECT_STREQ(erreur.what(), "Break");
    }
}

// Cancel never goes back to the failed operation; the window keeps answering in the meantime.
TEST(BoiteDebug, AnnulerTraiteLesMessagesSansRevenir) {
    QString texte;
    int attentes = 0;
    const BoiteDebug boite = boiteQuiRepond(BoiteDebug::Reponse::Annuler, &texte, &attentes, 3);
    bool minuterieServie = false;
    QTimer::singleShot(0, [&] { minuterieServie = true; });
    EXPECT_THROW(boite.echec("result != 0", "TFormJeuDeCartes", 7), FinDeLAttente);
    EXPECT_TRUE(minuterieServie);
    // The condition is asked with counts 0, 1 and 2, which are below 3, then with 3, which ends
    // the wait: four calls.
    EXPECT_EQ(attentes, 4);
}

}  // namespace
